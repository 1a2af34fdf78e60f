/*
 * Sets up a hub that spins and pulses while satellites circle it. BuildDemoScene makes a satellite
 * template and a hub whose DemoDirector refers to it; on Start the director clones it into
 * children of the hub, then starts the endless tweens and the report routine. Each Orbiter sets
 * its local position on Update, so the hub's own motion carries it along.
 */
#include "scenes/demo/demo_scene.h"

#include <cmath>
#include <cstdio>

#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/time/clock.h"
#include "platform/time/routine.h"
#include "platform/time/tween.h"

namespace ng::scenes {
namespace {

// Circles its parent's centre at a fixed angular speed.
class Orbiter : public Behaviour {
 public:
  NG_CLONEABLE(Orbiter)
  float radius = 2;
  float degreesPerSecond = 90;
  float angle = 0;

  void Update() override {
    angle += degreesPerSecond * Time::deltaTime();
    float rad = angle * kDeg2Rad;
    transform()->SetLocalPosition({radius * std::cos(rad), radius * std::sin(rad), 0});
  }
};

// Spins the hub with full-turn tweens and reports the scene once a second.
class DemoDirector : public Behaviour {
 public:
  NG_CLONEABLE(DemoDirector)
  Ref<SceneObject> satelliteTemplate;
  int reports = 0;

  void Start() override {
    for (int i = 0; i < 4; ++i) {
      SceneObject* s = Instantiate(satelliteTemplate.get(), gameObject());
      auto* o = s->GetComponent<Orbiter>();
      o->radius = 1.5f + static_cast<float>(i);
      o->angle = Random::Range(0.0f, 360.0f);
      // Outer satellites are slower: i = 0 gives radius 1.5 at 120 degrees a second, i = 3 gives
      // 4.5 at 30.
      o->degreesPerSecond = 120.0f / (1.0f + static_cast<float>(i));
    }
    // A 360-degree target is the same orientation as 0, so FastBeyond360 is needed to get a full
    // turn.
    DORotate(transform(), {0, 0, 360}, 2.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1);
    DOScale(transform(), 1.25f, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    StartRoutine(Report());
  }

  Routine Report() {
    for (;;) {
      co_await Wait(1.0f);
      ++reports;
      // Child 0 exists because Start adds the satellites before starting this routine.
      auto* first = gameObject()->GetChild(0)->transform();
      char line[160];
      std::snprintf(line, sizeof line, "demo: %.1f s, %d satellites, hub at %.0f deg, first satellite at (%.2f, %.2f)",
                    Time::time(), gameObject()->childCount(), transform()->eulerAngles().z, first->position().x,
                    first->position().y);
      Log::Info(line);
      if (reports % 2 == 0) DOShakePosition(transform(), 0.4f, 0.3f, 12);
    }
  }
};

}  // namespace

void BuildDemoScene(Scene& scene) {
  SceneObject* satellite = scene.CreateTemplate("Satellite");
  satellite->SetTag("Satellite");
  satellite->AddComponent<Orbiter>();

  SceneObject* hub = scene.CreateObject("Hub");
  hub->AddComponent<DemoDirector>()->satelliteTemplate = satellite;
}

}  // namespace ng::scenes
