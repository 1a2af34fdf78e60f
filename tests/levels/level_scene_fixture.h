// A small battle scene for the gate director and the crash-wave spawner:
// the game controller, the craft, the spawner with tiny templates (two
// ordinary crash enemies and a heavy one, a dance wave per path shape, a
// dance enemy per kind) and the level controller, over in-memory documents
// for all twenty gates.
#pragma once

#include <memory>
#include <string>

#include "combat/enemy.h"
#include "combat/player.h"
#include "combat/projectile.h"
#include "data/config_data_reader_writer.h"
#include "flow/game_controller.h"
#include "flow/game_statics.h"
#include "levels/done_mover.h"
#include "levels/enemy_weave_ctrl.h"
#include "levels/level_controller.h"
#include "levels/wave.h"
#include "platform/core/log.h"
#include "platform/io/data_folders.h"
#include "platform/io/game_settings.h"
#include "platform/io/stored_settings.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace ng::test {

class LevelSceneTest : public EngineTest {
 protected:
  using RW = ConfigDataReaderWriter;
  static constexpr int kGates = 20;
  static constexpr int kSlots = 4;

  TempFolder dir;
  LogCapture quiet;  // keeps the game's diagnostics out of the test output
  GameController* game = nullptr;
  Player* craft = nullptr;
  EnemyWeaveCtrl* spawner = nullptr;
  LevelController* level = nullptr;
  Text* passText = nullptr;

  void SetUp() override {
    DataFolders::SetWritable(dir.path());
    GameSettings::Current().documentKey = "73915064281739506428173950642817";
    ASSERT_TRUE(StoredSettings::Open(dir / "settings.sqlite"));
    ResetGameStatics();
    RW::dataRoot = dir / "KestrelConfig.json";
    RW::ConfigMgr = std::make_unique<ConfigManager>(GameData(3));
    RW::ConfigEnmc = std::make_unique<ConfigEnemyCrash>();
    RW::ConfigDance = std::make_unique<ConfigEnemyDance>();
    for (int g = 1; g <= kGates; ++g) {
      RW::ConfigEnmc->ConfigList.push_back(Crash(g));
      RW::ConfigDance->ConfigList.push_back(Dance(g));
    }
  }

  void TearDown() override {
    ResetGameStatics();
    StoredSettings::Close();
    GameSettings::Reset();
    DataFolders::Reset();
  }

  // Stored current gate `gate` of limit 20.
  static ConfigManager GameData(int gate) {
    EnemyConfig r;
    r.ID = 1;
    r.curLevelGate = gate;
    r.levelGateLimt = kGates;
    return {{r}};
  }

  // Three crash waves of 10 (30 enemies); health and speed tell the gate apart.
  static EnemyCrashConfig Crash(int gate) {
    EnemyCrashConfig r;
    r.ID = gate;
    r.enemyCrashWaveNum = 3;
    r.enemyCrashAmountsPerWeave = {10, 10, 10};
    r.enemyCrashSpawnWait = {0.1f, 0.1f, 0.1f};
    r.enemyCrashWaveWait = 1;
    r.health = {gate, 2 * gate, 3 * gate};
    r.speed = {1.0f + gate, 2.0f + gate, 3.0f + gate};
    r.colorList = {Color::red(), Color::green(), Color::blue()};
    return r;
  }

  // Two dance waves of 6 (12 enemies); only the first lists an enemy kind.
  static EnemyDanceConfig Dance(int gate) {
    EnemyDanceConfig r;
    r.ID = gate;
    r.enemyDanceWaves = 2;
    r.enemyDancePerWave = {6, 6};
    r.wavePathType = {static_cast<WavePathType>(gate % 9), static_cast<WavePathType>((gate + 4) % 9)};
    r.timeToStart = {1.0f, 2.0f};
    r.health = {100 + gate, 200 + gate};
    r.damage = {gate, 2 * gate};
    r.enemyDanceWaveSpeed = {0.25f, 0.5f};
    r.enemyDanceType = {static_cast<EnemyDanceType>(gate % 6)};
    return r;
  }

  EnemyCrashConfig& CrashRecord(int gate) { return RW::ConfigEnmc->ConfigList[gate - 1]; }
  EnemyDanceConfig& DanceRecord(int gate) { return RW::ConfigDance->ConfigList[gate - 1]; }

  // A crash enemy template: Enemy, Done_Mover, a body, a tinted mesh and its "Glow".
  SceneObject* CrashTemplate(const std::string& name) {
    SceneObject* t = scene()->CreateTemplate(name);
    t->SetTag("EnemyCrash");
    t->AddComponent<Enemy>();
    t->AddComponent<Done_Mover>();
    t->AddComponent<Rigidbody2D>();
    t->AddComponent<MeshRenderer>();
    t->CreateChild("Glow")->AddComponent<MeshRenderer>();
    return t;
  }

  // Builds the scene; the game controller, the craft and the controllers claim
  // their instances. Configures the stored gate as the game data service does.
  void BuildScene() {
    SceneObject* gc = Make("GameController");
    game = gc->AddComponent<GameController>();
    passText = Make("PassCount")->AddComponent<Text>();
    game->passCountText = passText;

    SceneObject* ship = Make("Player");
    ship->SetTag("Player");
    craft = ship->AddComponent<Player>();

    SceneObject* sp = Make("EnemyWeaveCtrl");
    spawner = sp->AddComponent<EnemyWeaveCtrl>();
    spawner->hazards = {CrashTemplate("Crash0"), CrashTemplate("Crash1"), CrashTemplate("Heavy")};
    spawner->spawnValues = {4, 10.7f, 0};
    for (int k = 0; k < 6; ++k) {
      SceneObject* e = scene()->CreateTemplate("Dancer" + std::to_string(k));
      e->SetTag("Enemy");
      Enemy* enemy = e->AddComponent<Enemy>();
      SceneObject* shot = scene()->CreateTemplate("Shot" + std::to_string(k));
      shot->AddComponent<Projectile>();
      enemy->Projectile = shot;
      spawner->enemyType.emplace_back(e);
    }
    for (int p = 0; p < 9; ++p) {
      SceneObject* w = scene()->CreateTemplate("Wave" + std::to_string(p));
      w->AddComponent<Wave>()->timeBetween = 10;  // copies stay while a test looks
      spawner->waveOne2Nine.emplace_back(w);
    }

    SceneObject* lc = Make("LevelController");
    level = lc->AddComponent<LevelController>();
    level->enemyWaves.resize(kSlots);

    level->ConfigInit();
    spawner->ConfigInit();
    Frames(1);
  }

  // Puts the gate into battle as the game controller does after the entry.
  void StartBattle(GameType type = GameType::Normal) {
    game->gameType = type;
    game->gameIsActive = true;
    spawner->StartEnemyWeave();
    level->StartCreateEnemyWave(-1);
  }

  // Exactly one physics step (one 0.02 s frame).
  void PhysicsStep() { app.Step(0.02f); }

  static int& Kills() { return EnemyWeaveCtrl::PlayerKillCount; }
  static int& Escapes() { return EnemyWeaveCtrl::SelfDestroyCount; }
};

}  // namespace ng::test
