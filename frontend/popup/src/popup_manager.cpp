/*
 * Builds popups from templates, keeps them on a stack and closes them from the top. CreatePopup
 * instantiates a template under the shared canvas, pushes the popup and plays a scale-in; the
 * extension's creators then fill in picture, text and callbacks. DestroyPopup takes the top entry
 * off and, for a popup on a track, also deals with the hidden ones beneath. A popup destroyed by
 * another route removes itself through Forget, and onDestroyed runs at most once either way. The
 * dark background is active exactly while the stack holds a live popup, so code that changes the
 * stack ends in UpdateDarkBackground.
 */
#include "frontend/popup/popup_manager.h"

#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

#include <algorithm>

namespace Vorlin::Module::Popup {

// ---- PopupBase ----

void PopupBase::Warn(const char* what) const { engine::LogWarning("{} 은 {}", gameObject()->Name(), what); }

// The base versions of these setters only log a warning, so a caller can use any of them through a
// PopupBase pointer. A popup kind overrides those it has widgets for.
void PopupBase::SetTitleText(const std::string&) { Warn("TitleText를 지정할 수 없습니다."); }
void PopupBase::SetSubTitleText(const std::string&) { Warn("SubTitleText를 지정할 수 없습니다."); }
void PopupBase::SetSprite(std::shared_ptr<const engine::Sprite>) { Warn("Sprite를 지정할 수 없습니다."); }
void PopupBase::AddListenerButton1(PopupCallback) { Warn("Button1 Callback을를 지정할 수 없습니다."); }
void PopupBase::AddListenerButton2(PopupCallback) { Warn("Button2 Callback을를 지정할 수 없습니다."); }
void PopupBase::AddListenerButton3(PopupCallback) { Warn("Button3 Callback을를 지정할 수 없습니다."); }
void PopupBase::SetButton1Text(const std::string&) { Warn("Button1Text를 지정할 수 없습니다."); }
void PopupBase::SetButton2Text(const std::string&) { Warn("Button2Text를 지정할 수 없습니다."); }
void PopupBase::SetButton3Text(const std::string&) { Warn("Button3Text를 지정할 수 없습니다."); }
void PopupBase::SetExitButton(PopupCallback) { Warn("SetExitButton 지정할 수 없습니다."); }

void PopupBase::SetActiveExitButton(bool active) {
  if (auto* b = exitButton.Get()) b->gameObject()->SetActive(active);
}

// Disables only the button's image and leaves its object active, whereas SetActiveExitButton
// switches the whole object.
void PopupBase::HideExitButton() {
  if (auto* b = exitButton.Get())
    if (auto* image = b->GetComponent<engine::ui::Image>()) image->SetEnabled(false);
}

bool PopupBase::RaiseDestroyed() {
  if (destroyedRaised_) return false;
  // Set before the callback runs, so a callback that leads back here gets false instead of running
  // a second time.
  destroyedRaised_ = true;
  if (onDestroyed) {
    // Calls a copy, so the callback may replace or clear onDestroyed without destroying the
    // function that is executing.
    auto callback = onDestroyed;
    callback();
  }
  return true;
}

void PopupBase::OnCreate() { ResetPadding(); }

void PopupBase::OnStart() {
  engine::Log("{}", gameObject()->Name());
  // The exit button closes whatever is on top of the stack at that moment, not necessarily this
  // popup. Callbacks given to SetExitButton are added beside this listener and don't replace it.
  if (isAutoDestroy)
    if (auto* b = exitButton.Get())
      b->onComplete.AddListener([] { PopupManager::Instance()->DestroyPopup(); }, this);
}

void PopupBase::OnUpdate() {
  // A caption or picture set after OnCreate changes the sizes the layout is computed from; with
  // this flag the layout follows on the next update.
  if (isUpdateRefresh) ResetPadding();
}

// Covers popups destroyed without DestroyPopup, for instance together with a parent object. After
// DestroyPopup the stack entry is already gone and, for the top popup, onDestroyed has already
// been raised, so both calls then change nothing.
void PopupBase::OnDestroy() {
  if (PopupManager::IsExist()) PopupManager::Instance()->Forget(this);
  RaiseDestroyed();
}

void PopupBase::Reflect(engine::TypeBuilder<PopupBase>& t) {
  t.Field("isAutoDestroy", &PopupBase::isAutoDestroy)
      .Field("isUpdateRefresh", &PopupBase::isUpdateRefresh)
      .Field("exitButton", &PopupBase::exitButton);
}

// Fits the button to its caption and places it against the picture's lower edge. Does nothing if a
// widget or its rectangle is missing. With a caption 240 wide, a picture 600 high and a button 100
// high, the button becomes 400 wide and its y is -(300 + 50 - 20) = -330, which is a 20 unit
// overlap with the picture when both are centred on the same point.
void LayoutConfirmButton(engine::ui::Image* button, engine::ui::Text* caption, engine::ui::Image* picture) {
  if (!button || !caption || !picture) return;
  auto* b = button->GetComponent<engine::ui::UIRect>();
  auto* c = caption->GetComponent<engine::ui::UIRect>();
  auto* p = picture->GetComponent<engine::ui::UIRect>();
  if (!b || !c || !p) return;
  // The caption's rectangle hugs its text, so a longer caption widens the button.
  c->SetSize({caption->PreferredWidth(), c->Size().y});
  const float h = b->Size().y;
  b->SetSize({c->Size().x + 160, h});
  b->SetAnchoredPosition({b->AnchoredPosition().x, -(p->Size().y * 0.5f + h * 0.5f - 20)});
}

namespace {
engine::ui::Image* ButtonImage(const engine::Ref<Core::CustomUIButton>& button) {
  auto* b = button.Get();
  return b ? b->GetComponent<engine::ui::Image>() : nullptr;
}
void SetPicture(engine::ui::Image* image, std::shared_ptr<const engine::Sprite> sprite) {
  if (!image) return;
  image->sprite = std::move(sprite);
  // The picture's height feeds LayoutConfirmButton, so the size has to follow each new sprite.
  image->SetNativeSize();
}
// Adds a listener that hands the popup to the callback. The popup is held as a Ref and looked up
// when the event fires, not kept as a raw pointer; an empty callback is skipped.
void Listen(const engine::Ref<Core::CustomUIButton>& button, PopupBase* popup, PopupCallback cb) {
  if (auto* b = button.Get())
    b->onComplete.AddListener([self = engine::Ref<PopupBase>(popup), cb = std::move(cb)] {
      if (cb) cb(self.Get());
    }, popup);
}
}  // namespace

// ---- the two kinds ----

void Advertisement::ResetPadding() {
  LayoutConfirmButton(ButtonImage(confirmButton), confirmText.Get(), advertisementImage.Get());
}
void Advertisement::SetSprite(std::shared_ptr<const engine::Sprite> sprite) {
  SetPicture(advertisementImage.Get(), std::move(sprite));
}
void Advertisement::SetButton1Text(const std::string& contents) {
  if (auto* t = confirmText.Get()) t->SetText(contents);
}
void Advertisement::AddListenerButton1(PopupCallback cb) { Listen(confirmButton, this, std::move(cb)); }
void Advertisement::SetExitButton(PopupCallback cb) { Listen(exitButton, this, std::move(cb)); }
void Advertisement::SetPopUpTitle(const std::string& contents) {
  if (auto* t = titleText.Get()) t->SetText(contents);
}
void Advertisement::Reflect(engine::TypeBuilder<Advertisement>& t) {
  t.Base<PopupBase>()
      .Field("advertisementImage", &Advertisement::advertisementImage)
      .Field("confirmText", &Advertisement::confirmText)
      .Field("titleText", &Advertisement::titleText)
      .Field("confirmButton", &Advertisement::confirmButton);
}

void Affiliate::ResetPadding() {
  LayoutConfirmButton(ButtonImage(confirmButton), confirmText.Get(), affiliateImage.Get());
}
void Affiliate::SetSprite(std::shared_ptr<const engine::Sprite> sprite) {
  SetPicture(affiliateImage.Get(), std::move(sprite));
}
void Affiliate::SetButton1Text(const std::string& contents) {
  if (auto* t = confirmText.Get()) t->SetText(contents);
}
void Affiliate::AddListenerButton1(PopupCallback cb) { Listen(confirmButton, this, std::move(cb)); }
void Affiliate::SetExitButton(PopupCallback cb) { Listen(exitButton, this, std::move(cb)); }
void Affiliate::Reflect(engine::TypeBuilder<Affiliate>& t) {
  t.Base<PopupBase>()
      .Field("affiliateImage", &Affiliate::affiliateImage)
      .Field("confirmText", &Affiliate::confirmText)
      .Field("confirmButton", &Affiliate::confirmButton);
}

// ---- PopupExtension ----

PopupBase* PopupExtension::CreateAdvertisementOrNull(std::shared_ptr<const engine::Sprite> sprite,
                                                     const std::string& popupTitle,
                                                     const std::string& buttonTextContents,
                                                     PopupCallback buttonCallback, int track, bool canRewind) {
  PopupBase* popup = PopupManager::Instance()->CreatePopup(EType::Advertisement, nullptr, track, canRewind);
  if (!popup) return nullptr;
  // The title has its own setter outside the PopupBase interface, hence the cast; SetTitleText
  // would only log a warning here.
  if (auto* ad = dynamic_cast<Advertisement*>(popup)) ad->SetPopUpTitle(popupTitle);
  popup->SetSprite(std::move(sprite));
  popup->SetButton1Text(buttonTextContents);
  popup->AddListenerButton1(std::move(buttonCallback));
  return popup;
}

PopupBase* PopupExtension::CreateAffiliateOrNull(std::shared_ptr<const engine::Sprite> sprite,
                                                 const std::string& buttonTextContents, PopupCallback buttonCallback,
                                                 int track, bool canRewind) {
  PopupBase* popup = PopupManager::Instance()->CreatePopup(EType::Affiliate, nullptr, track, canRewind);
  if (!popup) return nullptr;
  popup->SetSprite(std::move(sprite));
  popup->SetButton1Text(buttonTextContents);
  popup->AddListenerButton1(std::move(buttonCallback));
  return popup;
}

// ---- PopupManager ----

void PopupManager::OnCreate() {
  PersistentSingleton<PopupManager>::OnCreate();
  // The base class may have destroyed this instance during its OnCreate; such an instance must not
  // go on to load templates.
  if (IsDestroyed()) return;
  _popupCanvasTemplate = engine::Resources::LoadTemplate(POPUP_CANVAS_TEMPLATE_PATH);
  _advertisementTemplate = engine::Resources::LoadTemplate(ADVERTISEMENT_TEMPLATE_PATH);
  _affiliateTemplate = engine::Resources::LoadTemplate(AFFILIATE_TEMPLATE_PATH);
}

PopupExtension& PopupManager::Extension() {
  if (!_extension) _extension = std::make_unique<PopupExtension>();
  return *_extension;
}

// Makes the canvas on first use and keeps it under the manager. The template's child order is a
// contract: dark background, popup root, notice root. With fewer than three children the roots
// stay empty and CreatePopup then returns null.
void PopupManager::CreatePanel() {
  if (!_popupCanvas && _popupCanvasTemplate) {
    engine::GameObject* canvas = engine::Instantiate(_popupCanvasTemplate);
    if (!canvas) return;
    _popupCanvas = canvas;
    engine::Transform* t = canvas->transform();
    if (t->ChildCount() >= 3) {
      _darkBg = t->GetChild(0)->gameObject();
      _popupRoot = t->GetChild(1)->gameObject();
      _noticeRoot = t->GetChild(2)->gameObject();
    } else {
      engine::LogError("{} needs three children (dark background, popup root, notice root)",
                       POPUP_CANVAS_TEMPLATE_PATH);
    }
    t->SetParent(transform(), false);
  }
  engine::GameObject* canvasObject = _popupCanvas.Get();
  if (!canvasObject) return;
  auto* canvas = canvasObject->GetComponent<engine::ui::Canvas>();
  // Checked on every call, not just after creation, so a canvas whose camera reference is empty
  // picks up the current main camera before the next popup.
  if (canvas && !canvas->worldCamera) {
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = engine::Camera::Main();
    canvas->sortingLayerName = "ScreenSpaceOverlay";
  }
}

// Returns null for an unknown type, a missing template or canvas, or a template without a popup
// component; endCallback isn't called in those cases.
PopupBase* PopupManager::CreatePopup(EType type, PopupCallback endCallback, int track, bool canRewind) {
  CreatePanel();
  std::shared_ptr<const engine::Template> source;
  if (type == EType::Affiliate) source = _affiliateTemplate;
  else if (type == EType::Advertisement) source = _advertisementTemplate;
  else {
    engine::LogWarning("유효하지 않는 팝업 타입입니다. 팝업이 생성되지 않습니다.");
    return nullptr;
  }
  engine::GameObject* root = _popupRoot.Get();
  if (!source || !root) {
    engine::LogError("the popup's template or the popup canvas is missing; no popup is made");
    return nullptr;
  }
  engine::GameObject* object = engine::Instantiate(source, root->transform());
  PopupBase* popup = object ? object->GetComponent<PopupBase>() : nullptr;
  if (!popup) {
    engine::LogError("the template of popup kind {} has no popup component", static_cast<int>(type));
    if (object) engine::Destroy(object);
    return nullptr;
  }
  popup->trackNumber = track;
  popup->canRewind = canRewind;
  // Track -1 means no track. Otherwise a top popup on the same track is hidden but stays on the
  // stack, so that DestroyPopup can bring it back.
  if (track != -1 && !_popupStack.empty())
    if (PopupBase* top = _popupStack.back().Get(); top && top->trackNumber == track) top->gameObject()->SetActive(false);
  _popupStack.emplace_back(popup);
  UpdateDarkBackground();
  engine::Transform* t = object->transform();
  t->SetLocalScale({1, 1, 1});
  // The callback sees the popup at full scale, already on the stack. Only afterwards is it shrunk
  // to zero for the opening animation, which uses unscaled time and so still runs while the game's
  // time scale is 0.
  if (endCallback) endCallback(popup);
  t->SetLocalScale({0, 0, 1});
  engine::tween::Scale(t, 1.0f, SCALE_IN_TIME).SetEase(engine::Ease::OutBack).SetUnscaledTime().SetTag(object);
  return popup;
}

void PopupManager::DestroyPopup() {
  // Dead references go first, so the entries dereferenced below are live.
  std::erase_if(_popupStack, [](const engine::Ref<PopupBase>& p) { return !p; });
  if (_popupStack.empty()) return;
  PopupBase* top = _popupStack.back().Get();
  _popupStack.pop_back();
  std::vector<PopupBase*> alsoClosed;
  // Walks down through popups of the same track: one with canRewind is shown again and ends the
  // walk, the others are closed too. With A (track 2, canRewind), B (track 2, no rewind) and C
  // (track 2) on top, closing C also closes B and reactivates A.
  if (top->trackNumber != -1) {
    while (!_popupStack.empty()) {
      PopupBase* below = _popupStack.back().Get();
      if (below->trackNumber != top->trackNumber) break;
      if (below->canRewind) {
        below->gameObject()->SetActive(true);
        break;
      }
      _popupStack.pop_back();
      alsoClosed.push_back(below);
    }
  }
  UpdateDarkBackground();
  // Runs after the stack is settled, so a callback that opens another popup builds on the final
  // state, and before Destroy, while the popup can still be used. The popups in alsoClosed raise
  // theirs from OnDestroy.
  top->RaiseDestroyed();
  engine::Destroy(top->gameObject());
  for (PopupBase* p : alsoClosed) engine::Destroy(p->gameObject());
}

// Drops the stack entry only when the object is the current top; the object itself is not
// destroyed here, and no hidden popup is shown again.
void PopupManager::DestroyPopup(engine::GameObject* popupObject) {
  if (_popupStack.empty() || !popupObject) return;
  PopupBase* top = _popupStack.back().Get();
  if (!top || top->gameObject() != popupObject) return;
  _popupStack.pop_back();
  UpdateDarkBackground();
}

void PopupManager::Forget(PopupBase* popup) {
  const size_t before = _popupStack.size();
  // Clears dead entries along with the given popup; the size comparison skips the background
  // update when nothing was removed.
  std::erase_if(_popupStack, [popup](const engine::Ref<PopupBase>& p) { return !p || p.Get() == popup; });
  if (_popupStack.size() != before) UpdateDarkBackground();
}

void PopupManager::UpdateDarkBackground() {
  std::erase_if(_popupStack, [](const engine::Ref<PopupBase>& p) { return !p; });
  if (engine::GameObject* dark = _darkBg.Get()) dark->SetActive(!_popupStack.empty());
}

// Lists live popups from bottom to top, including ones hidden by their track. The pointers are not
// owning, so use them at once.
std::vector<PopupBase*> PopupManager::Stack() const {
  std::vector<PopupBase*> out;
  for (const auto& p : _popupStack)
    if (PopupBase* live = p.Get()) out.push_back(live);
  return out;
}

}  // namespace Vorlin::Module::Popup
