#pragma once
// SoundManager: plays the rows of the installed sound table on four channels.
//
// Every play is a child object of its channel's root ("[EFFECT] 2 : pop") with an AudioSource
// and a SourceObject. Starts are scheduled on the audio clock, which the time scale never
// stretches; a start still ahead counts as playing. Once a frame the manager reaps the plays
// whose source is neither playing, looping nor paused: their end callback runs, then the object
// goes. Stopping a play never runs its callback.
//
// Channel volumes and the two stored mutes (music; everything else) apply to plays that start
// later; the per-channel mute and volume calls change the plays live at that moment. Narration
// and effect plays of one key are counted together to enforce a row's overlap.
//
//   SoundManager::Instance()->Extension()->Play("hello");         // by the row's own channel
//   SoundManager::Instance()->PlayEffectByKey("pop", -1, false, 0, nullptr);  // on a channel
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/sound/singleton.h"
#include "core/sound/source_data.h"
#include "core/sound/source_object.h"
#include "core/sound/sound_source_data.h"
#include "engine/reflect.h"
#include "engine/routine.h"

namespace engine {
class AudioSource;
}

namespace Vorlin::Module::Sound {

class Extension;

class SoundManager : public PersistentSingleton<SoundManager> {
 public:
  static constexpr std::string_view _SOUND_ROOT_TYPE_NAME_FORMAT = "===[{0}]({1})===";
  static constexpr std::string_view MUTE_BGM_KEY = "mute_bgm_key";
  static constexpr std::string_view MUTE_SOUND_KEY = "mute_sound_key";

  using EndCallback = std::function<void()>;
  using PlayCondition = std::function<bool()>;
  using ConditionId = uint64_t;

  // Channel volumes for plays that start later (times the row's volume).
  float BgmVolume = 1;
  float NarrationVolume = 1;
  float EffectVolume = 1;
  float UIVolume = 1;

  // The entry point the game plays keys through.
  Sound::Extension* Extension() const;

  // Direct plays: the channel is the method's whatever the row's type. With no table, or no row
  // of the key, an error line and the empty result.
  SourceData PlayBGMByKey(const std::string& soundKey, float delay = 0, EndCallback endCallback = nullptr);
  SourceData PlayNarrationByKey(const std::string& soundKey, int allowOverlapCount, float delay = 0,
                                EndCallback endCallback = nullptr);
  SourceData PlayEffectByKey(const std::string& soundKey, int allowOverlapCount, bool loop, float delay = 0,
                             EndCallback endCallback = nullptr);
  SourceData PlayUIByKey(const std::string& soundKey, float delay = 0, EndCallback endCallback = nullptr);

  // Destroy plays without their end callbacks. Interval loops go on (Extension ends those).
  void StopAllBgm();
  void StopAllNarr();
  void StopAllEffect();
  void StopAllUI();
  void StopAll();
  void StopBgmByKey(const std::string& soundKey);
  void StopNarrByKey(const std::string& soundKey);
  void StopEffectByKey(const std::string& soundKey);
  void StopUIByKey(const std::string& soundKey);

  // A paused play keeps its place and is not reaped until it has been resumed and has ended.
  void PauseAllBgm();
  void PauseAllNarr();
  void PauseAllEffect();
  void PauseAllUI();
  void PauseAll();
  void ResumeAllBgm();
  void ResumeAllNarr();
  void ResumeAllEffect();
  void ResumeAllUI();
  void ResumeAll();

  // Set the channel's own mute field and (un)mute its live plays. Only the music field steers
  // later plays; the others follow MuteSound.
  void MuteOnAllBgm();
  void MuteOffAllBgm();
  void MuteOnAllNarr();
  void MuteOffAllNarr();
  void MuteOnAllEffect();
  void MuteOffAllEffect();
  void MuteOnAllUI();
  void MuteOffAllUI();
  void MuteOnAll();
  void MuteOffAll();

  // The stored switches of the settings panel: setting one applies it and stores 1 or 0.
  bool IsMuteBgm() const { return _onMuteBgm; }
  void SetIsMuteBgm(bool mute);
  bool IsMuteSound() const { return _onMuteSound; }
  void SetIsMuteSound(bool mute);
  // Narration, effects and UI together, not stored.
  bool MuteSound() const { return _onMuteSound; }
  void SetMuteSound(bool mute);

  // Sets the channel volumes that are given.
  void SetDefaultVolume(std::optional<float> bgmVolume, std::optional<float> narrVolume,
                        std::optional<float> effectVolume, std::optional<float> uiVolume);
  // Sets the volume of every live play of each given channel (the channel volumes stay).
  void ChangeVolume(std::optional<float> targetBgmVolume, std::optional<float> targetNarrVolume,
                    std::optional<float> targetEffectVolume, std::optional<float> targetUIVolume);

  // Every condition is asked at each play; when one says no, the play runs at volume 0.
  ConditionId AddPlayCustomCondition(PlayCondition condition);
  void RemovePlayCustomCondition(ConditionId id);

  // The first live play of the key on the channel, or null.
  SourceObject* GetBGMByKey(std::string_view soundKey) const;
  SourceObject* GetNarrationByKey(std::string_view soundKey) const;
  SourceObject* GetEffectByKey(std::string_view soundKey) const;
  SourceObject* GetUIByKey(std::string_view soundKey) const;
  SourceObject* GetByKey(ESoundType channel, std::string_view soundKey) const;
  // The row of the installed table, or null.
  const SoundSource* GetSoundSourceByKey(std::string_view key) const;

  // Installs a table (null uninstalls) and indexes it.
  void InitSoundSourceData(std::shared_ptr<const SoundSourceData> soundSourceData);
  const std::shared_ptr<const SoundSourceData>& InstalledSoundSourceData() const { return _soundSourceData; }

  // The channel's root object under the manager.
  engine::GameObject* Root(ESoundType channel) const;
  // Live narration and effect plays of the key (0 when none).
  int OverlapCount(std::string_view soundKey) const;

  // Authoring preview: clears the row's `playing` mark a second after its preview started.
  engine::Routine CStopStateDelayForEditor(std::shared_ptr<SoundSourceData> data, std::string key);

  static void Reflect(engine::TypeBuilder<SoundManager>& t);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  friend class SourceObject;

  struct Channel {
    engine::Ref<engine::GameObject> root;
    int namedCount = -1;  // child count the root's name shows
  };

  Channel& ChannelOf(ESoundType channel);
  const Channel& ChannelOf(ESoundType channel) const;
  float ChannelVolume(ESoundType channel) const;
  bool StartsMuted(ESoundType channel) const;
  SourceData Play(ESoundType channel, const std::string& soundKey, int allowOverlapCount, bool loop, float delay,
                  EndCallback endCallback);
  SourceData PlayRow(ESoundType channel, const SoundSource& row, int allowOverlapCount, bool loop, float delay,
                     EndCallback endCallback);
  bool PlayAllowed();
  // Live plays of a channel, taken before any of them is touched (callers may destroy or add).
  void CollectPlays(ESoundType channel, std::vector<engine::Ref<SourceObject>>& out) const;
  template <class F> void ForEachPlay(ESoundType channel, F&& f);
  void StopWhere(ESoundType channel, const std::string* key);
  void SetPaused(ESoundType channel, bool paused);
  void SetChannelMute(ESoundType channel, bool mute);
  void RenameRoots();
  void Reap();
  void ReleaseOverlap(const std::string& key);

  bool _onMuteSound = false;
  engine::Ref<Sound::Extension> _extension;
  bool _onMuteBgm = false;
  bool _onMuteNarration = false;
  bool _onMuteEffect = false;
  bool _onMuteUI = false;
  std::vector<std::pair<ConditionId, PlayCondition>> _playableConditionFunc;
  ConditionId _nextConditionId = 1;
  Channel _channels[4];  // music, narration, effect, UI: the order the roots are made in
  std::unordered_map<std::string, int> _overlapCountDic;
  std::shared_ptr<const SoundSourceData> _soundSourceData;
  std::vector<engine::Ref<SourceObject>> _reapScratch;  // kept between frames: reaping allocates nothing
};

}  // namespace Vorlin::Module::Sound
