// The hold tools: a target treats while the tool's tip stays on it, the hold adds up over several
// touches, and a change of target (never a frame on the same one) starts and stops the effects.
#include "dentist_fixture.h"
#include "core/sound/sound_effect.h"
#include "engine/anim/frame_clip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"
#include "scene/flash/flash_object.h"
#include "scene/guides/timer.h"

#include <map>

namespace dentist_test {
namespace {

using engine::Vec2;
using engine::Vec3;
using ECharacter = DentistLobby::ECharacter;
using ETool = DentalCare::ETool;

Vec2 At(const engine::Component* c) {
  const Vec3 p = c->transform()->Position();
  return {p.x, p.y};
}
Timer* TimerOf(FlashObject* target) { return target->GetComponent<Timer>(); }
engine::FrameClip* AttackClip(FlashObject* germ) {
  return germ->transform()->Find("Attack")->GetComponent<engine::FrameClip>();
}

class HoldTest : public DentistWorld {
 protected:
  void Begin(ECharacter patient, ETool tool) {
    ASSERT_TRUE(StartVisit(patient));
    ASSERT_TRUE(PlayUpTo(tool));
    care_ = Care();
    tool_ = care_->tools[static_cast<size_t>(tool)].Get();
    pointer_ = At(tool_);
    frame_ = engine::Time::FixedStep();
  }
  // The finger goes down on the resting tool, so its tip stays right under the finger.
  void PressOnTool() { World().Press(pointer_); }
  void Glide(Vec2 to, int frames = 6) {
    const Vec2 from = pointer_;
    for (int f = 1; f <= frames; ++f) {
      pointer_ = Vec2::Lerp(from, to, float(f) / float(frames));
      World().MoveTo(pointer_);
    }
  }
  // Frames until the target is treated, or -1 after `limit` seconds.
  int FramesUntilTreated(FlashObject* target, float limit) {
    for (int frames = 0; frames * frame_ < limit; ++frames) {
      if (target->HP == 0) return frames;
      World().RunFrames(1);
    }
    return -1;
  }

  DentalCare* care_ = nullptr;
  engine::Transform* tool_ = nullptr;
  Vec2 pointer_;
  float frame_ = 1.0f / 30;
};

TEST_F(HoldTest, HoldTimeAddsUpOverSeveralTouches) {
  Begin(ECharacter::Zuna, ETool::Sterilizer);
  FlashObject* germ = care_->TargetGerms()[0].Get();
  Timer* timer = TimerOf(germ);
  const float full = timer->MaxTime();

  PressOnTool();
  Glide(At(germ));
  World().RunSeconds(full / 2);
  World().Release();
  const float left = timer->CurTime();
  EXPECT_EQ(germ->HP, 1);
  EXPECT_FALSE(timer->IsRunning());
  EXPECT_GT(left, 0.2f * full);
  EXPECT_LT(left, 0.6f * full);

  World().RunSeconds(2);  // the tool lies on the germ, nobody holds it
  EXPECT_FLOAT_EQ(timer->CurTime(), left);

  // Pressing again right where the tool lies takes the germ up again: only the rest is needed.
  PressOnTool();
  const int frames = FramesUntilTreated(germ, full + 1);
  World().Release();
  EXPECT_NEAR(frames * frame_, left, 2.5f * frame_);
}

TEST_F(HoldTest, StraightOntoAnotherGermReleasesTheFirstAndKeepsItsProgress) {
  Begin(ECharacter::Zuna, ETool::Sterilizer);
  FlashObject* first = care_->TargetGerms()[0].Get();
  FlashObject* second = care_->TargetGerms()[1].Get();
  // Side by side: from the middle of one to the middle of the other there is no frame off both.
  second->transform()->SetPosition(first->transform()->Position() + Vec3(0.6f, 0, 0));

  PressOnTool();
  Glide(At(first));
  World().RunSeconds(0.3f);
  World().MoveTo(At(second));

  EXPECT_FALSE(TimerOf(first)->IsRunning());
  EXPECT_LT(TimerOf(first)->CurTime(), TimerOf(first)->MaxTime());  // progress kept
  EXPECT_EQ(AttackClip(first)->tint, engine::Color::White());
  EXPECT_FALSE(engine::TweenManager::IsTweening(engine::TweenTag(first->gameObject())));
  EXPECT_TRUE(TimerOf(second)->IsRunning());
  EXPECT_TRUE(engine::TweenManager::IsTweening(engine::TweenTag(second->gameObject())));  // its blink
  engine::GameObject* particle = care_->particles[static_cast<size_t>(ETool::Sterilizer)].Get();
  EXPECT_TRUE(particle->ActiveInHierarchy());
  EXPECT_EQ(At(particle->transform()), At(second));
}

TEST_F(HoldTest, OverlappingTargetsTheEarlierInTheListGoesFirst) {
  Begin(ECharacter::Zuna, ETool::Sterilizer);
  FlashObject* first = care_->TargetGerms()[0].Get();
  FlashObject* second = care_->TargetGerms()[1].Get();
  second->transform()->SetPosition(first->transform()->Position());
  const float full = TimerOf(first)->MaxTime();

  PressOnTool();
  Glide(At(first));
  ASSERT_GE(FramesUntilTreated(first, full + 1), 0);
  EXPECT_FLOAT_EQ(TimerOf(second)->CurTime(), full);  // untouched while the first was treated

  // Treated targets are never found again, though the second one still lies under the tip.
  EXPECT_EQ(care_->DetectTarget(Vec3(pointer_.x, pointer_.y, 0), {first}), nullptr);
  const int frames = FramesUntilTreated(second, full + 1);
  World().Release();
  EXPECT_NEAR(frames * frame_, full, 2.5f * frame_);
}

TEST_F(HoldTest, TheToolStopsAtTheEdgeOfTheScreen) {
  Begin(ECharacter::Zuna, ETool::Sterilizer);
  PressOnTool();
  Glide({30, 20});
  const Vec3 p = tool_->Position();
  EXPECT_FLOAT_EQ(p.x, care_->HorizontalLimit());
  EXPECT_FLOAT_EQ(p.y, care_->VerticalLimit());
  Glide({-30, -20});
  EXPECT_FLOAT_EQ(tool_->Position().x, -care_->HorizontalLimit());
  EXPECT_FLOAT_EQ(tool_->Position().y, -care_->VerticalLimit());
  World().Release();
  // The visible world at 16:9 with a camera five units high.
  EXPECT_NEAR(care_->HorizontalLimit(), 5 * 16.0f / 9, 0.01f);
}

TEST_F(HoldTest, TouchesWhileTheToolArrivesAreIgnored) {
  ASSERT_TRUE(StartVisit(ECharacter::Wexo));
  DentalCare* care = Care();
  engine::Transform* sterilizer = care->tools[0].Get();
  World().Press({0, 0});
  World().RunSeconds(1);
  EXPECT_FALSE(care->Pressed());
  EXPECT_GT(sterilizer->Position().y, 1);  // still on its way in, not at the finger
  World().Release();
  DentistBot bot(World());
  ASSERT_TRUE(bot.WaitForTool(ETool::Sterilizer));
  World().Press({0, 0});
  EXPECT_TRUE(care->Pressed());
  World().Release();
}

TEST_F(HoldTest, EveryNewCavityHurtsAgain) {
  Begin(ECharacter::Wexo, ETool::Drill);
  const auto& cavities = care_->TargetCavities();
  ASSERT_GE(cavities.size(), 2u);
  const std::string ouch = "dentist_ouch_wx_en";
  const int before = World().Sounds().PlayCount(ouch);
  PressOnTool();
  const Vec2 rest = pointer_;
  const FlashObject* visits[] = {cavities[0].Get(), cavities[1].Get(), cavities[0].Get()};
  int expected = before;
  for (const FlashObject* cavity : visits) {
    Glide(At(cavity));
    EXPECT_EQ(World().Sounds().PlayCount(ouch), ++expected);
    World().RunSeconds(0.2f);
    Glide(rest);
    World().RunSeconds(1.5f);  // the cry has ended before the next cavity
  }
  World().Release();
  for (auto& c : cavities) EXPECT_EQ(c->HP, 1);
}

TEST_F(HoldTest, GoingOnAndOffFoodDirtLeavesNoPulsesBehind) {
  Begin(ECharacter::Zuna, ETool::WaterFloss);
  FlashObject* dirt = care_->TargetDirties()[0].Get();
  const Vec2 rest = pointer_;
  PressOnTool();
  auto cycle = [&] {
    Glide(At(dirt), 2);
    Glide(rest, 2);
  };
  cycle();
  World().RunSeconds(0.5f);  // the panel has slid away
  const int tweens = engine::TweenManager::ActiveCount();
  for (int i = 0; i < 8; ++i) cycle();
  EXPECT_EQ(engine::TweenManager::ActiveCount(), tweens);
  EXPECT_EQ(dirt->HP, 1);
  World().Release();
}

// Germ kinds are dealt from a pool holding each kind twice: with six germs and three kinds each
// kind shows on exactly two of them, whatever the draw.
class GermDealTest : public HoldTest, public ::testing::WithParamInterface<uint32_t> {
 protected:
  uint32_t Seed() const override { return GetParam(); }
};

TEST_P(GermDealTest, EachKindTwice) {
  ASSERT_TRUE(StartVisit(ECharacter::Ruvo));
  DentalCare* care = Care();
  ASSERT_EQ(care->germDatas.size(), 3u);
  ASSERT_EQ(care->TargetGerms().size(), 6u);
  std::map<std::string, int> dealt;
  for (auto& germ : care->TargetGerms()) {
    engine::Transform* attack = germ->transform()->Find("Attack");
    const std::string key = attack->GetComponent<Vorlin::Module::Sound::SoundEffect>()->soundKey;
    ++dealt[key];
    const DentalCare::GermData* kind = nullptr;
    for (auto& k : care->germDatas)
      if (k.soundKey == key) kind = &k;
    ASSERT_NE(kind, nullptr) << key;
    engine::FrameClip* clip = attack->GetComponent<engine::FrameClip>();
    EXPECT_EQ(clip->Asset(), kind->clipAsset);
    EXPECT_EQ(germ->transform()->Find("Die")->GetComponent<engine::SpriteRenderer>()->sprite, kind->die);
    EXPECT_LE(clip->CurrentFrame(), clip->FrameCount() - 2);
  }
  for (auto& kind : care->germDatas) EXPECT_EQ(dealt[kind.soundKey], 2) << kind.soundKey;
}

INSTANTIATE_TEST_SUITE_P(Seeds, GermDealTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace dentist_test
