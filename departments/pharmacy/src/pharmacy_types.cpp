/*
 * Makes the pharmacy's types known to the engine's registry under their names, in one function
 * outside the namespace. A new pharmacy component or data type needs a line there as well as its
 * own Reflect.
 */
#include "pharmacy/pharmacy_types.h"

#include "engine/reflect.h"
#include "pharmacy/make_pill.h"
#include "pharmacy/make_pill_dozen.h"
#include "pharmacy/make_powder_pack.h"
#include "pharmacy/make_syrup.h"
#include "pharmacy/make_vitamin.h"
#include "pharmacy/pharm_board.h"
#include "pharmacy/pharm_data.h"
#include "pharmacy/pharm_find.h"
#include "pharmacy/pharm_steps.h"

namespace pharmacy {

// Both limits are handed to the powder pack game by PharmFind::MakePowderPackGame. When no asset
// is set, PharmFind uses a default-built PharmData, so the members' initial values matter too.
void PharmData::Reflect(engine::TypeBuilder<PharmData>& t) {
  t.Field("capsuleDragCountMax", &PharmData::capsuleDragCountMax)
      .Field("grindCountMax", &PharmData::grindCountMax);
}

}  // namespace pharmacy

void RegisterPharmacyTypes() {
  using namespace pharmacy;
  using engine::Registry;
  using ECharacter = PharmLobby::ECharacter;
  // Pairs each patient with a readable name; a patient added to ECharacter needs an entry here, a
  // code in kCodes and a figure in the prescription and the ending.
  Registry::RegisterEnum<ECharacter>("PharmLobby.ECharacter", {{"Wexo", ECharacter::Wexo},
                                                               {"Bima", ECharacter::Bima},
                                                               {"Gando", ECharacter::Gando},
                                                               {"Tumbel", ECharacter::Tumbel},
                                                               {"Zuna", ECharacter::Zuna}});
  Registry::Register<PharmData>("PharmData");
  // The board's nested types are registered too, since PharmBoard reflects lists of them.
  Registry::Register<PharmBoard::Item>("PharmBoard.Item");
  Registry::Register<PharmBoard::Correct>("PharmBoard.Correct");
  Registry::Register<PharmBoard>("PharmBoard");
  Registry::Register<PharmItemBase>("PharmItemBase");
  Registry::Register<Syrup>("Syrup");
  Registry::Register<Pill>("Pill");
  Registry::Register<PowderPack>("PowderPack");
  Registry::Register<PillDozen>("PillDozen");
  Registry::Register<Vitamin>("Vitamin");

  Registry::Register<PharmLobby>("PharmLobby");
  Registry::Register<PharmPrescription>("PharmPrescription");
  Registry::Register<PharmFind>("PharmFind");
  Registry::Register<PharmEnding>("PharmEnding");
  Registry::Register<PlayOrder>("PlayOrder");
  Registry::Register<OrderItem>("OrderItem");

  Registry::Register<MakeGame>("MakeGame");
  Registry::Register<MakePill>("MakePill");
  Registry::Register<MakePillDozen>("MakePillDozen");
  Registry::Register<MakePowderPack>("MakePowderPack");
  Registry::Register<MakeSyrup>("MakeSyrup");
  Registry::Register<MakeVitamin>("MakeVitamin");
}
