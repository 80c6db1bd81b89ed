// The UI buttons' feel: press, slide off and release, the repeat guard, the click sound, the
// grow-while-held button and the delayed first tap.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/input/button_interacble_delay.h"
#include "core/input/button_state.h"
#include "core/input/custom_ui_button.h"
#include "core/input/input_module.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_raycaster.h"
#include "engine/ui/ui_rect.h"
#include "harness/headless_world.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec2;
using engine::Vec3;
using Vorlin::Module::Core::CustomUIButton;

// Pointer positions are in screen pixels. The button covers x 540 to 740 and y 310 to 410, so the
// second point is well clear of it.
constexpr Vec2 kOnButton{640, 360};  // the screen's centre, where the button sits
constexpr Vec2 kOffButton{100, 100};
constexpr float kClipSeconds = 0.25f;

// A content root holding the default click sound as a short WAV tone.
fs::path MakeClickSoundRoot() {
  // The process id keeps test processes running side by side from writing the same file.
  const fs::path root = fs::temp_directory_path() / ("hp-core-input-button-" + std::to_string(::getpid()));
  const fs::path file = root / "resources/PopupResources/Sound/DefaultButton.wav";
  fs::create_directories(file.parent_path());
  const int rate = 44100, frames = int(rate * kClipSeconds);
  std::vector<int16_t> samples(frames);
  for (int i = 0; i < frames; ++i) samples[i] = int16_t(8000 * std::sin(i * 2 * 3.14159265 * 880 / rate));
  // Both helpers copy the integer's bytes as they lie in memory, which matches the WAV format on a
  // little-endian host.
  auto le32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto le16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream out(file, std::ios::binary);
  const uint32_t bytes = uint32_t(frames * 2);
  out.write("RIFF", 4);
  // The RIFF size counts everything after itself: 4 bytes of "WAVE", 24 of format chunk and 8 of
  // data header make 36, plus the samples. For 11025 frames that is 36 + 22050.
  le32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  le32(out, 16);
  le16(out, 1);  // PCM
  le16(out, 1);  // mono
  le32(out, rate);
  // Bytes per second, then bytes per frame and bits per sample. All three follow from 16-bit mono
  // and must change together with it.
  le32(out, rate * 2);
  le16(out, 2);
  le16(out, 16);
  out.write("data", 4);
  le32(out, bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
  return root;
}

// Runs each test in a fresh headless world with a canvas, and drives buttons through the real
// pointer input. Tests that need another setup call Start again, which replaces the world.
class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(true); }

  void Start(bool withClip) {
    // The old world goes before the new one is built, so the two never exist at once.
    world_.reset();
    harness::HeadlessWorldOptions options;
    // Without the clip the root is a folder that is never created here, so the sound lookup finds
    // nothing.
    options.contentRoots = {withClip ? MakeClickSoundRoot()
                                     : fs::temp_directory_path() / ("hp-core-input-empty-" + std::to_string(::getpid()))};
    options.registerTypes = [] {
      engine::ui::RegisterUITypes();
      RegisterCoreInputTypes();
    };
    world_ = std::make_unique<harness::HeadlessWorld>(options);
    // A clip cached by an earlier world would still be found in one started without it, and the
    // missing-sound test would prove nothing.
    engine::Resources::ClearCache();
    engine::ui::InstallUI();
    engine::ui::PointerRouter::Reset();
    canvas_ = engine::GameObject::Create("Canvas");
    // The raycaster is what lets the pointer hit elements on this canvas. It must be in place
    // before the first press.
    canvas_->AddComponent<engine::ui::Canvas>();
    canvas_->AddComponent<engine::ui::UIRaycaster>();
  }
  void TearDown() override { world_.reset(); }

  // A 200 x 100 button at the centre; T is added after the image, with `setup` run before the
  // button's creation handler.
  template <class T>
  T* MakeButton(const std::function<void(T*)>& setup = {}) {
    engine::GameObject* go = engine::GameObject::Create("Button", canvas_->transform());
    // The object stays inactive while it is put together, so the creation handler runs at
    // SetActive(true) and sees the size, the target and the fields written by setup.
    go->SetActive(false);
    rect_ = go->AddComponent<engine::ui::UIRect>();
    rect_->SetSizeDelta({200, 100});
    image_ = go->AddComponent<engine::ui::Image>();
    T* button = go->AddComponent<T>();
    // Decided at compile time, since the other button types made here need not have a scaleTarget
    // member.
    if constexpr (std::is_same_v<T, CustomUIButton>) button->scaleTarget = image_;
    if (setup) setup(button);
    go->SetActive(true);
    return button;
  }

  // The input is only queued until a frame runs, so each of these helpers takes one frame. A press
  // with its release therefore costs two, which tests that count frames must allow for.
  void Press(Vec2 at = kOnButton) {
    engine::Input::PressMouse(at);
    world_->RunFrames(1);
  }
  void MoveTo(Vec2 at) {
    engine::Input::MoveMouse(at);
    world_->RunFrames(1);
  }
  void Release() {
    engine::Input::ReleaseMouse();
    world_->RunFrames(1);
  }

  harness::HeadlessWorld& World() { return *world_; }
  engine::ui::UIRect* Rect() { return rect_; }

 private:
  std::unique_ptr<harness::HeadlessWorld> world_;
  engine::GameObject* canvas_ = nullptr;
  engine::ui::UIRect* rect_ = nullptr;
  engine::ui::Image* image_ = nullptr;
};

struct Counts {
  int press = 0, release = 0, complete = 0;
};

// The listeners hold a reference to c, so the counts must outlive every event the button can still
// send.
void Count(CustomUIButton* b, Counts& c) {
  b->onPress.AddListener([&c] { ++c.press; });
  b->onRelease.AddListener([&c] { ++c.release; });
  b->onComplete.AddListener([&c] { ++c.complete; });
}

// A press is accepted from one second after the last accepted one, the exact second included. In
// the last case the press at frame 18 is refused and the one at 33 is 1.1 s after the first; had
// the refusal restarted the guard, only 0.5 s would have passed.
TEST_F(ButtonTest, RepeatGuardRefusesPressesTooCloseToTheLastAcceptedOne) {
  struct Case {
    const char* name;
    std::vector<int> pressFrames;  // frame of each press, counted from the first (30 a second)
    int accepted;
  };
  const Case cases[] = {
      {"300 ms later", {0, 9}, 1},
      {"1.1 s later", {0, 33}, 2},
      {"exactly 1 s later", {0, 30}, 2},
      {"a refused press does not restart the guard", {0, 18, 33}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case clears the guard, the sound count and the log, which would
    // otherwise add up across cases.
    SetUp();
    Counts counts;
    Count(MakeButton<CustomUIButton>(), counts);
    int frame = 0;
    for (int at : c.pressFrames) {
      // Waits only for what is left of the gap: after the tap at frame 0 the count stands at 2, so
      // a press at frame 9 needs 7 more frames.
      World().RunFrames(at - frame);
      Press();
      Release();
      frame = at + 2;
    }
    EXPECT_EQ(counts.press, c.accepted);
    EXPECT_EQ(World().Sounds().PlayCount("DefaultButton"), c.accepted);
    // Each refusal logs this message once, so refusals are the presses less the accepted ones: 3 -
    // 2 = 1 in the last case.
    EXPECT_EQ(World().Log().Count("연타하지마세요"), int(c.pressFrames.size()) - c.accepted);
    EXPECT_EQ(counts.release, int(c.pressFrames.size())) << "every release is reported";
  }
}

// Holding shrinks the 200 x 100 rectangle to 0.8 of its size. Leaving it while still held undoes
// that, and the later release outside counts as a release but not as a click.
TEST_F(ButtonTest, SlidingOffReturnsToRestAndReleasesWithoutCompleting) {
  Counts counts;
  Count(MakeButton<CustomUIButton>(), counts);
  Press();
  World().RunSeconds(0.3f);
  EXPECT_NEAR(Rect()->Size().x, 160, 0.5);
  EXPECT_NEAR(Rect()->Size().y, 80, 0.5);
  MoveTo(kOffButton);
  World().RunSeconds(0.3f);
  EXPECT_NEAR(Rect()->Size().x, 200, 0.5);
  Release();
  EXPECT_EQ(counts.release, 1);
  EXPECT_EQ(counts.complete, 0);
  EXPECT_NEAR(Rect()->Size().x, 200, 0.5);
}

TEST_F(ButtonTest, CompletesAtTheReleaseBeforeGrowingBack) {
  Counts counts;
  CustomUIButton* button = MakeButton<CustomUIButton>();
  Count(button, counts);
  float widthAtComplete = 0;
  // Starts at -1 so that a callback that never ran differs from one that ran before any release.
  int releaseAtComplete = -1;
  button->onComplete.AddListener([&] {
    widthAtComplete = Rect()->Size().x;
    releaseAtComplete = counts.release;
  });
  Press();
  // Long enough for the shrink to end. The width read in the callback is then exactly the held
  // one, and shows that completion does not wait for the growth.
  World().RunSeconds(0.3f);
  Release();
  EXPECT_EQ(counts.complete, 1);
  EXPECT_EQ(releaseAtComplete, 1) << "onRelease comes first";
  EXPECT_NEAR(widthAtComplete, 160, 0.5);
  World().RunSeconds(0.3f);
  EXPECT_NEAR(Rect()->Size().x, 200, 0.5);
}

TEST_F(ButtonTest, OnceCompletesOnlyOncePerEnable) {
  Counts counts;
  CustomUIButton* button = MakeButton<CustomUIButton>([](CustomUIButton* b) { b->once = true; });
  Count(button, counts);
  for (int i = 0; i < 2; ++i) {
    Press();
    Release();
    // Waits out the repeat guard, so the second tap is a valid press and only the once flag can
    // hold back its completion.
    World().RunSeconds(1.1f);
  }
  EXPECT_EQ(counts.press, 2);
  EXPECT_EQ(counts.complete, 1);
  EXPECT_TRUE(button->PlayedOnce);
  // Enabling clears PlayedOnce, so a button shown again can complete again.
  button->SetEnabled(false);
  button->SetEnabled(true);
  EXPECT_FALSE(button->PlayedOnce);
  Press();
  Release();
  EXPECT_EQ(counts.complete, 2);
}

TEST_F(ButtonTest, ScaleBasedShrinkWorksAroundTheCentreAndGivesThePivotBack) {
  CustomUIButton* button = MakeButton<CustomUIButton>([](CustomUIButton* b) { b->isBasedScale = true; });
  // A pivot away from the centre makes the temporary move to (0.5, 0.5) visible. It is set after
  // creation, so the button has to read it at the press.
  Rect()->SetPivot({0, 1});
  Press();
  EXPECT_EQ(Rect()->Pivot(), Vec2(0.5f, 0.5f));
  World().RunSeconds(0.35f);
  EXPECT_NEAR(button->transform()->LocalScale().x, 0.8f, 1e-3);
  EXPECT_EQ(Rect()->Pivot(), Vec2(0, 1)) << "the pivot comes back when the shrink ends";
  EXPECT_NEAR(Rect()->Size().x, 200, 0.5) << "the rectangle itself keeps its size";
}

TEST_F(ButtonTest, NotInteractoubleIgnoresEverything) {
  Counts counts;
  Count(MakeButton<CustomUIButton>([](CustomUIButton* b) { b->Interactouble = false; }), counts);
  Press();
  Release();
  EXPECT_EQ(counts.press + counts.release + counts.complete, 0);
  EXPECT_EQ(World().Sounds().PlayCount("DefaultButton"), 0);
}

// The sound sits on a root object of its own, not under the button. With a 0.25 s clip it should
// last 1.25 s: it is checked at roughly 1.18 s and again at 1.38 s, either side of that.
TEST_F(ButtonTest, ClickSoundPlaysOnAThrowawayObjectThatGoesAfterTheClip) {
  CustomUIButton* button = MakeButton<CustomUIButton>();
  Press();
  engine::AudioSource* source = button->audioSource.Get();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->gameObject()->Name(), "CustomUI Button Instance SoundSource");
  EXPECT_EQ(source->gameObject()->transform()->Parent(), nullptr);
  World().RunSeconds(kClipSeconds + 0.9f);
  EXPECT_TRUE(button->audioSource) << "kept for the clip's length plus a second";
  World().RunSeconds(0.2f);
  EXPECT_FALSE(button->audioSource);
}

TEST_F(ButtonTest, MissingClickSoundLeavesTheButtonWorking) {
  // Replaces the world SetUp has already built. The press and the completion must still arrive,
  // and no sound object may be left in the scene.
  Start(false);
  Counts counts;
  CustomUIButton* button = MakeButton<CustomUIButton>();
  Count(button, counts);
  Press();
  Release();
  EXPECT_EQ(counts.press, 1);
  EXPECT_EQ(counts.complete, 1);
  EXPECT_FALSE(button->audioSource);
  EXPECT_EQ(engine::GameObject::Find("CustomUI Button Instance SoundSource"), nullptr);
}

TEST_F(ButtonTest, ButtonStateReportsEachChangeOfPressedWhileHovered) {
  using S = ButtonState::EButtonState;
  ButtonState* state = MakeButton<ButtonState>();
  std::vector<std::pair<S, S>> changes;
  state->onStateChanged.AddListener([&](S from, S to) { changes.emplace_back(from, to); });
  // The handlers are called directly with a default event, without the router, so that the order
  // of down, enter, exit and up can be chosen freely.
  const engine::ui::PointerEvent e;
  state->OnPointerDown(e);  // pressed but not hovered: no change
  EXPECT_TRUE(changes.empty());
  state->OnPointerEnter(e);
  // Leaving while held returns to Normal but keeps the press, so entering again goes straight back
  // to PressedWithHover without a new down.
  state->OnPointerExit(e);
  state->OnPointerEnter(e);
  state->OnPointerUp(e);
  state->OnPointerExit(e);  // already normal: no change
  const std::vector<std::pair<S, S>> expected{{S::Normal, S::PressedWithHover},
                                              {S::PressedWithHover, S::Normal},
                                              {S::Normal, S::PressedWithHover},
                                              {S::PressedWithHover, S::Normal}};
  EXPECT_EQ(changes, expected);
  EXPECT_EQ(state->state, S::Normal);
}

TEST_F(ButtonTest, AutoScaleButtonGrowsWhileHeldAndShrinksWhenLeft) {
  AutoScaleButton* button = MakeButton<AutoScaleButton>([](AutoScaleButton* b) {
    // A starting scale other than one shows that the growth is relative: 1.2 times the button's
    // own scale gives 2.4 on x and 1.2 on z.
    b->transform()->SetLocalScale({2, 2, 1});
  });
  Press();
  World().RunSeconds(0.1f);
  EXPECT_NEAR(button->transform()->LocalScale().x, 2.4f, 1e-3);
  EXPECT_NEAR(button->transform()->LocalScale().z, 1.2f, 1e-3);
  MoveTo(kOffButton);
  World().RunSeconds(0.1f);
  EXPECT_NEAR(button->transform()->LocalScale().x, 2, 1e-3);
  Release();
  // Destroys the button after use and runs on for two frames, so that anything still working on
  // its transform would show up as a logged error.
  engine::Destroy(button->gameObject());
  World().RunFrames(2);
  EXPECT_FALSE(World().Log().HasErrors()) << World().Log().Dump();
}

TEST_F(ButtonTest, InteractableDelayHoldsTheButtonBackForItsGameTime) {
  engine::GameObject* go = engine::GameObject::Create("Button");
  go->SetActive(false);
  auto* button = go->AddComponent<engine::ui::Button>();
  // The delay is set while the object is inactive, so it is in place when the components wake.
  go->AddComponent<ButtonInteracbleDelay>()->delay = 1;
  go->SetActive(true);
  World().RunFrames(1);
  EXPECT_FALSE(button->Interactable());
  // At half speed, game time and frame time part ways. A delay counted in frame time would be over
  // after the next 0.8 s of game time, while one in game time has reached only about 0.85 s.
  engine::Time::SetTimeScale(0.5f);
  World().RunFrames(1);
  World().RunSeconds(0.8f);  // 0.8 s of game time, 1.6 s of frames
  EXPECT_FALSE(button->Interactable());
  // Brings the game time to about 1.1 s, just past the delay of 1.
  World().RunSeconds(0.25f);
  EXPECT_TRUE(button->Interactable());
}

}  // namespace
