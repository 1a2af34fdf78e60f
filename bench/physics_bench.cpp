// Cost of one physics step of a busy battle: 150 enemy bodies and 350 shot
// bodies, all moving over the screen and the spawn band above it, with their
// trigger contacts dispatched. The field is
// repeated side by side for 2x and 4x, so the density (and the contacts per
// body) stays the same and the cost should grow linearly.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/app.h"
#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"

namespace ng {
namespace {

class HitCounter : public Behaviour {
 public:
  NG_CLONEABLE(HitCounter)
  int hits = 0;
  void OnTriggerEnter2D(Collider2D&) override { ++hits; }
};

Rigidbody2D* AddBody(Scene* scene, const char* name, Vector2 at, float radius, Vector2 velocity) {
  SceneObject* o = scene->CreateObject(name);
  o->transform()->SetPosition(at);
  o->AddComponent<CircleCollider2D>()->radius = radius;
  o->AddComponent<HitCounter>();
  Rigidbody2D* body = o->AddComponent<Rigidbody2D>();
  body->SetVelocity(velocity);
  return body;
}

void BM_PhysicsStep150Enemies350Shots(benchmark::State& state) {
  App app;
  Scene* scene = SceneManager::activeScene();
  const int copies = static_cast<int>(state.range(0));
  std::vector<Rigidbody2D*> bodies;
  for (int c = 0; c < copies; ++c) {
    const float x0 = 12.0f * static_cast<float>(c);
    for (int i = 0; i < 150; ++i)
      bodies.push_back(AddBody(scene, "Enemy", {x0 + Random::Range(-4.5f, 4.5f), Random::Range(-2.0f, 13.0f)}, 0.4f,
                               {Random::Range(-1.0f, 1.0f), -2}));
    for (int i = 0; i < 350; ++i)
      bodies.push_back(AddBody(scene, "Shot", {x0 + Random::Range(-4.5f, 4.5f), Random::Range(-8.0f, 13.0f)}, 0.1f,
                               {0, 15}));
  }
  PhysicsWorld& world = app.physics();
  world.Step(0.02f);
  size_t contacts = 0;
  int steps = 0;
  for (auto _ : state) {
    // Turn everything round now and then so the field stays where it is.
    if (++steps % 50 == 0)
      for (Rigidbody2D* b : bodies) b->SetVelocity(b->velocity() * -1.0f);
    world.Step(0.02f);
    contacts += world.contactCount();
  }
  state.counters["bodies"] = static_cast<double>(bodies.size());
  state.counters["contacts/step"] = static_cast<double>(contacts) / static_cast<double>(steps);
}
BENCHMARK(BM_PhysicsStep150Enemies350Shots)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ng
