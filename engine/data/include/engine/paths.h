#pragma once
// Where things live: the player's data directory, the content roots, and reading a whole file.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// $XDG_DATA_HOME/hospital-play, or ~/.local/share/hospital-play when XDG_DATA_HOME is unset,
// empty or relative. Not created here: writers create it when they first write.
std::filesystem::path UserDataDirectory();

// Authored content (the source tree's content/) and build-generated content (narration clips).
// Both default to the directories the build was configured with; the app may point them
// elsewhere (a command-line flag).
std::filesystem::path ContentDirectory();
std::filesystem::path GeneratedDirectory();
void SetContentDirectory(std::filesystem::path directory);
void SetGeneratedDirectory(std::filesystem::path directory);

// A content file by relative path ("scenes/Lobby.json"): the authored copy first, then the
// generated one. Absolute paths and paths with ".." are refused with a log line.
std::optional<std::filesystem::path> FindContentFile(std::string_view relative);

inline constexpr size_t kDefaultFileCap = 64u << 20;

// The whole file, or nullopt when it is missing (quietly), not a regular file, unreadable or
// larger than `max_bytes` (with a log line).
std::optional<std::string> ReadFileText(const std::filesystem::path& path, size_t max_bytes = kDefaultFileCap);

}  // namespace engine
