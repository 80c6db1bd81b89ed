/*
 * Implements small, independent widgets that switch objects, pulse or bounce pictures, slide, fade
 * and copy rects. They share no state with one another; each looks up its references when it acts
 * and skips those that are missing. Animations are handed to the tween system and go on after the
 * method has returned. NumberTag and AppearMoveUI record the authored placement in OnCreate, and
 * their later steps rely on it.
 */
#include "scene/ui/small_widgets.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "scene/behaviours/follow_behaviours.h"

#include <utility>

void OnOffSwitch::SetEnabled(bool enable) {
  // The state is stored even when an object is missing, so Toggle keeps alternating. Until the
  // first call the objects stay as authored while IsOn reports false.
  isOn_ = enable;
  // Hiding one before showing the other when turning on avoids a moment with both active.
  if (auto* off = offObj.Get()) off->SetActive(!enable);
  if (auto* on = onObj.Get()) on->SetActive(enable);
}

void OnOffSwitch::Reflect(engine::TypeBuilder<OnOffSwitch>& t) {
  t.Field("onObj", &OnOffSwitch::onObj)
      .Field("offObj", &OnOffSwitch::offObj)
      .Method("SetEnabled", &OnOffSwitch::SetEnabled)
      .Method("Toggle", &OnOffSwitch::Toggle);
}

void SpriteTag::Reflect(engine::TypeBuilder<SpriteTag>& t) {
  t.Field("name", &SpriteTag::name).Field("obj", &SpriteTag::obj);
}

void OnOffPanel::OnStart() {
  // Shuffling exchanges places on screen only. The lists keep their order, so an index or name
  // still means the same icon afterwards.
  if (!useSuffle) return;
  const int count = int(onIcons.size());
  auto swapPositions = [](SpriteTag& a, SpriteTag& b) {
    engine::GameObject* ga = a.obj.Get();
    engine::GameObject* gb = b.obj.Get();
    if (!ga || !gb) return;
    // World positions are exchanged, so this also works for icons under different parents.
    const engine::Vec3 pa = ga->transform()->Position();
    ga->transform()->SetPosition(gb->transform()->Position());
    gb->transform()->SetPosition(pa);
  };
  for (int i = 0; i < count; ++i) {
    const int j = engine::random::Range(0, count);
    swapPositions(onIcons[size_t(i)], onIcons[size_t(j)]);
    // The off picture makes the same swap as its on picture, so the pair stays in one place;
    // indices beyond the shorter off list are left out.
    if (size_t(i) < offIcons.size() && size_t(j) < offIcons.size())
      swapPositions(offIcons[size_t(i)], offIcons[size_t(j)]);
  }
}

// IconOn checks the index against onIcons and IconOff against offIcons, so it may lie outside the
// other list; that side is then null and skipped. The pulse plays at every turning on, also for an
// icon that is already on.
void OnOffPanel::SetIcon(size_t index, bool on) {
  engine::GameObject* onObj = index < onIcons.size() ? onIcons[index].obj.Get() : nullptr;
  engine::GameObject* offObj = index < offIcons.size() ? offIcons[index].obj.Get() : nullptr;
  if (onObj) onObj->SetActive(on);
  if (offObj) offObj->SetActive(!on);
  if (on && useOnAnim) {
    ScaleAnim(onObj, iconAnimScale);
    ScaleAnim(bg.Get(), bgAnimScale);
  }
}

void OnOffPanel::IconOn(int iconIdx) {
  if (iconIdx < 0 || size_t(iconIdx) >= onIcons.size()) {
    engine::LogError("OnOffPanel {}: no icon {} (it has {})", gameObject()->Path(), iconIdx, onIcons.size());
    return;
  }
  SetIcon(size_t(iconIdx), true);
}

// The loop does not stop at the first match: all icons sharing the name are turned on. An unknown
// name does nothing and, unlike a bad index, is not logged.
void OnOffPanel::IconOn(const std::string& iconName) {
  for (size_t i = 0; i < onIcons.size(); ++i)
    if (onIcons[i].name == iconName) SetIcon(i, true);
}

void OnOffPanel::IconOff(int iconIdx) {
  if (iconIdx < 0 || size_t(iconIdx) >= offIcons.size()) {
    engine::LogError("OnOffPanel {}: no icon {} (it has {})", gameObject()->Path(), iconIdx, offIcons.size());
    return;
  }
  SetIcon(size_t(iconIdx), false);
}

// Names are matched in offIcons here, so a tag must carry its name in both lists to be switched
// both ways.
void OnOffPanel::IconOff(const std::string& iconName) {
  for (size_t i = 0; i < offIcons.size(); ++i)
    if (offIcons[i].name == iconName) SetIcon(i, false);
}

void OnOffPanel::ScaleAnim(engine::GameObject* target, float mul) {
  if (!target) return;
  engine::Transform* t = target->transform();
  // The scale at the time of the call is the one returned to. From 1 with a factor of 1.25 the
  // target grows to 1.25 in 0.2 seconds and is back at 1 after 0.4.
  const engine::Vec3 scale = t->LocalScale();
  engine::Sequence::Create()
      .Append(engine::tween::Scale(t, scale * mul, kPulseTime))
      .Append(engine::tween::Scale(t, scale, kPulseTime));
}

void OnOffPanel::Reflect(engine::TypeBuilder<OnOffPanel>& t) {
  // IconOn and IconOff are overloaded, so the casts below choose which version each name binds to.
  t.Field("useOnAnim", &OnOffPanel::useOnAnim)
      .Field("iconAnimScale", &OnOffPanel::iconAnimScale)
      .Field("bgAnimScale", &OnOffPanel::bgAnimScale)
      .Field("useSuffle", &OnOffPanel::useSuffle)
      .Field("bg", &OnOffPanel::bg)
      .Field("offIcons", &OnOffPanel::offIcons)
      .Field("onIcons", &OnOffPanel::onIcons)
      .Method("IconOn", static_cast<void (OnOffPanel::*)(int)>(&OnOffPanel::IconOn))
      .Method("IconOff", static_cast<void (OnOffPanel::*)(int)>(&OnOffPanel::IconOff))
      .Method("IconOnByName", static_cast<void (OnOffPanel::*)(const std::string&)>(&OnOffPanel::IconOn))
      .Method("IconOffByName", static_cast<void (OnOffPanel::*)(const std::string&)>(&OnOffPanel::IconOff));
}

void NumberTag::OnCreate() {
  if (auto* img = image.Get()) {
    // The image must be in its rest pose at this moment: Show returns to this position and Action
    // scales from this size. Values put into these fields earlier are overwritten.
    imageStartPosition = img->transform()->LocalPosition();
    imageStartScale = img->transform()->LocalScale();
  }
}

void NumberTag::Show(int value) {
  engine::SpriteRenderer* img = image.Get();
  if (!img) return;
  // The value is the index into numbers. A refused one leaves picture, number and visibility as
  // they were.
  if (value < 0 || size_t(value) >= numbers.size()) {
    engine::LogError("NumberTag {}: no picture for {} (it has {})", gameObject()->Path(), value,
                     numbers.size());
    return;
  }
  number = value;
  img->sprite = numbers[size_t(value)];
  img->transform()->SetLocalPosition(imageStartPosition);
  img->SetEnabled(true);
}

void NumberTag::Hide() {
  if (auto* img = image.Get()) img->SetEnabled(false);
}

void NumberTag::Action() {
  engine::SpriteRenderer* img = image.Get();
  if (!img) return;
  // Without this an earlier bounce would work on the same scale and its completion would hide the
  // picture in the middle of the new one.
  engine::TweenManager::Kill(engine::TweenTag(this));
  engine::Ref<NumberTag> self(this);
  // The peak comes from the recorded start scale, not the current one, so restarting in mid-bounce
  // does not enlarge it: a start scale of 2 peaks at 2.4 every time.
  engine::tween::Scale(img->transform(), imageStartScale * kBounceScale, kBounceTime)
      .SetLoops(2, engine::LoopType::Yoyo)
      .SetTag(engine::TweenTag(this))
      .OnComplete([self] {
        if (auto* tag = self.Get()) tag->Hide();
      });
}

void NumberTag::SetFollowTarget(engine::Transform* target) {
  // This takes effect only with a PositionFollow on the same object; otherwise the call is
  // ignored.
  if (auto* follow = GetComponent<PositionFollow>()) follow->followTarget = target;
}

void NumberTag::Reflect(engine::TypeBuilder<NumberTag>& t) {
  t.Field("image", &NumberTag::image)
      .Field("numbers", &NumberTag::numbers)
      .Field("number", &NumberTag::number)
      .Method("Show", &NumberTag::Show)
      .Method("Hide", &NumberTag::Hide)
      .Method("Action", &NumberTag::Action)
      .Method("SetFollowTarget", &NumberTag::SetFollowTarget);
}

void AppearMoveUI::OnCreate() {
  auto* rect = GetComponent<engine::ui::UIRect>();
  if (!rect) return;
  _anchoredPosition = rect->AnchoredPosition();
  // Shifted already at creation, so the element waits out its delay at the offset place. Authored
  // at (0, 0) with an offset of (0, -200), it starts at (0, -200) and OnStart slides it back to
  // (0, 0).
  rect->SetAnchoredPosition(_anchoredPosition + offset);
}

void AppearMoveUI::OnStart() {
  auto* rect = GetComponent<engine::ui::UIRect>();
  if (!rect) return;
  engine::tween::MoveAnchored(rect, _anchoredPosition, duration).SetDelay(delay).SetEase(ease);
}

void AppearMoveUI::Reflect(engine::TypeBuilder<AppearMoveUI>& t) {
  t.Field("offset", &AppearMoveUI::offset)
      .Field("duration", &AppearMoveUI::duration)
      .Field("delay", &AppearMoveUI::delay)
      .Field("ease", &AppearMoveUI::ease);
}

void FadeImage::OnStart() {
  if (auto* image = GetComponent<engine::ui::Image>()) engine::tween::Fade(image, alpha, duration);
}

void FadeImage::Reflect(engine::TypeBuilder<FadeImage>& t) {
  t.Field("alpha", &FadeImage::alpha).Field("duration", &FadeImage::duration);
}

void CopyRectTransformSize::OnUpdate() {
  auto* from = target.Get();
  auto* to = follower.Get();
  if (!from || !to) return;
  // The raw values are copied with no conversion between parents. As this repeats each frame, a
  // size or position set on the follower elsewhere does not last.
  to->SetSizeDelta(from->SizeDelta());
  to->SetAnchoredPosition3D(from->AnchoredPosition3D());
}

void CopyRectTransformSize::Reflect(engine::TypeBuilder<CopyRectTransformSize>& t) {
  t.Field("target", &CopyRectTransformSize::target).Field("follower", &CopyRectTransformSize::follower);
}

void ConvertImageToSpriteRenderer::Convert() {
  auto* image = GetComponent<engine::ui::Image>();
  if (!image) return;
  auto* sprite = gameObject()->AddComponent<engine::SpriteRenderer>();
  // The sprite has to be taken over before the image is destroyed below.
  sprite->sprite = image->sprite;
  // The world position shrinks by a factor of 100, so an x of 350 becomes 3.5, while the scale is
  // reset to one whatever it was.
  transform()->SetPosition(transform()->Position() / 100);
  transform()->SetLocalScale(engine::Vec3::One());
  engine::Destroy(image);
}

void ConvertImageToSpriteRenderer::Reflect(engine::TypeBuilder<ConvertImageToSpriteRenderer>& t) {
  t.Method("Convert", &ConvertImageToSpriteRenderer::Convert);
}
