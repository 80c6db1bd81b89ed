#pragma once
// Ref<T>: a weak, generation-checked handle to an object or component. Store these, never raw
// pointers, in anything that outlives a call (fields, tweens, callbacks, caches).
#include "engine/object.h"

#include <cstddef>
#include <functional>
#include <type_traits>

namespace engine {

template <class T>
class Ref {
 public:
  using element_type = T;

  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: "none" reads naturally as nullptr
  Ref(T* target) {        // NOLINT: implicit, like assigning a pointer
    if (const Object* o = target ? AsObject(target) : nullptr) handle_ = o->Handle();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT: upcasts like pointers

  // The target while it is alive and not destroy-marked; otherwise nullptr.
  T* Get() const {
    Object* o = detail::Resolve(handle_);
    if (!o) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(o);
    } else {
      return dynamic_cast<T*>(o);  // interfaces that do not derive from Object
    }
  }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  void Reset() { handle_ = {}; }
  // A Ref to the same target as U, empty when the target is gone or is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  // Two Refs are equal when they name the same target (also after it is gone).
  template <class U>
  bool operator==(const Ref<U>& o) const {
    return handle_ == o.Handle();
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  ObjectHandle Handle() const { return handle_; }
  static Ref FromHandle(ObjectHandle h) {
    Ref r;
    r.handle_ = h;
    return r;
  }

 private:
  static const Object* AsObject(const T* p) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return p;
    } else {
      return dynamic_cast<const Object*>(p);
    }
  }
  ObjectHandle handle_;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& r) const noexcept { return std::hash<uint64_t>()(r.Handle().Key()); }
};
