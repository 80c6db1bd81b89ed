/*
 * Gathers every type of the effects in one call that the program makes at start-up, before a
 * template naming one of them is put to use.
 */
#include "core/effects/effects_module.h"

#include "core/effects/effect_bling.h"
#include "core/effects/effect_click.h"
#include "core/effects/effect_drag.h"
#include "core/effects/effect_drag_none_click.h"
#include "core/effects/effect_star.h"
#include "core/effects/effect_twinkle.h"
#include "core/effects/vorlin_effect.h"
#include "engine/reflect.h"

// The strings are the names under which the registry knows the types, so changing one breaks the
// templates that use it. A new effect component needs a line here too.
void RegisterCoreEffectsTypes() {
  engine::Registry::Register<Vorlin::VorlinEffect>("VorlinEffect");
  engine::Registry::Register<Effect_Star>("Effect_Star");
  engine::Registry::Register<Effect_Click>("Effect_Click");
  engine::Registry::Register<Effect_Bling>("Effect_Bling");
  // The enum is nested in Effect_Bling but registered under a plain name. Its values are listed by
  // hand, so a new colour must be added here as well as in GetEdgeColor.
  engine::Registry::RegisterEnum<Effect_Bling::EffectColorType>(
      "EffectColorType", {{"None", Effect_Bling::EffectColorType::None},
                          {"Blue", Effect_Bling::EffectColorType::Blue},
                          {"Green", Effect_Bling::EffectColorType::Green},
                          {"Yellow", Effect_Bling::EffectColorType::Yellow},
                          {"Red", Effect_Bling::EffectColorType::Red},
                          {"Purple", Effect_Bling::EffectColorType::Purple},
                          {"Gray", Effect_Bling::EffectColorType::Gray}});
  engine::Registry::Register<Effect_Twinkle>("Effect_Twinkle");
  engine::Registry::Register<Effect_Drag>("Effect_Drag");
  engine::Registry::Register<Effect_DragNoneClick>("Effect_DragNoneClick");
}
