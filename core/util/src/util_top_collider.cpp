// The topmost collider at a point, for picks that care what is drawn on top.
#include <limits>

#include "core/util/util.h"
#include "core/util/visual_bounds.h"
#include "engine/render/sorting_group.h"

engine::Collider* Util::GetTopCollider(const std::vector<engine::Collider*>& colliders, engine::Vec3 point) {
  engine::Collider* best = nullptr;
  int bestLayer = std::numeric_limits<int>::min();
  int bestOrder = std::numeric_limits<int>::min();
  bool bestIsVisual = false;
  for (engine::Collider* collider : colliders) {
    if (!collider) continue;
    const auto* group = collider->GetComponent<engine::SortingGroup>();
    const int layer = group ? group->SortingLayerRank() : 0;
    const int order = group ? group->sortingOrder : 0;
    const auto* bounds = collider->GetComponent<VisualBounds>();
    const bool isVisual = bounds && bounds->Contains(point);
    const bool above = layer > bestLayer || (layer == bestLayer && order > bestOrder);
    // A hit on what is drawn beats any collider that is not; among equals, the higher one wins.
    const bool wins = isVisual ? (!bestIsVisual || above) : (!bestIsVisual && above);
    if (!wins) continue;
    best = collider;
    bestLayer = layer;
    bestOrder = order;
    bestIsVisual = isVisual;
  }
  return best;
}
