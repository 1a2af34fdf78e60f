// Start-up of the game data service: the document paths and the seven
// loading routines.
//
// Each routine copies its shipped document into the writable folder when
// there is no copy yet (the weapon document at every start), loads the copy
// and keeps the root. A writable copy that exists but is of no use (damaged,
// written under another key, or without the record the game reads first) is
// moved aside, never overwritten, and the shipped document is copied in its
// place and loaded, so the game still starts. Where even that cannot be done
// (a read-only folder) the shipped document itself is played, unsaved; each
// of these steps is told to the player. A document that cannot be loaded from
// either place is a load error: the game reports it instead of starting.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/config_container_factory.h"
#include "data/config_data_reader_writer.h"
#include "data/config_json.h"
#include "data/document_check.h"
#include "data/document_repair.h"
#include "data/document_saves.h"
#include "data/path_mapping.h"
#include "data/skp_tool.h"
#include "platform/core/log.h"
#include "platform/core/player_notices.h"
#include "platform/io/background_writer.h"
#include "platform/io/cipher.h"
#include "platform/io/data_folders.h"
#include "platform/io/file_fetch.h"
#include "platform/io/files.h"

namespace ng {

std::string ConfigDataReaderWriter::dataRoot, ConfigDataReaderWriter::enemyCrashDataRoot,
    ConfigDataReaderWriter::enemyDanceDataRoot, ConfigDataReaderWriter::weaponDataRoot,
    ConfigDataReaderWriter::playerWeaponRoot, ConfigDataReaderWriter::craftDataRoot,
    ConfigDataReaderWriter::languageDataRoot;
std::string ConfigDataReaderWriter::orgDataRoot, ConfigDataReaderWriter::orgEnemyCrashDataRoot,
    ConfigDataReaderWriter::orgEnemyDanceDataRoot, ConfigDataReaderWriter::orgWeaponDataRoot,
    ConfigDataReaderWriter::orgPlayerWeaponRoot, ConfigDataReaderWriter::orgCraftDataRoot,
    ConfigDataReaderWriter::orgLanguageDataRoot;
std::unique_ptr<ConfigManager> ConfigDataReaderWriter::ConfigMgr;
std::unique_ptr<ConfigEnemyCrash> ConfigDataReaderWriter::ConfigEnmc;
std::unique_ptr<ConfigEnemyDance> ConfigDataReaderWriter::ConfigDance;
std::unique_ptr<ConfigWeapon> ConfigDataReaderWriter::ConfigWp;
std::unique_ptr<PlayerWeaponDataBase> ConfigDataReaderWriter::weaponDB;
std::unique_ptr<ng::ConfigCraft> ConfigDataReaderWriter::ConfigCraft;
std::unique_ptr<ConfigLanguage> ConfigDataReaderWriter::ConfigLge;

namespace {

constexpr int kLoadingRoutines = 7;
int finishedRoutines = 0;

// How one routine treats its document.
template <class Root>
struct DocumentLoad {
  const char* field;  // the root's field name, as the log lines give it
  std::string path;
  std::string shippedPath;
  std::unique_ptr<Root>* root;
  bool copyEveryStart = false;
  bool logFolderWhenPresent = false;
  bool fetchAgainOnFailure = true;
  // The line logged after a good load; none when the root lacks the record
  // the line reads, which makes the document unusable.
  std::optional<std::string> (*loadedLine)(const Root&);
};

std::vector<std::string> loadErrors;
std::vector<std::string> unsyncedCopies;  // shipped copies put in place but not yet synced

// Shipped documents are plain JSON; one shipped as cipher text already stays
// as it is (Base64 that does not decipher counts as plain).
std::string EncipheredCopy(const std::string& shipped) {
  try {
    if (DocumentPlainText(shipped) != shipped) return shipped;
  } catch (const CipherError&) {
  }
  return SKPTool::Encrypt(shipped);
}

// Writes the fetched shipped document at `path`, enciphered as every document
// of the writable folder is. A failed fetch writes nothing, so an empty file
// never takes a document's place. True when the copy is on disk.
bool WriteShippedCopy(const FileFetch& fetch, const std::string& path) {
  if (!fetch.error().empty()) {
    Log::Error("cannot copy the shipped document: " + fetch.error());
    return false;
  }
  Log::Info("sfile : " + fetch.bytes());
  Log::Info("pFilePath : " + DataFolders::writable());
  // Put in place at once, so the load below reads it and a folder that
  // refuses it is known now; synced on the writer thread once every document
  // is loaded, all copies together: seven durable writes would hold up the
  // first frames, and their syncs the file system under the loads.
  // The weapon document is copied at every start, mostly over the very same
  // bytes (the cipher is deterministic): leaving an equal copy alone spares
  // the replace, which costs the file system more than all the reads.
  const std::string copy = EncipheredCopy(fetch.bytes());
  std::string present, unused;
  const bool same = ReadFileTo(path, present, unused, copy.size()) && present == copy;
  if (!same && !WriteFileAtomic(path, copy, /*durable=*/false)) return false;
  unsyncedCopies.push_back(path);
  return true;
}

template <class Root>
std::unique_ptr<Root> LoadRoot(const std::string& path) {
  return ConfigContainerFactory::GetInstance(DataContainerType::PLOVER_JSON)->template LoadConfig<Root>(path);
}

// Something other than a file (a folder, say) where the document belongs:
// it is kept, under another name, out of the document's way.
template <class Root>
void ClearTheWay(const DocumentLoad<Root>& doc) {
  std::error_code ec;
  if (FileExists(doc.path) || !std::filesystem::exists(std::filesystem::symlink_status(doc.path, ec))) return;
  const std::string aside = MoveAside(doc.path);
  if (!aside.empty())
    PlayerNotices::Post(doc.path + " was not a file; kept it as " + aside + " and put the document in its place");
}

// Makes the repairs a loaded document allows without guessing (a gate past
// the ones reached, a negative balance or slot count) and saves them, telling
// the player; then checks it with the rules of the document tool. Returns the
// first rule it still breaks, or "" when the game can use it.
template <class Root>
std::string Unfit(const DocumentLoad<Root>& doc, Root& root) {
  const std::vector<std::string> repairs = RepairDocument(root);
  const std::string name = std::filesystem::path(doc.path).filename().string();
  const std::vector<DocumentViolation> violations = CheckDocument(name, ConfigToJson(root));
  if (!violations.empty()) {
    for (const DocumentViolation& v : violations) Log::Warning(doc.path + ": " + ToString(v));
    return ToString(violations.front());
  }
  if (!repairs.empty()) {
    std::string list;
    for (const std::string& repair : repairs) list += (list.empty() ? "" : ", ") + repair;
    const bool saved =
        ConfigContainerFactory::GetInstance(DataContainerType::PLOVER_JSON)->SaveToDisk(doc.path, root);
    PlayerNotices::Post(doc.path + " held values the game cannot use; repaired " + list +
                        (saved ? "" : " (not saved)"));
  }
  return "";
}

template <class Root>
Routine LoadDocument(DocumentLoad<Root> doc) {
  // The waits capture `fetch` by reference: g++ 12 destroys the temporaries
  // of a co_await expression twice, which a captured copy would not survive.
  std::shared_ptr<FileFetch> fetch;
  bool copied = false;
  // Saves of this document still on the writer would land after the checks and copies below.
  BackgroundWriter::Shared().WaitFor(doc.path);
  ClearTheWay(doc);
  if (doc.copyEveryStart || !FileExists(doc.path)) {
    fetch = FileFetch::Start(doc.shippedPath);
    co_await WaitUntil([&fetch] { return fetch->isDone(); });
    WriteShippedCopy(*fetch, doc.path);
    copied = true;
  } else if (doc.logFolderWhenPresent) {
    Log::Info(DataFolders::writable());
  }

  std::string problem;
  auto usable = [&doc, &problem](std::unique_ptr<Root>& root) {
    if (!root || !doc.loadedLine(*root)) return false;
    problem = Unfit(doc, *root);
    return problem.empty();
  };
  auto root = LoadRoot<Root>(doc.path);
  if (usable(root)) {
    Log::Info(*doc.loadedLine(*root));
    *doc.root = std::move(root);
  } else {
    doc.root->reset();
    Log::Warning(std::string(doc.field) + " ========= null");
    bool restore = doc.fetchAgainOnFailure;
    if (!copied && FileExists(doc.path)) {
      // The player's copy is unusable: keep it for inspection, never overwrite it.
      const std::string aside = MoveAside(doc.path);
      restore = !aside.empty();
      if (restore)
        PlayerNotices::Post(doc.path + " cannot be used" + (problem.empty() ? "" : " (" + problem + ")") +
                            "; kept it as " + aside + " and restored the shipped document");
    }
    if (restore) {
      fetch = FileFetch::Start(doc.shippedPath);
      co_await WaitUntil([&fetch] { return fetch->isDone(); });
      WriteShippedCopy(*fetch, doc.path);
      *doc.root = LoadRoot<Root>(doc.path);
    }
    if (!usable(*doc.root)) {
      // Nothing usable on disk (a read-only folder, a copy that failed): play
      // on with the shipped document itself, saying that changes stay unsaved.
      *doc.root = LoadRoot<Root>(doc.shippedPath);
      if (usable(*doc.root)) {
        PlayerNotices::Post("cannot keep " + doc.path + " in the data folder; playing with the shipped document, " +
                            "and changes to it will not be saved");
      } else {
        doc.root->reset();
        const std::string why = fetch && !fetch->error().empty() ? fetch->error() : "it is damaged or incomplete";
        loadErrors.push_back("cannot load " + doc.path + " nor the shipped document " + doc.shippedPath + " (" + why +
                             ")");
        Log::Error(loadErrors.back());
      }
    }
  }
  co_await NextFrame();
  if (++finishedRoutines == kLoadingRoutines) BackgroundWriter::Shared().Sync(std::exchange(unsyncedCopies, {}));
}

}  // namespace

void ConfigDataReaderWriter::SetDataRoot() {
  const std::string& writable = DataFolders::writable();
  const std::string& shipped = DataFolders::shipped();
  dataRoot = writable + "/KestrelConfig.json";
  enemyCrashDataRoot = writable + "/EnemyCrashConfig.json";
  enemyDanceDataRoot = writable + "/EnemyDanceConfig.json";
  weaponDataRoot = writable + "/WeaponConfig.json";
  playerWeaponRoot = writable + "/PlayerWeaponDataBase.json";
  craftDataRoot = writable + "/PlayerCraft.json";
  languageDataRoot = writable + "/ConfigLang.json";
  orgDataRoot = shipped + "/KestrelConfig.json";
  orgEnemyCrashDataRoot = shipped + "/EnemyCrashConfig.json";
  orgEnemyDanceDataRoot = shipped + "/EnemyDanceConfig.json";
  orgWeaponDataRoot = shipped + "/WeaponConfig.json";
  orgPlayerWeaponRoot = shipped + "/PlayerWeaponDataBase.json";
  orgCraftDataRoot = shipped + "/PlayerCraft.json";
  orgLanguageDataRoot = shipped + "/ConfigLang.json";
  Log::Info("data root is : " + dataRoot);
}

bool ConfigDataReaderWriter::AllConfigsLoaded() { return finishedRoutines >= kLoadingRoutines && loadErrors.empty(); }

const std::vector<std::string>& ConfigDataReaderWriter::LoadErrors() { return loadErrors; }

void ConfigDataReaderWriter::ResetForTests() {
  for (std::string* path : {&dataRoot, &enemyCrashDataRoot, &enemyDanceDataRoot, &weaponDataRoot, &playerWeaponRoot,
                            &craftDataRoot, &languageDataRoot, &orgDataRoot, &orgEnemyCrashDataRoot,
                            &orgEnemyDanceDataRoot, &orgWeaponDataRoot, &orgPlayerWeaponRoot, &orgCraftDataRoot,
                            &orgLanguageDataRoot})
    path->clear();
  ConfigMgr.reset();
  ConfigEnmc.reset();
  ConfigDance.reset();
  ConfigWp.reset();
  weaponDB.reset();
  ConfigCraft.reset();
  ConfigLge.reset();
  finishedRoutines = 0;
  loadErrors.clear();
  unsyncedCopies.clear();
  DocumentSaves::Reset();
  PathMapping::ResetForTests();
  ConfigContainerFactory::ResetForTests();
}

void ConfigDataReaderWriter::Start() {
  finishedRoutines = 0;
  loadErrors.clear();
  SetDataRoot();
  StartRoutine(CraftDataCreateCor());
  StartRoutine(WeaponDataBaseCreateCor());
  StartRoutine(ConfigCreateCor());
  StartRoutine(ConfigEnemyCrashCreateCor());
  StartRoutine(ConfigEnemyDanceCreateCor());
  StartRoutine(ConfigWeaponCreateCor());
  StartRoutine(LanguageCreateCor());
}

Routine ConfigDataReaderWriter::CraftDataCreateCor() {
  return LoadDocument<ng::ConfigCraft>({
      .field = "ConfigCraft",
      .path = craftDataRoot,
      .shippedPath = orgCraftDataRoot,
      .root = &ConfigCraft,
      .logFolderWhenPresent = true,
      .loadedLine = [](const ng::ConfigCraft& root) -> std::optional<std::string> {
        const auto* first = root.SearchByID(1);
        if (!first) return std::nullopt;
        return "ConfigCraft != null  " + ToString(first->craftSkin);
      },
  });
}

Routine ConfigDataReaderWriter::WeaponDataBaseCreateCor() {
  return LoadDocument<PlayerWeaponDataBase>({
      .field = "weaponDB",
      .path = playerWeaponRoot,
      .shippedPath = orgPlayerWeaponRoot,
      .root = &weaponDB,
      .logFolderWhenPresent = true,
      .loadedLine = [](const PlayerWeaponDataBase& root) -> std::optional<std::string> {
        const auto* first = root.SearchByID(1);
        if (!first) return std::nullopt;
        return "weaponDB != null  " + ToString(first->weaponType);
      },
  });
}

Routine ConfigDataReaderWriter::ConfigCreateCor() {
  return LoadDocument<ConfigManager>({
      .field = "ConfigMgr",
      .path = dataRoot,
      .shippedPath = orgDataRoot,
      .root = &ConfigMgr,
      .logFolderWhenPresent = true,
      .loadedLine = [](const ConfigManager& root) -> std::optional<std::string> {
        const auto* first = root.SearchByID(1);
        if (!first) return std::nullopt;
        return "ConfigMgr != null  curLevelGate : " + std::to_string(first->curLevelGate);
      },
  });
}

Routine ConfigDataReaderWriter::ConfigEnemyCrashCreateCor() {
  return LoadDocument<ConfigEnemyCrash>({
      .field = "ConfigEnmc",
      .path = enemyCrashDataRoot,
      .shippedPath = orgEnemyCrashDataRoot,
      .root = &ConfigEnmc,
      .loadedLine = [](const ConfigEnemyCrash& root) -> std::optional<std::string> {
        const auto* first = root.SearchByID(1);
        if (!first) return std::nullopt;
        return "ConfigEnmc != null : " + first->NickName;
      },
  });
}

Routine ConfigDataReaderWriter::ConfigEnemyDanceCreateCor() {
  return LoadDocument<ConfigEnemyDance>({
      .field = "ConfigDance",
      .path = enemyDanceDataRoot,
      .shippedPath = orgEnemyDanceDataRoot,
      .root = &ConfigDance,
      .loadedLine = [](const ConfigEnemyDance&) -> std::optional<std::string> { return "ConfigDance != null "; },
  });
}

Routine ConfigDataReaderWriter::ConfigWeaponCreateCor() {
  return LoadDocument<ConfigWeapon>({
      .field = "ConfigWp",
      .path = weaponDataRoot,
      .shippedPath = orgWeaponDataRoot,
      .root = &ConfigWp,
      .copyEveryStart = true,
      .loadedLine = [](const ConfigWeapon&) -> std::optional<std::string> { return "ConfigWp != null "; },
  });
}

Routine ConfigDataReaderWriter::LanguageCreateCor() {
  return LoadDocument<ConfigLanguage>({
      .field = "ConfigLge",
      .path = languageDataRoot,
      .shippedPath = orgLanguageDataRoot,
      .root = &ConfigLge,
      .logFolderWhenPresent = true,
      .fetchAgainOnFailure = false,
      .loadedLine = [](const ConfigLanguage& root) -> std::optional<std::string> {
        const auto* first = root.SearchByID(1);
        if (!first) return std::nullopt;
        return "ConfigLge != null  " + first->cns;
      },
  });
}

}  // namespace ng
