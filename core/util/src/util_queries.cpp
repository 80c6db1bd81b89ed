// Static helpers: screen density, random points, the connectivity probe and the pointer tests.
#include <chrono>

#include "core/util/util.h"
#include "engine/http.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/render/screen.h"
#include "engine/ui/pointer_router.h"
#include "util_pointer.h"

#ifndef HP_INTERNET_PROBE_URL
#define HP_INTERNET_PROBE_URL ""
#endif

namespace {

// The function-local static is built on first use and handed out by reference, so
// SetInternetProbeAddress changes what later probes request.
std::string& ProbeAddress() {
  static std::string address = HP_INTERNET_PROBE_URL;
  return address;
}

// Cancels the request unless it finished, so a probe stopped early leaves nothing running.
class ProbeRequest {
 public:
  explicit ProbeRequest(engine::HttpRequestHandle handle) : handle_(std::move(handle)) {}
  ~ProbeRequest() {
    if (!handle_.Done()) handle_.Cancel();
  }
  // A copy would give one request two owners, and the first to be destroyed would cancel it under
  // the other.
  ProbeRequest(const ProbeRequest&) = delete;
  ProbeRequest& operator=(const ProbeRequest&) = delete;
  const engine::HttpRequestHandle& Handle() const { return handle_; }

 private:
  engine::HttpRequestHandle handle_;
};

}  // namespace

// A dp equals one pixel at 160 dpi, so 10 dp on a 320 dpi screen is 20 pixels.
float Util::DP2Pixel(float dp) { return engine::Screen::Dpi() * dp / 160; }

engine::Vec2 Util::RandomPointInBounds(const engine::Bounds& bounds) {
  const float x = engine::random::Range(bounds.min().x, bounds.max().x);
  const float y = engine::random::Range(bounds.min().y, bounds.max().y);
  return {x, y};
}

const std::string& Util::InternetProbeAddress() { return ProbeAddress(); }
void Util::SetInternetProbeAddress(std::string url) { ProbeAddress() = std::move(url); }

engine::Routine Util::CCheckInternetConnection(std::function<void(bool)> syncResult) {
  if (ProbeAddress().empty()) {  // no probe configured: offline, and nothing is sent
    co_await engine::NextFrame();
    internetConnection = false;
    if (syncResult) syncResult(false);
    co_return;
  }
  engine::HttpOptions options = engine::Http::Instance().DefaultOptions();
  options.timeout = std::chrono::seconds(5);
  options.connect_timeout = std::min(options.connect_timeout, options.timeout);
  ProbeRequest request(engine::Http::Instance().Head(ProbeAddress(), nullptr, options));
  co_await request.Handle();
  // A time-out is a transport error too; either kind of error, or an error status, is "offline".
  const bool result = request.Handle().Response().ok;
  internetConnection = result;
  if (syncResult) syncResult(result);
}

bool Util::IsPointerOverUIObject() {
  const auto screen = util_detail::PointerScreenPosition();
  // With neither a mouse nor a touch there is no position to test, and the answer is false.
  return screen && engine::ui::PointerRouter::IsOverUI(*screen);
}

std::vector<engine::Collider*> Util::CollidersAt(engine::Vec3 point) {
  // Only x and y take part in the physics query; the point's z is dropped.
  return engine::Physics::OverlapPointAll({point.x, point.y});
}

engine::Collider* Util::GetTopColliderOrNull(engine::Vec3 point) { return GetTopCollider(CollidersAt(point), point); }
