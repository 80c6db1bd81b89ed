#pragma once
// HUD pieces for game screens.
//
// ReadyGo      a level / ready / go cue: Play shows the level label, the ready label and the
//              number picture of that level for 2 s, then bursts the go label (scale 2.4 in 0.15 s,
//              back to 2 in 0.15 s), calls back and hides itself: 2.3 s in all. Scene data can
//              start it through the bound "Play" (a level, no callback).
// ScoreTextUI  shows prefixFormat followed by the score written with the number pattern `format`:
//              '0' is a digit always written, '#' one written when needed, ',' groups thousands,
//              other characters stand as they are; an empty pattern writes the plain number.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine.h"
#include "engine/ui/text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ReadyGo : public engine::Component {
 public:
  static constexpr float kReadyTime = 2;
  static constexpr float kBurstScale = 2.4f;
  static constexpr float kRestScale = 2;
  static constexpr float kBurstTime = 0.15f;

  std::vector<std::shared_ptr<const engine::Sprite>> numSprites;
  engine::Ref<engine::SpriteRenderer> number;
  engine::Ref<engine::GameObject> level;
  engine::Ref<engine::GameObject> ready;
  engine::Ref<engine::GameObject> go;

  bool IsPlaying() const { return isPlaying_; }
  void Play(int lv, std::function<void()> cbEnded);
  // What scene data binds as "Play": the cue without a callback.
  void PlayLevel(int lv) { Play(lv, nullptr); }

  static void Reflect(engine::TypeBuilder<ReadyGo>& t);

 private:
  engine::Routine CPlay(std::function<void()> cbEnded);
  bool isPlaying_ = false;
};

// The pattern rules of ScoreTextUI, on their own for callers and tests.
std::string FormatNumberPattern(long long value, const std::string& pattern);

class ScoreTextUI : public engine::Component {
 public:
  std::string prefixFormat;
  std::string format;
  engine::Ref<engine::ui::Text> scoreText;
  int score = 0;

  void SetScore(int value);
  void SetFormat(const std::string& numberFormat, const std::string& prefix);
  void UpdateUI();

  static void Reflect(engine::TypeBuilder<ScoreTextUI>& t);

 protected:
  void OnStart() override;
};
