// The battle scene with the house adverts installed, and the gestures that
// reach each advert offer: a gate ended, a weapon dragged from the panel
// onto the craft frame, a card watched or skipped.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/autoplay/pointer_script.h"
#include "combat/weapon.h"
#include "data/config_container_factory.h"
#include "e2e/battle_scene_fixture.h"
#include "hangar/my_drag.h"
#include "platform/io/file_fetch.h"
#include "platform/io/files.h"
#include "platform/render/camera.h"
#include "platform/services/services.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/ui_test_helper.h"
#include "scenes/art/art_catalogue.h"
#include "scenes/battle/advert_card.h"

namespace ng::test {

inline constexpr const char* kResultAd = "UICanvas/GameOver/Info/btnAd";
inline constexpr const char* kTipAd = "UICanvas/Tips/Frame/AD/Button";
inline constexpr const char* kHangarAd = "UICanvas/AD";
inline constexpr const char* kCardClose = "AdvertCard/Frame/CloseButton";
inline constexpr const char* kCardSkip = "AdvertCard/Frame/SkipButton";

class AdvertSceneTest : public BattleSceneTest {
 protected:
  // The first record of the player's game data document, edited before the scene loads.
  std::function<void(EnemyConfig&)> gameData;
  bool houseAdverts = true;

  void BeforeTheSceneLoads() override {
    // Files read on a worker thread would finish on a frame that depends on timing.
    FileFetch::SetReadInline(true);
    scenes::RegisterGameArt();
    if (houseAdverts) services::Install(std::make_unique<services::HouseAdvertising>(scenes::battle::ShowAdvertCard));
    if (gameData) EditGameData(gameData);
  }
  void TearDown() override {
    BattleSceneTest::TearDown();
    FileFetch::SetReadInline(false);
    services::Reset();
  }

  static void EditGameData(const std::function<void(EnemyConfig&)>& edit) {
    using RW = ConfigDataReaderWriter;
    RW::SetDataRoot();
    ConfigContainerFactory& documents = *ConfigContainerFactory::GetInstance(DataContainerType::PLOVER_JSON);
    std::unique_ptr<ConfigManager> doc = documents.LoadConfig<ConfigManager>(RW::orgDataRoot);
    ASSERT_TRUE(doc && !doc->ConfigList.empty());
    edit(doc->ConfigList[0]);
    ASSERT_TRUE(CreateDirectories(DataFolders::writable()));
    ASSERT_TRUE(documents.SaveToDisk(RW::dataRoot, *doc));
  }

  static GameController* Gc() { return GameController::instance.get(); }
  static int Balance() { return ConfigDataReaderWriter::GetCurCoin(); }
  static bool Shows(const char* path) {
    SceneObject* o = FindObject(path);
    return o && o->activeInHierarchy();
  }
  static bool CardShowing() { return FindObject(scenes::battle::kAdvertCardName) != nullptr; }

  void OpenHangar() {
    ASSERT_TRUE(RunUntil(HangarOpen, 10));
    Frames(10);
  }

  void Play(app::PointerScript& script) {
    for (int i = 0; i < 2000 && script.busy(); ++i) {
      script.BeforeFrame();
      Frames(1);
    }
    ASSERT_FALSE(script.busy());
    Frames(20);
  }

  // From the hangar's play button into the battle; then the gate ends as the game ends it.
  void FinishAGate(bool won) {
    ASSERT_NO_FATAL_FAILURE(OpenHangar());
    ASSERT_TRUE(PressWidget("UICanvas/Weapons/BottomImage/PlayButton"));
    ASSERT_TRUE(RunUntil([] { return Gc()->gameIsActive; }, 10));
    if (won)
      Gc()->GameWin();
    else
      Gc()->GameOver();
    ASSERT_TRUE(RunUntil([] { return Gc()->winPanel.gameWinPanel->activeInHierarchy(); }, 6));
    Frames(10);
  }

  // Drags the model of the first panel slot in view onto the craft frame, as a purchase.
  void DragAWeaponOntoTheFrame() {
    ASSERT_NO_FATAL_FAILURE(OpenHangar());
    auto screen = [](const SceneObject* o) {
      const Vector3 p = Camera::main()->WorldToScreenPoint(o->transform()->position());
      return Vector2{p.x, p.y};
    };
    SceneObject* viewport = UICanvas::Instance()->ScrollView->Find("Viewport");
    const Rect view = RectTransformUtility::ScreenRect(*dynamic_cast<RectTransform*>(viewport->transform()));
    for (const Ref<SceneObject>& slot : WeaponController::Instance()->weaponparent)
      for (int i = 0; i < slot->childCount(); ++i) {
        SceneObject* copy = slot->GetChild(i);
        if (!copy->GetComponent<Weapon>() || screen(copy).x < view.x || screen(copy).x > view.xMax()) continue;
        app::PointerScript script;
        script.Drag(screen(copy), screen(UpGradeController::Instance()->playerFrame.get()), 12);
        Play(script);
        return;
      }
    FAIL() << "no panel weapon in view";
  }

  // Stays on the card until its close button shows, then closes it.
  void WatchTheCard() {
    ASSERT_TRUE(CardShowing());
    EXPECT_FALSE(Shows(kCardClose));
    ASSERT_TRUE(RunUntil([] { return Shows(kCardClose); }, scenes::battle::kAdvertSeconds + 1));
    ASSERT_TRUE(PressWidget(kCardClose));
    Frames(2);
    ASSERT_FALSE(CardShowing());
  }
};

}  // namespace ng::test
