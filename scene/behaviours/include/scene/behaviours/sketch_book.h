#pragma once
// SketchBook: a scratch-off layer. SketchInit lays a private copy of sketchTexture over the scene
// as a sprite; SketchStart lets the primary pointer rub it away. Each stroke stamps the brush
// along the finger every PixelGap texture pixels (so a fast stroke still clears a continuous
// line); only brush pixels of full alpha clear, and each layer pixel counts once. Once
// eraseCompleteProgress of the pixels visible at the start are clear, the layer completes, once:
// the success pictures swap, the scratch sound goes, the layer fades over clearTime (with
// clearWhenSusscess) and OnPaintComplete is raised clearTime later.
//
// After the first stamp of a stroke (a whole upload) only the block a move touched is uploaded.
// Presses over UI never start a stroke. The scratch sound is the clip of paintSoundKey's row in
// the sound table installed at SketchInit, looping while the finger moves; without one the layer
// is silent.
//
// A second SketchInit starts over on a fresh copy, replacing the first's sprite and sound objects.
// A layer with no visible pixel at all reads as fully cleared.
//
// Scene-data fields as declared; operations bound by name: SketchInit, SketchStart, T1,
// SetTouchEnable(bool), SketchClear(float), TouchEnded.
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/routine.h"

#include <memory>
#include <string>
#include <vector>

class SketchBook : public engine::Component {
 public:
  std::shared_ptr<const engine::Texture> sketchTexture;
  engine::Vec2 sketchLocalPosition;
  int sketchOrder = 0;
  std::shared_ptr<const engine::Texture> brushTexture;
  int brushRadius = 50;
  std::string paintSoundKey;
  float PixelGap = 13;
  float eraseCompleteProgress = 0.85f;
  float clearTime = 1.5f;
  bool clearWhenSusscess = true;
  engine::Event<> OnPaintComplete;
  std::vector<engine::Ref<engine::SpriteRenderer>> fadeSuccessImgList;

  void SketchInit();
  void SketchStart() { _isTouchEnable = true; }
  void T1() { _isTouchEnable = true; }
  void SetTouchEnable(bool isEnable);
  void SketchClear(float time);
  void TouchEnded();

  float eraseProgress() const;
  bool IsCompleted() const { return completed_; }
  bool IsTouchEnabled() const { return _isTouchEnable; }
  int ErasedPixels() const { return _curErasedPixel; }
  int VisiblePixelsAtStart() const { return _whiteColorCnt; }
  // The layer's picture and sprite (none before SketchInit).
  const std::shared_ptr<engine::Texture>& LayerTexture() const { return layer_; }
  engine::SpriteRenderer* LayerRenderer() const { return _sketchRenderer.Get(); }

  // The texture pixel under a world point (cut towards zero).
  engine::Vec2 TexturePosition(engine::Vec2 world) const;
  // One brush stamp centred on a texture pixel; what a stroke does at each of its points.
  void Draw(engine::Vec2 pos);

  static void Reflect(engine::TypeBuilder<SketchBook>& t);

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void TouchBegan(engine::Vec2 world);
  void TouchMoved(engine::Vec2 world);
  void CropColor(engine::Vec2 p1, engine::Vec2 p2);
  void Complete();
  void PaintSoundOn();
  void PaintSoundOff(bool immediately);
  void StopSoundCheck();
  engine::Routine PaintSoundChecker();
  static bool PrimaryPointer(bool& down, bool& held, bool& up, engine::Vec2& screen);

  engine::Vec2 _prevTouchPos, _currentTouchPos;
  bool _isTouchEnable = false, _isTouchBegan = false;
  std::shared_ptr<engine::Texture> layer_;  // its pixels are the layer's, edited in place
  int _sketchTextureWidth = 0, _sketchTextureHeight = 0;
  std::vector<engine::Rgba8> _brushColor;
  int _brushTextureWidth = 0, _brushTextureHeight = 0;
  int _whiteColorCnt = 0;
  int _curErasedPixel = 0;
  engine::Ref<engine::GameObject> _sketchObj;
  engine::Ref<engine::SpriteRenderer> _sketchRenderer;
  engine::Ref<engine::GameObject> audioObj;
  engine::Ref<engine::AudioSource> paintAudioSource;
  engine::RoutineHandle paintCheckCoroutine;
  int moveCount = 0;
  bool completed_ = false;
};
