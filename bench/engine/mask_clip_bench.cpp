// What sprite masks and scroll-view clipping cost: a full-screen masked draw and a clipped
// scroll view, each beside the same draw without mask or clip, as shares of the 33.3 ms frame.
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/render_pass.h"
#include "engine/render/render_types.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "frame_budget.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace engine;

constexpr int kWidth = 1280, kHeight = 720;

std::shared_ptr<const Sprite> Square(Rgba8 color, float worldSize) {
  return Sprite::Create(Texture::Create(64, 64, color), {0.5f, 0.5f}, 64 / worldSize);
}

std::shared_ptr<const Sprite> Disc(float worldSize) {
  auto texture = Texture::Create(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x)
      if (std::hypot(x + 0.5f - 128, y + 0.5f - 128) <= 128) texture->SetPixel(x, y, {255, 255, 255, 255});
  texture->Apply();
  return Sprite::Create(texture, {0.5f, 0.5f}, 256 / worldSize);
}

void Frame(benchmark::State& state, Painter& painter, bool world = true) {
  bench::BudgetClock clock;
  for (auto _ : state) {
    clock.Start();
    RenderPass::RenderFrame(painter);
    clock.Stop();
  }
  clock.Report(state);
  if (world) state.counters["drawn"] = RenderPass::LastDrawnCount();
}

// A screen of 16 x 9 tiles (the size of an x-ray board covering the view): 0 no mask, 1 one
// upright rectangular mask over it all, 2 a shaped (disc) mask as big as the view.
void BM_FullScreenMaskedDraw(benchmark::State& state) {
  World::Reset();
  RegisterRenderTypes();
  Screen::SetSize(kWidth, kHeight);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 5;
  const int kind = int(state.range(0));
  const SpriteMaskInteraction interaction =
      kind == 0 ? SpriteMaskInteraction::None : SpriteMaskInteraction::VisibleInsideMask;
  const float tile = 10.0f / 9;
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 16; ++x) {
      GameObject* go = GameObject::Create("tile");
      go->transform()->SetPosition({-8 * tile + tile * (x + 0.5f), -4.5f * tile + tile * (y + 0.5f), 0});
      auto* r = go->AddComponent<SpriteRenderer>();
      r->sprite = Square({uint8_t(x * 15), uint8_t(y * 25), 200, 255}, tile);
      r->maskInteraction = interaction;
    }
  }
  if (kind > 0) {
    auto* mask = GameObject::Create("mask")->AddComponent<SpriteMask>();
    if (kind == 1) mask->size = {16 * tile, 9 * tile};
    else mask->sprite = Disc(10);
  }
  auto painter = Painter::CreateOffscreen(kWidth, kHeight);
  Frame(state, *painter);
  World::Reset();
}
BENCHMARK(BM_FullScreenMaskedDraw)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A lobby-like row: a 1000 x 400 window over a 3000 wide shelf of 16 cards. 0 the same tree
// without a scroll view (nothing clipped), 1 a scroll view clipping it to the window.
void BM_ClippedScrollView(benchmark::State& state) {
  World::Reset();
  ui::RegisterUITypes();
  Screen::SetSize(kWidth, kHeight);
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<ui::Canvas>();
  auto rect = [](const char* name, Transform* parent, Vec2 position, Vec2 size, Vec2 anchor) {
    GameObject* go = GameObject::Create(name, parent);
    auto* r = go->AddComponent<ui::UIRect>();
    r->SetAnchorMin(anchor);
    r->SetAnchorMax(anchor);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(position);
    go->AddComponent<ui::Image>();
    return r;
  };
  ui::UIRect* window = rect("Window", root->transform(), {0, 0}, {1000, 400}, {0.5f, 0.5f});
  ui::UIRect* content = rect("Content", window->transform(), {0, 0}, {3000, 400}, {0.5f, 0.5f});
  for (int i = 0; i < 16; ++i) {
    ui::UIRect* card = rect("Card", content->transform(), {-1400.0f + 186 * i, 0}, {170, 340}, {0.5f, 0.5f});
    card->GetComponent<ui::Image>()->color = Color::FromBytes(uint8_t(i * 15), 140, 220);
  }
  if (state.range(0) == 1) {
    auto* view = window->gameObject()->AddComponent<ui::ScrollView>();
    view->content = content;
    view->vertical = false;
  }
  auto painter = Painter::CreateOffscreen(kWidth, kHeight);
  ui::InstallUI();
  RenderPass::Install();
  Frame(state, *painter, false);
  World::Reset();
}
BENCHMARK(BM_ClippedScrollView)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
