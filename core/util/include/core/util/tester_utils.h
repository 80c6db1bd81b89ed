#pragma once
// Development aids for authoring: a game-speed knob, a note, and an empty scene marker.
#include <string>

#include "engine/component.h"
#include "engine/reflect.h"

class TesterUtils : public engine::Component {
 public:
  float gameSpeed = 1;

  // The authoring tool's edit hook: the engine time scale follows gameSpeed.
  void OnValidate();

  static void Reflect(engine::TypeBuilder<TesterUtils>& t);
};

class InspectorMemo : public engine::Component {
 public:
  std::string memo;  // shown in the authoring tool; no behaviour

  static void Reflect(engine::TypeBuilder<InspectorMemo>& t);
};

class SampleScene : public engine::Component {};
