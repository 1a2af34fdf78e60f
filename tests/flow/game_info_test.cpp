/*
 * Checks how GameInfo arranges the result panel for Normal and Endless games and which captions it
 * writes for each language. Build makes a small copy of the panel by hand, together with a
 * GameController whose gameType selects the mode. The information block starts inactive, so a test
 * can store its settings first and then trigger the arrangement by activating it. The results are
 * read back by object path, and each loop destroys the panel and the controller before it builds
 * the next pair.
 */
#include "flow/game_info.h"

#include <gtest/gtest.h>

#include "data/stored_keys.h"
#include "flow/game_controller.h"
#include "flow/game_statics.h"
#include "levels/level_controller.h"
#include "platform/io/stored_settings.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

class GameInfoTest : public EngineTest {
 protected:
  TempFolder dir;
  // Both pointers refer to objects in the scene and dangle once the panel is destroyed. The next
  // Build call sets them again.
  SceneObject* panel = nullptr;
  SceneObject* info = nullptr;

  void SetUp() override {
    ResetGameStatics();
    ASSERT_TRUE(StoredSettings::Open(dir / "settings.sqlite"));
  }
  // Runs before the fixture's members are destroyed, so the settings store is closed while its
  // folder still exists.
  void TearDown() override {
    ResetGameStatics();
    StoredSettings::Close();
  }

  static Text* AddText(SceneObject* parent, const std::string& name) {
    return parent->CreateChild(name)->AddComponent<Text>();
  }

  // The result panel with its headers and an inactive information block.
  void Build(GameType mode) {
    // The controller must exist with its mode set before the block is activated, because the
    // arrangement depends on it.
    Make("GameController")->AddComponent<GameController>()->gameType = mode;
    panel = Make("GameOver");
    AddText(panel->CreateChild("Win")->CreateChild("ReCoinText"), "Text");
    SceneObject* lose = panel->CreateChild("Lose");
    lose->CreateChild("Lose");
    lose->CreateChild("LoseEndless");
    info = panel->CreateChild("Info");
    // Hidden before GameInfo is added, so the component does not arrange anything until the test
    // activates the block.
    info->SetActive(false);
    for (const char* name : {"Icon_Coin", "ScoreImage", "btnAd"}) info->CreateChild(name);
    AddText(info, "CoinText");
    // The inner call makes the number's own text, and the outer one hangs a txtTitle caption
    // beneath it.
    for (const char* name : {"Score_number", "Score_number_Endless"}) AddText(AddText(info, name)->gameObject(), "txtTitle");
    info->AddComponent<GameInfo>();
  }
  // True only if the object and all its ancestors are active, so a hidden parent counts as hidden
  // too.
  bool Shows(const std::string& path) const { return panel->Find(path)->activeInHierarchy(); }
  std::string TextAt(const std::string& path) const { return panel->Find(path)->GetComponent<Text>()->text; }
};

TEST_F(GameInfoTest, ArrangesTheBlockByMode) {
  struct Case {
    GameType mode;
    bool coins, endlessScore, normalPicture, ad;
    std::string reward;
  };
  for (const Case& c : {Case{GameType::Normal, true, false, true, true, "+1400"},
                        Case{GameType::Endless, false, true, false, false, "unchanged"}}) {
    StoredSettings::SetInt(StoredKeys::kBestScoreEndless, 4321);
    LevelController::CurLevelGate = 7;
    Build(c.mode);
    // A marker text: Normal must replace it with the reward for gate 7, while Endless must leave
    // it alone.
    panel->Find("Win/ReCoinText/Text")->GetComponent<Text>()->text = "unchanged";
    info->SetActive(true);
    EXPECT_EQ(Shows("Info/Icon_Coin"), c.coins);
    EXPECT_EQ(Shows("Info/CoinText"), c.coins);
    EXPECT_FALSE(Shows("Info/ScoreImage"));
    EXPECT_EQ(Shows("Info/Score_number"), c.endlessScore);
    EXPECT_EQ(Shows("Info/Score_number_Endless"), c.endlessScore);
    EXPECT_EQ(Shows("Lose/Lose"), c.normalPicture);
    EXPECT_EQ(Shows("Lose/LoseEndless"), !c.normalPicture);
    EXPECT_EQ(Shows("Info/btnAd"), c.ad);
    EXPECT_EQ(TextAt("Win/ReCoinText/Text"), c.reward);
    if (c.endlessScore) {
      EXPECT_EQ(TextAt("Info/Score_number_Endless"), "4321");
    }
    // Both must go before the next pass, or its Build would add a second controller and a second
    // panel of the same name.
    DestroyImmediate(panel);
    DestroyImmediate(GameController::instance->gameObject());
  }
}

TEST_F(GameInfoTest, CaptionsFollowTheLanguage) {
  struct Case {
    const char* language;
    const char* record;
    const char* best;
  };
  // A language without captions of its own, here fr, gets empty ones and does not fall back to
  // English.
  for (const Case& c : {Case{"cns", "本次记录", "历史最高"}, Case{"en", "The Record", "Best Record"},
                        Case{"fr", "", ""}}) {
    StoredSettings::SetString(StoredKeys::kLanguage, c.language);
    // The captions belong to the score numbers, which are shown only in Endless.
    Build(GameType::Endless);
    info->SetActive(true);
    // The captions are read after a frame has run, unlike the arrangement, which is complete as
    // soon as the block is activated.
    Frames(1);
    EXPECT_EQ(TextAt("Info/Score_number/txtTitle"), c.record) << c.language;
    EXPECT_EQ(TextAt("Info/Score_number_Endless/txtTitle"), c.best) << c.language;
    DestroyImmediate(panel);
    DestroyImmediate(GameController::instance->gameObject());
  }
}

}  // namespace
}  // namespace ng::test
