#pragma once
// RenderObject: one object that shows either a plain sprite or a frame clip and can switch
// between the two at run time from a RenderAsset, with scale and alpha set alike for both. A
// sorting group is added when the object has none, so the switch keeps its place in the order.
// The skeleton kind has no renderer of its own here: it leaves the object without one.
#include "engine/anim/clip_asset.h"
#include "engine/anim/frame_clip.h"
#include "engine/anim/frame_clip_controller.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

#include <memory>

enum class ERenderType { None = 0, SpriteRenderer = 1, SwfClip = 2, Skeleton = 3 };

struct RenderAsset {
  ERenderType renderType = ERenderType::None;
  std::shared_ptr<const engine::FrameClipAsset> swfClipAsset;
  std::shared_ptr<const engine::Sprite> sprite;

  static void Reflect(engine::TypeBuilder<RenderAsset>& t);
};

class RenderObject : public engine::Component {
 public:
  ERenderType renderType = ERenderType::None;

  engine::SpriteRenderer* SpriteRenderer() const;
  engine::FrameClip* SwfClip() const;
  engine::SortingGroup* SortingGroup() const;

  void SetRenderer(std::shared_ptr<const engine::Sprite> sprite);
  void SetRenderer(std::shared_ptr<const engine::FrameClipAsset> swfAsset);
  void SetRenderer(const RenderAsset& asset);
  void DestroyRenderer();
  void SetScale(engine::Vec3 scale);
  void SetAlpha(float alpha);

  static void Reflect(engine::TypeBuilder<RenderObject>& t);

 protected:
  void OnCreate() override;
};
