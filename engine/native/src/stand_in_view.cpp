/*
 * Paints the banner and the open cards from the screens' state, which it only reads. The banner
 * goes first and the cards after it, so a card covers the banner. Sizes are fractions of the
 * painter's width and height, and each caption passes through one helper that centres a cached
 * text texture.
 */
#include "engine/native/stand_in_view.h"

#include "engine/render/painter.h"
#include "engine/render/text.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <string_view>

namespace engine::native {

namespace {

constexpr Color kBannerFill = Color::FromBytes(236, 236, 236);
constexpr Color kBannerEdge = Color::FromBytes(170, 170, 170);
constexpr Color kBannerText = Color::FromBytes(110, 110, 110);
constexpr Color kShade = Color::FromBytes(20, 24, 32, 235);
constexpr Color kCard = Color::FromBytes(250, 250, 250);
constexpr Color kCardText = Color::FromBytes(50, 50, 60);
constexpr Color kHintText = Color::FromBytes(120, 120, 130);
constexpr Color kTimeBar = Color::FromBytes(66, 133, 244);
constexpr Color kIntroFill = Color::FromBytes(120, 190, 230);

// Text centred on a point of the target (top-left origin); nothing when the font is missing.
void DrawCentredText(Painter& painter, std::string_view text, float size, FontWeight weight, Vec2 centre,
                     Color color) {
  TextStyle style;
  // The cast drops the fraction, so on a very small target 0.7 would become 0; the floor keeps the
  // size at 1 or more.
  style.size = std::max(1, int(size));
  style.weight = weight;
  std::shared_ptr<Texture> texture = TextCache::Get(text, style);
  if (!texture) return;
  const float w = float(texture->Width()), h = float(texture->Height());
  const float left = centre.x - w / 2, top = centre.y - h / 2;
  // Corners run bottom-left, bottom-right, top-right, top-left; y grows downwards, so top + h is
  // the lower side.
  painter.DrawQuad(*texture, Rect(0, 0, 1, 1), {Vec2{left, top + h}, {left + w, top + h}, {left + w, top}, {left, top}},
                   color);
}

void DrawBanner(const StandInScreens::Banner& banner, Painter& painter) {
  if (!banner.visible || banner.pixelHeight <= 0) return;
  const float w = float(painter.Width()), h = float(banner.pixelHeight);
  // On a target 1080 high, a bottom banner of 100 starts at y 980 and a top one at 0.
  const float top = banner.edge == BannerEdge::Bottom ? float(painter.Height()) - h : 0;
  painter.FillRect(Rect(0, top, w, h), kBannerFill);
  // The line is one pixel inside the banner: y 980 for that bottom banner, y 99 for a top one of
  // the same height.
  const float edgeY = banner.edge == BannerEdge::Bottom ? top : top + h - 1;  // the side facing the game
  painter.FillRect(Rect(0, edgeY, w, 1), kBannerEdge);
  // A banner 50 high gets text size 22 (22.5 cut down); one 100 high would get 45 and is held at
  // 40.
  DrawCentredText(painter, "Advertisement", std::clamp(h * 0.45f, 10.0f, 40.0f), FontWeight::Regular,
                  {w / 2, top + h / 2}, kBannerText);
}

float Remaining(const StandInScreens::CardState& card) {
  // The share of time left: 2.5 of 10 seconds elapsed gives 0.75. Zero seconds gives 0 without
  // dividing, and the clamp covers a card that has run past its time.
  return card.seconds > 0 ? std::clamp(1 - card.elapsed / card.seconds, 0.0f, 1.0f) : 0;
}

void DrawInterstitial(const StandInScreens::CardState& card, Painter& painter) {
  const float w = float(painter.Width()), h = float(painter.Height());
  painter.FillRect(Rect(0, 0, w, h), kShade);
  const Rect panel(w * 0.2f, h * 0.25f, w * 0.6f, h * 0.5f);
  painter.FillRect(panel, kCard);
  DrawCentredText(painter, "Advertisement", h * 0.07f, FontWeight::Bold, {w / 2, panel.y + panel.height * 0.4f},
                  kCardText);
  DrawCentredText(painter, "tap to close", h * 0.04f, FontWeight::Regular, {w / 2, panel.y + panel.height * 0.65f},
                  kHintText);
  const float bar = std::max(4.0f, h * 0.012f);
  // The left end stays fixed, so the bar shrinks towards the left along the panel's bottom edge.
  // With a panel 600 wide and 0.75 left it is 450 wide.
  painter.FillRect(Rect(panel.x, panel.yMax() - bar, panel.width * Remaining(card), bar), kTimeBar);
}

void DrawIntro(Painter& painter) {
  const float w = float(painter.Width()), h = float(painter.Height());
  painter.FillRect(Rect(0, 0, w, h), kIntroFill);
  DrawCentredText(painter, "Hospital Play", h * 0.1f, FontWeight::Bold, {w / 2, h * 0.45f}, Color::White());
  DrawCentredText(painter, "tap to skip", h * 0.035f, FontWeight::Regular, {w / 2, h * 0.62f},
                  Color::White().WithAlpha(0.8f));
}

}  // namespace

void DrawStandInScreens(const StandInScreens& screens, Painter& painter) {
  DrawBanner(screens.BannerState(), painter);
  // A card can be open yet not visible: it is skipped here, while Tick still ages it and lets it
  // take taps.
  if (screens.IsOpen(Card::Intro) && screens.State(Card::Intro).visible) DrawIntro(painter);
  if (screens.IsOpen(Card::Interstitial) && screens.State(Card::Interstitial).visible)
    DrawInterstitial(screens.State(Card::Interstitial), painter);
}

}  // namespace engine::native
