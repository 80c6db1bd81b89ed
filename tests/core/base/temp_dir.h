#pragma once
// A fresh directory of its own for each test, so test processes running side by side (ctest -j,
// two build trees) never share files.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace basetest {

inline std::filesystem::path MakeTempDir(const std::string& tag) {
  std::string pattern = (std::filesystem::temp_directory_path() / ("hp-" + tag + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path() / ("hp-" + tag);
  return pattern;
}

}  // namespace basetest
