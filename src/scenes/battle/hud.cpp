// The battle HUD (a screen overlay at the 1080 × 1920 reference size), the
// world-space canvas that carries the enemies' hit-point bars, and the
// camera.
#include "combat/camera_shake.h"
#include "combat/player.h"
#include "flow/game_controller.h"
#include "flow/main_canvas.h"
#include "flow/ui_canvas.h"
#include "flow/ui_level_crl.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/battle/battle_templates.h"
#include "scenes/battle/widgets.h"

namespace ng::scenes::battle {
namespace {

// One side of the on-screen steering pad: held down it steers, let go it stops.
class SteeringArea : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  NG_CLONEABLE(SteeringArea)
  int leftOrRight = 0;  // -1 left, 1 right

  // The controller is looked up at each press, so the pad can be built before one exists; without
  // one the press does nothing.
  void OnPointerDown(PointerEventData&) override {
    if (GameController::instance) GameController::instance->OnPressd(leftOrRight);
  }
  // The release carries no side: letting go of either area makes the same call.
  void OnPointerUp(PointerEventData&) override {
    if (GameController::instance) GameController::instance->OnUp();
  }
};

Text* TaggedText(SceneObject* parent, const char* name, const char* tag, const Layout& layout, int size) {
  Text* t = AddText(parent, name, "", layout, size);
  t->gameObject()->SetTag(tag);
  return t;
}

SceneObject* Page(SceneObject* parent, const char* name) {
  SceneObject* page = AddWidget(parent, name, Stretch());
  AddImage(page, "panel", {0, 0, 0, 0.6f});
  return page;
}

// Shows the craft's health in its image: links itself to the craft once both exist.
class HealthIndicatorView : public Behaviour {
 public:
  NG_CLONEABLE(HealthIndicatorView)

 protected:
  // Player::instance is read here and not while the HUD is built, when the craft may not exist
  // yet. Without a craft the image keeps the sprite it was built with. The update right after
  // linking brings the image to the craft's present health without waiting for the next change.
  void Start() override {
    Player* craft = Player::instance.get();
    if (!craft) return;
    craft->healthIndicator = GetComponent<Image>();
    craft->UpdateHealthIndicator();
  }
};

// The pause and quit dialog: its labels are found by these paths. Every
// button closes the dialog and the pause page behind it (`menu`) first.
SceneObject* QuitDialog(SceneObject* parent, const char* name, SceneObject* tc, SceneObject* menu) {
  SceneObject* dialog = AddWidget(parent, name, At({0, 0}, {800, 700}));
  AddImage(dialog, "popup");
  SceneObject* popup = AddWidget(dialog, "PopupPanel", Stretch());
  SceneObject* title = AddWidget(popup, "BG_title", At({0, 250}, {600, 120}));
  AddText(title, "TitleText", "", Stretch(), 48);
  SceneObject* buttons = AddWidget(dialog, "Buttons", Stretch());
  // The handlers outlive this function, so they hold Ref copies and test them before use, where a
  // raw pointer could dangle once the dialog or the page is gone.
  const Ref<SceneObject> self = dialog;
  const Ref<SceneObject> page = menu;
  // Turns a GameController method into a click handler. The action runs last, so a screen it opens
  // is not hidden again by the closing steps.
  auto closingFirst = [self, page](void (GameController::*action)()) {
    return [self, page, action] {
      if (self) self->SetActive(false);
      if (page) page->SetActive(false);
      if (GameController* gc = GameController::instance.get()) (gc->*action)();
    };
  };
  AddButton(buttons, "Quit", "", At({-250, -200}, {220, 110}), closingFirst(&GameController::OpenStartScreen));
  AddButton(buttons, "ContinueButton", "", At({0, -200}, {220, 110}), closingFirst(&GameController::ResumeTheGame));
  AddButton(buttons, "RetryButton", "", At({250, -200}, {220, 110}), closingFirst(&GameController::ReplayLevelGate));
  // Only a dialog given a `tc` gets the UILevelCrl: QuitWindow passes the touch pad, QuitWindowEx
  // passes null and goes without.
  if (tc) dialog->AddComponent<UILevelCrl>()->tc = tc;
  dialog->SetActive(false);
  return dialog;
}

}  // namespace

// The controller is fetched when the button is pressed, not when it is built, so buttons can be
// wired before the controller exists. With no controller the press is ignored.
std::function<void()> OnGame(std::function<void(GameController&)> action) {
  return [action = std::move(action)] {
    if (GameController* gc = GameController::instance.get()) action(*gc);
  };
}

Camera* BuildCamera(Scene& scene) {
  SceneObject* o = scene.CreateObject("Main Camera");
  o->SetTag("MainCamera");
  o->transform()->SetPosition({0, 0, -10});
  auto* camera = o->AddComponent<Camera>();
  // Half the visible height: the view is 16 world units tall, and 9 wide on a 9:16 screen, which
  // matches the hit-point canvas's 9 × 16 size.
  camera->orthographicSize = 8;
  camera->backgroundColor = {0.02f, 0.02f, 0.08f, 1};
  auto* shake = o->AddComponent<CameraShake>();
  shake->CamerShakeAnimator = o->AddComponent<Animator>();
  return camera;
}

SceneObject* BuildHpCanvas(Scene& scene, Camera* camera) {
  // World units: each bar is placed over its enemy by the enemy itself.
  SceneObject* o = scene.CreateObject<RectTransform>("HPCanvas");
  o->SetTag("HPCanvas");
  auto* canvas = o->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::WorldSpace;
  canvas->worldCamera = camera;
  canvas->sortingOrder = 1;
  static_cast<RectTransform*>(o->transform())->SetSizeDelta({9, 16});

  // The bar every enemy copies; kept hidden.
  SceneObject* bar = AddWidget(o, "Slider", At({0, 0}, {0.9f, 0.12f}));
  AddImage(bar, "bar_back", {0.15f, 0.15f, 0.15f, 0.8f})->raycastTarget = false;
  SceneObject* area = AddWidget(bar, "Fill Area", Stretch());
  SceneObject* fill = AddWidget(area, "Fill", Stretch());
  AddImage(fill, "bar_fill", {0.9f, 0.2f, 0.2f, 1})->raycastTarget = false;
  auto* slider = bar->AddComponent<Slider>();
  // The bar only displays a value; the player must not be able to drag it.
  slider->SetInteractable(false);
  slider->SetFillRect(static_cast<RectTransform*>(fill->transform()));
  slider->SetMinValue(0);
  slider->SetMaxValue(1);
  // 1 on a range of 0 to 1 is a full bar, and setting it this way runs no change listeners.
  slider->SetValueWithoutNotify(1);
  bar->SetActive(false);
  return o;
}

// Child order matters, as later siblings draw over earlier ones: the quit dialogs come after the
// menu panel so that they show above the pause page's dimming.
Hud BuildHud(Scene& scene) {
  Hud hud;
  hud.canvas = scene.CreateObject<RectTransform>("MainCanvas");
  auto* canvas = hud.canvas->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = 10;
  auto* scaler = hud.canvas->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  // 0 scales by width alone: the canvas is 1080 units wide on any screen and its height varies, so
  // a 1080 × 2400 screen gives 2400 units. Widgets are therefore anchored to the edges they belong
  // to.
  scaler->matchWidthOrHeight = 0;

  SceneObject* header = AddWidget(hud.canvas, "Header", {{0, 1}, {1, 1}, {0, 0}, {0, 220}, {0.5f, 1}});
  // The coin widget sits at (494, -55) in the hangar and (58, -55) in a battle.
  hud.statusCoins = AddWidget(header, "Status_Coins", TopLeft({494, -55}, {300, 100}));
  AddImage(AddWidget(hud.statusCoins, "Icon", {{0, 0.5f}, {0, 0.5f}, {50, 0}, {90, 90}, {0.5f, 0.5f}}), "coin", kCoinGold);
  // The insets keep the number between its neighbours: in the 300-wide widget it is 300 − 172 =
  // 128 wide and centred at 150 + 14 = 164, so it spans 100 to 228. The icon ends at 95 and the
  // add button starts at 230.
  TaggedText(hud.statusCoins, "CoinsText", "CoinsText", {{0, 0}, {1, 1}, {14, 0}, {-172, 0}, {0.5f, 0.5f}}, 44)->text =
      "0";
  AddButton(hud.statusCoins, "AddCoins", "+", {{1, 0.5f}, {1, 0.5f}, {-35, 0}, {70, 70}, {0.5f, 0.5f}}, [] {
    if (UICanvas* ui = UICanvas::Instance()) ui->ShowStore();
  });
  SceneObject* statusScore = AddWidget(header, "Status_Score", TopLeft({58, -55}, {360, 100}));
  TaggedText(statusScore, "ScoreText", "Score", Stretch(), 44)->text = "0";

  TaggedText(hud.canvas, "LevelGateText", "LevelGateText", {{0.5f, 1}, {0.5f, 1}, {0, -200}, {700, 90}, {0.5f, 1}}, 52);
  TaggedText(hud.canvas, "BossText", "Boss", At({0, 300}, {800, 140}), 80)->text = "WARNING";
  TaggedText(hud.canvas, "KillCount", "KillCount", {{1, 1}, {1, 1}, {-40, -170}, {360, 60}, {1, 1}}, 36);
  TaggedText(hud.canvas, "PassCount", "PassCount", {{1, 1}, {1, 1}, {-40, -235}, {360, 60}, {1, 1}}, 36);

  // Pause: the pause page dims the battle and the quit dialog over it offers
  // quit, continue and replay.
  hud.pauseButton = AddButton(hud.canvas, "PauseButton", "II", {{1, 1}, {1, 1}, {-60, -60}, {100, 100}, {1, 1}},
                              OnGame([](GameController& gc) {
                                // The menu opens first, then the dialog over it. The path must
                                // match the name given to QuitDialog below; if it is not found,
                                // the pause page opens without its buttons.
                                gc.OpenPauseMenu();
                                if (SceneObject* dialog = gc.quit ? gc.quit->Find("QuitWindow") : nullptr)
                                  dialog->SetActive(true);
                              }))
                        ->gameObject();
  // Three hearts left of the settings button; they show and hide with pause, so only in a battle.
  SceneObject* health =
      AddWidget(hud.pauseButton, "HealthIndicator", {{0, 0.5f}, {0, 0.5f}, {-140, 0}, {240, 80}, {1, 0.5f}});
  // The hearts hang under the pause button, so they take no presses, or a tap on them could count
  // as a tap on the button.
  AddImage(health, "health_3")->raycastTarget = false;
  health->AddComponent<HealthIndicatorView>();

  // Bottom corners; the middle of the screen stays free for the steering finger.
  hud.touchPad = AddWidget(hud.canvas, "TouchPad", {{0, 0}, {1, 0}, {0, 0}, {0, 260}, {0.5f, 0}});
  // Each area is 280 wide in its own corner, which leaves 1080 − 560 = 520 units free between
  // them. The side doubles as the steering direction.
  for (int side : {-1, 1}) {
    SceneObject* area = AddWidget(hud.touchPad, side < 0 ? "Left" : "Right",
                                  side < 0 ? Layout{{0, 0}, {0, 0}, {0, 0}, {280, 260}, {0, 0}}
                                           : Layout{{1, 0}, {1, 0}, {0, 0}, {280, 260}, {1, 0}});
    AddImage(area, "pad_arrow", {1, 1, 1, 0.25f});
    area->AddComponent<SteeringArea>()->leftOrRight = side;
  }

  hud.mainMenuPanel = AddWidget(hud.canvas, "MenuPanel", Stretch());
  // The pause page only dims the battle; the quit dialog carries its buttons.
  hud.frontPanelPause = Page(hud.mainMenuPanel, "FrontPanelPause");
  const Ref<SceneObject> menu = hud.mainMenuPanel;
  hud.frontPanelUpGrade = Page(hud.mainMenuPanel, "FrontPanelUpGrade");
  hud.menuIcons = AddWidget(hud.frontPanelUpGrade, "ShipIcons", Stretch());
  const char* modes[] = {"short_lazer", "rocket", "swirling", "ray"};
  for (int i = 0; i < 4; ++i) {
    std::string mode = modes[i];
    // Four icons 200 wide at a step of 240 stand at x = −360, −120, 120 and 360, centred with gaps
    // of 40. The handler copies `mode`, since the loop's string is gone by the time of a press.
    Button* icon = AddButton(hud.menuIcons, mode, "", At({-360.0f + 240.0f * static_cast<float>(i), 0}, {200, 200}),
                             OnGame([mode](GameController& gc) { gc.SetStartSkin(mode); }));
    icon->GetComponent<Image>()->sprite = "icon_" + mode + "_white";
  }
  AddButton(hud.frontPanelUpGrade, "StartButton", "▶", At({0, -400}, {420, 140}), [menu] {
    if (GameController::instance) GameController::instance->ResumeTheGame();
    if (menu) menu->SetActive(false);
  });
  // Only the upgrade page is hidden by itself. The pause page stays active inside the hidden
  // panel, so showing the panel alone brings up the pause page.
  hud.frontPanelUpGrade->SetActive(false);
  hud.mainMenuPanel->SetActive(false);

  // Anchored to the left edge with its pivot on its own right side, the panel spans x = −420 to 0
  // and so rests just outside the screen.
  hud.backPanel = AddWidget(hud.canvas, "BackPanel", {{0, 0}, {0, 1}, {0, 0}, {420, 0}, {1, 0.5f}});
  AddImage(hud.backPanel, "panel", {0, 0, 0, 0.7f});
  hud.backPanel->AddComponent<Animator>();
  AddButton(hud.canvas, "SettingsButton", "≡", {{1, 1}, {1, 1}, {-180, -60}, {100, 100}, {1, 1}},
            OnGame([](GameController& gc) { gc.SettingsButtonActivation(); }));

  hud.quit = AddWidget(hud.canvas, "Quit", Stretch());
  QuitDialog(hud.quit, "QuitWindow", hud.touchPad, hud.mainMenuPanel);
  QuitDialog(hud.quit, "QuitWindowEx", nullptr, hud.mainMenuPanel);

  hud.gameWinScreen = Page(hud.canvas, "GameWinScreen");
  hud.gameOverScreen = Page(hud.canvas, "GameOverScreen");
  hud.canvas->AddComponent<MainCanvas>();
  return hud;
}

}  // namespace ng::scenes::battle
