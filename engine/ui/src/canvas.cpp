/*
 * Maps a canvas onto the screen or in front of a camera, lays out its tree and draws it.
 * EffectiveCamera makes the basic choice: with a usable camera the canvas lives in that camera's
 * world, otherwise one world unit is one screen pixel. Place turns that choice into the
 * Transform's position and scale, LayoutTree then places the children, and DrawTree walks the
 * hierarchy and paints it. Placing, layout and Draw act on root canvases alone, so a nested canvas
 * is handled by its root's walk. Enabling enters the canvas in a shared list, which pointer
 * routing also reads.
 */
#include "engine/ui/canvas.h"

#include "engine/game_object.h"
#include "engine/render/screen.h"
#include "engine/transform.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/render/painter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "ui_state.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Far from any view: an overlay canvas never takes part in the world pass.
constexpr Bounds kNowhere{{1e9f, 1e9f, 0}, {0, 0, 0}};

}  // namespace

// Null also when the mode asks for a camera but it is missing or inactive. The canvas then behaves
// as an overlay everywhere, since the other methods ask here rather than read renderMode.
Camera* Canvas::EffectiveCamera() const {
  if (renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
  Camera* camera = worldCamera.Get();
  return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

bool Canvas::UsesCamera() const { return EffectiveCamera() != nullptr; }

// A disabled canvas above does not count, so disabling an outer canvas turns the nearest enabled
// ones below it into roots.
bool Canvas::IsRoot() const {
  for (const Transform* t = transform()->Parent(); t; t = t->Parent()) {
    const Canvas* above = t->GetComponent<Canvas>();
    if (above && above->enabled()) return false;
  }
  return true;
}

// Keeps climbing after the first match, so the topmost enabled canvas wins; without one above, the
// result is this canvas.
Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  for (const Transform* t = transform()->Parent(); t; t = t->Parent()) {
    Canvas* above = t->GetComponent<Canvas>();
    if (above && above->enabled()) root = above;
  }
  return root;
}

Rect Canvas::PixelRect() const {
  if (const Camera* camera = EffectiveCamera()) return camera->Math().ViewportPixels();
  return {0, 0, float(Screen::Width()), float(Screen::Height())};
}

float Canvas::ScaleFactor() const {
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1;
  const Rect pixels = PixelRect();
  return scaler->ScaleFor({pixels.width, pixels.height});
}

// In canvas units: 1600 by 1200 pixels at a scale factor of 2 give 800 by 600.
Vec2 Canvas::Size() const {
  const Rect pixels = PixelRect();
  const float scale = ScaleFactor();
  return {pixels.width / scale, pixels.height / scale};
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
  if (const Camera* camera = EffectiveCamera())
    return camera->ScreenToWorldPoint({screen.x, screen.y, planeDistance});
  return {screen.x, screen.y, transform()->Position().z};
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  if (const Camera* camera = EffectiveCamera()) return camera->WorldToScreenPoint(world).xy();
  return world.xy();
}

bool Canvas::CoversScreenPoint(Vec2 screen) const { return PixelRect().Contains(screen); }

// The overlay matrix turns y over, because screen points count from the bottom and the painter
// from the top: with a painter 600 high, (10, 20) becomes (10, 580).
Affine2 Canvas::WorldToPainter(int painterHeight) const {
  if (const Camera* camera = EffectiveCamera()) return camera->Math().WorldToPainterMatrix();
  return {1, 0, 0, -1, 0, float(painterHeight)};
}

// Puts the Transform at the middle of the covered pixels and makes one local unit equal one canvas
// unit. The position and scale are written only when they differ, so a settled canvas leaves its
// Transform alone.
void Canvas::Place() {
  if (!IsRoot()) return;
  const Rect pixels = PixelRect();
  const float scale = ScaleFactor();
  Vec3 center;
  float worldScale = scale;
  if (const Camera* camera = EffectiveCamera()) {
    const Vec2 mid = pixels.center();
    center = camera->ScreenToWorldPoint({mid.x, mid.y, planeDistance});
    // The camera's view is 2 * orthographicSize units high, so the quotient is world units per
    // pixel. With size 5, 1000 pixels and a scale of 2, a canvas unit is 0.02 world units. A
    // viewport without height skips the division.
    worldScale = pixels.height > 0 ? 2 * camera->orthographicSize / pixels.height * scale : scale;
  } else {
    center = {pixels.center().x, pixels.center().y, transform()->Position().z};
  }
  Transform* t = transform();
  if (t->Position() != center) t->SetPosition(center);
  // The world scale is what counts; a parent's scale is divided out.
  const Vec3 parentScale = t->Parent() ? t->Parent()->LossyScale() : Vec3::One();
  // A parent squashed to zero scale cannot be divided out; the wanted value is used as it is
  // instead of becoming infinite.
  auto divide = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
  const Vec3 local{divide(worldScale, parentScale.x), divide(worldScale, parentScale.y), t->LocalScale().z};
  if (t->LocalScale() != local) t->SetLocalScale(local);
}

void Canvas::LayoutTree() {
  if (!IsRoot()) return;
  Place();
  const Vec2 size = Size();
  // The rectangle is centred on the origin because Place puts the Transform at the centre: an 800
  // by 600 canvas runs from (-400, -300) to (400, 300). Place has to come first, as it sets the
  // scale the children inherit.
  detail::LayoutChildren(transform(), {-0.5f * size.x, -0.5f * size.y, size.x, size.y});
}

Canvas::Order Canvas::DrawOrder() const {
  // Camera canvases rank 0 and overlays 1, ahead of layer and sortingOrder; the sequence number
  // separates canvases that are otherwise equal.
  return {UsesCamera() ? 0 : 1, SortingLayerRank(), sortingOrder, sequence_};
}

Bounds Canvas::WorldBounds() const {
  if (!IsRoot() || !UsesCamera()) return kNowhere;
  const Vec2 size = Size();
  const Vec3 scale = transform()->LossyScale();
  // Half extents, made positive so that a mirrored scale does not give a negative size.
  return {transform()->Position(), Vec3(std::fabs(size.x * scale.x) / 2, std::fabs(size.y * scale.y) / 2, 0)};
}

void Canvas::Draw(const RenderContext& context) const {
  if (!IsRoot() || !UsesCamera()) return;
  // The layout is a cache of the rectangles' fields; bring it up to date before drawing.
  const_cast<Canvas*>(this)->LayoutTree();
  DrawTree(context.painter, context.worldToPainter);
}

namespace {

// The pixels a viewport covers on the painter (its box, when it is turned).
PixelRect ViewportPixels(const UIRect& rect, const Affine2& worldToPainter) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vec3& c : rect.WorldCorners()) {
    const Vec2 p = worldToPainter.Apply(c.xy());
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // Pixel centres inside the box, as a fill of it would light them.
  const int left = int(std::ceil(x0 - 0.5f)), top = int(std::ceil(y0 - 0.5f));
  // The right and bottom ends are exclusive. From x0 = 2.5 to x1 = 5.5, left is 2 and the width 3:
  // pixels 2, 3 and 4, whose centres are 2.5, 3.5 and 4.5.
  return {left, top, std::max(0, int(std::ceil(x1 - 0.5f)) - left), std::max(0, int(std::ceil(y1 - 0.5f)) - top)};
}

// The overlap of both rectangles, with sizes held at zero when they do not meet. No outer clip
// means no limit.
PixelRect Within(std::optional<PixelRect> outer, PixelRect r) {
  if (!outer) return r;
  const int x0 = std::max(outer->x, r.x), y0 = std::max(outer->y, r.y);
  const int x1 = std::min(outer->x + outer->width, r.x + r.width);
  const int y1 = std::min(outer->y + outer->height, r.y + r.height);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void DrawObject(GameObject* object, const UIDrawContext& context) {
  if (!object->ActiveInHierarchy() || object->IsDestroyed()) return;
  // A scroll view's viewport clips everything drawn below it.
  const UIRect* viewport = ScrollView::ViewportClip(object);
  std::optional<PixelRect> outer;
  if (viewport) {
    outer = context.painter.Clip();
    const PixelRect clip = Within(outer, ViewportPixels(*viewport, context.worldToPainter));
    // Leaves before SetClip, so there is no clip to restore on this path.
    if (clip.width <= 0 || clip.height <= 0) return;  // nothing of it can show
    context.painter.SetClip(clip);
  }
  // The object's own graphics come before its children, and children go in order, so later ones
  // paint over earlier ones. Raycast reverses this same order to find what is on top; change both
  // together.
  const size_t count = object->ComponentCount();
  for (size_t i = 0; i < count; ++i) {
    const auto* graphic = dynamic_cast<const UIGraphic*>(object->ComponentAt(i));
    if (graphic && graphic->IsActiveAndEnabled()) graphic->Draw(context);
  }
  Transform* t = object->transform();
  for (int i = 0; i < t->ChildCount(); ++i) DrawObject(t->GetChild(i)->gameObject(), context);
  // Gives siblings back the clip that was in force before, which may be none.
  if (viewport) context.painter.SetClip(outer);
}

}  // namespace

void Canvas::DrawTree(Painter& painter, const Affine2& worldToPainter) const {
  const UIDrawContext context{painter, worldToPainter};
  DrawObject(gameObject(), context);
}

void Canvas::OnEnable() {
  // A new number on each enabling, so a canvas switched off and on again changes its place among
  // equals.
  sequence_ = detail::NextCanvasSequence();
  detail::EnabledCanvases().push_back(this);
  detail::EnsureFrameWork();
  Place();
}

void Canvas::OnDisable() {
  // Also drops entries whose canvas no longer exists.
  std::erase_if(detail::EnabledCanvases(), [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
  t.Base<Renderer>()
      .Field("renderMode", &Canvas::renderMode)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance);
}

}  // namespace engine::ui
