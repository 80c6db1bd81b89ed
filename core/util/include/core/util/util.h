#pragma once
// Util: the process-wide utilities service. Its main work is the screen fade: a black overlay
// ("Dark Canvas") over everything the camera draws, which every scene change and every visit
// fades in and out. The overlay lives under the persistent service, so a scene that fades out and
// loads the next one stays black through the load until someone fades it in.
//
// Fades: one routine at most. A request sets the direction, the speed (1 / fadeTime) and the end
// action (dropping an earlier one that has not run), and starts the routine when none runs. The
// routine's first step runs inside the request and one more each frame, moving the alpha by the
// frame's game time; the end action runs when the alpha reaches 0 or 1. So a fade towards the
// state the overlay has already ends inside the request, a fade time of 0 ends at once, the
// direction can turn at any moment, and only the last end action runs.
//
// Beside the fade: delayed and end-of-frame callbacks, the main camera, screen helpers, texture
// helpers, the connectivity probe, a pointer-over-UI test and the topmost collider at a point.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/persistent_singleton.h"
#include "engine/math.h"
#include "engine/physics/collider.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {
class Camera;
class Sprite;
class Texture;
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

class Util : public PersistentSingleton<Util> {
 public:
  static constexpr int RESOLUTION_WIDTH = 1280;
  static constexpr int RESOLUTION_HEIGHT = 720;
  static constexpr float DEFAULT_FADE_TIME = 1;

  engine::Ref<engine::ui::Image> fadeDarkObj;  // the overlay's image, made with the service
  bool isFading = false;                       // a fade routine runs
  bool isFadeOut = false;                      // the current direction: true towards black
  std::function<void()> fadeEndAction;         // runs once when the current fade ends
  float fadeSpeed = 1;                         // alpha per second of game time

  // The result of the last connectivity probe.
  static inline bool internetConnection = false;

  // ---- fades ----
  void FadeOut(float fadeTime = DEFAULT_FADE_TIME, std::function<void()> endAction = nullptr);
  void FadeIn(float fadeTime = DEFAULT_FADE_TIME, std::function<void()> endAction = nullptr);

  // ---- delays ----
  // After `delay` seconds of game time (at least a frame), on the service: outlives scene loads.
  void DelayCallback(float delay, std::function<void()> cb);
  // Once this frame has been rendered, on the service.
  engine::RoutineHandle DelayEndOfFrameCallback(std::function<void()> cb);
  // The waiting routines themselves; whoever starts one owns it (the toolkit's DelaySec starts
  // the first on the calling step).
  static engine::Routine DelayCallbackCoroutine(float delay, std::function<void()> cb);
  static engine::Routine DelayEndOfFrameCallbackCoroutine(std::function<void()> cb);

  // ---- camera and screen ----
  // The cached camera; else the engine's main camera; else the first camera in the loaded
  // scenes; null when there is none.
  engine::Camera* MainCamera();
  // (x, 1, 1): x is the screen's aspect ratio relative to 16:9.
  engine::Vec3 GetScreenScale() const;
  engine::Vec2 GetDesignSize() const;
  // The pointer's screen position as a world point of the main camera, in parent's local space.
  engine::Vec3 GetTouchLocalPosition(const engine::Transform* parent) const;

  // ---- textures ----
  // A box-filtered copy of W x H (size rounded down); null for a missing source or an empty size.
  std::shared_ptr<engine::Texture> ResizeTexture(const std::shared_ptr<engine::Texture>& source,
                                                 engine::Vec2 size) const;
  // A new texture of t's size holding t's pixels, applied (whatever applyImmediately says).
  std::shared_ptr<engine::Texture> GetClone(const std::shared_ptr<engine::Texture>& t, bool applyImmediately) const;
  // The whole texture as a sprite, centred, 100 pixels per unit.
  std::shared_ptr<engine::Sprite> ToSprite(const std::shared_ptr<engine::Texture>& t) const;

  // ---- static helpers ----
  // Builds an overlay "Dark Canvas" (screen overlay, no hit test) with a black image stretched
  // over it at the given alpha, and returns the image.
  static engine::ui::Image* CreateFadeCanvas(const std::string& layerName, int order, float darkness);
  // The whole of source into destination (same size); sourceRect is not used.
  static void CopyTexture(const engine::Texture& source, engine::Rect sourceRect, engine::Texture& destination);
  static float DP2Pixel(float dp);
  // x uniform over the bounds' x range, then y over its y range.
  static engine::Vec2 RandomPointInBounds(const engine::Bounds& bounds);

  // The connectivity probe: a HEAD request with a 5 s time-out to the probe address. Stores the
  // result in internetConnection and passes it to syncResult (which may be empty). Started by
  // the caller on its own component; stopping it early releases the request.
  static engine::Routine CCheckInternetConnection(std::function<void(bool)> syncResult);
  // The probe's address: a build setting (HP_INTERNET_PROBE_URL); tests point it elsewhere.
  static const std::string& InternetProbeAddress();
  static void SetInternetProbeAddress(std::string url);

  // A UI element takes hits at the pointer (the mouse, or the first touch without one).
  static bool IsPointerOverUIObject();

  // The topmost collider at a point: a collider whose object's VisualBounds holds the point wins
  // over any that does not; among equals the higher sorting group (layer rank, then order); ties
  // keep the earlier one. Null when nothing is there.
  static engine::Collider* GetTopColliderOrNull(engine::Vec3 point);
  template <class T>
  static engine::Collider* GetTopColliderOrNull(engine::Vec3 point) {
    std::vector<engine::Collider*> hits = CollidersAt(point);
    std::erase_if(hits, [](engine::Collider* c) { return !HasComponent<T>(c); });
    return GetTopCollider(hits, point);
  }
  static engine::Collider* GetTopCollider(const std::vector<engine::Collider*>& colliders, engine::Vec3 point);

 protected:
  void OnCreate() override;

 private:
  struct FadingFlag;
  void StartFade(bool fadeOut, float fadeTime, std::function<void()> endAction);
  engine::Routine CFade();
  float Darkness() const;
  void SetDarkness(float alpha);

  static std::vector<engine::Collider*> CollidersAt(engine::Vec3 point);
  template <class T>
  static bool HasComponent(const engine::Collider* c);

  engine::Ref<engine::Camera> _mainCamera;
  float darkness_ = 0;  // the overlay's alpha, also kept here should the image be gone
};

template <class T>
bool Util::HasComponent(const engine::Collider* c) {
  return c && c->template GetComponent<T>() != nullptr;
}
