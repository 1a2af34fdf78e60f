// A battle with the craft at the origin for the special weapons: the combat
// fixture plus the enemy list, the report totals and the shooters' statics
// reset around every test.
#pragma once

#include <string>

#include "combat/bullets_follow.h"
#include "combat/combat_fixture.h"
#include "combat/combat_tally.h"
#include "combat/player_shooting.h"
#include "combat/weapon_shooting.h"
#include "data/config_records.h"
#include "levels/enemy_weave_ctrl.h"

namespace ng::test {

class SpecialWeaponsTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    craft = Make("Player")->AddComponent<Player>();
  }
  // A crash enemy at `at`, listed as sent in the battle.
  Enemy* ListedEnemy(Vector3 at, int health = 100) {
    SceneObject* e = SpawnEnemy("EnemyCrash", at, health);
    EnemyWeaveCtrl::_enemyList.emplace_back(e);
    return e->GetComponent<Enemy>();
  }

  // The craft guns' shooter at `power`, on an object that runs no lifecycle.
  void CraftGunsAtPower(int power) {
    SceneObject* holder = Make("CraftGuns");
    holder->SetActive(false);
    PlayerShooting::instance = holder->AddComponent<PlayerShooting>();
    PlayerShooting::instance->weaponPower = power;
  }

  Player* craft = nullptr;
};

}  // namespace ng::test
