#pragma once
// The engine's random generator: one seedable stream so headless runs repeat exactly.
#include <cstdint>
#include <random>

namespace engine::random {

void Seed(uint32_t seed);
// Integer uniform over [min, max); returns min when the range is empty.
int Range(int min, int max);
// Float uniform over [min, max], both ends included.
float Range(float min, float max);
// Float uniform over [0, 1].
float Value();
std::mt19937& Generator();

}  // namespace engine::random
