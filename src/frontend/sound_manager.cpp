/*
 * Plays effects on the object's first AudioSource and music on its second. Awake claims the shared
 * instance and finds the players; Start applies the stored volumes and begins the menu music.
 * Other code can call in through PlaySoundIfAny and ChangeBGMIfAny, which do nothing while there
 * is no manager. PlaySound and ChangeBGM read the stored switches at each call, but music already
 * playing has to be stopped through StopMusic.
 */
#include "frontend/sound_manager.h"

#include "data/stored_keys.h"
#include "flow/game_controller.h"
#include "frontend/sound_library.h"
#include "platform/core/lasting_instance.h"
#include "platform/core/log.h"
#include "platform/io/stored_settings.h"

namespace ng {

void PlaySoundIfAny(std::string_view sound) {
  if (SoundManager::instance) SoundManager::instance->PlaySound(sound);
}

void ChangeBGMIfAny(std::string_view sound) {
  if (SoundManager::instance) SoundManager::instance->ChangeBGM(sound);
}

void SoundManager::Awake() {
  // One manager for the whole run, so an effect played just before a scene
  // load (the hangar's "back") is heard out; each scene brings its own in
  // case it is the first.
  if (!ClaimAcrossLoads(instance, this)) return;
  // Component order decides the roles. With a single AudioSource there are effects but no music; a
  // null player is tested for before each use.
  std::vector<AudioSource*> players = gameObject()->GetComponents<AudioSource>();
  audioSource = players.size() > 0 ? players[0] : nullptr;
  audioSourceBgm = players.size() > 1 ? players[1] : nullptr;
}

void SoundManager::Start() {
  // A manager that lost the claim in Awake has set no players and must not start music of its own.
  if (instance.get() != this) return;
  if (audioSourceBgm && StoredSettings::HasKey(StoredKeys::kMusicVolume)) {
    audioSourceBgm->volume = StoredSettings::GetFloat(StoredKeys::kMusicVolume);
  }
  if (audioSource && StoredSettings::HasKey(StoredKeys::kEffectsVolume)) {
    audioSource->volume = StoredSettings::GetFloat(StoredKeys::kEffectsVolume);
  }
  // Music switched off stays off at the next start.
  if (StoredKeys::IsMusicOn()) StartMusic();
}

void SoundManager::StartMusic() {
  if (!backgroundMusic || !audioSourceBgm) return;
  audioSourceBgm->clip = uiBgm;
  audioSourceBgm->Play();
  Log::Info("SoundManager: menu music " + (uiBgm ? uiBgm->name : std::string("none")));
}

void SoundManager::EnsureMenuMusic() {
  if (!audioSourceBgm || !StoredKeys::IsMusicOn()) return;
  // Menu music that is already running is left alone, as StartMusic would call Play again.
  // Comparing pointers works because SoundLibrary shares one clip per name.
  if (audioSourceBgm->clip == uiBgm && audioSourceBgm->isPlaying()) return;
  StartMusic();
}

void SoundManager::StopMusic() {
  if (backgroundMusic && audioSourceBgm) audioSourceBgm->Stop();
}

void SoundManager::ChangeBGM(std::string_view sound) {
  // Chosen before the switches are tested, so the battle clip suits the game type even if this
  // call plays nothing.
  if (GameController::instance) {
    backgroundMusic = SoundLibrary::Load(GameController::instance->gameType == GameType::Endless
                                             ? SoundLibrary::kEndlessBattleMusic
                                             : SoundLibrary::kNormalBattleMusic);
  }
  // The music switch holds in every scene, not only where it was pressed.
  if (!StoredKeys::IsSoundOn() || !StoredKeys::IsMusicOn() || sound.empty() || !audioSourceBgm) return;
  if (sound == "BMG") {
    audioSourceBgm->clip = backgroundMusic;
    audioSourceBgm->Play();
  } else if (sound == "UIBMG") {
    audioSourceBgm->clip = uiBgm;
    // A music volume turned down to 0.1 or less keeps the menu quiet.
    if (audioSourceBgm->volume > 0.1f) {
      // Any volume above 0.1 becomes 0.5: 0.3 rises and 0.9 falls. At 0.05 the clip is swapped but
      // Play is not called.
      audioSourceBgm->volume = 0.5f;
      audioSourceBgm->Play();
    }
  }
}

// Returns the address of the member, so PlaySound can meet two kinds of null: no pointer for an
// unknown name, or a pointer to an empty clip for a known effect that was not loaded.
const std::shared_ptr<AudioClip>* SoundManager::ClipFor(std::string_view sound) const {
  struct Entry {
    std::string_view name;
    std::shared_ptr<AudioClip> SoundManager::*clip;
  };
  // The names callers use are not always the library's: "powerUp" plays the bonus clip and "ehurt"
  // plays enHurt.
  static const Entry kTable[] = {
      {"shortLazer", &SoundManager::shortLazer}, {"rocket", &SoundManager::rocket},
      {"swirling", &SoundManager::swirling},     {"ray", &SoundManager::ray},
      {"explosion", &SoundManager::explosion},   {"coin", &SoundManager::coin},
      {"powerUp", &SoundManager::bonus},         {"uiBtn", &SoundManager::uiBtn},
      {"go", &SoundManager::go},                 {"back", &SoundManager::back},
      {"ehurt", &SoundManager::enHurt},          {"pDes", &SoundManager::pDes},
      {"light", &SoundManager::light},           {"snow", &SoundManager::snow},
  };
  for (const Entry& entry : kTable) {
    if (entry.name == sound) return &(this->*entry.clip);
  }
  return nullptr;
}

void SoundManager::PlaySound(std::string_view sound) {
  if (!StoredKeys::IsSoundOn() || sound.empty() || !audioSource) return;
  const std::shared_ptr<AudioClip>* clip = ClipFor(sound);
  if (!clip || !*clip) return;
  audioSource->PlayOneShot(*clip);
}

}  // namespace ng
