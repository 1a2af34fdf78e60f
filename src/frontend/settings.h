// The animated sound and music icons: each push flips its stored switch; the
// music pair also starts or stops the music.
#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/singleton.h"
#include "platform/render/animator.h"

namespace ng {

class Settings : public Behaviour {
 public:
  NG_CLONEABLE(Settings)

  Ref<Animator> soundIcon, musicIcon;

  static inline Singleton<Settings> instance;

  // True unless the key holds "Off".
  static bool IsSoundOn();
  static bool IsMusicOn();

  void SoundButtonPush();
  void MusicButtonPush();
  void SwitchSoundOn();
  void SwitchSoundOff();
  void SwitchMusicOn();
  void SwitchMusicOff();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace ng
