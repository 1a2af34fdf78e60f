/*
 * Lets a coin touch a craft through real trigger contacts and checks whether it disappears and
 * pays. SetUp opens a settings store in a temporary folder, installs the game data, then creates
 * the craft and an inactive coin. A test activates the coin, steps frames and reads the balance
 * from the game data.
 */
#include "levels/coin.h"

#include <gtest/gtest.h>

#include <memory>

#include "combat/enemy_fixture.h"
#include "data/config_data_reader_writer.h"
#include "data/stored_keys.h"
#include "platform/io/data_folders.h"
#include "platform/io/game_settings.h"
#include "platform/io/stored_settings.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

// A craft and a coin with real trigger colliders, and a game data document
// of 500 coins, 5 per pickup, so that payments are saved as in the game.
class CoinTest : public EnemyTest {
 protected:
  using RW = ConfigDataReaderWriter;
  TempFolder dir;
  SceneObject* coin = nullptr;

  void SetUp() override {
    EnemyTest::SetUp();
    DataFolders::SetWritable(dir.path());
    GameSettings::Current().documentKey = "73915064281739506428173950642817";
    ASSERT_TRUE(StoredSettings::Open(dir / "settings.sqlite"));
    RW::ResetForTests();
    RW::dataRoot = dir / "KestrelConfig.json";
    EnemyConfig game;
    game.ID = 1;
    game.curCoin = 500;
    game.coinValue = 5;
    RW::ConfigMgr = std::make_unique<ConfigManager>(ConfigManager{{game}});
    gc->ConfigInit();

    SceneObject* craft = Make("Player");
    craft->SetTag("Player");
    craft->AddComponent<CircleCollider2D>();
    craft->AddComponent<Rigidbody2D>();
    coin = Make("Coin(Clone)");
    // Kept inactive so that no contact happens before the test has set the battle flag and the
    // position.
    coin->SetActive(false);
    coin->SetTag("Coin");
    // A pooled coin is deactivated on pickup instead of destroyed, so the same object can be
    // dropped again.
    coin->AddComponent<Coin>()->isPooled = true;
    coin->AddComponent<CircleCollider2D>();
  }

  void TearDown() override {
    RW::ResetForTests();
    // The store is closed here, before the temporary folder goes away with the fixture's members.
    StoredSettings::Close();
    GameSettings::Reset();
    DataFolders::Reset();
    EnemyTest::TearDown();
  }
};

TEST_F(CoinTest, TheCraftCollectsACoinOnceAndPaysOnlyDuringABattle) {
  struct {
    bool active;
    int balance;
  } cases[] = {{true, 505}, {false, 505}};
  // The balance carries over: 500 + 5 = 505 in battle, then the idle pickup adds nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.active);
    gc->gameIsActive = c.active;
    coin->SetActive(true);  // dropped right on the craft
    Frames(3);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(RW::GetCurCoin(), c.balance);
    EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kCollectedStars), c.balance);
  }
}

TEST_F(CoinTest, OtherObjectsPassThrough) {
  SceneObject* shot = Make("Shot");
  // Away from the craft, so the shot is the only thing touching the coin.
  shot->transform()->SetPosition({3, 0, 0});
  shot->AddComponent<CircleCollider2D>();
  shot->AddComponent<Rigidbody2D>();
  coin->transform()->SetPosition({3, 0, 0});
  coin->SetActive(true);
  Frames(3);
  EXPECT_TRUE(coin->activeSelf());
  EXPECT_EQ(RW::GetCurCoin(), 500);
}

}  // namespace
}  // namespace ng::test
