/*
 * Runs the document checker over the shipped documents, over copies broken in one place and over
 * files it cannot read, then drives the novagates-docs program as a child process. CheckDocuments
 * takes a folder and CheckDocument a single document; both return violations that name document,
 * record and field, and an empty result means a pass. DocumentCopy gives a test its own folder to
 * damage, so that edits do not reach the shipped files. The Breakage cases each make one edit and
 * expect one violation at a stated place.
 */
#include "data/document_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "data/config_json.h"
#include "data/skp_tool.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "support/temp_folder.h"

namespace ng {

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// violation type.
void PrintTo(const DocumentViolation& violation, std::ostream* os) { *os << ToString(violation); }

namespace {

using ::testing::IsEmpty;

const std::string kShipped = std::string(NOVAGATES_SOURCE_DIR) + "/assets/StreamingAssets";

constexpr std::array<const char*, 7> kDocuments = {
    "KestrelConfig.json",        "EnemyCrashConfig.json", "EnemyDanceConfig.json", "WeaponConfig.json",
    "PlayerWeaponDataBase.json", "PlayerCraft.json",      "ConfigLang.json"};

// A failed read is recorded but does not stop the test, since ASSERT macros need a void function;
// the caller then goes on with the bytes it got.
std::string Read(const std::string& path) {
  std::string bytes, error;
  EXPECT_TRUE(ReadFileTo(path, bytes, error)) << error;
  return bytes;
}

// A copy of the shipped documents that a test may break.
class DocumentCopy {
 public:
  DocumentCopy() {
    for (const char* name : kDocuments) std::filesystem::copy_file(kShipped + "/" + name, folder_ / name);
  }
  const std::string& path() const { return folder_.path(); }

  // Rewrites one document's record list through `edit`.
  void Edit(const std::string& name, const std::function<void(Json&)>& edit) const {
    // Works on plain JSON alone, because nothing is deciphered before parsing. A failed write
    // leaves Edit early but not the calling test.
    Json document = ParseJson(Read(folder_ / name));
    edit(document["ConfigList"]);
    ASSERT_TRUE(WriteFileAtomic(folder_ / name, DumpJson(document), false));
  }

 private:
  test::TempFolder folder_;
};

// The first record whose `key` member equals `value`.
Json& RecordWith(Json& list, const char* key, const Json& value) {
  for (Json& record : list)
    if (record[key] == value) return record;
  throw std::out_of_range("no such record");
}

void EraseRecordWith(Json& list, const char* key, const Json& value) {
  // The contains check comes first, so a record without the key is passed over instead of being
  // read.
  list.erase(std::find_if(list.begin(), list.end(),
                          [&](const Json& record) { return record.contains(key) && record[key] == value; }));
}

TEST(DocumentCheck, ShippedDocumentsPassAndLoad) {
  EXPECT_THAT(CheckDocuments(kShipped), IsEmpty());
  // The game's own reader takes them too.
  EXPECT_NO_THROW(ParseConfig<ConfigManager>(Read(kShipped + "/KestrelConfig.json")));
  EXPECT_NO_THROW(ParseConfig<ConfigEnemyCrash>(Read(kShipped + "/EnemyCrashConfig.json")));
  EXPECT_NO_THROW(ParseConfig<ConfigEnemyDance>(Read(kShipped + "/EnemyDanceConfig.json")));
  EXPECT_NO_THROW(ParseConfig<ConfigWeapon>(Read(kShipped + "/WeaponConfig.json")));
  EXPECT_NO_THROW(ParseConfig<PlayerWeaponDataBase>(Read(kShipped + "/PlayerWeaponDataBase.json")));
  EXPECT_NO_THROW(ParseConfig<ConfigCraft>(Read(kShipped + "/PlayerCraft.json")));
  EXPECT_NO_THROW(ParseConfig<ConfigLanguage>(Read(kShipped + "/ConfigLang.json")));
}

TEST(DocumentCheck, EncipheredDocumentsAreRead) {
  DocumentCopy copy;
  for (const char* name : kDocuments)
    ASSERT_TRUE(WriteFileAtomic(copy.path() + "/" + name, SKPTool::Encrypt(Read(kShipped + "/" + name)), false));
  EXPECT_THAT(CheckDocuments(copy.path()), IsEmpty());
}

// One edit to one document, with the place where it must be reported: `record` is a label such as
// ID 5, or the key itself in the language document.
struct Breakage {
  // Also the suffix of the test's name, so it must be unique and hold letters and digits only.
  const char* what;
  const char* document;
  std::function<void(Json&)> edit;
  const char* record;
  const char* field;
};

void PrintTo(const Breakage& breakage, std::ostream* os) { *os << breakage.what; }

class DocumentCheckBreakage : public ::testing::TestWithParam<Breakage> {};

TEST_P(DocumentCheckBreakage, IsReportedAtItsPlace) {
  const Breakage& breakage = GetParam();
  DocumentCopy copy;
  copy.Edit(breakage.document, breakage.edit);
  const auto violations = CheckDocuments(copy.path());
  // One edit must give one report, with no follow-up violations. Stopping here also keeps the
  // reads of violations[0] within the list.
  ASSERT_EQ(violations.size(), 1u) << ::testing::PrintToString(violations);
  EXPECT_EQ(violations[0].document, breakage.document);
  EXPECT_EQ(violations[0].record, breakage.record);
  EXPECT_EQ(violations[0].field, breakage.field);
  // The game checks the JSON it has already parsed: the same verdict.
  const std::string text = Read(copy.path() + "/" + breakage.document);
  EXPECT_EQ(CheckDocument(breakage.document, ParseJson(text)), CheckDocument(breakage.document, text));
}

// The expected place is not always the edited one. Adding an amount in the first case is reported
// at enemyCrashWaveNum, and an erased record is reported under the label it would have had, such
// as ID 20. Erasing damage[4] takes out the fifth entry.
INSTANTIATE_TEST_SUITE_P(
    Breakages, DocumentCheckBreakage,
    ::testing::Values(
        Breakage{"WaveCountBelowAmounts", "EnemyCrashConfig.json",
                 [](Json& list) { RecordWith(list, "ID", 5)["enemyCrashAmountsPerWeave"].push_back(4); }, "ID 5",
                 "enemyCrashWaveNum"},
        Breakage{"PathTypeNine", "EnemyDanceConfig.json",
                 [](Json& list) { RecordWith(list, "ID", 7)["wavePathType"][1] = 9; }, "ID 7", "wavePathType"},
        Breakage{"LanguageKeyMissing", "ConfigLang.json", [](Json& list) { EraseRecordWith(list, "NickName", "Kill"); },
                 "Kill", "NickName"},
        Breakage{"WeaponDamageListShort", "WeaponConfig.json",
                 [](Json& list) { RecordWith(list, "ID", 3)["damage"].erase(4); }, "ID 3", "damage"},
        Breakage{"DuplicateItemFlag", "PlayerWeaponDataBase.json",
                 [](Json& list) {
                   // All four lists are replaced together with two entries each. Their lengths
                   // agree, so the repeated flag 1 is the only thing left to report.
                   Json& item = RecordWith(list, "ID", 1);
                   const Json at = {{"x", 0}, {"y", 0.2}, {"z", 6}};
                   const Json one = {{"x", 1}, {"y", 1}, {"z", 1}};
                   item["flag"] = {1, 1};
                   item["leveList"] = {1, 2};
                   item["postion"] = {at, at};
                   item["scale"] = {one, one};
                 },
                 "ID 1", "flag"},
        Breakage{"GateRecordMissing", "EnemyDanceConfig.json", [](Json& list) { EraseRecordWith(list, "ID", 20); },
                 "ID 20", "ID"},
        Breakage{"ShortNameWrong", "WeaponConfig.json",
                 [](Json& list) { RecordWith(list, "ID", 9)["NickName"] = "回旋镖"; }, "ID 9", "NickName"},
        Breakage{"UnknownMember", "KestrelConfig.json", [](Json& list) { list[0]["levelLimit"] = 8; }, "ID 1",
                 "levelLimit"},
        Breakage{"ColourChannelAboveOne", "EnemyCrashConfig.json",
                 [](Json& list) { RecordWith(list, "ID", 12)["colorList"][0]["g"] = 1.5; }, "ID 12", "colorList"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(DocumentCheck, ParsedDocumentsWithoutARecordListOrNameAreReported) {
  const auto noList = CheckDocument("WeaponConfig.json", ParseJson(R"({"Config": []})"));
  ASSERT_EQ(noList.size(), 1u);
  EXPECT_EQ(noList[0].field, "ConfigList");
  // Valid weapon contents under an unknown file name: the name alone leads to the rejection.
  const auto stranger = CheckDocument("Notes.json", ParseJson(Read(kShipped + "/WeaponConfig.json")));
  ASSERT_EQ(stranger.size(), 1u);
  EXPECT_EQ(stranger[0].message, "is not one of the game's documents");
}

TEST(DocumentCheck, UnreadableDocumentsAreReportedWhole) {
  DocumentCopy copy;
  std::filesystem::remove(copy.path() + "/PlayerCraft.json");
  // Base64, but not enciphered with the document key.
  ASSERT_TRUE(WriteFileAtomic(copy.path() + "/ConfigLang.json", "AAAAAAAAAAAAAAAAAAAAAA==", false));
  ASSERT_TRUE(WriteFileAtomic(copy.path() + "/WeaponConfig.json", "{\"ConfigList\": [", false));
  // The files above were damaged in another order than they are reported in: the result follows
  // the checker's document order, not the order of the edits.
  const auto violations = CheckDocuments(copy.path());
  ASSERT_EQ(violations.size(), 3u) << ::testing::PrintToString(violations);
  EXPECT_EQ(violations[0].document, "WeaponConfig.json");
  EXPECT_EQ(violations[1].document, "PlayerCraft.json");
  EXPECT_EQ(violations[2].document, "ConfigLang.json");
  // The joined text is empty only if both parts are: trouble with a whole file names no record or
  // field.
  for (const auto& violation : violations) EXPECT_EQ(violation.record + violation.field, "");
}

// Goes by the running test program's own location, through Linux's /proc, so the current directory
// does not matter.
std::string ToolPath() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "novagates-docs"; }

// The command passes through a shell; the quotes keep a path with spaces in one argument.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Runs novagates-docs, built beside this test program, with `arguments`;
// returns its exit code and standard output.
std::pair<int, std::string> RunTool(const std::string& arguments) {
  FILE* pipe = ::popen((Quoted(ToolPath()) + " " + arguments + " 2>/dev/null").c_str(), "r");
  if (!pipe) return {-1, ""};
  std::string out;
  std::array<char, 4096> chunk;
  while (const size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) out.append(chunk.data(), n);
  // pclose waits for the tool and returns a wait status, not the exit code. A tool killed by a
  // signal has no exit code and gives -1.
  const int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(DocsTool, ChecksFoldersAndRefusesBadArguments) {
  // Without this check, a tool that was not built would show up only as an exit code from the
  // shell.
  ASSERT_TRUE(FileExists(ToolPath())) << ToolPath();

  const auto [shipped_code, shipped_out] = RunTool("check " + Quoted(kShipped));
  EXPECT_EQ(shipped_code, 0) << shipped_out;
  EXPECT_THAT(shipped_out, ::testing::StartsWith("OK"));

  DocumentCopy copy;
  copy.Edit("EnemyDanceConfig.json", [](Json& list) { RecordWith(list, "ID", 7)["wavePathType"][1] = 9; });
  const auto [broken_code, broken_out] = RunTool("check " + Quoted(copy.path()));
  EXPECT_EQ(broken_code, 1);
  EXPECT_THAT(broken_out, ::testing::StartsWith("EnemyDanceConfig.json: ID 7: wavePathType: "));

  // Exit code 2 stands for a bad call: no folder in the first line, an unknown command in the
  // second. Violations give 1 and a pass gives 0.
  EXPECT_EQ(RunTool("check").first, 2);
  EXPECT_EQ(RunTool("shuffle " + Quoted(kShipped)).first, 2);
}

TEST(DocsTool, EncryptThenDecryptGivesTheDocumentBack) {
  const std::string plain = kShipped + "/PlayerCraft.json";
  const auto [encrypt_code, cipher] = RunTool("encrypt " + Quoted(plain));
  ASSERT_EQ(encrypt_code, 0);
  // The tool enciphers the JSON in DumpJson's layout, not the file's own bytes, so the expected
  // text is parsed and dumped first. A match also shows that the separate process uses the same
  // key as this one.
  EXPECT_EQ(SKPTool::Decrypt(cipher), DumpJson(ParseJson(Read(plain))));

  test::TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder / "PlayerCraft.json", cipher, false));
  const auto [decrypt_code, decrypted] = RunTool("decrypt " + Quoted(folder / "PlayerCraft.json"));
  ASSERT_EQ(decrypt_code, 0);
  EXPECT_EQ(ParseJson(decrypted), ParseJson(Read(plain)));
}

}  // namespace
}  // namespace ng
