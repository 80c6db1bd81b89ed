/*
 * Runs HTTP requests on one libcurl multi handle. Send wraps a request in a shared HttpTransfer,
 * and Start sets up its easy handle and adds it to the multi handle. Poll drives the running
 * transfers, Finish copies the outcome out of libcurl and moves the transfer to finished, and
 * Deliver runs its callback. A request that cannot start goes straight to finished and so takes
 * the same way back. libcurl holds raw pointers into a transfer, so a list must own it until its
 * easy handle has been removed.
 */
#include "engine/http.h"

#include "engine/log.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace detail {

// Cannot be copied, because libcurl keeps the address of the object, its error buffer and its
// request body.
struct HttpTransfer {
  // Set by Send and cleared when the transfer is delivered or cancelled, so a handle that is kept
  // longer does not reach back to the client.
  Http* owner = nullptr;
  CURL* easy = nullptr;
  curl_slist* header_list = nullptr;
  HttpCallback callback;
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::string request_body;  // libcurl reads it in place while sending
  std::string received;
  size_t max_body = 0;
  // Marks an abort made by OnBody, which libcurl itself reports as a general write error.
  bool over_cap = false;
  size_t header_bytes = 0;
  std::map<std::string, std::string> headers;
  char error[CURL_ERROR_SIZE] = {};
  std::string early_error;  // why the request never went out
  HttpResponse response;
  bool done = false;
  bool cancelled = false;

  HttpTransfer() = default;
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer() { Release(); }

  // The easy handle must already be out of the multi handle.
  void Release() {
    // The easy handle goes first because it still refers to the header list. Nulling both pointers
    // makes a second call, such as the destructor's, do nothing.
    if (easy) curl_easy_cleanup(easy);
    easy = nullptr;
    if (header_list) curl_slist_free_all(header_list);
    header_list = nullptr;
  }
};

}  // namespace detail

namespace {

using detail::HttpTransfer;
using TransferList = std::vector<std::shared_ptr<HttpTransfer>>;

constexpr size_t kHeaderBytesCap = 64u << 10;
constexpr size_t kLoggedUrlCap = 200;

const char* MethodName(HttpMethod method) {
  switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Head: return "HEAD";
    case HttpMethod::Post: return "POST";
  }
  return "GET";
}

// URLs can come from a server reply: keep the log line short and on one line.
std::string ForLog(std::string_view url) {
  std::string out(url.substr(0, kLoggedUrlCap));
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  if (url.size() > kLoggedUrlCap) out += "...";
  return out;
}

std::string_view TrimSpace(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

// Called by libcurl for a piece of the body, possibly many times in one transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<HttpTransfer*>(user);
  size_t bytes = size * count;
  // Compares with the room left, which cannot wrap below zero: with a cap of 100 and 90 received,
  // 10 more bytes fit and 20 abort the transfer.
  if (bytes > t.max_body - std::min(t.max_body, t.received.size())) {
    t.over_cap = true;
    return 0;  // anything but `bytes` aborts the transfer
  }
  t.received.append(data, bytes);
  return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<HttpTransfer*>(user);
  size_t bytes = size * count;
  std::string_view line = TrimSpace(std::string_view(data, bytes));
  if (line.starts_with("HTTP/")) {  // a new reply (after a redirect or "100 Continue") starts over
    t.headers.clear();
    t.header_bytes = 0;
    return bytes;
  }
  size_t colon = line.find(':');
  // Lines without a colon, such as the blank one that ends the headers, and lines beyond the cap
  // are skipped. They still return `bytes`, as another value would abort the transfer.
  if (colon == std::string_view::npos || t.header_bytes + line.size() > kHeaderBytesCap) return bytes;
  t.header_bytes += line.size();
  std::string name(TrimSpace(line.substr(0, colon)));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string_view value = TrimSpace(line.substr(colon + 1));
  // Names are in lower case by now, so "Vary: A" followed by "vary: B" ends up as one entry "A,
  // B".
  auto [it, added] = t.headers.try_emplace(std::move(name), value);
  if (!added) {
    it->second += ", ";
    it->second += value;
  }
  return bytes;
}

// The length 3 is spelled out so that the NUL belongs to the set; a NUL would cut the header short
// where it is passed on as a C string.
bool HasLineBreak(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

// The colon must follow the name directly, so "Expectation: x" does not count as "Expect". Case is
// ignored.
bool HasHeader(const std::vector<std::string>& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(), [&](const std::string& h) {
    return h.size() > name.size() && h[name.size()] == ':' &&
           std::equal(name.begin(), name.end(), h.begin(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
  });
}

// At least 1, because libcurl reads 0 as no limit for the whole transfer and as its own default
// for connecting.
long Millis(std::chrono::milliseconds ms) { return static_cast<long>(std::max<std::chrono::milliseconds::rep>(1, ms.count())); }

void Erase(TransferList& list, const HttpTransfer& t) {
  std::erase_if(list, [&](const std::shared_ptr<HttpTransfer>& p) { return p.get() == &t; });
}

}  // namespace

// Fields a = "1 2" and b = "&" give "a=1%202&b=%26"; a space becomes %20, not '+'.
std::string FormUrlEncode(const HttpFields& fields) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  auto encode = [&](std::string_view text) {
    for (unsigned char c : text) {
      if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
        out += static_cast<char>(c);
      } else {
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 15];
      }
    }
  };
  for (const auto& [key, value] : fields) {
    // Even a field with an empty key and value writes '=', so `out` is empty only before the first
    // field.
    if (!out.empty()) out += '&';
    encode(key);
    out += '=';
    encode(value);
  }
  return out;
}

// ---- handle

bool HttpRequestHandle::Done() const { return !state_ || state_->done; }
bool HttpRequestHandle::Cancelled() const { return state_ && state_->cancelled; }

void HttpRequestHandle::Cancel() {
  if (!state_ || state_->done) return;
  if (state_->owner) state_->owner->Cancel(*state_);
}

const HttpResponse& HttpRequestHandle::Response() const {
  // Static, so the reference returned before the request is done stays valid.
  static const HttpResponse kNone;
  return state_ && state_->done ? state_->response : kNone;
}

// ---- client

struct Http::Impl {
  CURLM* multi = nullptr;
  TransferList running;   // inside the multi handle
  TransferList finished;  // ended, waiting for the next delivery
  bool polling = false;

  bool Start(HttpTransfer& t, const HttpRequest& request);
  void Finish(HttpTransfer& t, CURLcode result);
  void Deliver(HttpTransfer& t);
};

Http::Http() : impl_(std::make_unique<Impl>()) {
  // libcurl's global set-up runs once per process, and later clients reuse its result. If it
  // failed, multi stays null and requests are answered with an error by Poll.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (initialised) impl_->multi = curl_multi_init();
  if (!impl_->multi) LogError("<color=red>HTTP is unavailable: libcurl did not start</color>");
}

Http::~Http() {
  // Must come first: the easy handles have to leave the multi handle before it is cleaned up.
  CancelAll();
  if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

Http& Http::Instance() {
  static Http instance;
  return instance;
}

HttpRequestHandle Http::Send(HttpRequest request, HttpCallback callback) {
  auto t = std::make_shared<HttpTransfer>();
  t->owner = this;
  t->method = request.method;
  t->url = request.url;
  t->callback = std::move(callback);
  t->max_body = request.options.max_body_bytes;
  // Moved into the transfer before Start, since libcurl does not copy the body and `request` dies
  // when Send returns.
  t->request_body = std::move(request.body);
  // Even a request that cannot go out answers in the next Poll, never inside this call.
  if (impl_->Start(*t, request)) impl_->running.push_back(t);
  else impl_->finished.push_back(t);
  return HttpRequestHandle(t);
}

// On true the transfer is inside the multi handle. On false early_error holds the reason and no
// easy handle is left behind.
bool Http::Impl::Start(HttpTransfer& t, const HttpRequest& request) {
  if (!multi) {
    t.early_error = "HTTP is unavailable";
    return false;
  }
  for (const std::string& header : request.headers) {
    if (HasLineBreak(header)) {
      t.early_error = "a request header holds a line break";
      return false;
    }
  }
  t.easy = curl_easy_init();
  if (!t.easy) {
    t.early_error = "could not create a transfer";
    return false;
  }
  const HttpOptions& o = request.options;
  CURL* e = t.easy;
  // `ok` chains the options: after the first refusal the rest are skipped, and one check below
  // deals with the failure.
  bool ok = curl_easy_setopt(e, CURLOPT_URL, t.url.c_str()) == CURLE_OK;
  // Lets Poll get from a finished easy handle back to its transfer.
  ok = ok && curl_easy_setopt(e, CURLOPT_PRIVATE, &t) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error) == CURLE_OK;
  // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
  ok = ok && curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Millis(o.connect_timeout)) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Millis(o.timeout)) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
  // With max_redirects at 0 or below redirects are not followed, and a 302 reaches the callback as
  // the error "HTTP 302".
  ok = ok && curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, o.max_redirects > 0 ? 1L : 0L) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, o.max_redirects))) == CURLE_OK;
  // Refuses a reply early when its announced length is too large; OnBody catches those that
  // announce none.
  ok = ok && curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.max_body_bytes)) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_WRITEDATA, &t) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader) == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_HEADERDATA, &t) == CURLE_OK;
  if (!o.use_proxy) ok = ok && curl_easy_setopt(e, CURLOPT_PROXY, "") == CURLE_OK;  // "" overrides the environment
  if (request.method == HttpMethod::Head) {
    ok = ok && curl_easy_setopt(e, CURLOPT_NOBODY, 1L) == CURLE_OK;
  } else if (request.method == HttpMethod::Post) {
    ok = ok && curl_easy_setopt(e, CURLOPT_POST, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.request_body.data()) == CURLE_OK;
    // The explicit size lets the body hold NUL bytes; without it libcurl would measure the body as
    // a C string.
    ok = ok && curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request_body.size())) == CURLE_OK;
  }
  std::vector<std::string> headers = request.headers;
  // Without this libcurl asks larger bodies for "100 Continue" and stalls a second on servers that never answer it.
  if (request.method == HttpMethod::Post && !HasHeader(headers, "Expect")) headers.push_back("Expect:");
  for (const std::string& header : headers) {
    // On failure the append returns null and leaves the old list intact, so header_list is
    // replaced only on success and Release can still free it.
    curl_slist* grown = curl_slist_append(t.header_list, header.c_str());
    if (!grown) {
      ok = false;
      break;
    }
    t.header_list = grown;
  }
  if (t.header_list) ok = ok && curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.header_list) == CURLE_OK;
  if (!ok) {
    t.early_error = "libcurl refused a transfer option";
    t.Release();
    return false;
  }
  // The last step, because from here on libcurl uses the transfer. If adding fails, the handle
  // never got in and can be released directly.
  if (CURLMcode added = curl_multi_add_handle(multi, e); added != CURLM_OK) {
    t.early_error = curl_multi_strerror(added);
    t.Release();
    return false;
  }
  return true;
}

HttpRequestHandle Http::Get(std::string url, HttpCallback callback, std::optional<HttpOptions> options) {
  // The defaults are copied at this moment, so a later SetDefaultOptions does not touch requests
  // already sent.
  return Send({HttpMethod::Get, std::move(url), {}, {}, options.value_or(defaults_)}, std::move(callback));
}

HttpRequestHandle Http::Head(std::string url, HttpCallback callback, std::optional<HttpOptions> options) {
  return Send({HttpMethod::Head, std::move(url), {}, {}, options.value_or(defaults_)}, std::move(callback));
}

HttpRequestHandle Http::PostForm(std::string url, const HttpFields& fields, HttpCallback callback,
                                 std::optional<HttpOptions> options) {
  return Send({HttpMethod::Post, std::move(url), FormUrlEncode(fields),
               {"Content-Type: application/x-www-form-urlencoded"}, options.value_or(defaults_)},
              std::move(callback));
}

HttpRequestHandle Http::PostBody(std::string url, std::string body, std::vector<std::string> headers,
                                 HttpCallback callback, std::optional<HttpOptions> options) {
  return Send({HttpMethod::Post, std::move(url), std::move(body), std::move(headers), options.value_or(defaults_)},
              std::move(callback));
}

HttpRequestHandle Http::DownloadImage(std::string url, HttpCallback callback, std::optional<HttpOptions> options) {
  return Send({HttpMethod::Get, std::move(url), {}, {"Accept: image/png, image/jpeg, image/*"},
               options.value_or(defaults_)},
              std::move(callback));
}

void Http::Poll() {
  if (impl_->polling) {
    LogWarning("Http::Poll called from inside an HTTP callback; ignored");
    return;
  }
  impl_->polling = true;
  if (!impl_->running.empty()) {
    int still_running = 0;
    curl_multi_perform(impl_->multi, &still_running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      HttpTransfer* t = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
      // Finish removes and frees the easy handle, after which `message` must not be read; the
      // result is therefore passed by value.
      if (t) impl_->Finish(*t, message->data.result);
    }
  }
  // Callbacks may start and cancel requests: they work on the lists, this loop on its own batch.
  TransferList batch;
  // Requests that fail to start inside a callback land in the emptied finished list and wait for
  // the next Poll. A batch member cancelled by an earlier callback is in neither list, but it is
  // marked cancelled and Deliver skips it.
  batch.swap(impl_->finished);
  for (auto& t : batch) impl_->Deliver(*t);
  // Reached even when a callback throws, because Deliver catches the exception; otherwise later
  // polls would be ignored.
  impl_->polling = false;
}

void Http::Impl::Finish(HttpTransfer& t, CURLcode result) {
  auto it = std::find_if(running.begin(), running.end(), [&](const auto& p) { return p.get() == &t; });
  if (it == running.end()) return;
  // The shared pointer moves to finished before the erase, so that `t` stays alive throughout.
  finished.push_back(std::move(*it));
  running.erase(it);

  HttpResponse& r = t.response;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  r.status = static_cast<int>(status);
  char* content_type = nullptr;
  if (curl_easy_getinfo(t.easy, CURLINFO_CONTENT_TYPE, &content_type) == CURLE_OK && content_type) {
    // The text belongs to the easy handle, so it is copied before Release below.
    r.content_type = content_type;
  }
  curl_easy_getinfo(t.easy, CURLINFO_TOTAL_TIME, &r.seconds);
  r.headers = std::move(t.headers);
  if (result != CURLE_OK) {
    // The cap comes first because OnBody's abort would otherwise read as a write error. For other
    // failures the detailed buffer is preferred to the general text, if libcurl filled it.
    if (t.over_cap || result == CURLE_FILESIZE_EXCEEDED) r.error = fmt::format("reply larger than {} bytes", t.max_body);
    else r.error = t.error[0] ? t.error : curl_easy_strerror(result);
  } else if (status < 200 || status > 299) {
    // A 404 keeps its body for the caller, although ok stays false.
    r.body = std::move(t.received);
    r.error = fmt::format("HTTP {}", status);
  } else {
    r.body = std::move(t.received);
    r.ok = true;
  }
  t.received = {};
  // The order matters: the outcome is read, the handle leaves the multi handle, and then it is
  // freed.
  curl_multi_remove_handle(multi, t.easy);
  t.Release();
}

void Http::Impl::Deliver(HttpTransfer& t) {
  if (t.cancelled) return;
  if (!t.early_error.empty()) t.response.error = t.early_error;
  // Set before the callback runs, so inside it the handle already gives the response and Cancel
  // has no effect.
  t.done = true;
  t.owner = nullptr;
  if (!t.response.ok) {
    LogError("<color=red>HTTP {} {}: {}</color>", MethodName(t.method), ForLog(t.url), t.response.error);
  }
  // Moved out so that it is destroyed on return. A callback that captured its own handle would
  // otherwise keep the transfer alive for good.
  HttpCallback callback = std::move(t.callback);
  t.callback = nullptr;
  if (!callback) return;
  try {
    callback(t.response);
  } catch (const std::exception& e) {
    LogError("<color=red>HTTP callback for {} threw: {}</color>", ForLog(t.url), e.what());
  } catch (...) {
    LogError("<color=red>HTTP callback for {} threw</color>", ForLog(t.url));
  }
}

// Works at any stage before delivery. A transfer that Finish has handled has no easy handle any
// more, so the removal is skipped for it.
void Http::Cancel(HttpTransfer& t) {
  if (t.done) return;
  t.done = true;
  t.cancelled = true;
  t.owner = nullptr;
  t.callback = nullptr;  // drops what the callback captured, now
  t.response = HttpResponse{};
  t.response.error = "cancelled";
  if (t.easy && impl_->multi) curl_multi_remove_handle(impl_->multi, t.easy);
  t.Release();
  Erase(impl_->running, t);  // callers hold their own reference to `t`
  Erase(impl_->finished, t);
}

void Http::CancelAll() {
  // Works on a copy, because Cancel erases from both lists; the copy also keeps the transfers
  // alive meanwhile.
  TransferList all;
  all.insert(all.end(), impl_->running.begin(), impl_->running.end());
  all.insert(all.end(), impl_->finished.begin(), impl_->finished.end());
  for (auto& t : all) Cancel(*t);
}

size_t Http::PendingCount() const { return impl_->running.size() + impl_->finished.size(); }

}  // namespace engine
