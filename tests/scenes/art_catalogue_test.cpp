// The game's art catalogue against the battle scene: every sprite and mesh
// the scene names has an entry (UI images and the sprites the game swaps
// into them included), the weapon parts the level colours are written into
// draw in that colour, and the tints the game rules write show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "e2e/battle_scene_fixture.h"
#include "platform/core/objects.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/vector_art.h"
#include "platform/ui/image.h"
#include "scenes/art/art_catalogue.h"

namespace ng::test {
namespace {

// The art name a renderer draws, or "" for other renderers.
std::string ArtName(const Renderer& r) {
  if (const auto* s = dynamic_cast<const SpriteRenderer*>(&r)) return s->sprite;
  if (const auto* m = dynamic_cast<const MeshRenderer*>(&r)) return m->mesh;
  return "";
}

std::string PathOf(const SceneObject* o) {
  std::string path = o->name();
  for (const SceneObject* p = o->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

bool UsesRole(const VectorArt& art, ArtColorRole role) {
  for (const ArtShape& shape : art.shapes)
    if (shape.role == role) return true;
  return false;
}

void ExpectDrawsSomethingAndGlows(const VectorArt& art) {
  ASSERT_FALSE(art.shapes.empty());
  bool glows = false;
  for (const ArtShape& shape : art.shapes) {
    EXPECT_FALSE(shape.triangles.empty());
    EXPECT_EQ(shape.triangles.size() % 3, 0u);
    glows = glows || shape.glow;
  }
  EXPECT_TRUE(glows);
}

class ArtCatalogueTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    VectorArtRegistry::Clear();
    scenes::RegisterGameArt();
  }
  void TearDown() override {
    VectorArtRegistry::Clear();
    BattleSceneTest::TearDown();
  }

  // Every renderer of the scene's templates and objects, inactive ones included.
  std::vector<Renderer*> AllRenderers() {
    std::vector<Renderer*> out;
    auto collect = [&out](const SceneObject* o) {
      for (Renderer* r : o->GetComponentsInChildren<Renderer>(true)) out.push_back(r);
    };
    for (const auto& t : scene()->templates()) collect(t.get());
    for (const Ref<SceneObject>& root : scene()->RootsSnapshot())
      if (root) collect(root.get());
    return out;
  }

  // Every UI image of the scene's templates and objects, inactive ones included.
  std::vector<Image*> AllImages() {
    std::vector<Image*> out;
    auto collect = [&out](const SceneObject* o) {
      for (Image* i : o->GetComponentsInChildren<Image>(true)) out.push_back(i);
    };
    for (const auto& t : scene()->templates()) collect(t.get());
    for (const Ref<SceneObject>& root : scene()->RootsSnapshot())
      if (root) collect(root.get());
    return out;
  }

  // The sprites the game puts into UI images later: the other language's
  // titles and help pages, and the chosen ship mode's icon.
  static std::vector<std::string> SwappedInSprites() {
    const UICanvas* ui = UICanvas::Instance();
    const MenuIcons& icons = GameController::instance->menuShipIcons;
    return {ui->levelCns,
            ui->winCns,
            ui->loseCns,
            ui->loseEndlessCns,
            ui->help1Cns,
            ui->help2Cns,
            ui->levelEn,
            ui->winEn,
            ui->loseEn,
            ui->loseEndlessEn,
            ui->help1En,
            ui->help2En,
            icons.short_lazerMenuIconColor,
            icons.rocketMenuIconColor,
            icons.swirlingMenuIconColor,
            icons.rayMenuIconColor,
            icons.short_lazerMenuIconWhite,
            icons.rocketMenuIconWhite,
            icons.swirlingMenuIconWhite,
            icons.rayMenuIconWhite};
  }

  // Every sprite a UI image of the scene shows now or may show later.
  std::set<std::string> AllUiSprites() {
    std::set<std::string> named;
    for (const Image* image : AllImages())
      if (!image->sprite.empty()) named.insert(image->sprite);
    for (const std::string& name : SwappedInSprites()) named.insert(name);
    return named;
  }
};

TEST_F(ArtCatalogueTest, EverySpriteAndMeshOfTheSceneHasItsOwnEntry) {
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  std::set<std::string> named;
  for (Renderer* r : AllRenderers()) {
    const std::string name = ArtName(*r);
    if (name.empty()) continue;
    named.insert(name);
    EXPECT_TRUE(VectorArtRegistry::Find(name)) << PathOf(r->gameObject()) << " draws \"" << name << "\"";
  }
  // The scene's whole cast: craft, enemies, weapons, shots, pickups, backdrop, effects.
  EXPECT_GE(named.size(), 80u);
  for (const char* name : {"craft_one", "crash_heavy", "dance_circleloop", "lazer_gun_barrel", "gold_arrow_5",
                           "missile_5", "coin", "bonus_ray", "planet_ringed", "backdrop_nebula", "explosion_ring"})
    EXPECT_TRUE(named.count(name)) << name;
}

TEST_F(ArtCatalogueTest, EveryUiImageSpriteOfTheSceneHasItsOwnEntry) {
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  for (const Image* image : AllImages()) {
    if (image->sprite.empty()) continue;
    EXPECT_TRUE(VectorArtRegistry::Find(image->sprite))
        << PathOf(image->gameObject()) << " shows \"" << image->sprite << "\"";
  }
  for (const std::string& name : SwappedInSprites()) {
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(VectorArtRegistry::Find(name)) << "the game swaps in \"" << name << "\"";
  }
  const std::set<std::string> named = AllUiSprites();
  for (const char* name : {"panel", "popup", "button", "pad_arrow", "coin", "icon_ray_white", "icon_rocket_color",
                           "help1_cns", "help2_en", "bar_fill", "win_en", "lose_endless_cns"})
    EXPECT_TRUE(named.count(name)) << name;
}

// The UI drawer clips a sprite to its widget's rect, the art's unit square:
// anything beyond it would be cut off.
TEST_F(ArtCatalogueTest, UiArtStaysInsideItsWidgetRect) {
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  constexpr float kEdge = 0.5f + 1e-4f;
  for (const std::string& name : AllUiSprites()) {
    const VectorArt* art = VectorArtRegistry::Find(name);
    ASSERT_TRUE(art) << name;
    for (const ArtShape& shape : art->shapes)
      for (Vector2 p : shape.triangles)
        ASSERT_TRUE(std::abs(p.x) <= kEdge && std::abs(p.y) <= kEdge)
            << name << " reaches (" << p.x << ", " << p.y << ")";
  }
}

TEST_F(ArtCatalogueTest, EveryEntryDrawsSomethingAndGlows) {
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  for (Renderer* r : AllRenderers()) {
    const std::string name = ArtName(*r);
    const VectorArt* art = name.empty() ? nullptr : VectorArtRegistry::Find(name);
    if (!art) continue;
    SCOPED_TRACE(name);
    ExpectDrawsSomethingAndGlows(*art);
  }
  for (const std::string& name : AllUiSprites()) {
    const VectorArt* art = VectorArtRegistry::Find(name);
    if (!art) continue;
    SCOPED_TRACE(name);
    ExpectDrawsSomethingAndGlows(*art);
  }
}

// The colour rules write each weapon's level colour into named parts; those
// parts must draw in the material colour written, or the level never shows.
TEST_F(ArtCatalogueTest, WeaponPartsTheLevelColoursRecolourDrawInThatColour) {
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  constexpr Color kUnset{0.123f, 0.456f, 0.789f, 1};
  struct Property {
    const char* name;
    ArtColorRole role;
  };
  const Property properties[] = {{"_Color", ArtColorRole::MaterialColor}, {"_EmissionColor", ArtColorRole::Emission}};
  for (const WeaponPref& pref : WeaponController::Instance()->WeaponPrefs) {
    SceneObject* copy = Instantiate(pref.weapon.get());
    ASSERT_TRUE(copy);
    SCOPED_TRACE(copy->name());
    const std::vector<Renderer*> renderers = copy->GetComponentsInChildren<Renderer>(true);
    for (Renderer* r : renderers)
      for (const Property& p : properties) r->material().SetColor(p.name, kUnset);
    UpGradeController::Instance()->AppearanceUpdate(copy, pref.weaponType, 3);

    int recoloured = 0;
    for (Renderer* r : renderers) {
      const VectorArt* art = VectorArtRegistry::Find(ArtName(*r));
      for (const Property& p : properties) {
        if (r->material().GetColor(p.name) == kUnset) continue;
        ++recoloured;
        ASSERT_TRUE(art) << PathOf(r->gameObject());
        EXPECT_TRUE(UsesRole(*art, p.role)) << PathOf(r->gameObject()) << " ignores " << p.name;
      }
    }
    const bool levelled = pref.weaponType != WeaponType::Swirling && pref.weaponType != WeaponType::Ray;
    EXPECT_EQ(recoloured > 0, levelled);
  }
}

// A colour the game writes into a material reaches the drawn shapes: the
// wave colour of crash enemies, each dance kind's own colour, the enemy's
// colour on its explosion, the craft skin's colour, the level colour on a
// lazer barrel.
TEST_F(ArtCatalogueTest, TintsTheGameWritesColourTheArt) {
  struct Case {
    const char* art;
    const char* property;
  };
  const Case cases[] = {
      {"crash_dart", "_EmissionColor"},      {"crash_wedge", "_EmissionColor"},
      {"crash_heavy", "_EmissionColor"},     {"dance_2angle", "_EmissionColor"},
      {"dance_3angle", "_EmissionColor"},    {"dance_4darts", "_EmissionColor"},
      {"dance_5loop", "_EmissionColor"},     {"dance_cross", "_EmissionColor"},
      {"dance_circleloop", "_EmissionColor"}, {"explosion_ring", "_TintColor"},
      {"fragment_triangle", "_TintColor"},   {"craft_one", "_EmissionColor"},
      {"craft_two", "_EmissionColor"},       {"craft_three", "_EmissionColor"},
      {"lazer_gun_barrel", "_Color"},        {"rocket_pod_flank", "_Color"},
  };
  constexpr Color kTint{1, 0, 0.5f, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.art);
    const VectorArt* art = VectorArtRegistry::Find(c.art);
    ASSERT_TRUE(art);
    Material plain, tinted;
    for (const char* p : {"_Color", "_EmissionColor", "_TintColor"}) {
      plain.SetColor(p, Color::white());
      tinted.SetColor(p, Color::white());
    }
    tinted.SetColor(c.property, kTint);
    // The glowing shapes in the tint take its hue: no green, since the tint has none.
    int tintedGlows = 0;
    for (const ArtShape& shape : art->shapes) {
      const Color before = ShapeColor(shape, plain, Color::white());
      const Color after = ShapeColor(shape, tinted, Color::white());
      if (before == after || !shape.glow) continue;
      ++tintedGlows;
      EXPECT_EQ(after.g, 0);
    }
    EXPECT_GE(tintedGlows, 2);
  }
}

// The heavy crash enemy is the big one; every enemy is at least 0.6 wide.
TEST_F(ArtCatalogueTest, HeavyCrashEnemyIsTheWidestEnemy) {
  auto halfWidth = [](const char* name) {
    float w = 0;
    for (const ArtShape& shape : VectorArtRegistry::Find(name)->shapes)
      if (!shape.glow || shape.color.a > 0.5f)
        for (Vector2 p : shape.triangles) w = std::max(w, std::abs(p.x));
    return w;
  };
  for (const char* name : {"crash_dart", "crash_wedge", "dance_2angle", "dance_3angle", "dance_4darts", "dance_5loop",
                           "dance_cross", "dance_circleloop"}) {
    EXPECT_LT(halfWidth(name), halfWidth("crash_heavy")) << name;
    EXPECT_GE(halfWidth(name), 0.3f) << name;
  }
  EXPECT_LE(halfWidth("crash_heavy"), 0.7f);
}

}  // namespace
}  // namespace ng::test
