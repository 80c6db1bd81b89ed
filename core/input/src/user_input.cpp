/*
 * Implements a world object that can be pressed and dragged. Enabling and disabling the component
 * adds it to and removes it from the InputManager, which calls Move during a drag. Move applies
 * the axis and direction locks, then clamps to the screen using half extents from the camera and
 * paddings from the collider. Those measurements are taken once, at creation for drag inputs or at
 * the first clamped move otherwise, whereas the camera's position is read on each move.
 */
#include "core/input/user_input.h"

#include "core/input/input_manager.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/transform.h"

#include <algorithm>

namespace Vorlin::Module::Input {

using engine::Vec2;
using engine::Vec3;

namespace {

// The kind a collider actually is; false for a kind the paddings cannot measure.
bool KindOf(const engine::Collider* c, EColliderType& out) {
  // `out` is written only when a kind matches.
  if (dynamic_cast<const engine::CircleCollider*>(c))
    out = EColliderType::Circle;
  else if (dynamic_cast<const engine::BoxCollider*>(c))
    out = EColliderType::Box;
  else if (dynamic_cast<const engine::PolygonCollider*>(c))
    out = EColliderType::Polygon;
  else
    return false;
  return true;
}

const char* KindName(EColliderType t) {
  switch (t) {
    case EColliderType::Circle: return "Circle";
    case EColliderType::Box: return "Box";
    case EColliderType::Polygon: return "Polygon";
  }
  return "?";
}

}  // namespace

void UserInput::SetInteractable(bool value) {
  // Being listed and being interactable are separate: this call changes both, while scene data
  // that sets only the field leaves the input listed and the router skips it.
  if (value) {
    InputManager::Instance()->Add(this);
  } else {
    InputManager::Instance()->Remove(this);
  }
  interactable = value;
}

engine::Collider* UserInput::TouchCollider() {
  if (!touchCollider) touchCollider = GetComponent<engine::Collider>();
  return touchCollider.Get();
}

void UserInput::OnCreate() {
  // Recorded before the useDrag test, so inputs that cannot be dragged also have a position to
  // return to.
  StartPosition = transform()->Position();
  if (!useDrag) return;
  CalculateScreenLimits();
  CalculatePaddings();
  _limitsMeasured = true;
}

void UserInput::OnEnable() { InputManager::Instance()->Add(this); }

void UserInput::OnDisable() {
  // Instance() would create a router if none existed, so Exist() is asked first; otherwise
  // disabling objects during shutdown could spawn a new one.
  if (InputManager::Exist()) InputManager::Instance()->Remove(this);
}

void UserInput::CalculateScreenLimits() {
  // The design ratio applies when the boundary is fixed; otherwise the device's ratio is used,
  // capped at MaxScreenRatio so that very wide screens do not widen the drag area.
  float ratio = InputManager::GameScreenWidth / InputManager::GameScreenHeight;
  if (!InputManager::FixedScreenBoundary) {
    // The lower bound of 1 prevents a division by zero when the screen reports no height.
    const float device =
        float(engine::Camera::ScreenWidth()) / float(std::max(1, engine::Camera::ScreenHeight()));
    ratio = std::min(device, InputManager::MaxScreenRatio);
  }
  float size = 5;
  if (engine::Camera* cam = engine::Camera::Main()) {
    size = cam->orthographicSize;
  } else {
    engine::LogWarning("UserInput \"{}\": no main camera to measure the drag limits; using size 5",
                       gameObject()->Path());
  }
  // orthographicSize is half the visible height, so both limits are half extents: size 5 with
  // ratio 0.5 gives 5 vertically and 2.5 horizontally.
  _limitScreenVertical = size;
  _limitScreenHorizontal = ratio * size;
}

void UserInput::CalculatePaddings() {
  float left = 0, right = 0, top = 0, bottom = 0;
  if (engine::Collider* c = TouchCollider()) {
    EColliderType kind = colliderType;
    if (!KindOf(c, kind)) kind = colliderType;
    if (kind != colliderType) {
      engine::LogError(
          "UserInput \"{}\": colliderType {} does not match its {} collider; paddings follow the collider",
          gameObject()->Path(), KindName(colliderType), KindName(kind));
    }
    // Paddings are in world units, so the collider's local measures are multiplied by the scale
    // including all parents.
    const Vec3 scale = transform()->LossyScale();
    const Vec2 o = c->offset;
    switch (kind) {
      case EColliderType::Circle: {
        const float r = static_cast<engine::CircleCollider*>(c)->radius;
        // A circle stays round, so the larger axis scale applies to both directions.
        const float s = std::max(scale.x, scale.y);
        // Each padding is the distance from the object's position to that edge of the collider.
        // Radius 1, offset x 0.2 and scale 2 give 1.6 on the left and 2.4 on the right.
        left = s * (r - o.x);
        right = s * (r + o.x);
        top = s * (r + o.y);
        bottom = s * (r - o.y);
        break;
      }
      case EColliderType::Box:
      case EColliderType::Polygon: {
        Vec2 half;
        if (kind == EColliderType::Box) {
          half = static_cast<engine::BoxCollider*>(c)->size * 0.5f;
        } else {
          const auto& points = static_cast<engine::PolygonCollider*>(c)->points;
          // A polygon without points keeps the default half size, since points[0] would not exist.
          if (!points.empty()) {
            Vec2 lo = points[0], hi = points[0];
            for (const Vec2& p : points) {
              lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
              hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
            half = (hi - lo) * 0.5f;
          }
        }
        // A box 4 wide has half.x 2; with offset x 0.5 and scale 1 it reaches 1.5 to the left and
        // 2.5 to the right.
        left = (half.x - o.x) * scale.x;
        right = (half.x + o.x) * scale.x;
        top = (half.y + o.y) * scale.y;
        bottom = (half.y - o.y) * scale.y;
        break;
      }
    }
  }
  _paddingLeft = left + customPaddingLeft;
  _paddingRight = right + customPaddingRight;
  _paddingTop = top + customPaddingTop;
  _paddingBottom = bottom + customPaddingBottom;
}

void UserInput::Move(Vec3 to) {
  const Vec3 current = transform()->Position();
  float x = to.x, y = to.y;
  // Directions are judged against the current position, not the start of the drag. A refused axis
  // keeps its current value while the other still moves.
  if (!allowXAxis || (!allowLeft && to.x < current.x) || (!allowRight && to.x > current.x)) x = current.x;
  if (!allowYAxis || (!allowUp && to.y > current.y) || (!allowDown && to.y < current.y)) y = current.y;

  if (boundraryScreen) {
    // Covers inputs whose useDrag was off at creation. The flag also means that later changes of
    // scale, collider or camera size are not measured again.
    if (!_limitsMeasured) {
      CalculateScreenLimits();
      CalculatePaddings();
      _limitsMeasured = true;
    }
    Vec3 c;
    // The limits are relative to the camera, so reading its position here lets the allowed area
    // follow a scrolling camera.
    if (engine::Camera* cam = engine::Camera::Main()) c = cam->transform()->Position();
    // With the camera at 0, a limit of 5 and a left padding of 1.6, x cannot go below -3.4, which
    // puts the collider's edge exactly on the screen's edge. The clamp comes after the locks, so
    // it can shift even a locked axis.
    const float minX = c.x - _limitScreenHorizontal + _paddingLeft;
    if (x < minX)
      x = minX;
    else
      x = std::min(x, c.x + _limitScreenHorizontal - _paddingRight);
    const float maxY = c.y + _limitScreenVertical - _paddingTop;
    if (y > maxY)
      y = maxY;
    else
      y = std::max(y, c.y - _limitScreenVertical + _paddingBottom);
  }
  // z is taken from the argument and is neither locked nor clamped.
  transform()->SetPosition({x, y, to.z});
}

void UserInput::SaveStartPosition() { StartPosition = transform()->Position(); }

// Deactivating the object also disables this component, so OnDisable takes it off the router's
// list.
void UserInput::SetActive(bool isActive) { gameObject()->SetActive(isActive); }

void UserInput::RemoveAllListeners() {
  onClickStart.RemoveAllListeners();
  onClickEnd.RemoveAllListeners();
  onDrag.RemoveAllListeners();
}

int UserInput::GetZOrder() const {
  if (auto* r = GetComponent<engine::SpriteRenderer>()) return r->sortingOrder;
  // Sprites take precedence over meshes: an object with its own mesh at order 7 and a child sprite
  // at order 2 sorts as 2.
  if (auto* r = GetComponentInChildren<engine::SpriteRenderer>()) return r->sortingOrder;
  if (auto* r = GetComponent<engine::MeshRenderer>()) return r->sortingOrder;
  if (auto* r = GetComponentInChildren<engine::MeshRenderer>()) return r->sortingOrder;
  return 0;
}

void UserInput::ModifyCollsionRaduis(float radius) {
  engine::Collider* c = TouchCollider();
  if (!c) return;
  // Both colliderType and the actual collider must be a circle; otherwise the call logs an error
  // and changes nothing. Having no collider at all is passed over silently.
  auto* circle = colliderType == EColliderType::Circle ? dynamic_cast<engine::CircleCollider*>(c) : nullptr;
  if (!circle) {
    engine::LogError("CircleCollider2D를 찾을수 없습니다 {}", gameObject()->Name());
    return;
  }
  circle->radius = radius;
}

void UserInput::ModifyCollisionSize(Vec2 size) {
  engine::Collider* c = TouchCollider();
  if (!c) return;
  // The same double check as for the radius, here for a box.
  auto* box = colliderType == EColliderType::Box ? dynamic_cast<engine::BoxCollider*>(c) : nullptr;
  if (!box) {
    engine::LogError("BoxCollider2D 찾을수 없습니다 {}", gameObject()->Name());
    return;
  }
  box->size = size;
}

void UserInput::FindColliderType() {
  // Looks at the object's own components and not at touchCollider, so a collider assigned from
  // another object has no influence. The first match decides when there are several.
  if (GetComponent<engine::CircleCollider>()) {
    colliderType = EColliderType::Circle;
  } else if (GetComponent<engine::BoxCollider>()) {
    colliderType = EColliderType::Box;
  } else if (GetComponent<engine::PolygonCollider>()) {
    colliderType = EColliderType::Polygon;
  } else {
    gameObject()->AddComponent<engine::CircleCollider>();
  }
}

void UserInput::Reflect(engine::TypeBuilder<UserInput>& t) {
  t.Field("onClickStart", &UserInput::onClickStart)
      .Field("onClickEnd", &UserInput::onClickEnd)
      .Field("onDrag", &UserInput::onDrag)
      .Field("useClick", &UserInput::useClick)
      .Field("useDrag", &UserInput::useDrag)
      .Field("touchCollider", &UserInput::touchCollider)
      .Field("colliderType", &UserInput::colliderType)
      .Field("customPaddingLeft", &UserInput::customPaddingLeft)
      .Field("customPaddingRight", &UserInput::customPaddingRight)
      .Field("customPaddingTop", &UserInput::customPaddingTop)
      .Field("customPaddingBottom", &UserInput::customPaddingBottom)
      .Field("boundraryScreen", &UserInput::boundraryScreen)
      .Field("allowXAxis", &UserInput::allowXAxis)
      .Field("allowLeft", &UserInput::allowLeft)
      .Field("allowRight", &UserInput::allowRight)
      .Field("allowYAxis", &UserInput::allowYAxis)
      .Field("allowUp", &UserInput::allowUp)
      .Field("allowDown", &UserInput::allowDown)
      .Field("interactable", &UserInput::interactable)
      .Method("SetInteractable", &UserInput::SetInteractable)
      .Method("Move", &UserInput::Move)
      .Method("SaveStartPosition", &UserInput::SaveStartPosition)
      .Method("SetActive", &UserInput::SetActive)
      .Method("RemoveAllListeners", &UserInput::RemoveAllListeners)
      .Method("ModifyCollsionRaduis", &UserInput::ModifyCollsionRaduis)
      .Method("ModifyCollisionSize", &UserInput::ModifyCollisionSize);
}

}  // namespace Vorlin::Module::Input
