/*
 * Makes the render module known to the engine: its component types and mask enum go to the
 * Registry, its sprite and texture loaders to Resources. RegisterRenderTypes is the only entry
 * point; the loaders run later, when Resources calls them with an asset path. Both return null
 * when no file is found or loading fails.
 */
#include "engine/render/render_types.h"

#include "engine/log.h"
#include "engine/reflect.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shape_sprite.h"
#include "engine/render/sorting.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources.h"

namespace engine {
namespace {

// The length test comes first: with a suffix longer than s the subtraction would wrap around to a
// huge position.
bool EndsWith(const std::string& s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The extension of the file found picks the route: a .png becomes a texture wrapped in a sprite,
// while both JSON extensions go to the shape rasteriser.
std::shared_ptr<const Sprite> LoadSpriteAsset(const std::string& path) {
  auto file = Resources::FindFile(path, {".png", ".shape.json", ".sprite.json"});
  if (!file) return nullptr;  // Resources reports the missing path
  const std::string name = file->string();
  std::shared_ptr<Sprite> sprite =
      EndsWith(name, ".png") ? Sprite::Create(Texture::Load(*file)) : LoadShapeSprite(*file);
  // Names the sprite after the path that was asked for, not the file on disk.
  if (sprite) sprite->SetName(path);
  return sprite;
}

std::shared_ptr<const Texture> LoadTextureAsset(const std::string& path) {
  auto file = Resources::FindFile(path, {".png", ".jpg"});
  if (!file) return nullptr;
  auto texture = Texture::Load(*file);
  if (texture) texture->SetName(path);
  return texture;
}

}  // namespace

void RegisterRenderTypes() {
  Registry::RegisterEnum<SpriteMaskInteraction>("SpriteMaskInteraction",
                                                {{"None", SpriteMaskInteraction::None},
                                                 {"VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask},
                                                 {"VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask}});
  Registry::Register<Camera>("Camera");
  Registry::Register<SpriteMask>("SpriteMask");
  Registry::Register<Renderer>("Renderer");
  Registry::Register<SpriteRenderer>("SpriteRenderer");
  Registry::Register<MeshRenderer>("MeshRenderer");
  Registry::Register<LineRenderer>("LineRenderer");
  Registry::Register<SortingGroup>("SortingGroup");
  Resources::RegisterLoader<Sprite>(LoadSpriteAsset);
  Resources::RegisterLoader<Texture>(LoadTextureAsset);
  // Reads the sorting layers that the SortingLayerRank methods look names up in.
  sorting_layer::LoadFromContent();
}

}  // namespace engine
