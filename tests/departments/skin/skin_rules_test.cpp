// The skin clinic's rules that are easy to get wrong, each on the real scene: the complaint that
// must never hold the visit up, the magnifier's hover and drop, the germs' states, the cap's
// rubbing and the rub trail that may be gone before anyone destroys it.
#include "core/camera/camera_controller.h"
#include "core/input/user_input.h"
#include "engine/render/sprite_renderer.h"
#include "core/sound/extension.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/anim/frame_clip.h"
#include "engine/physics/collider.h"
#include "scene/flash/flash_object.h"
#include "skin_fixture.h"

#include <fstream>
#include <sstream>

namespace skin_test {
namespace {

using ECharacter = SkinMedicalCheck::ECharacter;
using engine::Vec2;
using Vorlin::Module::Input::UserInput;

// Middle of the collider in world space with z dropped, since the pointer works in two dimensions.
Vec2 Centre(const engine::Collider* c) {
  const engine::Bounds b = c->WorldBounds();
  return {b.center.x, b.center.y};
}

// Also false when there is no sound manager or extension. A negative check therefore says little
// alone; the germ test pairs it with a positive one on the other loop right after.
bool Playing(const std::string& key) {
  auto* manager = Vorlin::Module::Sound::SoundManager::Instance();
  return manager && manager->Extension() && manager->Extension()->IsPlaying(key);
}

int CountOf(const std::vector<std::string>& keys, const std::string& key) {
  return int(std::count(keys.begin(), keys.end(), key));
}

// ---------------------------------------------------------------- the complaint

struct ComplaintCase {
  // Becomes the suffix of the test's name through the lambda at the instantiation.
  const char* name;
  // A prefix only: the patient's name and a closing quote are appended, so "key": "intro_ grows
  // into "key": "intro_ruvo" before it is searched for.
  const char* from;  // what the scene's sound table says
  const char* to;    // what this test's copy says instead
  bool plays;        // the complaint is heard
};

// Runs the real scene against a copy of its sound table in which both complaint lines have been
// edited. In the Heard case both texts are equal, so the copy matches the source and serves as the
// control.
class ComplaintTest : public SkinWorld, public ::testing::WithParamInterface<ComplaintCase> {
 protected:
  void PrepareContent() override {
    std::ifstream in(engine::Resources::ContentRoots().front() / "sound" / "tables" / "Skin.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string table = text.str();
    // The first patient is drawn at random, so both rows are edited; with one alone the outcome
    // would depend on the draw.
    for (const char* patient : {"ruvo", "bma"}) {
      const std::string from = std::string(GetParam().from) + patient + "\"";
      const std::string to = std::string(GetParam().to) + patient + "\"";
      const size_t at = table.find(from);
      // The search text must match the table's spacing exactly. Without this stop, a reformatted
      // table would leave the case running on unedited rows.
      ASSERT_NE(at, std::string::npos) << from;
      table.replace(at, from.size(), to);
    }
    WriteOverride("sound/tables/Skin.json", table);
  }
};

// Measures in game time how long the magnifier takes to accept touches, then keeps the scene
// running to see that it does not arrive a second time.
TEST_P(ComplaintTest, TheMagnifierComesOnceWhetherTheComplaintPlaysOrNot) {
  ASSERT_TRUE(LoadSkin());
  SkinMedicalCheck* check = Find<SkinMedicalCheck>();
  UserInput* glass = check->magnifyGlass.Get();
  const float start = engine::Time::GameTime();
  ASSERT_TRUE(World().RunUntil([&] { return glass->Interactable(); }, 15, "the magnifier"));
  const float waited = engine::Time::GameTime() - start;
  const std::vector<std::string> spoken = Spoken(World().Sounds().Played());
  // Read after the wait, when the patient has been drawn.
  const std::string complaint =
      SkinMedicalCheck::TargetPatient == ECharacter::Bima ? "intro_bma" : "intro_ruvo";
  // The interstitial the first visit opens with (2 s and a frame), the line, the pop-up (0.5 s);
  // the fade-in runs beside the line.
  constexpr float kInterstitial = 2, kPopUp = 0.5f;
  // 2 + 0.5 = 2.5 s is the wait without any line. A heard complaint must push it past 3.5 s; a
  // missing row or clip must keep it under 2.65 s.
  const float before = kInterstitial + kPopUp;
  if (GetParam().plays) {
    EXPECT_EQ(CountOf(spoken, complaint), 1);
    EXPECT_GT(waited, before + 1) << "the magnifier waits for the line";
  } else {
    EXPECT_EQ(CountOf(spoken, complaint), 0);
    EXPECT_LT(waited, before + 0.15f) << "nothing to wait for: it comes at the next frame";
  }
  // Long enough for a late second trigger to show: it would speak "check_skin" again or leave the
  // glass part-way through its pop-up, which the count and the scale below would catch.
  World().RunSeconds(6);
  EXPECT_EQ(CountOf(Spoken(World().Sounds().Played()), "check_skin"), 1) << "the magnifier came exactly once";
  EXPECT_TRUE(check->MagnifyShown());
  EXPECT_FLOAT_EQ(glass->transform()->LocalScale().x, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ComplaintTest,
    ::testing::Values(ComplaintCase{"Heard", "\"key\": \"intro_", "\"key\": \"intro_", true},
                      ComplaintCase{"NoRow", "\"key\": \"intro_", "\"key\": \"gone_", false},
                      ComplaintCase{"NoClip", "\"file_name\": \"skin_intro_", "\"file_name\": \"skin_none_",
                                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the examination

TEST_F(SkinWorld, TheMagnifierSucceedsOnlyOnThePatientByHoverOrDrop) {
  ASSERT_TRUE(LoadSkin());
  SkinBot bot(World());
  SkinMedicalCheck* check = Find<SkinMedicalCheck>();
  UserInput* glass = check->magnifyGlass.Get();
  engine::Animator* animator = glass->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_TRUE(World().RunUntil([&] { return glass->Interactable(); }, 15, "the magnifier"));
  EXPECT_TRUE(animator->GetBool("idle"));
  // The collision collider is the target here, the same one the bot aims at when it drops the
  // glass.
  const Vec2 patient = Centre(check->patient->CollisionCollider());

  // Dropped beside the patient: it stays there, idles again, and the child may try again.
  const Vec2 beside(1.5f, -3);
  bot.Press(bot.Where(glass));
  EXPECT_FALSE(animator->GetBool("idle"));
  bot.Glide(beside);
  bot.Release();
  World().RunSeconds(1);
  EXPECT_TRUE(Active<SkinMedicalCheck>());
  EXPECT_TRUE(glass->Interactable());
  EXPECT_NEAR(bot.Where(glass).x, beside.x, 0.05f);
  EXPECT_TRUE(animator->GetBool("idle"));

  // Over the patient for less than the hover time, away and back: the count starts again.
  bot.Press(bot.Where(glass));
  bot.Glide(patient);
  bot.Idle(0.25f);
  bot.Glide(beside);
  // Leaving the patient resets the timer at once, not at the next entry.
  EXPECT_FLOAT_EQ(check->DragTimer(), 0);
  bot.Glide(patient);
  bot.Idle(0.25f);
  EXPECT_TRUE(glass->Interactable()) << "0.45 s in all, but never 0.5 s at once";
  // Held on a little longer, it succeeds with the finger still down.
  bot.Idle(0.3f);
  // The second stay now lasts at least 0.25 + 0.3 = 0.55 s without a break, past the 0.5 s needed.
  // The input is locked before the finger lifts, so the release below cannot be what made it
  // succeed.
  EXPECT_FALSE(glass->Interactable());
  bot.Release();
  EXPECT_TRUE(World().RunUntil([] { return Active<SkinCareHand>(); }, 5, "the germ care"));
}

// ---------------------------------------------------------------- germs

TEST_F(SkinWorld, GermsAreFoundOnlyByTheMagnifierThenTakeTapsUntilTheyDie) {
  ASSERT_TRUE(LoadSkin());
  // Set before the jump so that the step starts with Ruvo's hand, whose four germs the counts
  // below rely on.
  SkinMedicalCheck::TargetPatient = ECharacter::Ruvo;
  SkinCareHand* hand = JumpTo<SkinCareHand>();
  SkinBot bot(World());
  const int count = int(hand->GermList().size());
  ASSERT_EQ(count, 4);
  // The hand slides in for a second with the germs on it; a position read earlier would be out of
  // date by the time of the tap.
  World().RunSeconds(1.1f);
  FlashObject* germ = hand->GermList().front().Get();
  world_->Tap(bot.Where(germ));
  EXPECT_EQ(germ->HP, 1) << "a hidden germ takes no tap";

  ASSERT_TRUE(bot.FindGerms(hand));
  EXPECT_FALSE(hand->magnifyGlass->UserInput()->Interactable()) << "the magnifier leaves";
  world_->Tap(bot.Where(germ));
  EXPECT_EQ(germ->HP, 0) << "a found germ takes no tap while the screen dims";
  // HP is 0 here too, but found germs stay fully opaque; only tapped ones fade.
  for (auto& g : hand->GermList())
    for (auto* clip : g->GetComponentsInChildren<engine::FrameClip>(true)) EXPECT_FLOAT_EQ(clip->tint.a, 1);

  ASSERT_TRUE(World().RunUntil([&] { return germ->UserInput()->Interactable(); }, 3, "the wandering"));
  EXPECT_NEAR(hand->dim->color.a, SkinCareBase::DIM_ALPHA, 0.01f);
  // No banner: the whole camera view.
  const engine::Vec2 view = hand->camController->CameraSize();
  // The rectangle is centred on the origin: a view 10 units high gives y = -5 and a height of 10.
  const engine::Rect rect = hand->WanderRect();
  EXPECT_FLOAT_EQ(rect.x, -view.x / 2);
  EXPECT_FLOAT_EQ(rect.y, -view.y / 2);
  EXPECT_FLOAT_EQ(rect.height, view.y);

  const int taps = hand->data->moveGermTouchCount;
  ASSERT_EQ(taps, 3);
  EXPECT_EQ(germ->HP, taps);
  auto alpha = [&] { return germ->GetComponentInChildren<engine::FrameClip>(true)->tint.a; };
  // Opacity follows the HP left over the starting HP: 2 of 3, 1 of 3, then none.
  const float expected[] = {2.f / 3, 1.f / 3, 0};
  for (int tap = 0; tap < taps; ++tap) {
    world_->Tap(bot.Where(germ));
    if (tap == 0) {
      // The random size is gone: the pulse starts from the authored one.
      const float s = germ->transform()->LocalScale().x;
      // The pulse may swell to 1.2 times the authored scale, so an authored 0.5 must read between
      // 0.5 and 0.6 at any moment of it. A leftover random size could fall outside.
      EXPECT_GE(s, germ->StartScale.x - 1e-4f);
      EXPECT_LE(s, germ->StartScale.x * 1.2f + 1e-4f);
    }
    // A short pause lets the tint settle between taps; the last tap needs a little over the 1 s
    // the dying germ takes to fade.
    World().RunSeconds(tap + 1 < taps ? 0.15f : 1.05f);
    EXPECT_NEAR(alpha(), expected[tap], 0.02f) << "after tap " << tap + 1;
  }
  EXPECT_EQ(hand->KillCount(), 1);
  EXPECT_FALSE(germ->UserInput()->Interactable());
  EXPECT_FALSE(Playing("alive_germ_many")) << "three left: the many-germs loop stops";
  EXPECT_TRUE(Playing("alive_germ_few"));

  ASSERT_TRUE(bot.TapGerms(hand));
  // Taken a couple of frames after the tap itself, because the bot runs them before returning; the
  // tolerance below allows for that.
  const float lastTap = engine::Time::GameTime();
  EXPECT_FALSE(Playing("alive_germ_few"));
  ASSERT_TRUE(World().RunUntil([] { return Active<SkinCareFace>(); }, 4, "the face"));
  EXPECT_NEAR(engine::Time::GameTime() - lastTap, 2, 0.15f) << "a 1 s fade, then 1 s";
  EXPECT_TRUE(ErrorLines().empty()) << World().Log().Dump();
}

// ---------------------------------------------------------------- the cap

TEST_F(SkinWorld, RubbingCountsOnlyTheChangeOfDistanceFromTheCapsLine) {
  ASSERT_TRUE(LoadSkin());
  SkinMedicalCheck::TargetPatient = ECharacter::Bima;
  SkinApplyMedicine* medicine = JumpTo<SkinApplyMedicine>();
  SkinBot bot(World());
  UserInput* area = medicine->capArea.Get();
  ASSERT_TRUE(World().RunUntil([&] { return area->Interactable(); }, 4, "the cap"));
  const float y = Centre(area->TouchCollider()).y;
  struct Stroke {
    const char* what;
    std::vector<float> xs;  // the press, then the glides
    // Sideways travel is measured across the line, not as a difference of two distances: -0.6 to
    // 0.6 adds 1.2, not 0.
    float adds;
  };
  const Stroke strokes[] = {
      {"up and down on one line", {0.4f, 0.4f, 0.4f}, 0},
      {"away from the line", {0.2f, 0.8f}, 0.6f},
      {"across the line", {-0.6f, 0.6f}, 1.2f},
      {"towards the line", {0.8f, 0.2f}, 0.6f},
  };
  for (const Stroke& s : strokes) {
    SCOPED_TRACE(s.what);
    // The total carries on from stroke to stroke, so only the difference is compared.
    const float before = medicine->TotalDragDistance();
    bot.Press(Vec2(s.xs[0], y));
    // The height swings 0.3 above and below the cap's middle on alternate glides. That movement
    // must add nothing, which the first stroke shows by keeping x at 0.4.
    for (size_t i = 1; i < s.xs.size(); ++i) bot.Glide(Vec2(s.xs[i], y + (i % 2 ? 0.3f : -0.3f)));
    EXPECT_NEAR(medicine->TotalDragDistance() - before, s.adds, 1e-3f);
    bot.Release();
    // Outlasts the 1 s that a released stroke's trail remains.
    World().RunSeconds(1.1f);
  }
  // The strokes add 0 + 0.6 + 1.2 + 0.6 = 2.4 together, and that must not turn the cap yet.
  EXPECT_EQ(medicine->SpinCount(), 0);
}

// Trails are watched through handles, which turn false once their object is destroyed, whichever
// side destroyed it.
TEST_F(SkinWorld, TheRubTrailIsDestroyedOnlyWhileItExists) {
  ASSERT_TRUE(LoadSkin());
  SkinMedicalCheck::TargetPatient = ECharacter::Ruvo;
  SkinApplyMedicine* medicine = JumpTo<SkinApplyMedicine>();
  SkinBot bot(World());
  UserInput* area = medicine->capArea.Get();
  ASSERT_TRUE(World().RunUntil([&] { return area->Interactable(); }, 4, "the cap"));
  const Vec2 at = Centre(area->TouchCollider());

  // A short stroke, released: its trail goes 1 s later, not the trail of the next stroke.
  bot.Press(at);
  engine::Ref<engine::GameObject> first(medicine->DragParticle());
  ASSERT_TRUE(first);
  bot.Glide(at + Vec2(0.3f, 0));
  bot.Release();
  World().RunSeconds(0.4f);
  bot.Press(at);
  engine::Ref<engine::GameObject> second(medicine->DragParticle());
  ASSERT_TRUE(second);
  EXPECT_NE(first.Get(), second.Get());
  // 0.4 + 0.7 = 1.1 s after the first release. A delayed destroy aimed at the current trail
  // instead of the released one would remove the second here.
  World().RunSeconds(0.7f);
  EXPECT_FALSE(first) << "the released stroke's trail is gone after 1 s";
  EXPECT_TRUE(second) << "the held stroke keeps its trail";

  // Rubbed open, with the last stroke's trail gone by itself before the cap has faded: the
  // opening finds nothing to destroy and goes on.
  const int turns = medicine->data->capSpinCount;
  // The first turn needs no press because the second stroke is still held from above; later turns
  // start with a new one.
  for (int turn = 0; turn < turns; ++turn) {
    if (turn > 0) {
      ASSERT_TRUE(World().RunUntil([&] { return area->Interactable(); }, 3, "the next turn"));
      bot.Press(at);
    }
    // The area stops taking touches when the turn starts, which ends the rubbing. The limit of 40
    // passes keeps a cap that never turns from looping forever.
    for (int pass = 0; pass < 40 && area->Interactable(); ++pass)
      bot.Glide(at + Vec2(pass % 2 ? -0.6f : 0.6f, 0));
    bot.Release();
    EXPECT_TRUE(medicine->Spinning());
  }
  engine::Ref<engine::GameObject> last(medicine->DragParticle());
  ASSERT_TRUE(last);
  // Stands in for the trail running out by itself while the cap is still fading.
  engine::Destroy(last.Get());
  ASSERT_TRUE(
      World().RunUntil([&] { return medicine->medicine->UserInput()->Interactable(); }, 5, "the tube"));
  EXPECT_EQ(medicine->DragParticle(), nullptr);
  EXPECT_TRUE(ErrorLines().empty()) << World().Log().Dump();
}

TEST_F(SkinWorld, TheOpeningDestroysTheTrailOfTheLastStrokeAtOnce) {
  ASSERT_TRUE(LoadSkin());
  SkinMedicalCheck::TargetPatient = ECharacter::Ruvo;
  SkinApplyMedicine* medicine = JumpTo<SkinApplyMedicine>();
  SkinBot bot(World());
  ASSERT_TRUE(bot.OpenCap());
  engine::Ref<engine::GameObject> trail(medicine->DragParticle());
  // The trail has to be alive at this point, or finding it gone later would prove nothing.
  ASSERT_TRUE(trail);
  // The cap fades for 1 s after the last turn; the trail would last 3 s after the release.
  ASSERT_TRUE(World().RunUntil([&] { return medicine->DragParticle() == nullptr; }, 2, "the opening"));
  // The step's own reference being null could mean it was merely cleared; the handle shows that
  // the object itself is gone.
  EXPECT_FALSE(trail);
  EXPECT_TRUE(ErrorLines().empty()) << World().Log().Dump();
}

// ---------------------------------------------------------------- the tube and empty parts

TEST_F(SkinWorld, TheTubeGoesBackUnlessItHasReachedTheCream) {
  ASSERT_TRUE(LoadSkin());
  SkinMedicalCheck::TargetPatient = ECharacter::Ruvo;
  SkinApplyMedicine* medicine = JumpTo<SkinApplyMedicine>();
  SkinBot bot(World());
  ASSERT_TRUE(bot.OpenCap());
  FlashObject* tube = medicine->medicine.Get();
  UserInput* input = tube->UserInput();
  ASSERT_TRUE(World().RunUntil([&] { return input->Interactable(); }, 5, "the tube"));
  // Held, it turns to pour; let go short of the swab, it is back in its ready pose 0.2 s later.
  bot.Press(Centre(input->TouchCollider()));
  bot.Idle(0.4f);
  EXPECT_NEAR(tube->transform()->LocalEulerAngles().z, SkinApplyMedicine::MEDICINE_USE_ANGLE.z, 0.5f);
  bot.Glide(bot.Pointer() + Vec2(-1, -1));
  bot.Release();
  // Just over the 0.2 s return, so the pose is compared after the movement has ended.
  bot.Idle(0.25f);
  const engine::Vec3 at = tube->transform()->Position();
  EXPECT_NEAR(at.x, SkinApplyMedicine::MEDICINE_READY_POSITION.x, 1e-3f);
  EXPECT_NEAR(at.y, SkinApplyMedicine::MEDICINE_READY_POSITION.y, 1e-3f);
  EXPECT_NEAR(tube->transform()->LocalEulerAngles().z, SkinApplyMedicine::MEDICINE_READY_ROTATION.z, 0.5f);
  EXPECT_TRUE(input->Interactable());
  // On the cream the squeeze begins, and lifting the finger changes nothing.
  ASSERT_TRUE(bot.SqueezeCream());
  // The bot has already released the tube, so its place at the pouring position shows that the
  // squeeze holds it there.
  bot.Idle(0.05f);
  EXPECT_NEAR(tube->transform()->Position().x, SkinApplyMedicine::MEDICINE_USE_POSITION.x, 1e-3f);
  ASSERT_TRUE(
      World().RunUntil([&] { return medicine->MedicineStep() == SkinApplyMedicine::EMedicineStep::LeftHand; },
                       4, "the left hand"));
  EXPECT_FLOAT_EQ(medicine->cream->LocalScale().x, 1) << "cream on the swab";
}

// Strips Bima's hand of its germs before the care step starts, then expects the visit to move on
// to the face with the gap reported.
TEST_F(SkinWorld, APartWithoutGermsIsDoneAtOnceRatherThanHoldingTheVisitUp) {
  ASSERT_TRUE(LoadSkin());
  SkinMedicalCheck::TargetPatient = ECharacter::Bima;
  SkinCareHand* hand = Find<SkinCareHand>();
  engine::Transform* bima = hand->hands[1]->transform();
  // Runs from the last child down so that a removal cannot shift the ones still to be visited.
  for (int i = bima->ChildCount() - 1; i >= 0; --i)
    if (bima->GetChild(i)->GetComponent<FlashObject>()) engine::Destroy(bima->GetChild(i)->gameObject());
  // Gives the destroyed germs a frame to leave the scene before the step is started.
  World().RunFrames(1);
  JumpTo<SkinCareHand>();
  EXPECT_TRUE(World().RunUntil([] { return Active<SkinCareFace>(); }, 3, "the face"));
  // Unlike the other tests, an error is expected here: exactly one, naming the part that is empty.
  ASSERT_EQ(ErrorLines().size(), 1u);
  EXPECT_NE(ErrorLines().front().find("Bima"), std::string::npos) << ErrorLines().front();
}

}  // namespace
}  // namespace skin_test
