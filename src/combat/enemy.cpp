/*
 * Runs an enemy's life from activation to its end. Awake stores the full health, and each
 * activation refills from it, makes a new bar and may start the single shot. Both damage methods
 * lower the health, book the damage in the tally and, at zero or below, count the kill and then
 * call Destruction. Effects, coins and pooled shots come from the shared pool, and a pooled enemy
 * is itself switched off for reuse instead of destroyed.
 */
#include "combat/enemy.h"

#include <algorithm>
#include <string>

#include "combat/combat_tally.h"
#include "combat/enemy_homing_projectile.h"
#include "combat/light_ray_self_crl.h"
#include "combat/pooling_controller.h"
#include "combat/projectile.h"
#include "combat/scattering_projectiles_creator.h"
#include "combat/visual_effect.h"
#include "flow/battle_state.h"
#include "flow/game_controller.h"
#include "frontend/sound_manager.h"
#include "levels/enemy_weave_ctrl.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/time/clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace ng {

namespace {

// Gives null without a pool or a template, so callers have to check. They also set the position
// and switch the object on themselves.
SceneObject* FromPool(const SceneObject* tmpl) {
  if (!PoolingController::instance || !tmpl) return nullptr;
  return PoolingController::instance->GetPoolingObject(tmpl, nullptr);
}

// Tints an effect and its "Fragment-Triangle" child through "_TintColor".
void TintEffect(SceneObject* effect, Color color) {
  if (auto* r = effect->GetComponent<Renderer>()) r->material().SetColor("_TintColor", color);
  if (SceneObject* fragment = effect->Find("Fragment-Triangle"))
    if (auto* r = fragment->GetComponent<Renderer>()) r->material().SetColor("_TintColor", color);
}

}  // namespace

void Enemy::Awake() {
  // Must be stored before the first damage, because OnEnable restores health from it each time a
  // pooled enemy returns.
  startingHealth = health;
  if (SceneObject* canvas = FindWithTag("HPCanvas")) hpBarCanvas = canvas->GetComponent<Canvas>();
}

void Enemy::OnEnable() {
  health = startingHealth;
  if (hpBarCanvas) {
    // A reused enemy may still hold the bar of its last life; it is removed before a new one is
    // made, so the canvas does not keep both.
    if (hpBar) DestroyImmediate(hpBar.get());
    SceneObject* canvas = hpBarCanvas->gameObject();
    if (SceneObject* slider = canvas->Find("Slider")) {
      hpBar = Instantiate(slider, canvas);
      hpBar->SetName(gameObject()->name());
    }
  }
  SetBarValue(static_cast<float>(startingHealth));
  if (Projectile && shotChance > 0) StartRoutine(ActivateShooting());
}

void Enemy::FixedUpdate() {
  // The bar lives under the canvas and not under the enemy, so it has to be moved along by hand,
  // half a unit above.
  if (hpBar) hpBar->transform()->SetPosition(transform()->position() + Vector3{0, 0.5f, 0});
  // An enemy left over while no gate is active removes itself, but only while both endless
  // counters are zero. This path gives no score, coin or kill.
  if (!GateIsActive() && EnemyWeaveCtrl::killInEndless == 0 && EnemyWeaveCtrl::DestroyCountEndless == 0) {
    NG_LOG(Error, "---SelfClear---");
    DestroyImmediate(gameObject());
  }
}

void Enemy::GetDamage(int damage) {
  PlaySoundIfAny("ehurt");
  ShowHpBar();
  health -= damage;
  CombatTally::RecordDamage(damage);
  if (health <= 0) {
    // The kill is counted first because Destruction destroys or switches off this object.
    CrashTypeThenAddKillCount();
    Destruction();
  }
  // The bar shows a fraction: 30 of 40 health gives 0.75. The casts keep the division from being
  // an integer one, which would give 0.
  SetBarValue(static_cast<float>(health) / static_cast<float>(startingHealth));
}

void Enemy::GetIndestructibleDamage(float frequency, int damage, SceneObject* weapon) {
  PlaySoundIfAny(weapon ? "light" : "ehurt");
  ShowHpBar();
  // Limits the damage only; the sound and the bar above react to every call. The time is kept per
  // enemy, so several rays on it share one limit: after a hit at 10.0 with frequency 0.5, the next
  // must come later than 10.5.
  if (Time::time() <= nextRayDamage) return;
  health -= damage;
  CombatTally::RecordDamage(damage);
  if (health <= 0) {
    // The arc lets go of this enemy now, not at its next upkeep.
    if (auto* arc = weapon ? weapon->GetComponent<LightRaySelfCrl>() : nullptr) arc->transforms[1] = nullptr;
    CrashTypeThenAddKillCount();
    Destruction();
  } else {
    if (SceneObject* spark = FromPool(hitRayEffect.get())) {
      spark->transform()->SetPosition(transform()->position());
      spark->SetParent(gameObject());
      spark->SetActive(true);
    }
    // Set only when the enemy survives, counting from the accepted hit; ignored calls do not push
    // it back.
    nextRayDamage = Time::time() + frequency;
  }
  SetBarValue(static_cast<float>(health) / static_cast<float>(startingHealth));
}

void Enemy::ShowHpBar() {
  // Stopping the old display keeps its pending switch-off from hiding the bar early. An inactive
  // enemy starts no new one.
  StopRoutine(shp);
  if (gameObject()->activeInHierarchy()) shp = StartRoutine(ShowHpBarCor());
}

Routine Enemy::ShowHpBarCor() {
  if (hpBar) hpBar->SetActive(true);
  co_await Wait(1.0f);
  if (hpBar) hpBar->SetActive(false);
}

void Enemy::CrashTypeThenAddKillCount() {
  if (!CompareTag("EnemyCrash") && !CompareTag("Enemy")) return;
  EnemyWeaveCtrl::PlayerKillCount += 1;
  // PlayerKillCount rises in both modes; endless play also keeps its own count, and the text shows
  // the count of the current mode. Without a controller the kill is still counted.
  if (GameController* gc = GameController::instance.get()) {
    const bool endless = gc->gameType == GameType::Endless;
    if (endless) EnemyWeaveCtrl::killInEndless += 1;
    if (gc->killCountText)
      gc->killCountText->text = GameController::Kill + ":" +
                                std::to_string(endless ? EnemyWeaveCtrl::killInEndless : EnemyWeaveCtrl::PlayerKillCount);
  }
  NG_LOG(Info, "Enemy == " + gameObject()->name() +
                   " PlayerKillCount == " + std::to_string(EnemyWeaveCtrl::PlayerKillCount));
}

// The effect and the coin are placed at the enemy's position, so they come before it is destroyed
// or switched off.
void Enemy::Destruction() {
  if (hpBar) Destroy(hpBar.get());
  GameController* gc = GameController::instance.get();
  if (gc) gc->AddScore(scoreReward);
  PlayDestructionEffect(Random::Range(0, 10));
  // The chance is in percent: at 25, a random value below 0.25 drops a coin.
  if (gc && Random::value() < static_cast<float>(gc->chanceForCoin) / 100.0f) {
    if (SceneObject* coin = FromPool(gc->coinTemplate.get())) {
      coin->transform()->SetPosition(transform()->position());
      coin->SetActive(true);
    }
  }
  PlaySoundIfAny("explosion");
  if (!isPooled) {
    Destroy(gameObject());
    return;
  }
  // A pooled enemy stays a valid object after its end, so its list entry is erased here. Entries
  // of destroyed enemies may stay, and FindNearestEnemy skips empty ones.
  auto& list = EnemyWeaveCtrl::_enemyList;
  auto it = std::find_if(list.begin(), list.end(), [this](const Ref<SceneObject>& e) { return e.get() == gameObject(); });
  if (it != list.end()) list.erase(it);
  gameObject()->SetActive(false);
}

void Enemy::PlayDestructionEffect(int r) {
  // Entry 1 is the effect template, so a shorter list or an empty entry means no effect.
  if (destructionVFX.size() < 2 || !destructionVFX[1]) return;
  SceneObject* tmpl = destructionVFX[1].get();
  auto* mesh = GetComponent<MeshRenderer>();
  // The effect takes the enemy's own glow colour; without a mesh the default colour is used.
  const Color emission = mesh ? mesh->sharedMaterial()->GetColor("_EmissionColor") : Color{};
  const VisualEffect* vfx = tmpl->GetComponent<VisualEffect>();
  if (vfx && vfx->isPooled) {
    SceneObject* effect = FromPool(tmpl);
    if (!effect) return;
    // Three times in ten the pooled effect keeps the tint of its last use.
    if (r <= 6) {
      TintEffect(effect, emission);
      NG_LOG(Error, "--- --- new");
    }
    effect->transform()->SetPosition(transform()->position());
    effect->SetActive(true);
    return;
  }
  SceneObject* effect = Instantiate(tmpl, transform()->position(), Quaternion::identity());
  // A fresh copy is tinted only for the tag "Enemy", whereas the pooled branch does not look at
  // the tag.
  if (effect && CompareTag("Enemy")) TintEffect(effect, emission);
}

// Writes to the template, so copies made from it later carry the damage. The scattering kind needs
// one step more: its template is a creator, and the damage belongs to the projectile that creator
// holds.
void Enemy::SetProjectileDamage(int damageNum) {
  if (!Projectile) return;
  switch (projectileType) {
    case ProjectileType::Enemy_Straight_P:
      if (auto* p = Projectile->GetComponent<ng::Projectile>()) p->damage = damageNum;
      break;
    case ProjectileType::Enemy_Scattering_P:
      if (auto* creator = Projectile->GetComponent<ScatteringProjectilesCreator>())
        if (creator->projectile)
          if (auto* p = creator->projectile->GetComponent<ng::Projectile>()) p->damage = damageNum;
      break;
    case ProjectileType::Enemy_Homing_P:
      if (auto* p = Projectile->GetComponent<EnemyHomingProjectile>()) p->damage = damageNum;
      break;
  }
}

Routine Enemy::ActivateShooting() {
  co_await Wait(Random::Range(shotTimeMin, shotTimeMax));
  // The chance is drawn after the delay, and the template is checked again because it may have
  // gone during the wait.
  if (!Projectile || Random::value() >= static_cast<float>(shotChance) / 100.0f) co_return;
  const ng::Projectile* shot = Projectile->GetComponent<ng::Projectile>();
  if (shot && shot->isPooled) {
    if (SceneObject* copy = FromPool(Projectile.get())) {
      // The position is set before switching on, because a homing shot aims from it in OnEnable.
      copy->transform()->SetPosition(transform()->position());
      copy->SetActive(true);
    }
    co_return;
  }
  Instantiate(Projectile.get(), transform()->position(), Quaternion::identity());
}

void Enemy::SetBarValue(float value) {
  if (!hpBar) return;
  if (auto* slider = hpBar->GetComponent<Slider>()) slider->SetValue(value);
}

}  // namespace ng
