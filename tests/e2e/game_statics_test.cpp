// After a battle of the real scene, one ResetGameStatics leaves every
// singleton, counter, list and label of the game as a fresh run finds it,
// even while the scene's objects still live.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "combat/bullets_follow.h"
#include "combat/combat_tally.h"
#include "combat/js_ctrl.h"
#include "combat/weapon_shooting.h"
#include "e2e/battle_scene_fixture.h"
#include "flow/game_statics.h"
#include "flow/ui_level_crl.h"
#include "frontend/ad_service_user.h"
#include "frontend/sound_manager.h"
#include "frontend/store.h"
#include "hangar/my_click.h"
#include "hangar/roll_self.h"
#include "platform/render/camera.h"
#include "platform/time/tween.h"

namespace ng::test {
namespace {

// Pairs a probe of one static with an optional way to give it a value, then walks the table twice:
// every probe must be true before the reset and false after it. The first pass matters as much as
// the second, since a static that was never set would come through the reset check without proving
// anything. A second test covers a service whose started state shows only in the log, so it counts
// lines instead of reading a value. Both tests run on the fixture's battle scene and call
// ResetGameStatics in the middle of it.
struct StaticCase {
  const char* name;
  // True while the static differs from its fresh value, which need not be zero or null:
  // CurLevelGate and ADCallBackId count as unset at 1, and MAX_ROTATION_FRAME at
  // kStartRotationFrame.
  std::function<bool()> isSet;
  // Gives the static a value when the battle did not (the test's own battle
  // is short; a long run of the game reaches them all).
  std::function<void(SceneObject& holder)> plant;
};

// One shot by a single source is enough to count the tally as set. The scan starts at kCraftGuns
// and stops before kKinds, so a kind added outside that range would go unseen.
bool AnyShot() {
  for (int source = CombatTally::kCraftGuns; source < CombatTally::kKinds; ++source)
    if (CombatTally::ShotsBy(source) > 0) return true;
  return false;
}

// A row with an empty plant relies on the scene or the battle to set its static; if neither does,
// the first pass fails instead of skipping the row. A planted value must make the row's own probe
// true, as layerNum does with -1 against a fresh 0. Label rows read one or two strings on behalf
// of their group.
const StaticCase kStatics[] = {
    {"GameController::instance", [] { return bool(GameController::instance); }, {}},
    {"GameController::bannerCount", [] { return GameController::bannerCount != 0; },
     [](SceneObject&) { GameController::bannerCount = 2; }},
    {"GameController::ADCallBackId", [] { return GameController::ADCallBackId != 1; },
     [](SceneObject&) { GameController::ADCallBackId = 3; }},
    {"GameController::spNum", [] { return GameController::spNum != 0; },
     [](SceneObject&) { GameController::spNum = 4; }},
    {"GameController::layerNum", [] { return GameController::layerNum != 0; },
     [](SceneObject&) { GameController::layerNum = -1; }},
    {"GameController::AdServiceUser", [] { return bool(GameController::AdServiceUser); },
     [](SceneObject& holder) { GameController::AdServiceUser = holder.AddComponent<AdServiceUser>(); }},
    {"GameController labels", [] { return !GameController::Kill.empty(); }, {}},
    {"UICanvas::_instance", [] { return UICanvas::Instance() != nullptr; }, {}},
    {"UICanvas labels", [] { return !UICanvas::Sell.empty() && !UICanvas::Reward.empty(); }, {}},
    {"UILevelCrl labels", [] { return !UILevelCrl::pauseTitle.empty() && !UILevelCrl::Replay.empty(); }, {}},
    {"LevelController::instance", [] { return bool(LevelController::instance); }, {}},
    {"LevelController::CurLevelGate", [] { return LevelController::CurLevelGate != 1; },
     [](SceneObject&) { LevelController::CurLevelGate = 7; }},
    {"EnemyWeaveCtrl::_instance", [] { return EnemyWeaveCtrl::Instance() != nullptr; }, {}},
    {"EnemyWeaveCtrl::_enemyList", [] { return !EnemyWeaveCtrl::_enemyList.empty(); }, {}},
    {"EnemyWeaveCtrl::PlayerKillCount", [] { return EnemyWeaveCtrl::PlayerKillCount != 0; }, {}},
    {"EnemyWeaveCtrl::SelfDestroyCount", [] { return EnemyWeaveCtrl::SelfDestroyCount != 0; },
     [](SceneObject&) { EnemyWeaveCtrl::SelfDestroyCount = 2; }},
    {"EnemyWeaveCtrl::epShake", [] { return bool(EnemyWeaveCtrl::epShake); },
     [](SceneObject&) { EnemyWeaveCtrl::epShake = DOShakePosition(Camera::main()->transform(), 0.1f, 0.3f); }},
    {"EnemyWeaveCtrl::killInEndless", [] { return EnemyWeaveCtrl::killInEndless != 0; },
     [](SceneObject&) { EnemyWeaveCtrl::killInEndless = 5; }},
    {"EnemyWeaveCtrl::DestroyCountEndless", [] { return EnemyWeaveCtrl::DestroyCountEndless != 0; },
     [](SceneObject&) { EnemyWeaveCtrl::DestroyCountEndless = 1; }},
    {"Player::instance", [] { return bool(Player::instance); }, {}},
    {"PlayerMoving::instance", [] { return bool(PlayerMoving::instance); }, {}},
    {"PlayerShooting::instance", [] { return bool(PlayerShooting::instance); }, {}},
    {"WeaponShooting::instance", [] { return bool(WeaponShooting::instance); },
     [](SceneObject& holder) { WeaponShooting::instance = holder.AddComponent<WeaponShooting>(); }},
    {"JSCtrl::_instance", [] { return JSCtrl::Instance() != nullptr; },
     [](SceneObject& holder) { JSCtrl::_instance = holder.AddComponent<JSCtrl>(); }},
    {"PoolingController::instance", [] { return bool(PoolingController::instance); }, {}},
    {"BulletsFollow::MAX_ROTATION_FRAME",
     [] { return BulletsFollow::MAX_ROTATION_FRAME != BulletsFollow::kStartRotationFrame; },
     [](SceneObject&) { BulletsFollow::MAX_ROTATION_FRAME = 12; }},
    {"CombatTally", AnyShot, {}},
    {"WeaponController::_instance", [] { return WeaponController::Instance() != nullptr; }, {}},
    {"UpGradeController::_instance", [] { return UpGradeController::Instance() != nullptr; }, {}},
    {"MyClick::Selected", [] { return MyClick::Selected; }, [](SceneObject&) { MyClick::Selected = true; }},
    {"RollSelf::isOver", [] { return RollSelf::isOver; }, [](SceneObject&) { RollSelf::isOver = true; }},
    {"SoundManager::instance", [] { return bool(SoundManager::instance); }, {}},
    {"Store labels", [] { return !Store::StoreTitle.empty() && !Store::StoreBuy.empty(); },
     [](SceneObject&) { Store::StoreTitle = Store::StoreCoin = Store::StoreBuy = "label"; }},
    {"game data documents", [] { return ConfigDataReaderWriter::AllConfigsLoaded(); }, {}},
    {"game data paths", [] { return !ConfigDataReaderWriter::dataRoot.empty(); }, {}},
};

TEST_F(BattleSceneTest, AfterABattleResetGameStaticsLeavesNoStaticSet) {
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  UICanvas::Instance()->BattleStart();
  // The condition also steers: each time it is asked, the craft is sent after the lowest enemy
  // before the kills are counted. PlayerKillCount and CombatTally have no plant, so this short
  // battle has to supply both.
  ASSERT_TRUE(RunUntil(
      [] {
        FollowTheLowestEnemy();
        return EnemyWeaveCtrl::PlayerKillCount >= 2;
      },
      30));

  // Plants go on an object that runs no lifecycle, so nothing claims or
  // resets on its own.
  SceneObject* holder = Make("Holder");
  holder->SetActive(false);
  for (const StaticCase& c : kStatics) {
    // Planting only where the probe is still false keeps the values the battle itself left, so the
    // reset is tried on real state wherever there is some.
    if (!c.isSet() && c.plant) c.plant(*holder);
    EXPECT_TRUE(c.isSet()) << c.name << " is not set before the reset";
  }

  ResetGameStatics();
  // EXPECT keeps the loop going after a failure, so one run names every static that survived.
  for (const StaticCase& c : kStatics) EXPECT_FALSE(c.isSet()) << c.name << " survives the reset";
}

// The advertising service's start is private; a reset shows in its start
// line, written again by the next manager.
TEST_F(BattleSceneTest, TheAdvertisingServiceStartsAgainAfterAReset) {
  // Each comparison adds 0 or 1, so a line counts once however often it holds the text.
  auto starts = [](const LogCapture& log) {
    int n = 0;
    for (const auto& line : log.lines()) n += line.text.find("no advertising network") != std::string::npos;
    return n;
  };
  // This frame runs before the LogCapture exists, which keeps a start line written by the scene's
  // own controller out of the count.
  Frames(1);
  SceneObject* holder = Make("Ads");
  holder->SetActive(false);
  LogCapture log;
  // A new component must stay silent here, which shows that the started state is shared between
  // components and not held by each one.
  holder->AddComponent<AdServiceUser>()->InitAdService();
  EXPECT_EQ(starts(log), 0) << "the scene's game controller started it";
  ResetGameStatics();
  // Two fresh components ask after the reset and the same capture must then hold one line: 0 would
  // mean the reset left the service started, 2 that the second call started it again.
  holder->AddComponent<AdServiceUser>()->InitAdService();
  holder->AddComponent<AdServiceUser>()->InitAdService();
  EXPECT_EQ(starts(log), 1) << "once per run";
}

}  // namespace
}  // namespace ng::test
