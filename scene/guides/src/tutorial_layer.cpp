/*
 * Puts the listed objects on the show layer when enabled and on the default layer, whatever layer
 * they had before, when disabled; empty references are skipped.
 */
#include "scene/guides/tutorial_layer.h"

#include "core/vorlin_extension_method.h"
#include "engine/game_object.h"

void TutorialLayer::OnEnable() { SetLayers(SHOW_LAYER); }

void TutorialLayer::OnDisable() { SetLayers(DEFAULT_LAYER); }

void TutorialLayer::SetLayers(const char* layer) {
  for (const auto& target : showTargetList)
    if (engine::GameObject* g = target.Get()) VorlinExtensionMethod::SetLayer(g, layer);
}

void TutorialLayer::Reflect(engine::TypeBuilder<TutorialLayer>& t) {
  t.Field("showTargetList", &TutorialLayer::showTargetList);
}
