/*
 * Registers the bounds, test log, tester, memo and sample scene types with the engine's registry,
 * each under its class name.
 */
#include "core/util/test_log.h"
#include "core/util/tester_utils.h"
#include "core/util/visual_bounds.h"

void RegisterCoreBoundsAndAidTypes() {
  engine::Registry::Register<VisualBounds>("VisualBounds");
  engine::Registry::Register<TestLog>("TestLog");
  engine::Registry::Register<TesterUtils>("TesterUtils");
  engine::Registry::Register<InspectorMemo>("InspectorMemo");
  engine::Registry::Register<SampleScene>("SampleScene");
}
