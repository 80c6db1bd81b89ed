#pragma once
// DentalCare: the treatment step of the dentist scene, for the patient DentistLobby chose. The
// child works with one tool at a time: sterilizer (germs), water floss (food dirt), drill
// (cavities), then the filler (holes) or, for the patients with loose molars, the forceps and
// the implants. A target is a FlashObject whose HP is 1 until treated; its hold Timer runs only
// while the tool's tip is over it, so the hold adds up over several touches, and the timer's end
// is the success. After the last stage the success card shows, the patient says thanks, the
// screen fades out and the step hands back to the lobby.
//
// The whole screen (screenInput) drives the tool in hand: a press keeps the tool's offset from
// the finger, each frame the tool follows the finger inside the visible world, and a release
// puts it down where it is. Between stages the screen takes no touches.
//
// Files: dental_care.cpp (set-up, tools, panel, routing, ending), dental_care_hold_tools.cpp
// (sterilizer, water floss, drill, filler), dental_care_extract.cpp (forceps, molars, implants).
#include "dentist/dentist_data.h"
#include "dentist/dentist_lobby.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/routine.h"
#include "scene/flow/game_base.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class DentistResult;
class FlashObject;
namespace engine {
class FrameClipAsset;
class GameObject;
class Sprite;
class Transform;
}  // namespace engine
namespace Vorlin::Module::Input {
class UserInput;
}

class DentalCare : public GameBase {
 public:
  using UserInput = Vorlin::Module::Input::UserInput;
  using ECharacter = DentistLobby::ECharacter;

  enum class ETool { Sterilizer = 0, WaterFloss = 1, Drill = 2, Filler = 3, Extract = 4, None = 5 };
  static constexpr int TOOL_COUNT = 5;

  struct ToolRootInitState {
    engine::Vec3 localPosition;
    engine::Vec3 localRotate;  // Euler angles, degrees
    engine::Vec3 localScale = engine::Vec3::One();
  };
  struct GermData {
    std::shared_ptr<const engine::FrameClipAsset> clipAsset;  // the attacking germ
    std::shared_ptr<const engine::Sprite> die;                // the dead germ
    std::string soundKey;                                     // its grumble
  };
  struct CavityGroup {
    ECharacter chr = ECharacter::Wexo;
    std::vector<engine::Ref<FlashObject>> cavities;
  };
  struct FillerGroup {
    ECharacter chr = ECharacter::Wexo;
    std::vector<engine::Ref<FlashObject>> fillers;
  };
  struct MolarGroup {
    ECharacter chr = ECharacter::Wexo;
    std::vector<engine::Ref<FlashObject>> molars;
  };
  struct ImplantGroup {
    ECharacter chr = ECharacter::Wexo;
    std::vector<engine::Ref<UserInput>> implants;
  };

  // ---- scene data ----
  std::shared_ptr<const DentistData> data;
  std::vector<engine::Ref<engine::GameObject>> characterRoots;  // one mouth per patient
  engine::Ref<UserInput> screenInput;
  std::vector<GermData> germDatas;
  std::vector<engine::Ref<FlashObject>> germTemplates;
  std::vector<engine::Ref<FlashObject>> dirtyTemplates;
  std::vector<CavityGroup> cavityGroups;
  std::vector<FillerGroup> fillerGroups;
  std::vector<MolarGroup> molarGroups;
  std::vector<ImplantGroup> implantGroups;
  std::vector<ToolRootInitState> toolInitState;  // by ETool
  engine::Ref<engine::GameObject> leftMolarDragGuide;
  engine::Ref<engine::GameObject> rightMolarDragGuide;
  engine::Ref<engine::GameObject> implantGuide;
  std::vector<engine::Ref<engine::Transform>> tools;             // by ETool, each with a child "Root"
  std::vector<engine::Ref<engine::GameObject>> particles;        // by ETool
  std::vector<engine::Ref<engine::GameObject>> molarPlaceLines;  // implant sockets
  engine::Ref<engine::GameObject> waterAim;
  engine::Ref<engine::Transform> sidePanel;
  std::vector<engine::Ref<engine::GameObject>> toolUI;   // by the UI_ indices
  std::vector<engine::Ref<engine::GameObject>> checkUI;  // by the UI_ indices
  engine::Ref<engine::GameObject> fillerUI;
  engine::Ref<engine::GameObject> extractUI;
  engine::Ref<DentistResult> resultUI;

  static constexpr int UI_STERILIZER = 0;
  static constexpr int UI_WATERFLOSS = 1;
  static constexpr int UI_DRILL = 2;
  static constexpr int UI_FILLER = 3;
  static constexpr int UI_EXTRACT = 4;

  // ---- shared operations ----
  void ShowTool(ETool tool, std::function<void()> onEnded);
  void HideTool(ETool tool, std::function<void()> onEnded);
  void SidePanelVisible(bool visible, std::function<void()> onEnded = nullptr);
  void InitToolRootState(engine::Transform* root, ETool tool);
  // The first target, in list order, that is still live and whose collider holds the point.
  FlashObject* DetectTarget(engine::Vec3 position,
                            const std::vector<engine::Ref<FlashObject>>& targets) const;
  // Keeps the target's pivot inside the visible world (z kept).
  void BoundaryInScreen(engine::Transform* target) const;
  void PressOff();
  std::string GetThanksKey() const;
  std::string GetPainfulKey() const;

  // ---- what a visit stands at (read by tests and the play-through bot) ----
  ETool CurrentTool() const { return _currentTool; }
  bool Pressed() const { return _pressed; }
  const std::vector<engine::Ref<FlashObject>>& TargetGerms() const { return _targetGerms; }
  const std::vector<engine::Ref<FlashObject>>& TargetDirties() const { return _targetDirties; }
  const std::vector<engine::Ref<FlashObject>>& TargetCavities() const { return _targetCavities; }
  const std::vector<engine::Ref<FlashObject>>& TargetFillers() const { return _targetFillers; }
  const std::vector<engine::Ref<FlashObject>>& TargetMolars() const { return _targetMolars; }
  const std::vector<engine::Ref<UserInput>>& TargetImplants() const { return _targetImplants; }
  int ExtractCount() const { return _extractCount; }
  int ImplantCount() const { return _implantCount; }
  int DragCount() const { return _dragCount; }
  float HorizontalLimit() const { return _horizontalLimit; }
  float VerticalLimit() const { return _verticalLimit; }

  static void Reflect(engine::TypeBuilder<DentalCare>& t);

  // Fixed layout of the tools and the panel.
  static constexpr engine::Vec3 TOOL_WAIT_POSITION{0, 10, 0};
  static constexpr engine::Vec3 TOOL_WORK_POSITION{0, 0, 0};
  static constexpr float TOOL_HIDE_Y = -12;
  static constexpr float SIDE_PANEL_HIDE_OFFSET = 3;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  const DentistData& Data() const;
  int Patient() const { return static_cast<int>(DentistLobby::SelectCharacter); }
  engine::Transform* ToolRoot(ETool tool) const;
  engine::GameObject* ToolParticle(ETool tool) const;
  engine::Vec3 FingerPosition() const;
  void SetScreenInteractable(bool interactable);
  void ShowParticleAt(engine::Vec3 position);
  void HideParticle();
  void ShakeTool();

  // Set-up of a visit.
  void Init();
  void InitState();
  void InitCharacter();
  std::vector<engine::Ref<FlashObject>> CloneTargets(const std::vector<engine::Ref<FlashObject>>& templates,
                                                     float duration, void (DentalCare::*onEnd)(FlashObject*));
  void PrepareTarget(FlashObject* target, float duration, void (DentalCare::*onEnd)(FlashObject*));
  void InitGerms();
  void InitDirties();
  void InitCavities();
  void ShuffleGerms();
  void InitFillers();
  void InitExtract();

  // Stages.
  void OnToolArrived(ETool tool);
  bool StageHasTargets(ETool tool) const;
  void FinishStage(ETool tool);
  void HandOver(ETool finished, ETool next);
  void CheckPanel(int ui, std::function<void()> then);

  // Screen routing.
  void OnClickStartScreen();
  void OnDragScreen();
  void OnClickEndScreen();
  void PressCommon();
  void UpdateCommon();
  void ReleaseCommon();
  void LogUnknownTool() const;

  // Hold tools (dental_care_hold_tools.cpp).
  void OnClickStartSterilizer();
  void UpdateSterilizer();
  void OnClickEndSterilizer();
  void ReleaseGerm();
  void OnDieGerm(FlashObject* germ);
  void ThrowOutGerm(FlashObject* germ);
  void StopAllGermAttackSound();
  void OnClickStartWaterFloss();
  void UpdateWaterFloss();
  void OnClickEndWaterFloss();
  void ReleaseDirty();
  void OnRemoveDirty(FlashObject* dirt);
  void StartScaleActionDirtyList();
  void StopScaleActionDirtyList();
  void OnClickStartDrill();
  void UpdateDrill();
  void OnClickEndDrill();
  void ReleaseCavity();
  void OnClearCavity(FlashObject* cavity);
  void StartScaleActionCavityList();
  void StopScaleActionCavityList();
  void OnClickStartFiller();
  void UpdateFiller();
  void OnClickEndFiller();
  void OnFill(FlashObject* filler);
  void ThrowOut(FlashObject* target, float turn);

  // Forceps, molars and implants (dental_care_extract.cpp).
  void OnClickStartExtract();
  void UpdateExtract();
  void OnClickEndExtract();
  void ReleaseMolar();
  void MolarLoose();
  void OnGrabMolar(FlashObject* molar);
  void OnClickStartMolar(FlashObject* molar);
  void OnClickEndMolar(FlashObject* molar);
  void OnDragMolar(FlashObject* molar);
  void UpdateDragMolar(FlashObject* molar, engine::Vec3 offset, engine::Vec3 axis);
  void PullMolar(FlashObject* molar, engine::Vec3 offset);
  void StartImplants(float delay);
  engine::Routine CImplantMolar();
  void OnClickStartImplant(UserInput* implant);
  void OnDragImplant(UserInput* implant);
  void OnClickEndImplant(UserInput* implant);

  engine::Routine CEnding();

  ETool _currentTool = ETool::None;
  std::vector<engine::Ref<FlashObject>> _targetGerms;
  engine::Ref<FlashObject> _hitGerm;
  std::vector<engine::Ref<FlashObject>> _targetDirties;
  engine::Ref<FlashObject> _hitDirty;
  std::vector<engine::Ref<FlashObject>> _targetCavities;
  engine::Ref<FlashObject> _hitCavity;
  std::vector<engine::Ref<FlashObject>> _targetFillers;
  engine::Ref<FlashObject> _filler;
  std::vector<engine::Ref<FlashObject>> _targetMolars;
  engine::Ref<FlashObject> _extractMolar;
  std::vector<engine::Ref<UserInput>> _targetImplants;
  engine::Ref<engine::Transform> _curTool;
  engine::Ref<engine::GameObject> _particle;
  bool _pressed = false;
  int _dieGermCount = 0;
  int _removeDirtyCount = 0;
  int _clearCavityCount = 0;
  int _fillCount = 0;
  int _dragCount = 0;
  float _dragDistance = 0;
  engine::Vec3 _prevDragPosition;
  engine::Vec3 _touchOffset;
  int _extractCount = 0;
  int _implantCount = 0;
  float _sidePanelOpenPosX = 0;
  float _sidePanelClosePosX = 0;
  float _verticalLimit = 5;
  float _horizontalLimit = 8.9f;
};
