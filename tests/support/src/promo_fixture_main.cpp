// Serves the promotion fixture on 127.0.0.1 until interrupted, so the game can be pointed at it:
//   promo-fixture-server [--fault server-error|stall|html|truncated|huge|array|many-events]
// It prints the environment settings to start the game with.
#include "harness/promo_fixture.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <thread>

namespace {
// The signal handlers only set this flag, and the main loop does the stopping. volatile
// sig_atomic_t is the type a handler may write portably.
volatile std::sig_atomic_t stop = 0;
}

int main(int argc, char** argv) {
  const std::map<std::string, harness::PromoFault> faults = {
      {"server-error", harness::PromoFault::ServerError}, {"stall", harness::PromoFault::Stall},
      {"html", harness::PromoFault::Html},               {"truncated", harness::PromoFault::TruncatedJson},
      {"huge", harness::PromoFault::HugeBody},           {"array", harness::PromoFault::TopLevelArray},
      {"many-events", harness::PromoFault::TenThousandEvents}};
  harness::PromoFault fault = harness::PromoFault::None;
  for (int i = 1; i < argc; ++i) {
    // The name is looked up before at() is called, so an unknown one leads to the usage text
    // instead of an exception. If the option is repeated, the last one wins.
    if (std::strcmp(argv[i], "--fault") == 0 && i + 1 < argc && faults.count(argv[i + 1])) {
      fault = faults.at(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: %s [--fault server-error|stall|html|truncated|huge|array|many-events]\n", argv[0]);
      return 2;
    }
  }
  harness::PromoFixture fixture;
  // The constructor has already tried to start the server, so a port of zero or less means there
  // is nothing to serve.
  if (fixture.Server().Port() <= 0) {
    std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
    return 1;
  }
  fixture.Misbehave(fault);
  // The handlers are in place before the address is printed, so a script that waits for that
  // output can interrupt right away.
  std::signal(SIGINT, [](int) { stop = 1; });
  std::signal(SIGTERM, [](int) { stop = 1; });
  std::printf("promotion fixture on %s\nstart the game with:\n  HP_PROMO_REAL_SERVER=%s HP_PROMO_DEV_SERVER=%s "
              "HP_APP_PACKAGE=%s HP_APP_VERSION=1.0.0 HP_APP_VERSION_CODE=1\n",
              fixture.BaseUrl().c_str(), fixture.BaseUrl().c_str(), fixture.BaseUrl().c_str(),
              std::string(harness::PromoFixture::kOwnPackage).c_str());
  // Output to a pipe is buffered, and the program now waits in a loop, so without the flush a
  // script reading it might see nothing until exit.
  std::fflush(stdout);
  while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  return 0;
}
