// The hangar canvas, a plane in front of the camera: the weapon panel with
// the gate selector and the play button, the result panel, the
// all-gates-cleared panel, the help window, tips, store and craft frame.
// UICanvas finds its children by the paths built here.
#include "flow/game_controller.h"
#include "flow/game_info.h"
#include "flow/ui_canvas.h"
#include "hangar/player_skin.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "scenes/battle/battle_templates.h"
#include "scenes/battle/widgets.h"

namespace ng::scenes::battle {
namespace {

// Runs `action` on the hangar canvas, if there is one, from a button.
std::function<void()> OnHangar(std::function<void(UICanvas&)> action) {
  return [action = std::move(action)] {
    if (UICanvas* ui = UICanvas::Instance()) action(*ui);
  };
}

void BuildWeaponPanel(SceneObject* canvas) {
  SceneObject* weapons = AddWidget(canvas, "Weapons", Stretch());
  SceneObject* scroll = AddWidget(weapons, "ScrollView", {{0, 0}, {1, 0}, {0, 420}, {-80, 420}, {0.5f, 0}});
  AddImage(scroll, "panel", {0, 0, 0, 0.4f});
  SceneObject* viewport = AddWidget(scroll, "Viewport", Stretch());
  SceneObject* content = AddWidget(viewport, "Content", {{0, 0}, {0, 1}, {0, 0}, {1400, 0}, {0, 0.5f}});
  auto* scrollRect = scroll->AddComponent<ScrollRect>();
  scrollRect->content = static_cast<RectTransform*>(content->transform());
  scrollRect->viewport = static_cast<RectTransform*>(viewport->transform());
  scrollRect->vertical = false;

  SceneObject* sell = AddWidget(weapons, "WeaponSell", {{0, 0}, {0, 0}, {60, 880}, {400, 140}, {0, 0}});
  AddButton(sell, "SellButton", "", Stretch());
  AddButton(sell, "btnBuyCraft", "", Stretch())->gameObject()->SetActive(false);
  SceneObject* level = AddWidget(weapons, "WeaponLevel", {{1, 0}, {1, 0}, {-60, 880}, {400, 140}, {1, 0}});
  AddButton(level, "LevelButton", "", Stretch());
  AddButton(level, "btnLevelCraft", "", Stretch())->gameObject()->SetActive(false);
  AddText(level, "textLevelPriceCraft", "", At({0, 110}, {400, 70}), 34)->gameObject()->SetActive(false);
  AddText(level, "PriceText", "", At({0, 110}, {400, 70}), 34);
  AddText(weapons, "WeaponOnAndLimt", "0/0", {{0.5f, 0}, {0.5f, 0}, {0, 860}, {300, 70}, {0.5f, 0}}, 36);
  AddText(weapons, "WeaponInfo", "", {{0, 0}, {1, 0}, {0, 1080}, {-120, 160}, {0.5f, 0}}, 32);

  SceneObject* select = AddWidget(weapons, "GameLevelSelect", {{0.5f, 1}, {0.5f, 1}, {0, -260}, {600, 150}, {0.5f, 1}});
  SceneObject* labelBg = AddWidget(select, "LabelBg", At({0, 0}, {260, 130}));
  AddImage(labelBg, "level_label_bg");
  AddImage(AddWidget(labelBg, "Image", At({0, 40}, {200, 50})), "level_cns");
  AddText(select, "LevelNum", "1", At({0, -20}, {200, 80}), 56);
  // UICanvas binds the arrows itself.
  AddButton(select, "LeftButton", "<", At({-220, 0}, {120, 120}));
  AddButton(select, "RightButton", ">", At({220, 0}, {120, 120}));

  SceneObject* bottom = AddWidget(weapons, "BottomImage", {{0, 0}, {1, 0}, {0, 0}, {0, 300}, {0.5f, 0}});
  AddImage(bottom, "bottom_bar", {0.05f, 0.1f, 0.25f, 1});
  AddButton(bottom, "BackButton", "", At({-300, 0}, {300, 150}), OnGame([](GameController& gc) { gc.ReGame(); }));
  AddButton(bottom, "PlayButton", "", At({250, 0}, {420, 170}), OnHangar([](UICanvas& ui) { ui.BattleStart(); }));

  SceneObject* selectFrame = AddWidget(weapons, "SelectFrame", At({0, 0}, {220, 220}));
  AddImage(selectFrame, "select_frame", {1, 0.9f, 0.3f, 1})->raycastTarget = false;
  selectFrame->SetActive(false);
  SceneObject* adjust = AddWidget(weapons, "AdjustFrame", At({0, 0}, {300, 300}));
  AddImage(adjust, "adjust_frame", {1, 1, 1, 0.5f});
  adjust->SetActive(false);
}

// The result panel: headers "Win" and "Lose", the information block and
// the three buttons.
void BuildResultPanel(SceneObject* canvas) {
  SceneObject* panel = AddWidget(canvas, "GameOver", Stretch());
  AddImage(panel, "panel", {0, 0, 0, 0.75f});
  SceneObject* win = AddWidget(panel, "Win", At({0, 520}, {800, 400}));
  AddImage(AddWidget(win, "Win", At({0, 60}, {700, 220})), "win_cns");
  SceneObject* reCoin = AddWidget(win, "ReCoinText", At({0, -150}, {500, 80}));
  AddText(reCoin, "Text", "", Stretch(), 40);
  SceneObject* lose = AddWidget(panel, "Lose", At({0, 520}, {800, 400}));
  AddImage(AddWidget(lose, "Lose", At({0, 60}, {700, 220})), "lose_cns");
  AddImage(AddWidget(lose, "LoseEndless", At({0, 60}, {700, 220})), "lose_endless_cns");

  SceneObject* info = AddWidget(panel, "Info", At({0, 0}, {800, 500}));
  AddImage(AddWidget(info, "Icon_Coin", At({-200, 120}, {90, 90})), "coin", kCoinGold);
  AddImage(AddWidget(info, "ScoreImage", At({-200, 0}, {90, 90})), "score_icon");
  AddText(info, "CoinText", "0", At({60, 120}, {400, 90}), 48);
  AddText(info, "KillText", "", At({60, -120}, {400, 70}), 36);
  Text* score = AddText(info, "Score_number", "0", At({60, 0}, {400, 90}), 48);
  AddText(score->gameObject(), "txtTitle", "", At({-330, 0}, {240, 70}), 32);
  Text* best = AddText(info, "Score_number_Endless", "0", At({60, -60}, {400, 90}), 40);
  AddText(best->gameObject(), "txtTitle", "", At({-330, 0}, {240, 70}), 32);
  AddButton(info, "btnAd", "", At({0, -220}, {420, 110}));
  info->AddComponent<GameInfo>();

  SceneObject* buttons = AddWidget(panel, "Buttons", At({0, -450}, {900, 160}));
  AddButton(buttons, "UpButton", "", At({-300, 0}, {260, 130}),
            OnGame([](GameController& gc) { gc.OpenUpGradeMenu(); }));
  AddButton(buttons, "NextButton", "", At({0, 0}, {260, 130}), OnGame([](GameController& gc) { gc.LevelGateNext(); }));
  AddButton(buttons, "RetryButton", "", At({300, 0}, {260, 130}),
            OnGame([](GameController& gc) { gc.ReplayLevelGate(); }));
  panel->SetActive(false);
}

void BuildAllGatesPanel(SceneObject* canvas) {
  SceneObject* panel = AddWidget(canvas, "AllGameOver", Stretch());
  AddImage(panel, "panel", {0, 0, 0, 0.8f});
  SceneObject* win = AddWidget(panel, "Win", At({0, 300}, {900, 400}));
  AddText(win, "Win", "", Stretch(), 44);
  SceneObject* buttons = AddWidget(panel, "Buttons", At({0, -300}, {900, 160}));
  AddButton(buttons, "UpButton", "", At({-300, 0}, {260, 130}),
            OnGame([](GameController& gc) { gc.OpenUpGradeMenu(); }));
  AddButton(buttons, "NextButton", "", At({0, 0}, {260, 130}),
            OnGame([](GameController& gc) { gc.BackToFirstGate(); }));
  AddButton(buttons, "RetryButton", "", At({300, 0}, {260, 130}),
            OnGame([](GameController& gc) { gc.ReplayLevelGateEx(); }));
  panel->SetActive(false);
}

// One body per skin, numbered from 3 as the craft frame pages through them;
// the loadout copies the equipped one onto the craft.
void AddCraftBodies(SceneObject* craftContent) {
  struct Body {
    CraftSkin skin;
    const char* mesh;
    Color emission;
  };
  const Body bodies[] = {{CraftSkin::One, "craft_one", {0.3f, 0.8f, 1, 1}},
                         {CraftSkin::Two, "craft_two", {1, 0.55f, 0.2f, 1}},
                         {CraftSkin::Three, "craft_three", {0.7f, 0.4f, 1, 1}}};
  int number = 3;
  for (const Body& b : bodies) {
    SceneObject* body = craftContent->CreateChild("Plane_NO" + std::to_string(number++));
    body->transform()->SetLocalScale({160, 160, 160});
    body->transform()->SetLocalEulerAngles({-90, 0, 0});
    AddMesh(body, b.mesh, b.emission);
    body->AddComponent<PlayerSkin>()->craftSkin = b.skin;
  }
}

void BuildPopups(SceneObject* canvas) {
  SceneObject* help = AddWidget(canvas, "HelpWindow", Stretch());
  AddImage(help, "panel", {0, 0, 0, 0.8f});
  AddButton(help, "Help1", "", At({0, 100}, {900, 1400}))->GetComponent<Image>()->sprite = "help1_cns";
  AddButton(help, "Help2", "", At({0, 100}, {900, 1400}))->GetComponent<Image>()->sprite = "help2_cns";
  AddButton(help, "Cancel", "×", {{1, 1}, {1, 1}, {-60, -60}, {110, 110}, {1, 1}});
  help->SetActive(false);

  SceneObject* tile = AddWidget(canvas, "TileFrame", At({0, -200}, {900, 500}));
  AddImage(tile, "tile_frame", {0, 0, 0, 0.6f});
  tile->SetActive(false);

  SceneObject* tips = AddWidget(canvas, "Tips", Stretch());
  SceneObject* frame = AddWidget(tips, "Frame", At({0, 0}, {800, 500}));
  AddImage(frame, "popup");
  AddText(frame, "Text", "", At({0, 100}, {700, 200}), 40);
  SceneObject* ad = AddWidget(frame, "AD", At({0, -120}, {420, 120}));
  AddButton(ad, "Button", "", Stretch());
  AddButton(frame, "Close", "×", {{1, 1}, {1, 1}, {-30, -30}, {90, 90}, {1, 1}},
            OnHangar([](UICanvas& ui) { ui.HideTips(""); }));
  tips->SetActive(false);

  SceneObject* adOffer = AddWidget(canvas, "AD", {{1, 1}, {1, 1}, {-60, -200}, {160, 160}, {1, 1}});
  AddImage(adOffer, "ad_offer");
  SceneObject* store = AddWidget(canvas, "Store", Stretch());
  AddImage(store, "panel", {0, 0, 0, 0.8f});
  store->SetActive(false);

  SceneObject* info = AddWidget(canvas, "PlayerInfoFrame", At({0, 200}, {900, 900}));
  SceneObject* infoFrame = AddWidget(info, "Frame", Stretch());
  AddImage(infoFrame, "popup");
  SceneObject* craftContent = AddWidget(infoFrame, "CraftContent", At({0, 100}, {600, 500}));
  AddCraftBodies(craftContent);
  info->SetActive(false);

  // Catches presses beside an open tile frame; UICanvas binds it.
  SceneObject* bkg = AddWidget(canvas, "Bkg", Stretch());
  AddImage(bkg, "", {0, 0, 0, 0.01f});
  bkg->AddComponent<Button>();
  bkg->SetActive(false);
}

}  // namespace

SceneObject* BuildHangarCanvas(Scene& scene, Camera* camera) {
  SceneObject* o = scene.CreateObject<RectTransform>("UICanvas");
  auto* canvas = o->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  canvas->planeDistance = 10;  // the plane the craft stands on
  auto* scaler = o->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  scaler->matchWidthOrHeight = 0.5f;
  BuildWeaponPanel(o);
  BuildResultPanel(o);
  BuildAllGatesPanel(o);
  BuildPopups(o);
  return o;
}

}  // namespace ng::scenes::battle
