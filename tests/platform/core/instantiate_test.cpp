/*
 * Covers copying of templates and live objects: which references a copy keeps and which it
 * redirects into itself, what its components see when they wake, where it is placed, and which
 * objects the finders return. Wiring carries references to targets inside and outside its
 * hierarchy, plus a health value that Awake records, so a copy can be compared with its source.
 * The source is set up first and then copied, because a copy takes the values of that moment.
 */
#include <vector>

#include "support/engine_fixture.h"

namespace ng::test {
namespace {

// Holds references of every kind a template can carry.
class Wiring : public Behaviour {
 public:
  NG_CLONEABLE(Wiring)
  Ref<Transform> muzzle;             // inside the hierarchy
  Ref<SceneObject> outside;          // outside it
  std::vector<Ref<Transform>> path;  // way points, inside
  Ref<Wiring> self;
  int health = 0;
  // Stays at -1 until Awake runs, which tells a component that never woke from one that woke with
  // health 0.
  int awakeHealth = -1;
  void Awake() override { awakeHealth = health; }
};

class InstantiateTest : public EngineTest {};

TEST_F(InstantiateTest, InternalReferencesPointIntoTheCopyExternalOnesStay) {
  SceneObject* target = Make("target");
  SceneObject* tmpl = scene()->CreateTemplate("Wave");
  auto* w = tmpl->AddComponent<Wiring>();
  SceneObject* gun = tmpl->CreateChild("Gun");
  SceneObject* muzzle = gun->CreateChild("Muzzle");
  w->muzzle = muzzle->transform();
  w->outside = target;
  // A reference to the component itself, which in the copy must lead to the copy's component and
  // not back to this one.
  w->self = w;
  for (int i = 0; i < 3; ++i) w->path.emplace_back(tmpl->CreateChild("P" + std::to_string(i))->transform());

  SceneObject* copy = Instantiate(tmpl);
  auto* cw = copy->GetComponent<Wiring>();
  ASSERT_NE(cw, nullptr);
  EXPECT_NE(cw, w);
  // The expected target is looked up by path inside the copy, so a reference still pointing at the
  // template's Muzzle would fail here.
  EXPECT_EQ(cw->muzzle.get(), copy->Find("Gun/Muzzle")->transform());
  EXPECT_EQ(cw->outside.get(), target);
  EXPECT_EQ(cw->self.get(), cw);
  ASSERT_EQ(cw->path.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cw->path[i].get(), copy->Find("P" + std::to_string(i))->transform());
  // Only the root is renamed; the template is untouched.
  EXPECT_EQ(copy->name(), "Wave(Clone)");
  EXPECT_EQ(copy->Find("Gun")->name(), "Gun");
  EXPECT_EQ(w->muzzle.get(), muzzle->transform());

  // Copying a copy keeps remapping relative to the new source.
  SceneObject* second = Instantiate(copy);
  EXPECT_EQ(second->name(), "Wave(Clone)(Clone)");
  EXPECT_EQ(second->GetComponent<Wiring>()->muzzle.get(), second->Find("Gun/Muzzle")->transform());
}

TEST_F(InstantiateTest, AwakeSeesTemplateValuesAtCopyTime) {
  SceneObject* tmpl = scene()->CreateTemplate("Enemy");
  auto* w = tmpl->AddComponent<Wiring>();
  w->health = 5;
  SceneObject* a = Instantiate(tmpl);
  w->health = 9;  // spawners write into templates between copies
  SceneObject* b = Instantiate(tmpl);
  // Awake runs inside Instantiate once the fields are copied, so the first copy recorded 5 and
  // keeps it after the template changes to 9.
  EXPECT_EQ(a->GetComponent<Wiring>()->awakeHealth, 5);
  EXPECT_EQ(b->GetComponent<Wiring>()->awakeHealth, 9);
  EXPECT_EQ(w->awakeHealth, -1);  // nothing ran on the template
}

TEST_F(InstantiateTest, PlacementUnderParentAndInWorld) {
  SceneObject* parent = Make("parent");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 2});
  SceneObject* tmpl = scene()->CreateTemplate("shot");
  tmpl->transform()->SetPosition({1, 1, 0});
  tmpl->SetTag("Coin");

  SceneObject* local = Instantiate(tmpl, parent);
  EXPECT_EQ(local->parent(), parent);
  // The template's (1, 1, 0) is taken as local to the parent: scaled by 2 and moved by 10, x
  // becomes 1 * 2 + 10 = 12 and y becomes 1 * 2 + 0 = 2.
  EXPECT_EQ(local->transform()->position(), Vector3(12, 2, 0));
  EXPECT_EQ(local->tag(), "Coin");

  SceneObject* world = Instantiate(tmpl, parent, true);
  // With the last argument true, the template's position holds in the world, so the parent's
  // offset and scale do not shift it.
  EXPECT_EQ(world->transform()->position(), Vector3(1, 1, 0));

  SceneObject* placed = Instantiate(tmpl, Vector3(3, 4, 0), Quaternion::Euler(0, 0, 90));
  EXPECT_EQ(placed->parent(), nullptr);
  // The given position replaces the template's own (1, 1, 0) and is not added to it.
  EXPECT_EQ(placed->transform()->position(), Vector3(3, 4, 0));
  EXPECT_NEAR(placed->transform()->eulerAngles().z, 90, 1e-3);

  // Inactive template gives an inactive copy; typed instantiate returns the copy's component.
  auto* w = tmpl->AddComponent<Wiring>();
  tmpl->SetActive(false);
  Wiring* cw = Instantiate(w);
  EXPECT_NE(cw, w);
  EXPECT_FALSE(cw->gameObject()->activeSelf());
  // An inactive object defers Awake, so the marker value is still there.
  EXPECT_EQ(cw->awakeHealth, -1);
}

TEST_F(InstantiateTest, FindersSeeOnlyActiveObjectsOfLoadedScenes) {
  SceneObject* a = Make("a");
  a->SetTag("Enemy");
  SceneObject* b = a->CreateChild("b");
  b->SetTag("Enemy");
  scene()->CreateTemplate("t")->SetTag("Enemy");
  // Counts a and its nested child b; the template carries the same tag but is left out.
  EXPECT_EQ(FindGameObjectsWithTag("Enemy").size(), 2u);
  EXPECT_EQ(FindObject("a/b"), b);
  // A bare name also matches a nested object, not just a root.
  EXPECT_EQ(FindObject("b"), b);
  b->SetActive(false);
  EXPECT_EQ(FindGameObjectsWithTag("Enemy").size(), 1u);
  // The path still exists, but its last object is inactive, which hides it from the global finder.
  EXPECT_EQ(FindObject("a/b"), nullptr);
  EXPECT_EQ(a->Find("b"), b);  // child lookup includes inactive
  EXPECT_EQ(a->transform()->Find("b"), b->transform());
  EXPECT_EQ(a->GetChild(0), b);
  EXPECT_EQ(FindWithTag("Enemy"), a);
}

}  // namespace
}  // namespace ng::test
