#pragma once
// What the promotion popup chain needs from the popup module and the parental gate
// (GamePromotionPopups; tests put in their own). A popup that cannot be made lets the chain go
// straight on (a forced update then opens the store page and quits).
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace Vorlin::Module::Server {

class PromotionPopups {
 public:
  virtual ~PromotionPopups() = default;

  // An event popup with its picture (or none) and one button; onDestroyed runs once when it goes,
  // by its button, its own exit button or any other way. False when it could not be made.
  virtual bool OpenAffiliate(std::shared_ptr<const engine::Sprite> sprite, const std::string& buttonText,
                             std::function<void()> onButton, std::function<void()> onDestroyed) = 0;
  // A cross-promotion popup with a title and one button. False when it could not be made.
  virtual bool OpenAdvertisement(std::shared_ptr<const engine::Sprite> sprite, const std::string& title,
                                 const std::string& buttonText, std::function<void()> onButton) = 0;
  // Closes the top popup.
  virtual void DestroyTopPopup() = 0;
  // The keyed message popup "force_update"; onClosed runs once, whichever button closed it.
  // False when it could not be made.
  virtual bool OpenForceUpdate(std::function<void()> onClosed) = 0;
  // The parental gate; `leave` runs only once it is passed.
  virtual void ThroughParentalGate(std::function<void()> leave) = 0;
};

}  // namespace Vorlin::Module::Server
