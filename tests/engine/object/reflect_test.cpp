// Field kinds read from scene data, their errors, operations by name, SendMessage, assets.
#include "engine/game_object.h"
#include "engine/reflect.h"
#include "engine/resources.h"
#include "object_fixture.h"
#include "test_types.h"

#include <nlohmann/json.hpp>

using namespace engine;
using objtest::Mood;
using objtest::Mover;

namespace {

// Gives the tests the registered types and a short way to run the field reader on a single Mover.
// The error count and the log recorder of the base class are checked side by side.
class ReflectTest : public objtest::ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    objtest::RegisterTestTypes();
  }
  // Reads `json` (the fields of one Mover) into m, resolving references against `roots`.
  int Read(Mover& m, const char* json) {
    // DataNode is given the address of the document, so the document has to stay alive until
    // ReadFields returns.
    auto doc = nlohmann::json::parse(json);
    // The file name and the object path become the start of each message, "test.json: Root: ". A
    // new context per call means that the returned count covers this call only.
    ReadContext ctx("test.json", true);
    ctx.SetObjectPath("Root");
    Registry::ReadFields(*Registry::Find<Mover>(), &m, DataNode(&doc), ctx);
    return ctx.ErrorCount();
  }
};

TEST_F(ReflectTest, EveryPlainFieldKindReads) {
  auto* m = GameObject::Create("a")->AddComponent<Mover>();
  // Several kinds accept more than one form: a Vec3 takes two numbers, a point may be a list or an
  // object with x and y, and a colour may be hex text, where FF 80 00 80 is red 255, green 128,
  // blue 0, alpha 128.
  EXPECT_EQ(Read(*m, R"({"loop": true, "count": -3, "speed": 2.5, "precise": 0.125, "label": "안녕",
                         "v2": [1, 2], "v3": [4, 5], "tint": "#FF800080", "area": [1, 2, 3, 4],
                         "mood": "Sad", "ids": [3, 1], "flags": [true, false, true],
                         "path": [{"at": [1, 1], "wait": 0.5}, {"at": {"x": 2, "y": 3}}]})"),
            0)
      << log.All();
  EXPECT_TRUE(m->loop);
  EXPECT_EQ(m->count, -3);
  EXPECT_EQ(m->speed, 2.5f);
  EXPECT_EQ(m->precise, 0.125);
  EXPECT_EQ(m->label, "안녕");
  EXPECT_EQ(m->v2, Vec2(1, 2));
  EXPECT_EQ(m->v3, Vec3(4, 5, 1));  // z kept from the default
  EXPECT_EQ(m->tint, Color::FromBytes(255, 128, 0, 128));
  EXPECT_EQ(m->area, Rect(1, 2, 3, 4));
  EXPECT_EQ(m->mood, Mood::Sad);
  EXPECT_EQ(m->ids, (std::vector<int>{3, 1}));
  EXPECT_EQ(m->flags, (std::vector<bool>{true, false, true}));
  ASSERT_EQ(m->path.size(), 2u);
  EXPECT_EQ(m->path[0].wait, 0.5f);
  EXPECT_EQ(m->path[1].at, Vec2(2, 3));
  // The second read goes into the same object and changes only the fields it names. 4.0 is
  // accepted for an int because nothing is lost.
  EXPECT_EQ(Read(*m, R"({"mood": 1, "count": 4.0})"), 0);  // enums by number; whole floats as ints
  EXPECT_EQ(m->mood, Mood::Happy);
  EXPECT_EQ(m->count, 4);
}

TEST_F(ReflectTest, WrongValuesAreOneLineEachAndKeepTheDefault) {
  struct Case {
    const char* json;
    const char* line;
  };
  // Some values are refused for their range, not their type: 99999999999 is above the largest
  // 32-bit int, 2147483647, and 1e39 is a valid double but beyond the largest float, about 3.4e38.
  // For list elements the message carries the index, as in ids[1] or path[0].
  const Case cases[] = {
      {R"({"count": 2.5})", "test.json: Root: count: expected a whole number, got 2.5"},
      {R"({"count": 99999999999})", "count: expected a whole number"},
      {R"({"loop": 1})", "loop: expected true or false, got 1"},
      {R"({"speed": "fast"})", "speed: expected a finite number, got \"fast\""},
      {R"({"speed": 1e39})", "speed: expected a finite number, got 1e+39"},
      {R"({"v2": [1, -1e300]})", "v2: expected [x, y], got [1,-1e+300]"},
      {R"({"label": 3})", "label: expected a string, got 3"},
      {R"({"v2": [1]})", "v2: expected [x, y], got [1]"},
      {R"({"v3": [1, 2, 3, 4]})", "v3: expected [x, y] or [x, y, z]"},
      {R"({"tint": "#GG0000"})", "tint: expected [r, g, b(, a)]"},
      {R"({"mood": "Grumpy"})", "mood: \"Grumpy\" is not a value of Mood (Calm, Happy, Sad)"},
      {R"({"mood": 3})", "mood: 3 is not a value of Mood"},
      {R"({"ids": [1, "x"]})", "ids[1]: expected a whole number, got \"x\""},
      {R"({"path": [{"at": [0, 0], "wiat": 1}]})", "path[0]: Waypoint has no field \"wiat\""},
      {R"({"path": {"at": [0, 0]}})", "path: expected a list"},
      {R"({"sped": 3})", "test.json: Root: Mover has no field \"sped\""},
      {R"({"target": "Root"})", "target: expected {\"ref\": \"Path/To/Object\"}"},
      {R"({"blob": 5})", "blob: expected a resource path, got 5"},
  };
  for (const Case& c : cases) {
    // Clearing the log and taking a new Mover for each case keeps the counts exact and the
    // defaults untouched by earlier cases.
    log.Clear();
    auto* m = GameObject::Create("a")->AddComponent<Mover>();
    EXPECT_EQ(Read(*m, c.json), 1) << c.json;
    EXPECT_EQ(log.Size(), 1u) << c.json << "\n" << log.All();
    EXPECT_TRUE(log.Has(c.line)) << c.json << "\nwanted: " << c.line << "\ngot: " << log.All();
    // These are the defaults of Mover. A refused value must leave its field as it was, neither
    // zeroed nor half converted.
    EXPECT_EQ(m->count, 0);
    EXPECT_EQ(m->speed, 1.0f);
    EXPECT_EQ(m->mood, Mood::Calm);
    EXPECT_EQ(m->label, "default");
  }
}

TEST_F(ReflectTest, DerivedTypesInheritFieldsAndOperations) {
  auto* f = GameObject::Create("f")->AddComponent<objtest::FastMover>();
  auto doc = nlohmann::json::parse(R"({"speed": 4, "boost": 3})");
  ReadContext ctx("test.json", true);
  // The fields are read by the derived type's entry, which also has to find "speed", a field of
  // Mover. The operations below are looked up the same way: Ping comes from Mover, Boost from
  // FastMover.
  Registry::ReadFields(*Registry::Find<objtest::FastMover>(), f, DataNode(&doc), ctx);
  EXPECT_EQ(ctx.ErrorCount(), 0);
  EXPECT_EQ(f->speed, 4.0f);
  EXPECT_EQ(f->boost, 3.0f);
  EXPECT_TRUE(Registry::Invoke(*f, "Ping", {}));
  EXPECT_TRUE(Registry::Invoke(*f, "Boost", {}));
  EXPECT_EQ(objtest::Joined(f->calls), "Ping Boost");
  EXPECT_TRUE(Registry::Find<objtest::FastMover>()->IsA(*Registry::Find<Mover>()));
}

TEST_F(ReflectTest, OperationsConvertTheirArgument) {
  GameObject* g = GameObject::Create("g");
  auto* m = g->AddComponent<Mover>();
  struct Case {
    const char* method;
    Value arg;
    bool ok;
  };
  // Conversions are allowed only where the value survives, so 3.0 becomes the int 3 while 3.5 is
  // refused. A number isn't turned into a string, and an operation without a parameter ignores
  // what it is given.
  const Case cases[] = {
      {"SetSpeed", 2, true},          // int widens to float
      {"SetCount", 3.0f, true},       // a whole float narrows to int
      {"SetCount", 3.5f, false},
      {"Say", std::string("hi"), true},
      {"Say", 1, false},
      {"SetLoop", true, true},
      {"Follow", Ref<Object>(g), true},
      {"Follow", Value{}, true},      // "none" is a valid object
      {"Follow", Ref<Object>(m), false},  // a component is not a GameObject
      {"Place", Vec3(1, 2, 3), true},
      {"SetMood", 5, true},
      {"Ping", std::string("ignored"), true},
      {"Missing", Value{}, false},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(Registry::Invoke(*m, c.method, c.arg, &error), c.ok) << c.method << " " << detail::DescribeValue(c.arg);
    // The error text is filled exactly when Invoke returns false.
    EXPECT_EQ(error.empty(), c.ok) << error;
  }
  // All cases ran on one object, so this is the list of the nine accepted calls in order. A
  // refused argument never reached its method.
  EXPECT_EQ(objtest::Joined(m->calls), "SetSpeed SetCount Say hi SetLoop Follow g Follow none Place SetMood Ping");
  EXPECT_EQ(m->mood, Mood::Sad);
  // Place was given (1, 2, 3) and the Vec2 field holds (1, 2): z is dropped.
  EXPECT_EQ(m->v2, Vec2(1, 2));
}

TEST_F(ReflectTest, SendMessageReachesEveryReceiver) {
  GameObject* g = GameObject::Create("AndroidManager");
  auto* a = g->AddComponent<Mover>();
  auto* b = g->AddComponent<objtest::FastMover>();
  // The message goes to each component on the object that has the operation, including one that
  // inherits it, as FastMover does with Say.
  g->SendMessage("Say", "hello");
  g->SendMessage("Ping", "unused");
  EXPECT_EQ(objtest::Joined(a->calls), "Say hello Ping");
  EXPECT_EQ(objtest::Joined(b->calls), "Say hello Ping");

  // The argument stays a string. "2" isn't parsed into a number, so SetSpeed refuses it with a log
  // line.
  g->SendMessage("SetSpeed", "2");
  EXPECT_TRUE(log.Has("Mover.SetSpeed does not take a string"));
  g->SendMessage("Nobody", "x");
  EXPECT_TRUE(log.Has("SendMessage \"Nobody\": no receiver on \"AndroidManager\""));
  g->SetActive(false);
  g->SendMessage("Say", "late");
  // Still the two entries "Say hello" and "Ping": an inactive object receives no messages.
  EXPECT_EQ(a->calls.size(), 2u);
}

TEST_F(ReflectTest, RegisteringTwiceIsHarmless) {
  const TypeInfo* before = Registry::Find("Mover");
  objtest::RegisterTestTypes();
  // The same address as before, so pointers to a TypeInfo held elsewhere stay valid after a
  // repeated registration.
  EXPECT_EQ(Registry::Find("Mover"), before);
  // The number of fields registered for Mover. It has to be updated when a field is added or
  // removed, and would double if a repeated registration appended them again.
  EXPECT_EQ(before->fields.size(), 20u);
  // A type keeps its first name. The second one is logged and not entered, so the lookup below
  // finds nothing.
  Registry::Register<Mover>("Walker");
  EXPECT_TRUE(log.Has("registered as \"Mover\" and \"Walker\""));
  EXPECT_EQ(Registry::Find("Walker"), nullptr);
}

TEST_F(ReflectTest, AssetsLoadOnceAndAMissingOneLogsOnce) {
  UseScratchContent();
  WriteFile("resources/blobs/one.blob", "x");
  int loads = 0;
  // A loader reports a missing asset by returning null. The counter goes up before the file check,
  // so failed attempts are counted too.
  Resources::RegisterLoader<objtest::Blob>([&](const std::string& path) -> std::shared_ptr<const objtest::Blob> {
    ++loads;
    if (!Resources::FindFile(path, {".blob"})) return nullptr;
    return std::make_shared<objtest::Blob>(objtest::Blob{path});
  });
  auto a = Resources::Load<objtest::Blob>("blobs/one");
  auto b = Resources::Load<objtest::Blob>("blobs/one");
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b);
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(Resources::Load<objtest::Blob>("blobs/two"));
  EXPECT_FALSE(Resources::Load<objtest::Blob>("blobs/two"));
  EXPECT_EQ(log.Count("resource \"blobs/two\""), 1);
  // A path that leaves the content root gives null without a call to the loader, as the final
  // count of loads shows.
  EXPECT_FALSE(Resources::Load<objtest::Blob>("../outside"));
  EXPECT_FALSE(Resources::FindFile("/etc/passwd", {""}));

  // Both handles have to go, since either one would keep the asset in use and UnloadUnused would
  // leave it alone.
  b.reset();
  a.reset();
  Resources::UnloadUnused();
  Resources::Load<objtest::Blob>("blobs/one");
  // The three calls are the first load of "one", the single attempt at "two" and the reload of
  // "one".
  EXPECT_EQ(loads, 3);  // reloaded once nobody held it (the missing path stays known)
}

TEST_F(ReflectTest, DataAssetsReadThroughTheRegistry) {
  UseScratchContent();
  WriteFile("resources/Data/Easy.json", R"({"type": "Tuning", "title": "쉬움", "level": 2,
                                            "route": [{"at": [1, 2]}]})");
  WriteFile("resources/Data/Wrong.json", R"({"type": "Mover", "title": "x"})");
  WriteFile("resources/Data/Refs.json", R"({"type": "Tuning", "route": [{"marker": {"ref": "A"}}]})");
  auto easy = Resources::LoadData<objtest::Tuning>("Data/Easy");
  ASSERT_TRUE(easy);
  EXPECT_EQ(easy->title, "쉬움");
  EXPECT_EQ(easy->level, 2);
  EXPECT_EQ(easy->route.at(0).at, Vec2(1, 2));
  // The same pointer, not just equal content.
  EXPECT_EQ(Resources::Load<objtest::Tuning>("Data/Easy"), easy);  // one cache for both ways in

  // A file of another type gives no asset at all, whereas a bad field inside a file of the right
  // type, as in Refs.json below, is logged and the rest is still returned.
  EXPECT_FALSE(Resources::LoadData<objtest::Tuning>("Data/Wrong"));
  EXPECT_TRUE(log.Has("Wrong.json: \"type\" must be \"Tuning\", got \"Mover\""));
  auto refs = Resources::LoadData<objtest::Tuning>("Data/Refs");
  ASSERT_TRUE(refs);
  EXPECT_TRUE(log.Has("Refs.json: route[0].marker: object references are not allowed here"));
}

}  // namespace
