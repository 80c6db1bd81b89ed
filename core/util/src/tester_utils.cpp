/*
 * Applies the gameSpeed field to the engine's time scale when OnValidate runs, and exposes the
 * tester's and the memo's members to reflection.
 */
#include "core/util/tester_utils.h"

#include "engine/time.h"

void TesterUtils::OnValidate() { engine::Time::SetTimeScale(gameSpeed); }

void TesterUtils::Reflect(engine::TypeBuilder<TesterUtils>& t) {
  t.Field("gameSpeed", &TesterUtils::gameSpeed).Method("OnValidate", &TesterUtils::OnValidate);
}

void InspectorMemo::Reflect(engine::TypeBuilder<InspectorMemo>& t) { t.Field("memo", &InspectorMemo::memo); }
