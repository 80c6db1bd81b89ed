/*
 * Enters the dentist game's enums, plain structs and components in the engine's registry under
 * fixed names. RegisterDentistTypes is the single way in: it gives the enums first, then the
 * nested structs that use some of them, and last the types registered by name alone. The structs'
 * fields are listed in place by small functions, while DentistData, DentistLobby and DentistResult
 * each describe themselves in a Reflect of their own.
 */
#include "dentist/dentist_types.h"

#include "dentist/dental_care.h"
#include "dentist/dentist_data.h"
#include "dentist/dentist_lobby.h"
#include "dentist/dentist_result.h"
#include "engine/anim/clip_asset.h"
#include "engine/render/sprite.h"
#include "scene/flash/flash_object.h"
#include "core/input/user_input.h"

using engine::Registry;
using engine::TypeBuilder;

// Each string is the name a field is registered under and is tied to the member by the pointer
// beside it. Renaming a member therefore leaves the registered name as it was, while a changed
// string needs the same change wherever data uses it.
void DentistData::Reflect(TypeBuilder<DentistData>& t) {
  t.Field("sterilizerDuration", &DentistData::sterilizerDuration)
      .Field("waterflossDuration", &DentistData::waterflossDuration)
      .Field("drillDuration", &DentistData::drillDuration)
      .Field("fillerDuration", &DentistData::fillerDuration)
      .Field("extractDuration", &DentistData::extractDuration)
      .Field("extractDragCount", &DentistData::extractDragCount);
}

void RegisterDentistTypes() {
  using ECharacter = DentistLobby::ECharacter;
  using EState = DentistLobby::EState;
  using ETool = DentalCare::ETool;
  // The names are paired with the values by hand, so an enumerator added to ECharacter stays
  // unregistered until it gets a line here.
  Registry::RegisterEnum<ECharacter>("DentistLobby.ECharacter", {{"Wexo", ECharacter::Wexo},
                                                                 {"Ruvo", ECharacter::Ruvo},
                                                                 {"Zuna", ECharacter::Zuna},
                                                                 {"Bima", ECharacter::Bima}});
  Registry::RegisterEnum<EState>(
      "DentistLobby.EState",
      {{"Ready", EState::Ready}, {"Progress", EState::Progress}, {"Complete", EState::Complete}});
  Registry::RegisterEnum<ETool>("DentalCare.ETool", {{"Sterilizer", ETool::Sterilizer},
                                                     {"WaterFloss", ETool::WaterFloss},
                                                     {"Drill", ETool::Drill},
                                                     {"Filler", ETool::Filler},
                                                     {"Extract", ETool::Extract},
                                                     {"None", ETool::None}});

  // The plus sign turns the lambda into a plain function pointer. That works only without
  // captures, so these functions can use nothing but the builder they are given.
  Registry::Register<DentistLobby::CharacterData>(
      "DentistLobby.CharacterData", +[](TypeBuilder<DentistLobby::CharacterData>& t) {
        t.Field("chr", &DentistLobby::CharacterData::chr).Field("state", &DentistLobby::CharacterData::state);
      });
  Registry::Register<DentalCare::ToolRootInitState>(
      "DentalCare.ToolRootInitState", +[](TypeBuilder<DentalCare::ToolRootInitState>& t) {
        t.Field("localPosition", &DentalCare::ToolRootInitState::localPosition)
            .Field("localRotate", &DentalCare::ToolRootInitState::localRotate)
            .Field("localScale", &DentalCare::ToolRootInitState::localScale);
      });
  Registry::Register<DentalCare::GermData>(
      "DentalCare.GermData", +[](TypeBuilder<DentalCare::GermData>& t) {
        t.Field("clipAsset", &DentalCare::GermData::clipAsset)
            .Field("die", &DentalCare::GermData::die)
            .Field("soundKey", &DentalCare::GermData::soundKey);
      });
  // This and the next three groups share one shape, a patient in chr and a list for that patient.
  // FirstGroup and LastGroup pick a group by comparing chr, so that field must keep its name and
  // type in a new kind of group.
  Registry::Register<DentalCare::CavityGroup>(
      "DentalCare.CavityGroup", +[](TypeBuilder<DentalCare::CavityGroup>& t) {
        t.Field("chr", &DentalCare::CavityGroup::chr).Field("cavities", &DentalCare::CavityGroup::cavities);
      });
  Registry::Register<DentalCare::FillerGroup>(
      "DentalCare.FillerGroup", +[](TypeBuilder<DentalCare::FillerGroup>& t) {
        t.Field("chr", &DentalCare::FillerGroup::chr).Field("fillers", &DentalCare::FillerGroup::fillers);
      });
  Registry::Register<DentalCare::MolarGroup>(
      "DentalCare.MolarGroup", +[](TypeBuilder<DentalCare::MolarGroup>& t) {
        t.Field("chr", &DentalCare::MolarGroup::chr).Field("molars", &DentalCare::MolarGroup::molars);
      });
  Registry::Register<DentalCare::ImplantGroup>(
      "DentalCare.ImplantGroup", +[](TypeBuilder<DentalCare::ImplantGroup>& t) {
        t.Field("chr", &DentalCare::ImplantGroup::chr).Field("implants", &DentalCare::ImplantGroup::implants);
      });
  // No field function is passed from here on; DentistData's fields are those listed in its Reflect
  // above.
  Registry::Register<DentistData>("DentistData");

  Registry::Register<DentistLobby>("DentistLobby");
  Registry::Register<DentistResult>("DentistResult");
  Registry::Register<DentalCare>("DentalCare");
}
