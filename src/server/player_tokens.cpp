#include "server/player_tokens.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "server/hex.h"

namespace ng::server {

std::string PlayerTokens::TokenOf(const std::string& playerId) const {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()), reinterpret_cast<const unsigned char*>(playerId.data()),
       playerId.size(), digest, &length);
  // U+00B7 (middle dot), then half the digest: plenty against collisions among players.
  return "\xC2\xB7" + HexOf(digest, length / 2);
}

}  // namespace ng::server
