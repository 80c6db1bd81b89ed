#pragma once
// What a tween is known by, so game code can kill, pause or query groups of tweens later: an
// integer (often an object's instance id), a string ("{0}_scale"), or an object's identity.
// The three kinds never equal each other: the integer 7 is not the object whose id is 7.
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

class TweenTag {
 public:
  // An object's identity: its instance id, which is never reused, so a destroyed object's tag
  // cannot match a newer object that happens to live at the same address.
  struct Identity {
    int64_t instance_id = 0;
    constexpr bool operator==(const Identity&) const = default;
  };

  TweenTag() = default;  // no tag: matches nothing
  TweenTag(std::nullptr_t) {}
  TweenTag(int value) : value_(int64_t{value}) {}
  TweenTag(int64_t value) : value_(value) {}
  TweenTag(const char* text) : value_(std::string(text ? text : "")) {}
  TweenTag(std::string_view text) : value_(std::string(text)) {}
  TweenTag(std::string text) : value_(std::move(text)) {}
  // Any engine object (GameObject, Component, Transform ...): tagged by identity.
  template <class T>
    requires requires(const T* object) { { object->GetInstanceID() } -> std::convertible_to<int64_t>; }
  TweenTag(const T* object) {
    if (object) value_ = Identity{static_cast<int64_t>(object->GetInstanceID())};
  }

  static TweenTag OfIdentity(int64_t instance_id) {
    TweenTag tag;
    tag.value_ = Identity{instance_id};
    return tag;
  }

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
  bool operator==(const TweenTag& other) const { return !IsEmpty() && value_ == other.value_; }

  // For log lines.
  std::string ToString() const;

 private:
  std::variant<std::monostate, int64_t, std::string, Identity> value_;
};

}  // namespace engine
