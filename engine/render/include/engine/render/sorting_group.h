#pragma once
// SortingGroup: everything rendered on its object and below it sorts as one unit at the
// group's layer and order; inside, renderers sort among themselves (sorting.h).
#include "engine/component.h"
#include "engine/reflect.h"

#include <string>

namespace engine {

class SortingGroup : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  int SortingLayerRank() const;
  static void Reflect(TypeBuilder<SortingGroup>& t);
};

}  // namespace engine
