/*
 * Holds the process-wide state behind the platform questions a game asks: whether to quit, who
 * opens web pages and which language to use. A quit request is just a flag here; Engine::Run reads
 * it once per frame. The URL opener is lent by the open backend and taken back when it closes.
 */
#include "engine/platform/application.h"

#include "engine/log.h"
#include "engine/native/device.h"
#include "engine/native/web_address.h"

#include <cctype>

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

}  // namespace

void Application::Quit() { State().quit = true; }
bool Application::IsQuitRequested() { return State().quit; }
void Application::ClearQuitRequest() { State().quit = false; }

bool Application::OpenUrl(std::string_view url) {
  if (!State().opener) {
    Log("nothing here opens web pages; not opening {}", url);
    return false;
  }
  return native::OpenWebAddress(url, State().opener);
}

void Application::SetUrlOpener(UrlOpener opener) { State().opener = std::move(opener); }

// The override wins and is returned as given, while a system code is put in lower case: "KO" from
// the system gives "ko". Without a preferred locale the answer is "en".
std::string Application::SystemLanguage() {
  if (!State().languageOverride.empty()) return State().languageOverride;
  const std::vector<native::Locale> locales = native::PreferredLocales();
  if (locales.empty() || locales.front().language.empty()) return "en";
  std::string code = locales.front().language;
  for (char& c : code) c = char(std::tolower(static_cast<unsigned char>(c)));
  return code;
}

bool Application::IsSystemLanguageKorean() { return native::IsKoreanLanguage(SystemLanguage()); }

void Application::SetSystemLanguage(std::string code) { State().languageOverride = std::move(code); }

bool Application::IsDevelopmentBuild() {
#ifdef HP_DEBUG_BUILD
  return true;
#else
  return false;
#endif
}

}  // namespace engine
