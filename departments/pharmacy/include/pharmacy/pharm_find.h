#pragma once
// PharmFind: the shelf search of a visit. The shelf is a scroll view of medicine buttons
// (FindTarget); the ones the prescription asks for are armed and the item finder's arrows point
// towards them while none is on screen. A tap on an asked one starts its medicine game over the
// dimmed shelf; when every asked medicine is made the step hands over to the ending.
//
// The first search of a scene load pans the shelf out and back once (taps are off meanwhile).
// While a medicine game runs, presses over the shelf reach the game's world inputs
// (InputManager::BlockUIIgnore) and the shelf takes no touches, so it cannot scroll away under
// the game. The lift of the UI block never outlives the search: disabling or destroying the step
// puts it back.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_raycaster.h"
#include "pharmacy/pharm_board.h"
#include "pharmacy/pharm_data.h"
#include "scene/flow/game_base.h"

class FindTarget;
class ItemFinder;

namespace pharmacy {

class MakeSyrup;
class MakePill;
class MakePillDozen;
class MakePowderPack;
class MakeVitamin;

class PharmFind : public GameBase {
 public:
  static constexpr float CAMERA_WORK_X = -660;  // shelf canvas units
  static constexpr float CAMERA_WORK_TIME = 2;
  static constexpr float DIM_ALPHA = 0.5f;
  static constexpr float DIM_TIME = 0.5f;
  static constexpr float MAKE_DELAY = 1;

  std::shared_ptr<const PharmData> data;
  engine::Ref<engine::GameObject> itemRoot;
  engine::Ref<engine::ui::UIRaycaster> uiGraphicRaycaster;
  engine::Ref<engine::SpriteRenderer> dim;
  engine::Ref<engine::ui::ScrollView> scroll;
  engine::Ref<ItemFinder> itemFinder;
  engine::Ref<MakeSyrup> syrup;
  engine::Ref<MakePill> pill;
  engine::Ref<MakePillDozen> pillDozen;
  engine::Ref<MakePowderPack> powderPack;
  engine::Ref<MakeVitamin> vitamin;

  void SetCorrect(std::vector<PharmBoard::Correct> correctList);
  void OnClickItem(FindTarget* targetItem);
  void Make(FindTarget* target);
  void MakeSyrupGame(SyrupColor color);
  void MakePillGame(PillColor color);
  void MakePowderPackGame(PowderPackColor color);
  void MakePillDozenGame(PillDozenColor color);
  void MakeVitaminGame(VitaminColor color);
  void MakeEnd();
  void ActiveTargets();
  void CameraWork(std::function<void()> onEnded);
  void ScrollEvent();

  // What the search stands at (tests and the play-through bot).
  const std::vector<PharmBoard::Correct>& CorrectData() const { return _correctDataList; }
  const std::vector<engine::Ref<FindTarget>>& CorrectTargets() const { return _correctTargetList; }
  bool CameraWorking() const { return _cameraWorking; }
  // Between a tap on an asked item and the end of its game's dim fade.
  bool Making() const { return _making; }

  static void Reflect(engine::TypeBuilder<PharmFind>& t);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  const PharmData& Data() const;
  void SetRaycaster(bool on);
  void FadeDim(float alpha, std::function<void()> onComplete);
  void LiftUIBlock(bool lift);
  void RemoveClickHandlers();

  std::vector<PharmBoard::Correct> _correctDataList;
  std::vector<engine::Ref<FindTarget>> _correctTargetList;
  std::vector<std::pair<engine::Ref<engine::ui::Button>, engine::ListenerId>> _clickHandlers;
  bool _cameraWorking = true;
  float _prevScrollX = 0;
  int _scrollDir = 0;
  bool _making = false;
  bool _liftedUIBlock = false;
};

}  // namespace pharmacy
