#pragma once
// The tap-to-walk steps: Story1 walks Tumbel and Wexo to the hospital, Story6 to the pharmacy.
// Each tap sparkles where it lands and buys walkToHospitalDuration seconds of walking (a tap
// while walking fills the time up again, it does not add); the pair walks straight toward the
// end position at walkToHospitalSpeed and never past it, and the step goes on once it is there.
// While no time is left the pair stands and the tap hint shows.
#include "engine/math.h"
#include "core/input/user_input.h"
#include "scene/flash/flash_object.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "story/story_data.h"
#include "story/story_step.h"

#include <memory>

class StoryWalk : public StoryStep {
 public:
  using UserInput = Vorlin::Module::Input::UserInput;

  std::shared_ptr<const StoryData> data;
  engine::Ref<UserInput> screenInput;
  engine::Ref<FlashObject> character;  // "walk", "stop"
  engine::Ref<engine::GameObject> touchGuide;
  engine::Vec3 characterStartPosition;
  engine::Vec3 characterEndPosition;

  void OnClickStartScreen();

  float WalkTime() const { return _walkTime; }
  bool Walking() const { return _isWalking; }
  bool Goal() const { return _goal; }

  static void Reflect(engine::TypeBuilder<StoryWalk>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  const StoryData& Data() const;
  void SetScreenInteractable(bool interactable);
  engine::Routine CWaitGoal();

  float _walkTime = 0;
  bool _isWalking = false;
  bool _goal = false;
};

class Story1 : public StoryWalk {
 public:
  Story1();
  static void Reflect(engine::TypeBuilder<Story1>& t);

  static constexpr float ENTER_SPEED = 2;

 protected:
  engine::Routine CSequence() override;
};

class Story6 : public StoryWalk {
 public:
  Story6();
  static void Reflect(engine::TypeBuilder<Story6>& t);

 protected:
  engine::Routine CSequence() override;
};
