/*
 * Draw order is settled here in two parts: Rank turns a layer name into its index in a fixed
 * table, and SortKey compares stacked levels starting with the first one pushed.
 */
#include "engine/render/sorting.h"

#include "engine/log.h"

#include <algorithm>
#include <set>

namespace engine {
namespace sorting_layer {
namespace {
// Array position is the rank: "CutScene" gives 1, so moving an entry reorders its layer.
constexpr std::string_view kNames[] = {"Default", "CutScene", "WorldUI"};
}

std::span<const std::string_view> Names() { return kNames; }

bool Exists(std::string_view name) { return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames); }

int Rank(std::string_view name) {
  for (int i = 0; i < static_cast<int>(std::size(kNames)); ++i) {
    if (kNames[i] == name) return i;
  }
  // Keeps each unknown name already logged, so repeated lookups of it warn once.
  static std::set<std::string, std::less<>> reported;
  if (reported.find(name) == reported.end()) {
    reported.emplace(name);
    LogWarning("sorting layer \"{}\" is unknown; drawing it as \"Default\"", name);
  }
  return kDefault;
}

}  // namespace sorting_layer

bool SortKey::Push(SortLevel level) {
  // A full key is left unchanged.
  if (depth_ >= kMaxDepth) return false;
  levels_[depth_++] = level;
  return true;
}

bool operator<(const SortKey& a, const SortKey& b) {
  const int n = std::min(a.depth_, b.depth_);
  for (int i = 0; i < n; ++i) {
    if (a.levels_[i] != b.levels_[i]) return a.levels_[i] < b.levels_[i];
  }
  // Only a prefix can tie; the outer one first.
  return a.depth_ < b.depth_;
}

}  // namespace engine
