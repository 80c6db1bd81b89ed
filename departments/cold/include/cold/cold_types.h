#pragma once
// Registers the cold clinic's components and tuning asset with the type registry, so the scene
// can place them. Again is harmless.
void RegisterColdTypes();
