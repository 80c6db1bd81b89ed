/*
 * Keeps named ints and strings in memory and writes them to prefs.json, the whole file anew after
 * a change. Loading sorts entries into two stores: values_ for what the getters can return, kept_
 * for other JSON values, which go back into the file on the next save. Setters and deletes update
 * the stores and then call Save, while getters work from memory alone. When an unusable file
 * cannot be moved away, frozen_ turns saving off and changes live in memory only. One shared
 * instance is created on first use or by SetDirectory.
 */
#include "engine/prefs.h"

#include "engine/log.h"
#include "engine/paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr size_t kFileCap = 16u << 20;

// The file keeps what the game stored; text that is not UTF-8 cannot go into JSON as it is,
// so it is stored (and kept in memory) with U+FFFD in place of the bad bytes.
std::string AsUtf8(std::string_view text) {
  // dump() throws on invalid UTF-8, so a trial dump whose result is dropped serves as the check.
  nlohmann::json value = std::string(text);
  try {
    (void)value.dump();
    return std::string(text);
  } catch (const nlohmann::json::type_error&) {
    std::string fixed = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    LogWarning("preferences: {} is not UTF-8; stored with replacement characters", fixed);
    // Parsing the dumped text again removes the quotes and escapes that dump added.
    return nlohmann::json::parse(fixed).get<std::string>();
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write() may take only part of the bytes, so the loop goes on with the rest; a call
    // interrupted by a signal is simply repeated.
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The rename is only durable once the directory entry itself is on disk.
void SyncDirectory(const std::filesystem::path& directory) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Failure is not reported: the new file is already in place by now, and only its surviving a
  // power loss is uncertain.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::optional<Prefs>& SharedSlot() {
  static std::optional<Prefs> shared;
  return shared;
}

}  // namespace

// Members are initialised in the order the class declares them, so directory_ has to be declared
// before file_, which is built from it.
Prefs::Prefs(std::filesystem::path directory)
    : directory_(std::move(directory)), file_(directory_ / "prefs.json") {
  Load();
}

// A key held only in kept_ counts as absent, in line with the getters, which return the default
// for it.
bool Prefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::WrongKind(std::string_view key, const char* wanted) const {
  // emplace reports true only for a new entry, so repeated reads of the same key log one warning;
  // the setters remove the entry again.
  if (toldWrongKind_.emplace(key).second)
    LogWarning("preferences: \"{}\" is not {}; the default is used", key, wanted);
}

int Prefs::GetInt(std::string_view key, int default_value) const {
  auto it = values_.find(key);
  if (it == values_.end()) {
    // The key is in the file but as something like true or 1.5; the warning sets this apart from a
    // key that was never stored.
    if (kept_.contains(key)) WrongKind(key, "a whole number");
    return default_value;
  }
  const int* value = std::get_if<int>(&it->second);
  if (!value) WrongKind(key, "a whole number");
  return value ? *value : default_value;
}

std::string Prefs::GetString(std::string_view key, std::string_view default_value) const {
  auto it = values_.find(key);
  if (it == values_.end()) {
    if (kept_.contains(key)) WrongKind(key, "a string");
    return std::string(default_value);
  }
  const std::string* value = std::get_if<std::string>(&it->second);
  if (!value) WrongKind(key, "a string");
  return value ? *value : std::string(default_value);
}

void Prefs::SetInt(std::string_view key, int value) {
  std::string name = AsUtf8(key);
  auto it = values_.find(name);
  // Variants compare by kind as well as content, so an int 5 replaces a string "5". An equal value
  // returns here and spares a disk write.
  if (it != values_.end() && it->second == Value(value)) return;
  values_[name] = value;
  // A key belongs to one store at a time; the new value takes over from whatever the file held
  // under that name.
  kept_.erase(name);
  toldWrongKind_.erase(name);
  Save();
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  std::string name = AsUtf8(key);
  Value stored = AsUtf8(value);
  auto it = values_.find(name);
  if (it != values_.end() && it->second == stored) return;
  values_[name] = std::move(stored);
  kept_.erase(name);
  toldWrongKind_.erase(name);
  Save();
}

void Prefs::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  // Looks in both stores, so an entry the getters cannot return can still be deleted.
  const bool kept = kept_.contains(key);
  if (it == values_.end() && !kept) return;
  if (it != values_.end()) values_.erase(it);
  if (kept) kept_.erase(std::string(key));
  Save();
}

void Prefs::DeleteAll() {
  values_.clear();
  kept_ = nlohmann::json::object();
  Save();
}

void Prefs::Load() {
  values_.clear();
  // Has to be an object, not the default null: with no entries Save would otherwise write "null",
  // which the next Load rejects.
  kept_ = nlohmann::json::object();
  frozen_ = false;
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  // Tested before reading, so an oversized file is not pulled into memory. If the size cannot be
  // queried, the read below decides.
  if (const auto size = std::filesystem::file_size(file_, ec); !ec && size > kFileCap) {
    SetAside(fmt::format("is {} bytes, more than the {} it may hold", size, kFileCap));
    return;
  }
  std::optional<std::string> text = ReadFileText(file_, kFileCap);
  if (!text) {
    SetAside("could not be read");
    return;
  }
  nlohmann::json tree;
  try {
    tree = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception&) {
    SetAside(text->empty() ? "is empty" : "is not valid JSON");
    return;
  }
  if (!tree.is_object()) {
    SetAside("does not hold a JSON object");
    return;
  }
  for (auto& [key, value] : tree.items()) {
    // Unsigned numbers are tested first and as uint64_t: 18446744073709551615 read as int64_t
    // would turn into -1 and seem to fit. A number outside int's range ends up in kept_.
    bool fits = value.is_number_unsigned() ? std::in_range<int>(value.get<uint64_t>())
                                           : value.is_number_integer() && std::in_range<int>(value.get<int64_t>());
    if (fits) {
      values_.emplace(key, value.get<int>());
    } else if (value.is_string()) {
      values_.emplace(key, value.get<std::string>());
    } else {
      LogWarning("preferences: \"{}\" holds {}, which the game does not read; kept as it is", key,
                 value.type_name());
      kept_[key] = value;
    }
  }
}

void Prefs::SetAside(std::string_view reason) {
  std::error_code ec;
  std::filesystem::path aside;
  // The first free number: an earlier file set aside is never replaced.
  for (unsigned long n = 1;; ++n) {
    aside = file_;
    aside += ".corrupt-" + std::to_string(n);
    if (!std::filesystem::exists(aside, ec) && !ec) break;
    // An error while probing leaves the loop with ec set and so is handled like a failed rename.
    if (ec) break;
  }
  if (!ec) std::filesystem::rename(file_, aside, ec);
  if (ec) {
    // Without this the next Save would rename its new file over the one that could not be
    // preserved.
    frozen_ = true;
    LogError("preferences: {} {} and could not be moved aside ({}); it is left as it is and nothing is saved",
             file_.string(), reason, ec.message());
  } else {
    LogError("preferences: {} {}; kept as {}, starting from defaults", file_.string(), reason, aside.string());
  }
}

void Prefs::Save() const {
  if (frozen_) return;
  // Starts from a copy of the unreadable entries and lays the known values over them.
  nlohmann::json tree = kept_;
  for (const auto& entry : values_) {
    std::visit([&](const auto& v) { tree[entry.first] = v; }, entry.second);
  }
  std::string text = tree.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

  std::error_code ec;
  std::filesystem::create_directories(directory_, ec);
  if (ec) {
    LogError("preferences: cannot create {} ({})", directory_.string(), ec.message());
    return;
  }
  // Written beside the target, so the rename stays within one directory and replaces the file in a
  // single step; a crash before it leaves the old prefs.json whole.
  std::filesystem::path temp = file_;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    LogError("preferences: cannot write {} ({})", temp.string(), std::strerror(errno));
    return;
  }
  // The data must be on disk before the rename, or a power loss could leave the new name pointing
  // at an empty file.
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  // Saved at once because close() may overwrite errno.
  int saved_errno = errno;
  // close() stands first so that the descriptor is released even when writing failed.
  ok = (::close(fd) == 0) && ok;
  if (ok && std::rename(temp.c_str(), file_.c_str()) == 0) {
    SyncDirectory(directory_);
    return;
  }
  LogError("preferences: cannot write {} ({})", file_.string(), std::strerror(ok ? errno : saved_errno));
  ::unlink(temp.c_str());
}

Prefs& Prefs::Shared() {
  auto& shared = SharedSlot();
  if (!shared) shared.emplace(UserDataDirectory());
  return *shared;
}

void Prefs::SetDirectory(std::filesystem::path directory) {
  auto& shared = SharedSlot();
  // Assigns into the existing object, so references obtained from Shared() stay valid and see the
  // new directory's values.
  if (shared) *shared = Prefs(std::move(directory));
  else shared.emplace(std::move(directory));
}

}  // namespace engine
