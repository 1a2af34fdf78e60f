#include "scenes/sounds/synthesised_sounds.h"

#include <algorithm>
#include <chrono>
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

PcmSound SynthesiseClipOfLength(std::string_view name, float length) {
  const int frames = FramesFor(length);
  if (IsMusic(name)) return ToPcm(RenderScore(MusicScore(name), frames), kMusicPeak);
  return ToPcm(SynthesiseEffect(name, frames), kEffectPeak);
}

}  // namespace

std::vector<std::string_view> SynthesisedClipNames() {
  std::vector<std::string_view> names(EffectNames().begin(), EffectNames().end());
  names.insert(names.end(), MusicNames().begin(), MusicNames().end());
  return names;
}

PcmSound SynthesiseClip(std::string_view name) {
  auto clip = SoundLibrary::Load(name);
  return clip ? SynthesiseClipOfLength(name, clip->length) : PcmSound{};
}

SoundInstaller::SoundInstaller(SoundBank& audio) : audio_(audio) {
  if (!audio_.isOpen()) return;
  // Lengths come from the library here, on the main thread: the worker only computes.
  std::vector<std::pair<std::string, float>> battleLoops;
  for (std::string_view name : SynthesisedClipNames()) {
    auto clip = SoundLibrary::Load(name);
    if (!clip) continue;
    if (name == SoundLibrary::kNormalBattleMusic || name == SoundLibrary::kEndlessBattleMusic)
      battleLoops.emplace_back(name, clip->length);
    else
      audio_.Register(std::string(name), SynthesiseClipOfLength(name, clip->length));
  }
  later_ = std::async(std::launch::async, [battleLoops] {
    Made made;
    for (const auto& [name, length] : battleLoops) made.emplace_back(name, SynthesiseClipOfLength(name, length));
    return made;
  });
}

SoundInstaller::~SoundInstaller() {
  if (later_.valid()) later_.wait();
}

void SoundInstaller::Poll() {
  if (later_.valid() && later_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Finish();
}

void SoundInstaller::Finish() {
  if (!later_.valid()) return;
  for (const auto& [name, pcm] : later_.get()) audio_.Register(name, pcm);
}

}  // namespace ng::scenes::sounds
