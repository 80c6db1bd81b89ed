/*
 * Provides data types, components and an enum that tests read from JSON and drive through
 * operations called by name. A static Reflect lists a type's fields and operations, and
 * RegisterTestTypes enters the reflected types in the registry, which has to happen before a test
 * reads or looks one up. Results are checked through traces: Mover keeps one per object in calls,
 * while Probe and Seeker write to statics that live on between tests and have to be reset there.
 */
#pragma once
// Registered types the reflection and scene tests share.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/reflect.h"

#include <memory>
#include <string>
#include <vector>

namespace objtest {

// The values jump from 1 to 5, so a number such as 3 lies within the range but is not a Mood;
// reading has to check against the registered values.
enum class Mood { Calm, Happy, Sad = 5 };

// Used in lists by both Mover and Tuning, so the same marker field is resolved in a scene but
// refused in a data asset.
struct Waypoint {
  engine::Vec2 at;
  float wait = 0;
  engine::Ref<engine::GameObject> marker;
  static void Reflect(engine::TypeBuilder<Waypoint>& t) {
    t.Field("at", &Waypoint::at).Field("wait", &Waypoint::wait).Field("marker", &Waypoint::marker);
  }
};

// A plain data asset.
struct Tuning {
  std::string title;
  int level = 1;
  std::vector<Waypoint> route;
  static void Reflect(engine::TypeBuilder<Tuning>& t) {
    t.Field("title", &Tuning::title).Field("level", &Tuning::level).Field("route", &Tuning::route);
  }
};

// An asset type with its own loader.
struct Blob {
  std::string path;
};

// Gathers many field kinds in one component. Tests compare the defaults of count, speed, label,
// mood and v3, so changing one of those here breaks them.
class Mover : public engine::Component {
 public:
  bool loop = false;
  int count = 0;
  float speed = 1;
  double precise = 0;
  std::string label = "default";
  engine::Vec2 v2;
  // Not zero, so a list of two numbers shows whether z was kept (1) or cleared (0).
  engine::Vec3 v3{1, 1, 1};
  engine::Color tint;
  engine::Rect area;
  Mood mood = Mood::Calm;
  std::vector<int> ids;
  std::vector<bool> flags;
  std::vector<Waypoint> path;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Mover> peer;
  engine::Ref<engine::Component> anyComponent;
  engine::Event<> onArrive;
  engine::Event<float> onProgress;
  std::shared_ptr<const Blob> blob;
  std::shared_ptr<const Tuning> tuning;

  // Operations scene data and SendMessage call by name.
  std::vector<std::string> calls;
  // An operation adds its entry only when it really runs, so a refused argument leaves no trace in
  // calls.
  void Ping() { calls.push_back("Ping"); }
  void SetSpeed(float s) { speed = s, calls.push_back("SetSpeed"); }
  void SetCount(int c) { count = c, calls.push_back("SetCount"); }
  void Say(const std::string& s) { calls.push_back("Say " + s); }
  void SetLoop(bool b) { loop = b, calls.push_back("SetLoop"); }
  // Null is a valid argument and is written as "none".
  void Follow(engine::GameObject* g) { calls.push_back(std::string("Follow ") + (g ? g->Name() : "none")); }
  void Place(engine::Vec2 p) { v2 = p, calls.push_back("Place"); }
  void SetMood(Mood m) { mood = m, calls.push_back("SetMood"); }

  // calls is not listed, so it is neither read from JSON nor copied to a clone. A new field here
  // changes the count of 20 that the registration test expects.
  static void Reflect(engine::TypeBuilder<Mover>& t) {
    t.Field("loop", &Mover::loop).Field("count", &Mover::count).Field("speed", &Mover::speed)
        .Field("precise", &Mover::precise).Field("label", &Mover::label).Field("v2", &Mover::v2)
        .Field("v3", &Mover::v3).Field("tint", &Mover::tint).Field("area", &Mover::area).Field("mood", &Mover::mood)
        .Field("ids", &Mover::ids).Field("flags", &Mover::flags).Field("path", &Mover::path)
        .Field("target", &Mover::target).Field("peer", &Mover::peer).Field("anyComponent", &Mover::anyComponent)
        .Field("onArrive", &Mover::onArrive).Field("onProgress", &Mover::onProgress).Field("blob", &Mover::blob)
        .Field("tuning", &Mover::tuning);
    t.Method("Ping", &Mover::Ping).Method("SetSpeed", &Mover::SetSpeed).Method("SetCount", &Mover::SetCount)
        .Method("Say", &Mover::Say).Method("SetLoop", &Mover::SetLoop).Method("Follow", &Mover::Follow)
        .Method("Place", &Mover::Place).Method("SetMood", &Mover::SetMood);
  }
};

class FastMover : public Mover {
 public:
  float boost = 2;
  void Boost() { calls.push_back("Boost"); }
  // Base brings in what Mover lists, so only the additions stand here.
  static void Reflect(engine::TypeBuilder<FastMover>& t) {
    t.Base<Mover>().Field("boost", &FastMover::boost).Method("Boost", &FastMover::Boost);
  }
};

// Counts its hooks; registered so scenes can hold it.
class Probe : public engine::Component {
 public:
  engine::Ref<engine::GameObject> buddy;
  static inline std::vector<std::string> log;
  static void Reflect(engine::TypeBuilder<Probe>& t) { t.Field("buddy", &Probe::buddy); }

 protected:
  void OnCreate() override { log.push_back(Name() + ":create"); }
  void OnEnable() override { log.push_back(Name() + ":enable"); }
  void OnStart() override { log.push_back(Name() + ":start"); }
  void OnDestroy() override { log.push_back(Name() + ":destroy"); }
  // ticks is not a registered field, so it reaches the copy only through this hook. The cast is
  // valid only while the original is a Probe.
  void OnCloned(const engine::Component& original) override {
    ticks = static_cast<const Probe&>(original).ticks;
    log.push_back(Name() + ":cloned");
  }

 public:
  int ticks = 0;  // run-time state, not scene data
};

// Looks for a Mover from its creation handler.
class Seeker : public engine::Component {
 public:
  static inline Mover* found = nullptr;

 protected:
  void OnCreate() override { found = engine::GameObject::FindObjectOfType<Mover>(); }
};

inline void RegisterTestTypes() {
  using engine::Registry;
  Registry::Register<Waypoint>("Waypoint");
  Registry::Register<Tuning>("Tuning");
  Registry::Register<Mover>("Mover");
  Registry::Register<FastMover>("FastMover");
  Registry::Register<Probe>("Probe");
  Registry::Register<Seeker>("Seeker");
  // Scene data may use these names, and the error for an unknown mood lists them.
  Registry::RegisterEnum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Happy", Mood::Happy}, {"Sad", Mood::Sad}});
}

}  // namespace objtest
