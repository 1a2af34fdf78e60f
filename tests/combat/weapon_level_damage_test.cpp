// Every level a player pays for deals more: the swirl, shuriken and ray
// weapons hit with their level's damage from the shipped weapon document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/boomer_suriken.h"
#include "combat/combat_tally.h"
#include "combat/direct_moving.h"
#include "combat/player_moving.h"
#include "combat/player_ray.h"
#include "combat/special_weapons_fixture.h"
#include "combat/weapon.h"
#include "platform/io/files.h"
#include "platform/io/json.h"

namespace ng::test {
namespace {

// Damage per level 1 to 5 of `kind` in the shipped weapon document.
std::vector<int> ShippedDamage(WeaponType kind) {
  std::string bytes, error;
  EXPECT_TRUE(ReadFileTo(std::string(NOVAGATES_SOURCE_DIR) + "/assets/StreamingAssets/WeaponConfig.json", bytes, error))
      << error;
  const Json document = ParseJson(bytes);
  for (const Json& record : document["ConfigList"])
    if (record["ID"].get<int>() == static_cast<int>(kind) + 1) return record["damage"].get<std::vector<int>>();
  return {};
}

class WeaponLevelDamageTest : public SpecialWeaponsTest {
 protected:
  void SetUp() override {
    SpecialWeaponsTest::SetUp();
    moving = Make("Steering")->AddComponent<PlayerMoving>();
    shuriken = ShotTemplate("Player_Shuriken", 5, false);
    shuriken->AddComponent<DirectMoving>();
    shuriken->AddComponent<BoomerSuriken>();
    swirl = scene()->CreateTemplate("Player_Swirling");
    for (const char* side : {"Left", "Right"}) {
      SceneObject* ball = swirl->CreateChild(side);
      auto* hit = ball->AddComponent<Projectile>();
      hit->damage = 3;
      hit->destroyedByCollision = true;
      ball->AddComponent<CircleCollider2D>()->radius = 0.1f;
      ball->AddComponent<Rigidbody2D>();
    }
  }

  // A weapon of `kind` at `level` with `damage`, its muzzle on itself at `at`.
  WeaponShooting* Mount(WeaponType kind, SceneObject* projectile, int level, int damage, Vector3 at) {
    SceneObject* w = Make("Weapon");
    w->SetActive(false);
    w->transform()->SetPosition(at);
    auto* data = w->AddComponent<Weapon>();
    data->weaponType = kind;
    data->level = level;
    data->damage = damage;
    data->shootRate = 1;
    SceneObject* ray = w->CreateChild("WeaponRay");
    ray->SetActive(false);
    auto* body = ray->AddComponent<Rigidbody2D>();
    body->isKinematic = true;
    ray->AddComponent<BoxCollider2D>()->size = {0.3f, 4};
    auto* burn = ray->AddComponent<PlayerRay>();
    burn->frequency = 100;  // one tick per test
    burn->damage = 2;
    auto* shooting = w->AddComponent<WeaponShooting>();
    shooting->activeShootingMode = static_cast<ActiveShootingMode>(kind);
    shooting->shootingModes.resize(10);
    shooting->shootingModes[static_cast<size_t>(kind)] = {"mode", 1, projectile, 0};
    shooting->guns.centralGun = w;
    shooting->guns.PlayerRay = ray;
    w->SetActive(true);
    return shooting;
  }

  PlayerMoving* moving = nullptr;
  SceneObject *shuriken = nullptr, *swirl = nullptr;
};

TEST_F(WeaponLevelDamageTest, EveryLevelOfSwirlShurikenAndRayDealsItsDocumentDamageAndMoreThanTheLastLevel) {
  struct Case {
    WeaponType kind;
    SceneObject* projectile;
    int hitsPerShot;  // the swirl's two balls both hit
  };
  const std::vector<Case> cases = {
      {WeaponType::Swirling, swirl, 2}, {WeaponType::Suriken, shuriken, 1}, {WeaponType::Ray, nullptr, 1}};
  for (const Case& c : cases) {
    // Only the ray needs the steering on; the others fire once, by hand.
    moving->controlIsActive = c.kind == WeaponType::Ray;
    const std::vector<int> damage = ShippedDamage(c.kind);
    ASSERT_EQ(damage.size(), 5u);
    int last = 0;
    for (int level = 1; level <= 5; ++level) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " level " + std::to_string(level));
      CombatTally::Reset();
      SceneObject* enemy = SpawnEnemy("Enemy", {0, -3.5f, 0}, 100000);
      WeaponShooting* w = Mount(c.kind, c.projectile, level, damage[static_cast<size_t>(level - 1)], {0, -3.5f, 0});
      w->MakeAShot();
      Frames(5);  // enough physics steps for the contact
      const int64_t dealt = CombatTally::DamageBy(static_cast<int>(c.kind));
      EXPECT_EQ(dealt, c.hitsPerShot * damage[static_cast<size_t>(level - 1)]);
      EXPECT_GT(dealt, last);
      last = static_cast<int>(dealt);
      DestroyImmediate(enemy);
      DestroyImmediate(w->gameObject());
      if (c.projectile)
        for (SceneObject* o : LiveCopies(c.projectile)) DestroyImmediate(o);
    }
  }
}

}  // namespace
}  // namespace ng::test
