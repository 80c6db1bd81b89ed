// The shared HTTP fixture of tests/support, driven through the engine's own client and the frame
// loop, as the game's online code will be: what it records, and every kind of reply it can give.
#include "engine/http.h"
#include "harness/headless_world.h"
#include "harness/http_fixture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace std::chrono_literals;
using harness::FixtureReply;
using harness::HttpFixture;

// The HTTP client is a process-wide singleton, so the constructor's options reach each request
// that brings none of its own, and the destructor has to undo them for later tests. The body of
// the destructor runs before the members are destroyed, which means CancelAll() is called while
// the world and the server still exist.
class HttpFixtureTest : public ::testing::Test {
 protected:
  HttpFixtureTest() { engine::Http::Instance().SetDefaultOptions({.use_proxy = false}); }
  ~HttpFixtureTest() override {
    engine::Http::Instance().CancelAll();
    engine::Http::Instance().SetDefaultOptions({});
  }

  // One request through the game's client, pumped frame by frame until its callback.
  engine::HttpResponse Post(const std::string& url, const engine::HttpFields& fields,
                            std::optional<engine::HttpOptions> options = {}) {
    // The callback writes into this local through a reference, and PumpUntil keeps running frames
    // until it has a value, which makes an asynchronous request look like a plain call to the
    // tests.
    std::optional<engine::HttpResponse> got;
    engine::Http::Instance().PostForm(url, fields, [&](const engine::HttpResponse& r) { got = r; }, options);
    EXPECT_TRUE(world.PumpUntil([&] { return got.has_value(); }, 5s, "the reply"));
    // A failed EXPECT_TRUE doesn't leave the function, so an empty result is possible here. The
    // default response lets the caller's own checks fail instead of reading an empty optional.
    return got.value_or(engine::HttpResponse{});
  }

  harness::HeadlessWorld world;
  HttpFixture server;
};

TEST_F(HttpFixtureTest, RecordsPathQueryHeadersAndTheFormFieldsInOrder) {
  server.Reply("/rpc/init/", FixtureReply::Json(R"({"success":"true"})"));
  // The note holds a space, "&" and "=", which form encoding must escape: sent raw, it would split
  // into note = "a b" and a field c = "d". The second "os" shows that repeated names are kept.
  const auto response = Post(server.Url("/rpc/init/?v=2"),
                             {{"package_name", "com.example.play"}, {"os", "android"}, {"language", "korean"},
                              {"note", "a b&c=d"}, {"os", "again"}});
  EXPECT_TRUE(response.ok) << response.error;
  EXPECT_EQ(response.body, R"({"success":"true"})");
  // ASSERT rather than EXPECT, because front() on an empty list is undefined.
  ASSERT_EQ(server.HitCount("/rpc/init/"), 1u);
  const harness::RecordedRequest r = server.Requests().front();
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.path, "/rpc/init/");
  EXPECT_EQ(r.query, "v=2");
  EXPECT_EQ(r.Header("content-type"), "application/x-www-form-urlencoded");
  // Header names are looked up without regard to case.
  EXPECT_EQ(r.Header("Content-Type"), r.Header("CONTENT-TYPE"));
  EXPECT_EQ(r.form, (harness::FormFields{{"package_name", "com.example.play"}, {"os", "android"},
                                         {"language", "korean"}, {"note", "a b&c=d"}, {"os", "again"}}));
  EXPECT_EQ(r.Field("os"), "android") << "the first of a repeated name";
  EXPECT_EQ(r.Field("missing"), "");
}

TEST_F(HttpFixtureTest, RepliesAreSetPerTest) {
  struct Case {
    const char* name;
    FixtureReply reply;
    bool ok;
    // -1 marks a case with no usable status, where the loop skips both the status and the body
    // check.
    int status;
    const char* body;
  };
  // The status decides ok, not the content: HTML sent under a JSON claim still counts as a success
  // with 200, so a caller that parses the body must handle that itself.
  const std::vector<Case> cases = {
      {"json", FixtureReply::Json("{}"), true, 200, "{}"},
      {"server error page", FixtureReply::Status(500, "<html>oops</html>"), false, 500, "<html>oops</html>"},
      {"not found", FixtureReply::Status(404), false, 404, ""},
      {"claims json, is html", FixtureReply::MalformedJson(), true, 200, "<html><body>502 Bad Gateway</body></html>"},
      {"bytes", FixtureReply::Bytes(std::string("\x89PNG\r\n", 6), "image/png"), true, 200, "\x89PNG\r\n"},
      {"dropped in the middle", FixtureReply::Dropped(), false, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each pass sets a new reply for the same path. Post() waits for the callback, so a pass is
    // over before its reply is replaced, while the hit count goes on adding up to six.
    server.Reply("/x", c.reply);
    const auto response = Post(server.Url("/x"), {{"k", "v"}});
    EXPECT_EQ(response.ok, c.ok) << response.error;
    if (c.status >= 0) {
      EXPECT_EQ(response.status, c.status);
      EXPECT_EQ(response.body, c.body);
    }
    if (!c.ok) {
      EXPECT_FALSE(response.error.empty());
    }
  }
  EXPECT_EQ(server.HitCount("/x"), cases.size()) << "every one was seen, the dropped one too";
  // A path that was given no reply answers 404.
  const auto unknown = Post(server.Url("/nowhere"), {});
  EXPECT_EQ(unknown.status, 404);
}

TEST_F(HttpFixtureTest, DelaysOutlastATimeOutAndAnswersCanDependOnTheRequest) {
  FixtureReply slow = FixtureReply::Json("{}");
  // The reply takes 1500 ms, the client gives up after 200 ms and Post() pumps for up to 5 s, so
  // it is the client's limit that ends the request.
  slow.delay = 1500ms;
  server.Reply("/slow", slow);
  // Members not named here take the defaults of HttpOptions, not those set in the fixture's
  // constructor, hence use_proxy again.
  engine::HttpOptions quick{.connect_timeout = 1000ms, .timeout = 200ms, .use_proxy = false};
  const auto timedOut = Post(server.Url("/slow"), {}, quick);
  EXPECT_FALSE(timedOut.ok);
  // Status 0 means that no HTTP response arrived, as with the refused connection below.
  EXPECT_EQ(timedOut.status, 0);

  int calls = 0;
  // The handler runs once per request and its counter is captured by reference, so two posts give
  // call 1 and call 2.
  server.Reply("/count", [&calls](const harness::RecordedRequest& r) {
    return FixtureReply::Json("{\"call\":" + std::to_string(++calls) + ",\"os\":\"" + r.Field("os") + "\"}");
  });
  EXPECT_EQ(Post(server.Url("/count"), {{"os", "android"}}).body, R"({"call":1,"os":"android"})");
  EXPECT_EQ(Post(server.Url("/count"), {{"os", "ios"}}).body, R"({"call":2,"os":"ios"})");

  const auto refused = Post("http://127.0.0.1:" + std::to_string(HttpFixture::RefusingPort()) + "/", {});
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.status, 0);
}

// EXPECT_NONFATAL_FAILURE runs its statement inside a static function, where neither locals nor
// the fixture's members can be named. The world is therefore passed through this global, and the
// flag below is static.
harness::HeadlessWorld* gWorld = nullptr;

TEST_F(HttpFixtureTest, ThePumpGivesUpAfterItsWallClockLimit) {
  FixtureReply slow = FixtureReply::Json("{}");
  slow.delay = 2000ms;
  server.Reply("/slow", slow);
  static bool done = false;
  // A static keeps its value when the test is repeated in one process, so it is reset on each run.
  done = false;
  engine::Http::Instance().PostForm(server.Url("/slow"), {}, [](const engine::HttpResponse&) { done = true; });
  gWorld = &world;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_NONFATAL_FAILURE(gWorld->PumpUntil([] { return done; }, std::chrono::milliseconds(150), "the slow reply"),
                          "timed out after 150 ms of real time waiting for the slow reply");
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, 150ms);
  // Far below the reply's 2000 ms, so the wait was ended by the pump's limit and not by an answer.
  EXPECT_LT(waited, 1500ms);
  EXPECT_FALSE(done);
  EXPECT_TRUE(server.WaitForRequests(1, 1s)) << "the request itself was seen";
}

}  // namespace
