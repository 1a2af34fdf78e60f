/*
 * Drives weapon drags in the hangar with finger 0 and checks what the release does: a panel copy
 * dropped on the frame is bought and mounted, a mounted weapon is moved and its new place stored,
 * and a refused or lost drag leaves the stored items as they were. Results are read from the
 * weapon's parent and position, the item lists in RW, the coins, and the frame marker and panel
 * scrolling that a drag switches over. The last tests cover the long press that opens the adjuster
 * and the slot number taken from the parent's name.
 */
#include "hangar/my_drag.h"

#include <gtest/gtest.h>

#include <string>

#include "hangar/hangar_fixture.h"

namespace ng::test {
namespace {

class MyDragTest : public HangarTest {
 protected:
  void SetUp() override {
    HangarTest::SetUp();
    // Enough coins that price does not decide the outcome; the refused purchase lowers the balance
    // itself.
    StoredSettings::SetInt(StoredKeys::kCollectedStars, 100000);
  }
  ScrollRect* Panel() const { return upgrades->scrollview.get(); }
};

// --- Buying from the panel -------------------------------------------------------

struct DropCase {
  const char* name;
  float belowEdge;  // how far the copy's box ends below the frame box's lower edge
  bool mounts;
};

class PanelDropTest : public MyDragTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(PanelDropTest, ADropJustInsideTheFrameMountsAndJustOutsideSnapsBack) {
  const DropCase c = GetParam();
  SceneObject* copy = PanelCopy();
  ASSERT_NE(copy, nullptr);
  // The Ref reads false once its object is destroyed, so the check after the release can tell a
  // live copy from a dead one.
  const Ref<SceneObject> dragged = copy;
  // At the touching height the two boxes just meet. Subtracting -0.05 lifts the copy 0.05 into the
  // frame box, and subtracting 0.05 leaves a gap of that size.
  PressAndDrag(copy, {0.5f, TouchingBelowFrame(copy) - c.belowEdge, 0});
  EXPECT_TRUE(frameMarker->activeSelf()) << "the frame shows while a weapon is dragged";
  EXPECT_FALSE(Panel()->horizontal) << "the panel does not scroll under a drag";
  Release();

  EXPECT_FALSE(frameMarker->activeSelf());
  EXPECT_TRUE(Panel()->horizontal);
  const PlayerWeapon& rockets = Items(WeaponType::Rocket);
  ASSERT_TRUE(dragged);
  if (c.mounts) {
    EXPECT_EQ(dragged->parent(), player->gameObject());
    EXPECT_EQ(rockets.flag, (std::vector<int32_t>{1, 2, 3, 4}));
    // With the portrait layerNum of -1 this depth is 6, whatever z the copy had during the drag.
    EXPECT_FLOAT_EQ(dragged->transform()->localPosition().z, GameController::layerNum + 7);
    EXPECT_EQ(PanelCopies(), 1) << "a fresh copy took the slot";
    EXPECT_NE(PanelCopy(), dragged.get());
    EXPECT_EQ(hangar->weaponOnAndLimt->text, "4/" + std::to_string(RW::GetWeaponCaveLimt()));
  } else {
    EXPECT_EQ(dragged->parent(), slot.get());
    // The slot is scaled by 0.01, so 72 local units put the copy 0.72 above it in the world.
    ExpectNear(dragged->transform()->localPosition(), {0, 72, -8});
    EXPECT_EQ(rockets.flag.size(), 3u) << "a drop outside stores nothing";
    EXPECT_EQ(PanelCopies(), 1);
    EXPECT_FALSE(hangar->selectFrame->activeSelf());
    // The fixture wrote this text by hand, so finding it unchanged shows that the counter was not
    // refreshed.
    EXPECT_EQ(hangar->weaponOnAndLimt->text, "3/12");
  }
}

INSTANTIATE_TEST_SUITE_P(Edge, PanelDropTest,
                         ::testing::Values(DropCase{"JustInside", -0.05f, true}, DropCase{"JustOutside", 0.05f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MyDragTest, ARefusedPurchaseDestroysTheDropAndLeavesNoItem) {
  StoredSettings::SetInt(StoredKeys::kCollectedStars, 10);  // a rocket costs 200
  const Ref<SceneObject> copy = PanelCopy();
  PressAndDrag(copy.get(), {0, 0, 0});
  Release();
  EXPECT_FALSE(copy) << "the dropped copy is gone";
  EXPECT_EQ(Items(WeaponType::Rocket).flag.size(), 3u);
  EXPECT_EQ(upgrades->priceText->text, "N/V");
  EXPECT_EQ(upgrades->sellPriceText->text, "N/V");
  EXPECT_EQ(hangar->weaponOnAndLimt->text, "3/12");
  EXPECT_FALSE(hangar->selectFrame->activeSelf());
  // The dropped copy is destroyed, so a count of one means the slot was refilled.
  EXPECT_EQ(PanelCopies(), 1) << "the panel still offers the weapon";
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kCollectedStars), 10);
}

TEST_F(MyDragTest, ARepeatedReleaseOfOneDropChargesOnce) {
  const Ref<SceneObject> copy = PanelCopy();
  PressAndDrag(copy.get(), {0, 0, 0});
  Release();
  ASSERT_EQ(copy->parent(), player->gameObject());
  const int coins = StoredSettings::GetInt(StoredKeys::kCollectedStars);
  // Without this guard the comparison below would also hold if neither release charged anything.
  ASSERT_LT(coins, 100000) << "the drop was charged";

  // A second release without a new press (or one arriving while the drop is handled) is ignored.
  static_cast<Behaviour*>(copy->GetComponent<MyDrag>())->OnMouseUp();
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kCollectedStars), coins);
  EXPECT_EQ(Items(WeaponType::Rocket).flag.size(), 4u);
}

// --- Moving a mounted weapon ----------------------------------------------------

TEST_F(MyDragTest, MovingAMountedWeaponSavesItsPlaceAtTheFrameDepth) {
  SceneObject* rocket = Mounted(2);
  ASSERT_NE(rocket, nullptr);
  PressAndDrag(rocket, {2, 1.5f, 0});
  Release();

  const Vector3 expected{2, 1.5f, GameController::layerNum + 7};
  ExpectNear(rocket->transform()->localPosition(), expected);
  // The lists run in step and the flags are 1, 2, 3, so the item with flag 2 has its place at
  // index 1.
  ExpectNear(Items(WeaponType::Rocket).postion[1], expected);
  EXPECT_TRUE(hangar->selectFrame->activeSelf());
  EXPECT_EQ(UpGradeController::selectedWeapon.get(), rocket);
}

TEST_F(MyDragTest, AMountedWeaponDroppedOffTheFrameGoesBackToItsSavedPlace) {
  SceneObject* rocket = Mounted(2);
  PressAndDrag(rocket, {0, 6, 0});
  Release();
  ExpectNear(rocket->transform()->localPosition(), {0, 1, 0});
  ExpectNear(Items(WeaponType::Rocket).postion[1], {0, 1, 0});
  // A mounted weapon stays selected even when its move is rejected, unlike a panel copy, which is
  // not selected after a failed drop.
  EXPECT_TRUE(hangar->selectFrame->activeSelf());
}

// --- A lost pointer ---------------------------------------------------------------

TEST_F(MyDragTest, ACancelledPointerMidDragBuysAndMovesNothing) {
  const Ref<SceneObject> copy = PanelCopy();
  PressAndDrag(copy.get(), {0, 0, 0});  // over the frame
  // A release at this point would buy the copy, so the cancel has to end the drag without going
  // through the drop.
  Cancel();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->parent(), slot.get());
  ExpectNear(copy->transform()->localPosition(), {0, 72, -8});
  EXPECT_EQ(Items(WeaponType::Rocket).flag.size(), 3u);
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kCollectedStars), 100000);
  EXPECT_EQ(PanelCopies(), 1);

  // The same loss on a mounted weapon: it returns to its saved place, and the frame marker and
  // panel scrolling are restored as after a normal release.
  SceneObject* rocket = Mounted(2);
  PressAndDrag(rocket, {2, 1.5f, 0});
  Cancel();
  ExpectNear(rocket->transform()->localPosition(), {0, 1, 0});
  ExpectNear(Items(WeaponType::Rocket).postion[1], {0, 1, 0});
  EXPECT_FALSE(frameMarker->activeSelf());
  EXPECT_TRUE(Panel()->horizontal);
}

TEST_F(MyDragTest, AWeaponDestroyedMidDragLeavesTheHangarUsable) {
  SceneObject* rocket = Mounted(2);
  PressAndDrag(rocket, {2, 1.5f, 0});
  Destroy(rocket);
  // A frame passes with the weapon gone before the finger lifts, so the marker and the scrolling
  // must recover without the dragged object.
  Frames(1);
  Release();
  EXPECT_FALSE(frameMarker->activeSelf());
  EXPECT_TRUE(Panel()->horizontal);
  // The stored item outlives its scene object and keeps the place from before the drag.
  ExpectNear(Items(WeaponType::Rocket).postion[1], {0, 1, 0});

  // The next weapon drags as usual.
  SceneObject* other = Mounted(1);
  PressAndDrag(other, {-2, 1, 0});
  Release();
  ExpectNear(Items(WeaponType::Rocket).postion[0], {-2, 1, GameController::layerNum + 7});
}

// --- Only in the hangar -----------------------------------------------------------

TEST_F(MyDragTest, OutsideTheHangarAPressDoesNothing) {
  SceneObject* rocket = Mounted(2);
  // Set before the press, so the drag never starts and not even the press is logged.
  moving->controlIsActive = true;  // a battle
  PressAndDrag(rocket, {2, 1.5f, 0});
  Release();
  ExpectNear(Items(WeaponType::Rocket).postion[1], {0, 1, 0});
  EXPECT_FALSE(frameMarker->activeSelf());
  EXPECT_FALSE(hangar->selectFrame->activeSelf());
  EXPECT_FALSE(log.Contains("OnMouseDown"));
}

TEST_F(MyDragTest, APanelCopyHeldWhenTheHangarClosesGoesBackToItsSlot) {
  const Ref<SceneObject> copy = PanelCopy();
  PressAndDrag(copy.get(), {0, 0, 0});
  // Here the flag changes in mid-drag. The release must still put back the copy, the marker and
  // the scrolling, but it may not buy, although the copy is over the frame.
  moving->controlIsActive = true;  // the battle began under the finger
  Release();
  EXPECT_EQ(copy->parent(), slot.get());
  ExpectNear(copy->transform()->localPosition(), {0, 72, -8});
  EXPECT_EQ(Items(WeaponType::Rocket).flag.size(), 3u);
  EXPECT_FALSE(frameMarker->activeSelf());
  EXPECT_TRUE(Panel()->horizontal);
}

// --- Long press -------------------------------------------------------------------

TEST_F(MyDragTest, HoldingAMountedWeaponOpensTheAdjusterAfterOnePointOneSeconds) {
  SceneObject* rocket = Mounted(2);
  // The finger is injected directly because Press would run a 1/60 s frame of its own and shift
  // the hold time.
  InputInjector::PressFinger(0, ScreenOf(rocket->transform()->position()));
  Frames(4, 0.25f);  // held 1.0 s, the press frame included
  EXPECT_FALSE(hangar->adjustFrame->activeSelf());
  EXPECT_TRUE(rocket->GetComponent<MyDrag>()->isMouseDown);

  // This brings the hold to 1.0 + 0.1 = 1.1 s, the moment the adjuster opens.
  Frames(1, 0.1f);
  EXPECT_TRUE(hangar->adjustFrame->activeSelf());
  EXPECT_TRUE(hangar->tileFrame->activeSelf());
  EXPECT_TRUE(hangar->Bkg->gameObject()->activeSelf());
  EXPECT_EQ(adjustor->weapon.get(), rocket);
  EXPECT_TRUE(log.Contains("Show adjust"));
  // Opening the adjuster ends the press, so the release that follows leaves the weapon where it
  // was.
  EXPECT_FALSE(rocket->GetComponent<MyDrag>()->isMouseDown);
  Release();
  ExpectNear(rocket->transform()->localPosition(), {0, 1, 0});
}

struct StepCase {
  const char* name;
  // The squared step is compared with 0.1: 0.30 gives 0.09 and keeps the long press, 0.33 gives
  // 0.1089 and cancels it.
  float step;  // one drag event's movement, world units
  bool cancels;
};

class LongPressStepTest : public MyDragTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(LongPressStepTest, OneDragStepOfSquaredDistancePointOneOrMoreCancelsTheLongPress) {
  const StepCase c = GetParam();
  SceneObject* rocket = Mounted(2);
  const Vector3 from = rocket->transform()->position();
  InputInjector::PressFinger(0, ScreenOf(from));
  Frames(1, 0.25f);
  InputInjector::MoveFinger(0, ScreenOf(from + Vector3{c.step, 0, 0}));
  Frames(1, 0.25f);
  EXPECT_EQ(rocket->GetComponent<MyDrag>()->isMouseDown, !c.cancels);
  // The hold now totals 0.25 + 0.25 + 0.75 = 1.25 s, past the 1.1 s limit, so a closed adjuster
  // can only be due to the step.
  Frames(3, 0.25f);
  EXPECT_EQ(hangar->adjustFrame->activeSelf(), !c.cancels);
}

INSTANTIATE_TEST_SUITE_P(Threshold, LongPressStepTest,
                         ::testing::Values(StepCase{"Small", 0.30f, false}, StepCase{"Large", 0.33f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Slot number ------------------------------------------------------------------

TEST_F(MyDragTest, TheSlotNumberComesFromTheParentsName) {
  const struct {
    const char* parent;
    int type;
  } cases[] = {{"w3", 3}, {"w1", 1}, {"Player", 0}, {"slow", 0}, {"w", 0}};
  // Only a "w" followed by a number yields a slot: "slow" ends in w but has no digits and gives 0,
  // as does a bare "w".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parent);
    SceneObject* parent = scene()->CreateObject(c.parent);
    // No frame runs between the copy and the check, so the number must be there as soon as
    // Instantiate returns.
    EXPECT_EQ(Instantiate(mountTemplate, parent)->GetComponent<MyDrag>()->type, c.type);
  }
  EXPECT_EQ(PanelCopy()->GetComponent<MyDrag>()->player.get(), player->gameObject());
  EXPECT_EQ(PanelCopy()->GetComponent<MyDrag>()->playerFrame.get(), frameMarker.get());
}

}  // namespace
}  // namespace ng::test
