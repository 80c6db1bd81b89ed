#pragma once
// DemoDraggable: the demo scene's pick-up-and-carry. A press on the object's collider picks it
// up (the topmost draggable under the pointer, by sorting order, takes it); it follows the
// pointer, keeping where it was grabbed, draws over the others and swells a little until the
// pointer lets go. The mouse drives it, or the first finger where there is no mouse. GoHome
// glides it back to where the scene put it.
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflect.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace app {

class DemoDraggable : public engine::Component {
 public:
  float liftScale = 1.15f;                     // size while carried, times the resting size
  engine::Ref<engine::AudioSource> pickUpSound;  // played when picked up; none is silent

  bool IsHeld() const { return held_; }
  void GoHome();

  static void Reflect(engine::TypeBuilder<DemoDraggable>& t);

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void PickUp(engine::Vec2 world);
  void PutDown();
  int Order() const;

  bool held_ = false;
  engine::Vec2 grabOffset_;
  int restingOrder_ = 0;
  engine::Vec3 restingScale_{1, 1, 1};
  engine::Vec3 home_;
  engine::Tween homeTween_;  // a pick-up stops the glide home
};

}  // namespace app
