/*
 * Describes the three fields of OriginTransform for reflection and, when RegisterCoreToolkitTypes
 * is called, registers the type by name.
 */
#include "core/origin_transform.h"

void OriginTransform::Reflect(engine::TypeBuilder<OriginTransform>& t) {
  t.Field("position", &OriginTransform::position)
      .Field("scale", &OriginTransform::scale)
      .Field("eulerAngles", &OriginTransform::eulerAngles);
}

void RegisterCoreToolkitTypes() { engine::Registry::Register<OriginTransform>("OriginTransform"); }
