// The battle scene as built for the game: it starts into the hangar with
// every piece found, and a battle started from the hangar sends enemies that
// the craft's guns shoot down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "e2e/battle_scene_fixture.h"
#include "flow/game_info.h"
#include "platform/ui/text.h"
#include "scenes/battle/battle_templates.h"

namespace ng::test {
namespace {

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

  // Every widget the managers look up by path or tag is there. They skip a
  // missing one without a word, so a wrong path would only show as a dead
  // label or button.
  UICanvas* ui = UICanvas::Instance();
  SceneObject* result = gc->winPanel.gameWinPanel.get();
  ASSERT_TRUE(result);
  result->SetActive(true);  // wakes the information block
  auto* info = result->Find("Info")->GetComponent<GameInfo>();
  const std::pair<const char*, bool> found[] = {
      {"CraftContent", bool(ui->CraftContent)},
      {"SellButton", bool(ui->SellButton)},
      {"btnBuyCraft", bool(ui->btnBuyCraft)},
      {"LevelButton", bool(ui->LevelButton)},
      {"btnLevelCraft", bool(ui->btnLevelCraft)},
      {"textLevelPriceCraft", bool(ui->textLevelPriceCraft)},
      {"PriceText", bool(ui->PriceText)},
      {"gameLevelSelect", bool(ui->gameLevelSelect)},
      {"Store", bool(ui->Store)},
      {"sellText", bool(ui->sellText)},
      {"levelUpText", bool(ui->levelUpText)},
      {"craftText", bool(ui->craftText)},
      {"craftLevelUpText", bool(ui->craftLevelUpText)},
      {"backText", bool(ui->backText)},
      {"playText", bool(ui->playText)},
      {"levelImg", bool(ui->levelImg)},
      {"winImg", bool(ui->winImg)},
      {"loseImg", bool(ui->loseImg)},
      {"loseEndlessImg", bool(ui->loseEndlessImg)},
      {"reCoinText", bool(ui->reCoinText)},
      {"btnLevelUpText", bool(ui->btnLevelUpText)},
      {"btnLevelNextText", bool(ui->btnLevelNextText)},
      {"btnReplayText", bool(ui->btnReplayText)},
      {"btnLevelUpTextA", bool(ui->btnLevelUpTextA)},
      {"btnLevelNextTextA", bool(ui->btnLevelNextTextA)},
      {"btnReplayTextA", bool(ui->btnReplayTextA)},
      {"winTextA", bool(ui->winTextA)},
      {"help1Img", bool(ui->help1Img)},
      {"help2Img", bool(ui->help2Img)},
      {"tileFrame", bool(ui->tileFrame)},
      {"tips", bool(ui->tips)},
      {"ad", bool(ui->ad)},
      {"Bkg", bool(ui->Bkg)},
      {"btnLevelLeft", bool(ui->btnLevelLeft)},
      {"btnLevelRight", bool(ui->btnLevelRight)},
      {"scoreText", bool(gc->scoreText)},
      {"coinsText", bool(gc->coinsText)},
      {"levelGateText", bool(gc->levelGateText)},
      {"bossText", bool(gc->bossText)},
      {"killCountText", bool(gc->killCountText)},
      {"passCountText", bool(gc->passCountText)},
      {"iconCoin", info && info->iconCoin},
      {"iconScore", info && info->iconScore},
      {"textCoin", info && info->textCoin},
      {"textScore", info && info->textScore},
      {"textScoreEndless", info && info->textScoreEndless},
      {"GameInfo.btnAd", info && info->btnAd},
      {"imglose", info && info->imglose},
      {"imgloseEndless", info && info->imgloseEndless},
      {"ReCoinText", info && info->ReCoinText},
  };
  for (const auto& [name, ok] : found) EXPECT_TRUE(ok) << name;
  result->SetActive(false);

  int advance = 0;
  for (const PoolingObjects& entry : PoolingController::instance->poolingObjectsClass) advance += entry.count;
  EXPECT_EQ(static_cast<int>(PoolingController::instance->pooledObjectsList.size()), advance);
}

// The level controller and the spawner index their tables with the
// documents' numbers unchecked: the scene must hold every gate's waves.
TEST_F(BattleSceneTest, HoldsTheWavesAndEnemiesOfEveryShippedGate) {
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  const LevelController& level = *LevelController::instance;
  const EnemyWeaveCtrl& spawner = *EnemyWeaveCtrl::Instance();
  for (int gate = 1; gate <= ConfigDataReaderWriter::ReadLevelGateLimt(); ++gate) {
    SCOPED_TRACE(gate);
    const int waves = ConfigDataReaderWriter::GetEnemyDanceWaves(gate);
    ASSERT_GE(waves, 0);
    EXPECT_LE(waves, static_cast<int>(level.enemyWaves.size()));
    for (int w = 0; w < waves; ++w) {
      const auto path = static_cast<size_t>(ConfigDataReaderWriter::GetWavePathType(gate, w));
      const int kind = ConfigDataReaderWriter::GetEnemyDanceType(gate, w);
      ASSERT_LT(path, spawner.waveOne2Nine.size());
      EXPECT_TRUE(spawner.waveOne2Nine[path]);
      ASSERT_LT(kind, static_cast<int>(spawner.enemyType.size()));
      if (kind >= 0) {
        EXPECT_TRUE(spawner.enemyType[static_cast<size_t>(kind)]);
      }
    }
  }
  // Ordinary crash enemies and the heavy one last, each with its glow.
  ASSERT_GE(spawner.hazards.size(), 3u);
  for (const Ref<SceneObject>& t : spawner.hazards) {
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->Find("Glow")) << t->name();
  }
}

TEST_F(BattleSceneTest, ABattleFromTheHangarSendsEnemiesTheGunsShootDown) {
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  UICanvas::Instance()->BattleStart();
  GameController* gc = GameController::instance.get();
  ASSERT_TRUE(RunUntil([&] { return gc->gameIsActive && !EnemyWeaveCtrl::_enemyList.empty(); }, 10));

  ASSERT_TRUE(RunUntil(
      [&] {
        FollowTheLowestEnemy();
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
    if (shape.loop) {
      EXPECT_EQ(shape.points.front(), shape.points.back());
    } else {
      EXPECT_TRUE(outside(shape.points.back()));
    }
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
