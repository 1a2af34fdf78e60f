// Frame cost of the object layer and routines, copy cost of templates, and
// reference checks.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/app.h"
#include "platform/core/objects.h"
#include "platform/time/routine.h"

namespace ng {
namespace {

// Each benchmark here creates its own App, then fills the active scene and times its loop over
// that fixed population. Drifter supplies both kinds of per-frame work, an Update hook and an
// endless routine; the routine costs something only where a benchmark starts it. Inert and Wired
// stand for behaviours without a hook and for ones holding references.
class Drifter : public Behaviour {
 public:
  NG_CLONEABLE(Drifter)
  int ticks = 0;
  void Update() override {
    ++ticks;
    transform()->Translate({0.001f, 0, 0});
  }
  // Never finishes: each co_await gives up control until the next frame, and without it the loop
  // would spin for ever.
  Routine Pulse() {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  }
};

void BM_FrameWith2000Behaviours(benchmark::State& state) {
  App app;
  Scene* scene = SceneManager::activeScene();
  for (int i = 0; i < 2000; ++i) {
    auto* d = scene->CreateObject("o")->AddComponent<Drifter>();
    d->StartRoutine(d->Pulse());
  }
  // One untimed step keeps first-frame work out of the measurement.
  app.Step(1.0f / 60);
  for (auto _ : state) app.Step(1.0f / 60);
}
BENCHMARK(BM_FrameWith2000Behaviours)->Unit(benchmark::kMicrosecond);

// Holds data only, as most of a battle's behaviours do: no per-frame hook.
class Inert : public Behaviour {
 public:
  NG_CLONEABLE(Inert)
};

// 200 moving behaviours among 1800 without per-frame hooks.
void BM_FrameWith200Of2000BehavioursUpdating(benchmark::State& state) {
  App app;
  Scene* scene = SceneManager::activeScene();
  for (int i = 0; i < 2000; ++i) {
    SceneObject* o = scene->CreateObject("o");
    // Picks 0, 10, ... 1990, so 200 objects move; Pulse is not started here, leaving Update as
    // their only work.
    if (i % 10 == 0) {
      o->AddComponent<Drifter>();
    } else {
      o->AddComponent<Inert>();
    }
  }
  app.Step(1.0f / 60);
  for (auto _ : state) app.Step(1.0f / 60);
}
BENCHMARK(BM_FrameWith200Of2000BehavioursUpdating)->Unit(benchmark::kMicrosecond);

class Wired : public Behaviour {
 public:
  NG_CLONEABLE(Wired)
  std::vector<Ref<Transform>> points;
};

void BM_Instantiate20ObjectTemplate(benchmark::State& state) {
  App app;
  Scene* scene = SceneManager::activeScene();
  SceneObject* tmpl = scene->CreateTemplate("Wave");
  auto* w = tmpl->AddComponent<Wired>();
  SceneObject* parent = tmpl;
  for (int i = 1; i < 20; ++i) {
    // Every fourth child hangs from the root and the others from the child before, giving chains
    // such as p4-p5-p6-p7; 19 children and the root make 20 objects.
    SceneObject* c = (i % 4 == 0 ? tmpl : parent)->CreateChild("p" + std::to_string(i));
    if (w->points.size() < 10) w->points.emplace_back(c->transform());
    parent = c;
  }
  std::vector<SceneObject*> made;
  made.reserve(1000);
  for (auto _ : state) {
    made.push_back(Instantiate(tmpl));
    // Copies are destroyed in batches with the clock stopped, so the scene stays bounded and only
    // Instantiate is timed.
    if (made.size() == 1000) {
      state.PauseTiming();
      for (SceneObject* o : made) DestroyImmediate(o);
      made.clear();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_Instantiate20ObjectTemplate)->Unit(benchmark::kMicrosecond);

void BM_10000RefChecks(benchmark::State& state) {
  App app;
  Scene* scene = SceneManager::activeScene();
  std::vector<Ref<SceneObject>> refs;
  for (int i = 0; i < 10000; ++i) refs.emplace_back(scene->CreateObject("r"));
  // Kills indices 0, 3, ... 9999, which is 3334 objects, so the timed loop meets both dead and
  // live references and counts 6666.
  for (int i = 0; i < 10000; i += 3) DestroyImmediate(refs[i].get());
  for (auto _ : state) {
    int alive = 0;
    for (const auto& r : refs) alive += r ? 1 : 0;
    benchmark::DoNotOptimize(alive);
  }
}
BENCHMARK(BM_10000RefChecks)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ng
