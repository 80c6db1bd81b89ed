// The whole skin clinic, played by touch: the first patient is drawn at random, the second is the
// other one; after the second visit the clinic hands over to the pharmacy. Each game must end the
// way a child sees and hears it: every germ found and gone, every scar with its cream, the face
// smiling, the sparkle, and the narration in its order ending with the patient's thanks.
#include "core/input/user_input.h"
#include "core/util/util.h"
#include "engine/anim/frame_clip.h"
#include "engine/anim/frame_clip_controller.h"
#include "scene/flash/flash_object.h"
#include "skin_fixture.h"

#include <algorithm>

namespace skin_test {
namespace {

using ECharacter = SkinMedicalCheck::ECharacter;
using Vorlin::Module::Input::UserInput;

// Each germ of the step is gone: found, tapped to death and faded out.
void ExpectGermsGone(SkinCareBase* step) {
  ASSERT_FALSE(step->GermList().empty());
  EXPECT_EQ(step->KillCount(), int(step->GermList().size()));
  for (auto& germ : step->GermList()) {
    ASSERT_TRUE(germ);
    EXPECT_LE(germ->HP, 0);
    EXPECT_FALSE(germ->UserInput()->Interactable());
    for (auto* clip : germ->GetComponentsInChildren<engine::FrameClip>(true))
      EXPECT_FLOAT_EQ(clip->tint.a, 0) << germ->gameObject()->Path() << " has faded";
  }
}

// Every scar of the part wears its cream.
void ExpectCreamOn(engine::GameObject* part) {
  ASSERT_NE(part, nullptr);
  const auto scars = part->GetComponentsInChildren<UserInput>(true);
  ASSERT_FALSE(scars.empty());
  for (UserInput* scar : scars) {
    engine::Transform* cream = scar->transform()->Find("Cream");
    ASSERT_NE(cream, nullptr);
    EXPECT_FLOAT_EQ(cream->LocalScale().x, 1) << scar->gameObject()->Path();
  }
}

class SkinPlayTest : public SkinWorld, public ::testing::WithParamInterface<uint32_t> {
 protected:
  uint32_t Seed() const override { return GetParam(); }
};

TEST_P(SkinPlayTest, TwoVisitsByTouchEachWithItsOwnEndingThenThePharmacy) {
  ASSERT_TRUE(LoadSkin());
  SkinBot bot(World());
  ASSERT_TRUE(
      World().RunUntil([] { return SkinMedicalCheck::TargetPatient != ECharacter::None; }, 2, "a patient"));
  const ECharacter first = SkinMedicalCheck::TargetPatient;
  const ECharacter second = first == ECharacter::Ruvo ? ECharacter::Bima : ECharacter::Ruvo;

  std::vector<std::string> heard;  // what the child should have heard so far
  for (ECharacter patient : {first, second}) {
    SCOPED_TRACE(engine::Registry::EnumName(patient));
    ASSERT_TRUE(World().RunUntil(
        [&] { return Active<SkinMedicalCheck>() && SkinMedicalCheck::TargetPatient == patient; }, 10,
        "the examination of the patient"));
    SkinMedicalCheck* check = bot.Check();
    std::string anim = engine::Registry::EnumName(patient);
    std::transform(anim.begin(), anim.end(), anim.begin(), ::tolower);
    EXPECT_EQ(check->patient->CurrentAnimationKey(), anim);

    ASSERT_TRUE(bot.Examine());
    ASSERT_TRUE(bot.CareFor(bot.Hand()));
    ASSERT_TRUE(World().RunUntil([&] { return Active<SkinCareFace>(); }, 5, "the face"));
    ExpectGermsGone(bot.Hand());
    ASSERT_TRUE(bot.CareFor(bot.Face()));
    ASSERT_TRUE(World().RunUntil([&] { return Active<SkinCutScene>() || Active<SkinApplyMedicine>(); }, 5,
                                 "the treatment"));
    ExpectGermsGone(bot.Face());

    SkinApplyMedicine* medicine = bot.Medicine();
    ASSERT_TRUE(bot.Treat());
    const size_t p = size_t(patient);
    for (auto* parts :
         {&medicine->leftHands, &medicine->rightHands, &medicine->leftFaces, &medicine->rightFaces})
      ExpectCreamOn((*parts)[p].Get());
    // Both halves of the face smile once their scars are done.
    for (auto* faces : {&medicine->leftFaces, &medicine->rightFaces}) {
      auto* smile = (*faces)[p]->GetComponentInChildren<engine::FrameClipController>(true);
      ASSERT_NE(smile, nullptr);
      EXPECT_GT(smile->Clip()->CurrentFrame(), 0) << "the face smiled";
    }
    EXPECT_EQ(medicine->MedicineStep(), SkinApplyMedicine::EMedicineStep::RightFace);

    const bool firstVisit = patient == first;
    // The step goes with the scene: read it through a handle.
    engine::Ref<SkinApplyMedicine> treatment(medicine);
    ASSERT_TRUE(
        World().RunUntil([&] { return treatment && treatment->SuccessCount() == (firstVisit ? 1 : 2); }, 5,
                         "the end of the treatment"));
    if (firstVisit) {
      ASSERT_TRUE(World().RunUntil([&] { return Active<SkinMedicalCheck>(); }, 10, "the examination again"));
      EXPECT_TRUE(Util::Instance()->isFadeOut) << "the first visit ends with the screen faded out";
    } else {
      ASSERT_TRUE(World().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Pharm"; }, 10,
                                   "the pharmacy"));
    }

    for (const char* key :
         {patient == ECharacter::Bima ? "intro_bma" : "intro_ruvo", "check_skin", "lets_look", "look_hand",
          "touch_germs", "look_face", "touch_germs", "lets_treat", "do_open", "take_swab", "spread_arm",
          "do_open", "take_swab", "spread_face", "ending"})
      heard.push_back(key);
    std::vector<std::string> spoken = Spoken(World().Sounds().Played());
    // The next visit's complaint may have begun already.
    if (firstVisit && spoken.size() == heard.size() + 1) spoken.pop_back();
    EXPECT_EQ(spoken, heard);
  }
  EXPECT_TRUE(ErrorLines().empty()) << World().Log().Dump();
}

// Either patient may come first: with these seeds one visit load begins with Bima, the other with Ruvo.
INSTANTIATE_TEST_SUITE_P(Seeds, SkinPlayTest, ::testing::Values(1u, 2u));

}  // namespace
}  // namespace skin_test
