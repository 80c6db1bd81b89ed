// The connectivity probe against a local server (real sockets, bounded waits).
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "core_util_fixture.h"
#include "engine/http.h"

namespace utiltest {
namespace {

// A loopback port nothing listens on.
int FreePort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The zeroed address leaves the port at 0, which makes the system choose a free one; getsockname
  // then reads the choice back.
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

// Runs a real HTTP server on its own thread while the test thread steps the world. The handlers
// share only the atomics heads_ and stop_ with the test thread. The probe address and HTTP options
// outlive a test, so they are saved first and put back at the end.
class ProbeTest : public UtilTest {
 protected:
  void SetUp() override {
    UtilTest::SetUp();
    savedAddress_ = Util::InternetProbeAddress();
    savedOptions_ = engine::Http::Instance().DefaultOptions();
    engine::HttpOptions options = savedOptions_;
    options.use_proxy = false;
    engine::Http::Instance().SetDefaultOptions(options);
    // Ties polling to the frame loop: requests are polled as the world is stepped, which
    // FramesUntil does while it waits.
    engine::World::AddPhaseHandler(engine::Phase::Messages, [] { engine::Http::Instance().Poll(); });

    server_.Get("/ok", [this](const httplib::Request& req, httplib::Response& res) {
      // httplib also routes HEAD requests to Get handlers, so the method has to be checked to
      // count them.
      heads_ += req.method == "HEAD";
      res.set_content("", "text/plain");
    });
    server_.Get("/down", [](const httplib::Request&, httplib::Response& res) { res.status = 503; });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Holds the reply for up to 200 x 10 ms, about 2 seconds, but gives up early once stop_ is
      // set so that teardown need not wait it out.
      for (int i = 0; i < 200 && !stop_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      res.status = 204;
    });
    server_.set_keep_alive_max_count(1);
    // Binding before the thread starts means port_ is already known when Url builds an address.
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(server_.is_running());
  }
  void TearDown() override {
    // Must come before the join, as it lets a handler still sleeping in /slow return.
    stop_ = true;
    server_.stop();
    // If setup failed before the thread was started there is nothing to join, and joining anyway
    // would throw.
    if (thread_.joinable()) thread_.join();
    engine::Http::Instance().CancelAll();
    engine::Http::Instance().SetDefaultOptions(savedOptions_);
    Util::SetInternetProbeAddress(savedAddress_);
    UtilTest::TearDown();
  }

  std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Frames, with a short real pause each, until `done` holds or a few seconds pass.
  template <class F>
  static bool FramesUntil(F done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine::World::Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  std::atomic<int> heads_{0};

 private:
  httplib::Server server_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  int port_ = 0;
  std::string savedAddress_;
  engine::HttpOptions savedOptions_;
};

TEST_F(ProbeTest, TheProbeReportsWhetherTheAddressAnsweredWell) {
  struct Case {
    const char* what;
    std::string address;
    bool online;
  };
  const Case cases[] = {
      {"a reply", Url("/ok"), true},
      {"an error status", Url("/down"), false},
      {"nobody listening", "http://127.0.0.1:" + std::to_string(FreePort()) + "/", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Util::SetInternetProbeAddress(c.address);
    // Starts from the opposite value, so a probe that never stored its result could not pass.
    Util::internetConnection = !c.online;
    auto* caller = Make("Internet Check")->AddComponent<Step>();
    // Empty until the callback runs, which keeps "not reported yet" apart from a reported false.
    std::optional<bool> reported;
    caller->StartRoutine(Util::CCheckInternetConnection([&](bool online) { reported = online; }));
    ASSERT_TRUE(FramesUntil([&] { return reported.has_value(); }));
    EXPECT_EQ(*reported, c.online);
    EXPECT_EQ(Util::internetConnection, c.online);
  }
  // Only /ok counts HEAD requests and only one case uses it, so 1 means that the probe sent a
  // single HEAD.
  EXPECT_EQ(heads_, 1);
}

TEST_F(ProbeTest, WithoutACallbackTheProbeOnlyStoresItsResult) {
  Util::SetInternetProbeAddress(Url("/ok"));
  Util::internetConnection = false;
  auto* caller = Make("Intro")->AddComponent<Step>();
  const engine::RoutineHandle probe = caller->StartRoutine(Util::CCheckInternetConnection(nullptr));
  // With no callback to wait for, the end of the routine is the sign that the result is in.
  ASSERT_TRUE(FramesUntil([&] { return !probe.IsRunning(); }));
  EXPECT_TRUE(Util::internetConnection);
}

TEST_F(ProbeTest, AProbeStoppedEarlyReleasesItsRequest) {
  Util::SetInternetProbeAddress(Url("/slow"));
  engine::GameObject* object = Make("Internet Check");
  auto* caller = object->AddComponent<Step>();
  bool called = false;
  caller->StartRoutine(Util::CCheckInternetConnection([&](bool) { called = true; }));
  Frames(2);
  EXPECT_EQ(engine::Http::Instance().PendingCount(), 1u);
  object->SetActive(false);
  // Checked without stepping a frame: deactivating the object must drop the request at once, while
  // /slow is still holding its reply.
  EXPECT_EQ(engine::Http::Instance().PendingCount(), 0u);
  Frames(2);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace utiltest
