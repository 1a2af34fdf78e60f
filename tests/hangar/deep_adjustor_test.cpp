/*
 * Presses the arrow buttons of a DeepAdjustor and checks two results together: the weapon's local
 * position and the position saved for it in the rocket items. Init names the weapon that the
 * arrows move, and a later Init redirects them. A press that would leave the allowed range changes
 * neither the weapon nor the saved position.
 */
#include "hangar/deep_adjustor.h"

#include <gtest/gtest.h>

#include <string>

#include "hangar/hangar_fixture.h"

namespace ng::test {
namespace {

class DeepAdjustorTest : public HangarTest {
 protected:
  // Rocket flag 2 stands at (0, 1, 0); its item is entry 1.
  SceneObject* Adjusted() {
    SceneObject* rocket = Mounted(2);
    adjustor->gameObject()->SetActive(true);
    adjustor->Init(rocket);
    return rocket;
  }
  Button* Arrow(const char* name) { return adjustor->gameObject()->Find(name)->GetComponent<Button>(); }
  // Entries count from 0 and flags from 1, so flag 2 is entry 1 and flag 3, used further down, is
  // entry 2.
  Vector3 Saved() { return Items(WeaponType::Rocket).postion[1]; }
};

TEST_F(DeepAdjustorTest, TheUpArrowStopsAtTheTopBoundAndSavesEachAcceptedStep) {
  SceneObject* rocket = Adjusted();
  rocket->transform()->SetLocalPosition({0, 3.62f, 6});
  int accepted = 0;
  // Eight presses are more than the range allows, so the last four must be refused. A press counts
  // as accepted if y rose, and its new position must already be saved.
  for (int i = 0; i < 8; ++i) {
    const float before = rocket->transform()->localPosition().y;
    Arrow("btnUp")->onClick.Invoke();
    const Vector3 now = rocket->transform()->localPosition();
    if (now.y > before) {
      ++accepted;
      EXPECT_NEAR(now.y - before, DeepAdjustor::kStep, 1e-4f);
      ExpectNear(Saved(), now);
    }
  }
  EXPECT_EQ(accepted, 4) << "3.62 → 3.67 → 3.72 → 3.77 → 3.82, then refused";
  EXPECT_NEAR(rocket->transform()->localPosition().y, 3.82f, 1e-4f);
}

TEST_F(DeepAdjustorTest, EachArrowStepsItsWayWithinItsBoundOnly) {
  // Pairs of a free step and a refused one for down, left and right. For up, a press from 3.8 is
  // refused, although the test above accepts one from 3.77.
  const struct {
    const char* arrow;
    Vector3 at;     // local position before the press
    Vector3 after;  // after one press
  } cases[] = {
      {"btnDown", {0, 0, 6}, {0, -0.05f, 6}},    {"btnDown", {0, -1.38f, 6}, {0, -1.38f, 6}},
      {"btnLeft", {0, 0, 6}, {-0.05f, 0, 6}},    {"btnLeft", {-4.17f, 0, 6}, {-4.17f, 0, 6}},
      {"btnRight", {0, 0, 6}, {0.05f, 0, 6}},    {"btnRight", {4.17f, 0, 6}, {4.17f, 0, 6}},
      {"btnUp", {0, 3.8f, 6}, {0, 3.8f, 6}},
  };
  SceneObject* rocket = Adjusted();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.arrow) + " at " + std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
    rocket->transform()->SetLocalPosition(c.at);
    // Saves a marker position no step can produce. After a refused press it must still be there,
    // which proves that nothing was saved, not even the unchanged position.
    RW::SavePos(rocket, {9, 9, 9});
    Arrow(c.arrow)->onClick.Invoke();
    ExpectNear(rocket->transform()->localPosition(), c.after);
    const bool moved = c.after.x != c.at.x || c.after.y != c.at.y;
    ExpectNear(Saved(), moved ? c.after : Vector3{9, 9, 9});
  }
}

TEST_F(DeepAdjustorTest, TheArrowsAreBoundOnceAndFollowTheLatestWeapon) {
  SceneObject* first = Adjusted();
  SceneObject* second = Mounted(3);  // at (1, 0, 0)
  // A second Init must not add the listeners again: with two on btnRight, one press would move the
  // weapon by 0.1 instead of 0.05.
  adjustor->Init(second);
  EXPECT_TRUE(DeepAdjustor::inited);
  EXPECT_EQ(Arrow("btnRight")->onClick.listenerCount(), 1);

  Arrow("btnRight")->onClick.Invoke();
  ExpectNear(second->transform()->localPosition(), {1.05f, 0, 0});
  ExpectNear(first->transform()->localPosition(), {0, 1, 0});
  ExpectNear(Items(WeaponType::Rocket).postion[2], {1.05f, 0, 0});

  // The flag is static, so the reset has to clear it for the arrows of a later adjustor to be
  // bound.
  ResetGameStatics();
  EXPECT_FALSE(DeepAdjustor::inited);
}

}  // namespace
}  // namespace ng::test
