/*
 * Finds content files under a list of root folders, reads them and hands them out as shared,
 * cached assets. A load checks the cache first, then goes to a registered loader, the template
 * parser or the reflected data reader, and its result is stored under type and path, with null
 * marking a path that failed. Everything works on one process-wide store without a lock, so calls
 * must not overlap between threads. Replacing the roots empties the cache, because cached results
 * depend on where files were looked up.
 */
#include "engine/resources.h"

#include "engine/content_limits.h"
#include "engine/json_parse.h"
#include "engine/log.h"
#include "engine/reflect.h"
#include "scene_builder.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

namespace engine {

namespace fs = std::filesystem;

namespace {
// Roots are searched front to back, so a file under HP_CONTENT_DIR hides its namesake under
// HP_GENERATED_DIR. The cache key holds the type as well as the path: one path asked for as two
// types makes two entries.
struct Store {
  std::vector<fs::path> roots{fs::path(HP_CONTENT_DIR), fs::path(HP_GENERATED_DIR)};
  std::unordered_map<std::type_index, Resources::ErasedLoader> loaders;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache;  // null = known missing
};
// Allocated once and not deleted, so code that runs during static destruction can still use it.
Store& S() {
  static auto* store = new Store();
  return *store;
}

// Resource paths are relative and stay inside the content roots.
bool SafeRelative(std::string_view path) {
  if (path.empty()) return false;
  fs::path p{std::string(path)};
  if (p.is_absolute() || p.has_root_name()) return false;
  // Whole path parts are compared: "a/../b" is refused although it would stay inside, while "a..b"
  // passes.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

// The name for log lines: the registered one, a fixed one for templates, else the demangled C++
// name, or the raw one if demangling fails.
std::string TypeLabel(std::type_index type) {
  if (const TypeInfo* t = Registry::Find(type)) return t->name;
  if (type == typeid(Template)) return "template";
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // __cxa_demangle returns malloc memory, so it goes back through free, which accepts null.
  std::free(demangled);
  return name;
}
}  // namespace

// Defined where Document is a complete type, which unique_ptr needs to delete doc_.
Template::~Template() = default;

// Tests the outer shape only; faults inside the root object come up when the template is built.
// RootName relies on the check that objects[0] exists.
std::shared_ptr<const Template> Template::Parse(std::string label, std::string_view jsonText) {
  auto parsed = ParseJson(jsonText, label);
  if (!parsed) return nullptr;
  nlohmann::json doc = std::move(*parsed);
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array() || doc["objects"].empty()) {
    LogError("{}: a template is {{\"objects\": [ <one root object> ]}}", label);
    return nullptr;
  }
  auto t = std::shared_ptr<Template>(new Template());
  t->label_ = std::move(label);
  t->doc_ = std::make_unique<Document>();
  t->doc_->json = std::move(doc);
  return t;
}

// The result is a reference, so the fallback has to be static. On JSON that is not an object, find
// gives end(), which also leads to the fallback.
const std::string& Template::RootName() const {
  static const std::string fallback = "GameObject";
  const auto& root = doc_->json["objects"][0];
  auto it = root.find("name");
  return it != root.end() && it->is_string() ? it->get_ref<const std::string&>() : fallback;
}

void Resources::SetContentRoots(std::vector<fs::path> roots) {
  S().roots = std::move(roots);
  ClearCache();
}

const std::vector<fs::path>& Resources::ContentRoots() { return S().roots; }

// The extension is appended to the whole text: "a.b" with ".json" looks for "a.b.json". Root order
// outranks extension order, as one root is tried with all extensions before the next.
std::optional<fs::path> Resources::FindFile(std::string_view path, std::initializer_list<std::string_view> extensions) {
  if (!SafeRelative(path)) return std::nullopt;
  for (const fs::path& root : S().roots) {
    for (std::string_view ext : extensions) {
      fs::path candidate = root / "resources" / (std::string(path) + std::string(ext));
      std::error_code ec;
      if (fs::is_regular_file(candidate, ec)) return candidate;
    }
  }
  return std::nullopt;
}

std::optional<fs::path> Resources::FindScene(std::string_view name) {
  if (!SafeRelative(name)) return std::nullopt;
  for (const fs::path& root : S().roots) {
    fs::path candidate = root / "scenes" / (std::string(name) + ".json");
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::ReadText(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  // If the size cannot be read, the decision is left to opening the stream below.
  if (!ec && size > limits::kMaxFileBytes) {
    LogError("{}: {} bytes, more than the {} one content file may hold; not read", file.string(), size,
             limits::kMaxFileBytes);
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file sets the fail bit on text, not on in, so it comes back as an empty string rather
  // than nullopt.
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

void Resources::RegisterErased(std::type_index type, ErasedLoader loader) { S().loaders[type] = std::move(loader); }

// A cached null is a hit like any other and returns without a new log line. logMissing is false
// for BuildInstance, which reports the gap itself with the object's path.
std::shared_ptr<const void> Resources::LoadErased(std::type_index type, const std::string& path, bool logMissing) {
  Store& s = S();
  auto key = std::make_pair(type, path);
  if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
  std::shared_ptr<const void> asset;
  if (!SafeRelative(path)) {
    LogError("resource path \"{}\" refused: paths are relative and stay inside the content roots", path);
    s.cache[key] = nullptr;
    return nullptr;
  }
  try {
    // A registered loader wins over the built-in handling of templates and data types.
    if (auto loader = s.loaders.find(type); loader != s.loaders.end()) {
      asset = loader->second(path);
    } else if (type == typeid(Template)) {
      auto file = FindFile(path, {".json"});
      if (auto text = file ? ReadText(*file) : std::nullopt)
        asset = Template::Parse(fs::path(path).filename().string() + ".json", *text);
    } else if (const TypeInfo* t = Registry::Find(type); t && t->createData) {
      // LoadData writes its own cache entry and messages, so the common ending below is skipped.
      return LoadData(type, path, logMissing);
    } else {
      LogError("no loader for {} resources (asked for \"{}\")", TypeLabel(type), path);
    }
  } catch (const std::exception& e) {
    LogError("loading {} \"{}\" threw: {}", TypeLabel(type), path, e.what());
    asset = nullptr;
  }
  if (!asset && logMissing) LogError("resource \"{}\" ({}) is missing", path, TypeLabel(type));
  s.cache[key] = asset;  // null stays cached: one line per path
  return asset;
}

std::shared_ptr<const void> Resources::LoadDataErased(std::type_index type, const std::string& path) {
  return LoadData(type, path, true);
}

std::shared_ptr<const void> Resources::LoadData(std::type_index type, const std::string& path, bool logMissing) {
  Store& s = S();
  auto key = std::make_pair(type, path);
  if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
  // Null goes in first: the early returns below then leave the path known as failed, and a load of
  // the same asset reached while its fields are read gets null instead of recursing.
  s.cache[key] = nullptr;
  const TypeInfo* info = Registry::Find(type);
  if (!info || !info->createData) {
    LogError("data asset \"{}\": its type ({}) is not a registered data type", path, TypeLabel(type));
    return nullptr;
  }
  auto file = FindFile(path, {".json"});
  auto text = file ? ReadText(*file) : std::nullopt;
  if (!text) {
    if (logMissing) LogError("resource \"{}\" ({}) is missing", path, info->name);
    return nullptr;
  }
  const std::string label = fs::path(path).filename().string() + ".json";
  auto parsed = ParseJson(*text, label);
  if (!parsed) return nullptr;
  nlohmann::json doc = std::move(*parsed);
  ReadContext ctx(label, false);
  DataNode node(&doc);
  if (!node.IsObject()) {
    ctx.Error("a data asset is {\"type\": \"<name>\", fields...}");
    return nullptr;
  }
  // The file names its own type, so an asset asked for as another type is refused instead of being
  // read into the wrong fields.
  if (DataNode t = node.Get("type"); !t.IsString() || t.AsString() != info->name) {
    ctx.Error(fmt::format("\"type\" must be \"{}\", got {}", info->name, t.Describe()));
    return nullptr;
  }
  std::shared_ptr<void> data = info->createData();
  Registry::ReadFields(*info, data.get(), node, ctx, {"type"});
  s.cache[key] = data;
  return data;
}

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& path) {
  return std::static_pointer_cast<const Template>(LoadErased(typeid(Template), path, true));
}

void Resources::UnloadUnused() {
  // A count of 1 means the cache is the sole owner. Null entries are kept, so known failures stay
  // known.
  std::erase_if(S().cache, [](const auto& entry) { return entry.second && entry.second.use_count() == 1; });
}

// Assets held elsewhere live on, but the next load of their path makes a new one. Failed paths are
// tried again too.
void Resources::ClearCache() { S().cache.clear(); }

}  // namespace engine
