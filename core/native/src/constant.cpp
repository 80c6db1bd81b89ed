/*
 * Defines the AdMob test unit ids for Android and iOS from HP_ constants. Static initialisers in
 * other files cannot rely on these strings being filled yet.
 */
#include "core/native/constant.h"

namespace Vorlin::Module::Native {

const std::string Constant::AosAdmob::BANNER_ID_FOR_TEST = HP_AD_TEST_BANNER_AOS;
const std::string Constant::AosAdmob::INTERSTITIAL_FOR_TEST = HP_AD_TEST_INTERSTITIAL_AOS;
const std::string Constant::IosAdmob::BANNER_ID_FOR_TEST = HP_AD_TEST_BANNER_IOS;
const std::string Constant::IosAdmob::INTERSTITIAL_FOR_TEST = HP_AD_TEST_INTERSTITIAL_IOS;

}  // namespace Vorlin::Module::Native
