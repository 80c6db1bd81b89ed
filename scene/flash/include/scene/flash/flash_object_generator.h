#pragma once
// FlashObjectGenerator: spawns clones of FlashObject templates on a timer with a random period,
// at places its PositionGetter gives, as its own children. It keeps the live clones in creation
// order, announces each new one, and removes them after their lifetime or on request.
//
// Each period is genTime plus a uniform offset in [-deviation, +deviation]. When the period
// timer runs out it restarts with a fresh period, then spawns unless a draw in [0, 1] falls at or
// under cancelRatio. The timer lives on a child "generateTimer"; its end is listened to only while
// the generator is enabled, so an expiry in between spawns nothing and does not restart it.
//
// Random draws, in order: the period, the cancel draw, the template, then the strategy's own.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "scene/flash/flash_object.h"
#include "scene/flash/position_getter.h"

#include <memory>
#include <vector>

class Timer;

class FlashObjectGenerator : public engine::Component {
 public:
  engine::Event<FlashObject*> OnObjectCreate;

  std::vector<engine::Ref<FlashObject>> templateList;
  float genTime = 1;
  float deviation = 0;
  float lifeTime = 10;  // 0 or less: clones live until destroyed
  float cancelRatio = 0;

  // The clones that exist, oldest first.
  std::vector<engine::Ref<FlashObject>> activeList;

  std::shared_ptr<PositionGetter> positionGetter;
  engine::Ref<Timer> generateTimer;

  static constexpr float GENTIME_MIN = 0.1f;

  bool IsPlaying() const { return _isPlaying; }

  void Init(std::shared_ptr<PositionGetter> getter) { positionGetter = std::move(getter); }
  void Play();
  // The timer stops and refills; clones live on.
  void Stop();

  void AddTemplate(FlashObject* obj);
  void RemoveTemplateList() { templateList.clear(); }

  // One clone now, placed by the strategy, without rotation, active; null for a null template.
  FlashObject* CreateNewObject(FlashObject* newObjectTemplate);
  void RemoveObjectFromList(FlashObject* obj);

  // Newest first.
  void DestroyAllObjects();
  // Newest first: HP 0 at once, the tree faded out over fadeTime, destroyed when it ends.
  void DestroyAllWithFade(float fadeTime);

  // New values apply from the next period.
  void AddGenTime(float add);
  void AddDeviation(float add);

  static void Reflect(engine::TypeBuilder<FlashObjectGenerator>& t);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Timer* EnsureTimer();
  void PlayGenerateTimer();
  void OnTimeToGenerate();
  void ForgetGone();

  engine::ListenerId _timerListener = 0;
  bool _isPlaying = false;
  bool _noGetterLogged = false;
};
