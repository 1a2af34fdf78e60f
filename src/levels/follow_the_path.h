// Moves its object along a Catmull-Rom curve through way points at a speed in
// percent of the whole path per second. A dance enemy that reaches the end of
// a non-looping path has escaped: it leaves the field and the pass counters rise.
#pragma once

#include <vector>

#include "levels/catmull_rom.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace ng {

class FollowThePath : public Behaviour {
 public:
  NG_CLONEABLE(FollowThePath)

  std::vector<Ref<SceneObject>> path;  // way points, set by the sender
  float speed = 0;                     // percent of the path per second
  bool rotationByPath = false;         // turn the up axis along the curve
  bool loop = false;                   // start over at the end instead of leaving
  float currentPathPercent = 0;        // 0 at the first way point, 1 at the last
  std::vector<Vector3> pathPositions;  // way-point positions taken by SetPath
  bool movingIsActive = false;

  // Takes the way points' world positions and puts the object at the start;
  // its rotation is left alone.
  void SetPath();
  // What a sender does: path, speed and loop set, path rotation off, SetPath.
  void Follow(const std::vector<Ref<SceneObject>>& wayPoints, float pathSpeed, bool looping);
  // The copy a sender flies next: from the pool when `pooled`, else a new copy
  // at the template's own placement; nullptr without a template. Inactive
  // from the pool, active otherwise.
  static SceneObject* TakeCopy(const SceneObject* tmpl, bool pooled);
  // The curve through pathPositions.
  const CatmullRom& curve() const { return curve_; }

 protected:
  void Update() override;

 private:
  // End of a non-looping path.
  void Escape();

  CatmullRom curve_;
};

}  // namespace ng
