/*
 * Forwards listener registration to two events, one for the intro video and one carrying an int
 * banner result. Each Add method returns the id that the matching Remove method takes, so a caller
 * has to keep it to unsubscribe.
 */
#include "core/native/native_event.h"

#include <utility>

namespace Vorlin::Module::Native {

engine::ListenerId NativeEvent::AddIntroVideoListener(std::function<void()> callback,
                                                      const engine::Object* owner) {
  return introVideoEvent.AddListener(std::move(callback), owner);
}

void NativeEvent::RemoveIntroVideoListener(engine::ListenerId id) { introVideoEvent.RemoveListener(id); }

engine::ListenerId NativeEvent::AddBannerResultListener(std::function<void(int)> callback,
                                                        const engine::Object* owner) {
  return bannerResultEvent.AddListener(std::move(callback), owner);
}

void NativeEvent::RemoveBannerResultListener(engine::ListenerId id) { bannerResultEvent.RemoveListener(id); }

}  // namespace Vorlin::Module::Native
