#pragma once
// The dialogue steps of the hospital story: the child watches and listens, and every line can be
// tapped away. Story0 opens the scene (music, the fade-in, Tumbel arrives for the coughing
// Wexo); Story2 is the reception, where Bima takes Wexo's temperature in the thermometer popup;
// Story3 the corridor; Story5 the diagnosis; Story7 the pharmacy counter; Story9 the dosage;
// Story10 the way home, which leaves for the dentist.
#include "engine/math.h"
#include "engine/transform.h"
#include "scene/flash/flash_object.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "story/story_step.h"

class Temperature;

class Story0 : public StoryStep {
 public:
  engine::Ref<FlashObject> wexo;  // "noway"
  engine::Ref<FlashObject> tumbel;
  engine::Vec3 tumbelShowPosition{3.65f, -2, 0};

  static void Reflect(engine::TypeBuilder<Story0>& t);

 protected:
  void OnStart() override;
  engine::Routine CSequence() override;

 private:
  bool _opened = false;
};

class Story2 : public StoryStep {
 public:
  engine::Ref<FlashObject> bima;           // "intro", "hello", "temperature", "finish"
  engine::Ref<FlashObject> tumbelAndWexo;  // "intro", "walk", "hello", "finish1", "finish2"
  engine::Ref<engine::Transform> root;     // the moving background
  engine::Ref<Temperature> temperature;

  static constexpr float BG_ROOT_END_X = 1.9f;
  static constexpr float PAIR_END_X = 1;
  static constexpr float WALK_TIME = 3;

  bool TemperatureDone() const { return _temperatureDone; }

  static void Reflect(engine::TypeBuilder<Story2>& t);

 protected:
  engine::Routine CSequence() override;

 private:
  bool _temperatureDone = false;
};

class Story3 : public StoryStep {
 public:
  engine::Ref<engine::Transform> tumbelAndWexo;

  static constexpr float moveEndX = -12;
  static constexpr float WALK_TIME = 12;

  static void Reflect(engine::TypeBuilder<Story3>& t);

 protected:
  engine::Routine CSequence() override;
};

class Story5 : public StoryStep {
 public:
  engine::Ref<FlashObject> zuna;  // "comfort", "happy"
  engine::Ref<FlashObject> wexo;  // "worry", still "happy"

  static void Reflect(engine::TypeBuilder<Story5>& t);

 protected:
  engine::Routine CSequence() override;
};

class Story7 : public StoryStep {
 public:
  engine::Ref<FlashObject> ruvo;           // "find", "hello", "listen"
  engine::Ref<FlashObject> tumbelAndWexo;  // "intro", "walk", "hello"
  engine::Ref<engine::Transform> root;

  static constexpr engine::Vec3 BG_ROOT_START_POSITION{-1.4f, 0, 0};
  static constexpr engine::Vec3 BG_ROOT_END_POSITION{1.4f, 0, 0};
  static constexpr engine::Vec3 CHR_START_POSITION{6.42f, -1.94f, 0};
  static constexpr engine::Vec3 CHR_END_POSITION{0.94f, -1.94f, 0};
  static constexpr float WALK_TIME = 2;

  static void Reflect(engine::TypeBuilder<Story7>& t);

 protected:
  engine::Routine CSequence() override;
};

class Story9 : public StoryStep {
 public:
  static void Reflect(engine::TypeBuilder<Story9>& t);

 protected:
  engine::Routine CSequence() override;
};

class Story10 : public StoryStep {
 public:
  static void Reflect(engine::TypeBuilder<Story10>& t);

 protected:
  engine::Routine CSequence() override;
};
