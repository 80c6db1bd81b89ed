#pragma once
// Sorting layers and draw order.
//
// Layers by rank, lowest drawn first. The engine's own:
//   "Default"             0   the world
//   "CutScene"            1   tutorial highlights, over the world
//   "WorldUI"             2   world-space effects and sparks, over everything else in the world
//   "ScreenSpaceOverlay"  3   canvases that must stay over all of that (popups)
// Content can extend the list with resources/Settings/SortingLayers.json, {"layers": [...]}: the
// whole list lowest first, keeping the engine's own layers in their order (new ones go between or
// around them). A list that drops or reorders them is a content error and the engine's list stays.
// An unknown name is a content error too: it logs once and draws as "Default".
//
// Draw order: layer rank, then sorting order, then submission order (stable). A sorting group
// is ranked as one unit by its own layer and order; what is inside it sorts among itself.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace sorting_layer {
inline constexpr int kDefault = 0;
inline constexpr int kCutScene = 1;
inline constexpr int kWorldUI = 2;
inline constexpr int kScreenSpaceOverlay = 3;

// The rank of a layer; an unknown one logs once and ranks as "Default".
int Rank(std::string_view name);
bool Exists(std::string_view name);
// Names by rank.
const std::vector<std::string>& Names();
// Replaces the list; false (with a log line, the list unchanged) when it drops, repeats or
// reorders one of the engine's own layers.
bool SetNames(std::vector<std::string> names);
// Back to the engine's own list.
void ResetNames();
// Reads resources/Settings/SortingLayers.json from the content roots when there is one (the
// engine's own list otherwise). Run when the render types are registered.
void LoadFromContent();
}  // namespace sorting_layer

struct SortLevel {
  int rank = 0;
  int order = 0;
  uint32_t sequence = 0;  // submission order at this level
  constexpr auto operator<=>(const SortLevel&) const = default;
};

// Where one renderer goes: the levels of the sorting groups around it, outermost first, then
// its own. Whoever builds keys keeps group nesting below kMaxDepth so the renderer's own level
// always fits.
class SortKey {
 public:
  static constexpr int kMaxDepth = 6;

  // Adds a level inside the last; false when the key is full.
  bool Push(SortLevel level);
  void Pop() { if (depth_ > 0) --depth_; }
  int Depth() const { return depth_; }
  const SortLevel& Level(int i) const { return levels_[i]; }

  friend bool operator<(const SortKey& a, const SortKey& b);

 private:
  std::array<SortLevel, kMaxDepth> levels_{};
  int depth_ = 0;
};

}  // namespace engine
