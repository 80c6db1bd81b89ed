#pragma once
// Registers the animation components' scene-data fields, their enums and structs, and the loader
// of clip assets (`<path>.clip.json` under the content roots' resources). Call once at start-up,
// after the render types (the clips draw through mesh renderers); again is harmless.
namespace engine {

void RegisterAnimTypes();

}  // namespace engine
