/*
 * Sends the draggables below this object home, including one being carried, which GoHome puts down
 * first, then plays the sound.
 */
#include "app/demo_shelf.h"

#include "app/demo_draggable.h"

namespace app {

void DemoShelf::Reflect(engine::TypeBuilder<DemoShelf>& t) {
  t.Field("sound", &DemoShelf::sound).Method("TidyUp", &DemoShelf::TidyUp);
}

void DemoShelf::TidyUp() {
  for (DemoDraggable* d : GetComponentsInChildren<DemoDraggable>()) d->GoHome();
  if (engine::AudioSource* s = sound.Get()) s->Play();
}

}  // namespace app
