/*
 * Assembles the battle scene: templates first, then the camera, canvases and craft, then the pool,
 * spawners and hangar controllers, with the game controller last. What one builder returns is
 * passed to later ones as plain pointers, so the call order in BuildBattleScene is also the order
 * of dependencies. `Templates` carries the prefabs to the pool, the spawners, the craft and the
 * controllers, while `Hud` and the hangar object supply the widgets that the controllers need,
 * many of them looked up by child path. The code only fills in the managers' fields; the rules of
 * play are in the managers.
 */
#include "scenes/battle/battle_scene.h"

#include "combat/player.h"
#include "combat/pooling_controller.h"
#include "data/config_data_reader_writer.h"
#include "data/game_constants.h"
#include "flow/game_controller.h"
#include "flow/ui_canvas.h"
#include "frontend/ad_service_user.h"
#include "frontend/analytics_mgr.h"
#include "hangar/up_grade_controller.h"
#include "hangar/weapon_controller.h"
#include "levels/enemy_weave_ctrl.h"
#include "levels/level_controller.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "scenes/battle/battle_layers.h"
#include "scenes/battle/battle_templates.h"
#include "scenes/battle/hangar_setup.h"
#include "scenes/sounds/sound_manager_object.h"

namespace ng::scenes {
namespace {

using namespace battle;

// Holds pointers without owning them: the templates belong to the scene, so this bundle may go
// away when BuildBattleScene returns.
struct Templates {
  EffectTemplates fx;
  EnemyShotTemplates enemyShots;
  PlayerShotTemplates playerShots;
  WeaponShotTemplates weaponShots;
  WeaponTemplates weapons{};
  std::vector<SceneObject*> crash;
  std::vector<SceneObject*> dance;
  std::vector<SceneObject*> waves;
  SceneObject* coin = nullptr;
  SceneObject* coinIcon = nullptr;
  BonusTemplates bonuses;
  std::vector<SceneObject*> planets;
};

// The order follows what each builder takes: effects before the shots and enemies that leave them,
// weapon shots before weapons, dance enemies before the waves made of them. The members start out
// null or empty, so a call moved ahead of its source would receive null pointers or an empty list.
Templates BuildTemplates(Scene& scene) {
  Templates t;
  t.fx = BuildEffectTemplates(scene);
  t.enemyShots = BuildEnemyShotTemplates(scene);
  t.playerShots = BuildPlayerShotTemplates(scene, t.fx);
  t.weaponShots = BuildWeaponShotTemplates(scene, t.fx);
  t.weapons = BuildWeaponTemplates(scene, t.weaponShots);
  t.crash = BuildCrashTemplates(scene, t.fx, t.enemyShots);
  t.dance = BuildDanceTemplates(scene, t.fx, t.enemyShots);
  t.waves = BuildWaveTemplates(scene, t.dance);
  t.coin = BuildCoinTemplate(scene);
  t.coinIcon = BuildCoinIconTemplate(scene);
  t.bonuses = BuildBonusTemplates(scene);
  t.planets = BuildPlanetTemplates(scene);
  return t;
}

// The object gets no component; its position is all it has to offer.
SceneObject* Marker(Scene& scene, const char* name, Vector3 at) {
  SceneObject* o = scene.CreateObject(name);
  o->transform()->SetPosition(at);
  return o;
}

void BuildPool(Scene& scene, const Templates& t) {
  auto* pool = scene.CreateObject("PoolingController")->AddComponent<PoolingController>();
  // Each entry pairs a template with a count. The craft's and the weapons' short lazers and
  // rockets have separate entries because they are different templates. The two swirl shots are
  // made fresh and have none, and of the enemies' ring only the single shot is listed, not its
  // creator.
  pool->poolingObjectsClass = {
      {t.playerShots.shortLazer, 30}, {t.playerShots.rocket, 4}, {t.enemyShots.straight, 12}, {t.enemyShots.homing, 8},
      {t.enemyShots.scatterShot, 16}, {t.fx.enemyExplosion, 10}, {t.fx.hitSpark, 6},          {t.coin, 8},
      {t.weaponShots.shortLazer, 20}, {t.weaponShots.rocket, 4},  {t.weaponShots.followLazer, 8},
      {t.weaponShots.shuriken, 2},    {t.weaponShots.snow, 4},
  };
}

void BuildSpawners(Scene& scene, const Templates& t) {
  auto* crash = scene.CreateObject("EnemyWeaveCtrl")->AddComponent<EnemyWeaveCtrl>();
  crash->hazards.assign(t.crash.begin(), t.crash.end());
  // x within the craft's reach, y 10 to 13 above the view, on the craft's plane.
  crash->spawnValues = {3.0f, 10.7f, 0};
  crash->startWait = 2;
  // Both spawners work from the same wave templates; this one also gets the single dance enemies,
  // in EnemyDanceType order.
  crash->enemyType.assign(t.dance.begin(), t.dance.end());
  crash->waveOne2Nine.assign(t.waves.begin(), t.waves.end());

  auto* level = scene.CreateObject("LevelController")->AddComponent<LevelController>();
  level->enemyWaves.resize(kDanceWaveSlots);
  // The slot number doubles as the WavePathType, and t.waves has the same order, so slot 3 gets
  // path type 3 and t.waves[3]. t.waves must hold at least kDanceWaveSlots entries, as the index
  // is not checked.
  for (int i = 0; i < kDanceWaveSlots; ++i) {
    level->enemyWaves[i].wavePathType = static_cast<WavePathType>(i);
    level->enemyWaves[i].wave = t.waves[static_cast<size_t>(i)];
  }
  level->bonuses.levelUp = t.bonuses.levelUp;
  level->bonuses.weaponBonus.assign(t.bonuses.weapons.begin(), t.bonuses.weapons.end());
  level->bonuses.timeForNewPowerup = 14;
  level->bonuses.timeForNewWeapon = 20;
  level->backgroundPlanets.planets.assign(t.planets.begin(), t.planets.end());
  level->backgroundPlanets.speed = -1.2f;
  level->backgroundPlanets.timeBetween = 25;
}

void BuildGameController(Scene& scene, const Templates& t, const Hud& hud, SceneObject* hangar, SceneObject* onGame,
                         SceneObject* onPanel) {
  SceneObject* o = scene.CreateObject("GameController");
  o->AddComponent<AdServiceUser>();
  o->AddComponent<AnalyticsMgr>();
  auto* gc = o->AddComponent<GameController>();
  gc->coinTemplate = t.coin;
  gc->coinP = t.coinIcon;
  gc->MainCanvas = hud.canvas->GetComponent<Canvas>();
  gc->StatusCoins = hud.statusCoins;
  gc->gameWinScreen = hud.gameWinScreen;
  gc->gameOverScreen = hud.gameOverScreen;
  gc->playerPosOnGame = onGame;
  gc->playerPosOnPanel = onPanel;
  gc->backPanel = hud.backPanel;
  gc->mainMenuPanel = hud.mainMenuPanel;
  gc->frontPanelPause = hud.frontPanelPause;
  gc->frontPanelUpGrade = hud.frontPanelUpGrade;
  gc->pauseButton = hud.pauseButton;
  gc->quit = hud.quit;
  gc->touchPadPanel = hud.touchPad;

  // A reference, so the assignments below land in the controller itself. The child names looked up
  // are the mode names that BuildCraft gives its shooting modes. The first four fields take scene
  // objects, the rest take names as text.
  MenuIcons& icons = gc->menuShipIcons;
  icons.short_lazerMenuIcon = hud.menuIcons->Find("short_lazer");
  icons.rocketMenuIcon = hud.menuIcons->Find("rocket");
  icons.swirlingMenuIcon = hud.menuIcons->Find("swirling");
  icons.rayMenuIcon = hud.menuIcons->Find("ray");
  icons.short_lazerMenuIconColor = "icon_short_lazer_color";
  icons.rocketMenuIconColor = "icon_rocket_color";
  icons.swirlingMenuIconColor = "icon_swirling_color";
  icons.rayMenuIconColor = "icon_ray_color";
  icons.short_lazerMenuIconWhite = "icon_short_lazer_white";
  icons.rocketMenuIconWhite = "icon_rocket_white";
  icons.swirlingMenuIconWhite = "icon_swirling_white";
  icons.rayMenuIconWhite = "icon_ray_white";

  GameWinPanel& panel = gc->winPanel;
  // These paths repeat the widget names that BuildResultPanel gives. The component lookups use the
  // result of Find without a null check, so a widget renamed or moved there must be changed here
  // as well.
  SceneObject* result = hangar->Find("GameOver");
  panel.gameWinPanel = result;
  panel.win = result->Find("Win");
  panel.lose = result->Find("Lose");
  panel.killCount = result->Find("Info/KillText")->GetComponent<Text>();
  panel.coins = result->Find("Info/CoinText")->GetComponent<Text>();
  panel.score = result->Find("Info/Score_number")->GetComponent<Text>();
  panel.upGrade = result->Find("Buttons/UpButton")->GetComponent<Button>();
  panel.nextLevelGate = result->Find("Buttons/NextButton")->GetComponent<Button>();
  panel.rePlay = result->Find("Buttons/RetryButton")->GetComponent<Button>();
  panel.btnAd = result->Find("Info/btnAd")->GetComponent<Button>();
}

}  // namespace

void BuildBattleScene(Scene& scene) {
  SetUpLayerCollisions();
  const Templates t = BuildTemplates(scene);

  // Found by tag or as the main camera when the managers wake.
  Camera* camera = BuildCamera(scene);
  BuildBackdropStrip(scene);
  scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
  BuildHpCanvas(scene, camera);
  const Hud hud = BuildHud(scene);
  BuildNoticeCanvas(scene);
  // Built before the hangar wiring and the game controller, which both look up children in it.
  SceneObject* hangar = BuildHangarCanvas(scene, camera);
  SetUpHangar(hangar);

  scene.CreateObject("GameData")->AddComponent<ConfigDataReaderWriter>();
  sounds::BuildSoundManager(scene);
  SceneObject* onGame = Marker(scene, "PlayerPosOnGame", {0, -5.5f, 0});
  // High enough that the craft frame's box (2.2 above and below) stays clear
  // of the sell and upgrade buttons under it: a weapon mounted on the frame
  // is never hidden under a button that would take its taps.
  SceneObject* onPanel = Marker(scene, "PlayerPosOnPanel", {0, 2.0f, 0});
  SceneObject* craft = BuildCraft(scene, t.playerShots, t.fx);
  // The craft starts at the point where its frame is centred too, so it stands in the middle of
  // it: with centre 2.0 and a reach of 2.2, the frame spans y -0.2 to 4.2. The battle position, y
  // -5.5, goes to the game controller as `onGame`.
  craft->transform()->SetPosition(onPanel->transform()->position());
  BuildPool(scene, t);
  BuildSpawners(scene, t);
  // The loadout mounts the saved weapons on the craft once the documents are in.
  HangarWiring wiring;
  wiring.weapons = t.weapons;
  // Needs the finished hangar: the panel copies are clipped to its scroll view, while
  // `wiring.weapons` holds the unclipped ones for mounting.
  wiring.panelWeapons = BuildPanelWeaponTemplates(scene, t.weaponShots, hangar->Find("Weapons/ScrollView"), hangar);
  wiring.coinsText = hud.statusCoins->Find("CoinsText")->GetComponent<Text>();
  wiring.playerFrame = BuildPlayerFrame(scene, onPanel->transform()->position());
  // C++ leaves open which of these two arguments is evaluated first, so the order of the two
  // controllers among the roots is not fixed. Both still come before the game controller.
  FillHangarControllers(*scene.CreateObject("WeaponController")->AddComponent<WeaponController>(),
                        *scene.CreateObject("UpGradeController")->AddComponent<UpGradeController>(), hangar, wiring);
  // Last: when it wakes it reaches every other manager through its singleton.
  BuildGameController(scene, t, hud, hangar, onGame, onPanel);
}

// Passes the builder as a function, not a finished scene.
void RegisterBattleScene() { SceneManager::Register(kBattleSceneIndex, "Battle", BuildBattleScene); }

}  // namespace ng::scenes
