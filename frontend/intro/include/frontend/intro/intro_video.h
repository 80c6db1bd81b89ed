#pragma once
// IntroVideo: the first scene of every launch. It loads the next scene in the background (the
// lobby once the terms and the privacy policy have been accepted, else the consent scene),
// has the native side play the intro and, when the native side says it has ended, fades to
// the loaded scene.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/reflect.h"
#include "scene/flow/e_scene.h"

class IntroVideo : public engine::Component {
 public:
  float fadeTime = 1;

  void OnIntroVideoFinish();
  void NextScene();

  // The scene a launch goes on to, from the stored consent.
  static EScene TargetScene();

  static void Reflect(engine::TypeBuilder<IntroVideo>& t);

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ListenerId listener_ = 0;
  bool _switching = false;  // the end message may come twice; one switch only
};
