#pragma once
// Registers the camera and screen-placement components (fields, bindable operations, enums by
// name) for scene data. Called from the core's start-up registration; again is harmless.
void RegisterCoreCameraTypes();
