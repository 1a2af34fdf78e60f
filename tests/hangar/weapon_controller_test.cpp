/*
 * Checks how the loadout turns saved weapon items into weapons on the craft, and how dropping or
 * removing a weapon changes those records. The mounting tests edit the documents held in RW, load
 * them, and inspect the craft's children; the drop and removal tests read the saved document back
 * from disk. An item is spread over four parallel lists (flag, level, position, scale), and a
 * weapon's dicFlag ties it to its entry. The documents and layerNum are static state, so they must
 * be set before the load, and the fixture clears the game statics before and after each test.
 */
#include "hangar/weapon_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/coin_collector.h"
#include "combat/player.h"
#include "combat/weapon.h"
#include "data/config_data_service_fixture.h"
#include "data/stored_keys.h"
#include "flow/game_controller.h"
#include "flow/game_statics.h"
#include "flow/ui_canvas.h"
#include "hangar/my_click.h"
#include "hangar/player_skin.h"
#include "hangar/up_grade_controller.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/io/stored_settings.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ng::test {
namespace {

// The game data service over small documents (Rocket holds the items of
// flags 1, 2, 3 at levels 1, 2, 3), a craft with its body, a hangar canvas
// whose craft frame holds bodies for skins One and Two, and a loadout with
// one mountable template per kind.
class WeaponControllerTest : public ConfigDataServiceTest {
 protected:
  // Declared first, so it is built before the other members here and destroyed after them.
  App app{AppConfig{.seed = 7}};
  LogCapture log;
  Ref<Player> player;
  Ref<SceneObject> oldBody;
  Ref<UICanvas> hangar;
  Ref<WeaponController> loadout;
  // Filled in kind order, so the index equals the enum value: templates[2] is the Rocket.
  std::vector<SceneObject*> templates;  // by WeaponType value

  void SetUp() override {
    ResetGameStatics();
    ConfigDataServiceTest::SetUp();
    Screen::Reset();
    StoredSettings::SetString(StoredKeys::kLanguage, StoredKeys::kEnglish);

    SceneObject* craft = scene()->CreateObject("Player");
    // The raised craft makes world and local heights differ by 1.5, so a position recorded in the
    // wrong space shows up in the drop test.
    craft->transform()->SetPosition({0, 1.5f, 0});
    player = craft->AddComponent<Player>();
    oldBody = craft->CreateChild("planeNo2");
    player->planeNo2 = oldBody;

    SceneObject* canvas = scene()->CreateObject<RectTransform>("UICanvas");
    SceneObject* content = canvas->CreateChild<RectTransform>("PlayerInfoFrame")
                               ->CreateChild<RectTransform>("Frame")
                               ->CreateChild<RectTransform>("CraftContent");
    content->CreateChild("Label");  // not a body: carries no skin
    // Skin Three gets no body here; the last test depends on that.
    for (CraftSkin skin : {CraftSkin::One, CraftSkin::Two}) {
      SceneObject* body = content->CreateChild("Plane_NO" + ToString(skin));
      body->AddComponent<MeshRenderer>();
      body->AddComponent<PlayerSkin>()->craftSkin = skin;
    }
    hangar = canvas->AddComponent<UICanvas>();

    loadout = scene()->CreateObject("WeaponController")->AddComponent<WeaponController>();
    for (int kind = 0; kind < 10; ++kind) {
      SceneObject* t = scene()->CreateTemplate("Weapon_" + ToString(static_cast<WeaponType>(kind)));
      t->AddComponent<Weapon>()->weaponType = static_cast<WeaponType>(kind);
      if (kind == static_cast<int>(WeaponType::CoinCollection)) t->AddComponent<CoinCollector>();
      templates.push_back(t);
      loadout->WeaponPrefs.push_back({static_cast<WeaponType>(kind), t});
    }
    // layerNum as a portrait screen sets it.
    GameController::layerNum = -1;
  }

  void TearDown() override {
    ResetGameStatics();
    Screen::Reset();
    ConfigDataServiceTest::TearDown();
  }

  Scene* scene() { return SceneManager::activeScene(); }

  // Returns the live record and not a copy, so edits made through it are what the next load reads.
  PlayerWeapon& Items(WeaponType kind) { return RW::weaponDB->ConfigList[static_cast<size_t>(kind)]; }

  // The mounted weapons of `kind` on the craft, in child order.
  std::vector<Weapon*> Mounted(WeaponType kind) const {
    // These are plain pointers that dangle once a weapon is destroyed, so fetch them again after
    // anything that removes weapons.
    std::vector<Weapon*> out;
    for (Weapon* w : player->gameObject()->GetComponentsInChildren<Weapon>(true))
      if (w->weaponType == kind) out.push_back(w);
    return out;
  }
  size_t MountedCount() const { return player->gameObject()->GetComponentsInChildren<Weapon>(true).size(); }

  // A panel copy of `kind` lying on the craft frame at `world`, as the placement editor drops it.
  SceneObject* Dropped(WeaponType kind, Vector3 world) {
    // The copy starts under a panel slot and is placed in world coordinates, so GetOnLoad has to
    // move it to the craft without shifting it.
    SceneObject* slot = scene()->CreateObject("w1");
    SceneObject* copy = Instantiate(templates[static_cast<size_t>(kind)], slot);
    copy->transform()->SetPosition(world);
    copy->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    return copy;
  }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// --- Mounting the saved items ---------------------------------------------------

TEST_F(WeaponControllerTest, FreshPlayerMountsNothingButThePanelIsFilled) {
  // The documents start with three rockets. All four lists are emptied together because they share
  // their indices.
  PlayerWeapon& rockets = Items(WeaponType::Rocket);
  rockets.flag.clear();
  rockets.leveList.clear();
  rockets.postion.clear();
  rockets.scale.clear();
  for (int k = 1; k <= 2; ++k) {
    SceneObject* slot = scene()->CreateObject("w" + std::to_string(k));
    slot->CreateChild("Item_Name")->AddComponent<Text>();
    loadout->weaponparent.push_back(slot);
  }
  // Entry k fills slot k. A record ID is the kind plus one, so template 0 is labelled by record 1
  // and template 2 by record 3.
  loadout->Weapons = {templates[0], templates[2]};

  loadout->ConfigInit();
  EXPECT_EQ(MountedCount(), 0u);
  EXPECT_TRUE(log.Contains("---PlayerWeaponLoadOn---"));
  for (size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    SceneObject* slot = loadout->weaponparent[k].get();
    // Item_Name was there first, so the copy is child 1. This has to be an ASSERT, since the lines
    // below use that child.
    ASSERT_EQ(slot->childCount(), 2);
    SceneObject* copy = slot->GetChild(1);
    EXPECT_TRUE(copy->activeSelf());
    ExpectNear(copy->transform()->localScale(), {23, 24, 5});
    ExpectNear(copy->transform()->localPosition(), {0, 72, -8});
    EXPECT_EQ(copy->GetComponent<Weapon>()->dicFlag, 0) << "a panel copy is no item";
  }
  EXPECT_EQ(loadout->weaponparent[0]->Find("Item_Name")->GetComponent<Text>()->text, "Weapon 1");
  EXPECT_EQ(loadout->weaponparent[1]->Find("Item_Name")->GetComponent<Text>()->text, "Weapon 3");

  // A slot refilled after a purchase gets one more copy.
  loadout->LoadWeaponOnPanel(loadout->weaponparent[1]->transform(), 2);
  // Refilling does not clear the slot: the name, the first copy and the new one make 3.
  EXPECT_EQ(loadout->weaponparent[1]->childCount(), 3);
  EXPECT_TRUE(log.Contains("LoadWeaponOnPanel..."));
}

TEST_F(WeaponControllerTest, EveryItemOfATypeIsMountedWithItsOwnLevelFlagPlaceAndSize) {
  Items(WeaponType::Rocket).postion[1] = {0, 1, 3};
  loadout->PlayerWeaponLoadOn();

  const std::vector<Weapon*> rockets = Mounted(WeaponType::Rocket);
  ASSERT_EQ(rockets.size(), 3u);
  EXPECT_EQ(MountedCount(), 3u);
  const PlayerWeapon& saved = Items(WeaponType::Rocket);
  // Mounting keeps list order, so the rocket at position i belongs to index i of all four lists.
  for (size_t i = 0; i < rockets.size(); ++i) {
    SCOPED_TRACE(i);
    Weapon* w = rockets[i];
    EXPECT_EQ(w->gameObject()->parent(), player->gameObject());
    EXPECT_TRUE(w->gameObject()->activeSelf());
    EXPECT_EQ(w->dicFlag, saved.flag[i]);
    EXPECT_EQ(w->level, saved.leveList[i]);
    ExpectNear(w->transform()->localPosition(), saved.postion[i]);
    ExpectNear(w->transform()->localScale(), saved.scale[i]);
    EXPECT_EQ(w->transform()->localRotation(), Quaternion::identity());
  }
  // Rate and damage of each one's own level.
  EXPECT_FLOAT_EQ(rockets[0]->shootRate, 0.5f);
  EXPECT_EQ(rockets[0]->damage, 10);
  EXPECT_FLOAT_EQ(rockets[1]->shootRate, 0.4f);
  EXPECT_EQ(rockets[1]->damage, 0);
}

TEST_F(WeaponControllerTest, EachMountedWeaponWearsTheColourOfItsLevel) {
  scene()->CreateObject("UpGradeController")->AddComponent<UpGradeController>();
  // One colour per level, taken at level - 1: the level-1 rocket gets index 0, red. Index 2 of
  // ConfigList is the Rocket's record.
  RW::ConfigWp->ConfigList[2].colorList = {Color::red(), Color::green(), Color::blue()};
  // The parts go onto the template before the load, because mounting copies the template as it is
  // at that moment.
  SceneObject* laser = templates[2]->CreateChild("Laser");
  for (const char* part : {"LaserFlank", "LaserBaseFront", "LaserBaseBack"})
    laser->CreateChild(part)->AddComponent<MeshRenderer>();
  loadout->PlayerWeaponLoadOn();

  const std::vector<Weapon*> rockets = Mounted(WeaponType::Rocket);
  ASSERT_EQ(rockets.size(), 3u);
  const Color expected[] = {Color::red(), Color::green(), Color::blue()};
  for (size_t i = 0; i < 3; ++i) {
    auto* flank = rockets[i]->gameObject()->Find("Laser/LaserFlank")->GetComponent<MeshRenderer>();
    // Three different colours also show that the rockets do not share one material; otherwise the
    // last colour set would appear on all of them.
    EXPECT_EQ(flank->material().GetColor("_Color"), expected[i]) << i;
  }
}

struct DepthCase {
  std::vector<Vector3> saved;  // positions of the one item's list
  float depth;                 // local depth it is mounted at (layerNum -1)
};

class SavedDepth : public WeaponControllerTest, public ::testing::WithParamInterface<DepthCase> {};

// The frame's plane is at -1 + 7 = 6, yet a depth of 7.2 is kept while 9 is pulled back to 6. The
// limit therefore lies somewhat beyond the plane, and a depth within it stays exactly as saved.
TEST_P(SavedDepth, ComesBackOnTheFramesPlaneOnlyWhenBeyondIt) {
  PlayerWeapon& items = Items(WeaponType::ShortLazer);
  items.flag = {1};
  items.leveList = {1};
  // This list may be empty although the item has a flag and a level. The weapon must still be
  // mounted, from a default place and without indexing the list.
  items.postion = GetParam().saved;
  items.scale = {{1, 1, 1}};
  Items(WeaponType::Rocket).flag.clear();
  loadout->PlayerWeaponLoadOn();

  const std::vector<Weapon*> lasers = Mounted(WeaponType::ShortLazer);
  ASSERT_EQ(lasers.size(), 1u);
  const Vector3 p = lasers[0]->transform()->localPosition();
  EXPECT_FLOAT_EQ(p.z, GetParam().depth);
  // Pulling back changes z alone. The case without a saved position has no x or y to compare, and
  // saved[0] would read past the end.
  if (!GetParam().saved.empty()) {
    EXPECT_FLOAT_EQ(p.x, GetParam().saved[0].x);
    EXPECT_FLOAT_EQ(p.y, GetParam().saved[0].y);
  }
}

INSTANTIATE_TEST_SUITE_P(WeaponControllerTest, SavedDepth,
                         ::testing::Values(DepthCase{{{0.5f, 0.25f, 9.0f}}, 6.0f},  // layerNum + 7
                                           DepthCase{{{0.5f, 0.25f, 5.0f}}, 5.0f},
                                           DepthCase{{{0.5f, 0.25f, 7.2f}}, 7.2f},
                                           // No saved position: (0, 0, 100), pulled onto the frame.
                                           DepthCase{{}, 6.0f}));

TEST_F(WeaponControllerTest, ACoinMagnetPullsFromOneAndAHalfUnitsPerLevel) {
  PlayerWeapon& magnets = Items(WeaponType::CoinCollection);
  magnets.flag = {1, 2};
  // Levels run against the flags, so the radii show which one counts: 1.5 × 3 = 4.5 and 1.5 × 1 =
  // 1.5 by level, where the flags would give 1.5 and 3.
  magnets.leveList = {3, 1};
  magnets.postion = {{0, 0, 6}, {1, 0, 6}};
  magnets.scale = {{1, 1, 1}, {1, 1, 1}};
  loadout->PlayerWeaponLoadOn();

  const std::vector<Weapon*> mounted = Mounted(WeaponType::CoinCollection);
  ASSERT_EQ(mounted.size(), 2u);
  EXPECT_FLOAT_EQ(mounted[0]->GetComponent<CoinCollector>()->radius, 4.5f);
  EXPECT_FLOAT_EQ(mounted[1]->GetComponent<CoinCollector>()->radius, 1.5f);
}

// --- Dropping and removing ----------------------------------------------------------

TEST_F(WeaponControllerTest, ADroppedWeaponBecomesTheNextLevelOneItemOfItsType) {
  // A world height of 2.0 on a craft at 1.5 gives the local height of 0.5 expected in the saved
  // record.
  SceneObject* weapon = Dropped(WeaponType::Rocket, {0.5f, 2.0f, 4.0f});
  loadout->GetOnLoad(weapon);

  EXPECT_EQ(weapon->parent(), player->gameObject());
  ExpectNear(weapon->transform()->position(), {0.5f, 2.0f, 4.0f});
  const Weapon* w = weapon->GetComponent<Weapon>();
  EXPECT_EQ(w->dicFlag, 4) << "the last flag was 3";
  EXPECT_EQ(w->level, 1);
  EXPECT_FLOAT_EQ(w->shootRate, 0.5f);
  EXPECT_EQ(w->damage, 10);
  EXPECT_TRUE(log.Contains("GetOnLoad weaponType: Rocket"));
  EXPECT_TRUE(log.Contains("-- ---10"));

  // Recorded where it lies on the craft, and saved.
  const PlayerWeapon saved = Reload<PlayerWeaponDataBase>(RW::playerWeaponRoot).ConfigList[2];
  // The new flag is the last one plus one, 3 + 1 = 4, and is appended, so back() on the other
  // lists reads the same item.
  EXPECT_EQ(saved.flag, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(saved.leveList.back(), 1);
  ExpectNear(saved.postion.back(), {0.5f, 0.5f, 4.0f});
  ExpectNear(saved.scale.back(), {0.5f, 0.5f, 0.5f});
}

TEST_F(WeaponControllerTest, TakingAWeaponOffRemovesItsItemAndOnlyItsItem) {
  loadout->PlayerWeaponLoadOn();
  // Index 1 is the rocket of flag 2, the middle item, so removing the first or last entry by
  // mistake would leave different flags.
  loadout->GetUnLoad(Mounted(WeaponType::Rocket)[1]->gameObject());

  const PlayerWeapon saved = Reload<PlayerWeaponDataBase>(RW::playerWeaponRoot).ConfigList[2];
  // The remaining flags are not renumbered, since the mounted weapons still carry them in dicFlag.
  // The other three lists must shrink with this one, or flag 3 would be paired with another item's
  // data.
  EXPECT_EQ(saved.flag, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(saved.leveList, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(saved.postion.size(), 2u);
  EXPECT_EQ(saved.scale.size(), 2u);
}

TEST_F(WeaponControllerTest, WeaponsOfNoKnownTypeAreNeitherRecordedNorRemoved) {
  SceneObject* weapon = Dropped(WeaponType::Rocket, {0, 2, 4});
  // The ten kinds run from 0 to 9, so 12 has no record and must not be used as an index.
  weapon->GetComponent<Weapon>()->weaponType = static_cast<WeaponType>(12);
  // Flag 1 exists among the rockets, so a removal that went by flag alone would take a real item.
  weapon->GetComponent<Weapon>()->dicFlag = 1;
  loadout->GetOnLoad(weapon);
  loadout->GetUnLoad(weapon);

  EXPECT_TRUE(log.Contains("GetOnLoad weaponType: 12"));
  EXPECT_FALSE(log.Contains("id : "));
  EXPECT_EQ(weapon->GetComponent<Weapon>()->dicFlag, 1);
  EXPECT_FALSE(Saved(RW::playerWeaponRoot)) << "nothing changed, nothing saved";
}

// --- The craft body ---------------------------------------------------------------------

TEST_F(WeaponControllerTest, TheEquippedSkinsBodyReplacesTheCraftsBody) {
  // Two is the second body in the frame, so the match has to go by skin and not by position.
  RW::ConfigMgr->ConfigList[0].curCraftSkin = CraftSkin::Two;
  loadout->PlayerWeaponLoadOn();

  EXPECT_FALSE(oldBody) << "destroyed at once";
  SceneObject* body = player->planeNo2.get();
  ASSERT_TRUE(body);
  // The suffix shows that the craft received a copy and not the frame's own body.
  EXPECT_EQ(body->name(), "Plane_NOTwo(Clone)");
  EXPECT_EQ(body->parent(), player->gameObject());
  EXPECT_TRUE(body->activeInHierarchy());
  ExpectNear(body->transform()->localScale(), {2, 2, 2});
  ExpectNear(body->transform()->localPosition(), {0, 0, 7});  // layerNum + 8
  ExpectNear(body->transform()->localRotation() * Vector3::forward(), {0, 1, 0});  // −90° about x
  // The frame's bodies were built without MyClick, so the load has to add it to the copy.
  EXPECT_TRUE(body->GetComponent<MyClick>());
  EXPECT_EQ(body->GetComponent<PlayerSkin>()->craftSkin, CraftSkin::Two);
}

TEST_F(WeaponControllerTest, ASkinNoBodyCarriesKeepsTheCurrentBody) {
  // The search finds no body for Three. The old body must not be destroyed before a replacement is
  // found, or the craft would be left with none and planeNo2 would refer to a destroyed object.
  RW::ConfigMgr->ConfigList[0].curCraftSkin = CraftSkin::Three;
  loadout->PlayerWeaponLoadOn();
  EXPECT_TRUE(oldBody);
  EXPECT_EQ(player->planeNo2.get(), oldBody.get());
}

}  // namespace
}  // namespace ng::test
