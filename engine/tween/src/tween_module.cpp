/*
 * Connects tweens to the engine: it describes the tween enums and the component to the reflection
 * registry and hooks the tween step into the world's frame phases. InstallTweenPhase may be called
 * repeatedly and adds one handler for each new world generation it meets. From then on the phase
 * drives TweenManager::Update, which steps the pool.
 */
#include "engine/tween/tween_module.h"

#include "engine/reflect.h"
#include "engine/time.h"
#include "engine/tween/tween_component.h"
#include "engine/tween/tween_manager.h"
#include "engine/world.h"

namespace engine {

// The names are plain strings that the compiler does not check against the enums, so a new
// enumerator has to be added here by hand.
void RegisterTweenTypes() {
  // One family a line, in the order of the enum.
  Registry::RegisterEnum<Ease>("Ease", {
      {"Default", Ease::Default}, {"Linear", Ease::Linear},
      {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
      {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
      {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic},
      {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart},
      {"InQuint", Ease::InQuint}, {"OutQuint", Ease::OutQuint}, {"InOutQuint", Ease::InOutQuint},
      {"InExpo", Ease::InExpo}, {"OutExpo", Ease::OutExpo}, {"InOutExpo", Ease::InOutExpo},
      {"InCirc", Ease::InCirc}, {"OutCirc", Ease::OutCirc}, {"InOutCirc", Ease::InOutCirc},
      {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
      {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
      {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce},
  });
  Registry::RegisterEnum<LoopType>("LoopType", {{"Restart", LoopType::Restart},
                                                 {"Yoyo", LoopType::Yoyo},
                                                 {"Incremental", LoopType::Incremental}});
  Registry::RegisterEnum<RotateMode>("RotateMode", {{"Signed", RotateMode::Signed},
                                                   {"Shortest", RotateMode::Shortest},
                                                   {"FullTurn", RotateMode::FullTurn}});
  Registry::RegisterEnum<PathKind>("PathKind",
                                   {{"Linear", PathKind::Linear}, {"CatmullRom", PathKind::CatmullRom}});
  using Kind = TweenComponent::Kind;
  // Registered as TweenKind, but the type is the component's own Kind; detail::TweenKind in the
  // pool is a separate enum.
  Registry::RegisterEnum<Kind>("TweenKind", {{"Move", Kind::Move},
                                             {"MoveLocal", Kind::MoveLocal},
                                             {"Scale", Kind::Scale},
                                             {"Rotate", Kind::Rotate},
                                             {"RotateLocal", Kind::RotateLocal},
                                             {"Punch", Kind::Punch},
                                             {"Shake", Kind::Shake},
                                             {"Jump", Kind::Jump},
                                             {"Path", Kind::Path}});
  Registry::Register<TweenComponent>("TweenComponent");
}

void InstallTweenPhase() {
  static bool installed = false;
  static uint64_t generation = 0;
  // The installed flag lets the first call through even when the world's generation is 0. With a
  // stored generation of 3, later calls return here until the world reports another number; then
  // the handler is added again.
  if (installed && generation == World::Generation()) return;
  // The lambda reads both times when the phase runs, not when it is installed. Update takes two
  // floats, so swapped arguments would still compile.
  World::AddPhaseHandler(Phase::Tweens,
                         [] { TweenManager::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
  installed = true;
  generation = World::Generation();
}

}  // namespace engine
