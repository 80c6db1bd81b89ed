#pragma once
// Registers the render components' scene-data fields and the Sprite and Texture asset loaders:
//   Sprite   <path>.png, <path>.shape.json or <path>.sprite.json under content/resources
//   Texture  <path>.png or <path>.jpg
// Call once at start-up (again is harmless).
namespace engine {

void RegisterRenderTypes();

}  // namespace engine
