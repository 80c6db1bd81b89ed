#pragma once
// Wiring of the tween library into the world. The app and the test harnesses call both; calling
// either again is harmless.
namespace engine {

// Registers TweenComponent with its fields and operations, and the tween enums by name.
void RegisterTweenTypes();

// Steps the tween manager in the world's Tweens phase with the frame's game time and unscaled
// time. After a World::Reset it is added again by the next call (the object tweens and
// TweenComponent call it too).
void InstallTweenPhase();

}  // namespace engine
