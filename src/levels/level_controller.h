// The director of a gate's dance waves and the judge of the whole gate: it
// writes the dance configuration into the templates, starts each dance wave
// after its delay, and on every physics step decides win, loss or, in
// Endless mode, the chain to the next drawn gate. During a battle it also
// sends the power-ups, weapon bonuses and background planets.
#pragma once

#include <vector>

#include "levels/enemy_waves.h"
#include "platform/core/component.h"
#include "platform/core/singleton.h"
#include "platform/render/camera.h"
#include "platform/time/routine.h"

namespace ng {

// Settings of the power-up and weapon-bonus spawners.
struct Bonuses {
  Ref<SceneObject> levelUp;                   // power-up template
  std::vector<Ref<SceneObject>> weaponBonus;  // weapon bonus templates
  float timeForNewPowerup = 0;                // seconds between power-ups
  float timeForNewWeapon = 0;                 // seconds between weapon bonuses
};

// Settings of the planet spawner.
struct BackgroundPlanets {
  std::vector<Ref<SceneObject>> planets;  // planet group templates, each with a Planets_Parent
  float speed = 0;                        // given to every copy's Planets_Parent
  float timeBetween = 0;                  // seconds between planets
};

class LevelController : public Behaviour {
 public:
  NG_CLONEABLE(LevelController)

  static inline int CurLevelGate = 1;  // the gate being played, from 1
  static inline Singleton<LevelController> instance;

  std::vector<EnemyWaves> enemyWaves;  // one slot per dance wave of a gate
  int randomCount4Endless = 1;         // lowest gate of the next Endless draw
  Ref<Camera> mainCamera;
  std::vector<RoutineHandle> SwArray;  // running wave start routine per slot
  Bonuses bonuses;
  BackgroundPlanets backgroundPlanets;
  std::vector<Ref<SceneObject>> planetsList;  // planets not yet sent this round
  std::vector<Ref<SceneObject>> bonusesList;  // weapon bonuses not yet sent this round

  // CurLevelGate = the stored current gate; configures its dance waves.
  void ConfigInit();
  // CurLevelGate = idx; configures gate idx's dance waves.
  void ConfigInitEndless(int idx);
  // Starts the dance schedule; idx -1: the stored current gate.
  void StartCreateEnemyWave(int idx);
  // A battle has begun: (re)starts the power-up, weapon-bonus and planet spawners.
  void StartPickupSpawners();
  // The battle is over: stops the spawners and removes the bonuses and planets
  // they sent that are still on the field.
  void StopPickupSpawners();

 protected:
  void Awake() override;
  void Start() override;
  // Gate accounting.
  void FixedUpdate() override;

 private:
  void SetWaveByType(int idx);
  void GetOneRandomLevelGate();
  Routine CreateEnemyWave(float delay, Ref<SceneObject> wave, int count, float speed);
  // Loss: counters cleared, the next draw bound reset, the craft destroyed.
  void LoseGate();

  Routine PowerupSpawner();
  Routine WeaponBonusSpawner();
  Routine PlanetSpawner();
  // A copy of `pickup` at a random x between the craft's borders, just above
  // the top edge of the view, unturned; nullptr without craft or camera.
  SceneObject* SpawnAboveView(const SceneObject& pickup);
  // Copies sent by the spawners, kept to clear the field when the battle ends.
  void Track(SceneObject* copy);

  RoutineHandle powerupRoutine, weaponBonusRoutine, planetRoutine;
  std::vector<Ref<SceneObject>> spawned;
};

}  // namespace ng
