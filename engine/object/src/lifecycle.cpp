// Activation, destruction and the per-frame component passes.
#include "world_state.h"

#include "engine/log.h"
#include "engine/reflect.h"
#include "engine/time.h"

#include <algorithm>
#include <exception>

namespace engine::detail {

// Built on the first call, which also registers the built-in types once, so whichever code touches
// the world first finds both ready.
WorldState& State() {
  static auto* state = new WorldState();  // never freed: objects may outlive static destruction
  static bool registered = (RegisterObjectTypes(), true);
  (void)registered;
  return *state;
}

// Calls a hook through a member pointer, so the override of the component's real class runs. An
// exception ends here as a log line, which lets the loops that call this go on to the next
// component.
void Lifecycle::Hook(Component& c, void (Component::*hook)(), const char* name) {
  try {
    (c.*hook)();
  } catch (const std::exception& e) {
    LogError("{}.{} on \"{}\" threw: {}", c.TypeName(), name, c.gameObject()->Path(), e.what());
  } catch (...) {
    LogError("{}.{} on \"{}\" threw a non-standard exception", c.TypeName(), name, c.gameObject()->Path());
  }
}

void Lifecycle::Cloned(Component& copy, const Component& original) {
  try {
    copy.OnCloned(original);
  } catch (const std::exception& e) {
    // The path logged is the original's, not the copy's.
    LogError("{}.OnCloned on \"{}\" threw: {}", copy.TypeName(), original.gameObject()->Path(), e.what());
  } catch (...) {
    LogError("{}.OnCloned on \"{}\" threw a non-standard exception", copy.TypeName(), original.gameObject()->Path());
  }
}

// Only flags the object and its handle slot; the memory stays until Sweep frees it, so raw
// pointers held by a running pass remain usable.
void Lifecycle::MarkDestroyed(Object& o) {
  o.destroyed_ = true;
  Slots()[o.handle_.index].live = false;
}

// Creates an object with its Transform and links it under the parent or among the roots. While
// building, the object stays inactive even under an active parent, so no hook can run until
// building_ is cleared and RefreshActive is called. Children of an object being built inherit the
// flag.
GameObject* Lifecycle::NewObject(std::string name, Transform* parent, bool building) {
  WorldState& w = State();
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* g = owned.get();
  // The object's own position in w.objects, which lets FreeObject remove it without a search.
  g->storageIndex_ = int(w.objects.size());
  w.objects.push_back(std::move(owned));

  auto t = std::unique_ptr<Transform>(new Transform());
  t->gameObject_ = g;
  g->transform_ = t.get();
  g->components_.push_back(std::move(t));

  g->building_ = building || (parent && parent->gameObject()->building_);
  if (parent) {
    parent->children_.push_back(g->transform_);
    g->transform_->parent_ = parent;
    g->activeInHierarchy_ = !g->building_ && parent->gameObject()->activeInHierarchy_;
  } else {
    w.roots.push_back(g->transform_);
    g->activeInHierarchy_ = !g->building_;
  }
  // An object made under a destroyed parent is destroyed at once. The caller still gets a valid
  // pointer, to an object already marked and waiting for Sweep.
  if (parent && parent->gameObject()->IsDestroyed()) DestroyNow(*g);
  return g;
}

// Takes ownership and appends to the update list, which keeps updates in creation order. No hook
// runs here; CreateIfDue and UpdateEnabledState do that later.
Component* Lifecycle::AttachBuilt(GameObject& g, std::unique_ptr<Component> owned) {
  WorldState& w = State();
  Component* c = owned.get();
  c->gameObject_ = &g;
  g.components_.push_back(std::move(owned));
  c->updateIndex_ = int(w.updateList.size());
  w.updateList.push_back(c);
  // The owner's destruction has already collected its components, so a late one must be marked and
  // queued by itself. It was never created or enabled, so it gets no hooks.
  if (g.IsDestroyed()) {
    MarkDestroyed(*c);
    w.pendingFree.push_back(c->Handle());
  }
  return c;
}

void Lifecycle::QueueStart(Component& c) {
  // Queues a component at most once and not after OnStart has run. A component outside the update
  // list has no start either.
  if (c.started_ || c.startQueued_ || c.updateIndex_ < 0) return;
  c.startQueued_ = true;
  State().startQueue.push_back(c.Handle());
}

void Lifecycle::CreateIfDue(Component& c) {
  // OnCreate depends on the object being active, not on enabled_: a disabled component on an
  // active object is still created.
  if (c.created_ || c.IsDestroyed() || !c.gameObject_->activeInHierarchy_) return;
  // Set before the hook, so a nested activation from inside OnCreate cannot run it a second time.
  c.created_ = true;
  Hook(c, &Component::OnCreate, "OnCreate");
}

// Brings enabledState_, the state the hooks have been told about, in line with enabled_ and the
// object's activity. Calling it again without a change does nothing.
void Lifecycle::UpdateEnabledState(Component& c) {
  if (c.IsDestroyed()) return;  // the destroy path runs its own OnDisable
  CreateIfDue(c);
  // Worked out after CreateIfDue because OnCreate may disable the component, deactivate its object
  // or destroy it.
  bool want = c.enabled_ && c.gameObject_->activeInHierarchy_ && !c.IsDestroyed();
  if (want == c.enabledState_) return;
  // Stored before the hook runs, so a nested call compares against the new state and does not
  // repeat OnEnable or OnDisable.
  c.enabledState_ = want;
  if (want) {
    QueueStart(c);
    Hook(c, &Component::OnEnable, "OnEnable");
  } else {
    Hook(c, &Component::OnDisable, "OnDisable");
  }
}

void Lifecycle::StopRoutines(GameObject& g) {
  RoutineScheduler& routines = State().routines;
  for (auto& c : g.components_) routines.StopOwner(Key(*c));
}

void Lifecycle::RefreshActive(GameObject& g) {
  std::vector<GameObject*> one{&g};
  RefreshActive(one);
}

// Flags first for every subtree, hooks after: while hooks run, every object already reports the
// state it is heading for, so lookups from OnCreate/OnEnable see the whole new tree.
void Lifecycle::RefreshActive(const std::vector<GameObject*>& roots) {
  std::vector<GameObject*> changed;
  std::vector<GameObject*> stack;
  for (GameObject* root : roots) {
    stack.push_back(root);
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      Transform* parent = o->transform_->parent_;
      bool parentActive = parent ? parent->gameObject_->activeInHierarchy_ : true;
      // The parent's flag is already up to date, because a parent is popped before its children
      // are pushed.
      bool want = o->activeSelf_ && parentActive && !o->building_ && !o->IsDestroyed();
      if (want == o->activeInHierarchy_) continue;  // its subtree is already consistent
      o->activeInHierarchy_ = want;
      changed.push_back(o);
      auto& kids = o->transform_->children_;
      // Pushed in reverse so that the stack yields children in sibling order; hooks then run
      // parent first, siblings first to last.
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject_);
    }
  }
  for (GameObject* o : changed) {
    // Read again here, since a hook of an earlier object may have flipped this one in the
    // meantime.
    const bool want = o->activeInHierarchy_;
    if (!want) StopRoutines(*o);
    if (want) {
      // Each component's OnCreate comes before the first OnEnable on the object, so OnEnable can
      // rely on its neighbours. Both loops use an index and re-read the size because hooks may add
      // components, and both stop once a hook changes the object's activity.
      for (size_t i = 0; i < o->components_.size() && o->activeInHierarchy_; ++i) CreateIfDue(*o->components_[i]);
    }
    for (size_t i = 0; i < o->components_.size() && o->activeInHierarchy_ == want; ++i)
      UpdateEnabledState(*o->components_[i]);
  }
}

// Marks the target destroyed and runs its hooks at once, but leaves the freeing to Sweep. A second
// call on the same object does nothing.
void Lifecycle::DestroyNow(Object& target) {
  if (target.IsDestroyed()) return;
  WorldState& w = State();
  if (auto* c = dynamic_cast<Component*>(&target)) {
    if (dynamic_cast<Transform*>(c)) {
      LogError("a Transform cannot be destroyed on its own (\"{}\"); destroy its game object",
               c->gameObject_->Path());
      return;
    }
    MarkDestroyed(*c);
    w.routines.StopOwner(Key(*c));
    // OnDisable goes only to a component that was told it is enabled, and OnDestroy only to one
    // that had OnCreate. One on a never activated object gets neither.
    if (c->enabledState_) {
      c->enabledState_ = false;
      Hook(*c, &Component::OnDisable, "OnDisable");
    }
    if (c->created_) Hook(*c, &Component::OnDestroy, "OnDestroy");
    w.pendingFree.push_back(c->Handle());
    return;
  }
  auto* g = dynamic_cast<GameObject*>(&target);
  if (!g) return;
  // Mark the whole subtree first so every Ref into it tests false before any handler runs.
  std::vector<GameObject*> tree;
  std::vector<Component*> marked;
  std::vector<GameObject*> stack{g};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->IsDestroyed()) continue;
    MarkDestroyed(*o);
    tree.push_back(o);
    // Only the object is queued; its components are freed together with it in FreeObject.
    w.pendingFree.push_back(o->Handle());
    for (auto& c : o->components_) {
      // A component destroyed earlier has had its hooks and its own pendingFree entry.
      if (c->IsDestroyed()) continue;
      MarkDestroyed(*c);
      marked.push_back(c.get());
      w.routines.StopOwner(Key(*c));
    }
    auto& kids = o->transform_->children_;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject_);
  }
  // The whole tree gets OnDisable before the first OnDestroy.
  for (Component* c : marked) {
    if (!c->enabledState_) continue;
    c->enabledState_ = false;
    Hook(*c, &Component::OnDisable, "OnDisable");
  }
  for (Component* c : marked)
    if (c->created_) Hook(*c, &Component::OnDestroy, "OnDestroy");
}

void Lifecycle::FreeComponent(Component& c) {
  WorldState& w = State();
  if (c.updateIndex_ >= 0) {
    // Leaves a hole instead of erasing, so the updateIndex_ of other components stays correct
    // until Sweep compacts the list.
    w.updateList[size_t(c.updateIndex_)] = nullptr;
    w.updateListHoles = true;
  }
  auto& list = c.gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  // Erasing the owning pointer deletes the component; c must not be used after this.
  if (it != list.end()) list.erase(it);
}

void Lifecycle::FreeObject(GameObject& g) {
  WorldState& w = State();
  // Something parented under it after its destruction goes with it, handlers first.
  for (size_t i = 0; i < g.transform_->children_.size(); ++i) {
    GameObject* child = g.transform_->children_[i]->gameObject_;
    if (!child->IsDestroyed()) DestroyNow(*child);
  }
  while (!g.transform_->children_.empty()) FreeObject(*g.transform_->children_.back()->gameObject_);

  // Objects are freed last sibling first (see Sweep), so looking from the back finds each one at
  // once and freeing stays linear in the number of objects.
  auto& siblings = g.transform_->parent_ ? g.transform_->parent_->children_ : w.roots;
  auto it = std::find(siblings.rbegin(), siblings.rend(), g.transform_);
  // Turns the reverse iterator into a forward one for the same element. This removal is also what
  // ends the child loop above, which waits for children_ to become empty.
  if (it != siblings.rend()) siblings.erase(std::next(it).base());
  for (auto& c : g.components_) {
    if (c->updateIndex_ >= 0) {
      w.updateList[size_t(c->updateIndex_)] = nullptr;
      w.updateListHoles = true;
    }
  }
  size_t index = size_t(g.storageIndex_);
  std::unique_ptr<GameObject> owned = std::move(w.objects[index]);
  // Fills the gap with the last object, so removal takes constant time: freeing index 2 of 5 moves
  // object 4 to index 2 and updates its storageIndex_. The order of w.objects therefore means
  // nothing.
  if (index + 1 != w.objects.size()) {
    w.objects[index] = std::move(w.objects.back());
    w.objects[index]->storageIndex_ = int(index);
  }
  w.objects.pop_back();
  // Deleted last, when no world list refers to it any more.
  owned.reset();
}

// Fires due delayed destroys if asked, then frees what is marked. It compacts the update list, so
// it must not run inside RunUpdates, which walks that list by index.
void Lifecycle::Sweep(bool includeDelayed) {
  WorldState& w = State();
  if (includeDelayed && !w.delayed.empty()) {
    // The small margin absorbs rounding in the summed clock: a destroy due at 2.0 still fires at
    // 1.9999995.
    const double now = Time::GameTimePrecise() + 1e-6;
    // Walks a separate list because handlers run by DestroyNow may add delayed destroys; entries
    // not yet due go back in their old order.
    std::swap(w.delayed, w.delayedPass);
    for (const DelayedDestroy& d : w.delayedPass) {
      if (d.due > now) {
        w.delayed.push_back(d);
      } else if (Object* o = Resolve(d.target)) {
        DestroyNow(*o);
      }
    }
    w.delayedPass.clear();
  }
  // Handlers do not run here, so nothing new is marked while freeing, except objects parented
  // under a destroyed one; those add to pendingFree and are taken by the next round.
  for (int round = 0; round < 8 && !w.pendingFree.empty(); ++round) {
    std::swap(w.pendingFree, w.freePass);
    // Newest first: a destroyed tree was marked parent before children, so this frees each
    // object's last child first and each scene's last root first (see FreeObject).
    for (auto h = w.freePass.rbegin(); h != w.freePass.rend(); ++h) {
      // These handles are already marked destroyed, hence ResolveAny and not Resolve.
      Object* o = ResolveAny(*h);
      if (!o) continue;  // freed with its parent already
      if (auto* g = dynamic_cast<GameObject*>(o)) {
        FreeObject(*g);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        FreeComponent(*c);
      }
    }
    w.freePass.clear();
  }
  if (w.updateListHoles) {
    // Erasing nulls keeps creation order; the indices must then be renumbered to match.
    std::erase(w.updateList, nullptr);
    for (size_t i = 0; i < w.updateList.size(); ++i) w.updateList[i]->updateIndex_ = int(i);
    w.updateListHoles = false;
  }
}

void Lifecycle::FreeEverything() {
  WorldState& w = State();
  // FreeObject takes the root out of w.roots, which ends the loop. The root is only marked,
  // without hooks; children not yet destroyed get theirs through FreeObject.
  while (!w.roots.empty()) {
    GameObject* g = w.roots.back()->gameObject_;
    MarkDestroyed(*g);
    FreeObject(*g);
  }
  w.objects.clear();
  w.updateList.clear();
  w.updateListHoles = false;
  w.pendingFree.clear();
  w.startQueue.clear();
  w.delayed.clear();
}

void Lifecycle::RunStarts() {
  WorldState& w = State();
  // Components queued by an OnStart land in the emptied startQueue and wait for the next call.
  std::swap(w.startQueue, w.startPass);
  for (ObjectHandle h : w.startPass) {
    auto* c = static_cast<Component*>(Resolve(h));
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_ || !c->enabledState_) continue;  // re-queued when next enabled
    c->started_ = true;
    Hook(*c, &Component::OnStart, "OnStart");
  }
  w.startPass.clear();
}

void Lifecycle::RunUpdates(bool late) {
  WorldState& w = State();
  // The list cannot shrink during the pass, since destruction only marks components; indexing also
  // survives a reallocation when one is added.
  const size_t count = w.updateList.size();  // components added during the pass wait a frame
  auto hook = late ? &Component::OnLateUpdate : &Component::OnUpdate;
  const char* name = late ? "OnLateUpdate" : "OnUpdate";
  for (size_t i = 0; i < count; ++i) {
    Component* c = w.updateList[i];
    // Without OnStart there are no updates, so a component enabled after RunStarts waits for the
    // next frame. Destroyed ones drop out because DestroyNow clears enabledState_.
    if (c && c->started_ && c->enabledState_) Hook(*c, hook, name);
  }
}

void Lifecycle::SetLocalRaw(Transform& t, Vec3 p, Vec3 e, Vec3 s) {
  t.SetLocalPosition(p);
  t.SetLocalEulerAngles(e);
  t.SetLocalScale(s);
}

}  // namespace engine::detail
