/*
 * Owns the live sounds. Each channel has a root object, and each play is a child of it carrying an
 * AudioSource and a SourceObject, so finding, pausing, muting and stopping are walks over a root's
 * children. A play by key looks up the row in the installed table, picks a clip variant, checks
 * the overlap limit and schedules the source. OnUpdate later finds the plays that ended by
 * themselves, runs their end callbacks and destroys them. However a play goes, its OnDestroy
 * returns the overlap slot, so InitSoundSourceData must come first but no cleanup call is needed
 * afterwards.
 */
#include "core/sound/sound_manager.h"

#include <exception>

#include "core/sound/extension.h"
#include "core/sound/sound_util.h"
#include "engine/audio/audio_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/transform.h"

namespace Vorlin::Module::Sound {

namespace {

// Channel, number of children under the root before this play, and key: with two plays present, an
// effect "click" is named "[EFFECT] 2 : click".
constexpr std::string_view kPlayNameFormat = "[{0}] {1} : {2}";
constexpr ESoundType kChannels[] = {ESoundType::Bgm, ESoundType::Narration, ESoundType::Effect, ESoundType::UI};

const char* UpperName(ESoundType channel) {
  switch (channel) {
    case ESoundType::Bgm: return "BGM";
    case ESoundType::Narration: return "NARRATION";
    case ESoundType::Effect: return "EFFECT";
    case ESoundType::UI: return "UI";
  }
  return "?";
}

// Decides both whether PlayRow takes a slot and whether OnDestroy gives one back; the two must
// agree or the counts drift.
bool CountsOverlap(ESoundType channel) { return channel == ESoundType::Narration || channel == ESoundType::Effect; }

SourceData Empty() { return SourceData{}; }

}  // namespace

// ---- creation and the frame ----

void SoundManager::OnCreate() {
  PersistentSingleton<SoundManager>::OnCreate();
  if (IsDestroyed()) return;  // a duplicate: the registered manager keeps the channels

  // Saved mutes are read before anything can play, so the first sounds already start muted; a
  // missing entry counts as not muted.
  engine::Prefs& prefs = engine::Prefs::Shared();
  _onMuteBgm = prefs.GetInt(MUTE_BGM_KEY, 0) == 1;
  _onMuteSound = prefs.GetInt(MUTE_SOUND_KEY, 0) == 1;

  engine::GameObject* extensionObject = engine::GameObject::Create("Extension", transform());
  // The qualified name is needed because the member function Extension() hides the class of the
  // same name here.
  Sound::Extension* extension = extensionObject->AddComponent<Sound::Extension>();
  extension->_manager = this;
  _extension = extension;

  for (ESoundType channel : kChannels) {
    auto name = engine::Format(_SOUND_ROOT_TYPE_NAME_FORMAT, engine::EnumToName(channel), 0);
    Channel& c = ChannelOf(channel);
    c.root = engine::GameObject::Create(std::move(name), transform());
    // Matches the 0 just written into the name, so RenameRoots leaves the root alone until it has
    // a child.
    c.namedCount = 0;
  }
}

// Names are refreshed before ended plays are removed, so a removal made here shows in a root's
// name on a later update at the earliest.
void SoundManager::OnUpdate() {
  RenameRoots();
  Reap();
}

void SoundManager::RenameRoots() {
  for (ESoundType channel : kChannels) {
    Channel& c = ChannelOf(channel);
    engine::GameObject* root = c.root.Get();
    if (!root) continue;
    const int count = root->transform()->ChildCount();
    if (count == c.namedCount) continue;  // names only change with the count
    root->SetName(engine::Format(_SOUND_ROOT_TYPE_NAME_FORMAT, engine::EnumToName(channel), count));
    c.namedCount = count;
  }
}

// Works on a snapshot of each channel, because an end callback may start or stop plays and so
// change the children being walked. The snapshot holds refs, which turn null when their play is
// destroyed. The scratch vector is a member so that its storage can be reused from frame to frame.
void SoundManager::Reap() {
  for (ESoundType channel : kChannels) {
    CollectPlays(channel, _reapScratch);
    for (const engine::Ref<SourceObject>& ref : _reapScratch) {
      SourceObject* play = ref.Get();
      if (!play) continue;  // an earlier end callback stopped it
      engine::AudioSource* source = play->Source();
      // A looping source is kept even when it is silent; it goes when it is stopped, or once its
      // loop flag is cleared.
      if (source && (source->IsPlaying() || source->loop)) continue;
      // A paused source may report that it is not playing, so the recorded state is what keeps a
      // paused play from being taken for an ended one.
      if (play->sourceData.eState == EAudioState::Pause) continue;
      // Moved out of the play first, so the callback cannot run a second time for it. Exceptions
      // are caught and logged so that one failing callback does not keep the remaining plays from
      // being reaped.
      if (EndCallback callback = std::move(play->OnEndCallback)) {
        try {
          callback();
        } catch (const std::exception& e) {
          engine::LogError("SoundManager: end callback of \"{}\" threw: {}", play->sourceData.key, e.what());
        } catch (...) {
          engine::LogError("SoundManager: end callback of \"{}\" threw", play->sourceData.key);
        }
      }
      // The callback may itself have stopped this play, so the ref is asked again.
      if (ref) engine::Destroy(play->gameObject());  // the overlap slot goes back in OnDestroy
    }
  }
  _reapScratch.clear();
}

// ---- plays ----

SourceData SoundManager::PlayBGMByKey(const std::string& soundKey, float delay, EndCallback endCallback) {
  // Music already playing is not stopped here; Extension::Play does that before calling. The -1
  // has no effect, since music takes no overlap slot.
  return Play(ESoundType::Bgm, soundKey, -1, true, delay, std::move(endCallback));
}

SourceData SoundManager::PlayNarrationByKey(const std::string& soundKey, int allowOverlapCount, float delay,
                                            EndCallback endCallback) {
  return Play(ESoundType::Narration, soundKey, allowOverlapCount, false, delay, std::move(endCallback));
}

SourceData SoundManager::PlayEffectByKey(const std::string& soundKey, int allowOverlapCount, bool loop, float delay,
                                         EndCallback endCallback) {
  return Play(ESoundType::Effect, soundKey, allowOverlapCount, loop, delay, std::move(endCallback));
}

SourceData SoundManager::PlayUIByKey(const std::string& soundKey, float delay, EndCallback endCallback) {
  return Play(ESoundType::UI, soundKey, -1, false, delay, std::move(endCallback));
}

// The channel comes from the caller and is not compared with the row's type, and the row's own
// delay, loop and overlap are not read: Extension::Play passes them in, while a direct caller
// chooses its own.
SourceData SoundManager::Play(ESoundType channel, const std::string& soundKey, int allowOverlapCount, bool loop,
                              float delay, EndCallback endCallback) {
  if (!_soundSourceData) {
    engine::LogError("_soundSourceDatas is null. 먼저 InitSoundSourceData를 호출하세요.");
    return Empty();
  }
  const SoundSource* row = Util::GetSoundSourceNull(_soundSourceData.get(), soundKey);
  if (!row) {
    engine::LogError("SoundSource is null. 사운드를 찾을 수 없습니다. : {}", soundKey);
    engine::Log("길이가 0인 SourceData를 반환합니다.");
    return Empty();
  }
  // The table stays alive through the play even if a play condition installs another.
  std::shared_ptr<const SoundSourceData> keep = _soundSourceData;
  return PlayRow(channel, *row, allowOverlapCount, loop, delay, std::move(endCallback));
}

// Everything that can refuse the play comes before the object is created, so a refusal leaves no
// object and no taken slot, and returns a result of length 0. The end callback is then dropped
// without being called.
SourceData SoundManager::PlayRow(ESoundType channel, const SoundSource& row, int allowOverlapCount, bool loop,
                                 float delay, EndCallback endCallback) {
  const AudioClipData* variant = Util::SelectRandom(row.clips);
  if (!variant) return Empty();
  ClipRef clip = variant->GetClipOrNull();
  if (!clip) return Empty();

  if (CountsOverlap(channel)) {
    if (allowOverlapCount == 0) {
      engine::LogError("allowOverlapPlay : Please enter a value other than zero : {}", allowOverlapCount);
      return Empty();
    }
    // With a limit of 2, a second play passes while one is live, and a third is refused while two
    // are. Plays are counted by key alone, so a narration and an effect sharing a key share the
    // count.
    if (allowOverlapCount > 0 && OverlapCount(row.key) >= allowOverlapCount) return Empty();
  }

  engine::GameObject* root = ChannelOf(channel).root.Get();
  if (!root) return Empty();  // the manager is being torn down
  auto name = engine::Format(kPlayNameFormat, UpperName(channel), root->transform()->ChildCount(), row.key);
  engine::GameObject* object = engine::GameObject::Create(std::move(name), root->transform());
  auto* source = object->AddComponent<engine::AudioSource>();
  auto* play = object->AddComponent<SourceObject>();
  play->_manager = this;
  // The key and channel recorded below are what OnDestroy uses to return the slot, so they are
  // filled in before the slot is taken.
  play->_source = source;
  play->sourceData.key = row.key;
  play->sourceData.eType = channel;
  play->sourceData.eState = EAudioState::Playing;
  play->sourceData.length = clip->Length();
  play->sourceData.filename = channel == ESoundType::UI ? std::string() : clip->Name();
  // Only the record is 0 for music; the start below is still put off by the delay.
  play->sourceData.delay = channel == ESoundType::Bgm ? 0.0f : delay;
  play->OnEndCallback = std::move(endCallback);

  if (CountsOverlap(channel)) ++_overlapCountDic[row.key];

  source->clip = clip;
  // A loop request matters for effects only; narration and UI sounds play once whatever was asked.
  source->SetLoop(channel == ESoundType::Bgm || (channel == ESoundType::Effect && loop));
  // A channel volume of 0.5 and a row volume of 0.8 give 0.4.
  source->SetVolume(ChannelVolume(channel) * row.volume);
  source->SetMute(StartsMuted(channel));
  // A refused condition silences the play instead of cancelling it, so callers still get the
  // clip's length, the end callback and normal overlap counting. This has to follow the SetVolume
  // above, which would otherwise undo the 0.
  if (!PlayAllowed()) {
    engine::Log("SoundManager => 사운드 출력조건이 맞지 않아 사운드가 출력되지 않습니다.");
    source->SetVolume(0);
  }
  // Scheduled on the audio clock, so the start does not depend on when the next frame comes. The
  // caller receives a copy of the record; later pauses change only the one on the play object.
  source->PlayScheduled(engine::AudioSettings::DspTime() + delay);
  return play->sourceData;
}

// Asks every condition even after one has refused, so conditions with side effects all get to run.
bool SoundManager::PlayAllowed() {
  bool allowed = true;
  // By index: a condition may add another while we ask.
  for (size_t i = 0; i < _playableConditionFunc.size(); ++i) {
    // A copy, because a condition that adds another can make the vector reallocate and move the
    // function being called.
    PlayCondition condition = _playableConditionFunc[i].second;
    if (condition && !condition()) allowed = false;
  }
  return allowed;
}

float SoundManager::ChannelVolume(ESoundType channel) const {
  switch (channel) {
    case ESoundType::Bgm: return BgmVolume;
    case ESoundType::Narration: return NarrationVolume;
    case ESoundType::Effect: return EffectVolume;
    case ESoundType::UI: return UIVolume;
  }
  return 0;
}

// Read once as a play starts: music has its own flag, and the three other channels share one.
bool SoundManager::StartsMuted(ESoundType channel) const {
  return channel == ESoundType::Bgm ? _onMuteBgm : _onMuteSound;
}

// ---- the plays of a channel ----

SoundManager::Channel& SoundManager::ChannelOf(ESoundType channel) {
  // The mask keeps the index within 0 to 3 for a value outside the enum as well; 5 would land on
  // 1.
  return _channels[static_cast<int>(channel) & 3];
}

const SoundManager::Channel& SoundManager::ChannelOf(ESoundType channel) const {
  return _channels[static_cast<int>(channel) & 3];
}

engine::GameObject* SoundManager::Root(ESoundType channel) const { return ChannelOf(channel).root.Get(); }

// Gathers refs, not raw pointers, so that callers can act on one play and still notice that
// another has gone. Children already marked destroyed, or without a SourceObject, are passed over,
// and a missing root gives an empty list.
void SoundManager::CollectPlays(ESoundType channel, std::vector<engine::Ref<SourceObject>>& out) const {
  out.clear();
  engine::GameObject* root = ChannelOf(channel).root.Get();
  if (!root) return;
  engine::Transform* t = root->transform();
  for (int i = 0; i < t->ChildCount(); ++i) {
    engine::GameObject* child = t->GetChild(i)->gameObject();
    if (child->IsDestroyed()) continue;
    if (auto* play = child->GetComponent<SourceObject>()) out.emplace_back(play);
  }
}

template <class F>
void SoundManager::ForEachPlay(ESoundType channel, F&& f) {
  // A local list instead of _reapScratch: an end callback run by Reap may stop or pause sounds,
  // and refilling the scratch vector would disturb the loop still walking it.
  std::vector<engine::Ref<SourceObject>> plays;
  CollectPlays(channel, plays);
  for (const auto& ref : plays)
    if (SourceObject* play = ref.Get()) f(*play);
}

// Returns the first match in child order, paused plays included; other plays of the same key may
// follow it.
SourceObject* SoundManager::GetByKey(ESoundType channel, std::string_view soundKey) const {
  engine::GameObject* root = ChannelOf(channel).root.Get();
  if (!root) return nullptr;
  engine::Transform* t = root->transform();
  for (int i = 0; i < t->ChildCount(); ++i) {
    engine::GameObject* child = t->GetChild(i)->gameObject();
    if (child->IsDestroyed()) continue;
    auto* play = child->GetComponent<SourceObject>();
    if (play && play->sourceData.key == soundKey) return play;
  }
  return nullptr;
}

SourceObject* SoundManager::GetBGMByKey(std::string_view soundKey) const { return GetByKey(ESoundType::Bgm, soundKey); }
SourceObject* SoundManager::GetNarrationByKey(std::string_view soundKey) const {
  return GetByKey(ESoundType::Narration, soundKey);
}
SourceObject* SoundManager::GetEffectByKey(std::string_view soundKey) const {
  return GetByKey(ESoundType::Effect, soundKey);
}
SourceObject* SoundManager::GetUIByKey(std::string_view soundKey) const { return GetByKey(ESoundType::UI, soundKey); }

// ---- stop ----

void SoundManager::StopWhere(ESoundType channel, const std::string* key) {
  ForEachPlay(channel, [&](SourceObject& play) {
    if (!key || play.sourceData.key == *key) engine::Destroy(play.gameObject());
  });
}

void SoundManager::StopAllBgm() { StopWhere(ESoundType::Bgm, nullptr); }
void SoundManager::StopAllNarr() { StopWhere(ESoundType::Narration, nullptr); }
void SoundManager::StopAllEffect() { StopWhere(ESoundType::Effect, nullptr); }
void SoundManager::StopAllUI() { StopWhere(ESoundType::UI, nullptr); }
// Ends the live plays only. Interval loops belong to the Extension, whose routines keep running
// and start their next round.
void SoundManager::StopAll() {
  StopAllBgm();
  StopAllNarr();
  StopAllEffect();
  StopAllUI();
}
void SoundManager::StopBgmByKey(const std::string& soundKey) { StopWhere(ESoundType::Bgm, &soundKey); }
void SoundManager::StopNarrByKey(const std::string& soundKey) { StopWhere(ESoundType::Narration, &soundKey); }
void SoundManager::StopEffectByKey(const std::string& soundKey) { StopWhere(ESoundType::Effect, &soundKey); }
void SoundManager::StopUIByKey(const std::string& soundKey) { StopWhere(ESoundType::UI, &soundKey); }

// Removes an entry that reaches 0, so the map holds only keys with live plays; a key without an
// entry is ignored.
void SoundManager::ReleaseOverlap(const std::string& key) {
  auto it = _overlapCountDic.find(key);
  if (it == _overlapCountDic.end()) return;
  if (--it->second <= 0) _overlapCountDic.erase(it);
}

int SoundManager::OverlapCount(std::string_view soundKey) const {
  auto it = _overlapCountDic.find(std::string(soundKey));
  return it == _overlapCountDic.end() ? 0 : it->second;
}

// ---- pause and resume ----

void SoundManager::SetPaused(ESoundType channel, bool paused) {
  ForEachPlay(channel, [&](SourceObject& play) {
    play.sourceData.eState = paused ? EAudioState::Pause : EAudioState::Playing;
    if (engine::AudioSource* source = play.Source()) paused ? source->Pause() : source->UnPause();
  });
}

void SoundManager::PauseAllBgm() { SetPaused(ESoundType::Bgm, true); }
void SoundManager::PauseAllNarr() { SetPaused(ESoundType::Narration, true); }
void SoundManager::PauseAllEffect() { SetPaused(ESoundType::Effect, true); }
void SoundManager::PauseAllUI() { SetPaused(ESoundType::UI, true); }
void SoundManager::PauseAll() {
  PauseAllBgm();
  PauseAllNarr();
  PauseAllEffect();
  PauseAllUI();
}
void SoundManager::ResumeAllBgm() { SetPaused(ESoundType::Bgm, false); }
void SoundManager::ResumeAllNarr() { SetPaused(ESoundType::Narration, false); }
void SoundManager::ResumeAllEffect() { SetPaused(ESoundType::Effect, false); }
void SoundManager::ResumeAllUI() { SetPaused(ESoundType::UI, false); }
void SoundManager::ResumeAll() {
  ResumeAllBgm();
  ResumeAllNarr();
  ResumeAllEffect();
  ResumeAllUI();
}

// ---- mutes ----

void SoundManager::SetChannelMute(ESoundType channel, bool mute) {
  switch (channel) {
    case ESoundType::Bgm: _onMuteBgm = mute; break;
    case ESoundType::Narration: _onMuteNarration = mute; break;
    case ESoundType::Effect: _onMuteEffect = mute; break;
    case ESoundType::UI: _onMuteUI = mute; break;
  }
  // Plays already running switch at once and keep running, since Reap does not look at mutes.
  ForEachPlay(channel, [&](SourceObject& play) {
    if (engine::AudioSource* source = play.Source()) source->SetMute(mute);
  });
}

void SoundManager::MuteOnAllBgm() { SetChannelMute(ESoundType::Bgm, true); }
void SoundManager::MuteOffAllBgm() { SetChannelMute(ESoundType::Bgm, false); }
void SoundManager::MuteOnAllNarr() { SetChannelMute(ESoundType::Narration, true); }
void SoundManager::MuteOffAllNarr() { SetChannelMute(ESoundType::Narration, false); }
void SoundManager::MuteOnAllEffect() { SetChannelMute(ESoundType::Effect, true); }
void SoundManager::MuteOffAllEffect() { SetChannelMute(ESoundType::Effect, false); }
void SoundManager::MuteOnAllUI() { SetChannelMute(ESoundType::UI, true); }
void SoundManager::MuteOffAllUI() { SetChannelMute(ESoundType::UI, false); }
void SoundManager::MuteOnAll() {
  for (ESoundType channel : kChannels) SetChannelMute(channel, true);
}
void SoundManager::MuteOffAll() {
  for (ESoundType channel : kChannels) SetChannelMute(channel, false);
}

// Saved as 1 or 0, the form OnCreate reads back at the next start.
void SoundManager::SetIsMuteBgm(bool mute) {
  mute ? MuteOnAllBgm() : MuteOffAllBgm();
  engine::Prefs::Shared().SetInt(MUTE_BGM_KEY, mute ? 1 : 0);
}

void SoundManager::SetIsMuteSound(bool mute) {
  SetMuteSound(mute);
  engine::Prefs::Shared().SetInt(MUTE_SOUND_KEY, mute ? 1 : 0);
}

// Covers the live plays of the three channels other than music, and sets the shared flag that
// StartsMuted reads for later ones. Nothing is saved here; SetIsMuteSound adds that.
void SoundManager::SetMuteSound(bool mute) {
  for (ESoundType channel : {ESoundType::Effect, ESoundType::Narration, ESoundType::UI}) SetChannelMute(channel, mute);
  _onMuteSound = mute;
}

// ---- volumes and conditions ----

void SoundManager::SetDefaultVolume(std::optional<float> bgmVolume, std::optional<float> narrVolume,
                                    std::optional<float> effectVolume, std::optional<float> uiVolume) {
  if (bgmVolume) BgmVolume = *bgmVolume;
  if (narrVolume) NarrationVolume = *narrVolume;
  if (effectVolume) EffectVolume = *effectVolume;
  if (uiVolume) UIVolume = *uiVolume;
}

// The counterpart for live plays: the channel defaults stay, so later plays do not follow. The
// target is set as it stands, without the row's volume: 0.8 gives 0.8 even for a row at 0.5.
void SoundManager::ChangeVolume(std::optional<float> targetBgmVolume, std::optional<float> targetNarrVolume,
                                std::optional<float> targetEffectVolume, std::optional<float> targetUIVolume) {
  // Indexed by channel number, so the order has to match the values of ESoundType.
  const std::optional<float> targets[] = {targetBgmVolume, targetNarrVolume, targetEffectVolume, targetUIVolume};
  for (ESoundType channel : kChannels) {
    const std::optional<float>& target = targets[static_cast<int>(channel)];
    if (!target) continue;
    ForEachPlay(channel, [&](SourceObject& play) {
      if (engine::AudioSource* source = play.Source()) source->SetVolume(*target);
    });
  }
}

// An empty condition is not stored and gives 0. Other ids come from a counter, not from positions,
// so removing one condition leaves the remaining ids valid.
SoundManager::ConditionId SoundManager::AddPlayCustomCondition(PlayCondition condition) {
  if (!condition) return 0;
  const ConditionId id = _nextConditionId++;
  _playableConditionFunc.emplace_back(id, std::move(condition));
  return id;
}

void SoundManager::RemovePlayCustomCondition(ConditionId id) {
  std::erase_if(_playableConditionFunc, [id](const auto& entry) { return entry.first == id; });
}

// ---- the table ----

const SoundSource* SoundManager::GetSoundSourceByKey(std::string_view key) const {
  return Util::GetSoundSourceNull(_soundSourceData.get(), key);
}

// Init rebuilds the index even for a table used before, so rows added since then are found. Live
// plays are not stopped. A null table is accepted, and plays then log an error until another is
// installed.
void SoundManager::InitSoundSourceData(std::shared_ptr<const SoundSourceData> soundSourceData) {
  _soundSourceData = std::move(soundSourceData);
  if (_soundSourceData) _soundSourceData->Init();
}

Sound::Extension* SoundManager::Extension() const { return _extension.Get(); }

// Parameters are by value so that the table and key survive the wait. The row is looked up only
// afterwards, because the preview may have moved rows within the list in the meantime and a
// pointer taken earlier could name another one.
engine::Routine SoundManager::CStopStateDelayForEditor(std::shared_ptr<SoundSourceData> data, std::string key) {
  co_await engine::WaitSeconds(1);
  if (SoundSource* row = data ? data->GetSoundSourceByKey(key) : nullptr) row->playing = false;
}

void SoundManager::Reflect(engine::TypeBuilder<SoundManager>& t) {
  t.Field("BgmVolume", &SoundManager::BgmVolume)
      .Field("NarrationVolume", &SoundManager::NarrationVolume)
      .Field("EffectVolume", &SoundManager::EffectVolume)
      .Field("UIVolume", &SoundManager::UIVolume)
      .Method("StopAll", &SoundManager::StopAll)
      .Method("StopAllBgm", &SoundManager::StopAllBgm)
      .Method("StopAllNarr", &SoundManager::StopAllNarr)
      .Method("StopAllEffect", &SoundManager::StopAllEffect)
      .Method("StopAllUI", &SoundManager::StopAllUI)
      .Method("PauseAll", &SoundManager::PauseAll)
      .Method("ResumeAll", &SoundManager::ResumeAll)
      .Method("MuteOnAll", &SoundManager::MuteOnAll)
      .Method("MuteOffAll", &SoundManager::MuteOffAll);
}

// ---- SourceObject ----

engine::AudioSource* SourceObject::Source() const { return _source.Get(); }

// The manager ref may already be empty while the world is torn down, and then there is no count
// left to correct.
void SourceObject::OnDestroy() {
  if (!CountsOverlap(sourceData.eType)) return;
  if (SoundManager* manager = _manager.Get()) manager->ReleaseOverlap(sourceData.key);
}

}  // namespace Vorlin::Module::Sound
