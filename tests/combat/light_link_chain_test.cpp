/*
 * Builds a weapon with three child links, then changes its level, its enemies or the ends of a
 * line and reads back what the links did. A level change works at once, through
 * PowerUpdateByLevel, which switches links on or off and hands on the weapon's damage. A target is
 * found over time, so those tests advance the app and then read endTarget on the link and m_End on
 * its line. The points of a line are checked both as BuildPoints returns them and as the
 * LineRenderer receives them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "combat/light_link_power.h"
#include "combat/lightning_1.h"
#include "combat/player_light_link.h"
#include "combat/special_weapons_fixture.h"
#include "combat/weapon.h"
#include "platform/core/log.h"

namespace ng::test {
namespace {

// A link-chain weapon at (4, 0) with three links, each with its line
// effect on "Content" drawing from the link's start point.
class LightLinkChainTest : public SpecialWeaponsTest {
 protected:
  void SetUp() override {
    SpecialWeaponsTest::SetUp();
    chainObject = Make("LightLinkChain");
    chainObject->transform()->SetPosition({4, 0, 0});
    weapon = chainObject->AddComponent<Weapon>();
    weapon->damage = 7;
    chain = chainObject->AddComponent<LightLinkPower>();
    for (int i = 0; i < 3; ++i) {
      SceneObject* link = chainObject->CreateChild("Link");
      SceneObject* start = link->CreateChild("StartPoint");
      SceneObject* content = link->CreateChild("Content");
      auto* line = content->AddComponent<Lightning_1>();
      line->m_Line = content->AddComponent<LineRenderer>();
      // Start and fallback end are the same point here, so a line without a target has no length
      // until a test gives o_End another transform.
      line->m_Star = start->transform();
      line->o_End = start->transform();
      line->MaxSegmentLength = 1;
      link->AddComponent<PlayerLightLink>()->lightLinkVfx.startPoint = start;
      chain->links.emplace_back(link);
    }
  }
  PlayerLightLink* Link(int i) const { return chain->links[static_cast<size_t>(i)]->GetComponent<PlayerLightLink>(); }
  Lightning_1* Line(int i) const {
    return chain->links[static_cast<size_t>(i)]->Find("Content")->GetComponent<Lightning_1>();
  }
  std::array<bool, 3> LinksOn() const {
    return {chain->links[0]->activeSelf(), chain->links[1]->activeSelf(), chain->links[2]->activeSelf()};
  }

  SceneObject* chainObject = nullptr;
  Weapon* weapon = nullptr;
  LightLinkPower* chain = nullptr;
};

struct LevelCase {
  int level;
  std::array<bool, 3> on;  // from links on, off, on
};

class LightLinkLevelTest : public LightLinkChainTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LightLinkLevelTest, LinkCountFollowsTheWeaponLevel) {
  // Starting with the middle link off makes both directions visible: level 2 has to switch link 1
  // on and link 2 off.
  chain->links[1]->SetActive(false);
  weapon->level = GetParam().level;
  // The capture must exist before the call, because the damage message is logged during it.
  LogCapture log;
  chain->PowerUpdateByLevel();
  EXPECT_EQ(LinksOn(), GetParam().on);
  EXPECT_EQ(Link(0)->damage, 7);
  EXPECT_TRUE(log.Contains("damage : 7"));
}

// Levels 3 and 4 expect the starting pattern back, while 1, 2 and 5 need at least one link to
// change.
INSTANTIATE_TEST_SUITE_P(Levels, LightLinkLevelTest,
                         ::testing::Values(LevelCase{1, {true, false, false}}, LevelCase{2, {true, true, false}},
                                           LevelCase{3, {true, false, true}}, LevelCase{4, {true, false, true}},
                                           LevelCase{5, {true, true, true}}));

TEST_F(LightLinkChainTest, OnlyTheFirstLinkHitsItsTargetOnceSwitchedOnAgain) {
  // The enemy is 3 units above the weapon, squared 9, so it is in reach until the test moves it.
  Enemy* enemy = ListedEnemy({4, 3, 0});
  ListedEnemy({4.6f, 0, 0});  // nearer, but off screen
  Frames(1);  // the links start: no search yet
  app.Advance(0.5f);
  EXPECT_EQ(enemy->health, 100);

  LogCapture log;
  // The links have started by now, and enabling them again after that is what begins the search.
  for (const Ref<SceneObject>& link : chain->links) {
    link->SetActive(false);
    link->SetActive(true);
  }
  app.Advance(0.25f);
  EXPECT_TRUE(log.Contains("start GetTheEnemyNearbyCor"));
  EXPECT_TRUE(log.Contains("---endTarget---Enemy_Crash(Clone)"));
  // All three links take the same target and draw to it, although just one of them will deal
  // damage. Three hitting links would leave the enemy at 79 instead of 93.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Link(i)->endTarget, enemy->gameObject());
    EXPECT_EQ(Line(i)->m_End, enemy->transform());
  }
  app.Advance(0.5f);
  EXPECT_EQ(enemy->health, 93);  // one hit of the weapon's damage, from the first link only
  EXPECT_TRUE(log.Contains("-- light damage---7"));
  EXPECT_EQ(CombatTally::DamageBy(static_cast<int>(WeaponType::LightLink)), 7);

  enemy->transform()->SetPosition({4, 5, 0});  // squared 25: beyond 17
  app.Advance(1.0f);
  EXPECT_FALSE(Link(0)->endTarget);
  // With no target the line's end goes back to the start point, so nothing is left pointing at the
  // lost enemy.
  EXPECT_EQ(Line(0)->m_End, Link(0)->lightLinkVfx.startPoint->transform());
}

struct SegmentCase {
  float length, segment;
  size_t points;
};

class LightningPointsTest : public LightLinkChainTest, public ::testing::WithParamInterface<SegmentCase> {};

TEST_P(LightningPointsTest, StepsOneSegmentAtATimeWithABoundedJitter) {
  const SegmentCase& c = GetParam();
  Line(0)->MaxSegmentLength = c.segment;
  const Vector3 start{1, 2, 0};
  const Vector3 end{1 + c.length, 2, 0};
  const std::vector<Vector3> points = Line(0)->BuildPoints(start, end);
  ASSERT_EQ(points.size(), c.points);
  // A segment length of zero or less yields no points, and front() and back() must not be called
  // on an empty vector.
  if (c.points == 0) return;
  EXPECT_EQ(points.front(), start);
  EXPECT_EQ(points.back(), end);
  // Each axis may stray by two thirds of a segment, so by 2 units for a segment of 3, plus a
  // little for rounding.
  const float jitter = c.segment * 2 / 3 + 1e-4f;
  // The two end points are skipped because they must match exactly. For length 10 and segment 3
  // the inner points lie around x 4, 7 and 10, between 1 and 11.
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const Vector3 onLine{start.x + c.segment * static_cast<float>(i), start.y, start.z};
    EXPECT_LE(std::fabs(points[i].x - onLine.x), jitter);
    EXPECT_LE(std::fabs(points[i].y - onLine.y), jitter);
    EXPECT_LE(std::fabs(points[i].z - onLine.z), jitter);
  }
}

// The count is the number of whole segments plus both ends: 10 / 3 gives 3 + 2 = 5, 6.5 / 2 gives
// 3 + 2 = 5, and 2 / 3 gives 0 + 2 = 2.
INSTANTIATE_TEST_SUITE_P(Cases, LightningPointsTest,
                         ::testing::Values(SegmentCase{10, 3, 5}, SegmentCase{6.5f, 2, 5}, SegmentCase{2, 3, 2},
                                           SegmentCase{10, 0, 0}, SegmentCase{10, -1, 0}));

TEST_F(LightLinkChainTest, LineEffectRedrawsToTheFallbackEndWithARandomTexture) {
  Lightning_1* line = Line(0);
  SceneObject* far = Make("Far");
  far->transform()->SetPosition({4, 4, 0});
  line->o_End = far->transform();
  line->m_Texture2D = {"bolt_a", "bolt_b"};
  app.Advance(0.1f);
  const std::vector<Vector3>& drawn = line->m_Line->positions();
  ASSERT_EQ(drawn.size(), 6u);  // 4 units in steps of 1
  EXPECT_EQ(drawn.back(), far->transform()->position());
  // The texture is picked at random on a redraw, so either name has to be accepted.
  const std::string texture = line->material->GetTexture("_MainTex");
  EXPECT_TRUE(texture == "bolt_a" || texture == "bolt_b");

  // A zero segment must clear the renderer, not leave the six points of the last redraw in place.
  line->MaxSegmentLength = 0;
  app.Advance(0.1f);
  EXPECT_TRUE(line->m_Line->positions().empty());
}

}  // namespace
}  // namespace ng::test
