/*
 * Exercises a beam that shows more layers as power grows and burns an enemy inside it at a fixed
 * interval. The object's name decides whose power sets the layers: "PlayerRay" follows the craft
 * guns and "Ray" the weapon shooter. Ray builds the object switched off, so a test can set power,
 * damage and collider before activation makes the beam read them. Burning needs physics steps, so
 * those tests run frames and record when the enemy's health drops.
 */
#include "combat/player_ray.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "combat/special_weapons_fixture.h"
#include "platform/time/clock.h"

namespace ng::test {
namespace {

class PlayerRayTest : public SpecialWeaponsTest {
 protected:
  // A ray named `name` on the craft, off, with its three beam layers on.
  PlayerRay* Ray(const std::string& name) {
    rayObject = craft->gameObject()->CreateChild(name);
    rayObject->SetActive(false);
    auto* ray = rayObject->AddComponent<PlayerRay>();
    // The names run from stage2 to stage4, after the power from which each layer is shown, so
    // index i belongs to power i + 2.
    for (int i = 0; i < 3; ++i) stages[i] = rayObject->CreateChild("stage" + std::to_string(i + 2));
    ray->rayVfx = {stages[0], stages[1], stages[2]};
    return ray;
  }
  std::array<bool, 3> Shown() const {
    return {stages[0]->activeSelf(), stages[1]->activeSelf(), stages[2]->activeSelf()};
  }

  SceneObject* rayObject = nullptr;
  std::array<SceneObject*, 3> stages{};
};

struct VfxCase {
  int power;
  std::array<bool, 3> shown;  // stage2, stage3, stage4
};

class PlayerRayVfxTest : public PlayerRayTest, public ::testing::WithParamInterface<VfxCase> {};

TEST_P(PlayerRayVfxTest, CraftRayShowsTheLayersOfTheCraftGunsPowerWhenItStarts) {
  // The power has to be set before the ray is switched on, because the layers are chosen at its
  // start.
  CraftGunsAtPower(GetParam().power);
  Ray("PlayerRay");
  rayObject->SetActive(true);
  EXPECT_EQ(Shown(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Powers, PlayerRayVfxTest,
                         ::testing::Values(VfxCase{1, {false, false, false}}, VfxCase{2, {true, false, false}},
                                           VfxCase{3, {true, true, false}}, VfxCase{4, {true, true, true}},
                                           VfxCase{5, {true, true, true}}));  // unknown power: untouched

TEST_F(PlayerRayTest, WeaponRayShowsTheLayersOfTheWeaponsPower) {
  // Craft guns at power 3 would light two layers, so an empty result proves that this ray does not
  // read them.
  CraftGunsAtPower(3);
  PlayerRay* ray = Ray("Ray");
  rayObject->SetActive(true);  // no weapon shooter: base power
  EXPECT_EQ(Shown(), (std::array<bool, 3>{false, false, false}));
  SceneObject* holder = Make("RayWeapon");
  holder->SetActive(false);
  WeaponShooting::instance = holder->AddComponent<WeaponShooting>();
  WeaponShooting::instance->weaponPower = 2;
  // The ray is already running, so a later change of power needs this call to reach the layers.
  ray->UpdateVfx();
  EXPECT_EQ(Shown(), (std::array<bool, 3>{true, false, false}));
}

struct BurnCase {
  const char* rayName;
  const char* enemyTag;
  int hit;     // damage 2 times the power: craft guns 3, no weapon shooter 1
  int source;  // report attribution
};

class PlayerRayBurnTest : public PlayerRayTest, public ::testing::WithParamInterface<BurnCase> {};

TEST_P(PlayerRayBurnTest, BurnsAnEnemyInTheBeamOncePerFrequency) {
  const BurnCase& c = GetParam();
  CraftGunsAtPower(3);
  PlayerRay* ray = Ray(c.rayName);
  ray->frequency = 0.3f;
  ray->damage = 2;
  rayObject->AddComponent<BoxCollider2D>()->size = {0.5f, 6};
  rayObject->SetActive(true);
  // With 1000 health the enemy survives the whole run, so the hits cannot stop through its death.
  Enemy* enemy = SpawnEnemy(c.enemyTag, {0, 2, 0}, 1000)->GetComponent<Enemy>();

  std::vector<float> hits;
  int last = enemy->health;
  while (Time::time() < 1.5f) {
    Frames(1);
    if (enemy->health == last) continue;
    EXPECT_EQ(last - enemy->health, c.hit);
    hits.push_back(Time::time());
    last = enemy->health;
  }
  // With fewer than two hits the loop below would compare nothing and pass, so the count is
  // asserted first.
  ASSERT_GE(hits.size(), 4u);
  for (size_t i = 1; i < hits.size(); ++i) {
    EXPECT_GE(hits[i] - hits[i - 1], 0.3f);
    EXPECT_LE(hits[i] - hits[i - 1], 0.3f + 2.0f / 60 + 1e-4f);  // checked once per physics step
  }
  // The tally has to match the health actually lost, all of it under the one source.
  EXPECT_EQ(CombatTally::DamageBy(c.source), 1000 - enemy->health);
}

// The multiplier follows the enemy's tag and the credit follows the ray's name. An "Enemy" takes 2
// * 3 = 6 from either ray, while an "EnemyCrash" takes 2 * 1 = 2 even from the craft's own.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerRayBurnTest,
    ::testing::Values(BurnCase{"PlayerRay", "Enemy", 6, CombatTally::kCraftGuns},
                      BurnCase{"PlayerRay", "EnemyCrash", 2, CombatTally::kCraftGuns},
                      BurnCase{"Ray", "Enemy", 6, static_cast<int>(WeaponType::Ray)}));

}  // namespace
}  // namespace ng::test
