/*
 * Small visual effects for sprites and transforms: fading, blinking, scaling, random looks, flips,
 * scrolling textures, flashes and shaking. Some compute their result anew in each update, others
 * start tweens and leave the work to the tween system. ScaleAnimation and WolfLightningEffect tag
 * their tweens with the component itself, and kill by that tag before starting new ones so that
 * two runs never write the same value. Object references are tested before use, and missing ones
 * are skipped.
 */
#include "scene/behaviours/look_effects.h"

#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/vector_math.h"
#include "scene/behaviours/sprite_alpha.h"
#include "scene/guides/timer.h"

#include <algorithm>
#include <cmath>

void AlphaByPositionX::OnUpdate() {
  auto* r = target.Get();
  if (!r || maxDistance <= 0) return;
  // Capping the distance at maxDistance keeps alpha from going below 0. With maxDistance 4, an
  // object 3 away gets 1 - 3/4 = 0.25, and one 10 away gets 0. The check above also keeps the
  // division from meeting a zero.
  const float d = std::min(std::fabs(transform()->Position().x - alphaMaxPositionX), maxDistance);
  r->color.a = 1 - d / maxDistance;
}

void AlphaByPositionX::Reflect(engine::TypeBuilder<AlphaByPositionX>& t) {
  t.Field("target", &AlphaByPositionX::target)
      .Field("alphaMaxPositionX", &AlphaByPositionX::alphaMaxPositionX)
      .Field("maxDistance", &AlphaByPositionX::maxDistance);
}

void Blink::OnStart() {
  // The callbacks hold a reference of their own and test it each time, because the target can be
  // destroyed while the sequence runs.
  engine::Ref<engine::GameObject> obj = target;
  // One loop is off, wait, on, wait, and so lasts two intervals: count 3 with interval 0.1 takes
  // 0.6 s and ends with the target active.
  engine::Sequence::Create()
      .AppendCallback([obj] {
        if (auto* g = obj.Get()) g->SetActive(false);
      })
      .AppendInterval(interval)
      .AppendCallback([obj] {
        if (auto* g = obj.Get()) g->SetActive(true);
      })
      .AppendInterval(interval)
      .SetLoops(count)
      .SetLink(engine::Ref<Blink>(this));
}

void Blink::Reflect(engine::TypeBuilder<Blink>& t) {
  t.Field("count", &Blink::count).Field("interval", &Blink::interval).Field("target", &Blink::target);
}

void ScaleAnimation::OnCreate() {
  transform()->SetLocalScale({originScale, originScale, 1});
  if (playOnAwake) Play();
}

void ScaleAnimation::Play() {
  engine::TweenManager::Kill(engine::TweenTag(this));
  // The tween starts from the scale found now, so without this reset a replay in mid-swing would
  // swing between that chance scale and targetScale instead of from originScale.
  transform()->SetLocalScale({originScale, originScale, 1});
  engine::tween::Scale(transform(), targetScale, animTime)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTag(engine::TweenTag(this));
}

void ScaleAnimation::Pause() { engine::TweenManager::Pause(engine::TweenTag(this)); }
void ScaleAnimation::Resume() { engine::TweenManager::Restart(engine::TweenTag(this)); }

void ScaleAnimation::Stop() {
  // Killed before the reset, or the running tween would overwrite originScale again.
  engine::TweenManager::Kill(engine::TweenTag(this));
  transform()->SetLocalScale({originScale, originScale, 1});
}

void ScaleAnimation::Reflect(engine::TypeBuilder<ScaleAnimation>& t) {
  t.Field("playOnAwake", &ScaleAnimation::playOnAwake)
      .Field("originScale", &ScaleAnimation::originScale)
      .Field("targetScale", &ScaleAnimation::targetScale)
      .Field("animTime", &ScaleAnimation::animTime)
      .Method("Play", &ScaleAnimation::Play)
      .Method("Pause", &ScaleAnimation::Pause)
      .Method("Resume", &ScaleAnimation::Resume)
      .Method("Stop", &ScaleAnimation::Stop);
}

void ScaleByTimer::OnCreate() { _timer = GetComponent<Timer>(); }

void ScaleByTimer::OnUpdate() {
  auto* timer = _timer.Get();
  auto* target = scaleTarget.Get();
  // While the timer is not running the scale stays as last written; it is not put back to 0 or 1.
  if (!timer || !target || !timer->IsRunning()) return;
  target->SetLocalScale(engine::Vec3::One() * timer->Progress());
}

void ScaleByTimer::Reflect(engine::TypeBuilder<ScaleByTimer>& t) {
  t.Field("scaleTarget", &ScaleByTimer::scaleTarget);
}

void RandomScale::OnStart() {
  transform()->SetLocalScale({engine::random::Range(minX, maxX), engine::random::Range(minY, maxY), 1});
}

void RandomScale::Reflect(engine::TypeBuilder<RandomScale>& t) {
  t.Field("minX", &RandomScale::minX)
      .Field("maxX", &RandomScale::maxX)
      .Field("minY", &RandomScale::minY)
      .Field("maxY", &RandomScale::maxY);
}

void RotateZRandom::RotateZ() {
  engine::Vec3 e = transform()->LocalEulerAngles();
  e.z = engine::random::Range(0.0f, 360.0f);
  transform()->SetLocalEulerAngles(e);
}

void RotateZRandom::Reflect(engine::TypeBuilder<RotateZRandom>& t) {
  t.Method("RotateZ", &RotateZRandom::RotateZ);
}

// Picks one object of the list at each enabling and shows it alone. Destroyed entries drop out
// before the draw, so they cannot be picked; if none is left, selectedName keeps its earlier
// value.
void RandomObjectSelector::OnEnable() {
  std::vector<engine::GameObject*> live;
  for (auto& o : objList)
    if (auto* g = o.Get()) {
      g->SetActive(false);
      live.push_back(g);
    }
  if (live.empty()) return;
  engine::GameObject* picked = VorlinExtensionMethod::SelectRandom(live);
  picked->SetActive(true);
  selectedName = picked->Name();
}

void RandomObjectSelector::OnDisable() {
  for (auto& o : objList)
    if (auto* g = o.Get()) g->SetActive(false);
}

void RandomObjectSelector::Reflect(engine::TypeBuilder<RandomObjectSelector>& t) {
  t.Field("objList", &RandomObjectSelector::objList)
      .Field("selectedName", &RandomObjectSelector::selectedName);
}

void RandomSpriteSelector::OnStart() {
  if (auto* r = target.Get(); r && !spriteList.empty())
    r->sprite = VorlinExtensionMethod::SelectRandom(spriteList);
}

void RandomSpriteSelector::Reflect(engine::TypeBuilder<RandomSpriteSelector>& t) {
  t.Field("target", &RandomSpriteSelector::target).Field("spriteList", &RandomSpriteSelector::spriteList);
}

// Each call turns the chosen axes by half a turn, so a second call adds up to 360 degrees and
// restores the first orientation.
void ToggleFlip::Play() {
  engine::Vec3 e = transform()->LocalEulerAngles();
  if (flipX) e.x += 180;
  if (flipY) e.y += 180;
  if (flipZ) e.z += 180;
  transform()->SetLocalEulerAngles(e);
}

void ToggleFlip::Reflect(engine::TypeBuilder<ToggleFlip>& t) {
  t.Field("flipX", &ToggleFlip::flipX)
      .Field("flipY", &ToggleFlip::flipY)
      .Field("flipZ", &ToggleFlip::flipZ)
      .Method("Play", &ToggleFlip::Play);
}

void ScrollTex::OnUpdate() {
  auto* r = GetComponent<engine::SpriteRenderer>();
  if (!r) return;
  // Kept inside one turn so the offset stays precise however long the scene runs.
  const double t = engine::Time::GameTimePrecise();
  // The product is reduced as a double and only then narrowed to float. At t 12.5 and scrollX 0.3
  // it is 3.75, giving 0.75; a negative speed gives -0.75, as fmod keeps the sign.
  r->textureOffset = {float(std::fmod(t * scrollX, 1.0)), float(std::fmod(t * scrollY, 1.0))};
}

void ScrollTex::Reflect(engine::TypeBuilder<ScrollTex>& t) {
  t.Field("scrollX", &ScrollTex::scrollX).Field("scrollY", &ScrollTex::scrollY);
}

void PieDropEffect::OnStart() {
  // Leaves its parent but keeps its world position, so the fall neither follows the parent nor
  // ends with it. Together with the next call this lets the drop outlive a scene change; the
  // completion callback then destroys the object.
  transform()->SetParent(nullptr, true);
  engine::DontDestroyOnLoad(gameObject());
  engine::Ref<engine::GameObject> self(gameObject());
  engine::tween::MoveY(transform(), kFloorY, moveDuration).SetEase(engine::Ease::InQuad).OnComplete([self] {
    if (auto* g = self.Get()) engine::Destroy(g);
  });
}

void PieDropEffect::Reflect(engine::TypeBuilder<PieDropEffect>& t) {
  t.Field("moveDuration", &PieDropEffect::moveDuration);
}

void WolfLightningEffect::OnStart() {
  for (auto& l : lightList)
    if (auto* r = l.Get()) r->color.a = 0;
}

void WolfLightningEffect::Play() {
  engine::TweenManager::Kill(engine::TweenTag(this));
  for (auto& l : lightList)
    if (auto* r = l.Get()) r->color.a = 0;
  // Reorders the list itself, so each Play flashes the lights in a new order.
  VorlinExtensionMethod::Shuffle(lightList);
  for (size_t i = 0; i < lightList.size(); ++i) {
    auto* r = lightList[i].Get();
    if (!r) continue;
    engine::Sequence::Create()
        .AppendInterval(float(i) * kStagger)
        .Append(SpriteAlphaTween(r, 1, kFlashIn))
        .Append(SpriteAlphaTween(r, 0, kFlashOut))
        .SetTag(engine::TweenTag(this));
  }
}

void WolfLightningEffect::Reflect(engine::TypeBuilder<WolfLightningEffect>& t) {
  t.Field("lightList", &WolfLightningEffect::lightList).Method("Play", &WolfLightningEffect::Play);
}

void FollowSpriteColor::OnStart() { _sprite = GetComponent<engine::SpriteRenderer>(); }

void FollowSpriteColor::OnUpdate() {
  if (auto* own = _sprite.Get(); own && followTarget) own->color = followTarget->color;
}

void FollowSpriteColor::Reflect(engine::TypeBuilder<FollowSpriteColor>& t) {
  t.Field("followTarget", &FollowSpriteColor::followTarget);
}

void FollowRendererEnable::OnUpdate() {
  // Copies the enabled flag, not any alpha value, despite the field's name.
  if (followTarget && alphaTarget) alphaTarget->SetEnabled(followTarget->enabled());
}

void FollowRendererEnable::AlphaTargetSelf() { alphaTarget = GetComponent<engine::Renderer>(); }

void FollowRendererEnable::Reflect(engine::TypeBuilder<FollowRendererEnable>& t) {
  t.Field("followTarget", &FollowRendererEnable::followTarget)
      .Field("alphaTarget", &FollowRendererEnable::alphaTarget)
      .Method("AlphaTargetSelf", &FollowRendererEnable::AlphaTargetSelf);
}

void Shake::OnCreate() { originPos = transform()->Position(); }

// Makes the present position the new rest point before shaking. Use it for an object that has
// moved since originPos was last taken.
void Shake::ShakeObjAtCurrentPosition(float time) {
  shakeDuration = time;
  originPos = transform()->Position();
}

void Shake::OnUpdate() {
  const float dt = engine::Time::DeltaTime();
  if (dt <= 0) return;
  if (shakeDuration > 0) {
    const engine::Vec2 jitter = engine::vec::RandomInsideUnitCircle() * shakeAmount;
    // Offsets start from originPos, not from the last shaken position, so the jitter does not add
    // up into a drift.
    transform()->SetPosition(originPos + engine::Vec3{jitter.x, jitter.y, 0});
    shakeDuration -= dt;
  } else {
    shakeDuration = 0;
    // Runs on every update without a shake, not just once at the end, so the component holds its
    // object at originPos and moves made by other code do not last.
    transform()->SetPosition(originPos);
  }
}

void Shake::Reflect(engine::TypeBuilder<Shake>& t) {
  t.Field("shakeAmount", &Shake::shakeAmount)
      .Field("shakeDuration", &Shake::shakeDuration)
      .Method("ShakeObj", &Shake::ShakeObj)
      .Method("ShakeObjAtCurrentPosition", &Shake::ShakeObjAtCurrentPosition);
}

void ShakeExtension::Shake(engine::Transform* t, float time) {
  if (!t) return;
  // The leading :: selects the component class, since inside ShakeExtension the plain name means
  // these functions. An existing component is reused, so an object does not collect several.
  auto* shake = t->gameObject()->GetComponent<::Shake>();
  if (!shake) shake = t->gameObject()->AddComponent<::Shake>();
  shake->ShakeObj(time);
}

void ShakeExtension::Shake(engine::Transform* t, float time, float amount) {
  Shake(t, time);
  // Set after the call above because that call may have just added the component. The amount stays
  // there for later shakes that give none.
  if (t)
    if (auto* shake = t->gameObject()->GetComponent<::Shake>()) shake->shakeAmount = amount;
}
