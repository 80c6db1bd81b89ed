/*
 * Plays the level intro and writes the score text. ReadyGo::Play sets up the first picture and
 * starts CPlay, which waits, swaps to the go object, scales it in two steps and then reports back
 * and hides everything. ScoreTextUI turns its score into text through FormatNumberPattern; its
 * setters redraw by themselves, while a direct write to a field shows only after UpdateUI.
 */
#include "scene/ui/hud.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "engine/tween/transform_tweens.h"

#include <cstdlib>

void ReadyGo::Play(int lv, std::function<void()> cbEnded) {
  isPlaying_ = true;
  gameObject()->SetActive(true);
  if (auto* g = go.Get()) g->SetActive(false);
  if (auto* g = level.Get()) g->SetActive(true);
  if (auto* g = ready.Get()) g->SetActive(true);
  if (auto* n = number.Get()) {
    n->gameObject()->SetActive(true);
    // The level is used directly as the index, so level 0 takes the first picture. An index
    // outside the list keeps the previous picture and the intro still runs, so the callback is not
    // lost.
    if (lv >= 0 && size_t(lv) < numSprites.size()) {
      n->sprite = numSprites[size_t(lv)];
    } else {
      engine::LogError("ReadyGo {}: no number picture for level {} (it has {})", gameObject()->Path(), lv,
                       numSprites.size());
    }
  }
  // A replay during the wait drops the earlier routine together with its callback, so two waits
  // never run side by side.
  StopAllRoutines();
  StartRoutine(CPlay(std::move(cbEnded)));
}

engine::Routine ReadyGo::CPlay(std::function<void()> cbEnded) {
  co_await engine::WaitSeconds(kReadyTime);
  if (auto* g = ready.Get()) g->SetActive(false);
  if (auto* g = level.Get()) g->SetActive(false);
  if (auto* n = number.Get()) n->gameObject()->SetActive(false);
  engine::GameObject* burst = go.Get();
  engine::Ref<ReadyGo> self(this);
  // The callback runs while the object is still active and isPlaying_ is still true. It may
  // destroy this object, so self is looked up again only after it returns.
  auto finish = [self, cb = std::move(cbEnded)] {
    if (cb) cb();
    if (auto* r = self.Get()) {
      r->gameObject()->SetActive(false);
      r->isPlaying_ = false;
    }
  };
  // With nothing to scale the intro ends right after the wait, and the caller still gets its
  // callback.
  if (!burst) {
    finish();
    co_return;
  }
  burst->SetActive(true);
  engine::Sequence::Create()
      .Append(engine::tween::Scale(burst->transform(), kBurstScale, kBurstTime))
      .Append(engine::tween::Scale(burst->transform(), kRestScale, kBurstTime))
      .OnComplete(std::move(finish));
}

void ReadyGo::Reflect(engine::TypeBuilder<ReadyGo>& t) {
  t.Field("numSprites", &ReadyGo::numSprites)
      .Field("number", &ReadyGo::number)
      .Field("level", &ReadyGo::level)
      .Field("ready", &ReadyGo::ready)
      .Field("go", &ReadyGo::go)
      .Method("Play", &ReadyGo::PlayLevel);
}

std::string FormatNumberPattern(long long value, const std::string& pattern) {
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  const size_t first = pattern.find_first_of("0#");
  // A pattern without a placeholder acts as a plain prefix: "Lv" with 12 gives "Lv12".
  if (first == std::string::npos) return pattern + (negative ? "-" : "") + digits;
  const size_t last = pattern.find_last_of("0#");
  const std::string prefix = pattern.substr(0, first);
  const std::string suffix = pattern.substr(last + 1);
  const std::string core = pattern.substr(first, last - first + 1);
  size_t minDigits = 0;
  for (char c : core) minDigits += c == '0';
  // Zeros set the least number of digits and longer numbers are never cut: "x000" with -7 gives
  // "x-007", the sign standing after the prefix.
  if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
  if (digits == "0" && minDigits == 0) digits.clear();  // "#" writes nothing for zero
  // One comma anywhere between the placeholders groups the whole number by threes. Inserting from
  // the right keeps the remaining positions valid: "1234567" is split at 4, then at 1, giving
  // "1,234,567".
  if (core.find(',') != std::string::npos) {
    for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(size_t(i), ",");
  }
  return prefix + (negative ? "-" : "") + digits + suffix;
}

void ScoreTextUI::OnStart() { UpdateUI(); }

void ScoreTextUI::SetScore(int value) {
  score = value;
  UpdateUI();
}

void ScoreTextUI::SetFormat(const std::string& numberFormat, const std::string& prefix) {
  format = numberFormat;
  prefixFormat = prefix;
  UpdateUI();
}

void ScoreTextUI::UpdateUI() {
  auto* text = scoreText.Get();
  if (!text) return;
  text->SetText(prefixFormat + (format.empty() ? std::to_string(score) : FormatNumberPattern(score, format)));
}

void ScoreTextUI::Reflect(engine::TypeBuilder<ScoreTextUI>& t) {
  t.Field("prefixFormat", &ScoreTextUI::prefixFormat)
      .Field("format", &ScoreTextUI::format)
      .Field("scoreText", &ScoreTextUI::scoreText)
      .Field("score", &ScoreTextUI::score)
      .Method("SetScore", &ScoreTextUI::SetScore)
      .Method("UpdateUI", &ScoreTextUI::UpdateUI);
}
