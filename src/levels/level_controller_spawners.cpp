// The level controller's pickup and backdrop spawners: a power-up and a
// weapon bonus now and then from just above the view, somewhere across the
// craft's reach, and the background planets, each once per round. They run
// from the start of a battle to its end.
#include <cmath>

#include "combat/player.h"
#include "combat/player_moving.h"
#include "levels/level_controller.h"
#include "levels/planets_parent.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/physics/collider_2d.h"

namespace ng {

namespace {

constexpr float kFirstPlanetDelay = 10;

// Half the height of `o` as drawn, world units. Sprites carry no bounds, so
// the trigger collider stands in for the picture, else a unit square.
float HalfHeight(const SceneObject& o) {
  const Vector3 scale = o.transform()->lossyScale();
  if (const Collider2D* collider = o.GetComponent<Collider2D>()) {
    const ColliderShape shape = collider->ShapeFor(scale);
    return shape.kind == ColliderShape::Kind::Circle ? shape.radius : shape.halfSize.y;
  }
  return 0.5f * std::fabs(scale.y);
}

// Takes entry `index` out of `list`, refilling it from `all` once it is empty.
Ref<SceneObject> TakeOut(std::vector<Ref<SceneObject>>& list, int index, const std::vector<Ref<SceneObject>>& all) {
  Ref<SceneObject> taken = list[static_cast<size_t>(index)];
  list.erase(list.begin() + index);
  if (list.empty()) list = all;
  return taken;
}

int RandomIndex(const std::vector<Ref<SceneObject>>& list) { return Random::Range(0, static_cast<int>(list.size())); }

}  // namespace

void LevelController::StartPickupSpawners() {
  RestartRoutine(powerupRoutine, PowerupSpawner());
  RestartRoutine(weaponBonusRoutine, WeaponBonusSpawner());
  RestartRoutine(planetRoutine, PlanetSpawner());
}

void LevelController::StopPickupSpawners() {
  for (RoutineHandle* routine : {&powerupRoutine, &weaponBonusRoutine, &planetRoutine}) {
    if (routine->running()) StopRoutine(*routine);
    *routine = RoutineHandle{};
  }
  std::vector<Ref<SceneObject>> field;
  field.swap(spawned);
  for (const Ref<SceneObject>& copy : field)
    if (copy) Destroy(copy.get());
}

Routine LevelController::PowerupSpawner() {
  for (;;) {
    co_await Wait(bonuses.timeForNewPowerup);
    if (bonuses.levelUp) Track(SpawnAboveView(*bonuses.levelUp));
  }
}

Routine LevelController::WeaponBonusSpawner() {
  if (bonuses.weaponBonus.empty()) {
    Log::Error("LevelController: no weapon bonus templates to send");
    co_return;
  }
  if (bonusesList.empty()) bonusesList = bonuses.weaponBonus;
  for (;;) {
    const int index = RandomIndex(bonusesList);
    co_await Wait(bonuses.timeForNewWeapon);
    const Ref<SceneObject> bonus = TakeOut(bonusesList, index, bonuses.weaponBonus);
    if (bonus) Track(SpawnAboveView(*bonus));
  }
}

Routine LevelController::PlanetSpawner() {
  planetsList = backgroundPlanets.planets;
  co_await Wait(kFirstPlanetDelay);
  if (planetsList.empty()) {
    Log::Error("LevelController: no planet templates to send");
    co_return;
  }
  for (;;) {
    const Ref<SceneObject> planet = TakeOut(planetsList, RandomIndex(planetsList), backgroundPlanets.planets);
    if (SceneObject* copy = planet ? Instantiate(planet.get()) : nullptr) {
      if (auto* group = copy->GetComponent<Planets_Parent>()) group->speed = backgroundPlanets.speed;
      Track(copy);
    }
    co_await Wait(backgroundPlanets.timeBetween);
  }
}

SceneObject* LevelController::SpawnAboveView(const SceneObject& pickup) {
  const PlayerMoving* mover = PlayerMoving::instance.get();
  if (!Player::instance || !mover || !mainCamera) return nullptr;
  const float x = Random::Range(mover->borders.minX, mover->borders.maxX);
  const float top = mainCamera->ViewportToWorldPoint({0, 1, 0}).y;
  return Instantiate(&pickup, {x, top + HalfHeight(pickup), 0}, Quaternion::identity());
}

void LevelController::Track(SceneObject* copy) {
  if (!copy) return;
  std::erase_if(spawned, [](const Ref<SceneObject>& o) { return !o; });
  spawned.emplace_back(copy);
}

}  // namespace ng
