// GameBase: narrated captions and tapping them away.
#include <utility>

#include "core/sound/sound_manager.h"
#include "core/util/util.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "scene/flow/game_base.h"

namespace {

// A caption without a narration key stays this long before it fades out.
constexpr float kSilentCaptionSeconds = 3;

using Vorlin::Module::Sound::SoundManager;

// The primary pointer (the mouse's main button, or the first finger) went down in this frame.
bool PrimaryPressBegan() {
  if (engine::Input::GetMouseButtonDown(0)) return true;
  return engine::Input::TouchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
}

}  // namespace

void GameBase::TextWithNarration(TextBox* textBox, const std::string& soundKey, bool canSkip) {
  skipEnable = canSkip;
  isNarrPlaying_ = true;
  if (canSkip) curSkipCheckCoroutine = StartRoutine(CCheckSkip());
  curNarrCoroutine = StartRoutine(CShowText(textBox, soundKey));
}

engine::Routine GameBase::CShowText(engine::Ref<TextBox> textBox, std::string soundKey) {
  curTextBox = textBox;
  curNarrKey = soundKey;
  float duration = kSilentCaptionSeconds;
  // A key without a row plays nothing and gives length 0: the caption then lasts one frame.
  if (!soundKey.empty())
    duration = SoundManager::Instance()->PlayNarrationByKey(soundKey, -1, 0, nullptr).length;
  if (TextBox* box = textBox.Get()) {
    box->Show(nullptr);
  } else {
    engine::LogWarning("{}: a caption without a text box", gameObject()->Path());
  }
  co_await engine::WaitSeconds(duration);  // from the start of the show fade
  skipEnable = false;
  if (TextBox* box = textBox.Get()) {
    box->Hide(nullptr);
    co_await WaitForHideTextBox(box);
  }
  isNarrPlaying_ = false;
}

engine::Routine GameBase::CCheckSkip() {
  co_await engine::WaitSeconds(SKIP_INTERVAL);
  while (skipEnable) {
    if (PrimaryPressBegan() && !Util::IsPointerOverUIObject()) {
      SkipTextBox();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void GameBase::SkipTextBox() {
  if (!skipEnable || !isNarrPlaying_) return;
  if (curNarrCoroutine) StopRoutine(curNarrCoroutine);
  curNarrCoroutine = {};
  skipEnable = false;
  if (!curNarrKey.empty() && SoundManager::Exist()) SoundManager::Instance()->StopNarrByKey(curNarrKey);
  TextBox* box = curTextBox.Get();
  if (!box) {
    isNarrPlaying_ = false;
    return;
  }
  engine::Ref<GameBase> self(this);
  box->Hide([self] {
    if (GameBase* step = self.Get()) step->isNarrPlaying_ = false;
  });
}

void GameBase::ForceSkipTextBox() {
  skipEnable = true;
  SkipTextBox();
}
