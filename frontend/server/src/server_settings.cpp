#include "frontend/server/server_settings.h"

#include <cstdio>
#include <cstdlib>

namespace Vorlin::Module::Server {
namespace {

void Override(std::string& value, const char* name) {
  if (const char* env = std::getenv(name)) value = env;
}

}  // namespace

ServerSettings ServerSettings::FromBuildAndEnvironment() {
  ServerSettings s{HP_PROMO_REAL_SERVER, HP_PROMO_DEV_SERVER, HP_APP_PACKAGE,
                   HP_APP_VERSION,       HP_STORE_WEB_HOST,   HP_LICENSOR_HOST};
  Override(s.realServer, "HP_PROMO_REAL_SERVER");
  Override(s.devServer, "HP_PROMO_DEV_SERVER");
  Override(s.packageName, "HP_APP_PACKAGE");
  Override(s.appVersion, "HP_APP_VERSION");
  Override(s.storeWebHost, "HP_STORE_WEB_HOST");
  Override(s.licensorHost, "HP_LICENSOR_HOST");
  std::string code = HP_APP_VERSION_CODE;
  Override(code, "HP_APP_VERSION_CODE");
  s.versionCode = std::atoi(code.c_str());
  return s;
}

ServerSettings& ServerSettings::Current() {
  static ServerSettings settings = FromBuildAndEnvironment();
  return settings;
}

std::string SafeLogText(std::string_view text) {
  constexpr size_t kMax = 1024;
  std::string out;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    } else {
      out += ch;
    }
    if (out.size() >= kMax) {
      out.resize(kMax);
      out += "...";
      break;
    }
  }
  return out;
}

}  // namespace Vorlin::Module::Server
