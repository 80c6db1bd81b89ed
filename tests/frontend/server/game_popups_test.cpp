// The chain with the game's own popups and parental gate, played by taps: an event popup with the
// fixture's picture, its link held behind the gate, and the forced update leaving for the store.
#include "app/app_types.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "core/native/android_manager.h"
#include "engine/native/fake_plugin.h"
#include "engine/platform/application.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "frontend/popup/parent_gate.h"
#include "frontend/popup/popup_controller.h"
#include "frontend/popup/popup_manager.h"
#include "harness/bot.h"
#include "online_world.h"

#include <cstdlib>

namespace online_test {
namespace {

using Vorlin::Module::Popup::Advertisement;
using Vorlin::Module::Popup::Affiliate;

// Plays the start-up chain of ServerManagerV2 with the real popups, against a local promotion
// server and by taps on the screen. The constructor sets up process state, the fake plug-in, the
// world and the server settings, and only then does a test call Launch(), which waits for the
// start-up request before it starts the notices. Addresses the game tries to open are collected in
// opened, so a test can tell whether anything has left the game. Much of this is process-wide
// state, which the destructor puts back.
class GamePopupsTest : public ::testing::Test {
 protected:
  GamePopupsTest() {
    harness::ResetProcessState({.launch = harness::Launch::Fresh, .prefsDirectory = prefsDir.Path()});
    PopupController::popupConfigs.clear();
    native = engine::native::FakePlugin::InstallFor({Vorlin::Module::Native::AndroidManager::UTIL_CLASS});
    // The installed version as the game sees it. The forced-update test publishes 11, one above
    // this.
    native->On("getVersion").Returns(10);
    harness::HeadlessWorldOptions o;
    o.registerTypes = [] { app::RegisterAppTypes(); };
    world = std::make_unique<harness::HeadlessWorld>(o);
    world->CreateMainCamera();
    GameManager::SetLanguageValue(ELanguage::English);
    DataManager::Init();
    // A request that gets no answer gives up after 1.5 s, well inside the 5 s that the waits below
    // allow.
    engine::Http::Instance().SetDefaultOptions({.connect_timeout = 1500ms, .timeout = 1500ms, .use_proxy = false});
    ServerSettings s;
    // The three hosts are all the local fixture, so the store address expected further down also
    // begins with its base URL.
    s.realServer = s.devServer = s.storeWebHost = promo.BaseUrl();
    s.packageName = std::string(harness::PromoFixture::kOwnPackage);
    s.appVersion = "1.0.0";
    ServerSettings::Set(s);
    engine::Clock::SetFixed(1'750'000'000'000);
    // Records the address in place of opening a browser, and returns true so that the caller takes
    // it as opened.
    engine::Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  ~GamePopupsTest() override {
    // Pending requests are cancelled while the world still exists, so that none can finish against
    // objects already destroyed.
    engine::Http::Instance().CancelAll();
    engine::Http::Instance().SetDefaultOptions({});
    world.reset();
    ServerSettings::Set({});
    engine::Clock::Reset();
    // The opener holds a pointer to this fixture and must not outlive it.
    engine::Application::SetUrlOpener(nullptr);
    engine::Application::ClearQuitRequest();
    GameManager::SetApplicationQuit(false);
    GameManager::SetLanguageValue(ELanguage::Korean);
    PopupController::popupConfigs.clear();
  }

  void Launch() {
    ServerManagerV2* client = ServerManagerV2::Instance();
    // Added before InitNotice() starts the chain, so the end of the chain cannot be missed.
    client->AllOrderedResponseDone.AddListener([this] { done = true; });
    ASSERT_TRUE(world->PumpUntil([&] { return client->IsInitFinished(); }, 5s, "the start-up request"));
    client->InitNotice();
  }
  void TapUI(engine::Component* c) {
    harness::Bot bot(*world);
    world->TapScreen(bot.ScreenCentre(c->GetComponent<engine::ui::UIRect>()));
  }
  // Returns null when nothing of type T appears within 5 s, so callers assert on the result before
  // using it. The extra 20 frames let the popup reach its full size, as taps aim at the centre of
  // its buttons.
  template <class T>
  T* WaitFor(const char* what) {
    T* found = nullptr;
    world->PumpUntil([&] { return (found = engine::GameObject::FindObjectOfType<T>()) != nullptr; }, 5s, what);
    world->RunFrames(20);  // scaled in
    return found;
  }

  // Declared first and therefore destroyed last, after the members that may still use the
  // preferences.
  harness::ScratchDir prefsDir{"hp-online-popups"};
  harness::PromoFixture promo;
  std::shared_ptr<engine::native::FakePlugin> native;
  std::unique_ptr<harness::HeadlessWorld> world;
  std::vector<std::string> opened;
  bool done = false;
};

TEST_F(GamePopupsTest, AnEventLinkWaitsForTheGateAndTheLobbyUnlocksAtTheCrossPromotion) {
  Launch();
  Affiliate* event = WaitFor<Affiliate>("the first event popup");
  ASSERT_TRUE(event);
  ASSERT_TRUE(event->affiliateImage && event->affiliateImage->sprite) << "the fixture's picture is shown";
  EXPECT_EQ(event->affiliateImage->sprite->texture()->Width(), 480);
  // Saves a picture for viewing only when the environment variable names a directory; no check
  // depends on it.
  if (const char* dir = std::getenv("HP_ONLINE_SCREENSHOTS")) world->SaveScreenshot(std::filesystem::path(dir) / "event_popup.png");
  EXPECT_FALSE(done);

  TapUI(event->confirmButton.Get());
  ParentGate* gate = WaitFor<ParentGate>("the parental gate");
  ASSERT_TRUE(gate);
  EXPECT_TRUE(opened.empty()) << "nothing leaves the game before the gate is passed";
  // Closed without being passed: the link stays unopened, yet the chain goes on to the second
  // event popup.
  gate->Close();
  world->RunFrames(5);
  EXPECT_TRUE(opened.empty());

  Affiliate* second = WaitFor<Affiliate>("the second event popup");
  ASSERT_TRUE(second);
  TapUI(second->exitButton.Get());
  Advertisement* ad = WaitFor<Advertisement>("the cross-promotion popup");
  ASSERT_TRUE(ad);
  // Was false while the first event popup was up, and is true by the time the cross-promotion
  // popup shows, though that one is still open.
  EXPECT_TRUE(done);
  // The logs arrive over HTTP, so they are waited for. The second of the three is the tap on the
  // confirm button, logged as a click even though the gate was then closed.
  ASSERT_TRUE(world->PumpUntil([&] { return promo.Logs(harness::PromoFixture::kEventPath).size() == 3; }, 5s, "logs"));
  EXPECT_EQ(promo.Logs(harness::PromoFixture::kEventPath)[1].Field("type"), "click");
}

TEST_F(GamePopupsTest, TheForcedUpdatesButtonOpensTheStorePageAndQuits) {
  // The edited data reaches the server only through Publish(), which has to come before Launch()
  // sends the start-up request.
  promo.Data()["status_info"]["version_code"] = 11;
  promo.Publish();
  Launch();
  ::Popup* popup = WaitFor<::Popup>("the forced-update popup");
  ASSERT_TRUE(popup);
  ASSERT_FALSE(popup->buttons.empty());
  // The game's own quit flag is already set while the popup is up; the request to end the
  // application is checked only after the tap.
  EXPECT_TRUE(GameManager::ApplicationQuit());
  TapUI(popup->buttons[0].Get());
  world->RunFrames(5);
  EXPECT_EQ(opened, (std::vector<std::string>{promo.BaseUrl() + "/store/apps/details?id=com.hospitalplay.game"}));
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  // A forced update ends the chain early, so its completion is never reported, and the store page
  // opens without the parental gate.
  EXPECT_FALSE(done);
  EXPECT_EQ(engine::GameObject::FindObjectOfType<ParentGate>(), nullptr);
}

}  // namespace
}  // namespace online_test
