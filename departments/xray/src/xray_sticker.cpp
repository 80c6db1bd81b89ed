/*
 * Carries a sticker board from layout to the finished visit. InitBoardStckers picks a board for
 * XrayShot::SelectCharacter, shuffles its tray and hooks up the press and release of its stickers.
 * A release is judged once: a hit hides the sticker, fills its outlines and has Subtract shorten
 * the tray, while a miss goes through ReturnSticker back to StartPosition. That position links
 * tray and dragging: it is saved after the shuffle and rewritten when the tray closes up. When
 * Subtract reports 0 left, BoneSuccess shows the clear effect and calls NextGame.
 */
#include "xray/xray_sticker.h"

#include "core/effects/vorlin_effect.h"
#include "core/input/user_input.h"
#include "core/sound/sound_manager.h"
#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "scene/flash/flash_object.h"
#include "xray/xray_shot.h"
#include "xray_internal.h"

#include <algorithm>

using engine::Vec3;
using VEM = VorlinExtensionMethod;
using namespace xray;

namespace {

// Leaves out z, so the depth of sticker and outline has no say in the judging.
float FlatDistance(Vec3 a, Vec3 b) { return engine::Vec2::Distance({a.x, a.y}, {b.x, b.y}); }

// A sticker is clipped to the tray's window (a sprite mask) except while a finger holds it.
void SetMaskClipped(FlashObject* sticker, bool clipped) {
  if (auto* image = sticker->GetComponentInChildren<engine::SpriteRenderer>(true)) {
    image->maskInteraction =
        clipped ? engine::SpriteMaskInteraction::VisibleInsideMask : engine::SpriteMaskInteraction::None;
  }
}

}  // namespace

// ---------------------------------------------------------------- OrderStickerUI

Vec3 OrderStickerUI::PlaceOf(size_t i) const {
  // An index past the slots, or an unset slot, falls back to waitSpot, and without that to the
  // tray's own position. With three spots set, items 0 to 2 get a slot each and items from 3 on
  // share waitSpot.
  if (i < spots.size() && spots[i]) return spots[i]->Position();
  if (waitSpot) return waitSpot->Position();
  return transform()->Position();
}

void OrderStickerUI::InitRandomPosition() {
  // The order of itemList is the slot order, so shuffling the list is what mixes the tray.
  // Positions are set without a tween because InitBoardStckers saves them straight afterwards.
  VEM::Shuffle(itemList);
  for (size_t i = 0; i < itemList.size(); ++i) {
    if (engine::Transform* item = itemList[i].Get()) item->SetPosition(PlaceOf(i));
  }
}

int OrderStickerUI::Subtract(engine::Transform* target) {
  // Null entries go too, so the loop below can use each item unchecked and the returned count
  // covers live stickers only.
  std::erase_if(itemList, [target](const engine::Ref<engine::Transform>& item) {
    return !item || item.Get() == target;
  });
  // Example with three spots and A, B, C, D: when B is placed, C moves to slot 1, D comes from the
  // waiting place to slot 2, and A keeps slot 0.
  for (size_t i = 0; i < itemList.size(); ++i) {
    engine::Transform* item = itemList[i].Get();
    const Vec3 place = PlaceOf(i);
    engine::tween::Move(item, place, CLOSE_UP_TIME);
    // Written now and not when the move ends, so a sticker let go during the close-up returns to
    // its new place. FlashObject and UserInput each have a StartPosition, and the two must agree.
    if (auto* flash = item->GetComponent<FlashObject>()) flash->StartPosition = place;
    if (auto* input = item->GetComponent<Vorlin::Module::Input::UserInput>()) input->StartPosition = place;
  }
  return static_cast<int>(itemList.size());
}

// Appends to relativeList without clearing it. A sticker with no outline of its name is left as it
// is.
void OrderStickerUI::FindItemRelative() {
  engine::Transform* parent = transform()->Parent();
  engine::Transform* corrects = parent ? parent->Find("Corrects") : nullptr;
  if (!corrects) {
    engine::LogError("OrderStickerUI: no sibling \"Corrects\" beside {}", gameObject()->Path());
    return;
  }
  for (FlashObject* sticker : GetComponentsInChildren<FlashObject>(true)) {
    if (engine::Transform* outline = corrects->Find(sticker->gameObject()->Name())) {
      sticker->relativeList.push_back(outline->gameObject());
    }
  }
}

void OrderStickerUI::Reflect(engine::TypeBuilder<OrderStickerUI>& t) {
  t.Field("spots", &OrderStickerUI::spots)
      .Field("waitSpot", &OrderStickerUI::waitSpot)
      .Field("itemList", &OrderStickerUI::itemList)
      .Method("InitRandomPosition", &OrderStickerUI::InitRandomPosition)
      .Method("FindItemRelative", &OrderStickerUI::FindItemRelative);
}

// ---------------------------------------------------------------- BoneSticker

std::string BoneSticker::ScaleId() const {
  return std::string(BONE_SCALE_ID) + "_" + std::to_string(GetInstanceID());
}

void BoneSticker::ScaleTo(float scale) {
  const std::string id = ScaleId();
  // Ends the sticker's running scale tween first, so a quick press and release do not pull the
  // size in two directions.
  engine::TweenManager::Kill(id);
  engine::tween::Scale(transform(), Vec3(scale, scale, scale), SCALE_TIME).SetTag(id);
}

void BoneSticker::ScaleUp() { ScaleTo(pressScale); }
void BoneSticker::ScaleDown() { ScaleTo(normalScale); }

void BoneSticker::Reflect(engine::TypeBuilder<BoneSticker>& t) {
  t.Field("normalScale", &BoneSticker::normalScale)
      .Field("pressScale", &BoneSticker::pressScale)
      .Field("judgeDistance", &BoneSticker::judgeDistance)
      .Method("ScaleUp", &BoneSticker::ScaleUp)
      .Method("ScaleDown", &BoneSticker::ScaleDown);
}

// ---------------------------------------------------------------- CorrectBone

void CorrectBone::Correct() {
  // Set before the whiteBone check, so an outline without one still counts as corrected.
  _corrected = true;
  if (lineBone) lineBone->color = hideColor;
  engine::SpriteRenderer* white = whiteBone.Get();
  if (!white) {
    engine::LogError("CorrectBone: {} has no whiteBone", gameObject()->Path());
    return;
  }
  engine::Ref<engine::SpriteRenderer> ref(white);
  engine::tween::To<engine::Color>(
      white, [ref] { return ref->color; }, [ref](engine::Color c) { ref->color = c; }, engine::Color::White(),
      0.5f);
  engine::Transform* t = white->transform();
  // Two yoyo loops of 0.25 s last as long as the 0.5 s colour fill and end at the starting size: a
  // scale of 2 goes to 2.2 and back to 2.
  engine::tween::Scale(t, t->LocalScale() * 1.1f, 0.25f).SetLoops(2, engine::LoopType::Yoyo);
}

void CorrectBone::Reflect(engine::TypeBuilder<CorrectBone>& t) {
  t.Field("lineBone", &CorrectBone::lineBone)
      .Field("whiteBone", &CorrectBone::whiteBone)
      .Field("hideColor", &CorrectBone::hideColor)
      .Method("Correct", &CorrectBone::Correct);
}

// ---------------------------------------------------------------- XraySticker

void XraySticker::OnEnable() {
  GameBase::OnEnable();
  // Comes before bone_piece is started, so it cannot cut that sound off.
  Vorlin::Module::Sound::SoundManager::Instance()->StopAllNarr();
  VEM::PlaySound(this, "bone_piece");
  InitBoardStckers();
}

void XraySticker::OnDisable() {
  for (auto& sticker : _stickerList) {
    if (auto* input = sticker ? sticker->UserInput() : nullptr) input->RemoveAllListeners();
  }
  SetShown(_targetBoard.Get(), false);
  GameBase::OnDisable();
}

void XraySticker::InitBoardStckers() {
  const int chr = static_cast<int>(XrayShot::SelectCharacter);
  // Each failed check from here on ends in NextGame, so the visit moves on instead of waiting at a
  // board that cannot be played.
  if (chr < 0 || chr >= static_cast<int>(characterBoardList.size())) {
    engine::LogError("XraySticker: no boards for character {}; skipping the board", chr);
    NextGame(nullptr, 0);
    return;
  }
  _chrBoardGroup = chr;
  SetShown(_targetBoard.Get(), false);
  // A reference, so the pruning and the draw work on the stored list and not on a copy.
  auto& boards = characterBoardList[static_cast<size_t>(chr)].boneBoardList;
  std::erase_if(boards, [](const engine::Ref<engine::GameObject>& b) { return !b; });
  if (boards.empty()) {
    engine::LogError("XraySticker: character {} has no board left; skipping the board", chr);
    NextGame(nullptr, 0);
    return;
  }
  _targetBoard = VEM::PopRandom(boards);
  _targetBoard->SetActive(true);

  _orderStickerUI = _targetBoard->GetComponentInChildren<OrderStickerUI>(true);
  _stickerList.clear();
  if (!_orderStickerUI) {
    engine::LogError("XraySticker: board {} has no tray; skipping the board", _targetBoard->Path());
    NextGame(nullptr, 0);
    return;
  }
  // Must precede the SaveStartPosition calls below; otherwise a missed sticker would return to its
  // authored place and not to its shuffled slot.
  _orderStickerUI->InitRandomPosition();
  // Stickers are found through the hierarchy, but the tray counts itemList. A sticker has to be in
  // both to be draggable, move up and count towards the end.
  for (FlashObject* sticker : _orderStickerUI->GetComponentsInChildren<FlashObject>(true)) {
    _stickerList.emplace_back(sticker);
    sticker->SaveStartPosition();
    auto* input = sticker->UserInput();
    if (!input) {
      engine::LogError("XraySticker: sticker {} has no UserInput", sticker->gameObject()->Path());
      continue;
    }
    input->SaveStartPosition();
    engine::Ref<FlashObject> ref(sticker);
    input->onClickStart.AddListener([this, ref] { if (ref) OnClickStartBoneSticker(ref.Get()); }, this);
    input->onClickEnd.AddListener([this, ref] { if (ref) OnClickEndBoneSticker(ref.Get()); }, this);
  }
}

void XraySticker::OnClickStartBoneSticker(FlashObject* sticker) {
  VEM::PlaySound(this, "select_bone");
  // The mask and the z order are restored by ReturnSticker after landing; the size and the outline
  // pulse are reset as soon as the finger lets go.
  SetMaskClipped(sticker, false);
  VEM::SetZOrderRecursive(sticker, 1);
  if (auto* bone = sticker->GetComponent<BoneSticker>()) bone->ScaleUp();
  for (auto& outline : sticker->relativeList) {
    if (outline) VEM::StartScaleLoop(outline.Get(), PULSE_SCALE, PULSE_INTERVAL);
  }
}

bool XraySticker::IsHit(FlashObject* sticker) const {
  const Vec3 at = sticker->transform()->Position();
  for (auto& outline : sticker->relativeList) {
    // One near outline is enough, and the limit itself is a miss: an offset of (0.6, 0.7) is about
    // 0.92 away and hits, while (0, 1) is exactly 1 away and does not.
    if (outline && FlatDistance(outline->transform()->Position(), at) < JUDGE_DISTANCE) return true;
  }
  return false;
}

bool XraySticker::IsWrong(FlashObject* sticker) const {
  if (!_targetBoard || !sticker) return false;
  const Vec3 at = sticker->transform()->Position();
  // Searches the whole board, not just the sticker's own outlines. ReturnSticker asks after IsHit
  // has failed, so true there means the sticker was dropped near another bone's outline.
  for (CorrectBone* outline : _targetBoard->GetComponentsInChildren<CorrectBone>(true)) {
    if (FlatDistance(outline->transform()->Position(), at) < JUDGE_DISTANCE) return true;
  }
  return false;
}

void XraySticker::OnClickEndBoneSticker(FlashObject* sticker) {
  if (auto* bone = sticker->GetComponent<BoneSticker>()) bone->ScaleDown();
  for (auto& outline : sticker->relativeList) {
    if (outline) VEM::StopScaleLoop(outline.Get());
  }

  if (IsHit(sticker)) {
    VEM::PlaySound(this, "correct_bone");
    sticker->gameObject()->SetActive(false);
    // A hit near one outline fills all those in relativeList that have a CorrectBone.
    for (auto& outline : sticker->relativeList) {
      if (auto* correct = outline ? outline->GetComponent<CorrectBone>() : nullptr) correct->Correct();
    }
    // Without a tray the count is taken as 0, which finishes the board.
    const int left = _orderStickerUI ? _orderStickerUI->Subtract(sticker->transform()) : 0;
    if (left == 0) BoneSuccess();
    return;
  }
  ReturnSticker(sticker);
}

void XraySticker::ReturnSticker(FlashObject* sticker) {
  // A drop away from all outlines plays return_bone alone; near a wrong one, both sounds play.
  if (IsWrong(sticker)) VEM::PlaySound(this, "wrong_bone");
  VEM::PlaySound(this, "return_bone");
  auto* input = sticker->UserInput();
  // Locked until the move completes, so a new grab cannot compete with the tween for the position.
  if (input) input->SetInteractable(false);
  engine::Ref<FlashObject> ref(sticker);
  engine::tween::Move(sticker->transform(), sticker->StartPosition, RETURN_TIME).OnComplete([ref] {
    if (!ref) return;
    // Left until landing, so the sticker travels back unclipped and with its raised z order.
    VEM::SetZOrderRecursive(ref.Get(), 0);
    SetMaskClipped(ref.Get(), true);
    if (auto* in = ref->UserInput()) in->SetInteractable(true);
  });
}

void XraySticker::BoneSuccess() {
  VEM::PlaySound(this, "clear_effect");
  SetShown(clearEffect.Get(), true);
  VEM::DelaySec(this, CLEAR_TIME, [this] {
    // Hidden again before leaving, so the effect is not still showing at the next visit.
    SetShown(clearEffect.Get(), false);
    NextGame(nullptr, 0);
  });
}

void XraySticker::Reflect(engine::TypeBuilder<XraySticker>& t) {
  t.Base<GameBase>()
      .Field("characterBoardList", &XraySticker::characterBoardList)
      .Field("clearEffect", &XraySticker::clearEffect)
      .Method("InitBoardStckers", &XraySticker::InitBoardStckers)
      .Method("BoneSuccess", &XraySticker::BoneSuccess);
}
