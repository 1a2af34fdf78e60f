// Builders of the battle scene's templates (prefabs) and of its larger scene
// objects, shared by the files of src/scenes/battle/. Every template is owned
// by the scene and kept outside its hierarchy.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/config_records.h"
#include "platform/core/math.h"
#include "platform/core/scene.h"

namespace ng {
class Camera;
class GameController;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class VisualEffect;
class WeaponController;
}  // namespace ng

namespace ng::scenes::battle {

// Effects the enemies, rockets and the craft leave behind.
struct EffectTemplates {
  SceneObject* enemyDebris = nullptr;      // destructionVFX entry 0 (carried, unused)
  SceneObject* enemyExplosion = nullptr;   // destructionVFX entry 1, pooled, child "Fragment-Triangle"
  SceneObject* hitSpark = nullptr;         // hitRayEffect, pooled
  SceneObject* craftExplosion = nullptr;   // Player.destructionFX
  SceneObject* rocketExplosion = nullptr;  // Rocket.explosionVFX
};

// The enemies' shots, one per ProjectileType, and the single shot of a ring.
struct EnemyShotTemplates {
  SceneObject* homing = nullptr;       // "Enemy_Homing_P"
  SceneObject* scattering = nullptr;   // "Enemy_Scattering_P", a ring creator
  SceneObject* straight = nullptr;     // "Enemy_Straight_P"
  SceneObject* scatterShot = nullptr;  // one shot of the ring
};

// What the craft's own guns fire, by shooting mode.
struct PlayerShotTemplates {
  SceneObject* shortLazer = nullptr;  // "Player_Short_Lazer", pooled
  SceneObject* swirling = nullptr;    // "Player_Swirling", made fresh
  SceneObject* rocket = nullptr;      // "Player_Rocket", pooled
};

// What the mounted weapons fire. The craft's own shots are kept apart, so
// they never carry a weapon's damage or looks when the pool hands them back.
struct WeaponShotTemplates {
  SceneObject* shortLazer = nullptr;   // "Player_Short_Lazer_Weapon", pooled, "Bullet_Glod_Arrow"1..5
  SceneObject* swirl = nullptr;        // "Player_Swirl_Centre", made fresh, two child projectiles
  SceneObject* rocket = nullptr;       // "Player_Rocket_Weapon", pooled, "Content/Missile"1..5
  SceneObject* followLazer = nullptr;  // "Player_Follow_Lazer", pooled, "Content/GuideMissile"1..5
  SceneObject* shuriken = nullptr;     // "Player_Shuriken", pooled
  SceneObject* snow = nullptr;         // "Player_SnowSlow", pooled, ices what it slows
};

// The mountable weapons, indexed by WeaponType, each named "Weapon_" + kind.
using WeaponTemplates = std::array<SceneObject*, 10>;

// One dance formation: way points in flight order (world units), the enemy
// interval and whether the enemies go round for ever.
struct WaveShape {
  const char* name;
  std::vector<Vector2> points;
  float timeBetween;
  bool loop;
};

// The nine formations, indexed by WavePathType.
const std::array<WaveShape, 9>& WaveShapes();

// Plain-shape art: a sprite or mesh by catalogue name, with the material
// colours the game rules write ("_Color", "_EmissionColor", "_TintColor").
SpriteRenderer* AddSprite(SceneObject* o, std::string sprite, Color color, int sortingOrder = 0);
MeshRenderer* AddMesh(SceneObject* o, std::string mesh, Color emission);

// A trigger circle of `radius` on a kinematic body that follows its
// transform, on physics layer `layer`.
void AddTriggerCircle(SceneObject* o, float radius, int layer);
// Ends the object `seconds` after each activation: hands it back to the pool
// when `pooled`, else destroys it.
VisualEffect* AddLifetime(SceneObject* o, float seconds, bool pooled);
// A one-off particle burst played when the object appears.
ParticleSystem* AddBurst(SceneObject* o, float seconds, Color color);

EffectTemplates BuildEffectTemplates(Scene& scene);
EnemyShotTemplates BuildEnemyShotTemplates(Scene& scene);
PlayerShotTemplates BuildPlayerShotTemplates(Scene& scene, const EffectTemplates& fx);
WeaponShotTemplates BuildWeaponShotTemplates(Scene& scene, const EffectTemplates& fx);
// The mountable weapons, each with the box collider and MyDrag the hangar's
// editor presses and drops.
WeaponTemplates BuildWeaponTemplates(Scene& scene, const WeaponShotTemplates& shots);
// The kinds of hangar panel slots 1 to 8, in slot order.
const std::array<WeaponType, 8>& PanelSlotKinds();
// The slot icon sprite of a weapon kind.
std::string WeaponIconSprite(WeaponType kind);
// The panel's own copies of the slot kinds, in slot order ("Panel_" + the
// mountable's name): clipped to `scrollView` of `canvas`, so a mounted
// weapon never carries the clip.
std::vector<SceneObject*> BuildPanelWeaponTemplates(Scene& scene, const WeaponShotTemplates& shots,
                                                    SceneObject* scrollView, SceneObject* canvas);
// The loadout's templates: one WeaponPrefs entry per kind, and the panel
// templates of slots 1 to 8.
void FillWeaponController(WeaponController& controller, const WeaponTemplates& weapons,
                          const std::vector<SceneObject*>& panelWeapons);
// Crash enemies: ordinary ones first, the heavy one last, each with a "Glow".
std::vector<SceneObject*> BuildCrashTemplates(Scene& scene, const EffectTemplates& fx, const EnemyShotTemplates& shots);
// Dance enemies indexed by EnemyDanceType.
std::vector<SceneObject*> BuildDanceTemplates(Scene& scene, const EffectTemplates& fx, const EnemyShotTemplates& shots);
// Dance waves indexed by WavePathType, each with its way points as children.
std::vector<SceneObject*> BuildWaveTemplates(Scene& scene, const std::vector<SceneObject*>& danceEnemies);
// The coin pickup ("Coin") and the flying coin icon of the HUD.
SceneObject* BuildCoinTemplate(Scene& scene);
SceneObject* BuildCoinIconTemplate(Scene& scene);

// The bonuses the level controller sends: the power-up and one per weapon mode.
struct BonusTemplates {
  SceneObject* levelUp = nullptr;
  std::vector<SceneObject*> weapons;  // short lazer, rockets, swirl, ray
};
BonusTemplates BuildBonusTemplates(Scene& scene);
// What the planet spawner sends, each a Planets_Parent group above the view:
// planet groups of one to three planets, a falling star and a debris set.
std::vector<SceneObject*> BuildPlanetTemplates(Scene& scene);
// Scene object: the nebula strip of two tiles scrolling left for ever.
SceneObject* BuildBackdropStrip(Scene& scene);

// Scene objects.
Camera* BuildCamera(Scene& scene);
SceneObject* BuildHpCanvas(Scene& scene, Camera* camera);

struct Hud {
  SceneObject* canvas = nullptr;
  SceneObject* statusCoins = nullptr;  // coin widget, target of flying coins
  SceneObject* pauseButton = nullptr;
  SceneObject* touchPad = nullptr;  // left and right steering areas
  SceneObject* mainMenuPanel = nullptr;
  SceneObject* frontPanelPause = nullptr;
  SceneObject* frontPanelUpGrade = nullptr;
  SceneObject* backPanel = nullptr;
  SceneObject* quit = nullptr;  // children "QuitWindow" and "QuitWindowEx"
  SceneObject* gameWinScreen = nullptr;
  SceneObject* gameOverScreen = nullptr;
  SceneObject* menuIcons = nullptr;  // the four ship-mode icons, children by mode
};
// A button action that runs `action` on the game controller, if there is one.
std::function<void()> OnGame(std::function<void(GameController&)> action);

// The screen-overlay battle HUD with the six tagged texts.
Hud BuildHud(Scene& scene);
// The topmost overlay with the player's notices and the unsaved-progress warning.
SceneObject* BuildNoticeCanvas(Scene& scene);
// A gun mount point named `name` at local `at` on `shooter`, with its muzzle flash.
SceneObject* AddGun(SceneObject* shooter, const char* name, Vector3 at);
// The craft with its guns, shield, ray and body, steered by the finger's offset.
SceneObject* BuildCraft(Scene& scene, const PlayerShotTemplates& shots, const EffectTemplates& fx);
// The hangar canvas in front of the camera: weapon panel, gate selector,
// result panel, all-gates-cleared panel, help window, tips and store.
SceneObject* BuildHangarCanvas(Scene& scene, Camera* camera);

}  // namespace ng::scenes::battle
