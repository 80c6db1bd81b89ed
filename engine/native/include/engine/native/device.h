#pragma once
// Facts about the device and the build that the game asks the platform for.
#include <string>
#include <string_view>
#include <vector>

namespace engine::native {

struct Locale {
  std::string language;  // "ko", "en"
  std::string country;   // "KR", or empty
};

// The user's preferred locales, most preferred first (SDL's answer from LANG and LANGUAGE;
// when that is empty, LC_ALL or LC_MESSAGES); empty when the system says nothing.
std::vector<Locale> PreferredLocales();
// A POSIX locale name ("ko_KR.UTF-8", "en_US@euro", "ko") as a Locale; none for "C", "POSIX" or
// an empty name.
bool ParseLocaleName(std::string_view name, Locale& out);

// Whether a language tag names Korean: "ko", "ko-KR", "ko_KR.UTF-8" (any case), not "kok".
bool IsKoreanLanguage(std::string_view tag);
// The system language (the most preferred locale's) is Korean.
bool SystemLanguageIsKorean();
// The most preferred locale's country in upper case ("KR"); empty when it names none.
std::string CountryCode();

// Dots per inch when the display does not say (dummy and off-screen drivers, some X servers):
// 160 is the density at which one density-independent pixel is one pixel, the density the
// game's layouts were made at, so a desktop without a reported density looks like the design.
inline constexpr float kFallbackDpi = 160;
// A reported density if it is believable (finite, 50 to 1000), else kFallbackDpi.
float DpiOrFallback(float reported);
// The diagonal density of a display, through SDL (its video must be initialised).
float DisplayDpi(int displayIndex = 0);

constexpr bool IsAndroid() { return false; }
// Debug builds are development builds (the advertising test units, verbose logs).
bool IsDevelopmentBuild();
// The build's version code, the number a store compares for updates.
int VersionCode();

// No window to show: SDL video is not running, or runs the dummy or off-screen driver.
bool RunningHeadless();

}  // namespace engine::native
