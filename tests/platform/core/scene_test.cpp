/*
 * Checks scene loading: replacing the active scene, objects that persist across it, loads
 * requested inside a frame, and background loads that wait for permission to activate. The fixture
 * registers two small scenes whose callbacks create their objects. Their Counted components tally
 * Awake and OnDestroy in global counters, which show when a scene wakes and when it goes.
 */
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

int gAwakes = 0;
int gDestroys = 0;

class Counted : public Behaviour {
 public:
  NG_CLONEABLE(Counted)
  void Awake() override { ++gAwakes; }
  void OnDestroy() override { ++gDestroys; }
};

class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    // The counters are globals that outlive a test, so each one has to start from zero.
    gAwakes = gDestroys = 0;
    SceneManager::Register(0, "Start", [](Scene& s) {
      s.CreateObject("Menu")->AddComponent<Counted>();
      s.CreateTemplate("MenuTemplate");
    });
    SceneManager::Register(1, "Battle", [](Scene& s) {
      s.CreateObject("Arena")->AddComponent<Counted>();
      s.CreateObject("Arena2")->AddComponent<Counted>();
    });
  }
};

TEST_F(SceneTest, LoadReplacesTheSceneAndKeepsPersistentObjects) {
  // Outside a frame the load is complete when the call returns, so the new scene can be examined
  // at once.
  SceneManager::LoadScene(0);
  EXPECT_EQ(SceneManager::activeScene()->name(), "Start");
  EXPECT_EQ(gAwakes, 1);
  SceneObject* keeper = Make("Keeper");
  keeper->AddComponent<Counted>();
  SceneManager::DontDestroyOnLoad(keeper);
  Ref<SceneObject> menu = FindObject("Menu");
  Ref<SceneObject> tmpl = SceneManager::activeScene()->templates().front().get();

  SceneManager::LoadScene(1);
  EXPECT_FALSE(menu);
  EXPECT_FALSE(tmpl);  // templates go with their scene
  // Only Menu's component was destroyed; had Keeper's gone too, the count would be 2.
  EXPECT_EQ(gDestroys, 1);
  EXPECT_TRUE(FindObject("Keeper"));
  EXPECT_TRUE(FindObject("Arena"));
  EXPECT_EQ(SceneManager::activeScene()->buildIndex(), 1);
}

// Loads a scene from inside a frame; the caller must survive until the end of it.
class Loader : public Behaviour {
 public:
  NG_CLONEABLE(Loader)
  bool after = false;
  void Update() override {
    SceneManager::LoadScene(1);
    after = gameObject()->activeInHierarchy();
  }
};

TEST_F(SceneTest, LoadDuringAFrameHappensAtItsEnd) {
  Ref<Loader> loader = Make("loader")->AddComponent<Loader>();
  app.Step(0.01f);
  // The loader belonged to the replaced scene, so its Ref is empty once the frame has ended.
  EXPECT_FALSE(loader);
  EXPECT_TRUE(FindObject("Arena"));
}

TEST_F(SceneTest, BackgroundLoadHoldsActivationUntilAllowed) {
  SceneManager::LoadScene(0);
  auto op = SceneManager::LoadSceneAsync(1);
  ASSERT_TRUE(op);
  op->allowSceneActivation = false;
  EXPECT_EQ(op->progress(), 0.0f);
  Frames(3);
  // Progress stops at 0.9 while activation is held back, and reads 1 once the scene is active.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_TRUE(FindObject("Menu"));      // the old scene still runs
  EXPECT_FALSE(FindObject("Arena"));    // the new one is built but asleep
  EXPECT_EQ(gAwakes, 1);

  op->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_FALSE(FindObject("Menu"));
  EXPECT_TRUE(FindObject("Arena"));
  // Menu's one Awake plus those of Arena and Arena2, which came only with activation.
  EXPECT_EQ(gAwakes, 3);
  // No scene is registered under index 7, so there is no operation to return.
  EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
}

}  // namespace
}  // namespace ng::test
