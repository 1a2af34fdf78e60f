// The coin store popup opened from the HUD's add-coins button, with each
// purchase service, and with coin packs from a settings file.
#include <gtest/gtest.h>

#include <string>

#include "e2e/advert_fixture.h"
#include "flow/widget_access.h"
#include "frontend/store.h"
#include "platform/io/game_settings.h"
#include "platform/io/json.h"

namespace ng::test {
namespace {

constexpr const char* kAddCoins = "MainCanvas/Header/Status_Coins/AddCoins";
// Object names of the packs in the scroll list, in the order of the coinPacks setting: index 0 is
// "01".
constexpr const char* kPacks[] = {"01", "02", "03"};

// PackPath(1, "Amount") gives the path ending in "Content/02/Amount". The index must be 0 to 2.
std::string PackPath(int pack, const char* child) {
  return std::string("UICanvas/Store/PopupPanel/Scroll/Viewport/Content/") + kPacks[pack] + "/" + child;
}
std::string TextAt(const std::string& path) { return FindObject(path)->GetComponent<Text>()->text; }

class StoreTest : public AdvertSceneTest {
 protected:
  // A failed ASSERT here returns from this helper alone, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE to stop the test as well. The two frames at the end let the opened
  // popup settle before its labels are read.
  void OpenStore() {
    ASSERT_NO_FATAL_FAILURE(OpenHangar());
    ASSERT_TRUE(PressWidget(kAddCoins));
    ASSERT_TRUE(Shows("UICanvas/Store"));
    Frames(2);
  }
};

// PressWidget returning false is the expected result here: the buy buttons refuse the press, so no
// purchase begins and the balance cannot move.
TEST_F(StoreTest, WithoutAPaymentProviderTheBuyButtonsSayUnavailableAndChargeNothing) {
  ASSERT_NO_FATAL_FAILURE(OpenStore());
  EXPECT_EQ(TextAt("UICanvas/Store/PopupPanel/BG_title/TitleText"), Store::StoreTitle);
  const int before = Balance();
  for (int pack = 0; pack < 3; ++pack) {
    SCOPED_TRACE(pack);
    EXPECT_EQ(TextAt(PackPath(pack, "Coin/LabelText")), Store::StoreCoin);
    EXPECT_EQ(TextAt(PackPath(pack, "BuyButton/Text")), "暂不可用");
    EXPECT_FALSE(PressWidget(PackPath(pack, "BuyButton")));
  }
  EXPECT_EQ(Balance(), before);
}

class LocalTestStore : public StoreTest {
 protected:
  // The base hook runs first, so the service installed here is the one in place when the scene
  // loads.
  void BeforeTheSceneLoads() override {
    StoreTest::BeforeTheSceneLoads();
    services::Install(std::make_unique<services::LocalTestPurchases>());
  }
};

// The packs are bought out of order and the expected balance is a running sum, so crediting a
// neighbouring pack or crediting twice fails at that very press.
TEST_F(LocalTestStore, EachPackCreditsItsCoinsOnceAPress) {
  ASSERT_NO_FATAL_FAILURE(OpenStore());
  const auto& packs = GameSettings::Current().services.coinPacks;
  int balance = Balance();
  for (int pack : {1, 0, 2}) {
    SCOPED_TRACE(pack);
    EXPECT_EQ(TextAt(PackPath(pack, "BuyButton/Text")), Store::StoreBuy);
    EXPECT_EQ(TextAt(PackPath(pack, "Amount")), std::to_string(packs[pack].coins));
    EXPECT_EQ(TextAt(PackPath(pack, "Price")), packs[pack].price);
    ASSERT_TRUE(PressWidget(PackPath(pack, "BuyButton")));
    balance += packs[pack].coins;
    EXPECT_EQ(Balance(), balance);
    // The stored copy of the balance must follow at once, in the same press.
    EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kCollectedStars), balance);
  }
  // The HUD text is given 60 frames to reach the new balance, unlike the balance and its stored
  // copy, which are checked straight after the press.
  Frames(60);
  EXPECT_EQ(Gc()->coinsText->text, std::to_string(balance));
}

// A purchase service that answers later, as a real provider does.
class PendingPurchases final : public services::PurchaseService {
 public:
  // Static because Install takes ownership of the service, while the test still has to answer the
  // purchase and read the count.
  static inline std::function<void(bool)> pending;
  static inline int asked = 0;
  bool Available() const override { return true; }
  // Returns without answering and keeps the callback, so the purchase stays open until the test
  // calls pending. A further call would replace the callback.
  void Buy(const services::CoinPack&, std::function<void(bool)> done) override {
    ++asked;
    pending = std::move(done);
  }
};

class SlowStore : public StoreTest {
 protected:
  void BeforeTheSceneLoads() override {
    StoreTest::BeforeTheSceneLoads();
    // The count outlives a test, so it starts again from zero here.
    PendingPurchases::asked = 0;
    services::Install(std::make_unique<PendingPurchases>());
  }
};

TEST_F(SlowStore, PressesDuringAPurchaseAreIgnoredAndAFailureChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(OpenStore());
  const int before = Balance();
  // All three presses reach their buttons, but the second and third come while the first purchase
  // is open, so Buy is asked once. That holds for another pack as well as for the same one.
  ASSERT_TRUE(PressWidget(PackPath(0, "BuyButton")));
  ASSERT_TRUE(PressWidget(PackPath(0, "BuyButton")));
  ASSERT_TRUE(PressWidget(PackPath(2, "BuyButton")));
  EXPECT_EQ(PendingPurchases::asked, 1);
  PendingPurchases::pending(false);
  EXPECT_EQ(Balance(), before);
  // The failure ends the purchase: the next press asks again.
  ASSERT_TRUE(PressWidget(PackPath(1, "BuyButton")));
  EXPECT_EQ(PendingPurchases::asked, 2);
  PendingPurchases::pending(true);
  // The credited coins are those of pack 1, the pack of the second purchase, not of the failed
  // one.
  EXPECT_EQ(Balance(), before + GameSettings::Current().services.coinPacks[1].coins);
  // The static callback would otherwise outlive the scene it was made for.
  PendingPurchases::pending = nullptr;
}

// The shipped settings with some members replaced, loaded before the scene.
class StoreWithSettings : public LocalTestStore {
 protected:
  // Filled in by the constructors of the derived fixtures, because BeforeTheSceneLoads reads it
  // before the test body runs.
  Json members;
  LogCapture log;
  bool loaded = true;

  void BeforeTheSceneLoads() override {
    Json settings = ParseJson(*ReadFile(std::string(NOVAGATES_SOURCE_DIR) + "/assets/settings.json"));
    // A named member is replaced whole, not merged: a coinPacks array given here takes the place
    // of the complete shipped list.
    for (auto& [name, value] : members.items()) settings[name] = value;
    const std::string file = dir / "settings.json";
    ASSERT_TRUE(WriteFileAtomic(file, DumpJson(settings)));
    // The store's scene is loaded after this, so it shows the packs from the file. The result is
    // kept for the test to check, as a rejected file is an expected case.
    loaded = GameSettings::Load(file);
    LocalTestStore::BeforeTheSceneLoads();
  }
  void TearDown() override {
    LocalTestStore::TearDown();
    // The loaded settings are global and would otherwise carry over into later tests.
    GameSettings::Reset();
  }
};

// The list is wrong in two ways: it has one pack where three are required, and its coins are
// negative.
class BadPacks : public StoreWithSettings {
 protected:
  BadPacks() { members = Json{{"coinPacks", Json::array({Json{{"coins", -5}, {"price", "1"}}})}}; }
};

TEST_F(BadPacks, AreReportedAndTheStoreSellsTheDefaultPacks) {
  EXPECT_FALSE(loaded);
  EXPECT_TRUE(log.Contains("\"coinPacks\" must list 3 packs"));
  ASSERT_NO_FATAL_FAILURE(OpenStore());
  // A default-constructed ServiceSettings supplies the expected packs, so the test follows the
  // defaults if they change.
  const services::ServiceSettings defaults;
  for (int pack = 0; pack < 3; ++pack) {
    EXPECT_EQ(TextAt(PackPath(pack, "Amount")), std::to_string(defaults.coinPacks[pack].coins));
    EXPECT_EQ(TextAt(PackPath(pack, "Price")), defaults.coinPacks[pack].price);
  }
  const int before = Balance();
  ASSERT_TRUE(PressWidget(PackPath(2, "BuyButton")));
  EXPECT_EQ(Balance(), before + defaults.coinPacks[2].coins);
}

class OwnPacks : public StoreWithSettings {
 protected:
  OwnPacks() {
    members = Json{{"coinPacks", Json::array({Json{{"coins", 100}, {"price", "¥1"}}, Json{{"coins", 2000}, {"price", "¥12"}},
                                              Json{{"coins", 99999}, {"price", "¥98"}}})}};
  }
};

// Display is checked on pack 1 and the sale on pack 2, whose 99999 coins must arrive in full.
TEST_F(OwnPacks, AreShownAndSoldAsTheSettingsSay) {
  EXPECT_TRUE(loaded);
  ASSERT_NO_FATAL_FAILURE(OpenStore());
  EXPECT_EQ(TextAt(PackPath(1, "Amount")), "2000");
  EXPECT_EQ(TextAt(PackPath(1, "Price")), "¥12");
  const int before = Balance();
  ASSERT_TRUE(PressWidget(PackPath(2, "BuyButton")));
  EXPECT_EQ(Balance(), before + 99999);
}

}  // namespace
}  // namespace ng::test
