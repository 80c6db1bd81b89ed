/*
 * Gives Renderer and SortingGroup their sorting rank and lists their fields for reflection.
 */
#include "engine/render/renderer.h"

#include "engine/render/sorting.h"
#include "engine/render/sorting_group.h"

namespace engine {

// Looked up by name on every call, so a changed sortingLayerName counts from the next frame's
// sort.
int Renderer::SortingLayerRank() const { return sorting_layer::Rank(sortingLayerName); }

void Renderer::Reflect(TypeBuilder<Renderer>& t) {
  t.Field("sortingLayerName", &Renderer::sortingLayerName)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("maskInteraction", &Renderer::maskInteraction);
}

int SortingGroup::SortingLayerRank() const { return sorting_layer::Rank(sortingLayerName); }

void SortingGroup::Reflect(TypeBuilder<SortingGroup>& t) {
  t.Field("sortingLayerName", &SortingGroup::sortingLayerName).Field("sortingOrder", &SortingGroup::sortingOrder);
}

}  // namespace engine
