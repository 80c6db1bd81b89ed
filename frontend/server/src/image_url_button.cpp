/*
 * Puts pictures held by the promotion client on buttons, and registers this module's types with
 * the engine. Show does the actual change: OnCreate and OnEnable call it for a picture that is
 * already there, and the infoSpriteEvent listener calls it for one that arrives while the button
 * is enabled. OnDisable drops the listener, and the next OnEnable catches up.
 */
#include "frontend/server/image_url_button.h"

#include "engine/ui/image.h"
#include "frontend/server/older_clients.h"
#include "frontend/server/web_texture_cache.h"

namespace MoreApp {

using Vorlin::Module::Server::ServerManagerV2;

void ImageUrlButton::Reflect(engine::TypeBuilder<ImageUrlButton>& t) {
  t.Field("image", &ImageUrlButton::image).Field("imageType", &ImageUrlButton::imageType);
}

void ImageUrlButton::Show(ServerManagerV2::EImageType type) {
  // Without a client there is nothing to show; the button keeps its own picture.
  if (!ServerManagerV2::IsExist() || type != imageType || !image) return;
  // The slot is the enum's numeric value. An empty slot, with the picture not loaded yet, leaves
  // the current sprite alone.
  if (auto sprite = ServerManagerV2::Instance()->moreInfoSprite[size_t(type)]) image->sprite = sprite;
}

void ImageUrlButton::OnCreate() { Show(imageType); }

void ImageUrlButton::OnEnable() {
  if (!ServerManagerV2::IsExist()) return;
  Show(imageType);  // a picture that came while the button was hidden
  // The event carries the type that arrived, and Show ignores types other than this button's own.
  listener_ = ServerManagerV2::Instance()->infoSpriteEvent.AddListener(
      [this](ServerManagerV2::EImageType type) { Show(type); }, this);
}

void ImageUrlButton::OnDisable() {
  // The client may be gone before the button, so its existence is tested before Instance() is
  // used.
  if (listener_ && ServerManagerV2::IsExist()) ServerManagerV2::Instance()->infoSpriteEvent.RemoveListener(listener_);
  listener_ = 0;
}

}  // namespace MoreApp

using Vorlin::Module::Server::ServerManagerV2;

void RegisterFrontendServerTypes() {
  engine::Registry::RegisterEnum<ServerManagerV2::EImageType>(
      "EImageType", {{"moreImageType", ServerManagerV2::EImageType::moreImageType},
                     {"youtubeImageType", ServerManagerV2::EImageType::youtubeImageType}});
  engine::Registry::Register<ServerManagerV2>("ServerManagerV2");
  engine::Registry::Register<WebTextureCacheV2>("WebTextureCacheV2");
  engine::Registry::Register<MoreApp::ImageUrlButton>("ImageUrlButton");
  // At global scope this name and WebTextureCache below mean the global classes, not their
  // namesakes in Vorlin::Module::Server.
  engine::Registry::Register<ServerManager>("ServerManager");
  engine::Registry::Register<MoreAppUI>("MoreAppUI");
  engine::Registry::Register<WebTextureCache>("WebTextureCache");
  engine::Registry::Register<Vorlin::Module::Server::SampleScene>("Vorlin.Module.Server.SampleScene");
}
