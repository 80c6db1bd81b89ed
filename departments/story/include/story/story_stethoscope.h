#pragma once
// Story4, the doctor's office: after the greetings Zuna listens to Wexo with the stethoscope.
// The stethoscope shows under the finger while it is down; held on a spot of Wexo's body it
// fills the gauge, and a full gauge clears the spot with a star burst. Every spot needs a full
// hold of its own: lifting the finger, leaving the spot or sliding onto another spot empties the
// gauge and shows the unfinished spot's marker again. The gauge's sound plays only while the
// gauge shows. With every spot cleared the step goes on.
#include "engine/math.h"
#include "engine/physics/collider.h"
#include "engine/ui/slider.h"
#include "engine/transform.h"
#include "core/input/user_input.h"
#include "scene/flash/flash_object.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "story/story_data.h"
#include "story/story_step.h"

#include <memory>
#include <vector>

class Story4 : public StoryStep {
 public:
  using UserInput = Vorlin::Module::Input::UserInput;

  std::shared_ptr<const StoryData> data;
  engine::Ref<FlashObject> zuna;           // stills "intro", "listen"; "hello", "say"
  engine::Ref<FlashObject> tumbelAndWexo;  // "intro", "walk", "hello"; still "say_wexo"
  engine::Ref<engine::Transform> root;
  engine::Ref<engine::GameObject> dim;
  engine::Ref<UserInput> screenInput;
  engine::Ref<engine::GameObject> wexoBody;
  engine::Ref<engine::Transform> stethoscope;
  engine::Ref<engine::ui::Slider> stethoscopeGauge;
  engine::Ref<engine::GameObject> successEffect;
  std::vector<engine::Ref<engine::CircleCollider>> holdSpotList;  // first child: the marker

  static constexpr engine::Vec3 BG_ROOT_START_POSITION{-1.4f, 0, 0};
  static constexpr engine::Vec3 BG_ROOT_START_SCALE{1, 1, 1};
  static constexpr engine::Vec3 BG_ROOT_END_POSITION{3.9f, 0.85f, 0};
  static constexpr engine::Vec3 BG_ROOT_END_SCALE{1.2f, 1.2f, 1};
  static constexpr engine::Vec3 CHR_START_POSITION{6.42f, -1.94f, 0};
  static constexpr engine::Vec3 CHR_END_POSITION{0, -1.94f, 0};
  static constexpr float ZOOM_TIME = 3;

  void OnClickStartScreen();
  void OnDragScreen();
  void OnClickEndScreen();
  void SuccessStethoscope();

  engine::CircleCollider* DetectHoldSpot() const { return _detectHoldSpot.Get(); }
  bool GaugeShown() const { return _gaugeShown; }
  float GaugeValue() const { return _gaugeValue; }
  bool Succeeded() const { return _succeeded; }

  static void Reflect(engine::TypeBuilder<Story4>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  engine::Routine CSequence() override;

 private:
  const StoryData& Data() const;
  void SetGaugeShown(bool shown);
  void SetGaugeValue(float value);
  void ReleaseSpot();
  void CompleteSpot(engine::CircleCollider* spot);

  engine::Ref<engine::CircleCollider> _detectHoldSpot;
  float _gaugeValue = 0;
  bool _gaugeShown = false;
  bool _succeeded = false;
};
