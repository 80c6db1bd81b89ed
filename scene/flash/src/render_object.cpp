/*
 * Keeps one object's renderer components in step with renderType, which the scale, alpha and
 * removal code trusts instead of looking at the components. Setting a picture of the kind already
 * present swaps it in place; another kind removes the old components first and adds new ones. The
 * sorting group is added once and survives these switches.
 */
#include "scene/flash/render_object.h"

#include "engine/game_object.h"
#include "engine/render/mesh_renderer.h"

#include <filesystem>

namespace {
// Resource paths name the assets; the object takes the last part, as a file name would be.
std::string NameOf(const std::string& source) {
  // Cuts the directories: "fx/count30.clip.json" leaves "count30.clip.json", and the loop then
  // drops ".json" and ".clip". Any dot ends the name, so "v1.2.json" gives "v1".
  std::filesystem::path p = std::filesystem::path(source).filename();
  while (p.has_extension()) p = p.stem();  // "count30.clip.json" names "count30"
  return p.string();
}
}  // namespace

void RenderAsset::Reflect(engine::TypeBuilder<RenderAsset>& t) {
  t.Field("renderType", &RenderAsset::renderType)
      .Field("swfClipAsset", &RenderAsset::swfClipAsset)
      .Field("sprite", &RenderAsset::sprite);
}

// The kind is worked out from the components found, overwriting whatever renderType held; a sprite
// renderer wins over a clip when both are there.
void RenderObject::OnCreate() {
  if (!GetComponent<engine::SortingGroup>()) gameObject()->AddComponent<engine::SortingGroup>();
  if (GetComponent<engine::SpriteRenderer>()) {
    renderType = ERenderType::SpriteRenderer;
  } else if (GetComponent<engine::FrameClip>()) {
    renderType = ERenderType::SwfClip;
  } else {
    renderType = ERenderType::None;
  }
}

engine::SpriteRenderer* RenderObject::SpriteRenderer() const {
  return GetComponent<engine::SpriteRenderer>();
}
// Looked up anew at each call, since a switch of renderer would leave a stored pointer behind.
engine::FrameClip* RenderObject::SwfClip() const { return GetComponent<engine::FrameClip>(); }
engine::SortingGroup* RenderObject::SortingGroup() const { return GetComponent<engine::SortingGroup>(); }

void RenderObject::SetRenderer(std::shared_ptr<const engine::Sprite> sprite) {
  if (auto* r = SpriteRenderer()) {
    r->sprite = std::move(sprite);
    renderType = ERenderType::SpriteRenderer;
    return;
  }
  if (SwfClip()) DestroyRenderer();
  // The name has to be read before the move below empties the pointer. A null or unnamed sprite
  // leaves the object's name alone, and so does the in-place swap above.
  if (sprite) gameObject()->SetName(sprite->name().empty() ? gameObject()->Name() : NameOf(sprite->name()));
  gameObject()->AddComponent<engine::SpriteRenderer>()->sprite = std::move(sprite);
  renderType = ERenderType::SpriteRenderer;
}

void RenderObject::SetRenderer(std::shared_ptr<const engine::FrameClipAsset> swfAsset) {
  if (auto* clip = SwfClip()) {
    clip->SetAsset(std::move(swfAsset));
    renderType = ERenderType::SwfClip;
    return;
  }
  if (auto* r = SpriteRenderer()) engine::Destroy(r);
  // Also ahead of the move: Source() is out of reach once the asset has been handed to the clip.
  if (swfAsset) gameObject()->SetName(NameOf(swfAsset->Source()));
  auto* clip = gameObject()->AddComponent<engine::FrameClip>();
  clip->SetAsset(std::move(swfAsset));
  gameObject()->AddComponent<engine::FrameClipController>();
  renderType = ERenderType::SwfClip;
}

// The same kind goes through the in-place path and keeps the renderer; None on None does nothing.
// A different kind is torn down first, and a Skeleton asset then ends as None with no renderer.
void RenderObject::SetRenderer(const RenderAsset& asset) {
  if (asset.renderType == renderType) {
    if (renderType == ERenderType::SpriteRenderer) {
      SetRenderer(asset.sprite);
    } else if (renderType == ERenderType::SwfClip) {
      SetRenderer(asset.swfClipAsset);
    }
    return;
  }
  DestroyRenderer();
  switch (asset.renderType) {
    case ERenderType::SpriteRenderer:
      SetRenderer(asset.sprite);
      break;
    case ERenderType::SwfClip:
      SetRenderer(asset.swfClipAsset);
      break;
    default:
      renderType = ERenderType::None;
      break;
  }
}

// Goes by renderType, so a component of another kind is left alone. The controller goes before the
// clip it drives, and the clip before the mesh renderer it draws with.
void RenderObject::DestroyRenderer() {
  if (renderType == ERenderType::SwfClip) {
    if (auto* c = GetComponent<engine::FrameClipController>()) engine::Destroy(c);
    if (auto* c = SwfClip()) engine::Destroy(c);
    if (auto* m = GetComponent<engine::MeshRenderer>()) engine::Destroy(m);
  } else if (renderType == ERenderType::SpriteRenderer) {
    if (auto* r = SpriteRenderer()) engine::Destroy(r);
  }
  renderType = ERenderType::None;
}

// Without a renderer the call is ignored and the scale is not remembered for a later one.
void RenderObject::SetScale(engine::Vec3 scale) {
  if (renderType == ERenderType::SpriteRenderer || renderType == ERenderType::SwfClip)
    transform()->SetLocalScale(scale);
}

// Replaces just the alpha, on the clip's tint or the sprite's colour; red, green and blue stay as
// they were.
void RenderObject::SetAlpha(float alpha) {
  if (renderType == ERenderType::SwfClip) {
    if (auto* c = SwfClip()) c->SetTint(c->tint.WithAlpha(alpha));
  } else if (renderType == ERenderType::SpriteRenderer) {
    if (auto* r = SpriteRenderer()) r->color.a = alpha;
  }
}

void RenderObject::Reflect(engine::TypeBuilder<RenderObject>& t) {
  t.Field("renderType", &RenderObject::renderType)
      .Method("DestroyRenderer", &RenderObject::DestroyRenderer)
      .Method("SetScale", &RenderObject::SetScale)
      .Method("SetAlpha", &RenderObject::SetAlpha);
}
