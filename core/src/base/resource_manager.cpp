/*
 * Lists the resources lying directly in a folder, merged over the content roots, as sorted paths
 * without extensions.
 */
#include "core/resource_manager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

std::vector<std::string> ResourceManager::ResourcePathsInFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> paths;
  std::string prefix = folder;
  while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
  for (const fs::path& root : engine::Resources::ContentRoots()) {
    std::error_code error;
    const fs::path dir = root / "resources" / folder;
    if (!fs::is_directory(dir, error)) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
      if (!entry.is_regular_file(error)) continue;
      // "Star.shape.json" is the resource "Star": every extension goes.
      std::string name = entry.path().filename().string();
      name = name.substr(0, name.find('.'));
      // A file name that starts with a dot is cut to nothing and skipped.
      if (name.empty()) continue;
      paths.push_back(prefix.empty() ? name : prefix + "/" + name);
    }
  }
  std::sort(paths.begin(), paths.end());
  // Star.png and Star.json, or one name under two roots, become one entry. unique drops only
  // neighbours, hence the sort before it.
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}
