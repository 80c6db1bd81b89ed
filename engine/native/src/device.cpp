/*
 * Answers questions about the machine and the build: preferred locales, display density, version
 * and whether a window can be seen. SDL is asked first, and fallbacks cover what it cannot tell:
 * environment variables for the locale and kFallbackDpi for the density. The language and country
 * helpers look at the first preferred locale and ignore the rest.
 */
#include "engine/native/device.h"

#include "engine/log.h"

#include <SDL.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

namespace engine::native {

// "ko_KR.UTF-8" is cut to "ko_KR" and gives language "ko", country "KR"; "C.UTF-8" is cut to "C"
// and refused. Use `out` only after true, since a name such as "_KR" fills in the country and
// still fails.
bool ParseLocaleName(std::string_view name, Locale& out) {
  name = name.substr(0, name.find_first_of(".@"));  // drop the encoding and the modifier
  if (name.empty() || name == "C" || name == "POSIX") return false;
  const size_t sep = name.find_first_of("_-");
  out.language = std::string(name.substr(0, sep));
  out.country = sep == std::string_view::npos ? std::string() : std::string(name.substr(sep + 1));
  return !out.language.empty();
}

std::vector<Locale> PreferredLocales() {
  std::vector<Locale> out;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // SDL ends the list with an entry whose language is null. The strings are copied because
    // SDL_free releases them together with the list.
    for (const SDL_Locale* l = locales; l->language; ++l) out.push_back({l->language, l->country ? l->country : ""});
    SDL_free(locales);
  }
  if (!out.empty()) return out;
  // The first variable that parses wins; an unset one, or one holding "C", moves on to the next.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES"}) {
    Locale locale;
    if (const char* value = SDL_getenv(variable); value && ParseLocaleName(value, locale)) {
      out.push_back(std::move(locale));
      break;
    }
  }
  return out;
}

// Ignores case and wants the subtag to end after two letters, so "KO-kr" passes and "kok", another
// language, does not.
bool IsKoreanLanguage(std::string_view tag) {
  if (tag.size() < 2) return false;
  if (std::tolower(static_cast<unsigned char>(tag[0])) != 'k' ||
      std::tolower(static_cast<unsigned char>(tag[1])) != 'o')
    return false;
  if (tag.size() == 2) return true;
  const char next = tag[2];  // the language subtag ends here: "ko-KR", "ko_KR", "ko.UTF-8", "ko@x"
  return next == '-' || next == '_' || next == '.' || next == '@';
}

bool SystemLanguageIsKorean() {
  std::vector<Locale> locales = PreferredLocales();
  return !locales.empty() && IsKoreanLanguage(locales.front().language);
}

// Empty when no locale is known or the first one names no country.
std::string CountryCode() {
  std::vector<Locale> locales = PreferredLocales();
  if (locales.empty()) return {};
  std::string country = locales.front().country;
  for (char& c : country) c = char(std::toupper(static_cast<unsigned char>(c)));
  return country;
}

// The limits 50 and 1000 are themselves accepted; zero, NaN and infinity give the fallback.
float DpiOrFallback(float reported) {
  return std::isfinite(reported) && reported >= 50 && reported <= 1000 ? reported : kFallbackDpi;
}

float DisplayDpi(int displayIndex) {
  float diagonal = 0;
  if (SDL_GetDisplayDPI(displayIndex, &diagonal, nullptr, nullptr) != 0) {
    LogVerbose("display dpi unknown ({}); using {}", SDL_GetError(), kFallbackDpi);
    return kFallbackDpi;
  }
  return DpiOrFallback(diagonal);
}

bool IsDevelopmentBuild() {
#ifdef HP_DEBUG_BUILD
  return true;
#else
  return false;
#endif
}

int VersionCode() {
  return HP_VERSION_CODE;
}

// True until SDL's video subsystem is initialised, so the answer can change during start-up. The
// "dummy" and "offscreen" drivers run without a visible window.
bool RunningHeadless() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  return !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

}  // namespace engine::native
