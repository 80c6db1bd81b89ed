#pragma once
// HttpFixture: a real HTTP server on 127.0.0.1 at a free port, for tests of code that talks to
// outside services. Each test says what a path answers (status, body, headers, a delay, a
// connection dropped in the middle of the reply, a body that is not what it claims), and reads
// back every request it got: method, path, query, headers and the form fields in their order.
//
// Paths are matched exactly (without the query); an unknown path answers 404. Requests are
// recorded before the reply is chosen, so even a dropped or delayed one is seen. One request per
// connection, so stopping the server never waits on a kept-alive socket; a delayed reply is cut
// short when the fixture goes.
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace harness {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct RecordedRequest {
  std::string method;  // "GET", "POST", "HEAD"
  std::string path;    // without the query
  std::string query;   // after '?', as sent
  std::map<std::string, std::string> headers;  // lower-case names
  std::string body;
  FormFields form;  // an application/x-www-form-urlencoded body, decoded, in order

  std::string Header(std::string_view name) const;  // "" when absent (any case)
  std::string Field(std::string_view name) const;   // the first field of that name; "" when absent
};

struct FixtureReply {
  enum class Kind {
    Normal,
    // The status line and headers go out, then the connection closes before the body.
    DropMidReply,
  };
  int status = 200;
  std::string body;
  std::string contentType = "text/plain";
  std::vector<std::pair<std::string, std::string>> headers;
  std::chrono::milliseconds delay{0};  // before anything is sent
  Kind kind = Kind::Normal;

  static FixtureReply Json(std::string body, int status = 200);
  static FixtureReply Status(int status, std::string body = {});
  static FixtureReply Bytes(std::string bytes, std::string contentType);
  // Claims JSON but is not (an HTML error page behind a proxy).
  static FixtureReply MalformedJson();
  static FixtureReply Dropped();
};

class HttpFixture {
 public:
  HttpFixture();
  ~HttpFixture();
  HttpFixture(const HttpFixture&) = delete;
  HttpFixture& operator=(const HttpFixture&) = delete;

  int Port() const { return port_; }
  // "http://127.0.0.1:<port>" with no trailing '/'.
  std::string BaseUrl() const;
  std::string Url(std::string_view path) const { return BaseUrl() + std::string(path); }

  // What `path` answers from now on, for any method; a later call for the path replaces it.
  void Reply(std::string path, FixtureReply reply);
  // The answer worked out per request (counting calls, answering from the fields).
  void Reply(std::string path, std::function<FixtureReply(const RecordedRequest&)> reply);

  std::vector<RecordedRequest> Requests() const;
  std::vector<RecordedRequest> RequestsTo(std::string_view path) const;
  size_t HitCount(std::string_view path) const;
  void ClearRequests();
  // Waits (on the wall clock) until `count` requests have come in; false when `limit` passes.
  bool WaitForRequests(size_t count, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) const;

  // A port on 127.0.0.1 where nothing listens (connection refused).
  static int RefusingPort();

 private:
  struct State;
  std::shared_ptr<State> state_;
  int port_ = 0;
};

// Form fields from an application/x-www-form-urlencoded body, in order.
FormFields DecodeForm(std::string_view body);

}  // namespace harness
