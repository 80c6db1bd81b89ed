// The licensor's older clients: idle by default, and what their load does when a test starts it.
#include "engine/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "frontend/server/older_clients.h"
#include "online_world.h"

namespace online_test {
namespace {

// Exercises the global ServerManager with its MoreAppUI button, and the separate ServerManager of
// the Vorlin module, against the local promotion server. The global client does nothing until a
// test starts CLoadData() as a routine; the load then sets the static isLoaded, which the tests
// wait for and the button's images follow. Since isLoaded and OnLoadComplete are static, they
// outlive the world and are reset around each test.
class OlderClientTest : public OnlineTest {
 protected:
  OlderClientTest() {
    auto s = ServerSettings::Current();
    // The host is given with a closing slash, and the requests are still expected at paths with a
    // single one, such as kScript.
    s.licensorHost = promo.BaseUrl() + "/";
    ServerSettings::Set(s);
    ::ServerManager::isLoaded = false;
  }
  // A finished load or a listener left in these statics would otherwise carry over into the next
  // test.
  ~OlderClientTest() override {
    ::ServerManager::isLoaded = false;
    ::ServerManager::OnLoadComplete = {};
  }

  struct Button {
    engine::ui::Image *front, *icon, *back;
  };
  // Builds the button as a scene would: a root with three image children, the icon hidden at
  // first. The references are set straight after AddComponent, before any frame runs.
  Button MakeButton() {
    auto* root = engine::GameObject::Create("MoreAppOld");
    auto part = [root](const char* name) {
      auto* o = engine::GameObject::Create(name);
      o->transform()->SetParent(root->transform());
      return o->AddComponent<engine::ui::Image>();
    };
    Button b{part("Front"), part("Icon"), part("Back")};
    b.icon->gameObject()->SetActive(false);
    auto* ui = root->AddComponent<MoreAppUI>();
    ui->frontImage = engine::Ref<engine::ui::Image>(b.front);
    ui->iconImage = engine::Ref<engine::ui::Image>(b.icon);
    ui->backImage = engine::Ref<engine::ui::Image>(b.back);
    return b;
  }

  static constexpr const char* kScript = "/oscave_app/phpApp/init_packageApp_info.php";
};

TEST_F(OlderClientTest, UnloadedTheButtonKeepsItsBackImageAndNothingIsSent) {
  const Button b = MakeButton();
  world->RunFrames(30);
  EXPECT_FALSE(b.front->gameObject()->ActiveSelf());
  EXPECT_TRUE(b.back->gameObject()->ActiveSelf());
  EXPECT_FALSE(b.icon->sprite);
  // Thirty frames with the button in the scene send no request, so showing the button does not
  // start the load by itself.
  EXPECT_EQ(promo.Server().HitCount(kScript), 0u);
}

TEST_F(OlderClientTest, ALoadStartedByHandPicksTheFirstAppNotInstalledAndShowsItsIcon) {
  // The first app is on the install list below and is skipped, the second is the one to pick, and
  // the third shows that the search stops at the first match and does not take the last.
  promo.Server().Reply(kScript, harness::FixtureReply::Json(nlohmann::json{
      {"init", {{"use_more_app", 1}}},
      {"moreApp",
       {{{"package_name", "com.example.installed"}, {"img_url", promo.BaseUrl() + "/img/"}, {"img_name", "a.png"}},
        {{"package_name", "com.example.other"}, {"img_url", promo.BaseUrl() + "/img/"}, {"img_name", "icon.png"}},
        {{"package_name", "com.example.third"}, {"img_url", promo.BaseUrl() + "/img/"}, {"img_name", "b.png"}}}}}
                                                                    .dump()));
  const Button b = MakeButton();
  // Lets the button run one frame in its unloaded state, so that the load has to change what it
  // shows.
  world->RunFrames(1);
  ::ServerManager* client = ::ServerManager::Instance();
  // The list is filled by hand, so the outcome does not depend on what is installed on the
  // machine.
  client->_install_list = {"com.example.installed"};
  client->StartRoutine(client->CLoadData());
  ASSERT_TRUE(world->PumpUntil([] { return ::ServerManager::isLoaded; }, 5s, "the older client's load"));
  EXPECT_EQ(client->moreAppIdentifier, "com.example.other");
  // The address is img_url and img_name simply joined: "/img/" and "icon.png" give
  // "/img/icon.png".
  EXPECT_EQ(client->moreAppImgURL, promo.BaseUrl() + "/img/icon.png");
  ASSERT_TRUE(client->MoreAppThumbsSprite);
  EXPECT_EQ(client->MoreAppThumbsSprite->texture()->Width(), ::ServerManager::MOREAPP_ICON_SIZE);
  // The button shows the very sprite the client holds, not a second one made from the same
  // picture.
  EXPECT_EQ(b.icon->sprite, client->MoreAppThumbsSprite);
  EXPECT_TRUE(b.front->gameObject()->ActiveSelf());
  EXPECT_FALSE(b.back->gameObject()->ActiveSelf());
  const auto sent = promo.Server().RequestsTo(kScript).at(0).form;
  EXPECT_EQ(sent, (harness::FormFields{{"package", std::string(harness::PromoFixture::kOwnPackage)}, {"os", "android"}}));
}

TEST_F(OlderClientTest, WithoutAHostNothingIsSentAndTheLoadCompletesEmpty) {
  auto s = ServerSettings::Current();
  s.licensorHost.clear();
  ServerSettings::Set(s);
  ::ServerManager* client = ::ServerManager::Instance();
  client->StartRoutine(client->CLoadData());
  // isLoaded turns true even when the load fails, so code waiting for it is not held up. The
  // failure shows only in the log and in the empty fields.
  ASSERT_TRUE(world->PumpUntil([] { return ::ServerManager::isLoaded; }, 5s, "the older client's load"));
  EXPECT_EQ(client->moreAppIdentifier, "");
  EXPECT_FALSE(client->MoreAppThumbsSprite);
  EXPECT_TRUE(promo.Server().Requests().empty());
  EXPECT_TRUE(world->Log().Contains("RPC_ERROR", engine::LogLevel::Error));
}

TEST_F(OlderClientTest, TheModuleClientSendsItsFormAndIsSilentAfterAnError) {
  auto* client = Vorlin::Module::Server::ServerManager::Instance();
  promo.Server().Reply("/oscave_app/phpApp/list.php", harness::FixtureReply::Json(R"({"moreApp":[]})"));
  std::optional<nlohmann::json> reply;
  // The parameters are added to the package and os fields that the client sends by itself. The
  // number 2 goes out as the text "2", and lang comes before page because a JSON object of this
  // library keeps its keys sorted.
  client->RequestToServer("list.php", nlohmann::json{{"page", 2}, {"lang", "en"}}, [&](const nlohmann::json& j) { reply = j; });
  ASSERT_TRUE(world->PumpUntil([&] { return reply.has_value(); }, 5s, "the module client's reply"));
  EXPECT_TRUE(reply->contains("moreApp"));
  EXPECT_EQ(promo.Server().RequestsTo("/oscave_app/phpApp/list.php").at(0).form,
            (harness::FormFields{{"package", std::string(harness::PromoFixture::kOwnPackage)}, {"os", "android"},
                                 {"lang", "en"}, {"page", "2"}}));

  bool called = false;
  client->RequestToServer("missing.php", [&](const nlohmann::json&) { called = true; });
  // The callback is expected to stay silent, so the wait watches the server's hit count instead.
  ASSERT_TRUE(world->PumpUntil([&] { return promo.Server().HitCount("/oscave_app/phpApp/missing.php") == 1; }, 5s,
                               "the failing request"));
  // The server counts the hit before the client has dealt with the reply; these frames give a
  // wrong callback time to show up.
  world->RunFrames(30);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace online_test
