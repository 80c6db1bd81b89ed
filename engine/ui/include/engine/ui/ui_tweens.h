#pragma once
// Tweens of UI elements. Each targets the component it drives (TweenManager::Kill(graphic) stops
// it) and is linked to it, so a tween whose element is destroyed ends quietly. A null element
// gives an inert handle and a log line.
//
//   tween::Fade(caption, 0.0f, 0.5f).SetEase(Ease::Linear);
//   tween::MoveAnchoredX(content, -660, 2).SetLoops(2, LoopType::Yoyo);
#include "engine/tween/tween.h"
#include "engine/tween/value_tweens.h"

namespace engine::ui {
class UIGraphic;
class UIRect;
}  // namespace engine::ui

namespace engine::tween {

// The alpha of an image's or a text's colour.
Tween Fade(ui::UIGraphic* graphic, float alpha, float duration);
// The whole colour, alpha included.
Tween ColorTo(ui::UIGraphic* graphic, Color color, float duration);

// The anchored position.
Tween MoveAnchored(ui::UIRect* rect, Vec2 position, float duration);
Tween MoveAnchoredX(ui::UIRect* rect, float x, float duration);
Tween MoveAnchoredY(ui::UIRect* rect, float y, float duration);

// The rectangle's size (through sizeDelta, so stretched elements keep their anchors).
Tween Resize(ui::UIRect* rect, Vec2 size, float duration);

}  // namespace engine::tween
