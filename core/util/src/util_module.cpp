/*
 * Registers Util with the engine's type registry under the name "Util".
 */
#include "core/util/util_module.h"

#include "core/util/util.h"
#include "engine/reflect.h"

void RegisterCoreUtilTypes() { engine::Registry::Register<Util>("Util"); }
