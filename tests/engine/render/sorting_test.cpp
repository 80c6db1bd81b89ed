/*
 * Checks how draw order is decided: layer names turn into ranks, and sort keys built from levels
 * are compared to order items. The layer list is global state, so the tests that change it put the
 * engine's names back at the end. The key tests use plain numbers and std::stable_sort, without a
 * world or a painter.
 */
#include "engine/render/sorting.h"

#include "engine/resources.h"
#include "harness/scratch_dir.h"
#include "log_capture.h"

#include <fstream>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
using engine::SortKey;
using engine::SortLevel;

struct Item {
  std::string name;
  SortKey key;
};

// Builds keys the way a render pass does: group levels, then the renderer's own.
SortKey Key(std::initializer_list<SortLevel> levels) {
  // Levels go in from the outermost group inwards, since earlier levels decide first. Push's
  // result is ignored here, so callers stay within kMaxDepth.
  SortKey k;
  for (auto l : levels) k.Push(l);
  return k;
}

std::vector<std::string> Sorted(std::vector<Item> items) {
  // Stable, so items whose keys compare equal would keep their given order.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
  std::vector<std::string> names;
  for (auto& i : items) names.push_back(i.name);
  return names;
}

TEST(SortingLayer, RanksAreFixedAndUnknownNamesFallBackOnce) {
  // An earlier test in the same process may have left another list in place.
  engine::sorting_layer::ResetNames();
  EXPECT_EQ(engine::sorting_layer::Rank("Default"), 0);
  EXPECT_EQ(engine::sorting_layer::Rank("CutScene"), 1);
  EXPECT_EQ(engine::sorting_layer::Rank("WorldUI"), 2);
  EXPECT_EQ(engine::sorting_layer::Rank("ScreenSpaceOverlay"), 3);
  render_test::LogCapture log;
  EXPECT_EQ(engine::sorting_layer::Rank("Foreground"), 0);
  EXPECT_EQ(engine::sorting_layer::Rank("Foreground"), 0);
  // Two lookups, one message: a renderer asking every frame must not flood the log.
  EXPECT_EQ(log.Count("Foreground"), 1);
}

TEST(SortingLayer, ContentListsExtendTheEngineLayersAroundThem) {
  namespace layer = engine::sorting_layer;
  layer::ResetNames();
  ASSERT_TRUE(layer::SetNames({"Back", "Default", "CutScene", "Props", "WorldUI", "ScreenSpaceOverlay", "Top"}));
  // A rank is the position in the list: Back 0, Default 1, CutScene 2, Props 3, up to Top 6.
  EXPECT_EQ(layer::Rank("Back"), 0);
  EXPECT_EQ(layer::Rank("Props"), 3);
  EXPECT_LT(layer::Rank("WorldUI"), layer::Rank("ScreenSpaceOverlay"));
  EXPECT_EQ(layer::Rank("Top"), 6);
  {
    // Unknown names still draw with "Default", wherever it now ranks.
    render_test::LogCapture log;
    EXPECT_EQ(layer::Rank("Nowhere"), layer::Rank("Default"));
    EXPECT_EQ(log.Count("Nowhere"), 1);
  }
  // Lists that lose, reorder or repeat the engine's own layers are refused whole.
  const std::vector<std::vector<std::string>> bad = {
      {"Default", "CutScene", "WorldUI"},
      {"Default", "WorldUI", "CutScene", "ScreenSpaceOverlay"},
      {"Default", "CutScene", "WorldUI", "ScreenSpaceOverlay", "Default"},
      {"Default", "", "CutScene", "WorldUI", "ScreenSpaceOverlay"},
  };
  for (const auto& names : bad) {
    render_test::LogCapture log;
    EXPECT_FALSE(layer::SetNames(names));
    // Props at 3 can come only from the list accepted above, so a refused one has changed nothing.
    EXPECT_EQ(layer::Rank("Props"), 3) << "the list before stays";
  }
  layer::ResetNames();
  EXPECT_FALSE(layer::Exists("Props"));
}

TEST(SortingLayer, ContentFileExtendsTheListAndABadOneIsAContentError) {
  namespace layer = engine::sorting_layer;
  harness::ScratchDir root("hp-sorting-layers");
  std::filesystem::create_directories(root / "resources" / "Settings");
  struct Case {
    const char* name;
    const char* file;  // null: no file
    bool extended;
    int errors;
  } cases[] = {
      {"extended", R"({"layers": ["Default", "CutScene", "WorldUI", "Popups", "ScreenSpaceOverlay"]})", true, 0},
      {"drops one of the engine's", R"({"layers": ["Default", "Popups", "ScreenSpaceOverlay"]})", false, 1},
      {"not a list", R"({"layers": "Default"})", false, 1},
      {"no file", nullptr, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's file; removing one that does not exist is no error, which the
    // first case relies on.
    std::filesystem::remove(root / "resources" / "Settings" / "SortingLayers.json");
    if (c.file) std::ofstream(root / "resources" / "Settings" / "SortingLayers.json") << c.file;
    engine::Resources::SetContentRoots({root.Path()});
    render_test::LogCapture log;
    layer::LoadFromContent();
    // The first case adds Popups and the later ones expect it gone, so a bad or absent file brings
    // back the engine's own list. That differs from SetNames, which keeps the list before it.
    EXPECT_EQ(layer::Exists("Popups"), c.extended);
    if (c.extended) EXPECT_EQ(layer::Rank("Popups"), 3);
    EXPECT_EQ(layer::Rank("ScreenSpaceOverlay"), c.extended ? 4 : 3);
    EXPECT_EQ(int(log.Lines().size()), c.errors);
  }
  // Restored while the scratch directory still exists, as it is a local of this test.
  engine::Resources::SetContentRoots({HP_CONTENT_DIR, HP_GENERATED_DIR});
  layer::ResetNames();
}

TEST(DrawOrder, LayerBeatsOrderAndTiesKeepSubmissionOrder) {
  // Levels read layer, order, then a number rising with submission. tieA, tieB and tieC agree on
  // (0, 3), so 2, 4 and 5 settle them.
  std::vector<Item> items = {
      {"effect", Key({{2, -100, 0}})},   // WorldUI with a very low order
      {"bg", Key({{0, -5, 1}})},
      {"tieA", Key({{0, 3, 2}})},
      {"highlight", Key({{1, 0, 3}})},
      {"tieB", Key({{0, 3, 4}})},
      {"tieC", Key({{0, 3, 5}})},
  };
  EXPECT_EQ(Sorted(items), (std::vector<std::string>{"bg", "tieA", "tieB", "tieC", "highlight", "effect"}));
}

TEST(DrawOrder, SortingGroupSortsAsOneUnit) {
  // Group G (Default, order 5) holds a renderer with order 100 and one with -100. A loose
  // renderer with order 6 is above the whole group; one with order 4 below it.
  const SortLevel group{0, 5, 1};
  // Against the group's order 5, loose4 goes below and loose6 above at the first level. The other
  // three share that level and are settled by their second: -100, 0, 100. The nested layer 2 is
  // never reached, because the second levels already differ.
  std::vector<Item> items = {
      {"inside_high", Key({group, {0, 100, 2}})},
      {"loose6", Key({{0, 6, 3}})},
      {"inside_low", Key({group, {0, -100, 4}})},
      {"loose4", Key({{0, 4, 5}})},
      {"nested_top", Key({group, {0, 0, 6}, {2, 0, 7}})},  // a group inside G: still within G
  };
  EXPECT_EQ(Sorted(items), (std::vector<std::string>{"loose4", "inside_low", "nested_top", "inside_high", "loose6"}));
}

TEST(DrawOrder, KeyRefusesLevelsPastItsDepth) {
  SortKey k;
  for (int i = 0; i < SortKey::kMaxDepth; ++i) EXPECT_TRUE(k.Push({0, i, 0}));
  // Refused without touching what is stored: the depth below still equals the maximum.
  EXPECT_FALSE(k.Push({0, 99, 0}));
  EXPECT_EQ(k.Depth(), SortKey::kMaxDepth);
}

}  // namespace
