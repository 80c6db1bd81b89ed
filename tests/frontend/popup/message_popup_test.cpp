// The keyed message popups: the table's rows, the button order (the caller's action, then the
// close), the destroyed event, the fallback for an unknown key and the scale-in during a pause.
#include "popup_fixture.h"

#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <vector>

namespace popup_test {
namespace {

// Opens popups by key through PopupController and checks what the row's attributes make of them,
// how their buttons and the back key close them, and how they scale in. Two tests write their own
// popups.xml into the scratch content root, which is searched first; they do so before their first
// lookup, as the fixture has just emptied popupConfigs. Popups destroy themselves in the course of
// a test, so an engine::Ref is kept wherever the end of one has to be observed.
class MessagePopupTest : public PopupWorld {
 protected:
  // Measures the parent of the main text, since popupSize is expected to act on that body and not
  // on the popup's root object.
  static engine::Vec2 BodySize(Popup* p) {
    return p->mainText->transform()->Parent()->gameObject()->GetComponent<engine::ui::UIRect>()->Size();
  }
  // The popup's object bears the name of its template, so the name tells which one was chosen.
  static std::string TemplateOf(Popup* p) { return p->gameObject()->Name(); }
};

TEST_F(MessagePopupTest, RowsChooseTemplateSizeAndTexts) {
  // Besides a complete row, the table holds a zero size, a row with no attributes, a model name
  // that does not exist, a model given as a number, a number beyond the models and a font size
  // that is not a number.
  std::ofstream(ContentDir() / "resources" / "Xml" / "popups.xml") << R"(<?xml version="1.0" encoding="utf-8"?>
<data>
  <popup key="sized" popupModel="TwoButton" popupSize="600/400" mainWordKey="popup_game_quit" mainFontSize="51"
         btn1WordKey="btn_yes" btn2WordKey="btn_no"/>
  <popup key="zero" popupModel="OneButton" popupSize="0/0"/>
  <popup key="bare"/>
  <popup key="odd_model" popupModel="Sideways" popupSize="300"/>
  <popup key="number_model" popupModel="3"/>
  <popup key="out_of_range" popupModel="7" mainFontSize="big"/>
</data>)";
  // The template's own size, from a popup whose row leaves it alone.
  Popup* bare = PopupController::Instance()->GetPopupByKey("bare");
  // Measured and not written as a constant, so the fallback cases below still hold when the
  // template is resized.
  const engine::Vec2 templateSize = BodySize(bare);

  Popup* sized = PopupController::Instance()->GetPopupByKey("sized");
  EXPECT_EQ(TemplateOf(sized), "TwoButtonPopup");
  EXPECT_EQ(BodySize(sized), (engine::Vec2{600, 400}));
  EXPECT_EQ(sized->mainText->text, DataManager::GetWord("popup_game_quit", ELanguage::English));
  EXPECT_EQ(sized->mainText->fontSize, 51);
  EXPECT_EQ(sized->buttons[1]->GetComponentInChildren<engine::ui::Text>()->text, "No");

  // A size of "300" without a slash is read as width 300 and height 0, while "0/0" counts as no
  // size and leaves the template's own.
  struct Case { const char* key; const char* templateName; engine::Vec2 size; };
  for (const Case& c : {Case{"zero", "OneButtonPopup", templateSize}, Case{"bare", "OneButtonPopup", templateSize},
                        Case{"odd_model", "OneButtonPopup", {300, 0}}, Case{"number_model", "ScorePopup", {}},
                        Case{"out_of_range", "OneButtonPopup", templateSize}}) {
    SCOPED_TRACE(c.key);
    Popup* p = PopupController::Instance()->GetPopupByKey(c.key);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(TemplateOf(p), c.templateName);
    // An all-zero size marks a case whose size is not compared, here only number_model.
    if (c.size != engine::Vec2{}) EXPECT_EQ(BodySize(p), c.size);
  }
  // Odd attribute values fall back without an error in the log, unlike an unknown key.
  EXPECT_TRUE(World().Log().Errors().empty());
}

TEST_F(MessagePopupTest, AButtonRunsTheCallersActionThenClosesOnce) {
  Popup* popup = PopupController::Instance()->GetPopupByKey("game_quit");
  ASSERT_NE(popup, nullptr);
  std::vector<std::string> order;
  popup->SetButtonAction(0, [&] { order.push_back("action"); });
  popup->onPopupDestroyed.AddListener([&] { order.push_back("destroyed"); });
  // The raw pointer dangles once the popup is destroyed; the Ref turns false instead and can still
  // be asked.
  engine::Ref<Popup> ref(popup);
  World().RunFrames(12);  // scaled in
  TapUI(popup->buttons[0].Get());
  World().RunFrames(2);
  EXPECT_EQ(order, (std::vector<std::string>{"action", "destroyed"}));
  EXPECT_FALSE(ref);
}

TEST_F(MessagePopupTest, TheBackKeyPressesTheLastButton) {
  Popup* popup = PopupController::Instance()->GetPopupByKey("game_quit");
  std::vector<int> pressed;
  popup->SetButtonAction(0, [&] { pressed.push_back(0); });
  popup->SetButtonAction(1, [&] { pressed.push_back(1); });
  engine::Ref<Popup> ref(popup);
  World().RunFrames(2);
  // PressBack runs two frames, enough for the popup to act on the key and be gone by the checks
  // below.
  PressBack();
  EXPECT_EQ(pressed, std::vector<int>{1});
  EXPECT_FALSE(ref);
}

TEST_F(MessagePopupTest, AnUnknownKeyLogsAndShowsTheKeyWithOneButton) {
  Popup* popup = PopupController::Instance()->GetPopupByKey("no_such_popup");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(TemplateOf(popup), "OneButtonPopup");
  EXPECT_EQ(popup->mainText->text, "no_such_popup");
  EXPECT_TRUE(World().Log().Contains("no_such_popup", engine::LogLevel::Error));
  bool closed = false;
  popup->onPopupDestroyed.AddListener([&] { closed = true; });
  World().RunFrames(2);
  // Clicks by index and not by screen position, so there is no need to wait until the popup has
  // scaled in.
  popup->ClickButton(0);
  World().RunFrames(1);
  EXPECT_TRUE(closed);
}

TEST_F(MessagePopupTest, ScoreAndStars) {
  std::ofstream(ContentDir() / "resources" / "Xml" / "popups.xml")
      << R"(<data><popup key="score" popupModel="Score"/></data>)";
  auto* score = dynamic_cast<Popup_Score*>(PopupController::Instance()->GetPopupByKey("score"));
  ASSERT_NE(score, nullptr);
  // The score is padded with zeros to three digits, so 7 becomes "007"; a longer one such as 1234
  // is not cut.
  score->SetScore(7);
  EXPECT_EQ(score->scoreText->text, "007");
  score->SetScore(1234);
  EXPECT_EQ(score->scoreText->text, "1234");
  score->SetStar(2);
  ASSERT_EQ(score->stars.size(), 3u);
  EXPECT_TRUE(score->stars[0]->ActiveSelf());
  EXPECT_TRUE(score->stars[1]->ActiveSelf());
  EXPECT_FALSE(score->stars[2]->ActiveSelf());
}

TEST_F(MessagePopupTest, APopupOpenedDuringAPauseScalesInFully) {
  GameManager::Instance()->Pause();
  ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
  Popup* popup = PopupController::Instance()->GetPopupByKey("game_quit");
  engine::Transform* panel = popup->transform()->Find("Panel");
  ASSERT_NE(panel, nullptr);
  World().RunFrames(2);
  // Still short of full size after two frames, which shows that the popup really animates and does
  // not just appear at its final scale.
  EXPECT_LT(panel->LocalScale().x, 0.99f);
  World().RunFrames(15);  // 0.5 s of real time
  EXPECT_FLOAT_EQ(panel->LocalScale().x, 1.0f);
  GameManager::Instance()->Resume();
}

}  // namespace
}  // namespace popup_test
