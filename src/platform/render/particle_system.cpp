/*
 * Keeps a particle effect as a few time stamps on the scaled game clock and works out its state
 * from them on demand; no particle is stored here. Play, Stop and Clear choose the systems to act
 * on through one helper, which runs the per-system step on each. The queries rest on EmissionEnd,
 * which turns the flags and stamps into a single end time.
 */
#include "platform/render/particle_system.h"

#include <cmath>
#include <limits>

#include "platform/core/scene_object.h"
#include "platform/time/clock.h"

namespace ng {

namespace {

template <class F>
void ForSystems(ParticleSystem& self, bool withChildren, F f) {
  if (!withChildren) {
    f(self);
    return;
  }
  for (ParticleSystem* ps : self.gameObject()->GetComponentsInChildren<ParticleSystem>()) f(*ps);
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Component(o),
      duration(o.duration),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      startLifetime(o.startLifetime),
      startColor(o.startColor) {}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(*this, withChildren, [](ParticleSystem& ps) { ps.PlaySelf(); });
}
void ParticleSystem::Stop(bool withChildren) {
  ForSystems(*this, withChildren, [](ParticleSystem& ps) { ps.StopSelf(); });
}
void ParticleSystem::Clear(bool withChildren) {
  ForSystems(*this, withChildren, [](ParticleSystem& ps) { ps.ClearSelf(); });
}

void ParticleSystem::PlaySelf() {
  if (!gameObject()->activeInHierarchy() || isPlaying()) return;
  played_ = true;
  stopped_ = false;
  playStart_ = Time::time();
  // Moving the clear time up to the new start drops what the previous run emitted.
  clearTime_ = playStart_;
}

void ParticleSystem::StopSelf() {
  // Once emission has run out, a late Stop must not count: stopTime_ would replace the earlier end
  // and lengthen the tail.
  if (!isPlaying()) return;
  stopped_ = true;
  stopTime_ = Time::time();
}

void ParticleSystem::ClearSelf() {
  if (played_) clearTime_ = Time::time();
}

float ParticleSystem::EmissionEnd() const {
  if (stopped_) return stopTime_;
  if (loop) return std::numeric_limits<float>::infinity();
  return playStart_ + duration;
}

bool ParticleSystem::isPlaying() const { return played_ && Time::time() < EmissionEnd(); }

bool ParticleSystem::IsAlive() const {
  if (!played_) return false;
  float end = EmissionEnd();
  float now = Time::time();
  // Started at 10 with duration 1 and lifetime 1, emission ends at 11 and the effect lives until
  // 12. A Clear at 11.5 ends it at once, since 11 is not after the clear time.
  return now < end || (end > clearTime_ && now < end + startLifetime);
}

float ParticleSystem::time() const {
  if (!isPlaying()) return 0;
  float elapsed = std::max(0.0f, Time::time() - playStart_);
  return loop && duration > 0 ? std::fmod(elapsed, duration) : elapsed;
}

std::optional<ParticleSystem::Emission> ParticleSystem::emission() const {
  if (!played_) return std::nullopt;
  return Emission{playStart_, EmissionEnd(), clearTime_};
}

void ParticleSystem::OnHierarchyActivated() {
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnHierarchyDeactivated() {
  played_ = false;
  stopped_ = false;
}

}  // namespace ng
