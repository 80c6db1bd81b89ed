#pragma once
// How the render pass draws renderers that sprite masks clip (sprite_mask.h).
#include "engine/render/affine.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_mask.h"

#include <functional>
#include <optional>
#include <span>

namespace engine::mask_pass {

// The whole pixels a world box covers on the painter.
PixelRect PixelBounds(const Bounds& world, const Affine2& worldToPainter);
std::optional<PixelRect> Intersect(PixelRect a, PixelRect b);
PixelRect Union(PixelRect a, PixelRect b);

// Draws a run of renderers sharing one interaction (draw() draws them all, in order), limited to
// `region` (what they cover, inside the current clip), clipped by the masks. The painter's clip is
// as before afterwards.
void DrawRun(Painter& painter, const Affine2& worldToPainter, std::span<const SpriteMask* const> masks,
             SpriteMaskInteraction interaction, PixelRect region, const std::function<void()>& draw);

}  // namespace engine::mask_pass
