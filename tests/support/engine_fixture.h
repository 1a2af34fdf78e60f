// Shared fixture for engine tests: a fresh App with a seeded random source,
// its default scene, and frame stepping at 60 frames per second.
#pragma once

#include <gtest/gtest.h>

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

}  // namespace ng::test
