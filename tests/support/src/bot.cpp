/*
 * Plays a player's touches against the simulated world, in world coordinates, one frame for each
 * pointer step. Press sets `pointer_`, Glide moves on from it and Release lets go, and the drags
 * are built from these three. The WhenReady methods and TapUI first run frames until the target
 * can be touched, and return false when it never is.
 */
#include "harness/bot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/input/user_input.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace harness {

using engine::Vec2;
using Vorlin::Module::Input::UserInput;

Vec2 Bot::Where(const engine::Component* c) {
  const engine::Vec3 p = c->transform()->Position();
  return {p.x, p.y};
}

Vec2 Bot::Where(const engine::GameObject* o) {
  const engine::Vec3 p = o->transform()->Position();
  return {p.x, p.y};
}

bool Bot::Ready(const UserInput* input) {
  return input && input->IsActiveAndEnabled() && input->Interactable();
}

// Corners 0 and 2 are opposite, so their midpoint is the centre. Under a ScreenSpaceCamera canvas
// that point lies in the world and is projected; otherwise it already counts as a screen point.
Vec2 Bot::ScreenCentre(const engine::ui::UIRect* rect) const {
  const auto corners = rect->WorldCorners();
  const engine::Vec3 mid = (corners[0] + corners[2]) * 0.5f;
  const engine::ui::Canvas* canvas = rect->RootCanvas();
  if (canvas && canvas->renderMode == engine::ui::RenderMode::ScreenSpaceCamera) return world_.ToScreen({mid.x, mid.y});
  return {mid.x, mid.y};
}

bool Bot::Wait(const std::function<bool()>& condition, const std::string& what) {
  return world_.RunUntil(condition, patience, what);
}

bool Bot::Wait(const std::function<bool()>& condition, const std::string& what, float seconds) {
  return world_.RunUntil(condition, seconds, what);
}

void Bot::Press(Vec2 world) {
  pointer_ = world;
  world_.Press(world);
}

// With moveFrames 4 the pointer stops at 25, 50, 75 and 100 % of the way, so it ends on `to`.
// `from` is a copy because the loop overwrites `pointer_`.
void Bot::Glide(Vec2 to) {
  const Vec2 from = pointer_;
  for (int f = 1; f <= moveFrames; ++f) {
    pointer_ = Vec2::Lerp(from, to, float(f) / float(moveFrames));
    world_.MoveTo(pointer_);
  }
}

void Bot::Release() { world_.Release(); }

void Bot::DragTo(Vec2 from, Vec2 to) {
  Press(from);
  Glide(to);
  Release();
}

void Bot::DragAndHold(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  Glide(to);
  world_.RunSeconds(seconds);
  Release();
}

void Bot::Rub(Vec2 at, float seconds, float reach) {
  Press(at);
  const int frames = std::max(1, int(std::ceil(seconds / engine::Time::FixedStep())));
  for (int f = 0; f < frames; ++f) {
    // Back and forth across `at`, a stroke every six frames.
    const float phase = std::sin(float(f) * 3.14159265f / 3.0f);
    // With reach 1, x runs 0, 0.87, 0.87, 0, -0.87, -0.87 and y swings between 0.15 and -0.15: a
    // flat loop, not a line.
    pointer_ = at + Vec2(reach * phase, 0.15f * reach * std::cos(float(f) * 3.14159265f / 3.0f));
    world_.MoveTo(pointer_);
  }
  Release();
}

void Bot::DragPiece(UserInput* piece, Vec2 to, bool release) {
  const engine::Collider* area = piece->TouchCollider();
  const Vec2 grab = area ? Vec2(area->WorldBounds().center.x, area->WorldBounds().center.y) : Where(piece);
  // Keeps the grab point's distance from the piece's own position: a piece at (2, 1) grabbed at
  // (2.5, 1) has the pointer end at `to` + (0.5, 0).
  const Vec2 offset = grab - Where(piece);
  Press(grab);
  Glide(to + offset);
  if (release) Release();
}

bool Bot::TapWhenReady(const UserInput* input, const std::string& what) {
  // Waiting runs frames in which the object may be destroyed, so the condition tests a Ref each
  // time. The position is read after the wait, where the piece is by then.
  engine::Ref<UserInput> held(const_cast<UserInput*>(input));
  if (!Wait([&] { return held && Ready(held.Get()); }, what + " to take touches")) return false;
  world_.Tap(Where(held.Get()));
  return true;
}

bool Bot::DragWhenReady(const UserInput* input, Vec2 to, const std::string& what) {
  engine::Ref<UserInput> held(const_cast<UserInput*>(input));
  if (!Wait([&] { return held && Ready(held.Get()); }, what + " to take touches")) return false;
  DragTo(Where(held.Get()), to);
  return true;
}

bool Bot::TapUI(const engine::ui::UIRect* rect, const std::string& what) {
  engine::Ref<engine::ui::UIRect> held(const_cast<engine::ui::UIRect*>(rect));
  if (!Wait([&] { return held && held->gameObject()->ActiveInHierarchy(); }, what + " to show")) return false;
  world_.TapScreen(ScreenCentre(held.Get()));
  return true;
}

}  // namespace harness
