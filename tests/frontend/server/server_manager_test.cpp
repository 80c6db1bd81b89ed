// The promotion client against the fixture server: the start-up request and its reply, the logs,
// the link pictures, and every way the start-up can fail.
#include "core/game_manager.h"
#include "core/native/native_manager.h"
#include "core/player_pref_keys.h"
#include "engine/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "online_world.h"

namespace online_test {
namespace {

using harness::PromoFault;
using harness::PromoFixture;
using EImageType = ServerManagerV2::EImageType;

// Follows the start-up request from the form that is sent to the two pictures fetched after the
// reply.
TEST_F(OnlineTest, StartUpSendsTheFormOnceAndKeepsTheReplyAndTheLinkPictures) {
  GameManager::SetLanguageValue(ELanguage::English);
  std::vector<EImageType> arrived;
  ServerManagerV2* client = ServerManagerV2::Instance();
  // The listener is added before any frame runs, so no picture can arrive unheard. StartClient is
  // not used here because it would pump frames first.
  client->infoSpriteEvent.AddListener([&](EImageType t) { arrived.push_back(t); });
  ASSERT_TRUE(world->PumpUntil([&] { return client->IsInitFinished(); }, 5s, "the start-up request"));
  ASSERT_TRUE(client->initResponse());
  EXPECT_EQ(client->initResponse()->popup_list->size(), 4u);
  EXPECT_EQ(client->initResponse()->event_info->at(1).tbl_key, "summer");

  ASSERT_EQ(promo.Logs(PromoFixture::kInitPath).size(), 1u);
  const auto request = promo.Logs(PromoFixture::kInitPath).front();
  EXPECT_EQ(request.method, "POST");
  // The language is english because it was set before the client was made.
  EXPECT_EQ(request.form, (harness::FormFields{{"package_name", std::string(PromoFixture::kOwnPackage)},
                                                {"os", "android"},
                                                {"language", "english"}}));

  ASSERT_TRUE(world->PumpUntil([&] { return arrived.size() == 2; }, 5s, "both link pictures"));
  for (EImageType t : {EImageType::moreImageType, EImageType::youtubeImageType}) {
    // The enum's value is the index into the sprite array.
    const auto& sprite = client->moreInfoSprite[size_t(t)];
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture()->Width(), 128);
    EXPECT_EQ(sprite->pivot(), (engine::Vec2{0.5f, 0.5f}));
  }
  // Another lobby visit later in the process asks nothing again.
  world->RunFrames(30);
  // Exactly one request after thirty more frames: neither the form nor the picture is asked for
  // again.
  EXPECT_EQ(promo.Logs(PromoFixture::kInitPath).size(), 1u);
  EXPECT_EQ(promo.Server().HitCount("/img/icon.png"), 1u);
  // OnlineTest's destructor does not put the language back, so the test does it for those that
  // expect Korean.
  GameManager::SetLanguageValue(ELanguage::Korean);
}

// The more_info entry is still in the reply, yet its icon is not fetched either: without the
// channel entry both pictures are left out.
TEST_F(OnlineTest, ReplyWithoutTheChannelLoadsNeitherLinkPicture) {
  promo.Data().erase("youtube_info");
  promo.Publish();
  ServerManagerV2* client = StartClient();
  ASSERT_TRUE(client->initResponse());
  world->RunFrames(20);
  EXPECT_FALSE(client->moreInfoSprite[0]);
  EXPECT_FALSE(client->moreInfoSprite[1]);
  EXPECT_EQ(promo.Server().HitCount("/img/icon.png"), 0u);
}

TEST_F(OnlineTest, LinkButtonShowsAPictureThatArrivesAfterIt) {
  ServerManagerV2* client = ServerManagerV2::Instance();
  engine::GameObject* button = engine::GameObject::Create("MoreAppButton");
  auto* image = button->AddComponent<engine::ui::Image>();
  auto* link = button->AddComponent<MoreApp::ImageUrlButton>();
  link->image = engine::Ref<engine::ui::Image>(image);
  link->imageType = EImageType::youtubeImageType;
  // No frame has run, so the picture cannot have arrived and the button starts empty.
  EXPECT_FALSE(image->sprite);
  ASSERT_TRUE(world->PumpUntil([&] { return image->sprite != nullptr; }, 5s, "the channel picture on the button"));
  EXPECT_EQ(image->sprite, client->moreInfoSprite[size_t(EImageType::youtubeImageType)]);

  // A button made once the picture is there shows it at once.
  engine::GameObject* second = engine::GameObject::Create("SecondButton");
  auto* secondImage = second->AddComponent<engine::ui::Image>();
  // The component takes its fields before it is created, as scene data gives them.
  second->SetActive(false);
  auto* secondLink = second->AddComponent<MoreApp::ImageUrlButton>();
  secondLink->image = engine::Ref<engine::ui::Image>(secondImage);
  secondLink->imageType = EImageType::moreImageType;
  // The object was inactive while the component was added, so activating it is what runs the
  // component's start, with both fields already set.
  second->SetActive(true);
  EXPECT_EQ(secondImage->sprite, client->moreInfoSprite[size_t(EImageType::moreImageType)]);
}

TEST_F(OnlineTest, LogsCarryTheirFieldsInOrder) {
  ServerManagerV2* client = StartClient();
  int answered = 0;
  // Adds 1 only for a reply that was read into a record, so a failed request would keep the count
  // below three.
  auto count = [&](std::optional<Vorlin::Module::Server::LogResponse> r) { answered += r.has_value(); };
  // The four numbers are home, list, banner and popup, in that order, as the forms below show: the
  // 1 here comes out as home, and the one in the click log as popup.
  client->LogShowRequest(1, 0, 0, 0, "", count);
  client->LogClickRequest(0, 0, 0, 1, "com.example.alpha", count);
  // The event's name comes first here and the type second, while the form sends the type before
  // the name.
  client->LogEventRequest("Spring party", "click", count);
  // All three are under way together, so each is looked up by its own path and not by its order of
  // arrival.
  ASSERT_TRUE(world->PumpUntil([&] { return answered == 3; }, 5s, "three log replies"));
  const std::string own(PromoFixture::kOwnPackage);
  EXPECT_EQ(promo.Logs(PromoFixture::kShowPath).at(0).form,
            (harness::FormFields{{"package", own}, {"os", "android"}, {"country", "korean"}, {"home", "1"},
                                 {"list", "0"}, {"banner", "0"}, {"popup", "0"}, {"popup_package", ""}}));
  EXPECT_EQ(promo.Logs(PromoFixture::kClickPath).at(0).form,
            (harness::FormFields{{"package", own}, {"os", "android"}, {"country", "korean"}, {"home", "0"},
                                 {"list", "0"}, {"banner", "0"}, {"popup", "1"}, {"click_package", "com.example.alpha"}}));
  EXPECT_EQ(promo.Logs(PromoFixture::kEventPath).at(0).form,
            (harness::FormFields{{"package", own}, {"os", "android"}, {"country", "korean"}, {"type", "click"},
                                 {"event_name", "Spring party"}}));
}

// A failed start-up still has to end as finished, with no reply, no pictures and an error in the
// log.
TEST_F(OnlineTest, EveryFailedStartUpFinishesWithoutAReplyAndIsNotRepeated) {
  struct Case {
    const char* name;
    PromoFault fault;
  };
  const Case cases[] = {{"server error", PromoFault::ServerError}, {"html in place of json", PromoFault::Html},
                        {"truncated json", PromoFault::TruncatedJson}, {"huge body", PromoFault::HugeBody},
                        {"top-level array", PromoFault::TopLevelArray},
                        {"ten thousand events", PromoFault::TenThousandEvents}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Relaunch();
    // The base Relaunch keeps the server's request log, so it is emptied here; otherwise the count
    // of one below would include earlier cases.
    promo.Server().ClearRequests();
    promo.Misbehave(c.fault);
    const auto started = std::chrono::steady_clock::now();
    ServerManagerV2* client = StartClient();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 16s);
    EXPECT_FALSE(client->initResponse());
    EXPECT_TRUE(world->Log().Contains("<color=red>Error :</color>", engine::LogLevel::Error));
    world->RunFrames(10);
    // Ten more frames give a retry time to show up; a second request would make this 2.
    EXPECT_EQ(promo.Logs(PromoFixture::kInitPath).size(), 1u);
    EXPECT_FALSE(client->moreInfoSprite[0] || client->moreInfoSprite[1]);
  }
}

TEST_F(OnlineTest, ARefusedConnectionOrAStallPastTheTimeOutCountsAsFailed) {
  // Refused: nothing listens on the port.
  PointAt("http://127.0.0.1:" + std::to_string(harness::HttpFixture::RefusingPort()));
  ServerManagerV2* client = StartClient();
  EXPECT_FALSE(client->initResponse());

  // A stall: the server takes the request and never answers within the (shortened) time-out.
  Relaunch();
  // Points back at the fixture after the refused port, so that the request is taken and then left
  // unanswered.
  PointAt(promo.BaseUrl());
  promo.Misbehave(PromoFault::Stall);
  const auto started = std::chrono::steady_clock::now();
  client = StartClient();
  EXPECT_FALSE(client->initResponse());
  // The time-out is 1500 ms, and the bound sits 100 ms lower to allow for timer slack. Failing
  // sooner would mean that something other than the stall ended the request.
  EXPECT_GE(std::chrono::steady_clock::now() - started, 1400ms) << "it waited for the time-out";
}

TEST_F(OnlineTest, TheProtocolsLimitsAreTheOnesTheGameShipsWith) {
  // Drops the 1500 ms limits set by OnlineTest, so that the shortened values cannot show up in the
  // result.
  engine::Http::Instance().SetDefaultOptions({});
  const engine::HttpOptions o = ServerManagerV2::ProtocolOptions();
  EXPECT_EQ(o.connect_timeout, 5s);
  EXPECT_EQ(o.timeout, 10s);
  // 256u << 10 is 262144 bytes, or 256 KiB.
  EXPECT_EQ(o.max_body_bytes, 256u << 10);
  EXPECT_LE(o.max_redirects, 3);
}

// Covers an empty host, two schemes that are not web ones, and an address with no scheme at all.
TEST_F(OnlineTest, NoHostOrAHostThatIsNoWebAddressSendsNothing) {
  for (const char* base : {"", "file:///etc", "javascript:alert(1)//", "127.0.0.1:8080"}) {
    SCOPED_TRACE(base);
    Relaunch();
    promo.Server().ClearRequests();
    ServerSettings s;
    s.realServer = s.devServer = base;
    s.packageName = "com.hospitalplay.game";
    ServerSettings::Set(s);
    ServerManagerV2* client = ServerManagerV2::Instance();
    // Checked before any frame runs, so the failure has to be settled while the client is being
    // made.
    EXPECT_TRUE(client->IsInitFinished()) << "failed at once";
    EXPECT_FALSE(client->initResponse());
    // gotRecord starts as true, so the false expected below can only have been set by the
    // callback, which must run before LogShowRequest returns.
    bool answered = false, gotRecord = true;
    client->LogShowRequest(1, 0, 0, 0, "", [&](auto r) { answered = true; gotRecord = r.has_value(); });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(gotRecord);
    world->RunFrames(5);
    EXPECT_TRUE(promo.Server().Requests().empty());
  }
}

// Without the stored consent no client is made at all, so there is nothing that could send a
// request.
TEST_F(OnlineTest, NothingIsSentBeforeConsent) {
  EXPECT_FALSE(ServerManagerV2::CreateIfConsented());
  EXPECT_FALSE(ServerManagerV2::IsExist());
  // Frames are run so that a request wrongly queued would have time to reach the server.
  world->RunFrames(10);
  EXPECT_TRUE(promo.Server().Requests().empty());

  engine::Prefs::Shared().SetInt(PlayerPrefKeys::PRIVACY_POLICY, 1);
  EXPECT_TRUE(ServerManagerV2::CreateIfConsented());
  ASSERT_TRUE(world->PumpUntil([&] { return !promo.Server().Requests().empty(); }, 5s, "the start-up request"));
  EXPECT_EQ(promo.Server().Requests().front().path, PromoFixture::kInitPath);
}

TEST_F(OnlineTest, ServerTextInTheLogIsEscapedAndCapped) {
  // Combines a line break, a terminal control byte and a length far over the limit.
  const std::string hostile = "line\nforged <color=red>Error :</color>\x1b[2J" + std::string(5000, 'x');
  const std::string safe = Vorlin::Module::Server::SafeLogText(hostile);
  EXPECT_EQ(safe.find('\n'), std::string::npos);
  EXPECT_EQ(safe.find('\x1b'), std::string::npos);
  // The line break must come out as the four visible characters \x0a, not just be removed.
  EXPECT_NE(safe.find("\\x0a"), std::string::npos);
  // The limit is 1024 bytes, with room for three more.
  EXPECT_LE(safe.size(), 1024u + 3);
}

}  // namespace
}  // namespace online_test
