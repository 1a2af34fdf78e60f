// The sell popup: localised labels, and the message for a selection or none.
#include <gtest/gtest.h>

#include <string>

#include "data/stored_keys.h"
#include "flow/game_statics.h"
#include "frontend/sell_tip.h"
#include "hangar/up_grade_controller.h"
#include "platform/core/app.h"
#include "platform/io/stored_settings.h"
#include "platform/ui/rect_transform.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

class SellTipTest : public ::testing::Test {
 protected:
  TempFolder dir;
  App app{AppConfig{.seed = 7}};
  SceneObject* popup = nullptr;

  // The popup is switched off before SellTip is added, so the component first becomes active in
  // Open, after the language and the selection are set.
  void SetUp() override {
    ResetGameStatics();
    ASSERT_TRUE(StoredSettings::Open(dir / "settings.sqlite"));
    popup = SceneManager::activeScene()->CreateObject<RectTransform>("SellTip");
    for (const char* path : {"PopupPanel/BG_title/TitleText", "PopupPanel/PopupBg/Text", "CancleButton/Text",
                             "OKButton/Text"}) {
      SceneObject* at = popup;
      std::string rest = path;
      // Each pass takes one name off the front of the path and steps into that child, creating it
      // if absent. For "PopupPanel/PopupBg/Text" it reuses the PopupPanel made for the title,
      // creates PopupBg and leaves "Text" in rest for the label itself.
      for (size_t slash; (slash = rest.find('/')) != std::string::npos; rest = rest.substr(slash + 1))
        at = at->Find(rest.substr(0, slash)) ? at->Find(rest.substr(0, slash))
                                             : at->CreateChild<RectTransform>(rest.substr(0, slash));
      // The starting text differs from all the expected labels, so a label SellTip fails to write
      // shows up in the comparison.
      at->CreateChild<RectTransform>(rest)->AddComponent<Text>()->text = "scene";
    }
    popup->SetActive(false);
    popup->AddComponent<SellTip>();
  }
  // Runs before the members are destroyed, so the settings file is closed before dir goes away.
  void TearDown() override {
    ResetGameStatics();
    StoredSettings::Close();
  }

  std::string TextAt(const std::string& path) const { return popup->Find(path)->GetComponent<Text>()->text; }

  // Opens the popup with `language` stored and a weapon selected or not.
  void Open(const std::string& language, bool selected) {
    StoredSettings::SetString(StoredKeys::kLanguage, language);
    UpGradeController::selectedWeapon =
        selected ? SceneManager::activeScene()->CreateObject("Weapon") : nullptr;
    // The popup may still be open from an earlier call, and switching on an active object is no
    // new opening. Going off first makes every call an opening.
    popup->SetActive(false);
    popup->SetActive(true);
  }
};

TEST_F(SellTipTest, EachOpeningLabelsThePopupInTheStoredLanguageAndPicksTheMessage) {
  struct OpenCase {
    std::string language;
    bool selected;
    std::string title, message, cancel, ok;
  };
  // The rows run in order on one popup, so the third must replace the Chinese labels of the
  // second, and the message must change whenever the selection does.
  const OpenCase cases[] = {
      {"cns", true, "提示", "确定出售该装备吗?", "取消", "确定"},
      {"cns", false, "提示", "没有选中的装备", "取消", "确定"},
      {"en", true, "Tip", "Would you liike to sell this equipment?", "Cancel", "OK"},
      {"en", false, "Tip", "A equipment must be selected", "Cancel", "OK"},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.language + (c.selected ? " selected" : " none"));
    Open(c.language, c.selected);
    EXPECT_EQ(TextAt("PopupPanel/BG_title/TitleText"), c.title);
    EXPECT_EQ(TextAt("PopupPanel/PopupBg/Text"), c.message);
    EXPECT_EQ(TextAt("CancleButton/Text"), c.cancel);
    EXPECT_EQ(TextAt("OKButton/Text"), c.ok);
  }
}

// English goes first to give the labels a known state. With "fr" the title and OK text stay as
// they were, while the message, which had the English question, is emptied.
TEST_F(SellTipTest, AnotherLanguageKeepsTheLabelsAndShowsNoMessage) {
  Open("en", true);
  Open("fr", true);
  EXPECT_EQ(TextAt("PopupPanel/BG_title/TitleText"), "Tip");
  EXPECT_EQ(TextAt("OKButton/Text"), "OK");
  EXPECT_EQ(TextAt("PopupPanel/PopupBg/Text"), "");
}

}  // namespace
}  // namespace ng::test
