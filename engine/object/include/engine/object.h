#pragma once
// Object: the base of everything that lives in the world (game objects and their components).
// Every object owns one slot of a global handle table; Ref<T> reaches it through that slot, so a
// stored reference never dangles: it tests false once the object is destroyed.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Component;

// Slot index plus generation: what a Ref holds. Generations start at 1, so {} never resolves.
struct ObjectHandle {
  uint32_t index = 0;
  uint32_t generation = 0;
  constexpr bool operator==(const ObjectHandle&) const = default;
  constexpr uint64_t Key() const { return (uint64_t(generation) << 32) | index; }
};

class Object;

namespace detail {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
  bool live = false;  // false from the moment of Destroy, before the memory goes
};
// Deliberately never freed: objects may be released during static destruction.
inline std::vector<Slot>& Slots() {
  static auto* slots = new std::vector<Slot>();
  return *slots;
}
// The object in a slot if the generation matches and it is not destroy-marked.
inline Object* Resolve(ObjectHandle h) {
  auto& slots = Slots();
  if (h.index >= slots.size()) return nullptr;
  const Slot& s = slots[h.index];
  return (s.generation == h.generation && s.live) ? s.object : nullptr;
}
// Like Resolve, but also finds destroy-marked objects whose memory is still there.
inline Object* ResolveAny(ObjectHandle h) {
  auto& slots = Slots();
  if (h.index >= slots.size()) return nullptr;
  const Slot& s = slots[h.index];
  return s.generation == h.generation ? s.object : nullptr;
}
struct Lifecycle;  // the world's access to hooks and flags
}  // namespace detail

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Unique for the life of the process; never reused.
  int GetInstanceID() const { return instanceId_; }
  // A component shares its game object's name.
  virtual const std::string& Name() const = 0;
  virtual void SetName(std::string name) = 0;
  // True from the moment Destroy is called (even a delayed one only once it fires).
  bool IsDestroyed() const { return destroyed_; }

  ObjectHandle Handle() const { return handle_; }

 protected:
  Object();

 private:
  friend struct detail::Lifecycle;
  ObjectHandle handle_;
  int instanceId_ = 0;
  bool destroyed_ = false;
};

// Destroys a game object with its whole subtree, or a single component. The target is marked at
// once (Refs test false), its OnDisable (if it was active and enabled) and OnDestroy run now, and its
// memory is released at the frame's destruction sweep, so raw pointers on the current call stack
// stay valid until then. With a delay, all of that happens once that much game time has passed.
// Null or already destroyed targets are ignored; the Transform cannot be destroyed on its own.
void Destroy(Object* object, float delaySeconds = 0);

// Keeps a root object and its subtree alive across scene loads. Non-root objects are refused with
// a log line (mark their root instead).
void DontDestroyOnLoad(GameObject* object);
void DontDestroyOnLoad(Component* component);

}  // namespace engine
