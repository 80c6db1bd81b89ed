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

  // Opens a web address with the opener the backend set (the system's handler; the headless
  // one only logs). Only http and https addresses are handed on (engine/native's rules), so
  // this never runs a program or a shell.
  static bool OpenUrl(std::string_view url);
  using UrlOpener = std::function<bool(const std::string& url)>;
  static void SetUrlOpener(UrlOpener opener);

  // The language of the user's most preferred locale, lower case ("ko", "en"); "en" when the
  // system names none. The locale comes from engine/native's device facts.
  static std::string SystemLanguage();
  static bool IsSystemLanguageKorean();
  // Replaces what the system says (tests, a command-line choice); an empty code restores it.
  static void SetSystemLanguage(std::string code);

  // Debug builds are development builds (test advertising units, verbose logs).
  static bool IsDevelopmentBuild();
  // This build never runs on Android; the Android bridge takes its desktop stand-in.
  static bool IsAndroid() { return false; }
  // The game runs; there is no authoring tool around it.
  static bool IsPlaying() { return true; }
};

}  // namespace engine
