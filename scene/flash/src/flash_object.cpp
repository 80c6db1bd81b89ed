/*
 * Gives the games one front for an object's animations, still pictures, sounds, pose and attention
 * effects. Animation and picture calls find their helper component through a cached lookup, log an
 * error when it is absent and otherwise pass the work on. The current key and image name record
 * what was last requested. The sound table follows the enabled state, while blinks and scale
 * pulses run as tweens that outlast the call that starts them.
 */
#include "scene/flash/flash_object.h"

#include "core/input/user_input.h"
#include "core/vorlin_extension_method.h"
#include "engine/anim/frame_clip.h"
#include "engine/anim/frame_clip_controller.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"
#include "scene/flash/still_image.h"
#include "scene/flash/still_image_controller.h"
#include "scene/flash/swf_simple_animator.h"

using Vorlin::Module::Input::UserInput;

// ---- lookups ----

SwfSimpleAnimator* FlashObject::SwfAnimator() {
  // A failed lookup is not remembered: the next call searches again, so an animator added later is
  // still found.
  if (!_swfAnimator) _swfAnimator = GetComponent<SwfSimpleAnimator>();
  return _swfAnimator.Get();
}

::StillImageController* FlashObject::StillImageController() {
  // The field is also registered for scene data, so a controller assigned there takes precedence
  // over the one on this object.
  if (!stillImageController) stillImageController = GetComponent<::StillImageController>();
  return stillImageController.Get();
}

// Does not search the object, unlike the lookups around it: only a collider assigned to the field
// counts.
engine::Collider* FlashObject::CollisionCollider() const { return collisionCollider.Get(); }

UserInput* FlashObject::UserInput() {
  if (!userInput) userInput = GetComponent<Vorlin::Module::Input::UserInput>();
  return userInput.Get();
}

namespace {

// Returns null after logging, so callers just skip their work. IsPlaying and CurrentClip call
// SwfAnimator directly instead, which lets them be polled on an object without an animator and not
// fill the log.
SwfSimpleAnimator* AnimatorOrLog(FlashObject& self, const char* operation) {
  SwfSimpleAnimator* animator = self.SwfAnimator();
  if (!animator) engine::LogError("FlashObject {}: {} without a SwfSimpleAnimator", self.gameObject()->Path(), operation);
  return animator;
}

::StillImageController* ImagesOrLog(FlashObject& self, const char* operation) {
  ::StillImageController* images = self.StillImageController();
  if (!images) engine::LogError("FlashObject {}: {} without a StillImageController", self.gameObject()->Path(), operation);
  return images;
}

}  // namespace

// ---- lifecycle ----

void FlashObject::OnCreate() {
  StartPosition = transform()->Position();
  if (SwfSimpleAnimator* animator = SwfAnimator()) animator->CurAnim();  // initialises it
}

void FlashObject::OnEnable() { BuildSoundDict(); }

void FlashObject::OnDisable() { _soundDict.clear(); }

void FlashObject::OnDestroy() { OnDestroyEvent.Invoke(this); }

// The table holds copies of the rows, so a change to soundDataList takes effect at the next
// enable.
void FlashObject::BuildSoundDict() {
  _soundDict.clear();
  for (const SoundData& row : soundDataList) _soundDict.emplace(row.playKey, row);  // the first row of a key wins
}

// ---- animations ----

void FlashObject::PlayAnimation(const std::string& animationKey) { PlayAnimationWithFrame(animationKey, 0); }

void FlashObject::PlayAnimation(const std::string& animationKey, int frame) {
  PlayAnimationWithFrame(animationKey, frame);
}

void FlashObject::PlayAnimation(int index) {
  if (index < 0 || index >= int(animationNames.size())) return;
  PlayAnimationWithFrame(animationNames[size_t(index)], 0);
}

// With an empty animationNames this does nothing, because index 0 is already out of range.
void FlashObject::PlayAnimation() { PlayAnimation(0); }

void FlashObject::PlayAnimationWithFrame(const std::string& animationKey, int startFrame) {
  if (useImage) HideImage();
  // Recorded before the animator is looked up, so the key names the last request even when no
  // animator exists or the name is unknown to it.
  _currentAnimationKey = animationKey;
  if (SwfSimpleAnimator* animator = AnimatorOrLog(*this, "PlayAnimation")) animator->Play(animationKey, startFrame);
}

void FlashObject::ResumeAnimation() {
  if (SwfSimpleAnimator* animator = AnimatorOrLog(*this, "ResumeAnimation")) animator->Resume();
}

void FlashObject::PauseAnimation(int frame) {
  SwfSimpleAnimator* animator = AnimatorOrLog(*this, "PauseAnimation");
  if (!animator) return;
  animator->Pause();
  // A negative frame, such as -1, leaves the animation on the frame where it paused.
  if (frame >= 0) animator->SetFrame(frame);
}

void FlashObject::StopAnimation() {
  if (SwfSimpleAnimator* animator = AnimatorOrLog(*this, "StopAnimation")) animator->Stop();
}

void FlashObject::HideAnimation() {
  SwfSimpleAnimator* animator = AnimatorOrLog(*this, "HideAnimation");
  if (SwfSimpleAnimation* current = animator ? animator->CurAnim() : nullptr) current->Hide();
}

bool FlashObject::IsPlaying() {
  SwfSimpleAnimator* animator = SwfAnimator();
  // False without an animator, and also without a current animation, which IsStopped reports as
  // stopped.
  return animator && !animator->IsStopped();
}

engine::FrameClip* FlashObject::CurrentClip() {
  SwfSimpleAnimator* animator = SwfAnimator();
  SwfSimpleAnimation* current = animator ? animator->CurAnim() : nullptr;
  return current ? current->Clip() : nullptr;
}

void FlashObject::SetAnimationRateScale(float rateScale) {
  SwfSimpleAnimator* animator = AnimatorOrLog(*this, "SetAnimationRateScale");
  if (!animator) return;
  // The rate goes to every animation of the object, not just the current one, so it still holds
  // after a switch to another name. Entries without a controller are passed over.
  for (const auto& anim : animator->GetAllAnimations())
    if (engine::FrameClipController* controller = anim ? anim->SwfClipController() : nullptr)
      controller->rateScale = rateScale;
}

// The listener is bound to the animation that is current now. Play the wanted animation before
// calling this; one played later has its own controller and does not raise this callback.
engine::ListenerId FlashObject::SetOnAnimationEnd(std::function<void()> cbEnded, const engine::Object* owner) {
  SwfSimpleAnimator* animator = AnimatorOrLog(*this, "SetOnAnimationEnd");
  SwfSimpleAnimation* current = animator ? animator->CurAnim() : nullptr;
  engine::FrameClipController* controller = current ? current->SwfClipController() : nullptr;
  if (!controller) {
    engine::LogWarning("FlashObject {}: SetOnAnimationEnd with no current animation", gameObject()->Path());
    // 0 tells the caller that no listener was added; cbEnded is dropped and will not run.
    return 0;
  }
  return controller->stopped.AddListener(std::move(cbEnded), owner);
}

// ---- still pictures ----

StillImage* FlashObject::ShowImage(const std::string& imgKey) {
  _currentImageName = imgKey;
  // The counterpart of the HideImage call in PlayAnimationWithFrame. With both flags set,
  // whichever kind is requested last is the one left showing.
  if (useAnimation) HideAnimation();
  ::StillImageController* images = ImagesOrLog(*this, "ShowImage");
  return images ? images->Show(imgKey) : nullptr;
}

StillImage* FlashObject::ShowImage(int index) {
  if (index < 0 || index >= int(imgNames.size())) return nullptr;
  return ShowImage(imgNames[size_t(index)]);
}

StillImage* FlashObject::ShowImage() { return ShowImage(0); }

void FlashObject::HideImage() {
  if (::StillImageController* images = ImagesOrLog(*this, "HideImage")) images->HideAll();
}

void FlashObject::HideImage(const std::string& imgKey) {
  if (::StillImageController* images = ImagesOrLog(*this, "HideImage")) images->Hide(imgKey);
}

// ---- sounds ----

std::optional<FlashObject::SoundData> FlashObject::GetSound(const std::string& playKey) const {
  // The table is empty while the object is disabled, so a lookup then finds nothing even for a key
  // listed in soundDataList.
  auto it = _soundDict.find(playKey);
  if (it == _soundDict.end()) return std::nullopt;
  return it->second;
}

// ---- object, pose and collision ----

void FlashObject::SetActive(bool active) { gameObject()->SetActive(active); }

// Takes the parents into account: after SetActive(true) this is still false while a parent is
// inactive.
bool FlashObject::IsActive() const { return gameObject()->ActiveInHierarchy(); }

void FlashObject::SaveStartPosition() { StartPosition = transform()->Position(); }

void FlashObject::SaveStartScale() { StartScale = transform()->LocalScale(); }

engine::Bounds FlashObject::GetCollisionBounds() const {
  if (const engine::Collider* collider = collisionCollider.Get()) return collider->WorldBounds();
  engine::LogError("FlashObject {}: GetCollisionBounds without a collisionCollider", gameObject()->Path());
  return {transform()->Position(), {}};
}

// Sets the whole rotation and does not toggle: repeating a call with the same value changes
// nothing, and any tilt about x or z is lost.
void FlashObject::FlipAxisY(bool flip) { transform()->SetEulerAngles(flip ? engine::Vec3{0, 180, 0} : engine::Vec3{}); }

// ---- attention ----

void FlashObject::Blink(float interval, float opacity, int loopTime, std::function<void()> onEnded) {
  _blinking = true;
  // The callbacks run later, when this component may be gone, so they hold references that are
  // checked on use and not a bare this.
  engine::Ref<FlashObject> self(this);
  engine::Ref<engine::GameObject> object(gameObject());
  // One loop is dim, wait, full, wait, so it lasts two intervals and ends at full alpha. An
  // interval of 0.1 with loopTime 3 takes 3 * 2 * 0.1 = 0.6 seconds.
  engine::Sequence::Create()
      .AppendCallback([object, opacity] { VorlinExtensionMethod::FadeChildren(object.Get(), opacity, 0); })
      .AppendInterval(interval)
      .AppendCallback([object] { VorlinExtensionMethod::FadeChildren(object.Get(), 1, 0); })
      .AppendInterval(interval)
      .SetLoops(loopTime)
      .SetLink(object)
      .OnComplete([self, onEnded = std::move(onEnded)] {
        // Cleared before onEnded runs, so the callback already sees Blinking() as false. onEnded
        // belongs to completion only: a blink that is killed early clears the flag below but does
        // not call it.
        if (FlashObject* f = self.Get()) f->_blinking = false;
        if (onEnded) onEnded();
      })
      // A blink stopped from outside (every tween of the scene killed) is no longer running.
      .OnKill([self] {
        if (FlashObject* f = self.Get()) f->_blinking = false;
      });
}

void FlashObject::ScaleUpDown(float mul) {
  engine::Transform* t = transform();
  // Two yoyo loops play the tween forwards and then backwards. From scale 1 with mul 1.2 it grows
  // to 1.2 in 0.15 s and is back at 1 after 0.3 s. The tag lets other code stop the pulse through
  // the transform.
  engine::tween::Scale(t, t->LocalScale() * mul, SCALE_UP_DOWN_TIME).SetLoops(2, engine::LoopType::Yoyo).SetTag(t);
}

// ---- registration ----

void FlashObject::Reflect(engine::TypeBuilder<FlashObject>& t) {
  using Self = FlashObject;
  // The strings are the names under which members are registered, so renaming a C++ member must
  // leave them as they are. Overloaded methods need the static_cast to select one signature, as
  // their bare address is ambiguous. HP and the start pose are not registered.
  t.Field("useAnimation", &Self::useAnimation)
      .Field("animationNames", &Self::animationNames)
      .Field("useImage", &Self::useImage)
      .Field("imgNames", &Self::imgNames)
      .Field("stillImageController", &Self::stillImageController)
      .Field("soundDataList", &Self::soundDataList)
      .Field("relativeList", &Self::relativeList)
      .Field("collisionCollider", &Self::collisionCollider)
      .Field("userInput", &Self::userInput)
      // Operations that take a key or an index go by the key from scene data.
      .Method("PlayAnimation", static_cast<void (Self::*)(const std::string&)>(&Self::PlayAnimation))
      .Method("ResumeAnimation", &Self::ResumeAnimation)
      .Method("PauseAnimation", &Self::PauseAnimation)
      .Method("StopAnimation", &Self::StopAnimation)
      .Method("HideAnimation", &Self::HideAnimation)
      .Method("SetAnimationRateScale", &Self::SetAnimationRateScale)
      .Method("AnimationEnable", &Self::AnimationEnable)
      .Method("AnimationDisable", &Self::AnimationDisable)
      .Method("ShowImage", static_cast<StillImage* (Self::*)(const std::string&)>(&Self::ShowImage))
      .Method("HideImage", static_cast<void (Self::*)()>(&Self::HideImage))
      .Method("SetActive", &Self::SetActive)
      .Method("SaveStartPosition", &Self::SaveStartPosition)
      .Method("SaveStartScale", &Self::SaveStartScale)
      .Method("FlipAxisY", &Self::FlipAxisY)
      .Method("ScaleUpDown", &Self::ScaleUpDown);
}
