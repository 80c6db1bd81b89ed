#pragma once
// Image: a sprite stretched over its rectangle, tinted by its colour; a plain colour rectangle
// without a sprite. Sliced images draw as simple ones: our sprites carry no border insets.
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

#include <memory>

namespace engine::ui {

enum class ImageType { Simple, Sliced };

class Image final : public UIGraphic {
 public:
  std::shared_ptr<const Sprite> sprite;
  ImageType type = ImageType::Simple;

  // The sprite's own size: its pixels, scaled by 100 / its pixels per unit (a sprite of 100
  // pixels per unit keeps its pixel size). The rectangle is resized about its pivot; false, with
  // nothing changed, without a sprite or a UIRect.
  bool SetNativeSize();

  void Draw(const UIDrawContext& context) const override;

  static void Reflect(TypeBuilder<Image>& t);
};

}  // namespace engine::ui
