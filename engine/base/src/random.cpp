#include "engine/random.h"

namespace engine::random {
namespace {
std::mt19937& gen() {
  static std::mt19937 g(5489u);
  return g;
}
}  // namespace

void Seed(uint32_t seed) { gen().seed(seed); }

int Range(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(gen());
}

float Range(float min, float max) {
  if (max <= min) return min;
  // uniform_real_distribution is half-open; scaling a closed unit draw keeps max reachable.
  return min + (max - min) * Value();
}

float Value() {
  return static_cast<float>(gen()() - gen().min()) / static_cast<float>(gen().max() - gen().min());
}

std::mt19937& Generator() { return gen(); }

}  // namespace engine::random
