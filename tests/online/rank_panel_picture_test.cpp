// The leaderboard panel drawn in-process at 540 × 960 with rows on both
// boards, compared with the committed pictures of tests/reference/.
#include <gtest/gtest.h>

#include <string>

#include "online/rank_panel_fixture.h"
#include "platform/ui/ui_test_helper.h"
#include "scenes/art/art_catalogue.h"
#include "support/frame_picture.h"
#include "support/reference_picture.h"

namespace ng::test {
namespace {

constexpr int kWidth = 540, kHeight = 960;

// Sets the screen size and registers the art before the base SetUp builds the panel, and fills the
// rankings afterwards, because the base SetUp resets the game statics.
class RankPanelPicture : public RankPanelTest {
 protected:
  void SetUp() override {
    Screen::SetSize(kWidth, kHeight);
    scenes::RegisterGameArt();
    RankPanelTest::SetUp();
    Server::_playerInfoSortedList = {{"a", "星际旅人", 98200, 0}, {"b", "Nova", 87150, 0}, {"c", "银河守卫", 60400, 0}};
    // Scores 990 to 910 continue below the three named players and bring the Normal list to 12
    // rows, two more than the panel's ten templates.
    for (Info& p : Players(9)) Server::_playerInfoSortedList.push_back(p);
    Server::_playerInfoSortedEndlessList = {{"a", "星际旅人", 0, 4120}, {"d", "Orbit", 0, 2990}};
  }

  void DrawAndCompare(const std::string& reference) {
    const std::string drawn = dir / "drawn.png";
    DrawFramePicture(kWidth, kHeight, drawn);
    // A fatal assertion inside the drawing helper returns only from that helper, so it is checked
    // here before a picture that may not exist is compared.
    if (HasFatalFailure()) return;
    ExpectLikeTheReference(drawn, reference);
  }
};

TEST_F(RankPanelPicture, NormalBoardInChinese) {
  Show();
  DrawAndCompare("rank_panel_normal_cns.png");
}

TEST_F(RankPanelPicture, EndlessBoardInEnglishAfterTappingItsTab) {
  // Stored before Show(), since the labels follow the language at the moment the panel opens.
  StoredSettings::SetString(StoredKeys::kLanguage, StoredKeys::kEnglish);
  Show();
  ASSERT_TRUE(PressWidget("StartCanvas/Rank/PopupPanel/ToggleGroup/Toggle_Endless"));
  DrawAndCompare("rank_panel_endless_en.png");
}

}  // namespace
}  // namespace ng::test
