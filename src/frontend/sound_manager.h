// Sound effects by name and the switch between menu and battle music, on two
// audio players of one object: the first plays effects, the second music.
// The first manager of the run stays across scene loads; later scenes' own
// managers give way to it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/singleton.h"

namespace ng {

class SoundManager : public Behaviour {
 public:
  NG_CLONEABLE(SoundManager)

  Ref<AudioSource> audioSource;     // effects
  Ref<AudioSource> audioSourceBgm;  // music
  std::shared_ptr<AudioClip> uiBgm;            // menu and hangar music
  std::shared_ptr<AudioClip> backgroundMusic;  // battle music, reloaded by ChangeBGM
  std::shared_ptr<AudioClip> shortLazer, rocket, swirling, ray, snow, explosion, coin, bonus, uiBtn, go, back, enHurt,
      pDes, light;

  static inline Singleton<SoundManager> instance;

  // Plays the named effect once, over any effect already sounding.
  void PlaySound(std::string_view sound);
  // "BMG": battle music of the current mode; "UIBMG": menu music.
  void ChangeBGM(std::string_view sound);
  void StartMusic();
  // The menu music, unless it is playing already or music is switched off.
  void EnsureMenuMusic();
  void StopMusic();

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The clip field an effect name plays, or nullptr for a name not in the table.
  const std::shared_ptr<AudioClip>* ClipFor(std::string_view sound) const;
};

// Through the scene's sound manager; nothing when the scene has none.
void PlaySoundIfAny(std::string_view sound);
void ChangeBGMIfAny(std::string_view sound);

}  // namespace ng
