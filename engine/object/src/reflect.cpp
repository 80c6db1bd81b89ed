// The type registry, scene-data value readers and the calls behind scene-data bindings.
#include "engine/reflect.h"

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/content_limits.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/transform.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <exception>
#include <limits>
#include <unordered_map>

namespace engine {

// ---- ReadContext, CloneContext ----

ReadContext::ReadContext(std::string file, bool objectReferences)
    : file_(std::move(file)), objectReferences_(objectReferences) {}
ReadContext::~ReadContext() = default;

// Joins the object path and the field path. Parts "items", "[2]" and "x" under object "Root/Child"
// give "Root/Child: items[2].x"; an index part gets no dot because it begins with a bracket.
std::string ReadContext::Where() const {
  std::string where = objectPath_;
  std::string field;
  for (const std::string& part : fieldPath_) {
    if (!field.empty() && part.front() != '[') field += '.';
    field += part;
  }
  if (!field.empty()) where += (where.empty() ? "" : ": ") + field;
  return where;
}

void ReadContext::Error(std::string_view message) { ErrorAt(Where(), message); }

// Takes the location as an argument so that a deferred check can report a place saved earlier,
// when the field path has long moved on.
void ReadContext::ErrorAt(const std::string& where, std::string_view message) {
  // Counted even when quiet, so a silent read can still be recognised as failed.
  ++errors_;
  if (quiet_) return;
  // Paths and messages quote content; a line stays a line however long the names in it are.
  constexpr size_t kWhere = 300, kMessage = 600;
  const std::string text = limits::Quote(message, kMessage);
  if (where.empty()) {
    LogError("{}: {}", limits::Quote(file_, kWhere), text);
  } else {
    LogError("{}: {}: {}", limits::Quote(file_, kWhere), limits::Quote(where, kWhere), text);
  }
}

// Each push needs a matching PopField after the value is read, or later errors name the wrong
// field.
void ReadContext::PushField(std::string_view name) { fieldPath_.emplace_back(name); }
void ReadContext::PushIndex(size_t index) { fieldPath_.push_back(fmt::format("[{}]", index)); }
void ReadContext::PopField() {
  if (!fieldPath_.empty()) fieldPath_.pop_back();
}

// Checks the form of a reference now and queues it; the lookup waits, since the object it names
// may not be built yet. On a malformed node an error is reported, nothing is queued and assign is
// not called from here.
void ReadContext::ResolveLater(const DataNode& node, bool (*accepts)(Object*), bool wantsComponent,
                               std::function<void(Object*)> assign) {
  if (!objectReferences_) {
    Error("object references are not allowed here");
    return;
  }
  if (!node.IsObject()) {
    Error("expected {\"ref\": \"Path/To/Object\"} or {\"id\": \"...\"}, got " + node.Describe());
    return;
  }
  Pending p;
  DataNode ref = node.Get("ref"), id = node.Get("id"), component = node.Get("component");
  // When both are given, "ref" wins over "id".
  if (ref.IsString()) {
    p.path = ref.AsString();
  } else if (id.IsString()) {
    p.id = id.AsString();
  } else {
    Error("a reference needs \"ref\" (a path) or \"id\", got " + node.Describe());
    return;
  }
  // Tests for missing rather than null, so an explicit "component": null is reported as an error.
  if (!component.IsMissing()) {
    if (!component.IsString()) {
      Error("\"component\" must be a type name, got " + component.Describe());
      return;
    }
    p.component = component.AsString();
  }
  p.accepts = accepts;
  p.wantsComponent = wantsComponent;
  p.assign = std::move(assign);
  // Saved now because the field path will have been popped by the time the reference is resolved.
  p.where = Where();
  pending_.push_back(std::move(p));
}

// Each original must be mapped before fields that refer to it are copied; otherwise Remap leaves
// those references on the original.
void CloneContext::Map(const Object* original, Object* copy) { map_[original->Handle().Key()] = copy; }

// A reference to something inside the cloned set moves to its copy; one that points outside the
// set keeps its target.
Object* CloneContext::Remap(Object* original) const {
  if (!original) return nullptr;
  auto it = map_.find(original->Handle().Key());
  return it == map_.end() ? original : it->second;
}

// ---- registry ----

void RegisterObjectTypes() {
  // Makes SetActive callable by name, so a scene-data binding whose target is a game object can
  // switch it on or off.
  Registry::Register<GameObject>("GameObject", [](TypeBuilder<GameObject>& t) {
    t.Method("SetActive", &GameObject::SetActive);
  });
  Registry::Register<Transform>("Transform");
}

namespace {
// The vector owns the entries and both maps only point to them. Each TypeInfo has its own
// allocation, so pointers and references handed out stay valid as the registry grows.
struct RegistryData {
  std::vector<std::unique_ptr<TypeInfo>> types;
  std::unordered_map<std::type_index, TypeInfo*> byType;
  std::unordered_map<std::string, TypeInfo*> byName;
};
// Created on first use, so registration works during static initialisation, and never deleted, so
// lookups still work during shutdown.
RegistryData& R() {
  static auto* data = new RegistryData();
  return *data;
}
}  // namespace

// typeid(void) stands for "no base". A base that is not registered also gives nullptr, so walks up
// the chain simply end there.
const TypeInfo* TypeInfo::Base() const { return baseType == typeid(void) ? nullptr : Registry::Find(baseType); }

// Searches from the derived type upward, so a derived field hides a base field of the same name.
// If owner is given, it is moved by toBase at each step and ends up pointing at the part of the
// object that declares the field. After a failed search its value is of no use.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName, void** owner) const {
  for (const TypeInfo* t = this; t; t = t->Base()) {
    for (const FieldInfo& f : t->fields)
      if (f.name == fieldName) return &f;
    if (owner && *owner && t->toBase) *owner = t->toBase(*owner);
  }
  return nullptr;
}

// Works like FindField, with self as the moving pointer. Without self it only tells whether the
// operation exists, which is how FindOperation uses it.
const MethodInfo* TypeInfo::FindMethod(std::string_view methodName, void** self) const {
  for (const TypeInfo* t = this; t; t = t->Base()) {
    for (const MethodInfo& m : t->methods)
      if (m.name == methodName) return &m;
    if (self && *self && t->toBase) *self = t->toBase(*self);
  }
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->Base())
    if (t == &other) return true;
  return false;
}

// The first registration of a type wins: a repeat returns the existing entry without running
// setup, and a different name only gives a warning.
const TypeInfo& detail::RegisterType(std::type_index type, std::string_view name,
                                     const std::function<void(TypeInfo&)>& setup) {
  RegistryData& r = R();
  if (auto it = r.byType.find(type); it != r.byType.end()) {
    if (it->second->name != name)
      LogWarning("type registry: one type registered as \"{}\" and \"{}\"; keeping \"{}\"", it->second->name, name,
                 it->second->name);
    return *it->second;
  }
  auto info = std::make_unique<TypeInfo>();
  info->name = std::string(name);
  info->type = type;
  TypeInfo* raw = info.get();
  r.types.push_back(std::move(info));
  r.byType[type] = raw;
  // emplace keeps the earlier entry, so the second type cannot be found by name but still can by
  // type.
  if (auto [it, inserted] = r.byName.emplace(raw->name, raw); !inserted)
    LogError("type registry: two different types registered as \"{}\"; scene data finds the first", name);
  // Runs after the type is in the maps, so setup can already look up the type it is describing.
  setup(*raw);
  return *raw;
}

const TypeInfo* Registry::Find(std::string_view name) {
  auto& byName = R().byName;
  auto it = byName.find(std::string(name));
  return it == byName.end() ? nullptr : it->second;
}

const TypeInfo* Registry::Find(std::type_index type) {
  auto& byType = R().byType;
  auto it = byType.find(type);
  return it == byType.end() ? nullptr : it->second;
}

// Uses the object's real class and matches it exactly: an unregistered class gives nullptr even if
// its base is registered.
const TypeInfo* Registry::TypeOf(const Object& object) { return Find(std::type_index(typeid(object))); }

// Reads each member of a JSON object into the field of that name. A bad or unknown member is
// reported and the rest are still read; fields that are not mentioned keep their values. Names in
// skip are passed over in silence.
void Registry::ReadFields(const TypeInfo& type, void* instance, const DataNode& fields, ReadContext& ctx,
                          std::initializer_list<std::string_view> skip) {
  if (!fields.IsObject()) {
    // Missing or null data means "no fields given" and is not an error.
    if (!fields.IsNull()) ctx.Error(type.name + ": expected an object of fields, got " + fields.Describe());
    return;
  }
  fields.ForEachMember([&](const std::string& key, DataNode value) {
    for (std::string_view s : skip)
      if (s == key) return;
    // Starts from the instance again for each key, because FindField moves the pointer toward the
    // base that declares the field.
    void* owner = instance;
    const FieldInfo* f = type.FindField(key, &owner);
    if (!f) {
      ctx.Error(fmt::format("{} has no field \"{}\"", type.name, key));
      return;
    }
    // Pushed around the read so that errors from the value, however deeply nested, name this
    // field.
    ctx.PushField(key);
    f->read(owner, value, ctx);
    ctx.PopField();
  });
}

void Registry::CopyFields(const TypeInfo& type, const void* from, void* to, CloneContext& ctx) {
  // Copies base fields first, each level with pointers adjusted to that base. Only registered
  // fields are copied.
  if (const TypeInfo* base = type.Base(); base && type.toBase)
    CopyFields(*base, type.toBase(const_cast<void*>(from)), type.toBase(to), ctx);
  for (const FieldInfo& f : type.fields) f.copy(from, to, ctx);
}

// Calls an operation by name on the object's real type. On failure it returns false with the
// reason in error, which may be null if the caller doesn't want it.
bool Registry::Invoke(Object& target, std::string_view method, const Value& arg, std::string* error) {
  std::string local;
  std::string& err = error ? *error : local;
  const TypeInfo* type = TypeOf(target);
  // Without fromObject there is no way to get from the Object to the instance pointer that methods
  // expect.
  if (!type || !type->fromObject) {
    err = "its type is not registered";
    return false;
  }
  void* self = type->fromObject(&target);
  // Moves self to the base that declares the method, so m->call gets the pointer type it was
  // registered for.
  const MethodInfo* m = type->FindMethod(method, &self);
  if (!m) {
    err = fmt::format("{} has no operation \"{}\"", type->name, method);
    return false;
  }
  try {
    return m->call(self, arg, err);
  } catch (const std::exception& e) {
    err = fmt::format("{}.{} threw: {}", type->name, method, e.what());
    return false;
  }
}

// ---- value readers ----

namespace detail {

namespace {
// A number that a float holds: finite and within its range (a larger double would not convert).
bool IsFloat(const DataNode& n) {
  // For example 1e39 is a valid double but lies above the largest float, about 3.4e38, and is
  // refused.
  return n.IsNumber() && std::isfinite(n.AsNumber()) && std::fabs(n.AsNumber()) <= std::numeric_limits<float>::max();
}

// Reads an array of minCount to maxCount numbers, or an object whose members are named in keys.
// Members left out keep what the caller put in out, and an object needs at least one known member,
// so {} fails. An object that fails may already have changed out; callers therefore pass a local
// copy.
bool ReadFloats(const DataNode& n, float* out, size_t minCount, size_t maxCount, const char* const* keys) {
  if (n.IsArray()) {
    if (n.Size() < minCount || n.Size() > maxCount) return false;
    for (size_t i = 0; i < n.Size(); ++i)
      if (!IsFloat(n[i])) return false;
    for (size_t i = 0; i < n.Size(); ++i) out[i] = float(n[i].AsNumber());
    return true;
  }
  if (n.IsObject() && keys) {
    bool ok = true;
    size_t found = 0;
    n.ForEachMember([&](const std::string& key, DataNode v) {
      size_t i = 0;
      while (i < maxCount && key != keys[i]) ++i;
      // i reaches maxCount when no key matched, so one unknown name fails the whole value.
      if (i == maxCount || !IsFloat(v)) {
        ok = false;
        return;
      }
      out[i] = float(v.AsNumber());
      ++found;
    });
    return ok && found >= std::min<size_t>(minCount, 1);
  }
  return false;
}
// Gives -1 for anything but a hex digit, which the colour reader uses to detect bad text.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

// Like the other ReadValue overloads here, it leaves v unchanged when the data does not fit and
// reports an error instead.
void ReadValue(bool& v, const DataNode& n, ReadContext& c) {
  if (n.IsBool()) v = n.AsBool();
  else c.Error("expected true or false, got " + n.Describe());
}

void ReadValue(int& v, const DataNode& n, ReadContext& c) {
  // 5.0 is accepted as 5, while 3000000000 is refused because it exceeds 2147483647. The range is
  // checked on the wide value, before narrowing.
  if (n.IsInteger() && n.AsInteger() >= std::numeric_limits<int>::min() &&
      n.AsInteger() <= std::numeric_limits<int>::max()) {
    v = int(n.AsInteger());
  } else {
    c.Error("expected a whole number, got " + n.Describe());
  }
}

void ReadValue(float& v, const DataNode& n, ReadContext& c) {
  if (IsFloat(n)) v = float(n.AsNumber());
  else c.Error("expected a finite number, got " + n.Describe());
}

void ReadValue(double& v, const DataNode& n, ReadContext& c) {
  if (n.IsNumber() && std::isfinite(n.AsNumber())) v = n.AsNumber();
  else c.Error("expected a finite number, got " + n.Describe());
}

void ReadValue(std::string& v, const DataNode& n, ReadContext& c) {
  if (n.IsString()) v = n.AsString();
  else c.Error("expected a string, got " + n.Describe());
}

void ReadValue(Vec2& v, const DataNode& n, ReadContext& c) {
  static const char* keys[] = {"x", "y"};
  // Starting from the current value lets {"x": 5} change x alone; the array form must give both
  // numbers.
  float f[2] = {v.x, v.y};
  if (ReadFloats(n, f, 2, 2, keys)) v = {f[0], f[1]};
  else c.Error("expected [x, y], got " + n.Describe());
}

void ReadValue(Vec3& v, const DataNode& n, ReadContext& c) {
  // [x, y] keeps the current z (so a scale of [2, 2] stays 1 in z).
  static const char* keys[] = {"x", "y", "z"};
  // Same partial form as Vec2: {"y": 3} on (1, 2, 4) gives (1, 3, 4).
  float f[3] = {v.x, v.y, v.z};
  if (ReadFloats(n, f, 2, 3, keys)) v = {f[0], f[1], f[2]};
  else c.Error("expected [x, y] or [x, y, z], got " + n.Describe());
}

void ReadValue(Color& v, const DataNode& n, ReadContext& c) {
  if (n.IsString()) {
    const std::string& s = n.AsString();
    // Seven characters are "#RRGGBB" and nine include alpha; with seven, alpha keeps its preset
    // 255.
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      int bytes[4] = {0, 0, 0, 255};
      bool ok = true;
      // Each step reads the two digits after index i. In "#FF800040", i = 0, 2, 4, 6 gives 255,
      // 128, 0 and 64, stored at i / 2.
      for (size_t i = 0; i + 1 < s.size(); i += 2) {
        int hi = HexDigit(s[i + 1]), lo = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
        if (hi < 0 || lo < 0) ok = false;
        else bytes[i / 2] = hi * 16 + lo;
      }
      if (ok) {
        v = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
        return;
      }
    }
  } else {
    static const char* keys[] = {"r", "g", "b", "a"};
    // Alpha starts at 1 and not at the current alpha, so leaving it out gives an opaque colour. In
    // the object form a missing r, g or b does keep its current value.
    float f[4] = {v.r, v.g, v.b, 1};
    if (ReadFloats(n, f, 3, 4, keys)) {
      v = {f[0], f[1], f[2], f[3]};
      return;
    }
  }
  c.Error("expected [r, g, b(, a)] in 0..1 or \"#RRGGBB(AA)\", got " + n.Describe());
}

void ReadValue(Rect& v, const DataNode& n, ReadContext& c) {
  static const char* keys[] = {"x", "y", "width", "height"};
  float f[4] = {v.x, v.y, v.width, v.height};
  // An array needs all four numbers; an object may name just the ones to change.
  if (ReadFloats(n, f, 4, 4, keys)) v = {f[0], f[1], f[2], f[3]};
  else c.Error("expected [x, y, width, height], got " + n.Describe());
}

// Matches the exact spelling, including case, and leaves out alone when nothing matches.
bool ReadEnumName(const std::vector<std::pair<std::string, long long>>& names, const std::string& text,
                  long long& out) {
  for (auto& [name, value] : names) {
    if (name == text) {
      out = value;
      return true;
    }
  }
  return false;
}

void ReadEnum(long long& v, const std::string& typeName, const std::vector<std::pair<std::string, long long>>& names,
              const DataNode& n, ReadContext& c) {
  if (n.IsString()) {
    if (!ReadEnumName(names, n.AsString(), v)) {
      // Lists the registered names in the message, so the author of the data can see the valid
      // spellings.
      std::string known;
      for (auto& [name, value] : names) known += (known.empty() ? "" : ", ") + name;
      c.Error(fmt::format("\"{}\" is not a value of {}{}", n.AsString(), typeName.empty() ? "this enum" : typeName,
                          known.empty() ? " (no names registered)" : " (" + known + ")"));
    }
    return;
  }
  if (n.IsInteger()) {
    long long raw = n.AsInteger();
    // With no names registered there is nothing to check against, so any whole number is taken.
    // Otherwise the number must belong to a registered name.
    bool known = names.empty();
    for (auto& [name, value] : names) known |= value == raw;
    if (known) v = raw;
    else c.Error(fmt::format("{} is not a value of {}", raw, typeName.empty() ? "this enum" : typeName));
    return;
  }
  c.Error("expected an enum name or number, got " + n.Describe());
}

void ReadStruct(std::type_index type, void* value, const DataNode& node, ReadContext& ctx) {
  const TypeInfo* info = Registry::Find(type);
  if (!info) {
    ctx.Error(fmt::format("the field's type ({}) is not registered", type.name()));
    return;
  }
  // Null keeps the struct's current contents; this comes after the registration check, so an
  // unregistered type is reported even then.
  if (node.IsNull()) return;
  if (!node.IsObject()) {
    ctx.Error(fmt::format("expected a {} object, got {}", info->name, node.Describe()));
    return;
  }
  Registry::ReadFields(*info, value, node, ctx);
}

void CopyStruct(std::type_index type, const void* from, void* to, CloneContext& ctx) {
  if (const TypeInfo* info = Registry::Find(type)) Registry::CopyFields(*info, from, to, ctx);
}

std::shared_ptr<const void> LoadAssetErased(std::type_index type, const std::string& path) {
  return Resources::LoadErased(type, path, false);
}

// ---- values and bindings ----

bool ValueToBool(const Value& v, bool& out) {
  // The comma assigns first and then returns true. Only a real bool converts: 1 or "true" is
  // refused.
  if (auto* b = std::get_if<bool>(&v)) return out = *b, true;
  return false;
}
bool ValueToInt(const Value& v, int& out) {
  if (auto* i = std::get_if<int>(&v)) return out = *i, true;
  // A float passes only if it is whole: 3.0 gives 3, 3.5 fails. The 2e9 bound keeps the cast
  // inside the range of int and also stops infinity; NaN fails the equality.
  if (auto* f = std::get_if<float>(&v); f && *f == std::floor(*f) && std::fabs(*f) < 2e9f) return out = int(*f), true;
  return false;
}
bool ValueToFloat(const Value& v, float& out) {
  if (auto* f = std::get_if<float>(&v)) return out = *f, true;
  // Accepts any int, but large ones are rounded: 16777217 becomes 16777216.
  if (auto* i = std::get_if<int>(&v)) return out = float(*i), true;
  return false;
}
bool ValueToString(const Value& v, std::string& out) {
  if (auto* s = std::get_if<std::string>(&v)) return out = *s, true;
  return false;
}
bool ValueToVec2(const Value& v, Vec2& out) {
  if (auto* p = std::get_if<Vec2>(&v)) return out = *p, true;
  // Drops z.
  if (auto* p = std::get_if<Vec3>(&v)) return out = p->xy(), true;
  return false;
}
bool ValueToVec3(const Value& v, Vec3& out) {
  if (auto* p = std::get_if<Vec3>(&v)) return out = *p, true;
  if (auto* p = std::get_if<Vec2>(&v)) return out = Vec3(*p), true;
  return false;
}
// nullptr can mean that the value holds no reference or that the reference no longer resolves.
Object* ValueToObject(const Value& v) {
  if (auto* r = std::get_if<Ref<Object>>(&v)) return r->Get();
  return nullptr;
}

std::string DescribeValue(const Value& v) {
  // The last branch takes Vec3 by elimination, so a new alternative in Value needs its own branch
  // before it.
  return std::visit(
      [](const auto& x) -> std::string {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, std::monostate>) return "(none)";
        else if constexpr (std::is_same_v<X, bool>) return x ? "true" : "false";
        else if constexpr (std::is_same_v<X, int> || std::is_same_v<X, float>) return fmt::format("{}", x);
        else if constexpr (std::is_same_v<X, std::string>) return "\"" + x + "\"";
        else if constexpr (std::is_same_v<X, Ref<Object>>) return x ? "\"" + x->Name() + "\"" : "(a missing object)";
        else if constexpr (std::is_same_v<X, Vec2>) return fmt::format("[{}, {}]", x.x, x.y);
        else return fmt::format("[{}, {}, {}]", x.x, x.y, x.z);
      },
      v);
}

// Counts up from 1, so 0 is not handed out as the id of a listener.
ListenerId NextListenerId() {
  static ListenerId next = 0;
  return ++next;
}

namespace {
// The object itself (GameObject operations), else the first component that has the operation.
bool FindOperation(Object* target, std::string_view method, Object*& receiver) {
  receiver = nullptr;
  // The target's own operations go first, so a binding to SetActive reaches the game object even
  // if a component has an operation of that name.
  if (const TypeInfo* t = Registry::TypeOf(*target); t && t->FindMethod(method)) {
    receiver = target;
    return true;
  }
  if (auto* g = dynamic_cast<GameObject*>(target)) {
    for (size_t i = 0; i < g->ComponentCount(); ++i) {
      Component* c = g->ComponentAt(i);
      // A destroyed component stays in the list until the sweep and must not receive calls.
      if (c->IsDestroyed()) continue;
      if (const TypeInfo* t = Registry::TypeOf(*c); t && t->FindMethod(method)) {
        receiver = c;
        return true;
      }
    }
  }
  return false;
}
}  // namespace

// Runs the bindings in list order. A binding that fails is logged and the next one still runs. The
// size is read again each time because a call may change the list.
void InvokePersistent(const std::vector<PersistentCall>& calls, const Value& dynamicArgument) {
  for (size_t i = 0; i < calls.size(); ++i) {
    PersistentCall call = calls[i];  // a copy: the call may change the list
    Object* target = call.target.Get();
    if (!target || call.method.empty()) continue;  // destroyed since bound, or a broken binding
    Object* receiver = nullptr;
    if (!FindOperation(target, call.method, receiver)) {
      LogError("event binding: \"{}\" has no operation \"{}\"", target->Name(), call.method);
      continue;
    }
    // An argument fixed in the scene data wins; the event's own argument is passed only when the
    // binding has none.
    const Value& arg = std::holds_alternative<std::monostate>(call.argument) ? dynamicArgument : call.argument;
    std::string error;
    if (!Registry::Invoke(*receiver, call.method, arg, &error))
      LogError("event binding \"{}\".{}: {}", target->Name(), call.method, error);
  }
}

// Replaces the whole list with the bindings from scene data; null or a node that is not a list
// leaves it as it was. Targets and object arguments are filled in later, when ctx resolves its
// references.
void ReadPersistentCalls(std::vector<PersistentCall>& calls, const DataNode& node, ReadContext& ctx) {
  if (node.IsNull()) return;
  if (!node.IsArray()) {
    ctx.Error("expected a list of bindings [{\"target\": ..., \"method\": ...}], got " + node.Describe());
    return;
  }
  calls.clear();
  // Sized once before the loop because the callbacks below keep pointers to elements. The list
  // must not be resized or moved until the references have been resolved.
  calls.resize(node.Size());
  for (size_t i = 0; i < node.Size(); ++i) {
    ctx.PushIndex(i);
    DataNode b = node[i];
    PersistentCall* call = &calls[i];
    DataNode target = b.Get("target"), method = b.Get("method"), arg = b.Get("arg");
    // IsNull also covers a missing "target". A binding that fails here keeps its place with an
    // empty method, which InvokePersistent skips.
    bool ok = b.IsObject() && method.IsString() && !target.IsNull();
    if (ok) {
      b.ForEachMember([&](const std::string& key, DataNode) {
        if (key != "target" && key != "method" && key != "arg") ctx.Error("unknown binding key \"" + key + "\"");
      });
      call->method = method.AsString();
      // The JSON spelling decides the type: 2 is stored as an int and 2.0 as a float, which the
      // ValueTo functions can convert between.
      if (arg.IsBool()) call->argument = arg.AsBool();
      else if (arg.IsNumber() && arg.Json()->is_number_integer()) call->argument = int(arg.AsInteger());
      else if (arg.IsNumber()) call->argument = float(arg.AsNumber());
      else if (arg.IsString()) call->argument = arg.AsString();
      else if (arg.IsArray() && (arg.Size() == 2 || arg.Size() == 3)) {
        Vec3 v;
        ReadValue(v, arg, ctx);
        call->argument = arg.Size() == 2 ? Value(v.xy()) : Value(v);
      } else if (arg.IsObject()) {
        ctx.ResolveLater(arg, [](Object*) { return true; }, false,
                         [call](Object* o) { call->argument = Ref<Object>(o); });
      } else if (!arg.IsNull()) {
        ctx.Error("binding argument must be a bool, number, string, [x, y(, z)] or object reference, got " +
                  arg.Describe());
      }
      // Saved for the callback, which runs after this index has been popped. The callback also
      // keeps a pointer to ctx, so ctx must still exist then.
      std::string where = ctx.Where();
      ReadContext* context = &ctx;
      ctx.ResolveLater(target, [](Object*) { return true; }, false, [call, where, context](Object* o) {
        call->target = Ref<Object>(o);
        Object* receiver = nullptr;
        // Checked only now because the operation depends on the resolved object and its
        // components. The binding is kept even when the check fails.
        if (!FindOperation(o, call->method, receiver))
          context->ErrorAt(where, fmt::format("\"{}\" has no operation \"{}\"", o->Name(), call->method));
      });
    } else {
      ctx.Error("a binding needs \"target\" and \"method\", got " + b.Describe());
    }
    ctx.PopField();
  }
}

// Copies everything, then redirects live targets and object arguments that have a copy in ctx.
// References to objects outside the cloned set stay as they are, so a cloned button still calls a
// shared object.
void CopyPersistentCalls(const std::vector<PersistentCall>& from, std::vector<PersistentCall>& to, CloneContext& ctx) {
  to = from;
  for (PersistentCall& call : to) {
    if (Object* o = call.target.Get()) call.target = Ref<Object>(ctx.Remap(o));
    if (auto* r = std::get_if<Ref<Object>>(&call.argument); r && r->Get()) *r = Ref<Object>(ctx.Remap(r->Get()));
  }
}

}  // namespace detail
}  // namespace engine
