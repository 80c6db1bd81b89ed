#pragma once
// Every type the game's content can name: the engine's modules, the game's layers (core, scene,
// departments, frontend: each layer's registration goes here as it appears) and the app's own.
namespace app {

void RegisterAppTypes();

}  // namespace app
