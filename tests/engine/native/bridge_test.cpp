// Calls through the bridge: what reaches the plug-in, what comes back, and the defaults when
// the class, the object, the method or the result is not what the caller expects.
#include "engine/native/bridge.h"
#include "engine/native/fake_plugin.h"
#include "native_fixture.h"

#include <functional>
#include <stdexcept>

using namespace engine::native;
using nativetest::kAds;
using nativetest::kUtil;

namespace {

// The log checked throughout these tests belongs to the shared fixture.
class BridgeTest : public nativetest::NativeTest {};

TEST_F(BridgeTest, CallsReachThePluginWithClassMethodAndBoxedArguments) {
  auto fake = FakePlugin::InstallFor({kUtil, kAds});
  JavaObject util = JavaClass(kUtil).GetInstance();
  JavaObject ads = JavaClass(kAds).GetInstance();
  ASSERT_TRUE(util);
  EXPECT_EQ(ads.ClassName(), kAds);
  // Fetching the two objects is itself recorded as calls, so they are dropped here to let the
  // transcript start at init.
  fake->ClearCalls();

  util.Call("init", CurrentActivity());
  ads.Call("init", CurrentActivity(), false);
  const std::string unit = "unit/1";
  ads.Call("addBanner", unit);
  const char* missing = nullptr;
  // One call with each kind of argument. The transcript below shows the boxing: 2.5 arrives as a
  // float, 1 shifted by 40 as the long 1099511627776, a null text as an empty string, an object as
  // its class name, and an empty object as none.
  util.Call("mixed", std::string_view("view"), 7, 2.5, int64_t(1) << 40, true, missing, ads, JavaObject());

  EXPECT_EQ(fake->Transcript(),
            "Util.init(<activity>)|AdmobManager.init(<activity>, false)|AdmobManager.addBanner(\"unit/1\")|"
            "Util.mixed(\"view\", 7, 2.5f, 1099511627776L, true, \"\", <com.vorlin.plugin.AdmobManager>, <none>)");
  // Counting by method name alone covers both classes; passing a class narrows the result, as the
  // next two checks do.
  ASSERT_EQ(fake->CountOf("init"), 2);
  EXPECT_FALSE(fake->CallsOf("init", kUtil).front().isStatic);
  EXPECT_EQ(fake->CallsOf("init", kAds).front().args.size(), 2u);
  EXPECT_TRUE(log.Empty()) << log.All();
}

TEST_F(BridgeTest, ScriptedResultsComeBackAndAClassesOwnRuleWins) {
  auto fake = FakePlugin::InstallFor({kUtil, kAds});
  fake->On("getVersion").Returns(42);
  // The rule without a class still answers for the other class, so the same method gives 42 on one
  // object and 7 on the other.
  fake->On("getVersion", kAds).Returns(7);
  fake->On("isWifiConnected").Returns(true);
  fake->On("getContury").Returns(std::string("KR"));
  fake->On("ticks").Returns(int64_t(5'000'000'000));
  fake->On("small").Returns(3);  // an int read as a long widens
  fake->On("scale").Returns(0.5f);
  JavaObject util = JavaClass(kUtil).GetInstance();

  EXPECT_EQ(util.CallInt("getVersion"), 42);
  EXPECT_EQ(JavaClass(kAds).GetInstance().CallInt("getVersion"), 7);
  EXPECT_TRUE(util.CallBool("isWifiConnected"));
  EXPECT_EQ(util.CallString("getContury"), "KR");
  EXPECT_EQ(util.Call<int64_t>("ticks"), 5'000'000'000);
  EXPECT_EQ(util.Call<int64_t>("small"), 3);
  EXPECT_EQ(util.Call<float>("scale"), 0.5f);
  // A static call is answered by the same scripted rules as an instance call; only the recorded
  // flag tells them apart.
  EXPECT_EQ(JavaClass(kUtil).CallStatic<int>("getVersion"), 42);
  EXPECT_TRUE(fake->Calls().back().isStatic);
  EXPECT_TRUE(log.Empty()) << log.All();
}

// Each case reads a scripted result as a kind it is not; the caller gets the default.
TEST_F(BridgeTest, AResultOfTheWrongKindGivesTheDefaultWithALogLine) {
  auto fake = FakePlugin::InstallFor({kUtil});
  JavaObject util = JavaClass(kUtil).GetInstance();
  struct Case {
    Boxed scripted;
    std::function<bool(const JavaObject&)> readsDefault;
    const char* wanted;
  };
  // Results are not converted to fit. A 1 is no bool, a long is not narrowed to int even when the
  // value would fit, and an int is not turned into a float. Reading an int as a long is the one
  // widening these tests allow.
  const Case cases[] = {
      {std::string("12"), [](const JavaObject& o) { return o.CallInt("m") == 0; }, "expected int"},
      {1, [](const JavaObject& o) { return o.CallBool("m") == false; }, "expected bool"},
      {int64_t(1), [](const JavaObject& o) { return o.CallInt("m") == 0; }, "expected int"},
      {Boxed{}, [](const JavaObject& o) { return o.CallString("m").empty(); }, "expected string"},
      {2, [](const JavaObject& o) { return o.Call<float>("m") == 0.0f; }, "expected float"},
      {true, [](const JavaObject& o) { return !o.Call<JavaObject>("m"); }, "expected object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.scripted));
    fake->On("m").Returns(c.scripted);
    // Cleared for each case, so that the count of one below belongs to this case and not to an
    // earlier one.
    log.Clear();
    EXPECT_TRUE(c.readsDefault(util));
    EXPECT_EQ(log.Count(c.wanted), 1) << log.All();
  }
}

TEST_F(BridgeTest, UnknownClassesObjectsAndMethodsLogAndGiveDefaults) {
  auto fake = FakePlugin::InstallFor({kUtil});
  // A strict fake reports a method without a scripted rule as missing. Missing() does the same for
  // one named method.
  fake->SetStrict(true);
  fake->On("gone").Missing();

  JavaClass nobody("com.nobody.Missing");
  EXPECT_FALSE(nobody.Exists());
  JavaObject none = nobody.GetInstance();
  EXPECT_FALSE(none);
  EXPECT_TRUE(log.Has("no native class \"com.nobody.Missing\"")) << log.All();

  log.Clear();
  // Calls on an empty object and on the activity both end in the bridge: each logs a line and
  // gives the default of its result type.
  EXPECT_EQ(none.CallInt("getVersion"), 0);
  EXPECT_EQ(CurrentActivity().CallString("getPackageName"), "");
  EXPECT_EQ(log.Count("not a plug-in object"), 2) << log.All();

  log.Clear();
  JavaObject util = JavaClass(kUtil).GetInstance();
  EXPECT_TRUE(util);  // getInstance exists even on a strict fake
  EXPECT_EQ(util.CallInt("getVersion"), 0);
  EXPECT_FALSE(util.CallBool("gone"));
  util.Call("gone");
  EXPECT_EQ(log.Count("has no method \"getVersion\""), 1) << log.All();
  // Two lines, because a call that expects no result reports a missing method just like one that
  // does.
  EXPECT_EQ(log.Count("has no method \"gone\""), 2) << log.All();
}

TEST_F(BridgeTest, AMissingPluginObjectIsNoneWithoutAFault) {
  auto fake = FakePlugin::InstallFor({kUtil});
  fake->WithoutInstance();
  JavaObject util = JavaClass(kUtil).GetInstance();
  EXPECT_FALSE(util);
  // Checked before the next call, since calling through an empty object does log a line.
  EXPECT_TRUE(log.Empty()) << log.All();  // none is the plug-in's answer, not an error
  EXPECT_EQ(util.CallInt("getVersion"), 0);
  // The call on the empty object was answered by the bridge and did not reach the plug-in.
  EXPECT_EQ(fake->CountOf("getVersion"), 0);
}

TEST_F(BridgeTest, APluginThatThrowsIsALogLineAndTheDefault) {
  struct Throwing : Plugin {
    std::optional<Boxed> Call(const NativeCall& call) override {
      // The object has to exist before a call on it can fail, so getInstance answers and
      // everything else throws.
      if (call.method == "getInstance") return Boxed{InstanceToken{call.className}};
      throw std::runtime_error("jni exploded");
    }
  };
  Bridge::Register(kUtil, std::make_shared<Throwing>());
  JavaObject util = JavaClass(kUtil).GetInstance();
  // Starts at -1 so that the 0 checked below must have come from the call and not from the
  // variable's first value.
  int version = -1;
  EXPECT_NO_THROW(version = util.CallInt("getVersion"));
  EXPECT_EQ(version, 0);
  EXPECT_TRUE(log.Has("jni exploded")) << log.All();
}

TEST_F(BridgeTest, ObjectsOfAReplacedPluginStopAnswering) {
  auto first = FakePlugin::InstallFor({kUtil});
  first->On("getVersion").Returns(1);
  JavaObject old = JavaClass(kUtil).GetInstance();
  auto second = FakePlugin::InstallFor({kUtil});
  second->On("getVersion").Returns(2);

  // The old object is tied to the plug-in it came from. That plug-in is still alive here through a
  // local pointer, so being replaced in the registry is what counts. The call goes to neither
  // plug-in: passing it on to the new one would have given 2.
  EXPECT_EQ(old.CallInt("getVersion"), 0);
  EXPECT_TRUE(log.Has("plug-in is gone")) << log.All();
  EXPECT_EQ(first->CountOf("getVersion"), 0);
  EXPECT_EQ(second->CountOf("getVersion"), 0);
  EXPECT_EQ(JavaClass(kUtil).GetInstance().CallInt("getVersion"), 2);

  // Without a registered plug-in the class yields an empty object again.
  Bridge::Unregister(kUtil);
  EXPECT_FALSE(JavaClass(kUtil).GetInstance());
}

}  // namespace
