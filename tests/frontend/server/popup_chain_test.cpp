// The popup chain after the start-up reply, against the fixture server, with popups that record
// what the chain asks of them: which popups open and in which order, what is stored, which logs
// reach the server, and where the links go.
#include "core/game_manager.h"
#include "core/native/android_manager.h"
#include "engine/native/fake_plugin.h"
#include "engine/platform/application.h"
#include "engine/render/sprite.h"
#include "online_world.h"

namespace online_test {
namespace {

using harness::PromoFault;
using harness::PromoFixture;
using Vorlin::Module::Server::PromotionPopups;

// One popup the chain asked for. An ad leaves onDestroyed empty and a forced update leaves
// onButton empty, so whoever calls one of them must know the kind or test it first.
struct Opened {
  std::string kind;  // "event", "ad", "update"
  std::string text;  // button text (event), title (ad)
  std::string button;
  // Only records whether a sprite was handed over; the sprite itself is not kept.
  bool hasPicture = false;
  std::function<void()> onButton;
  std::function<void()> onDestroyed;
};

// Popups that exist only as records. The vector open works as a stack whose back is the top popup,
// while history keeps a copy of each one opened and is never shortened by a close. Returning true
// tells the chain that the popup was made.
class FakePopups : public PromotionPopups {
 public:
  bool OpenAffiliate(std::shared_ptr<const engine::Sprite> sprite, const std::string& buttonText,
                     std::function<void()> onButton, std::function<void()> onDestroyed) override {
    // The callbacks are moved into open first and history then copies from open.back(). Copying
    // from the parameters after the move would store functions that may be empty.
    open.push_back({"event", buttonText, buttonText, sprite != nullptr, std::move(onButton), std::move(onDestroyed)});
    history.push_back(open.back());
    return true;
  }
  bool OpenAdvertisement(std::shared_ptr<const engine::Sprite> sprite, const std::string& title,
                         const std::string& buttonText, std::function<void()> onButton) override {
    open.push_back({"ad", title, buttonText, sprite != nullptr, std::move(onButton), {}});
    history.push_back(open.back());
    return true;
  }
  // The entry is copied and popped before onDestroyed runs, because that callback may open the
  // next popup, which pushes onto the same vector. Popping afterwards would remove the new popup
  // in place of the old one.
  void DestroyTopPopup() override {
    if (open.empty()) return;
    auto gone = open.back();
    open.pop_back();
    if (gone.onDestroyed) gone.onDestroyed();
  }
  // The closing callback is stored as onDestroyed, so any way of closing this popup runs it.
  bool OpenForceUpdate(std::function<void()> onClosed) override {
    open.push_back({"update", "force_update", "", false, {}, std::move(onClosed)});
    history.push_back(open.back());
    return true;
  }
  // Runs leave before returning, so a link that passes the gate is already recorded when the
  // button press comes back. With passGate false the attempt is counted and the link dropped.
  void ThroughParentalGate(std::function<void()> leave) override {
    ++gates;
    if (passGate) leave();
  }

  // The popup's own exit button (or any other way it goes): no button action.
  void CloseTop() { DestroyTopPopup(); }
  // A press of the top popup's button; the forced update closes through its one button.
  void PressTop() {
    // A failed ASSERT returns from PressTop only; the test that called it goes on.
    ASSERT_FALSE(open.empty());
    if (open.back().kind == "update") return DestroyTopPopup();
    // Called through a copy, since the action may destroy the popup and with it the stored
    // function while that is still running.
    auto press = open.back().onButton;
    press();
  }

  std::vector<Opened> open, history;
  int gates = 0;
  bool passGate = true;
};

// Sets up the popups, the native plugin and the URL opener on top of OnlineTest, whose constructor
// has already made the world and pointed the settings at the fixture.
class ChainTest : public OnlineTest {
 protected:
  ChainTest() { Install(); }
  // Runs before the members and the base go. The URL opener captures this, so it has to be taken
  // out while the vector it writes to still exists.
  ~ChainTest() override {
    ServerManagerV2::SetPopups(nullptr);
    engine::Application::SetUrlOpener(nullptr);
    engine::Application::ClearQuitRequest();
    GameManager::SetApplicationQuit(false);
    GameManager::SetLanguageValue(ELanguage::Korean);
  }

  // Used by the constructor and again after each relaunch. It makes a new FakePopups, so history
  // and gates start from nothing, and it empties opened; expectations after a relaunch therefore
  // cover the new launch alone.
  void Install() {
    popups = std::make_shared<FakePopups>();
    ServerManagerV2::SetPopups(popups);
    native = engine::native::FakePlugin::InstallFor({Vorlin::Module::Native::AndroidManager::UTIL_CLASS});
    // The installed build number that the reply's version_code is measured against: with 10 here,
    // a version_code of 11 forces an update and 10 does not.
    native->On("getVersion").Returns(10);
    opened.clear();
    engine::Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }

  // A launch up to the lobby's first visit: the client's start-up, then the chain.
  ServerManagerV2* Launch() {
    // The flag is cleared here because Relaunch leaves it as it was. The listener goes on before
    // InitNotice, so that a chain which ends at once is still noticed.
    done = false;
    ServerManagerV2* client = StartClient();
    client->AllOrderedResponseDone.AddListener([this] { done = true; });
    client->InitNotice();
    return client;
  }
  // Hides the base version, which is not virtual, and calls it by name. The request log is emptied
  // last, so later counts belong to the new launch.
  void Relaunch() {
    OnlineTest::Relaunch();
    Install();
    promo.Server().ClearRequests();
  }
  // Frames until the chain is waiting on a popup (or done).
  void Settle(size_t openCount) {
    // Returns on the wanted number of open popups or on done, whichever holds first, and the
    // result is not checked; callers must test what they find. The three frames afterwards give a
    // popup that should not follow the chance to show itself.
    world->PumpUntil([&] { return popups->open.size() == openCount || done; }, 5s, "the chain to settle");
    world->RunFrames(3);
  }
  // Reads history and not open, so popups already closed are still listed, in opening order. An
  // event with the button text Open gives "event:Open".
  std::vector<std::string> Kinds() const {
    std::vector<std::string> out;
    for (const auto& o : popups->history) out.push_back(o.kind + ":" + o.text);
    return out;
  }
  // The fallback text tells a key that was never stored from one that holds an empty string.
  static std::string Pref(const std::string& key) { return engine::Prefs::Shared().GetString(key, "<absent>"); }

  std::shared_ptr<FakePopups> popups;
  std::shared_ptr<engine::native::FakePlugin> native;
  std::vector<std::string> opened;
  bool done = false;
};

// Plays one whole launch: an event left by its button, an event left by its exit button, then the
// cross-promotion. The stored keys, the links and the server's logs are compared along the way.
TEST_F(ChainTest, FirstLaunchShowsTheEventsOneAtATimeThenOneCrossPromotion) {
  const int64_t t0 = engine::Clock::UnixMilliseconds();
  ServerManagerV2* client = Launch();
  Settle(1);
  ASSERT_EQ(popups->open.size(), 1u) << "one popup at a time";
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"event:Open"}));
  EXPECT_TRUE(popups->open[0].hasPicture);
  EXPECT_FALSE(done) << "the lobby stays locked under the events";
  // The clock stands at 1750000000000 ms, so the two stamps can be told apart: the last-show key
  // takes the current time, the reset key the different value 1700000000000.
  EXPECT_EQ(Pref("affilate_reset_time_key_spring"), "1700000000000");
  EXPECT_EQ(Pref("affilate_last_show_time_spring"), std::to_string(t0));

  // The button: the link goes through the parental gate, the popup goes, the click is logged.
  popups->PressTop();
  // No frame runs between the press and these checks, so the gate and the link both have to happen
  // inside the button's own callback.
  EXPECT_EQ(popups->gates, 1);
  EXPECT_EQ(opened, (std::vector<std::string>{promo.BaseUrl() + "/event/spring"}));
  Settle(1);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"event:Open", "event:Look"}));

  // The second one closed by its own exit button: no click log.
  popups->CloseTop();
  Settle(1);
  ASSERT_TRUE(done) << "raised as the cross-promotion popup comes up";
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"event:Open", "event:Look", "ad:Alpha"}));
  EXPECT_EQ(popups->history.back().button, "앱스토어 가기");
  EXPECT_TRUE(popups->history.back().hasPicture);
  // This stamp is in seconds, while the events' last-show stamps are in milliseconds. Mixing the
  // two would put them a factor of 1000 apart.
  EXPECT_EQ(Pref("NOTICE_TIME_KEY"), std::to_string(engine::Clock::UnixSeconds()));
  // The stored index names the entry to show next: Alpha, at index 0, has just been shown, so 1 is
  // kept and a later launch goes on with Beta.
  EXPECT_EQ(engine::Prefs::Shared().GetInt("VORLIN_POPUP_SHOW_IDX_KEY"), 1);
  EXPECT_EQ(Pref("POPUP_RESET_TIME_KEY"), "7");

  popups->PressTop();
  EXPECT_EQ(popups->gates, 2) << "the store page of another app is behind the gate too";
  EXPECT_TRUE(popups->open.empty());
  ASSERT_TRUE(world->PumpUntil([&] { return promo.Logs(PromoFixture::kClickPath).size() == 1; }, 5s, "the click log"));
  // A few more frames let a repeated call or request arrive before the counts below are compared
  // with exactly one.
  world->RunFrames(5);
  // Another app's store page is opened by the native plugin and not by the URL opener, which is
  // why this looks at the plugin's calls.
  EXPECT_EQ(native->CountOf("showAppPage"), 1);
  EXPECT_EQ(*native->CallsOf("showAppPage").at(0).Arg<std::string>(0), "com.example.alpha");

  const auto events = promo.Logs(PromoFixture::kEventPath);
  std::vector<std::string> eventLog;
  for (const auto& r : events) eventLog.push_back(r.Field("type") + ":" + r.Field("event_name"));
  // There is no click entry for Summer camp, because its popup was closed without a press of the
  // button.
  EXPECT_EQ(eventLog, (std::vector<std::string>{"show:Spring party", "click:Spring party", "show:Summer camp"}));
  ASSERT_EQ(promo.Logs(PromoFixture::kShowPath).size(), 1u);
  EXPECT_EQ(promo.Logs(PromoFixture::kShowPath)[0].Field("popup"), "1");
  EXPECT_EQ(promo.Logs(PromoFixture::kShowPath)[0].Field("popup_package"), "com.example.alpha");
  EXPECT_EQ(promo.Logs(PromoFixture::kClickPath)[0].Field("click_package"), "com.example.alpha");

  // A second call on the same client must not start the chain again, so history stays at the two
  // events and one ad.
  client->InitNotice();
  world->RunFrames(10);
  EXPECT_EQ(popups->history.size(), 3u) << "once per process";
}

// Replays launches over the same preferences, moving the clock or the server's data between them,
// to pin down when an event is due and how the ad rotation moves.
TEST_F(ChainTest, LaterLaunchesHonourTheBookkeeping) {
  // Plays one launch to its end and returns what it showed. Events are closed as they come; an ad
  // is left open, because the chain is done once it is up.
  auto playThrough = [&] {
    Launch();
    // The limit of six rounds keeps a chain that never finishes from looping forever; the
    // comparison of the returned list then fails instead.
    for (int i = 0; i < 6 && !done; ++i) {
      Settle(1);
      if (!popups->open.empty() && popups->open.back().kind == "event") popups->CloseTop();
    }
    // The wanted count is the present one, so the wait is over at once and just the three extra
    // frames run.
    Settle(popups->open.size());
    std::vector<std::string> k = Kinds();
    popups->history.clear();
    return k;
  };
  promo.Data()["popup_period"] = 0;
  promo.Publish();
  EXPECT_EQ(playThrough(), (std::vector<std::string>{"event:Open", "event:Look", "ad:Alpha"}));

  // An hour later: the events wait out their day; the period 0 shows the next entry by view_order.
  Relaunch();
  engine::Clock::AdvanceSeconds(3600);
  EXPECT_EQ(playThrough(), (std::vector<std::string>{"ad:Beta"}));
  Relaunch();
  engine::Clock::AdvanceSeconds(3600);
  EXPECT_EQ(playThrough(), (std::vector<std::string>{"ad:Gamma"}));

  // Past the day both events are due again, and the rotation wraps; the game's own entry never shows.
  Relaunch();
  engine::Clock::AdvanceDays(1);
  EXPECT_EQ(playThrough(), (std::vector<std::string>{"event:Open", "event:Look", "ad:Alpha"}));

  // A new fix_date shows the event at once; a new list version restarts the rotation.
  promo.Data()["event_info"][1]["fix_date"] = 1'800'000'000'000;
  // The stored version is 7, so 8 counts as a new list. Without the restart the rotation would go
  // on after Alpha with Beta; with it Alpha comes up again.
  for (auto& p : promo.Data()["popup_list"]) p["fix_date"] = 8;
  promo.Publish();
  Relaunch();
  engine::Clock::AdvanceSeconds(60);
  EXPECT_EQ(playThrough(), (std::vector<std::string>{"event:Look", "ad:Alpha"}));

  // A 24 h period after a showing a minute ago: no cross-promotion.
  promo.Data()["popup_period"] = 24;
  promo.Publish();
  Relaunch();
  engine::Clock::AdvanceSeconds(60);
  EXPECT_EQ(playThrough(), (std::vector<std::string>{}));
  // An empty list could also come from a chain that got stuck, so its end is checked separately.
  EXPECT_TRUE(done);
}

// The last-show stamp must be written when an event's popup opens and not for the whole list in
// advance. Otherwise a kill during the first event would make the second wait without having been
// seen.
TEST_F(ChainTest, QuittingDuringOneEventDoesNotHideTheNextForGood) {
  Launch();
  Settle(1);
  ASSERT_EQ(Kinds(), (std::vector<std::string>{"event:Open"}));
  // The game is killed with the first event's popup up; the second had its reset key stored.
  EXPECT_EQ(Pref("affilate_last_show_time_summer"), "<absent>");
  Relaunch();
  engine::Clock::AdvanceSeconds(60);
  popups->history.clear();
  Launch();
  Settle(1);
  // Spring was shown a minute before and waits, so summer is the first popup of this launch.
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"event:Look"}));
}

TEST_F(ChainTest, StoredIndexBeyondTheListStartsAtTheFirstEntry) {
  // With no events the chain goes straight to the cross-promotion.
  promo.Data()["event_info"] = nlohmann::json::array();
  promo.Publish();
  // The stored version equals the list's, so no version restart hides the effect of the bad index.
  // Index 5 lies past the end of the list, the first entry is shown, and 1 is stored for the next
  // launch.
  engine::Prefs::Shared().SetString("POPUP_RESET_TIME_KEY", "7");
  engine::Prefs::Shared().SetInt("VORLIN_POPUP_SHOW_IDX_KEY", 5);
  GameManager::SetLanguageValue(ELanguage::English);
  Launch();
  Settle(1);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"ad:Alpha"}));
  EXPECT_EQ(popups->history.back().button, "Go to Store");
  EXPECT_EQ(engine::Prefs::Shared().GetInt("VORLIN_POPUP_SHOW_IDX_KEY"), 1);
}

// Whatever goes wrong with the reply, the chain still has to report its end, or the lobby would
// stay locked.
TEST_F(ChainTest, EveryFailedStartUpUnlocksTheLobbyAndStoresNothing) {
  const PromoFault faults[] = {PromoFault::ServerError, PromoFault::Html, PromoFault::TruncatedJson,
                               PromoFault::HugeBody, PromoFault::TenThousandEvents};
  for (PromoFault fault : faults) {
    SCOPED_TRACE(int(fault));
    Relaunch();
    // Preferences outlive a relaunch, so they are wiped for each fault; the HasKey checks below
    // then speak for this launch alone.
    engine::Prefs::Shared().DeleteAll();
    promo.Misbehave(fault);
    // Real time is measured with steady_clock, since the engine's clock is fixed and would show no
    // time passing.
    const auto started = std::chrono::steady_clock::now();
    Launch();
    ASSERT_TRUE(world->PumpUntil([&] { return done; }, 16s, "the lobby to unlock"));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 16s);
    EXPECT_TRUE(popups->history.empty());
    EXPECT_FALSE(engine::Prefs::Shared().HasKey("NOTICE_TIME_KEY"));
    EXPECT_FALSE(engine::Prefs::Shared().HasKey("affilate_reset_time_key_spring"));
  }
  // Refused, and a stall past the (shortened) time-out.
  Relaunch();
  PointAt("http://127.0.0.1:" + std::to_string(harness::HttpFixture::RefusingPort()));
  Launch();
  EXPECT_TRUE(world->PumpUntil([&] { return done; }, 16s, "the lobby to unlock after a refusal"));
  Relaunch();
  // The refusal case changed the server address, so it is set back before the stall, which needs
  // the fixture to take the request.
  PointAt(promo.BaseUrl());
  promo.Misbehave(PromoFault::Stall);
  Launch();
  EXPECT_TRUE(world->PumpUntil([&] { return done; }, 16s, "the lobby to unlock after a stall"));
  // The relaunch made new popups, so this covers the launch with the stall.
  EXPECT_TRUE(popups->history.empty());
}

TEST_F(ChainTest, HostileEntriesAreSkipped) {
  auto& d = promo.Data();
  // Each inner list consists of pairs that start with a string, so the JSON library makes it an
  // object, and the outer list an array. The first three events are dropped for their link or
  // their key; the fourth is sound apart from its picture address and is shown without one.
  d["event_info"] = {
      {{"tbl_key", "file"}, {"event_name", "f"}, {"interval", 0}, {"event_link", "file:///etc/passwd"},
       {"img_url", "file:///etc/passwd"}, {"btn_text", "F"}, {"fix_date", 1}},
      {{"tbl_key", "js"}, {"event_name", "j"}, {"interval", 0}, {"event_link", "javascript:alert(1)"},
       {"img_url", ""}, {"btn_text", "J"}, {"fix_date", 1}},
      {{"tbl_key", "../../prefs"}, {"event_name", "k"}, {"interval", 0}, {"event_link", promo.BaseUrl() + "/e"},
       {"img_url", ""}, {"btn_text", "K"}, {"fix_date", 1}},
      {{"tbl_key", "ok"}, {"event_name", "fine"}, {"interval", 0}, {"event_link", promo.BaseUrl() + "/e"},
       {"img_url", "javascript:alert(1)"}, {"btn_text", "Fine"}, {"fix_date", 1}}};
  // The first two package names contain characters such as & or a colon and are passed over. The
  // third is well formed, so it is shown although its picture address is a file one.
  d["popup_list"] = {
      {{"view_order", 1}, {"package", "com.x&id=evil"}, {"img_text", "Bad"}, {"img_url", ""}, {"img", ""}, {"fix_date", 1}},
      {{"view_order", 2}, {"package", "javascript:alert(1)"}, {"img_text", "Bad2"}, {"img_url", ""}, {"img", ""}, {"fix_date", 1}},
      {{"view_order", 3}, {"package", "com.example.good"}, {"img_text", "Good"}, {"img_url", "file:///"}, {"img", "x.png"},
       {"fix_date", 1}}};
  promo.Publish();
  Launch();
  Settle(1);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"event:Fine"}));
  EXPECT_FALSE(popups->history[0].hasPicture) << "a picture that is no web address is not fetched";
  // A skipped event must leave no trace in the preferences, because its key would become part of a
  // preference name.
  EXPECT_FALSE(engine::Prefs::Shared().HasKey("affilate_reset_time_key_../../prefs"));
  EXPECT_FALSE(engine::Prefs::Shared().HasKey("affilate_reset_time_key_file"));
  popups->CloseTop();
  Settle(1);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"event:Fine", "ad:Good"}));
  EXPECT_TRUE(done);
  EXPECT_TRUE(opened.empty());
}

// Each case is a launch of its own, comparing the installed version and build 10 with what the
// server announces. Either a higher build or a higher version is enough to force the update.
TEST_F(ChainTest, ForcedUpdateKeepsTheLobbyLockedAndAnyCloseOpensTheStoreAndQuits) {
  struct Case {
    const char* what;
    const char* appVersion;
    const char* serverVersion;
    int serverCode;
    bool forced;
  };
  const Case cases[] = {
      {"newer build number", "1.0.0", "1.0.0", 11, true},
      {"older app version, same build", "1.0.0", "1.0.1", 10, true},
      {"same everything", "1.0.0", "1.0.0", 10, false},
      {"newer app version, older build still forces", "1.2.0", "1.1.0", 11, true},
      {"unparsable app version: build numbers alone", "one", "1.0.1", 10, false},
      {"missing part counts lower", "1.2", "1.2.0", 10, true},
      {"version_code 0 is no reason", "1.0.0", "1.0.0", 0, false},
      {"absurd version_code is no reason", "1.0.0", "1.0.0", 2'000'000'000, false},
      {"negative version_code is no reason", "1.0.0", "1.0.0", -5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Relaunch();
    // A forced case ends with both quit flags set, and they would carry over into the next case if
    // not cleared here.
    engine::Application::ClearQuitRequest();
    GameManager::SetApplicationQuit(false);
    // Starts from the current settings so that the hosts and the package name stay as they are and
    // just the version changes.
    auto s = ServerSettings::Current();
    s.appVersion = c.appVersion;
    ServerSettings::Set(s);
    promo.Data()["status_info"]["version"] = c.serverVersion;
    promo.Data()["status_info"]["version_code"] = c.serverCode;
    promo.Publish();
    Launch();
    Settle(1);
    // Without a forced update the first popup is an event, so the kind of the first entry decides.
    const bool updateShown = !popups->history.empty() && popups->history[0].kind == "update";
    EXPECT_EQ(updateShown, c.forced);
    if (!c.forced) continue;
    EXPECT_EQ(popups->history.size(), 1u);
    EXPECT_FALSE(done) << "the lobby stays locked under it";
    // The game counts as quitting as soon as the popup is up, but the request to the platform
    // comes only with the close.
    EXPECT_TRUE(GameManager::ApplicationQuit());
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    popups->PressTop();
    EXPECT_EQ(popups->gates, 0) << "the store page is the one link without the gate";
    // The word store appears twice because PointAt already ends the store host with /store and the
    // client appends its own path, /store/apps/details.
    EXPECT_EQ(opened, (std::vector<std::string>{promo.BaseUrl() + "/store/store/apps/details?id=com.hospitalplay.game"}));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
  }
}

// Popups that can never be made (their templates missing).
class NoPopups : public PromotionPopups {
 public:
  // The callbacks are dropped uncalled, so the chain can learn from the returned false alone that
  // nothing will ever be closed or pressed.
  bool OpenAffiliate(std::shared_ptr<const engine::Sprite>, const std::string&, std::function<void()>,
                     std::function<void()>) override {
    return false;
  }
  bool OpenAdvertisement(std::shared_ptr<const engine::Sprite>, const std::string&, const std::string&,
                         std::function<void()>) override {
    return false;
  }
  void DestroyTopPopup() override {}
  bool OpenForceUpdate(std::function<void()>) override { return false; }
  void ThroughParentalGate(std::function<void()>) override {}
};

TEST_F(ChainTest, PopupsThatCannotBeMadeLetTheChainGoStraightThrough) {
  // Replaces the recording popups from the constructor, and has to come before Launch starts the
  // chain.
  ServerManagerV2::SetPopups(std::make_shared<NoPopups>());
  Launch();
  ASSERT_TRUE(world->PumpUntil([&] { return done; }, 5s, "the chain without popups"));
  ASSERT_TRUE(world->PumpUntil([&] { return promo.Logs(PromoFixture::kShowPath).size() == 1; }, 5s, "the show log"));
  EXPECT_EQ(promo.Logs(PromoFixture::kEventPath).size(), 2u) << "both events counted as shown";
}

TEST_F(ChainTest, TheLobbysFirstVisitWaitsForTheChainAndNeedsConsent) {
  int unlocked = 0;
  // Nothing has been stored under privacy_policy yet, so the callback must run within the call,
  // without a client being made.
  ServerManagerV2::StartChainForLobby([&] { ++unlocked; });
  EXPECT_EQ(unlocked, 1) << "without consent the lobby unlocks at once";
  EXPECT_FALSE(ServerManagerV2::IsExist());
  world->RunFrames(10);
  EXPECT_TRUE(promo.Server().Requests().empty());

  Relaunch();
  engine::Prefs::Shared().SetInt("privacy_policy", 1);
  unlocked = 0;
  ServerManagerV2::StartChainForLobby([&] { ++unlocked; });
  // This test does not go through Launch, so done stays false and Settle waits on the number of
  // popups alone.
  Settle(1);
  EXPECT_EQ(unlocked, 0) << "locked under the first event";
  popups->CloseTop();
  Settle(1);
  popups->CloseTop();
  Settle(1);
  EXPECT_EQ(unlocked, 1);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"event:Open", "event:Look", "ad:Alpha"}));
  // The chain has already run in this process, so the callback comes back at once and no popup is
  // added.
  ServerManagerV2::StartChainForLobby([&] { ++unlocked; });
  EXPECT_EQ(unlocked, 2) << "a later visit in the process is not held";
  EXPECT_EQ(popups->history.size(), 3u);
}

}  // namespace
}  // namespace online_test
