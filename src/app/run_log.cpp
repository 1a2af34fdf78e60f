#include "app/run_log.h"

#include "platform/io/data_folders.h"
#include "platform/io/log_file.h"

namespace ng::app {

void StartRunLog(const CommandLine& cl) { Log::SetLevel(cl.logLevel.value_or(LogLevel::Info)); }

// The player's console stays quiet (the game's own rules log errors on every
// kill and coin), but warnings and errors still reach the log file in the
// data folder; where it cannot be written, the log goes off as a whole.
void SwitchLogOffForTheGame(const CommandLine& cl) {
  if (cl.logLevel) return;
  Log::SetLevel(LogLevel::Warning);
  if (!LogFile::Open(DataFolders::writable() + "/" + kRunLogFileName)) Log::SetEnabled(false);
}

void SwitchLogBackOn() {
  LogFile::Close();
  Log::SetEnabled(true);
  Log::SetLevel(LogLevel::Info);
}

}  // namespace ng::app
