// The hangar as the battle scene builds it: every child its components look
// up is there with the right component, the economy and loadout are wired to
// the widgets the player sees, the panel slots hold their weapon copies, and
// a finger on a slot's model reaches the weapon rather than a widget.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "combat/weapon.h"
#include "e2e/battle_scene_fixture.h"
#include "flow/ui_compatibility.h"
#include "frontend/help_window.h"
#include "frontend/sell_tip.h"
#include "frontend/weaponlocked.h"
#include "hangar/button_on_scoll_view.h"
#include "hangar/deep_adjustor.h"
#include "hangar/my_drag.h"
#include "hangar/obj_on_scroll_clip.h"
#include "hangar/player_info_frame.h"
#include "hangar/player_skin.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/vector_art.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_test_helper.h"
#include "scenes/art/art_catalogue.h"
#include "scenes/battle/battle_templates.h"

namespace ng::test {
namespace {

// A plain function template, so that Has<Button> and the like convert to the function pointer
// stored in Lookup.
template <class C>
bool Has(SceneObject* o) {
  return o->GetComponent<C>() != nullptr;
}

// One expected object and one component on it. An empty path stands for the canvas itself, and
// `component` serves only the failure message, so it has to be kept in step with `has` by hand.
struct Lookup {
  std::string path;  // from the hangar canvas
  const char* component;
  bool (*has)(SceneObject*);
};

std::vector<Lookup> HangarLookups() {
  // Fixed rows come first, then the numbered ones are added in loops: 25 + 4 arrows + 8 slots × 4
  // + 3 tiles × 2 = 67 rows. Paths must match the object names letter for letter, CancleButton
  // included.
  std::vector<Lookup> table = {
      {"PlayerInfoFrame", "PlayerInfoFrame", Has<PlayerInfoFrame>},
      {"PlayerInfoFrame/Frame/btnLeft", "Button", Has<Button>},
      {"PlayerInfoFrame/Frame/btnRight", "Button", Has<Button>},
      {"PlayerInfoFrame/Frame/btnPurchaseOrEquip", "Button", Has<Button>},
      {"PlayerInfoFrame/Frame/btnPurchaseOrEquip/Text", "Text", Has<Text>},
      {"PlayerInfoFrame/PopupPanel/CloseButton", "Button", Has<Button>},
      {"Weapons/WeaponLevel/btnLevelCraft", "Button", Has<Button>},
      {"HelpWindow", "HelpWindow", Has<HelpWindow>},
      {"HelpWindow/Cancel", "Button", Has<Button>},
      {"HelpWindow/Help1", "Button", Has<Button>},
      {"HelpWindow/Help2", "Button", Has<Button>},
      {"SellTip", "SellTip", Has<SellTip>},
      {"SellTip/PopupPanel/BG_title/TitleText", "Text", Has<Text>},
      {"SellTip/PopupPanel/PopupBg/Text", "Text", Has<Text>},
      {"SellTip/CancleButton", "Button", Has<Button>},
      {"SellTip/CancleButton/Text", "Text", Has<Text>},
      {"SellTip/OKButton", "Button", Has<Button>},
      {"SellTip/OKButton/Text", "Text", Has<Text>},
      {"Weapons/AdjustFrame", "DeepAdjustor", Has<DeepAdjustor>},
      {"Weapons/ScrollView", "ScrollRect", Has<ScrollRect>},
      {"Weapons/ScrollView/Viewport/Content/Locked", "Weaponlocked", Has<Weaponlocked>},
      {"Tips/Frame/Text", "Text", Has<Text>},
      {"Tips/Frame/AD/Button/Text", "Text", Has<Text>},
      {"Store/CloseButton", "Button", Has<Button>},
      {"", "UICompatibility", Has<UICompatibility>},
  };
  for (const char* arrow : {"btnUp", "btnDown", "btnLeft", "btnRight"})
    table.push_back({std::string("Weapons/AdjustFrame/") + arrow, "Button", Has<Button>});
  // Slot names count from 1, so k = 3 yields paths ending in w3, w3/Item_Name and w3/icon. The
  // slot object itself appears twice because it needs two components.
  for (int k = 1; k <= 8; ++k) {
    const std::string slot = "Weapons/ScrollView/Viewport/Content/w" + std::to_string(k);
    table.push_back({slot, "Button", Has<Button>});
    table.push_back({slot, "ButtonOnScollView", Has<ButtonOnScollView>});
    table.push_back({slot + "/Item_Name", "Text", Has<Text>});
    table.push_back({slot + "/icon", "Image", Has<Image>});
  }
  for (int k = 1; k <= 3; ++k) {
    const std::string tile = "Weapons/ScrollView/Viewport/Content/Locked/L" + std::to_string(k);
    table.push_back({tile + "/Text", "Text", Has<Text>});
    table.push_back({tile + "/LVText", "Text", Has<Text>});
  }
  return table;
}

SceneObject* Hangar() { return UICanvas::Instance()->gameObject(); }

// The panel copies in `slot`: its children carrying a Weapon.
std::vector<SceneObject*> CopiesIn(SceneObject* slot) {
  std::vector<SceneObject*> copies;
  for (int i = 0; i < slot->transform()->childCount(); ++i) {
    SceneObject* child = slot->transform()->GetChild(i)->gameObject();
    if (child->GetComponent<Weapon>()) copies.push_back(child);
  }
  return copies;
}

// Drops the depth that WorldToScreenPoint also returns; only the place on the screen matters to
// the finger and to the rectangle tests.
Vector2 ScreenPoint(Vector3 world) {
  const Vector3 p = Camera::main()->WorldToScreenPoint(world);
  return {p.x, p.y};
}

TEST_F(BattleSceneTest, EveryPathTheHangarComponentsLookUpHasItsComponent) {
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  for (const Lookup& l : HangarLookups()) {
    SceneObject* o = l.path.empty() ? Hangar() : Hangar()->Find(l.path);
    // A missing object has to end the test, since the next line would use a null pointer. A
    // missing component is only an EXPECT, so one run lists them all.
    ASSERT_TRUE(o) << l.path;
    EXPECT_TRUE(l.has(o)) << l.path << " has no " << l.component;
  }
  auto* locked = Hangar()->Find("Weapons/ScrollView/Viewport/Content/Locked")->GetComponent<Weaponlocked>();
  // The three tiles were found by path above; this checks that the component's own references to
  // them were filled as well.
  EXPECT_TRUE(locked->L1 && locked->L2 && locked->L3);
  EXPECT_EQ(UICanvas::Instance()->adjustFrame.get(), Hangar()->Find("Weapons/AdjustFrame"));
}

// The economy writes into what the player sees: the one coin counter, the
// labels by the sell and upgrade buttons, each slot's price label by kind.
TEST_F(BattleSceneTest, TheEconomyAndTheLoadoutAreWiredToTheHangarWidgets) {
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  UpGradeController* up = UpGradeController::Instance();
  WeaponController* loadout = WeaponController::Instance();
  ASSERT_TRUE(up && loadout);
  // Compares the objects, not their text: two separate counters showing the same number would
  // fail.
  EXPECT_EQ(up->numberOfStar.get(), GameController::instance->coinsText.get());
  EXPECT_EQ(up->priceText->gameObject(), Hangar()->Find("Weapons/WeaponLevel/PriceText"));
  // The reference is tested before it is followed, so an unset label fails the check instead of
  // crashing it.
  for (const Ref<Text>* label : {&up->levelText, &up->sellPriceText, &up->selectedTypeName})
    EXPECT_TRUE(*label && (*label)->gameObject()->activeInHierarchy());
  ASSERT_TRUE(up->selectedImg);
  EXPECT_EQ(up->scrollview.get(), Hangar()->Find("Weapons/ScrollView")->GetComponent<ScrollRect>());
  // Vector equality covers the length and the order too: ten prices, as many as there are entries
  // in purchaseText.
  EXPECT_EQ(up->sellPriceArray, (std::vector<int>{180, 360, 480, 720, 600, 900, 300, 360, 540, 660}));

  // Frame box round the craft's hangar place, hidden until a drag.
  ASSERT_TRUE(up->playerFrame);
  EXPECT_EQ(up->playerFrame->name(), "PlayerFrame");
  EXPECT_EQ(up->playerFrame->transform()->position(), GameController::instance->playerPosOnPanel->transform()->position());
  EXPECT_FALSE(up->playerFrame->activeSelf());

  // Two different indexes are in play from here on. weaponparent runs in slot order, while
  // purchaseText is indexed by weapon kind, and PanelSlotKinds translates the first into the
  // second.
  const auto& kinds = scenes::battle::PanelSlotKinds();
  ASSERT_EQ(loadout->weaponparent.size(), kinds.size());
  ASSERT_EQ(up->purchaseText.size(), 10u);
  std::vector<bool> inPanel(10, false);
  for (size_t i = 0; i < kinds.size(); ++i) {
    SceneObject* slot = loadout->weaponparent[i].get();
    ASSERT_TRUE(slot);
    // Index 0 is slot w1, index 1 is w2 and so on, matching the paths in HangarLookups.
    EXPECT_EQ(slot->name(), "w" + std::to_string(i + 1));
    const auto kind = static_cast<size_t>(kinds[i]);
    inPanel[kind] = true;
    ASSERT_TRUE(up->purchaseText[kind]) << ToString(kinds[i]);
    // The price label sits two levels below its slot, so its grandparent must be the slot. This
    // catches a label wired to the right kind but taken from another slot.
    EXPECT_EQ(up->purchaseText[kind]->transform()->parent()->parent()->gameObject(), slot);
  }
  // A kind with no slot in the panel must have an empty entry rather than a borrowed label, so
  // code that writes prices by kind has to expect null.
  for (size_t kind = 0; kind < 10; ++kind) {
    if (!inPanel[kind]) {
      EXPECT_FALSE(up->purchaseText[kind]) << kind;
    }
  }
}

// Mounted weapons never carry the panel's clip; both kinds are pressable
// and draggable; the craft bodies are pressable.
TEST_F(BattleSceneTest, PanelSlotsHoldClippedCopiesAndMountablesStayUnclipped) {
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  WeaponController* loadout = WeaponController::Instance();
  // These are the objects that get mounted, as opposed to the copies shown in the slots, which are
  // checked in the second loop.
  for (const WeaponPref& pref : loadout->WeaponPrefs) {
    SCOPED_TRACE(ToString(pref.weaponType));
    EXPECT_TRUE(pref.weapon->GetComponent<BoxCollider>());
    EXPECT_TRUE(pref.weapon->GetComponent<MyDrag>());
    EXPECT_FALSE(pref.weapon->GetComponent<ObjOnScrollClip>());
  }
  // Checked before the loop because the panel is treated as parallel lists: slot i must hold the
  // kind that PanelSlotKinds gives for i.
  ASSERT_EQ(loadout->Weapons.size(), loadout->weaponparent.size());
  for (size_t i = 0; i < loadout->weaponparent.size(); ++i) {
    SceneObject* slot = loadout->weaponparent[i].get();
    SCOPED_TRACE(slot->name());
    const std::vector<SceneObject*> copies = CopiesIn(slot);
    // Exactly one: none would leave nothing to drag, and with two the kind check on copies[0]
    // would say nothing about the other.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->GetComponent<Weapon>()->weaponType, scenes::battle::PanelSlotKinds()[i]);
    auto* clip = copies[0]->GetComponent<ObjOnScrollClip>();
    ASSERT_TRUE(clip);
    // The clip has to refer to this scroll view and this canvas, the ones the slots really scroll
    // in.
    EXPECT_EQ(clip->m_rectTrans.get(), UICanvas::Instance()->ScrollView.get());
    EXPECT_EQ(clip->m_canvas.get(), Hangar());
    EXPECT_TRUE(copies[0]->GetComponent<MyDrag>());
  }
  for (int n = 3; n <= 5; ++n) {
    SceneObject* body = UICanvas::Instance()->CraftContent->Find("Plane_NO" + std::to_string(n));
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->GetComponent<BoxCollider>() && body->GetComponent<PlayerSkin>());
  }
}

// A press on a slot's model goes to the weapon (MyDrag logs it), and the
// model's box lies inside its slot on the screen; a tap on the strip below
// describes the kind instead.
TEST_F(BattleSceneTest, APressOnASlotsModelReachesItsWeapon) {
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  Frames(2);
  // The cast is unchecked, so this may only be given widgets, whose transform is a RectTransform.
  const auto onScreen = [](SceneObject* widget, Vector2 p) {
    return RectTransformUtility::RectangleContainsScreenPoint(*static_cast<RectTransform*>(widget->transform()), p,
                                                              Camera::main());
  };
  SceneObject* viewport = UICanvas::Instance()->ScrollView->Find("Viewport");
  int pressed = 0;
  for (const Ref<SceneObject>& slot : WeaponController::Instance()->weaponparent) {
    SCOPED_TRACE(slot->name());
    const std::vector<SceneObject*> copies = CopiesIn(slot.get());
    ASSERT_EQ(copies.size(), 1u);
    const Bounds box = copies[0]->GetComponent<BoxCollider>()->bounds();
    // Projects two opposite corners of the world box. If both lie inside the slot's upright
    // rectangle, the rectangle they span does too.
    const Vector2 lo = ScreenPoint(box.min), hi = ScreenPoint(box.max);
    EXPECT_TRUE(onScreen(slot.get(), lo) && onScreen(slot.get(), hi)) << "the model's box leaves its slot";
    const Vector2 centre = (lo + hi) * 0.5f;
    // The box check above applies to every slot, but the press only to those in view: outside the
    // viewport a finger would land on something other than the model.
    if (!onScreen(viewport, centre)) continue;  // scrolled out of view
    // A new capture for each slot, so a line logged by an earlier press cannot make this one pass.
    LogCapture log;
    InputInjector::PressFinger(0, centre);
    // Press and release each get their own frame; with no frame between them the finger would
    // never be seen as down.
    Frames(1);
    InputInjector::ReleaseFinger(0);
    Frames(1);
    EXPECT_TRUE(log.Contains("OnMouseDown")) << "a widget took the press";
    ++pressed;
  }
  // Guards against a loop that skipped nearly every slot as scrolled away and so proved nothing.
  EXPECT_GE(pressed, 4);

  ASSERT_TRUE(PressWidget("UICanvas/Weapons/ScrollView/Viewport/Content/w1/Strip"));
  EXPECT_FALSE(UpGradeController::Instance()->selectedTypeName->text.empty());
}

// The adjuster draws over the catcher: its arrows take their presses, and a
// press beside them reaches the catcher, which closes the adjuster.
TEST_F(BattleSceneTest, TheAdjustersArrowsSitOverTheCatcherThatClosesIt) {
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  UICanvas* ui = UICanvas::Instance();
  // The three objects are switched on directly instead of through a long press, so the test
  // depends only on how they are layered and not on a mounted weapon.
  ui->tileFrame->SetActive(true);
  ui->adjustFrame->SetActive(true);
  ui->Bkg->gameObject()->SetActive(true);
  Frames(1);
  for (const char* arrow : {"btnUp", "btnDown", "btnLeft", "btnRight"})
    EXPECT_TRUE(PressWidget(std::string("UICanvas/Weapons/AdjustFrame/") + arrow)) << arrow;
  // Still open after four arrow presses, so none of them fell through to the catcher behind. Only
  // then does the press on Bkg show that it is the catcher that closes the frames.
  EXPECT_TRUE(ui->adjustFrame->activeSelf());
  EXPECT_TRUE(PressWidget("UICanvas/Bkg"));
  EXPECT_FALSE(ui->adjustFrame->activeSelf());
  EXPECT_FALSE(ui->tileFrame->activeSelf());
}

// Selling asks first: the sell button opens the confirmation, cancel closes
// it, OK sells (here nothing is selected) and closes it.
TEST_F(BattleSceneTest, TheSellButtonAsksBeforeSelling) {
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  SceneObject* confirm = Hangar()->Find("SellTip");
  ASSERT_TRUE(PressWidget("UICanvas/Weapons/WeaponSell/SellButton"));
  EXPECT_TRUE(confirm->activeSelf());
  // The question is checked while the window is open, to show that opening it also fills in its
  // text.
  EXPECT_FALSE(confirm->Find("PopupPanel/PopupBg/Text")->GetComponent<Text>()->text.empty());
  ASSERT_TRUE(PressWidget("UICanvas/SellTip/CancleButton"));
  EXPECT_FALSE(confirm->activeSelf());

  // Capturing starts after the cancel round, so the line looked for below can only come from the
  // second round. No weapon was selected, which is why OK reports that there is nothing to sell.
  LogCapture log;
  ASSERT_TRUE(PressWidget("UICanvas/Weapons/WeaponSell/SellButton"));
  ASSERT_TRUE(PressWidget("UICanvas/SellTip/OKButton"));
  EXPECT_TRUE(log.Contains("当前没有装备可出售"));
  EXPECT_FALSE(confirm->activeSelf());
}

// Boxes must cover the whole model: a press on any drawn part grabs it.
TEST_F(BattleSceneTest, EveryPressableBoxCoversItsModel) {
  // The art has to be registered before the shapes are looked up. Without any art the limits below
  // would keep their starting values, and every comparison would hold without testing anything.
  scenes::RegisterGameArt();
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  std::vector<SceneObject*> models;
  for (const WeaponPref& pref : WeaponController::Instance()->WeaponPrefs) models.push_back(pref.weapon.get());
  for (int n = 3; n <= 5; ++n) models.push_back(UICanvas::Instance()->CraftContent->Find("Plane_NO" + std::to_string(n)));
  for (SceneObject* model : models) {
    SCOPED_TRACE(model->name());
    auto* box = model->GetComponent<BoxCollider>();
    ASSERT_TRUE(box);
    // Starts inside out, so the first point visited replaces both limits.
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    // A std::function rather than `auto`, because the lambda calls itself for each child. `at`
    // carries the sum of the offsets down the tree: a child at (0.5, 1) under a parent at (1, 0)
    // has its shapes measured from (1.5, 1).
    std::function<void(SceneObject*, Vector2)> visit = [&](SceneObject* o, Vector2 at) {
      if (auto* mesh = o->GetComponent<MeshRenderer>())
        if (const VectorArt* art = VectorArtRegistry::Find(mesh->mesh))
          for (const ArtShape& shape : art->shapes)
            for (Vector2 p : shape.triangles) {
              lo = {std::min(lo.x, at.x + p.x), std::min(lo.y, at.y + p.y)};
              hi = {std::max(hi.x, at.x + p.x), std::max(hi.y, at.y + p.y)};
            }
      for (int i = 0; i < o->transform()->childCount(); ++i) {
        Transform* child = o->transform()->GetChild(i);
        // Only x and y of the position are added. A child's own rotation or scale does not enter
        // the measured extent.
        const Vector3 local = child->localPosition();
        visit(child->gameObject(), at + Vector2{local.x, local.y});
      }
    };
    // Begins at zero, leaving out the model's own position, because the box's centre and size are
    // also given in the model's local space.
    visit(model, {0, 0});
    const Vector3 half = box->size * 0.5f;
    // A body tilted −90° about x stands its local z up on the screen (and its
    // local y towards the camera), so its art's height lies along local z.
    const float tilt = model->transform()->localEulerAngles().x;
    // The same tilt can be read back as −90 or as 270 degrees, so both are accepted, within one
    // degree.
    const bool tilted = std::fabs(tilt + 90) < 1 || std::fabs(tilt - 270) < 1;
    const float upCentre = tilted ? box->center.z : box->center.y;
    const float upHalf = tilted ? half.z : half.y;
    // The box must reach at least as far as the art on each side. With a centre of 0.2 and a half
    // width of 1 it spans −0.8 to 1.2, which covers art from −0.7 to 1.1 but not art starting at
    // −0.9.
    EXPECT_LE(box->center.x - half.x, lo.x) << "art " << lo.x << ".." << hi.x << ", " << lo.y << ".." << hi.y;
    EXPECT_GE(box->center.x + half.x, hi.x) << "art " << lo.x << ".." << hi.x << ", " << lo.y << ".." << hi.y;
    EXPECT_LE(upCentre - upHalf, lo.y) << "art " << lo.x << ".." << hi.x << ", " << lo.y << ".." << hi.y;
    EXPECT_GE(upCentre + upHalf, hi.y) << "art " << lo.x << ".." << hi.x << ", " << lo.y << ".." << hi.y;
  }
}

}  // namespace
}  // namespace ng::test
