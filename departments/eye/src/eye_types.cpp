/*
 * Ties the eye department's tuning record, its enums and its components to string names in the
 * engine's type registry. EyeData::Reflect pairs fields with names through the builder it is
 * given. RegisterEyeTypes hands over the enum tables first, then EyeData, then the components.
 */
#include "eye/eye_types.h"

#include "eye/eye_care.h"
#include "eye/eye_data.h"
#include "eye/eye_ending.h"
#include "eye/eye_lobby.h"
#include "eye/eye_medical_check.h"

using engine::Registry;
using engine::TypeBuilder;

// The names are plain strings beside the member pointers, so renaming a member does not change its
// registered name.
void EyeData::Reflect(TypeBuilder<EyeData>& t) {
  t.Field("eyeLightHoldTimeSec", &EyeData::eyeLightHoldTimeSec)
      .Field("dirtyRemoveTimeSec", &EyeData::dirtyRemoveTimeSec)
      .Field("heartTouchCount", &EyeData::heartTouchCount)
      .Field("eyeDropJudgeTimeSec", &EyeData::eyeDropJudgeTimeSec);
}

void RegisterEyeTypes() {
  using ECharacter = EyeLobby::ECharacter;
  using ETool = EyeCare::ETool;
  using EPurpose = EyeCare::ETweezerPurpose;
  // The pairs are written by hand: an enumerator added to ECharacter gets no name here until a
  // pair is added.
  Registry::RegisterEnum<ECharacter>("EyeLobby.ECharacter",
                                     {{"Wexo", ECharacter::Wexo}, {"Bima", ECharacter::Bima}});
  Registry::RegisterEnum<ETool>("EyeCare.ETool", {{"Flashlight", ETool::Flashlight},
                                                  {"Inhaler", ETool::Inhaler},
                                                  {"Tweezers", ETool::Tweezers},
                                                  {"EyeDrop", ETool::EyeDrop},
                                                  {"None", ETool::None}});
  Registry::RegisterEnum<EPurpose>("EyeCare.ETweezerPurpose", {{"Bottle", EPurpose::Bottle},
                                                               {"FindHeart", EPurpose::FindHeart},
                                                               {"TouchHeart", EPurpose::TouchHeart}});
  Registry::Register<EyeData>("EyeData");

  Registry::Register<EyeLobby>("EyeLobby");
  Registry::Register<EyeMedicalCheck>("EyeMedicalCheck");
  Registry::Register<EyeCare>("EyeCare");
  Registry::Register<EyeEnding>("EyeEnding");
}
