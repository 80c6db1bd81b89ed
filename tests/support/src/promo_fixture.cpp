/*
 * Stands in for the promotion server: a local HTTP server hands out one JSON document, the
 * pictures it links to and fixed success replies. Construction fills the document with addresses
 * on that same server and registers every reply, so the fixture can be used at once. The document
 * is kept as editable JSON, and what is served is a text copy of it made when it is published. A
 * fault replaces only the reply on the init path, leaving pictures and the other paths as they
 * were.
 */
#include "harness/promo_fixture.h"

#include "engine/render/image.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace harness {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A PNG that is only a header: the size it claims is what a decoder would allocate.
std::string HeaderOnlyPng(uint32_t width, uint32_t height) {
  // The length is given because a picture's bytes are counted, not ended by a zero. The finished
  // string is 33 bytes long, whatever size it claims.
  std::string png("\x89PNG\r\n\x1a\n", 8);
  // PNG stores numbers with the highest byte first, so 13 is written as 00 00 00 0d.
  auto be32 = [&png](uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) png += char((v >> shift) & 0xff);
  };
  be32(13);
  png += "IHDR";
  be32(width);
  be32(height);
  // Without the explicit 5 the string would end at the first zero byte, after two characters.
  png += std::string("\x08\x06\x00\x00\x00", 5);
  be32(0);  // the CRC is not checked before the size
  return png;
}

}  // namespace

// Draws a filled rectangle with a white frame and ring, then returns its encoded bytes, or an
// empty string if saving fails. The colour is read as 0xRRGGBB: 0x4fa3e0 gives red 4f, green a3
// and blue e0.
std::string PlaceholderPng(int width, int height, uint32_t rgb) {
  engine::Image image(width, height);
  const engine::Rgba8 fill{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255};
  // The shorter side sets the ring, so it fits either orientation. At 480 by 320 the radius is 96,
  // and pixels between 88 and 96 from the centre (240, 160) turn white.
  const float cx = width / 2.f, cy = height / 2.f, r = std::min(width, height) * 0.3f;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float d = std::hypot(x - cx, y - cy);
      const bool border = x < 6 || y < 6 || x >= width - 6 || y >= height - 6;
      const bool ring = d > r - 8 && d < r;
      image.At(x, y) = border || ring ? engine::Rgba8{255, 255, 255, 255} : fill;
    }
  // SavePng writes to a path, so the bytes go through a temporary file. mkstemp creates the bare
  // name to reserve it and the picture goes beside it with .png added, which is why two files are
  // removed below.
  char name[] = "/tmp/promo-fixture-XXXXXX";
  const int fd = mkstemp(name);
  if (fd >= 0) close(fd);
  const std::filesystem::path file = std::string(name) + ".png";
  std::string bytes;
  if (image.SavePng(file)) bytes = ReadFile(file);
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  std::filesystem::remove(name, ignored);
  return bytes;
}

// Popups are listed out of order, with view_order 3, 1, 2, 0, so a reader that sorts differs
// visibly from one that keeps the array's order. One entry carries kOwnPackage. A popup splits its
// picture address into img_url and img, while an event holds the whole address in img_url.
nlohmann::json PromoFixture::DefaultData(const std::string& base) {
  const std::string img = base + "/img/";
  return {
      {"os", "android"},
      {"status_info",
       {{"use_banner", 1}, {"use_interstitial", 1}, {"language", "korean"}, {"version", "1.0.0"},
        {"version_code", 1}, {"active", 1}}},
      {"youtube_info", {{"link", base + "/channel"}, {"img", img + "yt.png"}}},
      {"more_info", {{"view_order", 1}, {"package", "com.example.other"}, {"apple_id", ""}, {"icon", img + "icon.png"}}},
      {"event_info",
       {{{"tbl_key", "spring"}, {"event_name", "Spring party"}, {"interval", 86'400'000}, {"event_link", base + "/event/spring"},
         {"img_url", img + "ev1.png"}, {"btn_text", "Open"}, {"fix_date", 1'700'000'000'000}},
        {{"tbl_key", "summer"}, {"event_name", "Summer camp"}, {"interval", 86'400'000}, {"event_link", base + "/event/summer"},
         {"img_url", img + "ev2.png"}, {"btn_text", "Look"}, {"fix_date", 1'700'000'000'000}}}},
      {"popup_list",
       {{{"view_order", 3}, {"package", "com.example.gamma"}, {"apple_id", ""}, {"img_text", "Gamma"}, {"img_url", img},
         {"img", "c.png"}, {"fix_date", 7}},
        {{"view_order", 1}, {"package", "com.example.alpha"}, {"apple_id", ""}, {"img_text", "Alpha"}, {"img_url", img},
         {"img", "a.png"}, {"fix_date", 7}},
        {{"view_order", 2}, {"package", "com.example.beta"}, {"apple_id", ""}, {"img_text", "Beta"}, {"img_url", img},
         {"img", "b.png"}, {"fix_date", 7}},
        {{"view_order", 0}, {"package", std::string(kOwnPackage)}, {"apple_id", ""}, {"img_text", "Ourselves"},
         {"img_url", img}, {"img", "a.png"}, {"fix_date", 7}}}},
      {"popup_period", 24},
      {"review_preiod", 0},
      {"time", 1'700'000'000'000}};
}

// The data is built from the server's address, so server_ has to be declared before data_ in the
// class: members are initialised in declaration order.
PromoFixture::PromoFixture() : data_(DefaultData(server_.BaseUrl())) {
  const FixtureReply ok = FixtureReply::Json(R"({"success":"true","data":""})");
  server_.Reply(std::string(kShowPath), ok);
  server_.Reply(std::string(kClickPath), ok);
  server_.Reply(std::string(kEventPath), ok);
  ServePictures();
  Publish();
}

void PromoFixture::ServePictures() {
  const struct {
    const char* name;
    int w, h;
    uint32_t rgb;
  } pictures[] = {{"icon.png", 128, 128, 0x4fa3e0}, {"yt.png", 128, 128, 0xe05a4f}, {"ev1.png", 480, 320, 0x7cc576},
                  {"ev2.png", 480, 320, 0xf2b134}, {"a.png", 480, 320, 0x9b7fd4}, {"b.png", 480, 320, 0x4fc1c1},
                  {"c.png", 480, 320, 0xf28fb0}};
  for (const auto& p : pictures)
    server_.Reply(std::string("/img/") + p.name, FixtureReply::Bytes(PlaceholderPng(p.w, p.h, p.rgb), "image/png"));
  // At four bytes a pixel, 8192 by 8192 would take 268,435,456 bytes once decoded, though the
  // reply itself is tiny.
  server_.Reply(std::string(kHugePicture), FixtureReply::Bytes(HeaderOnlyPng(8192, 8192), "image/png"));
}

// The reply is a snapshot, so a later change to data_ is not served until this runs again.
void PromoFixture::Publish() { server_.Reply(std::string(kInitPath), FixtureReply::Json(data_.dump())); }

// Each fault starts from the current data_ and leaves it unchanged, so a later None brings the
// normal reply back.
void PromoFixture::Misbehave(PromoFault fault) {
  const std::string path(kInitPath);
  switch (fault) {
    case PromoFault::None: Publish(); break;
    case PromoFault::ServerError:
      server_.Reply(path, FixtureReply::Status(500, "<html><body>Internal Server Error</body></html>"));
      break;
    case PromoFault::Stall: {
      FixtureReply r = FixtureReply::Json(data_.dump());
      // The body is complete and valid; only its arrival is held back, by a minute.
      r.delay = std::chrono::minutes(1);
      server_.Reply(path, r);
      break;
    }
    case PromoFault::Html: server_.Reply(path, FixtureReply::MalformedJson()); break;
    case PromoFault::TruncatedJson: {
      const std::string body = data_.dump();
      server_.Reply(path, FixtureReply::Json(body.substr(0, body.size() / 2)));
      break;
    }
    case PromoFault::HugeBody: {
      nlohmann::json big = data_;
      // Still valid JSON, with 1,048,576 extra characters under a key the normal document lacks.
      big["padding"] = std::string(1u << 20, 'x');
      server_.Reply(path, FixtureReply::Json(big.dump()));
      break;
    }
    case PromoFault::TopLevelArray: server_.Reply(path, FixtureReply::Json("[" + data_.dump() + "]")); break;
    case PromoFault::TenThousandEvents: {
      // Works on a copy, and only event_info is replaced. The keys run from e0 to e9999, so no two
      // events share one.
      nlohmann::json many = data_;
      nlohmann::json events = nlohmann::json::array();
      for (int i = 0; i < 10'000; ++i)
        events.push_back({{"tbl_key", "e" + std::to_string(i)}, {"event_name", "event " + std::to_string(i)},
                          {"interval", 0}, {"event_link", BaseUrl() + "/event"}, {"img_url", BaseUrl() + "/img/ev1.png"},
                          {"btn_text", "Open"}, {"fix_date", i}});
      many["event_info"] = events;
      server_.Reply(path, FixtureReply::Json(many.dump()));
      break;
    }
  }
}

}  // namespace harness
