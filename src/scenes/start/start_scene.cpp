/*
 * Assembles the start scene in code and registers its builder with the scene manager.
 * BuildStartScene makes the camera, backdrop, event system, sound and server objects, then the
 * screen. BuildStartScreen adds StartingScript first, because the helpers bind clicks to it and
 * store widgets in its fields, and StartScreen last, because its sliders are looked up inside the
 * finished settings popup. Play, mode and settings clicks go to StartingScript, ranking and help
 * clicks to StartScreen.
 */
#include "scenes/start/start_scene.h"

#include <string>
#include <utility>

#include "frontend/dont_des_on_load.h"
#include "frontend/sound_library.h"
#include "frontend/start_screen.h"
#include "frontend/starting_script.h"
#include "online/server.h"
#include "online/services.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/battle/battle_templates.h"
#include "scenes/battle/widgets.h"
#include "scenes/start/rank_panel.h"
#include "scenes/sounds/sound_manager_object.h"
#include "scenes/start/start_parts.h"

namespace ng::scenes {
namespace {

using namespace battle;

SceneObject* BuildCanvas(Scene& scene) {
  SceneObject* o = scene.CreateObject<RectTransform>("StartScreen");
  auto* canvas = o->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceOverlay;
  auto* scaler = o->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  // At 0 the width alone sets the scale, so the layouts below can count on 1080 units across while
  // the height varies with the screen's shape.
  scaler->matchWidthOrHeight = 0;
  return o;
}

// The play button (its caption, the loading caption it shows once a mode is
// chosen) and the background load's bar under it.
Button* BuildPlayButton(SceneObject* screen, StartingScript& starting) {
  Button* play = AddButton(screen, "PlayButton", "", At({0, -120}, {520, 170}),
                           [s = Ref<StartingScript>(&starting)] {
                             if (s) s->LoadMainScene();
                           });
  play->GetComponent<Image>()->sprite = "button";
  // The pointer is fetched before the rename, since a later search for "Text" would no longer find
  // this label.
  SceneObject* old = play->gameObject()->Find("Text");
  old->SetName("startText");
  old->GetComponent<Text>()->text = "▶";
  old->GetComponent<Text>()->fontSize = 80;
  AddText(play->gameObject(), "Loading", "加载...", Stretch(), 48)->gameObject()->SetActive(false);

  SceneObject* title = AddWidget(screen, "PlayTitle", At({0, -280}, {600, 110}));
  AddText(title, "Loading", "", At({0, 30}, {600, 50}), 34);
  SceneObject* bar = AddWidget(title, "LoadingBar", At({0, -25}, {520, 22}));
  AddImage(bar, "bar_back", {0.15f, 0.15f, 0.25f, 0.9f})->raycastTarget = false;
  Image* fill = AddImage(AddWidget(bar, "Fill", Stretch()), "bar_fill", {0.3f, 0.85f, 1, 1});
  fill->raycastTarget = false;
  // A horizontal fill makes the fill amount cut the picture's width: 0.25 would show 130 of the
  // 520 units. The pointers stored below let StartingScript reach the bar.
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  fill->SetFillAmount(0);
  starting.loadingBar = fill;
  starting.loadingTitle = title;
  return play;
}

// Normal and Endless as two pictures; Endless shows the tip while locked.
SceneObject* BuildModeChoice(SceneObject* screen, StartingScript& starting) {
  SceneObject* panel = start::AddPopupLayer(screen, "GameMode");
  const Ref<StartingScript> s = &starting;
  // Makes a separate click handler per mode with the number copied in; 0 is the common mode and 1
  // the endless one, matching the array's order.
  const auto choose = [s](int mode) {
    return [s, mode] {
      if (s) s->GameMode(mode);
    };
  };
  // The floats are vertical positions. They lie 300 apart and a frame is 270 high, which leaves a
  // gap of 30 between the frames.
  const std::pair<const char*, float> buttons[] = {{"GameModes_Common", 260}, {"GameModes_Endless", -40}};
  for (int mode = 0; mode < 2; ++mode) {
    Button* button = AddButton(panel, buttons[mode].first, "", At({0, buttons[mode].second}, {760, 240}), choose(mode));
    // The picture is the button; its frame lies under it.
    auto* frame = AddWidget(panel, std::string(buttons[mode].first) + "Frame", At({0, buttons[mode].second}, {800, 270}));
    AddImage(frame, "button", {0.2f, 0.45f, 0.9f, 0.6f})->raycastTarget = false;
    // Later siblings draw on top, and the frame was created after its button. Taking the button's
    // index moves the button up: button 1, frame 2 become frame 1, button 2.
    frame->SetSiblingIndex(button->gameObject()->siblingIndex());
    Image* picture = button->GetComponent<Image>();
    picture->sprite = mode == 0 ? "mode_common_cns" : "mode_endless_cns";
    picture->color = Color::white();
  }
  AddButton(panel, "Close", "×", At({330, 400}, {100, 100}), start::Hide(panel));
  return panel;
}

void BuildBottomBar(SceneObject* screen, StartingScript& starting) {
  // Anchored along the whole bottom edge: a width of 0 adds nothing to the stretched width, and
  // the bottom pivot makes the 260 units grow upward.
  SceneObject* bottom = AddWidget(screen, "Img_bottom", {{0, 0}, {1, 0}, {0, 0}, {0, 260}, {0.5f, 0}});
  AddImage(bottom, "bottom_bar", {0.1f, 0.15f, 0.3f, 0.9f});
  Button* rank = AddButton(bottom, "menu_Leaderboard", "", At({-260, 0}, {380, 130}),
                           start::OnScreen([](StartScreen& s) { s.LeaderboardOnClicked(); }));
  rank->gameObject()->Find("Text")->SetName("txt_Leaderboard");
  Button* setting = AddButton(bottom, "menu_setting", "", At({260, 0}, {380, 130}), [s = Ref<StartingScript>(&starting)] {
    if (s) s->OpenSettings();
  });
  setting->gameObject()->Find("Text")->SetName("txt_setting");
}

void BuildStartScreen(Scene& scene) {
  SceneObject* screen = BuildCanvas(scene);
  auto* starting = screen->AddComponent<StartingScript>();
  AddImage(AddWidget(screen, "Img_title", At({0, 520}, {900, 300})), "title_cns")->raycastTarget = false;
  starting->playButton = BuildPlayButton(screen, *starting);
  AddButton(screen, "Help", "", {{1, 1}, {1, 1}, {-40, -40}, {200, 90}, {1, 1}},
            start::OnScreen([](StartScreen& s) { s.OpenHelp(); }));
  // Sits 280 units up at the right edge, 20 above the 260-unit bottom bar; its text is left empty
  // here.
  Text* version = AddText(screen, "Version", "", {{1, 0}, {1, 0}, {-30, 280}, {300, 50}, {1, 0}}, 28);
  version->alignment = TextAnchor::MiddleRight;
  version->color = {0.7f, 0.75f, 0.9f, 1};
  BuildBottomBar(screen, *starting);

  // The popups are built after the plain widgets, so as later siblings they draw over them.
  starting->gameMode = BuildModeChoice(screen, *starting);
  starting->tipGame = start::BuildLockedTip(screen);
  starting->SettingsButton = start::BuildSettingsPopup(screen);
  start::BuildHelpPages(screen);
  start::BuildRankPanel(screen);
  start::BuildNameDialog(screen);
  start::BuildQuitConfirm(screen);

  auto* startScreen = screen->AddComponent<StartScreen>();
  // These paths must match the object names inside the settings popup, spelling included, so a
  // rename has to happen in both places.
  startScreen->sliderBGM = screen->Find("Setting/PopupPanel/MusicSilder/Slider")->GetComponent<Slider>();
  startScreen->sliderUI = screen->Find("Setting/PopupPanel/SoundSilder/Slider")->GetComponent<Slider>();
  // Only names are stored here; the Cns title and mode names repeat the sprites the widgets above
  // start with.
  startScreen->titleSpriteCns = "title_cns";
  startScreen->commSpriteCns = "mode_common_cns";
  startScreen->endlessSpriteCns = "mode_endless_cns";
  startScreen->help1Cns = "help1_cns";
  startScreen->help2Cns = "help2_cns";
  startScreen->titleSpriteEn = "title_en";
  startScreen->commSpriteEn = "mode_common_en";
  startScreen->endlessSpriteEn = "mode_endless_en";
  startScreen->help1En = "help1_en";
  startScreen->help2En = "help2_en";
}

}  // namespace

void BuildStartScene(Scene& scene) {
  BuildCamera(scene);
  BuildBackdropStrip(scene);
  scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
  // The battle music is set, so the menu music starts with the scene.
  sounds::BuildSoundManager(scene)->backgroundMusic = SoundLibrary::Load(SoundLibrary::kNormalBattleMusic);
  SceneObject* server = scene.CreateObject("Server");
  server->AddComponent<DontDesOnLoad>();
  server->AddComponent<Server>();
  server->AddComponent<Services>();
  BuildStartScreen(scene);
}

void RegisterStartScene() { SceneManager::Register(kStartSceneIndex, "Start", BuildStartScene); }

}  // namespace ng::scenes
