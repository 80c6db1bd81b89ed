#pragma once
// Registers the lobby's and the settings panel's components. Again is harmless.
void RegisterLobbyTypes();
