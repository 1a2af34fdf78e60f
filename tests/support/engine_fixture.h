// Shared fixture for engine tests: a fresh App with a seeded random source,
// its default scene, and frame stepping at 60 frames per second.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/objects.h"

namespace ng::test {

class EngineTest : public ::testing::Test {
 protected:
  App app{AppConfig{.seed = 7}};

  Scene* scene() { return SceneManager::activeScene(); }
  SceneObject* Make(std::string name) { return scene()->CreateObject(std::move(name)); }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) app.Step(dt);
  }
};

// Copies of `tmpl` in use (active), wherever they were made.
inline std::vector<SceneObject*> LiveCopies(const SceneObject* tmpl) {
  std::vector<SceneObject*> out;
  const std::string name = tmpl->name() + "(Clone)";
  ForEachSceneObject([&](SceneObject& o) {
    if (o.activeInHierarchy() && o.name() == name) out.push_back(&o);
  });
  return out;
}

}  // namespace ng::test
