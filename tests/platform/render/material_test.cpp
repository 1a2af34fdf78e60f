/*
 * Checks materials as named property stores and the way renderers share them. A material answers
 * reads of unset properties with a sentinel and carries a revision number that moves with its
 * contents. Renderers hold a shared material until material() is called on them, which gives that
 * renderer one of its own; the tests set a colour through one holder and then read it through the
 * others to see how far the change reaches.
 */
#include "platform/render/material.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

TEST(MaterialTest, PropertiesKeywordsAndMissingReads) {
  Material m("Enemy");
  m.SetColor("_EmissionColor", {1, 0, 0, 1});
  m.SetColor("_EmissionColor", {0, 1, 0, 1});
  m.SetFloat("_Rotation", 30);
  m.SetVector("_Area", {-1, -2, 1, 2});
  m.SetTexture("_MainTex", "bolt_2");
  // Without a name the colour goes to "_Color", which the color() check below relies on.
  m.SetColor({0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(m.GetColor("_EmissionColor"), Color(0, 1, 0, 1));
  EXPECT_EQ(m.GetFloat("_Rotation"), 30);
  EXPECT_EQ(m.GetVector("_Area"), Vector4(-1, -2, 1, 2));
  EXPECT_EQ(m.GetTexture("_MainTex"), "bolt_2");
  EXPECT_EQ(m.color(), m.GetColor("_Color"));
  for (const char* p : {"_EmissionColor", "_Rotation", "_Area", "_MainTex", "_Color"}) EXPECT_TRUE(m.HasProperty(p)) << p;

  // Enabled twice, yet one disable turns it off: keywords are a set, not a count.
  m.EnableKeyword("_FLICKER_ON");
  m.EnableKeyword("_FLICKER_ON");
  EXPECT_TRUE(m.IsKeywordEnabled("_FLICKER_ON"));
  m.DisableKeyword("_FLICKER_ON");
  EXPECT_FALSE(m.IsKeywordEnabled("_FLICKER_ON"));

  // Reading what was never set is a scene mistake: it says so and gives the sentinel.
  LogCapture log;
  EXPECT_FALSE(m.HasProperty("_TintColor"));
  EXPECT_EQ(m.GetColor("_TintColor"), Color::clear());
  EXPECT_EQ(m.GetFloat("_Emission"), 0);
  EXPECT_EQ(m.GetVector("_Clip"), Vector4());
  EXPECT_EQ(m.GetTexture("_Noise"), "");
  // Four reads gave a sentinel but there are three lines, so not every kind of missing read is
  // reported.
  EXPECT_EQ(log.lines().size(), 3u);
  EXPECT_TRUE(log.Contains("Material 'Enemy' doesn't have a color property '_TintColor'"));
}

// A revision can stand for a material's contents: if the number is unchanged, so are they. This
// needs numbers that differ between separately made materials and do not come back after a later
// change.
TEST(MaterialTest, RevisionTellsEveryChangeAndNoTwoMaterialsApart) {
  Material a("A"), b("B");
  EXPECT_NE(a.revision(), b.revision());
  // Holds the starting revision and that of each change so far, so a number that returns later is
  // caught too, not just one that fails to move.
  std::vector<uint64_t> seen{a.revision()};
  const std::function<void(Material&)> changes[] = {
      [](Material& m) { m.SetColor("_Color", Color::red()); },
      [](Material& m) { m.SetColor("_Color", Color::red()); },  // set again, same value: still a change
      [](Material& m) { m.SetFloat("_Rotation", 1); },
      [](Material& m) { m.SetVector("_Area", {0, 0, 1, 1}); },
      [](Material& m) { m.SetTexture("_MainTex", "bolt"); },
      [](Material& m) { m.EnableKeyword("_FLICKER_ON"); },
      [](Material& m) { m.DisableKeyword("_FLICKER_ON"); },
  };
  for (const auto& change : changes) {
    change(a);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), a.revision()), 0);
    seen.push_back(a.revision());
  }
  // Asking changes nothing; a copy has the same contents, so the same revision.
  const uint64_t now = a.revision();
  a.GetColor("_Color");
  // The last entry of the table switched this keyword off, so the call has nothing to change and
  // must not move the revision.
  a.DisableKeyword("_FLICKER_ON");  // already off
  EXPECT_EQ(a.revision(), now);
  const Material copy = a;
  EXPECT_EQ(copy.revision(), now);
}

class RendererMaterialTest : public EngineTest {};

TEST_F(RendererMaterialTest, TintingACopyLeavesTheTemplateAndOtherCopiesAlone) {
  SceneObject* tmpl = scene()->CreateTemplate("Crash");
  auto* body = tmpl->AddComponent<MeshRenderer>();
  // Set before the copies are made, so both start out with a white template material.
  body->material().SetColor("_EmissionColor", Color::white());
  tmpl->CreateChild("Glow")->AddComponent<MeshRenderer>()->material().SetColor("_Emission", Color::white());

  SceneObject* red = Instantiate(tmpl);
  SceneObject* plain = Instantiate(tmpl);
  // Until tinted, copies draw the template's material.
  EXPECT_EQ(plain->GetComponent<MeshRenderer>()->sharedMaterial(), body->sharedMaterial());

  // material() separates red from the template first, so the new colour lands on red's own
  // material. The child "Glow" has its own renderer and is separated by its own call.
  red->GetComponent<MeshRenderer>()->material().SetColor("_EmissionColor", Color::red());
  red->Find("Glow")->GetComponent<MeshRenderer>()->material().SetColor("_Emission", Color::red());
  EXPECT_EQ(red->GetComponent<MeshRenderer>()->sharedMaterial()->GetColor("_EmissionColor"), Color::red());
  EXPECT_EQ(body->material().GetColor("_EmissionColor"), Color::white());
  EXPECT_EQ(tmpl->Find("Glow")->GetComponent<MeshRenderer>()->material().GetColor("_Emission"), Color::white());
  EXPECT_EQ(plain->GetComponent<MeshRenderer>()->material().GetColor("_EmissionColor"), Color::white());

  // A copy of the tinted copy starts with its tint.
  SceneObject* again = Instantiate(red);
  EXPECT_EQ(again->GetComponent<MeshRenderer>()->material().GetColor("_EmissionColor"), Color::red());
}

TEST_F(RendererMaterialTest, ASharedMaterialReachesEveryRendererUsingIt) {
  auto clip = std::make_shared<Material>("PanelClip");
  auto* a = Make("WeaponA")->AddComponent<SpriteRenderer>();
  auto* b = Make("WeaponB")->AddComponent<SpriteRenderer>();
  a->SetSharedMaterial(clip);
  b->SetSharedMaterial(clip);
  // Changed after both renderers took it: they hold the same object, not a snapshot, so the change
  // shows through them.
  clip->SetVector("_Area", {-2, -3, 2, 3});
  EXPECT_EQ(a->sharedMaterial()->GetVector("_Area"), Vector4(-2, -3, 2, 3));
  EXPECT_EQ(b->sharedMaterial().get(), clip.get());

  // Taking an own material detaches only that renderer.
  a->material().SetVector("_Area", {0, 0, 1, 1});
  EXPECT_EQ(clip->GetVector("_Area"), Vector4(-2, -3, 2, 3));
  EXPECT_NE(a->sharedMaterial().get(), clip.get());
}

TEST_F(RendererMaterialTest, VisibleWhenEnabledOnAnActiveObject) {
  SceneObject* o = Make("Sprite");
  auto* r = o->AddComponent<SpriteRenderer>();
  EXPECT_TRUE(r->isVisible());
  r->SetEnabled(false);
  EXPECT_FALSE(r->isVisible());
  r->SetEnabled(true);
  o->SetActive(false);
  EXPECT_FALSE(r->isVisible());
  // An object made as a template does not count as active, so its enabled renderer stays
  // invisible.
  EXPECT_FALSE(scene()->CreateTemplate("T")->AddComponent<MeshRenderer>()->isVisible());
}

}  // namespace
}  // namespace ng::test
