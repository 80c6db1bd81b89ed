/*
 * Keeps a list of the enabled cameras, from which the main one is chosen, and converts points
 * between world and screen. The enable and disable hooks maintain the list. Conversions build a
 * new CameraMath from the transform, the fields and the Screen size on each call, so a resize or a
 * move counts at once.
 */
#include "engine/render/camera.h"

#include "engine/game_object.h"
#include "engine/render/screen.h"
#include "engine/transform.h"

#include <algorithm>

namespace engine {
namespace {
// Refs, so a camera freed without its disable hook can never be reached.
std::vector<Ref<Camera>>& Enabled() {
  static std::vector<Ref<Camera>> cameras;
  return cameras;
}
}  // namespace

Camera* Camera::Main() {
  Camera* first = nullptr;
  for (const auto& ref : Enabled()) {
    Camera* c = ref.Get();
    if (!c) continue;
    // A tagged camera wins wherever it stands in the list; without one, the live camera enabled
    // earliest is used.
    if (c->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() {
  std::erase_if(Enabled(), [this](const Ref<Camera>& c) { return !c || c.Get() == this; });
}

CameraMath Camera::Math() const {
  CameraMath m;
  m.position = transform()->Position();
  m.orthographicSize = orthographicSize;
  m.viewport = viewportRect;
  m.screenWidth = Screen::Width();
  m.screenHeight = Screen::Height();
  return m;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return Math().ScreenToWorld(screen); }
Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return Math().WorldToScreen(world); }

int Camera::ScreenWidth() { return Screen::Width(); }
int Camera::ScreenHeight() { return Screen::Height(); }

void Camera::Reflect(TypeBuilder<Camera>& t) {
  t.Field("orthographicSize", &Camera::orthographicSize)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("viewportRect", &Camera::viewportRect);
}

}  // namespace engine
