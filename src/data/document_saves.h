// Saves of the three writable documents, with a memory of failures: a save
// that did not reach the disk (a full disk, a read-only folder) is tried
// again with the next save of any document, and stays reported until that
// document has been saved once more. The player and the bot read the report;
// nothing here is only a log line.
//
// A save serialises the document at once and leaves the durable write to the
// background writer; its outcome enters the report when the writer has
// finished, on the next call here that reads or extends the report.
#pragma once

#include <string>
#include <vector>

namespace ng {

enum class WritableDocument { GameData, WeaponItems, Craft };

class DocumentSaves {
 public:
  // Saves `doc` whole, after retrying every document whose last save failed.
  // False when `doc` could not be handed to the writer (not loaded, not encodable).
  static bool Save(WritableDocument doc);
  // Blocks until every save handed over has finished, and enters the outcomes.
  static void WaitForWrites();

  // True while every document's last save reached the disk.
  static bool AllSaved();
  // Documents whose last save failed, by file name ("KestrelConfig.json").
  static std::vector<std::string> Unsaved();

  struct Failure {
    std::string document;  // file name
    int attempts = 0;      // failed saves in this run
  };
  // Every document that failed at least one save in this run, in order of the
  // first failure, even when a later save succeeded.
  static const std::vector<Failure>& Failures();

  // Waits for the writer, then forgets failures (tests, and a fresh start of the data object).
  static void Reset();
};

}  // namespace ng
