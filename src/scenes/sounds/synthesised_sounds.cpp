#include "scenes/sounds/synthesised_sounds.h"

#include <algorithm>
#include <string>

#include "frontend/sound_library.h"
#include "platform/audio/sound_bank.h"
#include "scenes/sounds/effect_sounds.h"
#include "scenes/sounds/music_pieces.h"

namespace ng::scenes::sounds {
namespace {

// Peaks as a share of full scale: music sits under the effects, and several
// effects together still rarely clip.
constexpr float kEffectPeak = 0.7f;
constexpr float kMusicPeak = 0.45f;

bool IsMusic(std::string_view name) {
  auto music = MusicNames();
  return std::find(music.begin(), music.end(), name) != music.end();
}

}  // namespace

std::vector<std::string_view> SynthesisedClipNames() {
  std::vector<std::string_view> names(EffectNames().begin(), EffectNames().end());
  names.insert(names.end(), MusicNames().begin(), MusicNames().end());
  return names;
}

PcmSound SynthesiseClip(std::string_view name) {
  auto clip = SoundLibrary::Load(name);
  if (!clip) return {};
  int frames = FramesFor(clip->length);
  if (IsMusic(name)) return ToPcm(RenderScore(MusicScore(name), frames), kMusicPeak);
  return ToPcm(SynthesiseEffect(name, frames), kEffectPeak);
}

void InstallSynthesisedSounds(SoundBank& audio) {
  if (!audio.isOpen()) return;
  std::vector<PcmSound> clips;
  for (std::string_view name : SynthesisedClipNames()) clips.push_back(SynthesiseClip(name));
  size_t next = 0;
  for (std::string_view name : SynthesisedClipNames()) audio.Register(std::string(name), clips[next++]);
}

}  // namespace ng::scenes::sounds
