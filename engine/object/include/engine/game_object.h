#pragma once
// GameObject: a named node of the world with a Transform and components. Created with
// GameObject::Create and owned by the world; destroy it with engine::Destroy.
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Transform;

class GameObject final : public Object {
 public:
  // An active object at the root (parent null) or under `parent`, in the current scene.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  Transform* transform() const { return transform_; }

  const std::string& Name() const override { return name_; }
  void SetName(std::string name) override { name_ = std::move(name); }
  // "Root/Panel/Button", for log lines and scene-data references.
  std::string Path() const;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Runs OnCreate/OnEnable (parent first) or OnDisable down the subtree as the effective state
  // changes; deactivation also stops the routines of its components.
  void SetActive(bool active);

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Whether its root is kept across scene loads.
  bool IsPersistent() const;

  // Adds a T; its OnCreate/OnEnable run inside the call when the object is active in the hierarchy.
  // Asking for a Transform returns the existing one.
  template <class T> T* AddComponent();

  // Lookups by type, including base classes and interfaces. Components destroyed on their own are
  // skipped at once; on an object being destroyed they stay findable until the sweep, so OnDisable
  // and OnDestroy handlers can still reach their siblings.
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  // Self first, then depth-first in child order; objects inactive in the hierarchy are skipped
  // unless includeInactive.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Self, then each parent up to the root.
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;

  // Every component in creation order, including destroy-marked ones until the sweep.
  size_t ComponentCount() const { return components_.size(); }
  Component* ComponentAt(size_t i) const { return components_[i].get(); }

  // Calls every registered operation named `method` on this object's components, passing `arg`
  // to operations that take a string and nothing to those that take no argument. Objects inactive
  // in the hierarchy receive nothing; no receiver at all is a log line.
  void SendMessage(const std::string& method, const std::string& arg = {});

  // The first object active in the hierarchy with this name (or "A/B/C" path from a root), scene
  // objects before persistent ones; nullptr when none.
  static GameObject* Find(std::string_view name);
  // The first component of type T across loaded scenes and persistent objects, in tree order.
  template <class T> static T* FindObjectOfType(bool includeInactive = false);
  template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  // Tree walks without allocation. `visit` returns true to stop; the walk then returns true.
  using Visitor = bool (*)(GameObject*, void*);
  bool VisitTree(bool includeInactive, Visitor visit, void* context) const;
  static bool VisitAll(bool includeInactive, Visitor visit, void* context);
  template <class F> bool ForEachInTree(bool includeInactive, F&& f) const {
    return VisitTree(includeInactive, &Thunk<std::remove_reference_t<F>>, &f);
  }
  template <class F> static bool ForEachObject(bool includeInactive, F&& f) {
    return VisitAll(includeInactive, &Thunk<std::remove_reference_t<F>>, &f);
  }

 private:
  friend struct detail::Lifecycle;
  friend class Transform;
  friend class Component;
  GameObject(std::string name);

  template <class F> static bool Thunk(GameObject* g, void* f) { return (*static_cast<F*>(f))(g); }
  static bool Findable(const Component* c) { return !c->IsDestroyed() || c->gameObject()->IsDestroyed(); }
  Component* Attach(std::unique_ptr<Component> component);
  GameObject* ParentObject() const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool persistent_ = false;  // meaningful on roots
  bool building_ = false;    // inside a scene load or clone: hooks wait for the build to finish
  int storageIndex_ = -1;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

// ---- templates ----

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  if constexpr (std::is_same_v<T, Transform>) {
    return transform_;
  } else {
    return static_cast<T*>(Attach(std::make_unique<T>()));
  }
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (!Findable(c.get())) continue;
    if (T* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (!Findable(c.get())) continue;
    if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  ForEachInTree(includeInactive, [&](GameObject* g) { return (found = g->GetComponent<T>()) != nullptr; });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  ForEachInTree(includeInactive, [&](GameObject* g) {
    for (const auto& c : g->components_) {
      if (!Findable(c.get())) continue;
      if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return false;
  });
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* g = this; g; g = g->ParentObject()) {
    if (!includeInactive && !g->activeInHierarchy_) continue;
    if (T* t = g->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  ForEachObject(includeInactive, [&](GameObject* g) { return (found = g->GetComponent<T>()) != nullptr; });
  return found;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  ForEachObject(includeInactive, [&](GameObject* g) {
    for (const auto& c : g->components_) {
      if (c->IsDestroyed()) continue;
      if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return false;
  });
  return out;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine

// Everyone who holds a GameObject uses its Transform.
#include "engine/transform.h"
