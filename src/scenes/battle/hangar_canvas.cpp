// The hangar canvas, a plane in front of the camera, and its result and
// all-gates-cleared panels; the weapon panel, craft frame and popups are
// built in the other hangar_*.cpp files. UICanvas finds its children by the
// paths built here.
#include "flow/game_controller.h"
#include "flow/game_info.h"
#include "flow/ui_canvas.h"
#include "flow/ui_compatibility.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/battle/battle_templates.h"
#include "scenes/battle/hangar_parts.h"
#include "scenes/battle/widgets.h"

namespace ng::scenes::battle {

std::function<void()> OnHangar(std::function<void(UICanvas&)> action) {
  return [action = std::move(action)] {
    if (UICanvas* ui = UICanvas::Instance()) action(*ui);
  };
}

namespace {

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
  // Nearly opaque: it opens over the win panel, whose texts would show through.
  AddImage(panel, "panel", {0, 0, 0, 0.96f});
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
  BuildEditorBackdrop(o);
  BuildWeaponPanel(o);
  BuildResultPanel(o);
  BuildAllGatesPanel(o);
  BuildAdOffer(o);
  // Over the craft frame, so its tips show in front of it.
  BuildCraftFrame(o);
  BuildPopups(o);
  // Touches over the hangar's widgets are theirs, not the steering pad's.
  o->AddComponent<UICompatibility>()->compatibility = true;
  return o;
}

}  // namespace ng::scenes::battle
