/*
 * Turns rows of the popup table into live popups. PopupController loads the table and the
 * templates once, and GetPopupByKey picks a row, instantiates its template and fills in size,
 * texts and font size in the current language. The caller then attaches its button actions, which
 * must happen before the popup's OnStart adds the closing listener if they are to run ahead of it.
 * A click leads to ClosePopup, then to destruction, and only there is onPopupDestroyed raised.
 */
#include "frontend/popup/popup_controller.h"

#include "core/data/data_manager.h"
#include "core/data/xml_manager.h"
#include "core/game_manager.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

#include <charconv>
#include <string_view>

namespace {

// A float of the whole text, or 0: parsed the same way whatever the process locale is.
float FloatOrZero(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  float value = 0;
  // The number must fill the whole text: "12.5" gives 12.5, but "12px" stops early and gives 0.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

// Spaces are not trimmed here, so " 12" fails. A failed call may still have written out: "12px"
// returns false with 12 stored, so callers must not use the value then.
bool IntOf(std::string_view text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Names must match exactly, case included. "Score" gives Score, "1" gives TwoButton, and "7" or
// "score" falls back to OneButton.
EPopupModel ModelOf(const std::string& text) {
  static constexpr std::pair<std::string_view, EPopupModel> names[] = {
      {"OneButton", EPopupModel::OneButton},
      {"TwoButton", EPopupModel::TwoButton},
      {"InternetDisconnect", EPopupModel::InternetDisconnect},
      {"Score", EPopupModel::Score},
      {"ScoreAgain", EPopupModel::ScoreAgain}};
  for (const auto& [name, model] : names)
    if (text == name) return model;
  int number = 0;
  // A number names a model only inside the list; anything else builds a one-button popup.
  if (IntOf(text, number) && number >= 0 && number <= 4) return static_cast<EPopupModel>(number);
  return EPopupModel::OneButton;
}

}  // namespace

// Only the key is required. Any other attribute that is absent leaves its field at the default,
// which GetPopupByKey mostly reads as "keep what the template has".
bool PopupData::Initialize(const XmlAttributes& attributes) {
  auto k = attributes.RequiredString("key");
  if (!k) return false;
  key = *k;
  if (auto model = attributes.Optional("popupModel")) popupModel = ModelOf(*model);
  if (auto size = attributes.Optional("popupSize")) {
    std::string_view s = *size;
    // "600/400" gives x 600 and y 400. Without a slash the first substr takes the whole text, so
    // "600" gives x 600 and y 0.
    const size_t slash = s.find('/');
    popupSize.x = FloatOrZero(s.substr(0, slash));
    popupSize.y = slash == std::string_view::npos ? 0 : FloatOrZero(s.substr(slash + 1));
  }
  if (auto word = attributes.Optional("mainWordKey")) mainWordKey = *word;
  // The reset matters because IntOf can leave a partly read number behind; 0 keeps the template's
  // font size.
  if (auto font = attributes.Optional("mainFontSize"))
    if (!IntOf(*font, mainFontSize)) mainFontSize = 0;
  if (auto word = attributes.Optional("btn1WordKey")) btn1WordKey = *word;
  if (auto word = attributes.Optional("btn2WordKey")) btn2WordKey = *word;
  return true;
}

// ---- Popup ----

engine::ui::Button* Popup::ButtonAt(int btnIndex, const char* what) const {
  // A slot whose reference is empty counts as missing too. Callers get null after the log entry
  // and then do nothing, so a wrong index never stops the popup.
  if (btnIndex < 0 || btnIndex >= static_cast<int>(buttons.size()) || !buttons[btnIndex]) {
    engine::LogError("{}: {} of button {}, which the popup does not have", gameObject()->Name(), what, btnIndex);
    return nullptr;
  }
  return buttons[btnIndex].Get();
}

void Popup::SetButtonAction(int btnIndex, std::function<void()> action) {
  // Listeners add up: a second action for the same button runs as well as the first, it does not
  // replace it.
  if (auto* b = ButtonAt(btnIndex, "an action")) b->onClick.AddListener(std::move(action), this);
}

void Popup::SetButtonText(int btnIndex, const std::string& text) {
  if (auto* b = ButtonAt(btnIndex, "a caption"))
    if (auto* t = b->GetComponentInChildren<engine::ui::Text>(true)) t->SetText(text);
}

void Popup::SetMainText(const std::string& text) {
  if (auto* t = mainText.Get()) t->SetText(text);
}

void Popup::SetMainTextFontSize(int fontSize) {
  if (auto* t = mainText.Get()) t->fontSize = fontSize;
}

void Popup::SetSize(float width, float height) { SetSize(engine::Vec2{width, height}); }

// The size goes to the direct parent of the main text, not to the popup's root object. Without a
// main text, or without a UIRect on that parent, the call changes nothing.
void Popup::SetSize(engine::Vec2 size) {
  engine::ui::Text* t = mainText.Get();
  engine::Transform* parent = t ? t->transform()->Parent() : nullptr;
  if (auto* rect = parent ? parent->gameObject()->GetComponent<engine::ui::UIRect>() : nullptr) rect->SetSize(size);
}

void Popup::SetErrorCode(const std::string& strError) {
  if (auto* t = errorCode.Get()) t->SetText(strError);
}

void Popup::ClickButton(int btnIndex) {
  // Raises the same event as a real click, so the caller's actions run and, once OnStart has run,
  // the popup closes as well.
  if (auto* b = ButtonAt(btnIndex, "a click")) b->onClick.Invoke();
}

void Popup::ClickLastButton() {
  if (!buttons.empty()) ClickButton(static_cast<int>(buttons.size()) - 1);
}

// The flag lets several clicks, or a click and the back key, ask for the close while Destroy is
// requested only once.
void Popup::ClosePopup() {
  if (closing_) return;
  closing_ = true;
  engine::Destroy(gameObject());
}

void Popup::OnStart() {
  // After what the caller attached on creation, so its action runs first.
  for (auto& button : buttons)
    if (auto* b = button.Get()) b->onClick.AddListener([this] { ClosePopup(); }, this);
}

// Raised from destruction rather than from ClosePopup, so listeners also hear of a popup that goes
// away by another route.
void Popup::OnDestroy() { onPopupDestroyed.Invoke(); }

void Popup::Reflect(engine::TypeBuilder<Popup>& t) {
  t.Field("mainText", &Popup::mainText)
      .Field("errorCode", &Popup::errorCode)
      .Field("buttons", &Popup::buttons)
      .Field("onPopupDestroyed", &Popup::onPopupDestroyed)
      .Method("ClickButton", &Popup::ClickButton)
      .Method("ClickLastButton", &Popup::ClickLastButton)
      .Method("ClosePopup", &Popup::ClosePopup);
}

// ---- Popup_Score ----

void Popup_Score::SetScore(int score) {
  if (auto* t = scoreText.Get()) t->SetText(engine::FormatNumber(score, scoreFormat));
}

// With three stars and a count of 2, stars 0 and 1 show and star 2 hides. A count of zero or less
// hides them all, and one above the list size shows them all.
void Popup_Score::SetStar(int starCount) {
  for (int i = 0; i < static_cast<int>(stars.size()); ++i)
    if (auto* star = stars[i].Get()) star->SetActive(i < starCount);
}

void Popup_Score::Reflect(engine::TypeBuilder<Popup_Score>& t) {
  t.Base<Popup>()
      .Field("stars", &Popup_Score::stars)
      .Field("scoreText", &Popup_Score::scoreText)
      .Field("scoreFormat", &Popup_Score::scoreFormat);
}

void PlayPopupScaleIn(engine::Transform* t) {
  // The small scale is set at once, so the tween has its starting point. OutBack overshoots 1
  // slightly before settling, and unscaled time keeps it moving while the game is paused.
  t->SetLocalScale({0.7f, 0.7f, 1});
  engine::tween::Scale(t, 1.0f, 0.3f).SetEase(engine::Ease::OutBack).SetUnscaledTime();
}

void PopupScaleAnimation::OnEnable() { PlayPopupScaleIn(transform()); }

// ---- PopupController ----

const char* PopupController::TemplateName(EPopupModel model) {
  // These names serve both as the paths loaded in OnCreate and as the text of the error logs. A
  // value outside the enum falls through to the one-button name, matching TemplateOf.
  switch (model) {
    case EPopupModel::OneButton: return "OneButtonPopup";
    case EPopupModel::TwoButton: return "TwoButtonPopup";
    case EPopupModel::InternetDisconnect: return "InternetPopup";
    case EPopupModel::Score: return "ScorePopup";
    case EPopupModel::ScoreAgain: return "ScoreAgainPopup";
  }
  return "OneButtonPopup";
}

void PopupController::OnCreate() {
  PersistentSingleton<PopupController>::OnCreate();
  // The base step can leave this instance destroyed; it then stops before reading the table or
  // loading templates.
  if (IsDestroyed()) return;
  XmlManager::ReadXmlToDic("popups", popupConfigs);
  // A failed load is not reported here. The member stays null, and GetPopupByKey logs it when a
  // popup of that model is asked for.
  internetPopupTemplate = engine::Resources::LoadTemplate(TemplateName(EPopupModel::InternetDisconnect));
  oneButtonPopupTemplate = engine::Resources::LoadTemplate(TemplateName(EPopupModel::OneButton));
  twoButtonPopupTemplate = engine::Resources::LoadTemplate(TemplateName(EPopupModel::TwoButton));
  scoreTemplate = engine::Resources::LoadTemplate(TemplateName(EPopupModel::Score));
  scoreAgainTemplate = engine::Resources::LoadTemplate(TemplateName(EPopupModel::ScoreAgain));
}

std::shared_ptr<const engine::Template> PopupController::TemplateOf(EPopupModel model) const {
  switch (model) {
    case EPopupModel::TwoButton: return twoButtonPopupTemplate;
    case EPopupModel::InternetDisconnect: return internetPopupTemplate;
    case EPopupModel::Score: return scoreTemplate;
    case EPopupModel::ScoreAgain: return scoreAgainTemplate;
    case EPopupModel::OneButton: break;
  }
  return oneButtonPopupTemplate;
}

Popup* PopupController::GetPopupByKey(const std::string& key) {
  PopupData fallback;
  // Points either into the static table or at the local fallback, so it must not outlive this
  // call.
  const PopupData* row = nullptr;
  if (auto it = popupConfigs.find(key); it != popupConfigs.end()) {
    row = &it->second;
  } else {
    engine::LogError("the popup table has no key \"{}\"; a one-button popup shows the key", key);
    fallback.key = key;
    // The remaining fallback fields keep their defaults: one button, the template's own size and
    // font, and an empty mainWordKey, which makes the key itself the main text.
    fallback.btn1WordKey = "btn_ok";
    row = &fallback;
  }
  auto source = TemplateOf(row->popupModel);
  if (!source) {
    engine::LogError("the popup template \"{}\" is missing; no popup for \"{}\"", TemplateName(row->popupModel), key);
    return nullptr;
  }
  engine::GameObject* object = engine::Instantiate(source);
  Popup* popup = object ? object->GetComponent<Popup>() : nullptr;
  if (!popup) {
    engine::LogError("the popup template \"{}\" has no Popup component", TemplateName(row->popupModel));
    if (object) engine::Destroy(object);
    return nullptr;
  }
  // Only 0 on both axes means "keep the template's size"; "600" alone still applies, with a height
  // of 0.
  if (row->popupSize.x != 0 || row->popupSize.y != 0) popup->SetSize(row->popupSize);
  const ELanguage language = GameManager::Language();
  if (!row->mainWordKey.empty()) popup->SetMainText(DataManager::GetWord(row->mainWordKey, language));
  else if (row == &fallback) popup->SetMainText(key);
  if (row->mainFontSize != 0) popup->SetMainTextFontSize(row->mainFontSize);
  if (!row->btn1WordKey.empty()) popup->SetButtonText(0, DataManager::GetWord(row->btn1WordKey, language));
  // Button 1 needs a template that has it: a second caption on a one-button row only logs an
  // error.
  if (!row->btn2WordKey.empty()) popup->SetButtonText(1, DataManager::GetWord(row->btn2WordKey, language));
  return popup;
}
