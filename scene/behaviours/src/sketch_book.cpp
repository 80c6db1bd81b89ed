/*
 * Lets the player rub away a picture with a brush and reports when enough is gone. SketchInit must
 * run first; it builds the layer, brush and sound source and leaves touch off until
 * SetTouchEnable. OnUpdate then turns the pointer into strokes: TouchBegan stamps once, while
 * TouchMoved stamps along the way, uploads the changed block and calls Complete at the required
 * share. Draw counts erased pixels in _curErasedPixel, and moveCount tells the sound routine
 * whether the brush is moving.
 */
#include "scene/behaviours/sketch_book.h"

#include "core/input/input_util.h"
#include "core/sound/sound_manager.h"
#include "core/util/util.h"
#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/tween.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kSoundCheckInterval = 0.1f;
constexpr float kSuccessFadeTime = 1;
}  // namespace

void SketchBook::SketchInit() {
  // A second init starts over rather than stacking a second sprite and doubling the 100 % mark.
  if (auto* old = _sketchObj.Get()) engine::Destroy(old);
  if (auto* old = audioObj.Get()) engine::Destroy(old);
  StopSoundCheck();
  _whiteColorCnt = 0;
  _curErasedPixel = 0;
  completed_ = false;
  moveCount = 0;

  engine::GameObject* audio = engine::GameObject::Create("audioObj");
  auto* source = audio->AddComponent<engine::AudioSource>();
  source->loop = true;
  source->volume = 1;
  if (!paintSoundKey.empty()) {
    const auto* row = Vorlin::Module::Sound::SoundManager::Instance()->GetSoundSourceByKey(paintSoundKey);
    if (row && !row->clips.empty()) source->clip = row->clips.front().GetClipOrNull();
  }
  audioObj = audio;
  paintAudioSource = source;
  _isTouchEnable = _isTouchBegan = false;

  if (!sketchTexture || !brushTexture) {
    engine::LogError("SketchBook {}: {} is missing", gameObject()->Path(),
                     !sketchTexture ? "sketchTexture" : "brushTexture");
    return;
  }
  Util* util = Util::Instance();
  // Draw writes into this layer, so it is a clone and the loaded sketchTexture stays whole for the
  // next init.
  layer_ = util->GetClone(std::const_pointer_cast<engine::Texture>(sketchTexture), true);
  // An odd side gives the brush a centre pixel: radius 20 makes 41, which Draw covers with offsets
  // -20 to 20.
  const float side = float(2 * brushRadius + 1);
  auto brush = util->ResizeTexture(
      util->GetClone(std::const_pointer_cast<engine::Texture>(brushTexture), true), {side, side});
  if (!layer_ || !brush) return;

  engine::GameObject* sketch = engine::GameObject::Create("sketchObj", transform());
  sketch->transform()->SetLocalPosition({sketchLocalPosition.x, sketchLocalPosition.y, 0});
  sketch->transform()->SetLocalScale(engine::Vec3::One());
  auto* renderer = sketch->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = util->ToSprite(layer_);
  renderer->sortingOrder = sketchOrder;
  _sketchObj = sketch;
  _sketchRenderer = renderer;

  _sketchTextureWidth = layer_->Width();
  _sketchTextureHeight = layer_->Height();
  _brushTextureWidth = brush->Width();
  _brushTextureHeight = brush->Height();
  _brushColor.assign(brush->Pixels().begin(), brush->Pixels().end());
  // Counts each pixel that is not fully transparent, whatever its colour. Draw skips the same
  // alpha 0 pixels, so the erased count can reach this number but not pass it.
  for (const engine::Rgba8& p : layer_->Pixels()) _whiteColorCnt += p.a != 0;
}

void SketchBook::SetTouchEnable(bool isEnable) {
  _isTouchEnable = isEnable;
  if (!isEnable) _isTouchBegan = false;
}

void SketchBook::SketchClear(float time) {
  if (auto* r = _sketchRenderer.Get()) VorlinExtensionMethod::Fade(r, 0, time);
  _isTouchEnable = _isTouchBegan = false;
  PaintSoundOff(true);
  StopSoundCheck();
}

void SketchBook::TouchEnded() {
  PaintSoundOff(true);
  StopSoundCheck();
}

// A layer with nothing to erase counts as done, which also avoids dividing by zero.
float SketchBook::eraseProgress() const {
  if (_whiteColorCnt <= 0) return layer_ ? 1.0f : 0.0f;
  return float(_curErasedPixel) / float(_whiteColorCnt);
}

// Takes 100 pixels per world unit, with the sketch's position as its middle. For an 800 x 600
// layer at the origin, world (1.5, -0.5) gives (550, 250). The result may lie outside the layer;
// Draw and CropColor clip it.
engine::Vec2 SketchBook::TexturePosition(engine::Vec2 world) const {
  const engine::GameObject* sketch = _sketchObj.Get();
  const engine::Vec2 centre = sketch ? sketch->transform()->Position().xy() : engine::Vec2{};
  const engine::Vec2 p =
      (world - centre) * 100 + engine::Vec2{_sketchTextureWidth / 2.0f, _sketchTextureHeight / 2.0f};
  return {std::trunc(p.x), std::trunc(p.y)};
}

// The mouse wins when there is one. A touch that has just begun is both down and held, so callers
// must test down first. Without touches `up` is left as passed in.
bool SketchBook::PrimaryPointer(bool& down, bool& held, bool& up, engine::Vec2& screen) {
  if (engine::Input::MousePresent()) {
    down = engine::Input::GetMouseButtonDown(0);
    held = engine::Input::GetMouseButton(0);
    up = engine::Input::GetMouseButtonUp(0);
    screen = engine::Input::MousePosition();
    return true;
  }
  if (engine::Input::TouchCount() == 0) {
    down = held = false;
    return false;
  }
  const engine::Touch t = engine::Input::GetTouch(0);
  down = t.phase == engine::TouchPhase::Began;
  up = t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
  held = !up;
  screen = t.position;
  return true;
}

void SketchBook::OnUpdate() {
  if (!_isTouchEnable) return;
  bool down = false, held = false, up = false;
  engine::Vec2 screen;
  if (!PrimaryPointer(down, held, up, screen)) return;
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  const engine::Vec2 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
  if (down) {
    // A press on the UI never sets _isTouchBegan, so dragging from there onto the picture draws
    // nothing.
    if (Vorlin::Module::Input::Util::IsMouseOverUI() || _isTouchBegan) return;
    _isTouchBegan = true;
    TouchBegan(world);
  } else if (up && _isTouchBegan) {
    _isTouchBegan = false;
    PaintSoundOff(true);
    StopSoundCheck();
  } else if (held && _isTouchBegan) {
    TouchMoved(world);
  }
}

void SketchBook::TouchBegan(engine::Vec2 world) {
  StopSoundCheck();
  paintCheckCoroutine = StartRoutine(PaintSoundChecker());
  _prevTouchPos = world;
  Draw(TexturePosition(world));
  if (layer_) layer_->Apply();
}

void SketchBook::TouchMoved(engine::Vec2 world) {
  _currentTouchPos = world;
  const engine::Vec2 p1 = TexturePosition(_prevTouchPos);
  const engine::Vec2 p2 = TexturePosition(_currentTouchPos);
  // _prevTouchPos stays where it was, so slow movements add up until they reach the gap.
  if ((p2 - p1).Length() < PixelGap) return;
  ++moveCount;
  PaintSoundOn();
  // Spreads the stamps evenly over a fast stroke: 23 pixels with a PixelGap of 5 give n = 4 and
  // stamps 5.75 apart, then one at p2. PixelGap must be above 0; the test above then keeps n at 1
  // or more.
  const int n = int((p2 - p1).Length() / PixelGap);
  for (int i = 0; i < n; ++i) {
    const engine::Vec2 p = p1 + (p2 - p1) / float(n) * float(i);
    Draw({std::trunc(p.x), std::trunc(p.y)});
  }
  Draw(p2);
  CropColor(p1, p2);
  if (!completed_ && eraseProgress() >= eraseCompleteProgress) Complete();
  _prevTouchPos = _currentTouchPos;
}

// Clears the alpha under fully opaque brush pixels; softer ones erase nothing. A pixel counts only
// when first cleared, so overlapping stamps don't inflate progress. The caller must upload the
// result with Apply or CropColor.
void SketchBook::Draw(engine::Vec2 pos) {
  if (!layer_) return;
  std::span<engine::Rgba8> pixels = layer_->MutablePixels();
  const int cx = int(pos.x), cy = int(pos.y);
  const int hw = _brushTextureWidth / 2, hh = _brushTextureHeight / 2;
  for (int dy = -hh; dy <= hh; ++dy) {
    const int y = cy + dy, by = dy + hh;
    if (y < 0 || y >= _sketchTextureHeight || by >= _brushTextureHeight) continue;
    for (int dx = -hw; dx <= hw; ++dx) {
      const int x = cx + dx, bx = dx + hw;
      if (x < 0 || x >= _sketchTextureWidth || bx >= _brushTextureWidth) continue;
      if (_brushColor[size_t(by) * size_t(_brushTextureWidth) + size_t(bx)].a != 255) continue;
      engine::Rgba8& p = pixels[size_t(y) * size_t(_sketchTextureWidth) + size_t(x)];
      if (p.a == 0) continue;
      p.a = 0;
      ++_curErasedPixel;
    }
  }
}

// Uploads just the box the stroke touched. From (100, 50) to (120, 60) with half sizes of 10 it
// starts at (90, 40) and is 41 x 31.
void SketchBook::CropColor(engine::Vec2 p1, engine::Vec2 p2) {
  if (!layer_) return;
  const int hw = _brushTextureWidth / 2, hh = _brushTextureHeight / 2;
  int x = int(std::min(p1.x, p2.x)) - hw;
  int y = int(std::min(p1.y, p2.y)) - hh;
  int width = int(std::max(p1.x, p2.x)) + hw - x;
  int height = int(std::max(p1.y, p2.y)) + hh - y;
  // Inclusive of the far brush edge, which the stamps reach.
  width += 1;
  height += 1;
  // The part below 0 comes off the size too: x = -5 with width 41 becomes x = 0 with width 36.
  if (x < 0) {
    width += x;
    x = 0;
  }
  if (y < 0) {
    height += y;
    y = 0;
  }
  x = std::min(x, _sketchTextureWidth - 1);
  y = std::min(y, _sketchTextureHeight - 1);
  width = std::min(width, _sketchTextureWidth - x);
  height = std::min(height, _sketchTextureHeight - y);
  if (width <= 0 || height <= 0) return;
  layer_->ApplyBlock(x, y, width, height);
}

void SketchBook::Complete() {
  completed_ = true;
  if (fadeSuccessImgList.size() >= 2) {
    if (auto* a = fadeSuccessImgList[0].Get()) VorlinExtensionMethod::Fade(a, 1, kSuccessFadeTime);
    if (auto* b = fadeSuccessImgList[1].Get()) VorlinExtensionMethod::Fade(b, 0, kSuccessFadeTime);
  }
  if (auto* audio = audioObj.Get()) engine::Destroy(audio);
  StopSoundCheck();
  if (clearWhenSusscess) SketchClear(clearTime);
  engine::Ref<SketchBook> self(this);
  // OnPaintComplete waits for clearTime whether or not the picture fades. Without
  // clearWhenSusscess touch stays as it was during the wait and is turned off here.
  engine::Sequence::Create()
      .AppendInterval(clearTime)
      .AppendCallback([self] {
        auto* book = self.Get();
        if (!book) return;
        book->_isTouchEnable = book->_isTouchBegan = false;
        book->OnPaintComplete.Invoke();
      })
      .SetLink(self);
}

void SketchBook::PaintSoundOn() {
  auto* source = paintAudioSource.Get();
  if (!source || !source->clip) return;
  if (!source->IsPlaying()) {
    source->Play();
  }
  // Also needed while the sound is playing: it takes back a PaintSoundOff(false) that was letting
  // it run out.
  source->loop = true;
}

void SketchBook::PaintSoundOff(bool immediately) {
  auto* source = paintAudioSource.Get();
  if (!source) return;
  source->loop = false;
  if (immediately) source->Stop();
}

void SketchBook::StopSoundCheck() {
  StopRoutine(paintCheckCoroutine);
  paintCheckCoroutine = {};
}

// No counted move since the last look means the brush is resting. The loop never ends by itself;
// TouchBegan calls StopSoundCheck before starting a new one, so two never reset the same
// moveCount.
engine::Routine SketchBook::PaintSoundChecker() {
  for (;;) {
    co_await engine::WaitSeconds(kSoundCheckInterval);
    bool down = false, held = false, up = false;
    engine::Vec2 screen;
    if (!PrimaryPointer(down, held, up, screen) || !held) continue;
    if (moveCount == 0) PaintSoundOff(false);  // held still: the sound ends after its current pass
    moveCount = 0;
  }
}

void SketchBook::OnDestroy() {
  // The sound object was created without a parent, so it has to be destroyed here.
  if (auto* audio = audioObj.Get()) engine::Destroy(audio);
}

void SketchBook::Reflect(engine::TypeBuilder<SketchBook>& t) {
  t.Field("sketchTexture", &SketchBook::sketchTexture)
      .Field("sketchLocalPosition", &SketchBook::sketchLocalPosition)
      .Field("sketchOrder", &SketchBook::sketchOrder)
      .Field("brushTexture", &SketchBook::brushTexture)
      .Field("brushRadius", &SketchBook::brushRadius)
      .Field("paintSoundKey", &SketchBook::paintSoundKey)
      .Field("PixelGap", &SketchBook::PixelGap)
      .Field("eraseCompleteProgress", &SketchBook::eraseCompleteProgress)
      .Field("clearTime", &SketchBook::clearTime)
      .Field("clearWhenSusscess", &SketchBook::clearWhenSusscess)
      .Field("OnPaintComplete", &SketchBook::OnPaintComplete)
      .Field("fadeSuccessImgList", &SketchBook::fadeSuccessImgList)
      .Method("SketchInit", &SketchBook::SketchInit)
      .Method("SketchStart", &SketchBook::SketchStart)
      .Method("T1", &SketchBook::T1)
      .Method("SetTouchEnable", &SketchBook::SetTouchEnable)
      .Method("SketchClear", &SketchBook::SketchClear)
      .Method("TouchEnded", &SketchBook::TouchEnded);
}
