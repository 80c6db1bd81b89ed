/*
 * Runs a wave of scale pulses through a list of transforms, one item after another, repeating
 * until stopped. Play starts the CWave coroutine, which launches a tagged tween sequence per item;
 * Stop ends the coroutine and uses the same tag to end the pulses in flight. Add, Remove and
 * Shuffle may change the list while the wave runs.
 */
#include "scene/behaviours/wave_item.h"

#include "engine/random.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"

#include <algorithm>
#include <utility>

namespace {
constexpr int kShuffleExchanges = 30;
}

void WaveItem::Play() {
  // One wave at a time: a second one would run beside the first where Stop cannot reach it.
  StopRoutine(wave_);
  wave_ = StartRoutine(CWave());
}

void WaveItem::Stop() {
  StopRoutine(wave_);
  // The routine is stopped first so that it starts no new pulse, and the tweens are killed before
  // the scales are reset, since a live tween would overwrite the rest scale.
  engine::TweenManager::Kill(engine::TweenTag(this));
  const engine::Vec3 rest{waveScaleMin, waveScaleMin, waveScaleMin};
  for (auto& target : targetList)
    if (target) target->SetLocalScale(rest);
}

engine::Routine WaveItem::CWave() {
  for (;;) {
    // By index: the list may change between pulses.
    for (size_t i = 0; i < targetList.size(); ++i) {
      engine::Transform* target = targetList[i].Get();
      if (!target) continue;
      engine::Sequence::Create()
          .Append(engine::tween::Scale(target, waveScaleMax, kPulseTime))
          .Append(engine::tween::Scale(target, waveScaleMin, kPulseTime))
          .SetTag(engine::TweenTag(this));
      // Waits for the stagger, not for the pulse to end, so neighbouring pulses can overlap. An
      // entry erased at or before i during this wait shifts the rest down, and one item then
      // misses this pass.
      co_await engine::WaitSeconds(kStagger);
    }
    co_await engine::WaitSeconds(interval);
  }
}

void WaveItem::Add(engine::Transform* item) {
  if (!item) return;
  if (std::find(targetList.begin(), targetList.end(), engine::Ref<engine::Transform>(item)) != targetList.end()) return;
  targetList.emplace_back(item);
}

void WaveItem::Remove(engine::Transform* item) {
  if (!item) return;
  auto it = std::find(targetList.begin(), targetList.end(), engine::Ref<engine::Transform>(item));
  if (it != targetList.end()) targetList.erase(it);
}

void WaveItem::Shuffle() {
  const int count = int(targetList.size());
  if (count < 2) return;  // nothing to exchange (and no index to draw from an empty list)
  for (int a = 0; a < kShuffleExchanges; ++a) {
    const int j = engine::random::Range(0, count);
    // k walks the slots in turn while j is drawn. With 4 items, k goes 0, 1, 2, 3, 0 and so on up
    // to a = 29, where k is 1.
    const int k = a % count;
    if (j == k) continue;
    engine::Transform* tj = targetList[j].Get();
    engine::Transform* tk = targetList[k].Get();
    if (!tj || !tk) continue;
    const engine::Vec3 pj = tj->Position();
    tj->SetPosition(tk->Position());
    tk->SetPosition(pj);
    // Swapping the entries as well as the positions keeps each slot at its place on screen, so the
    // wave still travels in the same direction after a shuffle.
    std::swap(targetList[j], targetList[k]);
  }
}

void WaveItem::Reflect(engine::TypeBuilder<WaveItem>& t) {
  t.Field("targetList", &WaveItem::targetList)
      .Field("waveScaleMin", &WaveItem::waveScaleMin)
      .Field("waveScaleMax", &WaveItem::waveScaleMax)
      .Field("interval", &WaveItem::interval)
      .Method("Play", &WaveItem::Play)
      .Method("Stop", &WaveItem::Stop)
      .Method("Shuffle", &WaveItem::Shuffle)
      .Method("Add", &WaveItem::Add)
      .Method("Remove", &WaveItem::Remove);
}
