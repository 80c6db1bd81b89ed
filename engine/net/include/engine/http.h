#pragma once
// HTTP for the game's few web calls, without threads of our own: requests run on one libcurl
// multi handle that the frame loop polls once per frame on the main thread. Callbacks run
// inside Poll(), never inside the call that started the request; a callback may start new
// requests or cancel others. A routine waits with WaitUntil([h] { return h.Done(); }).
//
// Every request has a connect time-out, a total time-out and a cap on the reply body; only
// http and https are spoken, redirects included. The environment's proxy settings are
// honoured unless a request turns them off (tests talking to 127.0.0.1 do).
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpResponse {
  bool ok = false;  // no transport error and a 2xx status
  int status = 0;   // 0 when no reply came
  std::string body;  // also delivered for error statuses; empty after a transport error
  std::string error;  // libcurl's text, "HTTP 500", or why the request never went out
  std::string content_type;
  std::map<std::string, std::string> headers;  // lower-case names; repeated headers joined by ", "
  double seconds = 0;
};

struct HttpOptions {
  std::chrono::milliseconds connect_timeout{5000};
  std::chrono::milliseconds timeout{10000};
  size_t max_body_bytes = 8u << 20;
  int max_redirects = 3;
  bool use_proxy = true;
};

enum class HttpMethod { Get, Head, Post };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::string body;  // sent for Post
  std::vector<std::string> headers;  // "Name: value"; a line break in one refuses the request
  HttpOptions options;
};

// Form fields in the order they are sent; keys and values are UTF-8.
using HttpFields = std::vector<std::pair<std::string, std::string>>;
using HttpCallback = std::function<void(const HttpResponse&)>;

// application/x-www-form-urlencoded: everything but A-Z a-z 0-9 - . _ ~ percent-encoded.
std::string FormUrlEncode(const HttpFields& fields);

namespace detail {
struct HttpTransfer;
}

// Shared view of one request; copies see the same request. An empty handle counts as done.
class HttpRequestHandle {
 public:
  HttpRequestHandle() = default;

  // True once the callback has run, or once cancelled. Cheap; valid for the handle's life.
  bool Done() const;
  bool Cancelled() const;
  // Stops the request and frees its transfer; the callback never runs. No effect once done.
  void Cancel();
  // The outcome once Done(); before that an empty response.
  const HttpResponse& Response() const;

  explicit operator bool() const { return state_ != nullptr; }

 private:
  friend class Http;
  explicit HttpRequestHandle(std::shared_ptr<detail::HttpTransfer> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::HttpTransfer> state_;
};

class Http {
 public:
  Http();
  ~Http();  // cancels whatever is still running
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  // The process-wide client.
  static Http& Instance();

  HttpRequestHandle Send(HttpRequest request, HttpCallback callback = {});

  // The forms the game uses; `options` defaults to DefaultOptions().
  HttpRequestHandle Get(std::string url, HttpCallback callback, std::optional<HttpOptions> options = {});
  HttpRequestHandle Head(std::string url, HttpCallback callback, std::optional<HttpOptions> options = {});
  HttpRequestHandle PostForm(std::string url, const HttpFields& fields, HttpCallback callback,
                             std::optional<HttpOptions> options = {});
  // A raw body with its headers, e.g. {"Content-Type: application/json"}.
  HttpRequestHandle PostBody(std::string url, std::string body, std::vector<std::string> headers,
                             HttpCallback callback, std::optional<HttpOptions> options = {});
  // A picture: the reply's bytes and content type; decoding is the renderer's business.
  HttpRequestHandle DownloadImage(std::string url, HttpCallback callback, std::optional<HttpOptions> options = {});

  // Moves transfers on and runs the callbacks of those that ended. Once per frame.
  void Poll();
  void CancelAll();
  // Requests started and not yet called back or cancelled.
  size_t PendingCount() const;

  void SetDefaultOptions(const HttpOptions& options) { defaults_ = options; }
  const HttpOptions& DefaultOptions() const { return defaults_; }

 private:
  friend class HttpRequestHandle;
  struct Impl;
  void Cancel(detail::HttpTransfer& transfer);

  HttpOptions defaults_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
