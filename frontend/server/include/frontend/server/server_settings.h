#pragma once
// Where the online services live and who this app is to them. The values come from the build
// (all empty by default) and can be overridden at run time by environment variables of the same
// names: HP_PROMO_REAL_SERVER, HP_PROMO_DEV_SERVER, HP_APP_PACKAGE, HP_APP_VERSION,
// HP_STORE_WEB_HOST, HP_LICENSOR_HOST, HP_APP_VERSION_CODE. An empty or non-web base address means no request is sent.
#include <string>

namespace Vorlin::Module::Server {

struct ServerSettings {
  std::string realServer;    // e.g. "http://host:2021", no trailing '/'
  std::string devServer;
  std::string packageName;   // the app's store identifier
  std::string appVersion;    // dotted
  std::string storeWebHost;  // e.g. "https://store.example"; the page path is appended
  std::string licensorHost;  // base of the older service's scripts, ends in '/'
  // The installed build number where the native side reports none (desktop builds).
  int versionCode = 0;

  // The build's values with the environment's overrides.
  static ServerSettings FromBuildAndEnvironment();
  // The process's settings (FromBuildAndEnvironment on first use); tests replace them.
  static ServerSettings& Current();
  static void Set(ServerSettings settings) { Current() = std::move(settings); }
};

// Server text as it may go into a log line: control characters escaped, at most 1 KiB.
std::string SafeLogText(std::string_view text);

}  // namespace Vorlin::Module::Server
