#pragma once
// NativeEvent: fans out what the native side reports to whoever listens. The bridge's
// component derives from it, so the hub lives on the "AndroidManager" object.
#include "engine/component.h"
#include "engine/event.h"

#include <functional>

namespace Vorlin::Module::Native {

class NativeEvent : public engine::Component {
 public:
  // The native intro video has finished.
  engine::Event<> introVideoEvent;
  // Banner results; nothing raises it yet.
  engine::Event<int> bannerResultEvent;

  // Listeners are removed by the id these return, or all at once with their owner.
  engine::ListenerId AddIntroVideoListener(std::function<void()> callback,
                                           const engine::Object* owner = nullptr);
  void RemoveIntroVideoListener(engine::ListenerId id);
  engine::ListenerId AddBannerResultListener(std::function<void(int)> callback,
                                             const engine::Object* owner = nullptr);
  void RemoveBannerResultListener(engine::ListenerId id);
};

}  // namespace Vorlin::Module::Native
