#pragma once
// Easing curves: map linear progress t in [0, 1] to eased progress. Back and elastic curves
// overshoot below 0 or above 1 on purpose; the tweens apply the eased value unclamped.
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Default,  // the project default (ease::SetDefault), resolved when a tween is made
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// A custom curve; it is called with t in [0, 1] and should return 0 at 0 and 1 at 1.
using EaseFunction = std::function<float(float)>;

namespace ease {

// The ease of every tween that names none. Out-quad unless the game sets another; setting
// Ease::Default restores out-quad.
void SetDefault(Ease ease);
Ease GetDefault();

// Eased progress for t (clamped to [0, 1] first). Ease::Default evaluates as the current
// project default.
float Evaluate(Ease ease, float t);

// "OutQuad", "outquad", "out_quad" and "Out Quad" all name Ease::OutQuad.
std::optional<Ease> Parse(std::string_view name);
std::string_view Name(Ease ease);

}  // namespace ease
}  // namespace engine
