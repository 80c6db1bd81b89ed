/*
 * Gives the type registry the names of the ambulance steps, their tuning data and the enum and
 * struct that go with them. RegisterAmbulanceTypes makes the registrations in one pass, and
 * AmbulanceData::Reflect lists the tuning fields for the builder it is handed. The names are plain
 * strings, separate from the C++ identifiers.
 */
#include "ambulance/ambulance_types.h"

#include "ambulance/ambulance_care.h"
#include "ambulance/ambulance_data.h"
#include "ambulance/ambulance_drive.h"
#include "ambulance/ambulance_steps.h"

using engine::Registry;
using engine::TypeBuilder;

// Each string pairs with the member pointer beside it. Renaming a member leaves its registered
// name as it was, while editing the string changes the name that lookups must use.
void AmbulanceData::Reflect(TypeBuilder<AmbulanceData>& t) {
  t.Field("driveTime", &AmbulanceData::driveTime)
      .Field("extraCarSpeed", &AmbulanceData::extraCarSpeed)
      .Field("boostTimeScale", &AmbulanceData::boostTimeScale)
      .Field("boostDuration", &AmbulanceData::boostDuration)
      .Field("slowTimeScale", &AmbulanceData::slowTimeScale)
      .Field("slowDuration", &AmbulanceData::slowDuration);
}

void RegisterAmbulanceTypes() {
  using ECharacter = AmbulanceIntro::ECharacter;
  Registry::RegisterEnum<ECharacter>("AmbulanceIntro.ECharacter", {{"Bima", ECharacter::Bima},
                                                                   {"Ruvo", ECharacter::Ruvo},
                                                                   {"Zuna", ECharacter::Zuna},
                                                                   {"Mibu", ECharacter::Mibu}});
  // This struct's field list is supplied here as a lambda, whereas the later registrations pass
  // only a name. The unary plus turns the captureless lambda into a plain function pointer.
  Registry::Register<AmbulanceArrive::AppearInfo>(
      "AmbulanceArrive.AppearInfo", +[](TypeBuilder<AmbulanceArrive::AppearInfo>& t) {
        t.Field("scale", &AmbulanceArrive::AppearInfo::scale)
            .Field("outPos", &AmbulanceArrive::AppearInfo::outPos)
            .Field("inPos", &AmbulanceArrive::AppearInfo::inPos);
      });
  Registry::Register<AmbulanceData>("AmbulanceData");

  Registry::Register<AmbulanceIntro>("AmbulanceIntro");
  Registry::Register<AmbulanceReady>("AmbulanceReady");
  Registry::Register<AmbulanceDrive>("AmbulanceDrive");
  Registry::Register<AmbulanceArrive>("AmbulanceArrive");
  Registry::Register<AmbulanceRide>("AmbulanceRide");

  Registry::Register<CareBase>("CareBase");
  Registry::Register<CareMibu>("CareMibu");
  Registry::Register<CareBima>("CareBima");
  Registry::Register<CareZuna>("CareZuna");
  Registry::Register<CareRuvo>("CareRuvo");
}
