/*
 * Gives the hints their shared parts: one action sequence at a time, a clock, eased progress and a
 * check for unset fields. A derived guide calls BeginActionSequence, which kills the previous
 * sequence first, and fills the one it gets back.
 */
#include "scene/guides/guide.h"

#include "engine/game_object.h"
#include "engine/log.h"

#include <algorithm>

void Guide::KillActionSequence() {
  isActionPlaying = false;
  actionSequence.Kill(false);
  actionSequence = engine::Sequence();
}

void Guide::OnDestroy() { KillActionSequence(); }

engine::Sequence Guide::BeginActionSequence() {
  KillActionSequence();
  actionSequence = engine::Sequence::Create();
  actionSequence.SetLink(engine::Ref<Guide>(this)).SetTarget(this);
  return actionSequence;
}

engine::Tween Guide::PassClock(float length, std::function<void(float)> apply) {
  // It runs from 0 to length in length seconds with linear ease, so `apply` receives the elapsed
  // time: halfway through a 2 s pass it gets 1.
  return engine::tween::To<float>(this, [] { return 0.0f; }, std::move(apply), length, length)
      .SetEase(engine::Ease::Linear);
}

float Guide::LegProgress(float elapsed, float length) {
  // A leg of no length counts as finished, which avoids dividing by 0; the negated test catches
  // NaN too.
  if (!(length > 0)) return 1;
  return engine::ease::Evaluate(engine::Ease::Default, std::clamp(elapsed / length, 0.0f, 1.0f));
}

void Guide::SetShown(engine::Transform* icon, bool shown) {
  if (icon) icon->gameObject()->SetActive(shown);
}

bool Guide::Require(engine::Transform* t, const char* field) {
  if (t) return true;
  engine::LogError("{} on \"{}\": `{}` is not set; the hint cannot run", TypeName(), gameObject()->Path(), field);
  return false;
}

void Guide::Reflect(engine::TypeBuilder<Guide>& t) { t.Method("KillActionSequence", &Guide::KillActionSequence); }
