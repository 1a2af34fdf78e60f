// Physics layers of the battle scene. Only pairs that some rule reads are
// tested, so a crowded field costs contacts between sides, not within them.
#pragma once

namespace ng::scenes::battle {

enum Layer : int {
  kDefaultLayer = 0,     // meets everything
  kPlayerLayer = 8,      // the craft: meets enemies, their shots and pickups
  kPlayerShotLayer = 9,  // every shot, ray and arc of the craft and its weapons: meets enemies
  kEnemyLayer = 10,      // dance and crash enemies
  kEnemyShotLayer = 11,  // meets the craft only
  kPickupLayer = 12,     // coins and bonuses: meet the craft only
  kBackdropLayer = 13,   // planets, stars, tiles: meet nothing
};

// Sets which layers meet in the running App's physics world.
void SetUpLayerCollisions();

}  // namespace ng::scenes::battle
