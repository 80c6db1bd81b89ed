/*
 * Holds the state of one banner and a few timed cards that close by tap or time-out. Open fills a
 * free card slot, and later Tick calls age it until it ends. Of several open cards, the one with
 * the highest enum value is on top and alone takes the tap.
 */
#include "engine/native/stand_in_screens.h"

#include <algorithm>

namespace engine::native {

void StandInScreens::ShowBanner(int pixelHeight, BannerEdge edge) {
  banner_.visible = true;
  banner_.pixelHeight = std::max(0, pixelHeight);
  banner_.edge = edge;
}

bool StandInScreens::Open(Card card, float seconds, int frame, bool visible) {
  CardState& c = cards_[int(card)];
  if (c.open) return false;
  c = CardState{true, std::max(0.0f, seconds), 0, frame, visible};
  return true;
}

bool StandInScreens::TopCard(Card& out) const {
  for (int i = kCardCount - 1; i >= 0; --i) {
    if (cards_[i].open) {
      out = Card(i);
      return true;
    }
  }
  return false;
}

StandInScreens::Closed StandInScreens::Tick(float unscaledDelta, bool tapped, int frame) {
  Closed closed;
  Card top{};
  // The tap belongs to the top card; in its opening frame that card ignores it, and so does the
  // one beneath.
  const bool tapsTop = tapped && TopCard(top);
  for (int i = kCardCount - 1; i >= 0; --i) {
    CardState& c = cards_[i];
    // A card opened in frame 10 first gains time in frame 11, so the delta of its opening frame
    // never shortens it.
    if (!c.open || frame <= c.openedFrame) continue;
    c.elapsed += unscaledDelta;
    if ((tapsTop && Card(i) == top) || c.elapsed >= c.seconds - kTimeSlack) {
      c.open = false;
      closed.cards[closed.count++] = Card(i);
    }
  }
  return closed;
}

}  // namespace engine::native
