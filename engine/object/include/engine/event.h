#pragma once
// Event<Args...>: a multicast callback with two listener lists.
//  - Scene-data bindings (PersistentCalls): {target, operation name, optional static argument},
//    called through the type registry. With no static argument, an operation that takes one gets
//    the event's first argument.
//  - Run-time listeners: std::functions added with AddListener, removed by id or by owner.
// Invoke calls the bindings first, then the run-time listeners, as they stood when Invoke began:
// a listener added or removed during Invoke takes effect from the next Invoke (also a nested one).
// Listeners whose owner is destroyed are skipped and dropped. A listener that throws is logged and
// the others still run. Copying an event copies its scene-data bindings only.
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/value.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

using ListenerId = uint64_t;  // 0 is never a valid id

struct PersistentCall {
  Ref<Object> target;  // a game object or a component
  std::string method;
  Value argument;      // monostate: none
};

namespace detail {
ListenerId NextListenerId();
void InvokePersistent(const std::vector<PersistentCall>& calls, const Value& dynamicArgument);
}  // namespace detail

template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event& o) : persistent_(o.persistent_) {}
  Event& operator=(const Event& o) {
    if (this != &o) persistent_ = o.persistent_;
    return *this;
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  ListenerId AddListener(std::function<void(Args...)> fn, const Object* owner = nullptr) {
    if (!fn) return 0;
    auto l = std::make_unique<Listener>();
    l->id = detail::NextListenerId();
    l->fn = std::move(fn);
    if (owner) {
      l->owner = owner->Handle();
      l->hasOwner = true;
    }
    ListenerId id = l->id;
    listeners_.push_back(std::move(l));
    return id;
  }
  bool RemoveListener(ListenerId id) {
    for (auto& l : listeners_) {
      if (l->id == id && !l->removed) {
        MarkRemoved(*l);
        Compact();
        return true;
      }
    }
    return false;
  }
  void RemoveListenersOf(const Object* owner) {
    if (!owner) return;
    for (auto& l : listeners_)
      if (l->hasOwner && l->owner == owner->Handle()) MarkRemoved(*l);
    Compact();
  }
  // Run-time listeners only; scene-data bindings stay.
  void RemoveAllListeners() {
    for (auto& l : listeners_) MarkRemoved(*l);
    Compact();
  }
  int ListenerCount() const {
    int n = 0;
    for (auto& l : listeners_) n += !l->removed;
    return n;
  }

  void Invoke(Args... args) {
    if (!persistent_.empty()) {
      if constexpr (sizeof...(Args) > 0) {
        detail::InvokePersistent(persistent_, FirstValue(args...));
      } else {
        detail::InvokePersistent(persistent_, Value{});
      }
    }
    if (listeners_.empty()) return;
    const uint32_t serial = ++serial_;
    const size_t count = listeners_.size();
    ++depth_;
    for (size_t i = 0; i < count; ++i) {
      Listener& l = *listeners_[i];
      if (l.removed && l.removedSerial < serial) continue;
      if (l.hasOwner && !detail::Resolve(l.owner)) {
        if (!l.removed) MarkRemoved(l);
        continue;
      }
      try {
        l.fn(args...);
      } catch (const std::exception& e) {
        LogError("event listener threw: {}", e.what());
      } catch (...) {
        LogError("event listener threw a non-standard exception");
      }
    }
    --depth_;
    Compact();
  }

  std::vector<PersistentCall>& PersistentCalls() { return persistent_; }
  const std::vector<PersistentCall>& PersistentCalls() const { return persistent_; }

 private:
  struct Listener {
    ListenerId id = 0;
    std::function<void(Args...)> fn;
    ObjectHandle owner;
    bool hasOwner = false;
    bool removed = false;
    uint32_t removedSerial = 0;  // Invokes up to this serial had already begun at removal
  };
  template <class A0, class... Rest>
  static Value FirstValue(const A0& a0, const Rest&...) {
    return ToValue(a0);
  }
  void MarkRemoved(Listener& l) {
    l.removed = true;
    l.removedSerial = serial_;
    needsCompact_ = true;
  }
  // Entries are erased only outside Invoke, so a running listener is never freed or moved.
  void Compact() {
    if (depth_ > 0 || !needsCompact_) return;
    std::erase_if(listeners_, [](const std::unique_ptr<Listener>& l) { return l->removed; });
    needsCompact_ = false;
  }

  std::vector<PersistentCall> persistent_;
  std::vector<std::unique_ptr<Listener>> listeners_;
  uint32_t serial_ = 0;
  int depth_ = 0;
  bool needsCompact_ = false;
};

}  // namespace engine
