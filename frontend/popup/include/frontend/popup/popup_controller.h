#pragma once
// The keyed message popups: the table "Xml/popups" says, for each key, which template to build,
// its size, its main text and button captions (word keys of "Xml/words") and the main text's font
// size. PopupController::GetPopupByKey builds one; the caller then attaches actions to its
// buttons. Every button runs the caller's actions and then closes the popup; closing raises
// onPopupDestroyed once.
//
//   Popup* popup = PopupController::Instance()->GetPopupByKey("game_quit");
//   popup->SetButtonAction(0, [] { ... });
//   popup->onPopupDestroyed.AddListener([] { ... });
//
// An unknown key logs an error and builds a one-button popup that shows the key, so a caller
// never gets nothing while the templates are in place.
#include "core/data/xml_readable_data.h"
#include "core/persistent_singleton.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/reflect.h"
#include "engine/resources.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

enum class EPopupModel : int { OneButton = 0, TwoButton = 1, InternetDisconnect = 2, Score = 3, ScoreAgain = 4 };

struct PopupData : IXmlReadableData {
  std::string key;
  EPopupModel popupModel = EPopupModel::OneButton;
  engine::Vec2 popupSize;
  std::string mainWordKey;
  int mainFontSize = 0;
  std::string btn1WordKey;
  std::string btn2WordKey;

  bool Initialize(const XmlAttributes& attributes) override;
};

class Popup : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> mainText;
  engine::Ref<engine::ui::Text> errorCode;
  std::vector<engine::Ref<engine::ui::Button>> buttons;
  engine::Event<> onPopupDestroyed;

  void SetButtonAction(int btnIndex, std::function<void()> action);
  void SetButtonText(int btnIndex, const std::string& text);
  void SetMainText(const std::string& text);
  void SetMainTextFontSize(int fontSize);
  void SetSize(float width, float height);
  void SetSize(engine::Vec2 size);
  void SetErrorCode(const std::string& strError);
  void ClickButton(int btnIndex);
  // The back key's action on a popup: the last button (the cancel of a two-button popup).
  void ClickLastButton();
  void ClosePopup();

  static void Reflect(engine::TypeBuilder<Popup>& t);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::ui::Button* ButtonAt(int btnIndex, const char* what) const;
  bool closing_ = false;
};

class Popup_Score : public Popup {
 public:
  std::vector<engine::Ref<engine::GameObject>> stars;
  engine::Ref<engine::ui::Text> scoreText;
  std::string scoreFormat = "000";

  void SetScore(int score);
  void SetStar(int starCount);

  static void Reflect(engine::TypeBuilder<Popup_Score>& t);
};

// Scales its object in from 0.7 each time it is enabled, on unscaled time. The popups' panels
// carry it (a canvas root places itself, so the panel is what grows).
class PopupScaleAnimation : public engine::Component {
 public:
  static void Reflect(engine::TypeBuilder<PopupScaleAnimation>&) {}

 protected:
  void OnEnable() override;
};

// The scale-in of the message popups: 0.7 to 1 over 0.3 s, out-back, on unscaled time.
void PlayPopupScaleIn(engine::Transform* t);

class PopupController : public PersistentSingleton<PopupController> {
 public:
  static inline std::unordered_map<std::string, PopupData> popupConfigs;

  std::shared_ptr<const engine::Template> oneButtonPopupTemplate, twoButtonPopupTemplate, internetPopupTemplate,
      scoreTemplate, scoreAgainTemplate;

  // The new popup, or null when its template is missing (logged).
  Popup* GetPopupByKey(const std::string& key);

  static const char* TemplateName(EPopupModel model);
  static void Reflect(engine::TypeBuilder<PopupController>&) {}

 protected:
  void OnCreate() override;

 private:
  std::shared_ptr<const engine::Template> TemplateOf(EPopupModel model) const;
};
