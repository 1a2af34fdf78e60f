/*
 * Builds the scene's sound object: two audio sources that do not play on awake, the second looping
 * for music, are handed to a SoundManager before the sound library fills in its clips.
 */
#include "scenes/sounds/sound_manager_object.h"

#include "frontend/sound_library.h"
#include "platform/audio/audio_source.h"

namespace ng::scenes::sounds {

SoundManager* BuildSoundManager(Scene& scene) {
  SceneObject* o = scene.CreateObject("SoundManager");
  auto* effects = o->AddComponent<AudioSource>();
  effects->playOnAwake = false;
  auto* music = o->AddComponent<AudioSource>();
  music->playOnAwake = false;
  music->loop = true;
  auto* sound = o->AddComponent<SoundManager>();
  sound->audioSource = effects;
  sound->audioSourceBgm = music;
  SoundLibrary::Fill(*sound);
  return sound;
}

}  // namespace ng::scenes::sounds
