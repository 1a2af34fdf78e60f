// The locked tiles at the end of the weapon panel read their labels in the stored language.
#include "frontend/weaponlocked.h"

#include <gtest/gtest.h>

#include "data/stored_keys.h"
#include "platform/io/stored_settings.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

class WeaponlockedTest : public EngineTest {
 protected:
  TempFolder dir;
  void SetUp() override { ASSERT_TRUE(StoredSettings::Open(dir / "settings.sqlite")); }
  void TearDown() override { StoredSettings::Close(); }

  // Adds a child label with a placeholder text, which shows later whether the tile's label was
  // written.
  static Text* Label(SceneObject* tile, const char* name) {
    Text* t = tile->CreateChild(name)->AddComponent<Text>();
    t->text = "scene";
    return t;
  }
};

TEST_F(WeaponlockedTest, EachTileIsLabelledBeforeTheFirstFrame) {
  struct Case {
    const char* language;
    const char* locked;
    const char* comingSoon;
  };
  // "fr" is neither of the two languages with labels, so both texts must keep the placeholder
  // "scene".
  for (const Case& c : {Case{"cns", "未解锁", "敬请期待"}, Case{"en", "Locked", "Coming soon"},
                        Case{"fr", "scene", "scene"}}) {
    SCOPED_TRACE(c.language);
    // The language has to be stored before the frame below, in which the labels are written.
    StoredSettings::SetString(StoredKeys::kLanguage, c.language);
    SceneObject* panel = Make("Locked");
    Weaponlocked* locked = panel->AddComponent<Weaponlocked>();
    std::vector<std::pair<Text*, Text*>> labels;
    // The tiles are assigned after the component was added, which is early enough because it reads
    // them no sooner than the next frame. Every tile gets both labels, so a tile left out would
    // still say "scene".
    for (Ref<SceneObject>* tile : {&locked->L1, &locked->L2, &locked->L3}) {
      SceneObject* o = panel->CreateChild("L");
      *tile = o;
      labels.emplace_back(Label(o, "Text"), Label(o, "LVText"));
    }
    Frames(1);
    for (auto [text, lvText] : labels) {
      EXPECT_EQ(text->text, c.locked);
      EXPECT_EQ(lvText->text, c.comingSoon);
    }
  }
}

}  // namespace
}  // namespace ng::test
