#pragma once
// Wiring of the native module: the start-up calls this once (again is harmless).

// Registers AndroidManager with the plug-in's messages as operations (so the native message
// delivery reaches them), DummyNativeManager, and the advertising components.
void RegisterCoreNativeTypes();
