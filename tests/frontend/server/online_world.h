#pragma once
// A headless world with the promotion fixture, the client's settings pointed at it and short
// request time-outs, and an empty preference store.
#include "engine/clock.h"
#include "engine/http.h"
#include "engine/prefs.h"
#include "frontend/server/image_url_button.h"
#include "frontend/server/server_manager_v2.h"
#include "frontend/server/server_settings.h"
#include "harness/headless_world.h"
#include "harness/process_reset.h"
#include "harness/promo_fixture.h"
#include "harness/scratch_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace online_test {

using namespace std::chrono_literals;
using Vorlin::Module::Server::ServerManagerV2;
using Vorlin::Module::Server::ServerSettings;

inline harness::HeadlessWorldOptions WorldOptions() {
  harness::HeadlessWorldOptions o;
  o.registerTypes = [] { RegisterFrontendServerTypes(); };
  return o;
}

class OnlineTest : public ::testing::Test {
 protected:
  OnlineTest() {
    harness::ResetProcessState({.launch = harness::Launch::Fresh, .prefsDirectory = prefsDir.Path()});
    world = std::make_unique<harness::HeadlessWorld>(WorldOptions());
    engine::Http::Instance().SetDefaultOptions(
        {.connect_timeout = 1500ms, .timeout = 1500ms, .use_proxy = false});
    PointAt(promo.BaseUrl());
    engine::Clock::SetFixed(1'750'000'000'000);
  }
  ~OnlineTest() override {
    engine::Http::Instance().CancelAll();
    engine::Http::Instance().SetDefaultOptions({});
    world.reset();
    ServerSettings::Set({});
    engine::Clock::Reset();
  }

  static void PointAt(const std::string& base) {
    ServerSettings s;
    s.realServer = s.devServer = base;
    s.packageName = std::string(harness::PromoFixture::kOwnPackage);
    s.appVersion = "1.0.0";
    s.storeWebHost = base + "/store";
    ServerSettings::Set(s);
  }

  // The client as the intro makes it, once the start-up request has finished.
  ServerManagerV2* StartClient() {
    ServerManagerV2* client = ServerManagerV2::Instance();
    EXPECT_TRUE(world->PumpUntil([&] { return client->IsInitFinished(); }, 8s, "the start-up request"));
    return client;
  }

  // A second launch on the same device: the process starts over, the preferences stay.
  void Relaunch() {
    engine::Http::Instance().CancelAll();
    world.reset();
    harness::ResetProcessState({.launch = harness::Launch::Relaunch, .prefsDirectory = prefsDir.Path()});
    world = std::make_unique<harness::HeadlessWorld>(WorldOptions());
  }

  harness::ScratchDir prefsDir{"hp-online"};
  harness::PromoFixture promo;
  std::unique_ptr<harness::HeadlessWorld> world;
};

}  // namespace online_test
