#pragma once
// Leaving a scene through the screen fade: the fade to black ends with the load, and the load
// happens even when another fade request replaces that end action before it runs.
#include <string>

void FadeOutThenLoad(const std::string& sceneName, float fadeTime);
