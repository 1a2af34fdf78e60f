/*
 * Checks how UpGradeController::AppearanceUpdate colours a weapon for its kind and level. The
 * fixture replaces the configured colours with ones computed from kind and level, and builds
 * weapons holding just the child paths a case names. The tests then compare the materials, or the
 * ends of a line renderer, with the computed colour. They also check what must stay untouched: the
 * template a weapon was copied from, the other colour property, and weapons of kinds without
 * coloured parts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/config_data_service_fixture.h"
#include "flow/game_statics.h"
#include "hangar/up_grade_controller.h"
#include "platform/core/app.h"
#include "platform/core/objects.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"

namespace ng::test {
namespace {

// A child path below the weapon and the material property that should receive the level colour
// there.
struct ColouredPart {
  std::string path;
  std::string property;
};

struct KindCase {
  WeaponType kind;
  std::vector<ColouredPart> parts;
};

// Builds six paths numbered 1 to 6. The magnet call gives "Magnet/Magnets/MagnetPoint1/Magnet"
// first; with twice set the number is repeated, as in
// "Content/Snow/SnowCentrePoint1/SnowPoint1/Snow".
std::vector<ColouredPart> Numbered(const std::string& before, const std::string& between, const std::string& after,
                                   bool twice) {
  std::vector<ColouredPart> parts;
  for (int i = 1; i <= 6; ++i) {
    const std::string n = std::to_string(i);
    parts.push_back({before + n + between + (twice ? n : "") + after, "_EmissionColor"});
  }
  return parts;
}

// Level colours: level L of kind k is (k / 10, L / 10, 0.5, 1).
class AppearanceUpdateTest : public ConfigDataServiceTest {
 protected:
  App app{AppConfig{.seed = 7}};
  Ref<UpGradeController> upgrades;

  void SetUp() override {
    ResetGameStatics();
    ConfigDataServiceTest::SetUp();
    // The base set-up has to come first, since this loop edits the weapon configuration. Level L
    // lands at index L - 1, so level 3 is the third colour.
    for (EnemyWeapon& w : RW::ConfigWp->ConfigList) {
      w.colorList.clear();
      for (int level = 1; level <= 5; ++level)
        w.colorList.push_back(Colour(w.weaponType, level));
    }
    upgrades = SceneManager::activeScene()->CreateObject("UpGradeController")->AddComponent<UpGradeController>();
  }
  void TearDown() override {
    ResetGameStatics();
    ConfigDataServiceTest::TearDown();
  }

  // Red depends on the kind and green on the level, so a colour taken from the wrong list or the
  // wrong entry is told apart. Level 3 has green 0.3.
  static Color Colour(WeaponType kind, int level) {
    return {static_cast<float>(kind) / 10, static_cast<float>(level) / 10, 0.5f, 1};
  }

  // A weapon template with a renderer at each of `parts`' paths.
  static SceneObject* WeaponWith(const std::vector<ColouredPart>& parts) {
    SceneObject* weapon = SceneManager::activeScene()->CreateTemplate("Weapon");
    for (const ColouredPart& part : parts) {
      SceneObject* at = weapon;
      size_t start = 0;
      // The last name has no slash after it, so slash is clamped to the path's length and start
      // ends one past it. For "Engine", of length 6, start becomes 7 and the loop stops after one
      // name.
      while (start <= part.path.size()) {
        const size_t slash = std::min(part.path.find('/', start), part.path.size());
        const std::string name = part.path.substr(start, slash - start);
        // Existing children are reused, so "Engine" and "Engine/EngineRight/Conmponent" share one
        // Engine object, as the lookup by path needs.
        SceneObject* next = at->Find(name);
        at = next ? next : at->CreateChild(name);
        start = slash + 1;
      }
      if (!at->GetComponent<MeshRenderer>()) at->AddComponent<MeshRenderer>();
    }
    return weapon;
  }

  static Material& MaterialAt(SceneObject* weapon, const std::string& path) {
    return weapon->Find(path)->GetComponent<MeshRenderer>()->material();
  }
};

// The spelling counts, because parts are found by path: the left child is "BulletComponent", the
// right one "BulletComponents". The centre takes _Color and the two sides _EmissionColor.
const std::vector<ColouredPart> kShortLazerParts = {{"Bullet/BulletCentre", "_Color"},
                                                    {"Bullet/ComponentLeft/BulletComponent", "_EmissionColor"},
                                                    {"Bullet/ComponentRight/BulletComponents", "_EmissionColor"}};

class KindColours : public AppearanceUpdateTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindColours, EveryListedPartTakesTheLevelColourInItsOwnMaterial) {
  const KindCase& c = GetParam();
  SceneObject* original = WeaponWith(c.parts);
  // The update is applied to a copy, so the template can be examined afterwards for colours that
  // leaked through a shared material.
  SceneObject* weapon = Instantiate(original);
  upgrades->AppearanceUpdate(weapon, c.kind, 3);

  for (const ColouredPart& part : c.parts) {
    SCOPED_TRACE(part.path);
    const Material& own = MaterialAt(weapon, part.path);
    EXPECT_EQ(own.GetColor(part.property), Colour(c.kind, 3));
    // The property that is not listed must be absent altogether, which catches an update that sets
    // both.
    for (const char* other : {"_Color", "_EmissionColor"}) {
      if (other != part.property) {
        EXPECT_FALSE(own.HasProperty(other)) << other;
      }
    }
    // The template keeps its looks.
    EXPECT_FALSE(original->Find(part.path)->GetComponent<MeshRenderer>()->sharedMaterial()->HasProperty(part.property));
  }
}

INSTANTIATE_TEST_SUITE_P(
    AppearanceUpdateTest, KindColours,
    ::testing::Values(
        KindCase{WeaponType::ShortLazer, kShortLazerParts},
        KindCase{WeaponType::SpeedUp,
                 {{"Engine", "_EmissionColor"},
                  {"Engine/EngineRight/Conmponent", "_EmissionColor"},
                  {"Engine/EngineLeft/Conmponent", "_EmissionColor"}}},
        KindCase{WeaponType::CoinCollection, Numbered("Magnet/Magnets/MagnetPoint", "/Magnet", "", false)},
        KindCase{WeaponType::SnowSlow, Numbered("Content/Snow/SnowCentrePoint", "/SnowPoint", "/Snow", true)}));

TEST_F(AppearanceUpdateTest, ALightLinksArcFadesOutInTheLevelColour) {
  SceneObject* weapon = WeaponWith({{"Lightning/LightningBase", "_EmissionColor"}});
  SceneObject* arc = weapon->CreateChild("LightRay");
  auto* stroke = arc->AddComponent<LineRenderer>();
  // The arc is inactive when the update runs, so the stroke must be found and coloured even while
  // hidden. Both ends take the level colour; alpha goes from 1 at the start to 0 at the end.
  arc->SetActive(false);
  upgrades->AppearanceUpdate(weapon, WeaponType::LightLink, 2);

  const Color c = Colour(WeaponType::LightLink, 2);
  EXPECT_EQ(MaterialAt(weapon, "Lightning/LightningBase").GetColor("_EmissionColor"), c);
  EXPECT_EQ(stroke->startColor, Color(c.r, c.g, c.b, 1));
  EXPECT_EQ(stroke->endColor, Color(c.r, c.g, c.b, 0));
}

TEST_F(AppearanceUpdateTest, KindsWithoutPartsAndUnknownKindsChangeNothing) {
  SceneObject* weapon = WeaponWith(kShortLazerParts);
  // The weapon has the parts of a ShortLazer, so treating one of these kinds as that one would
  // leave a mark. The values -1 and 10 stand for no known kind and must be ignored without
  // failing.
  for (int kind : {static_cast<int>(WeaponType::Swirling), static_cast<int>(WeaponType::Ray), -1, 10}) {
    SCOPED_TRACE(kind);
    upgrades->AppearanceUpdate(weapon, static_cast<WeaponType>(kind), 1);
    for (const ColouredPart& part : kShortLazerParts)
      EXPECT_FALSE(MaterialAt(weapon, part.path).HasProperty(part.property)) << part.path;
  }
}

}  // namespace
}  // namespace ng::test
