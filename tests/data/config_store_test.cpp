/*
 * Saves and loads documents through ConfigContainerFactory, on real files in temporary folders,
 * and inspects the stored bytes as well as the loaded result. The JSON container enciphers text
 * under the writable folder or a StreamingAssets folder and writes plain JSON elsewhere, while the
 * Protobuf container stores bare message bytes. The writable folder, the document key and the
 * singletons are shared by the whole process, so the fixture sets them up before each test and
 * resets them afterwards. A JSON load that fails gives a null pointer and a log line, and a failed
 * save gives false and leaves the old file in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/config_container_factory.h"
#include "data/config_data_reader_writer.h"
#include "data/config_protobuf.h"
#include "data/config_samples.h"
#include "data/path_mapping.h"
#include "data/skp_tool.h"
#include "platform/core/log.h"
#include "platform/io/cipher.h"
#include "platform/io/data_folders.h"
#include "platform/io/files.h"
#include "platform/io/game_settings.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

constexpr const char* kKey = "73915064281739506428173950642817";
// Enciphers a document that the store, holding kKey, cannot decipher.
constexpr const char* kOtherKey = "11112222333344445555666677778888";

// Looks at the alphabet only, not at length or padding. JSON fails on its braces, and a line break
// or an empty text fails too.
bool IsBase64Line(const std::string& text) {
  return !text.empty() &&
         text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=") == std::string::npos;
}

// A missing file yields text whose angle brackets lie outside the Base64 alphabet, so IsBase64Line
// rejects it.
std::string Contents(const std::string& path) { return ReadFile(path).value_or("<missing>"); }

// A writable folder and a document key of its own; the store's singletons
// start fresh in every test.
class ConfigStoreTest : public ::testing::Test {
 protected:
  TempFolder writable, elsewhere;

  void SetUp() override {
    ConfigDataReaderWriter::ResetForTests();
    DataFolders::SetWritable(writable.path());
    const std::string settings = elsewhere / "settings.json";
    ASSERT_TRUE(WriteFileAtomic(settings, std::string(R"({"documentKey":")") + kKey + "\"}", false));
    ASSERT_TRUE(GameSettings::Load(settings));
  }
  // Runs even when an assertion ended the test early, so no key or folder carries over into the
  // next one.
  void TearDown() override {
    ConfigDataReaderWriter::ResetForTests();
    DataFolders::Reset();
    GameSettings::Reset();
  }

  // GetInstance also selects the container kind on the shared factory. Each call here therefore
  // switches back to JSON, whatever was chosen before.
  static ConfigContainerFactory& Json() { return *ConfigContainerFactory::GetInstance(DataContainerType::PLOVER_JSON); }

  // Checks the stored form as well as the result, because a store that wrote plain JSON would pass
  // a bare save and load. The path goes to the store undecoded, but the direct read here needs
  // {ROOT} expanded first.
  template <class Root>
  void ExpectRoundTrip(const Root& root, const std::string& path) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(Json().SaveToDisk(path, root));
    const std::string stored = Contents(PathMapping::GetInstance()->DecodePath(std::string_view(path)));
    ASSERT_TRUE(IsBase64Line(stored)) << stored;
    EXPECT_EQ(SKPTool::Decrypt(stored), DumpConfig(root));
    const auto loaded = Json().LoadConfig<Root>(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(*loaded, root);
  }
};

TEST(PathMappingTest, PathCombineTurnsBackslashesIntoSlashes) {
  // A trailing separator on the first part is not doubled, and an empty first part adds no leading
  // slash, which would turn a relative path into an absolute one.
  const struct {
    const char* a;
    const char* b;
    const char* joined;
  } cases[] = {
      {"C:\\Games\\Nova Gates\\Data", "KestrelConfig.json", "C:/Games/Nova Gates/Data/KestrelConfig.json"},
      {"Data\\", "Config\\ConfigLang.json", "Data/Config/ConfigLang.json"},
      {"/home/pilot/.local/share/novagates", "PlayerCraft.json", "/home/pilot/.local/share/novagates/PlayerCraft.json"},
      {"", "WeaponConfig.json", "WeaponConfig.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    EXPECT_EQ(PathMapping::PathCombine(c.a, c.b), c.joined);
  }
}

TEST_F(ConfigStoreTest, DecodePathExpandsRootOnly) {
  PathMapping& mapping = *PathMapping::GetInstance();
  // The string_view form returns the expanded path; the form taking a std::string changes it in
  // place and returns whether anything was replaced.
  EXPECT_EQ(mapping.DecodePath("{ROOT}/Resources/Config/KestrelConfig.ploverjson"),
            writable.path() + "/Resources/Config/KestrelConfig.ploverjson");

  std::string twice = "{ROOT}/a/{ROOT}";
  EXPECT_TRUE(mapping.DecodePath(twice));
  EXPECT_EQ(twice, writable.path() + "/a/" + writable.path());

  std::string plain = writable / "KestrelConfig.json";
  EXPECT_FALSE(mapping.DecodePath(plain));
  EXPECT_EQ(plain, writable / "KestrelConfig.json");
  // Matching is case-sensitive, so this text passes through unchanged.
  EXPECT_EQ(mapping.DecodePath(std::string_view("{root}/x")), "{root}/x");
}

TEST_F(ConfigStoreTest, EveryDocumentRoundTripsEnciphered) {
  ExpectRoundTrip(SampleConfigManager(), writable / "KestrelConfig.json");
  ExpectRoundTrip(SampleConfigEnemyCrash(), writable / "EnemyCrashConfig.json");
  ExpectRoundTrip(SampleConfigEnemyDance(), writable / "EnemyDanceConfig.json");
  ExpectRoundTrip(SampleConfigWeapon(), writable / "WeaponConfig.json");
  ExpectRoundTrip(SamplePlayerWeaponDataBase(), writable / "PlayerWeaponDataBase.json");
  ExpectRoundTrip(SampleConfigCraft(), writable / "PlayerCraft.json");
  // The sub folder does not exist yet, so the save has to create it.
  ExpectRoundTrip(SampleConfigLanguage(), "{ROOT}/sub/ConfigLang.json");
}

TEST_F(ConfigStoreTest, OnlyWritableAndStreamingAssetsPathsAreEnciphered) {
  const ConfigLanguage root = SampleConfigLanguage();
  const struct {
    std::string path;
    bool enciphered;
  } cases[] = {
      {writable / "ConfigLang.json", true},
      {elsewhere / "StreamingAssets/ConfigLang.json", true},
      {elsewhere / "export/ConfigLang.json", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    ASSERT_TRUE(Json().SaveToDisk(c.path, root));
    // Two truths are compared: the file equals the plain JSON exactly when the case is not
    // enciphered. The load below takes both forms.
    EXPECT_EQ(Contents(c.path) == DumpConfig(root), !c.enciphered);
    const auto loaded = Json().LoadConfig<ConfigLanguage>(c.path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(*loaded, root);
  }
}

TEST_F(ConfigStoreTest, PlainJsonLoadsAndTheFirstSaveEnciphersIt) {
  const std::string path = writable / "KestrelConfig.json";
  ConfigManager root = SampleConfigManager();
  // Written past the store, so the file is plain although its folder calls for enciphering.
  ASSERT_TRUE(WriteFileAtomic(path, DumpConfig(root), false));

  auto loaded = Json().LoadConfig<ConfigManager>(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(*loaded, root);

  loaded->SearchByID(1)->curCoin = 1234;
  ASSERT_TRUE(Json().SaveToDisk(path, *loaded));
  const std::string stored = Contents(path);
  ASSERT_TRUE(IsBase64Line(stored)) << stored;
  EXPECT_EQ(ParseConfig<ConfigManager>(SKPTool::Decrypt(stored)).SearchByID(1)->curCoin, 1234);
}

// A save that fails half-way, or one that was cut off before its rename, must
// leave the previous document readable.
TEST_F(ConfigStoreTest, AFailedSaveKeepsTheOldDocument) {
  const std::string path = writable / "KestrelConfig.json";
  const ConfigManager old = SampleConfigManager();
  ASSERT_TRUE(Json().SaveToDisk(path, old));
  ConfigManager changed = old;
  changed.SearchByID(1)->curCoin = 99999;

  // Leftover of an interrupted save beside the document.
  ASSERT_TRUE(WriteFileAtomic(path + ".tmp-1-0", "half a docu", false));
  auto loaded = Json().LoadConfig<ConfigManager>(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(*loaded, old);

  // Enciphering fails after the point where the old store deleted the file.
  GameSettings::Current().documentKey = "too short";
  {
    LogCapture log;
    EXPECT_FALSE(Json().SaveToDisk(path, changed));
    EXPECT_TRUE(log.Contains("cannot save " + path));
  }
  GameSettings::Current().documentKey = kKey;
  // With the key back, the old bytes decipher again, which shows that the failed save left them
  // alone.
  loaded = Json().LoadConfig<ConfigManager>(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(*loaded, old);

  ASSERT_TRUE(Json().SaveToDisk(path, changed));
  EXPECT_EQ(*Json().LoadConfig<ConfigManager>(path), changed);
}

TEST_F(ConfigStoreTest, UnreadableDocumentsLoadAsNoneAndSayWhy) {
  const std::string json = DumpConfig(SampleConfigCraft());
  // Each case pairs file contents with a fragment of the expected log line. AES in ECB mode has no
  // random part, so the wrong-key case yields the same bytes and the same padding failure on each
  // run.
  const struct {
    const char* what;
    std::string contents;
    const char* logged;
  } cases[] = {
      {"Base64 of less than a block", "QUJDRA==", "not a whole number of blocks"},
      {"another key", Base64Encode(AesEcbEncrypt(json, kOtherKey)), "bad padding"},
      {"empty file", "", "cannot load"},
      {"cut-off JSON", json.substr(0, json.size() / 2), "cannot load"},
      {"wrong member type", R"({"ConfigList":[{"ID":"one"}]})", "ConfigList[0].ID"},
      {"enciphered garbage", SKPTool::Encrypt("not json at all"), "cannot load"},
  };
  const std::string path = writable / "PlayerCraft.json";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteFileAtomic(path, c.contents, false));
    // A fresh capture per case keeps an earlier message from satisfying the search.
    LogCapture log;
    EXPECT_EQ(Json().LoadConfig<ConfigCraft>(path), nullptr);
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_FALSE(log.Contains(kKey));
  }

  ASSERT_TRUE(DeleteFile(path));
  LogCapture log;
  EXPECT_EQ(Json().LoadConfig<ConfigCraft>(path), nullptr);
  EXPECT_TRUE(log.Contains("Map Can't Find " + path + " "));
}

TEST_F(ConfigStoreTest, DeleteFromDiskRemovesTheDocument) {
  const std::string path = writable / "PlayerCraft.json";
  ASSERT_TRUE(Json().SaveToDisk(path, SampleConfigCraft()));
  EXPECT_TRUE(Json().DeleteFromDisk(path));
  EXPECT_FALSE(FileExists(path));
  // Deleting a document that is already gone counts as success.
  EXPECT_TRUE(Json().DeleteFromDisk(path));
}

TEST_F(ConfigStoreTest, ProtobufContainerRoundTripsPlainMessageBytes) {
  const std::string path = writable / "PlayerWeaponDataBase.pb";
  const PlayerWeaponDataBase root = SamplePlayerWeaponDataBase();
  ConfigContainerFactory& factory = *ConfigContainerFactory::GetInstance(DataContainerType::PROTOBUF);
  EXPECT_EQ(factory.DefaultContainer, DataContainerType::PROTOBUF);
  ASSERT_TRUE(factory.SaveToDisk(path, root));
  EXPECT_EQ(Contents(path), EncodeProtobuf(root));
  const auto loaded = factory.LoadConfig<PlayerWeaponDataBase>(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(*loaded, root);

  ASSERT_TRUE(WriteFileAtomic(path, "\xff\xff\xff", false));
  EXPECT_EQ(factory.LoadConfig<PlayerWeaponDataBase>(path), nullptr);
  // DecodeProtobuf takes zero bytes as an empty document, but the container treats an empty file
  // as unreadable.
  ASSERT_TRUE(WriteFileAtomic(path, "", false));
  EXPECT_EQ(factory.LoadConfig<PlayerWeaponDataBase>(path), nullptr);

  // Selecting the JSON kind again sends requests back to the JSON container.
  ASSERT_TRUE(Json().SaveToDisk(path, root));
  EXPECT_TRUE(IsBase64Line(Contents(path)));
  // Switching kinds keeps both containers in the factory instead of replacing one with the other.
  EXPECT_EQ(factory.loader.size(), 2u);
}

}  // namespace
}  // namespace ng::test
