/*
 * Checks that a fetch ends with either the file's bytes or an error, read by a worker thread or
 * inline. The threaded tests wait through AwaitDone before they read a result, except the last,
 * which drops its fetches without waiting.
 */
#include "platform/io/file_fetch.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/io/files.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

// The one place a test waits on a thread: yield until the worker is done, bounded.
bool AwaitDone(const FileFetch& fetch) {
  for (long i = 0; i < 50'000'000 && !fetch.isDone(); ++i) std::this_thread::yield();
  // Asks once more, so a fetch that finishes on the last round still counts.
  return fetch.isDone();
}

TEST(FileFetchTest, DeliversTheWholeFile) {
  TempFolder dir;
  std::string content;
  for (int i = 0; i < 40000; ++i) content += static_cast<char>(i * 7 % 256);  // several read chunks
  ASSERT_TRUE(WriteFileAtomic(dir / "StreamingAssets/KestrelConfig.json", content));

  const auto fetch = FileFetch::Start(dir / "StreamingAssets/KestrelConfig.json");
  ASSERT_TRUE(AwaitDone(*fetch));
  EXPECT_EQ(fetch->bytes(), content);
  EXPECT_EQ(fetch->error(), "");
}

TEST(FileFetchTest, MissingFileCompletesWithAnErrorAndNoBytes) {
  TempFolder dir;
  const auto fetch = FileFetch::Start(dir / "absent.json");
  ASSERT_TRUE(AwaitDone(*fetch));
  EXPECT_EQ(fetch->bytes(), "");
  EXPECT_NE(fetch->error().find(dir / "absent.json"), std::string::npos) << fetch->error();
}

TEST(FileFetchTest, InlineReadsAreDoneWhenStartReturns) {
  TempFolder dir;
  ASSERT_TRUE(WriteFileAtomic(dir / "a.json", "{}"));
  FileFetch::SetReadInline(true);
  const auto found = FileFetch::Start(dir / "a.json");
  const auto missing = FileFetch::Start(dir / "absent.json");
  // Switched back before the checks, because a failing ASSERT leaves the test at once and the
  // setting would carry over to later fetches.
  FileFetch::SetReadInline(false);
  ASSERT_TRUE(found->isDone());
  EXPECT_EQ(found->bytes(), "{}");
  ASSERT_TRUE(missing->isDone());
  EXPECT_NE(missing->error(), "");
}

TEST(FileFetchTest, DroppingAFetchEarlyWaitsForItsWorker) {
  TempFolder dir;
  ASSERT_TRUE(WriteFileAtomic(dir / "f", std::string(1 << 20, 'x')));
  // A worker outliving its fetch would write freed memory, which ASan reports.
  for (int i = 0; i < 20; ++i) {
    const auto fetch = FileFetch::Start(dir / "f");
    const std::string& bytes = fetch->bytes();
    // Read while the worker may still be busy: the bytes are absent or complete, never a part of
    // the file.
    EXPECT_TRUE(bytes.empty() || bytes.size() == 1 << 20);
  }
}

}  // namespace
}  // namespace ng::test
