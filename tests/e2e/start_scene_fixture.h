// The start scene as the game opens it, with the battle scene declared for
// its background load, over a scratch data folder and reset statics.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "app/autoplay/pointer_script.h"
#include "data/config_data_reader_writer.h"
#include "flow/game_statics.h"
#include "flow/ui_canvas.h"
#include "frontend/start_screen.h"
#include "frontend/starting_script.h"
#include "platform/core/objects.h"
#include "platform/io/data_folders.h"
#include "platform/io/stored_settings.h"
#include "platform/ui/ui_test_helper.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/start/start_scene.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace ng::test {

class StartSceneTest : public EngineTest {
 protected:
  TempFolder dir;

  void SetUp() override {
    DataFolders::SetWritable(dir.path());
    DataFolders::SetShipped(std::string(NOVAGATES_SOURCE_DIR) + "/assets/StreamingAssets");
    ASSERT_TRUE(StoredSettings::Open(dir / "settings.sqlite"));
    ResetGameStatics();
    BeforeTheSceneLoads();
    scenes::RegisterStartScene();
    scenes::RegisterBattleScene();
    SceneManager::LoadScene(scenes::kStartSceneIndex);
  }
  void TearDown() override {
    StoredSettings::Close();
    DataFolders::Reset();
  }
  virtual void BeforeTheSceneLoads() {}

  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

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
  bool HangarOpen() {
    return RunUntil(
        [] {
          UICanvas* ui = UICanvas::Instance();
          return ui && ui->IsActive && ConfigDataReaderWriter::AllConfigsLoaded();
        },
        10);
  }
};

}  // namespace ng::test
