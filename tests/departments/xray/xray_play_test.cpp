// The whole x-ray room, played by touch: five characters in turn, each lowered under the machine,
// pictured and given their bones back on the film, then the cold clinic.
#include <algorithm>
#include <array>
#include <set>

#include "engine/render/sprite_renderer.h"
#include "scene/flash/flash_object.h"
#include "support/xray_bot.h"
#include "xray_fixture.h"

namespace xray_test {
namespace {

using ECharacter = XrayShot::ECharacter;

constexpr std::array<const char*, 5> kNames = {"Gando", "Bima", "Wexo", "Tumbel", "Ruvo"};
constexpr std::array<const char*, 5> kThanks = {"xray_finish_gnd_en", "xray_finish_bma_en",
                                                "xray_finish_wx_en", "xray_finish_tmb_en",
                                                "xray_finish_rvq_en"};

// Where `clip` was first played at or after `from` in the list; npos when it was not.
size_t PlayedAt(const std::vector<std::string>& played, const std::string& clip, size_t from) {
  for (size_t i = from; i < played.size(); ++i)
    if (played[i] == clip) return i;
  return std::string::npos;
}

class XrayPlayTest : public XrayWorld {};

TEST_F(XrayPlayTest, FiveVisitsByTouchThenTheColdClinic) {
  ASSERT_TRUE(LoadXray());
  XrayBot bot(World());
  std::set<ECharacter> seen;

  for (int visit = 0; visit < 5; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit + 1));
    const size_t visitStart = World().Sounds().Played().size();
    ASSERT_TRUE(bot.TakePicture());
    const ECharacter chr = XrayShot::SelectCharacter;
    const int c = static_cast<int>(chr);
    seen.insert(chr);
    // One press of the shot button, one click and one flash.
    EXPECT_EQ(World().Sounds().PlayCount("knock2"), visit + 1);

    // The board is the character's own, and every bone ends up white on its outline.
    engine::GameObject* board = Sticker()->TargetBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->transform()->Parent()->gameObject()->Name(), kNames[c]);
    ASSERT_TRUE(bot.FillBoard());
    EXPECT_TRUE(Sticker()->clearEffect->ActiveSelf()) << "the well-done card";
    const auto outlines = board->GetComponentsInChildren<CorrectBone>(true);
    EXPECT_GE(outlines.size(), 7u);
    World().RunSeconds(0.6f);
    for (CorrectBone* bone : outlines) {
      SCOPED_TRACE(bone->gameObject()->Name());
      EXPECT_TRUE(bone->Corrected());
      EXPECT_NEAR(bone->whiteBone->color.a, 1, 1e-3);
      EXPECT_NEAR(bone->lineBone->color.a, 0, 1e-3);
    }

    // The thanks: the character cheers, the jingle, then its own words.
    ASSERT_TRUE(World().RunUntil([] { return Active(Ending()); }, 5, "the thanks"));
    FlashObject* figure = Ending()->characterList[static_cast<size_t>(c)].Get();
    EXPECT_EQ(figure->CurrentAnimationKey(), "finish");
    EXPECT_TRUE(figure->IsPlaying());
    for (size_t i = 0; i < Ending()->characterList.size(); ++i) {
      if (int(i) != c) EXPECT_FALSE(Ending()->characterList[i]->IsPlaying()) << "an earlier visit's figure";
    }
    ASSERT_TRUE(World().RunUntil(
        [&] { return PlayedAt(World().Sounds().Played(), kThanks[c], visitStart) != std::string::npos; }, 5,
        "the thanks narration"));
    const auto played = World().Sounds().Played();
    const size_t clear = PlayedAt(played, "success", visitStart);
    const size_t jingle = PlayedAt(played, "success", clear + 1);
    EXPECT_LT(clear, jingle) << "the board's well-done, then the visit's jingle";
    EXPECT_LT(jingle, PlayedAt(played, kThanks[c], visitStart));

    ASSERT_TRUE(
        bot.Wait([] { return !Active(Ending()) || engine::SceneManager::ActiveSceneName() != "Xray"; },
                 "the end of the visit"));
  }

  EXPECT_EQ(seen.size(), 5u) << "every character once";
  ASSERT_TRUE(World().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Cold"; }, 10,
                               "the cold clinic"));
  EXPECT_TRUE(ErrorLines().empty()) << World().Log().Dump();
}

}  // namespace
}  // namespace xray_test
