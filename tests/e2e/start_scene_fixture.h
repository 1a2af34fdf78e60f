// The start scene as the game opens it, with the battle scene declared for
// its background load, over a scratch data folder and reset statics; widgets
// by their path under the start screen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/autoplay/pointer_script.h"
#include "e2e/battle_scene_fixture.h"
#include "flow/ui_canvas.h"
#include "frontend/start_screen.h"
#include "frontend/starting_script.h"
#include "platform/ui/ui_test_helper.h"

namespace ng::test {

class StartSceneTest : public BattleSceneTest {
 protected:
  int FirstScene() const override { return scenes::kStartSceneIndex; }

  // A finger down and up on the widget's centre, for widgets that take
  // presses rather than clicks (a slider's track).
  void TapWidget(std::string_view path) {
    const std::optional<Vector2> at = WidgetScreenCenter(path);
    ASSERT_TRUE(at) << path;
    app::PointerScript script;
    script.Tap(*at);
    for (int i = 0; i < 60 && script.busy(); ++i) {
      script.BeforeFrame();
      Frames(1);
    }
  }

  static std::string SceneName() { return SceneManager::activeScene()->name(); }
  static SceneObject* Screen() { return StartScreen::instance->gameObject(); }
  static std::string Label(std::string_view path) {
    SceneObject* o = StartScreen::instance->gameObject()->Find(path);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->text : "<no text at " + std::string(path) + ">";
  }
  static bool Showing(std::string_view path) {
    SceneObject* o = StartScreen::instance->gameObject()->Find(path);
    return o && o->activeInHierarchy();
  }
  static Button* PlayButton() { return Screen()->Find("PlayButton")->GetComponent<Button>(); }

  // Until the background load lets the play button be pressed.
  bool WaitForThePlayButton() {
    return RunUntil([] { return StartScreen::instance && PlayButton()->interactable(); }, 10);
  }
  // Play, then the mode button `mode` ("GameModes_Common" or "GameModes_Endless").
  void ChooseMode(const std::string& mode) {
    ASSERT_TRUE(WaitForThePlayButton());
    ASSERT_TRUE(PressWidget("StartScreen/PlayButton"));
    ASSERT_TRUE(Showing("GameMode"));
    ASSERT_TRUE(PressWidget("StartScreen/GameMode/" + mode));
  }
  bool WaitForTheHangar() { return RunUntil(HangarOpen, 10); }
};

}  // namespace ng::test
