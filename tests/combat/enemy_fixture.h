// A small battle field for enemy, path and pickup tests: a main camera, the
// "HPCanvas" canvas with its hidden "Slider", an object pool, and a game
// controller held inactive (so it runs no lifecycle of its own) with the HUD
// counter texts. Statics are reset around every test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/enemy.h"
#include "combat/pooling_controller.h"
#include "combat/visual_effect.h"
#include "flow/game_controller.h"
#include "flow/game_statics.h"
#include "frontend/sound_manager.h"
#include "levels/coin.h"
#include "levels/enemy_weave_ctrl.h"
#include "levels/follow_the_path.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"

namespace ng::test {

class EnemyTest : public EngineTest {
 protected:
  GameController* gc = nullptr;
  Text* killText = nullptr;
  Text* passText = nullptr;
  SceneObject* camera = nullptr;
  SceneObject* hpCanvas = nullptr;
  SceneObject* vfx = nullptr;  // pooled destruction effect
  AudioSource* effects = nullptr;

  void SetUp() override {
    ResetGameStatics();
    GameController::Kill = "Kill";
    GameController::Passed = "Passed";
    camera = Make("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();

    hpCanvas = scene()->CreateObject<RectTransform>("HPCanvas");
    hpCanvas->SetTag("HPCanvas");
    hpCanvas->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    SceneObject* slider = hpCanvas->CreateChild<RectTransform>("Slider");
    slider->AddComponent<Slider>();
    slider->SetActive(false);

    Make("PoolingController")->AddComponent<PoolingController>();

    SceneObject* holder = Make("GameController");
    holder->SetActive(false);
    gc = holder->AddComponent<GameController>();
    GameController::instance = gc;
    gc->gameIsActive = true;
    killText = Make("KillCount")->AddComponent<Text>();
    passText = Make("PassCount")->AddComponent<Text>();
    gc->killCountText = killText;
    gc->passCountText = passText;

    vfx = EffectTemplate("Explosion", true);

    SceneObject* sound = Make("SoundManager");
    effects = sound->AddComponent<AudioSource>();
    sound->AddComponent<AudioSource>();
    auto* manager = sound->AddComponent<SoundManager>();
    SoundManager::instance = manager;
    manager->audioSource = effects;
    for (auto [clip, name] : {std::pair{&manager->enHurt, "ehurt"}, {&manager->light, "light"},
                              {&manager->explosion, "explosion"}})
      *clip = AudioClip::Make(name, 0.2f);
  }

  // Names of the effects played so far, in order.
  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (const AudioEvent& e : effects->history())
      if (e.kind == AudioEventKind::PlayOneShot) names.push_back(e.clip);
    return names;
  }

  void TearDown() override { ResetGameStatics(); }


  // An effect template with a renderer and a "Fragment-Triangle" child.
  SceneObject* EffectTemplate(std::string name, bool pooled) {
    SceneObject* t = scene()->CreateTemplate(std::move(name));
    auto* effect = t->AddComponent<VisualEffect>();
    effect->destructionTime = 0.5f;
    effect->isPooled = pooled;
    t->AddComponent<MeshRenderer>();
    t->CreateChild("Fragment-Triangle")->AddComponent<MeshRenderer>();
    return t;
  }

  // A dance ("Enemy") or crash ("EnemyCrash") enemy template glowing `glow`.
  SceneObject* EnemyTemplate(std::string name, std::string tag = "Enemy", int health = 100, bool pooled = false,
                             Color glow = Color::red()) {
    SceneObject* t = scene()->CreateTemplate(std::move(name));
    t->SetTag(std::move(tag));
    auto* e = t->AddComponent<Enemy>();
    e->health = health;
    e->isPooled = pooled;
    e->scoreReward = 10;
    e->destructionVFX = {nullptr, vfx};
    t->AddComponent<MeshRenderer>()->material().SetColor("_EmissionColor", glow);
    t->AddComponent<FollowThePath>();
    return t;
  }

  // A live copy of `tmpl` at `position`.
  Enemy* Spawn(SceneObject* tmpl, Vector3 position = {}) {
    SceneObject* copy = Instantiate(tmpl, position, Quaternion::identity());
    return copy->GetComponent<Enemy>();
  }

  static Slider* Bar(const Enemy& e) { return e.hpBar ? e.hpBar->GetComponent<Slider>() : nullptr; }
};

}  // namespace ng::test
