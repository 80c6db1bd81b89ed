/*
 * Connects the promotion client's popup requests to the game's own popup code. Event and
 * cross-promotion popups are made by the popup manager's extension, the forced update comes from
 * PopupController by key, and links leave through ParentGate. The Open methods return false when
 * no popup was made, and the caller must then carry on by itself.
 */
#include "frontend/server/game_promotion_popups.h"

#include "frontend/popup/parent_gate.h"
#include "frontend/popup/popup_controller.h"
#include "frontend/popup/popup_manager.h"

namespace Vorlin::Module::Server {

using Vorlin::Module::Popup::PopupBase;
using Vorlin::Module::Popup::PopupManager;

bool GamePromotionPopups::OpenAffiliate(std::shared_ptr<const engine::Sprite> sprite, const std::string& buttonText,
                                        std::function<void()> onButton, std::function<void()> onDestroyed) {
  PopupBase* popup = PopupManager::Instance()->Extension().CreateAffiliateOrNull(
      std::move(sprite), buttonText, [onButton = std::move(onButton)](PopupBase*) { onButton(); }, 0, false);
  // After false, onDestroyed is not called, so a caller waiting for it has to end the wait itself.
  if (!popup) return false;
  // Chains onto the handler the popup already has: the old one is moved into the lambda before the
  // assignment replaces it, and it runs first.
  popup->onDestroyed = [before = std::move(popup->onDestroyed), onDestroyed = std::move(onDestroyed)] {
    if (before) before();
    if (onDestroyed) onDestroyed();
  };
  return true;
}

bool GamePromotionPopups::OpenAdvertisement(std::shared_ptr<const engine::Sprite> sprite, const std::string& title,
                                            const std::string& buttonText, std::function<void()> onButton) {
  return PopupManager::Instance()->Extension().CreateAdvertisementOrNull(
             std::move(sprite), title, buttonText, [onButton = std::move(onButton)](PopupBase*) { onButton(); }, 0,
             false) != nullptr;
}

void GamePromotionPopups::DestroyTopPopup() { PopupManager::Instance()->DestroyPopup(); }

// onClosed is called without a null test, so it must hold a function.
bool GamePromotionPopups::OpenForceUpdate(std::function<void()> onClosed) {
  ::Popup* popup = PopupController::Instance()->GetPopupByKey("force_update");
  if (!popup) return false;
  // Every button closes the popup, and closing it is what leaves the game.
  popup->onPopupDestroyed.AddListener([onClosed = std::move(onClosed)] { onClosed(); });
  return true;
}

void GamePromotionPopups::ThroughParentalGate(std::function<void()> leave) { ParentGate::OpenLink(std::move(leave)); }

}  // namespace Vorlin::Module::Server
