// The real eye clinic as the content holds it: it loads clean, every row of its sound table has
// its clips, and the pieces the steps ask for by name (animations, still pictures, each patient's
// dirt groups, hearts and eyes with their timers) are there.
#include "core/input/user_input.h"
#include "core/sound/load_sound_data.h"
#include "engine/ui/slider.h"
#include "eye_fixture.h"
#include "scene/flash/flash_object.h"
#include "scene/flash/swf_simple_animator.h"
#include "scene/guides/guide_hand_drag.h"
#include "scene/guides/timer.h"

namespace eye_test {
namespace {

using Vorlin::Module::Sound::ESoundType;
using Vorlin::Module::Sound::SoundSource;

// Every test here starts from a freshly loaded scene and looks its pieces up directly, without
// playing.
class EyeSceneTest : public EyeWorld {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the scene
  // without asking again whether it loaded.
  void SetUp() override {
    EyeWorld::SetUp();
    ASSERT_TRUE(LoadEye());
  }
  // Returns a result instead of asserting, so the caller chooses between EXPECT and ASSERT and the
  // message still names the object and the animation. A null object counts as a failure, and the
  // search stops at the first name not found.
  static testing::AssertionResult HasAnimations(FlashObject* f, std::initializer_list<const char*> names) {
    if (!f) return testing::AssertionFailure() << "missing";
    for (const char* n : names) {
      // An object without an animator is reported like one without the animation, so "has no idle"
      // can mean either.
      if (!f->SwfAnimator() || !f->SwfAnimator()->GetAnim(n)) {
        return testing::AssertionFailure() << f->gameObject()->Path() << " has no " << n;
      }
    }
    return testing::AssertionSuccess();
  }
};

TEST_F(EyeSceneTest, LoadsWithoutContentErrorsIntoTheWaitingRoom) {
  // A few frames run first, so errors logged while the scene starts up count as well as those from
  // the load.
  World().RunFrames(3);
  EXPECT_TRUE(ErrorLines().empty()) << World().Log().Dump();
  EXPECT_TRUE(Active<EyeLobby>());
  EXPECT_FALSE(Active<EyeMedicalCheck>());
  EXPECT_FALSE(Active<EyeCare>());
  EXPECT_FALSE(Active<EyeEnding>());
}

// The keys the steps play are covered by the play-through, where a key without a row is an
// error line; here every row the scene script wrote must have its clips.
TEST_F(EyeSceneTest, EveryRowHasItsClips) {
  auto* loader = Find<Vorlin::Module::Sound::LoadSoundData>();
  ASSERT_TRUE(loader && loader->data);
  // An empty table would let the loop below pass without having looked at a single row.
  ASSERT_FALSE(loader->data->soundSourceList.empty());
  // Takes a path without an extension and is content with a clip in either format.
  auto exists = [](const std::string& path) {
    return engine::Resources::FindFile(path, {".wav", ".ogg"}).has_value();
  };
  for (const SoundSource& row : loader->data->soundSourceList) {
    SCOPED_TRACE(row.key);
    // The row's type decides the folder; a type that is none of the three named here is looked for
    // under "UI".
    const std::string folder = row.type == ESoundType::Bgm         ? "Bgm"
                               : row.type == ESoundType::Narration ? "Narration"
                               : row.type == ESoundType::Effect    ? "Effect"
                                                                   : "UI";
    std::string name = row.fileName;
    // A tilde marks a numbered range, and its two ends are looked up. For "step1~3" the text
    // before the tilde gives "step1"; the stem is cut at the first digit, leaving "step", and
    // gains what follows the tilde to give "step3". A stem must therefore hold no digit of its
    // own. The continue skips the plain lookup, as no clip is expected under the name with the
    // tilde.
    if (auto tilde = name.find('~'); tilde != std::string::npos) {
      const std::string stem = name.substr(0, name.find_first_of("0123456789"));
      EXPECT_TRUE(exists("Sound/" + folder + "/" + name.substr(0, tilde)));
      EXPECT_TRUE(exists("Sound/" + folder + "/" + stem + name.substr(tilde + 1)));
      continue;
    }
    EXPECT_TRUE(exists("Sound/" + folder + "/" + name));
    // A narration row with a single clip needs two recordings: the plain name, checked above, and
    // the same name with "_en".
    if (row.type == ESoundType::Narration) {
      EXPECT_TRUE(exists("Sound/Narration/" + name + "_en"));
    }
  }
}

TEST_F(EyeSceneTest, ThePiecesHaveWhatTheStepsAskFor) {
  EyeLobby* lobby = Find<EyeLobby>();
  // EyeBot and the play-through index this list by ECharacter, so its length has to match the
  // enum's count.
  ASSERT_EQ(lobby->characters.size(), size_t(EyeLobby::CHARACTER_COUNT));
  for (auto& patient : lobby->characters) {
    EXPECT_TRUE(HasAnimations(patient.Get(), {"idle", "select"}));
    EXPECT_NE(patient->UserInput(), nullptr);
  }

  EyeMedicalCheck* check = Find<EyeMedicalCheck>();
  ASSERT_TRUE(check->data);
  EXPECT_TRUE(HasAnimations(check->doctor.Get(), {"check"}));
  EXPECT_NE(check->doctor->UserInput(), nullptr);
  // EyeBot carries the flashlight to the centre of this collider, so the hand-over cannot be
  // played without it.
  EXPECT_NE(check->doctor->CollisionCollider(), nullptr);
  // One object stands for both patients here, with an animation for each, unlike the treatment,
  // which has an object per patient.
  EXPECT_TRUE(HasAnimations(check->patient.Get(), {"wexo", "bima"}));
  ASSERT_TRUE(check->flashlight);
  EXPECT_LT(engine::Vec3::Distance(check->flashlight->transform()->Position(),
                                   EyeMedicalCheck::FLASHLIGHT_POSITION),
            0.01f)
      << "the flashlight's return point is where each visit shows it";
  ASSERT_TRUE(check->dragGuide);
  EXPECT_NE(check->dragGuide->GetComponent<Guide_HandDrag>(), nullptr);
  EXPECT_TRUE(check->holdGuide && check->holdGauge && check->lightToEye);

  EyeCare* care = Find<EyeCare>();
  ASSERT_TRUE(care->data);
  EXPECT_TRUE(care->ending && care->ending->GetComponent<EyeEnding>());
  for (FlashObject* patient : {care->wexo.Get(), care->bima.Get()}) {
    // Has to be an ASSERT: a null patient fails here, before the lines below dereference it.
    ASSERT_TRUE(HasAnimations(patient, {"finish"}));
    SCOPED_TRACE(patient->gameObject()->Name());
    for (const char* group : {"Dirty/Group 0", "Dirty/Group 1"}) {
      engine::Transform* dirt = patient->transform()->Find(group);
      ASSERT_NE(dirt, nullptr) << group;
      EXPECT_FALSE(dirt->gameObject()->ActiveSelf()) << "a visit shows one of the groups";
      EXPECT_GT(dirt->ChildCount(), 0);
      for (int i = 0; i < dirt->ChildCount(); ++i) {
        // EyeBot follows the specks as sprite renderers, both while they are hidden and once they
        // are found.
        EXPECT_NE(dirt->GetChild(i)->GetComponent<engine::SpriteRenderer>(), nullptr);
        EXPECT_NE(dirt->GetChild(i)->GetComponent<Timer>(), nullptr);
      }
    }
    EXPECT_GT(patient->transform()->Find("Heart")->ChildCount(), 0);
    engine::Transform* eyes = patient->transform()->Find("Eyes");
    ASSERT_NE(eyes, nullptr);
    // EXPECT lets the loop go on to check whatever eyes there are, even when the count is wrong.
    EXPECT_EQ(eyes->ChildCount(), 2);
    for (int i = 0; i < eyes->ChildCount(); ++i) {
      EXPECT_NE(eyes->GetChild(i)->GetComponent<engine::CircleCollider>(), nullptr);
      EXPECT_NE(eyes->GetChild(i)->GetComponent<Timer>(), nullptr);
    }
  }
  for (FlashObject* tool :
       {care->flashlight.Get(), care->inhaler.Get(), care->tweezer.Get(), care->eyeDrop.Get()}) {
    ASSERT_NE(tool, nullptr);
    EXPECT_NE(tool->UserInput(), nullptr) << tool->gameObject()->Path();
  }
  // The middle of this collider is where EyeBot dips the tweezers.
  EXPECT_NE(care->bottle->CollisionCollider(), nullptr);
  EXPECT_TRUE(HasAnimations(care->eyeDrop.Get(), {"drop"}));
  EXPECT_NE(care->flashlight->transform()->Find("Light"), nullptr);
  EXPECT_TRUE(care->dim && care->cleanEffect && care->tweezerDragGuide && care->tweezerTouchGuide &&
              care->eyeDropGuide);
}

}  // namespace
}  // namespace eye_test
