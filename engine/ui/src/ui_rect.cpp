/*
 * Places a UI rectangle inside its parent's rectangle from anchors, pivot, anchored position and
 * size, and writes the result to the transform's local x and y. The transform can also be moved
 * directly, so Apply records what it last wrote and Sync compares against that record, turning a
 * difference into a new anchored position. Code that reads or replaces the placement must
 * therefore run Sync before Apply. Size changes and layout passes go down the tree through
 * LayoutChildren, while LocalRect and ParentRect work out the same rectangles by walking up.
 */
#include "engine/ui/ui_rect.h"

#include "engine/game_object.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "ui_state.h"

namespace engine::ui {
namespace {

// A root canvas on the object sets its rectangle; the rectangle's own fields are then unused.
const Canvas* DrivingCanvas(const GameObject* object) {
  const Canvas* canvas = object->GetComponent<Canvas>();
  // A nested or disabled canvas does not drive the rectangle, so the anchors and size count again.
  return canvas && canvas->enabled() && canvas->IsRoot() ? canvas : nullptr;
}

// A canvas of 800 by 600 gives x -400, y -300, so the origin is its middle.
Rect CenteredRect(Vec2 size) { return {-0.5f * size.x, -0.5f * size.y, size.x, size.y}; }

ObjectHandle ParentHandle(const Transform* t) { return t->Parent() ? t->Parent()->Handle() : ObjectHandle{}; }

}  // namespace

void UIRect::SetAnchorMin(Vec2 anchor) {
  // Takes in a direct move of the transform first; Apply would otherwise write the old anchored
  // position over it. The other setters that keep the anchored position do the same.
  Sync();
  anchorMin_ = anchor;
  Apply();
  Resized();
}

void UIRect::SetAnchorMax(Vec2 anchor) {
  Sync();
  anchorMax_ = anchor;
  Apply();
  Resized();
}

void UIRect::SetPivot(Vec2 pivot) {
  Sync();
  pivot_ = pivot;
  Apply();
  Resized();
}

Vec2 UIRect::AnchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

void UIRect::SetAnchoredPosition(Vec2 position) {
  // No Sync here: the old position is replaced anyway, and Apply renews the record. The size does
  // not depend on the position, so the children need no new layout.
  anchoredPosition_ = position;
  Apply();
}

Vec3 UIRect::AnchoredPosition3D() const {
  Vec2 p = AnchoredPosition();
  return {p.x, p.y, transform()->LocalPosition().z};
}

void UIRect::SetAnchoredPosition3D(Vec3 position) {
  const Vec3 local = transform()->LocalPosition();
  // z goes in first, because Apply reads the local position again and keeps its z.
  transform()->SetLocalPosition({local.x, local.y, position.z});
  SetAnchoredPosition(position.xy());
}

void UIRect::SetSizeDelta(Vec2 size) {
  Sync();
  sizeDelta_ = size;
  Apply();
  Resized();
}

Vec2 UIRect::Size() const {
  const Rect r = LocalRect();
  return {r.width, r.height};
}

void UIRect::SetSize(Vec2 size) {
  const Rect parent = ParentRect();
  // Solves SizeIn for the size delta: with a parent 200 wide and anchors 0.25 to 0.75 the anchors
  // span 100, so a wanted width of 120 stores 20.
  SetSizeDelta(size - Vec2(parent.width * (anchorMax_.x - anchorMin_.x),
                           parent.height * (anchorMax_.y - anchorMin_.y)));
}

Vec2 UIRect::SizeIn(const Rect& parent) const {
  return Vec2(parent.width * (anchorMax_.x - anchorMin_.x), parent.height * (anchorMax_.y - anchorMin_.y)) +
         sizeDelta_;
}

Vec2 UIRect::ReferencePoint(const Rect& parent) const {
  // The point the anchored position is measured from: the pivot's share of the way between the
  // anchors. A parent from x -100, 200 wide, with anchors 0.25 and 0.75 gives 0 for pivot 0.5 and
  // -50 for pivot 0.
  return {parent.x + parent.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
          parent.y + parent.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

Rect UIRect::LocalRect() const {
  if (const Canvas* canvas = DrivingCanvas(gameObject())) return CenteredRect(canvas->Size());
  return LocalRectIn(ParentRect());
}

Rect UIRect::LocalRectIn(const Rect& parentRect) const {
  if (const Canvas* canvas = DrivingCanvas(gameObject())) return CenteredRect(canvas->Size());
  const Vec2 size = SizeIn(parentRect);
  // The pivot is the local origin: a width of 100 with pivot 0.25 runs from -25 to 75.
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect UIRect::ParentRect() const {
  const Transform* parent = transform()->Parent();
  if (!parent) return {};
  // Climbs through LocalRect until a driving canvas or a parent without a rectangle ends the
  // chain.
  if (const UIRect* rect = parent->GetComponent<UIRect>()) return rect->LocalRect();
  if (const Canvas* canvas = DrivingCanvas(parent->gameObject())) return CenteredRect(canvas->Size());
  return {};
}

std::array<Vec3, 4> UIRect::WorldCorners() const {
  const Rect r = LocalRect();
  const Transform* t = transform();
  // Corner order: low x and low y, high x and low y, high x and high y, low x and high y.
  return {t->TransformPoint({r.x, r.y, 0}), t->TransformPoint({r.xMax(), r.y, 0}),
          t->TransformPoint({r.xMax(), r.yMax(), 0}), t->TransformPoint({r.x, r.yMax(), 0})};
}

Canvas* UIRect::RootCanvas() const {
  Canvas* root = nullptr;
  for (const Transform* t = transform(); t; t = t->Parent()) {
    Canvas* canvas = t->GetComponent<Canvas>();
    // Overwritten on the way up, so the topmost enabled canvas wins.
    if (canvas && canvas->enabled()) root = canvas;
  }
  return root;
}

bool UIRect::ScreenToLocal(Vec2 screen, Vec2& local) const {
  const Canvas* canvas = RootCanvas();
  if (!canvas) return false;
  const auto inverse = WorldAffine(*transform()).Inverse();
  // A transform without an inverse, such as one scaled to zero, has no local point; `local` is
  // then left untouched.
  if (!inverse) return false;
  local = inverse->Apply(canvas->ScreenToWorld(screen).xy());
  return true;
}

bool UIRect::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local;
  return ScreenToLocal(screen, local) && LocalRect().Contains(local);
}

void UIRect::Sync() const {
  // Before the first Apply there is no record to compare with.
  if (!placed_) return;
  const Vec3 local = transform()->LocalPosition();
  const bool moved = local.x != placedLocal_.x || local.y != placedLocal_.y;
  const ObjectHandle parent = ParentHandle(transform());
  if (parent != placedParent_) {
    // Reparented: measured from the new parent from now on.
    placedParent_ = parent;
    // Must come before the subtraction below, which needs the new parent's reference. If the local
    // position is unchanged, the anchored position keeps its value.
    placedReference_ = ReferencePoint(ParentRect());
  }
  if (!moved) return;
  // With reference 10 and a piece placed at 30, a direct move to 45 changes the anchored position
  // from 20 to 35.
  anchoredPosition_ = local.xy() - placedReference_;
  placedLocal_ = local.xy();
}

void UIRect::Apply(const Rect& parentRect) {
  if (DrivingCanvas(gameObject())) return;
  const Vec2 reference = ReferencePoint(parentRect);
  const Vec2 wanted = reference + anchoredPosition_;
  const Vec3 local = transform()->LocalPosition();
  if (local.x != wanted.x || local.y != wanted.y)
    transform()->SetLocalPosition({wanted.x, wanted.y, local.z});
  placed_ = true;
  placedLocal_ = wanted;
  placedReference_ = reference;
  placedParent_ = ParentHandle(transform());
}

void UIRect::Resized() { detail::LayoutChildren(transform(), LocalRect()); }

Rect UIRect::Layout(const Rect& parentRect) {
  Sync();
  // Uses the rectangle handed down, which saves climbing to the parent again.
  Apply(parentRect);
  return LocalRectIn(parentRect);
}

void UIRect::OnCreate() {
  // A copy placed by Instantiate at a world position keeps that place.
  if (cloned_) {
    const Vec3 local = transform()->LocalPosition();
    if (local.x != clonedLocal_.x || local.y != clonedLocal_.y) {
      // Without this, Apply would put the copy back at the anchored position taken from the
      // original.
      anchoredPosition_ = local.xy() - ReferencePoint(ParentRect());
    }
  }
  Apply();
}

void UIRect::OnCloned(const Component& original) {
  const auto& source = static_cast<const UIRect&>(original);
  // Brings the original's anchored position up to date before it is taken over.
  source.Sync();
  anchoredPosition_ = source.anchoredPosition_;
  cloned_ = true;
  clonedLocal_ = source.transform()->LocalPosition().xy();
}

void UIRect::Reflect(TypeBuilder<UIRect>& t) {
  t.Field("anchorMin", &UIRect::anchorMin_)
      .Field("anchorMax", &UIRect::anchorMax_)
      .Field("pivot", &UIRect::pivot_)
      .Field("anchoredPosition", &UIRect::anchoredPosition_)
      .Field("sizeDelta", &UIRect::sizeDelta_)
      .Method("SetAnchoredPosition", &UIRect::SetAnchoredPosition)
      .Method("SetSizeDelta", &UIRect::SetSizeDelta);
}

namespace detail {

void LayoutChildren(Transform* parent, const Rect& parentRect) {
  const int count = parent->ChildCount();
  for (int i = 0; i < count; ++i) {
    Transform* child = parent->GetChild(i);
    GameObject* object = child->gameObject();
    // Skips the whole subtree, not just this object.
    if (!object->ActiveInHierarchy() || object->IsDestroyed()) continue;
    UIRect* rect = object->GetComponent<UIRect>();
    // The child is placed first, since its rectangle is what its own children are laid out in. An
    // object without a UIRect hands down a default rectangle.
    LayoutChildren(child, rect ? rect->Layout(parentRect) : Rect{});
  }
}

}  // namespace detail
}  // namespace engine::ui
