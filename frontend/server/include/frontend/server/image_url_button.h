#pragma once
// A lobby link button's picture from the promotion server: shown at creation when it has already
// arrived, and whenever it arrives later while the button is enabled.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "frontend/server/server_manager_v2.h"

namespace engine::ui {
class Image;
}

namespace MoreApp {

class ImageUrlButton : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> image;
  Vorlin::Module::Server::ServerManagerV2::EImageType imageType =
      Vorlin::Module::Server::ServerManagerV2::EImageType::moreImageType;

  static void Reflect(engine::TypeBuilder<ImageUrlButton>& t);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(Vorlin::Module::Server::ServerManagerV2::EImageType type);
  engine::ListenerId listener_ = 0;
};

}  // namespace MoreApp

// Registers the online front end's scene types.
void RegisterFrontendServerTypes();
