#pragma once
// Registers the utilities service (Util) with the type registry. Again is harmless. The bounds
// helpers that share this library register through their own function.
void RegisterCoreUtilTypes();
