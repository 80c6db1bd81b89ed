#pragma once
// The whole loop of departments, played by the departments' own touch bots one scene after
// another: each plays its scene from the load until the next scene of the loop is the active one.
// The loop test and the loop benchmark both play it this way.
#include <array>
#include <string_view>

#include "harness/headless_world.h"

namespace loop_test {

// The scenes in the order a child meets them; the last hands back to the first.
inline constexpr std::array<std::string_view, 9> kLoop = {"Hospital", "Dentist", "Eye",       "Skin",     "Pharm",
                                                          "Xray",     "Cold",    "Ambulance", "Emergency"};

// The scene the given one hands over to.
std::string_view NextScene(std::string_view scene);
// Whether this build has a bot for the scene (a department still being built may have none yet).
bool HasBot(std::string_view scene);
// Whether any of the scene's own steps is in the world (it is loaded and not yet torn down).
bool Present(std::string_view scene);
// The first patients the departments begin with, as on a fresh start of the game (they are kept
// in statics from one load to the next).
void ResetChoices();
// Plays the active scene by touch until NextScene(scene) is the active scene; false (with a test
// failure naming what was awaited) when it gets stuck, or when there is no bot for it.
bool PlayScene(harness::HeadlessWorld& world, std::string_view scene);

}  // namespace loop_test
