/*
 * Carries out the touches that complete each playable step, so that tests can ask for a whole
 * walk, reading, examination or search in one call. Each of them first waits until its step takes
 * touches, then acts through the world and reports whether the goal was reached. Frames run during
 * these calls and the story may move on, so the step is held in an engine::Ref that is tested
 * again inside the waits. Holds last a few fixed steps longer than the game asks, so that frame
 * rounding cannot leave a gauge just short.
 */
#include "support/story_bot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/input/user_input.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_raycaster.h"
#include "engine/ui/ui_rect.h"
#include "scene/flash/flash_object.h"

namespace story_test {

using engine::Vec2;

bool StoryBot::Walk(StoryWalk& step) {
  engine::Ref<StoryWalk> walk(&step);
  if (!Wait([&] { return walk && Ready(walk->screenInput.Get()); }, "the walk to take taps")) return false;
  // Taps come at 0.8 of the stretch one tap buys, so the walk is refilled before it runs out and
  // the pair does not stop on the way.
  const float between = 0.8f * (step.data ? step.data->walkToHospitalDuration : 1);
  return Wait(
      [&] {
        // A step that has gone counts as arrived. The input is checked again before each tap
        // because it closes at the goal.
        if (!walk || walk->Goal()) return true;
        if (Ready(walk->screenInput.Get())) world_.Tap(tapPoint);
        world_.RunSeconds(between);
        return walk->Goal();
      },
      "the pair to arrive");
}

bool StoryBot::MeasureTemperature(Temperature& popup) {
  engine::Ref<Temperature> held(&popup);
  auto ready = [&] {
    FlashObject* t = held ? held->thermometer.Get() : nullptr;
    return held && held->gameObject()->ActiveInHierarchy() && t && Ready(t->UserInput());
  };
  if (!Wait(ready, "the thermometer to take touches")) return false;
  const engine::Vec3 wexo = popup.wexo->transform()->Position();
  // Four fixed steps more than a full gauge, since the reading must be complete before the finger
  // lifts.
  const float hold = Temperature::GAUGE_MAX + 4 * engine::Time::FixedStep();
  DragAndHold(Where(popup.thermometer.Get()), Vec2(wexo.x, wexo.y), hold);
  return held->Finished();
}

bool StoryBot::Listen(Story4& step) {
  engine::Ref<Story4> held(&step);
  if (!Wait([&] { return held && Ready(held->screenInput.Get()); }, "the stethoscope to take touches"))
    return false;
  const float hold = (step.data ? step.data->stethoscopeDuration : 1.5f) + 3 * engine::Time::FixedStep();
  // A cleared spot leaves the list, so the front is always the next one to do and three spots
  // normally take three rounds. A spot that does not clear is tried again until 20 rounds are used
  // up, and the result is then false.
  for (int guard = 0; guard < 20 && held && !held->holdSpotList.empty(); ++guard) {
    engine::CircleCollider* spot = held->holdSpotList.front().Get();
    if (!spot) return false;
    Press(Where(spot));
    world_.RunSeconds(hold);
    Release();
    world_.RunFrames(2);
  }
  return held && held->holdSpotList.empty();
}

bool StoryBot::FindMedicines(Story8& step) {
  engine::Ref<Story8> held(&step);
  auto previewOver = [&] {
    return held && held->contentCanvasRaycaster && held->contentCanvasRaycaster->enabled() &&
           !held->TargetList().empty();
  };
  if (!Wait(previewOver, "the shelf to take touches")) return false;
  engine::ui::ScrollView* scroll = step.scroll.Get();
  engine::ui::UIRect* viewport = scroll ? scroll->viewport.Get() : nullptr;
  if (!viewport) return false;
  const Vec2 grip = ScreenCentre(viewport);  // between the two shelves
  // A copy, so the loop does not depend on the step's own list while the taps change the step.
  const auto wanted = step.TargetList();
  for (const auto& medicine : wanted) {
    if (!medicine) return false;
    auto* rect = medicine->GetComponent<engine::ui::UIRect>();
    // After eight pulls the medicine is tapped wherever it is, and a miss is reported below.
    for (int tries = 0; tries < 8; ++tries) {
      const float x = ScreenCentre(rect).x;
      if (x > 150 && x < 1130) break;
      // Pull the shelf so the medicine comes toward the middle.
      const float pull = std::clamp(grip.x - x, -560.0f, 560.0f);
      // With the grip at 640 and a medicine at 1500, the pull of -860 is limited to -560. That
      // keeps the finger at 80 or more and brings the medicine to about 940, inside the range on
      // the next try.
      world_.PressScreen(grip);
      for (int f = 1; f <= 10; ++f) world_.MoveToScreen(grip + Vec2(pull * float(f) / 10.0f, 0));
      world_.RunFrames(6);  // held still, so the shelf does not glide on
      world_.Release();
      // A position read while the shelf still moves would be out of date by the time of the tap.
      Wait([&] { return std::abs(scroll->Velocity().x) < 1; }, "the shelf to settle");
    }
    const int before = step.Count();
    world_.TapScreen(ScreenCentre(rect));
    // The count must rise by exactly one, so a tap that counts twice fails just like one that
    // misses.
    if (step.Count() != before + 1) {
      const engine::GameObject* top = engine::ui::PointerRouter::TopHit(ScreenCentre(rect));
      ADD_FAILURE() << "a tap on " << medicine->gameObject()->Path() << " at " << ScreenCentre(rect).x << ", "
                    << ScreenCentre(rect).y << " did not collect it; it hit "
                    << (top ? top->Path() : "nothing");
      return false;
    }
  }
  return true;
}

}  // namespace story_test
