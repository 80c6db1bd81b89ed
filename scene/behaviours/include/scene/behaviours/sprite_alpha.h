#pragma once
// A tween of a sprite renderer's alpha (its colour kept), for sequences that need the handle.
// Targeted at and linked to the renderer, so it ends quietly when the renderer goes.
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

engine::Tween SpriteAlphaTween(engine::SpriteRenderer* renderer, float alpha, float duration);
