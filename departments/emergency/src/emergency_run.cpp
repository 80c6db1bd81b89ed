/*
 * Runs the bed game: taps push the bed, the generators drop pieces, and overlaps with the bed are
 * settled once per frame. A new piece reaches Drop through its generator's listener and falls
 * until either a collision check or Land sets its HP to 0, which marks it as spent for both.
 * Caught items feed the gauge, whose events shorten the drop interval and whose full signal leads
 * to OnFullGauge and the next step. OnCreate builds the drop areas once, while OnEnable resets the
 * run and adds the listeners that OnDisable removes.
 */
#include "emergency/emergency_run.h"

#include "core/effects/vorlin_effect.h"
#include "core/input/user_input.h"
#include "core/vorlin_extension_method.h"
#include "emergency/emergency_intro.h"
#include "emergency_internal.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/time.h"
#include "engine/tween/tween_component.h"
#include "scene/flash/flash_object.h"
#include "scene/flash/flash_object_generator.h"
#include "scene/flash/position_getter.h"
#include "scene/ui/smooth_slider.h"

#include <algorithm>

using engine::Vec2;
using engine::Vec3;
using VEM = VorlinExtensionMethod;
using namespace emergency;

namespace {

constexpr float kDropTimeMin = 0.8f, kDropTimeMax = 1.0f;
constexpr float kLandJumpTime = 0.8f;
constexpr float kCatchFadeTime = 0.2f;
// Animation a bomb plays when it hits the bed and also when it reaches the floor.
constexpr const char* kExplosion = "2";

// The fall and the hops after landing share this tag, so a single Kill stops whichever is running.
engine::TweenTag PieceTag(const FlashObject* piece) { return engine::TweenTag(piece->gameObject()); }

// Takes the area's bounds as they are at this call, so moving the area later does not move the
// points. Without an area, empty bounds are used.
std::shared_ptr<PositionGetter> RandomPointIn(const engine::Collider* area) {
  return std::make_shared<PositionGetter_RandomPointInBounds>(area ? area->WorldBounds() : engine::Bounds{});
}

engine::SkeletonAnimation* Skeleton(FlashObject* piece) {
  return piece->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void EmergencyRun::OnCreate() {
  GameBase::OnCreate();
  _bedArea = runner ? runner->gameObject()->GetComponent<engine::BoxCollider>() : nullptr;
  if (!_bedArea) engine::LogError("EmergencyRun: the runner has no box collider; nothing can be caught");
  // A fade of zero length hides the gauge until OnEnable fades it in.
  if (gauge) VEM::FadeChildren(gauge->gameObject(), 0, 0);
  InitItemGenerator();
  InitBombGenerator();
}

void EmergencyRun::InitItemGenerator() {
  _itemGoal = RandomPointIn(itemGoalArea.Get());
  if (!itemGoalArea) engine::LogError("EmergencyRun: itemGoalArea is missing; items fall to the origin");
  if (FlashObjectGenerator* generator = itemGenerator.Get()) {
    // Pieces appear at random points within the generator's own box collider.
    generator->Init(RandomPointIn(generator->gameObject()->GetComponent<engine::BoxCollider>()));
  } else {
    engine::LogError("EmergencyRun: itemGenerator is missing; no first-aid items fall");
  }
}

void EmergencyRun::InitBombGenerator() {
  _bombGoal = RandomPointIn(bombGoalArea.Get());
  if (!bombGoalArea) engine::LogError("EmergencyRun: bombGoalArea is missing; bombs fall to the origin");
  // A missing bomb generator is passed over without a log entry, since the gauge can be filled
  // without bombs.
  if (FlashObjectGenerator* generator = bombGenerator.Get()) {
    generator->Init(RandomPointIn(generator->gameObject()->GetComponent<engine::BoxCollider>()));
  }
}

void EmergencyRun::OnEnable() {
  GameBase::OnEnable();
  VEM::PlaySound(this, "gather_aid");
  // The level events of the last visit have left a shorter interval here, so it goes back to the
  // starting one. Likewise, the next line undoes the input lock set by OnFullGauge.
  if (itemGenerator) itemGenerator->genTime = START_DROP_INTERVAL;
  if (screenInput) screenInput->SetInteractable(true);

  _characterIdx = Patient();
  ShowOnly(characters, _characterIdx);
  if (runner) runner->SetPosition(leftLimitPosition);
  _to = leftLimitPosition;
  _moveFront = 0;
  _speed = Data().moveBackSpeed;

  if (SmoothSlider* slider = gauge.Get()) {
    // Each catch adds 1, so the maximum is the number of catches needed: with 10, a level at ratio
    // 0.5 is due at the fifth catch.
    slider->Init(static_cast<float>(Data().bedRunGaugeMax));
    AddLevelEvents();
    _fullListener = slider->OnFullCharged.AddListener([this] { OnFullGauge(); }, this);
    VEM::FadeChildren(slider->gameObject(), 1, 1);
  } else {
    engine::LogError("EmergencyRun: the gauge is missing; the game cannot end");
  }

  if (itemGenerator)
    _itemListener = itemGenerator->OnObjectCreate.AddListener([this](FlashObject* o) { OnCreateItem(o); }, this);
  if (bombGenerator)
    _bombListener = bombGenerator->OnObjectCreate.AddListener([this](FlashObject* o) { OnCreateBomb(o); }, this);
  if (screenInput) screenInput->onClickStart.AddListener([this] { OnClickStartScreen(); }, this);

  // The listeners are in place before the generators start, so the first piece already gets its
  // fall from Drop.
  VEM::DelaySec(this, GENERATOR_START_DELAY, [this] {
    if (itemGenerator) itemGenerator->Play();
    if (bombGenerator) bombGenerator->Play();
  });
}

// The levels are hung on the gauge at every visit: its events fire once each and Init keeps
// them, so levels set up only once would speed up the first visit of a scene load alone.
void EmergencyRun::AddLevelEvents() {
  SmoothSlider* slider = gauge.Get();
  if (!slider) return;
  // Drops what an earlier visit left behind, so no level is hung on the gauge twice.
  slider->ClearEvents();
  engine::Ref<FlashObjectGenerator> generator = itemGenerator;
  for (const EmergencyData::DropItemLevel& level : Data().levels) {
    const float interval = level.dropInterval;
    // The callback holds the generator reference and a copy of the interval, not this component or
    // the level entry, so it depends on neither still being there.
    slider->AddEvent(level.gaugeRatio, [generator, interval] {
      if (generator) generator->genTime = interval;
    });
  }
}

void EmergencyRun::OnDisable() {
  HideAll(characters);
  if (screenInput) screenInput->RemoveAllListeners();
  if (gauge) {
    // Removes just this component's handler by its id, unlike the screen input above, which is
    // cleared completely.
    gauge->OnFullCharged.RemoveListener(_fullListener);
    gauge->ClearEvents();
  }
  _fullListener = 0;
  if (itemGenerator) {
    itemGenerator->OnObjectCreate.RemoveListener(_itemListener);
    itemGenerator->Stop();
  }
  if (bombGenerator) {
    bombGenerator->OnObjectCreate.RemoveListener(_bombListener);
    bombGenerator->Stop();
  }
  _itemListener = _bombListener = 0;
  GameBase::OnDisable();
}

// The bed moves first, so both checks follow the frame's step.
void EmergencyRun::OnUpdate() {
  UpdateMove();
  UpdateItemCollisionCheck();
  UpdateBombCollisionCheck();
}

const EmergencyData& EmergencyRun::Data() const {
  static const EmergencyData fallback;
  if (data) return *data;
  // The flag is shared by all instances, so the missing asset is reported once and not on each
  // frame that asks for the tuning.
  static bool logged = false;
  if (!logged) {
    logged = true;
    engine::LogError("EmergencyRun: no EmergencyData; using the built-in tuning");
  }
  return fallback;
}

// ---------------------------------------------------------------- per frame

void EmergencyRun::UpdateMove() {
  const float dt = engine::Time::DeltaTime();
  if (engine::Transform* bedT = runner.Get()) {
    const Vec3 from = bedT->Position();
    const Vec3 delta = _to - from;
    const float distance = delta.Length();
    const float step = _speed * dt;
    // Landing on _to when the rest is no longer than one step prevents overshooting and a division
    // by zero. At speed 12 and a frame of 0.02 seconds the step is 0.24, so a bed at x -6 heading
    // for 0 moves to -5.76.
    bedT->SetPosition(distance <= step || distance <= 0 ? _to : from + delta * (step / distance));
  }
  // The timer is checked after the move, so the frame in which a push runs out still goes right
  // and the roll back starts on the next. With the built-in tuning a push covers 12 * 0.5 = 6
  // units, just the way from the left limit to the right one.
  _moveFront -= dt;
  if (_moveFront <= 0) {
    _to = leftLimitPosition;
    _speed = Data().moveBackSpeed;
  }
}

void EmergencyRun::UpdateItemCollisionCheck() {
  if (!_bedArea || !itemGenerator) return;
  const engine::Bounds bedBounds = _bedArea->WorldBounds();
  // A snapshot: a catch may destroy pieces and so shorten the live list.
  const std::vector<engine::Ref<FlashObject>> items = itemGenerator->activeList;
  for (const auto& ref : items) {
    FlashObject* item = ref.Get();
    // An HP of 0 means the item was already caught or has landed. Without this check an item
    // fading out over the bed would count again on each frame.
    if (!item || item->HP == 0 || !item->GetCollisionBounds().Intersects(bedBounds)) continue;
    VEM::PlaySound(this, "dont_worry");
    VEM::PlaySound(this, "item_collision_to_bed");
    item->HP = 0;
    // Ends the fall, so the item fades at the spot where it was caught.
    engine::TweenManager::Kill(PieceTag(item));
    VEM::FadeChildren(item->gameObject(), 0, kCatchFadeTime);
    Vorlin::VorlinEffect::Instance()->ShowStar360(item->transform()->Position(), 1);
    if (gauge) gauge->AddProgress(1, CATCH_GAUGE_TIME);
  }
}

void EmergencyRun::UpdateBombCollisionCheck() {
  if (!_bedArea || !bombGenerator) return;
  const engine::Bounds bedBounds = _bedArea->WorldBounds();
  const std::vector<engine::Ref<FlashObject>> bombs = bombGenerator->activeList;
  for (const auto& ref : bombs) {
    FlashObject* bomb = ref.Get();
    if (!bomb || bomb->HP == 0 || !bomb->GetCollisionBounds().Intersects(bedBounds)) continue;
    VEM::PlaySound(this, PatientKey("bomb_collision_"));
    bomb->HP = 0;
    engine::TweenManager::Kill(PieceTag(bomb));
    const Vec3 at = bomb->transform()->Position();
    Vorlin::VorlinEffect::Instance()->ShowSmoke(Vec2(at.x, at.y), 1);
    if (engine::SkeletonAnimation* skeleton = Skeleton(bomb)) skeleton->SetAnimation(0, kExplosion, false);
    // The push ends through the timer: the next UpdateMove takes one last step right and then
    // turns the bed back. The gauge is left alone, so a bomb costs time but no progress.
    _moveFront = 0;
    if (camTweener) camTweener->RestartById("shake");
  }
}

// ---------------------------------------------------------------- touches and drops

void EmergencyRun::OnClickStartScreen() {
  // The time is set, not added, so quick taps do not pile up: a second tap 0.3 seconds into a push
  // of 0.5 ends it 0.8 seconds after the first.
  _moveFront = Data().moveFrontDurtion;
  _to = rightLimitPosition;
  _speed = Data().moveFrontSpeed;
  VEM::PlaySound(this, "mv_bed");
  const Vec3 touch = InputPosition();
  Vorlin::VorlinEffect::Instance()->ShowBling(Vec2(touch.x, touch.y), 1.2f, 1.7f, 0, 1, std::nullopt, true);
}

void EmergencyRun::OnCreateItem(FlashObject* item) { Drop(item, _itemGoal.get(), "appear_drop_item", false); }

void EmergencyRun::OnCreateBomb(FlashObject* bomb) { Drop(bomb, _bombGoal.get(), "appear_drop_bomb", true); }

void EmergencyRun::Drop(FlashObject* piece, PositionGetter* goal, const char* appearKey, bool bomb) {
  if (!piece) return;
  VEM::PlaySound(this, appearKey);
  // Marks the piece as live; the collision checks and Land skip it once this is 0.
  piece->HP = 1;
  const Vec3 to = goal ? goal->GetPosition() : Vec3{};
  // The time does not depend on the distance, so a piece with a longer way to go falls faster.
  const float time = engine::random::Range(kDropTimeMin, kDropTimeMax);
  engine::Ref<EmergencyRun> self(this);
  engine::Ref<FlashObject> pieceRef(piece);
  // The references are checked on arrival because the game or the piece may be gone before the
  // fall ends.
  engine::tween::Move(piece->transform(), to, time).SetTag(PieceTag(piece)).OnComplete([self, pieceRef, bomb] {
    if (self && pieceRef) self->Land(pieceRef.Get(), bomb);
  });
}

void EmergencyRun::Land(FlashObject* piece, bool bomb) {
  if (piece->HP == 0) return;
  // A piece on the floor is spent, so the bed rolling over it neither catches it nor sets it off.
  piece->HP = 0;
  if (bomb) {
    VEM::PlaySound(this, "bomb_collision_to_floor");
    if (engine::SkeletonAnimation* skeleton = Skeleton(piece)) skeleton->SetAnimation(0, kExplosion, false);
    return;
  }
  VEM::PlaySound(this, "item_collision_to_floor");
  // Items hop towards the position of the goal area's transform, whichever random point they
  // landed on. Without an area they hop on the spot.
  const Vec3 to = itemGoalArea ? itemGoalArea->transform()->Position() : piece->transform()->Position();
  const float power = engine::random::Range(0.2f, 0.4f);
  const int jumps = engine::random::Range(2, 4);
  engine::tween::Jump(piece->transform(), to, power, jumps, kLandJumpTime).SetTag(PieceTag(piece));
  if (auto* sprite = piece->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true)) {
    // The fade takes as long as the hops, so the item disappears as it comes to rest.
    VEM::Fade(sprite, 0, kLandJumpTime);
  }
}

void EmergencyRun::OnFullGauge() {
  if (itemGenerator) {
    // Stopping comes before the fade, so no new piece appears while the old ones vanish.
    itemGenerator->Stop();
    itemGenerator->DestroyAllWithFade(1);
  }
  if (bombGenerator) {
    bombGenerator->Stop();
    bombGenerator->DestroyAllWithFade(1);
  }
  if (screenInput) screenInput->SetInteractable(false);
  engine::Ref<EmergencyRun> self(this);
  if (gauge) {
    // The step changes 2 seconds after the gauge has faded for 1, so 3 seconds after it filled;
    // without a gauge the fade is skipped and it takes 2.
    VEM::FadeChildren(gauge->gameObject(), 0, 1, [self] {
      if (self) self->NextGame(nullptr, 2);
    });
  } else {
    NextGame(nullptr, 2);
  }
}

// Scene references, the tuning asset and the limits are registered. The state of a run, such as
// _to, _speed and _moveFront, is not, and OnEnable sets it anew.
void EmergencyRun::Reflect(engine::TypeBuilder<EmergencyRun>& t) {
  t.Base<GameBase>()
      .Field("data", &EmergencyRun::data)
      .Field("screenInput", &EmergencyRun::screenInput)
      .Field("runner", &EmergencyRun::runner)
      .Field("gauge", &EmergencyRun::gauge)
      .Field("itemGenerator", &EmergencyRun::itemGenerator)
      .Field("bombGenerator", &EmergencyRun::bombGenerator)
      .Field("itemGoalArea", &EmergencyRun::itemGoalArea)
      .Field("bombGoalArea", &EmergencyRun::bombGoalArea)
      .Field("characters", &EmergencyRun::characters)
      .Field("camTweener", &EmergencyRun::camTweener)
      .Field("leftLimitPosition", &EmergencyRun::leftLimitPosition)
      .Field("rightLimitPosition", &EmergencyRun::rightLimitPosition)
      .Method("OnClickStartScreen", &EmergencyRun::OnClickStartScreen)
      .Method("OnFullGauge", &EmergencyRun::OnFullGauge);
}
