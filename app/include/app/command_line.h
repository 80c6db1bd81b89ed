#pragma once
// The hospital-play command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

struct CommandLine {
  bool headless = false;
  int frames = 0;  // 0: until the window closes or the game quits
  std::string scene = "Video";
  std::filesystem::path screenshot;
  std::filesystem::path content;  // empty: the built-in content roots
  std::optional<uint32_t> seed;
  bool help = false;
};

// The arguments after the program name. None, with `error` set, when they do not parse.
std::optional<CommandLine> ParseCommandLine(std::span<const std::string_view> args, std::string& error);

std::string UsageText();

}  // namespace app
