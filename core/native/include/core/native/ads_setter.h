#pragma once
// AdsSetter: scene data's switch for the banner, or a request for an interstitial, on the
// component's first frame.
#include "engine/component.h"
#include "engine/reflect.h"

enum class EAdSetterActionType { ShowBanner = 0, HideBanner = 1, ShowInterstitial = 2 };

class AdsSetter : public engine::Component {
 public:
  EAdSetterActionType type = EAdSetterActionType::ShowBanner;

  static void Reflect(engine::TypeBuilder<AdsSetter>& t);

 protected:
  void OnStart() override;
};
