// The director of a gate's dance waves and the judge of the whole gate: it
// writes the dance configuration into the templates, starts each dance wave
// after its delay, and on every physics step decides win, loss or, in
// Endless mode, the chain to the next drawn gate.
#pragma once

#include <vector>

#include "levels/enemy_waves.h"
#include "platform/core/component.h"
#include "platform/render/camera.h"
#include "platform/time/routine.h"

namespace ng {

class LevelController : public Behaviour {
 public:
  NG_CLONEABLE(LevelController)

  static inline int CurLevelGate = 1;  // the gate being played, from 1
  static inline Ref<LevelController> instance;

  std::vector<EnemyWaves> enemyWaves;  // one slot per dance wave of a gate
  int randomCount4Endless = 1;         // lowest gate of the next Endless draw
  Ref<Camera> mainCamera;
  std::vector<RoutineHandle> SwArray;  // running wave start routine per slot

  static void ResetStatics();

  // CurLevelGate = the stored current gate; configures its dance waves.
  void ConfigInit();
  // CurLevelGate = idx; configures gate idx's dance waves.
  void ConfigInitEndless(int idx);
  // Starts the dance schedule; idx -1: the stored current gate.
  void StartCreateEnemyWave(int idx);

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
};

}  // namespace ng
