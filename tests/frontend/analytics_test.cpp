// Local analytics: JSON lines in the data folder, only with a valid
// application key, and the services a settings file chooses.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2e/advert_fixture.h"
#include "platform/io/game_settings.h"
#include "platform/io/json.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

// 24 hexadecimal digits in mixed case, so both upper and lower case letters have to be accepted.
constexpr const char* kKey = "0123456789abcdefABCDEF01";

// A missing file gives an empty list, so the caller's size check reports it. The newline after the
// last object does not produce an extra entry.
std::vector<Json> Lines(const std::string& file) {
  std::vector<Json> out;
  const auto text = ReadFile(file);
  if (!text) return out;
  std::istringstream in(*text);
  for (std::string line; std::getline(in, line);) out.push_back(ParseJson(line));
  return out;
}

TEST(LocalAnalytics, AppendsOneJsonObjectALineOnlyOnceStartedWithAHexKey) {
  TempFolder dir;
  // Nothing here creates the sub folder, so the analytics must make it before writing their first
  // line.
  const std::string file = dir / "sub/analytics.jsonl";
  services::LocalAnalytics analytics(file);
  // An event sent before a successful start is dropped, not queued: no file exists after the
  // failed starts, and the first line later is the start itself.
  analytics.Event("before start", Json::object());
  // The rejected keys are an empty one, one with 23 digits, one with 24 characters ending in g,
  // and one with 25 digits.
  for (const char* bad : {"", "0123456789abcdefABCDEF0", "0123456789abcdefABCDEF0g", "0123456789abcdefABCDEF012"}) {
    // A new capture for each key, so a message logged for an earlier key cannot satisfy the check.
    LogCapture log;
    EXPECT_FALSE(analytics.Start(bad, "Android")) << bad;
    EXPECT_TRUE(log.Contains("24 hexadecimal digits"));
  }
  EXPECT_FALSE(FileExists(file));

  // Starting writes a line of its own with the channel and the key, which is why one event makes
  // two lines.
  ASSERT_TRUE(analytics.Start(kKey, "Android"));
  analytics.Event("purchase", Json{{"coins", 5000}, {"paid", true}});
  const std::vector<Json> lines = Lines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "start");
  EXPECT_EQ(lines[0]["channel"], "Android");
  EXPECT_EQ(lines[0]["appKey"], kKey);
  EXPECT_EQ(lines[1]["event"], "purchase");
  EXPECT_EQ(lines[1]["coins"], 5000);
  // The analytics add the time themselves. It differs on each run, so only its type is checked.
  EXPECT_TRUE(lines[1]["time"].is_number_integer());
}

// One faulty entry: value replaces the named member in an otherwise valid file, and error is the
// message expected after the file name.
struct BadSetting {
  const char* member;
  Json value;
  const char* error;
};

TEST(ServiceSettings, ABadMemberIsReportedAndKeepsItsDefaultWhileTheOthersApply) {
  // coinPacks appears twice because a list can fail in two ways: too few packs, or three packs of
  // which one has an empty price. Both give the same message.
  const BadSetting cases[] = {
      {"advertising", "popups", "\"advertising\" must be \"house\" or \"none\""},
      {"analytics", 3, "\"analytics\" must be \"off\" or \"local\""},
      {"analyticsAppKey", "not-a-key", "\"analyticsAppKey\" must be 24 hexadecimal digits"},
      {"purchases", "real", "\"purchases\" must be \"none\" or \"local-test\""},
      {"coinPacks", Json::array({Json{{"coins", 1}, {"price", "1"}}}), "\"coinPacks\" must list 3 packs"},
      {"coinPacks", Json::array({Json{{"coins", 1}, {"price", "1"}}, Json{{"coins", 2}, {"price", ""}},
                                 Json{{"coins", 3}, {"price", "3"}}}),
       "\"coinPacks\" must list 3 packs"},
  };
  // A file in which each member is valid. Each case copies it and spoils one member, so any other
  // lost value would be a side effect.
  const Json good{{"advertising", "none"}, {"analytics", "local"}, {"analyticsAppKey", kKey},
                  {"purchases", "local-test"}, {"coinPacks", Json::array({Json{{"coins", 7}, {"price", "a"}},
                                                                           Json{{"coins", 8}, {"price", "b"}},
                                                                           Json{{"coins", 9}, {"price", "c"}}})}};
  const services::ServiceSettings defaults;
  for (const BadSetting& c : cases) {
    SCOPED_TRACE(c.error);
    Json json = good;
    json[c.member] = c.value;
    // A fresh object for each case, so the spoiled member still holds its default and no value
    // carries over from the case before.
    services::ServiceSettings read;
    LogCapture log;
    // The result is false after a single bad member, even though the remaining members have been
    // applied.
    EXPECT_FALSE(services::ReadServiceSettings(json, "settings.json", read));
    EXPECT_TRUE(log.Contains(std::string("settings.json: ") + c.error));
    const std::string bad = c.member;
    EXPECT_EQ(read.advertising, bad == "advertising" ? defaults.advertising : services::AdvertisingChoice::None);
    EXPECT_EQ(read.analytics, bad == "analytics" ? defaults.analytics : services::AnalyticsChoice::Local);
    EXPECT_EQ(read.analyticsAppKey, bad == "analyticsAppKey" ? "" : kKey);
    EXPECT_EQ(read.purchases, bad == "purchases" ? defaults.purchases : services::PurchaseChoice::LocalTest);
    // In the second coinPacks case the third pack is itself valid, yet it must keep its default.
    // The list is taken as a whole or not at all.
    EXPECT_EQ(read.coinPacks[2].coins, bad == "coinPacks" ? defaults.coinPacks[2].coins : 9);
  }
}

// The services the shipped settings choose, with local analytics and test purchases switched on.
class ChosenServices : public AdvertSceneTest {
 protected:
  services::ServiceSettings settings;
  // Worked out on each call, because the writable folder is set up while the test runs. It has to
  // name the file that the installed analytics write to.
  std::string file() const { return DataFolders::writable() + "/analytics.jsonl"; }

  void BeforeTheSceneLoads() override {
    // Set before the base class's step runs, so that step already sees it.
    houseAdverts = false;
    AdvertSceneTest::BeforeTheSceneLoads();
    settings.analytics = services::AnalyticsChoice::Local;
    settings.analyticsAppKey = kKey;
    settings.purchases = services::PurchaseChoice::LocalTest;
    // The scene's settings and the installed services get the same values. Both must be in place
    // before the scene loads, because the scene is what starts the services.
    GameSettings::Current().services = settings;
    services::Install(settings, scenes::battle::ShowAdvertCard, DataFolders::writable());
  }
  void TearDown() override {
    // The base class cleans up first, while these settings are still current; they are reset only
    // afterwards.
    AdvertSceneTest::TearDown();
    GameSettings::Reset();
  }
};

TEST_F(ChosenServices, TheBattleSceneStartsThemAndAnalyticsRecordPurchasesAndRewards) {
  // A fatal failure inside a helper only leaves that helper. This wrapper stops the test as well,
  // so no button is pressed in a scene that failed to open.
  ASSERT_NO_FATAL_FAILURE(OpenHangar());
  ASSERT_TRUE(PressWidget("MainCanvas/Header/Status_Coins/AddCoins"));
  Frames(2);
  ASSERT_TRUE(PressWidget("UICanvas/Store/PopupPanel/Scroll/Viewport/Content/01/BuyButton"));
  ASSERT_TRUE(PressWidget("UICanvas/Store/CloseButton"));
  ASSERT_TRUE(PressWidget(kHangarAd));
  ASSERT_NO_FATAL_FAILURE(WatchTheCard());

  EXPECT_EQ(services::Advertising().customerId(), StoredKeys::InstallationId());
  const std::vector<Json> lines = Lines(file());
  // One line each for the start, the purchase and the advert's reward, in the order they happened.
  // Opening and closing the store records nothing.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "start");
  EXPECT_EQ(lines[0]["channel"], "Android");
  EXPECT_EQ(lines[1]["event"], "purchase");
  // The button under entry 01 sells the first pack, which has index 0 in the settings.
  EXPECT_EQ(lines[1]["coins"], settings.coinPacks[0].coins);
  EXPECT_EQ(lines[2]["event"], "ad_reward");
  EXPECT_EQ(lines[2]["selector"], 1);
}

}  // namespace
}  // namespace ng::test
