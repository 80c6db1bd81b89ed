/*
 * Turns linear tween progress into eased progress for a fixed set of curves, and converts between
 * curve values and their names. Apart from Linear and the in-out back curve, a family is built on
 * one out-curve, which Evaluate mirrors or halves to get the other forms. The curves run from 0 to
 * 1, but the back and elastic ones leave that range on the way. The default ease is shared by the
 * whole process and read whenever Evaluate is given Default.
 */
#include "engine/tween/ease.h"

#include "engine/math.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

namespace engine::ease {
namespace {

// Never holds Ease::Default, because SetDefault swaps that for OutQuad. Evaluate relies on this: a
// stored Default would make it call itself without end.
Ease g_default = Ease::OutQuad;

constexpr float kBack = 1.70158f;          // overshoot of the back curves, about 10 %
// An in-out curve squeezes each half to half height, which would also halve the overshoot. The
// larger factor brings it back to about 10 %.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;     // in units of the tween's duration

// Four parabolas; n is d squared, so neighbouring arcs meet at 1. The first reaches 1 at t = 1/d,
// about 0.364. The second dips to 0.75 at 1.5/d and is back at 1 by 2/d, since n * (0.5/d)^2 =
// 0.25.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float OutElastic(float t) {
  // Pins the end exactly: at t = 1 the decaying sine still adds about 0.0005.
  if (t <= 0 || t >= 1) return t;
  constexpr float c = 2 * kPi / kElasticPeriod;
  return std::pow(2.0f, -10 * t) * std::sin((t - kElasticPeriod / 4) * c) + 1;
}

// In-curves from out-curves and both halves of the in-out curves, so each family is written once.
float InFromOut(float (*out)(float), float t) { return 1 - out(1 - t); }
// Runs the mirrored out-curve in the first half and the plain one in the second, each at half
// height. With OutQuad, t = 0.25 gives (1 - 0.75) / 2 = 0.125 and t = 0.75 gives (1 + 0.75) / 2 =
// 0.875.
float InOutFromOut(float (*out)(float), float t) {
  return t < 0.5f ? (1 - out(1 - 2 * t)) / 2 : (1 + out(2 * t - 1)) / 2;
}

float OutSine(float t) { return std::sin(t * kPi / 2); }
float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }
float OutCubic(float t) { return 1 - std::pow(1 - t, 3.0f); }
float OutQuart(float t) { return 1 - std::pow(1 - t, 4.0f); }
float OutQuint(float t) { return 1 - std::pow(1 - t, 5.0f); }
// Without the test the curve would stop at 1 - 2^-10, about 0.999, and the tween would miss its
// end value.
float OutExpo(float t) { return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }
float OutCirc(float t) { return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1))); }
float OutBack(float t) {
  float u = t - 1;
  return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}
// Written out by hand because it needs kBackInOut, while InOutFromOut(OutBack) would use the
// smaller kBack.
float InOutBack(float t) {
  if (t < 0.5f) return (std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2;
  float u = 2 * t - 2;
  return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}

// Parse and Name both read this table, so a new curve needs an entry here as well as a case in
// Evaluate.
constexpr std::array<std::pair<Ease, std::string_view>, 32> kNames{{
    {Ease::Default, "Default"},     {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},       {Ease::OutSine, "OutSine"},       {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},       {Ease::OutQuad, "OutQuad"},       {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},     {Ease::OutCubic, "OutCubic"},     {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},     {Ease::OutQuart, "OutQuart"},     {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},     {Ease::OutQuint, "OutQuint"},     {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},       {Ease::OutExpo, "OutExpo"},       {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},       {Ease::OutCirc, "OutCirc"},       {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},       {Ease::OutBack, "OutBack"},       {Ease::InOutBack, "InOutBack"},
    {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},   {Ease::OutBounce, "OutBounce"},   {Ease::InOutBounce, "InOutBounce"},
}};

// Lower case without separators, so scene data may write the name in any common style.
std::string Fold(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '_' || c == '-' || c == ' ') continue;
    // The cast matters: tolower is undefined for negative values other than EOF, which a plain
    // char can hold.
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

}  // namespace

void SetDefault(Ease ease) { g_default = ease == Ease::Default ? Ease::OutQuad : ease; }
Ease GetDefault() { return g_default; }

float Evaluate(Ease ease, float t) {
  // Progress outside the range holds at the nearest end, so the curves below may assume 0 to 1.
  t = math::Clamp01(t);
  switch (ease) {
    case Ease::Default: return Evaluate(g_default, t);
    case Ease::Linear: return t;
    case Ease::InSine: return InFromOut(OutSine, t);
    case Ease::OutSine: return OutSine(t);
    case Ease::InOutSine: return InOutFromOut(OutSine, t);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return OutQuad(t);
    case Ease::InOutQuad: return InOutFromOut(OutQuad, t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return OutCubic(t);
    case Ease::InOutCubic: return InOutFromOut(OutCubic, t);
    case Ease::InQuart: return InFromOut(OutQuart, t);
    case Ease::OutQuart: return OutQuart(t);
    case Ease::InOutQuart: return InOutFromOut(OutQuart, t);
    case Ease::InQuint: return InFromOut(OutQuint, t);
    case Ease::OutQuint: return OutQuint(t);
    case Ease::InOutQuint: return InOutFromOut(OutQuint, t);
    case Ease::InExpo: return t <= 0 ? 0 : InFromOut(OutExpo, t);
    case Ease::OutExpo: return OutExpo(t);
    case Ease::InOutExpo: return t <= 0 ? 0 : (t >= 1 ? 1 : InOutFromOut(OutExpo, t));
    case Ease::InCirc: return InFromOut(OutCirc, t);
    case Ease::OutCirc: return OutCirc(t);
    case Ease::InOutCirc: return InOutFromOut(OutCirc, t);
    case Ease::InBack: return InFromOut(OutBack, t);
    case Ease::OutBack: return OutBack(t);
    case Ease::InOutBack: return InOutBack(t);
    case Ease::InElastic: return InFromOut(OutElastic, t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutFromOut(OutElastic, t);
    case Ease::InBounce: return InFromOut(OutBounce, t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOutFromOut(OutBounce, t);
  }
  return t;
}

// Folds both sides, so "in-out_quad" and "InOutQuad" both compare as "inoutquad". An unknown name
// gives nullopt, which leaves the fallback to the caller.
std::optional<Ease> Parse(std::string_view name) {
  std::string folded = Fold(name);
  for (const auto& [ease, text] : kNames)
    if (Fold(text) == folded) return ease;
  return std::nullopt;
}

std::string_view Name(Ease ease) {
  for (const auto& [e, text] : kNames)
    if (e == ease) return text;
  return "Default";
}

}  // namespace engine::ease
