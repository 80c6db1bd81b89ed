#pragma once
// Registers the touch-routing and button components (fields, bindable operations, enums by name)
// for scene data. Called from the core's start-up registration; again is harmless.
void RegisterCoreInputTypes();
