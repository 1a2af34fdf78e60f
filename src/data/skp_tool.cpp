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

}  // namespace ng
