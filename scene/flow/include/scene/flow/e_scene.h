#pragma once
// EScene: the game's scenes. Each value's name is the name of the scene file it loads
// (content/scenes/<name>.json).
#include <array>
#include <cstdint>
#include <string>

#include "engine/enum_names.h"

enum class EScene : int32_t {
  Video = 0,
  Lobby = 1,
  Dentist = 2,
  Eye = 3,
  Skin = 4,
  Pharm = 5,
  Xray = 6,
  Cold = 7,
  Ambulance = 8,
  Emergency = 9,
  Hospital = 10,
  Policy = 11,
};

constexpr auto EnumNames(EScene) {
  using enum EScene;
  using engine::EnumName;
  return std::array{EnumName{Video, "Video"},         EnumName{Lobby, "Lobby"},
                    EnumName{Dentist, "Dentist"},     EnumName{Eye, "Eye"},
                    EnumName{Skin, "Skin"},           EnumName{Pharm, "Pharm"},
                    EnumName{Xray, "Xray"},           EnumName{Cold, "Cold"},
                    EnumName{Ambulance, "Ambulance"}, EnumName{Emergency, "Emergency"},
                    EnumName{Hospital, "Hospital"},   EnumName{Policy, "Policy"}};
}

// The scene name of a value; the number itself for a value outside the list (which then names no
// scene, and the engine says so when asked to load it).
std::string SceneName(EScene scene);
