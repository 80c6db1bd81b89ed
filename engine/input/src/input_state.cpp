/*
 * Replays queued device events into the state one frame sees. BeginFrame drops the last frame's
 * transitions, feeds events to Apply until one answers false, then works out each touch's movement
 * and phase. True from Apply means the event is used up, even if it was ignored; false keeps it at
 * the head of the queue, and everything behind it waits too, which preserves the order. Nothing
 * here locks, so Queue and BeginFrame must not run at the same time.
 */
#include "engine/input/input_state.h"

#include "engine/log.h"

#include <algorithm>

namespace engine {

InputState::InputState() {
  queue_.reserve(64);
  touches_.reserve(kMaxTouches);
  lifecycle_.reserve(8);
}

void InputState::Queue(const InputEvent& event) { queue_.push_back(event); }

void InputState::Clear() {
  queue_.clear();
  head_ = 0;
  touches_.clear();
  lifecycle_.clear();
  held_ = down_ = up_ = {};
  keyHeld_ = keyDown_ = keyUp_ = {};
  mouse_ = {};
  // A backend that reported no mouse has to say so again after Clear.
  mousePresent_ = true;
  focus_ = true;
  background_ = false;
}

// The pointer leads into touches_, whose elements shift when BeginFrame removes finished ones, so
// it should not be held into the next frame.
const Touch* InputState::FindTouch(int fingerId) const {
  for (const TouchRecord& r : touches_)
    if (r.touch.fingerId == fingerId) return &r.touch;
  return nullptr;
}

InputState::TouchRecord* InputState::Find(int fingerId) {
  for (TouchRecord& r : touches_)
    if (r.touch.fingerId == fingerId) return &r;
  return nullptr;
}

static bool IsOver(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

void InputState::BeginFrame() {
  // Held states stay. With the transitions cleared here and the touch phases reset below, the
  // first queued event cannot be refused, so a waiting queue advances by at least one event per
  // frame.
  down_ = up_ = {};
  keyDown_ = keyUp_ = {};
  lifecycle_.clear();
  std::erase_if(touches_, [](const TouchRecord& r) { return IsOver(r.touch.phase); });
  for (TouchRecord& r : touches_) {
    // Has to happen before events are applied: a touch still marked Began would make ApplyTouch
    // hold back its moves and its end once more.
    r.touch.phase = TouchPhase::Stationary;
    r.frameStart = r.touch.position;
  }

  // Events queued while this runs (there are none today) would simply wait for the next frame.
  const size_t end = queue_.size();
  while (head_ < end && Apply(queue_[head_])) ++head_;
  if (head_ == queue_.size()) {
    queue_.clear();
    head_ = 0;
  } else if (head_ > 0) {
    // Only the applied events are removed; the refused one becomes the first of the next frame.
    queue_.erase(queue_.begin(), queue_.begin() + std::ptrdiff_t(head_));
    head_ = 0;
  }

  for (TouchRecord& r : touches_) {
    Touch& t = r.touch;
    // Measured over the whole frame, not per event: moves from x 10 to 12 and on to 15 give a
    // delta of 5. A finger that returns to its start stays Stationary.
    t.deltaPosition = t.phase == TouchPhase::Began ? Vec2{} : t.position - r.frameStart;
    if (t.phase == TouchPhase::Stationary && !(t.position == r.frameStart)) t.phase = TouchPhase::Moved;
  }
}

bool InputState::Apply(const InputEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::MouseMove:
      // A press or release is read where it happened: moves after it wait for the next frame.
      for (int b = 0; b < kMouseButtonCount; ++b)
        if (down_[b] || up_[b]) return false;
      mouse_ = e.position;
      return true;
    case K::MousePress:
      if (!ValidButton(e.id)) {
        LogWarning("input: mouse button {} is not one the game reads; ignored", e.id);
        return true;
      }
      // Press, release and press queued together take three frames: down, up, and down again,
      // since the second press waits for the up flag to clear.
      if (down_[e.id] || up_[e.id]) return false;
      if (e.hasPosition) mouse_ = e.position;
      // A press of a button already held updates the position but is not a new transition.
      if (!held_[e.id]) held_[e.id] = down_[e.id] = true;
      return true;
    case K::MouseRelease:
      if (!ValidButton(e.id)) return true;
      if (down_[e.id]) return false;
      // The pointer follows even when the button was not held; only the up flag needs a held
      // button.
      if (e.hasPosition) mouse_ = e.position;
      if (held_[e.id]) {
        held_[e.id] = false;
        up_[e.id] = true;
      }
      return true;
    case K::TouchBegin:
    case K::TouchMove:
    case K::TouchEnd:
    case K::TouchCancel:
      return ApplyTouch(e);
    case K::KeyDown:
      if (!ValidKey(e.id)) return true;
      if (keyDown_[e.id] || keyUp_[e.id]) return false;
      if (!keyHeld_[e.id]) keyHeld_[e.id] = keyDown_[e.id] = true;  // auto-repeat adds nothing
      return true;
    case K::KeyUp:
      if (!ValidKey(e.id)) return true;
      // Only a fresh press makes the release wait; a second release finds the key not held and
      // does nothing.
      if (keyDown_[e.id]) return false;
      if (keyHeld_[e.id]) {
        keyHeld_[e.id] = false;
        keyUp_[e.id] = true;
      }
      return true;
    case K::Focus:
      // Repeats of the current state are dropped, but losing and regaining focus within one frame
      // records both changes, although focus_ ends as it began.
      if (focus_ != e.flag) {
        focus_ = e.flag;
        lifecycle_.push_back(e);
      }
      return true;
    case K::Background:
      if (background_ != e.flag) {
        background_ = e.flag;
        lifecycle_.push_back(e);
      }
      return true;
  }
  return true;
}

bool InputState::ApplyTouch(const InputEvent& e) {
  using K = InputEvent::Kind;
  TouchRecord* r = Find(e.id);
  if (e.kind == K::TouchBegin) {
    if (r) {
      // Reusing the record now would overwrite the Ended or Canceled phase before a frame has
      // shown it.
      if (IsOver(r->touch.phase)) return false;  // the same finger again: a new touch next frame
      r->touch.position = e.position;            // a begin for a live finger: it just moved
      return true;
    }
    // Touches that ended this frame still count, as they stay listed until the next BeginFrame.
    // Later events of an ignored finger find no record and are dropped.
    if (int(touches_.size()) >= kMaxTouches) {
      LogWarning("input: more than {} touches at once; finger {} ignored", kMaxTouches, e.id);
      return true;
    }
    touches_.push_back({Touch{e.id, e.position, {}, TouchPhase::Began}, e.position});
    return true;
  }
  if (!r || IsOver(r->touch.phase)) return true;  // unknown or finished finger
  if (e.kind == K::TouchMove) {
    if (r->touch.phase == TouchPhase::Began) return false;  // the Began frame is read where it began
    r->touch.position = e.position;
    return true;
  }
  if (r->touch.phase == TouchPhase::Began) return false;  // let the Began frame be seen first
  // An end without a position leaves the finger where it last was; one with a position still adds
  // to this frame's delta.
  if (e.hasPosition) r->touch.position = e.position;
  r->touch.phase = e.kind == K::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
  return true;
}

}  // namespace engine
