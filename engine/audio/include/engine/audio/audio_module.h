#pragma once
// Wiring of the audio layer into the world. The app and the test harnesses call both; calling
// either again is harmless.
namespace engine {

// Registers AudioSource and its fields with the type registry, and the clip loader with
// Resources (resource paths without extension find .wav, then .ogg).
void RegisterAudioTypes();

// Adds the audio work to the world's Render phase: field writes reach their voices, the
// device-less clock moves on by the unscaled frame step, and ended voices are reaped. After a
// World::Reset it is added again by the next call (an AudioSource's creation also calls it).
void InstallAudioPhase();

}  // namespace engine
