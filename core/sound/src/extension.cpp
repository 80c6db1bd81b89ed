/*
 * Plays and stops sounds by key alone, taking the channel, delay, overlap limit and looping from
 * the key's row in the manager's current table. Play and Stop dispatch on the row's channel to the
 * SoundManager, which holds the plays themselves. Effects that repeat with a silence between
 * rounds are driven here instead, by one routine per key, remembered in _loopEffectDict so that a
 * second Play is ignored and Stop can find the routine.
 */
#include "core/sound/extension.h"

#include "core/sound/sound_manager.h"
#include "engine/log.h"

namespace Vorlin::Module::Sound {

namespace {

bool IsIntervalLoop(const SoundSource& row) { return row.type == ESoundType::Effect && row.loop && row.interval > 0; }

}  // namespace

SoundManager* Extension::Manager() const {
  // The manager that creates this component sets _manager; the shared instance is the fallback.
  if (SoundManager* manager = _manager.Get()) return manager;
  return SoundManager::Instance();
}

SourceData Extension::Play(const std::string& key, std::function<void()> onEnded) {
  SoundManager* manager = Manager();
  const SoundSource* row = manager ? manager->GetSoundSourceByKey(key) : nullptr;
  if (!row) {
    engine::LogError("사운드 소스를 찾을 수 없습니다. {}", key);
    return SourceData{};
  }
  // Copies: playing may replace the table the row lives in.
  const ESoundType type = row->type;
  const float delay = row->delay;
  const int overlap = row->overlap;
  const bool loop = row->loop;
  const float interval = row->interval;
  switch (type) {
    case ESoundType::Bgm:
      // A paused play counts as playing too, so asking for paused music again neither restarts nor
      // resumes it.
      if (IsPlaying(key)) return SourceData{};  // the same music goes on
      manager->StopAllBgm();
      return manager->PlayBGMByKey(key, delay, std::move(onEnded));
    case ESoundType::Narration:
      return manager->PlayNarrationByKey(key, overlap, delay, std::move(onEnded));
    case ESoundType::Effect:
      if (IsIntervalLoop(*row)) {
        PlayEffectLoopWithInterval(key, delay, interval);
        SourceData looping;
        looping.length = -1;
        return looping;
      }
      return manager->PlayEffectByKey(key, overlap, loop, delay, std::move(onEnded));
    case ESoundType::UI:
      return manager->PlayUIByKey(key, delay, std::move(onEnded));
  }
  return SourceData{};  // a row naming no channel
}

void Extension::Stop(const std::string& key, std::function<void(bool)> onResult) {
  SoundManager* manager = Manager();
  const SoundSource* row = manager ? manager->GetSoundSourceByKey(key) : nullptr;
  if (!row) {
    engine::LogError("사운드 소스를 찾을 수 없습니다. {}", key);
    return;
  }
  // An interval loop is a routine, not a single play, so stopping it means cancelling the routine;
  // a clip it has already started is left to finish.
  if (IsIntervalLoop(*row)) {
    StopEffectLoopWithInterval({key});
    return;
  }
  switch (row->type) {
    case ESoundType::Bgm: manager->StopBgmByKey(key); break;
    case ESoundType::Narration: manager->StopNarrByKey(key); break;
    case ESoundType::Effect: manager->StopEffectByKey(key); break;
    case ESoundType::UI: manager->StopUIByKey(key); break;
  }
}

bool Extension::IsPlaying(const std::string& key) const {
  SoundManager* manager = Manager();
  const SoundSource* row = manager ? manager->GetSoundSourceByKey(key) : nullptr;
  if (!row) return false;
  return manager->GetByKey(row->type, key) != nullptr;
}

void Extension::PlayEffectLoopWithInterval(const std::string& key, float delay, float interval) {
  auto it = _loopEffectDict.find(key);
  if (it != _loopEffectDict.end() && it->second.IsRunning()) return;
  engine::RoutineHandle handle = StartRoutine(CLoopWithInterval(key, delay, interval));
  if (handle.IsRunning()) _loopEffectDict[key] = handle;
}

void Extension::StopEffectLoopWithInterval(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    auto it = _loopEffectDict.find(key);
    if (it == _loopEffectDict.end()) continue;
    engine::RoutineHandle handle = it->second;
    _loopEffectDict.erase(it);
    StopRoutine(handle);
  }
}

void Extension::StopAllEffectLoopWithInterval() {
  auto loops = std::move(_loopEffectDict);
  _loopEffectDict.clear();
  for (auto& [key, handle] : loops) StopRoutine(handle);
}

// The key is taken by value because the coroutine outlives the caller's string. The delay is
// waited once; after that each round is a one-shot with a newly picked variant and no overlap
// limit. A 2 second clip with an interval of 3 starts again after 5 seconds. A failed play has
// length 0, so the next try comes after the interval alone.
engine::Routine Extension::CLoopWithInterval(std::string key, float delay, float interval) {
  co_await engine::WaitSeconds(delay);
  for (;;) {
    float length = 0;
    if (SoundManager* manager = Manager()) length = manager->PlayEffectByKey(key, -1, false, 0, nullptr).length;
    co_await engine::WaitSeconds(length + interval);
  }
}

}  // namespace Vorlin::Module::Sound
