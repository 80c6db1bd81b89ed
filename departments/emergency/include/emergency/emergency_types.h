#pragma once
// Registers the emergency room's steps, treatments and tuning asset with the type registry, so
// the scene can place them. Again is harmless.
void RegisterEmergencyTypes();
