/*
 * Supplies what the story steps share: OnStart launches the step's CSequence routine, captions are
 * found by index in textBoxes, and waiting for narration means polling IsNarrPlaying. The free
 * functions in the story namespace accept a null object and do nothing, so steps can pass optional
 * references straight in.
 */
#include "story/story_step.h"

#include "core/sound/extension.h"
#include "core/sound/sound_manager.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "scene/flash/flash_object.h"

void StoryStep::OnStart() { StartRoutine(CSequence()); }

TextBox* StoryStep::Box(int box) const {
  const size_t i = static_cast<size_t>(box);
  TextBox* found = box >= 0 && i < textBoxes.size() ? textBoxes[i].Get() : nullptr;
  if (!found) engine::LogError("{}: no caption box {}", gameObject()->Path(), box);
  return found;
}

void StoryStep::Caption(int box, const char* key, bool canSkip) { TextWithNarration(Box(box), key, canSkip); }

engine::Routine StoryStep::WaitCaptionOver() {
  auto playing = [this] { return IsNarrPlaying(); };
  co_await engine::WaitWhile(playing);
}

// Shows a caption that can be skipped and waits it out. A step that must forbid skipping, or act
// while the voice runs, calls Caption and WaitCaptionOver separately.
engine::Routine StoryStep::Line(int box, const char* key) {
  Caption(box, key, true);
  auto playing = [this] { return IsNarrPlaying(); };
  co_await engine::WaitWhile(playing);
}

void StoryStep::Reflect(engine::TypeBuilder<StoryStep>& t) {
  t.Base<GameBase>().Field("textBoxes", &StoryStep::textBoxes);
}

namespace story {

void SetShown(FlashObject* flash, bool shown) {
  if (flash) flash->SetActive(shown);
}

void Play(FlashObject* flash, const char* animation) {
  if (flash) flash->PlayAnimation(animation);
}

void Still(FlashObject* flash, const char* image) {
  if (flash) flash->ShowImage(image);
}

void StopSound(const char* key) {
  // Steps call this while being disabled, when the manager may already be gone, so Exist is asked
  // before Instance.
  if (!Vorlin::Module::Sound::SoundManager::Exist()) return;
  if (auto* extension = Vorlin::Module::Sound::SoundManager::Instance()->Extension()) extension->Stop(key);
}

}  // namespace story
