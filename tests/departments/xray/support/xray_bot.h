#pragma once
// XrayBot: plays the x-ray room the way a child would, through the pointer only. It reads where
// the buttons, the stickers and their outlines are from the live scene and presses, holds and
// drags there; it never calls into the steps.
#include "harness/bot.h"

class FlashObject;
class XrayShot;
class XraySticker;

namespace xray_test {

class XrayBot : public harness::Bot {
 public:
  using harness::Bot::Bot;

  // Holds the down button until the machine is down, then takes the picture; true once the
  // bone board is up.
  bool TakePicture();
  // Places every sticker of the board on its outline.
  bool FillBoard();
  // One whole visit: the picture, the board, and the wait for the next visit's shot (or for the
  // scene to leave after the last one).
  bool PlayVisit();

  // The pieces, for tests that stop half-way.
  bool WaitForButtonDown();
  bool HoldDownUntilAtGoal();
  bool WaitForBoard();
  // The sticker in the tray's first slot.
  FlashObject* NextSticker() const;
  // Drags the sticker so that its middle ends at `to`; false when it does not take touches.
  bool DragSticker(FlashObject* sticker, engine::Vec2 to);

  static XrayShot* Shot();
  static XraySticker* Board();
};

}  // namespace xray_test
