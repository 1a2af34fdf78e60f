// The game's sound clips by name: the effects the sound manager plays and
// the music, the battle loops under their resource paths. Clips carry a name
// and a length; the sound backend makes them audible.
#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace ng {

class SoundManager;

class SoundLibrary {
 public:
  static constexpr std::string_view kNormalBattleMusic = "Sounds/BGM/bgm_c";
  static constexpr std::string_view kEndlessBattleMusic = "Sounds/BGM/bgm_e";
  static constexpr std::string_view kMenuMusic = "Sounds/BGM/bgm_ui";

  // The clip named `name` (an effect clip name or a music path), shared by
  // every caller; nullptr for a name the library does not hold.
  static std::shared_ptr<AudioClip> Load(std::string_view name);
  // Gives a sound manager its menu music and all its effect clips.
  static void Fill(SoundManager& manager);
};

}  // namespace ng
