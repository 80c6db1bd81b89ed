/*
 * Turns the live x-ray scene into presses, taps and drags, polling until each control is ready. A
 * visit runs in a fixed order: hold the down button until the shot button appears, tap that, empty
 * the tray onto the board, then wait out the thanks. The steps return false on failure, so a visit
 * stops at the first one that fails.
 */
#include "support/xray_bot.h"

#include <gtest/gtest.h>

#include "core/input/user_input.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "scene/flash/flash_object.h"
#include "xray/xray_ending.h"
#include "xray/xray_shot.h"
#include "xray/xray_sticker.h"

namespace xray_test {

using engine::Vec2;

XrayShot* XrayBot::Shot() { return engine::GameObject::FindObjectOfType<XrayShot>(true); }
XraySticker* XrayBot::Board() { return engine::GameObject::FindObjectOfType<XraySticker>(true); }

bool XrayBot::WaitForButtonDown() {
  return Wait(
      [] {
        XrayShot* shot = Shot();
        return shot && shot->IsActiveAndEnabled() && shot->Listening() && Ready(shot->buttonDown.Get());
      },
      "the down button");
}

bool XrayBot::HoldDownUntilAtGoal() {
  XrayShot* shot = Shot();
  if (!WaitForButtonDown()) return false;
  Press(Where(shot->buttonDown.Get()));
  const bool down = Wait([shot] { return shot->buttonShot && shot->buttonShot->IsActiveAndEnabled(); },
                         "the machine to come down");
  // Runs after a timeout too, so a failed hold does not leave the finger down.
  Release();
  return down;
}

bool XrayBot::TakePicture() {
  if (!HoldDownUntilAtGoal()) return false;
  if (!TapWhenReady(Shot()->buttonShot.Get(), "the shot button")) return false;
  return WaitForBoard();
}

bool XrayBot::WaitForBoard() {
  // The tray must exist as well: without it NextSticker returns null, which FillBoard would take
  // for a finished board.
  return Wait([] { return Board() && Board()->IsActiveAndEnabled() && Board()->Tray(); }, "the bone board");
}

FlashObject* XrayBot::NextSticker() const {
  XraySticker* board = Board();
  OrderStickerUI* tray = board ? board->Tray() : nullptr;
  if (!tray || tray->itemList.empty() || !tray->itemList.front()) return nullptr;
  return tray->itemList.front()->GetComponent<FlashObject>();
}

bool XrayBot::DragSticker(FlashObject* sticker, Vec2 to) {
  auto* input = sticker ? sticker->UserInput() : nullptr;
  if (!Wait([input] { return Ready(input); }, "the sticker to take touches")) return false;
  // The position is read after the wait, since the sticker may have moved meanwhile. True means
  // only that the drag was made; FillBoard checks whether it stuck.
  DragTo(Where(sticker), to);
  return true;
}

bool XrayBot::FillBoard() {
  if (!WaitForBoard()) return false;
  XraySticker* board = Board();
  // Each pass places one sticker; the limit turns a tray that does not empty into a failure
  // instead of an endless loop.
  for (int guard = 0; guard < 20; ++guard) {
    FlashObject* sticker = NextSticker();
    if (!sticker) return true;
    // The rest of the tray closes up over half a second after each placement.
    Idle(OrderStickerUI::CLOSE_UP_TIME + 0.1f);
    if (sticker->relativeList.empty() || !sticker->relativeList.front()) {
      ADD_FAILURE() << "a sticker without its outline: " << sticker->gameObject()->Path();
      return false;
    }
    if (!DragSticker(sticker, Where(sticker->relativeList.front().Get()))) return false;
    // A placed sticker is switched off, so one that is still active was refused.
    if (sticker->gameObject()->ActiveSelf()) {
      ADD_FAILURE() << "the sticker " << sticker->gameObject()->Name() << " did not stick";
      return false;
    }
    if (!board->IsActiveAndEnabled()) return true;
  }
  ADD_FAILURE() << "the board never emptied";
  return false;
}

bool XrayBot::PlayVisit() {
  if (!TakePicture() || !FillBoard()) return false;
  // A handle, not a pointer: after the last visit the scene is torn down under the wait.
  engine::Ref<XrayEnding> ending(engine::GameObject::FindObjectOfType<XrayEnding>(true));
  if (!Wait([ending] { return ending && ending->IsActiveAndEnabled(); }, "the thanks")) return false;
  return Wait(
      [ending] {
        // Three ways out: the object is gone, the step is off until the next visit, or another
        // scene is active.
        return !ending || !ending->IsActiveAndEnabled() || engine::SceneManager::ActiveSceneName() != "Xray";
      },
      "the end of the visit");
}

}  // namespace xray_test
