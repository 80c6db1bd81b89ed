/*
 * Turns each frame's mouse and touch samples into enter, exit, press, drag, release and click
 * calls on UI objects. ProcessInput gathers the samples, Process matches them to the pointers
 * remembered from earlier frames, and Step runs each through hover, press, drag and release in
 * that order. Raycast decides what lies under a point, front to back, and TopHit takes the first.
 * The pointers and the scratch lists live in one static RouterState; pointers are dropped when the
 * world's generation changes, since they refer to its objects.
 */
#include "engine/ui/pointer_router.h"

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_raycaster.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "ui_state.h"

#include <algorithm>
#include <exception>
#include <limits>

namespace engine::ui {
namespace {

// What is remembered of a mouse or finger between frames. The three targets are chosen at the
// press and kept until release, wherever the pointer goes meanwhile, except that a drag may let go
// of pressTarget early.
struct Pointer {
  int id = 0;
  bool seen = false;   // in this frame's samples
  bool known = false;  // has a position
  bool down = false;
  bool dragging = false;
  bool eligibleForClick = false;
  Vec2 position, pressPosition;
  Ref<GameObject> pressTarget, clickTarget, dragTarget;
  std::vector<Ref<GameObject>> hoverChain;  // the hovered object, then its ancestors
};

struct RouterState {
  std::vector<Pointer> pointers;
  float dragThreshold = 10;
  // Starts at a value no real generation is expected to have, so the first use counts as a new
  // world.
  uint64_t generation = std::numeric_limits<uint64_t>::max();
  // Reused every frame so steady frames allocate nothing.
  std::vector<RaycastHit> hits;
  std::vector<Canvas*> canvases;
  std::vector<Ref<GameObject>> chain;
  std::vector<PointerSample> samples;
};

RouterState& State() {
  static RouterState s;
  return s;
}

void ForgetOldWorld(RouterState& s) {
  if (s.generation == World::Generation()) return;
  s.generation = World::Generation();
  s.pointers.clear();
}

// Components of `object` that take events of interface H: active, enabled and not destroyed.
template <class H>
bool Handles(const GameObject* object) {
  const size_t count = object->ComponentCount();
  for (size_t i = 0; i < count; ++i) {
    const Component* c = object->ComponentAt(i);
    if (!c->IsDestroyed() && c->IsActiveAndEnabled() && dynamic_cast<const H*>(c)) return true;
  }
  return false;
}

// The object itself or its nearest ancestor that handles H.
template <class H>
GameObject* FindHandler(GameObject* object) {
  for (Transform* t = object ? object->transform() : nullptr; t; t = t->Parent()) {
    if (Handles<H>(t->gameObject())) return t->gameObject();
  }
  return nullptr;
}

// Calls every H of the object. The components are gathered first: a handler may add, remove or
// destroy components and objects, and a throwing handler must not stop the others.
template <class H, class Call>
void Send(GameObject* object, Call call) {
  if (!object || object->IsDestroyed()) return;
  // Not filtered by enabled state here: that is asked just before each call, so a handler can
  // still switch off a later one.
  std::vector<Ref<Component>> receivers;
  const size_t count = object->ComponentCount();
  for (size_t i = 0; i < count; ++i) {
    Component* c = object->ComponentAt(i);
    if (dynamic_cast<H*>(c)) receivers.emplace_back(c);
  }
  for (const Ref<Component>& ref : receivers) {
    Component* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    try {
      call(*dynamic_cast<H*>(c));
    } catch (const std::exception& e) {
      LogError("ui: a pointer handler of \"{}\" threw: {}", object->Path(), e.what());
    } catch (...) {
      LogError("ui: a pointer handler of \"{}\" threw a non-standard exception", object->Path());
    }
  }
}

void BuildChain(GameObject* hit, std::vector<Ref<GameObject>>& chain) {
  chain.clear();
  for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->Parent())
    chain.emplace_back(t->gameObject());
}

bool Contains(const std::vector<Ref<GameObject>>& chain, const Ref<GameObject>& object) {
  return std::find(chain.begin(), chain.end(), object) != chain.end();
}

// Whether the canvas nearest to the object (its own or an ancestor's) takes pointer hits.
bool HitTestingOn(const GameObject* object) {
  // The first enabled canvas on the way up decides, even if it has no raycaster; an outer canvas's
  // raycaster does not help a nested one. Without any canvas nothing is hit.
  for (const Transform* t = object->transform(); t; t = t->Parent()) {
    const Canvas* canvas = t->GetComponent<Canvas>();
    if (!canvas || !canvas->enabled()) continue;
    const UIRaycaster* raycaster = t->GetComponent<UIRaycaster>();
    return raycaster && raycaster->IsActiveAndEnabled();
  }
  return false;
}

// A snapshot of the pointer. Press and Drag must update the event as well as the pointer when they
// change something handlers should see.
PointerEvent MakeEvent(const Pointer& p, Vec2 delta, GameObject* hit) {
  PointerEvent e;
  e.pointerId = p.id;
  e.position = p.position;
  e.delta = delta;
  e.pressPosition = p.pressPosition;
  e.dragging = p.dragging;
  e.pressed = p.pressTarget;
  e.hovered = hit;
  return e;
}

// Compares the old and new chains and tells only the objects that differ. Moving from A to its
// sibling B under P sends an exit to A and an enter to B; P is in both chains and hears nothing. A
// null hit leaves the whole chain.
void UpdateHover(RouterState& s, Pointer& p, GameObject* hit, PointerEvent& e) {
  BuildChain(hit, s.chain);
  // The usual case of a pointer staying on the same object ends here.
  if (s.chain == p.hoverChain) return;
  for (const Ref<GameObject>& left : p.hoverChain) {
    if (left && !Contains(s.chain, left)) {
      Send<PointerExitHandler>(left.Get(), [&](PointerExitHandler& h) { h.OnPointerExit(e); });
    }
  }
  // The old chain is kept until the exits are out, so handlers that look see a consistent state.
  std::swap(p.hoverChain, s.chain);
  // After the swap s.chain holds the old chain, so this finds the objects that were not hovered
  // before.
  for (const Ref<GameObject>& entered : p.hoverChain) {
    if (entered && !Contains(s.chain, entered)) {
      Send<PointerEnterHandler>(entered.Get(), [&](PointerEnterHandler& h) { h.OnPointerEnter(e); });
    }
  }
}

// Each kind of handler is searched for separately from the hit object upwards, so the three
// targets may be different objects, such as a button inside a scroll view that takes the drag.
void Press(Pointer& p, GameObject* hit, PointerEvent& e) {
  p.down = true;
  p.dragging = false;
  p.eligibleForClick = true;
  p.pressPosition = p.position;
  e.pressPosition = p.position;
  e.dragging = false;
  GameObject* down = FindHandler<PointerDownHandler>(hit);
  GameObject* click = FindHandler<PointerClickHandler>(hit);
  GameObject* drag = FindHandler<DragHandler>(hit);
  // An object that takes only clicks still counts as pressed, so a drag of something else can let
  // go of it.
  p.pressTarget = down ? down : click;
  p.clickTarget = click;
  p.dragTarget = drag;
  e.pressed = p.pressTarget;
  if (down) Send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
  // Read through the reference again, because OnPointerDown may have destroyed the object.
  if (GameObject* d = p.dragTarget.Get()) {
    Send<PotentialDragHandler>(d, [&](PotentialDragHandler& h) { h.OnPotentialDrag(e); });
  }
}

void Drag(RouterState& s, Pointer& p, Vec2 delta, PointerEvent& e) {
  GameObject* target = p.dragTarget.Get();
  if (!target) return;
  if (!p.dragging) {
    // Measured from the press, not from the last frame, so slow movement adds up. With a threshold
    // of 10, a press at (100, 100) starts dragging at (106, 108), exactly 10 away.
    if (Vec2::Distance(p.position, p.pressPosition) < s.dragThreshold) return;
    p.dragging = true;
    e.dragging = true;
    Send<BeginDragHandler>(target, [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
    // Dragging something else than what was pressed lets go of the pressed one: no click.
    if (p.pressTarget && p.pressTarget != p.dragTarget) {
      Send<PointerUpHandler>(p.pressTarget.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(e); });
      p.eligibleForClick = false;
      p.pressTarget.Reset();
      e.pressed.Reset();
    }
    // The handlers just called may have destroyed the drag target.
    target = p.dragTarget.Get();
    if (!target) return;
    Send<DragHandler>(target, [&](DragHandler& h) { h.OnDrag(e); });
    return;
  }
  // Once dragging, a pointer that holds still sends nothing.
  if (delta != Vec2{}) Send<DragHandler>(target, [&](DragHandler& h) { h.OnDrag(e); });
}

void Release(Pointer& p, GameObject* hit, bool cancelled, PointerEvent& e) {
  // The targets are copied and the pointer is reset before any handler runs, so handlers find it
  // already up. The event was made earlier and still carries the pressed object and the dragging
  // flag.
  const Ref<GameObject> pressed = p.pressTarget, clicked = p.clickTarget, dragged = p.dragTarget;
  // The handler found under the release point must be the one found at the press. Sliding off a
  // button and back on still clicks; releasing elsewhere does not.
  const bool click =
      !cancelled && p.eligibleForClick && clicked && FindHandler<PointerClickHandler>(hit) == clicked.Get();
  const bool wasDragging = p.dragging;
  p.down = p.dragging = p.eligibleForClick = false;
  p.pressTarget.Reset();
  p.clickTarget.Reset();
  p.dragTarget.Reset();
  if (GameObject* g = pressed.Get())
    Send<PointerUpHandler>(g, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
  if (click) {
    if (GameObject* g = clicked.Get())
      Send<PointerClickHandler>(g, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
  }
  // The order is up, click, end of drag. A cancelled pointer also gets its up and end of drag, so
  // handlers can undo what they began.
  if (wasDragging) {
    if (GameObject* g = dragged.Get()) Send<EndDragHandler>(g, [&](EndDragHandler& h) { h.OnEndDrag(e); });
  }
}

void Step(RouterState& s, Pointer& p, const PointerSample& sample) {
  const bool isMouse = sample.pointerId == Input::kMousePointerId;
  // A pointer seen for the first time has no earlier position, so its delta is zero rather than a
  // jump from the origin.
  const Vec2 delta = p.known ? sample.position - p.position : Vec2{};
  p.position = sample.position;
  p.known = true;
  GameObject* hit = PointerRouter::TopHit(sample.position);
  PointerEvent e = MakeEvent(p, delta, hit);
  const bool pressNow = sample.pressed && !p.down;

  // The mouse hovers without a button; a finger hovers only while it is down.
  if (isMouse || pressNow || p.down) UpdateHover(s, p, hit, e);
  if (pressNow) Press(p, hit, e);
  // A press and its drag never share a step, but a press and release may: a tap that begins and
  // ends within one frame runs Press and then Release.
  if (p.down && !pressNow) Drag(s, p, delta, e);
  // Not being held ends the press too, so a release that was missed cannot leave the pointer stuck
  // down.
  if (p.down && (sample.released || sample.cancelled || !sample.held)) Release(p, hit, sample.cancelled, e);
  // A finger that is up leaves everything it was over.
  if (!isMouse && !p.down) UpdateHover(s, p, nullptr, e);
}

}  // namespace

GameObject* RaycastHit::Object() const { return graphic ? graphic->gameObject() : nullptr; }

void PointerRouter::Raycast(Vec2 screen, std::vector<RaycastHit>& out) {
  out.clear();
  auto& s = State();
  s.canvases.clear();
  for (const Ref<Canvas>& ref : detail::EnabledCanvases()) {
    Canvas* canvas = ref.Get();
    if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRoot() && canvas->CoversScreenPoint(screen)) {
      s.canvases.push_back(canvas);
    }
  }
  // The operands are swapped to sort from front to back, which puts the topmost canvas's hits
  // first in the result.
  std::sort(s.canvases.begin(), s.canvases.end(),
            [](const Canvas* a, const Canvas* b) { return b->DrawOrder() < a->DrawOrder(); });
  for (Canvas* canvas : s.canvases) {
    // A canvas built or a screen resized since the last layout pass is hit where it is drawn.
    canvas->LayoutTree();
    // Marks where this canvas's hits begin, so that the reversal below leaves those of canvases in
    // front alone.
    const size_t first = out.size();
    canvas->gameObject()->ForEachInTree(false, [&](GameObject* object) {
      const size_t count = object->ComponentCount();
      for (size_t i = 0; i < count; ++i) {
        auto* graphic = dynamic_cast<UIGraphic*>(object->ComponentAt(i));
        if (graphic && graphic->raycastTarget && graphic->IsActiveAndEnabled() && graphic->HitTest(screen) &&
            HitTestingOn(object) && !ScrollView::ClipsAway(object, screen)) {
          out.push_back({graphic, canvas});
        }
      }
      return false;
    });
    std::reverse(out.begin() + std::ptrdiff_t(first), out.end());  // later in the hierarchy is on top
  }
}

GameObject* PointerRouter::TopHit(Vec2 screen) {
  auto& hits = State().hits;
  Raycast(screen, hits);
  return hits.empty() ? nullptr : hits.front().Object();
}

bool PointerRouter::IsOverUI(Vec2 screen) { return TopHit(screen) != nullptr; }

bool PointerRouter::IsPointerOverUI(int pointerId) {
  if (pointerId == Input::kMousePointerId) return Input::MousePresent() && IsOverUI(Input::MousePosition());
  const Touch* touch = Input::State().FindTouch(pointerId);
  return touch && IsOverUI(touch->position);
}

// Expects the samples of all pointers at once: one that is absent is taken to have vanished.
void PointerRouter::Process(std::span<const PointerSample> samples) {
  auto& s = State();
  ForgetOldWorld(s);
  for (Pointer& p : s.pointers) p.seen = false;
  for (const PointerSample& sample : samples) {
    auto it = std::find_if(s.pointers.begin(), s.pointers.end(),
                           [&](const Pointer& p) { return p.id == sample.pointerId; });
    if (it == s.pointers.end()) {
      s.pointers.emplace_back();
      it = s.pointers.end() - 1;
      it->id = sample.pointerId;
    }
    it->seen = true;
    Step(s, *it, sample);
  }
  // Pointers that vanished without a release are let go of without a click.
  for (Pointer& p : s.pointers) {
    if (p.seen) continue;
    // Made before Release clears the targets, so the handlers still learn what was pressed.
    PointerEvent e = MakeEvent(p, {}, nullptr);
    if (p.down) Release(p, nullptr, true, e);
    UpdateHover(s, p, nullptr, e);
  }
  // The mouse stays for as long as it is sampled, keeping its position for the next delta. A
  // finger goes once it is up and its exits are sent.
  std::erase_if(s.pointers, [](const Pointer& p) {
    return !p.seen || (p.id != Input::kMousePointerId && !p.down && p.hoverChain.empty());
  });
}

void PointerRouter::ProcessInput() {
  auto& samples = State().samples;
  samples.clear();
  // A screen over the game holds the pointers: the UI sees them lifted, so nothing clicks.
  if (Input::IsPointerCaptured()) {
    // With no samples every pointer counts as vanished: cancelled, exited and removed. A button
    // still held when the capture ends does nothing until it is pressed anew.
    Process(samples);
    return;
  }
  if (Input::MousePresent()) {
    samples.push_back({Input::kMousePointerId, Input::MousePosition(), Input::GetMouseButtonDown(0),
                       Input::GetMouseButton(0), Input::GetMouseButtonUp(0), false});
  }
  const int touches = Input::TouchCount();
  for (int i = 0; i < touches; ++i) {
    const Touch t = Input::GetTouch(i);
    // Both phases mean the finger is no longer held, but only Ended is a release that can click.
    const bool ended = t.phase == TouchPhase::Ended, cancelled = t.phase == TouchPhase::Canceled;
    samples.push_back(
        {t.fingerId, t.position, t.phase == TouchPhase::Began, !ended && !cancelled, ended, cancelled});
  }
  Process(samples);
}

float PointerRouter::DragThreshold() { return State().dragThreshold; }
// At zero, a drag begins on the step after the press even without movement.
void PointerRouter::SetDragThreshold(float pixels) { State().dragThreshold = std::max(0.0f, pixels); }

int PointerRouter::TrackedPointerCount() {
  auto& s = State();
  // Otherwise pointers left from an old world would be counted until the next Process.
  ForgetOldWorld(s);
  return int(s.pointers.size());
}

void PointerRouter::Reset() { State().pointers.clear(); }

}  // namespace engine::ui
