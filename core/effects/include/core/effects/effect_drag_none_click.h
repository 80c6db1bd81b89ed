#pragma once
// Effect_DragNoneClick: the drag trail of Effect_Drag behind its own object instead of the
// pointer (a piece that moves by itself). Particles go under parentTrans and sort at zOrder; the
// movement is measured in world units. Play and Stop switch it. Stopped time adds up (a Play
// does not reset it), and once it reaches EXPIRE_TIME the object is removed, also when it never
// played.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/reflect.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

class Effect_DragNoneClick : public engine::Component {
 public:
  static constexpr float EXPIRE_TIME = 3;

  std::shared_ptr<const engine::Sprite> curSprite;
  engine::Color color = engine::Color::White();
  float scale = 1;
  int zOrder = 0;
  engine::Ref<engine::Transform> parentTrans;  // parent of the particles; none puts them at the root
  bool autoPlay = false;
  float afterStopTimer = 0;
  int distanceValue = 0;
  engine::Vec3 beginPosition;  // the previous position; (0, 0, 0) until the first
  float interval = 0.2f;
  bool createStatus = false;
  bool isPlaying = false;

  void Play() { isPlaying = true; }
  void Stop() { isPlaying = false; }

  static void Reflect(engine::TypeBuilder<Effect_DragNoneClick>& t);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Ref<engine::GameObject>> _particles;  // still flying, wherever they live
};
