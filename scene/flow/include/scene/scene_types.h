#pragma once
// Registers the types of every scene directory (flow, behaviours, flash, guides, ui) with the type
// registry. Target scene_types. Again is harmless.
void RegisterSceneTypes();
