#pragma once
// ResourceManager: typed loads from the resources folder that answer "none" instead of failing.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/persistent_singleton.h"
#include "engine/resources.h"

class ResourceManager : public PersistentSingleton<ResourceManager> {
 public:
  // The T at that path of the resources folder, or null (with the loader's log line).
  template <class T>
  std::shared_ptr<const T> LoadResourceInPathOrNull(const std::string& _resourcePath) {
    return engine::Resources::Load<T>(_resourcePath);
  }
  // Every T in that folder (not its subfolders), in name order; files of other kinds are skipped
  // quietly. Empty when the folder does not exist.
  template <class T>
  std::vector<std::shared_ptr<const T>> LoadAllResourceInFolderOrNull(
      const std::string& _resourceFolderPath) {
    std::vector<std::shared_ptr<const T>> out;
    for (const std::string& path : ResourcePathsInFolder(_resourceFolderPath)) {
      if (auto loaded = engine::Resources::LoadErased(typeid(T), path, false))
        out.push_back(std::static_pointer_cast<const T>(loaded));
    }
    return out;
  }

  // Resource paths (without extensions) of the files directly in a folder, over every content
  // root, without repeats, in name order.
  static std::vector<std::string> ResourcePathsInFolder(const std::string& folder);
};
