#pragma once
// Registers the story's steps, the thermometer popup and the tuning asset with the type
// registry, so the scene can place them. Again is harmless.
void RegisterStoryTypes();
