// DentalCare: a visit's set-up, the tools coming and going, the side panel, the screen routing
// and the ending.
#include "dentist/dental_care.h"

#include "core/input/user_input.h"
#include "core/sound/sound_effect.h"
#include "core/util/util.h"
#include "core/vorlin_extension_method.h"
#include "dental_care_internal.h"
#include "dentist/dentist_result.h"
#include "engine/anim/frame_clip.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "scene/flash/flash_object.h"
#include "scene/guides/timer.h"

#include <algorithm>
#include <array>

using engine::Vec3;
using VEM = VorlinExtensionMethod;
using namespace dental;

namespace {

// Takes one patient through a chain of tools: Init resets the state and fills the target lists,
// then ShowTool brings in the sterilizer. ShowTool, OnToolArrived, HideTool and CheckPanel pass
// control along through callbacks, and FinishStage picks what follows a stage that is skipped. In
// between, screen presses and OnUpdate go to the handlers of _currentTool, which must therefore
// match the tool on show. Screen input is off while a tool travels in or out, so a press can't
// reach a stage that isn't ready. CEnding closes the visit and asks for the next game.
constexpr std::array<const char*, DentalCare::TOOL_COUNT> kArrivalKeys = {
    "remove_germ", "remove_food", "remove_cavity", "fill_hole", "extract_cavity"};

}  // namespace

// ---------------------------------------------------------------- lifecycle

void DentalCare::OnCreate() {
  GameBase::OnCreate();
  if (sidePanel) {
    // The panel's place in the scene counts as open, so it must be read before SidePanelVisible
    // first moves the panel.
    _sidePanelOpenPosX = sidePanel->Position().x;
    _sidePanelClosePosX = _sidePanelOpenPosX + SIDE_PANEL_HIDE_OFFSET;
  }
  if (engine::Camera* camera = engine::Camera::Main()) {
    // orthographicSize is half the visible height. With a size of 5 and an aspect of 1.6 the
    // limits are 5 up and down and 8 to each side.
    _verticalLimit = camera->orthographicSize;
    // The world the camera shows: with the ratio capped by letterboxing this stays inside the
    // picture rather than running into the bars.
    _horizontalLimit = camera->Aspect() * camera->orthographicSize;
  }
}

// Init comes last because its ShowTool switches screenInput off until the first tool has arrived.
// Each enabling starts the visit from the beginning.
void DentalCare::OnEnable() {
  GameBase::OnEnable();
  if (UserInput* input = screenInput.Get()) {
    input->onClickStart.AddListener([this] { OnClickStartScreen(); }, this);
    input->onClickEnd.AddListener([this] { OnClickEndScreen(); }, this);
    input->onDrag.AddListener([this] { OnDragScreen(); }, this);
  } else {
    engine::LogError("DentalCare: screenInput is missing; the tools cannot be used");
  }
  Init();
}

void DentalCare::OnDisable() {
  if (UserInput* input = screenInput.Get()) input->RemoveAllListeners();
  GameBase::OnDisable();
}

// UpdateCommon must run before the stage's own update: it moves the tool to the finger, and
// UpdateExtract, for one, then looks for targets at the tool's new position.
void DentalCare::OnUpdate() {
  if (!_pressed) return;
  UpdateCommon();
  switch (_currentTool) {
    case ETool::Sterilizer: UpdateSterilizer(); break;
    case ETool::WaterFloss: UpdateWaterFloss(); break;
    case ETool::Drill: UpdateDrill(); break;
    case ETool::Filler: UpdateFiller(); break;
    case ETool::Extract: UpdateExtract(); break;
    default: LogUnknownTool(); break;
  }
}

// ---------------------------------------------------------------- small helpers

const DentistData& DentalCare::Data() const {
  // Static, so the returned reference stays valid after the call. The flag below is static too, so
  // the error is logged once for the whole run although Data is asked again and again.
  static const DentistData fallback;
  if (data) return *data;
  static bool logged = false;
  if (!logged) {
    logged = true;
    engine::LogError("DentalCare: no DentistData; using the built-in tuning");
  }
  return fallback;
}

// The finger and the travel tweens move the tool's own transform, while shaking, breathing and the
// rest pose act on its child Root, so they don't fight over one position. The result is null when
// the number is past the list, the slot is empty or the child is absent.
engine::Transform* DentalCare::ToolRoot(ETool tool) const {
  const size_t i = static_cast<size_t>(tool);
  engine::Transform* t = i < tools.size() ? tools[i].Get() : nullptr;
  return t ? t->Find("Root") : nullptr;
}

engine::GameObject* DentalCare::ToolParticle(ETool tool) const {
  const size_t i = static_cast<size_t>(tool);
  return i < particles.size() ? particles[i].Get() : nullptr;
}

Vec3 DentalCare::FingerPosition() const { return InputPosition(); }

void DentalCare::SetScreenInteractable(bool interactable) {
  if (UserInput* input = screenInput.Get()) input->SetInteractable(interactable);
}

void DentalCare::ShowParticleAt(Vec3 position) {
  if (engine::GameObject* p = _particle.Get()) {
    p->transform()->SetPosition(position);
    p->SetActive(true);
  }
}

void DentalCare::HideParticle() { SetShown(_particle.Get(), false); }

// The shake moves Root but is tagged with the tool itself, because PressOff kills by _curTool;
// under another tag this endless loop would go on after the release. A killed shake can leave Root
// off centre, which is why ReleaseCommon writes the rest pose again.
void DentalCare::ShakeTool() {
  engine::Transform* root = ToolRoot(_currentTool);
  if (!root || !_curTool) return;
  engine::tween::Shake(root, 0.1f, Vec3(0.2f, 0.2f, 0), 10, 0, false)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTag(_curTool.Get());
}

std::string DentalCare::GetThanksKey() const {
  static constexpr std::array<const char*, 4> keys = {"thx_wx", "thx_rvq", "thx_zna", "thx_bma"};
  // The patient number is held to 0..3, so a number outside still gives a key: -1 gives the first
  // and 7 the last.
  return keys[static_cast<size_t>(std::clamp(Patient(), 0, 3))];
}

std::string DentalCare::GetPainfulKey() const {
  static constexpr std::array<const char*, 4> keys = {"ouch_wx", "ouch_rvq", "ouch_zna", "ouch_bma"};
  // The patients stand in the same order as in GetThanksKey. A further patient needs an entry in
  // both arrays and a higher clamp limit in both.
  return keys[static_cast<size_t>(std::clamp(Patient(), 0, 3))];
}

void DentalCare::LogUnknownTool() const {
  engine::LogError("정의되지않은 ETool : {0}", engine::Registry::EnumName(_currentTool));
}

// ---------------------------------------------------------------- set-up

void DentalCare::Init() {
  // InitState comes first because it drops the counts and held targets of an earlier visit.
  // ShuffleGerms must follow InitGerms, since it dresses the clones made there.
  InitState();
  InitCharacter();
  InitGerms();
  InitDirties();
  InitCavities();
  ShuffleGerms();
  const auto patient = DentistLobby::SelectCharacter;
  // Ruvo and Bima have molars pulled and implants set, the other patients get fillings.
  // FinishStage makes the same choice after the drill, so both tests must name the same patients,
  // or the stage would find its target list unprepared.
  if (patient == ECharacter::Ruvo || patient == ECharacter::Bima) {
    InitExtract();
  } else {
    InitFillers();
  }
  ShowTool(ETool::Sterilizer, [this] { OnToolArrived(ETool::Sterilizer); });
}

void DentalCare::InitState() {
  _dieGermCount = _removeDirtyCount = _clearCavityCount = _fillCount = 0;
  _dragCount = 0;
  _dragDistance = 0;
  _extractCount = _implantCount = 0;
  _pressed = false;
  _hitGerm = _hitDirty = _hitCavity = _filler = _extractMolar = nullptr;
  SetShown(waterAim.Get(), false);
  if (resultUI) resultUI->gameObject()->SetActive(false);
  HideParticle();
  for (auto& check : checkUI) SetShown(check.Get(), false);
  // An earlier visit may have been broken off with a tool still out or its Root out of pose, so
  // every tool present is hidden, sent back to its waiting place and reset.
  for (size_t i = 0; i < tools.size(); ++i) {
    engine::Transform* t = tools[i].Get();
    if (!t) continue;
    t->gameObject()->SetActive(false);
    t->SetPosition(TOOL_WAIT_POSITION);
    if (engine::Transform* root = t->Find("Root")) InitToolRootState(root, ETool(i));
  }
  SetShown(leftMolarDragGuide.Get(), false);
  SetShown(rightMolarDragGuide.Get(), false);
}

void DentalCare::InitCharacter() {
  // Shows the root whose index is the patient number and hides the others; a number past the list
  // shows none.
  for (size_t i = 0; i < characterRoots.size(); ++i) {
    SetShown(characterRoots[i].Get(), static_cast<int>(i) == Patient());
  }
}

// Makes a target ready for treatment: HP 1 lets DetectTarget find it, and its timer is stopped and
// reset to the given duration until a stage resumes it. When the time is up, onEnd is called with
// the target.
void DentalCare::PrepareTarget(FlashObject* target, float duration, void (DentalCare::*onEnd)(FlashObject*)) {
  target->HP = 1;
  Timer* timer = target->GetComponent<Timer>();
  if (!timer) {
    engine::LogError("DentalCare: target {} has no Timer", target->gameObject()->Path());
    return;
  }
  timer->Stop();
  timer->SetMaxTime(duration);
  timer->ResetTimer();
  // Cavities, holes and molars are scene objects that come through here again at each Init.
  // Without this line an earlier handler would stay and onEnd would run twice.
  timer->OnTimerEnd.RemoveListenersOf(this);
  // The listener keeps a Ref and not the raw pointer, so a target destroyed in the meantime is
  // skipped.
  engine::Ref<FlashObject> ref(target);
  timer->OnTimerEnd.AddListener(
      [this, ref, onEnd] {
        if (ref) (this->*onEnd)(ref.Get());
      },
      this);
}

// Copies each template under the patient's character root. Empty entries and copies without a
// FlashObject are left out, so the result can be shorter than the template list. If the patient
// has no root, the copies get no parent.
std::vector<engine::Ref<FlashObject>> DentalCare::CloneTargets(
    const std::vector<engine::Ref<FlashObject>>& templates, float duration,
    void (DentalCare::*onEnd)(FlashObject*)) {
  std::vector<engine::Ref<FlashObject>> clones;
  const size_t patient = static_cast<size_t>(Patient());
  engine::GameObject* mouth = patient < characterRoots.size() ? characterRoots[patient].Get() : nullptr;
  for (const auto& original : templates) {
    if (!original) continue;
    engine::GameObject* copy = engine::Instantiate(original->gameObject(), original->transform()->Position(),
                                                   mouth ? mouth->transform() : nullptr);
    FlashObject* clone = copy ? copy->GetComponent<FlashObject>() : nullptr;
    if (!clone) continue;
    // Instantiate is given a position and a parent but no angles, so these are copied by hand.
    // Activating the copy lets the template itself stay hidden in the scene.
    copy->transform()->SetEulerAngles(original->transform()->EulerAngles());
    copy->SetActive(true);
    PrepareTarget(clone, duration, onEnd);
    clones.emplace_back(clone);
  }
  return clones;
}

void DentalCare::InitGerms() {
  // Each clone has a timer of its own, so sterilizerDuration is the time for one germ and not for
  // the whole stage.
  _targetGerms = CloneTargets(germTemplates, Data().sterilizerDuration, &DentalCare::OnDieGerm);
}

void DentalCare::InitDirties() {
  _targetDirties = CloneTargets(dirtyTemplates, Data().waterflossDuration, &DentalCare::OnRemoveDirty);
}

void DentalCare::InitCavities() {
  // Unlike germs, the cavities are the group's own objects and not clones. Clearing first leaves
  // the list empty for a patient without a group, which OnToolArrived turns into a skipped stage.
  _targetCavities.clear();
  if (const CavityGroup* group = FirstGroup(cavityGroups, DentistLobby::SelectCharacter)) {
    _targetCavities = group->cavities;
  }
  for (auto& cavity : _targetCavities) {
    if (cavity) PrepareTarget(cavity.Get(), Data().drillDuration, &DentalCare::OnClearCavity);
  }
}

void DentalCare::ShuffleGerms() {
  if (germDatas.empty()) {
    if (!_targetGerms.empty())
      engine::LogError("DentalCare: germTemplates without germDatas; the germs keep their look");
    return;
  }
  // These are pointers into germDatas, so that list must not change while the pool is in use. Each
  // kind goes in twice: 3 kinds make a pool of 6, enough for 6 germs with no kind seen more than
  // twice, and a seventh germ brings on the refill below.
  std::vector<const GermData*> pool;
  auto refill = [&] {
    for (int twice = 0; twice < 2; ++twice)
      for (const GermData& kind : germDatas) pool.push_back(&kind);
  };
  refill();
  for (auto& germ : _targetGerms) {
    if (!germ) continue;
    if (pool.empty()) {
      // More germs than twice the kinds: deal the kinds round again rather than run dry.
      engine::LogWarning("DentalCare: {} germs for {} germ kinds; some kinds show more than twice",
                         _targetGerms.size(), germDatas.size());
      refill();
    }
    const GermData& kind = *VEM::PopRandom(pool);
    engine::Transform* attack = germ->transform()->Find("Attack");
    if (engine::FrameClip* clip = attack ? attack->GetComponent<engine::FrameClip>() : nullptr) {
      if (kind.clipAsset) clip->SetAsset(kind.clipAsset);
      // A random start frame keeps germs with the same clip out of step. The upper bound is held
      // at 1 or more: 8 frames give Range(0, 7), while 1 or 0 frames give Range(0, 1) and not a
      // reversed range. The count is read after SetAsset so that it belongs to the new clip.
      clip->SetCurrentFrame(engine::random::Range(0, std::max(1, clip->FrameCount() - 1)));
    }
    if (auto* effect = attack ? attack->GetComponent<Vorlin::Module::Sound::SoundEffect>() : nullptr) {
      effect->soundKey = kind.soundKey;
    }
    engine::Transform* die = germ->transform()->Find("Die");
    if (auto* picture = die ? die->GetComponent<engine::SpriteRenderer>() : nullptr) {
      // A kind without a picture keeps the one from the template, as with the clip above.
      if (kind.die) picture->sprite = kind.die;
    }
  }
}

void DentalCare::InitFillers() {
  // Either the filler or the extract entry is shown on the panel, never both; InitExtract sets the
  // two the other way round.
  SetShown(fillerUI.Get(), true);
  SetShown(extractUI.Get(), false);
  _targetFillers.clear();
  if (const FillerGroup* group = FirstGroup(fillerGroups, DentistLobby::SelectCharacter)) {
    _targetFillers = group->fillers;
  }
  for (auto& hole : _targetFillers) {
    if (hole) PrepareTarget(hole.Get(), Data().fillerDuration, &DentalCare::OnFill);
  }
}

// ---------------------------------------------------------------- tools and panel

void DentalCare::InitToolRootState(engine::Transform* root, ETool tool) {
  if (!root) return;
  const size_t i = static_cast<size_t>(tool);
  // A tool past the end of toolInitState gets a default-built pose, so a short list changes the
  // look but doesn't read out of range.
  const ToolRootInitState pose = i < toolInitState.size() ? toolInitState[i] : ToolRootInitState{};
  root->SetLocalPosition(pose.localPosition);
  root->SetLocalEulerAngles(pose.localRotate);
  root->SetLocalScale(pose.localScale);
}

// Brings a tool in with 1 second of waiting and 1 second of travel, so onEnded runs about 2
// seconds after the call. _currentTool, _curTool and _particle change at once, while screen input
// stays off until the arrival.
void DentalCare::ShowTool(ETool tool, std::function<void()> onEnded) {
  VEM::PlaySound(this, "appear_tool");
  _currentTool = tool;
  SetScreenInteractable(false);
  const size_t index = static_cast<size_t>(tool);
  _curTool = index < tools.size() ? tools[index] : engine::Ref<engine::Transform>();
  _particle = ToolParticle(tool);
  for (size_t i = 0; i < tools.size(); ++i) {
    if (tools[i]) tools[i]->gameObject()->SetActive(i == index);
  }
  engine::Transform* t = _curTool.Get();
  if (!t) {
    engine::LogError("DentalCare: tool {} is missing", engine::Registry::EnumName(tool));
    // The callback runs even without a tool, and at once, so the chain of stages is still told.
    if (onEnded) onEnded();
    return;
  }
  t->SetPosition(TOOL_WAIT_POSITION);
  // The sequence runs on after this call returns, so its callback checks the Ref before touching
  // the component.
  engine::Ref<DentalCare> self(this);
  engine::Sequence::Create()
      .AppendInterval(1)
      .Append(engine::tween::Move(t, TOOL_WORK_POSITION, 1).SetEase(engine::Ease::OutBack))
      .AppendCallback([self, tool, onEnded = std::move(onEnded)] {
        if (!self) return;
        self->SetScreenInteractable(true);
        // Breathing starts only on arrival. PressCommon stops it and ReleaseCommon starts it
        // again.
        if (engine::Transform* root = self->ToolRoot(tool)) VEM::StartScaleLoop(root, 1.1f, 1);
        if (onEnded) onEnded();
      })
      .SetLink(self);
}

// Takes 1 second of travel and 1 second of pause, so onEnded comes about 2 seconds after the call.
// _currentTool keeps its value and screen input stays off; the callback has to bring the next tool
// or set None.
void DentalCare::HideTool(ETool tool, std::function<void()> onEnded) {
  VEM::PlaySound(this, "disappear_tool");
  SetScreenInteractable(false);
  const size_t index = static_cast<size_t>(tool);
  engine::Transform* t = index < tools.size() ? tools[index].Get() : nullptr;
  engine::Ref<DentalCare> self(this);
  // Both paths end here: a missing tool skips the travel but keeps the pause.
  auto after = [self, onEnded = std::move(onEnded)] {
    if (self) VEM::DelaySec(self.Get(), 1, onEnded);
  };
  if (!t) {
    after();
    return;
  }
  engine::Ref<engine::Transform> toolRef(t);
  engine::Sequence::Create()
      .Append(engine::tween::MoveY(t, TOOL_HIDE_Y, 1).SetEase(engine::Ease::InBack))
      .AppendCallback([toolRef, after] {
        if (toolRef) toolRef->gameObject()->SetActive(false);
        after();
      })
      .SetLink(self);
}

void DentalCare::SidePanelVisible(bool visible, std::function<void()> onEnded) {
  engine::Transform* panel = sidePanel.Get();
  if (!panel) {
    if (onEnded) onEnded();
    return;
  }
  // A slide still under way is killed first, or two tweens would pull at the same x. The goals are
  // absolute, so a slide broken off halfway still leads to the right place.
  engine::TweenManager::Kill(panel);
  auto move =
      engine::tween::MoveX(panel, visible ? _sidePanelOpenPosX : _sidePanelClosePosX, 0.3f).SetTag(panel);
  if (onEnded) move.OnComplete(std::move(onEnded));
}

// The tick appears when the panel has finished its 0.3 second slide, or at once if there is no
// panel. The follow-up runs right after the tick and doesn't wait for the sound to end.
void DentalCare::CheckPanel(int ui, std::function<void()> then) {
  engine::Ref<DentalCare> self(this);
  SidePanelVisible(true, [self, ui, then = std::move(then)] {
    if (!self) return;
    VEM::PlaySound(self.Get(), "check_tool_ui");
    const size_t i = static_cast<size_t>(ui);
    if (i < self->checkUI.size()) SetShown(self->checkUI[i].Get(), true);
    if (then) then();
  });
}

// ---------------------------------------------------------------- stages

void DentalCare::OnToolArrived(ETool tool) {
  const size_t i = static_cast<size_t>(tool);
  // The keys stand in the order of ETool's numbers, so a change to the enum must be matched there.
  // A number past the end plays nothing.
  if (i < kArrivalKeys.size()) VEM::PlaySound(this, kArrivalKeys[i]);
  if (i < toolUI.size() && toolUI[i]) VEM::ScaleUpDown(toolUI[i].Get(), 1.1f, 0.15f);
  if (tool == ETool::Extract) MolarLoose();
  if (!StageHasTargets(tool)) {
    // Nothing to treat would leave the visit waiting for ever: say so and move on.
    engine::LogError("DentalCare: patient {} has nothing for the {}; the stage is skipped",
                     engine::Registry::EnumName(DentistLobby::SelectCharacter),
                     engine::Registry::EnumName(tool));
    FinishStage(tool);
  }
}

// Asks whether targets exist, not whether their HP is left, so it can tell if a stage is worth
// starting but not if it is finished.
bool DentalCare::StageHasTargets(ETool tool) const {
  auto anyLive = [](const std::vector<engine::Ref<FlashObject>>& list) {
    return std::any_of(list.begin(), list.end(), [](const engine::Ref<FlashObject>& t) { return bool(t); });
  };
  switch (tool) {
    case ETool::Sterilizer: return anyLive(_targetGerms);
    case ETool::WaterFloss: return anyLive(_targetDirties);
    case ETool::Drill: return anyLive(_targetCavities);
    case ETool::Filler: return anyLive(_targetFillers);
    case ETool::Extract: return anyLive(_targetMolars);
    default: return true;
  }
}

void DentalCare::FinishStage(ETool tool) {
  const bool extract =
      DentistLobby::SelectCharacter == ECharacter::Ruvo || DentistLobby::SelectCharacter == ECharacter::Bima;
  switch (tool) {
    case ETool::Sterilizer: HandOver(tool, ETool::WaterFloss); break;
    case ETool::WaterFloss: HandOver(tool, ETool::Drill); break;
    case ETool::Drill: {
      const ETool next = extract ? ETool::Extract : ETool::Filler;
      // Unlike in HandOver, the panel opens while the tool is still leaving. The next tool arrives
      // about 4 seconds from here, 2 for HideTool and 2 for ShowTool.
      CheckPanel(UI_DRILL, nullptr);
      VEM::PlaySound(this, "patient");
      HideTool(tool, [this, next] { ShowTool(next, [this, next] { OnToolArrived(next); }); });
      break;
    }
    case ETool::Filler:
      HideTool(tool, [this] {
        CheckPanel(UI_FILLER, [this] {
          // None has no case in the screen handlers, so a press would only log an unknown tool;
          // the input is kept off along with it.
          _currentTool = ETool::None;
          SetScreenInteractable(false);
        });
        // The ending doesn't wait for the panel: its first line starts while the tick is still on
        // its way.
        StartRoutine(CEnding());
      });
      break;
    case ETool::Extract:
      // No molar to pull: straight on to the implants.
      HideTool(tool, [this] {
        _currentTool = ETool::None;
        StartImplants(0);
      });
      break;
    default: break;
  }
}

// The steps follow one another: 2 seconds for the tool to leave, 0.3 for the panel, 2 for the next
// tool, so the next stage opens after about 4.3 seconds. The finished tool's number is also the
// index of its tick, which ties the order of checkUI to ETool.
void DentalCare::HandOver(ETool finished, ETool next) {
  const int ui = static_cast<int>(finished);
  HideTool(finished, [this, ui, next] {
    CheckPanel(ui, [this, next] { ShowTool(next, [this, next] { OnToolArrived(next); }); });
  });
}

// ---------------------------------------------------------------- screen routing

void DentalCare::OnClickStartScreen() {
  _pressed = true;
  switch (_currentTool) {
    case ETool::Sterilizer: OnClickStartSterilizer(); break;
    case ETool::WaterFloss: OnClickStartWaterFloss(); break;
    case ETool::Drill: OnClickStartDrill(); break;
    case ETool::Filler: OnClickStartFiller(); break;
    case ETool::Extract: OnClickStartExtract(); break;
    default: LogUnknownTool(); break;
  }
}

void DentalCare::OnDragScreen() {
  switch (_currentTool) {
    case ETool::Sterilizer:
    case ETool::WaterFloss:
    case ETool::Drill:
    case ETool::Filler:
    case ETool::Extract: break;  // the tools follow the finger in the frame update
    default: LogUnknownTool(); break;
  }
}

void DentalCare::OnClickEndScreen() {
  _pressed = false;
  switch (_currentTool) {
    case ETool::Sterilizer: OnClickEndSterilizer(); break;
    case ETool::WaterFloss: OnClickEndWaterFloss(); break;
    case ETool::Drill: OnClickEndDrill(); break;
    case ETool::Filler: OnClickEndFiller(); break;
    case ETool::Extract: OnClickEndExtract(); break;
    default: LogUnknownTool(); break;
  }
}

void DentalCare::PressCommon() {
  VEM::PlaySound(this, "touch_tool");
  SidePanelVisible(false);
  if (engine::Transform* root = ToolRoot(_currentTool)) VEM::StopScaleLoop(root);
  // Keeping the gap stops the tool from jumping under the finger. With the tool at (0, 0) and the
  // finger at (1, -2) the offset is (-1, 2); when the finger reaches (2, 0), UpdateCommon puts the
  // tool at (1, 2).
  if (_curTool) _touchOffset = _curTool->Position() - FingerPosition();
}

void DentalCare::UpdateCommon() {
  engine::Transform* t = _curTool.Get();
  if (!t) return;
  // The offset isn't changed when the edge holds the tool back, so the tool is at its old distance
  // again once the finger returns.
  t->SetPosition(FingerPosition() + _touchOffset);
  BoundaryInScreen(t);
}

// The order matters: PressOff ends the shake, then Root gets its rest pose, and only then does
// breathing start, so that it swells from the rest scale.
void DentalCare::ReleaseCommon() {
  PressOff();
  engine::Transform* root = ToolRoot(_currentTool);
  InitToolRootState(root, _currentTool);
  if (root) VEM::StartScaleLoop(root, 1.1f, 1);
}

// Also used without a release, when OnGrabMolar takes the forceps away in mid-press.
void DentalCare::PressOff() {
  _pressed = false;
  if (_curTool) engine::TweenManager::Kill(_curTool.Get());
  HideParticle();
}

// Returns the first hit in list order, so where two targets overlap the earlier entry wins.
// Targets with HP 0 are passed over and can stay in the list. Depth plays no part, as only x and y
// are tested.
FlashObject* DentalCare::DetectTarget(Vec3 position,
                                      const std::vector<engine::Ref<FlashObject>>& targets) const {
  for (const auto& target : targets) {
    FlashObject* t = target.Get();
    if (!t || t->HP == 0) continue;
    engine::Collider* collider = t->CollisionCollider();
    if (collider && collider->OverlapPoint(engine::Vec2(position.x, position.y))) return t;
  }
  return nullptr;
}

// The limits lie evenly around zero, so the camera is taken to be centred on the world origin.
// With a horizontal limit of 8, x = 9.3 becomes 8 and x = -3 stays. Only the tool's own position
// is held, so its picture may reach past the edge.
void DentalCare::BoundaryInScreen(engine::Transform* target) const {
  if (!target) return;
  Vec3 p = target->Position();
  p.x = std::clamp(p.x, -_horizontalLimit, _horizontalLimit);
  p.y = std::clamp(p.y, -_verticalLimit, _verticalLimit);
  target->SetPosition(p);
}

// ---------------------------------------------------------------- ending

engine::Routine DentalCare::CEnding() {
  // PlaySound returns the length of the line, and each wait adds TALK_INTERVAL, so the lines
  // follow one another without overlap. The card comes up together with the thanks and stays until
  // the last sound is over.
  float length = VEM::PlaySound(this, "donehere");
  co_await engine::WaitSeconds(length + TALK_INTERVAL);
  if (resultUI) resultUI->Play();
  length = VEM::PlaySound(this, GetThanksKey());
  co_await engine::WaitSeconds(length + TALK_INTERVAL);
  length = VEM::PlaySound(this, "dental_success");
  co_await engine::WaitSeconds(length + TALK_INTERVAL);
  if (resultUI) resultUI->gameObject()->SetActive(false);
  engine::Ref<DentalCare> self(this);
  // The change of game happens in the fade's callback. Util isn't owned by this component, which
  // may be gone by then, hence the Ref.
  Util::Instance()->FadeOut(FADE_TIME_GAME, [self] {
    if (self) self->NextGame(nullptr, 0);
  });
}

// ---------------------------------------------------------------- registration

void DentalCare::Reflect(engine::TypeBuilder<DentalCare>& t) {
  // Lists what is set from outside. The running state, such as target lists, counts and the
  // current tool, is left out because Init and the stages build it anew.
  t.Base<GameBase>()
      .Field("data", &DentalCare::data)
      .Field("characterRoots", &DentalCare::characterRoots)
      .Field("screenInput", &DentalCare::screenInput)
      .Field("germDatas", &DentalCare::germDatas)
      .Field("germTemplates", &DentalCare::germTemplates)
      .Field("dirtyTemplates", &DentalCare::dirtyTemplates)
      .Field("cavityGroups", &DentalCare::cavityGroups)
      .Field("fillerGroups", &DentalCare::fillerGroups)
      .Field("molarGroups", &DentalCare::molarGroups)
      .Field("implantGroups", &DentalCare::implantGroups)
      .Field("toolInitState", &DentalCare::toolInitState)
      .Field("leftMolarDragGuide", &DentalCare::leftMolarDragGuide)
      .Field("rightMolarDragGuide", &DentalCare::rightMolarDragGuide)
      .Field("implantGuide", &DentalCare::implantGuide)
      .Field("tools", &DentalCare::tools)
      .Field("particles", &DentalCare::particles)
      .Field("molarPlaceLines", &DentalCare::molarPlaceLines)
      .Field("waterAim", &DentalCare::waterAim)
      .Field("sidePanel", &DentalCare::sidePanel)
      .Field("toolUI", &DentalCare::toolUI)
      .Field("checkUI", &DentalCare::checkUI)
      .Field("fillerUI", &DentalCare::fillerUI)
      .Field("extractUI", &DentalCare::extractUI)
      .Field("resultUI", &DentalCare::resultUI);
}
