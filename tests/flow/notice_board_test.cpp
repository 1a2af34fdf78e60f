/*
 * Checks the two lines of the notice canvas: queued player notices, shown one after another, and
 * the warning that progress is not being saved. Tests post notices or make saves fail, advance the
 * application and then look at the lines, since the board picks up changes as frames run. Notices
 * and save state are shared statics, so they are reset both before and after each test.
 */
#include "flow/notice_board.h"

#include <gtest/gtest.h>

#include "data/config_data_reader_writer.h"
#include "data/document_saves.h"
#include "platform/core/player_notices.h"
#include "platform/io/data_folders.h"
#include "platform/io/files.h"
#include "platform/io/game_settings.h"
#include "platform/io/stored_settings.h"
#include "scenes/battle/battle_templates.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

class NoticeBoardTest : public EngineTest {
 protected:
  TempFolder dir;
  NoticeBoard* board = nullptr;

  void SetUp() override {
    PlayerNotices::Reset();
    ConfigDataReaderWriter::ResetForTests();
    DataFolders::SetWritable(dir.path());
    GameSettings::Current().documentKey = "73915064281739506428173950642817";
    board = scenes::battle::BuildNoticeCanvas(*scene())->GetComponent<NoticeBoard>();
  }
  void TearDown() override {
    PlayerNotices::Reset();
    ConfigDataReaderWriter::ResetForTests();
    GameSettings::Reset();
    DataFolders::Reset();
  }
  bool Showing(const Ref<Text>& line) const { return line->gameObject()->activeInHierarchy(); }
};

TEST_F(NoticeBoardTest, EachNoticeShowsInTurnThenTheLineHides) {
  Frames(2);
  EXPECT_FALSE(Showing(board->noticeLine));
  PlayerNotices::Post("first");
  PlayerNotices::Post("second");
  // Posting only queues a notice; the board shows it on the next frame.
  Frames(1);
  ASSERT_TRUE(Showing(board->noticeLine));
  EXPECT_EQ(board->noticeLine->text, "first");
  app.Advance(NoticeBoard::kSecondsPerNotice);
  EXPECT_EQ(board->noticeLine->text, "second");
  // The extra tenth carries the clock clearly past the second notice's end, so the check doesn't
  // hang on an exact boundary.
  app.Advance(NoticeBoard::kSecondsPerNotice + 0.1f);
  EXPECT_FALSE(Showing(board->noticeLine));
}

TEST_F(NoticeBoardTest, TheSaveWarningStaysUntilASaveSucceeds) {
  Frames(1);
  EXPECT_FALSE(Showing(board->saveWarning));
  ASSERT_FALSE(DocumentSaves::Save(WritableDocument::GameData));  // no document to save
  // A long wait shows that the warning has no timeout, unlike a notice.
  app.Advance(30);
  EXPECT_TRUE(Showing(board->saveWarning));
  EXPECT_NE(board->saveWarning->text.find("进度未保存"), std::string::npos);

  ConfigDataReaderWriter::dataRoot = dir / "KestrelConfig.json";
  // With a configuration object in place there is a document to write, so the same Save call now
  // succeeds.
  ConfigDataReaderWriter::ConfigMgr = std::make_unique<ConfigManager>();
  ASSERT_TRUE(DocumentSaves::Save(WritableDocument::GameData));
  // A true result from Save does not mean the file is written yet. The warning is checked only
  // after pending writes finish and a frame lets the board see the outcome.
  DocumentSaves::WaitForWrites();
  Frames(1);
  EXPECT_FALSE(Showing(board->saveWarning));

  // A settings write that fails warns too, until the next one succeeds.
  ASSERT_TRUE(WriteFileAtomic(dir / "file", "x"));
  // The path treats a regular file as a folder, so opening must fail, and the write that follows
  // has no store to go to.
  EXPECT_FALSE(StoredSettings::Open(dir / "file/settings.sqlite"));
  EXPECT_FALSE(StoredSettings::SetInt("AC_COIN", 5));
  Frames(1);
  EXPECT_TRUE(Showing(board->saveWarning));
  ASSERT_TRUE(StoredSettings::Open(dir / "settings.sqlite"));
  ASSERT_TRUE(StoredSettings::SetInt("AC_COIN", 5));
  Frames(1);
  EXPECT_FALSE(Showing(board->saveWarning));
  // The fixture's TearDown does not close the store, so this test closes the one it opened before
  // the temporary folder goes.
  StoredSettings::Close();
}

}  // namespace
}  // namespace ng::test
