// Loose molars and implants (the patients Ruvo and Bima): the forceps' grip, the pulls that
// count, the pull that frees the molar, and seating the implants.
#include "core/input/user_input.h"
#include "dentist_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "scene/flash/flash_object.h"
#include "scene/flash/still_image.h"
#include "scene/guides/timer.h"

namespace dentist_test {
namespace {

using engine::Vec2;
using engine::Vec3;
using ECharacter = DentistLobby::ECharacter;
using ETool = DentalCare::ETool;
using Vorlin::Module::Input::UserInput;

Vec2 At(const engine::Component* c) {
  const Vec3 p = c->transform()->Position();
  return {p.x, p.y};
}

class ExtractTest : public DentistWorld {
 protected:
  void SetUp() override {
    DentistWorld::SetUp();
    ASSERT_TRUE(StartVisit(ECharacter::Bima));
    ASSERT_TRUE(PlayUpTo(ETool::Extract));
    care_ = Care();
    ASSERT_EQ(care_->TargetMolars().size(), 2u);
  }
  FlashObject* Molar(size_t i) const { return care_->TargetMolars()[i].Get(); }
  UserInput* InputOf(FlashObject* molar) const { return molar->UserInput(); }
  bool Gripped(FlashObject* molar) const { return InputOf(molar)->Interactable(); }

  void Press(Vec2 at) {
    pointer_ = at;
    World().Press(at);
  }
  void Glide(Vec2 to, int frames = 6) {
    const Vec2 from = pointer_;
    for (int f = 1; f <= frames; ++f) {
      pointer_ = Vec2::Lerp(from, to, float(f) / float(frames));
      World().MoveTo(pointer_);
    }
  }
  void Grip(FlashObject* molar) {
    ASSERT_TRUE(World().RunUntil([&] { return care_->screenInput->Interactable(); }, 10, "the forceps"));
    Press(At(care_->tools[static_cast<size_t>(ETool::Extract)].Get()));
    Glide(At(molar));
    ASSERT_TRUE(World().RunUntil([&] { return Gripped(molar); }, 5, "the grip"));
    World().Release();
  }
  // One drag on the molar from its middle by `delta`, then the finger lifts.
  void Pull(FlashObject* molar, Vec2 delta) {
    Press(At(molar));
    Glide(At(molar) + delta);
    World().Release();
  }
  void WaitForNextPull(FlashObject* molar) {
    ASSERT_TRUE(World().RunUntil([&] { return Gripped(molar); }, 3, "the molar to settle"));
  }

  DentalCare* care_ = nullptr;
  Vec2 pointer_;
};

TEST_F(ExtractTest, ReleasingTheForcepsOverAMolarStillGripsIt) {
  FlashObject* molar = Molar(0);
  Timer* timer = molar->GetComponent<Timer>();
  Press(At(care_->tools[static_cast<size_t>(ETool::Extract)].Get()));
  Glide(At(molar));
  World().RunSeconds(0.4f);
  World().Release();
  EXPECT_FALSE(Gripped(molar));
  EXPECT_TRUE(timer->IsRunning());  // unlike the other tools, letting go does not stop it
  const float left = timer->CurTime();

  int frames = 0;
  while (!Gripped(molar) && frames < 120) {
    World().RunFrames(1);
    ++frames;
  }
  EXPECT_NEAR(frames * engine::Time::FixedStep(), left, 2.5f * engine::Time::FixedStep());
  EXPECT_TRUE(molar->transform()->Find("Grab")->GetComponent<StillImage>()->IsShown());
  EXPECT_FALSE(care_->tools[static_cast<size_t>(ETool::Extract)]->gameObject()->ActiveSelf());
  EXPECT_FALSE(care_->screenInput->Interactable());
  EXPECT_TRUE(care_->leftMolarDragGuide->ActiveSelf());  // the molar sits left of the middle
  EXPECT_FALSE(care_->rightMolarDragGuide->ActiveSelf());
}

// Only a drag up and towards the middle of the mouth pulls; the sum of every event's distance
// from the press point makes a pull, so half a unit of finger travel is plenty.
TEST_F(ExtractTest, OnlyUpAndInwardPulls) {
  struct Case {
    size_t molar;
    Vec2 delta;
    bool pulls;
  };
  const Case cases[] = {
      {0, {0, -0.5f}, false},    {0, {-0.4f, 0}, false},     {0, {-0.3f, 0.4f}, false},
      {0, {0.3f, -0.4f}, false}, {0, {0.3f, 0.4f}, true},  // left molar: up and to the right
      {1, {0.3f, 0.4f}, false},  {1, {-0.3f, -0.4f}, false}, {1, {-0.3f, 0.4f}, true},  // right: up-left
  };
  size_t gripped = 99;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "molar " << c.molar << " by (" << c.delta.x << ", " << c.delta.y
                                    << ")");
    FlashObject* molar = Molar(c.molar);
    if (gripped != c.molar) {
      if (gripped != 99) {  // free the last molar before gripping the next one
        while (Molar(gripped)->gameObject()->ActiveInHierarchy()) {
          WaitForNextPull(Molar(gripped));
          Pull(Molar(gripped), gripped == 0 ? Vec2(0.3f, 0.4f) : Vec2(-0.3f, 0.4f));
          World().RunSeconds(1.3f);
        }
      }
      Grip(molar);
      gripped = c.molar;
    }
    WaitForNextPull(molar);
    const int before = care_->DragCount();
    Pull(molar, c.delta);
    EXPECT_EQ(care_->DragCount(), before + (c.pulls ? 1 : 0));
    EXPECT_EQ(Gripped(molar), !c.pulls);  // a pull ends the gesture; the next one is a new press
  }
}

TEST_F(ExtractTest, TheLastPullFreesTheMolar) {
  FlashObject* molar = Molar(0);
  const int pulls = DentistWorld::Care()->data->extractDragCount;
  ASSERT_EQ(pulls, 3);
  Grip(molar);
  const Vec3 rest = molar->transform()->Position();
  for (int i = 1; i < pulls; ++i) {
    WaitForNextPull(molar);
    Pull(molar, {0.3f, 0.4f});
    EXPECT_EQ(care_->DragCount(), i);
    World().RunSeconds(0.5f);  // it wobbles and settles back
    EXPECT_TRUE(molar->gameObject()->ActiveInHierarchy());
    EXPECT_NEAR(molar->transform()->LocalEulerAngles().z, 0, 0.01f);
  }
  WaitForNextPull(molar);
  Pull(molar, {0.3f, 0.4f});
  World().RunSeconds(0.6f);
  EXPECT_GT(molar->transform()->Position().x, rest.x + 1.5f);  // on its way out, up and inward
  ASSERT_TRUE(
      World().RunUntil([&] { return !molar->gameObject()->ActiveInHierarchy(); }, 2, "the molar to go"));
  EXPECT_EQ(care_->ExtractCount(), 1);
  engine::Transform* forceps = care_->tools[static_cast<size_t>(ETool::Extract)].Get();
  EXPECT_TRUE(forceps->gameObject()->ActiveInHierarchy());
  EXPECT_EQ(At(forceps), Vec2(0, 0));
  EXPECT_TRUE(care_->screenInput->Interactable());
  EXPECT_EQ(care_->CurrentTool(), ETool::Extract);  // one molar is still loose
}

class ImplantTest : public ExtractTest {
 protected:
  void SetUp() override {
    ExtractTest::SetUp();
    if (HasFatalFailure()) return;
    DentistBot bot(World());
    ASSERT_TRUE(bot.ExtractMolars());
    ASSERT_TRUE(World().RunUntil([&] { return Offered(0); }, 10, "the first implant"));
  }
  UserInput* Implant(size_t i) const { return care_->TargetImplants()[i].Get(); }
  bool Offered(size_t i) const { return Implant(i)->IsActiveAndEnabled() && Implant(i)->Interactable(); }
  engine::GameObject* Socket(size_t i) const { return care_->molarPlaceLines[i].Get(); }
};

TEST_F(ImplantTest, AnImplantDroppedAwayFromTheSocketsFliesBack) {
  UserInput* implant = Implant(0);
  EXPECT_TRUE(care_->implantGuide->ActiveSelf());
  Press(At(implant));
  EXPECT_FALSE(care_->implantGuide->ActiveSelf());
  Glide({0, 2.5f});
  EXPECT_NEAR(At(implant).y, 2.5f, 0.01f);  // it follows the finger
  World().Release();
  World().RunSeconds(0.3f);
  EXPECT_NEAR(engine::Vec2::Distance(At(implant), {0, 0}), 0, 0.01f);
  EXPECT_TRUE(implant->Interactable());
  EXPECT_EQ(care_->ImplantCount(), 0);
  EXPECT_TRUE(Socket(0)->ActiveSelf());
  EXPECT_TRUE(Socket(1)->ActiveSelf());
}

TEST_F(ImplantTest, OfTwoSocketsInReachTheEarlierTakesIt) {
  const Vec3 first = Socket(0)->transform()->Position();
  Socket(1)->transform()->SetPosition(first + Vec3(0.3f, 0, 0));
  UserInput* implant = Implant(0);
  Press(At(implant));
  Glide({first.x + 0.15f, first.y}, 1);   // one drag event with both sockets in reach
  EXPECT_FALSE(implant->Interactable());  // seated: the drag is over
  World().Release();
  ASSERT_TRUE(World().RunUntil([&] { return care_->ImplantCount() == 1; }, 2, "the seat"));
  EXPECT_FALSE(Socket(0)->ActiveSelf());
  EXPECT_TRUE(Socket(1)->ActiveSelf());
  EXPECT_NEAR(engine::Vec2::Distance(At(implant), {first.x, first.y}), 0, 0.01f);
  EXPECT_EQ(implant->GetComponent<engine::SpriteRenderer>()->sortingOrder, -5);
  // The next implant is offered half a second later.
  ASSERT_TRUE(World().RunUntil([&] { return Offered(1); }, 3, "the second implant"));
}

}  // namespace
}  // namespace dentist_test
