// The consent's OK: enabled exactly when both toggles are on, from any start, and pressed once.
#include <fmt/format.h>

#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "frontend/intro/popup_policy.h"
#include "front_world.h"
#include "scene/flow/loading.h"
#include "scene/flow/scene_load_manager.h"

namespace front_test {
namespace {

// Builds a small consent page from JSON and drives its toggles and OK button by direct calls, with
// no touches. The starting toggle states go into the JSON, PopupPolicy gets its controls by path,
// and the tests then reach them through that component. Each build is followed by one frame before
// the page is read. The second test follows OK through the stored preference to the loaded lobby.
std::string PolicyJson(bool serviceOn, bool policyOn) {
  // Doubled braces come out as single ones: "Service", "Toggle" and "isOn": true give {"name":
  // "Service", "components": [{"UIRect": {}}, {"Toggle": {"isOn": true}}]}. Empty fields leave {},
  // as for the buttons.
  auto control = [](const char* name, const char* kind, const std::string& fields) {
    return fmt::format(R"({{"name": "{}", "components": [{{"UIRect": {{}}}}, {{"{}": {{{}}}}}]}})", name, kind, fields);
  };
  // The refs are paths from the root's name, so a child renamed below must be renamed in its ref
  // too. A bool formats as true or false, which is valid JSON as it stands.
  return fmt::format(
      R"({{"name": "Policy", "components": [
           {{"Canvas": {{"renderMode": "ScreenSpaceOverlay"}}}}, {{"UIRaycaster": {{}}}},
           {{"PopupPolicy": {{"service": {{"ref": "Policy/Service", "component": "Toggle"}},
                              "policy": {{"ref": "Policy/Privacy", "component": "Toggle"}},
                              "serviceRead": {{"ref": "Policy/ReadService", "component": "Button"}},
                              "policyRead": {{"ref": "Policy/ReadPrivacy", "component": "Button"}},
                              "btnOk": {{"ref": "Policy/OK", "component": "Button"}}}}}}],
          "children": [{}, {}, {}, {}, {}]}})",
      control("Service", "Toggle", fmt::format(R"("isOn": {})", serviceOn)),
      control("Privacy", "Toggle", fmt::format(R"("isOn": {})", policyOn)), control("ReadService", "Button", ""),
      control("ReadPrivacy", "Button", ""), control("OK", "Button", ""));
}

using ConsentTest = FrontWorld;

TEST_F(ConsentTest, OkFollowsBothTogglesWhateverTheyStartAs) {
  struct Step {
    int toggle;  // 0 the terms, 1 the privacy policy
    bool on;
    bool okAfter;
  };
  struct Case {
    bool serviceOn, policyOn, okAtStart;
    std::vector<Step> steps;
  } cases[] = {
      {false, false, false, {{0, true, false}, {0, false, false}, {0, true, false}, {1, true, true}, {1, false, false}}},
      {true, false, false, {{1, true, true}, {0, false, false}, {0, true, true}}},
      {true, true, true, {{0, false, false}, {0, true, true}, {1, false, false}}},
      // A repeated event without a change counts nothing twice.
      {false, false, false, {{0, true, false}, {0, true, false}, {1, true, true}, {1, true, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("start {} {}", c.serviceOn, c.policyOn));
    engine::GameObject* root = world_->Build(PolicyJson(c.serviceOn, c.policyOn));
    world_->RunFrames(1);
    auto* policy = root->GetComponent<PopupPolicy>();
    EXPECT_EQ(policy->btnOk->Interactable(), c.okAtStart);
    for (const Step& s : c.steps) {
      engine::ui::Toggle* t = s.toggle == 0 ? policy->service.Get() : policy->policy.Get();
      // Raises the event without a change. In the last case the terms toggle reports true twice
      // while the privacy toggle is off; an OK that counted events would reach two and open, so
      // okAfter stays false there.
      if (t->IsOn() == s.on) t->onValueChanged.Invoke(s.on);  // the same value once more
      else t->SetIsOn(s.on);
      EXPECT_EQ(policy->btnOk->Interactable(), s.okAfter) << "toggle " << s.toggle << " -> " << s.on;
    }
    // Each case builds a root of the same name, so the old page gets a frame to go before the next
    // one is built.
    engine::Destroy(root);
    world_->RunFrames(1);
  }
}

TEST_F(ConsentTest, OkTwiceStoresOnceAndLoadsTheLobbyOnce) {
  engine::GameObject* root = world_->Build(PolicyJson(true, true));
  world_->RunFrames(1);
  auto* policy = root->GetComponent<PopupPolicy>();
  // Compared as a difference, so loads requested before this test do not matter.
  const int loadsBefore = SceneLoadManager::Instance()->LoadRequestCount();
  policy->btnOk->Press();
  policy->btnOk->Press();
  // Read before any frame has run: the press itself must store the consent.
  EXPECT_EQ(engine::Prefs::Shared().GetInt("privacy_policy"), 1);
  EXPECT_TRUE(Loading::currentLoadingObject);
  world_->RunSeconds(0.1f);
  // A third press with the load under way. It goes through the old page's pointer, so the page
  // must still exist 0.1 s after the first press.
  policy->btnOk->Press();
  ASSERT_TRUE(WaitForScene("Lobby"));
  EXPECT_EQ(SceneLoadManager::Instance()->LoadRequestCount(), loadsBefore + 1);
  EXPECT_FALSE(Loading::currentLoadingObject) << "the overlay goes with the load";
}

}  // namespace
}  // namespace front_test
