// The crash-wave spawner: sends the gate's straight-falling waves, and owns
// the battle's shared enemy list, the gate counters and the dance templates
// the level controller reads.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "platform/core/singleton.h"
#include "platform/time/routine.h"
#include "platform/time/tween.h"

namespace ng {

class EnemyWeaveCtrl : public Behaviour {
 public:
  NG_CLONEABLE(EnemyWeaveCtrl)

  int enemyWeaveNum = 5;    // crash waves of the loaded gate
  int enemyWeaveCount = 1;  // waves still to send; <= 0 means all sent
  int curWaveCount = 1;     // number (from 1) of the wave being sent
  // Crash enemy templates; the last one is the heavy enemy.
  std::vector<Ref<SceneObject>> hazards;
  // x: half-width of the spawn band, y: its lower edge, z: depth.
  Vector3 spawnValues;
  int hazardCount = 0;  // enemies of the current wave
  std::vector<int> hazardCountArray;
  std::vector<float> spawnWaitArray;  // seconds
  std::vector<float> speedArray;      // world units per second
  std::vector<Color> colorArray;
  std::vector<int> healthArray;
  float speed = 1.5f;
  float spawnWait = 0;  // seconds
  float startWait = 0;  // seconds
  float waveWait = 0;   // seconds
  Color color{0, 0, 0, 0};
  int health = 0;
  std::vector<Ref<SceneObject>> enemyType;     // dance enemies by EnemyDanceType
  std::vector<Ref<SceneObject>> waveOne2Nine;  // dance waves by WavePathType
  RoutineHandle Sw;

  // Every enemy sent in the battle; entries may be dead or inactive.
  static inline std::vector<Ref<SceneObject>> _enemyList;
  static inline int SelfDestroyCount = 0;  // escapes in the current gate
  static inline int PlayerKillCount = 0;   // kills in the current gate
  static inline Tween epShake;             // camera shake of the last escape
  static inline int killInEndless = 0;
  static inline int DestroyCountEndless = 0;
  static inline Singleton<EnemyWeaveCtrl, ClaimRule::LastWins> _instance;

  // The singleton, or nullptr.
  static EnemyWeaveCtrl* Instance() { return _instance.get(); }

  // Loads the stored current gate's crash waves.
  void ConfigInit();
  // Loads gate `idx`'s crash waves.
  void ConfigInitEndless(int idx);
  // Sum of the loaded per-wave counts; 0 when nothing is loaded.
  int GetEnemyAmountsCurLevelGate() const;
  // (Re)starts the waves from wave 1.
  void StartEnemyWeave();
  // Stops sending; enemies already sent fly on.
  void StopEnemyWeave();

 protected:
  void Awake() override;

 private:
  // idx -1: the stored current gate.
  void Configure(int idx);
  Routine SpawnWaves();
  void SpawnOne();
};

}  // namespace ng
