// Checks a folder of configuration documents against what the game relies on:
// every document present and readable, the records each lookup expects, list
// lengths that agree, and values inside the ranges the game can use.
#pragma once

#include <string>
#include <vector>

#include "data/skp_tool.h"  // DocumentPlainText
#include "platform/io/json.h"

namespace ng {

struct DocumentViolation {
  std::string document;  // file name, e.g. "EnemyCrashConfig.json"
  std::string record;    // "ID 3", a language key, or empty for the whole document
  std::string field;     // member name, or empty for the whole record
  std::string message;
  bool operator==(const DocumentViolation&) const = default;
};

// "document: record: field: message", with "-" for an empty record or field.
std::string ToString(const DocumentViolation& violation);

// Every violation of the game's document `name` ("KestrelConfig.json" and the
// other six file names) given as its file contents, weapon levels checked
// against 1 to `weaponLevels`: the rules `novagates-docs check` applies, for
// one document at a time (the game checks each document as it loads it).
std::vector<DocumentViolation> CheckDocument(const std::string& name, const std::string& contents,
                                             int weaponLevels = 5);
// The same for a document given as the JSON it parses to, as the game holds
// one it has loaded: the same violations, with no text to parse again.
std::vector<DocumentViolation> CheckDocument(const std::string& name, const Json& document, int weaponLevels = 5);

// Every violation of a weapon-item document given as the contents of the file
// `name`, item levels checked against 1 to `weaponLevels`.
std::vector<DocumentViolation> CheckWeaponItemDocument(const std::string& name, const std::string& contents,
                                                       int weaponLevels = 5);

// Every violation found in the seven documents of `folder`, in document
// order; empty when the folder is fit to ship.
std::vector<DocumentViolation> CheckDocuments(const std::string& folder);

}  // namespace ng
