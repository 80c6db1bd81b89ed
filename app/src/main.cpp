// hospital-play: parses the command line, picks a backend and runs the game's frame loop.
#include "app/app_types.h"
#include "app/command_line.h"
#include "engine/log.h"
#include "engine/platform/engine.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
  // The views point into argv, which lasts as long as main, so nothing is copied.
  std::vector<std::string_view> args(argv + 1, argv + argc);
  std::string error;
  const auto cl = app::ParseCommandLine(args, error);
  if (!cl) {
    std::fprintf(stderr, "hospital-play: %s\n\n%s", error.c_str(), app::UsageText().c_str());
    // Exit code 2 means a bad command line, while 1 below means the engine did not start.
    return 2;
  }
  if (cl->help) {
    std::fputs(app::UsageText().c_str(), stdout);
    return 0;
  }

  engine::EngineOptions options;
  options.headless = cl->headless;
  options.seed = cl->seed;
  options.startScene = cl->scene;
  if (!cl->content.empty()) {
    // With an error code passed in, is_directory returns false for a missing or unreadable path
    // and does not throw.
    std::error_code ec;
    if (!std::filesystem::is_directory(cl->content, ec)) {
      std::fprintf(stderr, "hospital-play: --content %s is not a directory\n", cl->content.string().c_str());
      return 2;
    }
    // The given folder takes the place of the built-in content, but the generated folder stays a
    // root beside it.
    options.contentRoots = {cl->content, HP_GENERATED_DIR};
  }

  app::RegisterAppTypes();
  engine::Engine game;
  if (!game.Start(options)) return 1;
  if (!cl->screenshot.empty()) game.SetScreenshotPath(cl->screenshot);
  const int code = game.Run(cl->frames);
  game.Shutdown();
  return code;
}
