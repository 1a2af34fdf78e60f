// Damaged, hostile and unusable data, each case run through the real game:
// it must stop with its exit code and a line naming what is wrong, or play on
// as promised, and the player's files must be kept (set aside, never lost).
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/document_check.h"
#include "platform/io/cipher.h"
#include "platform/io/files.h"
#include "platform/io/folder_lock.h"
#include "platform/io/game_settings.h"
#include "platform/io/json.h"
#include "support/game_binary.h"
#include "support/read_only_folder.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

namespace fs = std::filesystem;

// Damages a data folder or a copy of the game, runs the game on it, and compares the exit code,
// the words on stderr and the files left behind. Cases() lists the trials as data, and one
// parameterised test takes each through prepare, run, said and check on a Trial of its own. The
// Trial owns the folders and undoes locks and mounts when it ends. Documents in kWritable go
// through the full set of damage, those in kCopied through garbage and a folder in the file's
// place.
const char* const kWritable[] = {"KestrelConfig.json", "PlayerWeaponDataBase.json", "PlayerCraft.json"};
const char* const kCopied[] = {"EnemyCrashConfig.json", "EnemyDanceConfig.json", "ConfigLang.json"};

// One trial's folders: the data folder, and beside it the report, the stderr
// capture and, when a case changes shipped files, a copy of the game with
// its own assets.
struct Trial {
  // Declared first: data is built from it, and members are destroyed in reverse order, so the
  // folder goes last.
  TempFolder root;
  std::string data = root / "data";
  // The built game until OwnGame switches it to a private copy.
  std::string program = GamePath();
  // The stderr of the latest run. Each run replaces it, so what seeding wrote is gone once the run
  // under test ends.
  std::string said;
  std::vector<std::function<void()>> cleanups;

  // The body runs before the members are destroyed, so locks are released and mounts undone while
  // root still exists. Last added is undone first.
  ~Trial() {
    for (auto it = cleanups.rbegin(); it != cleanups.rend(); ++it) (*it)();
  }

  std::string DataFile(const std::string& name) const { return data + "/" + name; }
  // Follows program, so a case must call OwnGame before it changes a shipped file; otherwise this
  // path leads into the built game's own assets.
  std::string Shipped(const std::string& name) const {
    return fs::path(program).parent_path().string() + "/assets/StreamingAssets/" + name;
  }

  int Run(const std::string& arguments) {
    GameRun run = RunKeepingOutput(program, arguments);
    said = std::move(run.err);
    return run.code;
  }
  // The seed, gate and frame rate are fixed, so trials differ by their damage and by extra alone.
  // The report goes beside the data folder, not into it.
  int Bot(const std::string& extra = "") {
    return Run("--headless --autoplay --mode normal --gates 1-1 --seed 3 --frames-per-second 30 --data-dir " +
               Quoted(data) + " --report " + Quoted(root / "report.json") + " " + extra);
  }
  // A short run that only loads the documents (in the battle scene) and draws one picture.
  int Load() {
    return Run("--headless --screenshot " + Quoted(root / "shot.png") + " --after 0.5 --scene battle --data-dir " +
               Quoted(data));
  }
  // The folder as a player leaves it after a first game.
  void Seed() { ASSERT_EQ(Bot(), 0) << said; }

  // A copy of the game whose shipped files the case may change.
  void OwnGame() {
    const fs::path bin = root / "bin";
    fs::create_directories(bin);
    const fs::path from = fs::path(GamePath()).parent_path();
    // The drawing module sits beside the executable too.
    for (const char* file : {"novagates", "libnovagates_window.so"}) {
      // A hard link costs no copying but works only within one file system; where it fails, the
      // file is copied.
      std::error_code ec;
      fs::create_hard_link(from / file, bin / file, ec);
      if (ec) fs::copy_file(from / file, bin / file, fs::copy_options::overwrite_existing);
    }
    // The assets are copied for real, because cases overwrite and delete them and the built game
    // must keep its own.
    fs::copy(from / "assets", bin / "assets", fs::copy_options::recursive);
    program = (bin / "novagates").string();
  }

  void Write(const std::string& path, const std::string& bytes) const { ASSERT_TRUE(WriteFileAtomic(path, bytes, false)); }
  // Replaces whatever stands at the path by a folder. The file inside lets a case prove later that
  // the folder was kept with its contents.
  void Folder(const std::string& path) const {
    fs::remove_all(path);
    ASSERT_TRUE(CreateDirectories(path));
    Write(path + "/inside", "kept");
  }
  // 5 << 20 is 5242880 bytes, above the 4 MiB limit that the game names in its message.
  void Huge(const std::string& path) const { Write(path, std::string(5 << 20, '{')); }

  void ReadOnly(const std::string& folder) {
    // Shared, because std::function needs a target it can copy, and the lock must last until the
    // cleanup releases it.
    auto lock = std::make_shared<ReadOnlyFolder>(folder);
    if (!lock->held()) GTEST_SKIP() << "cannot make a folder read-only here";
    cleanups.push_back([lock] { lock->Release(); });
  }
  // A data folder on a small file system, filled up once seeded.
  void SmallDisk() {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    fs::create_directories(data);
    if (::mount("tmpfs", data.c_str(), "tmpfs", 0, "size=1m") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
    // The cleanup holds its own copy of the path, so a later change to data cannot turn the
    // unmount elsewhere.
    const std::string folder = data;
    // MNT_DETACH takes the mount out of the folder tree at once, even if something still has a
    // file open on it.
    cleanups.push_back([folder] { ::umount2(folder.c_str(), MNT_DETACH); });
  }
  void FillDisk() const {
    std::ofstream filler(data + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    // Flushing after each block brings the error out at the block that no longer fits, instead of
    // leaving it in the stream's buffer.
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }
};

// Reads the settings of the built game, not of a trial's copy, so it still gives the key after a
// case has spoiled its own settings file.
std::string Key() {
  GameSettings::Load((fs::path(GamePath()).parent_path() / "assets/settings.json").string());
  return GameSettings::Current().documentKey;
}
// Encrypts first and then encodes, the form in which the cases write documents meant to decipher.
std::string Cipher(const std::string& json) { return Base64Encode(AesEcbEncrypt(json, Key())); }
// A missing file gives a marker instead of an error, so a comparison fails with a readable text
// and an empty file is not taken for a missing one.
std::string Contents(const std::string& path) { return ReadFile(path).value_or("<missing>"); }

// True when the file deciphers (or is plain JSON) and holds a JSON object.
bool Readable(const std::string& path) {
  try {
    // Whatever fails on the way, deciphering or parsing, arrives as an exception and means
    // unreadable. JSON that is not an object, such as a bare list, is refused as well.
    return ParseJson(DocumentPlainText(Contents(path))).is_object();
  } catch (const std::exception&) {
    return false;
  }
}

// One row of the table. The steps are functions, so that nothing is touched until the test runs
// them on its own Trial.
struct Case {
  std::string name;
  std::function<void(Trial&)> prepare;  // damages the (usually seeded) folder
  std::function<int(Trial&)> run;
  int exitCode;
  // Takes the Trial because many messages name a path that is known only once the trial has its
  // folders.
  std::function<std::string(const Trial&)> said;  // a fragment the game must write on stderr
  // Does nothing by default, so the test can call it without asking; an empty std::function would
  // throw.
  std::function<void(Trial&)> check = [](Trial&) {};
};

int BotRun(Trial& t) { return t.Bot(); }
int LoadRun(Trial& t) { return t.Load(); }
// For messages that do not depend on the trial's paths.
std::function<std::string(const Trial&)> Says(std::string fragment) {
  return [fragment](const Trial&) { return fragment; };
}
// The suffix -1 expects this to be the first copy set aside in the folder, which holds because
// each trial starts with a fresh one.
std::function<std::string(const Trial&)> SaysKept(std::string name) {
  return [name](const Trial& t) { return "kept it as " + t.DataFile(name) + ".damaged-1"; };
}

// A damaged writable document is set aside byte for byte and replaced.
Case SetAside(std::string label, std::string name, std::function<std::string()> bytes) {
  // Shared by prepare, which fills it, and check, which compares with it. Both closures are copied
  // along with the Case and still see the same string.
  auto kept = std::make_shared<std::string>();
  // The stem drops ".json", since a dot is not allowed in a test name: Truncated and
  // KestrelConfig.json give Truncated_KestrelConfig.
  return {label + "_" + fs::path(name).stem().string(),
          [name, bytes, kept](Trial& t) {
            // Seed first: the damage has to replace a document that a real game wrote, or the run
            // would count as a first start.
            t.Seed();
            *kept = bytes();
            t.Write(t.DataFile(name), *kept);
          },
          BotRun, 0, SaysKept(name),
          [name, kept](Trial& t) {
            EXPECT_EQ(Contents(t.DataFile(name) + ".damaged-1"), *kept);
            // Setting the old file aside is half of it; a usable document must stand in its place
            // after the run.
            EXPECT_TRUE(Readable(t.DataFile(name)));
            // The player was told on stderr; the maintainer finds it in the log file.
            EXPECT_NE(Contents(t.DataFile("novagates.log")).find("[warning] " + t.DataFile(name) + " cannot be used"),
                      std::string::npos);
          }};
}

// Building the table touches no file; the work waits in the closures. Preparation mostly seeds
// first and damages afterwards, since a seeding run on damaged data could repair it or fail.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  // --- Data folders that cannot be used: exit 1, naming the folder.
  cases.push_back({"DataDirIsAFile", [](Trial& t) { t.Write(t.data, "x"); }, LoadRun, 1,
                   [](const Trial& t) { return "cannot create the data folder " + t.data; },
                   [](Trial& t) { EXPECT_EQ(Contents(t.data), "x"); }});
  // The folder's parent is a file here, so the path cannot be created at all.
  cases.push_back({"DataDirUnderAFile", [](Trial& t) { t.Write(t.data, "x"); t.data += "/sub"; }, BotRun, 1,
                   [](const Trial& t) { return "cannot create the data folder " + t.data; }});
  // 300 characters are more than the 255 bytes Linux allows for one file name.
  cases.push_back({"DataDirNameTooLong", [](Trial& t) { t.data += "/" + std::string(300, 'n'); }, BotRun, 1,
                   Says("File name too long")});
  cases.push_back({"DataDirUnderAReadOnlyParent",
                   [](Trial& t) {
                     // The parent has to exist before it is made read-only, and data must point
                     // below it.
                     fs::create_directories(t.root / "parent");
                     t.data = t.root / "parent/data";
                     t.ReadOnly(t.root / "parent");
                   },
                   LoadRun, 1, [](const Trial& t) { return "cannot create the data folder " + t.data; }});
  cases.push_back({"SecondCopyOfTheGame",
                   [](Trial& t) {
                     // Seed before taking the lock, or the seeding run itself would be turned
                     // away.
                     t.Seed();
                     std::string error;
                     // The test process plays the other copy of the game and holds the lock until
                     // the Trial's cleanup.
                     auto lock = std::make_shared<FolderLock>(FolderLock::Acquire(t.data, error));
                     ASSERT_TRUE(lock->held()) << error;
                     t.cleanups.push_back([lock] { lock->Release(); });
                   },
                   BotRun, 1, Says("is in use by another running copy of the game")});

  // --- Damaged writable documents: set aside, replaced, the game plays.
  for (const char* name : kWritable) {
    // The JSON has 25 bytes, AES makes two blocks or 32 bytes of it, and Base64 makes 44
    // characters. Cut to 40 they still decode, but to 30 bytes, which is no whole number of
    // 16-byte blocks.
    cases.push_back(SetAside("Truncated", name, [] { return Cipher(R"({"ConfigList":[{"ID":1}]})").substr(0, 40); }));
    // The length is given because 20 takes in the zero byte that ends the literal, after 19
    // characters of text and control bytes.
    cases.push_back(SetAside("Garbage", name, [] { return std::string("\x01\x02 not a document \xff", 20); }));
    // Sound Base64 and whole AES blocks, but made with another 32-character key, so the fault
    // shows only on deciphering.
    cases.push_back(SetAside("ForeignKey", name, [] {
      return Base64Encode(AesEcbEncrypt(R"({"ConfigList":[]})", "11112222333344445555666677778888"));
    }));
    // Deciphers and parses without trouble; only a check of the field types can tell that the ID
    // is a text.
    cases.push_back(SetAside("WrongTypes", name, [] { return Cipher(R"({"ConfigList":[{"ID":"one"}]})"); }));
    cases.push_back(SetAside("Empty", name, [] { return std::string(); }));
    cases.push_back({"FolderInPlaceOf_" + fs::path(name).stem().string(),
                     [name](Trial& t) {
                       t.Seed();
                       // A folder has no bytes to compare, so this case cannot use SetAside and
                       // looks for the file inside it instead.
                       t.Folder(t.DataFile(name));
                     },
                     BotRun, 0, [name](const Trial& t) { return t.DataFile(name) + " was not a file"; },
                     [name](Trial& t) {
                       EXPECT_EQ(Contents(t.DataFile(name) + ".damaged-1/inside"), "kept");
                       EXPECT_TRUE(Readable(t.DataFile(name)));
                     }});
    cases.push_back({"Huge_" + fs::path(name).stem().string(),
                     [name](Trial& t) {
                       t.Seed();
                       // Comparing the size is enough here; the content is one repeated character.
                       t.Huge(t.DataFile(name));
                     },
                     BotRun, 0, SaysKept(name),
                     [name](Trial& t) { EXPECT_EQ(fs::file_size(t.DataFile(name) + ".damaged-1"), 5u << 20); }});
  }
  for (const char* name : kCopied) {
    cases.push_back(SetAside("Garbage", name, [] { return std::string("garbage"); }));
    // The message differs from that for a damaged file: the game must say that the path was not a
    // file.
    cases.push_back({"FolderInPlaceOf_" + fs::path(name).stem().string(),
                     [name](Trial& t) {
                       t.Seed();
                       t.Folder(t.DataFile(name));
                     },
                     BotRun, 0, [name](const Trial& t) { return t.DataFile(name) + " was not a file"; }});
  }

  // --- Values the game cannot use: repaired when that needs no guess, else set aside.
  cases.push_back({"GateAndBalanceOutOfRange",
                   [](Trial& t) {
                     t.Seed();
                     // Starts from the seeded document and changes two fields, so everything else
                     // in it stays valid and the repair is due to these alone.
                     Json game = ParseJson(DocumentPlainText(Contents(t.DataFile("KestrelConfig.json"))));
                     // The largest 32-bit signed number: adding one to it would overflow, so it
                     // has to be caught before any sum. The expected message shows it brought down
                     // to 3, and the negative balance raised to 0.
                     game["ConfigList"][0]["curLevelGate"] = 2147483647;
                     game["ConfigList"][0]["curCoin"] = -5;
                     t.Write(t.DataFile("KestrelConfig.json"), Cipher(game.dump()));
                   },
                   BotRun, 0, Says("repaired curLevelGate 2147483647 → 3, curCoin -5 → 0"),
                   [](Trial& t) { EXPECT_FALSE(fs::exists(t.DataFile("KestrelConfig.json.damaged-1"))); }});
  // The types are right but the kind and level are out of range. Unlike the gate and the balance
  // above, these are not repaired: the whole document is set aside.
  cases.push_back(SetAside("KindAndLevel99", "PlayerWeaponDataBase.json", [] {
    return Cipher(R"({"ConfigList":[{"ID":1,"NickName":"ShortLazer","weaponType":99,"flag":[1],"leveList":[99],)"
                  R"("postion":[{"x":0,"y":0,"z":0}],"scale":[{"x":1,"y":1,"z":1}]}]})");
  }));

  // --- Documents edited by hand or copied by a tool: read as they are.
  for (const char* label : {"TrailingNewline", "WrappedBase64"}) {
    cases.push_back({label,
                     [label](Trial& t) {
                       t.Seed();
                       std::string text = Contents(t.DataFile("KestrelConfig.json"));
                       if (std::string(label) == "TrailingNewline") {
                         text += "\r\n";
                       } else {
                         // Breaks the text after every 76 characters. The step is 77 because each
                         // inserted line break counts too: the breaks land at 76, 153, 230 and so
                         // on.
                         for (size_t at = 76; at < text.size(); at += 77) text.insert(at, "\n");
                       }
                       t.Write(t.DataFile("KestrelConfig.json"), text);
                     },
                     BotRun, 0, Says(""),
                     [](Trial& t) {
                       // No copy set aside and no complaint on stderr: the document must have been
                       // read as it is, not replaced by a fresh one.
                       EXPECT_FALSE(fs::exists(t.DataFile("KestrelConfig.json.damaged-1")));
                       EXPECT_EQ(t.said.find("cannot be used"), std::string::npos) << t.said;
                     }});
  }

  // --- Settings database.
  cases.push_back({"SettingsGarbage",
                   [](Trial& t) {
                     t.Seed();
                     // SQLite keeps recent changes in these side files. They go first, so that the
                     // garbage stands alone with nothing of the old database beside it.
                     for (const char* s : {"-wal", "-shm"}) fs::remove(t.DataFile(std::string("settings.sqlite") + s));
                     t.Write(t.DataFile("settings.sqlite"), std::string(8192, 'g'));
                   },
                   BotRun, 0, Says("were damaged: kept them as"),
                   [](Trial& t) { EXPECT_EQ(Contents(t.DataFile("settings.sqlite.damaged-1")), std::string(8192, 'g')); }});
  cases.push_back({"SettingsFolderInPlace",
                   [](Trial& t) {
                     t.Seed();
                     // The main file goes as well, to make room for a folder of that name.
                     for (const char* s : {"", "-wal", "-shm"}) fs::remove(t.DataFile(std::string("settings.sqlite") + s));
                     t.Folder(t.DataFile("settings.sqlite"));
                   },
                   BotRun, 0, Says("were damaged: kept them as"),
                   [](Trial& t) { EXPECT_EQ(Contents(t.DataFile("settings.sqlite.damaged-1/inside")), "kept"); }});

  // --- Shipped files damaged: stop with the file named, unless a good copy is there.
  cases.push_back({"ShippedGameDataMissingOnFirstStart",
                   [](Trial& t) {
                     // Not seeded, so there is no player's copy to fall back on and the game has
                     // to stop.
                     t.OwnGame();
                     fs::remove(t.Shipped("KestrelConfig.json"));
                   },
                   BotRun, 1,
                   [](const Trial& t) {
                     return "cannot load " + t.DataFile("KestrelConfig.json") + " nor the shipped document " +
                            t.Shipped("KestrelConfig.json");
                   }});
  cases.push_back({"ShippedLanguageGarbageOnFirstStart",
                   [](Trial& t) {
                     t.OwnGame();
                     t.Write(t.Shipped("ConfigLang.json"), "garbage");
                   },
                   LoadRun, 1, [](const Trial& t) { return "nor the shipped document " + t.Shipped("ConfigLang.json"); }});
  cases.push_back({"ShippedDanceDocumentIsAFolder",
                   [](Trial& t) {
                     t.OwnGame();
                     t.Folder(t.Shipped("EnemyDanceConfig.json"));
                   },
                   LoadRun, 1,
                   [](const Trial& t) { return "nor the shipped document " + t.Shipped("EnemyDanceConfig.json"); }});
  cases.push_back({"ShippedWeaponDocumentHuge",
                   [](Trial& t) {
                     // A good document in a bad size would be refused as well: the limit is what
                     // the message must name.
                     t.OwnGame();
                     t.Huge(t.Shipped("WeaponConfig.json"));
                   },
                   LoadRun, 1, Says("it is larger than 4 MiB")});
  cases.push_back({"ShippedGameDataMissingWithAPlayersCopy",
                   [](Trial& t) {
                     // Seeded while the shipped file is still there, so the player has a copy;
                     // with that copy the game must run although the shipped one is gone.
                     t.OwnGame();
                     t.Seed();
                     fs::remove(t.Shipped("KestrelConfig.json"));
                   },
                   BotRun, 0, Says("")});
  cases.push_back({"SettingsFileWithoutAKey",
                   [](Trial& t) {
                     // Seeding needs the key, so the settings file is emptied afterwards.
                     t.OwnGame();
                     t.Seed();
                     t.Write(fs::path(t.program).parent_path() / "assets/settings.json", "{}");
                   },
                   BotRun, 1, Says("gives no usable \"documentKey\""),
                   [](Trial& t) { EXPECT_TRUE(Readable(t.DataFile("KestrelConfig.json"))); }});

  // --- Saves that cannot reach the disk: told, and the bot fails.
  cases.push_back({"ReadOnlyDataFolder",
                   [](Trial& t) {
                     // Seeded while the folder can still be written; the run under test can then
                     // load everything but save nothing.
                     t.Seed();
                     t.ReadOnly(t.data);
                   },
                   BotRun, 1, Says("progress not saved: KestrelConfig.json"),
                   [](Trial& t) {
                     // The settings are closed before the run's end is told: their failures still count.
                     EXPECT_NE(t.said.find("progress not saved: settings.sqlite: "), std::string::npos) << t.said;
                   }});
  cases.push_back({"ReadOnlyDataFolderWithADamagedDocument",
                   [](Trial& t) {
                     t.Seed();
                     // With the folder read-only the damaged file can be neither moved nor
                     // replaced, so it must still be there afterwards, byte for byte.
                     t.Write(t.DataFile("KestrelConfig.json"), "damaged");
                     t.ReadOnly(t.data);
                   },
                   BotRun, 1, Says("playing with the shipped document"),
                   [](Trial& t) { EXPECT_EQ(Contents(t.DataFile("KestrelConfig.json")), "damaged"); }});
  cases.push_back({"FullDisk",
                   [](Trial& t) {
                     t.SmallDisk();
                     t.Seed();
                     t.FillDisk();
                   },
                   BotRun, 1, Says("progress not saved"),
                   [](Trial& t) {
                     // The report lies in root, outside the full file system, so it can still be
                     // written and must list the saves that failed.
                     const Json report = ParseJson(Contents(t.root / "report.json"));
                     EXPECT_FALSE(report["failedSaves"].empty()) << report.dump();
                     EXPECT_TRUE(Readable(t.DataFile("KestrelConfig.json")));
                   }});

  // --- Leftovers and hostile inputs.
  cases.push_back({"StaleTempFiles",
                   [](Trial& t) {
                     t.Seed();
                     // Named like a temporary file of a save that was cut short; the next run must
                     // clear it away.
                     t.Write(t.DataFile("KestrelConfig.json.tmp-99999-0"), "half a save");
                   },
                   BotRun, 0, Says(""),
                   [](Trial& t) { EXPECT_FALSE(fs::exists(t.DataFile("KestrelConfig.json.tmp-99999-0"))); }});
  // This device never ends and reports no useful size, so the limit has to hold while reading and
  // not only by asking for the size beforehand.
  cases.push_back({"LoadoutEndlessDevice", [](Trial&) {}, [](Trial& t) { return t.Bot("--loadout /dev/zero"); }, 1,
                   Says("cannot read /dev/zero: it is larger than 4 MiB")});
  cases.push_back({"LoadoutFolder", [](Trial& t) { fs::create_directories(t.root / "loadout"); },
                   [](Trial& t) { return t.Bot("--loadout " + Quoted(t.root / "loadout")); }, 1,
                   Says("it is a folder")});
  // An ordinary file over the same limit, where the size could be known in advance.
  cases.push_back({"LoadoutHuge", [](Trial& t) { t.Huge(t.root / "loadout.json"); },
                   [](Trial& t) { return t.Bot("--loadout " + Quoted(t.root / "loadout.json")); }, 1,
                   Says("it is larger than 4 MiB")});
  return cases;
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class DamagedData : public ::testing::TestWithParam<Case> {};

TEST_P(DamagedData, StopsOrPlaysOnAndKeepsThePlayersFiles) {
  const Case& c = GetParam();
  // Lives until the end of the test, so check still sees the folder locked or mounted as the run
  // left it.
  Trial t;
  c.prepare(t);
  // A failed assertion or a skip inside prepare leaves only the function it stands in, so ask here
  // before running the game.
  if (IsSkipped() || HasFatalFailure()) return;
  const int code = c.run(t);
  EXPECT_EQ(code, c.exitCode) << t.said;
  // Built after prepare and run, because prepare may have moved data or program and the expected
  // paths follow them.
  const std::string fragment = c.said(t);
  EXPECT_NE(t.said.find(fragment), std::string::npos) << "wanted: " << fragment << "\nsaid: " << t.said;
  c.check(t);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedData, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace ng::test
