/*
 * Turns scene and template JSON into game objects, copies live object trees, and offers both
 * through the Instantiate functions. Objects are created in a building state and gathered in one
 * list across nested templates, while references met in the fields are queued per file and
 * resolved once that file's objects all exist. FinishBuild then clears the building state and
 * refreshes activity, so it has to come last. Most content faults are reported with the object's
 * path and cost just the faulty part, so the rest of the file is still built.
 */
#include "scene_builder.h"

#include "engine/content_limits.h"
#include "engine/log.h"
#include "engine/reflect.h"
#include "engine/transform.h"
#include "world_state.h"

#include <fmt/format.h>

#include <exception>
#include <unordered_map>
#include <unordered_set>

namespace engine::detail {

namespace {

// A scene file builds at depth 0 and a template at one more than the file that uses it. The
// sixteenth nested template therefore builds at depth 16, and an instance inside it is refused.
constexpr int kMaxTemplateDepth = 16;
using limits::Quote;

// What one whole build shares across the templates it instantiates: the limits are counted for
// the scene load (or the one Instantiate call) as a whole.
struct Shared {
  // Plain pointers: whoever builds a template must hold its shared_ptr until the build returns.
  std::vector<const Template*> chain;  // the templates being built, outermost first
  bool reportedObjects = false;
  bool reportedDepth = false;
};

// The state for one file. Ids and roots belong to the file, so two instances of a template can use
// the same id without a clash, while built and shared are references that run through all nested
// files.
struct Build {
  Build(std::string label, std::vector<GameObject*>& builtObjects, int nesting, Shared& all)
      : ctx(std::move(label), true), built(builtObjects), depth(nesting), shared(all) {}
  ReadContext ctx;
  std::vector<GameObject*> roots;  // this file's roots: references resolve from here
  std::unordered_map<std::string, GameObject*> ids;
  std::vector<GameObject*>& built;
  int depth;
  Shared& shared;
};

GameObject* BuildTemplateIn(const Template& source, Transform* parent, std::vector<GameObject*>& built, int depth,
                            Shared& shared);

// Counts the transform itself and its ancestors: 0 for null, 1 for a root, 2 for a root's child.
int DepthOf(const Transform* t) {
  int depth = 0;
  for (; t; t = t->Parent()) ++depth;
  return depth;
}

// False, with one error line for the whole build, when one more object would pass a limit.
bool RoomForObject(Build& b, Transform* parent) {
  // The list spans nested templates, so their objects count towards the same limit.
  if (b.built.size() >= limits::kMaxObjects) {
    if (!std::exchange(b.shared.reportedObjects, true))
      b.ctx.Error(fmt::format("more than {} objects; this one and the rest are left out", limits::kMaxObjects));
    return false;
  }
  // The new object would sit one level below its parent. With a limit of 3, a parent at depth 2
  // still takes a child and one at depth 3 does not. Ancestors from outside the build count too,
  // so a deep parent leaves a template less room.
  if (DepthOf(parent) >= limits::kMaxObjectDepth) {
    if (!std::exchange(b.shared.reportedDepth, true))
      b.ctx.Error(fmt::format("objects nest deeper than {} levels; the deeper ones are left out",
                              limits::kMaxObjectDepth));
    return false;
  }
  return true;
}

GameObject* BuildObject(Build& b, const DataNode& node, Transform* parent, const std::string& parentPath);

// Roots by name (all roots of a name, in file order), built once per file for its references.
using RootIndex = std::unordered_map<std::string_view, std::vector<GameObject*>>;

// For "/A/B/C" the leading slash is dropped, "A" picks the roots and "B/C" is searched below them.
// If several roots are named "A", the first one that has "B/C" wins; for plain "A" it is simply
// the first.
GameObject* FindPath(const RootIndex& roots, std::string_view path) {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  auto it = roots.find(path.substr(0, slash));
  if (it == roots.end()) return nullptr;
  for (GameObject* root : it->second) {
    if (slash == std::string_view::npos) return root;
    if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
  }
  return nullptr;
}

// Runs after the file's objects are built, so a field may refer to an object that comes later in
// the file. A reference that cannot be resolved is reported and skipped without an assignment, and
// the others go on.
void ResolveReferences(Build& b) {
  if (b.ctx.PendingRefs().empty()) return;
  // The keys are string views that own no text, so the names must not change while the index is in
  // use.
  RootIndex roots;
  for (GameObject* root : b.roots) roots[root->Name()].push_back(root);
  for (ReadContext::Pending& p : b.ctx.PendingRefs()) {
    GameObject* g = nullptr;
    // An id wins over a path when a reference has both.
    if (!p.id.empty()) {
      auto it = b.ids.find(p.id);
      if (it != b.ids.end()) g = it->second;
      if (!g) {
        b.ctx.ErrorAt(p.where, fmt::format("no object with id \"{}\"", p.id));
        continue;
      }
    } else {
      g = FindPath(roots, p.path);
      if (!g) {
        b.ctx.ErrorAt(p.where, fmt::format("no object at \"{}\"", p.path));
        continue;
      }
    }
    const std::string name = p.id.empty() ? p.path : "#" + p.id;
    Object* target = g;
    // Three cases: a named component type takes the first component of that type, a field that
    // wants a component without naming one takes the first it accepts, and otherwise the object
    // itself is the target.
    if (!p.component.empty()) {
      const TypeInfo* type = Registry::Find(p.component);
      if (!type || !type->fromObject) {
        b.ctx.ErrorAt(p.where, fmt::format("component \"{}\" is unknown", p.component));
        continue;
      }
      target = nullptr;
      for (size_t i = 0; i < g->ComponentCount() && !target; ++i)
        if (type->fromObject(g->ComponentAt(i))) target = g->ComponentAt(i);
      if (!target) {
        b.ctx.ErrorAt(p.where, fmt::format("\"{}\" has no {} component", name, p.component));
        continue;
      }
    } else if (p.wantsComponent) {
      target = nullptr;
      for (size_t i = 0; i < g->ComponentCount() && !target; ++i)
        if (p.accepts(g->ComponentAt(i))) target = g->ComponentAt(i);
      if (!target) {
        b.ctx.ErrorAt(p.where, fmt::format("\"{}\" has no component of the field's type", name));
        continue;
      }
    }
    // Needed for the named case and for the bare object, where nothing has yet compared the target
    // with the field's type.
    if (!p.accepts(target)) {
      b.ctx.ErrorAt(p.where, fmt::format("\"{}\" is not of the field's type", name));
      continue;
    }
    p.assign(target);
  }
  b.ctx.PendingRefs().clear();
}

// A missing key leaves value as it was, so an override can move an object without restating its
// rotation or scale.
void ReadTransformValue(Build& b, const DataNode& node, const char* key, Vec3& value) {
  DataNode v = node.Get(key);
  if (v.IsMissing()) return;
  b.ctx.PushField(key);
  ReadValue(value, v, b.ctx);
  b.ctx.PopField();
}

// Component entries are {"Type": {fields}}. With `merge`, an existing component of that exact type
// takes the fields (template overrides); otherwise a new one is added.
void ReadComponents(Build& b, GameObject* g, const DataNode& list, bool merge) {
  if (list.IsMissing()) return;
  if (!list.IsArray()) {
    b.ctx.Error("\"components\" must be a list of {\"Type\": {fields}}, got " + list.Describe());
    return;
  }
  for (size_t i = 0; i < list.Size(); ++i) {
    DataNode entry = list[i];
    if (!entry.IsObject() || entry.Size() != 1) {
      b.ctx.Error(fmt::format("component entry {} must be {{\"Type\": {{fields}}}}, got {}", i, entry.Describe()));
      continue;
    }
    // The entry has exactly one member, so a return in this lambda skips this entry and the loop
    // goes on with the next.
    entry.ForEachMember([&](const std::string& typeName, DataNode fields) {
      const TypeInfo* type = Registry::Find(typeName);
      if (!type || !type->isComponent) {
        b.ctx.Error(fmt::format("component \"{}\" is unknown", typeName));
        return;
      }
      if (type->type == typeid(Transform)) {
        b.ctx.Error("Transform is implicit: use \"position\", \"euler\" and \"scale\" on the object");
        return;
      }
      Component* c = nullptr;
      if (merge) {
        // Exact types are compared, so a derived component does not take fields meant for its
        // base. With two components of the same type, the first takes them.
        for (size_t k = 0; k < g->ComponentCount() && !c; ++k) {
          Component* existing = g->ComponentAt(k);
          if (std::type_index(typeid(*existing)) == type->type) c = existing;
        }
      }
      if (!c) {
        if (!type->createComponent) {
          b.ctx.Error(fmt::format("component \"{}\" is abstract and cannot be created", typeName));
          return;
        }
        std::unique_ptr<Component> made;
        try {
          made = type->createComponent();
        } catch (const std::exception& e) {
          b.ctx.Error(fmt::format("component \"{}\" could not be created: {}", typeName, e.what()));
          return;
        }
        c = Lifecycle::AttachBuilt(*g, std::move(made));
      }
      // {"Type": null} is allowed: the component is there, with no fields to read.
      if (fields.IsNull()) return;
      if (!fields.IsObject()) {
        b.ctx.Error(fmt::format("{}: expected an object of fields, got {}", typeName, fields.Describe()));
        return;
      }
      b.ctx.PushField(typeName);
      // The flag starts from the component's present state and is set through Lifecycle, apart
      // from the reflected fields read below.
      if (DataNode enabled = fields.Get("enabled"); !enabled.IsMissing()) {
        bool on = c->enabled();
        b.ctx.PushField("enabled");
        ReadValue(on, enabled, b.ctx);
        b.ctx.PopField();
        Lifecycle::SetEnabledFlag(*c, on);
      }
      Registry::ReadFields(*type, type->fromObject(c), fields, b.ctx, {"enabled"});
      b.ctx.PopField();
    });
  }
}

void ReadChildren(Build& b, GameObject* g, const DataNode& list, const std::string& path) {
  if (list.IsMissing()) return;
  if (!list.IsArray()) {
    b.ctx.Error("\"children\" must be a list of objects, got " + list.Describe());
    return;
  }
  // Too many children is one error, and the loop below still builds those up to the limit.
  if (list.Size() > limits::kMaxChildren)
    b.ctx.Error(fmt::format("{} children, more than {}; the ones after are left out", list.Size(),
                            limits::kMaxChildren));
  for (size_t i = 0; i < std::min(list.Size(), limits::kMaxChildren); ++i) BuildObject(b, list[i], g->transform(), path);
  // Building the children moved the context's path to them; without this, later errors about g
  // would name a child.
  b.ctx.SetObjectPath(path);
}

// Ids are registered in the file that states them. On a duplicate, emplace keeps the first owner,
// so references to the id still reach that object.
void ReadId(Build& b, GameObject* g, const DataNode& node) {
  DataNode id = node.Get("id");
  if (id.IsMissing()) return;
  if (!id.IsString() || id.AsString().empty()) {
    b.ctx.Error("\"id\" must be a non-empty string, got " + id.Describe());
  } else if (!b.ids.emplace(id.AsString(), g).second) {
    b.ctx.Error(fmt::format("id \"{}\" is used twice", id.AsString()));
  }
}

// name, active, tag, layer, position, euler, scale, components (the keys an override may set).
void ReadObjectKeys(Build& b, GameObject* g, const DataNode& node, bool merge) {
  // Each value starts from what the object has now, so this works both for new objects and for
  // overrides. The raw setter stores the flag; FinishBuild later refreshes activity for the whole
  // tree.
  if (DataNode v = node.Get("active"); !v.IsMissing()) {
    bool active = g->ActiveSelf();
    b.ctx.PushField("active");
    ReadValue(active, v, b.ctx);
    b.ctx.PopField();
    Lifecycle::SetActiveSelfRaw(*g, active);
  }
  if (DataNode v = node.Get("tag"); !v.IsMissing()) {
    std::string tag = g->Tag();
    b.ctx.PushField("tag");
    ReadValue(tag, v, b.ctx);
    b.ctx.PopField();
    g->SetTag(tag);
  }
  if (DataNode v = node.Get("layer"); !v.IsMissing()) {
    int layer = g->Layer();
    b.ctx.PushField("layer");
    ReadValue(layer, v, b.ctx);
    b.ctx.PopField();
    g->SetLayer(layer);
  }
  Transform* t = g->transform();
  // All three parts are read first and written together, with absent keys written back as they
  // were.
  Vec3 position = t->LocalPosition(), euler = t->LocalEulerAngles(), scale = t->LocalScale();
  ReadTransformValue(b, node, "position", position);
  ReadTransformValue(b, node, "euler", euler);
  ReadTransformValue(b, node, "scale", scale);
  Lifecycle::SetLocalRaw(*t, position, euler, scale);
  ReadComponents(b, g, node.Get("components"), merge);
}

// The callers build on whatever the result: an unknown key costs an error line, not the object.
bool CheckKeys(Build& b, const DataNode& node, std::initializer_list<std::string_view> allowed) {
  bool ok = true;
  node.ForEachMember([&](const std::string& key, DataNode) {
    for (std::string_view a : allowed)
      if (a == key) return;
    b.ctx.Error(fmt::format("unknown key \"{}\"", key));
    ok = false;
  });
  return ok;
}

// An empty parent path adds no slash: "" and "A" give "A", then "A" and "B" give "A/B".
std::string ChildPath(const std::string& parentPath, const std::string& name) {
  return parentPath.empty() ? name : parentPath + "/" + name;
}

// Builds the template as a file of its own, then applies this node on top: name and id, the root's
// keys, overrides for the template's children, and last the extra children.
GameObject* BuildInstance(Build& b, const DataNode& node, Transform* parent, const std::string& parentPath) {
  const std::string& path = node.Get("template").AsString();
  // The root's real name is not known yet, so errors up to the build use the stated name or the
  // template path. For "props/lamp" under "Room" that is "Room/props/lamp"; once a root named
  // "Lamp" is built, it becomes "Room/Lamp".
  b.ctx.SetObjectPath(ChildPath(parentPath, node.Get("name").IsString() ? node.Get("name").AsString() : path));
  CheckKeys(b, node, {"template", "name", "id", "active", "tag", "layer", "position", "euler", "scale", "components",
                      "children", "overrides"});
  if (!RoomForObject(b, parent)) return nullptr;
  if (b.depth >= kMaxTemplateDepth) {
    b.ctx.Error(fmt::format("templates nest deeper than {} at \"{}\"", kMaxTemplateDepth, Quote(path)));
    return nullptr;
  }
  // The local shared_ptr keeps the template alive during the build even if the cache drops it,
  // which the plain pointers in the chain rely on.
  auto source = std::static_pointer_cast<const Template>(Resources::LoadErased(typeid(Template), path, false));
  if (!source) {
    b.ctx.Error(fmt::format("template \"{}\" is missing", Quote(path)));
    return nullptr;
  }
  const auto& chain = b.shared.chain;
  // Looks for the template among those still being built. If A holds B and B holds A, the chain is
  // A, B and the message reads "A.json > B.json > A.json".
  if (std::find(chain.begin(), chain.end(), source.get()) != chain.end()) {
    std::string through;
    for (const Template* t : chain) through += t->Label() + " > ";
    b.ctx.Error(fmt::format("template \"{}\" contains itself ({}{}); this instance is left out", Quote(path),
                            through, source->Label()));
    return nullptr;
  }
  GameObject* g = BuildTemplateIn(*source, parent, b.built, b.depth + 1, b.shared);
  if (!g) return nullptr;
  if (DataNode name = node.Get("name"); name.IsString()) g->SetName(name.AsString());
  const std::string myPath = ChildPath(parentPath, g->Name());
  b.ctx.SetObjectPath(myPath);
  // This id and the references in the keys below belong to the outer file, so they resolve against
  // its objects and not against the template's.
  ReadId(b, g, node);
  // Merging is on, so naming a component the template already has changes that one instead of
  // adding a second.
  ReadObjectKeys(b, g, node, true);
  if (DataNode overrides = node.Get("overrides"); !overrides.IsMissing()) {
    if (!overrides.IsObject()) {
      b.ctx.Error("\"overrides\" must map child paths to {keys}, got " + overrides.Describe());
    } else {
      overrides.ForEachMember([&](const std::string& childPath, DataNode keys) {
        b.ctx.SetObjectPath(ChildPath(myPath, childPath));
        // Overrides run before this node's own children are added, so the search covers what the
        // template built and not those additions.
        Transform* child = g->transform()->Find(childPath);
        if (!child) {
          b.ctx.Error("the template has no such child");
          return;
        }
        if (!keys.IsObject()) {
          b.ctx.Error("an override must be an object of keys, got " + keys.Describe());
          return;
        }
        CheckKeys(b, keys, {"active", "tag", "layer", "position", "euler", "scale", "components"});
        ReadObjectKeys(b, child->gameObject(), keys, true);
      });
      b.ctx.SetObjectPath(myPath);
    }
  }
  ReadChildren(b, g, node.Get("children"), myPath);
  return g;
}

GameObject* BuildObject(Build& b, const DataNode& node, Transform* parent, const std::string& parentPath) {
  if (!node.IsObject()) {
    b.ctx.SetObjectPath(parentPath);
    b.ctx.Error("an object must be a JSON object, got " + node.Describe());
    return nullptr;
  }
  // A "template" that is not a string falls through: CheckKeys reports it as an unknown key and a
  // plain object is built.
  if (node.Get("template").IsString()) return BuildInstance(b, node, parent, parentPath);

  std::string name = "GameObject";
  DataNode nameNode = node.Get("name");
  if (nameNode.IsString()) name = nameNode.AsString();
  const std::string path = ChildPath(parentPath, name);
  b.ctx.SetObjectPath(path);
  if (!nameNode.IsMissing() && !nameNode.IsString()) b.ctx.Error("\"name\" must be a string, got " + nameNode.Describe());
  CheckKeys(b, node, {"name", "id", "active", "tag", "layer", "position", "euler", "scale", "components", "children"});
  if (!RoomForObject(b, parent)) return nullptr;

  GameObject* g = Lifecycle::NewObject(name, parent, true);
  // Recorded before anything else is read, so FinishBuild reaches the object whatever its keys
  // report. Parents also come before their children in the list.
  b.built.push_back(g);
  ReadId(b, g, node);
  ReadObjectKeys(b, g, node, false);
  ReadChildren(b, g, node.Get("children"), path);
  return g;
}

// On a fault it reports and returns an empty node, which gives the callers no objects to build.
const DataNode ObjectsOf(Build& b, const nlohmann::json& doc) {
  DataNode root(&doc);
  if (!root.IsObject()) {
    b.ctx.Error("the file must be a JSON object {\"objects\": [...]}");
    return {};
  }
  CheckKeys(b, root, {"objects"});
  DataNode objects = root.Get("objects");
  if (!objects.IsArray()) {
    b.ctx.Error("\"objects\" must be a list of objects");
    return {};
  }
  return objects;
}

}  // namespace

// Returns the roots that could be built and adds all objects, nested ones included, to built. They
// stay in the building state until the caller runs FinishBuild.
std::vector<GameObject*> BuildScene(const std::string& label, const nlohmann::json& doc,
                                    std::vector<GameObject*>& built) {
  Shared shared;
  Build b(label, built, 0, shared);
  DataNode objects = ObjectsOf(b, doc);
  if (objects.Size() > limits::kMaxChildren)
    b.ctx.Error(fmt::format("{} objects, more than {}; the ones after are left out", objects.Size(),
                            limits::kMaxChildren));
  // The limit for children also applies to the scene's top-level list.
  for (size_t i = 0; i < std::min(objects.Size(), limits::kMaxChildren); ++i)
    if (GameObject* g = BuildObject(b, objects[i], nullptr, "")) b.roots.push_back(g);
  b.ctx.SetObjectPath("");
  ResolveReferences(b);
  return b.roots;
}

namespace {
// References are resolved before BuildInstance renames the root, so a path inside a template
// begins with the root name the template's own file gives.
GameObject* BuildTemplateIn(const Template& source, Transform* parent, std::vector<GameObject*>& built, int depth,
                            Shared& shared) {
  Build b(source.Label(), built, depth, shared);
  // A template's faults are the same in every instance: they are told once, at the first.
  const Template::Document& doc = source.Doc();
  b.ctx.SetQuiet(doc.faultsReported);
  shared.chain.push_back(&source);
  GameObject* root = nullptr;
  DataNode objects = ObjectsOf(b, doc.json);
  // An empty list gets its own message; a node that is not an array was already reported by
  // ObjectsOf.
  if (objects.Size() == 0) {
    if (objects.IsArray()) b.ctx.Error("a template needs one root object");
  } else {
    if (objects.Size() > 1) b.ctx.Error("a template has one root object; the others are ignored");
    root = BuildObject(b, objects[0], parent, "");
    if (root) {
      b.roots.push_back(root);
      b.ctx.SetObjectPath("");
      ResolveReferences(b);
    }
  }
  // Popped so that the chain holds just the templates still open. Otherwise two lamps side by side
  // in one file would look like a lamp containing itself.
  shared.chain.pop_back();
  if (b.ctx.ErrorCount() > 0) doc.faultsReported = true;
  return root;
}
}  // namespace

// Starts a fresh Shared, so the error flags and the chain cover this one call.
GameObject* BuildTemplate(const Template& source, Transform* parent, std::vector<GameObject*>& built, int depth) {
  Shared shared;
  return BuildTemplateIn(source, parent, built, depth, shared);
}

namespace {
// Noted while copying, so that fields can be filled in after the whole tree exists.
struct CopiedComponent {
  Component* original;
  Component* copy;
  const TypeInfo* type;
};

// Copies an object with its flags, pose, components and children, but leaves component fields to
// CloneTree. Destroyed components and children are skipped.
GameObject* CopyObject(GameObject* original, Transform* parent, std::vector<GameObject*>& built,
                       std::vector<CopiedComponent>& copies, CloneContext& ctx) {
  GameObject* g = Lifecycle::NewObject(original->Name(), parent, true);
  built.push_back(g);
  Lifecycle::SetActiveSelfRaw(*g, original->ActiveSelf());
  g->SetTag(original->Tag());
  g->SetLayer(original->Layer());
  Transform* from = original->transform();
  Lifecycle::SetLocalRaw(*g->transform(), from->LocalPosition(), from->LocalEulerAngles(), from->LocalScale());
  // The object and its transform are entered by hand, because the component loop passes over the
  // transform.
  ctx.Map(original, g);
  ctx.Map(from, g->transform());
  for (size_t i = 0; i < original->ComponentCount(); ++i) {
    Component* c = original->ComponentAt(i);
    if (c->IsDestroyed() || c == from) continue;
    const TypeInfo* type = Registry::TypeOf(*c);
    if (!type || !type->createComponent) {
      // Static, so a component type is warned about once per run and not for each copy.
      static std::unordered_set<std::string> warned;
      if (warned.insert(c->TypeName()).second)
        LogWarning("Instantiate: {} is not registered, so copies of \"{}\" go without it", c->TypeName(),
                   original->Path());
      continue;
    }
    std::unique_ptr<Component> made;
    try {
      made = type->createComponent();
    } catch (const std::exception& e) {
      LogError("Instantiate: {} on \"{}\" could not be created: {}", type->name, original->Path(), e.what());
      continue;
    }
    Component* copy = Lifecycle::AttachBuilt(*g, std::move(made));
    Lifecycle::SetEnabledFlag(*copy, c->enabled());
    ctx.Map(c, copy);
    copies.push_back({c, copy, type});
  }
  for (int i = 0; i < from->ChildCount(); ++i) {
    GameObject* child = from->GetChild(i)->gameObject();
    if (!child->IsDestroyed()) CopyObject(child, g->transform(), built, copies, ctx);
  }
  return g;
}
}  // namespace

GameObject* CloneTree(GameObject* original, Transform* parent, std::vector<GameObject*>& built) {
  CloneContext ctx;
  std::vector<CopiedComponent> copies;
  // Built at the root and moved under the parent after, so copying under itself terminates.
  GameObject* root = CopyObject(original, nullptr, built, copies, ctx);
  if (parent) root->transform()->SetParent(parent, false);
  // Fields last, once every copy exists, so references inside the subtree find their copies.
  for (const CopiedComponent& c : copies)
    Registry::CopyFields(*c.type, c.type->fromObject(c.original), c.type->fromObject(c.copy), ctx);
  // A loop of its own, so the first Cloned call comes after the fields of all copies are filled
  // in.
  for (const CopiedComponent& c : copies) Lifecycle::Cloned(*c.copy, *c.original);
  return root;
}

// The flag is cleared on all objects before activity is refreshed, so that the refresh finds none
// of them still marked as building. It starts at the roots, which is why both lists are needed.
void FinishBuild(const std::vector<GameObject*>& built, const std::vector<GameObject*>& roots) {
  for (GameObject* g : built) Lifecycle::SetBuilding(*g, false);
  Lifecycle::RefreshActive(roots);
}

}  // namespace engine::detail

namespace engine {

namespace {
// The common ending of the Instantiate functions: position, then setup, then FinishBuild. Setup
// therefore sees the final position and can still change the object before it is activated.
GameObject* Finish(GameObject* root, std::vector<GameObject*>& built, const Vec3* position,
                   const InstanceSetup* setup = nullptr) {
  // Without a root there is nothing to activate, but objects already listed must still leave the
  // building state.
  if (!root) {
    for (GameObject* g : built) detail::Lifecycle::SetBuilding(*g, false);
    return nullptr;
  }
  if (position) root->transform()->SetPosition(*position);
  // Setup is optional in two ways: the pointer may be null and the callable may be empty. If it
  // throws, the error is logged and the object is still finished and returned.
  if (setup && *setup) {
    try {
      (*setup)(*root);
    } catch (const std::exception& e) {
      LogError("Instantiate: the setup of \"{}\" threw: {}", root->Name(), e.what());
    }
  }
  detail::FinishBuild(built, {root});
  return root;
}

GameObject* FromTemplate(const std::shared_ptr<const Template>& source, Transform* parent, const Vec3* position,
                         const InstanceSetup* setup = nullptr) {
  if (!source) {
    LogError("Instantiate: the template is null");
    return nullptr;
  }
  std::vector<GameObject*> built;
  // built is passed by reference, so Finish sees the objects the build added to it.
  return Finish(detail::BuildTemplate(*source, parent, built), built, position, setup);
}

// A null or destroyed original is refused with an error and a null result.
GameObject* FromObject(GameObject* original, Transform* parent, const Vec3* position) {
  if (!original || original->IsDestroyed()) {
    LogError("Instantiate: the original is null or destroyed");
    return nullptr;
  }
  std::vector<GameObject*> built;
  return Finish(detail::CloneTree(original, parent, built), built, position);
}
}  // namespace

// The address of the by-value parameter is enough, since it is used before this call returns.
GameObject* Instantiate(const std::shared_ptr<const Template>& source, Vec3 position, Transform* parent) {
  return FromTemplate(source, parent, &position);
}
GameObject* Instantiate(const std::shared_ptr<const Template>& source, Transform* parent) {
  return FromTemplate(source, parent, nullptr);
}
GameObject* Instantiate(GameObject* original, Vec3 position, Transform* parent) {
  return FromObject(original, parent, &position);
}
// A null position leaves the root where CloneTree put it.
GameObject* Instantiate(GameObject* original, Transform* parent) { return FromObject(original, parent, nullptr); }
GameObject* Instantiate(const std::shared_ptr<const Template>& source, Transform* parent, const InstanceSetup& setup) {
  return FromTemplate(source, parent, nullptr, &setup);
}
GameObject* Instantiate(const std::shared_ptr<const Template>& source, Vec3 position, Transform* parent,
                        const InstanceSetup& setup) {
  return FromTemplate(source, parent, &position, &setup);
}

}  // namespace engine
