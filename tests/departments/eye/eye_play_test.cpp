// The whole eye clinic, played by touch: the child picks Wexo; after Wexo's visit Bima comes in
// by himself; after Bima's the clinic hands over to the skin clinic. Each game must end the way a
// child sees and hears it: every speck found and blown away, every heart dabbed, every eye
// dropped, the patient cheering up, and the narration in its order ending with "all done" and the
// patient's own relief.
#include "core/util/util.h"
#include "eye_fixture.h"
#include "scene/flash/flash_object.h"
#include "support/eye_bot.h"

#include <optional>

namespace eye_test {
namespace {

using ECharacter = EyeLobby::ECharacter;

TEST_F(EyeWorld, TwoVisitsByTouchEachWithItsOwnEndingThenTheSkinClinic) {
  ASSERT_TRUE(LoadEye());
  EyeBot bot(World());
  ASSERT_TRUE(bot.ChoosePatient(ECharacter::Wexo));

  struct Visit {
    ECharacter patient;
    const char* pain;
    const char* relief;
  };
  const Visit visits[] = {{ECharacter::Wexo, "pain_wx", "refresh_wx"},
                          {ECharacter::Bima, "pain_bma", "refresh_bma"}};
  bool first = true;
  std::optional<bool> fadeAtEnding;            // whether the screen was going dark when the ending began
  std::vector<std::string> heard = {"intro"};  // what the child should have heard so far
  for (const Visit& visit : visits) {
    SCOPED_TRACE(engine::Registry::EnumName(visit.patient));
    // The waiting room: the chosen (or, the second time, the other) patient reacts and says what hurts.
    ASSERT_TRUE(
        World().RunUntil([&] { return EyeLobby::SelectCharacter == visit.patient; }, 10, "the patient"));
    EyeLobby* lobby = bot.Lobby();
    EXPECT_EQ(lobby->characters[size_t(visit.patient)]->CurrentAnimationKey(), "select");

    ASSERT_TRUE(bot.Examine());
    EXPECT_EQ(bot.Check()->doctor->CurrentAnimationKey(), "check") << "the doctor took the flashlight";

    EyeCare* care = bot.Care();
    ASSERT_TRUE(bot.FindDirt());
    const std::vector<engine::Ref<engine::SpriteRenderer>> dirt = care->FoundList();
    EXPECT_EQ(dirt.size(), 4u);
    for (auto& speck : dirt) EXPECT_EQ(speck->color.a, 1.f) << "found dirt shows fully";
    ASSERT_TRUE(bot.BlowDirtAway());
    ASSERT_TRUE(bot.DabHearts());
    ASSERT_TRUE(bot.DropEyes());

    FlashObject* patient = care->TargetCharacter();
    ASSERT_NE(patient, nullptr);
    EXPECT_EQ(patient->gameObject()->Name(), engine::Registry::EnumName(visit.patient));
    EXPECT_EQ(patient->CurrentAnimationKey(), "finish") << "the patient cheers up";

    if (first) {
      ASSERT_TRUE(World().RunUntil([&] { return Active<EyeLobby>(); }, 20, "the waiting room again"));
      EXPECT_TRUE(Util::Instance()->isFadeOut) << "the first visit ends with the screen faded out";
    } else {
      ASSERT_TRUE(World().RunUntil([&] { return Active<EyeEnding>(); }, 20, "the ending"));
      fadeAtEnding = Util::Instance()->isFadeOut;
    }
    for (auto& speck : dirt) EXPECT_EQ(speck->color.a, 0.f) << "blown-away dirt has faded";

    // What the child heard, in order, up to this visit's end (the next visit may have begun).
    for (const char* key : {visit.pain, "mag_glass", "lets_look", "lookfor_dirty", "remove_dirty",
                            "put_medicine", "cotton_medicine", "drops", "all_done", visit.relief})
      heard.push_back(key);
    std::vector<std::string> spoken = Spoken(World().Sounds().Played());
    if (first && spoken.size() == heard.size() + 1 && spoken.back() == visits[1].pain) spoken.pop_back();
    EXPECT_EQ(spoken, heard);
    first = false;
  }

  // The second visit ends without a fade-out; the skin clinic follows the ending's 2 s pause and
  // the scene's 2 s fade to black.
  EXPECT_TRUE(fadeAtEnding.has_value() && !*fadeAtEnding) << "the screen was dark when the ending began";
  const float endingStarted = engine::Time::GameTime();
  ASSERT_TRUE(World().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Skin"; }, 10,
                               "the skin clinic"));
  const float waited = engine::Time::GameTime() - endingStarted;
  EXPECT_GE(waited, EyeEnding::LEAVE_DELAY);
  EXPECT_LE(waited, EyeEnding::LEAVE_DELAY + GameBase::FADE_TIME_SCENE + 0.2f);
  EXPECT_TRUE(ErrorLines().empty()) << World().Log().Dump();
}

}  // namespace
}  // namespace eye_test
