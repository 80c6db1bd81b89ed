/*
 * Loads the effect templates once and turns each request into a fresh clone. Most requests follow
 * one path: Spawn clones the template at a position, EffectOf finds the effect component on the
 * clone, and the request sets the clone up and calls Play. From then on the clone runs by itself
 * and the service keeps no record of it.
 */
#include "core/effects/vorlin_effect.h"

#include "core/effects/effect_bling.h"
#include "core/effects/effect_click.h"
#include "core/effects/effect_drag.h"
#include "core/effects/effect_star.h"
#include "core/effects/effect_twinkle.h"
#include "engine/anim/particle_emitter.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/screen.h"
#include "engine/resources.h"

namespace Vorlin {

using engine::GameObject;
using engine::Template;
using engine::Vec2;
using engine::Vec3;

namespace {

// The visible world at the design camera size (ten units high), without the ratio cap.
Vec2 DeviceCameraSize() {
  // A 1920 x 1080 screen gives about 17.78 x 10. A height of 0 would divide by zero, so the field
  // is then a 10 x 10 square.
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  return {height > 0 ? width / height * 10 : 10, 10};
}

// The clone's effect component; without one the clone cannot play and is taken away again.
template <class E>
E* EffectOf(GameObject* clone, const char* templateName, const char* effectName) {
  // A null clone was already logged where it failed, so it passes through without a second
  // message.
  if (!clone) return nullptr;
  if (E* effect = clone->GetComponent<E>()) return effect;
  engine::LogError("VorlinEffect: \"{}\" carries no {}, so it cannot play", templateName, effectName);
  engine::Destroy(clone);
  return nullptr;
}

}  // namespace

void VorlinEffect::OnCreate() {
  PersistentSingleton<VorlinEffect>::OnCreate();
  // The base class may have destroyed this instance; it must then load nothing.
  if (IsDestroyed()) return;
  clickEffectTemplate = engine::Resources::LoadTemplate(CLICK_EFFECT);
  dragEffectTemplate = engine::Resources::LoadTemplate(DRAG_EFFECT);
  blingEffectTemplate = engine::Resources::LoadTemplate(BLING_EFFECT);
  twinkleEffectTemplate = engine::Resources::LoadTemplate(TWINKLE_EFFECT);
  starEffect180Template = engine::Resources::LoadTemplate(STAR_EFFECT_180);
  starEffect360Template = engine::Resources::LoadTemplate(STAR_EFFECT_360);
  waterEffectTemplate = engine::Resources::LoadTemplate(WATER_EFFECT);
  heartEffectTemplate = engine::Resources::LoadTemplate(HEART_EFFECT);
  smokeEffectTemplate = engine::Resources::LoadTemplate(SMOKE_EFFECT);
  shineStarEffectTemplate = engine::Resources::LoadTemplate(SHINE_STAR_EFFECT);
  // The clones are never its children; the flat z keeps it out of any 3D maths.
  transform()->SetLocalScale({1, 1, 0});
}

GameObject* VorlinEffect::Spawn(const std::shared_ptr<const Template>& source, const char* name,
                                Vec3 position) {
  // A missing template is reported at each request, by name, and the null result carries through
  // EffectOf to the caller.
  if (!source) {
    engine::LogError("VorlinEffect: the template \"{}\" is missing, so the effect is not shown", name);
    return nullptr;
  }
  return engine::Instantiate(source, position);
}

// Shared by all effects that carry Effect_Star. An absent scale or colour leaves the template's
// own value in place.
void VorlinEffect::ShowStarFamily(const std::shared_ptr<const Template>& source, const char* name,
                                  Vec2 position, std::optional<float> scale,
                                  std::optional<ParticleColor> color) {
  GameObject* clone = Spawn(source, name, position);
  Effect_Star* star = EffectOf<Effect_Star>(clone, name, "Effect_Star");
  if (!star) return;
  if (scale) clone->transform()->SetLocalScale({*scale, *scale, *scale});
  if (color) {
    // A clone without an emitter still plays; only the colour is dropped.
    if (auto* particles = clone->GetComponent<engine::ParticleEmitter>())
      particles->SetStartColor(color->min, color->max);
  }
  // Comes last, so the scale and colour are in place before the effect starts.
  star->Play();
}

void VorlinEffect::ShowStar360(Vec2 position, float scale) {
  ShowStarFamily(starEffect360Template, STAR_EFFECT_360, position, scale, std::nullopt);
}

void VorlinEffect::ShowStar360(Vec3 position, float scale) { ShowStar360(position.xy(), scale); }

void VorlinEffect::ShowStar180(Vec2 position, float scale) {
  ShowStarFamily(starEffect180Template, STAR_EFFECT_180, position, scale, std::nullopt);
}

void VorlinEffect::ShowSmoke(Vec2 position, float scale) {
  ShowStarFamily(smokeEffectTemplate, SMOKE_EFFECT, position, scale, std::nullopt);
}

void VorlinEffect::ShowHeart(Vec2 position) {
  ShowStarFamily(heartEffectTemplate, HEART_EFFECT, position, std::nullopt, std::nullopt);
}

// A single colour converts to a range whose two ends are equal, so both cases take the same path.
void VorlinEffect::ShowShineStar(Vec2 position, std::optional<ParticleColor> color) {
  ShowStarFamily(shineStarEffectTemplate, SHINE_STAR_EFFECT, position, std::nullopt, color);
}

GameObject* VorlinEffect::ShowBling(Vec2 position, float distance, float scale, float delay, float count,
                                    std::optional<engine::Color> color, bool useSound) {
  GameObject* clone = Spawn(blingEffectTemplate, BLING_EFFECT, position);
  Effect_Bling* bling = EffectOf<Effect_Bling>(clone, BLING_EFFECT, "Effect_Bling");
  if (!bling) return nullptr;
  bling->Play(distance, scale, delay, count, color, useSound);
  // The clone removes itself after its last spark, so a caller that keeps it longer needs a Ref
  // and not the bare pointer.
  return clone;
}

void VorlinEffect::ShowTwinkle(Vec2 center, Vec2 activeSize, float twincleScale, float delay, float cntVal) {
  // The clone sits at the centre because Effect_Twinkle lays its field out around its own origin.
  GameObject* clone = Spawn(twinkleEffectTemplate, TWINKLE_EFFECT, center);
  if (Effect_Twinkle* twinkle = EffectOf<Effect_Twinkle>(clone, TWINKLE_EFFECT, "Effect_Twinkle"))
    twinkle->Play(activeSize, twincleScale, delay, cntVal);
}

// On a 16:9 screen the field is about 17.07 x 9.6, which makes 25 columns and 14 rows; three
// quarters of 350 is 262.5, so 263 sparkles. Their sizes run from 0.45 to 1.2.
void VorlinEffect::ShowTwinkleOnScreen() { ShowTwinkle({0, 0}, DeviceCameraSize() * 0.96f, 1.5f, 0, 0.75f); }

void VorlinEffect::ShowClick(Vec3 position) {
  GameObject* clone = Spawn(clickEffectTemplate, CLICK_EFFECT, position);
  if (Effect_Click* click = EffectOf<Effect_Click>(clone, CLICK_EFFECT, "Effect_Click")) click->Play();
}

// The flash is placed at z = 0.
void VorlinEffect::ShowEffect(Vec2 position) { ShowClick(Vec3{position.x, position.y, 0}); }

// Drops z by going through the 2D form, whereas ShowClick keeps the z it is given.
void VorlinEffect::ShowEffect(Vec3 position) { ShowEffect(position.xy()); }

GameObject* VorlinEffect::ShowDrag() {
  // Checks the template itself because Spawn would impose a position, while the drag trail stays
  // where its template puts it.
  if (!dragEffectTemplate) {
    engine::LogError("VorlinEffect: the template \"{}\" is missing, so the effect is not shown", DRAG_EFFECT);
    return nullptr;
  }
  GameObject* clone = engine::Instantiate(dragEffectTemplate);
  // There is no Play call: Effect_Drag works from its own OnUpdate. EffectOf has already destroyed
  // a clone without the component, so the pointer must not be returned then.
  return EffectOf<Effect_Drag>(clone, DRAG_EFFECT, "Effect_Drag") ? clone : nullptr;
}

// No effect component is looked for, so nothing here plays or removes the clone.
void VorlinEffect::ShowWater(Vec3 position) { Spawn(waterEffectTemplate, WATER_EFFECT, position); }

void VorlinEffect::Reflect(engine::TypeBuilder<VorlinEffect>& t) {
  // The one request offered by name; it takes no arguments, so a binding needs to supply none.
  t.Method("ShowTwinkleOnScreen", &VorlinEffect::ShowTwinkleOnScreen);
}

}  // namespace Vorlin
