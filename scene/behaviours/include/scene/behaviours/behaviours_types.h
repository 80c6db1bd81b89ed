#pragma once
// Registers the drag items, the wave, the shelf buttons, the item finder and the medicine enums
// with the type registry, so scene data can place them. Again is harmless.
void RegisterSceneBehavioursTypes();
