#pragma once
// Remote pictures kept in memory by address for the life of the process. Three caches share one
// design and differ in how they answer and log (one per server client). A picture is fetched only
// from an http or https address, must be PNG or JPEG of at most 4 MiB and 2048 x 2048 pixels, and
// a cache stops taking new pictures once it holds 64 MiB of pixels (the picture is still handed
// to the caller, just not kept).
#include "core/persistent_singleton.h"
#include "engine/routine.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Texture;
class Sprite;
}

namespace frontend_detail {

enum class CacheLog { InfoUrlAndError, InfoErrorOnly, ErrorUrlAndError };

// The shared part: the dictionary, the download and the limits.
class TextureStore {
 public:
  using Answer = std::function<void(bool usedCache, std::shared_ptr<engine::Texture>)>;
  explicit TextureStore(CacheLog log) : log_(log) {}

  // Empty or cached address: answer at once (used-cache true). Otherwise one frame later from the
  // cache if the address came in meanwhile, else after one download (used-cache false).
  engine::Routine Fetch(std::string url, Answer answer);

  std::shared_ptr<engine::Texture> Cached(const std::string& url) const;
  size_t CachedBytes() const { return bytes_; }
  size_t Count() const { return textures_.size(); }

  static constexpr size_t kMaxPictureBytes = 4u << 20;
  static constexpr int kMaxPictureSide = 2048;
  static inline size_t maxCacheBytes = 64u << 20;  // tests lower it

 private:
  void Store(const std::string& url, std::shared_ptr<engine::Texture> texture);
  void LogFailure(const std::string& url, const std::string& error) const;

  CacheLog log_;
  std::map<std::string, std::shared_ptr<engine::Texture>> textures_;
  size_t bytes_ = 0;
};

}  // namespace frontend_detail

// The promotion-server client's cache.
class WebTextureCacheV2 : public PersistentSingleton<WebTextureCacheV2> {
 public:
  using TextureCallback = frontend_detail::TextureStore::Answer;
  using SpriteCallback = std::function<void(std::shared_ptr<engine::Sprite>)>;

  void GetTexture(const std::string& url, TextureCallback callback);
  // The routine itself, for callers that run it on an object of their own.
  engine::Routine CGetTexture(std::string url, TextureCallback callback);
  // The texture as a whole-texture sprite with the centre pivot, or none.
  void GetSprite(const std::string& url, SpriteCallback callback);

  frontend_detail::TextureStore& Store() { return store_; }

 private:
  frontend_detail::TextureStore store_{frontend_detail::CacheLog::InfoUrlAndError};
};

// The older licensor client's cache: answers with the texture alone.
class WebTextureCache : public PersistentSingleton<WebTextureCache> {
 public:
  void GetTexture(const std::string& url, std::function<void(std::shared_ptr<engine::Texture>)> callback);
  frontend_detail::TextureStore& Store() { return store_; }

 private:
  frontend_detail::TextureStore store_{frontend_detail::CacheLog::InfoErrorOnly};
};

namespace Vorlin::Module::Server {

// The small general client's cache.
class WebTextureCache : public PersistentSingleton<WebTextureCache> {
 public:
  using TextureCallback = frontend_detail::TextureStore::Answer;
  void GetTexture(const std::string& url, TextureCallback callback);
  engine::Routine CGetTexture(std::string url, TextureCallback callback);
  frontend_detail::TextureStore& Store() { return store_; }

 private:
  frontend_detail::TextureStore store_{frontend_detail::CacheLog::ErrorUrlAndError};
};

}  // namespace Vorlin::Module::Server
