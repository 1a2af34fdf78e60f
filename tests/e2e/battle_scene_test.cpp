// The battle scene as built for the game: it starts into the hangar with
// every piece found, and a battle started from the hangar sends enemies that
// the craft's guns shoot down.
#include <gtest/gtest.h>

#include <functional>

#include "combat/player.h"
#include "combat/player_moving.h"
#include "combat/player_shooting.h"
#include "combat/pooling_controller.h"
#include "data/config_data_reader_writer.h"
#include "flow/game_controller.h"
#include "flow/ui_canvas.h"
#include "levels/enemy_weave_ctrl.h"
#include "levels/level_controller.h"
#include "platform/core/log.h"
#include "platform/io/data_folders.h"
#include "platform/io/stored_settings.h"
#include "platform/ui/text.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/battle/battle_templates.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

class BattleSceneTest : public EngineTest {
 protected:
  TempFolder dir;

  void SetUp() override {
    DataFolders::SetWritable(dir.path());
    DataFolders::SetShipped(std::string(NOVAGATES_SOURCE_DIR) + "/assets/StreamingAssets");
    ASSERT_TRUE(StoredSettings::Open(dir / "settings.sqlite"));
    ConfigDataReaderWriter::ResetForTests();
    GameController::ResetStatics();
    UICanvas::ResetStatics();
    LevelController::ResetStatics();
    EnemyWeaveCtrl::ResetStatics();
    PoolingController::ResetStatics();
    Player::ResetStatics();
    PlayerMoving::ResetStatics();
    PlayerShooting::ResetStatics();
    scenes::RegisterBattleScene();
    SceneManager::LoadScene(scenes::kBattleSceneIndex);
  }
  void TearDown() override {
    StoredSettings::Close();
    DataFolders::Reset();
  }

  // Frames until `done` holds; false if it never did within `seconds`.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  static bool HangarOpen() {
    UICanvas* ui = UICanvas::Instance();
    return ui && ui->IsActive && ConfigDataReaderWriter::AllConfigsLoaded();
  }
};

// The error lines of `log`, one per line.
std::string Errors(const LogCapture& log) {
  std::string out;
  for (const auto& line : log.lines())
    if (line.level == LogLevel::Error) out += line.text + "\n";
  return out;
}

TEST_F(BattleSceneTest, OpensTheHangarWithEveryPieceFound) {
  LogCapture log;
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  Frames(2);
  // A missing child, tag or material property would have logged an error.
  EXPECT_EQ(Errors(log), "");

  GameController* gc = GameController::instance.get();
  ASSERT_TRUE(gc);
  EXPECT_FALSE(gc->gameIsActive);
  EXPECT_EQ(Player::instance->transform()->position(), gc->playerPosOnPanel->transform()->position());
  EXPECT_EQ(UICanvas::Instance()->gameLevelSelect->Find("LevelNum")->GetComponent<Text>()->text, "1");
  int advance = 0;
  for (const PoolingObjects& entry : PoolingController::instance->poolingObjectsClass) advance += entry.count;
  EXPECT_EQ(static_cast<int>(PoolingController::instance->pooledObjectsList.size()), advance);
}

TEST_F(BattleSceneTest, ABattleFromTheHangarSendsEnemiesTheGunsShootDown) {
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  UICanvas::Instance()->BattleStart();
  GameController* gc = GameController::instance.get();
  ASSERT_TRUE(RunUntil([&] { return gc->gameIsActive && !EnemyWeaveCtrl::_enemyList.empty(); }, 10));

  // Keep the craft under the lowest enemy in view, as a player's finger would.
  Transform* craft = Player::instance->transform();
  ASSERT_TRUE(RunUntil(
      [&] {
        float lowest = 8;
        for (const Ref<SceneObject>& e : EnemyWeaveCtrl::_enemyList) {
          if (!e || !e->activeInHierarchy()) continue;
          const Vector3 p = e->transform()->position();
          if (p.y < lowest && p.y > craft->position().y) {
            lowest = p.y;
            craft->SetPosition({std::clamp(p.x, -3.0f, 3.0f), craft->position().y, 0});
          }
        }
        return EnemyWeaveCtrl::PlayerKillCount >= 3;
      },
      20));
  EXPECT_TRUE(gc->gameIsActive);
  EXPECT_GT(gc->scorePer, 0);
}

// Formations fly in from outside the view; open ones leave it again (the end
// of the path is an escape), closed ones go round through the space above it.
TEST(WaveShapes, EnterFromOutsideTheViewAndLeaveOrLoop) {
  auto outside = [](Vector2 p) { return p.y > 8 || p.x < -4.5f || p.x > 4.5f; };
  for (const scenes::battle::WaveShape& shape : scenes::battle::WaveShapes()) {
    SCOPED_TRACE(shape.name);
    ASSERT_GE(shape.points.size(), 3u);
    EXPECT_TRUE(outside(shape.points.front()));
    if (shape.loop)
      EXPECT_EQ(shape.points.front(), shape.points.back());
    else
      EXPECT_TRUE(outside(shape.points.back()));
    for (Vector2 p : shape.points) {
      EXPECT_LE(std::fabs(p.x), 7.0f);
      EXPECT_GT(p.y, 0.0f);  // formations stay clear of the craft's row
    }
  }
  int loops = 0;
  for (const auto& shape : scenes::battle::WaveShapes()) loops += shape.loop;
  EXPECT_GE(loops, 1);
}

}  // namespace
}  // namespace ng::test
