/*
 * Resolves what a shot does on contact and how it ends. OnTriggerEnter2D sorts the target by tag,
 * and one helper per enemy kind applies damage inside a CombatTally::Scope so that it is credited
 * to firedBy. Contact, FixedUpdate's checks and the end of the battle all lead to Destruction.
 * Shurikens share state with their WeaponShooting: its _listBoomer must be emptied there before it
 * throws again.
 */
#include "combat/projectile.h"

#include <string>

#include "combat/boomer_suriken.h"
#include "combat/bullets_follow.h"
#include "combat/direct_moving.h"
#include "combat/enemy.h"
#include "combat/player.h"
#include "combat/weapon_shooting.h"
#include "flow/battle_state.h"
#include "platform/core/objects.h"
#include "platform/physics/collider_2d.h"
#include "platform/time/tween.h"

namespace ng {

namespace {

// Crash enemies at or above this height are still off screen and take no damage.
constexpr float kAboveScreenY = 8.0f;
constexpr float kSquashSeconds = 0.1f;

}  // namespace

void Projectile::OnTriggerEnter2D(Collider2D& other) {
  SceneObject& target = *other.gameObject();
  if (enemyBullet) {
    if (!target.CompareTag("Player")) return;
    if (Player::instance) Player::instance->GetDamage(damage);
    if (destroyedByCollision) Destruction();
    return;
  }
  if (target.CompareTag("Enemy"))
    HitDanceEnemy(target);
  else if (target.CompareTag("EnemyCrash"))
    HitCrashEnemy(target);
}

void Projectile::HitDanceEnemy(SceneObject& target) {
  if (auto* enemy = target.GetComponent<Enemy>()) {
    // An enemy at zero health takes no more damage, yet the shake and squash below still play.
    if (enemy->health > 0) {
      CombatTally::Scope scope(firedBy);
      enemy->GetDamage(damage);
    }
    DOShakePosition(target.transform(), 0.05f, Vector3{0, 0.05f, 0}, 10, 90);
    Squash(*enemy, 0.6f);
  }
  if (destroyedByCollision) Destruction();
}

void Projectile::HitCrashEnemy(SceneObject& target) {
  if (target.transform()->position().y < kAboveScreenY) {
    if (auto* enemy = target.GetComponent<Enemy>()) {
      if (enemy->health > 0) {
        CombatTally::Scope scope(firedBy);
        enemy->GetDamage(damage);
      }
      Squash(*enemy, 0.5f);
    }
  }
  // Outside the height test: at y 9 the enemy takes no damage, but a destroyedByCollision shot
  // still ends.
  if (destroyedByCollision) Destruction();
}

void Projectile::Squash(Enemy& enemy, float factor) {
  if (enemy.isHurt) return;
  enemy.isHurt = true;
  Transform* t = enemy.transform();
  const Vector3 scale = t->localScale();
  // The tweens outlive this call, so their callbacks hold a Ref and check it: the enemy may be
  // gone 0.1 s later.
  Ref<Enemy> hurt(&enemy);
  DOScale(t, scale * factor, kSquashSeconds).OnComplete([hurt, scale] {
    if (!hurt) return;
    hurt->isHurt = false;
    DOScale(hurt->transform(), scale, kSquashSeconds).OnComplete([hurt, scale] {
      if (!hurt) return;
      hurt->transform()->SetLocalScale(scale);
      hurt->isHurt = false;
    });
  });
}

void Projectile::FixedUpdate() {
  if (!GateIsActive()) {
    Destruction();
    return;
  }
  if (!shuriken_(*gameObject())) return;
  const auto* boomer = GetComponent<BoomerSuriken>();
  const auto* mover = GetComponent<DirectMoving>();
  // isBack is required because a shuriken starts at its muzzle, where the height test already
  // holds; without it the throw would end at once.
  if (boomer && boomer->urmoon && mover && mover->isBack &&
      transform()->position().y <= boomer->urmoon->transform()->position().y)
    Destruction();
}

void Projectile::Destruction() {
  if (shuriken_(*gameObject())) {
    const auto* boomer = GetComponent<BoomerSuriken>();
    // The muzzle's parent is taken as the weapon object; if a link in this chain is absent, the
    // list stays as it is.
    SceneObject* weapon = boomer && boomer->urmoon ? boomer->urmoon->parent() : nullptr;
    if (auto* shooting = weapon ? weapon->GetComponent<WeaponShooting>() : nullptr) shooting->_listBoomer.clear();
  }
  if (const auto* homing = GetComponent<BulletsFollow>(); homing && homing->Boom)
    Instantiate(homing->Boom.get(), transform()->position(), Quaternion::identity());
  if (isPooled)
    gameObject()->SetActive(false);
  else
    Destroy(gameObject());
}

}  // namespace ng
