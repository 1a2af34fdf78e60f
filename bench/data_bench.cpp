// Cost of the configuration store: loading all seven enciphered documents
// through the factory, as the start-up routines do, and one save of the game
// data document as a coin change makes it: what the main thread pays (the
// durable write is the background writer's), the same bytes written in place
// without the fsyncs, and the time until the save is on disk.
#include <benchmark/benchmark.h>

#include "scratch_folder.h"
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "data/config_container_factory.h"
#include "data/config_data_reader_writer.h"
#include "data/config_json.h"
#include "data/document_saves.h"
#include "data/skp_tool.h"
#include "platform/io/data_folders.h"
#include "platform/io/files.h"

namespace ng {
namespace {


ConfigContainerFactory& Json() { return *ConfigContainerFactory::GetInstance(DataContainerType::PLOVER_JSON); }

// Copies the shipped document `name` into `folder` enciphered, as the game
// stores it after its first save; false when it is not shipped.
template <class Root>
bool StoreShipped(const std::string& folder, const char* name) {
  const auto text = ReadFile(DataFolders::shipped() + "/" + name);
  return text && Json().SaveToDisk(folder + "/" + name, ParseConfig<Root>(*text));
}

// The writable folder is the scratch folder for the life of the object.
class DataFixture {
 public:
  DataFixture() {
    ConfigDataReaderWriter::ResetForTests();
    DataFolders::SetWritable(scratch_.path());
    ok_ = StoreShipped<ConfigManager>(path(), "KestrelConfig.json") &&
          StoreShipped<ConfigEnemyCrash>(path(), "EnemyCrashConfig.json") &&
          StoreShipped<ConfigEnemyDance>(path(), "EnemyDanceConfig.json") &&
          StoreShipped<ConfigWeapon>(path(), "WeaponConfig.json") &&
          StoreShipped<PlayerWeaponDataBase>(path(), "PlayerWeaponDataBase.json") &&
          StoreShipped<ConfigCraft>(path(), "PlayerCraft.json") &&
          StoreShipped<ConfigLanguage>(path(), "ConfigLang.json");
  }
  ~DataFixture() {
    ConfigDataReaderWriter::ResetForTests();
    DataFolders::Reset();
  }
  bool ok() const { return ok_; }
  const std::string& path() const { return scratch_.path(); }

 private:
  ScratchFolder scratch_;
  bool ok_ = false;
};

void BM_LoadSevenDocuments(benchmark::State& state) {
  DataFixture data;
  if (!data.ok()) state.SkipWithError("shipped documents missing");
  const std::string& dir = data.path();
  for (auto _ : state) {
    const bool loaded = Json().LoadConfig<ConfigManager>(dir + "/KestrelConfig.json") &&
                        Json().LoadConfig<ConfigEnemyCrash>(dir + "/EnemyCrashConfig.json") &&
                        Json().LoadConfig<ConfigEnemyDance>(dir + "/EnemyDanceConfig.json") &&
                        Json().LoadConfig<ConfigWeapon>(dir + "/WeaponConfig.json") &&
                        Json().LoadConfig<PlayerWeaponDataBase>(dir + "/PlayerWeaponDataBase.json") &&
                        Json().LoadConfig<ConfigCraft>(dir + "/PlayerCraft.json") &&
                        Json().LoadConfig<ConfigLanguage>(dir + "/ConfigLang.json");
    if (!loaded) state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_LoadSevenDocuments)->Unit(benchmark::kMicrosecond);

// The game data document loaded from the fixture's folder.
bool LoadGameData(const DataFixture& data) {
  ConfigDataReaderWriter::dataRoot = data.path() + "/KestrelConfig.json";
  ConfigDataReaderWriter::ConfigMgr = Json().LoadConfig<ConfigManager>(ConfigDataReaderWriter::dataRoot);
  return data.ok() && ConfigDataReaderWriter::ConfigMgr;
}

// Arg 1: SetCurCoin, the game's own durable save, as the main thread pays
// for it. Arg 0: the same bytes written in place without the fsyncs, to
// show what durability costs.
void BM_SaveGameData(benchmark::State& state) {
  const bool durable = state.range(0) != 0;
  DataFixture data;
  if (!LoadGameData(data)) state.SkipWithError("load failed");
  int coins = 0;
  for (auto _ : state) {
    if (durable) {
      ConfigDataReaderWriter::SetCurCoin(++coins);
    } else {
      ConfigDataReaderWriter::ConfigMgr->SearchByID(1)->curCoin = ++coins;
      const std::string text = SKPTool::Encrypt(DumpConfig(*ConfigDataReaderWriter::ConfigMgr));
      if (!WriteFileAtomic(ConfigDataReaderWriter::dataRoot, text, false)) state.SkipWithError("write failed");
    }
  }
  state.SetLabel(durable ? "durable" : "not durable");
}
BENCHMARK(BM_SaveGameData)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// A credited coin until its durable save is on disk.
void BM_SaveGameDataUntilOnDisk(benchmark::State& state) {
  DataFixture data;
  if (!LoadGameData(data)) state.SkipWithError("load failed");
  int coins = 0;
  for (auto _ : state) {
    ConfigDataReaderWriter::SetCurCoin(++coins);
    DocumentSaves::WaitForWrites();
  }
  if (!DocumentSaves::AllSaved()) state.SkipWithError("a save failed");
}
BENCHMARK(BM_SaveGameDataUntilOnDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ng
