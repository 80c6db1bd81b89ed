#pragma once
// Resources: content found by path under the content roots, cached, and the templates that
// Instantiate copies.
//
// Content roots are searched in order (default: the source content/ directory, then the build's
// generated content). Scenes live in <root>/scenes/<Name>.json, everything else under
// <root>/resources/<path><extension>. Asset types register a loader; a missing or unreadable asset
// is one log line per path and null.
#include "engine/math.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// A parsed object tree in scene-data form (one root), ready to instantiate.
class Template {
 public:
  ~Template();
  // `label` names it in log lines ("Effect_Star360.json"). Null (and a log line) when malformed.
  static std::shared_ptr<const Template> Parse(std::string label, std::string_view jsonText);
  const std::string& Label() const { return label_; }
  const std::string& RootName() const;

  struct Document;  // the parsed scene data, for the builder
  const Document& Doc() const { return *doc_; }

 private:
  Template() = default;
  std::string label_;
  std::unique_ptr<Document> doc_;
};

class Resources {
 public:
  static void SetContentRoots(std::vector<std::filesystem::path> roots);
  static const std::vector<std::filesystem::path>& ContentRoots();
  // <root>/resources/<path><ext> for the first root and extension that exist.
  static std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                       std::initializer_list<std::string_view> extensions);
  static std::optional<std::filesystem::path> FindScene(std::string_view name);
  static std::optional<std::string> ReadText(const std::filesystem::path& file);

  template <class T>
  using Loader = std::function<std::shared_ptr<const T>(const std::string& path)>;
  // The loader finds and reads the file (usually through FindFile) and returns null when it can't;
  // it may log why. Registering again replaces the loader.
  template <class T>
  static void RegisterLoader(Loader<T> loader) {
    RegisterErased(typeid(T), [loader = std::move(loader)](const std::string& p) {
      return std::static_pointer_cast<const void>(loader(p));
    });
  }
  // Cached by path; null and one log line when missing. Plain data types registered with the type
  // registry load through LoadData when no loader is registered for them.
  template <class T>
  static std::shared_ptr<const T> Load(const std::string& path) {
    return std::static_pointer_cast<const T>(LoadErased(typeid(T), path, true));
  }
  // A data asset: <path>.json holding {"type": "<registered name>", ...fields}.
  template <class T>
  static std::shared_ptr<const T> LoadData(const std::string& path) {
    return std::static_pointer_cast<const T>(LoadDataErased(typeid(T), path));
  }
  static std::shared_ptr<const Template> LoadTemplate(const std::string& path);

  // Drops cached assets nobody else holds / everything cached.
  static void UnloadUnused();
  static void ClearCache();

  using ErasedLoader = std::function<std::shared_ptr<const void>(const std::string&)>;
  static void RegisterErased(std::type_index type, ErasedLoader loader);
  static std::shared_ptr<const void> LoadErased(std::type_index type, const std::string& path, bool logMissing);
  static std::shared_ptr<const void> LoadDataErased(std::type_index type, const std::string& path);

 private:
  static std::shared_ptr<const void> LoadData(std::type_index type, const std::string& path, bool logMissing);
};

// Deep copies. The copy's references into the copied subtree point at the copy; references
// outside stay. OnCreate/OnEnable of an active copy run inside the call, OnStart next frame.
// With a position the copy is placed there in world space (local rotation and scale as the
// original's); without one it keeps the original's local position, rotation and scale under the
// new parent. A null original or template is a log line and nullptr.
GameObject* Instantiate(const std::shared_ptr<const Template>& source, Vec3 position, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<const Template>& source, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, Vec3 position, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);

// Templates never change: what code would write into a template before copying it goes into the
// copy instead. `setup` runs on the copy with every field read and every reference mapped, but
// before any of its OnCreate or OnEnable, so those already see what it wrote (for example a
// sign's kind chosen by the caller). It may set fields and add components; it should not destroy
// anything or change what is active.
using InstanceSetup = std::function<void(GameObject& copy)>;
GameObject* Instantiate(const std::shared_ptr<const Template>& source, Transform* parent, const InstanceSetup& setup);
GameObject* Instantiate(const std::shared_ptr<const Template>& source, Vec3 position, Transform* parent,
                        const InstanceSetup& setup);

}  // namespace engine
