/*
 * The first enable schedules one delayed move to the Skin scene, and later enables schedule
 * nothing more.
 */
#include "eye/eye_ending.h"

#include "core/vorlin_extension_method.h"

void EyeEnding::OnEnable() {
  GameBase::OnEnable();
  if (_started) return;
  _started = true;
  VorlinExtensionMethod::DelaySec(this, LEAVE_DELAY, [this] { NextScene(EScene::Skin, true); });
}

void EyeEnding::Reflect(engine::TypeBuilder<EyeEnding>& t) { t.Base<GameBase>(); }
