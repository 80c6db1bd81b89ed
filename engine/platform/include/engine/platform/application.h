#pragma once
// Application: facts about the running program and the calls that leave it.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Application {
 public:
  // Ends the frame loop after the current frame. Harmless to call again.
  static void Quit();
  static bool IsQuitRequested();
  // For a loop that starts again (tests): forgets an earlier Quit.
  static void ClearQuitRequest();

  // Opens an http or https address with the system's handler (the backend decides how; the
  // headless one only logs). Any other scheme is refused with a log line: this never runs a
  // program or a shell.
  static bool OpenUrl(std::string_view url);
  using UrlOpener = std::function<bool(const std::string& url)>;
  static void SetUrlOpener(UrlOpener opener);

  // The system's language as a lower-case ISO 639-1 code ("ko", "en"), from the locale
  // variables (LC_ALL, LC_MESSAGES, LANG, then the first of LANGUAGE); "en" when none names one.
  static std::string SystemLanguage();
  static bool IsSystemLanguageKorean() { return SystemLanguage() == "ko"; }
  // Replaces what the system says (tests, a command-line choice); an empty code restores it.
  static void SetSystemLanguage(std::string code);
  // The language part of one locale name: "ko_KR.UTF-8" gives "ko"; "C", "POSIX" and junk give "".
  static std::string LanguageOfLocale(std::string_view locale);

  // Debug builds are development builds (test advertising units, verbose logs).
  static bool IsDevelopmentBuild();
  // This build never runs on Android; the Android bridge takes its desktop stand-in.
  static bool IsAndroid() { return false; }
  // The game runs; there is no authoring tool around it.
  static bool IsPlaying() { return true; }
};

}  // namespace engine
