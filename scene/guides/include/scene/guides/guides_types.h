#pragma once
// Registers the timers, guides, tutorial layer and cut scene with the type registry, so scene
// data can place them. Again is harmless.
void RegisterSceneGuidesTypes();
