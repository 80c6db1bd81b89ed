#pragma once
// The player's preferences: integers and strings by key, in one JSON file that every change
// is written through to (temp file, fsync, rename), so a crash or a kill loses nothing.
// A key holds one kind; asking for the other kind gives the default, with a log line. Values of
// kinds the game does not read (floats, booleans, lists) are kept in the file as they were. A
// file that cannot be used (unreadable, too big, not a JSON object) is set aside as
// prefs.json.corrupt-<n>, a name no earlier one has, before anything is written; play starts
// from defaults. If it cannot be set aside, nothing is written over it.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Prefs {
 public:
  // Opens (and reads) <directory>/prefs.json; the directory is created on the first write.
  explicit Prefs(std::filesystem::path directory);

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int default_value = 0) const;
  std::string GetString(std::string_view key, std::string_view default_value = {}) const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  const std::filesystem::path& File() const { return file_; }

  // The process-wide store, in UserDataDirectory() unless SetDirectory chose another.
  static Prefs& Shared();
  // Re-opens the shared store on another directory (tests, a portable install).
  static void SetDirectory(std::filesystem::path directory);

 private:
  using Value = std::variant<int, std::string>;

  void Load();
  void SetAside(std::string_view reason);
  void Save() const;
  void WrongKind(std::string_view key, const char* wanted) const;

  std::filesystem::path directory_;
  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  nlohmann::json kept_ = nlohmann::json::object();  // values of kinds the game does not read
  bool frozen_ = false;                             // the file could not be set aside: never overwrite it
  mutable std::set<std::string, std::less<>> toldWrongKind_;
};

}  // namespace engine
