/*
 * Claims the data folder before a run and settles its saves afterwards. OpenDataFolder first makes
 * sure the settings file yields a document key of the right length, then creates the folder, locks
 * it and clears old temp files. During the run, load errors and player notices are picked up from
 * lists that other code fills.
 */
#include "app/run_guard.h"

#include <filesystem>
#include <system_error>

#include "data/config_data_reader_writer.h"
#include "data/document_saves.h"
#include "platform/core/player_notices.h"
#include "platform/io/data_folders.h"
#include "platform/io/files.h"
#include "platform/io/game_settings.h"
#include "platform/io/stored_settings.h"

namespace ng::app {

std::optional<std::string> GameSettingsProblem() {
  const std::string file = DataFolders::assets() + "/settings.json";
  GameSettings::Load(file);
  if (GameSettings::Current().documentKey.size() == kDocumentKeyBytes) return std::nullopt;
  return file + " gives no usable \"documentKey\" (" + std::to_string(kDocumentKeyBytes) +
         " characters), so no saved game could be read";
}

std::optional<FolderLock> OpenDataFolder(std::string& error) {
  if (auto problem = GameSettingsProblem()) {
    error = *problem;
    return std::nullopt;
  }
  namespace fs = std::filesystem;
  const std::string& folder = DataFolders::writable();
  std::error_code ec;
  fs::create_directories(folder, ec);
  // A second error code keeps the reason create_directories left in ec for the message below.
  std::error_code probe;
  if (!fs::is_directory(folder, probe)) {
    error = "cannot create the data folder " + folder + ": " +
            (ec ? ec.message() : std::string("something that is not a folder is in the way"));
    return std::nullopt;
  }
  FolderLock lock = FolderLock::Acquire(folder, error);
  if (!lock.held()) return std::nullopt;
  // Only once the lock is held: before that, a temp file could belong to a save that another
  // running copy is still writing.
  RemoveStaleTempFiles(folder);
  return lock;
}

std::optional<std::string> DocumentLoadFailure() {
  const auto& errors = ConfigDataReaderWriter::LoadErrors();
  if (errors.empty()) return std::nullopt;
  return errors.front();
}

void NoticePrinter::Print(std::FILE* out) {
  const auto& all = PlayerNotices::All();
  // printed_ counts from the start of the whole list: with 3 printed and 5 posted, this prints
  // entries 3 and 4.
  for (; printed_ < all.size(); ++printed_) std::fprintf(out, "novagates: warning: %s\n", all[printed_].c_str());
}

std::vector<std::string> FinishSaves() {
  // Closing folds the settings' write-ahead log into their file, two syncs
  // that run while the writer thread finishes the last document save.
  const int settings = StoredSettings::failedWrites();
  StoredSettings::Close();
  // Failures is read after this wait, so a save that fails at the last moment is still listed.
  DocumentSaves::WaitForWrites();
  std::vector<std::string> lines;
  for (const DocumentSaves::Failure& f : DocumentSaves::Failures())
    lines.push_back(f.document + ": " + std::to_string(f.attempts) + " failed saves");
  if (settings > 0) lines.push_back("settings.sqlite: " + std::to_string(settings) + " failed writes");
  return lines;
}

}  // namespace ng::app
