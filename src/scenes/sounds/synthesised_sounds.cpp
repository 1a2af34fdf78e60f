#include "scenes/sounds/synthesised_sounds.h"

#include <algorithm>
#include <chrono>
#include <future>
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
  using Lengths = std::vector<std::pair<std::string, float>>;
  Lengths menu, battle;
  for (std::string_view name : SynthesisedClipNames()) {
    auto clip = SoundLibrary::Load(name);
    if (!clip) continue;
    audio_.Expect(std::string(name));
    const bool battleLoop = name == SoundLibrary::kNormalBattleMusic || name == SoundLibrary::kEndlessBattleMusic;
    (battleLoop ? battle : menu).emplace_back(name, clip->length);
  }
  // One worker, menu sounds first: a second one would take the core the first frame is drawn on.
  std::promise<Made> menuMade;
  menu_ = menuMade.get_future();
  battle_ = std::async(std::launch::async, [menu = std::move(menu), battle = std::move(battle),
                                            menuMade = std::move(menuMade)]() mutable {
    const auto make = [](const Lengths& lengths) {
      Made made;
      for (const auto& [name, length] : lengths) made.emplace_back(name, SynthesiseClipOfLength(name, length));
      return made;
    };
    menuMade.set_value(make(menu));
    return make(battle);
  });
}

SoundInstaller::~SoundInstaller() {
  if (battle_.valid()) battle_.wait();
}

void SoundInstaller::Poll() {
  for (std::future<Made>* batch : {&menu_, &battle_})
    if (batch->valid() && batch->wait_for(std::chrono::seconds(0)) == std::future_status::ready) Register(*batch);
}

void SoundInstaller::Finish() {
  // In the order they are made: the battle loops never come before the menu sounds.
  Register(menu_);
  Register(battle_);
}

void SoundInstaller::Register(std::future<Made>& batch) {
  if (!batch.valid()) return;
  for (const auto& [name, pcm] : batch.get()) audio_.Register(name, pcm);
}

}  // namespace ng::scenes::sounds
