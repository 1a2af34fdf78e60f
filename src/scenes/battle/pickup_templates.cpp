#include "combat/direct_moving.h"
#include "combat/self_destory.h"
#include "hangar/roll_self.h"
#include "levels/coin.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "scenes/battle/battle_layers.h"
#include "scenes/battle/battle_templates.h"

namespace ng::scenes::battle {

SceneObject* BuildCoinTemplate(Scene& scene) {
  SceneObject* coin = scene.CreateTemplate("Coin");
  coin->SetTag("Coin");
  coin->SetLayer(kPickupLayer);
  coin->AddComponent<Coin>()->isPooled = true;
  coin->AddComponent<CircleCollider2D>()->radius = 0.35f;
  auto* body = coin->AddComponent<Rigidbody2D>();
  body->isKinematic = true;
  body->gravityScale = 0;
  // Falls at 3.5 units per second, drifting sideways.
  coin->AddComponent<DirectMoving>()->speed = -3.5f;
  coin->AddComponent<SelfDestory>();
  // The spinning face; the spin also clears the coin once a battle is over.
  SceneObject* face = coin->CreateChild("Body");
  AddSprite(face, "coin", {1, 0.85f, 0.2f, 1}, 3);
  face->AddComponent<RollSelf>();
  return coin;
}

SceneObject* BuildCoinIconTemplate(Scene& scene) {
  SceneObject* icon = scene.CreateTemplate("CoinIcon");
  AddSprite(icon, "coin", {1, 0.85f, 0.2f, 1}, 20);
  return icon;
}

}  // namespace ng::scenes::battle
