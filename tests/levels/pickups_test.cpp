/*
 * Tests pickups from both ends: what a collected bonus does to the craft's guns, ray and sound,
 * and when and where the level controller drops bonuses and planet groups. The first fixture
 * builds only a craft and a sound object, lays one bonus at a time on the craft, then reads the
 * guns, the beam layers and the audio history. The second advances game time over the battle scene
 * and finds what was spawned by scanning the scene for copies of its templates. The expected times
 * and counts there all follow from the intervals its SetUp hands to the level controller.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "combat/player_moving.h"
#include "combat/player_ray.h"
#include "combat/player_shooting.h"
#include "flow/game_statics.h"
#include "frontend/sound_manager.h"
#include "levels/bonus.h"
#include "levels/level_controller.h"
#include "levels/level_scene_fixture.h"
#include "levels/planets_parent.h"
#include "platform/core/objects.h"
#include "platform/io/stored_settings.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

// The craft with its guns and its ray's beam layers, and a sound manager
// whose clips are named after the sounds asked for.
class BonusTest : public EngineTest {
 protected:
  TempFolder dir;
  PlayerShooting* guns = nullptr;
  SceneObject* ray = nullptr;
  AudioSource* effects = nullptr;

  void SetUp() override {
    ResetGameStatics();
    ASSERT_TRUE(StoredSettings::Open(dir / "settings.sqlite"));
    SceneObject* sound = Make("SoundManager");
    effects = sound->AddComponent<AudioSource>();
    auto* manager = sound->AddComponent<SoundManager>();
    manager->bonus = AudioClip::Make("powerUp", 0.2f);
    manager->ray = AudioClip::Make("ray", 0.2f);

    SceneObject* craft = Make("Player");
    craft->SetTag("Player");
    craft->AddComponent<Player>();
    craft->AddComponent<CircleCollider2D>();
    // The craft carries the body for the contact; the bonus made in Collect has a collider only.
    craft->AddComponent<Rigidbody2D>();
    guns = craft->AddComponent<PlayerShooting>();
    ray = craft->CreateChild("PlayerRay");
    PlayerRay* beam = ray->AddComponent<PlayerRay>();
    beam->rayVfx = {ray->CreateChild("Stage2"), ray->CreateChild("Stage3"), ray->CreateChild("Stage4")};
    // The ray starts switched off. Stages can still be read then, because it asks for each layer's
    // own flag and not for its state in the hierarchy.
    ray->SetActive(false);
    guns->guns.PlayerRay = ray;
  }

  // Runs before the members are destroyed, so the settings database is closed while `dir` still
  // exists.
  void TearDown() override {
    ResetGameStatics();
    StoredSettings::Close();
  }


  // Drops a bonus on the craft and lets the contact happen; true if it is gone.
  bool Collect(BonusType type) {
    SceneObject* bonus = Make("Bonus");
    bonus->AddComponent<Bonus>()->bonusType = type;
    bonus->AddComponent<CircleCollider2D>();
    // The reference turns null once the object is destroyed, which tells a taken bonus from one
    // still lying there; the raw pointer could not show that.
    Ref<SceneObject> held = bonus;
    Frames(3);
    return !held;
  }

  // Effects played since the last call, in order.
  std::vector<std::string> Played() {
    std::vector<std::string> names;
    const std::vector<AudioEvent>& history = effects->history();
    for (; heard < history.size(); ++heard)
      if (history[heard].kind == AudioEventKind::PlayOneShot) names.push_back(history[heard].clip);
    return names;
  }
  // Index of the first history entry not yet reported. It survives between calls, so a sound is
  // returned once and each pickup can be checked on its own.
  size_t heard = 0;

  // One flag per beam layer. Power 2 is expected to give true, false, false, and power 4 all
  // three.
  std::vector<bool> Stages() const {
    return {ray->Find("Stage2")->activeSelf(), ray->Find("Stage3")->activeSelf(), ray->Find("Stage4")->activeSelf()};
  }
};

// Only the first of the three pickups changes the power, from 3 to 4. The other two meet the
// maximum of 4, yet are still consumed and still heard.
TEST_F(BonusTest, LevelUpsRaiseThePowerToItsMaximumAndAlwaysSound) {
  guns->weaponPower = 3;
  guns->maxweaponPower = 4;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Collect(BonusType::levelup));
    EXPECT_EQ(guns->weaponPower, 4);
    EXPECT_EQ(Played(), std::vector<std::string>{"powerUp"});
  }
  EXPECT_EQ(Stages(), (std::vector<bool>{true, true, true})) << "the ray shows the new power";
  EXPECT_EQ(guns->activeShootingMode, ActiveShootingMode::Short_Lazer);
}

TEST_F(BonusTest, WeaponBonusesSwitchTheModeAndOnlyTheRayPlaysRay) {
  struct {
    BonusType type;
    ActiveShootingMode mode;
    const char* sound;
  } cases[] = {
      {BonusType::short_Lazer, ActiveShootingMode::Short_Lazer, "powerUp"},
      {BonusType::rocket, ActiveShootingMode::Rocket, "powerUp"},
      {BonusType::swirling, ActiveShootingMode::Swirling, "powerUp"},
      {BonusType::ray, ActiveShootingMode::Ray, "ray"},
  };
  guns->weaponPower = 2;
  for (const auto& c : cases) {
    // Three cases share the "powerUp" sound, so the type's number is appended to tell their traces
    // apart.
    SCOPED_TRACE(c.sound + std::to_string(static_cast<int>(c.type)));
    // Set back to a mode that no case expects, so each pass proves a real switch and not one left
    // over from the case before.
    guns->activeShootingMode = ActiveShootingMode::SnowSlow;
    EXPECT_TRUE(Collect(c.type));
    EXPECT_EQ(guns->activeShootingMode, c.mode);
    EXPECT_EQ(Played(), std::vector<std::string>{c.sound});
    EXPECT_EQ(guns->weaponPower, 2);
  }
  EXPECT_EQ(Stages(), (std::vector<bool>{true, false, false})) << "the ray bonus refreshes the beam";
}

TEST_F(BonusTest, OnlyTheCraftTakesABonus) {
  // The craft keeps its components and its place and loses just the tag, so the refusal can only
  // come from the tag. The power of 1 below is the starting value, as this test never sets it.
  Player::instance->gameObject()->SetTag("Untagged");
  EXPECT_FALSE(Collect(BonusType::levelup));
  EXPECT_EQ(guns->weaponPower, 1);
  EXPECT_TRUE(Played().empty());
}

// The level controller's spawners over the small battle scene, with a main
// camera (view x -4.5..4.5, top edge y 8) and a steered craft (borders
// x -3..3), and pickup templates without movers, so copies stay where they
// were placed.
class PickupSpawnerTest : public LevelSceneTest {
 protected:
  static constexpr float kTop = 8;

  void SetUp() override {
    LevelSceneTest::SetUp();
    SceneObject* camera = Make("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<Camera>();
    BuildScene();
    craft->gameObject()->AddComponent<PlayerMoving>();

    // Half heights as placed: 1 (circle 0.5, scale 2), 0.6 (box 1, scale 1.2),
    // 0.4 (no collider, scale 0.8) and 0.25 (circle).
    SceneObject* levelUp = Pickup("LevelUp");
    levelUp->AddComponent<CircleCollider2D>()->radius = 0.5f;
    levelUp->transform()->SetLocalScale({2, 2, 1});
    // Tilted on purpose: a copy that kept its template's angle would fail the "no rotation" check.
    levelUp->transform()->SetEulerAngles({0, 0, 30});
    SceneObject* box = Pickup("Box");
    box->AddComponent<BoxCollider2D>();
    box->transform()->SetLocalScale({1, 1.2f, 1});
    SceneObject* bare = Pickup("Bare");
    bare->transform()->SetLocalScale({0.8f, 0.8f, 1});
    SceneObject* round = Pickup("Round");
    round->AddComponent<CircleCollider2D>()->radius = 0.25f;
    // One level-up every 14 s, and one of the three weapon bonuses every 20 s.
    level->bonuses = {levelUp, {box, bare, round}, 14, 20};

    std::vector<Ref<SceneObject>> planets;
    for (int i = 0; i < 3; ++i) {
      SceneObject* group = scene()->CreateTemplate("Planets" + std::to_string(i));
      group->AddComponent<Planets_Parent>();
      // The x position equals the digit in the group's name, so a test can work out where a copy
      // belongs from its name alone.
      group->transform()->SetPosition({static_cast<float>(i), 11, 0});
      group->CreateChild("Planet");
      planets.emplace_back(group);
    }
    // Copies get speed -0.5 and follow each other 25 s apart. The first one does not wait that
    // long: it is due after 10 s.
    level->backgroundPlanets = {planets, -0.5f, 25};
    Frames(1);
  }

  SceneObject* Pickup(const std::string& name) { return scene()->CreateTemplate(name); }

  // Live copies of the pickup or planet templates, by template name.
  static std::map<std::string, std::vector<SceneObject*>> Copies() {
    std::map<std::string, std::vector<SceneObject*>> copies;
    ForEachSceneObject([&](SceneObject& o) {
      const std::string& name = o.name();
      const size_t clone = name.find("(Clone)");
      // Leaves out the templates themselves, whatever is inactive and anything with a parent, so a
      // planet group counts once, through its root.
      if (clone == std::string::npos || !o.activeInHierarchy() || o.parent()) return;
      const std::string base = name.substr(0, clone);
      if (base == "LevelUp" || base == "Box" || base == "Bare" || base == "Round" || base.starts_with("Planets"))
        copies[base].push_back(&o);
    });
    return copies;
  }

  static size_t Count(const std::string& name) {
    const auto copies = Copies();
    const auto it = copies.find(name);
    return it == copies.end() ? 0 : it->second.size();
  }

  static size_t WeaponBonuses() { return Count("Box") + Count("Bare") + Count("Round"); }

  static size_t Planets() {
    size_t n = 0;
    for (const auto& [name, list] : Copies()) n += name.starts_with("Planets") ? list.size() : 0;
    return n;
  }

  void Seconds(float s) { app.Advance(s); }
};

TEST_F(PickupSpawnerTest, BonusesComeOnTimeAcrossTheBordersJustAboveTheView) {
  level->StartPickupSpawners();
  Seconds(13.9f);
  EXPECT_EQ(Count("LevelUp"), 0u);
  Seconds(0.2f);
  EXPECT_EQ(Count("LevelUp"), 1u);
  EXPECT_EQ(WeaponBonuses(), 0u);
  Seconds(6);  // 20.1 s
  EXPECT_EQ(WeaponBonuses(), 1u);
  Seconds(8);  // 28.1 s
  EXPECT_EQ(Count("LevelUp"), 2u);

  Seconds(300);
  // Added to the view's top edge at 8, these put the centres at y 9, 8.6, 8.4 and 8.25, each
  // pickup's lower edge just touching the view.
  const std::map<std::string, float> halfHeights = {{"LevelUp", 1}, {"Box", 0.6f}, {"Bare", 0.4f}, {"Round", 0.25f}};
  // Both start outside the borders, on the wrong side, so the first copy replaces them.
  float minX = 10, maxX = -10;
  for (const auto& [name, list] : Copies()) {
    if (name.starts_with("Planets")) continue;
    for (SceneObject* copy : list) {
      SCOPED_TRACE(name);
      const Vector3 at = copy->transform()->position();
      EXPECT_FLOAT_EQ(at.y, kTop + halfHeights.at(name));
      EXPECT_GE(at.x, -3.0f);
      EXPECT_LE(at.x, 3.0f);
      EXPECT_NEAR(copy->transform()->eulerAngles().z, 0, 1e-3f) << "no rotation";
      minX = std::min(minX, at.x);
      maxX = std::max(maxX, at.x);
    }
  }
  // The 23rd level-up is due at 322 s and the next at 336 s; the 16th weapon bonus at 320 s and
  // the next at 340 s. Small timing drift cannot change either count.
  EXPECT_EQ(Count("LevelUp"), 23u);  // every 14 s for 328.1 s
  EXPECT_EQ(WeaponBonuses(), 16u);   // every 20 s
  EXPECT_GT(maxX - minX, 3.0f) << "spread across the borders";
}

TEST_F(PickupSpawnerTest, EachWeaponBonusAndPlanetComesOncePerRound) {
  level->StartPickupSpawners();
  std::vector<std::string> bonusOrder, planetOrder;
  std::map<std::string, size_t> seen;
  // Planets at 10, 35, 60, ... s; weapon bonuses at 20, 40, 60, ... s.
  for (int step = 0; step < 120 * 5; ++step) {
    Seconds(0.5f);
    for (const auto& [name, list] : Copies()) {
      if (list.size() == seen[name]) continue;
      seen[name] = list.size();
      (name.starts_with("Planets") ? planetOrder : bonusOrder).push_back(name);
    }
  }
  // The twelfth group comes at 10 + 25 * 11 = 285 s; a thirteenth would need 310 s.
  ASSERT_EQ(planetOrder.size(), 12u);  // 300 s: at 10 + 25k
  ASSERT_GE(bonusOrder.size(), 12u);
  for (const auto* order : {&planetOrder, &bonusOrder}) {
    std::vector<std::string> sent = *order;
    // Level-ups arrive on their own 14 s clock in between and would shift the groups of three.
    if (order == &bonusOrder) std::erase(sent, "LevelUp");
    // Only full rounds are compared; one or two names left at the end are ignored.
    for (size_t round = 0; round + 3 <= sent.size(); round += 3) {
      const std::set<std::string> names(sent.begin() + round, sent.begin() + round + 3);
      EXPECT_EQ(names.size(), 3u) << "round " << round / 3 << " repeats one";
    }
  }
  for (const auto& [name, list] : Copies()) {
    if (!name.starts_with("Planets")) continue;
    const float x = static_cast<float>(name.back() - '0');
    for (SceneObject* copy : list) {
      EXPECT_FLOAT_EQ(copy->transform()->position().x, x) << "at its template's place";
      EXPECT_FLOAT_EQ(copy->GetComponent<Planets_Parent>()->speed, -0.5f);
    }
  }
}

// Looks just before and just after both due times, 10 s and 10 + 25 = 35 s.
TEST_F(PickupSpawnerTest, TheFirstPlanetComesTenSecondsIn) {
  level->StartPickupSpawners();
  Seconds(9.9f);
  EXPECT_EQ(Planets(), 0u);
  Seconds(0.2f);
  EXPECT_EQ(Planets(), 1u);
  Seconds(24.8f);
  EXPECT_EQ(Planets(), 1u);
  Seconds(0.2f);
  EXPECT_EQ(Planets(), 2u);
}

TEST_F(PickupSpawnerTest, SpawnersRunFromTheCraftsEntryUntilTheBattleEnds) {
  game->PlayerOnGameStart();
  // The entry takes 3 s and the spawners start after it, so the first level-up is due at 17 s,
  // between the looks at 16.9 s and 17.1 s.
  Seconds(3 + 13.9f);
  EXPECT_EQ(Count("LevelUp"), 0u) << "counted from the end of the entry";
  Seconds(0.2f);
  EXPECT_EQ(Count("LevelUp"), 1u);

  const std::pair<const char*, std::function<void(GameController&)>> ends[] = {
      {"win", [](GameController& g) { g.GameWin(); }},
      {"loss", [](GameController& g) { g.GameOver(); }},
      {"hangar", [](GameController& g) { g.OpenUpGradeMenu(); }},
  };
  for (const auto& [name, end] : ends) {
    SCOPED_TRACE(name);
    // Just longer than the slowest first arrival, the weapon bonus at 20 s. From the second pass
    // on this leaves no room for another 3 s entry, so the spawners have to start right after
    // CloseMenuPanel.
    Seconds(21);
    EXPECT_GE(Count("LevelUp"), 1u);
    EXPECT_GE(WeaponBonuses(), 1u);
    EXPECT_GE(Planets(), 1u);
    end(*game);
    Frames(1);
    EXPECT_TRUE(Copies().empty()) << "the field is cleared";
    // Longer than all three intervals, so a spawner still running would have dropped something by
    // now.
    Seconds(60);
    EXPECT_TRUE(Copies().empty()) << "nothing comes between battles";

    // The next battle straight from the result panel.
    game->gameIsActive = true;
    game->CloseMenuPanel();
  }
}

}  // namespace
}  // namespace ng::test
