#pragma once
// DentistResult: the success card at the end of a treatment. Its child "Root" carries the
// picture; Play pops it up and lets it breathe. The treatment hides it again.
#include "engine/component.h"
#include "engine/reflect.h"

class DentistResult : public engine::Component {
 public:
  void Play();

  static void Reflect(engine::TypeBuilder<DentistResult>& t);
};
