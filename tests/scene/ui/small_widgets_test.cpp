// The small UI widgets as scene data places them: switches, icon panels, number tags and signs.
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "scene/behaviours/follow_behaviours.h"
#include "scene/ui/sign.h"
#include "scene/ui/small_widgets.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

namespace {

using ui_test::UiTest;

// The data starts in the on state, with On active and Off inactive. Two toggles follow, so each
// state is also reached by a toggle, and both children are checked every time: exactly one of the
// pair may be active.
TEST_F(UiTest, SwitchShowsOneOfItsObjectsAndTogglesBack) {
  auto* g = Build(R"({"name": "Sound", "components": [{"OnOffSwitch": {"onObj": {"ref": "Sound/On"},
      "offObj": {"ref": "Sound/Off"}}}], "children": [{"name": "On"}, {"name": "Off", "active": false}]})");
  auto* sw = g->GetComponent<OnOffSwitch>();
  sw->SetEnabled(true);
  EXPECT_TRUE(Child(g, "On")->ActiveSelf());
  EXPECT_FALSE(Child(g, "Off")->ActiveSelf());
  sw->Toggle();
  EXPECT_FALSE(sw->IsOn());
  EXPECT_FALSE(Child(g, "On")->ActiveSelf());
  EXPECT_TRUE(Child(g, "Off")->ActiveSelf());
  sw->Toggle();
  EXPECT_TRUE(sw->IsOn());
  EXPECT_TRUE(Child(g, "On")->ActiveSelf());
  EXPECT_FALSE(Child(g, "Off")->ActiveSelf());
}

class OnOffPanelTest : public UiTest {
 protected:
  // Builds a panel with four icon pairs. On and Off of a pair share the x position i and the name
  // "germ" plus i, so i = 1 gives On1 and Off1, both at (1, 0) and both listed as germ1. The On
  // icons start inactive and the Off icons active, so every pair begins switched off.
  engine::GameObject* MakePanel(bool shuffle) {
    std::string icons, on, off;
    for (int i = 0; i < 4; ++i) {
      const std::string n = std::to_string(i);
      // The comma goes before every entry but the first, since JSON allows no trailing comma.
      icons += std::string(i ? "," : "") + R"({"name": "On)" + n + R"(", "active": false, "position": [)" +
               n + R"(, 0]}, {"name": "Off)" + n + R"(", "position": [)" + n + R"(, 0]})";
      on += std::string(i ? "," : "") + R"({"name": "germ)" + n + R"(", "obj": {"ref": "Panel/On)" + n +
            R"("}})";
      off += std::string(i ? "," : "") + R"({"name": "germ)" + n + R"(", "obj": {"ref": "Panel/Off)" + n +
             R"("}})";
    }
    // Bg comes first among the children and is always there, so the fixed comma after it is valid.
    // References are paths from the root object, as in Panel/On0.
    return Build(R"({"name": "Panel", "components": [{"OnOffPanel": {"useSuffle": )" +
                 std::string(shuffle ? "true" : "false") + R"(, "bg": {"ref": "Panel/Bg"},
        "onIcons": [)" +
                 on + R"(], "offIcons": [)" + off + R"(]}}], "children": [{"name": "Bg"}, )" + icons + "]}");
  }
};

TEST_F(OnOffPanelTest, IconsTurnOnAndOffAloneWithAPulse) {
  // Without shuffling, index 2 stays the pair On2 and Off2, which the checks below rely on.
  engine::GameObject* g = MakePanel(false);
  auto* panel = g->GetComponent<OnOffPanel>();
  world_.RunFrames(1);
  EXPECT_EQ(panel->GetIconCount(), 4);
  panel->IconOn(2);
  EXPECT_TRUE(Child(g, "On2")->ActiveSelf());
  EXPECT_FALSE(Child(g, "Off2")->ActiveSelf());
  // 0.2 s in, the pulse is near its peak, with the icon at 1.25 and the background at 1.1. The
  // tolerance is loose because the sample falls on a whole frame. At 0.45 s the pulse is over, so
  // the scale must be 1 almost exactly.
  world_.RunSeconds(0.2f);
  EXPECT_NEAR(Child(g, "On2")->transform()->LocalScale().x, 1.25f, 0.02f);
  EXPECT_NEAR(Child(g, "Bg")->transform()->LocalScale().x, 1.1f, 0.02f);
  world_.RunSeconds(0.25f);
  EXPECT_NEAR(Child(g, "On2")->transform()->LocalScale().x, 1.0f, 1e-4f);
  panel->IconOff(2);
  // Icons can be chosen by name as well as by index: germ1 is pair 1, the only one left on once
  // pair 2 is off.
  panel->IconOn("germ1");
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(Child(g, "On" + n)->ActiveSelf(), i == 1) << "icon " << i;
    EXPECT_EQ(Child(g, "Off" + n)->ActiveSelf(), i != 1) << "icon " << i;
  }
  panel->IconOn(7);  // no such icon: a log line, nothing else
  EXPECT_TRUE(world_.Log().Contains("no icon 7"));
  world_.Log().Clear();
}

TEST_F(OnOffPanelTest, ShuffleKeepsEachOnAndOffPairTogether) {
  engine::GameObject* g = MakePanel(true);
  world_.RunFrames(1);
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    // Comparing the two halves of a pair holds for any order the shuffle produces, so the test
    // does not depend on the random seed.
    EXPECT_EQ(Child(g, "On" + n)->transform()->Position(), Child(g, "Off" + n)->transform()->Position());
  }
}

TEST_F(UiTest, NumberTagBounceAlwaysEndsHidden) {
  auto* g = Build(R"({"name": "Tag", "components": [
      {"NumberTag": {"image": {"ref": "Tag/Image"}, "numbers": ["sign/correct", "sign/wrong"]}},
      {"PositionFollow": {}}],
      "children": [{"name": "Image", "position": [0, 0.5, 0], "components": [{"SpriteRenderer": {}}]}]})");
  auto* tag = g->GetComponent<NumberTag>();
  auto* image = Child(g, "Image")->GetComponent<engine::SpriteRenderer>();
  // The index counts from zero, so 1 picks the second picture, sign/wrong.
  tag->Show(1);
  EXPECT_TRUE(image->enabled());
  EXPECT_EQ(image->sprite, tag->numbers[1]);
  tag->Action();
  world_.RunSeconds(0.4f);
  EXPECT_NEAR(image->transform()->LocalScale().x, 1.2f, 0.01f);
  tag->Show(0);  // a show during the bounce ...
  // Together with the 0.4 s above, 1.7 s have passed since Action, enough for the bounce to finish
  // and restore the scale.
  world_.RunSeconds(1.3f);
  EXPECT_FALSE(image->enabled()) << "... is hidden when the bounce ends";
  EXPECT_NEAR(image->transform()->LocalScale().x, 1.0f, 1e-4f);
  // Only indices 0 and 1 have pictures; 5 leaves a log line.
  tag->Show(5);
  EXPECT_TRUE(world_.Log().Contains("no picture for 5"));
  world_.Log().Clear();

  auto* leader = engine::GameObject::Create("Leader");
  leader->transform()->SetPosition({3, 1, 0});
  tag->SetFollowTarget(leader->transform());
  world_.RunFrames(1);
  // This is the Tag object's own position; the image sits 0.5 higher as its child.
  EXPECT_EQ(g->transform()->Position(), (engine::Vec3{3, 1, 0}));
}

TEST_F(UiTest, SignsLiveFourTenthsOfASecondAndKeepTheTemplateUntouched) {
  Sign* wrong = Sign::CreateSignObject(Sign::SIGN_TYPE::Wrong, true);
  ASSERT_NE(wrong, nullptr);
  Sign* right = Sign::CreateSignObject(Sign::SIGN_TYPE::Correct, false);
  ASSERT_NE(right, nullptr);
  engine::GameObject* wrongObj = wrong->gameObject();
  engine::GameObject* rightObj = right->gameObject();
  world_.RunFrames(1);
  auto* wr = wrongObj->GetComponent<engine::SpriteRenderer>();
  auto* rr = rightObj->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(wr->sprite, wrong->wrong);
  EXPECT_EQ(rr->sprite, right->correct) << "the first sign's kind did not leak into the template";
  world_.RunSeconds(0.2f);
  EXPECT_NEAR(rr->color.a, 1.0f, 1e-4f);
  // The two signs differ in the flag given at creation: the one made with true has moved off x =
  // 0, the one made with false must stay exactly there.
  EXPECT_LT(wrongObj->transform()->Position().x, 0.0f) << "the wrong sign jitters";
  EXPECT_EQ(rightObj->transform()->Position().x, 0.0f);
  world_.RunSeconds(0.1f);
  EXPECT_FALSE(rightObj->IsDestroyed()) << "fading out";
  world_.RunSeconds(0.15f);
  // The waits add up to 0.45 s plus one frame, just past the lifetime. Searching by name covers
  // both signs at once without reading the stored pointers.
  EXPECT_EQ(engine::GameObject::Find("Sign"), nullptr) << "both gone after 0.4 s, jitter and all";
}

}  // namespace
