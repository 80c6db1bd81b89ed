/*
 * The registered name is the key for SmoothSlider in scene data.
 */
#include "scene/ui/ui_types.h"

#include "engine/reflect.h"
#include "scene/ui/smooth_slider.h"

void RegisterSceneUiTypes() { engine::Registry::Register<SmoothSlider>("SmoothSlider"); }
