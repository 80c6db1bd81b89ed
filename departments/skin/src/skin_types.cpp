/*
 * Makes the skin department's tuning data, enums and components known to the engine's type
 * registry. RegisterSkinTypes hands over each type with a string name, and SkinData::Reflect ties
 * the tuning fields to names through a builder. Those names are plain strings, so the compiler
 * does not notice when one drifts from the C++ identifier beside it.
 */
#include "skin/skin_types.h"

#include "skin/skin_care.h"
#include "skin/skin_data.h"
#include "skin/skin_medical_check.h"
#include "skin/skin_medicine.h"

using engine::Registry;
using engine::TypeBuilder;

void SkinData::Reflect(TypeBuilder<SkinData>& t) {
  t.Field("handGermScale", &SkinData::handGermScale)
      .Field("handGermRotateZ", &SkinData::handGermRotateZ)
      .Field("faceGermScale", &SkinData::faceGermScale)
      .Field("faceGermRotateZ", &SkinData::faceGermRotateZ)
      .Field("moveGermTouchCount", &SkinData::moveGermTouchCount)
      .Field("capDragDistance", &SkinData::capDragDistance)
      .Field("capSpinCount", &SkinData::capSpinCount);
}

void RegisterSkinTypes() {
  using ECharacter = SkinMedicalCheck::ECharacter;
  using EStep = SkinApplyMedicine::EMedicineStep;
  // Both enums are nested and both have a None, so the owning class is part of the registered
  // name.
  Registry::RegisterEnum<ECharacter>(
      "SkinMedicalCheck.ECharacter",
      {{"None", ECharacter::None}, {"Ruvo", ECharacter::Ruvo}, {"Bima", ECharacter::Bima}});
  Registry::RegisterEnum<EStep>("SkinApplyMedicine.EMedicineStep", {{"None", EStep::None},
                                                                    {"LeftHand", EStep::LeftHand},
                                                                    {"RightHand", EStep::RightHand},
                                                                    {"LeftFace", EStep::LeftFace},
                                                                    {"RightFace", EStep::RightFace}});
  // Range lists its bounds in a lambda on the spot; the unary plus turns the captureless lambda
  // into a plain function pointer.
  Registry::Register<SkinData::Range>(
      "SkinData.Range", +[](TypeBuilder<SkinData::Range>& t) {
        t.Field("min", &SkinData::Range::min).Field("max", &SkinData::Range::max);
      });
  Registry::Register<SkinData>("SkinData");

  Registry::Register<SkinMedicalCheck>("SkinMedicalCheck");
  Registry::Register<SkinCareBase>("SkinCareBase");
  Registry::Register<SkinCareHand>("SkinCareHand");
  Registry::Register<SkinCareFace>("SkinCareFace");
  Registry::Register<SkinCutScene>("SkinCutScene");
  Registry::Register<SkinApplyMedicine>("SkinApplyMedicine");
}
