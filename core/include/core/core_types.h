#pragma once
// Types every part of the game shares from the core's base, and the core's registration entry
// points.
#include <array>

#include "engine/enum_names.h"

enum class ELanguage { Korean = 0, English = 1 };

constexpr auto EnumNames(ELanguage) {
  return std::array{engine::EnumName{ELanguage::Korean, "Korean"},
                    engine::EnumName{ELanguage::English, "English"}};
}

// The core base's components and enums (core_base).
void RegisterCoreBaseTypes();
// Every core module's types: the base, sound, input, native, data, effects, util, toolkit and the
// start-up pieces (core_startup). The app and scene-level tests call this once.
void RegisterCoreTypes();
