// The document checker of `novagates-docs check`: the shipped folder with the
// document the first byte picks replaced by the rest of the input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/document_check.h"
#include "document_roots.h"
#include "fuzz_support.h"
#include "platform/io/data_folders.h"
#include "platform/io/files.h"

namespace ng::fuzz {
namespace {

// The initializer copies the shipped documents into a scratch folder and keeps their contents in
// memory. Each input then overwrites one copy, has CheckDocuments read the whole folder, and puts
// the shipped contents back, so the next input meets the same folder. libFuzzer calls the
// initializer before the first input, which is why both variables can be used without a check.
ScratchFolder* scratch = nullptr;
std::string shippedContents[kDocumentFiles.size()];

}  // namespace
}  // namespace ng::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace ng;
  fuzz::ScratchFolder& folder = fuzz::StartHarness();
  fuzz::scratch = &folder;
  for (size_t i = 0; i < fuzz::kDocumentFiles.size(); ++i) {
    const auto contents = ReadFile(DataFolders::shipped() + "/" + fuzz::kDocumentFiles[i]);
    fuzz::Require(contents.has_value(), "read the shipped documents beside the harness");
    fuzz::shippedContents[i] = *contents;
    fuzz::Require(WriteFileAtomic(folder / fuzz::kDocumentFiles[i], *contents, false), "copy a shipped document");
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ng;
  if (size == 0) return 0;
  const size_t pick = data[0] % fuzz::kDocumentFiles.size();
  const std::string file = *fuzz::scratch / fuzz::kDocumentFiles[pick];
  // An input of one byte leaves the picked document empty.
  fuzz::WriteInput(file, data + 1, size - 1);
  for (const DocumentViolation& violation : CheckDocuments(fuzz::scratch->path())) {
    fuzz::Require(!violation.document.empty() && !violation.message.empty(), "a violation names its document and why");
    // The text is dropped; the call only exercises the formatting.
    ToString(violation);
  }
  fuzz::Require(WriteFileAtomic(file, fuzz::shippedContents[pick], false), "restore the shipped document");
  return 0;
}
