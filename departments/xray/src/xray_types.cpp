/*
 * Enters the department's enum, data and component types in the engine's registry under string
 * names, and binds the one field of XrayData. The components describe their fields in their own
 * Reflect functions.
 */
#include "xray/xray_types.h"

#include "engine/render/sprite_renderer.h"
#include "scene/flash/flash_object.h"
#include "xray/xray_data.h"
#include "xray/xray_ending.h"
#include "xray/xray_shot.h"
#include "xray/xray_sticker.h"

using engine::Registry;
using engine::TypeBuilder;

void XrayData::Reflect(TypeBuilder<XrayData>& t) { t.Field("xrayDownSpeed", &XrayData::xrayDownSpeed); }

void RegisterXrayTypes() {
  using ECharacter = XrayShot::ECharacter;
  // The quoted names are separate from the C++ ones: renaming an enumerator does not change them.
  // The values also index the character figures, the board lists and the thanks keys, so
  // reordering them means reordering those lists.
  Registry::RegisterEnum<ECharacter>("XrayShot.ECharacter", {{"Gando", ECharacter::Gando},
                                                             {"Bima", ECharacter::Bima},
                                                             {"Wexo", ECharacter::Wexo},
                                                             {"Tumbel", ECharacter::Tumbel},
                                                             {"Ruvo", ECharacter::Ruvo}});
  // CharacterBoard has no Reflect of its own, so this lambda binds its field; the plus sign turns
  // it into a plain function pointer.
  Registry::Register<XraySticker::CharacterBoard>(
      "XraySticker.CharacterBoard", +[](TypeBuilder<XraySticker::CharacterBoard>& t) {
        t.Field("boneBoardList", &XraySticker::CharacterBoard::boneBoardList);
      });
  Registry::Register<XrayData>("XrayData");

  Registry::Register<OrderStickerUI>("OrderStickerUI");
  Registry::Register<BoneSticker>("BoneSticker");
  Registry::Register<CorrectBone>("CorrectBone");
  Registry::Register<XrayShot>("XrayShot");
  Registry::Register<XraySticker>("XraySticker");
  Registry::Register<XrayEnding>("XrayEnding");
}
