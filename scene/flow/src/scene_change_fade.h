#pragma once
// Leaving a scene through the screen fade: the fade to black ends with the load, and the load
// happens even when another fade request replaces that end action before it runs.
#include "scene/flow/e_scene.h"

void FadeOutThenLoad(EScene scene, float fadeTime);
