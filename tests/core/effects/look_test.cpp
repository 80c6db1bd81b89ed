// The effects must be plain to see over a scene: each one, a few frames in, changes a good part of
// the picture around where it was asked for (an empty sprite path or a wrong layer shows as
// nothing). With HP_EFFECT_SHOTS=<dir> a contact sheet of each effect is saved there to look at.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "effects_fixture.h"
#include "engine/render/image.h"

namespace effectstest {
namespace {

using engine::Vec2;
using engine::Vec3;

struct Look {
  const char* name;
  std::function<void(Vorlin::VorlinEffect&)> show;
  Vec2 at;       // where the effect is centred, world units
  int frames;    // how far in the picture is taken
  float radius;  // the box around `at` (world units) that should change
  int minimumChangedPercent;
  int cropPixels = 300;  // the contact sheet's square
};

class EffectLook : public EffectsTest, public ::testing::WithParamInterface<Look> {};

// Pixels of the box that differ clearly from the empty scene.
int ChangedPercent(const engine::Image& before, const engine::Image& after, Vec2 centre, float radius) {
  const float ppu = static_cast<float>(after.height) / 10;  // the design camera: ten units high
  const int cx = static_cast<int>(after.width / 2 + centre.x * ppu);
  const int cy = static_cast<int>(after.height / 2 - centre.y * ppu);  // image rows run top-down
  const int r = static_cast<int>(radius * ppu);
  int changed = 0, total = 0;
  for (int y = std::max(0, cy - r); y < std::min(after.height, cy + r); ++y) {
    for (int x = std::max(0, cx - r); x < std::min(after.width, cx + r); ++x) {
      const auto a = before.At(x, y), b = after.At(x, y);
      const int d = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
      changed += d > 40;
      ++total;
    }
  }
  return total ? changed * 100 / total : 0;
}

// A square of the picture around a world point, for the contact sheet.
engine::Image Crop(const engine::Image& from, Vec2 centre, int size) {
  const float ppu = static_cast<float>(from.height) / 10;
  const int x0 = static_cast<int>(from.width / 2 + centre.x * ppu) - size / 2;
  const int y0 = static_cast<int>(from.height / 2 - centre.y * ppu) - size / 2;
  engine::Image out(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int sx = std::clamp(x0 + x, 0, from.width - 1), sy = std::clamp(y0 + y, 0, from.height - 1);
      out.At(x, y) = from.At(sx, sy);
    }
  return out;
}

// Frames side by side in one PNG.
void SaveSheet(const std::vector<engine::Image>& frames, const std::filesystem::path& file) {
  if (frames.empty()) return;
  const int size = frames.front().width;
  engine::Image sheet(size * static_cast<int>(frames.size()), size);
  for (size_t i = 0; i < frames.size(); ++i)
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) sheet.At(static_cast<int>(i) * size + x, y) = frames[i].At(x, y);
  sheet.SavePng(file);
}

TEST_P(EffectLook, ShowsClearly) {
  const Look& look = GetParam();
  world_.RunFrames(1);
  const engine::Image empty = world_.Screenshot();
  look.show(Effects());
  world_.RunFrames(look.frames);
  EXPECT_GE(ChangedPercent(empty, world_.Screenshot(), look.at, look.radius), look.minimumChangedPercent)
      << look.name;
  EXPECT_FALSE(world_.Log().HasErrors()) << world_.Log().Dump();
}

// HP_EFFECT_SHOTS=<dir>: a contact sheet of each effect from start to end, to look at.
TEST_P(EffectLook, ContactSheet) {
  const char* dir = std::getenv("HP_EFFECT_SHOTS");
  if (!dir) GTEST_SKIP() << "set HP_EFFECT_SHOTS to a directory to get the sheets";
  const Look& look = GetParam();
  look.show(Effects());
  std::vector<engine::Image> frames;
  const int sheetFrames = 6, every = std::max(1, look.frames * 4 / sheetFrames);
  for (int i = 0; i < sheetFrames; ++i) {
    world_.RunFrames(i == 0 ? std::max(1, look.frames / 2) : every);
    frames.push_back(Crop(world_.Screenshot(), look.at, look.cropPixels));
  }
  std::filesystem::create_directories(dir);
  SaveSheet(frames, std::filesystem::path(dir) / (std::string(look.name) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(
    Effects, EffectLook,
    ::testing::Values(Look{"star360",
                           [](auto& e) {
                             e.ShowStar360(Vec2{0, 0}, 1);
                           },
                           {0, 0},
                           6,
                           1.5f,
                           10},
                      Look{"star180",
                           [](auto& e) {
                             e.ShowStar180(Vec2{0, 0}, 1);
                           },
                           {0, 0.5f},
                           6,
                           1.5f,
                           10},
                      Look{"shinestar",
                           [](auto& e) {
                             e.ShowShineStar(Vec2{0, 0});
                           },
                           {0, 0},
                           5,
                           1,
                           10},
                      Look{"smoke",
                           [](auto& e) {
                             e.ShowSmoke(Vec2{0, 0}, 1);
                           },
                           {0, 0},
                           6,
                           1.2f,
                           15},
                      Look{"heart",
                           [](auto& e) {
                             e.ShowHeart(Vec2{0, 0});
                           },
                           {0, 0.5f},
                           6,
                           1,
                           10},
                      Look{"water",
                           [](auto& e) {
                             e.ShowWater(Vec3{0, 0, 0});
                           },
                           {0, 0.5f},
                           6,
                           1.2f,
                           5},
                      Look{"click",
                           [](auto& e) {
                             e.ShowClick(Vec3{0, 0, 0});
                           },
                           {0, 0},
                           4,
                           0.6f,
                           10},
                      Look{"bling",
                           [](auto& e) {
                             e.ShowBling(Vec2{0, 0}, 1.2f, 1.7f, 0, 1);
                           },
                           {0, 0},
                           9,
                           1.3f,
                           5},
                      Look{"twinkle", [](auto& e) { e.ShowTwinkleOnScreen(); }, {0, 0}, 60, 4, 2, 720}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace effectstest

namespace effectstest {
namespace {

// The trail behind a finger drawing an arc: plenty of its stars are on screen mid-drag.
TEST_F(EffectsTest, DragTrailShowsBehindTheFinger) {
  world_.RunFrames(1);
  const engine::Image empty = world_.Screenshot();
  ASSERT_NE(Effects().ShowDrag(), nullptr);
  world_.Press({-3, -1});
  std::vector<engine::Image> frames;
  for (int i = 1; i <= 24; ++i) {
    const float t = static_cast<float>(i) / 24;
    world_.MoveTo({-3 + 6 * t, -1 + 2.5f * std::sin(t * 3.14159f)});
    if (i % 4 == 0) frames.push_back(Crop(world_.Screenshot(), {0, 0.5f}, 720));
  }
  EXPECT_GE(ChangedPercent(empty, world_.Screenshot(), {0, 0.5f}, 3), 2);
  if (const char* dir = std::getenv("HP_EFFECT_SHOTS")) {
    std::filesystem::create_directories(dir);
    SaveSheet(frames, std::filesystem::path(dir) / "drag.png");
  }
  world_.Release();
  EXPECT_FALSE(world_.Log().HasErrors()) << world_.Log().Dump();
}

}  // namespace
}  // namespace effectstest
