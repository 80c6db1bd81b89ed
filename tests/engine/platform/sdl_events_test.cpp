// SDL's events as the game receives them: coordinates, buttons, finger ids, keys, window states.
#include "engine/platform/sdl_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

using engine::InputEvent;
using engine::SdlEventTranslator;
using engine::Vec2;
using engine::WindowMapping;
using Kind = InputEvent::Kind;

namespace {

// A 640 x 360 point window drawn at 1280 x 720 pixels (a high-density display).
constexpr WindowMapping kHiDpi{640, 360, 1280, 720};
// Points and pixels are the same size here, so only the vertical flip changes a coordinate.
constexpr WindowMapping kPlain{1280, 720, 1280, 720};

// x and y are window points counted from the top-left, as SDL reports them, not output pixels.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// x and y are fractions of the window from 0 to 1, with y running down. All fingers share one
// touch device, so only the finger id tells them apart.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 7;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// SDL sends further key-down events while a key is held and marks them with a non-zero repeat.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// Keeps the two results of a translation apart: the input events it produced and whether it asks
// the game to quit.
struct Translated {
  std::vector<InputEvent> events;
  bool quit = false;
};

// Uses a new list each time, so events holds the outcome of this one event. Finger ids and the
// minimised state live in the translator, so a sequence must be fed to the same one.
Translated Feed(SdlEventTranslator& t, const SDL_Event& e, const WindowMapping& m = kPlain) {
  Translated out;
  out.quit = t.Translate(e, m, out.events);
  return out;
}

}  // namespace

TEST(SdlEvents, MousePositionsBecomeOutputPixelsFromTheBottomLeft) {
  struct Case {
    int x, y;
    WindowMapping mapping;
    Vec2 expected;
  };
  const Case cases[] = {
      {0, 0, kPlain, {0, 720}},           // top-left of the window
      {1280, 720, kPlain, {1280, 0}},
      {320, 180, kHiDpi, {640, 360}},     // centre, scaled by the density
      {0, 360, kHiDpi, {0, 0}},
  };
  SdlEventTranslator t;
  for (const Case& c : cases) {
    // Both axes are scaled by pixels per point, then y is flipped. In the dense window (320, 180)
    // becomes (640, 360) from the top, and 720 - 360 = 360 from the bottom.
    const Translated r = Feed(t, MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, c.x, c.y), c.mapping);
    // An ASSERT, because the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(r.events.size(), 1u);
    EXPECT_EQ(r.events[0].position, c.expected) << c.x << "," << c.y;
  }
}

TEST(SdlEvents, ButtonsMapToTheGameNumbersAndOthersAreDropped) {
  SdlEventTranslator t;
  struct Case {
    Uint8 sdl;
    int game;  // -1: dropped
  };
  // SDL numbers the buttons left 1, middle 2, right 3, while the game uses left 0, right 1, middle
  // 2. Subtracting one would therefore swap the middle and right buttons.
  for (const Case c : {Case{SDL_BUTTON_LEFT, 0}, Case{SDL_BUTTON_RIGHT, 1}, Case{SDL_BUTTON_MIDDLE, 2},
                       Case{SDL_BUTTON_X1, -1}, Case{SDL_BUTTON_X2, -1}}) {
    const Translated down = Feed(t, MouseButton(SDL_MOUSEBUTTONDOWN, c.sdl, 5, 5));
    const Translated up = Feed(t, MouseButton(SDL_MOUSEBUTTONUP, c.sdl, 5, 5));
    if (c.game < 0) {
      // Both halves must be dropped: a release without its press would be as wrong as a press that
      // is never released.
      EXPECT_TRUE(down.events.empty() && up.events.empty()) << int(c.sdl);
      continue;
    }
    ASSERT_EQ(down.events.size(), 1u);
    ASSERT_EQ(up.events.size(), 1u);
    EXPECT_EQ(down.events[0].kind, Kind::MousePress);
    EXPECT_EQ(up.events[0].kind, Kind::MouseRelease);
    EXPECT_EQ(down.events[0].id, c.game);
    EXPECT_EQ(up.events[0].id, c.game);
  }
}

TEST(SdlEvents, FingersGetSmallIdsLowestFreeFirst) {
  SdlEventTranslator t;
  // Returns -100 when nothing was produced, a value that cannot be mistaken for the small ids
  // handed out from 0.
  auto id = [&](const SDL_Event& e) {
    const Translated r = Feed(t, e);
    return r.events.empty() ? -100 : r.events[0].id;
  };
  // This id does not fit in 32 bits, so it also shows that the lookup keeps SDL's full 64-bit
  // finger id.
  EXPECT_EQ(id(Finger(SDL_FINGERDOWN, 9'000'000'001, 0.1f, 0.1f)), 0);
  EXPECT_EQ(id(Finger(SDL_FINGERDOWN, 42, 0.2f, 0.2f)), 1);
  EXPECT_EQ(id(Finger(SDL_FINGERMOTION, 9'000'000'001, 0.3f, 0.3f)), 0);
  // The lift still carries the finger's id, and the id is freed only afterwards. That leaves
  // finger 42 as the one active finger.
  EXPECT_EQ(id(Finger(SDL_FINGERUP, 9'000'000'001, 0.3f, 0.3f)), 0);
  EXPECT_EQ(t.ActiveFingers(), 1);
  EXPECT_EQ(id(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f)), 0) << "the freed id is handed out again";
  // Ids 0 and 1 are now held by fingers 77 and 42, so the next free one is 2.
  EXPECT_EQ(id(Finger(SDL_FINGERDOWN, 78, 0.5f, 0.5f)), 2);
  // Moves and lifts of fingers never seen going down are dropped.
  EXPECT_EQ(id(Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f)), -100);
  EXPECT_EQ(id(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f)), -100);
  // Fingers 42, 77 and 78 are down. The unknown finger 5 took no id.
  EXPECT_EQ(t.ActiveFingers(), 3);
}

TEST(SdlEvents, FingerPositionsAreFractionsOfTheOutput) {
  SdlEventTranslator t;
  const Translated r = Feed(t, Finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f), kHiDpi);
  ASSERT_EQ(r.events.size(), 1u);
  EXPECT_EQ(r.events[0].kind, Kind::TouchBegin);
  // The fractions apply to the pixel size, not the point size: 0.25 * 1280 = 320 and (1 - 0.75) *
  // 720 = 180.
  EXPECT_EQ(r.events[0].position, Vec2(320, 180));
}

TEST(SdlEvents, EscapeAndTheAndroidBackKeyAreTheBackKeyWithoutRepeats) {
  SdlEventTranslator t;
  struct Case {
    SDL_Event event;
    // How many events to expect. When it is 0 the kind below is not checked.
    int count;
    Kind kind;
  };
  const Case cases[] = {
      {KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE), 1, Kind::KeyDown},
      {KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, true), 0, Kind::KeyDown},
      {KeyEvent(SDL_KEYUP, SDLK_ESCAPE), 1, Kind::KeyUp},
      {KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK), 1, Kind::KeyDown},
      {KeyEvent(SDL_KEYDOWN, SDLK_SPACE), 0, Kind::KeyDown},
      {KeyEvent(SDL_KEYUP, SDLK_a), 0, Kind::KeyUp},
  };
  for (const Case& c : cases) {
    const Translated r = Feed(t, c.event);
    ASSERT_EQ(int(r.events.size()), c.count) << c.event.key.keysym.sym;
    if (c.count) {
      EXPECT_EQ(r.events[0].kind, c.kind);
      // Escape and the Android key both arrive as the same game key, so the game cannot and need
      // not tell them apart.
      EXPECT_EQ(r.events[0].id, int(engine::Key::Back));
    }
  }
}

TEST(SdlEvents, WindowStatesBecomeFocusBackgroundAndQuit) {
  SdlEventTranslator t;
  // Turns the outcome into text such as "focus:0", or "-" for no event, and checks on the way that
  // there was no quit and at most one event. Any kind other than Focus is labelled background.
  auto one = [&](const SDL_Event& e) {
    const Translated r = Feed(t, e);
    EXPECT_FALSE(r.quit);
    EXPECT_LE(r.events.size(), 1u);
    return r.events.empty() ? std::string("-")
                            : std::string(r.events[0].kind == Kind::Focus ? "focus:" : "background:") +
                                  (r.events[0].flag ? "1" : "0");
  };
  EXPECT_EQ(one(Window(SDL_WINDOWEVENT_FOCUS_LOST)), "focus:0");
  EXPECT_EQ(one(Window(SDL_WINDOWEVENT_FOCUS_GAINED)), "focus:1");
  EXPECT_EQ(one(Window(SDL_WINDOWEVENT_RESTORED)), "-") << "restored without being minimised first";
  EXPECT_EQ(one(Window(SDL_WINDOWEVENT_MINIMIZED)), "background:1");
  EXPECT_EQ(one(Window(SDL_WINDOWEVENT_RESTORED)), "background:0");
  EXPECT_EQ(one(Window(SDL_WINDOWEVENT_MINIMIZED)), "background:1");
  // Maximising ends the minimised state just as restoring does; without this the game would stay
  // in the background while its window is visible.
  EXPECT_EQ(one(Window(SDL_WINDOWEVENT_MAXIMIZED)), "background:0");
  SDL_Event app{};
  app.type = SDL_APP_WILLENTERBACKGROUND;
  EXPECT_EQ(one(app), "background:1");
  app.type = SDL_APP_DIDENTERFOREGROUND;
  EXPECT_EQ(one(app), "background:0");

  // Closing the window and SDL's own quit event both signal through the return value of Translate,
  // not through an input event.
  EXPECT_TRUE(Feed(t, Window(SDL_WINDOWEVENT_CLOSE)).quit);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(Feed(t, quit).quit);
}
