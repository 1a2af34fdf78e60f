/*
 * Checks that PoolingController hands out the first idle copy whose current name matches a
 * template, and makes a new copy at the end of its list when there is none. Copies come back
 * inactive, so a test marks one busy by activating it and frees it by deactivating it. Since the
 * pool tracks busy and free copies through flags, the larger tests compare its answers with plain
 * scans of pooledObjectsList after activations, renames, deaths and cloning of the pool. The
 * instance pointer is static, so the statics are reset before and after each test.
 */
#include "combat/pooling_controller.h"

#include <functional>
#include <vector>

#include "combat/combat_statics.h"
#include "combat/projectile.h"
#include "combat/rocket.h"
#include "levels/coin.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

class PoolingControllerTest : public EngineTest {
 protected:
  void SetUp() override {
    // Comes before the pool is made, because the first pool claims the instance and would not
    // replace one left over from an earlier test.
    combat::ResetStatics();
    pool = Make("Pool")->AddComponent<PoolingController>();
  }
  void TearDown() override { combat::ResetStatics(); }

  // The Projectile gives copies a place to record the shooter, which the shooter test reads back.
  SceneObject* Template(std::string name) {
    SceneObject* t = scene()->CreateTemplate(std::move(name));
    t->AddComponent<Projectile>();
    return t;
  }

  PoolingController* pool = nullptr;
};

// What a walk over the whole list finds: the first entry, in list order, that
// is alive, idle and named after the template's copies.
SceneObject* FirstFreeByScan(const PoolingController& p, const SceneObject* tmpl) {
  // A reference to a destroyed object tests false, so dead entries are passed over before anything
  // is read from them. activeInHierarchy also counts a copy as idle when the pool's own object is
  // off.
  for (const Ref<SceneObject>& r : p.pooledObjectsList)
    if (r && !r->activeInHierarchy() && r->name() == tmpl->name() + "(Clone)") return r.get();
  return nullptr;
}

// GetPoolingObject agrees with that walk for every template (a new copy at the end when it finds none).
void ExpectSameAsScan(PoolingController& p, const std::vector<SceneObject*>& templates) {
  for (const SceneObject* t : templates) {
    // Has to be worked out before the call, which may add a copy that the scan would then find.
    SceneObject* expected = FirstFreeByScan(p, t);
    const size_t before = p.pooledObjectsList.size();
    SceneObject* got = p.GetPoolingObject(t);
    if (!expected) {
      ASSERT_EQ(p.pooledObjectsList.size(), before + 1) << t->name();
      // With no free copy the list must have grown by one, and the new last entry is the one to be
      // returned.
      expected = p.pooledObjectsList.back().get();
    }
    EXPECT_EQ(got, expected) << t->name();
  }
}

TEST_F(PoolingControllerTest, FirstPoolClaimsTheInstance) {
  EXPECT_EQ(PoolingController::instance.get(), pool);
  Make("SecondPool")->AddComponent<PoolingController>();
  EXPECT_EQ(PoolingController::instance.get(), pool);
}

TEST_F(PoolingControllerTest, ReusesAFreeCopyAndGrowsWhenAllAreBusy) {
  SceneObject* shot = Template("Shot");
  LogCapture log;

  SceneObject* first = pool->GetPoolingObject(shot);
  ASSERT_NE(first, nullptr);
  // Plain shots write nothing to the log; the coin test shows the messages that coins write.
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(first->name(), "Shot(Clone)");
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(first->parent(), pool->gameObject());

  first->SetActive(true);
  SceneObject* second = pool->GetPoolingObject(shot);
  EXPECT_NE(second, first);  // the first is busy
  EXPECT_EQ(pool->pooledObjectsList.size(), 2u);

  first->SetActive(false);
  Frames(1);
  EXPECT_EQ(pool->GetPoolingObject(shot), first);  // first free entry in order of making
  EXPECT_EQ(pool->pooledObjectsList.size(), 2u);
}

// The list ends with three entries: one renamed, so it no longer matches "Shot(Clone)", one
// destroyed, and one made because neither of the others could serve.
TEST_F(PoolingControllerTest, MatchesCopiesByNameAloneAndSkipsDeadEntries) {
  SceneObject* shot = Template("Shot");
  SceneObject* twin = Template("Shot");  // another template with the same name
  SceneObject* renamed = pool->GetPoolingObject(shot);
  renamed->SetName("Renamed");
  SceneObject* dead = pool->GetPoolingObject(shot);
  DestroyImmediate(dead);
  SceneObject* made = pool->GetPoolingObject(shot);
  EXPECT_NE(made, renamed);
  EXPECT_EQ(pool->pooledObjectsList.size(), 3u);  // the dead entry stays

  // The copy was made from the other template, but it is idle and has the right name, which is
  // enough.
  EXPECT_EQ(pool->GetPoolingObject(twin), made);
  // The whole name has to match: an idle "Shot(Clone)" does not serve a request for "Shot2".
  EXPECT_EQ(pool->GetPoolingObject(Template("Shot2"))->name(), "Shot2(Clone)");
}

TEST_F(PoolingControllerTest, AdvanceListMakesInactiveCopiesInOrderAtDepthMinusOne) {
  SceneObject* shot = Template("Shot");
  shot->transform()->SetPosition({2, 3, 5});
  SceneObject* spark = Template("Spark");
  // Counts of 2, 1 and 0 give three copies in the order of the entries; a count of zero adds
  // nothing.
  pool->poolingObjectsClass = {{shot, 2}, {spark, 1}, {shot, 0}};
  pool->CreateNewList();

  ASSERT_EQ(pool->pooledObjectsList.size(), 3u);
  const char* names[] = {"Shot(Clone)", "Shot(Clone)", "Spark(Clone)"};
  for (size_t i = 0; i < 3; ++i) {
    SceneObject* copy = pool->pooledObjectsList[i].get();
    EXPECT_EQ(copy->name(), names[i]);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->parent(), pool->gameObject());
    // The template's depth of 5 is replaced by -1, while its y of 3 is kept, as the check after
    // the loop shows.
    EXPECT_FLOAT_EQ(copy->transform()->position().z, -1);
  }
  EXPECT_FLOAT_EQ(pool->pooledObjectsList[0]->transform()->position().y, 3);
  EXPECT_EQ(pool->GetPoolingObject(spark), pool->pooledObjectsList[2].get());
}

TEST_F(PoolingControllerTest, RecordsTheShooterOnlyOnReusedCopies) {
  SceneObject* rocket = Template("Rocket");
  rocket->AddComponent<Rocket>();
  SceneObject* weapon = Make("Weapon");

  SceneObject* fresh = pool->GetPoolingObject(rocket, weapon);
  // A newly made copy comes back without its shooter. It was not activated, so the next request
  // finds the same copy idle, and this time the weapon is recorded on both components.
  EXPECT_FALSE(fresh->GetComponent<Projectile>()->shootWeapon);
  EXPECT_FALSE(fresh->GetComponent<Rocket>()->shootWeapon);

  SceneObject* reused = pool->GetPoolingObject(rocket, weapon);
  ASSERT_EQ(reused, fresh);
  EXPECT_EQ(reused->GetComponent<Projectile>()->shootWeapon.get(), weapon);
  EXPECT_EQ(reused->GetComponent<Rocket>()->shootWeapon.get(), weapon);
}

TEST_F(PoolingControllerTest, CoinsPastOneHundredObjectsStopReturningToThePool) {
  SceneObject* coin = scene()->CreateTemplate("Coin");
  coin->AddComponent<Coin>()->isPooled = true;
  SceneObject* shot = Template("Shot");
  LogCapture log;

  // The first request has to make a coin and logs the message ending in 2; the next one finds that
  // coin idle and logs the one ending in 1.
  SceneObject* reused = pool->GetPoolingObject(coin);
  EXPECT_TRUE(log.Contains("---------Get Coin ----------2"));
  EXPECT_EQ(pool->GetPoolingObject(coin), reused);
  EXPECT_TRUE(log.Contains("---------Get Coin ----------1"));

  // Keeps this coin busy, so that later coin requests have to make new copies. The shots that fill
  // the list are activated for the same reason.
  reused->SetActive(true);
  while (pool->pooledObjectsList.size() < 99) pool->GetPoolingObject(shot)->SetActive(true);
  SceneObject* underLimit = pool->GetPoolingObject(coin);  // 99 before it: still pooled
  underLimit->SetActive(true);
  EXPECT_TRUE(coin->GetComponent<Coin>()->isPooled);

  SceneObject* atLimit = pool->GetPoolingObject(coin);  // 100 before it
  atLimit->SetActive(true);
  // The flag is cleared on the template after the copy is taken, so the coin made at the limit
  // still has it and the coins made afterwards do not.
  EXPECT_TRUE(atLimit->GetComponent<Coin>()->isPooled);
  EXPECT_FALSE(coin->GetComponent<Coin>()->isPooled);
  EXPECT_FALSE(pool->GetPoolingObject(coin)->GetComponent<Coin>()->isPooled);
  // 99 entries after the filling, then three more coins, each made because the earlier ones were
  // busy.
  EXPECT_EQ(pool->pooledObjectsList.size(), 102u);
}

// The walk over busy copies sees exactly what a scan of the whole list for
// active copies sees, in the same order, through every way a copy's state
// changes (and in a copy of the pool, its own copies).
TEST_F(PoolingControllerTest, ActiveCopiesAreTheBusyEntriesInOrderOfMaking) {
  SceneObject* shot = Template("Shot");
  std::vector<SceneObject*> copies;
  for (int i = 0; i < 70; ++i) {  // past one word of flags
    copies.push_back(pool->GetPoolingObject(shot));
    copies.back()->SetActive(true);
  }
  // Frees copies 1, 4, ... 67, which is 23 of the 70 and leaves the 47 expected below.
  for (int i = 1; i < 70; i += 3) copies[static_cast<size_t>(i)]->SetActive(false);
  auto walked = [](const PoolingController& p) {
    std::vector<SceneObject*> out;
    p.ForEachActiveCopy([&](SceneObject& o) { out.push_back(&o); });
    return out;
  };
  auto scanned = [](const PoolingController& p) {
    std::vector<SceneObject*> out;
    for (const Ref<SceneObject>& r : p.pooledObjectsList)
      if (r && r->activeInHierarchy()) out.push_back(r.get());
    return out;
  };
  EXPECT_EQ(walked(*pool), scanned(*pool));
  EXPECT_EQ(walked(*pool).size(), 47u);

  // Copy 0 goes idle, copy 1 comes back, copy 2 dies and copy 68 goes idle in the second word, so
  // copy 1 is now the first busy one.
  copies[0]->SetActive(false);
  copies[1]->SetActive(true);
  DestroyImmediate(copies[2]);
  copies[68]->SetActive(false);
  EXPECT_EQ(walked(*pool), scanned(*pool));
  EXPECT_EQ(walked(*pool).front(), copies[1]);

  // The copies are children of the pool, so switching it off makes them inactive in the hierarchy
  // without touching their own flags. Switching it on brings back the same busy ones.
  pool->gameObject()->SetActive(false);
  EXPECT_TRUE(walked(*pool).empty());
  pool->gameObject()->SetActive(true);
  EXPECT_EQ(walked(*pool), scanned(*pool));

  auto* twin = Instantiate(pool->gameObject())->GetComponent<PoolingController>();
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(walked(*twin), scanned(*twin));
  EXPECT_EQ(walked(*twin).size(), walked(*pool).size());
  // Copy 3 is still busy in both pools, so this has to change the twin's walk and leave the
  // original's in step with its own list.
  twin->pooledObjectsList[3]->SetActive(false);
  EXPECT_EQ(walked(*twin), scanned(*twin));
  EXPECT_EQ(walked(*pool), scanned(*pool));
}

// Three templates interleaved over three words of flags, all busy; each step
// changes copies the way play does and names the copy a "Shot" lookup must
// return (an index in order of making).
TEST_F(PoolingControllerTest, FindsTheFirstFreeCopyByCurrentNameThroughRenamesAndDeaths) {
  SceneObject* shot = Template("Shot");
  const std::vector<SceneObject*> templates = {shot, Template("Spark"), Template("Rock")};
  std::vector<SceneObject*> copies;  // copy i is made from templates[i % 3]
  for (size_t i = 0; i < 150; ++i) {
    copies.push_back(pool->GetPoolingObject(templates[i % 3]));
    // Activated at once so that the next request cannot reuse it; this makes copy i the entry at
    // index i of the list.
    copies.back()->SetActive(true);
  }
  auto free = [&](size_t i) { copies[i]->SetActive(false); };
  auto rename = [&](size_t i, const char* name) { copies[i]->SetName(name); };
  struct Step {
    const char* what;
    std::function<void()> change;
    size_t shotCopy;
  };
  // The steps build on each other and must run in this order. Shots sit at multiples of 3; copies
  // 2 and 4 start as a Rock and a Spark. Copies 2 and 4 lie in the first word of 64 flags, 69 in
  // the second and 138 in the third, so a lookup has to cross words to reach the later ones.
  const Step steps[] = {
      {"freed in the last word", [&] { free(138); }, 138},
      {"an earlier one freed", [&] { free(69); }, 69},
      {"renamed away", [&] { rename(69, "Elsewhere(Clone)"); }, 138},
      {"a free Spark renamed onto Shot", [&] {
         free(4);
         rename(4, "Shot(Clone)");
       }, 4},
      {"renamed back, behind a free one", [&] { rename(69, "Shot(Clone)"); }, 4},
      {"busy again", [&] { copies[4]->SetActive(true); }, 69},
      {"destroyed", [&] { DestroyImmediate(copies[69]); }, 138},
      {"renamed while busy, then freed", [&] {
         rename(2, "Shot(Clone)");
         free(2);
       }, 2},
      {"the pool's object off: every copy idle", [&] { pool->gameObject()->SetActive(false); }, 0},
      {"and on again", [&] { pool->gameObject()->SetActive(true); }, 2},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    EXPECT_EQ(pool->GetPoolingObject(shot), copies[step.shotCopy]);
    // In the first step no Spark or Rock is free, so this adds an idle one of each past index 149,
    // and later steps can find them there. The Shot answers are not affected.
    ExpectSameAsScan(*pool, templates);
  }

  // A copy of the pool files its own copies; renames on either side stay on that side.
  auto* twin = Instantiate(pool->gameObject())->GetComponent<PoolingController>();
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->GetPoolingObject(shot), twin->pooledObjectsList[2].get());
  // With copy 2 renamed, 4 busy and 69 dead, the twin's next free Shot is its own copy 138.
  // Renaming the original's 138 must not hide it.
  twin->pooledObjectsList[2]->SetName("Gone(Clone)");
  rename(138, "Gone(Clone)");
  EXPECT_EQ(twin->GetPoolingObject(shot), twin->pooledObjectsList[138].get());
  EXPECT_EQ(pool->GetPoolingObject(shot), copies[2]);
  ExpectSameAsScan(*twin, templates);
  ExpectSameAsScan(*pool, templates);
}

}  // namespace
}  // namespace ng::test
