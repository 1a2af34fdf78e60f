/*
 * Captions the locked tiles in the stored language. LanguageInit reads the setting afresh on each
 * call, so it can be run again after the language changes.
 */
#include "frontend/weaponlocked.h"

#include "data/stored_keys.h"
#include "flow/widget_access.h"
#include "platform/io/stored_settings.h"

namespace ng {

void Weaponlocked::Start() { LanguageInit(); }

void Weaponlocked::LanguageInit() {
  const std::string language = StoredSettings::GetString(StoredKeys::kLanguage);
  const char* locked = nullptr;
  const char* comingSoon = nullptr;
  if (language == StoredKeys::kChinese) {
    locked = "未解锁";
    comingSoon = "敬请期待";
  } else if (language == StoredKeys::kEnglish) {
    locked = "Locked";
    comingSoon = "Coming soon";
  } else {
    // For an unknown language the tiles keep their texts, and the null captions are not passed on.
    return;
  }
  for (const Ref<SceneObject>& tile : {L1, L2, L3}) {
    widgets::SetChildText(tile.get(), "Text", locked);
    widgets::SetChildText(tile.get(), "LVText", comingSoon);
  }
}

}  // namespace ng
