#include "platform/io/background_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io/files.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

using Outcome = BackgroundWriter::Outcome;

std::vector<Outcome> OutcomesFor(const std::vector<Outcome>& all, const std::string& path) {
  std::vector<Outcome> mine;
  for (const Outcome& o : all)
    if (o.path == path) mine.push_back(o);
  return mine;
}

// Saves queued faster than the disk takes them fold into fewer writes, and
// each file ends with the last bytes handed over for it.
TEST(BackgroundWriterTest, QueuedSavesCoalesceAndTheLastStateReachesTheDisk) {
  TempFolder dir;
  BackgroundWriter writer;
  const std::string coins = dir / "coins.json";
  const std::string craft = dir / "sub/craft.json";
  constexpr int kSaves = 200;
  for (int i = 1; i <= kSaves; ++i) {
    writer.Write(coins, "coins " + std::to_string(i));
    if (i % 50 == 0) writer.Write(craft, "craft " + std::to_string(i));
  }
  // Waiting for one path covers its queued copy, whatever else is queued.
  writer.WaitFor(craft);
  EXPECT_EQ(ReadFile(craft), "craft " + std::to_string(kSaves));
  writer.WaitIdle();
  EXPECT_TRUE(writer.Idle());
  EXPECT_EQ(ReadFile(coins), "coins " + std::to_string(kSaves));
  const std::vector<Outcome> all = writer.TakeOutcomes();
  const std::vector<Outcome> coinWrites = OutcomesFor(all, coins);
  ASSERT_FALSE(coinWrites.empty());
  EXPECT_LT(coinWrites.size(), static_cast<size_t>(kSaves)) << "saves in flight did not coalesce";
  for (const Outcome& o : all) EXPECT_TRUE(o.saved) << o.path << ": " << o.error;
  EXPECT_TRUE(writer.TakeOutcomes().empty()) << "outcomes are handed out once";
}

// A write that cannot reach the disk comes back with its reason; the old
// file stays and the next write of the same path still goes through.
TEST(BackgroundWriterTest, AFailedWriteReportsWhyAndLeavesTheOldFile) {
  TempFolder dir;
  ASSERT_TRUE(WriteFileAtomic(dir / "blocker", "a file where a folder should be"));
  const std::string blocked = dir / "blocker/doc.json";
  const std::string fine = dir / "doc.json";
  BackgroundWriter writer;
  writer.Write(fine, "old");
  writer.Write(blocked, "lost");
  writer.WaitIdle();
  const std::vector<Outcome> failed = OutcomesFor(writer.TakeOutcomes(), blocked);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_FALSE(failed[0].saved);
  EXPECT_NE(failed[0].error.find(dir / "blocker"), std::string::npos) << failed[0].error;
  writer.Write(fine, "new");
  writer.WaitIdle();
  EXPECT_EQ(ReadFile(fine), "new");
}

// Files put in place without a sync are synced together; a file that is not
// there comes back as a failure with its reason, as a failed write does.
TEST(BackgroundWriterTest, SyncsOfFilesInPlaceReportEachFile) {
  TempFolder dir;
  ASSERT_TRUE(WriteFileAtomic(dir / "a.json", "a", /*durable=*/false));
  ASSERT_TRUE(WriteFileAtomic(dir / "sub/b.json", "b", /*durable=*/false));
  BackgroundWriter writer;
  writer.Sync({dir / "a.json", dir / "sub/b.json"});
  writer.WaitFor(dir / "sub/b.json");
  std::vector<Outcome> all = writer.TakeOutcomes();
  ASSERT_EQ(all.size(), 2u);
  for (const Outcome& o : all) EXPECT_TRUE(o.saved) << o.path << ": " << o.error;

  writer.Sync({dir / "missing.json"});
  writer.WaitIdle();
  all = writer.TakeOutcomes();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_FALSE(all[0].saved);
  EXPECT_NE(all[0].error.find("missing.json"), std::string::npos) << all[0].error;
  EXPECT_EQ(ReadFile(dir / "a.json"), "a");
}

// Going away (the game's exit) finishes what was queued first.
TEST(BackgroundWriterTest, TheWriterFinishesQueuedSavesBeforeItStops) {
  TempFolder dir;
  {
    BackgroundWriter writer;
    for (int i = 1; i <= 20; ++i) writer.Write(dir / ("doc" + std::to_string(i % 4)), std::to_string(i));
  }
  const char* last[] = {"20", "17", "18", "19"};
  for (int n = 0; n < 4; ++n) EXPECT_EQ(ReadFile(dir / ("doc" + std::to_string(n))), last[n]);
}

}  // namespace
}  // namespace ng::test
