// The start screen's leaderboard panel built alone on an overlay canvas of
// the start screen's reference size, with an event system for taps.
#pragma once

#include <string>
#include <vector>

#include "data/stored_keys.h"
#include "flow/game_statics.h"
#include "online/info.h"
#include "online/server.h"
#include "platform/io/data_folders.h"
#include "platform/io/stored_settings.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/start/rank_panel.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace ng::test {

// Opens the settings in a temporary folder and stores Chinese before the panel is built, so a
// derived fixture or a test that wants another language stores it after this SetUp and before
// Show().
class RankPanelTest : public EngineTest {
 protected:
  TempFolder dir;
  Ref<SceneObject> rank;

  void SetUp() override {
    ResetGameStatics();
    DataFolders::SetWritable(dir.path());
    ASSERT_TRUE(StoredSettings::Open(dir / "settings.sqlite"));
    StoredSettings::SetString(StoredKeys::kLanguage, StoredKeys::kChinese);
    SceneObject* canvas = scene()->CreateObject<RectTransform>("StartCanvas");
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    scene()->CreateObject("EventSystem")->AddComponent<EventSystem>();
    rank = scenes::start::BuildRankPanel(canvas);
  }
  void TearDown() override {
    // Undoes SetUp, closing the settings before the folder they were opened under is reset.
    // Screen::Reset also drops a size that a derived fixture set, as the picture tests do.
    ResetGameStatics();
    StoredSettings::Close();
    DataFolders::Reset();
    Screen::Reset();
  }

  // Steps a frame after switching the panel on, so that tests read it once the opening has been
  // processed. To show a changed list, Hide() first and open again.
  void Show() {
    rank->SetActive(true);
    Frames(1);
  }
  void Hide() {
    rank->SetActive(false);
    Frames(1);
  }
  // "Common" is the Normal board's mode, "Endless" the other. Board() looks inside the tab it
  // finds, so the mode has to exist.
  SceneObject* Tab(const char* mode) const { return rank->Find(std::string("PopupPanel/ToggleGroup/Toggle_") + mode); }
  SceneObject* Board(const char* mode) const { return Tab(mode)->Find("Board/Content"); }
  static std::string TextAt(const SceneObject* o, const char* path) { return o->Find(path)->GetComponent<Text>()->text; }

  // `n` players named P1.. with Normal scores 1000 - 10 i and Endless scores i.
  static std::vector<Info> Players(int n, const std::string& prefix = "P") {
    std::vector<Info> list;
    // Players(3) gives P1 with 990 and 1 up to P3 with 970 and 3. The two scores run in opposite
    // directions, so a board showing the wrong one is noticed.
    for (int i = 1; i <= n; ++i) list.push_back({"id" + std::to_string(i), prefix + std::to_string(i), 1000 - 10 * i, i});
    return list;
  }
};

}  // namespace ng::test
