#include "frontend/server/records.h"

#include "engine/json_parse.h"
#include "engine/log.h"
#include "frontend/server/server_settings.h"

#include <limits>

namespace Vorlin::Module::Server {
namespace {

using nlohmann::json;

void WrongType(std::string_view where, std::string_view key) {
  engine::LogWarning("promotion reply: \"{}.{}\" has the wrong type and counts as absent", where,
                     SafeLogText(key));
}

// Each reader leaves `out` as it was when the member is absent, null or of the wrong kind.
void Read(const json& o, std::string_view where, const char* key, std::string& out) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return;
  if (!it->is_string()) return WrongType(where, key);
  out = it->get<std::string>();
}

void Read(const json& o, std::string_view where, const char* key, int64_t& out) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return;
  if (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
    return WrongType(where, key);
  if (!it->is_number_integer()) return WrongType(where, key);
  out = it->get<int64_t>();
}

void Read(const json& o, std::string_view where, const char* key, int& out) {
  int64_t wide = out;
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return;
  Read(o, where, key, wide);
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
    return WrongType(where, key);
  out = int(wide);
}

// A nested record: absent unless the member is an object.
const json* Object(const json& o, std::string_view where, const char* key) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return nullptr;
  if (!it->is_object()) {
    WrongType(where, key);
    return nullptr;
  }
  return &*it;
}

StatusInfo ReadStatus(const json& o) {
  StatusInfo s;
  Read(o, "status_info", "use_banner", s.use_banner);
  Read(o, "status_info", "use_interstitial", s.use_interstitial);
  Read(o, "status_info", "language", s.language);
  Read(o, "status_info", "version", s.version);
  Read(o, "status_info", "version_code", s.version_code);
  Read(o, "status_info", "active", s.active);
  return s;
}

AffiliateEvent ReadEvent(const json& o) {
  AffiliateEvent e;
  Read(o, "event_info", "tbl_key", e.tbl_key);
  Read(o, "event_info", "event_name", e.event_name);
  Read(o, "event_info", "interval", e.interval);
  Read(o, "event_info", "event_link", e.event_link);
  Read(o, "event_info", "img_url", e.img_url);
  Read(o, "event_info", "btn_text", e.btn_text);
  Read(o, "event_info", "fix_date", e.fix_date);
  return e;
}

PopupList ReadPopup(const json& o) {
  PopupList p;
  Read(o, "popup_list", "view_order", p.view_order);
  Read(o, "popup_list", "package", p.package);
  Read(o, "popup_list", "apple_id", p.apple_id);
  Read(o, "popup_list", "img_text", p.img_text);
  Read(o, "popup_list", "img_url", p.img_url);
  Read(o, "popup_list", "img", p.img);
  Read(o, "popup_list", "fix_date", p.fix_date);
  return p;
}

template <class T, class F>
std::optional<std::vector<T>> ReadList(const json& o, const char* key, F readOne) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return std::nullopt;
  if (!it->is_array()) {
    WrongType("reply", key);
    return std::nullopt;
  }
  std::vector<T> out;
  for (const json& element : *it) {
    if (!element.is_object()) {
      engine::LogWarning("promotion reply: an element of \"{}\" is not an object and is skipped", key);
      continue;
    }
    if (out.size() == kMaxReplyEntries) {
      engine::LogWarning("promotion reply: \"{}\" has more than {} entries; the rest are left out", key,
                         kMaxReplyEntries);
      break;
    }
    out.push_back(readOne(element));
  }
  return out;
}

std::optional<json> ParseObject(std::string_view body) {
  auto parsed = engine::ParseJson(body, "promotion reply");
  if (!parsed) return std::nullopt;
  if (!parsed->is_object()) {
    engine::LogError("promotion reply: the body is not a JSON object");
    return std::nullopt;
  }
  return parsed;
}

}  // namespace

std::optional<InitResponse> InitResponse::Parse(std::string_view body) {
  auto parsed = ParseObject(body);
  if (!parsed) return std::nullopt;
  const json& o = *parsed;
  InitResponse r;
  Read(o, "reply", "os", r.os);
  if (const json* s = Object(o, "reply", "status_info")) r.status_info = ReadStatus(*s);
  if (const json* y = Object(o, "reply", "youtube_info")) {
    YoutubeInfo info;
    Read(*y, "youtube_info", "link", info.link);
    Read(*y, "youtube_info", "img", info.img);
    r.youtube_info = info;
  }
  if (const json* m = Object(o, "reply", "more_info")) {
    MoreInfo info;
    Read(*m, "more_info", "view_order", info.view_order);
    Read(*m, "more_info", "package", info.package);
    Read(*m, "more_info", "apple_id", info.apple_id);
    Read(*m, "more_info", "icon", info.icon);
    r.more_info = info;
  }
  r.event_info = ReadList<AffiliateEvent>(o, "event_info", ReadEvent);
  r.popup_list = ReadList<PopupList>(o, "popup_list", ReadPopup);
  Read(o, "reply", "popup_period", r.popup_period);
  Read(o, "reply", "review_preiod", r.review_preiod);
  Read(o, "reply", "time", r.time);
  return r;
}

std::optional<LogResponse> LogResponse::Parse(std::string_view body) {
  auto parsed = ParseObject(body);
  if (!parsed) return std::nullopt;
  LogResponse r;
  Read(*parsed, "log reply", "success", r.success);
  Read(*parsed, "log reply", "data", r.data);
  return r;
}

}  // namespace Vorlin::Module::Server
