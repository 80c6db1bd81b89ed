/*
 * Works out where player data and content live on disk, and reads whole files under a size cap.
 * The content and generated roots start from build-time macros and are held in function-local
 * statics, so a setter affects the lookups made after it. FindContentFile turns a relative name
 * into an existing path under one of these roots, while ReadFileText takes whatever path it is
 * given.
 */
#include "engine/paths.h"

#include "engine/log.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

constexpr const char* kAppDirectory = "hospital-play";

std::filesystem::path& ContentRoot() {
  static std::filesystem::path root = HP_CONTENT_DIR;
  return root;
}

std::filesystem::path& GeneratedRoot() {
  static std::filesystem::path root = HP_GENERATED_DIR;
  return root;
}

std::filesystem::path HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // getpwuid returns storage that a later call may overwrite, so pw_dir is copied into the
  // returned path straight away.
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
  return {};
}

}  // namespace

std::filesystem::path UserDataDirectory() {
  // The base directory rules only allow absolute paths here; anything else is ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    return std::filesystem::path(xdg) / kAppDirectory;
  }
  std::filesystem::path home = HomeDirectory();
  if (home.empty()) {
    static bool warned = false;
    if (!warned) LogWarning("no home directory; keeping player data in ./.{}", kAppDirectory);
    warned = true;
    return std::filesystem::path(".") / (std::string(".") + kAppDirectory);
  }
  return home / ".local" / "share" / kAppDirectory;
}

std::filesystem::path ContentDirectory() { return ContentRoot(); }
std::filesystem::path GeneratedDirectory() { return GeneratedRoot(); }
void SetContentDirectory(std::filesystem::path directory) { ContentRoot() = std::move(directory); }
void SetGeneratedDirectory(std::filesystem::path directory) { GeneratedRoot() = std::move(directory); }

std::optional<std::filesystem::path> FindContentFile(std::string_view relative) {
  std::filesystem::path path(relative);
  bool escapes = path.empty() || path.is_absolute();
  // Compares whole components: "a/../b" is refused, while "a..b" passes.
  for (const auto& part : path) escapes = escapes || part == "..";
  if (escapes) {
    LogError("content path \"{}\" is not a plain relative path", relative);
    return std::nullopt;
  }
  // Order matters: a file present under both roots is taken from the content root.
  for (const auto& root : {ContentRoot(), GeneratedRoot()}) {
    std::error_code ec;
    std::filesystem::path candidate = root / path;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> ReadFileText(const std::filesystem::path& path, size_t max_bytes) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  // Tested before ec, because a library may report a missing file through ec as well. Absence
  // stays silent so that callers can treat a file as optional; the other failures are logged.
  if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
  if (ec || status.type() != std::filesystem::file_type::regular) {
    LogError("{}: not a readable file", path.string());
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    LogError("{}: cannot open ({})", path.string(), std::strerror(errno));
    return std::nullopt;
  }
  // Read up to one byte past the cap rather than trusting the size the file reports.
  std::string text;
  char chunk[16384];
  while (in) {
    in.read(chunk, sizeof chunk);
    // The last read usually comes up short and sets the fail bit, yet gcount still tells how many
    // bytes arrived, so they are appended before the loop tests the stream again.
    text.append(chunk, static_cast<size_t>(in.gcount()));
    // A file of exactly max_bytes is accepted.
    if (text.size() > max_bytes) {
      LogError("{}: larger than {} bytes; not read", path.string(), max_bytes);
      return std::nullopt;
    }
  }
  // Reaching the end sets eof and fail but not bad, so bad marks a real read error.
  if (in.bad()) {
    LogError("{}: read failed", path.string());
    return std::nullopt;
  }
  return text;
}

}  // namespace engine
