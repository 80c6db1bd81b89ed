// The framework gallery as a player sees it: screenshots at a few moments show every cell drawing
// something and the animated ones moving; a drag scratches the picture free, a drag turns the
// carousel, a tap hits the mole and the language button switches the texts.
#include "core/core_types.h"
#include "core/game_manager.h"
#include "core/input/user_input.h"
#include "engine/render/image.h"
#include "engine/ui/text.h"
#include "flow_fixture.h"
#include "scene/behaviours/sketch_book.h"
#include "scene/flash/show_hide_target.h"
#include "scene/ui/loop_scroll_view.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace flowtest {
namespace {

constexpr float kPixelsPerUnit = 72;  // 720 pixels over the camera's 10 units
const float kColumns[] = {-6.6f, -2.2f, 2.2f, 6.6f};
const float kRows[] = {3.25f, 0.0f};

struct Cell {
  const char* name;
  int col, row;
  bool moves;  // changes by itself between two moments
};
const Cell kCells[] = {
    {"clip events", 0, 0, true},  {"motion blur", 1, 0, true},  {"pop-up target", 2, 0, true},
    {"wanderer", 3, 0, true},     {"look effects", 0, 1, true}, {"path figure", 1, 1, true},
    {"scratch-off", 2, 1, false}, {"scrolling", 3, 1, true},
};

// Screen pixels (top-left origin) of a world point.
int PX(float x) { return int(640 + x * kPixelsPerUnit); }
int PY(float y) { return int(360 - y * kPixelsPerUnit); }

// Pixels of a cell's inside (below its title) that are neither the card's white nor its edge.
int Ink(const engine::Image& shot, const Cell& c) {
  const float cx = kColumns[c.col], cy = kRows[c.row];
  int n = 0;
  for (int y = PY(cy + 1.0f); y < PY(cy - 1.35f); ++y)
    for (int x = PX(cx - 1.95f); x < PX(cx + 1.95f); ++x) {
      const engine::Rgba8 p = shot.At(x, y);
      const bool white = p.r > 245 && p.g > 245 && p.b > 245;
      n += !white;
    }
  return n;
}

int Changed(const engine::Image& a, const engine::Image& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const engine::Rgba8 p = a.At(x, y), q = b.At(x, y);
      n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30;
    }
  return n;
}
int CellChanged(const engine::Image& a, const engine::Image& b, const Cell& c) {
  const float cx = kColumns[c.col], cy = kRows[c.row];
  return Changed(a, b, PX(cx - 1.95f), PY(cy + 1.0f), PX(cx + 1.95f), PY(cy - 1.35f));
}

// Pixels of a cell's inside within a few steps of a colour.
int CountColour(const engine::Image& shot, int col, int row, engine::Rgba8 c, int tolerance = 14) {
  const float cx = kColumns[col], cy = kRows[row];
  int n = 0;
  for (int y = PY(cy + 1.0f); y < PY(cy - 1.35f); ++y)
    for (int x = PX(cx - 1.95f); x < PX(cx + 1.95f); ++x) {
      const engine::Rgba8 p = shot.At(x, y);
      n += std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
    }
  return n;
}

class FrameworkGalleryTest : public FlowTest {
 protected:
  // The gallery is a start scene: its camera pieces and the start-up initializer are core types.
  FrameworkGalleryTest() { RegisterCoreTypes(); }
  bool Load() {
    // The scene brings its own main camera.
    if (engine::GameObject* fixtureCamera = engine::GameObject::Find("Main Camera")) {
      engine::Destroy(fixtureCamera);
      world_.RunFrames(1);
    }
    if (!world_.LoadScene("FrameworkGallery")) return false;
    GameManager::SetLanguage(ELanguage::Korean);
    return true;
  }
  // A UI point given in reference pixels from the bottom-left, as a world point for the pointer.
  static engine::Vec2 Ui(float x, float y) {
    return {(x - 640) / kPixelsPerUnit, (y - 360) / kPixelsPerUnit};
  }
  // Inactive objects included.
  static engine::GameObject* Find(const std::string& path) {
    std::vector<engine::GameObject*> roots;
    engine::World::Roots(roots);
    const size_t cut = path.find('/');
    for (engine::GameObject* root : roots) {
      if (root->Name() != path.substr(0, cut)) continue;
      if (cut == std::string::npos) return root;
      if (engine::Transform* t = root->transform()->Find(path.substr(cut + 1))) return t->gameObject();
    }
    ADD_FAILURE() << "no " << path;
    return nullptr;
  }
};

TEST_F(FrameworkGalleryTest, EveryCellDrawsAndTheLivingOnesMove) {
  ASSERT_TRUE(Load());
  world_.RunFrames(1);
  EXPECT_EQ(world_.Log().Dump(), "") << "the gallery is clean scene data";
  world_.RunSeconds(1);
  const engine::Image early = world_.Screenshot();
  // The ready cue shows in the middle for its first two seconds.
  EXPECT_TRUE(Find("Cue")->ActiveSelf());
  world_.RunSeconds(2.5f);
  EXPECT_FALSE(Find("Cue")->ActiveSelf());
  const engine::Image later = world_.Screenshot();
  world_.RunSeconds(1.3f);
  const engine::Image latest = world_.Screenshot();
  for (const Cell& c : kCells) {
    EXPECT_GT(Ink(later, c), 1500) << c.name << " draws something";
    if (c.moves) {
      EXPECT_GT(CellChanged(later, latest, c) + CellChanged(early, later, c), 200) << c.name << " moves";
    }
  }
  EXPECT_GT(Changed(early, later, PX(-2), PY(2.6f), PX(2), PY(0.8f)), 2000) << "the ready cue came and went";
  // Each component's own picture, in at least one of the moments (some rise, fade or blink).
  struct Look {
    const char* what;
    int col, row;
    engine::Rgba8 colour;
    int atLeast;
  } looks[] = {
      {"the sliding dot", 0, 0, {0xff, 0x8a, 0x5c, 255}, 300},  {"the car", 1, 0, {0xf0, 0x6b, 0x6b, 255}, 2000},
      {"the mole", 2, 0, {0xa0, 0x76, 0x4f, 255}, 1000},         {"the germ", 3, 0, {0x7c, 0xc8, 0x6a, 255}, 2500},
      {"the pulsing heart", 0, 1, {0xf0, 0x60, 0x8a, 255}, 1000}, {"the fish", 1, 1, {0x5e, 0xc3, 0xe0, 255}, 500},
      {"the scratch cover", 2, 1, {0xb8, 0xc0, 0xcc, 255}, 20000}, {"the hills", 3, 1, {0x8f, 0xcf, 0x6b, 255}, 2000},
  };
  for (const Look& l : looks) {
    const int most = std::max({CountColour(early, l.col, l.row, l.colour), CountColour(later, l.col, l.row, l.colour),
                               CountColour(latest, l.col, l.row, l.colour)});
    EXPECT_GE(most, l.atLeast) << l.what;
  }
  EXPECT_LT(CellChanged(later, latest, kCells[6]), 50) << "the scratch-off waits for a finger";
}

TEST_F(FrameworkGalleryTest, ADragScratchesThePictureFreeAndItReportsIt) {
  ASSERT_TRUE(Load());
  world_.RunSeconds(3);
  auto* book = Find("Gallery/Scratch/Layer")->GetComponent<SketchBook>();
  ASSERT_NE(book, nullptr);
  const engine::Image before = world_.Screenshot();
  // Back and forth over the 3 x 2 cover, row by row.
  const float cx = kColumns[2], cy = kRows[1] - 0.1f;
  for (int row = 0; row < 5 && !book->IsCompleted(); ++row) {
    const float y = cy - 0.85f + row * 0.42f;
    world_.Drag({{cx - 1.6f, y}, {cx + 1.6f, y}}, 12);
  }
  EXPECT_TRUE(book->IsCompleted());
  const engine::Image scratched = world_.Screenshot();
  EXPECT_GT(CellChanged(before, scratched, kCells[6]), 5000) << "the cover is rubbed away";
  EXPECT_FALSE(Find("Gallery/Scratch/Cleared")->ActiveSelf());
  world_.RunSeconds(1.6f);
  EXPECT_TRUE(Find("Gallery/Scratch/Cleared")->ActiveSelf()) << "completion reported after the fade";
}

TEST_F(FrameworkGalleryTest, TheCarouselTurnsTheMoleTakesAHitAndTheLanguageSwitches) {
  ASSERT_TRUE(Load());
  world_.RunSeconds(3);
  EXPECT_EQ(LoopScrollView::centerIndex, 0);
  world_.Drag({Ui(700, 100), Ui(700 - 96 * 2, 100)}, 10);
  EXPECT_EQ(LoopScrollView::centerIndex, 2) << "two cards to the left";
  world_.Drag({Ui(500, 100), Ui(500 + 96 * 3, 100)}, 10);
  EXPECT_EQ(LoopScrollView::centerIndex, 7) << "three to the right, round the end";

  auto* mole = Find("Gallery/PopUp/Mole")->GetComponent<ShowHideTarget>();
  ASSERT_TRUE(
      world_.RunUntil([&] { return !mole->Waiting() && mole->UserInput()->Interactable(); }, 4, "the mole"));
  world_.RunSeconds(0.8f);
  const engine::Vec3 at = mole->transform()->Position();
  world_.Tap({at.x, at.y});
  EXPECT_FALSE(mole->UserInput()->Interactable()) << "hit";
  EXPECT_TRUE(world_.RunUntil([&] { return mole->Waiting(); }, 1, "back in its hole"));

  auto* hello = Find("Canvas/Hello")->GetComponent<engine::ui::Text>();
  EXPECT_EQ(hello->text, "안녕, 친구들!");
  world_.Tap(Ui(1280 - 95, 195));
  EXPECT_EQ(GameManager::Language(), ELanguage::English);
  EXPECT_EQ(hello->text, "Hello, friends!");
  world_.Tap(Ui(1280 - 95, 195));
  EXPECT_EQ(hello->text, "안녕, 친구들!");
}

}  // namespace
}  // namespace flowtest
