#include "combat/direct_moving.h"
#include "combat/self_destory.h"
#include "hangar/roll_self.h"
#include "levels/bonus.h"
#include "levels/coin.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "scenes/battle/battle_layers.h"
#include "scenes/battle/battle_templates.h"
#include "scenes/battle/widgets.h"

namespace ng::scenes::battle {

namespace {

struct BonusLook {
  const char* name;
  BonusType type;
  const char* sprite;
  Color color;
};

// Falls slowly from above the view until the craft takes it or it leaves.
// Names stay clear of the fragments other rules look for ("Rocket", "Coin").
SceneObject* BonusTemplate(Scene& scene, const BonusLook& look) {
  SceneObject* bonus = scene.CreateTemplate(look.name);
  bonus->SetLayer(kPickupLayer);
  bonus->AddComponent<Bonus>()->bonusType = look.type;
  bonus->AddComponent<CircleCollider2D>()->radius = 0.45f;
  auto* body = bonus->AddComponent<Rigidbody2D>();
  body->isKinematic = true;
  body->gravityScale = 0;
  bonus->AddComponent<DirectMoving>()->speed = -1.6f;
  bonus->AddComponent<SelfDestory>();
  AddSprite(bonus, look.sprite, look.color, 3);
  return bonus;
}

}  // namespace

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
  AddSprite(face, "coin", kCoinGold, 3);
  face->AddComponent<RollSelf>();
  return coin;
}

BonusTemplates BuildBonusTemplates(Scene& scene) {
  BonusTemplates t;
  t.levelUp = BonusTemplate(scene, {"Bonus_LevelUp", BonusType::levelup, "bonus_levelup", {1, 0.9f, 0.3f, 1}});
  const BonusLook weapons[] = {
      {"Bonus_ShortLazer", BonusType::short_Lazer, "bonus_short_lazer", {0.4f, 0.9f, 1, 1}},
      {"Bonus_Missiles", BonusType::rocket, "bonus_rocket", {1, 0.5f, 0.3f, 1}},
      {"Bonus_Swirling", BonusType::swirling, "bonus_swirling", {0.7f, 0.5f, 1, 1}},
      {"Bonus_Ray", BonusType::ray, "bonus_ray", {0.5f, 1, 0.6f, 1}},
  };
  for (const BonusLook& look : weapons) t.weapons.push_back(BonusTemplate(scene, look));
  return t;
}

SceneObject* BuildCoinIconTemplate(Scene& scene) {
  SceneObject* icon = scene.CreateTemplate("CoinIcon");
  AddSprite(icon, "coin", kCoinGold, 20);
  return icon;
}

}  // namespace ng::scenes::battle
