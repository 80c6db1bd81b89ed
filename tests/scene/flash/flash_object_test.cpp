// FlashObject as scene data places it: named animations over frame clips, keyed still pictures,
// the sound rows, blinking and pulses, the start pose and the touch input.
#include "core/input/user_input.h"
#include "core/vorlin_extension_method.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween_manager.h"
#include "flash_fixture.h"
#include "scene/flash/still_image.h"
#include "scene/flash/still_image_controller.h"
#include "scene/flash/swf_simple_animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace flash_test {
namespace {

using engine::Vec3;

// Scene data passed to Patient() to switch off idle's autoPlay, so idle is shown but at rest until
// something starts it.
constexpr const char* kIdleStill = R"("idle": {"components": [{"FrameClipController": {"autoPlay": false}}]})";

// The child path and its SpriteRenderer must both exist, because neither pointer is checked. A
// path may go deeper than one level, as "badge/happy" does.
float SpriteAlpha(engine::Component* c, const std::string& child) {
  return FlashTest::Child(c, child)->GetComponent<engine::SpriteRenderer>()->color.a;
}

// Adds nothing to the fixture. It gives these tests their own suite name, and gtest builds a fresh
// instance for each test, so world_ is not shared between them.
class FlashObjectTest : public FlashTest {};

// ---- animations ----

// One animation child per entry: its renderer on or off as the scene data says.
std::string AnimatorWithChildren(const std::vector<bool>& shown) {
  // A child with a picture but no animation comes first, so the animator has to tell the two kinds
  // apart. It also lets each later entry begin with a comma, even when it is the first animation.
  std::string children = R"({"name": "prop", "components": [{"SpriteRenderer": {}}]})";
  for (size_t i = 0; i < shown.size(); ++i) {
    // Index 0 gives "a" and index 2 gives "c". The letter serves as both child name and animName,
    // so the expected values below are plain letters.
    const std::string name(1, char('a' + i));
    children += R"(, {"name": ")" + name + R"(", "components": [{"MeshRenderer": {"enabled": )" +
                (shown[i] ? "true" : "false") +
                R"(}}, {"FrameClip": {"clip": "scene-flash/clips/wave"}}, {"FrameClipController": {"autoPlay": false}},
                   {"SwfSimpleAnimation": {"animName": ")" + name + R"("}}]})";
  }
  return R"({"name": "Thing", "components": [{"SwfSimpleAnimator": {}}], "children": [)" + children + "]}";
}

// With {true, false, true} both a and c are enabled and the later one wins, giving "c". With all
// three off the choice falls back to "a", and with no animation children nothing is current.
TEST_F(FlashObjectTest, TheLastChildShownInTheSceneDataStartsCurrentElseTheFirst) {
  struct Case {
    std::vector<bool> shown;
    const char* current;  // "" for none
  } cases[] = {
      {{false, false, false}, "a"},
      {{false, true, false}, "b"},
      {{true, false, true}, "c"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.shown));
    engine::GameObject* g = Build(AnimatorWithChildren(c.shown));
    auto* animator = g->GetComponent<SwfSimpleAnimator>();
    EXPECT_EQ(animator->GetAllAnimations().size(), c.shown.size()) << "only children with an animation count";
    SwfSimpleAnimation* current = animator->CurAnim();
    // A null animation is compared as "". The built names are single letters, so "" can only match
    // when nothing is current.
    EXPECT_EQ(current ? current->animName : "", c.current);
    EXPECT_TRUE(animator->IsStopped());
    animator->Resume();  // without a current animation it has nothing to act on
    engine::Destroy(g);
  }
}

TEST_F(FlashObjectTest, TheAnimationShownInTheSceneDataResumesWithoutAPlay) {
  FlashObject* patient = Patient(kIdleStill);
  // These frames give a wrongly started clip time to advance. Without them the check for frame 0
  // would hold for any clip.
  world_.RunFrames(3);
  EXPECT_FALSE(patient->IsPlaying());
  EXPECT_EQ(Clip(patient, "idle")->CurrentFrame(), 0);

  // Resume acts on whatever animation is current, and the one shown in the scene data already is.
  // No earlier PlayAnimation is needed, and the animation key stays empty.
  patient->ResumeAnimation();
  world_.RunFrames(4);
  EXPECT_TRUE(patient->IsPlaying());
  EXPECT_GT(Clip(patient, "idle")->CurrentFrame(), 0);
  EXPECT_EQ(patient->CurrentClip(), Clip(patient, "idle"));
  EXPECT_EQ(patient->CurrentAnimationKey(), "") << "resuming is not asking for an animation";
}

TEST_F(FlashObjectTest, PlayingAnotherAnimationHidesAndRewindsTheOneBefore) {
  FlashObject* patient = Patient();
  world_.RunFrames(5);
  // The rewind checked below proves something only if idle has left frame 0 first, so the test
  // stops here if it has not.
  ASSERT_GT(Clip(patient, "idle")->CurrentFrame(), 0) << "idle plays by itself";

  // The switch takes effect within the call. No frame runs before the checks, so idle must already
  // be hidden, rewound and stopped, and wave must be shown and playing from frame 0.
  patient->PlayAnimation("wave");
  EXPECT_EQ(patient->CurrentAnimationKey(), "wave");
  EXPECT_FALSE(Shown(patient, "idle"));
  EXPECT_EQ(Clip(patient, "idle")->CurrentFrame(), 0);
  EXPECT_TRUE(Controller(patient, "idle")->IsStopped());
  EXPECT_TRUE(Shown(patient, "wave"));
  EXPECT_EQ(Clip(patient, "wave")->CurrentFrame(), 0);
  EXPECT_TRUE(Controller(patient, "wave")->IsPlaying());
  EXPECT_EQ(patient->SwfAnimator()->GetZOrder(), 4) << "the sorting order of the clip now current";

  world_.RunFrames(4);
  EXPECT_GT(Clip(patient, "wave")->CurrentFrame(), 0);
  EXPECT_EQ(Clip(patient, "idle")->CurrentFrame(), 0) << "a hidden animation rests";

  // The second argument is the frame to start from. No frame has run since the call, so idle
  // stands on exactly 5.
  patient->PlayAnimation("idle", 5);
  EXPECT_EQ(Clip(patient, "idle")->CurrentFrame(), 5);
  EXPECT_FALSE(Shown(patient, "wave"));
  EXPECT_EQ(Clip(patient, "wave")->CurrentFrame(), 0);
}

TEST_F(FlashObjectTest, AnUnknownNameLeavesNoAnimationCurrentUntilTheNextGoodOne) {
  FlashObject* patient = Patient();
  world_.RunFrames(2);
  // A failed lookup does not keep the old animation. Idle is hidden and the current animation
  // becomes null, which is the state the calls below have to cope with.
  patient->PlayAnimation("Wave");  // names compare exactly
  EXPECT_FALSE(Shown(patient, "idle"));
  EXPECT_FALSE(Shown(patient, "wave"));
  EXPECT_EQ(patient->SwfAnimator()->CurAnim(), nullptr);
  EXPECT_EQ(patient->CurrentClip(), nullptr);

  // Nothing to act on: each of these is quiet.
  patient->ResumeAnimation();
  patient->PauseAnimation(3);
  patient->StopAnimation();
  patient->HideAnimation();
  patient->SwfAnimator()->SetLoopMode(engine::ClipLoopMode::Loop);
  // With no current clip to listen to, nothing is registered and the returned id is 0.
  EXPECT_EQ(patient->SetOnAnimationEnd([] {}), 0u);
  EXPECT_FALSE(patient->IsPlaying());
  // The sorting order comes from the current clip, so it reads 0 here, where wave would give 4.
  EXPECT_EQ(patient->SwfAnimator()->GetZOrder(), 0);
  world_.RunFrames(3);
  EXPECT_FALSE(Shown(patient, "idle"));
  EXPECT_FALSE(world_.Log().HasErrors()) << world_.Log().Dump();

  // The failed lookup leaves nothing behind that blocks a later play: a good name works again
  // without any reset.
  patient->PlayAnimation("wave");
  EXPECT_TRUE(Shown(patient, "wave"));
  EXPECT_TRUE(patient->IsPlaying());
}

// Two animations give the valid indices 0 and 1, so -1 and 2 sit just outside either end and must
// leave idle as it was. Index 1 picks wave, and the call without an index picks idle.
TEST_F(FlashObjectTest, AnimationsByIndexIgnoreIndicesOutOfRange) {
  struct Case {
    int index;  // -2: the call without an index
    const char* shown;
  } cases[] = {{-1, "idle"}, {2, "idle"}, {1, "wave"}, {-2, "idle"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    FlashObject* patient = Patient();
    patient->PlayAnimation("wave");
    patient->PlayAnimation("idle");  // idle current, wave hidden
    if (c.index == -2) {
      // Idle is already current at this point, so a call that did nothing would look the same as
      // one that chose idle. Moving to wave first makes the difference visible.
      patient->PlayAnimation("wave");
      patient->PlayAnimation();
    } else {
      patient->PlayAnimation(c.index);
    }
    EXPECT_TRUE(Shown(patient, c.shown));
    EXPECT_EQ(patient->SwfAnimator()->CurAnim()->animName, c.shown);
    engine::Destroy(patient->gameObject());
  }
}

TEST_F(FlashObjectTest, PauseKeepsTheFrameOrShowsTheFrameAsked) {
  FlashObject* patient = Patient();
  patient->PlayAnimation("wave");
  world_.RunFrames(4);
  const int frame = Clip(patient, "wave")->CurrentFrame();
  ASSERT_GT(frame, 0);

  // A negative frame means "stay where you are". The frame was recorded beforehand, so the frames
  // run next can show that it no longer moves.
  patient->PauseAnimation(-1);
  world_.RunFrames(3);
  EXPECT_EQ(Clip(patient, "wave")->CurrentFrame(), frame);
  EXPECT_FALSE(patient->IsPlaying());
  EXPECT_TRUE(Shown(patient, "wave")) << "paused is still shown";

  // A frame of zero or more moves the clip there even though it is already paused, and it stays
  // paused.
  patient->PauseAnimation(5);
  world_.RunFrames(3);
  EXPECT_EQ(Clip(patient, "wave")->CurrentFrame(), 5);
  EXPECT_FALSE(patient->IsPlaying());

  patient->ResumeAnimation();
  world_.RunFrames(3);
  EXPECT_GT(Clip(patient, "wave")->CurrentFrame(), 5) << "resume plays on from the paused frame";
}

// Listeners stay registered from one play to the next. Two listeners and two complete plays give 2
// and then 4 calls, while the plays cut short in between add none.
TEST_F(FlashObjectTest, EndListenersRunEachTimeTheClipPlaysToItsEndAndOnlyThen) {
  FlashObject* patient = Patient();
  patient->PlayAnimation("wave");
  int ends = 0;
  patient->SetOnAnimationEnd([&] { ++ends; });
  patient->SetOnAnimationEnd([&] { ++ends; });  // each call adds one more

  ASSERT_TRUE(world_.RunUntil([&] { return !patient->IsPlaying(); }, 2, "the wave to end"));
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(Clip(patient, "wave")->CurrentFrame(), 9) << "a once clip stops on its last frame";

  // Stopping, hiding, or switching to another animation is not the clip's end.
  patient->PlayAnimation("wave");
  // Three frames are well short of the ten that wave needs, so each play below is interrupted
  // before its own end.
  world_.RunFrames(3);
  patient->StopAnimation();
  patient->PlayAnimation("wave");
  world_.RunFrames(3);
  patient->PlayAnimation("idle");
  patient->PlayAnimation("wave", 2);
  patient->HideAnimation();
  // Longer than a whole wave of ten frames. If one of the interrupted plays were still running
  // unseen, it would finish here and raise the count.
  world_.RunFrames(15);
  EXPECT_EQ(ends, 2);

  patient->PlayAnimation("wave");
  ASSERT_TRUE(world_.RunUntil([&] { return !patient->IsPlaying(); }, 2, "the second wave to end"));
  EXPECT_EQ(ends, 4);
}

TEST_F(FlashObjectTest, AnEndListenerWithAnOwnerGoesWithTheOwner) {
  FlashObject* patient = Patient();
  patient->PlayAnimation("wave");
  engine::GameObject* step = engine::GameObject::Create("Step");
  int ends = 0;
  // The second argument ties the listener to a GameObject. Destroying that object before the clip
  // ends removes the listener, while the clip itself plays on to its end.
  patient->SetOnAnimationEnd([&] { ++ends; }, step);
  engine::Destroy(step);
  ASSERT_TRUE(world_.RunUntil([&] { return !patient->IsPlaying(); }, 2, "the wave to end"));
  EXPECT_EQ(ends, 0);
}

TEST_F(FlashObjectTest, ALoopingAnimationRewindsAtEachWrapAndEndsOnlyOnceSetToOnce) {
  FlashObject* patient = Patient();  // idle loops, 8 frames at 30 per second
  int rewinds = 0, ends = 0;
  Controller(patient, "idle")->rewound.AddListener([&] { ++rewinds; });
  patient->SetOnAnimationEnd([&] { ++ends; });
  // Three rounds of 8 frames plus 4 spare, 28 in all. The spare frames and the >= below keep the
  // result from depending on the exact frame of a wrap.
  world_.RunFrames(8 * 3 + 4);
  EXPECT_GE(rewinds, 3);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(patient->IsPlaying());

  // The mode changes while the clip is running. Idle finishes its round, stops instead of
  // wrapping, and only then runs the end listener added before the change.
  patient->SwfAnimator()->SetLoopMode(engine::ClipLoopMode::Once);
  ASSERT_TRUE(world_.RunUntil([&] { return !patient->IsPlaying(); }, 1, "idle to end once"));
  EXPECT_EQ(ends, 1);
}

TEST_F(FlashObjectTest, TheRateScaleReachesEveryAnimation) {
  FlashObject* patient = Patient();
  // Set while wave is still hidden. The scale goes to each controller and not just the current
  // one, so wave already has it when it is played.
  patient->SetAnimationRateScale(2);
  EXPECT_EQ(Controller(patient, "idle")->rateScale, 2);
  EXPECT_EQ(Controller(patient, "wave")->rateScale, 2);

  patient->PlayAnimation("wave");
  // Ten clip frames at double rate take about 5 world frames, so 7 leave a small margin. At the
  // normal rate wave would still be playing here.
  world_.RunFrames(7);
  EXPECT_FALSE(patient->IsPlaying()) << "10 frames at twice the rate are over within 7 frames";
}

// ---- still pictures ----

TEST_F(FlashObjectTest, StillPicturesShowByKeyAcrossTheWholeTree) {
  FlashObject* patient = Patient();
  // Two pictures share the key "happy", one of them under badge. Both are switched on, but only
  // one can be returned.
  StillImage* shown = patient->ShowImage("happy");
  EXPECT_EQ(patient->CurrentImageName(), "happy");
  EXPECT_TRUE(Shown(patient, "happy"));
  EXPECT_TRUE(Shown(patient, "badge/happy")) << "pictures under inactive children count too";
  EXPECT_FALSE(Shown(patient, "sad"));
  EXPECT_EQ(shown, Child(patient, "badge/happy")->GetComponent<StillImage>()) << "the last match in tree order";

  patient->ShowImage("sad");
  EXPECT_FALSE(Shown(patient, "happy"));
  EXPECT_FALSE(Shown(patient, "badge/happy"));
  EXPECT_TRUE(Shown(patient, "sad"));

  patient->HideImage("happy");  // the others keep their state
  EXPECT_TRUE(Shown(patient, "sad"));

  // Keys compare exactly, so "Sad" matches nothing and null comes back. The name asked for is
  // still remembered, so CurrentImageName() does not prove that a picture is visible.
  EXPECT_EQ(patient->ShowImage("Sad"), nullptr);
  EXPECT_FALSE(Shown(patient, "sad")) << "an unknown key switches every picture off";
  EXPECT_EQ(patient->CurrentImageName(), "Sad");

  patient->ShowImage("happy");
  // Without a key it hides the pictures whatever their key, including the one under badge.
  patient->HideImage();
  EXPECT_FALSE(Shown(patient, "happy"));
  EXPECT_FALSE(Shown(patient, "badge/happy"));
}

// One object serves all cases, so their order matters: each starts from the state the one before
// left. From sad the current picture goes to happy, sad, sad, sad and happy, the two middle
// repeats being the ignored indices 2 and -1.
TEST_F(FlashObjectTest, StillPicturesByIndexIgnoreIndicesOutOfRange) {
  struct Case {
    int index;  // -2: the call without an index
    const char* current;
  } cases[] = {{-2, "happy"}, {1, "sad"}, {2, "sad"}, {-1, "sad"}, {0, "happy"}};
  FlashObject* patient = Patient();
  patient->ShowImage("sad");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    if (c.index == -2) {
      patient->ShowImage();
    } else {
      patient->ShowImage(c.index);
    }
    EXPECT_EQ(patient->CurrentImageName(), c.current);
    EXPECT_EQ(Shown(patient, "sad"), std::string(c.current) == "sad");
  }
}

// Each flag works in one direction. useAnimation makes ShowImage hide the animation, and useImage
// makes PlayAnimation hide the pictures. With {true, false}, happy hides idle but stays visible
// when wave starts.
TEST_F(FlashObjectTest, TheFlagsTieAnimationsAndPicturesTogether) {
  struct Case {
    bool useAnimation, useImage;
  } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "useAnimation " << c.useAnimation << ", useImage " << c.useImage);
    FlashObject* patient = Patient();
    patient->useAnimation = c.useAnimation;
    patient->useImage = c.useImage;
    // Moves idle off frame 0, so that finding it there after ShowImage shows a real rewind.
    world_.RunFrames(3);

    patient->ShowImage("happy");
    EXPECT_EQ(Shown(patient, "idle"), !c.useAnimation);
    if (c.useAnimation) {
      EXPECT_EQ(Clip(patient, "idle")->CurrentFrame(), 0) << "hidden and rewound";
    }

    patient->PlayAnimation("wave");
    EXPECT_EQ(Shown(patient, "happy"), !c.useImage);
    EXPECT_EQ(Shown(patient, "badge/happy"), !c.useImage);
    EXPECT_TRUE(Shown(patient, "wave"));
    engine::Destroy(patient->gameObject());
  }
}

// ---- sounds ----

TEST_F(FlashObjectTest, SoundRowsByPlayKeyLiveWhileTheObjectIsEnabled) {
  FlashObject* patient = Patient();
  // Asserted and not just expected, because the next line dereferences the result.
  ASSERT_TRUE(patient->GetSound("hello"));
  EXPECT_EQ(patient->GetSound("hello")->soundKey, "narr_hello") << "the first row of a key counts";
  EXPECT_EQ(patient->GetSound("bye")->soundKey, "narr_bye");
  EXPECT_FALSE(patient->GetSound("thanks"));

  // The lookup is emptied when the object goes inactive and filled again when it comes back. Code
  // that asks for a sound in between has to handle a null result.
  patient->SetActive(false);
  EXPECT_FALSE(patient->GetSound("hello"));
  patient->SetActive(true);
  EXPECT_EQ(patient->GetSound("hello")->soundKey, "narr_hello");

  patient->soundDataList.clear();
  // Switches only the component, where the steps above switched the whole object. Both ways
  // rebuild the lookup, so edited rows take effect after an off and on.
  patient->SetEnabled(false);
  patient->SetEnabled(true);
  EXPECT_FALSE(patient->GetSound("bye")) << "rebuilt from the rows of that moment";
}

// ---- blink and pulse ----

TEST_F(FlashObjectTest, BlinkAlternatesTheTreeAlphaThenCallsBack) {
  FlashObject* patient = Patient();
  patient->ShowImage("happy");
  int ended = 0;
  bool blinkingAtEnd = true;
  // Three blinks are three pairs of 0.1 s steps, first at alpha 0.5 and then at 1, so the whole
  // run takes 0.6 s.
  patient->Blink(0.1f, 0.5f, 3, [&] {
    ++ended;
    // Read inside the callback, since a check made after it could not tell whether the flag fell
    // before or after the callback ran.
    blinkingAtEnd = patient->Blinking();
  });
  EXPECT_TRUE(patient->Blinking());

  // Sampled inside each 0.1 s step, away from the edges between them.
  const float expected[] = {0.5f, 1, 0.5f, 1, 0.5f, 1};
  for (int step = 0; step < 6; ++step) {
    SCOPED_TRACE(step);
    world_.RunFrames(step == 0 ? 1 : 3);  // frames 1, 4, 7, ... (0.033 s, 0.133 s, ...)
    EXPECT_FLOAT_EQ(SpriteAlpha(patient, "happy"), expected[step]);
    EXPECT_FLOAT_EQ(SpriteAlpha(patient, "badge/happy"), expected[step]) << "the whole tree, inactive parts too";
    EXPECT_FLOAT_EQ(Clip(patient, "idle")->tint.a, expected[step]);
    EXPECT_TRUE(patient->Blinking());
    EXPECT_EQ(ended, 0);
  }
  // The loop ended on frame 16, at 0.533 s. Two more make 18 frames, which is 0.6 s at 30 per
  // second.
  world_.RunFrames(2);  // 0.6 s has passed
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(blinkingAtEnd) << "the flag is down before the callback runs";
  EXPECT_FLOAT_EQ(SpriteAlpha(patient, "happy"), 1);
  // Extra frames to catch a callback that would run a second time.
  world_.RunFrames(10);
  EXPECT_EQ(ended, 1);
}

TEST_F(FlashObjectTest, BlinkIsNotStoppedByTheObjectsFadeTagAndEndsQuietlyWithTheObject) {
  FlashObject* patient = Patient();
  int ended = 0;
  patient->Blink(0.1f, 0.5f, 2, [&] { ++ended; });
  world_.RunFrames(2);
  VorlinExtensionMethod::Kill(patient->gameObject());  // the object's own fades, tagged by its id
  // Two blinks take 0.4 s, or 12 frames. With the 2 already run this makes 14, enough for the
  // blink to finish if the kill left it alone.
  world_.RunFrames(12);
  EXPECT_EQ(ended, 1) << "the blink is untagged and runs beside the object's fades";

  patient->Blink(0.1f, 0.5f, 3, [&] { ++ended; });
  world_.RunFrames(4);
  engine::Destroy(patient->gameObject());
  // The second blink needs 18 frames and loses its object after 4. Running 20 more passes the time
  // when it would have finished, so a late callback or a logged error would show.
  world_.RunFrames(20);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(world_.Log().HasErrors()) << world_.Log().Dump();
}

TEST_F(FlashObjectTest, ABlinkStoppedWithEveryTweenIsNoLongerBlinking) {
  FlashObject* patient = Patient();
  int ended = 0;
  patient->Blink(0.1f, 0.5f, 3, [&] { ++ended; });
  world_.RunFrames(2);
  engine::TweenManager::KillAll();  // what a scene load does
  // Checked before another frame runs. The completion never comes after a kill, so Blinking() must
  // turn false without relying on it.
  EXPECT_FALSE(patient->Blinking());
  world_.RunFrames(20);
  EXPECT_EQ(ended, 0) << "a stop never runs the completion";
}

// A pulse takes 0.15 s out and 0.15 s back, which is three frames each way at this rate. The frame
// counts below depend on that.
TEST_F(FlashObjectTest, APulseGoesOutAndBackAndAnotherStartsFromTheScaleOfThatMoment) {
  engine::Time::SetTargetFrameRate(20);  // 0.05 s frames: 0.15 s is the third
  FlashObject* patient = Patient();
  engine::Transform* t = patient->transform();

  patient->ScaleUpDown(1.2f);
  world_.RunFrames(3);
  EXPECT_NEAR(t->LocalScale().x, 1.2f, 1e-3);
  world_.RunFrames(3);
  EXPECT_NEAR(t->LocalScale().x, 1.0f, 1e-3);
  EXPECT_NEAR(t->LocalScale().y, 1.0f, 1e-3);
  world_.RunFrames(2);
  EXPECT_FALSE(engine::TweenManager::IsTweening(t));

  patient->ScaleUpDown(1.2f);
  world_.RunFrames(1);
  // One frame into the outward half, the scale lies strictly between rest and peak. The second
  // pulse takes this value as its base, so its peak is 1.2 times it: a base of 1.1 would peak at
  // 1.32.
  const float moment = t->LocalScale().x;
  ASSERT_GT(moment, 1.0f);
  ASSERT_LT(moment, 1.2f);
  patient->ScaleUpDown(1.2f);  // not stopped first: both run, the newer one writes last
  world_.RunFrames(3);
  EXPECT_NEAR(t->LocalScale().x, moment * 1.2f, 1e-3);
  world_.RunFrames(5);
  EXPECT_GT(t->LocalScale().x, moment) << "it comes back to the scale it started from, not to the rest scale";
  EXPECT_FALSE(engine::TweenManager::IsTweening(t));
}

TEST_F(FlashObjectTest, APulseStopsWhereItIsWhenItsTransformTagIsKilled) {
  engine::Time::SetTargetFrameRate(20);
  FlashObject* patient = Patient();
  engine::Transform* t = patient->transform();
  patient->ScaleUpDown(1.5f);
  world_.RunFrames(2);
  const float now = t->LocalScale().x;
  EXPECT_GT(now, 1.0f);
  // The pulse is tagged with the transform and not with the GameObject's id. Its two halves count
  // as one tween, so the kill reports 1.
  EXPECT_EQ(engine::TweenManager::Kill(t), 1);
  // After 2 frames the pulse had 4 left. Six frames would have carried it through its peak and
  // back to 1, so an unchanged scale shows that it stopped and was not restored.
  world_.RunFrames(6);
  EXPECT_FLOAT_EQ(t->LocalScale().x, now);
}

// ---- pose, input and collision ----

TEST_F(FlashObjectTest, TheStartPositionIsTakenAtCreationWhichForAnInactiveObjectIsItsFirstActivation) {
  engine::GameObject* g = Build(R"({"template": "scene-flash/Patient", "active": false})");
  auto* patient = g->GetComponent<FlashObject>();
  // Moved while still inactive. The position is read at first activation, so this value is
  // recorded and not the one from the template.
  g->transform()->SetPosition({3, -1, 0});
  g->SetActive(true);
  EXPECT_EQ(patient->StartPosition, Vec3(3, -1, 0));
  EXPECT_EQ(patient->StartScale, Vec3()) << "zero until saved";

  g->transform()->SetPosition({0, 0, 0});
  g->transform()->SetLocalScale({2, 2, 1});
  // A second activation does not take the position again, although the object has moved. Only the
  // explicit save calls below replace the stored pose.
  g->SetActive(false);
  g->SetActive(true);
  EXPECT_EQ(patient->StartPosition, Vec3(3, -1, 0)) << "creation happens once";
  patient->SaveStartPosition();
  patient->SaveStartScale();
  EXPECT_EQ(patient->StartPosition, Vec3(0, 0, 0));
  EXPECT_EQ(patient->StartScale, Vec3(2, 2, 1));
}

TEST_F(FlashObjectTest, ADragMovesItThroughItsOwnInputAndTheStartPoseStaysForTheWayBack) {
  FlashObject* patient = Patient();
  auto* input = patient->UserInput();
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input, patient->GetComponent<Vorlin::Module::Input::UserInput>());
  int starts = 0;
  input->onClickStart.AddListener([&] { ++starts; });

  // The drag starts at (1, 2), where the object stands, so the touch lands on it. It ends at (3,
  // 1), and the object follows.
  world_.Drag({{1, 2}, {3, 1}}, 8);
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(patient->transform()->Position().x, 3, 1e-3);
  EXPECT_NEAR(patient->transform()->Position().y, 1, 1e-3);
  EXPECT_EQ(patient->StartPosition, Vec3(1, 2, 0));

  patient->transform()->SetPosition(patient->StartPosition);
  // The collider is centred at (1, 2) with a half width of 0.8, so its box reaches 1.8 in x and
  // holds the point. Around the dragged position (3, 1) it would begin at 2.2 and miss, so the
  // bounds follow the transform back.
  EXPECT_TRUE(patient->GetCollisionBounds().Contains({1.5f, 2.5f, 0}));
}

TEST_F(FlashObjectTest, SceneDataBindsItsOperationsToTouches) {
  // The listeners are named in data: a target object, a component, a method and one string
  // argument. Press runs the first and release the second, so the press alone must not show the
  // picture.
  engine::GameObject* g = Build(R"({"template": "scene-flash/Patient", "components": [{"UserInput": {
      "onClickStart": [{"target": {"ref": "Patient", "component": "FlashObject"}, "method": "PlayAnimation", "arg": "wave"}],
      "onClickEnd": [{"target": {"ref": "Patient", "component": "FlashObject"}, "method": "ShowImage", "arg": "sad"}]}}]})");
  auto* patient = g->GetComponent<FlashObject>();
  world_.Press({1, 2});
  EXPECT_TRUE(Shown(patient, "wave"));
  EXPECT_FALSE(Shown(patient, "sad"));
  world_.Release();
  EXPECT_TRUE(Shown(patient, "sad"));
  EXPECT_FALSE(Shown(patient, "wave")) << "useAnimation: the picture hides the animation";
  EXPECT_FALSE(world_.Log().HasErrors()) << world_.Log().Dump();
}

TEST_F(FlashObjectTest, FlipAndCollisionBounds) {
  FlashObject* patient = Patient();
  // The flip is a half turn about the Y axis and leaves the scale alone, so it does not disturb a
  // running pulse or a saved start scale.
  patient->FlipAxisY(true);
  EXPECT_EQ(patient->transform()->EulerAngles(), Vec3(0, 180, 0));
  patient->FlipAxisY(false);
  EXPECT_EQ(patient->transform()->EulerAngles(), Vec3(0, 0, 0));

  const engine::Bounds b = patient->GetCollisionBounds();
  EXPECT_NEAR(b.center.x, 1, 1e-5);
  EXPECT_NEAR(b.center.y, 2, 1e-5);
  EXPECT_NEAR(b.extents.x, 0.8f, 1e-5);
  EXPECT_EQ(patient->CollisionCollider(), patient->GetComponent<engine::CircleCollider>());

  // Without a collider the call still returns usable bounds, of zero size at the object's own
  // position, and logs an error. Callers get a box that covers no area instead of a crash.
  patient->collisionCollider = nullptr;
  const engine::Bounds none = patient->GetCollisionBounds();
  EXPECT_EQ(none.center, Vec3(1, 2, 0));
  EXPECT_EQ(none.extents, Vec3());
  EXPECT_TRUE(world_.Log().Contains("GetCollisionBounds without a collisionCollider", engine::LogLevel::Error));
}

TEST_F(FlashObjectTest, TheDestroyEventCarriesTheObjectOnce) {
  FlashObject* patient = Patient();
  std::vector<FlashObject*> seen;
  patient->OnDestroyEvent.AddListener([&](FlashObject* f) { seen.push_back(f); });
  engine::Destroy(patient->gameObject()->transform()->Find("idle")->gameObject());  // a child is not the object
  EXPECT_TRUE(seen.empty());
  engine::Destroy(patient->gameObject());
  // Destroyed twice before a frame runs. The event must still fire once, so a listener that counts
  // or releases something is not run again.
  engine::Destroy(patient->gameObject());
  world_.RunFrames(1);
  ASSERT_EQ(seen.size(), 1u);
  // Only the pointer values are compared. The object has been destroyed by now and must not be
  // dereferenced.
  EXPECT_EQ(seen[0], patient);
}

}  // namespace
}  // namespace flash_test
