// The core test scene played the way a child would: drag the friend, press the buttons.
#include <gtest/gtest.h>

#include <filesystem>

#include "core_test_scene.h"
#include "core/core_types.h"
#include "core/data_initializer.h"
#include "core/effects/effect_star.h"
#include "core/game_manager.h"
#include "core/player_pref_keys.h"
#include "core/sound/sound_manager.h"
#include "core/util/util.h"
#include "engine/game_object.h"
#include "engine/native/fake_plugin.h"
#include "engine/native/bridge.h"
#include "engine/native/desktop_plugin.h"
#include "engine/prefs.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "harness/headless_world.h"
#include "temp_dir.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using Vorlin::Module::Sound::SoundManager;

namespace {

// Loads the CoreTest scene in a headless world with a fake native plug-in and a private preference
// folder, then drives it by taps and drags at world positions. Tests read the outcome from label
// texts, object positions, the record of played sounds and the counters of the scene's driver
// component.
class CoreTestSceneTest : public ::testing::Test {
 protected:
  static harness::HeadlessWorldOptions Options() {
    harness::HeadlessWorldOptions options;
    options.registerTypes = RegisterCoreTypes;
    return options;
  }

  // The order matters: preferences and plug-in stand ready before the world loads the scene, so
  // its first frame already finds the stored language and the fake answers.
  void SetUp() override {
    prefsDir_ = basetest::MakeTempDir("core-scene-prefs");
    engine::Prefs::SetDirectory(prefsDir_);
    engine::Prefs::Shared().SetInt(PlayerPrefKeys::LANGUAGE, 0);  // Korean
    // A static flag that outlives a world; cleared so that no test inherits it from an earlier
    // one.
    DataInitializer::initialized = false;
    plugin_ =
        engine::native::FakePlugin::InstallFor({engine::native::kUtilClass, engine::native::kAdManagerClass});
    // The 7 comes back as the label text v7 in the native button test; showInterstitial answers
    // with a message instead of a return value.
    plugin_->On("getVersion").Returns(7);
    plugin_->On("showInterstitial").Sends("AndroidManager", "ClosedInterstitial");
    world_ = std::make_unique<harness::HeadlessWorld>(Options());
    world_->Log().Clear();  // what the scene says, not what type registration said once
    ASSERT_TRUE(world_->LoadScene("CoreTest"));
    driver_ = GameObject::FindObjectOfType<CoreTestScene>();
    ASSERT_NE(driver_, nullptr);
    world_->RunFrames(1);  // its first frame starts it
  }
  void TearDown() override {
    // The world goes first, while the registered plug-in and the preference folder still exist.
    world_.reset();
    engine::native::Bridge::Unregister(engine::native::kUtilClass);
    engine::native::Bridge::Unregister(engine::native::kAdManagerClass);
    DataInitializer::initialized = false;
    std::filesystem::remove_all(prefsDir_);
  }

  std::string TextOf(const char* path) {
    GameObject* g = GameObject::Find(path);
    auto* text = g ? g->GetComponent<engine::ui::Text>() : nullptr;
    // A missing object or label yields a text naming the path, so a failed comparison shows what
    // was absent instead of crashing.
    return text ? text->text : "<no text at " + std::string(path) + ">";
  }
  Vec2 WorldOf(const char* path) {
    const Vec3 p = GameObject::Find(path)->transform()->Position();
    return {p.x, p.y};
  }
  // Taps the middle of a button of the overlay canvas.
  void TapButton(const char* path) {
    auto corners = GameObject::Find(path)->GetComponent<engine::ui::UIRect>()->WorldCorners();
    // Corners 0 and 2 lie opposite each other, so their average is the centre: (100, 40) and (300,
    // 100) give (200, 70). An overlay canvas is laid out in screen coordinates while Tap takes a
    // world position, hence the conversion through the main camera.
    const Vec3 screen{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0};
    const Vec3 world = engine::Camera::Main()->ScreenToWorldPoint(screen);
    world_->Tap({world.x, world.y});
  }
  bool FriendReady() {
    return GameObject::Find("Friend")->GetComponent<Vorlin::Module::Input::UserInput>()->Interactable();
  }
  // A timeout here fails the test, but the assertion returns only from this helper; the calling
  // test runs on.
  void WaitForFriend() {
    ASSERT_TRUE(world_->RunUntil([this] { return FriendReady(); }, 15, "the friend to be ready"));
  }

  std::filesystem::path prefsDir_;
  std::shared_ptr<engine::native::FakePlugin> plugin_;
  std::unique_ptr<harness::HeadlessWorld> world_;
  // Points into the loaded scene and is not valid once TearDown resets world_.
  CoreTestScene* driver_ = nullptr;
};

TEST_F(CoreTestSceneTest, LoadsCleanAndGreetsInTheStoredLanguage) {
  EXPECT_FALSE(world_->Log().HasErrors()) << world_->Log().Dump();
  EXPECT_EQ(TextOf("Canvas/Title"), "병원 놀이 시험실");
  EXPECT_EQ(TextOf("Canvas/LanguageButton/Caption"), "English");
  EXPECT_TRUE(world_->Sounds().WasPlayed("core_theme"));
  EXPECT_TRUE(world_->Sounds().WasPlayed("core_welcome"));
  EXPECT_FALSE(FriendReady());  // the welcome is spoken first
  WaitForFriend();
  EXPECT_TRUE(world_->Sounds().WasPlayed("core_drag"));
}

TEST_F(CoreTestSceneTest, DropAwayFromTheBedSendsTheFriendBack) {
  WaitForFriend();
  const Vec2 start = WorldOf("Friend");
  world_->Drag({start, Vec2(-1, 1.5f)}, 10);
  EXPECT_TRUE(world_->Sounds().WasPlayed("pop"));
  EXPECT_TRUE(world_->Sounds().WasPlayed("fail"));
  // The way back takes time, so the position is compared only after 0.3 seconds, within 0.001
  // units.
  world_->RunSeconds(0.3f);
  EXPECT_NEAR(WorldOf("Friend").x, start.x, 1e-3);
  EXPECT_NEAR(WorldOf("Friend").y, start.y, 1e-3);
  EXPECT_TRUE(FriendReady());
  EXPECT_EQ(driver_->Successes(), 0);
}

TEST_F(CoreTestSceneTest, DropOnTheBedPraisesFadesAndStartsAgain) {
  WaitForFriend();
  const Vec2 start = WorldOf("Friend");
  // Dropped about 0.36 units off the spot, so the later position check can pass only if the friend
  // was really moved onto it.
  world_->Drag({start, WorldOf("Bed/Spot") + Vec2(0.3f, -0.2f)}, 12);

  EXPECT_EQ(driver_->Successes(), 1);
  EXPECT_FALSE(FriendReady());
  EXPECT_TRUE(world_->Sounds().WasPlayed("success"));
  EXPECT_TRUE(world_->Sounds().WasPlayed("core_great"));
  EXPECT_EQ(TextOf("Canvas/Hint"), "참 잘했어요!");
  EXPECT_NE(GameObject::FindObjectOfType<Effect_Star>(), nullptr);  // the star burst
  world_->RunSeconds(0.3f);
  EXPECT_NEAR(WorldOf("Friend").x, WorldOf("Bed/Spot").x, 1e-3);  // snapped onto the bed

  // Seeing the fade first separates the two rounds; after it the friend must become ready again at
  // its starting place, with the drag hint back.
  ASSERT_TRUE(world_->RunUntil([] { return Util::Instance()->isFading; }, 10, "the fade"));
  WaitForFriend();
  EXPECT_NEAR(WorldOf("Friend").x, start.x, 1e-3);
  EXPECT_EQ(TextOf("Canvas/Hint"), "친구를 침대로 끌어다 눕혀 주세요!");
  EXPECT_FALSE(world_->Log().HasErrors()) << world_->Log().Dump();
}

TEST_F(CoreTestSceneTest, LanguageButtonSwitchesTextsAndNarration) {
  TapButton("Canvas/LanguageButton");
  EXPECT_EQ(GameManager::Language(), ELanguage::English);
  EXPECT_EQ(engine::Prefs::Shared().GetInt(PlayerPrefKeys::LANGUAGE), 1);
  EXPECT_EQ(TextOf("Canvas/Title"), "Hospital Play\nTest Room");
  EXPECT_EQ(TextOf("Canvas/LanguageButton/Caption"), "한국어");
  EXPECT_TRUE(world_->Sounds().WasPlayed("click"));
  EXPECT_TRUE(world_->Sounds().WasPlayed("core_language"));  // asked in Korean, before the switch

  // A second narration after the switch shows the language now in force: the _en clip plays and
  // the Korean one does not.
  TapButton("Canvas/FadeButton");
  EXPECT_TRUE(world_->Sounds().WasPlayed("core_fade_en"));
  EXPECT_FALSE(world_->Sounds().WasPlayed("core_fade"));
}

TEST_F(CoreTestSceneTest, ChannelButtonsPlayStopAndReplace) {
  SoundManager* sound = SoundManager::Instance();
  TapButton("Canvas/MusicButton");
  world_->RunFrames(1);
  EXPECT_EQ(sound->GetBGMByKey("bgm_core"), nullptr);  // replaced, not layered
  EXPECT_NE(sound->GetBGMByKey("bgm_core_alt"), nullptr);

  TapButton("Canvas/KnockButton");
  // Which of the three knocks plays is left open; the sum of 1 says that exactly one did.
  const int knocks = world_->Sounds().PlayCount("knock1") + world_->Sounds().PlayCount("knock2") +
                     world_->Sounds().PlayCount("knock3");
  EXPECT_EQ(knocks, 1);

  // The button toggles: the first tap starts the ticking, the second must stop it, so the count
  // taken before that tap may not grow in the next 4 seconds.
  TapButton("Canvas/TickButton");
  world_->RunSeconds(4);
  const int ticks = world_->Sounds().PlayCount("tick");
  EXPECT_GE(ticks, 2);
  TapButton("Canvas/TickButton");
  world_->RunSeconds(4);
  EXPECT_EQ(world_->Sounds().PlayCount("tick"), ticks);
}

TEST_F(CoreTestSceneTest, NativeButtonCallsThePlugInAndHearsItsAnswer) {
  TapButton("Canvas/NativeButton");
  EXPECT_EQ(TextOf("Canvas/Native"), "v7");
  EXPECT_EQ(plugin_->CountOf("showInterstitial"), 1);
  world_->RunFrames(2);
  EXPECT_EQ(driver_->AdsClosed(), 1);
  EXPECT_TRUE(world_->Sounds().WasPlayed("sparkle"));
}

}  // namespace
