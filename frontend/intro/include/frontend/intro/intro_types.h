#pragma once
// Registers the intro's and the consent scene's components. Again is harmless.
void RegisterIntroTypes();
