// One frame of the tween runner with 2,000 running move tweens.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/app.h"
#include "platform/core/objects.h"
#include "platform/time/tween.h"

namespace {

void BM_TweenUpdate2000Moves(benchmark::State& state) {
  ng::App app;
  ng::Scene* scene = ng::SceneManager::activeScene();
  for (int i = 0; i < 2000; ++i) {
    ng::Transform* t = scene->CreateObject("mover" + std::to_string(i))->transform();
    // Loops for ever so every iteration updates 2,000 running tweens.
    ng::DOMove(t, {static_cast<float>(i % 9) - 4, 8, 0}, 1.5f).SetLoops(-1, ng::LoopType::Yoyo);
  }
  ng::TweenRunner& runner = app.tweens();
  for (auto _ : state) runner.Update(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_TweenUpdate2000Moves);

}  // namespace
