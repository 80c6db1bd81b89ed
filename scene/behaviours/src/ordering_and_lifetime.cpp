/*
 * Decides drawing order by height, by side, by another sprite or by progress along a path, and
 * ties actions to the start or end of an object's life. The path classes share
 * PathWaypointListener, which subscribes to a path tween at start and passes each waypoint index
 * to the OnWaypoint of the class in use. Some classes at the end add nothing here but the fields
 * that scene data fills.
 */
#include "scene/behaviours/ordering_and_lifetime.h"

#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "scene/behaviours/look_effects.h"

#include <algorithm>

void ZOrderByPositionY::OnCreate() {
  engine::Camera* camera = engine::Camera::Main();
  // Read once, so later changes of the camera size do not reach the order. Without a camera the
  // size counts as 0.
  _orthoSize = camera ? camera->orthographicSize : 0;
  if (!camera) engine::LogWarning("ZOrderByPositionY {}: no main camera", gameObject()->Path());
  UpdateZOrder();
}

void ZOrderByPositionY::UpdateZOrder() {
  if (auto* r = targetRenderer.Get())
    r->sortingOrder = defaultAdd + int((_orthoSize - transform()->Position().y) * multiple);
}

void ZOrderByPositionY::OnLateUpdate() {
  // Done in the late update so that moves made in this frame's ordinary updates are already
  // included.
  if (updateOrder) UpdateZOrder();
}

// If no child has the name in findItem, the present target is kept.
void ZOrderByPositionY::FindSpriteRenderer() {
  if (engine::Transform* t = transform()->Find(findItem))
    targetRenderer = t->gameObject()->GetComponent<engine::SpriteRenderer>();
}

void ZOrderByPositionY::Reflect(engine::TypeBuilder<ZOrderByPositionY>& t) {
  t.Field("targetRenderer", &ZOrderByPositionY::targetRenderer)
      .Field("multiple", &ZOrderByPositionY::multiple)
      .Field("defaultAdd", &ZOrderByPositionY::defaultAdd)
      .Field("updateOrder", &ZOrderByPositionY::updateOrder)
      .Field("findItem", &ZOrderByPositionY::findItem)
      .Method("UpdateZOrder", &ZOrderByPositionY::UpdateZOrder)
      .Method("FindSpriteRenderer", &ZOrderByPositionY::FindSpriteRenderer);
}

void ZOrderFlipByPositionX::OnUpdate() {
  // A position exactly at conditionX takes smallerZ.
  if (auto* r = targetRenderer.Get())
    r->sortingOrder = transform()->Position().x > conditionX ? biggerZ : smallerZ;
}

void ZOrderFlipByPositionX::Reflect(engine::TypeBuilder<ZOrderFlipByPositionX>& t) {
  t.Field("conditionX", &ZOrderFlipByPositionX::conditionX)
      .Field("smallerZ", &ZOrderFlipByPositionX::smallerZ)
      .Field("biggerZ", &ZOrderFlipByPositionX::biggerZ)
      .Field("targetRenderer", &ZOrderFlipByPositionX::targetRenderer);
}

void UpdateFollowZOrder::OnStart() {
  swfClip = GetComponent<engine::FrameClip>();
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void UpdateFollowZOrder::OnUpdate() {
  auto* t = target.Get();
  if (!t) return;
  // An object may carry a clip, a sprite or both; each one found at start gets the target's order
  // plus offset.
  if (auto* c = swfClip.Get()) c->SetSortingOrder(t->sortingOrder + offset);
  if (auto* r = spriteRenderer.Get()) r->sortingOrder = t->sortingOrder + offset;
}

void UpdateFollowZOrder::Reflect(engine::TypeBuilder<UpdateFollowZOrder>& t) {
  t.Field("target", &UpdateFollowZOrder::target).Field("offset", &UpdateFollowZOrder::offset);
}

void PathWaypointListener::OnStart() {
  // A tween set in the data takes precedence; only an empty field falls back to the one on this
  // object.
  if (!pathTween) pathTween = GetComponent<engine::TweenComponent>();
  auto* path = pathTween.Get();
  if (!path) {
    engine::LogWarning("{} {}: no path tween to listen to", TypeName(), gameObject()->Path());
    return;
  }
  path->onWaypoint.AddListener([this](int index) { OnWaypoint(index); }, this);
}

void EventByPath::OnWaypoint(int index) {
  // Fires whenever the index is reported, so a path that passes this waypoint again raises the
  // event again.
  if (index == pathIndex) onEvent.Invoke();
}

void EventByPath::Reflect(engine::TypeBuilder<EventByPath>& t) {
  t.Field("onEvent", &EventByPath::onEvent)
      .Field("pathIndex", &EventByPath::pathIndex)
      .Field("pathTween", &EventByPath::pathTween);
}

void ZOrderInfo::Reflect(engine::TypeBuilder<ZOrderInfo>& t) {
  t.Field("pathIndex", &ZOrderInfo::pathIndex).Field("zOrder", &ZOrderInfo::zOrder);
}

void ZOrderByPath::OnWaypoint(int index) {
  // If two entries name the same waypoint, the first in the list wins.
  auto it = std::find_if(changeZOrderInfoList.begin(), changeZOrderInfoList.end(),
                         [index](const ZOrderInfo& z) { return z.pathIndex == index; });
  if (it != changeZOrderInfoList.end()) VorlinExtensionMethod::SetZOrder(gameObject(), it->zOrder);
}

void ZOrderByPath::Reflect(engine::TypeBuilder<ZOrderByPath>& t) {
  t.Field("pathTween", &ZOrderByPath::pathTween)
      .Field("changeZOrderInfoList", &ZOrderByPath::changeZOrderInfoList);
}

// Turns the object through its ToggleFlip and sets no sorting order, whatever the class name
// suggests. An index listed twice still flips once, and without a ToggleFlip nothing happens.
void ZOrderByFlip::OnWaypoint(int index) {
  if (std::find(flipPointIndexList.begin(), flipPointIndexList.end(), index) == flipPointIndexList.end())
    return;
  if (auto* flip = GetComponent<ToggleFlip>()) flip->Play();
}

void ZOrderByFlip::Reflect(engine::TypeBuilder<ZOrderByFlip>& t) {
  t.Field("pathTween", &ZOrderByFlip::pathTween)
      .Field("flipPointIndexList", &ZOrderByFlip::flipPointIndexList);
}

void LifeTime::OnUpdate() {
  // timer is also a scene field, so it can start ahead: sec 3 with timer 1 leaves 2 seconds. A sec
  // of 0 ends the object at its first update.
  timer += engine::Time::DeltaTime();
  if (timer >= sec) engine::Destroy(gameObject());
}

void LifeTime::Reflect(engine::TypeBuilder<LifeTime>& t) {
  t.Field("sec", &LifeTime::sec).Field("timer", &LifeTime::timer);
}

// Measures no time: the event fires once, when the component starts.
void LifeTimeEvent::OnStart() { startEvent.Invoke(); }

void LifeTimeEvent::Reflect(engine::TypeBuilder<LifeTimeEvent>& t) {
  t.Field("startEvent", &LifeTimeEvent::startEvent);
}

// Passes the end of this object on to the listed ones; those already gone are skipped.
void KillObjectAtDestroyed::OnDestroy() {
  for (auto& o : killTargetList)
    if (auto* g = o.Get()) engine::Destroy(g);
}

void KillObjectAtDestroyed::Reflect(engine::TypeBuilder<KillObjectAtDestroyed>& t) {
  t.Field("killTargetList", &KillObjectAtDestroyed::killTargetList);
}

// Puts a new object of the same name between this one and its old parent, so that the wrapper
// carries the position and this object sits at its local zero. Every call adds another layer.
void MakeEmptyParent::Make() {
  engine::Transform* own = transform();
  engine::GameObject* parent = engine::GameObject::Create(gameObject()->Name(), own->Parent());
  // The wrapper must be in place before the reparenting. Otherwise setting the local position to
  // zero below would make the object jump to wherever the wrapper was.
  parent->transform()->SetPosition(own->Position());
  own->SetParent(parent->transform(), true);
  own->SetLocalPosition({0, 0, 0});
}

void MakeEmptyParent::Reflect(engine::TypeBuilder<MakeEmptyParent>& t) {
  t.Method("Make", &MakeEmptyParent::Make);
}

// Runs only when called; the scale field has no effect by itself.
void SetupScale::Setup() { transform()->SetLocalScale(scale); }

void SetupScale::Reflect(engine::TypeBuilder<SetupScale>& t) {
  t.Field("scale", &SetupScale::scale).Method("Setup", &SetupScale::Setup);
}

void Dark::Reflect(engine::TypeBuilder<Dark>& t) { t.Field("darkImage", &Dark::darkImage); }

void CustomColliderOrder::Reflect(engine::TypeBuilder<CustomColliderOrder>& t) {
  t.Field("layer", &CustomColliderOrder::layer).Field("order", &CustomColliderOrder::order);
}

void FindChildBone::Reflect(engine::TypeBuilder<FindChildBone>& t) {
  t.Field("chrRoot", &FindChildBone::chrRoot).Field("boneNumber", &FindChildBone::boneNumber);
}

void FixedAlpha::Reflect(engine::TypeBuilder<FixedAlpha>& t) { t.Field("alpha", &FixedAlpha::alpha); }
