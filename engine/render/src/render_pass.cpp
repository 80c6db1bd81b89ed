/*
 * Draws one frame of the world into a Painter: the camera's view first, then the overlays in
 * screen space on top. Everything hangs off one static PassState, which the render-phase handler,
 * the overlay calls and the frame itself share. For the world, Collect walks the hierarchy into
 * flat lists of renderers and masks, DrawWorld sorts and culls them, and neighbours with the same
 * mask setting go through mask_pass as one run. Overlays may be added or removed while overlays
 * are being drawn; those changes are held back until the loop has finished.
 */
#include "engine/render/render_pass.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sorting.h"
#include "engine/render/sorting_group.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "mask_pass.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {
namespace {

struct Overlay {
  RenderPass::OverlayId id;
  int order;
  std::function<void(Painter&)> draw;
  // Set by RemoveOverlay; the entry stays in the list until it can be erased without disturbing a
  // running draw loop.
  bool removed = false;
};

struct DrawItem {
  const Renderer* renderer;
  SortKey key;
};

struct PassState {
  Painter* painter = nullptr;
  // Empty until the first Install, so no generation number has to be reserved for "not installed".
  std::optional<uint64_t> installedGeneration;
  std::vector<Overlay> overlays;
  std::vector<Overlay> pendingOverlays;
  // Ids start at 1 because AddOverlay returns 0 for a refused overlay.
  RenderPass::OverlayId nextOverlay = 1;
  bool drawingOverlays = false;
  int lastDrawn = 0;

  // Reused every frame so a steady frame allocates nothing.
  std::vector<GameObject*> roots;
  std::vector<DrawItem> items;
  std::vector<const SpriteMask*> masks;  // active masks of this frame
  SortKey groups;  // the levels of the sorting groups around the object being walked
  // Counts groups and renderers in the order they are met, parents before children. It goes into
  // each key level, since std::sort by itself promises nothing about the order of equal items.
  uint32_t sequence = 0;
};

PassState& State() {
  static PassState s;
  return s;
}

// Depth-first walk. An inactive or destroyed object ends it for its whole subtree. Groups are
// pushed before renderers are looked at, so a renderer is inside a group on its own object
// whichever component comes first. Pushes and pops must balance: siblings share s.groups, and
// DrawWorld does not reset it between frames.
void Collect(GameObject* object, PassState& s) {
  if (!object->ActiveInHierarchy() || object->IsDestroyed()) return;
  const size_t count = object->ComponentCount();
  // Counts only the levels really pushed, as a group beyond the depth limit adds none and must not
  // be popped.
  int pushed = 0;
  for (size_t i = 0; i < count; ++i) {
    auto* group = dynamic_cast<SortingGroup*>(object->ComponentAt(i));
    if (!group || !group->IsActiveAndEnabled()) continue;
    // Groups nested past the key's depth sort with the innermost kept one; the last level is
    // the renderer's own.
    if (s.groups.Depth() < SortKey::kMaxDepth - 1) {
      s.groups.Push({group->SortingLayerRank(), group->sortingOrder, s.sequence++});
      ++pushed;
    }
  }
  for (size_t i = 0; i < count; ++i) {
    auto* mask = dynamic_cast<const SpriteMask*>(object->ComponentAt(i));
    if (mask && mask->IsActiveAndEnabled()) s.masks.push_back(mask);
  }
  for (size_t i = 0; i < count; ++i) {
    auto* renderer = dynamic_cast<const Renderer*>(object->ComponentAt(i));
    if (!renderer || !renderer->IsActiveAndEnabled()) continue;
    SortKey key = s.groups;
    key.Push({renderer->SortingLayerRank(), renderer->sortingOrder, s.sequence++});
    s.items.push_back({renderer, key});
  }
  Transform* t = object->transform();
  for (int i = 0; i < t->ChildCount(); ++i) Collect(t->GetChild(i)->gameObject(), s);
  for (int i = 0; i < pushed; ++i) s.groups.Pop();
}

void DrawWorld(Painter& painter, PassState& s) {
  s.lastDrawn = 0;
  Camera* camera = Camera::Main();
  if (!camera) return;
  // One copy of the camera's values serves the whole pass, so clip, view and matrices agree with
  // each other.
  const CameraMath math = camera->Math();
  const PixelRect clip = math.PainterClip();
  if (clip.width <= 0 || clip.height <= 0) return;
  painter.SetClip(clip);

  s.items.clear();
  s.masks.clear();
  s.sequence = 0;
  World::Roots(s.roots);
  for (GameObject* root : s.roots) Collect(root, s);
  std::sort(s.items.begin(), s.items.end(), [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });

  const Vec2 half{math.HalfWidth(), math.orthographicSize};
  // The absolute values keep the extents from going negative when the camera's size is negative.
  const Bounds view{math.position, Vec3(std::fabs(half.x), std::fabs(half.y), 0)};
  const RenderContext context{painter, math.WorldToPainterMatrix(), math.WorldToScreenMatrix().a};
  // The background colour is not filled when the first thing drawn (a backdrop) hides it all.
  auto first = std::find_if(s.items.begin(), s.items.end(),
                            [&](const DrawItem& item) { return item.renderer->WorldBounds().Intersects(view); });
  // The end test must come first, as the later ones dereference the item. A masked renderer never
  // counts as a full cover, because its mask may cut holes that show the background.
  if (first == s.items.end() || first->renderer->maskInteraction != SpriteMaskInteraction::None ||
      !first->renderer->CoversOpaquely(context, clip))
    painter.FillRect({float(clip.x), float(clip.y), float(clip.width), float(clip.height)}, camera->backgroundColor);
  const size_t n = s.items.size();
  for (size_t i = 0; i < n;) {
    const Renderer* renderer = s.items[i].renderer;
    const SpriteMaskInteraction interaction = renderer->maskInteraction;
    if (!renderer->WorldBounds().Intersects(view)) {
      ++i;
      continue;
    }
    if (interaction == SpriteMaskInteraction::None) {
      renderer->Draw(context);
      ++s.lastDrawn;
      ++i;
      continue;
    }
    // Masked renderers next to each other in draw order go through the masks together.
    size_t end = i;
    // Grows to cover the visible renderers of the run; those out of view add nothing to it and are
    // not drawn below.
    PixelRect region;
    // The item at i always matches, so end moves past i and the outer loop makes progress. With
    // None, Inside, Inside, Outside the second pass starts at 1 and stops at 3: one DrawRun for
    // two renderers, then another for the last.
    while (end < n && s.items[end].renderer->maskInteraction == interaction) {
      const Bounds b = s.items[end].renderer->WorldBounds();
      if (b.Intersects(view)) region = mask_pass::Union(region, mask_pass::PixelBounds(b, context.worldToPainter));
      ++end;
    }
    mask_pass::DrawRun(painter, context.worldToPainter, s.masks, interaction, region, [&] {
      for (size_t k = i; k < end; ++k) {
        if (!s.items[k].renderer->WorldBounds().Intersects(view)) continue;
        s.items[k].renderer->Draw(context);
        ++s.lastDrawn;
      }
    });
    i = end;
  }
  painter.SetClip(std::nullopt);
}

void InsertSorted(std::vector<Overlay>& list, Overlay overlay) {
  // upper_bound lands behind equal orders, so overlays of the same order draw in the order they
  // were added: a new 5 put into 0, 5, 5, 9 goes just before the 9.
  auto at = std::upper_bound(list.begin(), list.end(), overlay.order,
                             [](int order, const Overlay& x) { return order < x.order; });
  list.insert(at, std::move(overlay));
}

// RemoveOverlay only marks entries while the flag is set, so the function being called is not
// destroyed under itself, even when an overlay removes itself. Additions made during the loop are
// first drawn in the next frame.
void DrawOverlays(Painter& painter, PassState& s) {
  s.drawingOverlays = true;
  const size_t count = s.overlays.size();
  for (size_t i = 0; i < count; ++i) {
    if (s.overlays[i].removed) continue;
    try {
      s.overlays[i].draw(painter);
    } catch (const std::exception& e) {
      // One failing overlay is logged and the rest still draw; the clip is reset either way, so
      // none inherits another's clip.
      LogError("render: an overlay threw: {}", e.what());
    }
    painter.SetClip(std::nullopt);
  }
  s.drawingOverlays = false;
  std::erase_if(s.overlays, [](const Overlay& o) { return o.removed; });
  for (auto& o : s.pendingOverlays) InsertSorted(s.overlays, std::move(o));
  s.pendingOverlays.clear();
}

}  // namespace

// Adds the handler at most once per world generation; calling again in the same generation does
// nothing. The handler looks the painter up each frame, so SetPainter may come before or after
// this, and a null painter skips the frame.
void RenderPass::Install() {
  auto& s = State();
  const uint64_t generation = World::Generation();
  if (s.installedGeneration == generation) return;
  s.installedGeneration = generation;
  World::AddPhaseHandler(Phase::Render, [] {
    if (Painter* p = State().painter) RenderFrame(*p);
  });
}

void RenderPass::SetPainter(Painter* painter) { State().painter = painter; }
Painter* RenderPass::CurrentPainter() { return State().painter; }

void RenderPass::RenderFrame(Painter& painter) {
  auto& s = State();
  Screen::SetSize(painter.Width(), painter.Height());
  painter.BeginFrame();
  painter.SetClip(std::nullopt);
  // A camera over the whole target paints every pixel opaquely: nothing to clear first.
  const Camera* camera = Camera::Main();
  // The background must be opaque and the clip must equal the target. DrawWorld then either fills
  // that clip or leaves it to a renderer that covers it opaquely.
  const bool cameraPaintsAll = camera && camera->backgroundColor.a >= 1 &&
                               camera->Math().PainterClip() == PixelRect{0, 0, painter.Width(), painter.Height()};
  if (!cameraPaintsAll) painter.Clear(Color::Black());
  DrawWorld(painter, s);
  DrawOverlays(painter, s);
}

RenderPass::OverlayId RenderPass::AddOverlay(int order, std::function<void(Painter&)> draw) {
  auto& s = State();
  if (!draw) return 0;
  const OverlayId id = s.nextOverlay++;
  Overlay overlay{id, order, std::move(draw)};
  // The list being drawn must not move under the loop.
  if (s.drawingOverlays) {
    s.pendingOverlays.push_back(std::move(overlay));
  } else {
    InsertSorted(s.overlays, std::move(overlay));
  }
  return id;
}

// An unknown id, 0 included, changes nothing. An overlay still pending can be erased at once, as
// the draw loop does not read that list.
void RenderPass::RemoveOverlay(OverlayId id) {
  auto& s = State();
  for (auto& o : s.overlays)
    if (o.id == id) o.removed = true;
  std::erase_if(s.pendingOverlays, [id](const Overlay& o) { return o.id == id; });
  if (!s.drawingOverlays) std::erase_if(s.overlays, [](const Overlay& o) { return o.removed; });
}

int RenderPass::LastDrawnCount() { return State().lastDrawn; }

// Renders a full frame, overlays included, without touching the painter set by SetPainter.
// RenderFrame overwrites the screen size, so the old one is put back; LastDrawnCount afterwards
// reports this frame. An empty image means no offscreen painter could be made.
Image RenderWorldToImage(int width, int height) {
  const int oldWidth = Screen::Width(), oldHeight = Screen::Height();
  auto painter = Painter::CreateOffscreen(width, height);
  if (!painter) return {};
  RenderPass::RenderFrame(*painter);
  Image image = painter->ReadPixels();
  Screen::SetSize(oldWidth, oldHeight);
  return image;
}

}  // namespace engine
