// Settings of the build, shipped as assets/settings.json and overridable by
// environment variables (and by command-line flags, which the app writes into
// Current()). The document key is a secret of the data files: never log it.
#pragma once

#include <cstddef>
#include <string>

#include "platform/services/service_settings.h"

namespace ng {

// Length of the document key in bytes (AES-256).
inline constexpr size_t kDocumentKeyBytes = 32;

struct GameSettings {
  std::string documentKey;     // 32 ASCII characters: the AES-256 key of the data documents
  std::string leaderboardUrl;  // base URL of the leaderboard server
  std::string fontPath;        // CJK-capable font file
  int windowWidth = 540, windowHeight = 960;
  services::ServiceSettings services;  // advertising, analytics, purchases and the coin packs

  // The settings in force; loads DataFolders::assets() + "/settings.json" on
  // first use if Load was not called.
  static GameSettings& Current();
  // Replaces Current() with the defaults, then the members of the JSON
  // `file` ("documentKey", "leaderboardUrl", "fontPath", "window": "WxH", and
  // the service members of ServiceSettings),
  // then NOVAGATES_DOCUMENT_KEY, NOVAGATES_LEADERBOARD_URL and NOVAGATES_FONT.
  // False (logged) if the file cannot be read or a member is malformed; the
  // members that could be read and the overrides still apply.
  static bool Load(const std::string& file);
  // Back to not loaded (tests).
  static void Reset();
};

}  // namespace ng
