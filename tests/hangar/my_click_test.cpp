/*
 * Checks when a tap on the craft body counts as selecting the craft. Taps go in as injected finger
 * events, with one frame run after the press and one after the release, and the result is read
 * from the static MyClick::Selected, the select frame and the log. Conditions that must block a
 * tap are set on the fixture before the press.
 */
#include "hangar/my_click.h"

#include <gtest/gtest.h>

#include <functional>

#include "hangar/hangar_fixture.h"

namespace ng::test {
namespace {

class MyClickTest : public HangarTest {
 protected:
  // A tap on the body, clear of the weapons.
  void TapBody() {
    // The body's unit box at scale 2 spans y from -1 to 1, so -0.6 hits it below the rockets
    // centred at y 0 and 1.
    Press({0, -0.6f, 7});
    Release();
  }
};

TEST_F(MyClickTest, TappingTheBodySelectsTheCraftAndPulses) {
  TapBody();
  EXPECT_TRUE(MyClick::Selected);
  EXPECT_TRUE(log.Contains("OnMouseUp"));
  EXPECT_TRUE(hangar->selectFrame->activeSelf());
  ExpectNear(hangar->selectFrame->transform()->localScale(), {2, 2, 2});
  Frames(15, 1.0f / 60.0f);
  EXPECT_GT(body->transform()->localScale().x, 2.0f) << "the body pulses";

  // A weapon release ends craft mode.
  SceneObject* rocket = Mounted(2);
  Press(rocket->transform()->position());
  Release();
  EXPECT_FALSE(MyClick::Selected);
  ExpectNear(hangar->selectFrame->transform()->localScale(), {1, 1, 1});
}

TEST_F(MyClickTest, TappingTheBodyDoesNothingWhileAdjustingInABattleOrWithTheWinPanel) {
  const struct {
    const char* name;
    std::function<void()> set;
  } cases[] = {
      {"adjusting", [this] { hangar->adjustFrame->SetActive(true); }},
      {"battle", [this] { game->gameIsActive = true; }},
      {"win panel", [this] { game->winPanel.gameWinPanel->SetActive(true); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.set();
    TapBody();
    EXPECT_FALSE(MyClick::Selected);
    EXPECT_FALSE(hangar->selectFrame->activeSelf());
    // Every gate is cleared after each case, so the next tap is blocked by its own gate alone.
    hangar->adjustFrame->SetActive(false);
    game->gameIsActive = false;
    game->winPanel.gameWinPanel->SetActive(false);
  }
  EXPECT_FALSE(log.Contains("OnMouseUp"));
}

TEST_F(MyClickTest, AFingerThatSteeredTheBattleAndLiftsOverTheBodyInTheHangarIsNoTap) {
  // The press lands during the battle, so the later release must not count as a tap by itself.
  game->gameIsActive = true;
  Press({0, -0.6f, 7});
  game->gameIsActive = false;  // the gate ends and the hangar is up before the finger lifts
  Release();
  EXPECT_FALSE(MyClick::Selected);
  TapBody();
  EXPECT_TRUE(MyClick::Selected) << "a fresh tap still selects";
}

}  // namespace
}  // namespace ng::test
