#include "data/document_saves.h"

#include <gtest/gtest.h>

#include "data/config_data_reader_writer.h"
#include "data/config_data_service_fixture.h"
#include "platform/core/log.h"
#include "support/read_only_folder.h"

namespace ng::test {
namespace {

using Saves = DocumentSaves;

class DocumentSavesTest : public ConfigDataServiceTest {};

// A save that cannot reach the disk stays reported, is tried again with the
// next save of any document, and clears once it has been written.
TEST_F(DocumentSavesTest, AFailedSaveIsRememberedRetriedAndCleared) {
  RW::SetCurCoin(10);
  Saves::WaitForWrites();
  ASSERT_TRUE(Saves::AllSaved());
  {
    ReadOnlyFolder readOnly(dir.path());
    if (!readOnly.held()) GTEST_SKIP() << "cannot make a folder read-only here";
    LogCapture log;
    RW::SetCurCoin(20);
    Saves::WaitForWrites();
    RW::SetCurCoin(30);
    Saves::WaitForWrites();
    EXPECT_FALSE(Saves::AllSaved());
    EXPECT_EQ(Saves::Unsaved(), std::vector<std::string>{"KestrelConfig.json"});
    RW::SetBelongState(CraftSkin::Two, true);
    Saves::WaitForWrites();
    EXPECT_EQ(Saves::Unsaved(), (std::vector<std::string>{"KestrelConfig.json", "PlayerCraft.json"}));
    ASSERT_EQ(Saves::Failures().size(), 2u);
    EXPECT_EQ(Saves::Failures()[0].document, "KestrelConfig.json");
    EXPECT_EQ(Saves::Failures()[0].attempts, 3);  // two own saves and the retry with the craft's
    EXPECT_EQ(Saves::Failures()[1].document, "PlayerCraft.json");
    EXPECT_TRUE(log.Contains("progress not saved: " + RW::dataRoot));
  }
  // The weapon-item save carries the others along.
  RW::AddWeaponItem(WeaponType::Rocket, 1, 1, {}, {1, 1, 1});
  Saves::WaitForWrites();
  EXPECT_TRUE(Saves::AllSaved());
  EXPECT_EQ(Reload<ConfigManager>(RW::dataRoot), *RW::ConfigMgr);
  EXPECT_EQ(Reload<ConfigCraft>(RW::craftDataRoot), *RW::ConfigCraft);
  EXPECT_EQ(Saves::Failures().size(), 2u) << "the run's failures stay on record";
}

TEST_F(DocumentSavesTest, AMissingDocumentIsAFailedSaveNotASaveOfNothing) {
  RW::ConfigMgr.reset();
  LogCapture log;
  EXPECT_FALSE(Saves::Save(WritableDocument::GameData));
  EXPECT_FALSE(Saved(RW::dataRoot));
  EXPECT_EQ(Saves::Unsaved(), std::vector<std::string>{"KestrelConfig.json"});
}

}  // namespace
}  // namespace ng::test
