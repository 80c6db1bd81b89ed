#pragma once
// Registers the effect service and the effect components (their fields and bindable operations)
// with the type registry, so the effect templates can name them.
void RegisterCoreEffectsTypes();
