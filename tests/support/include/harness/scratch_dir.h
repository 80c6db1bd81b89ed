#pragma once
// ScratchDir: a fresh, empty directory under the system temp dir, unique to this process (tests run
// in parallel processes), removed with everything in it when the ScratchDir goes.
#include <filesystem>
#include <string_view>

namespace harness {

class ScratchDir {
 public:
  // `prefix` names the directory for a person looking in /tmp ("hp-sound-test").
  explicit ScratchDir(std::string_view prefix = "hp-test");
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  operator const std::filesystem::path&() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

 private:
  std::filesystem::path path_;
};

}  // namespace harness
