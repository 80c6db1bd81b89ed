#pragma once
// Registers the skin clinic's components, records and tuning asset with the type registry, so the
// scene can place them. Again is harmless.
void RegisterSkinTypes();
