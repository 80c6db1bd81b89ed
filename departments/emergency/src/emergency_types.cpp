#include "emergency/emergency_types.h"

#include "emergency/emergency_care.h"
#include "emergency/emergency_data.h"
#include "emergency/emergency_intro.h"
#include "emergency/emergency_run.h"
#include "emergency/emergency_steps.h"

using engine::Registry;
using engine::TypeBuilder;

void EmergencyData::Reflect(TypeBuilder<EmergencyData>& t) {
  t.Field("bedRunGaugeMax", &EmergencyData::bedRunGaugeMax)
      .Field("moveFrontSpeed", &EmergencyData::moveFrontSpeed)
      .Field("moveBackSpeed", &EmergencyData::moveBackSpeed)
      .Field("moveFrontDurtion", &EmergencyData::moveFrontDurtion)
      .Field("levels", &EmergencyData::levels);
}

void RegisterEmergencyTypes() {
  using ECharacter = EmergencyIntro::ECharacter;
  Registry::RegisterEnum<ECharacter>(
      "EmergencyIntro.ECharacter",
      {{"Wexo", ECharacter::Wexo}, {"Ruvo", ECharacter::Ruvo}, {"Zuna", ECharacter::Zuna}});
  Registry::Register<EmergencyData::DropItemLevel>(
      "EmergencyData.DropItemLevel", +[](TypeBuilder<EmergencyData::DropItemLevel>& t) {
        t.Field("gaugeRatio", &EmergencyData::DropItemLevel::gaugeRatio)
            .Field("dropInterval", &EmergencyData::DropItemLevel::dropInterval);
      });
  Registry::Register<EmergencyData>("EmergencyData");

  Registry::Register<EmergencyIntro>("EmergencyIntro");
  Registry::Register<EmergencyMove>("EmergencyMove");
  Registry::Register<EmergencyRun>("EmergencyRun");
  Registry::Register<EmergencyBed>("EmergencyBed");
  Registry::Register<EmergencyCare>("EmergencyCare");
  Registry::Register<EmergencyEnding>("EmergencyEnding");

  Registry::Register<EmergencyCareBase>("EmergencyCareBase");
  Registry::Register<Bandage>("Bandage");
  Registry::Register<Cream>("Cream");
  Registry::Register<Gips>("Gips");
}
