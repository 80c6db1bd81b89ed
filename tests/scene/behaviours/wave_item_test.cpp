// WaveItem: the pulse running along the row, the rest between waves, Stop, and the shuffle that
// moves the items while the wave keeps its places.
#include "behaviours_fixture.h"
#include "engine/tween.h"
#include "scene/behaviours/wave_item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using behaviours_test::BehavioursTest;

class WaveItemTest : public BehavioursTest {
 protected:
  // `count` targets in a row at x = 0, 1, 2 ...
  WaveItem* MakeRow(int count) {
    WaveItem* wave = engine::GameObject::Create("Wave")->AddComponent<WaveItem>();
    for (int i = 0; i < count; ++i) {
      engine::GameObject* g = engine::GameObject::Create("Item" + std::to_string(i));
      g->transform()->SetPosition({float(i), 0, 0});
      wave->Add(g->transform());
    }
    return wave;
  }

  bool Up(WaveItem* wave, size_t i) { return wave->targetList[i]->LocalScale().x > wave->waveScaleMin + 1e-4f; }

  // Per target, the frames (from now) in which a pulse began, over `frames` frames.
  std::vector<std::vector<int>> PulseStarts(WaveItem* wave, int frames) {
    std::vector<std::vector<int>> starts(wave->targetList.size());
    std::vector<bool> swelling;
    for (size_t i = 0; i < wave->targetList.size(); ++i) swelling.push_back(Up(wave, i));
    for (int f = 1; f <= frames; ++f) {
      world_.RunFrames(1);
      for (size_t i = 0; i < wave->targetList.size(); ++i) {
        const bool up = Up(wave, i);
        if (up && !swelling[i]) starts[i].push_back(f);
        swelling[i] = up;
      }
    }
    return starts;
  }
};

// Four targets, 0.15 s apart, a 2 s rest: the next wave starts 2.6 s after the first.
TEST_F(WaveItemTest, ThePulseRunsAlongTheRowThenRests) {
  UseFrameSeconds(0.05f);
  WaveItem* wave = MakeRow(4);
  world_.RunFrames(1);
  wave->Play();
  const auto starts = PulseStarts(wave, 70);
  ASSERT_EQ(starts.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(starts[i].size(), 2u) << "target " << i;
    EXPECT_EQ(starts[i][0] - starts[0][0], 3 * i) << "target " << i << ", 0.15 s after the one before";
    EXPECT_EQ(starts[i][1] - starts[i][0], 52) << "target " << i << ", 2.6 s to the next wave";
  }
}

TEST_F(WaveItemTest, APulseSwellsToTheMaximumAndSettlesAtTheMinimum) {
  UseFrameSeconds(0.05f);
  WaveItem* wave = MakeRow(1);
  wave->waveScaleMin = 0.9f;
  wave->waveScaleMax = 1.25f;
  world_.RunFrames(1);
  wave->Play();
  float peak = 0;
  for (int f = 0; f < 12; ++f) {
    world_.RunFrames(1);
    peak = std::max(peak, wave->targetList[0]->LocalScale().x);
  }
  EXPECT_FLOAT_EQ(peak, 1.25f);
  EXPECT_FLOAT_EQ(wave->targetList[0]->LocalScale().x, 0.9f);
  EXPECT_FLOAT_EQ(wave->targetList[0]->LocalScale().y, 0.9f);
}

// Play again restarts the wave rather than running a second one beside it, and Stop ends
// everything at the minimum scale.
TEST_F(WaveItemTest, PlayTwiceIsOneWaveAndStopLeavesTheMinimum) {
  UseFrameSeconds(0.05f);
  WaveItem* wave = MakeRow(3);
  world_.RunFrames(1);
  wave->Play();
  world_.RunFrames(10);
  wave->Play();
  // A wave of three takes 49 frames; a first wave still running would pulse the first target
  // again 39 frames from here.
  const auto starts = PulseStarts(wave, 45);
  EXPECT_EQ(starts[0].size(), 1u) << "one wave";
  EXPECT_EQ(starts[2].size(), 1u);

  world_.RunFrames(2);
  wave->Stop();
  EXPECT_FALSE(wave->IsPlaying());
  EXPECT_FALSE(engine::TweenManager::IsTweening(engine::TweenTag(wave)));
  world_.RunFrames(120);
  for (auto& t : wave->targetList) EXPECT_FLOAT_EQ(t->LocalScale().x, 1.0f) << t->Name();
}

TEST_F(WaveItemTest, DestroyedTargetsArePassedOver) {
  UseFrameSeconds(0.05f);
  WaveItem* wave = MakeRow(3);
  world_.RunFrames(1);
  wave->Play();
  world_.RunFrames(2);
  engine::Destroy(wave->targetList[1]->gameObject());
  world_.RunFrames(80);
  EXPECT_FLOAT_EQ(wave->targetList[2]->LocalScale().x, 1.0f);
  wave->Shuffle();
  wave->Stop();
  EXPECT_FALSE(world_.Log().HasErrors()) << world_.Log().Dump();
}

TEST_F(WaveItemTest, AddAndRemoveKeepOneEntryPerTarget) {
  WaveItem* wave = MakeRow(2);
  engine::Transform* first = wave->targetList[0].Get();
  engine::Transform* other = engine::GameObject::Create("Other")->transform();
  wave->Add(first);
  wave->Add(nullptr);
  wave->Remove(other);
  EXPECT_EQ(wave->targetList.size(), 2u);
  wave->Remove(first);
  ASSERT_EQ(wave->targetList.size(), 1u);
  EXPECT_EQ(wave->targetList[0]->Name(), "Item1");
}

// After a shuffle the items stand on a permutation of the old places, and the list still runs
// over the places in their old order: entry i stands where entry i stood before.
TEST_F(WaveItemTest, ShuffleMovesTheItemsButKeepsThePlacesInOrder) {
  for (int count : {0, 1, 2, 5}) {
    WaveItem* wave = MakeRow(count);
    std::vector<std::string> namesBefore;
    for (auto& t : wave->targetList) namesBefore.push_back(t->Name());
    wave->Shuffle();
    ASSERT_EQ(int(wave->targetList.size()), count);
    std::vector<std::string> namesAfter;
    for (int i = 0; i < count; ++i) {
      EXPECT_FLOAT_EQ(wave->targetList[i]->Position().x, float(i)) << count << " items, place " << i;
      namesAfter.push_back(wave->targetList[i]->Name());
    }
    std::vector<std::string> sortedAfter = namesAfter;
    std::sort(sortedAfter.begin(), sortedAfter.end());
    EXPECT_EQ(sortedAfter, namesBefore) << count << " items: the same items";
    if (count == 5) {
      EXPECT_NE(namesAfter, namesBefore) << "30 exchanges moved something";
    }
    for (auto& t : wave->targetList) engine::Destroy(t->gameObject());
    engine::Destroy(wave->gameObject());
    world_.RunFrames(1);
  }
}

}  // namespace
