// A small hangar over the data-service documents (Rocket holds the items of
// flags 1, 2, 3 at (-1, 0, 0), (0, 1, 0), (1, 0, 0)): a camera at (0, 0, -10)
// seeing 8 units above and below on a 540 × 960 screen, the craft at the
// origin with its body and the frame marker, the hangar canvas with its
// select, adjuster and tile frames and the Bkg catcher, the upgrade
// controller with the weapon panel, and a loadout with one panel slot "w1"
// holding a Rocket copy. Weapons carry a BoxCollider and a MyDrag; the
// pointer is driven through injected finger-0 events.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "combat/player.h"
#include "combat/player_moving.h"
#include "combat/weapon.h"
#include "data/config_data_service_fixture.h"
#include "data/stored_keys.h"
#include "flow/game_controller.h"
#include "flow/game_statics.h"
#include "flow/ui_canvas.h"
#include "hangar/deep_adjustor.h"
#include "hangar/my_click.h"
#include "hangar/my_drag.h"
#include "hangar/obj_on_scroll_clip.h"
#include "hangar/up_grade_controller.h"
#include "hangar/weapon_controller.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/input/input.h"
#include "platform/io/stored_settings.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace ng::test {

class HangarTest : public ConfigDataServiceTest {
 protected:
  App app{AppConfig{.seed = 7}};
  LogCapture log;
  Camera* camera = nullptr;
  Ref<Player> player;
  Ref<PlayerMoving> moving;
  Ref<SceneObject> body;          // the craft body, with MyClick
  Ref<SceneObject> frameMarker;   // playerFrame
  Ref<GameController> game;
  Ref<UICanvas> hangar;
  Ref<DeepAdjustor> adjustor;
  Ref<UpGradeController> upgrades;
  Ref<WeaponController> loadout;
  Ref<SceneObject> slot;          // "w1"
  SceneObject* panelTemplate = nullptr;
  SceneObject* mountTemplate = nullptr;

  void SetUp() override {
    ResetGameStatics();
    ConfigDataServiceTest::SetUp();
    Screen::SetSize(540, 960);
    StoredSettings::SetString(StoredKeys::kLanguage, StoredKeys::kEnglish);
    // The short name the hangar looks the selected rocket's name up by.
    RW::ConfigWp->ConfigList[static_cast<size_t>(WeaponType::Rocket)].NickName = "毒刺";

    SceneObject* eye = scene()->CreateObject("Main Camera");
    eye->transform()->SetPosition({0, 0, -10});
    camera = eye->AddComponent<Camera>();
    camera->orthographicSize = 8;

    MakeCraft();
    MakeCanvas();
    MakeEconomy();
    MakeLoadout();
    loadout->ConfigInit();
    Frames(1);
    moving->controlIsActive = false;  // the hangar shows
  }

  void TearDown() override {
    ResetGameStatics();
    Screen::Reset();
    ConfigDataServiceTest::TearDown();
  }

  Scene* scene() { return SceneManager::activeScene(); }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) app.Step(dt);
  }

  // --- The pointer, at world points -------------------------------------------
  Vector2 ScreenOf(Vector3 world) const {
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  void Press(Vector3 world) {
    InputInjector::PressFinger(0, ScreenOf(world));
    Frames(1);
  }
  void MoveTo(Vector3 world) {
    InputInjector::MoveFinger(0, ScreenOf(world));
    Frames(1);
  }
  void Release() {
    InputInjector::ReleaseFinger(0);
    Frames(1);
  }
  void Cancel() {
    InputInjector::CancelFinger(0);
    Frames(1);
  }
  // Presses `weapon` at its centre and drags it so that its centre ends at `world`.
  void PressAndDrag(SceneObject* weapon, Vector3 world) {
    const Vector3 from = weapon->transform()->position();
    Press(from);
    MoveTo({world.x, world.y, from.z});
  }

  // --- What the hangar holds ----------------------------------------------------
  PlayerWeapon& Items(WeaponType kind) { return RW::weaponDB->ConfigList[static_cast<size_t>(kind)]; }
  // The mounted weapon of the item `flag` (Rocket).
  SceneObject* Mounted(int flag) const {
    for (Weapon* w : player->gameObject()->GetComponentsInChildren<Weapon>(true))
      if (w->dicFlag == flag) return w->gameObject();
    return nullptr;
  }
  // The newest copy in the panel slot.
  SceneObject* PanelCopy() const {
    for (int i = slot->childCount() - 1; i >= 0; --i)
      if (slot->GetChild(i)->GetComponent<MyDrag>()) return slot->GetChild(i);
    return nullptr;
  }
  int PanelCopies() const {
    int n = 0;
    for (int i = 0; i < slot->childCount(); ++i) n += slot->GetChild(i)->GetComponent<MyDrag>() ? 1 : 0;
    return n;
  }
  // Where the frame box's lower edge lies for `weapon`'s collider: its centre
  // at this y just touches the box.
  float TouchingBelowFrame(const SceneObject* weapon) const {
    const Bounds b = weapon->GetComponent<BoxCollider>()->bounds();
    return frameMarker->transform()->position().y - MyDrag::kFrameHalfExtents.y - (b.max.y - b.min.y) / 2;
  }

 private:
  void MakeCraft() {
    SceneObject* craft = scene()->CreateObject("Player");
    player = craft->AddComponent<Player>();
    moving = craft->AddComponent<PlayerMoving>();
    body = craft->CreateChild("planeNo2");
    body->transform()->SetLocalPosition({0, 0, 7});
    body->transform()->SetLocalScale({2, 2, 2});
    body->AddComponent<BoxCollider>()->size = {1, 1, 1};
    body->AddComponent<MyClick>();
    player->planeNo2 = body;

    frameMarker = scene()->CreateObject("PlayerFrame");
    frameMarker->SetActive(false);

    game = scene()->CreateObject("GameController")->AddComponent<GameController>();
    game->SetEnabled(false);  // its start-up flow is not under test
    game->winPanel.gameWinPanel = scene()->CreateObject("GameWinPanel");
    game->winPanel.gameWinPanel->SetActive(false);
  }

  void MakeCanvas() {
    SceneObject* canvas = scene()->CreateObject<RectTransform>("UICanvas");
    static_cast<RectTransform*>(canvas->transform())->SetSizeDelta({1080, 1920});
    SceneObject* select = canvas->CreateChild<RectTransform>("SelectFrame");
    SceneObject* adjust = canvas->CreateChild<RectTransform>("AdjustFrame");
    for (const char* arrow : {"btnUp", "btnDown", "btnLeft", "btnRight"})
      adjust->CreateChild<RectTransform>(arrow)->AddComponent<Button>();
    SceneObject* tile = canvas->CreateChild<RectTransform>("TileFrame");
    SceneObject* bkg = canvas->CreateChild<RectTransform>("Bkg");
    bkg->AddComponent<Button>();
    SceneObject* count = canvas->CreateChild<RectTransform>("WeaponOnAndLimt");

    hangar = canvas->AddComponent<UICanvas>();
    hangar->SetEnabled(false);  // opened by hand below
    hangar->IsActive = true;
    hangar->selectFrame = select;
    hangar->adjustFrame = adjust;
    hangar->tileFrame = tile;
    hangar->Bkg = bkg->GetComponent<Button>();
    hangar->weaponOnAndLimt = count->AddComponent<Text>();
    hangar->weaponOnAndLimt->text = "3/12";
    adjustor = adjust->AddComponent<DeepAdjustor>();
    for (SceneObject* o : {select, adjust, tile, bkg}) o->SetActive(false);
    GameController::layerNum = -1;  // portrait
  }

  void MakeEconomy() {
    SceneObject* owner = scene()->CreateObject("UpGradeController");
    SceneObject* view = scene()->CreateObject<RectTransform>("ScrollView");
    ScrollRect* panel = view->AddComponent<ScrollRect>();
    upgrades = owner->AddComponent<UpGradeController>();
    upgrades->scrollview = panel;
    upgrades->playerFrame = frameMarker;
    upgrades->priceText = scene()->CreateObject("PriceText")->AddComponent<Text>();
    upgrades->sellPriceText = scene()->CreateObject("SellPriceText")->AddComponent<Text>();
    hangar->ScrollView = view;
  }

  void MakeLoadout() {
    // The slot sits low on the screen; a copy in it stands 0.72 above and is 2.3 × 2.4 wide.
    slot = scene()->CreateObject<RectTransform>("w1");
    slot->transform()->SetPosition({0, -6, 0});
    slot->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    slot->CreateChild("Item_Name")->AddComponent<Text>();

    panelTemplate = scene()->CreateTemplate("PanelRocket");
    panelTemplate->AddComponent<Weapon>()->weaponType = WeaponType::Rocket;
    panelTemplate->AddComponent<BoxCollider>()->size = {10, 10, 40};
    panelTemplate->AddComponent<MeshRenderer>();
    panelTemplate->AddComponent<ObjOnScrollClip>();
    panelTemplate->AddComponent<MyDrag>();

    mountTemplate = scene()->CreateTemplate("Rocket");
    mountTemplate->AddComponent<Weapon>()->weaponType = WeaponType::Rocket;
    mountTemplate->AddComponent<BoxCollider>()->size = {0.6f, 0.6f, 0.6f};
    mountTemplate->AddComponent<MyDrag>();

    loadout = scene()->CreateObject("WeaponController")->AddComponent<WeaponController>();
    loadout->Weapons = {panelTemplate};
    loadout->weaponparent = {slot};
    loadout->WeaponPrefs = {{WeaponType::Rocket, mountTemplate}};
  }
};

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace ng::test
