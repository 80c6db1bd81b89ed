#pragma once
// Registers the scene framework's UI widgets with the type registry, so scene data can place
// them. Again is harmless.
void RegisterSceneUiTypes();
