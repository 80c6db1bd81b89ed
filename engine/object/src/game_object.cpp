/*
 * Gives game objects their naming, activation, component, message and search operations. Work that
 * changes state goes through Lifecycle, which keeps the flags and runs the hooks, while searches
 * walk the transform hierarchy from the roots in the shared world state. Destroyed objects stay in
 * that hierarchy until the sweep frees them, which is why the walks and lookups test for them.
 */
#include "engine/game_object.h"

#include "engine/log.h"
#include "engine/reflect.h"
#include "engine/transform.h"
#include "world_state.h"

#include <exception>

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return detail::Lifecycle::NewObject(std::move(name), parent, false);
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (Transform* t = transform_->Parent(); t; t = t->Parent()) path = t->gameObject()->Name() + "/" + path;
  return path;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // The own flag must change first, since RefreshActive derives the effective state of the whole
  // subtree from it.
  activeSelf_ = active;
  detail::Lifecycle::RefreshActive(*this);
}

// Just the root's flag counts, so a child moved under another root takes over that root's
// persistence.
bool GameObject::IsPersistent() const { return transform_->Root()->gameObject()->persistent_; }

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = detail::Lifecycle::AttachBuilt(*this, std::move(component));
  // On an inactive or unfinished object the hooks wait for activation. A hook that destroys the
  // component merely marks it, so the pointer returned below still refers to an object.
  if (!building_ && activeInHierarchy_ && !IsDestroyed()) {
    detail::Lifecycle::CreateIfDue(*c);
    detail::Lifecycle::UpdateEnabledState(*c);
  }
  return c;
}

GameObject* GameObject::ParentObject() const {
  Transform* p = transform_->Parent();
  return p ? p->gameObject() : nullptr;
}

void GameObject::SendMessage(const std::string& method, const std::string& arg) {
  if (IsDestroyed()) return;
  if (!activeInHierarchy_) {
    LogWarning("SendMessage \"{}\" to inactive \"{}\": dropped", method, Path());
    return;
  }
  int receivers = 0;
  const Value value{arg};
  // Goes by index because a receiver may attach components and reallocate the list. Each component
  // that has the method is called, not just the first.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->IsDestroyed()) continue;
    const TypeInfo* type = Registry::TypeOf(*c);
    if (!type) continue;
    void* self = type->fromObject(c);
    // FindMethod moves self to the base class part that declares the method, which is the pointer
    // call needs.
    const MethodInfo* m = type->FindMethod(method, &self);
    if (!m) continue;
    // Counted before the argument check, so a mismatch is not reported a second time as a missing
    // receiver.
    ++receivers;
    if (m->arg != ArgKind::None && m->arg != ArgKind::String) {
      LogError("SendMessage \"{}\" to \"{}\": {}.{} does not take a string", method, Path(), type->name, method);
      continue;
    }
    std::string error;
    try {
      if (!m->call(self, value, error)) LogError("SendMessage \"{}\" to \"{}\": {}", method, Path(), error);
    } catch (const std::exception& e) {
      LogError("SendMessage \"{}\" to \"{}\": {}.{} threw: {}", method, Path(), type->name, method, e.what());
    }
  }
  if (receivers == 0) LogError("SendMessage \"{}\": no receiver on \"{}\"", method, Path());
}

namespace {
bool Visit(const GameObject* g, bool includeInactive, bool skipDestroyed, GameObject::Visitor visit, void* context) {
  if (skipDestroyed && g->IsDestroyed()) return false;
  // Pruning the whole subtree is right here, because nothing below an inactive object is active in
  // the hierarchy.
  if (!includeInactive && !g->ActiveInHierarchy()) return false;
  // A visitor returning true ends the entire walk, and that true is passed up through each level.
  if (visit(const_cast<GameObject*>(g), context)) return true;
  const Transform* t = g->transform();
  for (int i = 0; i < t->ChildCount(); ++i)
    if (Visit(t->GetChild(i)->gameObject(), includeInactive, skipDestroyed, visit, context)) return true;
  return false;
}
}  // namespace

bool GameObject::VisitTree(bool includeInactive, Visitor visit, void* context) const {
  // Destroy-marked objects are skipped, except in a walk that starts on one (its own handlers).
  return Visit(this, includeInactive, !IsDestroyed(), visit, context);
}

bool GameObject::VisitAll(bool includeInactive, Visitor visit, void* context) {
  auto& roots = detail::State().roots;
  for (int pass = 0; pass < 2; ++pass) {  // scene objects, then persistent ones
    for (size_t i = 0; i < roots.size(); ++i) {
      GameObject* root = roots[i]->gameObject();
      if (root->persistent_ != (pass == 1)) continue;
      if (Visit(root, includeInactive, true, visit, context)) return true;
    }
  }
  return false;
}

GameObject* GameObject::Find(std::string_view name) {
  if (name.empty()) return nullptr;
  if (name.find('/') != std::string_view::npos) {
    std::string_view path = name.front() == '/' ? name.substr(1) : name;
    size_t slash = path.find('/');
    // "/A/B/C" is cut to "A/B/C"; first is then "A" and "B/C" is looked up below that root.
    // Without a further slash, first is the whole path.
    std::string_view first = path.substr(0, slash);
    std::vector<GameObject*> roots;
    World::Roots(roots);
    for (GameObject* root : roots) {
      if (root->IsDestroyed() || root->Name() != first) continue;
      Transform* t = slash == std::string_view::npos ? root->transform() : root->transform()->Find(path.substr(slash + 1));
      // An inactive or missing match does not end the search, as a later root may carry the same
      // name.
      if (t && t->gameObject()->ActiveInHierarchy()) return t->gameObject();
    }
    return nullptr;
  }
  GameObject* found = nullptr;
  ForEachObject(false, [&](GameObject* g) {
    if (g->Name() != name) return false;
    found = g;
    return true;
  });
  return found;
}

}  // namespace engine
