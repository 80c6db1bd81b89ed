#pragma once
// JSON for data and replies: parsing that never throws, and typed records that declare their
// fields once and are read and written by key name, in declaration order.
//
//   struct SoundRow {
//     std::string key;
//     float volume = 1;
//     SoundType type = SoundType::Effect;
//     static void JsonFields(auto& r, auto& f) {
//       f("key", r.key);
//       f("volume", r.volume);
//       f("type", r.type);
//     }
//   };
//
// Reading keeps the default of a missing or null member (null empties a std::optional), ignores
// unknown members and fails, with one log line naming the member's path, on a value of the
// wrong type or range. Writing leaves an empty std::optional out.
// Field types: bool, integers, float, double, std::string, named enums (engine/enum_names.h),
// std::optional, std::vector, nested records and raw JSON trees.
#include "engine/enum_names.h"
#include "engine/json_parse.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// The double that prints as the float's shortest decimal: 0.1f is written as 0.1, not as
// 0.10000000149011612, and 60.0f as 60.0.
double JsonFloat(float value);

// Serialises without throwing; bytes that are not UTF-8 are written as U+FFFD.
std::string DumpJson(const nlohmann::ordered_json& value, int indent = -1);
std::string DumpJson(const nlohmann::json& value, int indent = -1);

namespace detail {

struct JsonFieldProbe {
  template <typename T>
  JsonFieldProbe& operator()(std::string_view, T&) { return *this; }
};

template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T> struct IsVector : std::false_type {};
template <typename T, typename A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T> struct IsJsonTree : std::false_type {};
template <> struct IsJsonTree<nlohmann::json> : std::true_type {};
template <> struct IsJsonTree<nlohmann::ordered_json> : std::true_type {};

}  // namespace detail

template <typename T>
concept JsonRecord = std::is_class_v<T> && requires(T& r, detail::JsonFieldProbe& p) { T::JsonFields(r, p); };

template <typename J>
concept JsonTree = detail::IsJsonTree<J>::value;

namespace detail {

// The path of the member being read ("rows[2].volume") and the failure line.
class JsonReadContext {
 public:
  explicit JsonReadContext(std::string_view what) : what_(what) {}
  void PushKey(std::string_view key) { path_.push_back({key, 0, false}); }
  void PushIndex(size_t index) { path_.push_back({{}, index, true}); }
  void Pop() { path_.pop_back(); }
  // Logs "<what>: '<path>' <problem>" and returns false.
  bool Fail(std::string_view problem);
  bool Expected(std::string_view expected, std::string_view got);

 private:
  struct Step {
    std::string_view key;
    size_t index;
    bool is_index;
  };
  std::string Path() const;
  std::string_view what_;
  std::vector<Step> path_;
};

template <JsonTree J, typename T>
bool ReadValue(const J& j, T& out, JsonReadContext& ctx);

template <JsonTree J>
class JsonRecordReader {
 public:
  JsonRecordReader(const J& object, JsonReadContext& ctx) : object_(object), ctx_(ctx) {}
  bool ok() const { return ok_; }

  template <typename T>
  JsonRecordReader& operator()(std::string_view key, T& field) {
    if (!ok_) return *this;
    auto it = object_.find(key);
    if (it == object_.end()) return *this;
    if (it->is_null() && !IsOptional<T>::value) return *this;
    ctx_.PushKey(key);
    ok_ = ReadValue(*it, field, ctx_);
    ctx_.Pop();
    return *this;
  }

 private:
  const J& object_;
  JsonReadContext& ctx_;
  bool ok_ = true;
};

template <typename T>
inline constexpr bool kAlwaysFalse = false;

template <JsonTree J, typename T>
bool ReadValue(const J& j, T& out, JsonReadContext& ctx) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return ctx.Expected("true or false", j.type_name());
    out = j.template get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    if (j.is_number_unsigned()) {
      auto v = j.template get<uint64_t>();
      if (!std::in_range<T>(v)) return ctx.Fail("is out of range");
      out = static_cast<T>(v);
    } else if (j.is_number_integer()) {
      auto v = j.template get<int64_t>();
      if (!std::in_range<T>(v)) return ctx.Fail("is out of range");
      out = static_cast<T>(v);
    } else {
      return ctx.Expected("an integer", j.type_name());
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return ctx.Expected("a number", j.type_name());
    double v = j.template get<double>();
    if constexpr (std::is_same_v<T, float>) {
      // Halfway from the largest float to 2^128: anything below still rounds to a finite float
      // (the shortest text of FLT_MAX, 3.4028235e+38, is a little above FLT_MAX itself).
      constexpr double kRoundsToInfinity = 0x1.ffffffp127;
      if (!(std::fabs(v) < kRoundsToInfinity)) return ctx.Fail("is out of range");
      constexpr double kMax = std::numeric_limits<float>::max();
      v = std::clamp(v, -kMax, kMax);
    }
    out = static_cast<T>(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return ctx.Expected("a string", j.type_name());
    out = j.template get_ref<const std::string&>();
  } else if constexpr (NamedEnum<T>) {
    if (!j.is_string()) return ctx.Expected("a name", j.type_name());
    const auto& name = j.template get_ref<const std::string&>();
    auto value = EnumFromName<T>(name);
    if (!value) return ctx.Fail("names no known value: \"" + name + "\"");
    out = *value;
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    typename T::value_type value{};
    if (!ReadValue(j, value, ctx)) return false;
    out = std::move(value);
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return ctx.Expected("an array", j.type_name());
    T items;
    items.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      typename T::value_type item{};
      ctx.PushIndex(i);
      bool ok = ReadValue(j[i], item, ctx);
      ctx.Pop();
      if (!ok) return false;
      items.push_back(std::move(item));
    }
    out = std::move(items);
  } else if constexpr (JsonRecord<T>) {
    if (!j.is_object()) return ctx.Expected("an object", j.type_name());
    JsonRecordReader<J> reader(j, ctx);
    T::JsonFields(out, reader);
    return reader.ok();
  } else if constexpr (IsJsonTree<T>::value) {
    out = T(j);
  } else {
    static_assert(kAlwaysFalse<T>, "this type has no JSON mapping");
  }
  return true;
}

template <typename T>
nlohmann::ordered_json WriteValue(const T& value);

class JsonRecordWriter {
 public:
  explicit JsonRecordWriter(nlohmann::ordered_json& out) : out_(out) {}
  template <typename T>
  JsonRecordWriter& operator()(std::string_view key, const T& field) {
    if constexpr (IsOptional<T>::value) {
      if (!field) return *this;  // an empty optional is left out
    }
    out_[std::string(key)] = WriteValue(field);
    return *this;
  }

 private:
  nlohmann::ordered_json& out_;
};

template <typename T>
nlohmann::ordered_json WriteValue(const T& value) {
  if constexpr (std::is_same_v<T, float>) {
    return JsonFloat(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (NamedEnum<T>) {
    std::string_view name = EnumToName(value);
    if (name.empty()) return static_cast<std::underlying_type_t<T>>(value);  // not in the table
    return std::string(name);
  } else if constexpr (IsOptional<T>::value) {
    return value ? WriteValue(*value) : nlohmann::ordered_json();
  } else if constexpr (IsVector<T>::value) {
    auto array = nlohmann::ordered_json::array();
    for (const auto& item : value) array.push_back(WriteValue(item));
    return array;
  } else if constexpr (JsonRecord<T>) {
    auto object = nlohmann::ordered_json::object();
    JsonRecordWriter writer(object);
    T::JsonFields(value, writer);
    return object;
  } else if constexpr (IsJsonTree<T>::value) {
    return nlohmann::ordered_json(value);
  } else {
    static_assert(kAlwaysFalse<T>, "this type has no JSON mapping");
  }
}

}  // namespace detail

// Reads a value of type T from a parsed tree; on any failure logs one line and returns nullopt.
template <typename T, JsonTree J>
std::optional<T> ReadJson(const J& json, std::string_view what) {
  detail::JsonReadContext ctx(what);
  T value{};
  if (!detail::ReadValue(json, value, ctx)) return std::nullopt;
  return value;
}

// ParseJson, then ReadJson.
template <typename T>
std::optional<T> ParseJsonAs(std::string_view text, std::string_view what) {
  auto tree = ParseJson(text, what);
  if (!tree) return std::nullopt;
  return ReadJson<T>(*tree, what);
}

// Records become objects with their keys in declaration order.
template <typename T>
nlohmann::ordered_json WriteJson(const T& value) {
  return detail::WriteValue(value);
}

}  // namespace engine
