#pragma once
// What the desktop stand-in of the plug-in shows over the game: a banner strip at the bottom
// or top edge, and full-screen cards (the advertisement and the intro) that close after their
// time or on a tap. Only state and timing live here; drawing is in stand_in_view.h.
//
// A card counts its time and takes taps from the frame after the one it opened in, so the tap
// that asked for it (or the rest of that frame) does not close it at once. Time is unscaled:
// pausing the game does not hold an advertisement open. A tap closes the top card only.
namespace engine::native {

enum class BannerEdge { Bottom, Top };
// Lowest first: the advertisement draws over the intro.
enum class Card { Intro, Interstitial };
inline constexpr int kCardCount = 2;

class StandInScreens {
 public:
  struct Banner {
    bool visible = false;
    int pixelHeight = 0;
    BannerEdge edge = BannerEdge::Bottom;
  };
  struct CardState {
    bool open = false;
    float seconds = 0;  // how long it stays up without a tap; 0 closes it on the next frame
    float elapsed = 0;
    int openedFrame = 0;
    bool visible = true;  // false: it keeps its timing but draws nothing and takes no touches
  };

  void ShowBanner(int pixelHeight, BannerEdge edge);
  void HideBanner() { banner_.visible = false; }
  const Banner& BannerState() const { return banner_; }

  // False when that card is already up.
  bool Open(Card card, float seconds, int frame, bool visible = true);
  bool IsOpen(Card card) const { return cards_[int(card)].open; }
  const CardState& State(Card card) const { return cards_[int(card)]; }
  // The card drawn on top, if any is open.
  bool TopCard(Card& out) const;

  // Cards that closed in one frame, top first.
  struct Closed {
    Card cards[kCardCount]{};
    int count = 0;
  };
  // One frame: `tapped` is a new press this frame.
  Closed Tick(float unscaledDelta, bool tapped, int frame);

 private:
  // Frame steps of 1/30 s add up to a hair under whole seconds in floats.
  static constexpr float kTimeSlack = 1e-4f;
  Banner banner_;
  CardState cards_[kCardCount];
};

}  // namespace engine::native
