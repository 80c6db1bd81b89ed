// Drawing order and sorting layers over a tree.
#include "core/vorlin_extension_method.h"
#include "engine/anim/frame_clip.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "toolkit_tree.h"

using engine::FrameClip;
using engine::GameObject;
using engine::MeshRenderer;
using engine::SpriteRenderer;
using toolkit_detail::ObjectOf;
using toolkit_detail::Tree;
using toolkit_detail::Usable;

namespace {

// A clip sorts by the mesh renderer of its object. One without a renderer yet would get a fresh
// one at order 0, so it reads as 0 without adding anything.
int ClipOrder(FrameClip& clip) {
  MeshRenderer* renderer = clip.GetComponent<MeshRenderer>();
  return renderer ? renderer->sortingOrder : 0;
}

// Clips are shifted through their object's mesh renderer; only a clip that has none yet (it
// never drew) is shifted on its own, so nothing moves twice.
void ShiftTree(GameObject* obj, int delta) {
  // Adding the same delta everywhere keeps the drawing order within the tree: orders 2 and 5
  // shifted by 10 become 12 and 15.
  for (SpriteRenderer* r : Tree<SpriteRenderer>(obj)) r->sortingOrder += delta;
  for (MeshRenderer* r : Tree<MeshRenderer>(obj)) r->sortingOrder += delta;
  for (FrameClip* clip : Tree<FrameClip>(obj)) {
    // A missing renderer counts as order 0, so the shifted order is delta itself. This loop must
    // follow the mesh loop, or a renderer added here would be shifted a second time.
    if (!clip->GetComponent<MeshRenderer>()) clip->SetSortingOrder(delta);
  }
}

// Gives every object in the tree the same order, so differences within it are lost: children at 2
// and 5 both end at the given order.
void SetZOrderRecursiveImpl(GameObject* obj, int order) {
  VorlinExtensionMethod::SetZOrder(obj, order);
  engine::Transform* t = obj->transform();
  for (int i = 0; i < t->ChildCount(); ++i) {
    if (engine::Transform* child = t->GetChild(i)) SetZOrderRecursiveImpl(child->gameObject(), order);
  }
}

}  // namespace

// The object's own components come first, and its descendants are asked only when it has none of
// the three kinds. A missing object also gives 0, so 0 alone does not prove that an order was
// found.
int VorlinExtensionMethod::GetZOrder(const GameObject* obj) {
  if (!Usable(obj, "GetZOrder")) return 0;
  if (auto* r = obj->GetComponent<SpriteRenderer>()) return r->sortingOrder;
  if (auto* r = obj->GetComponent<MeshRenderer>()) return r->sortingOrder;
  // The object has no mesh renderer by this point, so a clip here reads as 0 and the children are
  // not searched.
  if (auto* clip = obj->GetComponent<FrameClip>()) return ClipOrder(*clip);
  return GetZOrderFirstChild(obj);
}
int VorlinExtensionMethod::GetZOrder(const engine::Component* obj) { return GetZOrder(ObjectOf(obj)); }

// The kind counts before the position: a sprite anywhere in the tree wins over a mesh renderer
// closer to the root. Inactive objects are searched too.
int VorlinExtensionMethod::GetZOrderFirstChild(const GameObject* obj) {
  if (!Usable(obj, "GetZOrderFirstChild")) return 0;
  if (auto* r = obj->GetComponentInChildren<SpriteRenderer>(true)) return r->sortingOrder;
  if (auto* r = obj->GetComponentInChildren<MeshRenderer>(true)) return r->sortingOrder;
  if (auto* clip = obj->GetComponentInChildren<FrameClip>(true)) return ClipOrder(*clip);
  return 0;
}
int VorlinExtensionMethod::GetZOrderFirstChild(const engine::Component* obj) {
  return GetZOrderFirstChild(ObjectOf(obj));
}

// Writes to each kind that is present, while GetZOrder reads only the first it finds.
void VorlinExtensionMethod::SetZOrder(GameObject* obj, int order) {
  if (!Usable(obj, "SetZOrder")) return;
  if (auto* r = obj->GetComponent<SpriteRenderer>()) r->sortingOrder = order;
  if (auto* r = obj->GetComponent<MeshRenderer>()) r->sortingOrder = order;
  if (auto* clip = obj->GetComponent<FrameClip>()) clip->SetSortingOrder(order);
}
void VorlinExtensionMethod::SetZOrder(engine::Component* obj, int order) { SetZOrder(ObjectOf(obj), order); }

void VorlinExtensionMethod::SetZOrderRecursive(GameObject* obj, int order) {
  // The root is checked before the recursion because the recursion reads its transform without a
  // test.
  if (!Usable(obj, "SetZOrderRecursive")) return;
  SetZOrderRecursiveImpl(obj, order);
}
void VorlinExtensionMethod::SetZOrderRecursive(engine::Component* obj, int order) {
  SetZOrderRecursive(ObjectOf(obj), order);
}

void VorlinExtensionMethod::IncreaseZOrder(GameObject* obj, int value) {
  if (Usable(obj, "IncreaseZOrder")) ShiftTree(obj, value);
}
void VorlinExtensionMethod::IncreaseZOrder(engine::Component* obj, int value) { IncreaseZOrder(ObjectOf(obj), value); }

void VorlinExtensionMethod::DecreaseZOrder(GameObject* obj, int value) {
  // The same shift with the sign turned, so an order of 4 decreased by 3 becomes 1.
  if (Usable(obj, "DecreaseZOrder")) ShiftTree(obj, -value);
}
void VorlinExtensionMethod::DecreaseZOrder(engine::Component* obj, int value) { DecreaseZOrder(ObjectOf(obj), value); }

// Changes only the layer name; the orders stay. Canvases are included here, though the order
// functions leave them alone.
void VorlinExtensionMethod::SetLayer(GameObject* obj, const std::string& layerName) {
  if (!Usable(obj, "SetLayer")) return;
  for (SpriteRenderer* r : Tree<SpriteRenderer>(obj)) r->sortingLayerName = layerName;
  for (MeshRenderer* r : Tree<MeshRenderer>(obj)) r->sortingLayerName = layerName;
  for (engine::ui::Canvas* c : Tree<engine::ui::Canvas>(obj)) c->sortingLayerName = layerName;
  // Clips that share an object with a mesh renderer may get the name twice, which is harmless for
  // an assignment but would not be for a shift.
  for (FrameClip* clip : Tree<FrameClip>(obj)) clip->SetSortingLayerName(layerName);
}
void VorlinExtensionMethod::SetLayer(engine::Component* obj, const std::string& layerName) {
  SetLayer(ObjectOf(obj), layerName);
}
