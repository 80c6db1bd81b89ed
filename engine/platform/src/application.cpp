#include "engine/platform/application.h"

#include "engine/log.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

struct AppState {
  bool quit = false;
  Application::UrlOpener opener;
  std::string languageOverride;
};

AppState& State() {
  static AppState state;
  return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

void Application::Quit() { State().quit = true; }
bool Application::IsQuitRequested() { return State().quit; }
void Application::ClearQuitRequest() { State().quit = false; }

bool Application::OpenUrl(std::string_view url) {
  if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) {
    LogError("refusing to open \"{}\": only http and https addresses are opened", url);
    return false;
  }
  for (char c : url) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      LogError("refusing to open an address with control characters");
      return false;
    }
  }
  if (!State().opener) {
    Log("no system handler to open {}", url);
    return false;
  }
  return State().opener(std::string(url));
}

void Application::SetUrlOpener(UrlOpener opener) { State().opener = std::move(opener); }

std::string Application::LanguageOfLocale(std::string_view locale) {
  size_t n = 0;
  while (n < locale.size() && std::isalpha(static_cast<unsigned char>(locale[n]))) ++n;
  if (n < 2 || n > 3) return {};
  if (n < locale.size() && locale[n] != '_' && locale[n] != '-' && locale[n] != '.' && locale[n] != '@')
    return {};
  std::string code(locale.substr(0, n));
  for (char& c : code) c = char(std::tolower(static_cast<unsigned char>(c)));
  return code;  // "C" is one letter and "POSIX" five: both fall out above
}

std::string Application::SystemLanguage() {
  if (!State().languageOverride.empty()) return State().languageOverride;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    // The first variable that is set decides, as the C library does; "C" there means no language.
    std::string code = LanguageOfLocale(value);
    if (!code.empty()) return code;
    break;
  }
  if (const char* list = std::getenv("LANGUAGE")) {
    std::string_view all(list);
    std::string code = LanguageOfLocale(all.substr(0, all.find(':')));
    if (!code.empty()) return code;
  }
  return "en";
}

void Application::SetSystemLanguage(std::string code) { State().languageOverride = std::move(code); }

bool Application::IsDevelopmentBuild() {
#ifdef HP_DEBUG_BUILD
  return true;
#else
  return false;
#endif
}

}  // namespace engine
