// The lobby with the promotion server played by the fixture: the first visit stays locked under
// the event popups and opens as the cross-promotion popup comes up, the link buttons show the
// server's pictures, and a link waits for the parental gate.
#include "engine/clock.h"
#include "engine/http.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "front_world.h"
#include "frontend/popup/parent_gate.h"
#include "frontend/popup/popup_manager.h"
#include "frontend/server/server_manager_v2.h"
#include "frontend/server/server_settings.h"
#include "harness/promo_fixture.h"

#include <cstdlib>

namespace front_test {
namespace {

using namespace std::chrono_literals;
using Vorlin::Module::Popup::Advertisement;
using Vorlin::Module::Popup::Affiliate;
using Vorlin::Module::Server::ServerManagerV2;
using Vorlin::Module::Server::ServerSettings;

// Runs the lobby against a local promotion server and checks both what appears on screen and what
// the server logged. SetUp points the server settings at the fixture before a test loads its first
// scene, and TearDown undoes the global settings after the world is gone. One test walks through
// the popup chain with consent stored; the other loads the lobby without it and expects no request
// at all.
class OnlineLobby : public FrontWorld {
 protected:
  void SetUp() override {
    FrontWorld::SetUp();
    engine::Http::Instance().SetDefaultOptions({.connect_timeout = 1500ms, .timeout = 1500ms, .use_proxy = false});
    ServerSettings s;
    // All three hosts lead to the fixture, so whichever one a request uses, it lands in the
    // fixture's logs.
    s.realServer = s.devServer = s.storeWebHost = promo.BaseUrl();
    s.packageName = std::string(harness::PromoFixture::kOwnPackage);
    s.appVersion = "1.0.0";
    s.versionCode = 10;
    ServerSettings::Set(s);
    // A fixed time keeps whatever reads this clock the same from run to run.
    engine::Clock::SetFixed(1'750'000'000'000);
  }
  void TearDown() override {
    // Requests still in flight are cancelled first, while the world and the fixture both exist.
    engine::Http::Instance().CancelAll();
    FrontWorld::TearDown();
    engine::Http::Instance().SetDefaultOptions({});
    ServerSettings::Set({});
    engine::Clock::Reset();
  }
  template <class T>
  T* WaitFor(const char* what) {
    T* found = nullptr;
    // The predicate stores what it finds, so a timeout leaves null. The frames below run even
    // then, and callers must check the result.
    world_->PumpUntil([&] { return (found = Find<T>()) != nullptr; }, 5s, what);
    world_->RunFrames(20);  // scaled in
    return found;
  }
  // Does nothing unless the environment variable names a folder, so ordinary runs write no
  // pictures.
  void Shot(const char* name) {
    if (const char* dir = std::getenv("HP_ONLINE_SCREENSHOTS")) world_->SaveScreenshot(std::filesystem::path(dir) / name);
  }

  // A member, so it is up before SetUp asks for its address and outlives TearDown.
  harness::PromoFixture promo;
};

TEST_F(OnlineLobby, TheFirstVisitWaitsForTheChainAndTheLinksShowTheServersPictures) {
  // Consent given beforehand, so the intro can go on to the lobby without the policy page.
  engine::Prefs::Shared().SetInt("privacy_policy", 1);
  ASSERT_TRUE(world_->LoadScene("Video"));
  ASSERT_TRUE(world_->PumpUntil([&] { return InScene("Lobby"); }, 15s, "the lobby"));
  EXPECT_EQ(promo.Logs(harness::PromoFixture::kInitPath).size(), 1u) << "the intro made the client";

  Affiliate* first = WaitFor<Affiliate>("the first event popup");
  ASSERT_TRUE(first);
  EXPECT_FALSE(TheLobby()->TouchEnabled()) << "locked under the events";
  Shot("lobby_event_popup.png");
  ASSERT_TRUE(Tap(first->exitButton.Get(), "the first event's exit button"));
  Affiliate* second = WaitFor<Affiliate>("the second event popup");
  ASSERT_TRUE(second);
  EXPECT_FALSE(TheLobby()->TouchEnabled());
  ASSERT_TRUE(Tap(second->exitButton.Get(), "the second event's exit button"));
  Advertisement* ad = WaitFor<Advertisement>("the cross-promotion popup");
  ASSERT_TRUE(ad);
  // Checked before the popup is closed: the lobby must open when this popup appears, not when it
  // goes.
  EXPECT_TRUE(TheLobby()->TouchEnabled()) << "open as the cross-promotion popup comes up";
  ASSERT_TRUE(Tap(ad->exitButton.Get(), "the cross-promotion popup's exit button"));
  world_->RunFrames(10);

  auto* more = TheLobby()->moreAppV2Button->GetComponent<engine::ui::Image>();
  auto* channel = TheLobby()->youtubeButton->GetComponent<engine::ui::Image>();
  // The pictures arrive on their own time, so both are waited for together. The sprite is tested
  // before its texture because it may still be null; a width of 128 tells the server's picture
  // apart.
  ASSERT_TRUE(world_->PumpUntil([&] {
    return more->sprite && more->sprite->texture()->Width() == 128 && channel->sprite &&
           channel->sprite->texture()->Width() == 128;
  }, 5s, "the link pictures"));
  Shot("lobby_link_pictures.png");
  EXPECT_GE(promo.Logs(harness::PromoFixture::kShowPath).size(), 2u) << "the lobby's show log and the popup's";

  // The featured app waits for the gate; closing it sends nothing.
  ASSERT_TRUE(Tap(TheLobby()->moreAppV2Button.Get(), "the featured app"));
  ParentGate* gate = WaitFor<ParentGate>("the parental gate");
  ASSERT_TRUE(gate);
  gate->Close();
  world_->RunFrames(10);
  // The frames before this give a click log time to arrive, so zero means none was sent.
  EXPECT_EQ(promo.Logs(harness::PromoFixture::kClickPath).size(), 0u);
}

TEST_F(OnlineLobby, WithoutConsentNothingIsSentAndTheLobbyOpens) {
  ASSERT_TRUE(world_->LoadScene("Lobby"));
  ASSERT_TRUE(WaitUnlocked());
  // A late request would show up in these frames; checking at the unlock itself could miss it.
  world_->RunFrames(30);
  EXPECT_TRUE(promo.Server().Requests().empty());
  EXPECT_FALSE(ServerManagerV2::IsExist());
}

}  // namespace
}  // namespace front_test
