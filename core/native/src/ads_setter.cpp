/*
 * Turns the component's type into one request to AdmobController on start; the interstitial must
 * first pass the spacing check, while the banner requests go straight through.
 */
#include "core/native/ads_setter.h"

#include "core/native/admob_controller.h"

void AdsSetter::OnStart() {
  switch (type) {
    case EAdSetterActionType::ShowBanner:
      AdmobController::ShowBannerAds();
      break;
    case EAdSetterActionType::HideBanner:
      AdmobController::HideBannerAds();
      break;
    case EAdSetterActionType::ShowInterstitial:
      if (AdmobController::ShouldWatchInterstitial()) AdmobController::ShowInterstitialAds();
      break;
  }
}

void AdsSetter::Reflect(engine::TypeBuilder<AdsSetter>& t) { t.Field("type", &AdsSetter::type); }
