#pragma once
// PromoFixture: the promotion server played by the shared HTTP fixture on 127.0.0.1. It answers
// the start-up request from a small data set (a featured app, a video channel, two events and
// three cross-promotion entries, all pictures served by itself), the show, click and event logs,
// and the pictures under /img/. A test edits Data() and calls Publish(), or makes it misbehave.
#include "harness/http_fixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace harness {

enum class PromoFault {
  None,
  ServerError,       // 500 with an HTML page
  Stall,             // accepts and answers only after a minute
  Html,              // 200 with an HTML page in place of JSON
  TruncatedJson,     // 200 with JSON cut off in the middle
  HugeBody,          // 200 with a 1 MiB JSON object
  TopLevelArray,     // 200 with a JSON array
  TenThousandEvents, // 10 000 well-formed events (far over the reply cap)
};

class PromoFixture {
 public:
  static constexpr std::string_view kInitPath = "/rpc/mobile/other/main/init/v2/";
  static constexpr std::string_view kShowPath = "/rpc/mobile/advertise/show/";
  static constexpr std::string_view kClickPath = "/rpc/mobile/advertise/click/";
  static constexpr std::string_view kEventPath = "/rpc/mobile/advertise/event/";
  // The identifier the data set treats as the game's own.
  static constexpr std::string_view kOwnPackage = "com.hospitalplay.game";

  PromoFixture();

  HttpFixture& Server() { return server_; }
  std::string BaseUrl() const { return server_.BaseUrl(); }
  // The start-up reply served from now on (after Publish()).
  nlohmann::json& Data() { return data_; }
  void Publish();
  // The data set of a fresh fixture, pictures addressed at `base`.
  static nlohmann::json DefaultData(const std::string& base);
  void Misbehave(PromoFault fault);
  // A picture path that answers with a PNG whose header claims 8192 x 8192 pixels.
  static constexpr std::string_view kHugePicture = "/img/huge.png";

  std::vector<RecordedRequest> Logs(std::string_view path) const { return server_.RequestsTo(path); }

 private:
  void ServePictures();
  HttpFixture server_;
  nlohmann::json data_;
};

// A PNG of the given size with a friendly placeholder look (a coloured card, a white ring).
std::string PlaceholderPng(int width, int height, uint32_t rgb);

}  // namespace harness
