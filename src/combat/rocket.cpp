/*
 * Runs a missile from activation to explosion, and the ice a snow rocket leaves behind. OnEnable
 * resets the speed and starts the fuse; the fuse and enemy contact both lead to ExplosionDamage,
 * which passes each enemy caught to HitEnemy. There a snow rocket slows an on-screen enemy and has
 * PutIce attach one ice object, whose own timer later calls Melt to raise that enemy's speed
 * again.
 */
#include "combat/rocket.h"

#include <string>

#include "combat/bullets_follow.h"
#include "combat/enemy.h"
#include "levels/follow_the_path.h"
#include "platform/core/objects.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/time/clock.h"

namespace ng {

namespace {

// Enemies at or above this height are still off screen: a snow rocket damages
// them instead of slowing them.
constexpr float kAboveScreenY = 8.0f;
constexpr float kFuseSeconds = 1.4f;
constexpr float kSnowFuseSeconds = 0.8f;
constexpr float kIceScale = 0.2f;

bool Contains(const std::string& text, const char* fragment) { return text.find(fragment) != std::string::npos; }

int IceCount(const SceneObject& enemy) {
  int n = 0;
  for (int i = 0; i < enemy.childCount(); ++i)
    if (Contains(enemy.GetChild(i)->name(), "Snowflake")) ++n;
  return n;
}

}  // namespace

bool Rocket::IsSnow() const { return Contains(gameObject()->name(), "SnowSlow"); }

void Rocket::OnEnable() {
  // A reactivated rocket still holds the speed of its last flight, so it is reset here.
  speed = startingSpeed;
  StartRoutine(FuseCor());
}

Routine Rocket::FuseCor() {
  co_await Wait(IsSnow() ? kSnowFuseSeconds : kFuseSeconds);
  ExplosionDamage(attackRange);
}

void Rocket::Update() {
  const float dt = Time::deltaTime();
  // The test comes before the addition, so the last step may pass maxSpeed: 9.9 with a limit of
  // 10, acceleration 20 and dt 0.02 becomes 10.3.
  if (speed < maxSpeed) speed += acceleration * dt;
  transform()->Translate(Vector3::up() * (speed * dt));
}

void Rocket::OnTriggerEnter2D(Collider2D& other) {
  const SceneObject& o = *other.gameObject();
  if (o.CompareTag("Enemy") || o.CompareTag("EnemyCrash")) ExplosionDamage(attackRange);
}

void Rocket::ExplosionDamage(float radius) {
  const Vector3 centre = transform()->position();
  // Hits may end enemies (and spawn effects) while we go through the list.
  std::vector<Ref<Collider2D>> hits;
  for (Collider2D* c : Physics2D::OverlapCircleAll(Vector2{centre.x, centre.y}, radius)) hits.emplace_back(c);
  for (const Ref<Collider2D>& c : hits) {
    if (!c) continue;
    SceneObject& o = *c->gameObject();
    if (o.CompareTag("Enemy"))
      HitEnemy(o, false);
    else if (o.CompareTag("EnemyCrash"))
      HitEnemy(o, true);
  }
  Instantiate(explosionVFX.get(), transform()->position(), transform()->rotation());
  gameObject()->SetActive(false);
}

void Rocket::HitEnemy(SceneObject& enemy, bool crash) {
  if (IsSnow() && enemy.transform()->position().y < kAboveScreenY) {
    if (IceCount(enemy) == 0) PutIce(enemy);
    // Every snow hit slows again, iced or not.
    if (crash) {
      if (auto* body = enemy.GetComponent<Rigidbody2D>()) body->SetVelocity(body->velocity() * slowRate);
    } else if (auto* path = enemy.GetComponent<FollowThePath>()) {
      // Factors multiply: at slowRate 0.5, two hits take a speed of 4 to 2 and then 1, while the
      // single ice doubles it only once, to 2.
      path->speed *= slowRate;
    }
    return;
  }
  if (auto* e = enemy.GetComponent<Enemy>(); e && e->health > 0) {
    CombatTally::Scope scope(firedBy);
    e->GetDamage(damage);
  }
}

void Rocket::PutIce(SceneObject& enemy) {
  auto* block = GetComponent<IceBlock>();
  if (!block) return;
  SceneObject* ice = Instantiate(block->iceEffect.get(), &enemy);
  if (!ice) return;
  ice->transform()->SetLocalScale({kIceScale, kIceScale, kIceScale});
  ice->transform()->SetLocalPosition(Vector3::zero());
  // Copies the rocket's snowTime now, so the ice no longer depends on the rocket, which is
  // deactivated after the explosion.
  if (auto* melt = ice->GetComponent<destroyMe>()) melt->deathtimer = snowTime;
}

void destroyMe::Update() {
  timer += Time::deltaTime();
  if (timer >= deathtimer) Melt();
}

void destroyMe::Melt() {
  if (SceneObject* enemy = gameObject()->parent()) {
    if (enemy->CompareTag("Enemy")) {
      if (auto* path = enemy->GetComponent<FollowThePath>()) {
        // A nearly stopped path follower restarts from 5, so it leaves at 10; a speed of 2 simply
        // becomes 4.
        if (path->speed <= 0.1f) path->speed = 5.0f;
        path->speed *= 2;
      }
    } else if (enemy->CompareTag("EnemyCrash")) {
      if (auto* body = enemy->GetComponent<Rigidbody2D>()) {
        Vector2 v = body->velocity();
        // Doubling a standstill would do nothing, so anything not falling faster than 0.1 is first
        // set to 0.1 downwards; a v.y of 0 ends at -0.2.
        if (v.y >= -0.1f) v = {v.x, -0.1f};
        body->SetVelocity(v * 2);
      }
    }
  }
  if (const auto* homing = GetComponent<BulletsFollow>(); homing && homing->Boom)
    Instantiate(homing->Boom.get(), transform()->position(), Quaternion::identity());
  DestroyImmediate(gameObject());
}

}  // namespace ng
