/*
 * Writes the battle scene's layer pairs into the physics world: a pair of game layers collides
 * only if `meet` lists it, in either order, and the backdrop is set apart from all 32 layers.
 */
#include "scenes/battle/battle_layers.h"

#include <initializer_list>
#include <utility>

#include "platform/physics/physics_2d.h"

namespace ng::scenes::battle {

void SetUpLayerCollisions() {
  constexpr Layer kGame[] = {kPlayerLayer, kPlayerShotLayer, kEnemyLayer, kEnemyShotLayer, kPickupLayer};
  // The only pairs of game layers that any rule reads.
  const auto meet = [](Layer a, Layer b) {
    for (auto [x, y] : std::initializer_list<std::pair<Layer, Layer>>{{kPlayerLayer, kEnemyLayer},
                                                                      {kPlayerLayer, kEnemyShotLayer},
                                                                      {kPlayerLayer, kPickupLayer},
                                                                      {kPlayerShotLayer, kEnemyLayer}})
      if ((a == x && b == y) || (a == y && b == x)) return true;
    return false;
  };
  // Pairs within one layer are visited too and come out ignored: enemy (10) with enemy (10)
  // matches no entry.
  for (Layer a : kGame)
    for (Layer b : kGame) Physics2D::IgnoreLayerCollision(a, b, !meet(a, b));
  for (int other = 0; other < 32; ++other) Physics2D::IgnoreLayerCollision(kBackdropLayer, other);
}

}  // namespace ng::scenes::battle
