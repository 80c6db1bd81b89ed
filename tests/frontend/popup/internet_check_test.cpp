// The internet check: offline it asks and quits only from its button; online it shows nothing.
#include "popup_fixture.h"

#include "core/util/util.h"
#include "engine/platform/application.h"
#include "frontend/popup/internet_check.h"
#include "harness/http_fixture.h"

#include <chrono>

namespace popup_test {
namespace {

// Runs InternetCheck against addresses on this machine: a port that refuses connections stands for
// offline, a small server answering 200 for online. The probe address is a static of Util, so each
// test sets it before Check() creates the component, and TearDown puts back the value read when
// the fixture was built.
class InternetCheckTest : public PopupWorld {
 protected:
  void TearDown() override {
    Util::SetInternetProbeAddress(savedAddress_);
    // The offline test ends with a quit request pending, which belongs to the application and not
    // to the test's world.
    engine::Application::ClearQuitRequest();
    PopupWorld::TearDown();
  }
  void Check() { engine::GameObject::Create("Check")->AddComponent<InternetCheck>(); }
  static Popup* Shown() { return engine::GameObject::FindObjectOfType<Popup>(); }
  std::string savedAddress_ = Util::InternetProbeAddress();
};

TEST_F(InternetCheckTest, OfflineItAsksAndOnlyItsButtonQuits) {
  Util::SetInternetProbeAddress("http://127.0.0.1:" + std::to_string(harness::HttpFixture::RefusingPort()) + "/");
  Check();
  ASSERT_TRUE(World().PumpUntil([] { return Shown() != nullptr; }, std::chrono::seconds(8), "the offline popup"));
  EXPECT_EQ(Shown()->gameObject()->Name(), "InternetPopup");
  World().RunSeconds(2);
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  TapUI(Shown()->buttons[0].Get());
  EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(InternetCheckTest, OnlineNothingShows) {
  harness::HttpFixture server;
  server.Reply("/", harness::FixtureReply::Status(200));
  Util::SetInternetProbeAddress(server.Url("/"));
  // The wait below watches this flag, so a true left from earlier would end it before the probe
  // had answered.
  Util::internetConnection = false;
  Check();
  ASSERT_TRUE(World().PumpUntil([] { return Util::internetConnection; }, std::chrono::seconds(8), "the probe"));
  World().RunFrames(3);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_FALSE(engine::Application::IsQuitRequested());
}

}  // namespace
}  // namespace popup_test
