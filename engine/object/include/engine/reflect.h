#pragma once
// The type registry: the fields scene data may set and the operations it may call, declared once
// per type. It drives scene loading, cloning, scene-data event bindings and SendMessage.
//
//   void Rotator::Reflect(engine::TypeBuilder<Rotator>& t) {
//     t.Field("speed", &Rotator::speed).Field("target", &Rotator::target).Method("Spin", &Rotator::Spin);
//   }
//   void RegisterGameTypes() { engine::Registry::Register<Rotator>("Rotator"); }
//
// Registration is explicit: each module has a Register<Module>Types() that the app and test
// harnesses call. Registering a type again is harmless. A derived type lists its registered base
// with t.Base<Parent>() and inherits its fields and operations.
//
// Field kinds: bool, int, float, double, std::string, Vec2, Vec3, Color, Rect, enums (by name or
// number; names from Registry::RegisterEnum), std::vector of any kind, registered structs,
// Ref<GameObject> / Ref<AnyComponent>, Event<...> (scene-data bindings) and assets held as
// std::shared_ptr<const A> (a resource path resolved by Resources::Load<A>).
// Operations take no argument or one of bool, int, float, enum, string, Vec2, Vec3, or an
// object (T* or Ref<T>); any return value is ignored.
#include "engine/event.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/value.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Component;
class GameObject;

// A read-only view of one scene-data value (the JSON stays an implementation detail).
class DataNode {
 public:
  DataNode() = default;
  explicit DataNode(const nlohmann::json* json) : json_(json) {}

  bool IsMissing() const { return json_ == nullptr; }
  bool IsNull() const;  // missing or null
  bool IsBool() const;
  bool IsNumber() const;
  bool IsInteger() const;  // an integer literal, or a float with no fractional part
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool AsBool() const;
  double AsNumber() const;
  long long AsInteger() const;
  const std::string& AsString() const;  // empty when not a string

  size_t Size() const;                      // array elements or object members
  DataNode operator[](size_t index) const;  // array element
  DataNode Get(std::string_view key) const; // object member; missing when absent
  void ForEachMember(const std::function<void(const std::string&, DataNode)>& f) const;

  // A short rendering for error lines: "fast", 12, [1,2], {...}.
  std::string Describe() const;
  const nlohmann::json* Json() const { return json_; }

 private:
  const nlohmann::json* json_ = nullptr;
};

// What reading scene data needs: where we are (for error lines) and the references to resolve
// once every object of the file exists.
class ReadContext {
 public:
  ReadContext(std::string file, bool objectReferences);
  ~ReadContext();
  ReadContext(const ReadContext&) = delete;
  ReadContext& operator=(const ReadContext&) = delete;

  // One log line: "<file>: <object path>: <field path>: <message>".
  void Error(std::string_view message);
  // The same, for a place recorded earlier (a queued reference); `where` replaces path and field.
  void ErrorAt(const std::string& where, std::string_view message);
  // "<object path>: <field path>" as Error would print it.
  std::string Where() const;
  int ErrorCount() const { return errors_; }
  // Counts errors without logging them (a template whose faults were told at its first instance).
  void SetQuiet(bool quiet) { quiet_ = quiet; }

  const std::string& File() const { return file_; }
  void SetObjectPath(std::string path) { objectPath_ = std::move(path); }
  const std::string& ObjectPath() const { return objectPath_; }

  // Field path for error lines ("Rotator.items[2].target").
  void PushField(std::string_view name);
  void PushIndex(size_t index);
  void PopField();

  // Queues a reference ({"ref": "A/B", "component": "Type"} or {"id": "x"}); `assign` gets the
  // target once the file is built. `accepts` checks the type; `wantsComponent` picks the first
  // accepted component of an object named without "component".
  void ResolveLater(const DataNode& node, bool (*accepts)(Object*), bool wantsComponent,
                    std::function<void(Object*)> assign);

  // For the loaders: resolve the queued references against the file's objects.
  struct Pending;
  std::vector<Pending>& PendingRefs() { return pending_; }
  bool AllowsObjectReferences() const { return objectReferences_; }

 private:
  std::string file_;
  std::string objectPath_;
  std::vector<std::string> fieldPath_;
  std::vector<Pending> pending_;
  int errors_ = 0;
  bool quiet_ = false;
  bool objectReferences_;
};

struct ReadContext::Pending {
  std::string path;      // "A/B" from the file's roots, or empty when by id
  std::string id;
  std::string component; // type name, or empty
  bool (*accepts)(Object*) = nullptr;
  bool wantsComponent = false;
  std::function<void(Object*)> assign;
  std::string where;     // object and field path for the error line
};

// Cloning: references into the copied subtree point at the copy, others stay.
class CloneContext {
 public:
  void Map(const Object* original, Object* copy);
  Object* Remap(Object* original) const;  // the copy, or the original when outside the subtree

 private:
  std::unordered_map<uint64_t, Object*> map_;  // by the original's handle key
};

struct FieldInfo {
  std::string name;
  std::function<void(void* owner, const DataNode&, ReadContext&)> read;
  std::function<void(const void* from, void* to, CloneContext&)> copy;
};

enum class ArgKind { None, Bool, Int, Float, String, Object, Vec2, Vec3 };

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  // False with `error` set when the argument does not fit.
  std::function<bool(void* self, const Value& arg, std::string& error)> call;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  bool isObject = false;
  bool isComponent = false;
  std::function<std::unique_ptr<Component>()> createComponent;  // null for abstract types
  std::function<std::shared_ptr<void>()> createData;            // plain data types
  std::function<void*(Object*)> fromObject;                      // T* of an object, or null
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::type_index baseType = typeid(void);
  void* (*toBase)(void*) = nullptr;

  const TypeInfo* Base() const;
  // Own first, then the base chain. `owner` is adjusted to the declaring type.
  const FieldInfo* FindField(std::string_view name, void** owner = nullptr) const;
  const MethodInfo* FindMethod(std::string_view name, void** self = nullptr) const;
  bool IsA(const TypeInfo& other) const;  // same type or derived from it
};

namespace detail {
template <class T> struct FieldCodec;
std::shared_ptr<const void> LoadAssetErased(std::type_index type, const std::string& path);
void ReadStruct(std::type_index type, void* value, const DataNode& node, ReadContext& ctx);
void CopyStruct(std::type_index type, const void* from, void* to, CloneContext& ctx);
void ReadPersistentCalls(std::vector<PersistentCall>& calls, const DataNode& node, ReadContext& ctx);
void CopyPersistentCalls(const std::vector<PersistentCall>& from, std::vector<PersistentCall>& to,
                         CloneContext& ctx);
bool ReadEnumName(const std::vector<std::pair<std::string, long long>>& names, const std::string& text,
                  long long& out);
const TypeInfo& RegisterType(std::type_index type, std::string_view name,
                             const std::function<void(TypeInfo&)>& setup);
template <class E>
struct EnumNames {
  static inline std::string typeName;
  static inline std::vector<std::pair<std::string, long long>> names;
};
}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class F, class C>
  TypeBuilder& Field(std::string_view name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the field must belong to this type or a base");
    FieldInfo f;
    f.name = std::string(name);
    f.read = [member](void* owner, const DataNode& n, ReadContext& ctx) {
      detail::FieldCodec<F>::Read(static_cast<T*>(owner)->*member, n, ctx);
    };
    f.copy = [member](const void* from, void* to, CloneContext& ctx) {
      detail::FieldCodec<F>::Copy(static_cast<const T*>(from)->*member, static_cast<T*>(to)->*member, ctx);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
    info_.baseType = typeid(B);
    info_.toBase = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
    return *this;
  }

  template <class R, class C, class... A>
  TypeBuilder& Method(std::string_view name, R (C::*fn)(A...)) {
    return AddMethod<C, A...>(name, [fn](C* self, A... a) { (self->*fn)(std::forward<A>(a)...); });
  }
  template <class R, class C, class... A>
  TypeBuilder& Method(std::string_view name, R (C::*fn)(A...) const) {
    return AddMethod<C, A...>(name, [fn](C* self, A... a) { (self->*fn)(std::forward<A>(a)...); });
  }

 private:
  template <class C, class... A, class Call>
  TypeBuilder& AddMethod(std::string_view name, Call call);

  TypeInfo& info_;
};

class Registry {
 public:
  // Registers T under `name`, calling T::Reflect(TypeBuilder<T>&) when T has one.
  template <class T>
  static const TypeInfo& Register(std::string_view name) {
    return Register<T>(name, nullptr);
  }
  // The same with the fields and operations declared by `reflect` (for types that have no Reflect).
  template <class T>
  static const TypeInfo& Register(std::string_view name, std::function<void(TypeBuilder<T>&)> reflect);

  template <class E>
  static void RegisterEnum(std::string_view name, std::initializer_list<std::pair<const char*, E>> values) {
    static_assert(std::is_enum_v<E>);
    detail::EnumNames<E>::typeName = std::string(name);
    detail::EnumNames<E>::names.clear();
    for (auto& [n, v] : values) detail::EnumNames<E>::names.emplace_back(n, (long long)v);
  }
  // The registered name of an enum value, or its number.
  template <class E>
  static std::string EnumName(E value) {
    for (auto& [n, v] : detail::EnumNames<E>::names)
      if (v == (long long)value) return n;
    return std::to_string((long long)value);
  }

  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(std::type_index type);
  template <class T> static const TypeInfo* Find() { return Find(std::type_index(typeid(T))); }
  // The registered type of an object's dynamic type (nullptr when not registered).
  static const TypeInfo* TypeOf(const Object& object);

  // Sets fields from a scene-data object ({"speed": 2, ...}); `skip` names keys handled elsewhere.
  static void ReadFields(const TypeInfo& type, void* instance, const DataNode& fields, ReadContext& ctx,
                         std::initializer_list<std::string_view> skip = {});
  static void CopyFields(const TypeInfo& type, const void* from, void* to, CloneContext& ctx);

  // Calls operation `method` of the target's registered type. False (and `error`) when the
  // type has no such operation or the argument does not fit.
  static bool Invoke(Object& target, std::string_view method, const Value& arg, std::string* error = nullptr);
};

// Registers the object model's own types (GameObject with its SetActive operation, Transform).
// Runs by itself when the world first starts; calling it again is harmless.
void RegisterObjectTypes();

// ---- field codecs ----
namespace detail {

void ReadValue(bool& v, const DataNode& n, ReadContext& c);
void ReadValue(int& v, const DataNode& n, ReadContext& c);
void ReadValue(float& v, const DataNode& n, ReadContext& c);
void ReadValue(double& v, const DataNode& n, ReadContext& c);
void ReadValue(std::string& v, const DataNode& n, ReadContext& c);
void ReadValue(Vec2& v, const DataNode& n, ReadContext& c);
void ReadValue(Vec3& v, const DataNode& n, ReadContext& c);
void ReadValue(Color& v, const DataNode& n, ReadContext& c);
void ReadValue(Rect& v, const DataNode& n, ReadContext& c);
void ReadEnum(long long& v, const std::string& typeName, const std::vector<std::pair<std::string, long long>>& names,
              const DataNode& n, ReadContext& c);

template <class T> struct IsPlainKind : std::false_type {};
template <> struct IsPlainKind<bool> : std::true_type {};
template <> struct IsPlainKind<int> : std::true_type {};
template <> struct IsPlainKind<float> : std::true_type {};
template <> struct IsPlainKind<double> : std::true_type {};
template <> struct IsPlainKind<std::string> : std::true_type {};
template <> struct IsPlainKind<Vec2> : std::true_type {};
template <> struct IsPlainKind<Vec3> : std::true_type {};
template <> struct IsPlainKind<Color> : std::true_type {};
template <> struct IsPlainKind<Rect> : std::true_type {};

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {};
template <class T> struct IsEvent : std::false_type {};
template <class... A> struct IsEvent<Event<A...>> : std::true_type {};
template <class T> struct IsAsset : std::false_type {};
template <class T> struct IsAsset<std::shared_ptr<const T>> : std::true_type {};

template <class T>
struct FieldCodec {
  static void Read(T& v, const DataNode& n, ReadContext& c) {
    if constexpr (IsPlainKind<T>::value) {
      ReadValue(v, n, c);
    } else if constexpr (std::is_enum_v<T>) {
      long long raw = (long long)v;
      ReadEnum(raw, EnumNames<T>::typeName, EnumNames<T>::names, n, c);
      v = T(raw);
    } else if constexpr (IsVector<T>::value) {
      using E = typename T::value_type;
      if (n.IsNull()) return;
      if (!n.IsArray()) {
        c.Error("expected a list, got " + n.Describe());
        return;
      }
      v.clear();
      v.resize(n.Size());  // sized first: queued references point into the elements
      for (size_t i = 0; i < n.Size(); ++i) {
        c.PushIndex(i);
        if constexpr (std::is_same_v<E, bool>) {
          bool b = false;
          ReadValue(b, n[i], c);
          v[i] = b;
        } else {
          FieldCodec<E>::Read(v[i], n[i], c);
        }
        c.PopField();
      }
    } else if constexpr (IsRef<T>::value) {
      using R = typename T::element_type;
      constexpr bool wantsComponent = !std::is_same_v<R, GameObject> && !std::is_same_v<R, Object>;
      v.Reset();
      if (n.IsNull()) return;
      T* field = &v;
      c.ResolveLater(n, [](Object* o) { return dynamic_cast<R*>(o) != nullptr; }, wantsComponent,
                     [field](Object* o) { *field = T(dynamic_cast<R*>(o)); });
    } else if constexpr (IsEvent<T>::value) {
      ReadPersistentCalls(v.PersistentCalls(), n, c);
    } else if constexpr (IsAsset<T>::value) {
      using A = typename T::element_type;
      if (n.IsNull() || (n.IsString() && n.AsString().empty())) {
        v.reset();
        return;
      }
      if (!n.IsString()) {
        c.Error("expected a resource path, got " + n.Describe());
        return;
      }
      v = std::static_pointer_cast<A>(LoadAssetErased(typeid(std::remove_const_t<A>), n.AsString()));
      if (!v) c.Error("resource \"" + n.AsString() + "\" is missing");
    } else {
      static_assert(std::is_class_v<T>, "unsupported field kind");
      ReadStruct(typeid(T), &v, n, c);
    }
  }

  static void Copy(const T& from, T& to, CloneContext& c) {
    if constexpr (IsPlainKind<T>::value || std::is_enum_v<T> || IsAsset<T>::value) {
      to = from;
    } else if constexpr (IsVector<T>::value) {
      using E = typename T::value_type;
      to.clear();
      to.resize(from.size());
      for (size_t i = 0; i < from.size(); ++i) {
        if constexpr (std::is_same_v<E, bool>) {
          to[i] = bool(from[i]);
        } else {
          FieldCodec<E>::Copy(from[i], to[i], c);
        }
      }
    } else if constexpr (IsRef<T>::value) {
      using R = typename T::element_type;
      Object* o = c.Remap(Resolve(from.Handle()));
      to = o ? T(dynamic_cast<R*>(o)) : from;
    } else if constexpr (IsEvent<T>::value) {
      CopyPersistentCalls(from.PersistentCalls(), to.PersistentCalls(), c);
    } else {
      CopyStruct(typeid(T), &from, &to, c);
    }
  }
};

template <class A>
constexpr ArgKind ArgKindOf() {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
  else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return ArgKind::Int;
  else if constexpr (std::is_floating_point_v<D>) return ArgKind::Float;
  else if constexpr (std::is_same_v<D, std::string>) return ArgKind::String;
  else if constexpr (std::is_same_v<D, Vec2>) return ArgKind::Vec2;
  else if constexpr (std::is_same_v<D, Vec3>) return ArgKind::Vec3;
  else if constexpr (std::is_pointer_v<D> || IsRef<D>::value) return ArgKind::Object;
  else static_assert(sizeof(D) == 0, "unsupported operation argument");
}

// Converts a Value to an operation argument; false when it does not fit.
bool ValueToBool(const Value& v, bool& out);
bool ValueToInt(const Value& v, int& out);
bool ValueToFloat(const Value& v, float& out);
bool ValueToString(const Value& v, std::string& out);
bool ValueToVec2(const Value& v, Vec2& out);
bool ValueToVec3(const Value& v, Vec3& out);
Object* ValueToObject(const Value& v);  // null when empty or gone
std::string DescribeValue(const Value& v);

template <class A>
bool ConvertArg(const Value& v, std::remove_cvref_t<A>& out) {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, bool>) {
    return ValueToBool(v, out);
  } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
    int i = 0;
    if (!ValueToInt(v, i)) return false;
    out = D(i);
    return true;
  } else if constexpr (std::is_floating_point_v<D>) {
    float f = 0;
    if (!ValueToFloat(v, f)) return false;
    out = D(f);
    return true;
  } else if constexpr (std::is_same_v<D, std::string>) {
    return ValueToString(v, out);
  } else if constexpr (std::is_same_v<D, Vec2>) {
    return ValueToVec2(v, out);
  } else if constexpr (std::is_same_v<D, Vec3>) {
    return ValueToVec3(v, out);
  } else if constexpr (std::is_pointer_v<D>) {
    using P = std::remove_cv_t<std::remove_pointer_t<D>>;
    if (std::holds_alternative<std::monostate>(v)) {
      out = nullptr;  // "none" is a valid object argument
      return true;
    }
    Object* o = ValueToObject(v);
    out = o ? dynamic_cast<P*>(o) : nullptr;
    return o == nullptr || out != nullptr;
  } else if constexpr (IsRef<D>::value) {
    using P = typename D::element_type;
    Object* o = ValueToObject(v);
    P* p = o ? dynamic_cast<P*>(o) : nullptr;
    out = D(p);
    return o == nullptr || p != nullptr;
  }
}

}  // namespace detail

template <class T>
template <class C, class... A, class Call>
TypeBuilder<T>& TypeBuilder<T>::AddMethod(std::string_view name, Call call) {
  static_assert(std::is_base_of_v<C, T>, "the operation must belong to this type or a base");
  static_assert(sizeof...(A) <= 1, "operations called by name take at most one argument");
  MethodInfo m;
  m.name = std::string(name);
  if constexpr (sizeof...(A) == 0) {
    m.arg = ArgKind::None;
    m.call = [call](void* self, const Value&, std::string&) {
      call(static_cast<C*>(static_cast<T*>(self)));
      return true;
    };
  } else {
    using A0 = std::tuple_element_t<0, std::tuple<A...>>;
    m.arg = detail::ArgKindOf<A0>();
    m.call = [call](void* self, const Value& v, std::string& error) {
      std::remove_cvref_t<A0> arg{};
      if (!detail::ConvertArg<A0>(v, arg)) {
        error = "argument " + detail::DescribeValue(v) + " does not fit";
        return false;
      }
      call(static_cast<C*>(static_cast<T*>(self)), std::move(arg));
      return true;
    };
  }
  info_.methods.push_back(std::move(m));
  return *this;
}

template <class T>
const TypeInfo& Registry::Register(std::string_view name, std::function<void(TypeBuilder<T>&)> reflect) {
  return detail::RegisterType(typeid(T), name, [&reflect](TypeInfo& info) {
    info.isObject = std::is_base_of_v<Object, T>;
    info.isComponent = std::is_base_of_v<Component, T>;
    if constexpr (std::is_base_of_v<Object, T>) {
      info.fromObject = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
    }
    if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      info.createComponent = [] { return std::unique_ptr<Component>(new T()); };
    } else if constexpr (!std::is_base_of_v<Object, T> && !std::is_abstract_v<T> &&
                         std::is_default_constructible_v<T>) {
      info.createData = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    }
    TypeBuilder<T> builder(info);
    if (reflect) {
      reflect(builder);
    } else if constexpr (requires(TypeBuilder<T>& b) { T::Reflect(b); }) {
      T::Reflect(builder);
    }
  });
}

}  // namespace engine
