/*
 * Sends log lines to a file between LogFile::Open and Close, then reads the file back. Open
 * appends to an existing file unless it has grown too large, in which case the old one moves to a
 * ".1" name first.
 */
#include "platform/io/log_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

TEST(LogFileTest, AppendsLinesAndRotatesALargeFile) {
  TempFolder dir;
  const std::string path = dir / "novagates.log";
  ASSERT_TRUE(WriteFileAtomic(path, "[info] earlier run\n", false));
  ASSERT_TRUE(LogFile::Open(path));
  Log::Warning("kept it as x.damaged-1");
  Log::Error("cannot load y");
  LogFile::Close();
  EXPECT_EQ(ReadFile(path), "[info] earlier run\n[warning] kept it as x.damaged-1\n[error] cannot load y\n");

  // One byte over the threshold, so the next Open rotates; the size check below shows the old
  // content was moved whole.
  ASSERT_TRUE(WriteFileAtomic(path, std::string(LogFile::kRotateBytes + 1, 'x'), false));
  ASSERT_TRUE(LogFile::Open(path));
  Log::Warning("fresh");
  LogFile::Close();
  EXPECT_EQ(ReadFile(path), "[warning] fresh\n");
  EXPECT_EQ(std::filesystem::file_size(path + ".1"), LogFile::kRotateBytes + 1);
}

TEST(LogFileTest, AnUnwritablePathKeepsTheSink) {
  TempFolder dir;
  LogCapture capture;
  EXPECT_FALSE(LogFile::Open(dir / "missing/novagates.log"));
  Log::Warning("still captured");
  EXPECT_TRUE(capture.Contains("still captured"));
}

}  // namespace
}  // namespace ng::test
