// GameBase: step and scene chaining, the visit's opening fade, the pointer position.
#include "scene/flow/game_base.h"

#include <memory>
#include <utility>

#include "core/input/input_manager.h"
#include "core/input/user_input.h"
#include "core/native/admob_controller.h"
#include "core/util/util.h"
#include "core/vorlin_extension_method.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/tween/tween_manager.h"
#include "scene/flow/scene_load_manager.h"
#include "scene/flow/scene_change_fade.h"

namespace {

// How long the opening waits for an interstitial that was asked for, in game time.
constexpr double kInterstitialWait = 2;

}  // namespace

// The delayed switch of one NextGame, owned by the routine that waits for it. When that routine
// goes without running it (the step was switched off or destroyed first, or was off already so
// the routine never started), this goes with it and lifts the step's guard: the step takes a
// NextGame again when it comes back.
class GameBase::PendingSwitch {
 public:
  PendingSwitch(GameBase* step, int serial) : step_(step), serial_(serial) {}
  ~PendingSwitch() {
    if (ran_) return;
    GameBase* step = step_.Get();
    if (step && step->guardSerial_ == serial_) step->_changing = false;
  }
  PendingSwitch(const PendingSwitch&) = delete;
  PendingSwitch& operator=(const PendingSwitch&) = delete;

  void Run() {
    ran_ = true;
    if (GameBase* step = step_.Get()) step->Switch();
  }

 private:
  engine::Ref<GameBase> step_;
  int serial_;
  bool ran_ = false;
};

void GameBase::Reflect(engine::TypeBuilder<GameBase>& t) {
  t.Field("nextGame", &GameBase::nextGame)
      .Method("SkipTextBox", &GameBase::SkipTextBox)
      .Method("ForceSkipTextBox", &GameBase::ForceSkipTextBox);
}

void GameBase::NextGame(engine::GameObject* nextGameRoot, float delay) {
  if (nextGameRoot) nextGame = nextGameRoot;  // before the guard: retargets a pending switch
  if (_changing || !nextGame) return;
  _changing = true;
  auto pending = std::make_shared<PendingSwitch>(this, ++guardSerial_);
  VorlinExtensionMethod::DelaySec(this, delay, [pending] { pending->Run(); });
}

void GameBase::Switch() {
  _changing = false;
  engine::Time::SetTimeScale(1);
  engine::TweenManager::SetTimeScale(1);
  if (IsDestroyed()) return;
  gameObject()->SetActive(false);
  if (engine::GameObject* next = nextGame.Get()) {
    next->SetActive(true);
  } else {
    engine::LogWarning("{}: the next step is gone; nothing takes over", gameObject()->Path());
  }
}

void GameBase::NextScene(EScene nextScene, bool useFade) { NextSceneByName(SceneName(nextScene), useFade); }

void GameBase::NextSceneByName(const std::string& nextScene, bool useFade) {
  if (_changing) return;
  _changing = true;  // for good: the scene is replaced
  ++guardSerial_;
  if (useFade) {
    FadeOutThenLoad(nextScene, FADE_TIME_SCENE);
  } else {
    SceneLoadManager::Instance()->LoadScene(nextScene);
  }
}

void GameBase::InterstitialWithFade(std::function<void()> onEnded) {
  StartRoutine(CInterstitialWithFade(std::move(onEnded)));
}

engine::Routine GameBase::CInterstitialWithFade(std::function<void()> onEnded) {
  if (AdmobController::ShouldWatchInterstitial()) {
    const double deadline = engine::Time::GameTimePrecise() + kInterstitialWait;
    AdmobController::ShowInterstitialAds();  // asked for, not awaited: the fade follows either way
    // A tenth of a millisecond of slack, as the engine's own waits allow, so summed frame times
    // never cost a frame.
    auto passed = [deadline] { return engine::Time::GameTimePrecise() >= deadline - 1e-4; };
    co_await engine::WaitUntil(passed);
  }
  co_await engine::NextFrame();
  // The fade outlives the scene; a step left before it ends (the exit, a test) never hears of it.
  engine::Ref<GameBase> self(this);
  Util::Instance()->FadeIn(FADE_TIME_GAME, [self, onEnded = std::move(onEnded)] {
    if (self && onEnded) onEnded();
  });
}

engine::Vec3 GameBase::InputPosition() const {
  return Vorlin::Module::Input::InputManager::Instance()->GetInputWorldPosition();
}
