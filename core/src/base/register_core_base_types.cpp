/*
 * Registers the language enum, under the names Korean and English, and the ResourceManager type
 * for reflection.
 */
#include "core/core_types.h"
#include "core/resource_manager.h"
#include "engine/reflect.h"

void RegisterCoreBaseTypes() {
  engine::Registry::RegisterEnum<ELanguage>("ELanguage",
                                            {{"Korean", ELanguage::Korean}, {"English", ELanguage::English}});
  engine::Registry::Register<ResourceManager>("ResourceManager");
}
