#pragma once
// The promotion server's reply records. Wire keys are the field names. A member of the wrong type
// counts as absent (with a log line) and the rest is used; a body that is not a JSON object gives
// no record at all, which callers treat like a failed request.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorlin::Module::Server {

struct StatusInfo {
  int use_banner = 0;
  int use_interstitial = 0;
  std::string language;
  std::string version;
  int version_code = 0;
  int active = 0;
};

struct YoutubeInfo {
  std::string link;
  std::string img;
};

struct MoreInfo {
  int view_order = 0;
  std::string package;
  std::string apple_id;
  std::string icon;
};

struct AffiliateEvent {
  std::string tbl_key;
  std::string event_name;
  int64_t interval = 0;
  std::string event_link;
  std::string img_url;
  std::string btn_text;
  int64_t fix_date = 0;
};

struct PopupList {
  int view_order = 0;
  std::string package;
  std::string apple_id;
  std::string img_text;
  std::string img_url;
  std::string img;
  int64_t fix_date = 0;
};

struct InitResponse {
  std::string os;
  std::optional<StatusInfo> status_info;
  std::optional<YoutubeInfo> youtube_info;
  std::optional<MoreInfo> more_info;
  std::optional<std::vector<AffiliateEvent>> event_info;
  std::optional<std::vector<PopupList>> popup_list;
  int popup_period = 0;
  int review_preiod = 0;
  int64_t time = 0;

  static std::optional<InitResponse> Parse(std::string_view body);
};

struct ResponseBase {
  std::string success;
};

struct LogResponse : ResponseBase {
  std::string data;
  static std::optional<LogResponse> Parse(std::string_view body);
};

// Longest list of events or popups taken from one reply; later entries are dropped with a log line.
inline constexpr size_t kMaxReplyEntries = 32;

}  // namespace Vorlin::Module::Server
