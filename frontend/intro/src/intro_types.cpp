/*
 * Enters both components in the engine's type registry under their own class names.
 */
#include "frontend/intro/intro_types.h"

#include "frontend/intro/intro_video.h"
#include "frontend/intro/popup_policy.h"

void RegisterIntroTypes() {
  engine::Registry::Register<IntroVideo>("IntroVideo");
  engine::Registry::Register<PopupPolicy>("PopupPolicy");
}
