/*
 * Hands the writable documents to a background writer and keeps a ledger of those still waiting
 * for a good save. Save first collects finished outcomes, then queues the other pending documents
 * again, then its own. Write results arrive later through Collect, which the public queries run
 * before reading the ledger. The ledger is shared by all calls and takes no lock, so they belong
 * on one thread at a time.
 */
#include "data/document_saves.h"

#include <array>
#include <filesystem>

#include "data/config_container_factory.h"
#include "data/config_data_reader_writer.h"
#include "data/path_mapping.h"
#include "platform/core/log.h"
#include "platform/io/background_writer.h"

namespace ng {
namespace {

// Must equal the number of WritableDocument values: it sizes pending and bounds the loops that
// cast an index back to the enum.
constexpr size_t kDocuments = 3;

struct State {
  std::array<bool, kDocuments> pending{};
  std::vector<DocumentSaves::Failure> failures;
};

State& Ledger() {
  static State state;
  return state;
}

size_t Index(WritableDocument doc) { return static_cast<size_t>(doc); }

// Calls visit(path, root) with the document's path and its root (null while not loaded).
template <class Visit>
auto VisitDocument(WritableDocument doc, Visit&& visit) {
  using RW = ConfigDataReaderWriter;
  // The roots differ in type, but visit must return the same type for each of them, since auto
  // deduces a single one.
  switch (doc) {
    case WritableDocument::GameData: return visit(RW::dataRoot, RW::ConfigMgr.get());
    case WritableDocument::WeaponItems: return visit(RW::playerWeaponRoot, RW::weaponDB.get());
    case WritableDocument::Craft: break;
  }
  return visit(RW::craftDataRoot, RW::ConfigCraft.get());
}

std::string PathOf(WritableDocument doc) {
  return VisitDocument(doc, [](const std::string& path, const auto*) { return path; });
}

std::string FileName(WritableDocument doc) { return std::filesystem::path(PathOf(doc)).filename().string(); }

void RecordFailure(WritableDocument doc) {
  State& ledger = Ledger();
  ledger.pending[Index(doc)] = true;
  const std::string name = FileName(doc);
  Log::Warning("progress not saved: " + PathOf(doc) + " could not be written");
  for (DocumentSaves::Failure& f : ledger.failures)
    if (f.document == name) {
      ++f.attempts;
      return;
    }
  ledger.failures.push_back({name, 1});
}

// Hands the document to the writer; a missing root is a failure, not a save of nothing.
bool Attempt(WritableDocument doc) {
  const bool queued = VisitDocument(doc, [](const std::string& path, const auto* root) {
    return root && ConfigContainerFactory::GetInstance(DataContainerType::PLOVER_JSON)->SaveToDiskLater(path, *root);
  });
  // Success here means queued only. A pending mark stays until Collect sees the write succeed, so
  // a retry still under way is queued again by the next Save.
  if (!queued) RecordFailure(doc);
  return queued;
}

// Enters the writes the writer has finished into the ledger.
void Collect() {
  for (const BackgroundWriter::Outcome& outcome : BackgroundWriter::Shared().TakeOutcomes()) {
    if (!outcome.saved) Log::Error(outcome.error);
    for (size_t i = 0; i < kDocuments; ++i) {
      const auto doc = static_cast<WritableDocument>(i);
      // Outcomes are matched by decoded path, so the document's own path is decoded before
      // comparing.
      if (PathMapping::GetInstance()->DecodePath(PathOf(doc)) != outcome.path) continue;
      if (outcome.saved)
        Ledger().pending[i] = false;
      else
        RecordFailure(doc);
    }
  }
}

}  // namespace

bool DocumentSaves::Save(WritableDocument doc) {
  Collect();
  for (size_t i = 0; i < kDocuments; ++i) {
    const auto other = static_cast<WritableDocument>(i);
    // doc itself is skipped because the final Attempt queues it anyway, pending or not.
    if (other != doc && Ledger().pending[i]) Attempt(other);
  }
  return Attempt(doc);
}

void DocumentSaves::WaitForWrites() {
  BackgroundWriter::Shared().WaitIdle();
  Collect();
}

bool DocumentSaves::AllSaved() {
  Collect();
  for (bool pending : Ledger().pending)
    if (pending) return false;
  return true;
}

std::vector<std::string> DocumentSaves::Unsaved() {
  Collect();
  std::vector<std::string> names;
  for (size_t i = 0; i < kDocuments; ++i)
    if (Ledger().pending[i]) names.push_back(FileName(static_cast<WritableDocument>(i)));
  return names;
}

const std::vector<DocumentSaves::Failure>& DocumentSaves::Failures() {
  Collect();
  return Ledger().failures;
}

void DocumentSaves::Reset() {
  BackgroundWriter::Shared().WaitIdle();
  // Taken and dropped on purpose: left in the writer, an old failure would enter the fresh ledger
  // at the next Collect. The wait comes first so that no write finishes afterwards.
  BackgroundWriter::Shared().TakeOutcomes();
  Ledger() = State{};
}

}  // namespace ng
