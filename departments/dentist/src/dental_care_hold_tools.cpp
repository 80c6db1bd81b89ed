// DentalCare: the four hold tools. Each frame the tool's tip is tested against its targets; the
// target under it runs its hold timer, and only a change of target (onto another one, or off all
// of them) starts or stops the tool's sounds, shakes and pulses, so nothing piles up frame by frame.
#include "dentist/dental_care.h"

#include "core/effects/vorlin_effect.h"
#include "core/sound/extension.h"
#include "core/sound/sound_manager.h"
#include "core/vorlin_extension_method.h"
#include "dental_care_internal.h"
#include "engine/anim/frame_clip.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "scene/flash/flash_object.h"
#include "scene/guides/timer.h"

using engine::Vec3;
using VEM = VorlinExtensionMethod;
using namespace dental;

namespace dental {

// Does nothing when the sound manager or its extension is absent, so the release, lift and finish
// paths call it without checking. The key is the name given to PlaySound, or a germ kind's
// soundKey.
void StopSound(const std::string& key) {
  if (auto* manager = Vorlin::Module::Sound::SoundManager::Instance()) {
    if (auto* extension = manager->Extension()) extension->Stop(key);
  }
}

}  // namespace dental

namespace {

// A null target, or one without a Timer, gives null, which PauseTimer and ResumeTimer skip.
// UpdateFiller leans on this when it pauses _filler while no hole is held yet.
Timer* HoldTimer(FlashObject* target) { return target ? target->GetComponent<Timer>() : nullptr; }
void PauseTimer(FlashObject* target) {
  if (Timer* t = HoldTimer(target)) t->Pause();
}
void ResumeTimer(FlashObject* target) {
  if (Timer* t = HoldTimer(target)) t->Resume();
}

// Null comes back when the germ, its child "Attack" or the clip on it is absent, so callers test
// the result before tinting.
engine::FrameClip* AttackClip(FlashObject* germ) {
  engine::Transform* attack = germ ? germ->transform()->Find("Attack") : nullptr;
  return attack ? attack->GetComponent<engine::FrameClip>() : nullptr;
}

// The floss's throb goes on this child, while the idle pulse scales the dirt itself, so the two
// don't write the same scale.
engine::Transform* DirtImage(FlashObject* dirt) { return dirt ? dirt->transform()->Find("Image") : nullptr; }

float EvenOdds(float value) { return engine::random::Range(0, 2) == 0 ? value : -value; }

// A fresh idle pulse: an earlier one is stopped first, so pulses never stack.
void RestartPulse(engine::Component* target, float mul, float interval) {
  VEM::StopScaleLoop(target);
  // A loop stopped in mid-swing can leave the target at an odd size, so it goes back to one before
  // the next loop starts.
  target->transform()->SetLocalScale(Vec3::One());
  VEM::StartScaleLoop(target, mul, interval);
}

void StopPulse(engine::Component* target) {
  VEM::StopScaleLoop(target);
  target->transform()->SetLocalScale(Vec3::One());
}

}  // namespace

// Throws a treated germ or food bit off the tooth: a hop sideways while it spins.
void DentalCare::ThrowOut(FlashObject* target, float turn) {
  engine::Transform* t = target->transform();
  // Side and spin are drawn separately: a target at x = 5 heads for 25 or -15, and may turn either
  // way whichever side it takes. The hop and the spin are joined, so they run together.
  const Vec3 end = t->Position() + Vec3(EvenOdds(20), 0, 0);
  const float spin = EvenOdds(turn);
  engine::Sequence::Create()
      .Append(engine::tween::Jump(t, end, 2, 1, 1))
      .Join(engine::tween::Rotate(t, Vec3(0, 0, spin), 1, engine::RotateMode::FullTurn).SetRelative());
}

// ---------------------------------------------------------------- sterilizer: germs

void DentalCare::OnClickStartSterilizer() { PressCommon(); }

void DentalCare::UpdateSterilizer() {
  FlashObject* hit = DetectTarget(_curTool ? _curTool->Position() : Vec3(), _targetGerms);
  // The same germ as last frame, or still none, ends the call here, so the sound and the blink
  // below start once per contact. A move straight from one germ to another falls through: the old
  // one is released first, then the new one is taken up.
  if (hit == _hitGerm.Get()) return;
  if (_hitGerm) ReleaseGerm();
  if (!hit) return;
  _hitGerm = hit;
  VEM::PlaySound(this, "sterilizer");
  ResumeTimer(hit);
  ShakeTool();
  ShowParticleAt(hit->transform()->Position());
  // The blink holds a Ref rather than a bare pointer, because it loops until killed and the clip
  // may go away before that. One round is 0.2 s reddish and 0.2 s white; the tag lets ReleaseGerm
  // and OnClickEndSterilizer stop it.
  engine::Ref<engine::FrameClip> clip(AttackClip(hit));
  engine::Sequence::Create()
      .AppendCallback([clip] {
        if (clip) clip->SetTint(engine::Color(1, 0.5f, 0.5f, 1));
      })
      .AppendInterval(0.2f)
      .AppendCallback([clip] {
        if (clip) clip->SetTint(engine::Color::White());
      })
      .AppendInterval(0.2f)
      .SetLoops(-1)
      .SetTag(TargetTag(hit))
      .SetLink(engine::Ref<FlashObject>(hit));
}

void DentalCare::ReleaseGerm() {
  StopSound("sterilizer");
  if (_curTool) engine::TweenManager::Kill(_curTool.Get());
  FlashObject* germ = _hitGerm.Get();
  HideParticle();
  if (germ) {
    engine::TweenManager::Kill(TargetTag(germ));
    PauseTimer(germ);
    // The kill may come in the reddish half of the blink, so the tint is put back to white by
    // hand.
    if (engine::FrameClip* clip = AttackClip(germ)) clip->SetTint(engine::Color::White());
  }
  _hitGerm = nullptr;
}

void DentalCare::OnClickEndSterilizer() {
  StopSound("sterilizer");
  HideParticle();
  if (FlashObject* germ = _hitGerm.Get()) {
    engine::TweenManager::Kill(TargetTag(germ));
    if (engine::FrameClip* clip = AttackClip(germ)) clip->SetTint(engine::Color::White());
    PauseTimer(germ);
  }
  // Forgotten, so a press that lands on the same germ takes it up again.
  _hitGerm = nullptr;
  ReleaseCommon();
}

void DentalCare::OnDieGerm(FlashObject* germ) {
  StopSound("sterilizer");
  VEM::PlaySound(this, "die_germ");
  ThrowOutGerm(germ);
  // Counts up first, then compares: with three germs the first two deaths leave here and the third
  // ends the stage. A germ counted twice would end it early, so this must run once per germ.
  if (++_dieGermCount < static_cast<int>(_targetGerms.size())) return;
  StopAllGermAttackSound();
  VEM::PlaySound(this, "welldone");
  PressOff();
  FinishStage(ETool::Sterilizer);
}

void DentalCare::ThrowOutGerm(FlashObject* germ) {
  germ->ShowImage("die");
  germ->HP = 0;
  ThrowOut(germ, 720);
}

void DentalCare::StopAllGermAttackSound() {
  for (const GermData& kind : germDatas) StopSound(kind.soundKey);
}

// ---------------------------------------------------------------- water floss: food dirt

void DentalCare::OnClickStartWaterFloss() {
  PressCommon();
  SetShown(waterAim.Get(), true);
  StartScaleActionDirtyList();
}

void DentalCare::UpdateWaterFloss() {
  FlashObject* hit = DetectTarget(_curTool ? _curTool->Position() : Vec3(), _targetDirties);
  if (hit == _hitDirty.Get()) return;
  if (_hitDirty) ReleaseDirty();
  if (!hit) return;
  _hitDirty = hit;
  VEM::PlaySound(this, "waterfloss");
  // Must follow ReleaseDirty, which sets the idle pulses going again; on a move from one bit to
  // another they would otherwise keep running while the floss works.
  StopScaleActionDirtyList();
  ResumeTimer(hit);
  if (engine::GameObject* spray = _particle.Get()) spray->SetActive(true);
  if (engine::Transform* image = DirtImage(hit)) {
    engine::tween::Scale(image, 1.05f, 0.05f).SetLoops(-1, engine::LoopType::Yoyo).SetTag(TargetTag(hit));
  }
}

void DentalCare::ReleaseDirty() {
  StopSound("waterfloss");
  if (FlashObject* dirt = _hitDirty.Get()) {
    engine::TweenManager::Kill(TargetTag(dirt));
    PauseTimer(dirt);
    if (engine::Transform* image = DirtImage(dirt)) image->SetLocalScale(Vec3::One());
  }
  _hitDirty = nullptr;
  HideParticle();
  StartScaleActionDirtyList();
}

// Unlike ReleaseDirty, lifting the tool ends the idle pulses too, since they belong to the time
// the floss is held; OnClickStartWaterFloss starts them again.
void DentalCare::OnClickEndWaterFloss() {
  StopScaleActionDirtyList();
  StopSound("waterfloss");
  SetShown(waterAim.Get(), false);
  HideParticle();
  if (FlashObject* dirt = _hitDirty.Get()) {
    engine::TweenManager::Kill(TargetTag(dirt));
    if (engine::Transform* image = DirtImage(dirt)) image->SetLocalScale(Vec3::One());
    PauseTimer(dirt);
  }
  _hitDirty = nullptr;
  ReleaseCommon();
}

void DentalCare::OnRemoveDirty(FlashObject* dirt) {
  StopSound("waterfloss");
  VEM::PlaySound(this, "clean_dregs");
  // HP zero marks the bit as done: the pulse helpers below skip it, so they leave its scale alone
  // while it flies off.
  dirt->HP = 0;
  ThrowOut(dirt, 360);
  const Vec3 p = dirt->transform()->Position();
  Vorlin::VorlinEffect::Instance()->ShowShineStar(engine::Vec2(p.x, p.y));
  if (++_removeDirtyCount < static_cast<int>(_targetDirties.size())) return;
  PressOff();
  SetShown(waterAim.Get(), false);
  VEM::PlaySound(this, "awesome");
  FinishStage(ETool::WaterFloss);
}

void DentalCare::StartScaleActionDirtyList() {
  for (auto& dirt : _targetDirties) {
    if (dirt && dirt->HP != 0) RestartPulse(dirt.Get(), 1.1f, 1);
  }
}

void DentalCare::StopScaleActionDirtyList() {
  for (auto& dirt : _targetDirties) {
    if (dirt && dirt->HP != 0) StopPulse(dirt.Get());
  }
}

// ---------------------------------------------------------------- drill: cavities

void DentalCare::OnClickStartDrill() {
  PressCommon();
  StartScaleActionCavityList();
}

void DentalCare::UpdateDrill() {
  FlashObject* hit = DetectTarget(_curTool ? _curTool->Position() : Vec3(), _targetCavities);
  if (hit == _hitCavity.Get()) return;
  if (_hitCavity) {
    ReleaseCavity();
    // ReleaseCavity leaves the pulses alone, so they restart here, and only when the tip is over
    // no cavity. A move from one cavity to another skips a start that the stop further down would
    // undo at once.
    if (!hit) StartScaleActionCavityList();
  }
  if (!hit) return;
  _hitCavity = hit;
  VEM::PlaySound(this, "drill");
  VEM::PlaySound(this, GetPainfulKey());
  ResumeTimer(hit);
  ShakeTool();
  ShowParticleAt(hit->transform()->Position());
  StopScaleActionCavityList();
}

void DentalCare::ReleaseCavity() {
  StopSound("drill");
  // The timer is paused before _hitCavity is cleared; the other way round the cavity would be out
  // of reach and its timer would run on.
  PauseTimer(_hitCavity.Get());
  _hitCavity = nullptr;
  if (_curTool) engine::TweenManager::Kill(_curTool.Get());
  HideParticle();
}

void DentalCare::OnClickEndDrill() {
  StopScaleActionCavityList();
  StopSound("drill");
  HideParticle();
  PauseTimer(_hitCavity.Get());
  _hitCavity = nullptr;
  ReleaseCommon();
}

void DentalCare::OnClearCavity(FlashObject* cavity) {
  StopSound("drill");
  cavity->HP = 0;
  if (auto* picture = cavity->GetComponentInChildren<engine::SpriteRenderer>(true))
    VEM::Fade(picture, 0, 0.5f);
  if (++_clearCavityCount < static_cast<int>(_targetCavities.size())) return;
  PressOff();
  FinishStage(ETool::Drill);
}

void DentalCare::StartScaleActionCavityList() {
  for (auto& cavity : _targetCavities) {
    if (cavity && cavity->HP != 0) RestartPulse(cavity.Get(), 1.1f, 1);
  }
}

void DentalCare::StopScaleActionCavityList() {
  for (auto& cavity : _targetCavities) {
    if (cavity && cavity->HP != 0) StopPulse(cavity.Get());
  }
}

// ---------------------------------------------------------------- filler: holes

void DentalCare::OnClickStartFiller() { PressCommon(); }

void DentalCare::UpdateFiller() {
  FlashObject* hit = DetectTarget(_curTool ? _curTool->Position() : Vec3(), _targetFillers);
  if (hit == _filler.Get()) return;
  if (!hit) {
    StopSound("filler");
    PauseTimer(_filler.Get());
    _filler = nullptr;
    return;
  }
  VEM::PlaySound(this, "filler");
  // The hole left behind is paused before _filler is replaced, or two holes would fill at once. On
  // a first contact _filler is null and nothing is paused.
  PauseTimer(_filler.Get());
  _filler = hit;
  ResumeTimer(hit);
}

void DentalCare::OnClickEndFiller() {
  StopSound("filler");
  PauseTimer(_filler.Get());
  _filler = nullptr;
  ReleaseCommon();
}

void DentalCare::OnFill(FlashObject* filler) {
  VEM::PlaySound(this, "common_star_particle");
  Vorlin::VorlinEffect::Instance()->ShowStar360(filler->transform()->Position(), 1);
  filler->HP = 0;
  if (++_fillCount < static_cast<int>(_targetFillers.size())) return;
  PressOff();
  VEM::PlaySound(this, "clean_effect");
  // SetShown takes null, so a filler tool without a particle still gets through to FinishStage.
  SetShown(ToolParticle(ETool::Filler), true);
  VEM::PlaySound(this, "good");
  FinishStage(ETool::Filler);
}
