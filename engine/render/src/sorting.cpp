/*
 * Keeps one shared, ordered list of sorting layer names, where a name's position is its rank, and
 * compares sort keys level by level. A new list, whether passed in or read from the settings JSON,
 * goes through SetNames, which checks it in full before replacing anything, so a refused list
 * leaves the ranks as they were. Loading falls back to the built-in layers when the file is absent
 * or its list is refused. Rank also writes to the shared state, to warn about an unknown name
 * once.
 */
#include "engine/render/sorting.h"

#include "engine/log.h"
#include "engine/resources.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace engine {
namespace sorting_layer {
namespace {

const std::vector<std::string>& BuiltIn() {
  static const std::vector<std::string> names{"Default", "CutScene", "WorldUI", "ScreenSpaceOverlay"};
  return names;
}

struct Layers {
  std::vector<std::string> names = BuiltIn();
  int defaultRank = 0;
  std::set<std::string, std::less<>> reported;
};

// Built on first call, so it is ready even for callers that run during static initialization.
Layers& State() {
  static Layers layers;
  return layers;
}

int Find(const std::vector<std::string>& names, std::string_view name) {
  for (int i = 0; i < static_cast<int>(names.size()); ++i)
    if (names[size_t(i)] == name) return i;
  return -1;
}

}  // namespace

const std::vector<std::string>& Names() { return State().names; }

bool Exists(std::string_view name) { return Find(State().names, name) >= 0; }

// An unknown name gets the rank of "Default", which is not always 0: with the list "Back",
// "Default", ... it is 1.
int Rank(std::string_view name) {
  Layers& s = State();
  const int rank = Find(s.names, name);
  if (rank >= 0) return rank;
  if (s.reported.find(name) == s.reported.end()) {
    s.reported.emplace(name);
    LogWarning("sorting layer \"{}\" is unknown; drawing it as \"Default\"", name);
  }
  return s.defaultRank;
}

bool SetNames(std::vector<std::string> names) {
  // Every name once, and the engine's own in their order: code and content rank against them.
  std::set<std::string, std::less<>> seen;
  for (const std::string& n : names) {
    if (n.empty() || !seen.insert(n).second) {
      LogError("sorting layers: \"{}\" is empty or listed twice; keeping the layers as they were", n);
      return false;
    }
  }
  // Other names may stand between the built-in ones: "Default", "Fx", "CutScene" passes with
  // positions 0 and 2. "CutScene" ahead of "Default" fails, as 0 comes after 1.
  int last = -1;
  for (const std::string& own : BuiltIn()) {
    const int at = Find(names, own);
    if (at < 0 || at < last) {
      LogError("sorting layers: the list must keep \"{}\" and the engine's layers in their order ({}); "
               "keeping the layers as they were",
               own, fmt::join(BuiltIn(), ", "));
      return false;
    }
    last = at;
  }
  Layers& s = State();
  s.names = std::move(names);
  // Cannot be -1, since the loop above found every built-in name.
  s.defaultRank = Find(s.names, "Default");
  // Names still unknown under the new list are warned about again.
  s.reported.clear();
  return true;
}

void ResetNames() { SetNames(BuiltIn()); }

void LoadFromContent() {
  const auto file = Resources::FindFile("Settings/SortingLayers", {".json"});
  if (!file) {
    ResetNames();
    return;
  }
  const auto text = Resources::ReadText(*file);
  // With exceptions off, malformed text parses to a discarded value, which is not an object, so it
  // ends in the same error as an unreadable file.
  const auto doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  std::vector<std::string> names;
  bool ok = doc.is_object() && doc.contains("layers") && doc["layers"].is_array();
  if (ok) {
    for (const auto& n : doc["layers"]) {
      if (!n.is_string()) {
        ok = false;
        break;
      }
      names.push_back(n.get<std::string>());
    }
  }
  if (!ok) {
    LogError("sorting layers: {} should be {{\"layers\": [names]}}; using the engine's layers", file->string());
    ResetNames();
    return;
  }
  // A refused list leaves the previous one in place, perhaps from an earlier load, hence the
  // explicit reset.
  if (!SetNames(std::move(names))) ResetNames();
}

}  // namespace sorting_layer

// A full key is left unchanged and the level is dropped; the result tells the caller.
bool SortKey::Push(SortLevel level) {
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
