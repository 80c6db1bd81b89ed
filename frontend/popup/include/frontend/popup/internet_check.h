#pragma once
// InternetCheck: at its start, probes the connection; when the device is offline it shows the
// "internet_disconnected" popup, whose first button quits the game. The game itself needs no
// network, so no scene of ours carries it: a blocked probe must never end a child's play.
#include "engine/game_object.h"
#include "engine/reflect.h"

class InternetCheck : public engine::Component {
 public:
  static void Reflect(engine::TypeBuilder<InternetCheck>&) {}

 protected:
  void OnStart() override;
};
