#pragma once
// AnimationCurve: a value over time, given by keys with in and out tangents and evaluated with
// cubic Hermite segments between neighbouring keys, as authored curves are. Before the first key
// and after the last the end values hold. Keys are kept sorted by time.
//
// As scene data (a registered struct, see RegisterObjectTypes):
//   "moveCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
//                          {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]}
// An infinite tangent on either side of a segment makes it a step (the left key's value holds).
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving it

  template <class Builder>
  static void Reflect(Builder& t) {
    t.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
  }
};

class AnimationCurve {
 public:
  // Unsorted keys as scene data wrote them are sorted on the first Evaluate.
  std::vector<Keyframe> keys;

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}
  // A straight line between two points, tangents set to its slope.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // The same two points with flat tangents: eases in and out.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // 0 without keys; the key's value with one.
  float Evaluate(float time) const;

  template <class Builder>
  static void Reflect(Builder& t) {
    t.Field("keys", &AnimationCurve::keys);
  }
};

}  // namespace engine
