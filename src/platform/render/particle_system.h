// A particle effect as game code sees it: played for `duration` seconds of
// scaled game time (forever when looping); particles emitted last live on for
// `startLifetime` after emission stops. State is read from the game clock, so
// a time scale of 0 holds the effect where it is.
#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace ng {

class ParticleSystem final : public Component {
 public:
  ParticleSystem() = default;
  // A copy keeps the settings and starts stopped.
  ParticleSystem(const ParticleSystem& o);
  NG_CLONEABLE(ParticleSystem)

  // Starts from the beginning unless already playing; with children, every
  // particle system below this object too. Needs an active object.
  void Play(bool withChildren = true);
  // Ends emission; emitted particles live out their lifetime.
  void Stop(bool withChildren = true);
  // Removes the emitted particles; a playing effect keeps emitting.
  void Clear(bool withChildren = true);

  // Emitting: played, not stopped, within the duration or looping.
  bool isPlaying() const;
  // Emitting, or particles still alive.
  bool IsAlive() const;
  // Seconds played in the current cycle (0 when stopped).
  float time() const;

  // Scaled game times of the emission, for drawing: particles leave from
  // `start` until `end` (infinite while looping); those emitted before
  // `cleared` are gone. Nullopt when not played since the last activation.
  struct Emission {
    float start, end, cleared;
  };
  std::optional<Emission> emission() const;

  // Seconds of one cycle.
  float duration = 1;
  bool loop = false;
  // Plays whenever the object becomes active in the hierarchy.
  bool playOnAwake = true;
  // Seconds a particle lives.
  float startLifetime = 1;
  Color startColor = Color::white();

 protected:
  void OnHierarchyActivated() override;
  void OnHierarchyDeactivated() override;

 private:
  void PlaySelf();
  void StopSelf();
  void ClearSelf();
  // Scaled time when emission ends (or ended).
  float EmissionEnd() const;

  bool played_ = false;
  bool stopped_ = false;
  float playStart_ = 0;
  // Scaled time of the Stop call.
  float stopTime_ = 0;
  // Particles emitted before this time were cleared.
  float clearTime_ = 0;
};

}  // namespace ng
