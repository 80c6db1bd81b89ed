/*
 * Drives the pharmacy through touches alone and reads the live scene to decide where to touch and
 * when. A medicine goes from the shelf scroll to a tap on its button, then through PlayGame to the
 * routine for its kind, and ends once the search no longer reports Making(). The games are
 * sequences of gestures, each followed by a wait for the step it should cause, so a gesture never
 * starts before the game is ready for it. The first wait that fails makes the routine return
 * false, and its callers pass that up. The waits also record star bursts, which a test can compare
 * before and after a game.
 */
#include "support/pharmacy_bot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/effects/effect_star.h"
#include "core/input/user_input.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "scene/behaviours/item_finder.h"

namespace pharmacy_test {

using engine::Vec2;
using pharmacy::MakePill;
using pharmacy::MakePillDozen;
using pharmacy::MakePowderPack;
using pharmacy::MakeSyrup;
using pharmacy::MakeVitamin;
using pharmacy::PharmFind;

namespace {
template <class T>
T* Live() {
  // May return null or an object that is switched off, so the games test Running() in their first
  // wait; a null game then fails that wait instead of being dereferenced.
  return engine::GameObject::FindObjectOfType<T>(true);
}
bool Running(const engine::Component* c) { return c && c->IsActiveAndEnabled(); }
bool Near(Vec2 a, Vec2 b, float d = 0.05f) { return (a - b).Length() < d; }
}  // namespace

PharmFind* PharmacyBot::Search() { return Live<PharmFind>(); }

// Empty when there is no search or no item root, so waits can poll this before the scene is ready.
// Being interactable is what counts as armed.
std::vector<FindTarget*> PharmacyBot::Armed() {
  std::vector<FindTarget*> out;
  PharmFind* find = Search();
  if (!find || !find->itemRoot) return out;
  for (FindTarget* t : find->itemRoot->GetComponentsInChildren<FindTarget>(false)) {
    auto* button = t->GetComponent<engine::ui::Button>();
    if (button && button->Interactable()) out.push_back(t);
  }
  return out;
}

// The component must not be null. Drags start here because a piece's position need not be the
// middle of its collider.
Vec2 PharmacyBot::Centre(const engine::Component* c) {
  if (const auto* collider = c->GetComponent<engine::Collider>()) {
    const auto b = collider->WorldBounds();
    return {b.center.x, b.center.y};
  }
  return Where(c);
}

void PharmacyBot::SampleStars() {
  for (Effect_Star* star : engine::GameObject::FindObjectsOfType<Effect_Star>(false)) {
    // A burst stays on screen over several samples; the instance id lets it count once, at the
    // place where it was first seen.
    if (seenStars_.insert(star->gameObject()->GetInstanceID()).second) stars_.push_back(Where(star));
  }
}

bool PharmacyBot::WaitFor(const std::function<bool()>& condition, const std::string& what) {
  return Wait(
      [&] {
        // Sampling comes before the condition, so the poll that ends the wait still records its
        // stars.
        SampleStars();
        return condition();
      },
      what);
}

bool PharmacyBot::WaitForSearch() {
  return WaitFor(
      [] {
        // The search is looked up afresh on each poll, so the wait can begin before one exists.
        PharmFind* find = Search();
        return Running(find) && !find->CameraWorking() && !find->Making() && find->uiGraphicRaycaster &&
               find->uiGraphicRaycaster->enabled() && !Armed().empty();
      },
      "the shelf search to take taps");
}

bool PharmacyBot::ScrollBy(float dx) {
  PharmFind* find = Search();
  engine::ui::ScrollView* scroll = find->scroll.Get();
  auto* rect = scroll->GetComponent<engine::ui::UIRect>();
  const auto corners = rect->WorldCorners();
  // The shelf's strip under the tiles: the scroll view itself takes the drag there.
  const float y = corners[0].y + 0.3f;
  // Centres the stroke on the middle of the screen: a drag by -7 runs from x = 3.5 to x = -3.5.
  // The clamp only takes effect for drags longer than 12 units.
  const float x0 = std::clamp(-dx / 2, -6.f, 6.f);
  Press({x0, y});
  Glide({x0 + dx, y});
  // A finger that stops before it lifts places the shelf instead of flinging it.
  world_.RunFrames(8);
  Release();
  // The shelf can still be moving after the release, and positions read then would be out of date
  // by the time of the next tap.
  return WaitFor([scroll] { return scroll->Velocity().Length() < 1 && !scroll->IsDragging(); },
                 "the shelf to come to rest");
}

// Drags the shelf against the target's offset and reads the position again after each drag, since
// one drag may not be enough. With the fallback limit of 8.8 a target counts as in view below |x|
// = 7.6; one at x = 10 asks for a drag of -7, which would leave it near 3.
bool PharmacyBot::BringIntoView(FindTarget* target) {
  PharmFind* find = Search();
  const float limit = find->itemFinder ? find->itemFinder->LimitScreenHorizontal() : 8.8f;
  for (int attempt = 0; attempt < 12; ++attempt) {
    const float x = Where(target).x;
    if (std::abs(x) < limit - 1.2f) return true;
    if (!ScrollBy(std::clamp(-x, -7.f, 7.f))) return false;
  }
  ADD_FAILURE() << "the shelf never brought " << target->gameObject()->Path() << " into view";
  return false;
}

// Needs a live search, because the waits dereference it. Making() must turn true after the tap and
// false again after the game.
bool PharmacyBot::MakeMedicine(FindTarget* target, bool mistakeFirst) {
  if (!BringIntoView(target)) return false;
  engine::Ref<FindTarget> held(target);
  world_.Tap(Where(target));
  if (!WaitFor([] { return Search()->Making(); }, "the tap to start a game")) return false;
  // While a medicine is being made no other one can be started.
  EXPECT_TRUE(Armed().empty());
  if (!PlayGame(held->kind, mistakeFirst)) return false;
  // The game has ended but the dim may still be up, and the shelf must not offer another medicine
  // until it is gone.
  EXPECT_TRUE(Armed().empty());
  return WaitFor([] { return !Search()->Making(); }, "the dim to go after the game");
}

// Succeeds when the search stops running or no asked medicine is left, so a search that is already
// off gives true with a count of 0. `made` may be null and is written only on success.
bool PharmacyBot::PlaySearch(int* made) {
  int count = 0;
  for (;;) {
    if (!WaitFor(
            [] {
              PharmFind* find = Search();
              return !Running(find) || (!find->CameraWorking() && !find->Making() && !Armed().empty());
            },
            "the next asked medicine"))
      return false;
    if (!Running(Search())) break;
    if (!MakeMedicine(Armed().front())) return false;
    ++count;
    // Leaves at once after the last medicine, as no further button would be armed for the wait
    // above to find.
    if (Search()->CorrectTargets().empty()) break;
  }
  if (made) *made = count;
  return true;
}

bool PharmacyBot::PlayGame(PharmKind kind, bool mistakeFirst) {
  switch (kind) {
    case PharmKind::Syrup:
      return PlaySyrup(mistakeFirst);
    case PharmKind::Pill:
      return PlayPill(mistakeFirst);
    case PharmKind::PowderPack:
      return PlayPowder(mistakeFirst);
    case PharmKind::PillDozen:
      return PlayDozen(mistakeFirst);
    case PharmKind::Vitamin:
      return PlayVitamin(mistakeFirst);
  }
  // Reached only by a value outside the listed kinds.
  return false;
}

// ---------------------------------------------------------------- syrup

bool PharmacyBot::PlaySyrup(bool mistakeFirst) {
  MakeSyrup* g = Live<MakeSyrup>();
  using S = MakeSyrup::EStep;
  if (!WaitFor([g] { return Running(g) && g->Step() == S::DragRefill; }, "the syrup bottle to rise"))
    return false;
  if (mistakeFirst) {
    // Let go beside the bottle: the refill cup flies home and asks again.
    DragTo(Centre(g->refillCup.Get()), {5.5f, -3.2f});
    if (!WaitFor(
            [g] {
              return Near(Where(g->refillCup.Get()), {4.53f, 1.16f});
            },
            "the refill cup to fly home"))
      return false;
    // The failed drop must not have advanced the game; the same drag is then repeated onto the
    // cup.
    EXPECT_EQ(g->Step(), S::DragRefill);
  }
  DragTo(Centre(g->refillCup.Get()), Where(g->cup.Get()));
  if (!WaitFor([g] { return g->Step() == S::CloseCap; }, "the syrup to pour")) return false;
  DragTo(Centre(g->cap.Get()), Where(g->cup.Get()));
  if (!WaitFor([g] { return g->Step() == S::AttachSticker; }, "the cap to close")) return false;
  DragTo(Centre(g->sticker.Get()), Where(g->cup.Get()));
  if (!WaitFor([g] { return g->Step() == S::Success; }, "the label to stick")) return false;
  // Success is not yet the end: the game object switches itself off later, and only then is the
  // game over.
  return WaitFor([g] { return !g->gameObject()->ActiveInHierarchy(); }, "the syrup game to close");
}

// ---------------------------------------------------------------- pill

bool PharmacyBot::PlayPill(bool mistakeFirst) {
  MakePill* g = Live<MakePill>();
  using S = MakePill::EStep;
  if (!WaitFor([g] { return Running(g) && g->Step() == S::OpenCap; }, "the pill game")) return false;
  world_.Tap(Centre(g->pillCase.Get()));
  if (!WaitFor([g] { return g->Step() == S::DragPill; }, "the pill case to open")) return false;
  if (mistakeFirst) {
    // The drag starts on the bottle, but the piece that travels is `dragPill`. Its disappearance
    // shows that the missed pill has gone back.
    DragTo(Centre(g->bottle.Get()), {0, 3.5f});
    if (!WaitFor([g] { return !g->dragPill->gameObject()->ActiveInHierarchy(); }, "the pill to fly back"))
      return false;
    EXPECT_EQ(g->Step(), S::DragPill);
  }
  DragTo(Centre(g->bottle.Get()), Centre(g->pillCase.Get()));
  if (!WaitFor([g] { return g->Step() == S::Success; }, "the pill to go in")) return false;
  return WaitFor([g] { return !g->gameObject()->ActiveInHierarchy(); }, "the pill game to close");
}

// ---------------------------------------------------------------- powder

bool PharmacyBot::PlayPowder(bool mistakeFirst) {
  MakePowderPack* g = Live<MakePowderPack>();
  using S = MakePowderPack::EStep;
  if (!WaitFor([g] { return Running(g) && g->Step() == S::OpenCap; }, "the powder game")) return false;
  world_.Tap(Centre(g->bottle.Get()));
  if (!WaitFor([g] { return g->Step() == S::DragCapsule; }, "the capsule bottle to open")) return false;
  if (mistakeFirst) {
    // A capsule let go beside the bowl goes back into the bottle and does not count.
    DragTo(Centre(g->bottle.Get()), {0, 3.5f});
    // Lets the game handle the release before the counts are read.
    world_.RunFrames(2);
    EXPECT_EQ(g->DragCapsuleCount(), 0);
    EXPECT_FALSE(g->HoldsCapsule());
    size_t shown = 0;
    for (auto& c : g->capsules) shown += c && c->gameObject()->ActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(shown, g->capsules.size()) << "the missed capsule is back in the bottle";
  }
  // The number of capsules comes from the search's data, with 3 as the fallback when there is
  // none. The number of strokes below is chosen the same way.
  const int capsules = Search() && Search()->data ? Search()->data->capsuleDragCountMax : 3;
  for (int i = 0; i < capsules; ++i) {
    DragTo(Centre(g->bottle.Get()), Centre(g->bowl.Get()));
    // Waiting for the exact count after each drop keeps the next drag from starting early and
    // catches a capsule counted twice.
    if (!WaitFor([g, i] { return g->DragCapsuleCount() == i + 1; }, "a capsule in the bowl")) return false;
  }
  if (!WaitFor([g] { return g->Step() == S::Grind; }, "the pestle")) return false;
  const int strokes = Search() && Search()->data ? Search()->data->grindCountMax : 3;
  // The pestle is held through all the strokes. Each one goes 1.6 down and 1.6 back up from the
  // current pointer, so three strokes make six glides and finish where they began.
  Press(Where(g->stick.Get()));
  for (int i = 0; i < strokes; ++i) {
    Glide(pointer_ + Vec2(0, -1.6f));
    Glide(pointer_ + Vec2(0, 1.6f));
  }
  Release();
  if (!WaitFor([g] { return g->Step() == S::PowderTransfer; }, "the powder pack")) return false;
  DragTo(Centre(g->bowl.Get()), Centre(g->powderPack.Get()));
  if (!WaitFor([g] { return g->Step() == S::Success; }, "the powder to pour")) return false;
  return WaitFor([g] { return !g->gameObject()->ActiveInHierarchy(); }, "the powder game to close");
}

// ---------------------------------------------------------------- blister

bool PharmacyBot::PlayDozen(bool mistakeFirst) {
  MakePillDozen* g = Live<MakePillDozen>();
  if (!WaitFor([g] { return Running(g); }, "the blister game")) return false;
  // Taken once, before anything moves: the card follows the pull, so targets measured from its
  // live position would drift.
  const Vec2 card = Centre(g->pillDozen.Get());
  if (mistakeFirst) {
    // A pull that starts beside the card does not move it, even across the card.
    Press(card + Vec2(0, -2.5f));
    Glide(card + Vec2(0, 0));
    Glide(card + Vec2(4, 0));
    Release();
    EXPECT_NEAR(Where(g->pillDozen.Get()).x, card.x, 1e-3f);
  }
  Press(card);
  // Twelve steps of 0.5 carry the finger 6 units to the right in a gradual pull, not a single
  // jump. This game is followed through PulledOut() and not through steps.
  for (int i = 1; i <= 12; ++i) world_.MoveTo(card + Vec2(0.5f * float(i), 0));
  Release();
  if (!WaitFor([g] { return g->PulledOut(); }, "the card to come out")) return false;
  return WaitFor([g] { return !g->gameObject()->ActiveInHierarchy(); }, "the blister game to close");
}

// ---------------------------------------------------------------- vitamins

bool PharmacyBot::PlayVitamin(bool mistakeFirst) {
  MakeVitamin* g = Live<MakeVitamin>();
  using S = MakeVitamin::EStep;
  if (!WaitFor([g] { return Running(g) && g->Step() == S::RightCapOpen; }, "the vitamin game")) return false;
  // The right case has to open first; the left one is tapped only once the game has reached
  // LeftCapOpen.
  world_.Tap(Centre(g->caseRight.Get()));
  if (!WaitFor([g] { return g->Step() == S::LeftCapOpen; }, "the right case to open")) return false;
  world_.Tap(Centre(g->caseLeft.Get()));
  if (!WaitFor([g] { return g->Step() == S::DragVitamin; }, "the left case to open")) return false;
  const Vec2 hang(0, 1);  // the vitamin hangs above the finger
  if (mistakeFirst) {
    DragTo(Centre(g->caseRight.Get()), {0, -3.5f});
    if (!WaitFor([g] { return !g->vitamin->gameObject()->ActiveInHierarchy(); }, "the vitamin to fly back"))
      return false;
    EXPECT_EQ(g->Step(), S::DragVitamin);
  }
  // The finger stops one unit below the left case so that the vitamin, not the finger, lands on
  // it: for a case at (-2, 0.5) the finger goes to (-2, -0.5).
  DragTo(Centre(g->caseRight.Get()), Where(g->caseLeft.Get()) - hang);
  if (!WaitFor([g] { return g->Step() == S::Success; }, "the vitamin to go in")) return false;
  return WaitFor([g] { return !g->gameObject()->ActiveInHierarchy(); }, "the vitamin game to close");
}

}  // namespace pharmacy_test
