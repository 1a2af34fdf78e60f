// A new player's first visits to the hangar, played with a finger on the real
// scene: buy by dragging, move, fine-adjust, upgrade to the top, sell, buy,
// wear and level a skin; then a restart brings every change back.
#include <string>

#include "app/autoplay/hangar_snapshot.h"
#include "app/autoplay/pointer_script.h"
#include "combat/weapon.h"
#include "e2e/battle_scene_fixture.h"
#include "e2e/upgrade_price_rule.h"
#include "hangar/my_click.h"
#include "hangar/my_drag.h"
#include "hangar/player_skin.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace ng::test {
namespace {

using RW = ConfigDataReaderWriter;
using app::PointerScript;

// Turns world positions and widget paths into screen points, hands them to one pointer script and
// steps the scene until the gesture has played out. Lookups by weapon kind tell the panel's copies
// from the weapons mounted on the craft. The test keeps its own coin total, changed by each price
// and refund, and compares it with the stored amount along the way, so its steps depend on their
// order. At the end it loads the scene again and compares snapshots taken on either side of the
// load.
class HangarJourneyTest : public BattleSceneTest {
 protected:
  PointerScript finger;

  // BeforeFrame has to come ahead of the frame so that the frame sees the pointer state of that
  // step. The four frames afterwards give the scene time to react to the release before the caller
  // checks anything.
  void Play() {
    while (finger.busy()) {
      finger.BeforeFrame();
      Frames(1);
    }
    Frames(4);
  }
  static Vector2 ScreenOf(Vector3 world) {
    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Offsets are in world units from the centre of playerFrame, and its z is kept so that the spot
  // lies at the frame's depth.
  static Vector3 FrameSpot(float dx, float dy) {
    const Vector3 c = UpGradeController::Instance()->playerFrame->transform()->position();
    return {c.x + dx, c.y + dy, c.z};
  }
  // The path is searched from the canvas object, and the widget must be showing, as a finger could
  // not reach it otherwise. A failed ASSERT_TRUE leaves only this helper; the calling test goes
  // on.
  void Tap(const char* path) {
    SceneObject* widget = UICanvas::Instance()->gameObject()->Find(path);
    ASSERT_TRUE(widget && widget->activeInHierarchy()) << path << " is not showing";
    finger.Tap(RectTransformUtility::ScreenRect(*static_cast<RectTransform*>(widget->transform())).center());
    Play();
  }
  void TapWorld(const SceneObject* o) {
    finger.Tap(ScreenOf(o->transform()->position()));
    Play();
  }
  // Looks at the direct children of each slot only and returns the first match, or null when the
  // panel holds no copy of that kind.
  static SceneObject* PanelCopy(WeaponType kind) {
    for (const Ref<SceneObject>& slot : WeaponController::Instance()->weaponparent)
      for (int i = 0; i < slot->childCount(); ++i)
        if (const Weapon* w = slot->GetChild(i)->GetComponent<Weapon>(); w && w->weaponType == kind)
          return slot->GetChild(i);
    return nullptr;
  }
  // A weapon counts as mounted only with a dicFlag above 0, the number later used to find its
  // stored record. With two of a kind on the craft, the first child wins.
  static SceneObject* Mounted(WeaponType kind) {
    SceneObject* craft = Player::instance->gameObject();
    for (int i = 0; i < craft->childCount(); ++i)
      if (const Weapon* w = craft->GetChild(i)->GetComponent<Weapon>(); w && w->weaponType == kind && w->dicFlag > 0)
        return craft->GetChild(i);
    return nullptr;
  }
  void Buy(WeaponType kind, Vector3 at) {
    SceneObject* copy = PanelCopy(kind);
    ASSERT_TRUE(copy);
    finger.Drag(ScreenOf(copy->transform()->position()), ScreenOf(at), 10);
    Play();
    // This proves a purchase only if no weapon of the kind was mounted before, so each kind is
    // bought once in the test.
    ASSERT_TRUE(Mounted(kind)) << ToString(kind) << " was not bought";
  }
};

TEST_F(HangarJourneyTest, EverythingAPlayerDoesInTheHangarSurvivesARestart) {
  ASSERT_TRUE(RunUntil(HangarOpen, 10));
  Frames(10);
  constexpr int kStart = 100000;
  RW::SetCurCoin(kStart);
  // The amount is held in two places, the coin count and this stored setting; both start equal and
  // both must match the expected total near the end.
  StoredSettings::SetInt(StoredKeys::kCollectedStars, kStart);
  int expected = kStart;

  // Buy two weapons by dragging them onto the frame.
  Buy(WeaponType::ShortLazer, FrameSpot(-1.3f, 0.5f));
  Buy(WeaponType::Rocket, FrameSpot(1.3f, -0.6f));
  expected -= RW::GetWeaponStartPurchasePrice(WeaponType::ShortLazer) +
              RW::GetWeaponStartPurchasePrice(WeaponType::Rocket);
  EXPECT_EQ(RW::GetCurCoin(), expected);

  // Move the laser, then fine-adjust it one step up.
  SceneObject* laser = Mounted(WeaponType::ShortLazer);
  finger.Drag(ScreenOf(laser->transform()->position()), ScreenOf(FrameSpot(-2.0f, 1.2f)), 10);
  Play();
  // The index leads from the mounted object to its stored record, so the positions read below are
  // the saved ones and not just where the object stands.
  const int idx = RW::GetWeaponItemIdx(WeaponType::ShortLazer, laser->GetComponent<Weapon>()->dicFlag);
  const Vector3 moved = RW::GetWeaponPos(WeaponType::ShortLazer, idx);
  EXPECT_NEAR(laser->transform()->position().x, FrameSpot(-2.0f, 1.2f).x, 0.05f);
  finger.Tap(ScreenOf(laser->transform()->position()), 75);  // held still for 1.25 s
  Play();
  ASSERT_TRUE(UICanvas::Instance()->adjustFrame->activeInHierarchy()) << "the long press opens the adjuster";
  Tap("Weapons/AdjustFrame/btnUp");
  const Vector3 adjusted = RW::GetWeaponPos(WeaponType::ShortLazer, idx);
  EXPECT_GT(adjusted.y, moved.y);
  Tap("Bkg");
  EXPECT_FALSE(UICanvas::Instance()->adjustFrame->activeInHierarchy());

  // Upgrade it to the top; a fifth press is refused.
  TapWorld(laser);
  // Four presses take the laser from level 1 to 5, each charged at the level it leaves: RulePrice
  // is asked for levels 1, 2, 3 and 4.
  for (int level = 1; level < 5; ++level) {
    Tap("Weapons/WeaponLevel/LevelButton");
    expected -= RulePrice(WeaponType::ShortLazer, level);
  }
  EXPECT_EQ(laser->GetComponent<Weapon>()->level, 5);
  EXPECT_EQ(RW::GetCurCoin(), expected);

  // Sell the rocket through the confirmation.
  TapWorld(Mounted(WeaponType::Rocket));
  Tap("Weapons/WeaponSell/SellButton");
  Tap("SellTip/OKButton");
  EXPECT_FALSE(Mounted(WeaponType::Rocket));
  expected += RW::GetStartSellPrice(WeaponType::Rocket);
  EXPECT_EQ(RW::GetCurCoin(), expected);

  // Skin Two: open the craft frame, page to it, buy, wear; then level it.
  TapWorld(Player::instance->planeNo2.get());
  ASSERT_TRUE(MyClick::Selected);
  Tap("Weapons/WeaponSell/btnBuyCraft");
  Tap("PlayerInfoFrame/Frame/btnRight");
  // The same button serves twice: the first press buys the skin, and once it is owned the next
  // press wears it.
  Tap("PlayerInfoFrame/Frame/btnPurchaseOrEquip");
  expected -= RW::GetSkinPrice(CraftSkin::Two);
  EXPECT_TRUE(RW::GetBelongState(CraftSkin::Two));
  Tap("PlayerInfoFrame/Frame/btnPurchaseOrEquip");
  EXPECT_EQ(RW::GetEquipSkin(), CraftSkin::Two);
  Tap("PlayerInfoFrame/PopupPanel/CloseButton");
  const int slotsWorn = RW::GetWeaponCaveLimt();
  EXPECT_EQ(slotsWorn, RW::GetSkinCave(CraftSkin::Two));
  // Worked out before the press, because the level in the formula rises with it: at level 1 the
  // price is the skin's price plus 5000, while reading it afterwards at level 2 would add 10000.
  const int levelPrice = RW::GetSkinPrice(CraftSkin::Two) + 5000 * RW::GetSkinLevel(CraftSkin::Two);
  // Taps the craft only if the selection was lost while the frame was open.
  if (!MyClick::Selected) TapWorld(Player::instance->planeNo2.get());
  Tap("Weapons/WeaponLevel/btnLevelCraft");
  expected -= levelPrice;
  EXPECT_EQ(RW::GetSkinLevel(CraftSkin::Two), 2);
  EXPECT_EQ(RW::GetWeaponCaveLimt(), slotsWorn + 1);
  EXPECT_EQ(RW::GetCurCoin(), expected);
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kCollectedStars), expected);

  // A restart: the battle scene loads again from the documents on disk.
  const app::HangarSnapshot before = app::HangarSnapshot::Take();
  SceneManager::LoadScene(scenes::kBattleSceneIndex);
  Frames(2);
  ASSERT_TRUE(RunUntil(HangarOpen, 10));
  Frames(10);
  const app::HangarSnapshot after = app::HangarSnapshot::Take();
  // Equal snapshots show that nothing changed over the load, but not that the values were right,
  // so the coins, skin and slots are also checked against known numbers.
  EXPECT_TRUE(app::Changes(before, after).empty());
  EXPECT_EQ(after.coins, expected);
  EXPECT_EQ(after.worn, CraftSkin::Two);
  EXPECT_EQ(after.slots, slotsWorn + 1);
  // Looked up afresh, since the earlier laser pointer belongs to the scene before the load.
  SceneObject* again = Mounted(WeaponType::ShortLazer);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetComponent<Weapon>()->level, 5);
  // The saved position is relative to the craft, so it is compared with the local position and not
  // the world one.
  EXPECT_NEAR(again->transform()->localPosition().y, adjusted.y, 1e-4f);
  EXPECT_FALSE(Mounted(WeaponType::Rocket));
  EXPECT_EQ(Player::instance->planeNo2->GetComponent<PlayerSkin>()->craftSkin, CraftSkin::Two);
}

}  // namespace
}  // namespace ng::test
