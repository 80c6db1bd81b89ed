#pragma once
// Keys of the preference store shared by several parts of the game.
#include <string_view>

struct PlayerPrefKeys {
  static constexpr std::string_view LANGUAGE = "language_prefs";        // int: ELanguage
  static constexpr std::string_view PRIVACY_POLICY = "privacy_policy";  // int: 1 once accepted
};
