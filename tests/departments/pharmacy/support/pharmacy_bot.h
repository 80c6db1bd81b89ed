#pragma once
// PharmacyBot: plays the pharmacy as a child would, by touch only. It reads the live scene (the
// armed shelf buttons, where the pieces are, which step a game stands at) and presses, drags,
// scrolls the shelf and taps there.
//
// Each medicine game can be played with one mistake first (a failed drop or a wrong move); the bot
// then checks that the game took it back the way a child sees it (the piece home again, nothing
// counted) before it plays the game through.
#include <set>
#include <string>
#include <vector>

#include "harness/bot.h"
#include "pharmacy/make_pill.h"
#include "pharmacy/make_pill_dozen.h"
#include "pharmacy/make_powder_pack.h"
#include "pharmacy/make_syrup.h"
#include "pharmacy/make_vitamin.h"
#include "pharmacy/pharm_find.h"
#include "scene/behaviours/find_target.h"

namespace pharmacy_test {

class PharmacyBot : public harness::Bot {
 public:
  explicit PharmacyBot(harness::HeadlessWorld& world) : Bot(world) {}

  static pharmacy::PharmFind* Search();
  // The shelf buttons that take taps now, in shelf order.
  static std::vector<FindTarget*> Armed();

  // Waits until the search takes taps (the first visit's pan over, an asked button armed).
  bool WaitForSearch();
  // Scrolls the shelf by dragging its empty strip until the button is wholly on screen.
  bool BringIntoView(FindTarget* target);
  // Taps the button, plays its game (with one mistake first when asked) and waits until the
  // dim has gone again.
  bool MakeMedicine(FindTarget* target, bool mistakeFirst = false);
  // Every asked medicine of the visit, first armed first.
  bool PlaySearch(int* made = nullptr);

  // The games, from their first touch to their end (the game hides itself).
  bool PlaySyrup(bool mistakeFirst);
  bool PlayPill(bool mistakeFirst);
  bool PlayPowder(bool mistakeFirst);
  bool PlayDozen(bool mistakeFirst);
  bool PlayVitamin(bool mistakeFirst);
  bool PlayGame(PharmKind kind, bool mistakeFirst);

  // Star bursts seen during the bot's waits (their world positions, in order).
  const std::vector<engine::Vec2>& Stars() const { return stars_; }
  // The middle of a piece's collider (its position without one).
  static engine::Vec2 Centre(const engine::Component* c);

  // Every wait samples the star bursts on screen.
  bool WaitFor(const std::function<bool()>& condition, const std::string& what);
  // One drag of the shelf's empty strip by dx world units, then the wait until it rests.
  bool ScrollBy(float dx);

 private:
  void SampleStars();

  std::vector<engine::Vec2> stars_;
  std::set<int64_t> seenStars_;
};

}  // namespace pharmacy_test
