// Language widgets following a language switch: on an open page at once, on a hidden page when it
// opens, and the rectangle and font sizes of both languages.
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "scene/ui/language_widgets.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

namespace {

// Replaces the shared word table with two known rows, then builds widgets from scene JSON and
// switches the language under them. The table and the language are static state, so the
// constructor sets both before a test builds anything, and the destructor puts the table back.
// Active widgets are checked straight after SetLanguage with no frame run in between, so they have
// to update inside that call.
class LanguageWidgetsTest : public ui_test::UiTest {
 protected:
  LanguageWidgetsTest() {
    saved_ = DataManager::wordConfigs;
    DataManager::wordConfigs.clear();
    AddWord("title", "병원놀이", "Hospital", 40, 32, 300, 80);
    // Zero sizes stand for a row that gives no font size or box of its own.
    AddWord("nosize", "이", "This", 0, 0, 0, 0);
    GameManager::SetLanguageValue(ELanguage::Korean);
  }
  ~LanguageWidgetsTest() override { DataManager::wordConfigs = saved_; }

  // The width and height go into the English box only; a row filled here has no Korean box, so
  // Korean relies on the authored rectangle. Adding a key twice replaces the earlier row.
  static void AddWord(const std::string& key, std::string kor, std::string eng, int korSize, int engSize,
                      float w, float h) {
    WordData d;
    d.key = key;
    d.kor = std::move(kor);
    d.eng = std::move(eng);
    d.korSize = korSize;
    d.engSize = engSize;
    d.engWidth = w;
    d.engHeight = h;
    DataManager::wordConfigs[key] = d;
  }

  std::unordered_map<std::string, WordData> saved_;
};

TEST_F(LanguageWidgetsTest, WidgetsFollowASwitchAndHiddenPagesCatchUpWhenOpened) {
  engine::GameObject* root = Build(R"({"name": "Canvas", "children": [
      {"name": "Open", "components": [{"UIRect": {"sizeDelta": [200, 50]}}, {"Text": {"fontSize": 20}},
          {"TextByLanguage": {"key": "title"}}, {"FontSizeByLanguage": {"key": "title"}},
          {"RectSizeByLanguage": {"key": "title"}}]},
      {"name": "Hidden", "active": false, "components": [{"UIRect": {}}, {"Text": {}},
          {"TextByLanguage": {"key": "title"}}]},
      {"name": "Missing", "components": [{"UIRect": {}}, {"Text": {}}, {"TextByLanguage": {"key": "no_row"}}]},
      {"name": "Picture", "components": [{"SpriteRenderer": {}},
          {"UpdateSpriteByLanguage": {"korSprite": "sign/correct", "engSprite": "sign/wrong"}}]}]})");
  ASSERT_NE(root, nullptr);
  auto* open = Child(root, "Open");
  auto* text = open->GetComponent<engine::ui::Text>();
  auto* rect = open->GetComponent<engine::ui::UIRect>();
  auto* hidden = Child(root, "Hidden");
  auto* picture = Child(root, "Picture")->GetComponent<engine::SpriteRenderer>();
  auto* pictureSwap = Child(root, "Picture")->GetComponent<UpdateSpriteByLanguage>();

  // The third step is the one that needs the authored box to be remembered: a widget that only
  // wrote the table's size would stay at 300 by 80 after returning to Korean.
  struct Step {
    ELanguage language;
    const char* word;
    int fontSize;
    engine::Vec2 size;
  } steps[] = {
      {ELanguage::Korean, "병원놀이", 40, {200, 50}},   // as loaded: the authored box
      {ELanguage::English, "Hospital", 32, {300, 80}},  // the table's English box
      {ELanguage::Korean, "병원놀이", 40, {200, 50}},   // back to the authored box, not the English one
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    // Step 0 makes no switch, so it checks what the widgets set up by themselves on loading.
    if (i > 0) GameManager::SetLanguage(s.language);
    EXPECT_EQ(text->text, s.word) << "step " << i;
    EXPECT_EQ(text->fontSize, s.fontSize) << "step " << i;
    // The word's size goes into maxSize as well as fontSize, so both read 40 in Korean and 32 in
    // English.
    EXPECT_EQ(text->maxSize, s.fontSize) << "step " << i;
    EXPECT_EQ(rect->SizeDelta(), s.size) << "step " << i;
    EXPECT_EQ(picture->sprite,
              s.language == ELanguage::Korean ? pictureSwap->korSprite : pictureSwap->engSprite);
  }
  // A key with no row in the table shows the key itself rather than an empty text.
  EXPECT_EQ(Child(root, "Missing")->GetComponent<engine::ui::Text>()->text, "no_row");

  GameManager::SetLanguage(ELanguage::English);
  // The page has been inactive since it was built, so its text is still empty even after three
  // switches.
  EXPECT_EQ(hidden->GetComponent<engine::ui::Text>()->text, "") << "a hidden page is not updated ...";
  hidden->SetActive(true);
  EXPECT_EQ(hidden->GetComponent<engine::ui::Text>()->text, "Hospital") << "... until it opens";
  // The second round starts from a page that has already been open: it keeps the old word while
  // hidden and has to refresh on each opening, not just the first.
  hidden->SetActive(false);
  GameManager::SetLanguage(ELanguage::Korean);
  EXPECT_EQ(hidden->GetComponent<engine::ui::Text>()->text, "Hospital");
  hidden->SetActive(true);
  EXPECT_EQ(hidden->GetComponent<engine::ui::Text>()->text, "병원놀이");
  world_.Log().Clear();
}

TEST_F(LanguageWidgetsTest, AFontSizeOfZeroKeepsTheAuthoredSize) {
  engine::GameObject* g = Build(R"({"name": "Label", "components": [{"UIRect": {}},
      {"Text": {"fontSize": 26, "maxSize": 30}}, {"FontSizeByLanguage": {"key": "nosize"}}]})");
  auto* text = g->GetComponent<engine::ui::Text>();
  // The first check covers the Korean size on loading, the later ones the English size after a
  // switch; both are 0 in this row, so 26 and the separate maximum of 30 stay as authored.
  EXPECT_EQ(text->fontSize, 26);
  GameManager::SetLanguage(ELanguage::English);
  EXPECT_EQ(text->fontSize, 26);
  EXPECT_EQ(text->maxSize, 30);
}

TEST_F(LanguageWidgetsTest, DestroyedWidgetsStopListening) {
  engine::GameObject* g = Build(R"({"name": "Label", "components": [{"UIRect": {}}, {"Text": {}},
      {"TextByLanguage": {"key": "title"}}]})");
  // Counted after the build, so the label's own listener is included and exactly one has to go.
  const int before = GameManager::onLanguageChanged.ListenerCount();
  engine::Destroy(g);
  // A frame runs before the count, so the listener need not be gone the moment Destroy returns.
  world_.RunFrames(1);
  EXPECT_EQ(GameManager::onLanguageChanged.ListenerCount(), before - 1);
  GameManager::SetLanguage(ELanguage::English);  // reaches no freed widget
}

}  // namespace
