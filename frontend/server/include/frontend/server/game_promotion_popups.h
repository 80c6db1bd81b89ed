#pragma once
// The chain's popups made by the game's popup module: event and cross-promotion popups on the
// popup stack, the keyed "force_update" message popup, and the parental gate for outside links.
#include "frontend/server/promotion_popups.h"

namespace Vorlin::Module::Server {

class GamePromotionPopups : public PromotionPopups {
 public:
  bool OpenAffiliate(std::shared_ptr<const engine::Sprite> sprite, const std::string& buttonText,
                     std::function<void()> onButton, std::function<void()> onDestroyed) override;
  bool OpenAdvertisement(std::shared_ptr<const engine::Sprite> sprite, const std::string& title,
                         const std::string& buttonText, std::function<void()> onButton) override;
  void DestroyTopPopup() override;
  bool OpenForceUpdate(std::function<void()> onClosed) override;
  void ThroughParentalGate(std::function<void()> leave) override;
};

}  // namespace Vorlin::Module::Server
