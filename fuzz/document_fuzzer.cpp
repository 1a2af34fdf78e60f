// The document load path: file contents as the game reads them (Base64 cipher
// text or plain JSON), parsed as the root the first byte picks, the load-time
// repair and check, then JSON and Protocol Buffers round trips and a save and
// reload through the JSON container, enciphered as in the shipped folder.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "data/config_container.h"
#include "data/config_json.h"
#include "data/config_protobuf.h"
#include "data/document_check.h"
#include "data/document_repair.h"
#include "data/skp_tool.h"
#include "document_roots.h"
#include "fuzz_support.h"
#include "platform/io/cipher.h"
#include "platform/io/files.h"

namespace ng::fuzz {
namespace {

ScratchFolder* scratch = nullptr;

// A "StreamingAssets" folder: documents there are kept enciphered.
std::string EncipheredFolder() { return *scratch / "StreamingAssets"; }

template <class Root>
std::optional<Root> ParseAsGameDoes(const std::string& contents) {
  try {
    return ParseConfig<Root>(DocumentPlainText(contents));
  } catch (const CipherError&) {
    return std::nullopt;
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

template <class Root>
void Check(const std::string& contents) {
  const std::optional<Root> parsed = ParseAsGameDoes<Root>(contents);

  // The container must agree with the plain reading: same root, or nothing.
  PloverJsonContainer container;
  const std::string raw = EncipheredFolder() + "/raw.json";
  Require(WriteFileAtomic(raw, contents, false), "write the fuzzed document");
  const auto loaded = container.LoadConfig<Root>(raw);
  Require(parsed.has_value() == (loaded != nullptr), "the container loads exactly what parses");
  if (!parsed) return;
  Require(*loaded == *parsed, "the container loads the parsed root");

  // What the game does next at load: repairs once (a second pass has nothing
  // left to do), then checks with the document tool's rules.
  Root repaired = *parsed;
  RepairDocument(repaired);
  Require(RepairDocument(repaired).empty(), "repairs are done in one pass");
  const auto violations = CheckDocument(DocumentFileOf<Root>(), DumpConfig(repaired));
  if constexpr (std::is_same_v<Root, ConfigManager>) {
    if (violations.empty()) {
      const EnemyConfig& record = *repaired.SearchByID(1);
      Require(record.curCoin >= 0 && record.weaponLimt >= 0, "a usable game data record holds no negative count");
      Require(record.curLevelGate >= 1 && record.curLevelGate <= record.levelGatePassed + 1,
              "a usable game data record plays a gate it has reached");
    }
  }

  const std::string json = DumpConfig(*parsed);
  Require(ParseConfig<Root>(json) == *parsed, "JSON round trip");
  Require(DecodeProtobuf<Root>(EncodeProtobuf(*parsed)) == *parsed, "Protocol Buffers round trip");

  const std::string saved = EncipheredFolder() + "/saved.json";
  Require(container.SaveToDisk(saved, *parsed), "save through the container");
  const auto cipher = ReadFile(saved);
  Require(cipher && SKPTool::Decrypt(*cipher) == json, "the saved file is the enciphered compact JSON");
  const auto reloaded = container.LoadConfig<Root>(saved);
  Require(reloaded && *reloaded == *parsed, "save and reload");
}

}  // namespace
}  // namespace ng::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ng::fuzz::scratch = &ng::fuzz::StartHarness();
  ng::CreateDirectories(ng::fuzz::EncipheredFolder());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ng::fuzz::CheckAsPickedRoot(data, size, [](auto root, const std::string& document) {
    ng::fuzz::Check<typename decltype(root)::type>(document);
  });
  return 0;
}
