/*
 * Runs a single-gesture step: the player drags a blister card rightwards out of its box. MakeStart
 * resets the pieces, the three touch handlers move the card by the finger's travel, and reaching
 * pillDozenEndPosition.x starts HideBox, whose card tween leads to MakeEnd. _pressed gates
 * dragging, while _pulledOut refuses a new grab once the card has left the box.
 */
#include "pharmacy/make_pill_dozen.h"

#include "core/input/user_input.h"
#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "pharm_internal.h"

namespace pharmacy {

using VEM = VorlinExtensionMethod;
using engine::Vec3;
using namespace detail;

void MakePillDozen::MakeStart(PillDozenColor color) {
  gameObject()->SetActive(true);
  _pressed = false;
  _pulledOut = false;
  // The previous pull switched screen input off in OnDragScreen, so a new run has to switch it
  // back on.
  if (screenInput) screenInput->SetInteractable(true);
  const int c = static_cast<int>(color);
  ShowSprite(box.Get(), boxColors, c, "the blister box");
  ShowSprite(pillDozen.Get(), fillDozenColors, c, "the blister card");
  if (box) box->transform()->SetLocalPosition(Vec3(boxStartPosition.x, boxStartPosition.y, 0));
  if (pillDozen)
    pillDozen->transform()->SetLocalPosition(Vec3(pillDozenStartPosition.x, pillDozenStartPosition.y, 0));
  SetShown(dragGuide, true);
}

void MakePillDozen::OnClickStartScreen() {
  const Vec3 p = TouchPoint();
  if (_pulledOut || !Contains(pillDozen.Get(), p)) return;
  VEM::PlaySound(this, "touch_object");
  _pressed = true;
  _prevInputWorldPos = Vec3(p.x, p.y, 0);
}

void MakePillDozen::OnDragScreen() {
  if (!_pressed || !pillDozen) return;
  const Vec3 cur = TouchPoint();
  SetShown(dragGuide, false);
  const float dx = cur.x - _prevInputWorldPos.x;
  // Leftward travel never moves the card, yet the reference point below still follows the finger.
  // A finger going 2.0, 1.5, 1.8 therefore moves the card by 0.3 on the last step.
  if (dx > 0) {
    engine::Transform* card = pillDozen->transform();
    const Vec3 at = card->Position();
    const float x = at.x + dx;
    if (x >= pillDozenEndPosition.x) {
      card->SetPosition(Vec3(pillDozenEndPosition.x, pillDozenEndPosition.y, 0));
      _pressed = false;  // the router drops the touch without a release
      if (screenInput) screenInput->SetInteractable(false);
      HideBox();
    } else {
      card->SetPosition(Vec3(x, at.y, at.z));
    }
  }
  _prevInputWorldPos = cur;
}

void MakePillDozen::OnClickEndScreen() { _pressed = false; }

void MakePillDozen::HideBox() {
  _pulledOut = true;
  VEM::PlaySound(this, "open_dozen");
  // The tween can outlive this object, so its callback tests a Ref instead of trusting a raw
  // pointer.
  engine::Ref<MakePillDozen> self(this);
  if (box) engine::tween::MoveLocal(box->transform(), Vec3(boxEndPosition.x, boxEndPosition.y, 0), 0.6f);
  if (pillDozen) {
    engine::tween::MoveLocal(pillDozen->transform(), Vec3(0, 0, 0), 1).OnComplete([self] {
      if (self) self->MakeEnd();
    });
  } else {
    // With no card there is no tween to wait for, so the step ends at once instead of stalling.
    MakeEnd();
  }
}

void MakePillDozen::MakeEnd() {
  if (pillDozen) VEM::ScaleUpDown(pillDozen.Get(), 1.1f, 0.15f);
  FinishAfterDelay();
}

void MakePillDozen::Reflect(engine::TypeBuilder<MakePillDozen>& t) {
  t.Base<MakeGame>()
      .Field("box", &MakePillDozen::box)
      .Field("pillDozen", &MakePillDozen::pillDozen)
      .Field("boxColors", &MakePillDozen::boxColors)
      .Field("fillDozenColors", &MakePillDozen::fillDozenColors)
      .Field("dragGuide", &MakePillDozen::dragGuide)
      .Method("HideBox", &MakePillDozen::HideBox)
      .Method("MakeEnd", &MakePillDozen::MakeEnd);
}

}  // namespace pharmacy
