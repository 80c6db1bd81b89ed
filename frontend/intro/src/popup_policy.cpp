/*
 * Holds the player at the consent scene until both toggles are on, then stores the consent and
 * loads the lobby. Toggle events only trigger a fresh look at both toggles, which decides whether
 * OK can be pressed. Pages open through the parental gate, and OK works once.
 */
#include "frontend/intro/popup_policy.h"

#include "core/native/native_manager.h"
#include "core/player_pref_keys.h"
#include "engine/prefs.h"
#include "engine/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "frontend/intro/legal_pages.h"
#include "scene/flow/loading.h"
#include "scene/flow/scene_load_manager.h"

using Vorlin::Module::Native::NativeManager;

void PopupPolicy::Reflect(engine::TypeBuilder<PopupPolicy>& t) {
  t.Field("service", &PopupPolicy::service)
      .Field("policy", &PopupPolicy::policy)
      .Field("serviceRead", &PopupPolicy::serviceRead)
      .Field("policyRead", &PopupPolicy::policyRead)
      .Field("btnOk", &PopupPolicy::btnOk)
      .Method("OnButtonOk", &PopupPolicy::OnButtonOk);
}

void PopupPolicy::OnStart() {
  _clicked = false;
  for (auto* toggle : {service.Get(), policy.Get()})
    if (toggle) toggleListeners_.push_back(toggle->onValueChanged.AddListener([this](bool on) { OnValueChangeToggle(on); }, this));
  // A button that is not set is skipped; the listener id is kept with its button so that OnDestroy
  // can remove exactly that one.
  auto wire = [this](engine::ui::Button* button, std::function<void()> action) {
    if (!button) return;
    buttonListeners_.emplace_back(button, button->onClick.AddListener(std::move(action), this));
  };
  // The language is read at the click, not here, so the page follows the current setting.
  wire(serviceRead.Get(), [this] { OpenURL(LegalPages::ServiceUrl(GameManager::Language())); });
  wire(policyRead.Get(), [this] { OpenURL(LegalPages::PrivacyUrl(GameManager::Language())); });
  wire(btnOk.Get(), [this] { OnButtonOk(); });
  // Sets OK's first state from the toggles; the argument is ignored.
  OnValueChangeToggle(false);
}

// OK follows both toggles as they are, so a toggle that starts on, or an event that repeats
// without a change, cannot unlock it early or lock it for good.
void PopupPolicy::OnValueChangeToggle(bool) {
  if (!btnOk) return;
  // A missing toggle counts as off: with service on and policy unset, OK stays locked.
  btnOk->SetInteractable(service && policy && service->IsOn() && policy->IsOn());
}

void PopupPolicy::OpenURL(const std::string& url) {
  LeaveGameThroughGate([url] { NativeManager::NativeBridge()->OpenWebView(url); });
}

void PopupPolicy::OnButtonOk() {
  if (_clicked) return;
  _clicked = true;
  Loading::Show();
  engine::Prefs::Shared().SetInt(PlayerPrefKeys::PRIVACY_POLICY, 1);
  // Without an OK button the panel itself is scaled, so OnComplete still has a tween to follow and
  // the lobby still loads.
  engine::Transform* target = btnOk ? btnOk->transform() : transform();
  engine::tween::Scale(target, OK_SCALE, OK_SCALE_TIME).OnComplete([] {
    SceneLoadManager* loader = SceneLoadManager::Instance();
    // The routine is started on the loader, not on this component, so the load does not hang on
    // the consent scene's object.
    loader->StartRoutine(loader->CLoadSceneAsync(EScene::Lobby, false, [] {
      Loading::Hide();
      SceneLoadManager::Instance()->ActiveScene();
    }));
  });
}

void PopupPolicy::OnDestroy() {
  for (auto* toggle : {service.Get(), policy.Get()})
    if (toggle) toggle->onValueChanged.RemoveListenersOf(this);
  for (auto& [button, id] : buttonListeners_)
    if (button) button->onClick.RemoveListener(id);
  toggleListeners_.clear();
  buttonListeners_.clear();
}
