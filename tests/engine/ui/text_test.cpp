// Texts: best fit, wrapping and truncation, markup, measuring, and what a frame of UI looks like
// on the software renderer (Korean and Latin lines, a coloured run, images).
#include "engine/render/font.h"
#include "engine/render/golden.h"
#include "engine/render/render_pass.h"
#include "engine/render/text.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// Gives each test a canvas at the fixture's 1280 x 720 screen and a builder for a text centred on
// it. The tests then either ask the text directly for its resolved size, lines or preferred size,
// which needs no frame to be stepped, or draw the world to an image and inspect pixels, the glyph
// render count or a golden picture. Tests that loop over cases destroy each text before building
// the next, so one case cannot show up in another's picture.
class TextTest : public UITest {
 protected:
  // Needs canvas_, so it can only be called after SetUp. Best fit stays at its default, and a test
  // that wants it sets it on the returned text.
  Text* MakeText(const char* content, Vec2 box, int fontSize = 30) {
    UIRect* rect = MakeRect("Text", canvas_, {0, 0}, box);
    auto* text = rect->gameObject()->AddComponent<Text>();
    text->text = content;
    text->fontSize = fontSize;
    return text;
  }
  // The height the lines take at a pixel size.
  static float BlockHeight(size_t lines, int size, float spacing = 1) {
    const Font* font = Font::Get(FontWeight::Regular, size);
    // The line step is rounded to whole pixels before it is multiplied: a step of 35.4 over three
    // lines gives 2 * 35 = 70, not 71, plus one full font height for the last line. Pass at least
    // one line, since lines - 1 is unsigned.
    return float(lines - 1) * std::lround(font->LineHeight() * spacing) + float(font->Height());
  }

  void SetUp() override {
    UITest::SetUp();
    canvas_ = MakeCanvas("Canvas");
  }

  Canvas* canvas_ = nullptr;
};

constexpr const char* kLong =
    "아이들이 병원 놀이를 하면서 의사 선생님이 되어 봐요. Children play doctor today!";

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFitsTheBox) {
  struct Case {
    const char* name;
    const char* text;
    Vec2 box;
    int minSize, maxSize;
  };
  const Case cases[] = {
      {"a long line shrinks and wraps", kLong, {300, 80}, 10, 60},
      {"a short word grows to the maximum", "OK", {300, 80}, 10, 60},
      {"two explicit lines", "첫째 줄\n둘째 줄", {400, 60}, 8, 50},
      {"too much text stops at the minimum", kLong, {40, 20}, 12, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Text* text = MakeText(c.text, c.box);
    text->bestFit = true;
    text->minSize = c.minSize;
    text->maxSize = c.maxSize;
    const int size = int(text->ResolvedFontSize());
    ASSERT_GE(size, c.minSize);
    ASSERT_LE(size, c.maxSize);
    // At the minimum size the text is allowed to spill out of its box, so there is no fit to
    // check.
    if (size > c.minSize) {
      // It fits at its size, and one pixel more would not.
      const auto lines = text->Lines();
      EXPECT_LE(BlockHeight(lines.size(), size), c.box.y);
      for (const auto& line : lines)
        EXPECT_LE(Font::Get(FontWeight::Regular, size)->MeasureWidth(line), c.box.x);
      // At the maximum the range, not the box, set the size, so one pixel more might well fit.
      if (size < c.maxSize) {
        TextStyle style;
        style.size = size + 1;
        // Wrapping at the box width lets a bigger size fail either way: usually through more or
        // taller lines, or through a single word wider than the box.
        style.wrapWidth = int(c.box.x);
        const Vec2 bigger = MeasureText(c.text, style);
        EXPECT_TRUE(bigger.x > c.box.x || bigger.y > c.box.y);
      }
    }
    Destroy(text->gameObject());
  }
}

TEST_F(TextTest, BestFitFollowsTheBoxAndTheSizeRange) {
  Text* text = MakeText(kLong, {300, 80});
  text->bestFit = true;
  text->minSize = 10;
  text->maxSize = 60;
  const float small = text->ResolvedFontSize();
  // No frame runs between the change and the next read, so the resolved size has to follow the new
  // box at once. The same holds for the range and the best-fit switch below.
  text->GetComponent<UIRect>()->SetSizeDelta({600, 160});
  const float large = text->ResolvedFontSize();
  EXPECT_GT(large, small);
  text->maxSize = 12;
  // Exactly 12: the text fits the larger box at that size, so the new maximum is what limits it.
  EXPECT_EQ(text->ResolvedFontSize(), 12);
  text->bestFit = false;
  EXPECT_EQ(text->ResolvedFontSize(), 30);  // the plain font size again
}

TEST_F(TextTest, LinesWrapOrOverflowAndBreakAtNewlines) {
  struct Case {
    const char* name;
    const char* text;
    HorizontalOverflow overflow;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"fits on one line", "Hello", HorizontalOverflow::Wrap, {"Hello"}},
      {"wraps at spaces",
       "one two three four five six",
       HorizontalOverflow::Wrap,
       {"one two three", "four five six"}},
      {"overflow keeps one line",
       "one two three four five six",
       HorizontalOverflow::Overflow,
       {"one two three four five six"}},
      {"explicit breaks", "위\n아래", HorizontalOverflow::Overflow, {"위", "아래"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // At 30 pixels a width of 220 holds "one two three" but not "four" as well. The space at the
    // break belongs to neither line.
    Text* text = MakeText(c.text, {220, 400}, 30);
    text->horizontalOverflow = c.overflow;
    EXPECT_EQ(text->Lines(), c.lines);
    Destroy(text->gameObject());
  }
}

TEST_F(TextTest, MarkupIsRemovedAndUnknownTagsStayAsText) {
  struct Case {
    const char* text;
    const char* shown;
  };
  // Colour tags, by hex value or by name, and bold tags are removed. An unsupported tag, a lone
  // angle bracket or a closing tag with no opening one stays as typed. A colour that cannot be
  // parsed keeps its closing tag too, so the pair stays visible as a whole.
  const Case cases[] = {
      {"Press the <color=#FF2841>Red</color> Button", "Press the Red Button"},
      {"<color=#6DAF1AFF>초록</color> 버튼", "초록 버튼"},
      {"<color=yellow><b>Bold</b> yellow</color>", "Bold yellow"},
      {"a <size=40>big</size> word", "a <size=40>big</size> word"},
      {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
      {"stray </color> close", "stray </color> close"},
      {"<color=#XYZ>bad colour</color>", "<color=#XYZ>bad colour</color>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Wide enough that no case wraps, so the whole string comes back as a single line.
    Text* text = MakeText(c.text, {2000, 100});
    EXPECT_EQ(text->Lines(), std::vector<std::string>{c.shown});
    // With markup off, even the valid tags have to come back untouched.
    text->richText = false;
    EXPECT_EQ(text->Lines(), std::vector<std::string>{c.text});
    Destroy(text->gameObject());
  }
}

TEST_F(TextTest, TruncationDropsLinesBelowTheBox) {
  // A box two lines high: the third and fourth lines would hang below it.
  Text* text = MakeText("one\ntwo\nthree\nfour", {300, BlockHeight(2, 30) + 1}, 30);
  // White, so that glyph pixels pass the brightness threshold of 128 used below.
  text->color = Color::White();
  EXPECT_EQ(text->Lines().size(), 4u);  // laid out whole; only drawing stops early
  const engine::Image picture = RenderWorldToImage(1280, 720);
  const auto corners = text->GetComponent<UIRect>()->WorldCorners();
  // Counts bright pixels across the box's width in one row of the picture. Corner 0 is the bottom
  // left and corner 2 the top right. Screen y grows upwards while picture rows grow downwards,
  // hence the flip: y 400 becomes row 320.
  auto inkBelow = [&](float screenY) {
    const int row = 720 - int(screenY);
    int ink = 0;
    for (int x = int(corners[0].x); x < int(corners[2].x); ++x) ink += picture.At(x, row).r > 128;
    return ink;
  };
  EXPECT_GT(inkBelow(corners[2].y - 15), 0);  // the first line is there
  // 15 and 45 pixels below the box are roughly where the third and fourth lines would be drawn.
  EXPECT_EQ(inkBelow(corners[0].y - 15), 0);
  EXPECT_EQ(inkBelow(corners[0].y - 45), 0);
  text->verticalOverflow = VerticalOverflow::Overflow;
  const engine::Image whole = RenderWorldToImage(1280, 720);
  // Reads the same row that was empty above, now from the second picture, because the lambda only
  // looks at the first. Ink here shows that the earlier emptiness came from truncation and not
  // from a badly chosen row.
  int ink = 0;
  for (int x = int(corners[0].x); x < int(corners[2].x); ++x)
    ink += whole.At(x, 720 - int(corners[0].y - 15)).r > 128;
  EXPECT_GT(ink, 0);
}

TEST_F(TextTest, PreferredSizeMeasuresThePlainTextAtTheFontSize) {
  // The box is far smaller than the text on purpose: the preferred size must not depend on it.
  Text* text = MakeText("OK", {10, 10}, 40);
  const float ok = text->PreferredWidth();
  EXPECT_GT(ok, 0);
  text->text = "<color=red>OK</color>";
  EXPECT_EQ(text->PreferredWidth(), ok);
  text->text = "OK, let's go";
  EXPECT_GT(text->PreferredWidth(), ok);
  // One line high even though the string could never fit a width of 10, so measuring does not wrap
  // at the box.
  EXPECT_EQ(text->PreferredHeight(), float(Font::Get(FontWeight::Regular, 40)->Height()));
}

TEST_F(TextTest, ASteadyTextIsNotRenderedAgain) {
  Text* text = MakeText("안녕하세요", {400, 100});
  (void)RenderWorldToImage(640, 360);
  // Taken after the first draw, which has to render the glyphs once.
  const size_t renders = TextCache::RenderCount();
  (void)RenderWorldToImage(640, 360);
  EXPECT_EQ(TextCache::RenderCount(), renders);
  // A small pulse of its scale keeps the same glyphs; a new string does not.
  text->transform()->SetLocalScale({1.1f, 1.1f, 1});
  (void)RenderWorldToImage(640, 360);
  EXPECT_EQ(TextCache::RenderCount(), renders);
  text->text = "반가워요";
  (void)RenderWorldToImage(640, 360);
  // Also proves that the counter moves at all, without which the equal counts above would mean
  // nothing.
  EXPECT_GT(TextCache::RenderCount(), renders);
}

TEST_F(TextTest, WildSizesInContentAreDrawnSafely) {
  struct Case {
    const char* name;
    int fontSize;
    Vec2 box;
    float resolvedAtMost;
  };
  // The limits are upper bounds on the resolved size while best fit is still off, so the two odd
  // boxes simply keep their 30.
  const Case cases[] = {
      {"a huge font size", 100000, {400, 100}, 512},
      {"a negative font size", -5, {400, 100}, 1},
      {"a box of negative size", 30, {-50, -50}, 30},
      {"a box of no size", 30, {0, 0}, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Text* text = MakeText("병원 hospital", c.box, c.fontSize);
    EXPECT_LE(text->ResolvedFontSize(), c.resolvedAtMost);
    (void)RenderWorldToImage(320, 180);
    text->bestFit = true;
    // The second draw sends the same extreme number through the best-fit search as its upper end,
    // which is negative in the -5 case. Nothing is asserted about the picture; getting through the
    // draw is the test.
    text->maxSize = c.fontSize;
    (void)RenderWorldToImage(320, 180);
    Destroy(text->gameObject());
  }
  // The fixture's recorder keeps warnings from the whole test, so this one check after the loop
  // covers the oversized case.
  EXPECT_TRUE(log.Has("is too large for a font; drawn at 512 pixels"));
}

TEST_F(TextTest, AKoreanScreenMatchesItsGolden) {
  UIRect* panel = MakeRect("Panel", canvas_, {0, 0}, {1100, 560});
  auto* backdrop = panel->gameObject()->AddComponent<Image>();
  backdrop->color = Color::FromBytes(255, 244, 214);
  // Anchor and pivot are both the top right corner, so the offset of -30, -30 insets the badge by
  // 30 units from the panel's right and top edges.
  UIRect* badge = MakeRect("Badge", panel, {-30, -30}, {110, 110}, {1, 1}, {1, 1});
  badge->gameObject()->AddComponent<Image>()->color = Color::FromBytes(109, 175, 26);

  struct Line {
    const char* text;
    float y;
    int size;
    FontWeight weight;
    TextAnchor alignment;
  };
  // Each y is measured from the panel's centre. Together the rows cover both weights, three
  // alignments, coloured runs in both languages and an explicit line break.
  const Line lines[] = {
      {"병원 놀이에 오신 것을 환영해요!", 150, 56, FontWeight::Bold, TextAnchor::MiddleCenter},
      {"Welcome to the hospital, 0123456789", 50, 40, FontWeight::Regular, TextAnchor::MiddleCenter},
      {"<color=#FF2841>빨간</color> 버튼을 2초 동안 누르세요", -50, 40, FontWeight::Regular,
       TextAnchor::MiddleLeft},
      {"Press the <color=#FF2841>Red</color> Button for\n2 seconds to disable Kids Lock.", -170, 36,
       FontWeight::Regular, TextAnchor::LowerRight},
  };
  for (const Line& l : lines) {
    UIRect* rect = MakeRect("Line", panel, {0, l.y}, {1000, 100});
    auto* text = rect->gameObject()->AddComponent<Text>();
    text->text = l.text;
    text->fontSize = l.size;
    text->font = l.weight;
    text->alignment = l.alignment;
    text->color = Color::FromBytes(40, 40, 60);
  }
  // The 1280 x 720 layout drawn on a 960 x 540 window: everything at three quarters.
  const engine::Image picture = RenderWorldToImage(960, 540);
  const GoldenResult result = CheckGolden(picture, std::string(HP_UI_GOLDEN_DIR) + "/korean_screen.png",
                                          std::string(HP_TEST_OUTPUT_DIR) + "/korean_screen.png");
  EXPECT_TRUE(result.passed) << result.message;
}

}  // namespace
}  // namespace ui_test
