// The real battle scene crowded with live enemies and shots, for frame
// benchmarks: 150 enemies, 300 player shots and 50 enemy shots per unit of
// scale. The enemies never die; between frames, outside the timing, TopUp
// puts shots and enemies that ended or left back in play, so that every
// timed frame carries the full load: player shots start below the enemies'
// band and fly into it, enemy shots fall from above. MountTwelveWeapons makes
// it the heaviest battle the game can produce.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "combat/enemy.h"
#include "combat/player_shooting.h"
#include "combat/player.h"
#include "combat/pooling_controller.h"
#include "data/config_data_reader_writer.h"
#include "flow/game_controller.h"
#include "flow/ui_canvas.h"
#include "hangar/weapon_controller.h"
#include "levels/enemy_weave_ctrl.h"
#include "levels/follow_the_path.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/io/data_folders.h"
#include "platform/io/file_fetch.h"
#include "platform/io/stored_settings.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/battle/battle_templates.h"
#include "scratch_folder.h"

namespace ng::bench {

constexpr float kFrame = 0.02f;  // one physics step per frame

inline SceneObject* Template(const char* name) {
  for (const auto& t : SceneManager::activeScene()->templates())
    if (t->name() == name) return t.get();
  return nullptr;
}

// A `prepare` for CrowdedBattle: gate 20, twelve level-5 weapons mounted
// (every kind, two extra short lasers) and the craft's guns at power 4.
inline void MountTwelveWeapons() {
  using RW = ConfigDataReaderWriter;
  RW::WriteCurLevelGate(20);
  std::vector<WeaponType> kinds;
  for (int k = 0; k < 10; ++k) kinds.push_back(static_cast<WeaponType>(k));
  kinds.push_back(WeaponType::ShortLazer);
  kinds.push_back(WeaponType::ShortLazer);
  constexpr Vector3 kScale{23.0f / 120, 24.0f / 120, 5.0f / 120};
  for (size_t i = 0; i < kinds.size(); ++i) {
    // Two rows of six across the craft frame.
    const float x = -1.25f + 0.5f * static_cast<float>(i % 6);
    const float y = i < 6 ? 0.5f : -0.3f;
    RW::AddWeaponItem(kinds[i], RW::GetLastWeaponFlag(kinds[i]) + 1, 5, {x, y, 6}, kScale);
  }
  WeaponController::Instance()->PlayerWeaponLoadOn();
  PlayerShooting::instance->weaponPower = 4;
}

class CrowdedBattle {
 public:
  // `prepare` runs once the hangar is up, before the battle starts.
  explicit CrowdedBattle(int scale, const std::function<void()>& prepare = {}) {
    // Documents load before the first step: the set-up below needs the
    // hangar up, however slowly the machine (or valgrind) runs.
    FileFetch::SetReadInline(true);
    DataFolders::SetWritable(dir_.path());
    StoredSettings::Open(dir_.path() + "/settings.sqlite");
    Log::SetEnabled(false);
    scenes::RegisterBattleScene();
    SceneManager::LoadScene(scenes::kBattleSceneIndex);
    for (int i = 0; i < 600 && !(UICanvas::Instance() && UICanvas::Instance()->IsActive); ++i) app_.Step(kFrame);

    if (prepare) prepare();

    // Battle mode without the gate's own waves; the enemies below never die.
    GameController* gc = GameController::instance.get();
    gc->CloseMenuPanel();
    gc->gameIsActive = true;
    UICanvas::Instance()->gameObject()->SetActive(false);
    Player* craft = Player::instance.get();
    craft->PlayerOnGameStart();
    app_.Step(kFrame);
    craft->health = 1 << 30;

    // Dance enemies go round the closed formation for ever.
    SceneObject* path = SceneManager::activeScene()->CreateObject("BenchPath");
    for (Vector2 p : scenes::battle::WaveShapes()[3].points) {
      SceneObject* point = path->CreateChild("Point");
      point->transform()->SetPosition(p);
      pathPoints_.emplace_back(point);
    }

    const int enemies = 150 * scale;
    for (int i = 0; i < enemies; ++i) {
      const bool dance = i % 3 != 0;
      SceneObject* t = Template(dance ? "Enemy_3Angle" : "EnemyCrash_Dart");
      t->GetComponent<Enemy>()->health = 1 << 30;
      SceneObject* e = Instantiate(t);
      EnemyWeaveCtrl::_enemyList.emplace_back(e);
      if (dance) {
        auto* path = e->GetComponent<FollowThePath>();
        path->Follow(pathPoints_, 4, true);
        path->currentPathPercent = Random::Range(0.0f, 1.0f);
      } else {
        e->transform()->SetEulerAngles({90, -180, 0});
        PlaceCrash(e);
      }
      enemies_.emplace_back(e);
    }
    for (int i = 0; i < 300 * scale; ++i) playerShots_.emplace_back(Pooled("Player_Short_Lazer"));
    for (int i = 0; i < 50 * scale; ++i) enemyShots_.emplace_back(Pooled("Enemy_Straight_P"));
    TopUp();
    app_.Step(kFrame);
  }
  ~CrowdedBattle() { StoredSettings::Close(); }

  void Frame() { app_.Step(kFrame); }
  size_t contacts() const { return app_.physics().contactCount(); }

  // Puts back every shot that ended or flew off, and every crash enemy below the craft.
  void TopUp() {
    for (Ref<SceneObject>& s : playerShots_) {
      if (!s) s = Pooled("Player_Short_Lazer");
      if (!s->activeSelf() || s->transform()->position().y > 9) {
        s->SetActive(false);
        s->transform()->SetPosition({Random::Range(-3.0f, 3.0f), Random::Range(-6.0f, -1.0f), 0});
        s->transform()->SetRotation(Quaternion::identity());
        s->SetActive(true);
      }
    }
    for (Ref<SceneObject>& s : enemyShots_) {
      if (!s) s = Pooled("Enemy_Straight_P");
      if (!s->activeSelf() || s->transform()->position().y < -8) {
        s->SetActive(false);
        s->transform()->SetPosition({Random::Range(-4.0f, 4.0f), Random::Range(3.0f, 8.0f), 0});
        s->SetActive(true);
      }
    }
    for (const Ref<SceneObject>& e : enemies_)
      if (e && e->CompareTag("EnemyCrash") && e->transform()->position().y < -4) PlaceCrash(e.get());
  }

 private:
  static SceneObject* Pooled(const char* name) {
    return PoolingController::instance->GetPoolingObject(Template(name), nullptr);
  }
  static void PlaceCrash(SceneObject* e) {
    e->transform()->SetPosition({Random::Range(-3.0f, 3.0f), Random::Range(1.0f, 7.5f), 0});
    if (auto* body = e->GetComponent<Rigidbody2D>()) body->SetVelocity({0, -2});
  }

  ScratchFolder dir_;
  App app_{AppConfig{.seed = 5}};
  std::vector<Ref<SceneObject>> pathPoints_;
  std::vector<Ref<SceneObject>> enemies_, playerShots_, enemyShots_;
};

}  // namespace ng::bench
