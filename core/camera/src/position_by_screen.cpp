/*
 * Computes a position on one screen edge from the main camera's orthographic size and applies it
 * once, at creation. Later changes to the camera's size or the screen do not move the object.
 */
#include "core/camera/position_by_screen.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/transform.h"

#include <algorithm>

engine::Vec3 PositionByScreen::GetPosition() const {
  engine::Vec3 p = transform()->Position();
  engine::Camera* main = engine::Camera::Main();
  if (!main) {
    engine::LogWarning("PositionByScreen \"{}\": no main camera; the object stays where it is",
                       gameObject()->Path());
    return p;
  }
  // A 2400 by 1000 screen has a ratio of 2.4 and is treated as 2.16666.
  const float r =
      std::min(float(engine::Camera::ScreenWidth()) / float(std::max(1, engine::Camera::ScreenHeight())),
               MAX_SCREEN_RATIO);
  const float size = main->orthographicSize;
  switch (anchor) {
    case EAnchorDirection::TOP: p.y = size + offset; break;
    // The offset is subtracted on the negative sides so that positive still means outwards: size 5
    // and offset 1 give 6 for TOP and -6 for DOWN.
    case EAnchorDirection::DOWN: p.y = -size - offset; break;
    case EAnchorDirection::LEFT: p.x = -r * size - offset; break;
    case EAnchorDirection::RIGHT: p.x = r * size + offset; break;
    default: break;
  }
  return p;
}

void PositionByScreen::OnCreate() { transform()->SetPosition(GetPosition()); }

void PositionByScreen::Reflect(engine::TypeBuilder<PositionByScreen>& t) {
  t.Field("anchor", &PositionByScreen::anchor).Field("offset", &PositionByScreen::offset);
}
