// The spawner as the action games use it: periods on a seeded generator, random places, clones
// that leave the live list however they go, fading them all out, and the generator's own end.
#include "core/vorlin_extension_method.h"
#include "engine/random.h"
#include "engine/tween/tween_manager.h"
#include "flash_fixture.h"
#include "scene/flash/flash_object_generator.h"
#include "scene/flash/position_getter.h"
#include "scene/flash/swf_simple_animator.h"
#include "scene/guides/timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace flash_test {
namespace {

using engine::Vec3;

// Set-up shared by the spawner tests. Those about timed spawning give the generator a position
// getter through Init and then call Play; those about the clones themselves mostly call
// CreateNewObject, so that no random period or cancel draw decides when a clone appears.
class GeneratorTest : public FlashTest {
 protected:
  // The road: templates "Car" and "Truck" (rotated 30 degrees) under an inactive holder, and a
  // generator at (4, 0) with genTime 1, deviation 0.25 and lifeTime 3.
  FlashObjectGenerator* Road(const std::string& generatorFields = "") {
    // Only the fields passed in are overridden; the rest keep the template's values. With
    // {"lifeTime": 0}, for example, genTime stays 1 and deviation 0.25, and the period test takes
    // its limits from those.
    const std::string instance =
        generatorFields.empty()
            ? R"({"template": "scene-flash/Road"})"
            : R"({"template": "scene-flash/Road", "overrides": {"Generator": {"components": [{"FlashObjectGenerator": )" +
                  generatorFields + "}]}}}";
    engine::GameObject* road = Build(instance);
    return road ? road->transform()->Find("Generator")->gameObject()->GetComponent<FlashObjectGenerator>() : nullptr;
  }
  static FlashObject* Template(FlashObjectGenerator* g, const std::string& name) {
    // The templates are not below the generator but beside it, so the path goes up to the road and
    // down into the holder. It works only while the generator still hangs under its road.
    return g->transform()->Parent()->Find("Templates/" + name)->gameObject()->GetComponent<FlashObject>();
  }
  // The FlashObjects that are children of the generator and not destroyed.
  static int LiveChildren(FlashObjectGenerator* g) {
    int n = 0;
    for (int i = 0; i < g->transform()->ChildCount(); ++i) {
      engine::GameObject* c = g->transform()->GetChild(i)->gameObject();
      // The generator's timer is a child too; having no FlashObject keeps it out of the count.
      if (!c->IsDestroyed() && c->GetComponent<FlashObject>()) ++n;
    }
    return n;
  }
};

TEST_F(GeneratorTest, SceneDataSetsItUpWithItsTimerChild) {
  FlashObjectGenerator* g = Road();
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->templateList.size(), 2u);
  EXPECT_EQ(g->templateList[1].Get(), Template(g, "Truck"));
  EXPECT_EQ(g->genTime, 1);
  EXPECT_EQ(g->deviation, 0.25f);
  EXPECT_EQ(g->lifeTime, 3);
  // The timer exists straight after the build, before Init or Play, and stands idle until Play.
  ASSERT_TRUE(g->generateTimer);
  EXPECT_EQ(g->generateTimer->gameObject()->Name(), "generateTimer");
  EXPECT_EQ(g->generateTimer->transform()->Parent(), g->transform());
  EXPECT_FALSE(g->IsPlaying());
  EXPECT_FALSE(g->generateTimer->IsRunning());
}

TEST_F(GeneratorTest, PeriodsStayWithinTheDeviationAndVary) {
  FlashObjectGenerator* g = Road(R"({"lifeTime": 0})");
  g->Init(std::make_shared<PositionGetter_Point>(Vec3{4, -1, 0}));
  std::vector<float> times;
  g->OnObjectCreate.AddListener([&](FlashObject*) { times.push_back(engine::Time::GameTime()); });
  const float start = engine::Time::GameTime();
  g->Play();
  EXPECT_TRUE(g->IsPlaying());
  world_.RunSeconds(30);

  // The longest period is 1.25 s, which gives 24 spawns in 30 s; 20 leaves room for expiries that
  // are noticed up to a frame late.
  ASSERT_GE(times.size(), 20u);
  const float frame = engine::Time::FixedStep();
  // The first period counts from Play, because Play starts a full period and does not spawn at
  // once.
  std::vector<float> periods{times[0] - start};
  for (size_t i = 1; i < times.size(); ++i) periods.push_back(times[i] - times[i - 1]);
  for (float p : periods) {
    // An expiry is seen only on a frame, so a measured period can miss the drawn one by up to a
    // frame. The drawn one lies in 1 - 0.25 to 1 + 0.25.
    EXPECT_GE(p, 0.75f - frame);
    EXPECT_LE(p, 1.25f + frame);
  }
  const auto [lo, hi] = std::minmax_element(periods.begin(), periods.end());
  EXPECT_GT(*hi - *lo, 0.2f) << "each period is drawn afresh";
  EXPECT_EQ(g->activeList.size(), times.size()) << "lifeTime 0: every clone lives on";
}

// An expiry spawns when a random value is greater than cancelRatio, so 1 cancels every spawn and
// 0.5 about half. The timer has to start again either way, or one cancelled spawn would end the
// run.
TEST_F(GeneratorTest, TheCancelRatioSkipsSpawnsButNeverTheTimer) {
  struct Case {
    float cancelRatio;
    const char* expect;  // "none", "all", "some"
  } cases[] = {{1, "none"}, {0, "all"}, {0.5f, "some"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cancelRatio);
    FlashObjectGenerator* g = Road(R"({"genTime": 0.5, "deviation": 0, "lifeTime": 0})");
    g->cancelRatio = c.cancelRatio;
    g->Init(std::make_shared<PositionGetter_None>());
    int expiries = 0, spawns = 0;
    g->generateTimer->OnTimerEnd.AddListener([&] { ++expiries; });
    g->OnObjectCreate.AddListener([&](FlashObject*) { ++spawns; });
    g->Play();
    // Expiries fall at 0.5, 1.0 and so on up to 10.0 s, which makes 20. The extra 0.1 s lets the
    // last one in despite frame rounding, and the next is not due before 10.5 s.
    world_.RunSeconds(10.1f);
    EXPECT_EQ(expiries, 20);
    EXPECT_TRUE(g->generateTimer->IsRunning());
    const std::string expect = c.expect;
    if (expect == "none") {
      EXPECT_EQ(spawns, 0);
    } else if (expect == "all") {
      EXPECT_EQ(spawns, expiries);
    } else {
      EXPECT_GT(spawns, 0);
      EXPECT_LT(spawns, expiries);
    }
    // Takes the whole road away, so that this case's generator does not go on spawning during the
    // next one.
    engine::Destroy(g->transform()->Root()->gameObject());
  }
}

TEST_F(GeneratorTest, ASeededRunRepeatsItsDrawsInTheirOrder) {
  FlashObjectGenerator* g = Road(R"({"genTime": 0.5, "deviation": 0.2, "cancelRatio": 0.3, "lifeTime": 0})");
  // Centre and half size: x runs from -3 to 3, y from 1 - 2 = -1 to 1 + 2 = 3, and z is always 0.
  // The replay below draws from the same ranges.
  const engine::Bounds area{{0, 1, 0}, {3, 2, 0}};
  g->Init(std::make_shared<PositionGetter_RandomPointInBounds>(area));
  struct Spawn {
    std::string name;
    Vec3 position;
  };
  std::vector<Spawn> seen;
  // The event comes after the clone has been named, placed, parented and activated, so a listener
  // can already rely on all of these.
  g->OnObjectCreate.AddListener([&](FlashObject* clone) {
    seen.push_back({clone->gameObject()->Name(), clone->transform()->Position()});
    EXPECT_EQ(clone->transform()->Parent(), g->transform());
    EXPECT_TRUE(clone->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(clone->transform()->EulerAngles(), Vec3()) << "clones appear without rotation";
    EXPECT_EQ(clone->StartPosition, clone->transform()->Position());
  });
  // Seeded directly before Play, which makes the first draw. Seeding earlier would let any draw
  // during set-up shift the sequence away from the replay.
  engine::random::Seed(7);
  g->Play();
  world_.RunSeconds(8);
  ASSERT_GE(seen.size(), 6u);

  // The same draws again by hand: the period at Play, then at each expiry the next period, the
  // cancel draw and, for a spawn, the template and x, y, z.
  engine::random::Seed(7);
  engine::random::Range(-0.2f, 0.2f);
  std::vector<Spawn> expected;
  while (expected.size() < seen.size()) {
    // The next period is drawn before the cancel draw, as the timer restarts first. A cancelled
    // expiry therefore uses up just these two draws and goes on to the next. Changing the order of
    // draws in the generator breaks this replay even if each spawn still looks right.
    engine::random::Range(-0.2f, 0.2f);
    if (!(engine::random::Value() > 0.3f)) continue;
    // The integer range leaves out its upper end, so this gives 0 or 1, the index into the
    // template list.
    const int index = engine::random::Range(0, 2);
    const float x = engine::random::Range(-3.0f, 3.0f);
    const float y = engine::random::Range(-1.0f, 3.0f);
    const float z = engine::random::Range(0.0f, 0.0f);
    expected.push_back({index == 0 ? "Car" : "Truck", {x, y, z}});
  }
  bool sawBoth = false;
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].name, expected[i].name);
    EXPECT_NEAR(seen[i].position.x, expected[i].position.x, 1e-4);
    EXPECT_NEAR(seen[i].position.y, expected[i].position.y, 1e-4);
    EXPECT_TRUE(area.Contains(seen[i].position));
    sawBoth |= seen[i].name != seen[0].name;
  }
  EXPECT_TRUE(sawBoth) << "both templates are picked";
}

TEST_F(GeneratorTest, TuningHasFloors) {
  struct Case {
    float start, add, genTime;
  } genCases[] = {{1, -5, 0.1f}, {1, 0.5f, 1.5f}, {0.3f, -0.25f, 0.1f}, {0.05f, 0, 0.1f}};
  // The sum is clamped, not the step: 1 - 5 = -4 and 0.3 - 0.25 = 0.05 both end at 0.1. Adding 0
  // to 0.05 also lifts it to 0.1, so a value set directly below the floor is corrected by the next
  // call.
  FlashObjectGenerator* g = Road();
  for (const Case& c : genCases) {
    g->genTime = c.start;
    g->AddGenTime(c.add);
    EXPECT_FLOAT_EQ(g->genTime, c.genTime) << c.start << " + " << c.add;
  }
  struct DevCase {
    float start, add, deviation;
  } devCases[] = {{0, -5, 0}, {0.25f, 0.5f, 0.75f}, {0.25f, -0.1f, 0.15f}};
  // The floor here is 0 and genTime sets no upper limit: it is 0.1 by now, yet 0.25 + 0.5 gives
  // the full 0.75.
  for (const DevCase& c : devCases) {
    g->deviation = c.start;
    g->AddDeviation(c.add);
    EXPECT_FLOAT_EQ(g->deviation, c.deviation) << c.start << " + " << c.add;
  }
}

TEST_F(GeneratorTest, PositionStrategies) {
  engine::GameObject* a = engine::GameObject::Create("A");
  engine::GameObject* b = engine::GameObject::Create("B");
  a->transform()->SetPosition({-2, 1, 0});
  b->transform()->SetPosition({5, -3, 0});

  // Both getters are built before the objects move, which tells a copied position from one read at
  // the call.
  PositionGetter_RandomPoints points(std::vector<engine::Transform*>{a->transform(), b->transform()});
  PositionGetter_Transform follow(b->transform());
  a->transform()->SetPosition({9, 9, 0});
  b->transform()->SetPosition({7, 7, 0});
  int atA = 0, atB = 0;
  for (int i = 0; i < 200; ++i) {
    const Vec3 p = points.GetPosition();
    atA += p == Vec3(-2, 1, 0);
    atB += p == Vec3(5, -3, 0);
  }
  EXPECT_EQ(atA + atB, 200) << "the positions of construction time, not of now";
  // Even odds give about 100 each; 50 is far enough below that for chance not to fail the test.
  EXPECT_GT(atA, 50);
  EXPECT_GT(atB, 50);
  EXPECT_EQ(follow.GetPosition(), Vec3(7, 7, 0)) << "the target's position at the call";

  EXPECT_EQ(PositionGetter_Point({1, 2, 3}).GetPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(PositionGetter_None().GetPosition(), Vec3());

  PositionGetter_RandomPointInBounds box({{0, 0, 0}, {1, 1, 0}});
  // With a half size of 0 the random point can only be the centre, which shows that the new bounds
  // replaced the old.
  box.SetBounds({{10, 10, 0}, {0, 0, 0}});
  EXPECT_EQ(box.GetPosition(), Vec3(10, 10, 0));

  // Bad set-ups give the origin with a warning rather than a crash.
  EXPECT_EQ(PositionGetter_RandomPoints(std::vector<Vec3>{}).GetPosition(), Vec3());
  engine::Destroy(b);
  EXPECT_EQ(follow.GetPosition(), Vec3());
  // One warning for the empty list and one for the destroyed target. The count also proves that
  // the calls above warned about nothing.
  EXPECT_EQ(world_.Log().Warnings().size(), 2u) << world_.Log().Dump();
}

TEST_F(GeneratorTest, ClonesLeaveTheLiveListHoweverTheyGo) {
  FlashObjectGenerator* g = Road(R"({"lifeTime": 0.5})");
  g->Init(std::make_shared<PositionGetter_None>());
  FlashObject* first = g->CreateNewObject(Template(g, "Car"));
  FlashObject* second = g->CreateNewObject(Template(g, "Truck"));
  FlashObject* third = g->CreateNewObject(Template(g, "Car"));
  ASSERT_EQ(g->activeList.size(), 3u);

  // Destroys the middle clone, so that the checks also show the others closing up in their old
  // order.
  engine::Destroy(second->gameObject());  // collected by the game
  ASSERT_EQ(g->activeList.size(), 2u) << "at once, not at the end of the frame";
  EXPECT_EQ(g->activeList[0].Get(), first);
  EXPECT_EQ(g->activeList[1].Get(), third);

  // The three were made in the same frame and share a lifetime of 0.5 s: at 0.45 s the other two
  // are still there, at 0.55 s they are gone.
  world_.RunSeconds(0.45f);
  EXPECT_EQ(g->activeList.size(), 2u);
  world_.RunSeconds(0.1f);
  EXPECT_TRUE(g->activeList.empty()) << "their lifetime is over";
  EXPECT_EQ(LiveChildren(g), 0);

  g->lifeTime = 0;
  g->CreateNewObject(Template(g, "Car"));
  world_.RunSeconds(20);
  EXPECT_EQ(g->activeList.size(), 1u) << "lifeTime 0: until destroyed";
}

TEST_F(GeneratorTest, ACloneDestroyedByItsCreationListenerIsNotKept) {
  FlashObjectGenerator* g = Road();
  g->Init(std::make_shared<PositionGetter_None>());
  g->OnObjectCreate.AddListener([](FlashObject* clone) { engine::Destroy(clone->gameObject()); });
  // A listener may destroy the clone before CreateNewObject returns. The caller then gets null and
  // not a pointer to a dead object, so the result needs a check.
  EXPECT_EQ(g->CreateNewObject(Template(g, "Car")), nullptr);
  EXPECT_TRUE(g->activeList.empty());
}

TEST_F(GeneratorTest, AClonedObjectAnimatesItsOwnChildrenNotTheTemplates) {
  FlashObjectGenerator* g = Road();
  g->Init(std::make_shared<PositionGetter_Point>(Vec3{-3, 0, 0}));
  FlashObject* patient = Patient();
  patient->PlayAnimation("wave");
  // The source is copied in the middle of "wave", so the clone has to take over a running
  // animation and not just the initial state.
  world_.RunFrames(2);

  FlashObject* clone = g->CreateNewObject(patient);
  ASSERT_NE(clone, nullptr);
  SwfSimpleAnimation* current = clone->SwfAnimator()->CurAnim();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->animName, "wave");
  // The current animation is a reference into the object's own tree. If the copy still pointed at
  // the source's child, playing on the clone would switch the patient's pictures.
  EXPECT_EQ(current->transform()->Parent(), clone->transform()) << "the copy's own child";
  EXPECT_EQ(clone->StartPosition, Vec3(-3, 0, 0));
  EXPECT_EQ(clone->GetSound("bye")->soundKey, "narr_bye");

  clone->PlayAnimation("idle");
  EXPECT_TRUE(Shown(clone, "idle"));
  EXPECT_TRUE(Shown(patient, "wave"));
  EXPECT_FALSE(Shown(patient, "idle"));
  clone->ShowImage("happy");
  EXPECT_TRUE(Shown(clone, "happy"));
  // The badge is inactive, but Shown reads the renderer's enabled flag and not whether the object
  // is active, so the second "happy" can be checked as well.
  EXPECT_TRUE(Shown(clone, "badge/happy"));
  EXPECT_FALSE(Shown(patient, "happy"));
  EXPECT_FALSE(Shown(patient, "badge/happy"));
}

TEST_F(GeneratorTest, DestroyAllWithFadeConsumesAtOnceAndRemovesWhenTheFadeEnds) {
  FlashObjectGenerator* g = Road(R"({"lifeTime": 0})");
  g->Init(std::make_shared<PositionGetter_Point>(Vec3{0, 0, 0}));
  std::vector<FlashObject*> clones;
  for (int i = 0; i < 3; ++i) {
    clones.push_back(g->CreateNewObject(Template(g, i == 1 ? "Truck" : "Car")));
    // Gives each clone a life to lose, so that the 0 checked after the call must come from
    // DestroyAllWithFade.
    clones.back()->HP = 1;
  }
  int destroyed = 0;
  for (FlashObject* c : clones) c->OnDestroyEvent.AddListener([&](FlashObject*) { ++destroyed; });

  g->DestroyAllWithFade(0.5f);
  for (FlashObject* c : clones) EXPECT_EQ(c->HP, 0) << "no longer live, in the same frame";
  // Fading clones stay listed until they are really destroyed, so the list's size does not tell
  // how many are still in play; HP does.
  EXPECT_EQ(g->activeList.size(), 3u);

  world_.RunSeconds(0.25f);
  const float alpha = clones[0]->GetComponent<engine::SpriteRenderer>()->color.a;
  // Half-way through the fade. The wide limits ask only that it is under way and do not fix its
  // curve.
  EXPECT_GT(alpha, 0.05f);
  EXPECT_LT(alpha, 0.95f);
  EXPECT_EQ(destroyed, 0);

  world_.RunSeconds(0.3f);
  EXPECT_EQ(destroyed, 3);
  EXPECT_TRUE(g->activeList.empty());
  EXPECT_EQ(LiveChildren(g), 0);
}

TEST_F(GeneratorTest, DestroyAllObjectsGoesNewestFirst) {
  FlashObjectGenerator* g = Road();
  g->Init(std::make_shared<PositionGetter_None>());
  std::vector<int> order;
  for (int i = 0; i < 3; ++i) {
    FlashObject* c = g->CreateNewObject(Template(g, "Car"));
    // The index is captured by value, as each listener needs the number of its own clone after the
    // loop has moved on.
    c->OnDestroyEvent.AddListener([&order, i](FlashObject*) { order.push_back(i); });
  }
  g->DestroyAllObjects();
  EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
  EXPECT_TRUE(g->activeList.empty());
  // The clones had 3 s to live. Waiting 4 s lets a lifetime call-back left behind by a destroyed
  // clone show itself as an error.
  world_.RunSeconds(4);  // their lifetimes would have ended now
  EXPECT_FALSE(world_.Log().HasErrors()) << world_.Log().Dump();
}

TEST_F(GeneratorTest, DestroyingTheGeneratorTakesItsClonesAndLeavesNoCallBackIntoIt) {
  FlashObjectGenerator* g = Road(R"({"genTime": 0.2, "lifeTime": 1})");
  g->Init(std::make_shared<PositionGetter_None>());
  g->Play();
  world_.RunSeconds(0.7f);
  ASSERT_GE(g->activeList.size(), 2u);
  // A copy, because the live list shrinks as clones go. The references turn false once their
  // object is destroyed, so they can be tested afterwards where plain pointers would dangle.
  std::vector<engine::Ref<FlashObject>> clones(g->activeList.begin(), g->activeList.end());
  int destroyed = 0;
  for (auto& c : clones) c->OnDestroyEvent.AddListener([&](FlashObject*) { ++destroyed; });

  // A game took one clone out from under the generator; it outlives it.
  FlashObject* kept = g->CreateNewObject(Template(g, "Truck"));
  // Out of the generator's tree, so destroying the road does not reach it. It was made after the
  // copy above and is not in the count of destroyed clones.
  kept->transform()->SetParent(nullptr);
  // Leaves fades running on all clones, the kept one included, so the generator goes while their
  // endings are still due.
  g->DestroyAllWithFade(0.4f);

  engine::Destroy(g->transform()->Root()->gameObject());
  EXPECT_EQ(destroyed, int(clones.size()));
  for (auto& c : clones) EXPECT_FALSE(c);
  ASSERT_NE(kept->gameObject(), nullptr);

  world_.RunSeconds(0.2f);
  engine::Destroy(kept->gameObject());  // its destroy listener belonged to the generator
  // Well past the 0.4 s fade and the 1 s lifetime, so whatever was still scheduled for the
  // generator or its clones has had its turn.
  world_.RunSeconds(2);
  EXPECT_FALSE(world_.Log().HasErrors()) << world_.Log().Dump();
}

TEST_F(GeneratorTest, WhileDisabledAnExpirySpawnsNothingAndDoesNotRestartTheTimer) {
  FlashObjectGenerator* g = Road(R"({"genTime": 0.5, "deviation": 0})");
  g->Init(std::make_shared<PositionGetter_None>());
  int spawns = 0;
  g->OnObjectCreate.AddListener([&](FlashObject*) { ++spawns; });
  g->Play();
  // The timer sits on a child object and keeps counting. Its expiry at 0.5 s finds the generator
  // disabled, and since the generator is what restarts it, the timer then stands still.
  g->SetEnabled(false);
  world_.RunSeconds(2);
  EXPECT_EQ(spawns, 0);
  EXPECT_FALSE(g->generateTimer->IsRunning());
  EXPECT_TRUE(g->IsPlaying()) << "the flag is Play's and Stop's";

  g->SetEnabled(true);
  world_.RunSeconds(2);
  EXPECT_EQ(spawns, 0) << "nothing restarted the timer meanwhile";
  // Play starts the timer again even though IsPlaying is still true, so code that re-enables a
  // generator has to call it. Spawns follow at 0.5 and 1.0 s, which makes 2 in 1.1 s.
  g->Play();
  world_.RunSeconds(1.1f);
  EXPECT_EQ(spawns, 2);
}

TEST_F(GeneratorTest, StopRefillsTheTimerAndTheClonesLiveOn) {
  FlashObjectGenerator* g = Road(R"({"genTime": 0.5, "deviation": 0, "lifeTime": 0})");
  g->Init(std::make_shared<PositionGetter_None>());
  g->Play();
  // Spawns at 0.5 and 1.0 s; Stop then comes about 0.2 s into the third period, so a timer that
  // was merely paused would not be full.
  world_.RunSeconds(1.2f);
  ASSERT_EQ(g->activeList.size(), 2u);
  g->Stop();
  EXPECT_FALSE(g->IsPlaying());
  EXPECT_FALSE(g->generateTimer->IsRunning());
  EXPECT_FLOAT_EQ(g->generateTimer->CurTime(), g->generateTimer->MaxTime());
  world_.RunSeconds(3);
  EXPECT_EQ(g->activeList.size(), 2u);
}

TEST_F(GeneratorTest, MissingPiecesSpawnNothingOrFallBackWithALogLine) {
  FlashObjectGenerator* g = Road(R"({"genTime": 0.2, "deviation": 0, "lifeTime": 0})");
  // Drops what building the road may have logged, so that the checks below see only lines from
  // this test's own steps.
  world_.Log().Clear();

  g->RemoveTemplateList();
  g->Init(std::make_shared<PositionGetter_None>());
  g->Play();
  world_.RunSeconds(1);
  EXPECT_TRUE(g->activeList.empty()) << "an empty template list spawns nothing";
  EXPECT_TRUE(g->generateTimer->IsRunning());

  EXPECT_EQ(g->CreateNewObject(nullptr), nullptr);
  EXPECT_TRUE(world_.Log().Contains("template of the list is missing", engine::LogLevel::Error));

  // The generator is still playing, so the next expiries pick up the new template and the missing
  // getter without another Init or Play. About two fall within 0.5 s, enough to show that the
  // message is not repeated.
  g->positionGetter.reset();
  g->AddTemplate(Template(g, "Car"));
  world_.RunSeconds(0.5f);
  ASSERT_FALSE(g->activeList.empty());
  for (auto& c : g->activeList) EXPECT_EQ(c->transform()->Position(), Vec3());
  EXPECT_EQ(world_.Log().Count("no position getter set", engine::LogLevel::Error), 1) << "said once, not per clone";
}

}  // namespace
}  // namespace flash_test
