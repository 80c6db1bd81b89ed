#pragma once
// Fixed numbers of the bridge and the advertising policy. The test units come from the build
// configuration (the advertising network publishes them).
#include <string>

namespace Vorlin::Module::Native {

struct Constant {
  struct Admob {
    // Least spacing between two interstitials, in seconds.
    static constexpr float INTERSTITIAL_DELAY_TIME = 120;
  };
  struct AosAdmob {
    static const std::string BANNER_ID_FOR_TEST;
    static const std::string INTERSTITIAL_FOR_TEST;
  };
  struct IosAdmob {
    static const std::string BANNER_ID_FOR_TEST;
    static const std::string INTERSTITIAL_FOR_TEST;
  };
  // The design screen.
  struct Screen {
    static constexpr float PPU = 100;  // pixels per world unit
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;
  };
};

}  // namespace Vorlin::Module::Native
