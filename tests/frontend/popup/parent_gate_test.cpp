// The parental gate between the child and every outside link: the wrong colour never opens it,
// two seconds on the right one open the link once, closing it opens nothing.
#include "popup_fixture.h"

#include "core/native/native_manager.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "frontend/popup/parent_gate.h"

namespace popup_test {
namespace {

constexpr const char* kPage = "https://example.org/privacy_policy/terms_en.html";

class ParentGateTest : public PopupWorld {
 protected:
  // A web page behind the gate, as the lobby and the promotion client open one.
  ParentGate* OpenPage() {
    ParentGate* gate = ParentGate::OpenLink(
        [] { Vorlin::Module::Native::NativeManager::NativeBridge()->OpenWebView(kPage); }, [this] { ++closed; });
    World().RunFrames(12);  // scaled in
    return gate;
  }
  int Opened() const { return plugin_->CountOf("openWebView"); }
  void Hold(ParentGate* gate, int index, float seconds) {
    PressUI(gate->btns[index].Get());
    World().RunSeconds(seconds);
    World().Release();
  }
  int closed = 0;
};

TEST_F(ParentGateTest, TheWrongColourNeverOpens) {
  ParentGate* gate = OpenPage();
  ASSERT_NE(gate, nullptr);
  engine::Ref<ParentGate> ref(gate);
  for (int i = 0; i < 3; ++i) {
    if (i == gate->targetIndex) continue;
    Hold(gate, i, 3);
    EXPECT_EQ(gate->slider->Value(), 0.0f);
  }
  EXPECT_EQ(Opened(), 0);
  EXPECT_TRUE(ref);
  EXPECT_EQ(closed, 0);
}

TEST_F(ParentGateTest, HoldingTheRightColourTwoSecondsOpensTheLinkOnce) {
  ParentGate* gate = OpenPage();
  engine::Ref<ParentGate> ref(gate);
  const int target = gate->targetIndex;
  Hold(gate, target, 1.9f);  // let go too early: the charge starts over
  EXPECT_EQ(gate->slider->Value(), 0.0f);
  EXPECT_EQ(Opened(), 0);
  Hold(gate, target, 2.2f);
  World().RunFrames(2);
  ASSERT_EQ(Opened(), 1);
  const auto calls = plugin_->CallsOf("openWebView");
  const std::string* url = calls[0].Arg<std::string>(0);
  ASSERT_NE(url, nullptr);
  EXPECT_EQ(*url, kPage);
  EXPECT_FALSE(ref);
  EXPECT_EQ(closed, 1);
}

TEST_F(ParentGateTest, ASecondFingerOnTheRightColourDoesNotCountWhileOneIsHeld) {
  ParentGate* gate = OpenPage();
  const int target = gate->targetIndex;
  gate->OnButtonPressed((target + 1) % 3);
  gate->OnButtonPressed(target);  // ignored: a button is already held
  World().RunSeconds(2.5f);
  EXPECT_EQ(Opened(), 0);
  EXPECT_FALSE(gate->IsCharging());
}

TEST_F(ParentGateTest, ClosingTheGateOpensNothing) {
  for (bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "back key" : "close button");
    closed = 0;
    ParentGate* gate = OpenPage();
    engine::Ref<ParentGate> ref(gate);
    if (byBackKey) PressBack();
    else TapUI(gate->transform()->Find("Panel/CloseButton"));
    World().RunSeconds(2.5f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Opened(), 0);
  }
}

TEST_F(ParentGateTest, TheTextNamesTheTargetColourInTheGamesLanguage) {
  ParentGate* gate = OpenPage();
  const auto& colour = ParentGate::kColours[gate->targetIndex];
  EXPECT_EQ(gate->text->text, std::string("Press the <color=#") + colour.hex + ">" + colour.english +
                                  "</color> Button for\n2 seconds to disable Kids Lock.");
  EXPECT_EQ(ParentGate::Instruction(2, true), "부모님 확인을 위해서\n<color=#6DAF1A>초록색</color> 버튼을 2초간 눌러주세요.");
}

}  // namespace
}  // namespace popup_test
