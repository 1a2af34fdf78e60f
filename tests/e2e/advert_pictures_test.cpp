// The house advert card and the coin store drawn in-process at 540 × 960,
// each reached through the widgets, and compared with the committed
// pictures of tests/reference/.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "e2e/advert_fixture.h"
#include "platform/render/screen.h"
#include "support/frame_picture.h"
#include "support/reference_picture.h"

namespace ng::test {
namespace {

constexpr int kWidth = 540, kHeight = 960;

class AdvertPictures;

struct PictureCase {
  const char* reference;
  std::function<void(AdvertPictures&)> reach;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.reference; }

class AdvertPictures : public AdvertSceneTest, public ::testing::WithParamInterface<PictureCase> {
 protected:
  void BeforeTheSceneLoads() override {
    Screen::SetSize(kWidth, kHeight);
    StoredSettings::SetString(StoredKeys::kLanguage, StoredKeys::kChinese);
    AdvertSceneTest::BeforeTheSceneLoads();
    services::Install(std::make_unique<services::LocalTestPurchases>());
  }
  void TearDown() override {
    AdvertSceneTest::TearDown();
    Screen::Reset();
  }

 public:
  // The lost gate's advert offer pressed, and `seconds` of the card.
  void CardAfter(float seconds) {
    ASSERT_NO_FATAL_FAILURE(FinishAGate(false));
    ASSERT_TRUE(PressWidget(kResultAd));
    ASSERT_TRUE(CardShowing());
    Frames(static_cast<int>(seconds * 60));
  }

  void StoreOpen() {
    ASSERT_NO_FATAL_FAILURE(OpenHangar());
    ASSERT_TRUE(PressWidget("MainCanvas/Header/Status_Coins/AddCoins"));
    Frames(10);
  }

  // The frame as the window shows it, written as a PNG at `path`.
  void Draw(const std::string& path) { DrawFramePicture(kWidth, kHeight, path); }
};

TEST_P(AdvertPictures, LookAsCommitted) {
  GetParam().reach(*this);
  if (HasFatalFailure()) return;
  const std::string drawn = dir / "drawn.png";
  Draw(drawn);
  ExpectLikeTheReference(drawn, GetParam().reference);
}

INSTANTIATE_TEST_SUITE_P(
    Adverts, AdvertPictures,
    ::testing::Values(PictureCase{"advert_card_counting_down.png", [](AdvertPictures& t) { t.CardAfter(2.0f); }},
                      PictureCase{"advert_card_can_close.png",
                                  [](AdvertPictures& t) { t.CardAfter(scenes::battle::kAdvertSeconds + 0.2f); }},
                      PictureCase{"store_open.png", [](AdvertPictures& t) { t.StoreOpen(); }}),
    [](const ::testing::TestParamInfo<PictureCase>& info) {
      const std::string file = info.param.reference;
      return file.substr(0, file.find('.'));
    });

}  // namespace
}  // namespace ng::test
