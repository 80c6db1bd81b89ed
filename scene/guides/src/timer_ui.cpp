#include "scene/guides/timer_ui.h"

#include "engine/ui/text.h"
#include "scene/guides/timer.h"

#include <cmath>
#include <cstdio>

namespace {

// Writes "mm:ss" into out (at least 6 bytes).
void WriteTime(float seconds, char* out, size_t size) {
  long long ms = 0;
  if (seconds > 0 && std::isfinite(seconds)) ms = std::llround(double(seconds) * 1000.0);
  const long long totalSeconds = ms / 1000;
  std::snprintf(out, size, "%02d:%02d", int((totalSeconds / 60) % 60), int(totalSeconds % 60));
}

}  // namespace

void TimerUI::SetTimer(Timer* t) { timer = t; }

std::string TimerUI::FormatTime(float seconds) {
  char buffer[16];
  WriteTime(seconds, buffer, sizeof buffer);
  return buffer;
}

void TimerUI::OnUpdate() {
  Timer* t = timer.Get();
  engine::ui::Text* text = timerText.Get();
  if (!t || !text) return;
  char buffer[16];
  WriteTime(t->CurTime(), buffer, sizeof buffer);
  // Only a new second touches the text, so a steady read-out keeps its layout.
  if (text->text != buffer) text->SetText(buffer);
}

void TimerUI::Reflect(engine::TypeBuilder<TimerUI>& t) {
  t.Field("timerText", &TimerUI::timerText).Field("timer", &TimerUI::timer);
}
