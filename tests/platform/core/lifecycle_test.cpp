#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

std::vector<std::string> gCalls;
bool gLogFixed = false;  // fixed steps depend on accumulated time; most tests skip them

// Records each lifecycle hook as "<object>.<hook>".
class Recorder : public Behaviour {
 public:
  NG_CLONEABLE(Recorder)
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void FixedUpdate() override {
    if (gLogFixed) Log("FixedUpdate");
  }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  void Log(const char* hook) { gCalls.push_back(gameObject()->name() + "." + hook); }
};

class LifecycleTest : public EngineTest {
 protected:
  void SetUp() override {
    gCalls.clear();
    gLogFixed = false;
  }
  std::vector<std::string> Take() { return std::exchange(gCalls, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, OrderFromCreationThroughFramesToDestruction) {
  SceneObject* a = Make("a");
  a->AddComponent<Recorder>();
  EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));

  // 0.02 s frame: one fixed step, after Start.
  gLogFixed = true;
  app.Step(0.02f);
  EXPECT_EQ(Take(), (Calls{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  gLogFixed = false;

  a->SetActive(false);
  EXPECT_EQ(Take(), (Calls{"a.OnDisable"}));
  Frames(2);
  EXPECT_TRUE(Take().empty());
  a->SetActive(true);
  EXPECT_EQ(Take(), (Calls{"a.OnEnable"}));  // no second Awake or Start

  Destroy(a);
  EXPECT_TRUE(Take().empty());  // still answers until the end of the frame
  app.Step(0.01f);
  EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, TemplatesRunNothingAndCopiesWakeInsideInstantiate) {
  SceneObject* tmpl = scene()->CreateTemplate("t");
  tmpl->AddComponent<Recorder>();
  Frames(2);
  EXPECT_TRUE(Take().empty());

  SceneObject* copy = Instantiate(tmpl);
  EXPECT_EQ(copy->name(), "t(Clone)");
  EXPECT_EQ(Take(), (Calls{"t(Clone).Awake", "t(Clone).OnEnable"}));
  app.Step(0.01f);
  EXPECT_EQ(Take(), (Calls{"t(Clone).Start", "t(Clone).Update", "t(Clone).LateUpdate"}));
}

TEST_F(LifecycleTest, PooledCopyDeactivatedAtOnceWakesOnceAndStartsOnFirstActivation) {
  SceneObject* tmpl = scene()->CreateTemplate("p");
  tmpl->AddComponent<Recorder>();
  SceneObject* copy = Instantiate(tmpl);
  copy->SetActive(false);
  EXPECT_EQ(Take(), (Calls{"p(Clone).Awake", "p(Clone).OnEnable", "p(Clone).OnDisable"}));
  Frames(1);
  EXPECT_TRUE(Take().empty());
  copy->SetActive(true);
  app.Step(0.01f);
  EXPECT_EQ(Take(), (Calls{"p(Clone).OnEnable", "p(Clone).Start", "p(Clone).Update", "p(Clone).LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveParentDefersAwakeAndDisabledBehaviourDefersStart) {
  SceneObject* parent = Make("parent");
  parent->SetActive(false);
  SceneObject* child = parent->CreateChild("child");
  child->AddComponent<Recorder>();
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(child->activeInHierarchy());

  parent->SetActive(true);
  EXPECT_EQ(Take(), (Calls{"child.Awake", "child.OnEnable"}));

  auto* r = child->GetComponent<Recorder>();
  r->SetEnabled(false);
  EXPECT_EQ(Take(), (Calls{"child.OnDisable"}));
  Frames(1);
  EXPECT_TRUE(Take().empty());  // disabled: no Start, no Update
  r->SetEnabled(true);
  app.Step(0.01f);
  EXPECT_EQ(Take(), (Calls{"child.OnEnable", "child.Start", "child.Update", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyImmediateRunsHooksNowForTheSubtree) {
  SceneObject* root = Make("root");
  root->AddComponent<Recorder>();
  root->CreateChild("kid")->AddComponent<Recorder>();
  Take();
  DestroyImmediate(root);
  EXPECT_EQ(Take(), (Calls{"root.OnDisable", "kid.OnDisable", "kid.OnDestroy", "root.OnDestroy"}));
  EXPECT_EQ(scene()->rootCount(), 0);
}

// Destroys the object named `victim` from inside its Update, and itself too.
class Killer : public Behaviour {
 public:
  NG_CLONEABLE(Killer)
  std::string victim;
  int updates = 0;
  void Update() override {
    ++updates;
    if (SceneObject* v = FindObject(victim)) DestroyImmediate(v);
    Destroy(gameObject());
  }
};

TEST_F(LifecycleTest, RemovalDuringIterationIsSafe) {
  std::vector<Ref<SceneObject>> objs;
  for (int i = 0; i < 6; ++i) {
    SceneObject* o = Make("o" + std::to_string(i));
    o->AddComponent<Recorder>();
    if (i % 2 == 0) o->AddComponent<Killer>()->victim = "o" + std::to_string(i + 1);
    objs.emplace_back(o);
  }
  app.Step(0.01f);
  // Every killer ran once, each victim vanished before its own Update.
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(objs[i]) << i;
  Calls calls = Take();
  for (int i = 1; i < 6; i += 2)
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "o" + std::to_string(i) + ".Update"), 0) << i;
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "o0.OnDestroy"), 1);

  // Children destroyed while a snapshot of them is walked.
  SceneObject* p = Make("p");
  for (int i = 0; i < 4; ++i) p->CreateChild("c");
  for (const Ref<SceneObject>& c : p->ChildrenSnapshot()) DestroyImmediate(c.get());
  EXPECT_EQ(p->childCount(), 0);
}

TEST_F(LifecycleTest, RefsReadNoneOnlyAfterRealDestruction) {
  SceneObject* o = Make("o");
  auto* r = o->AddComponent<Recorder>();
  Ref<SceneObject> ro = o;
  Ref<Recorder> rr = r;
  Ref<Component> rc = rr;  // up-cast keeps the same target
  Destroy(o);
  EXPECT_TRUE(ro);
  EXPECT_TRUE(rr);
  EXPECT_TRUE(o->destroyPending());
  app.Step(0.01f);
  EXPECT_FALSE(ro);
  EXPECT_FALSE(rr);
  EXPECT_FALSE(rc);
  EXPECT_EQ(rr.get(), nullptr);

  // A new object reusing the slot is not reachable through the old Ref.
  SceneObject* n = Make("n");
  EXPECT_FALSE(ro);
  EXPECT_NE(ro.get(), n);

  Ref<SceneObject> rn = n;
  DestroyImmediate(n);
  EXPECT_FALSE(rn);
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledSeconds) {
  SceneObject* o = Make("fx");
  Ref<SceneObject> r = o;
  Destroy(o, 0.5f);
  Frames(29);
  EXPECT_TRUE(r);
  Frames(2);
  EXPECT_FALSE(r);
}

TEST_F(LifecycleTest, DestroyedComponentLeavesObjectAlive) {
  SceneObject* o = Make("o");
  auto* r = o->AddComponent<Recorder>();
  Take();
  Destroy(r);
  app.Step(0.01f);
  Calls calls = Take();
  EXPECT_EQ(calls.back(), "o.OnDestroy");
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  LogCapture log;
  Destroy(o->transform());
  app.Step(0.01f);
  EXPECT_TRUE(log.Contains("Can't destroy Transform"));
  EXPECT_NE(o->transform(), nullptr);
}

// Overrides only one per-frame hook, or none.
class UpdateOnly : public Behaviour {
 public:
  NG_CLONEABLE(UpdateOnly)
  void Update() override { gCalls.push_back(gameObject()->name() + ".Update"); }
};
class LateOnly : public Behaviour {
 public:
  NG_CLONEABLE(LateOnly)
  void LateUpdate() override { gCalls.push_back(gameObject()->name() + ".LateUpdate"); }
};
class NoFrameHooks : public Behaviour {
 public:
  NG_CLONEABLE(NoFrameHooks)
};

TEST_F(LifecycleTest, FramePassesKeepRegistrationOrderAmongBehavioursWithoutSomeHooks) {
  Make("a")->AddComponent<Recorder>();
  auto* b = Make("b")->AddComponent<UpdateOnly>();
  SceneObject* c = Make("c");
  c->AddComponent<NoFrameHooks>();
  Make("d")->AddComponent<LateOnly>();
  app.Step(0.01f);
  Take();
  // Later frames, after the hookless ones dropped out of their passes, and
  // with a newcomer, a re-enabled behaviour and a removed one.
  Make("e")->AddComponent<Recorder>();
  b->SetEnabled(false);
  app.Step(0.01f);
  b->SetEnabled(true);
  Destroy(c);
  Take();
  for (int frame = 0; frame < 2; ++frame) {
    app.Step(0.01f);
    EXPECT_EQ(Take(), (Calls{"a.Update", "b.Update", "e.Update", "a.LateUpdate", "d.LateUpdate", "e.LateUpdate"}))
        << frame;
  }
}

// Switches other behaviours on and off from inside its Update, once.
class Switcher : public Behaviour {
 public:
  NG_CLONEABLE(Switcher)
  std::vector<std::pair<Behaviour*, bool>> switches;
  void Update() override {
    for (auto [b, on] : std::exchange(switches, {})) b->SetEnabled(on);
  }
};

// A behaviour switched on during a pass is called in it when its place comes
// after the one running, and not when it comes before; one switched off
// before its turn is not called.
TEST_F(LifecycleTest, BehavioursSwitchedDuringAPassFollowRegistrationOrder) {
  std::vector<Recorder*> x;
  for (int i = 0; i < 2; ++i) x.push_back(Make("x" + std::to_string(i))->AddComponent<Recorder>());
  auto* switcher = Make("s")->AddComponent<Switcher>();
  for (int i = 2; i < 5; ++i) x.push_back(Make("x" + std::to_string(i))->AddComponent<Recorder>());
  app.Step(0.01f);  // all started
  x[0]->SetEnabled(false);
  x[3]->SetEnabled(false);
  app.Step(0.01f);
  Take();
  switcher->switches = {{x[0], true}, {x[3], true}, {x[4], false}, {x[1], false}};
  app.Step(0.01f);
  Calls frameCalls;
  for (const std::string& call : Take())
    if (call.find("Update") != std::string::npos) frameCalls.push_back(call);
  EXPECT_EQ(frameCalls, (Calls{"x1.Update", "x2.Update", "x3.Update", "x0.LateUpdate", "x2.LateUpdate",
                               "x3.LateUpdate"}));
}

}  // namespace
}  // namespace ng::test
