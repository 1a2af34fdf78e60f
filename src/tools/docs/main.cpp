// novagates-docs: the designers' tool for the configuration documents.
//   decrypt FILE   print a document (enciphered or plain) as indented JSON
//   encrypt FILE   print the cipher text of a plain JSON document
//   check DIR      list every violation of the documents in DIR
#include <unistd.h>

#include <iostream>
#include <string>
#include <string_view>

#include "data/document_check.h"
#include "data/skp_tool.h"
#include "platform/io/cipher.h"
#include "platform/io/files.h"
#include "platform/io/json.h"

namespace ng {
namespace {

constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

int Usage() {
  std::cerr << "usage: novagates-docs decrypt FILE   print a document as indented JSON\n"
               "       novagates-docs encrypt FILE   print the cipher text of a plain JSON document\n"
               "       novagates-docs check DIR      check the seven documents in DIR\n"
               "The document key comes from assets/settings.json beside this program or\n"
               "from NOVAGATES_DOCUMENT_KEY.\n";
  return kBadArguments;
}

int Fail(const std::string& file, const std::string& why) {
  std::cerr << "novagates-docs: " << file << ": " << why << "\n";
  return kFailed;
}

int Decrypt(const std::string& file) {
  std::string bytes, error;
  if (!ReadFileTo(file, bytes, error)) return Fail(file, error);
  try {
    const Json document = ParseJson(DocumentPlainText(bytes));
    std::cout << document.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
  } catch (const CipherError& e) {
    return Fail(file, std::string("does not decipher with the document key: ") + e.what());
  } catch (const FormatError& e) {
    return Fail(file, std::string("is neither cipher text nor JSON: ") + e.what());
  }
  return 0;
}

int Encrypt(const std::string& file) {
  std::string bytes, error;
  if (!ReadFileTo(file, bytes, error)) return Fail(file, error);
  try {
    // Compact, as the game writes its own documents.
    const std::string cipher = SKPTool::Encrypt(DumpJson(ParseJson(bytes)));
    // A trailing newline would break the game's strict Base64 reading, so a
    // redirected output gets none.
    std::cout << cipher << (isatty(STDOUT_FILENO) ? "\n" : "");
  } catch (const FormatError& e) {
    return Fail(file, std::string("is not plain JSON: ") + e.what());
  } catch (const CipherError& e) {
    return Fail(file, e.what());
  }
  return 0;
}

int Check(const std::string& folder) {
  const auto violations = CheckDocuments(folder);
  for (const auto& violation : violations) std::cout << ToString(violation) << "\n";
  if (!violations.empty()) {
    std::cerr << violations.size() << (violations.size() == 1 ? " violation" : " violations") << " in " << folder
              << "\n";
    return kFailed;
  }
  std::cout << "OK: the seven documents in " << folder << " are fit to ship\n";
  return 0;
}

int Run(int argc, char** argv) {
  if (argc != 3) return Usage();
  const std::string_view command = argv[1];
  const std::string operand = argv[2];
  if (command == "decrypt") return Decrypt(operand);
  if (command == "encrypt") return Encrypt(operand);
  if (command == "check") return Check(operand);
  return Usage();
}

}  // namespace
}  // namespace ng

int main(int argc, char** argv) { return ng::Run(argc, argv); }
