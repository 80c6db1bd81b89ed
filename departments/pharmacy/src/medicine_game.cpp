/*
 * Turns the touches on a mini-game's screen input into calls of its start, drag and end handlers,
 * and closes the game when it is done. The listeners live from enable to disable. TouchPoint and
 * Contains help the handlers find which piece a touch hits, and FinishAfterDelay hands control
 * back through onEnded.
 */
#include "pharmacy/medicine_game.h"

#include "core/input/input_manager.h"
#include "core/input/user_input.h"
#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/collider.h"

namespace pharmacy {

using VEM = VorlinExtensionMethod;

void MakeGame::OnEnable() {
  if (UserInput* input = screenInput.Get()) {
    input->onClickStart.AddListener([this] { OnClickStartScreen(); }, this);
    input->onDrag.AddListener([this] { OnDragScreen(); }, this);
    input->onClickEnd.AddListener([this] { OnClickEndScreen(); }, this);
  } else {
    engine::LogError("{}: screenInput is missing; the game takes no touches", gameObject()->Path());
  }
}

void MakeGame::OnDisable() {
  if (UserInput* input = screenInput.Get()) input->RemoveAllListeners();
}

engine::Vec3 MakeGame::TouchPoint() {
  engine::Vec3 p = Vorlin::Module::Input::InputManager::Instance()->GetInputWorldPosition();
  // The point is flattened to z 0; Contains tests x and y alone.
  p.z = 0;
  return p;
}

bool MakeGame::Contains(const engine::Component* piece, engine::Vec3 point) {
  if (!piece) return false;
  const engine::Collider* collider = piece->GetComponent<engine::Collider>();
  if (!collider) {
    engine::LogError("{}: no collider to test touches against", piece->gameObject()->Path());
    return false;
  }
  return collider->OverlapPoint(engine::Vec2(point.x, point.y));
}

// onEnded runs only after the game's object is inactive, so PharmFind::MakeEnd starts its fade
// with the game already hidden.
void MakeGame::FinishAfterDelay() {
  VEM::DelaySec(this, 1, [this] {
    auto ended = onEnded;  // deactivating the object ends this routine's frame
    gameObject()->SetActive(false);
    if (ended) ended();
  });
}

void MakeGame::Reflect(engine::TypeBuilder<MakeGame>& t) { t.Field("screenInput", &MakeGame::screenInput); }

}  // namespace pharmacy
