// An upgrade controller with its labels, a hangar canvas with a tip popup,
// and weapons tied to items of the weapon-item document on disk.
#pragma once

#include <string>

#include "combat/weapon.h"
#include "data/config_data_service_fixture.h"
#include "data/stored_keys.h"
#include "flow/game_controller.h"
#include "flow/game_statics.h"
#include "flow/ui_canvas.h"
#include "hangar/up_grade_controller.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/ui/rect_transform.h"

namespace ng::test {

// Every kind: upgrade base B = 100, sale S = 90, purchase 100 × (kind + 1).
// Rocket items: flags 1, 2, 3 at levels 1, 2, 3 (three mounted weapons).
class UpGradeTest : public ConfigDataServiceTest {
 protected:
  App app{AppConfig{.seed = 7}};
  LogCapture log;
  Ref<UpGradeController> upgrades;
  Ref<UICanvas> canvas;

  void SetUp() override {
    ResetGameStatics();
    ConfigDataServiceTest::SetUp();
    const char* shortNames[] = {"鹰击", "swirl", "毒刺", "ray", "迫击", "镭射", "吸金石", "推进", "回旋", "寒冰"};
    for (EnemyWeapon& w : RW::ConfigWp->ConfigList) {
      w.startLevelPrice = 100;
      w.startSellPrice = 90;
      w.NickName = shortNames[w.ID - 1];
    }
    StoredSettings::SetString(StoredKeys::kLanguage, StoredKeys::kEnglish);
    UICanvas::CrystalNotEnough = "coins tip";
    UICanvas::CaveMax = "slots tip";
    UICanvas::LevelMax = "level tip";
    canvas = MakeCanvas();

    SceneObject* o = SceneManager::activeScene()->CreateObject("UpGradeController");
    upgrades = o->AddComponent<UpGradeController>();
    upgrades->numberOfStar = Label(o, "Stars");
    upgrades->priceText = Label(o, "Price");
    upgrades->levelText = Label(o, "Level");
    upgrades->sellPriceText = Label(o, "SellPrice");
    upgrades->selectedTypeName = Label(o, "Name");
    upgrades->selectedImg = o->CreateChild("Icon")->AddComponent<Image>();
    for (int k = 0; k < 10; ++k) upgrades->purchaseText[k] = Label(o, "Purchase" + std::to_string(k));
    SetCoins(500);
  }
  void TearDown() override {
    ResetGameStatics();
    ConfigDataServiceTest::TearDown();
  }

  static Ref<Text> Label(SceneObject* parent, const std::string& name) {
    return parent->CreateChild<RectTransform>(name)->AddComponent<Text>();
  }

  // The canvas finds its tip popup before its first frame.
  Ref<UICanvas> MakeCanvas() {
    SceneObject* root = SceneManager::activeScene()->CreateObject<RectTransform>("UICanvas");
    SceneObject* frame = root->CreateChild<RectTransform>("Tips")->CreateChild<RectTransform>("Frame");
    frame->CreateChild<RectTransform>("Text")->AddComponent<Text>();
    frame->CreateChild<RectTransform>("AD")->CreateChild<RectTransform>("Button")->CreateChild<RectTransform>("Text")
        ->AddComponent<Text>();
    Ref<UICanvas> ui = root->AddComponent<UICanvas>();
    ui->weaponInfo = root->CreateChild<RectTransform>("WeaponInfo");
    ui->weaponInfo->AddComponent<Text>();
    ui->weaponOnAndLimt = Label(root, "OnAndLimit");
    ui->selectFrame = root->CreateChild<RectTransform>("SelectFrame");
    app.Step(1.0f / 60);
    return ui;
  }

  // The text of the tip popup; empty while no tip was shown.
  std::string Tip() const {
    SceneObject* tips = canvas->gameObject()->Find("Tips");
    return tips->activeSelf() ? tips->Find("Frame/Text")->GetComponent<Text>()->text : "";
  }

  // Between the cases of a table: no tip showing, no advert chosen.
  void ClearTip() {
    canvas->HideTips("");
    GameController::ADCallBackId = 1;
  }

  static void SetCoins(int coins) {
    StoredSettings::SetInt(StoredKeys::kCollectedStars, coins);
    RW::ConfigMgr->ConfigList[0].curCoin = coins;
  }
  static int StoredCoins() { return StoredSettings::GetInt(StoredKeys::kCollectedStars); }

  // A weapon of `kind` whose item has `flag` (0: a panel copy), at `level`.
  static Weapon* MakeWeapon(WeaponType kind, int flag, int level, const std::string& name = "Weapon") {
    SceneObject* o = SceneManager::activeScene()->CreateObject(name);
    Weapon* w = o->AddComponent<Weapon>();
    w->weaponType = kind;
    w->dicFlag = flag;
    w->level = level;
    return w;
  }
  // Appends an item to the kind's record, as the loadout does for a mounted weapon.
  static void AddItem(WeaponType kind, int flag, int level) {
    PlayerWeapon& r = RW::weaponDB->ConfigList[static_cast<int>(kind)];
    r.flag.push_back(flag);
    r.leveList.push_back(level);
    r.postion.push_back({0, 0, 0});
    r.scale.push_back({1, 1, 1});
  }
  // The mounted rocket of item flag `flag` (flag = level), selected.
  Weapon* SelectRocket(int flag) {
    Weapon* w = MakeWeapon(WeaponType::Rocket, flag, flag);
    upgrades->SelectedWeapon(w->gameObject());
    return w;
  }

  int SavedCoins() const { return Reload<ConfigManager>(RW::dataRoot).ConfigList[0].curCoin; }
  PlayerWeapon SavedItems(WeaponType kind) const {
    return Reload<PlayerWeaponDataBase>(RW::playerWeaponRoot).ConfigList[static_cast<int>(kind)];
  }
};

}  // namespace ng::test
