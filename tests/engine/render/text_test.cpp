/*
 * Lays out, measures and draws text, from Font through LayoutText and MeasureText to the textures
 * that TextCache keeps. TextCache and the font file settings are shared by the whole process, so
 * the tests clear the cache before counting on it and put back the capacity or font they change.
 * RenderCount tells a cached answer from a newly rendered one.
 */
#include "engine/render/text.h"

#include "engine/render/golden.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "log_capture.h"

#include <gtest/gtest.h>

namespace {
using namespace engine;

TEST(Text, KoreanAndLatinRenderLikeTheGolden) {
  TextCache::Clear();
  auto painter = Painter::CreateOffscreen(420, 150);
  painter->Clear(Color::FromBytes(250, 246, 236));
  const struct {
    const char* text;
    TextStyle style;
    Color color;
    Vec2 topLeft;
  } lines[] = {
      {"안녕하세요 병원", {FontWeight::Bold, 40}, Color::FromBytes(200, 60, 60), {16, 12}},
      {"Hello, hospital! 0123", {FontWeight::Regular, 28}, Color::FromBytes(40, 70, 140), {16, 64}},
      {"치과 · 안과 · 피부과", {FontWeight::Regular, 24}, Color(0.1f, 0.5f, 0.2f, 0.7f), {16, 106}},
  };
  for (const auto& line : lines) {
    auto tex = TextCache::Get(line.text, line.style);
    ASSERT_TRUE(tex) << line.text;
    // With the pivot at the top left and one pixel per unit, each texel lands on one screen pixel
    // and line.topLeft is where the text's upper-left corner goes.
    Sprite sprite(tex, Rect(0, 0, float(tex->Width()), float(tex->Height())), {0, 1}, 1);
    painter->DrawSprite(sprite, Affine2{1, 0, 0, -1, line.topLeft.x, line.topLeft.y}, line.color);
  }
  Image out = painter->ReadPixels();
  int inked = 0;
  // The background's red is 250, so a pixel under 230 must have been covered by a glyph.
  for (const auto& p : out.pixels) inked += p.r < 230;
  EXPECT_GT(inked, 2000) << "glyphs, not an empty picture";
  auto result = CheckGolden(out, HP_RENDER_GOLDEN_DIR "/text_korean.png", HP_TEST_OUTPUT_DIR "/text_korean.actual.png");
  EXPECT_TRUE(result.passed) << result.message;
}

TEST(Text, BestFitShrinksLongTextUntilItFits) {
  const TextStyle style{FontWeight::Regular, 40};
  const Vec2 box{300, 80};
  const char* longText = "오늘은 병원에서 친구들의 이를 닦아 주어요. Let's brush everyone's teeth today!";
  const int size = BestFitSize(longText, style, box, 10, 60, /*wrap=*/true);
  EXPECT_LT(size, 60);
  EXPECT_GE(size, 10);
  // Measures with the same wrap width that BestFitSize had, 300, so the two heights are
  // comparable.
  auto measure = [&](int s) {
    TextStyle t = style;
    t.size = s;
    t.wrapWidth = int(box.x);
    return MeasureText(longText, t);
  };
  EXPECT_LE(measure(size).y, box.y);
  EXPECT_LE(measure(size).x, box.x);
  // The check one size up shows that the search stopped at the limit and not merely at some size
  // that fits.
  EXPECT_GT(measure(size + 1).y, box.y) << "the largest size that fits";

  EXPECT_EQ(BestFitSize("OK", style, box, 10, 60, true), 60) << "short text keeps the maximum";
  // The minimum is returned even though the text overflows the box at that size, so a caller
  // cannot take the result as proof of a fit.
  EXPECT_EQ(BestFitSize(longText, style, {20, 10}, 10, 60, true), 10) << "nothing fits: the minimum";
  EXPECT_LT(BestFitSize(longText, style, box, 10, 60, false), BestFitSize(longText, style, box, 10, 60, true))
      << "one unwrapped line has to be smaller";
}

TEST(Text, LayoutWrapsAtSpacesSplitsLongWordsAndKeepsBreaks) {
  Font* font = Font::Get(FontWeight::Regular, 20);
  ASSERT_TRUE(font);
  const int width = 120;
  TextLayout wrapped = LayoutText("가나다 라마바 사아자 차카타 파하 hello world", *font, width);
  ASSERT_GT(wrapped.lines.size(), 1u);
  std::string joined;
  for (size_t i = 0; i < wrapped.lines.size(); ++i) {
    EXPECT_LE(wrapped.lineWidths[i], width) << wrapped.lines[i];
    // A wrapped line drops exactly the one space it broke at; putting one back between lines must
    // restore the input.
    joined += (i ? " " : "") + wrapped.lines[i];
  }
  EXPECT_EQ(joined, "가나다 라마바 사아자 차카타 파하 hello world");

  // There is no space to break at, so the word itself has to be split to stay within 120.
  TextLayout split = LayoutText("가나다라마바사아자차카타파하가나다라마바", *font, width);
  ASSERT_GT(split.lines.size(), 1u);
  for (int w : split.lineWidths) EXPECT_LE(w, width);

  // Width 0 turns wrapping off, leaving only the explicit breaks; two in a row keep an empty line
  // between them.
  TextLayout breaks = LayoutText("첫 줄\n\n셋째 줄", *font, 0);
  ASSERT_EQ(breaks.lines.size(), 3u);
  EXPECT_EQ(breaks.lines[1], "");
  // Three lines are two steps apart from first to last, plus one font height for the last line.
  EXPECT_EQ(breaks.height, 2 * breaks.lineStep + font->Height());

  TextLayout empty = LayoutText("", *font, width);
  EXPECT_TRUE(empty.lines.empty());
  EXPECT_EQ(empty.width, 0);
  EXPECT_FALSE(TextCache::Get("", {}));
}

TEST(TextCache, HitsDoNotRenderAndTheLeastRecentlyUsedGoesFirst) {
  TextCache::Clear();
  TextCache::SetCapacity(2);
  const TextStyle style{FontWeight::Regular, 18};
  auto a = TextCache::Get("A", style);
  EXPECT_EQ(TextCache::Get("A", style), a);
  EXPECT_EQ(TextCache::RenderCount(), 1u);
  TextStyle bigger = style;
  bigger.size = 19;
  EXPECT_NE(TextCache::Get("A", bigger), a) << "size is part of the key";
  TextCache::Clear();

  TextCache::Get("A", style);
  TextCache::Get("B", style);
  TextCache::Get("A", style);  // A is now the most recent
  TextCache::Get("C", style);  // B goes
  EXPECT_EQ(TextCache::Size(), 2u);
  // Clear has also reset the count, so this is A, B and C; the second A was a hit.
  EXPECT_EQ(TextCache::RenderCount(), 3u);
  // A hit proves that B was the one dropped, and asking for B afterwards has to render a fourth
  // time.
  TextCache::Get("A", style);
  EXPECT_EQ(TextCache::RenderCount(), 3u);
  TextCache::Get("B", style);
  EXPECT_EQ(TextCache::RenderCount(), 4u);

  // A byte budget smaller than two textures keeps only the newest, however large it is.
  TextCache::Clear();
  auto small = TextCache::Get("A", style);
  // The budget is the bytes of "A" at 4 per pixel, plus one. The wider text exceeds it alone, so
  // "A" is dropped, yet the new texture stays and its next request is a hit.
  TextCache::SetCapacity(256, size_t(small->Width()) * small->Height() * 4 + 1);
  ASSERT_TRUE(TextCache::Get("a much wider line than the first", style));
  EXPECT_EQ(TextCache::Size(), 1u);
  TextCache::Get("a much wider line than the first", style);
  EXPECT_EQ(TextCache::RenderCount(), 2u);
  TextCache::SetCapacity(256);
  TextCache::Clear();
}

TEST(Font, MissingFontFileLogsOnceAndDrawsNothing) {
  render_test::LogCapture log;
  Font::SetFontFile(FontWeight::Bold, "/nonexistent/font.ttf");
  TextCache::Clear();
  EXPECT_FALSE(Font::Get(FontWeight::Bold, 20));
  // Another size reads the same missing file but adds no second log line.
  EXPECT_FALSE(Font::Get(FontWeight::Bold, 22));
  EXPECT_FALSE(TextCache::Get("x", {FontWeight::Bold, 20}));
  EXPECT_EQ(MeasureText("x", {FontWeight::Bold, 20}), Vec2(0, 0));
  EXPECT_EQ(log.Count("/nonexistent/font.ttf"), 1);
  // Gives later tests a working bold font; setting a file also clears the remembered failure, as
  // the next line shows.
  Font::SetFontFile(FontWeight::Bold, "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf");
  EXPECT_TRUE(Font::Get(FontWeight::Bold, 20));
}

}  // namespace
