#pragma once
// Loading: the process-wide loading overlay. Parties that want it shown either call Show/Hide, or
// register an id and remove it again; the overlay goes when the last id is removed, on Hide, or
// with the scene it was made in (it is an ordinary scene object, not kept across loads).
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/resources.h"

class Loading {
 public:
  static constexpr const char* TEMPLATE_PATH = "Loading";

  // Who wants the overlay now.
  static inline std::vector<std::string> loading_ids;
  // The overlay shown now; tests false once it is gone (destroyed with its scene included).
  static inline engine::Ref<engine::GameObject> currentLoadingObject;

  // The overlay template, loaded on first use and kept for the life of the process.
  static std::shared_ptr<const engine::Template> Template();

  // Shows the overlay unless one is shown already.
  static void Show();
  // Forgets every id and removes the overlay.
  static void Hide();
  static void AddLoadingId(const std::string& id);
  static void RemoveLoadingId(const std::string& id);

 private:
  static void CreateNewLoadingImg();
  static void DestroyCurrentLoadingImg();

  static inline std::shared_ptr<const engine::Template> _template;
};
