#pragma once
// Registers the frame-animated object, its animation and still-image helpers and the spawner with
// the type registry, so scene data can place them. Again is harmless.
void RegisterSceneFlashTypes();
