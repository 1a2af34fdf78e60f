// The battle scene (or the start scene before it) as the game builds it,
// loaded over the shipped documents in a scratch data folder, with every
// manager's statics reset.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "combat/player.h"
#include "combat/player_moving.h"
#include "combat/player_shooting.h"
#include "combat/pooling_controller.h"
#include "combat/weapon_shooting.h"
#include "data/config_data_reader_writer.h"
#include "flow/game_controller.h"
#include "flow/game_statics.h"
#include "flow/ui_canvas.h"
#include "hangar/up_grade_controller.h"
#include "hangar/weapon_controller.h"
#include "levels/enemy_weave_ctrl.h"
#include "levels/level_controller.h"
#include "platform/core/log.h"
#include "platform/io/data_folders.h"
#include "platform/io/file_fetch.h"
#include "platform/io/stored_settings.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/start/start_scene.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace ng::test {

class BattleSceneTest : public EngineTest {
 protected:
  TempFolder dir;

  void SetUp() override {
    // Documents read on a worker would arrive after a number of frames that
    // depends on the machine's load, and RunUntil counts frames.
    FileFetch::SetReadInline(true);
    DataFolders::SetWritable(dir.path());
    DataFolders::SetShipped(std::string(NOVAGATES_SOURCE_DIR) + "/assets/StreamingAssets");
    ASSERT_TRUE(StoredSettings::Open(dir / "settings.sqlite"));
    ResetGameStatics();
    BeforeTheSceneLoads();
    // Battle cases keep the start scene undeclared: a way out of the battle then reloads it.
    if (FirstScene() == scenes::kStartSceneIndex) scenes::RegisterStartScene();
    scenes::RegisterBattleScene();
    SceneManager::LoadScene(FirstScene());
  }
  void TearDown() override {
    StoredSettings::Close();
    DataFolders::Reset();
    FileFetch::SetReadInline(false);
  }
  // The player's documents and stored settings as a case wants them, with
  // the folders set and the settings open.
  virtual void BeforeTheSceneLoads() {}
  // The scene the case opens on.
  virtual int FirstScene() const { return scenes::kBattleSceneIndex; }

  // Frames until `done` holds; false if it never did within `seconds`.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  static bool HangarOpen() {
    UICanvas* ui = UICanvas::Instance();
    return ui && ui->IsActive && ConfigDataReaderWriter::AllConfigsLoaded();
  }
};

// The error lines of `log`, one per line, but for those in `expected`.
inline std::string Errors(const LogCapture& log, std::initializer_list<std::string_view> expected = {}) {
  std::string out;
  for (const auto& line : log.lines())
    if (line.level == LogLevel::Error && std::find(expected.begin(), expected.end(), line.text) == expected.end())
      out += line.text + "\n";
  return out;
}

// Keeps the craft under the lowest enemy in view, as a player's finger would.
inline void FollowTheLowestEnemy() {
  Transform* craft = Player::instance->transform();
  float lowest = 8;
  for (const Ref<SceneObject>& e : EnemyWeaveCtrl::_enemyList) {
    if (!e || !e->activeInHierarchy()) continue;
    const Vector3 p = e->transform()->position();
    if (p.y < lowest && p.y > craft->position().y) {
      lowest = p.y;
      craft->SetPosition({std::clamp(p.x, -3.0f, 3.0f), craft->position().y, 0});
    }
  }
}

}  // namespace ng::test
