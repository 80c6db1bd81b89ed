/*
 * Lets the pointer carry objects about, with no central controller: each component polls the
 * pointer in its own update and decides for itself whether a press is its to take. PickUp saves
 * the sorting order and scale that PutDown later restores, so the two must run as a pair, with
 * held_ marking the time between them. GoHome and OnDisable also end a carry through PutDown.
 */
#include "app/demo_draggable.h"

#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/tween/transform_tweens.h"

#include <vector>

namespace app {

using engine::Input;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr int kCarriedOrderBoost = 1000;
constexpr float kSwellSeconds = 0.12f;
constexpr float kHomeSeconds = 0.6f;

struct PointerNow {
  bool down = false, held = false, up = false;
  int id = Input::kMousePointerId;
  Vec2 screen;
};

PointerNow ReadPointer() {
  PointerNow p;
  if (Input::MousePresent()) {
    p.down = Input::GetMouseButtonDown(0);
    p.held = Input::GetMouseButton(0);
    p.up = Input::GetMouseButtonUp(0);
    p.screen = Input::MousePosition();
  } else if (Input::TouchCount() > 0) {
    const engine::Touch t = Input::GetTouch(0);
    using engine::TouchPhase;
    p.down = t.phase == TouchPhase::Began;
    p.up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    p.held = !p.up;
    p.id = t.fingerId;
    p.screen = t.position;
  }
  return p;
}

// The draggable under a world point that draws on top; null when none.
DemoDraggable* TopmostAt(Vec2 world) {
  static std::vector<engine::Collider*> hits;  // one buffer for every press
  engine::Physics::OverlapPointAll(world, hits);
  DemoDraggable* best = nullptr;
  int bestOrder = 0;
  for (engine::Collider* c : hits) {
    auto* d = c->GetComponent<DemoDraggable>();
    if (!d || !d->IsActiveAndEnabled()) continue;
    const auto* r = c->GetComponent<engine::Renderer>();
    const int order = r ? r->sortingOrder : 0;
    // On equal orders the later hit wins, and a draggable without a renderer counts as order 0.
    if (!best || order >= bestOrder) {
      best = d;
      bestOrder = order;
    }
  }
  return best;
}

}  // namespace

void DemoDraggable::Reflect(engine::TypeBuilder<DemoDraggable>& t) {
  t.Field("liftScale", &DemoDraggable::liftScale)
      .Field("pickUpSound", &DemoDraggable::pickUpSound)
      .Method("GoHome", &DemoDraggable::GoHome);
}

int DemoDraggable::Order() const {
  const auto* r = GetComponent<engine::Renderer>();
  return r ? r->sortingOrder : 0;
}

void DemoDraggable::OnStart() { home_ = transform()->Position(); }

// A carried object is put down first, or the next update would pull it back to the pointer.
// Killing the old glide keeps two moves from competing when this is called twice.
void DemoDraggable::GoHome() {
  if (held_) PutDown();
  homeTween_.Kill();
  homeTween_ = engine::tween::Move(transform(), home_, kHomeSeconds);
  homeTween_.SetEase(engine::Ease::OutBack);
}

void DemoDraggable::OnUpdate() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  const PointerNow p = ReadPointer();
  const Vec3 w = camera->ScreenToWorldPoint({p.screen.x, p.screen.y, 0});
  const Vec2 world{w.x, w.y};

  // The cheap tests come first, so the overlap query runs only in the frame of a press that is not
  // over the UI. The object starts to follow in the next update.
  if (!held_) {
    if (p.down && !Input::IsPointerOverUI(p.id) && TopmostAt(world) == this) PickUp(world);
    return;
  }
  // Testing `held` as well as `up` ends the carry even if the release itself was never seen, as
  // when the touch is simply gone and ReadPointer returns its defaults.
  if (p.up || !p.held) {
    PutDown();
    return;
  }
  const Vec3 at = transform()->Position();
  transform()->SetPosition({world.x + grabOffset_.x, world.y + grabOffset_.y, at.z});
}

void DemoDraggable::PickUp(Vec2 world) {
  held_ = true;
  homeTween_.Kill();
  const Vec3 at = transform()->Position();
  // Picked up at (1.5, 1.25), an object at (2, 1) gets the offset (0.5, -0.25); with the pointer
  // at (3, 3) it then sits at (3.5, 2.75) and does not jump to centre on the pointer.
  grabOffset_ = {at.x - world.x, at.y - world.y};
  if (auto* r = GetComponent<engine::Renderer>()) {
    // Saved before the boost: order 5 becomes 1005 while carried, and PutDown sets 5 again.
    restingOrder_ = r->sortingOrder;
    r->sortingOrder = restingOrder_ + kCarriedOrderBoost;
  }
  restingScale_ = transform()->LocalScale();
  engine::tween::Scale(transform(), restingScale_ * liftScale, kSwellSeconds);
  if (engine::AudioSource* sound = pickUpSound.Get()) sound->Play();
}

void DemoDraggable::PutDown() {
  held_ = false;
  if (auto* r = GetComponent<engine::Renderer>()) r->sortingOrder = restingOrder_;
  engine::tween::Scale(transform(), restingScale_, kSwellSeconds);
}

void DemoDraggable::OnDisable() {
  if (held_) PutDown();
}

}  // namespace app
