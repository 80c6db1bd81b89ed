/*
 * Holds the values of one push message and turns them into JSON text.
 */
#include "core/native/push_data.h"

#include "engine/json.h"

#include <utility>

namespace Vorlin::Module::Core {

// Strings arrive by value and are moved into the members; inside each initialiser the name means
// the parameter.
PushData::PushData(std::string key, std::string title, std::string contents, float duration, float renewTime,
                   bool isTest)
    : key(std::move(key)),
      title(std::move(title)),
      contents(std::move(contents)),
      duration(duration),
      renewTime(renewTime),
      isTest(isTest) {}

std::string PushData::SaveToJson() const { return engine::DumpJson(engine::WriteJson(*this)); }

}  // namespace Vorlin::Module::Core
