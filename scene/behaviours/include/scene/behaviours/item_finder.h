#pragma once
// ItemFinder: while none of the wanted items is on screen, a left or a right arrow points to the
// side where they are.
//
// At creation both arrows go off and the half width of the view is taken from the screen's
// aspect (capped at the widest ratio the game supports) and the main camera's orthographic size.
// Each frame while playing, an item is on screen when its world x lies strictly inside that half
// width around 0 (the shelf's camera stays at the origin). Any item on screen switches both
// arrows off; otherwise an item beyond the left edge switches the left arrow on and one beyond
// the right edge the right arrow (an arrow that is on stays on). No items change nothing.
//
// Scene-data fields: "_correctTargetList", "_arrowType", "rightArrow", "leftArrow",
// "_limitScreenHorizontal", "_playing". Operations bound by name: Play, Pause, Stop, Clear,
// ActiveArrow (the arrow type's number).
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/reflect.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"

#include <vector>

class FindTarget;

class ItemFinder : public engine::Component {
 public:
  enum class ArrowType { None = 0, Left = 1, Right = 2 };

  engine::Ref<engine::GameObject> rightArrow;
  engine::Ref<engine::GameObject> leftArrow;

  // Items are listed by their UI rectangles; a shelf button or a FindTarget stands for the
  // rectangle of its object. Add does not check for doubles, and Remove takes out one entry.
  void Add(engine::ui::UIRect* target);
  void Add(FindTarget* target);
  void Add(engine::ui::Button* target);
  void Remove(engine::ui::UIRect* target);
  void Remove(FindTarget* target);
  void Remove(engine::ui::Button* target);
  // Both arrows off, no items.
  void Clear();

  void Play() { _playing = true; }
  // Stops following the items; the arrows stay as they are.
  void Pause() { _playing = false; }
  // Stops following the items and switches both arrows off.
  void Stop();
  // Right or Left switches that arrow on (the other stays as it is); None switches both off.
  void ActiveArrow(ArrowType type);

  bool IsPlaying() const { return _playing; }
  float LimitScreenHorizontal() const { return _limitScreenHorizontal; }
  const std::vector<engine::Ref<engine::ui::UIRect>>& Targets() const { return _correctTargetList; }

  static void Reflect(engine::TypeBuilder<ItemFinder>& t);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void AddRect(engine::ui::UIRect* rect, const engine::Component* from);
  void RemoveRect(engine::ui::UIRect* rect);
  static void SetOn(const engine::Ref<engine::GameObject>& arrow, bool on);

  std::vector<engine::Ref<engine::ui::UIRect>> _correctTargetList;
  ArrowType _arrowType = ArrowType::None;  // kept for scene data; nothing reads it
  float _limitScreenHorizontal = 0;
  bool _playing = false;
};

// A marker for the items an ItemFinder looks for; it holds nothing.
class ItemFinderTarget : public engine::Component {};
