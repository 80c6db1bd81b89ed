#include "frontend/server/web_texture_cache.h"

#include "engine/http.h"
#include "engine/log.h"
#include "engine/native/web_address.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "frontend/server/server_settings.h"

namespace frontend_detail {
namespace {

using Vorlin::Module::Server::SafeLogText;

// Cancels the download unless it finished, so a routine stopped early leaves nothing running.
class Download {
 public:
  explicit Download(engine::HttpRequestHandle handle) : handle_(std::move(handle)) {}
  ~Download() {
    if (!handle_.Done()) handle_.Cancel();
  }
  Download(const Download&) = delete;
  Download& operator=(const Download&) = delete;
  const engine::HttpRequestHandle& Handle() const { return handle_; }

 private:
  engine::HttpRequestHandle handle_;
};

}  // namespace

std::shared_ptr<engine::Texture> TextureStore::Cached(const std::string& url) const {
  auto it = textures_.find(url);
  return it == textures_.end() ? nullptr : it->second;
}

void TextureStore::LogFailure(const std::string& url, const std::string& error) const {
  const std::string u = SafeLogText(url), e = SafeLogText(error);
  switch (log_) {
    case CacheLog::InfoUrlAndError: engine::Log("{} : {}", u, e); break;
    case CacheLog::InfoErrorOnly: engine::Log("{}", e); break;
    case CacheLog::ErrorUrlAndError: engine::LogError("{} : {}", u, e); break;
  }
}

void TextureStore::Store(const std::string& url, std::shared_ptr<engine::Texture> texture) {
  const size_t size = size_t(texture->Width()) * size_t(texture->Height()) * 4;
  size_t replaced = 0;
  if (auto old = Cached(url)) replaced = size_t(old->Width()) * size_t(old->Height()) * 4;
  if (bytes_ - replaced + size > maxCacheBytes) {
    engine::LogWarning("picture cache full ({} bytes); {} is not kept", bytes_, SafeLogText(url));
    return;
  }
  bytes_ = bytes_ - replaced + size;
  textures_[url] = std::move(texture);
}

engine::Routine TextureStore::Fetch(std::string url, Answer answer) {
  if (url.empty()) {
    if (answer) answer(true, nullptr);
    co_return;
  }
  if (auto cached = Cached(url)) {
    if (answer) answer(true, cached);
    co_return;
  }
  co_await engine::NextFrame();
  if (auto cached = Cached(url)) {
    if (answer) answer(false, cached);
    co_return;
  }
  std::shared_ptr<engine::Texture> fetched;
  if (!engine::native::IsWebAddress(url)) {
    LogFailure(url, "not an http or https address");
  } else {
    engine::HttpOptions options = engine::Http::Instance().DefaultOptions();
    options.timeout = std::min<std::chrono::milliseconds>(options.timeout * 3 / 2, std::chrono::seconds(15));
    options.connect_timeout = std::min(options.connect_timeout, options.timeout);
    options.max_body_bytes = kMaxPictureBytes;
    Download download(engine::Http::Instance().DownloadImage(url, nullptr, options));
    const auto& handle = download.Handle();
    auto done = [&handle] { return handle.Done(); };
    co_await engine::WaitUntil(done);
    const engine::HttpResponse& r = handle.Response();
    if (!r.ok) {
      LogFailure(url, r.error);
    } else {
      const engine::DecodeLimits limits{{engine::ImageFormat::Png, engine::ImageFormat::Jpeg},
                                        kMaxPictureSide, kMaxPictureSide};
      const auto* bytes = reinterpret_cast<const uint8_t*>(r.body.data());
      fetched = engine::Texture::Decode(std::span<const uint8_t>(bytes, r.body.size()), limits);
      if (!fetched) LogFailure(url, "not a PNG or JPEG picture within 2048 x 2048 pixels");
    }
  }
  if (fetched) Store(url, fetched);
  if (answer) answer(false, fetched ? Cached(url) ? Cached(url) : fetched : nullptr);
}

}  // namespace frontend_detail

void WebTextureCacheV2::GetTexture(const std::string& url, TextureCallback callback) {
  StartRoutine(store_.Fetch(url, std::move(callback)));
}

engine::Routine WebTextureCacheV2::CGetTexture(std::string url, TextureCallback callback) {
  return store_.Fetch(std::move(url), std::move(callback));
}

void WebTextureCacheV2::GetSprite(const std::string& url, SpriteCallback callback) {
  GetTexture(url, [callback = std::move(callback)](bool, std::shared_ptr<engine::Texture> texture) {
    if (callback) callback(texture ? engine::Sprite::Create(std::move(texture)) : nullptr);
  });
}

void WebTextureCache::GetTexture(const std::string& url,
                                 std::function<void(std::shared_ptr<engine::Texture>)> callback) {
  StartRoutine(store_.Fetch(url, [callback = std::move(callback)](bool, std::shared_ptr<engine::Texture> t) {
    if (callback) callback(std::move(t));
  }));
}

namespace Vorlin::Module::Server {

void WebTextureCache::GetTexture(const std::string& url, TextureCallback callback) {
  StartRoutine(store_.Fetch(url, std::move(callback)));
}

engine::Routine WebTextureCache::CGetTexture(std::string url, TextureCallback callback) {
  return store_.Fetch(std::move(url), std::move(callback));
}

}  // namespace Vorlin::Module::Server
