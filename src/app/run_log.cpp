#include "app/run_log.h"

namespace ng::app {

void StartRunLog(const CommandLine& cl) { Log::SetLevel(cl.logLevel.value_or(LogLevel::Info)); }

// Off means every line, warnings and errors too: the game's own diagnostics
// log errors on every kill and coin, and a run's stderr stays for real trouble.
void SwitchLogOffForTheGame(const CommandLine& cl) {
  if (!cl.logLevel) Log::SetEnabled(false);
}

void SwitchLogBackOn() { Log::SetEnabled(true); }

}  // namespace ng::app
