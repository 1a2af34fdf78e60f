// The binary document form: message bytes decoded as the root the first byte
// picks, re-encoded, and saved and reloaded through the Protocol Buffers
// container. Decoded floats may be NaN, so round trips compare encodings.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/config_container.h"
#include "data/config_protobuf.h"
#include "document_roots.h"
#include "fuzz_support.h"
#include "platform/io/format_error.h"

namespace ng::fuzz {
namespace {

ScratchFolder* scratch = nullptr;

template <class Root>
void Check(const std::string& bytes) {
  Root decoded;
  try {
    decoded = DecodeProtobuf<Root>(bytes);
  } catch (const FormatError&) {
    return;
  }
  const std::string encoded = EncodeProtobuf(decoded);
  Require(EncodeProtobuf(DecodeProtobuf<Root>(encoded)) == encoded, "Protocol Buffers round trip");

  ProtobufContainer container;
  const std::string path = *scratch / "document.pb";
  Require(container.SaveToDisk(path, decoded), "save through the container");
  const auto reloaded = container.LoadConfig<Root>(path);
  // An all-default document encodes to no bytes, which the container reads as none.
  Require(encoded.empty() ? reloaded == nullptr : reloaded && EncodeProtobuf(*reloaded) == encoded,
          "save and reload");
}

}  // namespace
}  // namespace ng::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ng::fuzz::scratch = &ng::fuzz::StartHarness();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ng::fuzz::CheckAsPickedRoot(data, size, [](auto root, const std::string& document) {
    ng::fuzz::Check<typename decltype(root)::type>(document);
  });
  return 0;
}
