/*
 * Checks the configuration documents against their member layouts and value rules, collecting
 * breaches as violations instead of stopping at the first. A document is deciphered, parsed and
 * wrapped in Record objects that report layout faults; its rule function then runs, and the
 * violations are sorted into record order. Rules read members through Record, which withholds
 * missing or mistyped ones, so such a fault is not reported again as a bad value. In a folder
 * check the game data must come first, because it sets the weapon level limit that both weapon
 * documents are held to.
 */
#include "data/document_check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/document_layout.h"
#include "data/game_constants.h"
#include "data/skp_tool.h"
#include "platform/io/cipher.h"
#include "platform/io/files.h"
#include "platform/io/json.h"

namespace ng {
namespace {

// The hangar's keys into the weapon document, by weapon kind.
constexpr std::array<std::string_view, kWeaponKinds> kShortNames = {
    "鹰击",    // ShortLazer
    "",        // Swirling: none
    "毒刺",    // Rocket
    "",        // Ray: none
    "迫击",    // FollowLazer
    "镭射",    // LightLink
    "吸金石",  // CoinCollection
    "推进",    // SpeedUp
    "回旋",    // Suriken
    "寒冰",    // SnowSlow
};

// CheckLanguage wants a record for each of these. Keep the array size equal to the number of keys:
// a larger size would add empty keys, and each check would then ask for a record with an empty
// NickName.
constexpr std::array<std::string_view, 20> kLanguageKeys = {
    "AdNotReady", "CrystalNotEnough", "LevelMax", "CaveMax", "Sell",  "LevelUp", "Craft", "Back",  "Play", "Next",
    "Replay",     "Reward",           "Kill",     "Passed",  "Coins", "Store",   "Buy",   "Pause", "Quit", "Continue"};

// --- Member layout of each record type ---------------------------------------

const RecordLayout kGameData = LayoutOf<EnemyConfig>();
const RecordLayout kCrash = LayoutOf<EnemyCrashConfig>();
const RecordLayout kDance = LayoutOf<EnemyDanceConfig>();
const RecordLayout kWeapon = LayoutOf<EnemyWeapon>();
const RecordLayout kWeaponItem = LayoutOf<PlayerWeapon>();
const RecordLayout kCraft = LayoutOf<CraftConfig>();
const RecordLayout kLanguage = LayoutOf<Language>();

// --- Reporting -----------------------------------------------------------------

class Report {
 public:
  // Keeps a reference to `out`, so the list must outlive the report. Several reports may append to
  // one list in turn, as CheckDocuments does.
  Report(std::string document, std::vector<DocumentViolation>& out) : document_(std::move(document)), out_(out) {}
  void Add(std::string record, std::string field, std::string message) {
    // Appending can reallocate the list, so callers remember a position in it as an index, not an
    // iterator.
    out_.push_back({document_, std::move(record), std::move(field), std::move(message)});
  }

 private:
  std::string document_;
  std::vector<DocumentViolation>& out_;
};

// One record of a document. Reads return nullopt for a member that is missing
// or of the wrong type; the layout check has reported those already.
class Record {
 public:
  // Stores pointers only: the report, the parsed document and the layout must all outlive the
  // record.
  Record(Report& report, const Json& json, size_t position, const RecordLayout& layout)
      : report_(&report), json_(&json), layout_(&layout) {
    id_ = json.is_object() && json.contains("ID") ? AsInt32(json["ID"]) : std::nullopt;
    // Positions count from 0 but labels from 1, so a third record without a readable ID is "record
    // 3". SortByRecord finds a violation's record by this label.
    label_ = id_ ? "ID " + std::to_string(*id_) : "record " + std::to_string(position + 1);
  }

  const std::string& label() const { return label_; }
  std::optional<int64_t> id() const { return id_; }
  void Add(std::string_view field, std::string message) const {
    report_->Add(label_, std::string(field), std::move(message));
  }

  // Reports missing, mistyped and unknown members.
  void CheckLayout() const {
    for (auto& [field, message] : LayoutViolations(*json_, *layout_)) Add(field, std::move(message));
  }

  // The layout of member `name`; a rule naming a field the record type lacks
  // is a fault of the checker itself.
  const MemberLayout& Member(std::string_view name) const {
    for (const MemberLayout& member : *layout_)
      if (member.name == name) return member;
    throw std::logic_error("the checker names " + std::string(name) + ", which is no field of the record");
  }

  // The member when it is present and of its layout's kind, else nullptr.
  const Json* Typed(std::string_view name) const {
    // Looked up before the document is consulted, so a misspelt field name in a rule throws on the
    // first record it meets, even when that record has no such member.
    const MemberLayout& member = Member(name);
    const auto it = json_->is_object() ? json_->find(name) : json_->end();
    // An empty text from KindMismatch means the value fits its layout. Both failures give nullptr,
    // and the rules then skip the member quietly.
    if (it == json_->end() || !KindMismatch(*it, member).empty()) return nullptr;
    return &*it;
  }
  // Widened to 64 bits so that rules can do arithmetic on any 32-bit value, such as ID - 1 on the
  // smallest one, without overflow.
  std::optional<int64_t> Int(std::string_view name) const {
    const Json* value = Typed(name);
    return value ? AsInt32(*value) : std::nullopt;
  }
  std::optional<std::string> String(std::string_view name) const {
    const Json* value = Typed(name);
    return value ? std::optional<std::string>(value->get<std::string>()) : std::nullopt;
  }
  std::optional<size_t> Length(std::string_view name) const {
    const Json* value = Typed(name);
    return value ? std::optional<size_t>(value->size()) : std::nullopt;
  }
  std::optional<std::vector<int64_t>> Ints(std::string_view name) const {
    const Json* value = Typed(name);
    if (!value) return std::nullopt;
    std::vector<int64_t> out;
    // The dereference has no test of its own and relies on Typed having refused a list with a
    // non-integer entry. Use this for integer list members only.
    for (const Json& entry : *value) out.push_back(*AsInt32(entry));
    return out;
  }

 private:
  Report* report_;
  const Json* json_;
  const RecordLayout* layout_;
  std::optional<int64_t> id_;
  std::string label_;
};

// A value rule: accepts a number, and says what it wants when it does not.
struct Rule {
  // Takes a double because it represents every 32-bit integer exactly, so one signature serves
  // both integer and float members.
  std::function<bool(double)> accepts;
  // Second half of the message, after "is <value>; ".
  std::string wants;
};

// Both ends are allowed: Between(0, 3) accepts 0 and 3 and refuses 4 with "must be 0 to 3". A
// non-empty `what` follows after a comma to explain the range.
Rule Between(int lo, int hi, std::string_view what = {}) {
  std::string wants = "must be " + std::to_string(lo) + " to " + std::to_string(hi);
  if (!what.empty()) wants += ", " + std::string(what);
  return {[lo, hi](double v) { return v >= lo && v <= hi; }, std::move(wants)};
}
Rule Positive() {
  return {[](double v) { return v > 0; }, "must be above 0"};
}
Rule NotNegative() {
  return {[](double v) { return v >= 0; }, "must not be negative"};
}

// Tests one number member. A curCoin of -5 under NotNegative reports "is -5; must not be
// negative"; an absent or mistyped member passes here, being a matter for CheckLayout.
void CheckValue(const Record& record, std::string_view field, const Rule& rule) {
  const Json* value = record.Typed(field);
  if (value && value->is_number() && !rule.accepts(value->get<double>()))
    record.Add(field, "is " + value->dump() + "; " + rule.wants);
}

// Applies the rule to each number in a list and reports every failing entry separately, by its
// index from 0, which is also how the per-wave and per-level lists are indexed.
void CheckEntries(const Record& record, std::string_view field, const Rule& rule) {
  const Json* list = record.Typed(field);
  if (!list) return;
  for (size_t i = 0; i < list->size(); ++i) {
    const Json& entry = (*list)[i];
    if (entry.is_number() && !rule.accepts(entry.get<double>()))
      record.Add(field, "entry " + std::to_string(i) + " is " + entry.dump() + "; " + rule.wants);
  }
}

void CheckColours(const Record& record, std::string_view field) {
  const Json* list = record.Typed(field);
  if (!list) return;
  for (size_t i = 0; i < list->size(); ++i) {
    // The channel names come from the layout's parts, so this loop follows the colour's member
    // table. Reading them without a presence test relies on Typed having matched the entries to
    // that layout.
    for (std::string_view channel : record.Member(field).parts) {
      const Json& value = (*list)[i][std::string(channel)];
      const double v = value.get<double>();
      // 0 and 1 themselves pass; a channel written on a 0 to 255 scale, say 128, is reported, one
      // violation per channel.
      if (v < 0 || v > 1)
        record.Add(field, "entry " + std::to_string(i) + " has " + std::string(channel) + " " + value.dump() +
                              "; colour channels run from 0 to 1");
    }
  }
}

// The count member must equal the length of its list.
void CheckCount(const Record& record, std::string_view count_field, std::string_view list_field) {
  const auto count = record.Int(count_field);
  const auto length = record.Length(list_field);
  // Compared only when both could be read. The violation is filed under the count: a wave number
  // of 3 beside four amounts reads "is 3 but enemyCrashAmountsPerWeave has 4 entries".
  if (count && length && *count != static_cast<int64_t>(*length))
    record.Add(count_field, "is " + std::to_string(*count) + " but " + std::string(list_field) + " has " +
                                std::to_string(*length) + " entries");
}

// The list must hold at least `needed` entries, the number that `source` asks for.
void CheckAtLeast(const Record& record, std::string_view field, int64_t needed, std::string_view source) {
  const auto length = record.Length(field);
  // Surplus entries are accepted: with 5 needed, a list of 4 is reported and one of 6 passes.
  if (length && static_cast<int64_t>(*length) < needed)
    record.Add(field, "has " + std::to_string(*length) + " entries, fewer than the " + std::to_string(needed) +
                          " that " + std::string(source) + " asks for");
}

void CheckNotEmpty(const Record& record, std::string_view field) {
  if (const auto text = record.String(field); text && text->empty()) record.Add(field, "must not be empty");
}

// The kind or skin member must be ID - 1.
void CheckMatchesId(const Record& record, std::string_view field) {
  const auto value = record.Int(field);
  // Rocket has the value 2, so its record must have ID 3. Nothing is reported when either number
  // is unreadable.
  if (value && record.id() && *value != *record.id() - 1)
    record.Add(field, "is " + std::to_string(*value) + "; must be ID - 1 = " + std::to_string(*record.id() - 1));
}

// --- Documents ------------------------------------------------------------------

using Records = std::vector<Record>;

// Whether a parsed document holds its record list; reported when not.
bool HasRecordList(const Json& root, Report& report) {
  // The tests run left to right, so the key is read only once the root is known to be an object
  // that contains it.
  if (root.is_object() && root.contains("ConfigList") && root["ConfigList"].is_array()) return true;
  report.Add("", "ConfigList", "the document must be an object holding the record list \"ConfigList\"");
  return false;
}

// Deciphers and parses document text; nullopt (reported) when it holds no
// record list to check.
std::optional<Json> ParseDocument(const std::string& bytes, Report& report) {
  Json root;
  // Deciphering and parsing failures become one violation on the whole document, with record and
  // field left empty; exceptions of other types pass through to the caller.
  try {
    root = ParseJson(DocumentPlainText(bytes));
  } catch (const CipherError& e) {
    report.Add("", "", std::string("is Base64 but does not decipher with the document key: ") + e.what());
    return std::nullopt;
  } catch (const FormatError& e) {
    report.Add("", "", std::string("is neither cipher text nor JSON: ") + e.what());
    return std::nullopt;
  }
  if (!HasRecordList(root, report)) return std::nullopt;
  return root;
}

// Reads, deciphers and parses one document; nullopt (reported) when it holds
// no record list to check.
std::optional<Json> LoadDocument(const std::string& folder, const std::string& name, Report& report) {
  const std::string path = folder + "/" + name;
  // Tested ahead of reading so that an absent file is reported as missing rather than as a read
  // error.
  if (!FileExists(path)) {
    report.Add("", "", "missing from " + folder);
    return std::nullopt;
  }
  std::string bytes, error;
  if (!ReadFileTo(path, bytes, error)) {
    report.Add("", "", "cannot be read: " + error);
    return std::nullopt;
  }
  return ParseDocument(bytes, report);
}

// The records of a loaded document, each with its layout checked.
Records ReadRecords(const Json& list, const RecordLayout& layout, Report& report) {
  // The records point into `list`, so they must not be used after the document they came from is
  // gone.
  Records records;
  for (size_t i = 0; i < list.size(); ++i) {
    records.emplace_back(report, list[i], i, layout);
    // Runs before any value rule; as the later sort is stable, a record's layout faults stay ahead
    // of its rule violations.
    records.back().CheckLayout();
  }
  return records;
}

// Orders violations as their records stand in the document: the whole
// document first, then each record, then records that should exist but do not.
void SortByRecord(std::vector<DocumentViolation>::iterator begin, std::vector<DocumentViolation>::iterator end,
                  const Records& records) {
  // Ranks by position in the document. With three records, whole-document violations get -1, the
  // second record's get 1, and a label matching no record, such as "ID 9", gets 3 and goes last.
  // Records sharing an ID share a label, so their violations gather at the first one's place.
  auto rank = [&records](const DocumentViolation& violation) -> std::ptrdiff_t {
    if (violation.record.empty()) return -1;
    const auto it = std::find_if(records.begin(), records.end(),
                                 [&violation](const Record& record) { return record.label() == violation.record; });
    return it - records.begin();
  };
  // Must be stable, so that violations of equal rank keep the order in which the rules found them.
  std::stable_sort(begin, end, [&rank](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

// Reports IDs outside first..last, repeated IDs and IDs of that range without a record.
void CheckIds(const Records& records, Report& report, int64_t first, int64_t last) {
  // Holds only IDs inside the range. An ID outside it is reported as such each time it occurs,
  // never as repeated.
  std::set<int64_t> seen;
  for (const Record& record : records) {
    const auto id = record.id();
    if (!id) continue;
    if (*id < first || *id > last)
      record.Add("ID", "outside " + std::to_string(first) + " to " + std::to_string(last) + "; nothing reads it");
    else if (!seen.insert(*id).second)
      record.Add("ID", "repeated; only the first record with this ID is used");
  }
  // For a range of 1 to 20, the IDs 1, 2, 2, 21 give one repeat, one outside and then 18 missing
  // records, 3 to 20.
  for (int64_t id = first; id <= last; ++id)
    if (!seen.count(id)) report.Add("ID " + std::to_string(id), "ID", "no record");
}

// The weapon level limit of the game data record, which the weapon documents
// must cover; the new-record value when the record cannot tell.
int64_t CheckGameData(const Records& records, Report& report) {
  int64_t levels = kMaxWeaponLevel;
  const Record* record = nullptr;
  // The `!record` test keeps the first match, the same record that SearchByID would return. Other
  // records get the layout check but no value rules.
  for (const Record& r : records)
    if (!record && r.id() == 1) record = &r;
  if (!record) {
    report.Add("ID 1", "ID", "no record; the game reads only the record with ID 1");
    return levels;
  }
  CheckValue(*record, "levelGateLimt",
             {[](double v) { return v == kLevelGates; },
              "must be " + std::to_string(kLevelGates) + ", the gate the result flow and endless mode run to"});
  CheckValue(*record, "leveLimt", Between(1, kMaxWeaponLevel, "the last level an upgrade reaches"));
  // A limit outside the range was reported just above and is not passed on. With a limit of 0, the
  // weapon rules would demand a startLevel of "1 to 0" and fail every weapon for a fault that lies
  // in the game data.
  if (const auto limit = record->Int("leveLimt"); limit && *limit >= 1 && *limit <= kMaxWeaponLevel) levels = *limit;
  CheckValue(*record, "curLevelGate", Between(1, kLevelGates));
  CheckValue(*record, "levelGatePassed", Between(0, kLevelGates));
  CheckValue(*record, "coinValue", Positive());
  CheckValue(*record, "curCoin", NotNegative());
  CheckValue(*record, "curCraftSkin", Between(0, kCraftSkins - 1));
  CheckValue(*record, "weaponLimt", NotNegative());
  CheckEntries(*record, "enemyStartHealthPerLevelGate", Positive());
  return levels;
}

void CheckCrashWaves(const Records& records, Report& report) {
  CheckIds(records, report, 1, kLevelGates);
  for (const Record& record : records) {
    // The amounts list must match the wave count exactly; the other per-wave lists need only reach
    // it.
    CheckCount(record, "enemyCrashWaveNum", "enemyCrashAmountsPerWeave");
    CheckValue(record, "enemyCrashWaveNum", Positive());
    // A count of zero or less has been reported already and asks for no entries.
    if (const auto waves = record.Int("enemyCrashWaveNum"); waves && *waves > 0) {
      for (const char* list : {"enemyCrashSpawnWait", "health", "speed", "colorList"})
        CheckAtLeast(record, list, *waves, "enemyCrashWaveNum");
    }
    CheckEntries(record, "enemyCrashAmountsPerWeave", Positive());
    CheckEntries(record, "enemyCrashSpawnWait", NotNegative());
    CheckValue(record, "enemyCrashWaveWait", NotNegative());
    CheckEntries(record, "health", Positive());
    CheckEntries(record, "speed", Positive());
    CheckColours(record, "colorList");
  }
}

void CheckDanceWaves(const Records& records, Report& report) {
  CheckIds(records, report, 1, kLevelGates);
  for (const Record& record : records) {
    CheckCount(record, "enemyDanceWaves", "enemyDancePerWave");
    // Zero waves are allowed here, unlike in the crash document: a gate may have no dance waves.
    CheckValue(record, "enemyDanceWaves", Between(0, kDanceWaveSlots, "the level controller's wave slots"));
    if (const auto waves = record.Int("enemyDanceWaves"); waves && *waves > 0) {
      // enemyDanceType is left out because it may be shorter than the waves; the entries it does
      // have are still range-checked below.
      for (const char* list : {"wavePathType", "timeToStart", "health", "damage", "enemyDanceWaveSpeed"})
        CheckAtLeast(record, list, *waves, "enemyDanceWaves");
    }
    CheckEntries(record, "enemyDancePerWave", Positive());
    CheckEntries(record, "wavePathType", Between(0, kPathShapes - 1, "one of the nine path shapes"));
    CheckEntries(record, "timeToStart", NotNegative());
    CheckEntries(record, "health", Positive());
    CheckEntries(record, "damage", NotNegative());
    CheckEntries(record, "enemyDanceWaveSpeed", Positive());
    CheckEntries(record, "enemyDanceType", Between(0, kDanceKinds - 1, "one of the six dance enemy kinds"));
  }
}

// `levels` is the number of weapon levels that the per-level lists must cover and that startLevel
// may not exceed.
void CheckWeapons(const Records& records, Report& report, int64_t levels) {
  CheckIds(records, report, 1, kWeaponKinds);
  for (const Record& record : records) {
    CheckMatchesId(record, "weaponType");
    const auto id = record.id();
    const auto nick = record.String("NickName");
    // The range test guards the index into kShortNames; an ID outside it was reported by CheckIds.
    if (id && *id >= 1 && *id <= kWeaponKinds && nick) {
      const std::string_view wanted = kShortNames[static_cast<size_t>(*id - 1)];
      // An empty NickName also matches, because kinds without a short name hold empty entries;
      // hence the separate empty test below.
      const bool taken = std::find(kShortNames.begin(), kShortNames.end(), *nick) != kShortNames.end();
      // ID 3 must be named "毒刺". ID 2 has no short name, so it may be empty or hold any other
      // text, but "毒刺" there is reported: a search by NickName returns the first match and could
      // find the wrong kind.
      if (!wanted.empty() && *nick != wanted)
        record.Add("NickName",
                   "is \"" + *nick + "\"; the hangar asks for this kind by \"" + std::string(wanted) + "\"");
      else if (wanted.empty() && !nick->empty() && taken)
        record.Add("NickName", "\"" + *nick + "\" is the short name of another kind");
    }
    for (const char* text : {"name_cns", "name_en", "strInfo", "strInfoEn"}) CheckNotEmpty(record, text);
    CheckValue(record, "startLevel", Between(1, static_cast<int>(levels)));
    for (const char* price : {"startPurchasePrice", "startSellPrice", "startLevelPrice"})
      CheckValue(record, price, NotNegative());
    // Lists are indexed by level - 1, so a limit of 5 needs entries 0 to 4.
    for (const char* list : {"shootRate", "damage", "colorList"}) CheckAtLeast(record, list, levels, "leveLimt");
    CheckEntries(record, "shootRate", Positive());
    CheckEntries(record, "damage", NotNegative());
    CheckColours(record, "colorList");
  }
}

void CheckWeaponItems(const Records& records, Report& report, int64_t levels) {
  CheckIds(records, report, 1, kWeaponKinds);
  for (const Record& record : records) {
    CheckMatchesId(record, "weaponType");
    // The flag list sets the length for the other three, since item i is made up of entry i of
    // each. A list of another length is reported once, whether shorter or longer.
    if (const auto flags = record.Length("flag")) {
      for (const char* list : {"leveList", "postion", "scale"}) {
        const auto length = record.Length(list);
        if (length && *length != *flags)
          record.Add(list, "has " + std::to_string(*length) + " entries but flag has " + std::to_string(*flags));
      }
    }
    // Each entry gets at most one message, tested in this order: below 1, repeated, out of order.
    // In 1, 2, 2 the last entry is therefore a repeat and not an order fault.
    if (const auto flags = record.Ints("flag")) {
      std::set<int64_t> seen;
      for (size_t i = 0; i < flags->size(); ++i) {
        const int64_t flag = (*flags)[i];
        const std::string entry = "entry " + std::to_string(i) + " ";
        if (flag < 1)
          record.Add("flag", entry + "is " + std::to_string(flag) + "; item flags start at 1");
        else if (!seen.insert(flag).second)
          record.Add("flag", entry + "repeats item flag " + std::to_string(flag));
        else if (i > 0 && flag < (*flags)[i - 1])
          record.Add("flag", entry + "is " + std::to_string(flag) +
                                 "; flags must rise in list order, as new items take the last flag + 1");
      }
    }
    // Item levels share the weapon level limit, so lowering leveLimt in the game data can make
    // items here fail.
    CheckEntries(record, "leveList", Between(1, static_cast<int>(levels)));
  }
}

void CheckCrafts(const Records& records, Report& report) {
  CheckIds(records, report, 1, kCraftSkins);
  for (const Record& record : records) {
    // Together with the ID range this ties each skin to one record, so craftSkin needs no range
    // rule of its own. weaponType is covered in the same way in the weapon documents.
    CheckMatchesId(record, "craftSkin");
    CheckValue(record, "level", Between(1, kMaxCraftLevel));
    CheckValue(record, "price", NotNegative());
    CheckValue(record, "startWeaponCave", NotNegative());
    CheckValue(record, "curWeaponCave", NotNegative());
  }
}

void CheckLanguage(const Records& records, Report& report) {
  bool has_first = false;
  std::set<std::string> keys;
  for (const Record& record : records) {
    // Noted before the key is read, so that a record with ID 1 but an unreadable NickName still
    // counts as present.
    has_first = has_first || record.id() == 1;
    const auto key = record.String("NickName");
    // A record without a readable key skips the text checks as well. A repeated key does not: its
    // texts are still checked.
    if (!key) continue;
    if (!keys.insert(*key).second) record.Add("NickName", "repeats key \"" + *key + "\"; only the first is used");
    CheckNotEmpty(record, "cns");
    CheckNotEmpty(record, "en");
  }
  // IDs are otherwise unchecked in this document, since texts are looked up by NickName.
  if (!has_first) report.Add("ID 1", "ID", "no record; its cns text is logged after loading");
  // The key stands in the record column, as there is no record to name; it matches no label, so
  // these violations sort to the end.
  for (std::string_view key : kLanguageKeys)
    if (!keys.count(std::string(key))) report.Add(std::string(key), "NickName", "no record has this key");
}

}  // namespace

// Empty parts are shown as "-" to keep four columns: a violation of the whole document starts
// "WeaponConfig.json: -: -: ", and one in a record "WeaponConfig.json: ID 3: damage: ".
std::string ToString(const DocumentViolation& violation) {
  auto part = [](const std::string& text) { return text.empty() ? std::string("-") : text; };
  return violation.document + ": " + part(violation.record) + ": " + part(violation.field) + ": " + violation.message;
}

namespace {

// How one document is checked: its record layout and its rules (given the
// weapon levels the game data allows).
struct DocumentRules {
  const char* name;
  const RecordLayout* layout;
  // `levels` goes both ways: the game data's entry overwrites it and the two weapon entries read
  // it. The others ignore it.
  void (*rules)(const Records&, Report&, int64_t& levels);
};

// Order matters to CheckDocuments, which runs the entries from top to bottom: the game data must
// stay above both weapon documents, or they would be checked against the default limit.
const DocumentRules kDocumentRules[] = {
    {"KestrelConfig.json", &kGameData,
     [](const Records& r, Report& report, int64_t& levels) { levels = CheckGameData(r, report); }},
    {"EnemyCrashConfig.json", &kCrash, [](const Records& r, Report& report, int64_t&) { CheckCrashWaves(r, report); }},
    {"EnemyDanceConfig.json", &kDance, [](const Records& r, Report& report, int64_t&) { CheckDanceWaves(r, report); }},
    {"WeaponConfig.json", &kWeapon,
     [](const Records& r, Report& report, int64_t& levels) { CheckWeapons(r, report, levels); }},
    {"PlayerWeaponDataBase.json", &kWeaponItem,
     [](const Records& r, Report& report, int64_t& levels) { CheckWeaponItems(r, report, levels); }},
    {"PlayerCraft.json", &kCraft, [](const Records& r, Report& report, int64_t&) { CheckCrafts(r, report); }},
    {"ConfigLang.json", &kLanguage, [](const Records& r, Report& report, int64_t&) { CheckLanguage(r, report); }},
};

// Runs `rules` over a parsed document and lists its violations record by record.
void CheckParsed(const DocumentRules& rules, const Json& root, Report& report, std::vector<DocumentViolation>& out,
                 size_t first, int64_t& levels) {
  // The records point into `root` and live only for this call.
  const Records records = ReadRecords(root["ConfigList"], *rules.layout, report);
  rules.rules(records, report, levels);
  // Only the part from `first` on is sorted, leaving earlier documents' violations in place. The
  // iterators are taken after the rules have run, because each added violation may move the list.
  SortByRecord(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), records);
}

// Checks document `name` with `check(rules, report, violations)`, which adds the
// violations it finds; one not among the game's documents is reported so.
template <class Check>
std::vector<DocumentViolation> CheckNamed(const std::string& name, const Check& check) {
  std::vector<DocumentViolation> violations;
  Report report(name, violations);
  for (const DocumentRules& rules : kDocumentRules) {
    // Names must match exactly, including case and the .json ending, with no folder in front.
    if (name != rules.name) continue;
    check(rules, report, violations);
    return violations;
  }
  report.Add("", "", "is not one of the game's documents");
  return violations;
}

}  // namespace

std::vector<DocumentViolation> CheckDocument(const std::string& name, const std::string& contents, int weaponLevels) {
  return CheckNamed(name, [&](const DocumentRules& rules, Report& report, std::vector<DocumentViolation>& out) {
    const auto root = ParseDocument(contents, report);
    // A local copy: checking the game data document alone overwrites it, but the new limit ends
    // with this call and the caller does not receive it.
    int64_t levels = weaponLevels;
    if (root) CheckParsed(rules, *root, report, out, 0, levels);
  });
}

// For a document that is already parsed, so deciphering and parsing are skipped; the record list
// test and the rules are the same as for text.
std::vector<DocumentViolation> CheckDocument(const std::string& name, const Json& document, int weaponLevels) {
  return CheckNamed(name, [&](const DocumentRules& rules, Report& report, std::vector<DocumentViolation>& out) {
    int64_t levels = weaponLevels;
    if (HasRecordList(document, report)) CheckParsed(rules, document, report, out, 0, levels);
  });
}

std::vector<DocumentViolation> CheckWeaponItemDocument(const std::string& name, const std::string& contents,
                                                       int weaponLevels) {
  // Checked under the document's own name, because CheckNamed would refuse any other, then
  // relabelled so that the violations carry the name the caller gave.
  std::vector<DocumentViolation> violations = CheckDocument("PlayerWeaponDataBase.json", contents, weaponLevels);
  for (DocumentViolation& v : violations) v.document = name;
  return violations;
}

std::vector<DocumentViolation> CheckDocuments(const std::string& folder) {
  std::vector<DocumentViolation> violations;
  // Stays at this value when the game data is missing, unreadable or without a valid limit, so the
  // weapon documents are still checked.
  int64_t levels = kMaxWeaponLevel;  // the game data's, once it is checked
  for (const DocumentRules& rules : kDocumentRules) {
    // Marks where this document's violations begin, including any that LoadDocument adds.
    const size_t first = violations.size();
    Report report(rules.name, violations);
    // A document that fails to load leaves its violation in the list and the loop goes on to the
    // next one.
    if (const auto root = LoadDocument(folder, rules.name, report))
      CheckParsed(rules, *root, report, violations, first, levels);
  }
  return violations;
}

}  // namespace ng
