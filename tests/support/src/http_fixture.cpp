/*
 * Serves HTTP on a background thread and lets the test script the replies and read the requests.
 * Both sides meet in State: the server's threads run Handle, which records a request, looks up the
 * answer for its path and sends it, while the test calls Reply, Requests and WaitForRequests. One
 * mutex guards the replies and the recorded requests. The constructor binds the port before it
 * starts the thread, and the destructor stops the server and joins.
 */
#include "harness/http_fixture.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace harness {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast matters: std::tolower is undefined for a negative char, which bytes above 127 can be.
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Turns "a+b%21" into "a b!". A '%' without two hex digits after it is kept as it is, so "100%"
// stays "100%".
std::string DecodeComponent(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      out += char(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

// Splits before decoding, so an encoded '&' or '=' stays part of its value. "a=1&&b&a=2" gives (a,
// 1), (b, ""), (a, 2): empty pairs are dropped, a name without '=' gets an empty value, repeats
// are kept. Only the first '=' splits.
FormFields DecodeForm(std::string_view body) {
  FormFields fields;
  while (!body.empty()) {
    const size_t amp = body.find('&');
    const std::string_view pair = body.substr(0, amp);
    const size_t eq = pair.find('=');
    if (!pair.empty())
      fields.emplace_back(DecodeComponent(pair.substr(0, eq)),
                          eq == std::string_view::npos ? "" : DecodeComponent(pair.substr(eq + 1)));
    body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
  }
  return fields;
}

std::string RecordedRequest::Header(std::string_view name) const {
  auto it = headers.find(Lower(name));
  return it == headers.end() ? std::string() : it->second;
}

// Compares the decoded name with case, unlike Header.
std::string RecordedRequest::Field(std::string_view name) const {
  for (const auto& [k, v] : form)
    if (k == name) return v;
  return {};
}

FixtureReply FixtureReply::Json(std::string body, int status) {
  FixtureReply r;
  r.status = status;
  r.body = std::move(body);
  r.contentType = "application/json";
  return r;
}

FixtureReply FixtureReply::Status(int status, std::string body) {
  FixtureReply r;
  r.status = status;
  r.body = std::move(body);
  r.contentType = "text/html";
  return r;
}

FixtureReply FixtureReply::Bytes(std::string bytes, std::string contentType) {
  FixtureReply r;
  r.body = std::move(bytes);
  r.contentType = std::move(contentType);
  return r;
}

FixtureReply FixtureReply::MalformedJson() {
  FixtureReply r;
  r.body = "<html><body>502 Bad Gateway</body></html>";
  r.contentType = "application/json";
  return r;
}

FixtureReply FixtureReply::Dropped() {
  FixtureReply r;
  r.kind = Kind::DropMidReply;
  r.body = "{\"cut\": \"short\"}";
  r.contentType = "application/json";
  return r;
}

// Lives on the heap at a fixed address, because the server thread and the handlers hold plain
// pointers to it. They stay valid because the destructor joins the thread before the state is
// released.
struct HttpFixture::State {
  httplib::Server server;
  std::thread thread;
  std::atomic<bool> stopping{false};
  mutable std::mutex mutex;
  mutable std::condition_variable arrived;
  std::map<std::string, std::function<FixtureReply(const RecordedRequest&)>, std::less<>> replies;
  std::vector<RecordedRequest> requests;

  void Handle(const httplib::Request& req, httplib::Response& res) {
    RecordedRequest r;
    r.method = req.method;
    r.path = req.path;
    // Cut from the raw target, so the query keeps its percent-encoding.
    const size_t q = req.target.find('?');
    if (q != std::string::npos) r.query = req.target.substr(q + 1);
    for (const auto& [k, v] : req.headers) {
      // A header sent more than once becomes one entry: "a" and then "b" read back as "a, b".
      auto& slot = r.headers[Lower(k)];
      slot = slot.empty() ? v : slot + ", " + v;
    }
    r.body = req.body;
    // Tests only the start, since a charset may follow the media type.
    if (Lower(req.get_header_value("Content-Type")).starts_with("application/x-www-form-urlencoded"))
      r.form = DecodeForm(req.body);
    // Copied under the lock but called after it is released, so a callback may itself call
    // Requests() or Reply() without deadlock. Requests can be handled at the same time on several
    // threads, so a callback that changes shared data must guard it.
    std::function<FixtureReply(const RecordedRequest&)> answer;
    {
      std::lock_guard lock(mutex);
      requests.push_back(r);
      auto it = replies.find(r.path);
      if (it != replies.end()) answer = it->second;
    }
    // Comes before the reply is worked out and delayed, so WaitForRequests can return while the
    // client is still waiting.
    arrived.notify_all();
    FixtureReply reply = answer ? answer(r) : FixtureReply::Status(404, "no such path in the fixture");
    // A delay in small steps, so the fixture's end is never held up by it.
    for (auto waited = std::chrono::milliseconds(0); waited < reply.delay && !stopping;
         waited += std::chrono::milliseconds(5))
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    res.status = reply.status;
    for (const auto& [k, v] : reply.headers) res.set_header(k.c_str(), v);
    if (reply.kind == FixtureReply::Kind::DropMidReply) {
      // The length is promised, nothing of it is written, and the provider gives up: the
      // connection closes with the headers out and the body missing.
      const size_t promised = std::max<size_t>(reply.body.size(), 16);
      // At least 16 bytes are promised, so even an empty body leaves the client short.
      res.set_content_provider(promised, reply.contentType.c_str(),
                               [](size_t, size_t, httplib::DataSink&) { return false; });
      return;
    }
    res.set_content(reply.body, reply.contentType.c_str());
  }
};

HttpFixture::HttpFixture() : state_(std::make_shared<State>()) {
  State& s = *state_;
  // A plain pointer on purpose: the server inside State stores this handler, so a shared_ptr here
  // would form a cycle and State would never be freed.
  auto handler = [state = state_.get()](const httplib::Request& req, httplib::Response& res) {
    state->Handle(req, res);
  };
  // One pattern takes every path, which leaves the choice of reply, 404 included, to Handle.
  const std::string any = R"(/.*)";
  s.server.Get(any, handler);
  s.server.Post(any, handler);
  s.server.Put(any, handler);
  s.server.Delete(any, handler);
  s.server.Options(any, handler);
  s.server.set_keep_alive_max_count(1);
  port_ = s.server.bind_to_any_port("127.0.0.1");
  // Without a port no thread is started; the destructor's joinable() check allows for that.
  if (port_ <= 0) return;
  s.thread = std::thread([state = state_.get()] { state->server.listen_after_bind(); });
  // Returns once the server runs, or gives up after about 2 s (1000 waits of 2 ms).
  for (int i = 0; i < 1000 && !s.server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

HttpFixture::~HttpFixture() {
  // Set before stopping, so a handler in a delay leaves its loop at the next 5 ms step and the
  // join is not held up.
  state_->stopping = true;
  state_->server.stop();
  if (state_->thread.joinable()) state_->thread.join();
}

std::string HttpFixture::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void HttpFixture::Reply(std::string path, FixtureReply reply) {
  Reply(std::move(path), [reply = std::move(reply)](const RecordedRequest&) { return reply; });
}

void HttpFixture::Reply(std::string path, std::function<FixtureReply(const RecordedRequest&)> reply) {
  std::lock_guard lock(state_->mutex);
  state_->replies[std::move(path)] = std::move(reply);
}

std::vector<RecordedRequest> HttpFixture::Requests() const {
  std::lock_guard lock(state_->mutex);
  return state_->requests;
}

std::vector<RecordedRequest> HttpFixture::RequestsTo(std::string_view path) const {
  std::vector<RecordedRequest> out;
  // Requests() returns a copy, so moving entries out of it leaves the record intact.
  for (RecordedRequest& r : Requests())
    if (r.path == path) out.push_back(std::move(r));
  return out;
}

size_t HttpFixture::HitCount(std::string_view path) const { return RequestsTo(path).size(); }

void HttpFixture::ClearRequests() {
  std::lock_guard lock(state_->mutex);
  state_->requests.clear();
}

bool HttpFixture::WaitForRequests(size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(state_->mutex);
  // Counts everything recorded since the last ClearRequests, not just new arrivals: with 3 already
  // in, waiting for 3 returns at once.
  return state_->arrived.wait_for(lock, limit, [&] { return state_->requests.size() >= count; });
}

int HttpFixture::RefusingPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port in `addr` is 0, so the system picks a free one, which getsockname then reads back.
  // The socket never listens and is closed before returning.
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

}  // namespace harness
