#pragma once
// Enum values by name, for data files that spell enums as words ("Bgm", "Narration").
// An enum opts in with a function found next to it by argument-dependent lookup:
//
//   enum class SoundType { Bgm, Narration, Effect, UI };
//   constexpr auto EnumNames(SoundType) {
//     using enum SoundType;
//     return std::array{engine::EnumName{Bgm, "Bgm"}, engine::EnumName{Narration, "Narration"}, ...};
//   }
//
// Names match exactly and case-sensitively.
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

template <typename E>
struct EnumName {
  E value;
  std::string_view name;
};
template <typename E>
EnumName(E, const char*) -> EnumName<E>;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumNames(e) };
};

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& entry : EnumNames(E{})) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

// The value's name, or an empty view for a value the table does not list.
template <NamedEnum E>
std::string_view EnumToName(E value) {
  for (const auto& entry : EnumNames(E{})) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

}  // namespace engine
