/*
 * Runs the HTTP client against a real server on loopback, so requests make the full trip without
 * an outside network. The fixture starts the server on its own thread and has the client bypass
 * proxies. Callbacks come out of Poll, so tests keep polling until one has stored the reply. The
 * server's handlers run on other threads and leave what they saw in the seen_ fields, which both
 * sides touch only while holding mutex_. Failures are checked in the response and, in many tests,
 * in the recorded log lines as well.
 */
#include "engine/http.h"

#include "harness/log_recorder.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

using harness::LogRecorder;

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Clock = std::chrono::steady_clock;
using engine::HttpResponse;

// The explicit length keeps the zero bytes inside; without it the string would end after the first
// eight bytes.
const std::string kImageBytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR-not-really", 25);

// Undoes the form encoding independently of the engine, so a test can compare what the server
// received with what was sent. Order and repeated names survive: "k=a%20b&k=" gives (k, "a b") and
// (k, "").
engine::HttpFields DecodeForm(std::string_view body) {
  auto decode = [](std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '+') out += ' ';
      else if (s[i] == '%' && i + 2 < s.size()) {
        // Base 16 turns "EA" into 234, one byte of the result; a character outside ASCII is put
        // together from several of these. A '%' with fewer than two characters behind it is copied
        // as it stands.
        out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
        i += 2;
      } else out += s[i];
    }
    return out;
  };
  engine::HttpFields fields;
  while (!body.empty()) {
    size_t amp = body.find('&');
    std::string_view pair = body.substr(0, amp);
    size_t eq = pair.find('=');
    // A pair without '=' is all name and has an empty value. The check is needed because npos + 1
    // wraps to 0, which would repeat the name as the value.
    fields.emplace_back(decode(pair.substr(0, eq)), eq == std::string_view::npos ? "" : decode(pair.substr(eq + 1)));
    // After the last pair the view is emptied explicitly: npos + 1 wraps to 0 and would give back
    // the same body, so the loop would never end.
    body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
  }
  return fields;
}

// A port nothing listens on: bind port 0 on loopback, read it, close.
int FreePort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  // Binding to port 0 lets the system choose; this reads the choice back, in network byte order.
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using httplib::Request;
    using httplib::Response;
    server_.Get("/ok", [](const Request&, Response& res) { res.set_content("fine", "text/plain"); });
    // A failure with a body, to show that the client passes on the body and content type of an
    // error reply.
    server_.Get("/fail", [](const Request&, Response& res) {
      res.status = 500;
      res.set_content("<html>oops</html>", "text/html");
    });
    server_.Post("/form", [this](const Request& req, Response& res) {
      std::lock_guard lock(mutex_);
      seen_body_ = req.body;
      seen_type_ = req.get_header_value("Content-Type");
      res.set_content("ok", "text/plain");
    });
    server_.Post("/echo", [this](const Request& req, Response& res) {
      std::lock_guard lock(mutex_);
      seen_test_header_ = req.get_header_value("X-Test");
      seen_expect_ = req.get_header_value("Expect");
      // Sent back under another name, so a test can see both that the request header arrived and
      // that reply headers are readable.
      res.set_header("X-Got-Type", req.get_header_value("Content-Type"));
      res.set_content(req.body, "application/json");
    });
    // Takes up to 150 times 10 ms, 1.5 seconds, unless stop_ is set. TearDown sets it so that a
    // test that gave up early need not wait for the rest.
    server_.Get("/slow", [this](const Request&, Response& res) {
      for (int i = 0; i < 150 && !stop_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      res.set_content("late", "text/plain");
    });
    // 64 << 10 is 65536 bytes, sent with a declared length.
    server_.Get("/big", [](const Request&, Response& res) { res.set_content(std::string(64 << 10, 'x'), "text/plain"); });
    server_.Get("/big-chunked", [](const Request&, Response& res) {
      res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        static const std::string chunk(4096, 'y');
        // The offset counts the bytes sent so far, so sixteen chunks of 4096 make up the 65536. No
        // length is declared, so the client has to count what arrives.
        if (offset >= (64u << 10)) {
          sink.done();
          return true;
        }
        return sink.write(chunk.data(), chunk.size());
      });
    });
    server_.Get("/image", [this](const Request& req, Response& res) {
      std::lock_guard lock(mutex_);
      seen_accept_ = req.get_header_value("Accept");
      res.set_content(kImageBytes, "image/png");
    });
    server_.Get("/redirect", [](const Request&, Response& res) { res.set_redirect("/ok"); });
    // Redirects to itself, so only the client's own limit on redirects ends it.
    server_.Get("/loop", [](const Request&, Response& res) { res.set_redirect("/loop"); });
    server_.Get("/to-file", [](const Request&, Response& res) { res.set_redirect("file:///etc/hostname"); });

    // One request per connection, so stopping the server never waits out a kept-alive socket.
    server_.set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the port is known by the time any test builds an
    // address. A failed bind gives a negative number.
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waits up to a second for the thread to start serving, so that neither a request nor
    // TearDown's stop comes too early.
    for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(server_.is_running());
    // A proxy set in the environment could otherwise take the loopback requests away from the test
    // server.
    http_.SetDefaultOptions({.use_proxy = false});
  }

  void TearDown() override {
    // Set first, so that a handler still in /slow leaves its loop and the join below does not wait
    // for it.
    stop_ = true;
    server_.stop();
    // SetUp may have failed before the thread was made, and joining a thread that never started
    // throws. One that did start must be joined, or its destructor ends the program.
    if (thread_.joinable()) thread_.join();
  }

  std::string Url(std::string_view path) const { return "http://127.0.0.1:" + std::to_string(port_) + std::string(path); }

  // Polls like the frame loop would, with a wall-clock bound.
  template <typename Pred>
  bool PollUntil(Pred done, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    auto deadline = Clock::now() + limit;
    while (!done()) {
      if (Clock::now() > deadline) return false;
      http_.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  // One request, polled to its end.
  HttpResponse Run(engine::HttpRequest request) {
    std::optional<HttpResponse> got;
    auto handle = http_.Send(std::move(request), [&](const HttpResponse& r) { got = r; });
    EXPECT_TRUE(PollUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(handle.Done());
    // Without a reply this is an empty response, so the caller's own checks fail instead of
    // reading an empty optional.
    return got.value_or(HttpResponse{});
  }
  engine::HttpRequest GetRequest(std::string_view path) const {
    // In order: method, address, body, headers, options. The options are a copy, so a test can
    // change one for a single request.
    return {engine::HttpMethod::Get, Url(path), {}, {}, http_.DefaultOptions()};
  }

  httplib::Server server_;
  std::thread thread_;
  // Atomic because the test thread sets it while a server thread reads it in /slow.
  std::atomic<bool> stop_{false};
  int port_ = 0;
  std::mutex mutex_;
  std::string seen_body_, seen_type_, seen_test_header_, seen_expect_, seen_accept_;
  engine::Http http_;  // after the server: destroyed first
};

TEST(HttpForm, EncodingKeepsOnlyUnreservedCharacters) {
  struct Case {
    const char* value;
    const char* encoded;
  };
  const Case cases[] = {
      {"a b", "a%20b"}, {"&=+", "%26%3D%2B"}, {"김", "%EA%B9%80"}, {"-._~", "-._~"}, {"100%", "100%25"},
      {"", ""},         {"a\nb", "a%0Ab"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::FormUrlEncode({{"k", c.value}}), std::string("k=") + c.encoded);
  // Pairs are neither sorted nor merged: both values of b are kept, each in its place.
  EXPECT_EQ(engine::FormUrlEncode({{"b", "1"}, {"a", "2"}, {"b", "3"}}), "b=1&a=2&b=3");
  EXPECT_EQ(engine::FormUrlEncode({}), "");
}

TEST_F(HttpTest, FormPostFieldsArriveIntactAndInOrder) {
  const engine::HttpFields fields = {
      {"package_name", "com.example.hospital"}, {"os", "android"}, {"name", "김 & co"},
      {"q", "a=b+c d"}, {"empty", ""}, {"병원", "놀이 100%"}, {"os", "twice"},
  };
  std::optional<HttpResponse> got;
  auto handle = http_.PostForm(Url("/form"), fields, [&](const HttpResponse& r) { got = r; });
  ASSERT_TRUE(PollUntil([&] { return got.has_value(); }));
  EXPECT_TRUE(got->ok);
  EXPECT_EQ(got->status, 200);
  EXPECT_EQ(got->body, "ok");
  std::lock_guard lock(mutex_);
  // Compares whole lists, so order counts and both "os" fields have to be there.
  EXPECT_EQ(DecodeForm(seen_body_), fields);
  EXPECT_EQ(seen_type_, "application/x-www-form-urlencoded");
  EXPECT_TRUE(handle.Done());
  EXPECT_TRUE(handle.Response().ok);
}

TEST_F(HttpTest, RawBodyPostCarriesItsHeaders) {
  const std::string body = R"({"title":"병원 놀이","n":1})";
  // Over 1 KiB, where libcurl would otherwise wait for "100 Continue".
  const std::string large = R"({"pad":")" + std::string(4000, 'p') + "\"}";
  for (const std::string& sent : {body, large}) {
    auto start = Clock::now();
    HttpResponse r = Run({engine::HttpMethod::Post, Url("/echo"), sent,
                          {"Content-Type: application/json", "X-Test: yes"}, http_.DefaultOptions()});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.body, sent);
    EXPECT_EQ(r.content_type, "application/json");
    // Reply headers are stored under lower-case names, although the server sent X-Got-Type.
    EXPECT_EQ(r.headers["x-got-type"], "application/json");
    // libcurl's default wait for "100 Continue" is one second, so finishing within 900 ms shows
    // that it did not wait. The empty Expect header below shows that it did not ask either.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(900));
    std::lock_guard lock(mutex_);
    EXPECT_EQ(seen_test_header_, "yes");
    EXPECT_EQ(seen_expect_, "");
  }
}

TEST_F(HttpTest, StatusesRedirectsAndProtocolLimits) {
  struct Case {
    engine::HttpMethod method;
    const char* path;
    bool ok;
    int status;
    const char* body;
    const char* error;  // a part of it
  };
  // HEAD gives the same status as GET but no body. The two redirects that fail keep status 302,
  // that of the last reply received before the client refused to go on.
  const Case cases[] = {
      {engine::HttpMethod::Get, "/ok", true, 200, "fine", ""},
      {engine::HttpMethod::Head, "/ok", true, 200, "", ""},
      {engine::HttpMethod::Get, "/fail", false, 500, "<html>oops</html>", "HTTP 500"},
      {engine::HttpMethod::Head, "/fail", false, 500, "", "HTTP 500"},
      {engine::HttpMethod::Get, "/missing", false, 404, "", "HTTP 404"},
      {engine::HttpMethod::Get, "/redirect", true, 200, "fine", ""},
      {engine::HttpMethod::Get, "/loop", false, 302, "", "redirects"},
      {engine::HttpMethod::Get, "/to-file", false, 302, "", "file"},
  };
  for (const auto& c : cases) {
    // A new recorder for each row, so the count below covers this request alone: one error line
    // for a failure, none for a success.
    LogRecorder log;
    HttpResponse r = Run({c.method, Url(c.path), {}, {}, http_.DefaultOptions()});
    EXPECT_EQ(r.ok, c.ok) << c.path;
    EXPECT_EQ(r.status, c.status) << c.path;
    EXPECT_EQ(r.body, c.body) << c.path;
    EXPECT_THAT(r.error, HasSubstr(c.error)) << c.path;
    EXPECT_EQ(log.Errors().size(), c.ok ? 0u : 1u) << c.path;
  }
  LogRecorder log;
  HttpResponse fail = Run(GetRequest("/fail"));
  EXPECT_EQ(fail.content_type, "text/html");
}

TEST_F(HttpTest, HeadGivesUpAtItsTimeoutAgainstAStalledServer) {
  engine::HttpOptions options = http_.DefaultOptions();
  options.timeout = std::chrono::milliseconds(300);
  LogRecorder log;
  std::optional<HttpResponse> got;
  auto start = Clock::now();
  // The returned handle is dropped at once; the request has to run on and call back all the same.
  http_.Head(Url("/slow"), [&](const HttpResponse& r) { got = r; }, options);
  ASSERT_TRUE(PollUntil([&] { return got.has_value(); }, std::chrono::milliseconds(3000)));
  auto elapsed = Clock::now() - start;
  EXPECT_FALSE(got->ok);
  // Zero means that no status ever arrived, as opposed to an error reply from the server.
  EXPECT_EQ(got->status, 0);
  EXPECT_THAT(got->error, HasSubstr("timed out"));
  // The lower bound shows that the request waited for its timeout rather than failing at once; 50
  // ms are left for imprecise timers.
  EXPECT_GE(elapsed, std::chrono::milliseconds(250));
  EXPECT_LT(elapsed, std::chrono::milliseconds(1200));  // the handler would take 1.5 s
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(HttpTest, RefusedConnectionFailsFastWithTheErrorLogged) {
  LogRecorder log;
  std::string url = "http://127.0.0.1:" + std::to_string(FreePort()) + "/x";
  auto start = Clock::now();
  HttpResponse r = Run({engine::HttpMethod::Get, url, {}, {}, http_.DefaultOptions()});
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(2000));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.status, 0);
  // The first letter is left out so that both "connect" and "Connect" match.
  EXPECT_THAT(r.error, HasSubstr("onnect"));
  auto errors = log.Errors();
  ASSERT_EQ(errors.size(), 1u);
  // The log line names the method and address and ends with the same text that the callback gets.
  EXPECT_THAT(errors[0], HasSubstr("<color=red>HTTP GET " + url + ": " + r.error));
}

TEST_F(HttpTest, OversizeBodyIsCutOffAsAFailure) {
  for (const char* path : {"/big", "/big-chunked"}) {  // with and without a declared length
    LogRecorder log;
    engine::HttpRequest request = GetRequest(path);
    // Far below the 65536 bytes that both paths send.
    request.options.max_body_bytes = 1000;
    HttpResponse r = Run(request);
    EXPECT_FALSE(r.ok) << path;
    EXPECT_EQ(r.error, "reply larger than 1000 bytes") << path;
    // What had arrived before the cut is thrown away, so a caller never sees half a body.
    EXPECT_EQ(r.body, "") << path;

    HttpResponse whole = Run(GetRequest(path));  // under the default cap
    EXPECT_TRUE(whole.ok) << path;
    EXPECT_EQ(whole.body.size(), 64u << 10) << path;
    // One line in total: the cut-off request logged it, and the complete one added nothing.
    EXPECT_EQ(log.Errors().size(), 1u) << path;
  }
}

TEST_F(HttpTest, ImageDownloadGivesBytesAndContentType) {
  std::optional<HttpResponse> got;
  http_.DownloadImage(Url("/image"), [&](const HttpResponse& r) { got = r; });
  ASSERT_TRUE(PollUntil([&] { return got.has_value(); }));
  EXPECT_TRUE(got->ok);
  EXPECT_EQ(got->body, kImageBytes);
  EXPECT_EQ(got->content_type, "image/png");
  std::lock_guard lock(mutex_);
  EXPECT_THAT(seen_accept_, HasSubstr("image/"));
}

TEST_F(HttpTest, RequestsThatCannotGoOutAnswerInTheNextPollNeverInTheCall) {
  // The ftp address uses the live server's port, so it has to be refused for its scheme and not
  // because nobody answers there.
  const std::string bad_urls[] = {"ftp://127.0.0.1:" + std::to_string(port_) + "/x", "file:///etc/hostname", "",
                                  "not a url", "gopher://127.0.0.1/"};
  for (const auto& url : bad_urls) {
    LogRecorder log;
    std::optional<HttpResponse> got;
    http_.Get(url, [&](const HttpResponse& r) { got = r; });
    // Even a request that cannot be sent must not call back from inside Get, so callers need only
    // handle answers that come from Poll.
    EXPECT_FALSE(got) << url;
    ASSERT_TRUE(PollUntil([&] { return got.has_value(); })) << url;
    EXPECT_FALSE(got->ok) << url;
    EXPECT_EQ(got->body, "") << url;
    EXPECT_FALSE(got->error.empty()) << url;
  }
  // A header with a line break would smuggle in another header: refused before sending.
  std::optional<HttpResponse> got;
  http_.PostBody(Url("/echo"), "{}", {"X-Test: a\r\nX-Injected: 1"}, [&](const HttpResponse& r) { got = r; });
  EXPECT_FALSE(got);
  LogRecorder log;
  // A single Poll is enough, since there is nothing to wait for from the network.
  http_.Poll();
  ASSERT_TRUE(got);
  EXPECT_THAT(got->error, HasSubstr("line break"));
  std::lock_guard lock(mutex_);
  // Still empty: the request never reached the server, not even with the header cut at the line
  // break.
  EXPECT_EQ(seen_test_header_, "");
}

TEST_F(HttpTest, CancelledRequestsNeverCallBackAndReleaseTheirCallback) {
  auto token = std::make_shared<int>(0);
  bool slow_called = false, early_called = false, ok_called = false;
  auto slow = http_.Get(Url("/slow"), [&](const HttpResponse&) { slow_called = true; });
  // The callback holds a copy of the token, which raises its use count to 2. A count of 1 after
  // Cancel proves that the callback itself was destroyed, not just skipped.
  auto early = http_.Get(Url("/ok"), [&, token](const HttpResponse&) { early_called = true; });
  early.Cancel();  // before it ever went out
  EXPECT_EQ(token.use_count(), 1);  // what the callback captured is gone at once
  auto ok = http_.Get(Url("/ok"), [&](const HttpResponse&) {
    ok_called = true;
    slow.Cancel();  // from inside another request's callback
  });
  ASSERT_TRUE(PollUntil([&] { return ok_called; }));
  // Further polls give a cancelled callback that was wrongly kept the chance to run and be
  // noticed.
  for (int i = 0; i < 10; ++i) http_.Poll();

  EXPECT_FALSE(slow_called);
  EXPECT_FALSE(early_called);
  for (const auto& h : {slow, early}) {
    EXPECT_TRUE(h.Done());
    EXPECT_TRUE(h.Cancelled());
    EXPECT_FALSE(h.Response().ok);
  }
  ok.Cancel();  // once done, cancelling changes nothing
  EXPECT_FALSE(ok.Cancelled());
  EXPECT_TRUE(ok.Response().ok);
  EXPECT_EQ(http_.PendingCount(), 0u);
  EXPECT_TRUE(engine::HttpRequestHandle().Done());  // an empty handle has nothing to wait for
}

TEST_F(HttpTest, CallbackMayStartARequestThatAnswersInALaterPoll) {
  int poll = 0, first_at = -1, second_at = -1;
  engine::HttpRequestHandle second;
  http_.Get(Url("/ok"), [&](const HttpResponse&) {
    first_at = poll;
    second = http_.Get(Url("/redirect"), [&](const HttpResponse& r) {
      EXPECT_TRUE(r.ok);
      second_at = poll;
    });
    // Starting a request from a callback must not finish it on the spot, so the new handle is
    // still open here.
    EXPECT_FALSE(second.Done());
  });
  auto deadline = Clock::now() + std::chrono::seconds(5);
  // A loop of its own instead of PollUntil, because the test has to know in which poll each answer
  // came.
  while (second_at < 0 && Clock::now() < deadline) {
    ++poll;
    http_.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_GE(first_at, 1);
  ASSERT_GE(second_at, 1);
  // Strictly later: a request started during a poll must not be answered by that same poll.
  EXPECT_GT(second_at, first_at);
  EXPECT_TRUE(second.Done());
}

TEST_F(HttpTest, ThrowingCallbackIsLoggedAndTheOthersStillRun) {
  LogRecorder log;
  bool second_called = false;
  // An ftp address is refused without any network, so both requests wait for the next Poll and the
  // one that throws was queued first.
  http_.Get("ftp://127.0.0.1/", [](const HttpResponse&) { throw std::runtime_error("boom"); });
  http_.Get("ftp://127.0.0.1/", [&](const HttpResponse&) { second_called = true; });
  ASSERT_TRUE(PollUntil([&] { return second_called; }));
  bool logged = false;
  // The refused requests may log errors of their own, so the line is searched for instead of
  // counting them all.
  for (const auto& line : log.Errors()) logged = logged || line.find("threw: boom") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(HttpTest, DestroyingTheClientCancelsWhatIsStillRunning) {
  bool called = false;
  engine::HttpRequestHandle handle;
  {
    engine::Http local;
    local.SetDefaultOptions(http_.DefaultOptions());
    handle = local.Get(Url("/slow"), [&](const HttpResponse&) { called = true; });
    // Gets the request going, so that the client is destroyed with a transfer under way.
    local.Poll();
    EXPECT_EQ(local.PendingCount(), 1u);
  }
  EXPECT_FALSE(called);
  // The handle outlives its client and must still answer: the request counts as done and
  // cancelled, and its callback never ran.
  EXPECT_TRUE(handle.Done());
  EXPECT_TRUE(handle.Cancelled());
  handle.Cancel();  // harmless after the client is gone
}

}  // namespace
