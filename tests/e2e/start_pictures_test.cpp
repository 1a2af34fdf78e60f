// The start screen drawn in-process at 540 × 960, reached through its
// widgets, and compared with the committed pictures of tests/reference/.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "data/stored_keys.h"
#include "e2e/start_scene_fixture.h"
#include "support/frame_picture.h"
#include "support/reference_picture.h"

namespace ng::test {
namespace {

// Compares one drawn frame per case with its committed picture. A case names the picture, the
// language and the member function that brings the screen into the wanted state. Picture mode and
// language are set before the scene loads, and picture mode ends only after the scene is torn
// down.
constexpr int kWidth = 540, kHeight = 960;

// Declared early because PictureCase refers to the fixture and the fixture takes PictureCase as
// its parameter type.
class StartPictures;

struct PictureCase {
  const char* reference;
  std::string_view language;
  std::function<void(StartPictures&)> reach;
};

// GoogleTest finds this by argument type and prints the picture's name in place of raw bytes.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.reference; }

class StartPictures : public StartSceneTest, public ::testing::WithParamInterface<PictureCase> {
 protected:
  void BeforeTheSceneLoads() override {
    BeginPictures(kWidth, kHeight);
    StoredSettings::SetString(StoredKeys::kLanguage, GetParam().language);
  }
  void TearDown() override {
    StartSceneTest::TearDown();
    EndPictures();
  }

 public:
  // Public, since the case table below takes these members' addresses from outside the class.
  void Loaded() { ASSERT_TRUE(WaitForThePlayButton()); }
  void SettingsOpen() {
    Loaded();
    ASSERT_TRUE(PressWidget("StartScreen/Img_bottom/menu_setting"));
    Frames(2);
  }
  void EndlessTried() {
    ChooseMode("GameModes_Endless");
    Frames(2);
  }
};

TEST_P(StartPictures, LookAsCommitted) {
  GetParam().reach(*this);
  // A failed ASSERT in reach leaves only that helper, so the test has to stop itself here.
  if (HasFatalFailure()) return;
  const std::string drawn = dir / "drawn.png";
  DrawFramePicture(kWidth, kHeight, drawn);
  ExpectLikeTheReference(drawn, GetParam().reference);
}

constexpr std::string_view kChinese = StoredKeys::kChinese, kEnglish = StoredKeys::kEnglish;

INSTANTIATE_TEST_SUITE_P(
    Start, StartPictures,
    ::testing::Values(PictureCase{"start_screen.png", kChinese, &StartPictures::Loaded},
                      PictureCase{"start_screen_en.png", kEnglish, &StartPictures::Loaded},
                      PictureCase{"start_settings_popup.png", kChinese, &StartPictures::SettingsOpen},
                      PictureCase{"start_settings_popup_en.png", kEnglish, &StartPictures::SettingsOpen},
                      PictureCase{"start_endless_locked_tip.png", kChinese, &StartPictures::EndlessTried}),
    [](const ::testing::TestParamInfo<PictureCase>& info) {
      // Test names may not contain a dot: "start_screen_en.png" becomes "start_screen_en".
      const std::string file = info.param.reference;
      return file.substr(0, file.find('.'));
    });

}  // namespace
}  // namespace ng::test
