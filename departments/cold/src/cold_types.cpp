/*
 * Makes the cold clinic's data, step classes and enums known to the engine's reflection registry
 * under fixed text names.
 */
#include "cold/cold_types.h"

#include "cold/cold_bed.h"
#include "cold/cold_data.h"
#include "cold/cold_exam.h"
#include "engine/anim/frame_clip_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/slider.h"
#include "scene/flash/flash_object.h"
#include "core/input/user_input.h"

using engine::Registry;
using engine::TypeBuilder;

// The text names are separate from the member pointers, so renaming a member leaves its registered
// name as it was.
void ColdData::Reflect(TypeBuilder<ColdData>& t) {
  t.Field("earCheckDuration", &ColdData::earCheckDuration)
      .Field("scopeCheckDuration", &ColdData::scopeCheckDuration);
}

// Nothing here registers itself at start-up; these registrations happen only when this function is
// called.
void RegisterColdTypes() {
  using EStep = ColdExamine::EStep;
  using ENextPlay = ColdBed::ENextPlay;
  // The pairs are written by hand, so an enumerator added to EStep has no text name here until it
  // gets its own entry.
  Registry::RegisterEnum<EStep>("ColdExamine.EStep",
                                {{"None", EStep::None}, {"Body", EStep::Body}, {"Mouth", EStep::Mouth}});
  Registry::RegisterEnum<ENextPlay>(
      "ColdBed.ENextPlay",
      {{"Icepack", ENextPlay::Icepack}, {"DrinkWater", ENextPlay::DrinkWater}, {"Sleep", ENextPlay::Sleep}});
  Registry::Register<ColdData>("ColdData");
  Registry::Register<ColdIntro>("ColdIntro");
  Registry::Register<ColdTempurature>("ColdTempurature");
  Registry::Register<ColdExamine>("ColdExamine");
  Registry::Register<ColdBed>("ColdBed");
  Registry::Register<ColdIce>("ColdIce");
  Registry::Register<ColdWater>("ColdWater");
}
