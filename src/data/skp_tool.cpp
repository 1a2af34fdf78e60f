#include "data/skp_tool.h"

#include "platform/io/cipher.h"
#include "platform/io/game_settings.h"

namespace ng {

std::string SKPTool::Encrypt(const std::string& toE) {
  return Base64Encode(AesEcbEncrypt(toE, GameSettings::Current().documentKey));
}

std::string SKPTool::Decrypt(const std::string& toD) {
  return AesEcbDecrypt(Base64Decode(toD), GameSettings::Current().documentKey);
}

std::string DocumentPlainText(const std::string& contents) {
  // "{" and "[" are no Base64, so a text opening with one is plain JSON: no
  // need to attempt (and throw out of) deciphering it.
  const size_t first = contents.find_first_not_of(" \t\n\r\f\v");
  if (first != std::string::npos && (contents[first] == '{' || contents[first] == '[')) return contents;
  try {
    return SKPTool::Decrypt(contents);
  } catch (const FormatError&) {
    return contents;
  }
}

}  // namespace ng
