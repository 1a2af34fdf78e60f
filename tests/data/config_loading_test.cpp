#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/config_container_factory.h"
#include "data/config_data_reader_writer.h"
#include "data/config_json.h"
#include "data/skp_tool.h"
#include "platform/core/log.h"
#include "platform/core/player_notices.h"
#include "platform/io/cipher.h"
#include "platform/io/data_folders.h"
#include "platform/io/files.h"
#include "platform/io/game_settings.h"
#include "support/engine_fixture.h"
#include "support/read_only_folder.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

constexpr const char* kKey = "73915064281739506428173950642817";

const char* const kDocuments[] = {"KestrelConfig.json", "EnemyCrashConfig.json", "EnemyDanceConfig.json",
                                  "WeaponConfig.json",  "PlayerWeaponDataBase.json", "PlayerCraft.json",
                                  "ConfigLang.json"};

std::string Contents(const std::string& path) { return ReadFile(path).value_or("<missing>"); }
// A document of the writable folder as the game reads it; throws unless it is cipher text.
std::string Deciphered(const std::string& path) { return SKPTool::Decrypt(Contents(path)); }

// A document of one record with ID 1, set up by `fill`.
template <class Root, class Fill>
void WriteOneRecord(const std::string& path, Fill fill) {
  typename Root::Record record;
  record.ID = 1;
  fill(record);
  WriteFileAtomic(path, DumpConfig(Root{{record}}), false);
}

// Stand-ins for the shipped documents, for a build without them.
void WriteSmallDocuments(const std::string& folder) {
  const auto none = [](auto&) {};
  WriteOneRecord<ConfigManager>(folder + "/KestrelConfig.json", none);
  WriteOneRecord<ConfigEnemyCrash>(folder + "/EnemyCrashConfig.json", [](auto& r) { r.NickName = "gate 1"; });
  WriteOneRecord<ConfigEnemyDance>(folder + "/EnemyDanceConfig.json", none);
  WriteOneRecord<ConfigWeapon>(folder + "/WeaponConfig.json", [](auto& r) { r.NickName = "鹰击"; });
  WriteOneRecord<PlayerWeaponDataBase>(folder + "/PlayerWeaponDataBase.json", none);
  WriteOneRecord<ConfigCraft>(folder + "/PlayerCraft.json", [](auto& r) { r.isBelong = true; });
  WriteOneRecord<ConfigLanguage>(folder + "/ConfigLang.json", [](auto& r) {
    r.NickName = "LanguageName";
    r.cns = "简体中文";
  });
}

// Empty writable folder, a shipped folder holding the game's documents (or
// small stand-ins), a document key, and the data service on an object.
class ConfigLoadingTest : public EngineTest {
 protected:
  TempFolder writable, shipped, settings;
  LogCapture log;

  void SetUp() override {
    PlayerNotices::Reset();
    ConfigDataReaderWriter::ResetForTests();
    DataFolders::Reset();
    const std::string repoShipped = DataFolders::shipped();
    if (FileExists(repoShipped + "/KestrelConfig.json")) {
      for (const char* name : kDocuments)
        ASSERT_TRUE(WriteFileAtomic(shipped / name, Contents(repoShipped + "/" + name), false));
    } else {
      WriteSmallDocuments(shipped.path());
    }
    DataFolders::SetWritable(writable.path());
    DataFolders::SetShipped(shipped.path());
    ASSERT_TRUE(WriteFileAtomic(settings / "settings.json", std::string(R"({"documentKey":")") + kKey + "\"}", false));
    ASSERT_TRUE(GameSettings::Load(settings / "settings.json"));
  }
  void TearDown() override {
    PlayerNotices::Reset();
    ConfigDataReaderWriter::ResetForTests();
    DataFolders::Reset();
    GameSettings::Reset();
  }

  // A fresh run of the data service on a new object; it starts next frame.
  void StartService(const std::string& name = "ConfigData") {
    ConfigDataReaderWriter::ResetForTests();
    Make(name)->AddComponent<ConfigDataReaderWriter>();
  }
  // Steps frames until the seven routines are done. The shipped copies are
  // read on a worker thread, so the number of frames is bounded, not fixed.
  void FramesUntilLoaded() {
    for (int i = 0; i < 1000000 && !ConfigDataReaderWriter::AllConfigsLoaded(); ++i) Frames(1);
    ASSERT_TRUE(ConfigDataReaderWriter::AllConfigsLoaded());
  }
  // True when a notice for the player so far contains `fragment`.
  static bool Notified(const std::string& fragment) {
    const auto& all = PlayerNotices::All();
    return std::any_of(all.begin(), all.end(),
                       [&](const std::string& text) { return text.find(fragment) != std::string::npos; });
  }

  void StartAndLoad(const std::string& name = "ConfigData") {
    StartService(name);
    FramesUntilLoaded();
  }

  template <class Root>
  Root Shipped(const char* name) {
    return ParseConfig<Root>(Contents(shipped / name));
  }

  size_t LineIndex(const std::string& fragment) const {
    const auto& lines = log.lines();
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [&](const LogCapture::Line& l) { return l.text.find(fragment) != std::string::npos; });
    return static_cast<size_t>(it - lines.begin());
  }
  size_t LineCount(const std::string& fragment) const {
    return std::count_if(log.lines().begin(), log.lines().end(),
                         [&](const LogCapture::Line& l) { return l.text.find(fragment) != std::string::npos; });
  }
  size_t ExactLineCount(const std::string& text) const {
    return std::count_if(log.lines().begin(), log.lines().end(),
                         [&](const LogCapture::Line& l) { return l.text == text; });
  }
};

using CDRW = ConfigDataReaderWriter;

TEST_F(ConfigLoadingTest, FirstStartCopiesAndLoadsEveryDocument) {
  StartService();
  Frames(1);
  EXPECT_FALSE(CDRW::AllConfigsLoaded());  // the shipped copies arrive in later frames
  FramesUntilLoaded();

  for (const char* name : kDocuments) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Deciphered(writable / name), Contents(shipped / name));
  }
  EXPECT_EQ(CDRW::dataRoot, writable / "KestrelConfig.json");
  EXPECT_EQ(CDRW::orgLanguageDataRoot, shipped / "ConfigLang.json");
  ASSERT_TRUE(CDRW::ConfigMgr && CDRW::ConfigEnmc && CDRW::ConfigDance && CDRW::ConfigWp && CDRW::weaponDB &&
              CDRW::ConfigCraft && CDRW::ConfigLge);
  EXPECT_EQ(*CDRW::ConfigMgr, Shipped<ConfigManager>("KestrelConfig.json"));
  EXPECT_EQ(*CDRW::ConfigEnmc, Shipped<ConfigEnemyCrash>("EnemyCrashConfig.json"));
  EXPECT_EQ(*CDRW::ConfigDance, Shipped<ConfigEnemyDance>("EnemyDanceConfig.json"));
  EXPECT_EQ(*CDRW::ConfigWp, Shipped<ConfigWeapon>("WeaponConfig.json"));
  EXPECT_EQ(*CDRW::weaponDB, Shipped<PlayerWeaponDataBase>("PlayerWeaponDataBase.json"));
  EXPECT_EQ(*CDRW::ConfigCraft, Shipped<ConfigCraft>("PlayerCraft.json"));
  EXPECT_EQ(*CDRW::ConfigLge, Shipped<ConfigLanguage>("ConfigLang.json"));

  const std::string expected[] = {
      "data root is : " + writable / "KestrelConfig.json",
      "sfile : " + Contents(shipped / "KestrelConfig.json"),
      "pFilePath : " + writable.path(),
      "ConfigMgr != null  curLevelGate : " + std::to_string(CDRW::ConfigMgr->SearchByID(1)->curLevelGate),
      "ConfigEnmc != null : " + CDRW::ConfigEnmc->SearchByID(1)->NickName,
      "ConfigDance != null ",
      "ConfigWp != null ",
      "weaponDB != null  " + ToString(CDRW::weaponDB->SearchByID(1)->weaponType),
      "ConfigCraft != null  " + ToString(CDRW::ConfigCraft->SearchByID(1)->craftSkin),
      "ConfigLge != null  " + CDRW::ConfigLge->SearchByID(1)->cns,
  };
  for (const std::string& line : expected) EXPECT_TRUE(log.Contains(line)) << line;
  EXPECT_EQ(LineCount("sfile : "), 7u);
  EXPECT_FALSE(log.Contains("========= null"));
  EXPECT_FALSE(log.Contains(kKey));
}

TEST_F(ConfigLoadingTest, SecondStartRefreshesOnlyTheWeaponDocument) {
  StartAndLoad();
  CDRW::ConfigMgr->SearchByID(1)->curCoin = 4321;
  ASSERT_TRUE(ConfigContainerFactory::GetInstance(DataContainerType::PLOVER_JSON)
                  ->SaveToDisk(CDRW::dataRoot, *CDRW::ConfigMgr));
  ASSERT_TRUE(WriteFileAtomic(writable / "WeaponConfig.json", SKPTool::Encrypt(R"({"ConfigList":[]})"), false));
  std::vector<std::string> before;
  for (const char* name : kDocuments) before.push_back(Contents(writable / name));
  log.Clear();

  StartAndLoad("ConfigData again");

  for (size_t i = 0; i < std::size(kDocuments); ++i) {
    SCOPED_TRACE(kDocuments[i]);
    if (kDocuments[i] == std::string("WeaponConfig.json"))
      EXPECT_EQ(Deciphered(writable / kDocuments[i]), Contents(shipped / kDocuments[i]));
    else
      EXPECT_EQ(Contents(writable / kDocuments[i]), before[i]);
  }
  EXPECT_EQ(CDRW::ConfigMgr->SearchByID(1)->curCoin, 4321);
  EXPECT_EQ(*CDRW::ConfigWp, Shipped<ConfigWeapon>("WeaponConfig.json"));
  EXPECT_EQ(LineCount("sfile : "), 1u);
  EXPECT_EQ(ExactLineCount(writable.path()), 4u);  // game data, weapon-item, craft and language

  // Present documents load within Start, in the routines' start order.
  const size_t order[] = {LineIndex("ConfigCraft != null"), LineIndex("weaponDB != null"),
                          LineIndex("ConfigMgr != null"),   LineIndex("ConfigEnmc != null"),
                          LineIndex("ConfigDance != null"), LineIndex("ConfigLge != null"),
                          LineIndex("ConfigWp != null")};
  EXPECT_TRUE(std::is_sorted(std::begin(order), std::end(order)));
  EXPECT_LT(order[6], log.lines().size());
}

// The refresh leaves a copy that already holds the shipped bytes alone: the
// same file, not a replacement, while the log still tells of the copy.
TEST_F(ConfigLoadingTest, AnUpToDateWeaponDocumentIsNotRewritten) {
  StartAndLoad();
  const auto inode = [&] {
    struct stat info {};
    return ::stat((writable / "WeaponConfig.json").c_str(), &info) == 0 ? info.st_ino : 0;
  };
  const auto before = inode();
  log.Clear();

  StartAndLoad("ConfigData again");

  EXPECT_EQ(inode(), before);
  EXPECT_EQ(Deciphered(writable / "WeaponConfig.json"), Contents(shipped / "WeaponConfig.json"));
  EXPECT_EQ(LineCount("sfile : "), 1u);
}

// A shipped document is copied enciphered whether it is plain JSON (with or
// without leading whitespace) or cipher text already, which is kept as it is.
TEST_F(ConfigLoadingTest, ShippedDocumentsAreCopiedEncipheredOnce) {
  const std::string json = Contents(shipped / "KestrelConfig.json");
  for (const std::string& form : {json, "\n  " + json, SKPTool::Encrypt(json)}) {
    SCOPED_TRACE(form.substr(0, 8));
    ASSERT_TRUE(WriteFileAtomic(shipped / "KestrelConfig.json", form, false));
    std::filesystem::remove(writable / "KestrelConfig.json");
    StartAndLoad();
    EXPECT_EQ(Deciphered(writable / "KestrelConfig.json"), form == SKPTool::Encrypt(json) ? json : form);
    EXPECT_EQ(*CDRW::ConfigMgr, ParseConfig<ConfigManager>(json));
  }
}

// A writable document that is present but unusable (it does not parse, or it
// breaks a rule of the document tool, as a dance document without gate 1
// does) is kept aside and replaced by the shipped one; one that the game can
// use stays as it is.
TEST_F(ConfigLoadingTest, UnusableWritableDocumentsAreKeptAsideAndReplaced) {
  ConfigManager plain = Shipped<ConfigManager>("KestrelConfig.json");
  plain.SearchByID(1)->curCoin = 77;
  ConfigEnemyCrash noFirst = Shipped<ConfigEnemyCrash>("EnemyCrashConfig.json");
  noFirst.Delete(1);
  ConfigLanguage noFirstText = Shipped<ConfigLanguage>("ConfigLang.json");
  noFirstText.Delete(1);
  ConfigEnemyDance danceFromGateTwo = Shipped<ConfigEnemyDance>("EnemyDanceConfig.json");
  danceFromGateTwo.Delete(1);
  const std::string crafts = DumpConfig(Shipped<ConfigCraft>("PlayerCraft.json"));

  const struct {
    const char* name;
    std::string contents;
    bool replaced;
  } cases[] = {
      {"KestrelConfig.json", DumpConfig(plain), false},
      {"EnemyDanceConfig.json", SKPTool::Encrypt(DumpConfig(danceFromGateTwo)), true},
      {"PlayerCraft.json", Base64Encode(AesEcbEncrypt(crafts, "11112222333344445555666677778888")), true},
      {"PlayerWeaponDataBase.json", "QUJDRA==", true},
      {"EnemyCrashConfig.json", SKPTool::Encrypt(DumpConfig(noFirst)), true},
      {"ConfigLang.json", DumpConfig(noFirstText), true},
  };
  for (const auto& c : cases) ASSERT_TRUE(WriteFileAtomic(writable / c.name, c.contents, false));

  StartAndLoad();

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = writable / c.name;
    const std::string aside = path + ".damaged-1";
    if (c.replaced) {
      EXPECT_EQ(Deciphered(path), Contents(shipped / c.name));
      EXPECT_EQ(Contents(aside), c.contents);
      EXPECT_TRUE(log.Contains("kept it as " + aside));
      EXPECT_TRUE(Notified("kept it as " + aside));
    } else {
      EXPECT_EQ(Contents(path), c.contents);
      EXPECT_FALSE(FileExists(aside));
    }
  }
  EXPECT_EQ(CDRW::ConfigMgr->SearchByID(1)->curCoin, 77);
  EXPECT_EQ(*CDRW::ConfigDance, Shipped<ConfigEnemyDance>("EnemyDanceConfig.json"));
  EXPECT_EQ(*CDRW::ConfigCraft, Shipped<ConfigCraft>("PlayerCraft.json"));
  EXPECT_EQ(*CDRW::weaponDB, Shipped<PlayerWeaponDataBase>("PlayerWeaponDataBase.json"));
  EXPECT_EQ(*CDRW::ConfigEnmc, Shipped<ConfigEnemyCrash>("EnemyCrashConfig.json"));
  EXPECT_EQ(*CDRW::ConfigLge, Shipped<ConfigLanguage>("ConfigLang.json"));
  EXPECT_TRUE(log.Contains("ConfigCraft ========= null"));
  EXPECT_TRUE(log.Contains("ConfigLge ========= null"));
}

// Values with one sensible meaning are repaired in place and saved; anything
// else that breaks the document tool's rules sets the document aside.
TEST_F(ConfigLoadingTest, BadValuesAreRepairedWhenTheyCanBeAndSetAsideWhenNot) {
  const struct {
    int curLevelGate, levelGatePassed, curCoin, weaponLimt;
    int repairedGate, repairedCoin, repairedSlots;
    const char* told;
  } repairs[] = {
      {-1, 3, 100, 4, 1, 100, 4, "curLevelGate -1 → 1"},
      {999, 3, 100, 4, 4, 100, 4, "curLevelGate 999 → 4"},
      {2147483647, 20, 100, 4, 20, 100, 4, "curLevelGate 2147483647 → 20"},
      {2, 3, -5, -2, 2, 0, 0, "curCoin -5 → 0, weaponLimt -2 → 0"},
  };
  for (const auto& r : repairs) {
    SCOPED_TRACE(r.told);
    ConfigManager game = Shipped<ConfigManager>("KestrelConfig.json");
    EnemyConfig& record = *game.SearchByID(1);
    record.curLevelGate = r.curLevelGate;
    record.levelGatePassed = r.levelGatePassed;
    record.curCoin = r.curCoin;
    record.weaponLimt = r.weaponLimt;
    ASSERT_TRUE(WriteFileAtomic(writable / "KestrelConfig.json", SKPTool::Encrypt(DumpConfig(game)), false));
    PlayerNotices::Reset();
    StartAndLoad();
    const EnemyConfig& loaded = *CDRW::ConfigMgr->SearchByID(1);
    EXPECT_EQ(loaded.curLevelGate, r.repairedGate);
    EXPECT_EQ(loaded.curCoin, r.repairedCoin);
    EXPECT_EQ(loaded.weaponLimt, r.repairedSlots);
    EXPECT_EQ(ParseConfig<ConfigManager>(Deciphered(writable / "KestrelConfig.json")), *CDRW::ConfigMgr);
    EXPECT_FALSE(FileExists(writable / "KestrelConfig.json.damaged-1"));
    EXPECT_TRUE(Notified(std::string("repaired ") + r.told));
  }

  const auto items = [this](auto change) {
    PlayerWeaponDataBase db = Shipped<PlayerWeaponDataBase>("PlayerWeaponDataBase.json");
    PlayerWeapon& rockets = *db.SearchByID(3);
    rockets.flag = {1, 2};
    rockets.leveList = {1, 2};
    rockets.postion = {{0, 0, 0}, {1, 0, 0}};
    rockets.scale = {{1, 1, 1}, {1, 1, 1}};
    change(rockets);
    return SKPTool::Encrypt(DumpConfig(db));
  };
  const struct {
    const char* what;
    std::string contents;
    const char* reason;
  } refusals[] = {
      {"lists of other lengths", items([](PlayerWeapon& w) { w.leveList = {1}; }), "leveList: has 1 entries"},
      {"kind 99", items([](PlayerWeapon& w) { w.weaponType = static_cast<WeaponType>(99); }), "weaponType: is 99"},
      {"level 99", items([](PlayerWeapon& w) { w.leveList = {1, 99}; }), "leveList"},
  };
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.what);
    const std::string path = writable / "PlayerWeaponDataBase.json";
    std::filesystem::remove(path + ".damaged-1");
    ASSERT_TRUE(WriteFileAtomic(path, r.contents, false));
    PlayerNotices::Reset();
    StartAndLoad();
    EXPECT_EQ(Contents(path + ".damaged-1"), r.contents);
    EXPECT_EQ(*CDRW::weaponDB, Shipped<PlayerWeaponDataBase>("PlayerWeaponDataBase.json"));
    EXPECT_TRUE(Notified(path + " cannot be used (PlayerWeaponDataBase.json: ID 3: " + r.reason));
  }
}

// Without a shipped document the routine still ends, writes no empty file in
// the document's place, and the loading reports what is missing instead of
// leaving a root for the game to read through.
TEST_F(ConfigLoadingTest, AMissingShippedDocumentIsALoadError) {
  for (const char* name : {"KestrelConfig.json", "ConfigLang.json"}) ASSERT_TRUE(DeleteFile(shipped / name));

  StartService();
  for (int i = 0; i < 100000 && CDRW::LoadErrors().size() < 2; ++i) Frames(1);
  Frames(3);

  EXPECT_FALSE(CDRW::AllConfigsLoaded());
  const auto missing = [this](const char* name) {
    return "cannot load " + writable / name + " nor the shipped document " + shipped / name + " (cannot open " +
           shipped / name + ": No such file or directory)";
  };
  EXPECT_THAT(CDRW::LoadErrors(),
              ::testing::UnorderedElementsAre(missing("KestrelConfig.json"), missing("ConfigLang.json")));
  EXPECT_EQ(CDRW::ConfigMgr, nullptr);
  EXPECT_EQ(CDRW::ConfigLge, nullptr);
  EXPECT_NE(CDRW::ConfigCraft, nullptr);
  EXPECT_FALSE(FileExists(writable / "KestrelConfig.json"));
  EXPECT_FALSE(FileExists(writable / "ConfigLang.json"));
  EXPECT_TRUE(log.Contains("ConfigMgr ========= null"));
  EXPECT_TRUE(log.Contains("ConfigLge ========= null"));
  EXPECT_TRUE(log.Contains("Map Can't Find " + writable / "KestrelConfig.json" + " "));
  EXPECT_EQ(LineCount("cannot copy the shipped document"), 3u);  // game data twice, language once
}

// A folder standing where a writable document belongs is kept aside, with
// what it holds, and the document takes its place.
TEST_F(ConfigLoadingTest, AFolderInADocumentsPlaceIsMovedAside) {
  for (const char* name : {"KestrelConfig.json", "PlayerWeaponDataBase.json"}) {
    ASSERT_TRUE(CreateDirectories(writable / name));
    ASSERT_TRUE(WriteFileAtomic(writable / name + "/inside", "kept", false));
  }
  StartAndLoad();
  for (const char* name : {"KestrelConfig.json", "PlayerWeaponDataBase.json"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Deciphered(writable / name), Contents(shipped / name));
    EXPECT_EQ(Contents(writable / name + ".damaged-1/inside"), "kept");
    EXPECT_TRUE(Notified(writable / name + " was not a file; kept it as " + writable / name + ".damaged-1"));
  }
  EXPECT_EQ(*CDRW::ConfigMgr, Shipped<ConfigManager>("KestrelConfig.json"));
}

// In a read-only folder a damaged document cannot be moved aside: the game
// plays the shipped document unsaved, leaves the file alone and says so.
TEST_F(ConfigLoadingTest, ADamagedDocumentInAReadOnlyFolderIsPlayedFromTheShippedCopy) {
  StartAndLoad();
  ASSERT_TRUE(WriteFileAtomic(writable / "KestrelConfig.json", "damaged", false));
  ReadOnlyFolder readOnly(writable.path());
  if (!readOnly.held()) GTEST_SKIP() << "cannot make a folder read-only here";

  StartAndLoad("ConfigData again");

  EXPECT_EQ(*CDRW::ConfigMgr, Shipped<ConfigManager>("KestrelConfig.json"));
  EXPECT_EQ(Contents(writable / "KestrelConfig.json"), "damaged");
  EXPECT_TRUE(Notified("cannot keep " + writable / "KestrelConfig.json" +
                       " in the data folder; playing with the shipped document"));
}

}  // namespace
}  // namespace ng::test
