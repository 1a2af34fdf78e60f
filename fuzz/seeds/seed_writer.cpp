// Writes the harnesses' seed inputs and dictionaries into the fuzz build tree:
//   fuzz_seed_writer ASSETS_DIR BUILD_DIR
// Seeds go to BUILD_DIR/seeds/<harness>/, dictionaries to BUILD_DIR/dict/.
// Enciphered and binary documents are made here, as the game writes them, so
// no binary file needs to live in the repository.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "data/config_json.h"
#include "data/config_protobuf.h"
#include "data/skp_tool.h"
#include "data/stored_keys.h"
#include "document_roots.h"
#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/io/game_settings.h"
#include "platform/io/json.h"
#include "platform/io/stored_settings.h"

namespace ng::fuzz {
namespace {

// Gathers the result of the whole run. A failed write only clears ok and the writing goes on, so
// one run reports every file it could not write; main turns ok into the exit code. Nothing sets ok
// back to true.
struct Output {
  std::string build;
  bool ok = true;

  void Write(const std::string& path, std::string_view bytes) {
    CreateDirectories(std::filesystem::path(path).parent_path().string());
    if (WriteFileAtomic(path, bytes, false)) return;
    std::fprintf(stderr, "fuzz_seed_writer: cannot write %s\n", path.c_str());
    ok = false;
  }
  void Seed(const std::string& harness, const std::string& name, std::string_view bytes) {
    Write(build + "/seeds/" + harness + "/" + name, bytes);
  }
  // One quoted entry per line; quotes, backslashes and unprintable bytes as \xNN.
  void Dictionary(const std::string& harness, const std::set<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
      text += '"';
      for (unsigned char c : word) {
        // Room for a backslash, an x, two hex digits and the closing zero.
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        // The quote and the backslash are printable but would break the quoted entry, so they are
        // escaped as well: the word "x": with its quotes becomes \x22x\x22: in the file.
        const bool plain = std::isprint(c) && c != '"' && c != '\\';
        text += plain ? std::string(1, static_cast<char>(c)) : std::string(hex);
      }
      text += "\"\n";
    }
    Write(build + "/dict/" + harness + ".dict", text);
  }
};

// Walks the document depth first and adds each member name as it stands in JSON text, with quotes
// and colon. The set keeps a name once, however many array elements repeat it.
void CollectMemberNames(const Json& json, std::set<std::string>& names) {
  if (json.is_object()) {
    for (const auto& [key, value] : json.items()) {
      names.insert("\"" + key + "\":");
      CollectMemberNames(value, names);
    }
  } else if (json.is_array()) {
    for (const Json& element : json) CollectMemberNames(element, names);
  }
}

// Each shipped document plain, enciphered as the game saves it, and as message bytes.
void WriteDocumentSeeds(const std::string& assets, Output& out) {
  std::set<std::string> names = {"{", "}", "[", "]", ",", "null", "true", "false", "-0", "1e39", "\"\\u0000\""};
  for (size_t i = 0; i < kDocumentFiles.size(); ++i) {
    const std::string file = kDocumentFiles[i];
    const auto contents = ReadFile(assets + "/StreamingAssets/" + file);
    if (!contents) {
      std::fprintf(stderr, "fuzz_seed_writer: cannot read %s\n", file.c_str());
      out.ok = false;
      // The remaining documents still get their seeds, but the run ends with exit code 1.
      continue;
    }
    // The leading byte that CheckAsPickedRoot takes off again. The index is below seven, so the
    // modulo in VisitRoot leaves it alone: byte 3 selects ConfigWeapon, the root of
    // WeaponConfig.json.
    const std::string pick(1, static_cast<char>(i));
    VisitRoot(static_cast<uint8_t>(i), [&](auto root) {
      using Root = typename decltype(root)::type;
      const Root parsed = ParseConfig<Root>(*contents);
      // Made from the parsed root written out again, whereas the plain seed keeps the shipped
      // file's own bytes.
      const std::string cipher = SKPTool::Encrypt(DumpConfig(parsed));
      for (const char* harness : {"document_fuzzer", "document_check_fuzzer"}) {
        out.Seed(harness, file + ".plain", pick + *contents);
        out.Seed(harness, file + ".cipher", pick + cipher);
      }
      out.Seed("document_protobuf_fuzzer", file + ".pb", pick + EncodeProtobuf(parsed));
      CollectMemberNames(ConfigToJson(parsed), names);
    });
  }
  // Written after the loop because both harnesses can pick any root, so each needs the names from
  // all the documents.
  out.Dictionary("document_fuzzer", names);
  out.Dictionary("document_check_fuzzer", names);
}

void WriteSettingsSeeds(const std::string& assets, Output& out) {
  const auto shipped = ReadFile(assets + "/settings.json");
  // Unlike a missing document, a missing settings file does not clear ok; the two handmade seeds
  // below are written either way.
  if (shipped) out.Seed("game_settings_fuzzer", "settings.json", *shipped);
  out.Seed("game_settings_fuzzer", "empty-object.json", "{}");
  out.Seed("game_settings_fuzzer", "window.json", R"({"window":"720x1280","fontPath":""})");
  out.Dictionary("game_settings_fuzzer", {"\"documentKey\":", "\"leaderboardUrl\":", "\"fontPath\":",
                                          "\"window\":", "\"540x960\"", "x", "null", "{", "}"});
}

// A store as the game leaves it: a few keys of each type, checkpointed and closed.
void WriteStoreSeed(Output& out) {
  const std::string path = out.build + "/seeds-tmp/settings.sqlite";
  std::error_code ec;
  // Keys left by an interrupted run would otherwise end up in the seed. With the error code passed
  // in, a failed removal does not throw.
  std::filesystem::remove_all(out.build + "/seeds-tmp", ec);
  StoredSettings::Open(path);
  StoredSettings::SetInt(StoredKeys::kCollectedStars, 1500);
  StoredSettings::SetInt(StoredKeys::kBestScore, 98765);
  StoredSettings::SetFloat(StoredKeys::kMusicVolume, 0.8f);
  StoredSettings::SetString(StoredKeys::kLanguage, StoredKeys::kEnglish);
  StoredSettings::SetString(StoredKeys::kPlayerName, "Pilot");
  StoredSettings::Save();
  // Has to come before the file is read: only settings.sqlite itself is copied, so data still
  // waiting in memory or in a side log would be missing from the seed.
  StoredSettings::Close();
  const auto bytes = ReadFile(path);
  if (bytes) out.Seed("stored_settings_fuzzer", "settings.sqlite", *bytes);
  out.ok = out.ok && bytes.has_value();
  std::filesystem::remove_all(out.build + "/seeds-tmp", ec);
  out.Seed("stored_settings_fuzzer", "empty", "");
  // The length is given because the zero byte belongs to the entry: 15 characters and the zero
  // make 16. Built from the literal alone, the string would stop before it.
  out.Dictionary("stored_settings_fuzzer", {std::string("SQLite format 3\0", 16), "settings", "CREATE TABLE",
                                            "WITHOUT ROWID", "collectedStars", "PlayerName", "BGMV"});
}

void WriteCommandLineSeeds(Output& out) {
  const std::vector<std::vector<std::string>> lines = {
      {},
      {"--help"},
      {"--window", "720x1280", "--seed", "3"},
      {"--headless", "--seconds", "12.5", "--data-dir", "/tmp/ng"},
      {"--headless", "--screenshot", "/tmp/battle.png", "--after", "12", "--seed", "1"},
      {"--headless", "--autoplay", "--mode", "normal", "--gates", "1-3", "--seed", "42", "--report", "r.json"},
      {"--headless", "--autoplay", "--mode", "endless", "--gates", "10-10", "--frames-per-second", "120",
       "--loadout", "all5", "--report", "r.json"},
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string joined;
    // Arguments are separated by one zero byte, with none at the start or the end: {"--seed", "3"}
    // becomes --seed, a zero byte, then 3. The first line has no arguments and gives an empty
    // seed.
    for (size_t a = 0; a < lines[i].size(); ++a) joined += (a ? std::string(1, '\0') : "") + lines[i][a];
    out.Seed("command_line_fuzzer", "line" + std::to_string(i), joined);
  }
  // Every flag the usage text names, and the spellings number parsers treat specially.
  std::set<std::string> words = {"nan", "inf", "-inf", "1e39", "-1", "x", "-", "all5", "normal", "endless",
                                 std::string(1, '\0')};
  const std::string usage = app::Usage();
  // Flags are taken from the usage text, so a flag added there reaches the dictionary without a
  // change here. The search resumes two characters after each match, which keeps it moving forward
  // even when no name follows.
  for (size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2)) {
    size_t end = at + 2;
    while (end < usage.size() && (std::isalnum(static_cast<unsigned char>(usage[end])) || usage[end] == '-')) ++end;
    // Dashes with no name after them are left out. In "--data-dir DIR" the scan stops at the
    // space, so the entry is --data-dir.
    if (end > at + 2) words.insert(usage.substr(at, end - at));
  }
  out.Dictionary("command_line_fuzzer", words);
}

}  // namespace
}  // namespace ng::fuzz

// Exit code 2 means wrong arguments, 1 that a file could not be read or written, and 0 that all
// went well.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_seed_writer ASSETS_DIR BUILD_DIR\n");
    return 2;
  }
  ng::Log::SetEnabled(false);
  const std::string assets = argv[1];
  // Loaded before any seed is made, so the calls below run with the shipped settings. The result
  // is not checked, and the run goes on if the load fails.
  ng::GameSettings::Load(assets + "/settings.json");
  ng::fuzz::Output out{argv[2]};
  ng::fuzz::WriteDocumentSeeds(assets, out);
  ng::fuzz::WriteSettingsSeeds(assets, out);
  ng::fuzz::WriteStoreSeed(out);
  ng::fuzz::WriteCommandLineSeeds(out);
  return out.ok ? 0 : 1;
}
