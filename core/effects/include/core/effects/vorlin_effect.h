#pragma once
// VorlinEffect: the process-wide service that spawns the game's short visual effects.
//
// Each effect is a template loaded once, by name, when the service is created. Every request
// clones its template into the current scene (never under the service) and hands the clone to
// the effect component it carries, which plays and, for most effects, removes the clone when it
// is over. There is no pooling: clones are ordinary scene objects and go with their scene.
// The sounds that go with effects are the callers'.
//
// A template that is missing from the resources, or a clone without its effect component, makes
// the request fail with a log line; nothing is shown and the call returns normally.
#include <memory>
#include <optional>
#include <string>

#include "core/persistent_singleton.h"
#include "engine/math.h"
#include "engine/reflect.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace Vorlin {

// A particle start colour: one colour, or a range each particle picks from.
struct ParticleColor {
  engine::Color min = engine::Color::White();
  engine::Color max = engine::Color::White();
  ParticleColor() = default;
  ParticleColor(engine::Color color) : min(color), max(color) {}  // NOLINT: a single colour reads naturally
  ParticleColor(engine::Color from, engine::Color to) : min(from), max(to) {}
};

class VorlinEffect : public PersistentSingleton<VorlinEffect> {
 public:
  // Resource names of the ten templates.
  static constexpr const char* CLICK_EFFECT = "Effect_Click";
  static constexpr const char* DRAG_EFFECT = "Effect_Drag";
  static constexpr const char* BLING_EFFECT = "Effect_Bling";
  static constexpr const char* TWINKLE_EFFECT = "Effect_Twinkle";
  static constexpr const char* STAR_EFFECT_180 = "Effect_Star180";
  static constexpr const char* STAR_EFFECT_360 = "Effect_Star360";
  static constexpr const char* WATER_EFFECT = "Effect_Water";
  static constexpr const char* HEART_EFFECT = "Effect_Heart";
  static constexpr const char* SMOKE_EFFECT = "Effect_Smoke";
  static constexpr const char* SHINE_STAR_EFFECT = "Effect_ShineStar";

  std::shared_ptr<const engine::Template> clickEffectTemplate;
  std::shared_ptr<const engine::Template> dragEffectTemplate;
  std::shared_ptr<const engine::Template> blingEffectTemplate;
  std::shared_ptr<const engine::Template> twinkleEffectTemplate;
  std::shared_ptr<const engine::Template> starEffect180Template;
  std::shared_ptr<const engine::Template> starEffect360Template;
  std::shared_ptr<const engine::Template> waterEffectTemplate;
  std::shared_ptr<const engine::Template> heartEffectTemplate;
  std::shared_ptr<const engine::Template> smokeEffectTemplate;
  std::shared_ptr<const engine::Template> shineStarEffectTemplate;

  // The success burst: the clone at (x, y, 0) with local scale (scale, scale, scale). The 3D form
  // uses only x and y.
  void ShowStar360(engine::Vec2 position, float scale);
  void ShowStar360(engine::Vec3 position, float scale);
  void ShowStar180(engine::Vec2 position, float scale);
  void ShowSmoke(engine::Vec2 position, float scale);
  // At the template's own scale.
  void ShowHeart(engine::Vec2 position);
  // With a colour, the particles start in it (or in its range) instead of the template's.
  void ShowShineStar(engine::Vec2 position, std::optional<ParticleColor> color = std::nullopt);

  // floor(9 * count) sparks flying `distance` * 0.9 out in eight shuffled directions. The effect
  // plays no sound whatever useSound says. Returns the clone, or null when the request failed.
  engine::GameObject* ShowBling(engine::Vec2 position, float distance, float scale, float delay, float count,
                                std::optional<engine::Color> color = std::nullopt, bool useSound = true);
  // Sparkles appearing one after another over a field of activeSize centred on `center`.
  void ShowTwinkle(engine::Vec2 center, engine::Vec2 activeSize, float twincleScale, float delay,
                   float cntVal);
  // A field over nearly the whole visible world.
  void ShowTwinkleOnScreen();

  // The frame-by-frame click flash.
  void ShowClick(engine::Vec3 position);
  void ShowEffect(engine::Vec2 position);
  void ShowEffect(engine::Vec3 position);

  // A trail following the primary pointer, where its template puts it. The caller keeps it and
  // destroys it, or lets it expire 3 s after the release. Null when the request failed.
  engine::GameObject* ShowDrag();

  // Only clones the template at the position: whatever happens then is the template's own.
  void ShowWater(engine::Vec3 position);

  static void Reflect(engine::TypeBuilder<VorlinEffect>& t);

 protected:
  void OnCreate() override;

 private:
  // The clone at the position, or null with a log line when the template is missing.
  engine::GameObject* Spawn(const std::shared_ptr<const engine::Template>& source, const char* name,
                            engine::Vec3 position);
  void ShowStarFamily(const std::shared_ptr<const engine::Template>& source, const char* name,
                      engine::Vec2 position, std::optional<float> scale, std::optional<ParticleColor> color);
};

}  // namespace Vorlin
