// The shopping bot run whole: between gates it spends in the hangar through
// its fingers, and its report accounts for every coin.
#include <gtest/gtest.h>

#include <string>

#include "platform/io/files.h"
#include "platform/io/json.h"
#include "support/game_binary.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

Json Shop(const TempFolder& dir, const std::string& shop, const std::string& gates) {
  const std::string report = dir / "report.json";
  EXPECT_EQ(RunGame("--headless --autoplay --shop " + shop + " --gates " + gates + " --seed 2 --data-dir " +
                    Quoted(dir / "data") + " --report " + Quoted(report)),
            0);
  auto text = ReadFile(report);
  return text ? ParseJson(*text) : Json();
}

TEST(ShoppingBot, SpendsBetweenGatesAndEveryCoinIsAccountedFor) {
  TempFolder dir;
  const Json r = Shop(dir, "greedy", "1-5");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["outcome"], "completed");
  EXPECT_EQ(r["shop"], "greedy");
  const Json& played = r["played"];
  ASSERT_GE(played.size(), 5u);
  int bought = 0;
  for (size_t i = 0; i < played.size(); ++i) {
    SCOPED_TRACE("record " + std::to_string(i));
    const Json& shopping = played[i]["shopping"];
    ASSERT_TRUE(shopping.is_object());
    int paid = 0;
    for (const Json& a : shopping["actions"]) {
      EXPECT_NE(a["action"], "unexplained");
      paid += a["price"].get<int>();
      if (a["action"] == "buy") ++bought;
    }
    // The visit's spending is exactly the coins it took, never below zero.
    EXPECT_EQ(shopping["coinsBefore"].get<int>() - paid, shopping["coinsAfter"].get<int>());
    EXPECT_GE(shopping["coinsAfter"].get<int>(), 0);
    // What the gate earned is what the next visit found.
    if (i + 1 < played.size()) {
      EXPECT_EQ(shopping["coinsAfter"].get<int>() + played[i]["coinsEarned"].get<int>(),
                played[i + 1]["shopping"]["coinsBefore"].get<int>());
    }
  }
  EXPECT_GE(bought, 1);
  // The craft carries what was bought; the documents and the report agree.
  EXPECT_FALSE(r["loadoutAtEnd"].empty());
  EXPECT_EQ(r["skin"], "One");
  EXPECT_EQ(r["coins"]["document"], r["coins"]["collectedStars"]);
  EXPECT_EQ(r["firstAffordableAfterGate"]["upgrade"].get<int>() >= 0, true);
}

TEST(ShoppingBot, WithoutShoppingTheReportHasNoShoppingPart) {
  TempFolder dir;
  const Json r = Shop(dir, "none", "1-1");
  ASSERT_TRUE(r.is_object());
  EXPECT_FALSE(r.contains("shop"));
  EXPECT_FALSE(r["played"][0].contains("shopping"));
}

}  // namespace
}  // namespace ng::test
