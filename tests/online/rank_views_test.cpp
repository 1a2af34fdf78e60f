// The leaderboard panel's two boards and toggles on the real panel: empty
// lists, rows copied past the templates, shorter rankings, the labels in
// both languages, and a tap on the other tab.
#include <gtest/gtest.h>

#include "online/rank.h"
#include "online/rank_board.h"
#include "online/rank_panel_fixture.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_test_helper.h"

namespace ng::test {
namespace {

// Rows each board has from the start. A longer ranking adds copies; a shorter one still leaves
// this many children.
constexpr int kTemplates = 10;

TEST_F(RankPanelTest, AnEmptyRankingShowsTheWarningAndNoRows) {
  Show();
  for (const char* mode : {"Common", "Endless"}) {
    SceneObject* board = Board(mode);
    EXPECT_TRUE(Tab(mode)->Find("Board/WarnText")->activeSelf()) << mode;
    // The count is asserted before the loop so that every GetChild index below is in range.
    ASSERT_EQ(board->childCount(), kTemplates);
    for (int i = 0; i < kTemplates; ++i) EXPECT_FALSE(board->GetChild(i)->activeSelf()) << mode << i;
  }
}

TEST_F(RankPanelTest, RowsPastTheTemplatesAreCopiedNumberedAndHungBelow) {
  // 25 players take the ten templates and 15 copies; the 12 Endless players need only two copies.
  Server::_playerInfoSortedList = Players(25);
  Server::_playerInfoSortedEndlessList = Players(12, "E");
  Show();
  SceneObject* normal = Board("Common");
  EXPECT_FALSE(Tab("Common")->Find("Board/WarnText")->activeSelf());
  ASSERT_EQ(normal->childCount(), 25);
  for (int i = 0; i < 25; ++i) {
    SceneObject* row = normal->GetChild(i);
    EXPECT_TRUE(row->activeSelf()) << i;
    // Rows are named by rank, counted from 1, so a row can also be found by a path such as
    // "Content/12".
    EXPECT_EQ(row->name(), std::to_string(i + 1));
    EXPECT_EQ(TextAt(row, "Medal/Text"), std::to_string(i + 1));
    EXPECT_EQ(TextAt(row, "UserImage/NameText"), "P" + std::to_string(i + 1));
    EXPECT_EQ(TextAt(row, "UserImage/ScoreText"), std::to_string(1000 - 10 * (i + 1)));
    if (i > 0) {
      const float above = static_cast<RectTransform*>(normal->GetChild(i - 1)->transform())->anchoredPosition().y;
      const float here = static_cast<RectTransform*>(row->transform())->anchoredPosition().y;
      // y grows upwards, so the row above has the larger value and the difference is positive.
      EXPECT_NEAR(above - here, 124, 0.01f) << "row " << i + 1 << " sits one pitch below the one before";
    }
  }
  const auto* content = static_cast<RectTransform*>(normal->transform());
  // 25 rows of 124 make 3100, the least height at which the last row can still be scrolled into
  // view.
  EXPECT_GE(content->sizeDelta().y, 25 * 124) << "the board scrolls over every row";

  SceneObject* endless = Board("Endless");
  ASSERT_EQ(endless->childCount(), 12);
  // E12 has a Normal score of 880 and an Endless score of 12, so this text can only come from the
  // Endless field.
  EXPECT_EQ(TextAt(endless->GetChild(11), "UserImage/ScoreText"), "12") << "the Endless board shows scoreEndless";
}

// Opens with 25 players, then with 3, then with none. Only rows that have a player in the new list
// are rewritten: rows 1 to 3 become New1 to New3, while rows 4 to 25 keep their old names and stay
// visible.
TEST_F(RankPanelTest, AShorterLaterRankingLeavesTheSurplusRowsAsTheyWere) {
  Server::_playerInfoSortedList = Players(25);
  Show();
  // The panel has to close and open again, because the lists are copied into the rows on opening.
  Hide();
  Server::_playerInfoSortedList = Players(3, "New");
  Show();
  SceneObject* board = Board("Common");
  ASSERT_EQ(board->childCount(), 25);
  EXPECT_EQ(TextAt(board->GetChild(2), "UserImage/NameText"), "New3");
  EXPECT_EQ(TextAt(board->GetChild(3), "UserImage/NameText"), "P4");
  EXPECT_EQ(TextAt(board->GetChild(24), "UserImage/NameText"), "P25");
  EXPECT_TRUE(board->GetChild(24)->activeSelf());

  Hide();
  Server::_playerInfoSortedList.clear();
  Show();
  EXPECT_TRUE(Tab("Common")->Find("Board/WarnText")->activeSelf());
  // With no players the warning is switched on, but no row is rewritten, so the first one still
  // carries the name from the second opening.
  EXPECT_EQ(TextAt(board->GetChild(0), "UserImage/NameText"), "New1") << "an empty ranking leaves the rows";
}

TEST_F(RankPanelTest, TheTogglesReadTheStoredLanguageEachTimeThePanelOpens) {
  struct Case {
    const char* language;
    const char* normal;
    const char* endless;
  };
  // "fr" stands for any language without labels of its own and gets the same texts as "en". One
  // panel serves all three cases, so a label read only at the first opening would fail the second.
  const Case cases[] = {{"cns", "闯关", "无尽"}, {"en", "Mode.L", "Mode.E"}, {"fr", "Mode.L", "Mode.E"}};
  for (const Case& c : cases) {
    StoredSettings::SetString(StoredKeys::kLanguage, c.language);
    Show();
    EXPECT_EQ(TextAt(Tab("Common"), "Text"), c.normal) << c.language;
    EXPECT_EQ(TextAt(Tab("Endless"), "Text"), c.endless) << c.language;
    Hide();
  }
}

TEST_F(RankPanelTest, TappingTheOtherTabBringsItAndItsBoardToTheFront) {
  Server::_playerInfoSortedEndlessList = Players(2, "E");
  Show();
  SceneObject* group = rank->Find("PopupPanel/ToggleGroup");
  // Later siblings are drawn over earlier ones, so the tab in front is the group's last child.
  ASSERT_EQ(group->GetChild(group->childCount() - 1), Tab("Common")) << "Normal is in front at first";
  ASSERT_TRUE(PressWidget("StartCanvas/Rank/PopupPanel/ToggleGroup/Toggle_Endless"));
  EXPECT_EQ(group->GetChild(group->childCount() - 1), Tab("Endless"));
  EXPECT_TRUE(Tab("Endless")->GetComponent<Toggle>()->isOn());
  EXPECT_FALSE(Tab("Common")->GetComponent<Toggle>()->isOn());
  // Tapping back shows that the order follows each tap and is not changed just once.
  ASSERT_TRUE(PressWidget("StartCanvas/Rank/PopupPanel/ToggleGroup/Toggle_Common"));
  EXPECT_EQ(group->GetChild(group->childCount() - 1), Tab("Common"));

  // The close button sits inside PopupPanel, yet it is the whole Rank object that must become
  // inactive.
  ASSERT_TRUE(PressWidget("StartCanvas/Rank/PopupPanel/CloseButton"));
  EXPECT_FALSE(rank->activeSelf());
}

}  // namespace
}  // namespace ng::test
