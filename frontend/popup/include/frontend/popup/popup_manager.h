#pragma once
// The module popups (cross-promotion and event popups) on a stack of their own.
//
// PopupManager keeps one canvas (child 0 the dark background, 1 the root of the popups, 2 a root
// for notices) beside itself across scene loads. Popups are known by their object: one that goes
// away by any route (closed, destroyed by a scene load or by code) leaves the stack and raises
// its onDestroyed exactly once. Tracks: a new popup on the top popup's track hides it; closing the
// top one shows the one below again when that one canRewind, else closes it too.
// Popups scale in on unscaled time, so one opened while the game is paused never freezes.
#include "core/input/custom_ui_button.h"
#include "core/persistent_singleton.h"
#include "engine/reflect.h"
#include "engine/render/sprite.h"
#include "engine/resources.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Vorlin::Module::Popup {

enum class EType : int { None = -1, Advertisement = 0, Affiliate = 1, Length = 2 };

class PopupBase;
using PopupCallback = std::function<void(PopupBase*)>;

class PopupBase : public engine::Component {
 public:
  int trackNumber = -1;
  bool canRewind = false;
  bool isAutoDestroy = true;
  bool isUpdateRefresh = true;
  engine::Ref<Core::CustomUIButton> exitButton;
  std::function<void()> onDestroyed;

  virtual void ResetPadding() {}
  virtual void SetTitleText(const std::string& contents);
  virtual void SetSubTitleText(const std::string& contents);
  virtual void SetSprite(std::shared_ptr<const engine::Sprite> sprite);
  virtual void AddListenerButton1(PopupCallback endCallback);
  virtual void AddListenerButton2(PopupCallback endCallback);
  virtual void AddListenerButton3(PopupCallback endCallback);
  virtual void SetButton1Text(const std::string& contents);
  virtual void SetButton2Text(const std::string& contents);
  virtual void SetButton3Text(const std::string& contents);
  virtual void SetExitButton(PopupCallback endCallback);
  void SetActiveExitButton(bool active);
  void HideExitButton();

  // Raises onDestroyed unless it was raised already; true when it ran now.
  bool RaiseDestroyed();

  static void Reflect(engine::TypeBuilder<PopupBase>& t);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void Warn(const char* what) const;

 private:
  bool destroyedRaised_ = false;
};

// The one-button layout of both kinds: the button grows with its caption and sits under the picture.
void LayoutConfirmButton(engine::ui::Image* button, engine::ui::Text* caption, engine::ui::Image* picture);

class Advertisement : public PopupBase {
 public:
  engine::Ref<engine::ui::Image> advertisementImage;
  engine::Ref<engine::ui::Text> confirmText;
  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<Core::CustomUIButton> confirmButton;

  void ResetPadding() override;
  void SetSprite(std::shared_ptr<const engine::Sprite> sprite) override;
  void SetButton1Text(const std::string& contents) override;
  void AddListenerButton1(PopupCallback endCallback) override;
  void SetExitButton(PopupCallback endCallback) override;
  void SetPopUpTitle(const std::string& contents);

  static void Reflect(engine::TypeBuilder<Advertisement>& t);
};

class Affiliate : public PopupBase {
 public:
  engine::Ref<engine::ui::Image> affiliateImage;
  engine::Ref<engine::ui::Text> confirmText;
  engine::Ref<Core::CustomUIButton> confirmButton;

  void ResetPadding() override;
  void SetSprite(std::shared_ptr<const engine::Sprite> sprite) override;
  void SetButton1Text(const std::string& contents) override;
  void AddListenerButton1(PopupCallback endCallback) override;
  void SetExitButton(PopupCallback endCallback) override;

  static void Reflect(engine::TypeBuilder<Affiliate>& t);
};

class PopupExtension {
 public:
  PopupBase* CreateAdvertisementOrNull(std::shared_ptr<const engine::Sprite> sprite, const std::string& popupTitle,
                                       const std::string& buttonTextContents, PopupCallback buttonCallback,
                                       int track, bool canRewind);
  PopupBase* CreateAffiliateOrNull(std::shared_ptr<const engine::Sprite> sprite, const std::string& buttonTextContents,
                                   PopupCallback buttonCallback, int track, bool canRewind);
};

class PopupManager : public PersistentSingleton<PopupManager> {
 public:
  static constexpr const char* POPUP_CANVAS_TEMPLATE_PATH = "PopupResources/Prefabs/PopupCanvas";
  static constexpr const char* ADVERTISEMENT_TEMPLATE_PATH = "PopupResources/Prefabs/Advertisement";
  static constexpr const char* AFFILIATE_TEMPLATE_PATH = "PopupResources/Prefabs/Affiliate";
  static constexpr float SCALE_IN_TIME = 0.25f;

  PopupBase* CreatePopup(EType type, PopupCallback endCallback, int track, bool canRewind);
  // Closes the top popup.
  void DestroyPopup();
  // Forgets the top popup when it is that object, without destroying it.
  void DestroyPopup(engine::GameObject* popupObject);
  PopupExtension& Extension();

  // The open popups, bottom first.
  std::vector<PopupBase*> Stack() const;
  engine::GameObject* DarkBackground() const { return _darkBg.Get(); }
  engine::GameObject* PopupCanvas() const { return _popupCanvas.Get(); }

  // A popup object going away: out of the stack, wherever it is.
  void Forget(PopupBase* popup);

  static void Reflect(engine::TypeBuilder<PopupManager>&) {}

 protected:
  void OnCreate() override;

 private:
  void CreatePanel();
  void UpdateDarkBackground();

  std::shared_ptr<const engine::Template> _popupCanvasTemplate, _advertisementTemplate, _affiliateTemplate;
  engine::Ref<engine::GameObject> _popupCanvas, _darkBg, _popupRoot, _noticeRoot;
  std::vector<engine::Ref<PopupBase>> _popupStack;
  std::unique_ptr<PopupExtension> _extension;
};

}  // namespace Vorlin::Module::Popup
