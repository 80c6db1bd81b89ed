#pragma once
// StillImageController: switches the still pictures of a FlashObject by key. Its list holds every
// StillImage of the object's tree, inactive ones included, in tree order, collected at creation
// (or at the first operation when that comes earlier). Keys compare exactly.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "scene/flash/still_image.h"

#include <string>
#include <vector>

class StillImageController : public engine::Component {
 public:
  std::vector<engine::Ref<StillImage>> images;

  // Every picture with this key on, every other one off; the last match, or null.
  StillImage* Show(const std::string& imgKey);
  // The pictures with this key off; the others keep their state.
  void Hide(const std::string& imgKey);
  void HideAll();

  static void Reflect(engine::TypeBuilder<StillImageController>& t);

 protected:
  void OnCreate() override;

 private:
  void EnsureCollected();
  bool _collected = false;
};
