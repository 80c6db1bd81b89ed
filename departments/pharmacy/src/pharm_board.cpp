/*
 * Draws the prescription: the board picks two or three random medicines, each medicine picks a
 * random colour for its pictures, and the pairs of kind and colour become the list of what to look
 * for. Init of an item returns the colour number it drew, which the board stores as uniqueType.
 * PharmPrescription passes the list to PharmFind, which compares it with the shelf, so colour
 * numbers must mean the same in both places.
 */
#include "pharmacy/pharm_board.h"

#include "core/vorlin_extension_method.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "pharm_internal.h"

namespace pharmacy {

using VEM = VorlinExtensionMethod;
using detail::ShowSprite;

namespace {
int RandomColor(int count) { return engine::random::Range(0, count); }
}  // namespace

void PharmItemBase::SetSprite(engine::SpriteRenderer* renderer, const SpriteList& sprites, int color,
                              const char* what) const {
  ShowSprite(renderer, sprites, color, what);
}

// An item with only the base component logs an error but still takes a slot on the board, listed
// with colour 0.
int PharmItemBase::Init() {
  engine::LogError("PharmItemBase {}: a plain base has no picture to show", gameObject()->Path());
  return 0;
}

int Syrup::Init() {
  // One draw indexes all four lists, so they must keep the same colour order. With color 2 the
  // cup, cap, liquid and label each show entry 2 of their own list.
  const int color = RandomColor(static_cast<int>(EColor::Max));
  SetSprite(cup.Get(), cupColors, color, "the board's syrup cup");
  SetSprite(cap.Get(), capColors, color, "the board's syrup cap");
  SetSprite(liquid.Get(), liquidColors, color, "the board's syrup");
  SetSprite(sticker.Get(), stickerColors, color, "the board's syrup label");
  return color;
}

// The draw is kept apart from InitWithColor, so a known colour can be shown without drawing a new
// one.
int Pill::Init() {
  const int color = RandomColor(static_cast<int>(EColor::Max));
  InitWithColor(EColor(color));
  return color;
}
void Pill::InitWithColor(EColor color) { SetSprite(image.Get(), colors, int(color), "the board's pill"); }

int PowderPack::Init() {
  const int color = RandomColor(static_cast<int>(EColor::Max));
  InitWithColor(EColor(color));
  return color;
}
// Pack and powder share the colour number, so packColors and powderColors must list their sprites
// in the same order.
void PowderPack::InitWithColor(EColor color) {
  SetSprite(pack.Get(), packColors, int(color), "the board's powder pack");
  SetSprite(powder.Get(), powderColors, int(color), "the board's powder");
}

int PillDozen::Init() {
  const int color = RandomColor(static_cast<int>(EColor::Max));
  InitWithColor(EColor(color));
  return color;
}
void PillDozen::InitWithColor(EColor color) {
  SetSprite(image.Get(), colors, int(color), "the board's blister");
}

int Vitamin::Init() {
  const int color = RandomColor(static_cast<int>(EColor::Max));
  InitWithColor(EColor(color));
  return color;
}
void Vitamin::InitWithColor(EColor color) {
  SetSprite(image.Get(), colors, int(color), "the board's vitamin");
}

// Any count other than 2 uses the three-item layout: 5 is logged and shows 3. Fewer items come
// back when the pool runs out first, so callers must not rely on the size of the result.
std::vector<PharmBoard::Correct> PharmBoard::Init(int showItemCount) {
  const float* positions = showItemCount == 2 ? POSITION_X_TWO_ITEM.data() : POSITION_X_THREE_ITEM.data();
  const int slots = showItemCount == 2 ? 2 : 3;
  if (showItemCount != slots)
    engine::LogError("PharmBoard: {} items asked; showing {}", showItemCount, slots);

  transform()->SetLocalScale(engine::Vec3(0, 0, 0));
  engine::tween::Scale(transform(), 1.0f, 1).SetEase(engine::Ease::OutBack);

  // Items shown by an earlier Init are hidden first; otherwise those not drawn this time would
  // stay on the board.
  for (auto& item : itemList)
    if (item.pharmItem) item.pharmItem->SetActive(false);
  // Drawing from a copy prevents one entry from being picked twice and leaves itemList whole for
  // the next visit.
  std::vector<Item> pool = itemList;
  correctList.clear();
  for (int i = 0; i < slots && !pool.empty(); ++i) {
    Item item = VEM::PopRandom(pool);
    engine::GameObject* object = item.pharmItem.Get();
    IPharmItem* picture = object ? object->GetComponent<PharmItemBase>() : nullptr;
    if (!picture) {
      engine::LogError("PharmBoard: the {} item has no picture component",
                       engine::Registry::EnumName(item.kind));
      // Keeps the slot for the next draw. If the draw for i = 1 has no picture, i drops to 0, the
      // loop raises it to 1 again, and the next item gets positions[1]. The loop still ends,
      // because every draw shrinks the pool.
      --i;
      continue;
    }
    // The kind comes from the board's own entry, not from the kind field of the picture component.
    correctList.push_back({item.kind, picture->Init()});
    engine::Transform* t = object->transform();
    engine::Vec3 p = t->LocalPosition();
    // Only x depends on the slot; y and z stay as placed in the scene.
    p.x = positions[i];
    t->SetLocalPosition(p);
    object->SetActive(true);
  }
  return correctList;
}

void PharmItemBase::Reflect(engine::TypeBuilder<PharmItemBase>& t) { t.Field("kind", &PharmItemBase::kind); }

void Syrup::Reflect(engine::TypeBuilder<Syrup>& t) {
  t.Base<PharmItemBase>()
      .Field("cup", &Syrup::cup)
      .Field("cap", &Syrup::cap)
      .Field("liquid", &Syrup::liquid)
      .Field("sticker", &Syrup::sticker)
      .Field("cupColors", &Syrup::cupColors)
      .Field("capColors", &Syrup::capColors)
      .Field("liquidColors", &Syrup::liquidColors)
      .Field("stickerColors", &Syrup::stickerColors);
}
void Pill::Reflect(engine::TypeBuilder<Pill>& t) {
  t.Base<PharmItemBase>().Field("image", &Pill::image).Field("colors", &Pill::colors);
}
void PowderPack::Reflect(engine::TypeBuilder<PowderPack>& t) {
  t.Base<PharmItemBase>()
      .Field("pack", &PowderPack::pack)
      .Field("powder", &PowderPack::powder)
      .Field("packColors", &PowderPack::packColors)
      .Field("powderColors", &PowderPack::powderColors);
}
void PillDozen::Reflect(engine::TypeBuilder<PillDozen>& t) {
  t.Base<PharmItemBase>().Field("image", &PillDozen::image).Field("colors", &PillDozen::colors);
}
void Vitamin::Reflect(engine::TypeBuilder<Vitamin>& t) {
  t.Base<PharmItemBase>().Field("image", &Vitamin::image).Field("colors", &Vitamin::colors);
}

void PharmBoard::Item::Reflect(engine::TypeBuilder<Item>& t) {
  t.Field("kind", &Item::kind).Field("pharmItem", &Item::pharmItem);
}
void PharmBoard::Correct::Reflect(engine::TypeBuilder<Correct>& t) {
  t.Field("kind", &Correct::kind).Field("uniqueType", &Correct::uniqueType);
}
void PharmBoard::Reflect(engine::TypeBuilder<PharmBoard>& t) {
  t.Field("itemList", &PharmBoard::itemList).Field("correctList", &PharmBoard::correctList);
}

}  // namespace pharmacy
