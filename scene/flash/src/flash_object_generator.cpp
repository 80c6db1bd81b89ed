/*
 * Spawns clones of templates picked at random, one attempt per period, until it is stopped. Play
 * arms a child timer; each timer end goes to OnTimeToGenerate, which arms the next period and then
 * may call CreateNewObject. Clones are tracked in activeList and leave it through their own
 * destroy event. The listener that keeps the cycle going exists only between OnEnable and
 * OnDisable, while both sides share the one timer made by EnsureTimer.
 */
#include "scene/flash/flash_object_generator.h"

#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/transform.h"
#include "scene/guides/timer.h"

#include <algorithm>

// ---- the period timer ----

Timer* FlashObjectGenerator::EnsureTimer() {
  // Made on demand, because Play may come before OnCreate or OnEnable has run.
  if (!generateTimer) {
    engine::GameObject* child = engine::GameObject::Create("generateTimer", transform());
    generateTimer = child->AddComponent<Timer>();
  }
  return generateTimer.Get();
}

void FlashObjectGenerator::OnCreate() { EnsureTimer(); }

void FlashObjectGenerator::OnEnable() {
  // A listener id of 0 means not subscribed; the test keeps a second enable from subscribing twice
  // and spawning two clones per period.
  if (Timer* timer = EnsureTimer(); timer && !_timerListener)
    _timerListener = timer->OnTimerEnd.AddListener([this] { OnTimeToGenerate(); }, this);
}

void FlashObjectGenerator::OnDisable() {
  // Reads the Ref directly instead of calling EnsureTimer, so that switching off never creates a
  // new child.
  if (Timer* timer = generateTimer.Get()) timer->OnTimerEnd.RemoveListener(_timerListener);
  _timerListener = 0;
}

void FlashObjectGenerator::PlayGenerateTimer() {
  Timer* timer = EnsureTimer();
  if (!timer) return;
  // Drawn afresh for each period: genTime 2 with deviation 0.5 gives a length between 1.5 and 2.5
  // seconds.
  timer->SetMaxTime(genTime + engine::random::Range(-deviation, deviation));
  timer->Play();
}

void FlashObjectGenerator::Play() {
  _isPlaying = true;
  PlayGenerateTimer();
}

void FlashObjectGenerator::Stop() {
  _isPlaying = false;
  if (Timer* timer = generateTimer.Get()) timer->Stop();
}

void FlashObjectGenerator::OnTimeToGenerate() {
  // Rearming first means a cancelled draw, an empty list or a failed clone does not end the cycle,
  // and a Stop called by a spawn listener below still stops the new period.
  PlayGenerateTimer();  // spawning goes on until Stop
  const float r = engine::random::Value();
  // cancelRatio is the share of periods that spawn nothing: at 0.3 a draw of 0.25 or exactly 0.3
  // is skipped and 0.31 spawns.
  if (!(r > cancelRatio)) return;
  if (templateList.empty()) return;
  // The same template added twice is drawn twice as often. The empty check above must stay, since
  // there is no valid index into an empty list.
  const auto& picked = templateList[size_t(engine::random::Range(0, int(templateList.size())))];
  CreateNewObject(picked.Get());
}

// ---- clones ----

void FlashObjectGenerator::AddTemplate(FlashObject* obj) {
  if (!obj) {
    engine::LogWarning("FlashObjectGenerator {}: AddTemplate without a template", gameObject()->Path());
    return;
  }
  templateList.emplace_back(obj);
}

FlashObject* FlashObjectGenerator::CreateNewObject(FlashObject* newObjectTemplate) {
  if (!newObjectTemplate) {
    engine::LogError("FlashObjectGenerator {}: a template of the list is missing; nothing spawned", gameObject()->Path());
    return nullptr;
  }
  // Logged once per generator, as the message would otherwise come back with each clone.
  if (!positionGetter && !_noGetterLogged) {
    _noGetterLogged = true;
    engine::LogError("FlashObjectGenerator {}: no position getter set; clones appear at the origin",
                     gameObject()->Path());
  }
  const engine::Vec3 p = positionGetter ? positionGetter->GetPosition() : engine::Vec3{};

  // Clones become children of the generator, so they go when its object is destroyed.
  engine::GameObject* copy = engine::Instantiate(newObjectTemplate->gameObject(), p, transform());
  FlashObject* clone = copy ? copy->GetComponent<FlashObject>() : nullptr;
  if (!clone) {
    engine::LogError("FlashObjectGenerator {}: the clone of {} has no FlashObject", gameObject()->Path(),
                     newObjectTemplate->gameObject()->Path());
    // A copy that cannot be tracked is removed at once, or it would stay in the scene with nothing
    // to clean it up.
    if (copy) engine::Destroy(copy);
    return nullptr;
  }
  copy->transform()->SetEulerAngles({});
  // Lets a template that is kept switched off in the scene still give active clones.
  copy->SetActive(true);
  // Listed before the event, so listeners of OnObjectCreate already find the clone in activeList.
  activeList.emplace_back(clone);

  // The raw pointer cannot tell whether a listener destroyed the clone; this Ref can.
  engine::Ref<FlashObject> ref(clone);
  OnObjectCreate.Invoke(clone);
  if (!ref) {  // a listener destroyed it at once, before its destruction was watched
    ForgetGone();
    return nullptr;
  }
  clone->OnDestroyEvent.AddListener([this](FlashObject* gone) { RemoveObjectFromList(gone); }, this);
  // A lifeTime of 0 or less leaves the clone alive until something else destroys it.
  if (lifeTime > 0) engine::Destroy(copy, lifeTime);
  return clone;
}

void FlashObjectGenerator::RemoveObjectFromList(FlashObject* obj) {
  if (!obj) return;
  const engine::ObjectHandle handle = obj->Handle();
  // Matching by handle needs no live object behind the Ref, which matters as this runs from the
  // clone's destroy event. The object itself is not destroyed here.
  std::erase_if(activeList, [handle](const engine::Ref<FlashObject>& r) { return r.Handle() == handle; });
  ForgetGone();
}

void FlashObjectGenerator::ForgetGone() {
  std::erase_if(activeList, [](const engine::Ref<FlashObject>& r) { return !r; });
}

void FlashObjectGenerator::DestroyAllObjects() {
  const std::vector<engine::Ref<FlashObject>> clones = activeList;  // each one leaves the list as it goes
  // Newest first. Get is asked again for each entry, since destroying one clone may already have
  // taken another with it.
  for (auto it = clones.rbegin(); it != clones.rend(); ++it)
    if (FlashObject* clone = it->Get()) engine::Destroy(clone->gameObject());
  ForgetGone();
}

void FlashObjectGenerator::DestroyAllWithFade(float fadeTime) {
  const std::vector<engine::Ref<FlashObject>> clones = activeList;
  for (auto it = clones.rbegin(); it != clones.rend(); ++it) {
    FlashObject* clone = it->Get();
    if (!clone) continue;
    // Set before the fade, so the clone counts as having no HP while it is still visible.
    clone->HP = 0;
    VorlinExtensionMethod::FadeChildren(clone->gameObject(), 0, fadeTime);
    // The object outlives this call by fadeTime, so a fading clone stays in activeList until its
    // destroy event removes it.
    engine::Destroy(clone->gameObject(), fadeTime);
  }
  ForgetGone();
}

// ---- tuning ----

void FlashObjectGenerator::AddGenTime(float add) { genTime = std::max(genTime + add, GENTIME_MIN); }

// Clamped at zero: 0.2 plus -0.5 gives 0, not -0.3. A period already running keeps its length.
void FlashObjectGenerator::AddDeviation(float add) { deviation = std::max(deviation + add, 0.0f); }

void FlashObjectGenerator::Reflect(engine::TypeBuilder<FlashObjectGenerator>& t) {
  using Self = FlashObjectGenerator;
  t.Field("templateList", &Self::templateList)
      .Field("genTime", &Self::genTime)
      .Field("deviation", &Self::deviation)
      .Field("lifeTime", &Self::lifeTime)
      .Field("cancelRatio", &Self::cancelRatio)
      .Method("Play", &Self::Play)
      .Method("Stop", &Self::Stop)
      .Method("RemoveTemplateList", &Self::RemoveTemplateList)
      .Method("DestroyAllObjects", &Self::DestroyAllObjects)
      .Method("DestroyAllWithFade", &Self::DestroyAllWithFade)
      .Method("AddGenTime", &Self::AddGenTime)
      .Method("AddDeviation", &Self::AddDeviation);
}
