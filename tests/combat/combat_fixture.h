// A battle in miniature for projectile tests: an active game controller, the
// enemies' bar canvas, the pool, and builders for enemies and shots with
// trigger colliders.
#pragma once

#include <string>

#include "combat/enemy.h"
#include "combat/player.h"
#include "combat/pooling_controller.h"
#include "combat/projectile.h"
#include "flow/game_controller.h"
#include "flow/game_statics.h"
#include "levels/follow_the_path.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "support/engine_fixture.h"

namespace ng::test {

class CombatTest : public EngineTest {
 protected:
  void SetUp() override {
    ResetGameStatics();
    game = Make("GameController")->AddComponent<GameController>();
    game->gameIsActive = true;
    SceneObject* canvas = scene()->CreateObject<RectTransform>("HPCanvas");
    canvas->SetTag("HPCanvas");
    canvas->AddComponent<Canvas>();
    canvas->CreateChild<RectTransform>("Slider")->AddComponent<Slider>();
    pool = Make("Pool")->AddComponent<PoolingController>();
  }
  void TearDown() override { ResetGameStatics(); }

  // A dance ("Enemy") or crash ("EnemyCrash") enemy copy at `at`.
  SceneObject* SpawnEnemy(std::string tag, Vector3 at, int health = 100, float radius = 0.3f) {
    SceneObject* t = scene()->CreateTemplate(tag == "Enemy" ? "Enemy_2Angle" : "Enemy_Crash");
    t->SetTag(std::move(tag));
    t->AddComponent<Enemy>()->health = health;
    t->AddComponent<CircleCollider2D>()->radius = radius;
    t->AddComponent<Rigidbody2D>();
    if (t->CompareTag("Enemy")) t->AddComponent<FollowThePath>();
    return Instantiate(t, at, Quaternion::identity());
  }

  // A shot template with a trigger collider.
  SceneObject* ShotTemplate(std::string name, int damage, bool stops, bool pooled = true) {
    SceneObject* t = scene()->CreateTemplate(std::move(name));
    auto* p = t->AddComponent<Projectile>();
    p->damage = damage;
    p->destroyedByCollision = stops;
    p->isPooled = pooled;
    t->AddComponent<CircleCollider2D>()->radius = 0.1f;
    t->AddComponent<Rigidbody2D>();
    return t;
  }

  // A pooled copy of `tmpl`, placed and activated as a shooter does.
  SceneObject* Fire(SceneObject* tmpl, Vector3 at) {
    SceneObject* shot = pool->GetPoolingObject(tmpl);
    shot->transform()->SetPosition(at);
    shot->SetActive(true);
    return shot;
  }

  GameController* game = nullptr;
  PoolingController* pool = nullptr;
};

}  // namespace ng::test
