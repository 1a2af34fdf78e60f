/*
 * Turns a document path into a filled root and back, in two formats. JSON documents pass through
 * LoadText and SaveText, which expand the path and let the file's place decide on the cipher;
 * Protocol Buffers documents go to and from the file as they are. Direct work on a file first
 * waits for the queued saves, while SaveToDiskLater encodes at once and leaves only the write to
 * the background writer.
 */
#include "data/config_container.h"

#include <exception>
#include <type_traits>
#include <utility>

#include "data/config_json.h"
#include "data/config_protobuf.h"
#include "data/path_mapping.h"
#include "data/skp_tool.h"
#include "platform/core/log.h"
#include "platform/io/background_writer.h"
#include "platform/io/data_folders.h"
#include "platform/io/files.h"

namespace ng {
namespace {

// Documents of the writable folder and of any "StreamingAssets" folder are
// kept as cipher text.
bool IsEnciphered(const std::string& expandedPath) {
  // Matches anywhere in the path, so "/game/StreamingAssets/a.json" counts. Callers must pass the
  // expanded path, since the folder may not show before.
  return expandedPath.find("StreamingAssets") != std::string::npos ||
         expandedPath.find(DataFolders::writable()) != std::string::npos;
}

template <class Visitor>
auto VisitRoot(const ConfigRootRef& root, Visitor&& visit) {
  // The held pointer is dereferenced here, so it must not be null; std::visit also needs `visit`
  // to return one type for all roots.
  return std::visit([&](auto* r) { return visit(*r); }, root);
}

template <class Visitor>
auto VisitRoot(const ConfigRootView& root, Visitor&& visit) {
  return std::visit([&](const auto* r) { return visit(*r); }, root);
}

// A read, a direct write or a delete of a document waits for the queued saves,
// so that it sees them and no older copy lands after it.
void FinishQueuedSaves() { BackgroundWriter::Shared().WaitIdle(); }

}  // namespace

bool IConfigContainer::SaveToDiskLater(const std::string& path, ConfigRootView root) {
  std::string file;
  std::string bytes;
  // The root is turned into bytes before this returns, so the caller may change or destroy it
  // while the write is still queued.
  if (!Encode(path, root, file, bytes)) return false;
  BackgroundWriter::Shared().Write(std::move(file), std::move(bytes));
  return true;
}

std::string ConfigContainerBase::DiskBytes(const std::string& expandedPath, const std::string& text) {
  return IsEnciphered(expandedPath) ? SKPTool::Encrypt(text) : text;
}

bool ConfigContainerBase::LoadText(const std::string& path, std::string& text) {
  FinishQueuedSaves();
  const std::string expanded = PathMapping::GetInstance()->DecodePath(path);
  if (!FileExists(expanded)) {
    Log::Warning("Map Can't Find " + expanded + " ");
    return false;
  }
  auto contents = ReadFile(expanded);
  if (!contents) return false;
  // Cipher text is deciphered; a plain JSON document is used as it stands.
  text = IsEnciphered(expanded) ? DocumentPlainText(*contents) : std::move(*contents);
  return true;
}

bool ConfigContainerBase::SaveText(const std::string& path, const std::string& text) {
  FinishQueuedSaves();
  const std::string expanded = PathMapping::GetInstance()->DecodePath(path);
  return WriteFileAtomic(expanded, DiskBytes(expanded, text));
}

bool ConfigContainerBase::DeleteFromDisk(const std::string& path) {
  FinishQueuedSaves();
  return DeleteFile(PathMapping::GetInstance()->DecodePath(path));
}

bool PloverJsonContainer::LoadConfig(ConfigRootRef root, const std::string& path) {
  try {
    std::string text;
    if (!LoadText(path, text)) return false;
    // The root type held by the variant picks the parser. Assignment comes after parsing, so text
    // that fails to parse leaves the root as it was.
    VisitRoot(root, [&text](auto& r) { r = ParseConfig<std::remove_reference_t<decltype(r)>>(text); });
    return true;
  } catch (const std::exception& e) {
    Log::Error("cannot load " + path + ": " + e.what());
    return false;
  }
}

bool PloverJsonContainer::SaveToDisk(const std::string& path, ConfigRootView root) {
  try {
    // The dump is finished before SaveText runs, so a root that cannot be dumped never touches the
    // file.
    return SaveText(path, VisitRoot(root, [](const auto& r) { return DumpConfig(r); }));
  } catch (const std::exception& e) {
    Log::Error("cannot save " + path + ": " + e.what());
    return false;
  }
}

bool PloverJsonContainer::Encode(const std::string& path, ConfigRootView root, std::string& file,
                                 std::string& bytes) {
  try {
    file = PathMapping::GetInstance()->DecodePath(path);
    // Uses the same DiskBytes rule as SaveText, so a queued save and a direct one store the
    // document alike. `file` is already set if this throws; callers must go by the result.
    bytes = DiskBytes(file, VisitRoot(root, [](const auto& r) { return DumpConfig(r); }));
    return true;
  } catch (const std::exception& e) {
    Log::Error("cannot save " + path + ": " + e.what());
    return false;
  }
}

bool ProtobufContainer::LoadConfig(ConfigRootRef root, const std::string& path) {
  FinishQueuedSaves();
  const std::string expanded = PathMapping::GetInstance()->DecodePath(path);
  const auto bytes = ReadFile(expanded);
  if (!bytes) return false;
  // Zero bytes are a valid Protocol Buffers message with every field at its default, so without
  // this check an empty file would load as a blank root.
  if (bytes->empty()) {
    Log::Warning("cannot load " + expanded + ": the file is empty");
    return false;
  }
  try {
    VisitRoot(root, [&bytes](auto& r) { r = DecodeProtobuf<std::remove_reference_t<decltype(r)>>(*bytes); });
    return true;
  } catch (const std::exception& e) {
    Log::Error("cannot load " + expanded + ": " + e.what());
    return false;
  }
}

bool ProtobufContainer::SaveToDisk(const std::string& path, ConfigRootView root) {
  FinishQueuedSaves();
  std::string file;
  std::string bytes;
  // The short circuit keeps the file untouched unless encoding succeeded.
  return Encode(path, root, file, bytes) && WriteFileAtomic(file, bytes);
}

bool ProtobufContainer::Encode(const std::string& path, ConfigRootView root, std::string& file, std::string& bytes) {
  file = PathMapping::GetInstance()->DecodePath(path);
  bytes = VisitRoot(root, [](const auto& r) { return EncodeProtobuf(r); });
  return true;
}

}  // namespace ng
