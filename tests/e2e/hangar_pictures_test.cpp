// The hangar and the result panels drawn in-process at 540 × 960, each
// reached as a player reaches it (finger gestures on the real widgets and
// colliders, or a gate ended by the game's own calls), and compared with the
// committed pictures of tests/reference/.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/autoplay/pointer_script.h"
#include "combat/weapon.h"
#include "data/config_container_factory.h"
#include "data/game_constants.h"
#include "data/stored_keys.h"
#include "e2e/battle_scene_fixture.h"
#include "hangar/my_drag.h"
#include "hangar/player_info_frame.h"
#include "platform/io/file_fetch.h"
#include "platform/io/files.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/ui_test_helper.h"
#include "scenes/art/art_catalogue.h"
#include "support/frame_picture.h"
#include "support/reference_picture.h"

namespace ng::test {
namespace {

using RW = ConfigDataReaderWriter;

// BeginPictures takes this pair before the scene loads and DrawFramePicture takes it again for the
// PNG, so a change here alters every drawn picture and the committed ones no longer match.
constexpr int kWidth = 540, kHeight = 960;
constexpr const char* kPlay = "UICanvas/Weapons/BottomImage/PlayButton";
// Where the four bought weapons are dropped, from the frame's centre (world units).
constexpr Vector2 kDropSpots[] = {{-1.3f, 0.5f}, {1.3f, 0.5f}, {-1.3f, -0.7f}, {1.3f, -0.7f}};
constexpr int kLongPressFrames = 80;  // a little over the adjuster's 1.2 s

GameController* Gc() { return GameController::instance.get(); }
SceneObject* Hangar() { return UICanvas::Instance()->gameObject(); }

// Projects the object's own position, not the middle of its collider, so a tap aimed here finds
// the object only where its pivot lies inside its box.
Vector2 ScreenPoint(const SceneObject* o) {
  const Vector3 p = Camera::main()->WorldToScreenPoint(o->transform()->position());
  return {p.x, p.y};
}

// Gives nothing for a null widget, one without a RectTransform or one hidden by itself or a
// parent, so TapWidget can fail with the widget's name instead of tapping an empty spot.
std::optional<Vector2> WidgetCenter(const SceneObject* widget) {
  auto* rect = widget ? dynamic_cast<RectTransform*>(widget->transform()) : nullptr;
  if (!rect || !widget->activeInHierarchy()) return std::nullopt;
  return RectTransformUtility::ScreenRect(*rect).center();
}

// The player's document at `mine` (else the shipped one a first start copies), edited and saved.
template <class Document>
void EditDocument(const std::string& mine, const std::string& shipped, const std::function<void(Document&)>& edit) {
  // Reading the player's file when it exists keeps edits made by an earlier call. The save below
  // goes to `mine` either way, so the shipped document is only ever read.
  ConfigContainerFactory& documents = *ConfigContainerFactory::GetInstance(DataContainerType::PLOVER_JSON);
  std::unique_ptr<Document> doc = documents.LoadConfig<Document>(FileExists(mine) ? mine : shipped);
  // An empty list stops here, before `edit` runs, because GameData takes ConfigList[0] without a
  // check of its own. The assertion leaves only this function; the caller carries on with the
  // failure recorded.
  ASSERT_TRUE(doc && !doc->ConfigList.empty()) << shipped;
  edit(*doc);
  ASSERT_TRUE(CreateDirectories(DataFolders::writable()));
  ASSERT_TRUE(documents.SaveToDisk(mine, *doc)) << mine;
}

// Edits the first entry of the list and leaves the others alone. SetDataRoot comes first because
// both path fields are read right after it.
void GameData(const std::function<void(EnemyConfig&)>& edit) {
  RW::SetDataRoot();
  EditDocument<ConfigManager>(RW::dataRoot, RW::orgDataRoot, [&](ConfigManager& d) { edit(d.ConfigList[0]); });
}

void Coins(int coins) {
  GameData([coins](EnemyConfig& g) { g.curCoin = coins; });
}

// Marks the skin as owned and changes nothing else, so the skin being worn stays whatever the
// document says.
void OwnSkinTwo() {
  RW::SetDataRoot();
  EditDocument<ConfigCraft>(RW::craftDataRoot, RW::orgCraftDataRoot, [](ConfigCraft& d) {
    for (CraftConfig& skin : d.ConfigList)
      if (skin.craftSkin == CraftSkin::Two) skin.isBelong = true;
  });
}

// Gates 1 to 19 passed, gate 20 chosen.
void AtTheLastGate() {
  GameData([](EnemyConfig& g) {
    g.levelGatePassed = kLevelGates;
    g.curLevelGate = kLevelGates;
  });
}

// The game type lives in the stored settings rather than in the JSON documents, so no document is
// loaded or written here.
void EndlessChosen() {
  StoredSettings::SetInt(StoredKeys::kUnlock, 1);
  StoredSettings::SetInt(StoredKeys::kGameType, static_cast<int>(GameType::Endless));
}

// Declared ahead because the two types need each other: PictureCase names the fixture in `reach`,
// and the fixture takes PictureCase as its parameter type.
class HangarPictures;

// One row per picture. `prepare` may be null when the first-start state will do, but `reach` is
// called without a check and must be set. `reference` is both the committed file's name and the
// source of the test's name.
struct PictureCase {
  const char* reference;
  std::string_view language;
  std::function<void()> prepare;  // documents and settings before the scene loads
  std::function<void(HangarPictures&)> reach;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in PictureCase's
// namespace. Without it a failing case would be listed as raw bytes instead of its picture name.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.reference; }

// Each case runs the same way: language and `prepare` before the scene loads, `reach` to bring up
// the screen, then one drawing and one comparison. The helpers are public because the table of
// cases below calls them from outside the class, by member pointer or lambda.
class HangarPictures : public BattleSceneTest, public ::testing::WithParamInterface<PictureCase> {
 protected:
  void BeforeTheSceneLoads() override {
    BeginPictures(kWidth, kHeight);
    StoredSettings::SetString(StoredKeys::kLanguage, GetParam().language);
    if (GetParam().prepare) GetParam().prepare();
  }
  void TearDown() override {
    // The base fixture finishes first; EndPictures then closes what BeginPictures opened in
    // BeforeTheSceneLoads.
    BattleSceneTest::TearDown();
    EndPictures();
  }

 public:
  // Plays the gestures queued on `script`, then lets the hangar settle.
  void Play(app::PointerScript& script, int settleFrames = 20) {
    // The script acts before each frame so that the frame sees its input. The limit of 2000 frames
    // turns a script that never finishes into a failure at the assertion below instead of a hang.
    for (int i = 0; i < 2000 && script.busy(); ++i) {
      script.BeforeFrame();
      Frames(1);
    }
    ASSERT_FALSE(script.busy());
    Frames(settleFrames);
  }

  // Sends a finger to the widget's centre on the screen, so anything drawn over that point can
  // take the tap in its place. The centre is measured once, before the gesture starts.
  void TapWidget(const SceneObject* widget) {
    const std::optional<Vector2> at = WidgetCenter(widget);
    ASSERT_TRUE(at) << (widget ? widget->name() : "no widget");
    app::PointerScript script;
    script.Tap(*at);
    Play(script);
  }

  // One held frame makes a plain tap; OpenTheAdjuster passes kLongPressFrames to turn the same
  // gesture into a long press.
  void TapWorld(const SceneObject* o, int holdFrames = 1) {
    app::PointerScript script;
    script.Tap(ScreenPoint(o), holdFrames);
    Play(script);
  }

  void OpenHangar() {
    ASSERT_TRUE(RunUntil(HangarOpen, 10));
    Frames(10);
  }

  // Mounted weapons: the craft's children with an item flag.
  static std::vector<SceneObject*> Mounted() {
    // The result follows the craft's child order, and callers pick weapons by index from it. A
    // Weapon without a MyDrag, or with a flag of 0, is left out.
    std::vector<SceneObject*> out;
    SceneObject* craft = Player::instance->gameObject();
    for (int i = 0; i < craft->childCount(); ++i) {
      SceneObject* child = craft->GetChild(i);
      const Weapon* w = child->GetComponent<Weapon>();
      if (w && w->dicFlag > 0 && child->GetComponent<MyDrag>() && child->activeInHierarchy()) out.push_back(child);
    }
    return out;
  }

  // Drags the models of the first four panel slots in view onto the craft frame.
  void MountFourWeapons() {
    OpenHangar();
    SceneObject* viewport = UICanvas::Instance()->ScrollView->Find("Viewport");
    const Rect view = RectTransformUtility::ScreenRect(*dynamic_cast<RectTransform*>(viewport->transform()));
    const Vector3 centre = UpGradeController::Instance()->playerFrame->transform()->position();
    // Counts drops made, not slots visited, so a slot skipped for being out of view uses up no
    // drop spot.
    size_t dropped = 0;
    for (const Ref<SceneObject>& slot : WeaponController::Instance()->weaponparent) {
      if (dropped == std::size(kDropSpots)) break;
      SceneObject* copy = nullptr;
      // A slot also holds widgets such as its icon and name; the first child with a Weapon is the
      // model to drag.
      for (int i = 0; i < slot->childCount() && !copy; ++i)
        if (slot->GetChild(i)->GetComponent<Weapon>()) copy = slot->GetChild(i);
      ASSERT_TRUE(copy) << slot->name();
      const Vector2 from = ScreenPoint(copy);
      // Only x is compared: a model left or right of the viewport cannot be grabbed there, so the
      // loop moves on to the next slot.
      if (from.x < view.x || from.x > view.xMax()) continue;
      const Vector2 spot = kDropSpots[dropped++];
      // The offset is added in world units and projected afterwards. The first spot lands 1.3 left
      // of and 0.5 above the frame's centre, at the centre's own depth.
      const Vector3 target = Camera::main()->WorldToScreenPoint({centre.x + spot.x, centre.y + spot.y, centre.z});
      app::PointerScript script;
      script.Drag(from, {target.x, target.y}, 12);
      Play(script);
    }
    // Fails both when a purchase did not go through and when fewer than four slots were in view.
    // The coins left help tell the two apart.
    ASSERT_EQ(Mounted().size(), std::size(kDropSpots)) << "coins " << RW::ConfigMgr->ConfigList[0].curCoin;
  }

  void SelectAMountedWeapon() {
    MountFourWeapons();
    TapWorld(Mounted()[1]);
    // Shows that the tap reached the weapon itself; otherwise the picture would be drawn with
    // nothing, or something else, selected.
    ASSERT_EQ(UpGradeController::selectedWeapon.get(), Mounted()[1]);
  }

  void OpenTheAdjuster() {
    MountFourWeapons();
    TapWorld(Mounted()[0], kLongPressFrames);
    ASSERT_TRUE(UICanvas::Instance()->adjustFrame->activeInHierarchy());
  }

  void CraftFrameOnSkinTwo() {
    OpenHangar();
    // The craft body is tapped before the button, the same order a player follows to open the
    // frame.
    TapWorld(Player::instance->planeNo2.get());
    TapWidget(Hangar()->Find("Weapons/WeaponSell/btnBuyCraft"));
    auto* frame = Hangar()->Find("PlayerInfoFrame")->GetComponent<PlayerInfoFrame>();
    ASSERT_TRUE(frame->gameObject()->activeInHierarchy());
    // Pages right until skin two shows, at most three times, so a frame that does not page ends in
    // the assertion below rather than an endless loop.
    for (int i = 0; i < 3 && frame->craftSkin != CraftSkin::Two; ++i) TapWidget(frame->btnRight->gameObject());
    ASSERT_EQ(frame->craftSkin, CraftSkin::Two);
  }

  // From the hangar's play button into the battle, a few seconds of it, then
  // the gate ends as the game ends it.
  void FinishAGate(bool won) {
    OpenHangar();
    ASSERT_TRUE(PressWidget(kPlay));
    // Waits for a first enemy as well as an active gate, so that FollowTheLowestEnemy has
    // something to follow from the start.
    ASSERT_TRUE(RunUntil([] { return Gc()->gameIsActive && !EnemyWeaveCtrl::_enemyList.empty(); }, 10));
    // The condition never comes true on purpose: it steers the craft on each check and lets the
    // full four seconds pass. The result is therefore ignored.
    RunUntil(
        [] {
          FollowTheLowestEnemy();
          return false;
        },
        4);
    if (won)
      Gc()->GameWin();
    else
      Gc()->GameOver();
    // A lost gate is awaited on gameWinPanel too, since both endings show that same object. The
    // extra frames after it give the panel time to settle before it is drawn.
    ASSERT_TRUE(RunUntil([] { return Gc()->winPanel.gameWinPanel->activeInHierarchy(); }, 6));
    Frames(30);
  }

  void AllGatesCleared() {
    FinishAGate(true);
    // Holds only after AtTheLastGate has prepared the document. At an earlier gate the next-gate
    // button would have no reason to open allGameOver.
    ASSERT_EQ(LevelController::CurLevelGate, kLevelGates);
    TapWidget(Gc()->winPanel.nextLevelGate->gameObject());
    ASSERT_TRUE(UICanvas::Instance()->allGameOver->activeInHierarchy());
  }

  // The frame as the window shows it, written as a PNG at `path`.
  void Draw(const std::string& path) { DrawFramePicture(kWidth, kHeight, path); }
};

TEST_P(HangarPictures, LookAsCommitted) {
  GetParam().reach(*this);
  // An ASSERT inside `reach` returns from its helper only, so without this check a half-reached
  // screen would still be drawn and compared.
  if (HasFatalFailure()) return;
  const std::string drawn = dir / "drawn.png";
  Draw(drawn);
  ExpectLikeTheReference(drawn, GetParam().reference);
}

constexpr std::string_view kChinese = StoredKeys::kChinese, kEnglish = StoredKeys::kEnglish;
// Enough to buy all four weapons in MountFourWeapons, whose final count fails if the money runs
// out.
const auto kEnoughForFour = [] { Coins(20000); };

INSTANTIATE_TEST_SUITE_P(
    Hangar, HangarPictures,
    ::testing::Values(
        PictureCase{"hangar_four_weapons_one_selected.png", kChinese, kEnoughForFour,
                    &HangarPictures::SelectAMountedWeapon},
        PictureCase{"hangar_four_weapons_one_selected_en.png", kEnglish, kEnoughForFour,
                    &HangarPictures::SelectAMountedWeapon},
        PictureCase{"hangar_adjuster_open.png", kChinese, kEnoughForFour, &HangarPictures::OpenTheAdjuster},
        PictureCase{"hangar_craft_frame_skin_two.png", kChinese, OwnSkinTwo, &HangarPictures::CraftFrameOnSkinTwo},
        PictureCase{"result_gate_one_won.png", kChinese, nullptr, [](HangarPictures& t) { t.FinishAGate(true); }},
        PictureCase{"result_gate_one_won_en.png", kEnglish, nullptr, [](HangarPictures& t) { t.FinishAGate(true); }},
        PictureCase{"result_normal_lost.png", kChinese, nullptr, [](HangarPictures& t) { t.FinishAGate(false); }},
        PictureCase{"result_endless_lost.png", kChinese, EndlessChosen,
                    [](HangarPictures& t) { t.FinishAGate(false); }},
        PictureCase{"result_all_gates_cleared.png", kChinese, AtTheLastGate, &HangarPictures::AllGatesCleared}),
    [](const ::testing::TestParamInfo<PictureCase>& info) {
      // Cuts the name at the first dot: hangar_adjuster_open.png becomes hangar_adjuster_open.
      // GoogleTest accepts only letters, digits and underscores here, and each name must be
      // unique, so new picture files have to keep to that.
      const std::string file = info.param.reference;
      return file.substr(0, file.find('.'));
    });

}  // namespace
}  // namespace ng::test
