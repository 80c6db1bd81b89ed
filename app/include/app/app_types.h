#pragma once
// Every type the game's content can name: the engine's modules and the app's own.
namespace app {

void RegisterAppTypes();

}  // namespace app
