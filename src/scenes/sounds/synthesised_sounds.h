// The game's sounds, all made in code at start-up: the effect clips and the
// music loops of the sound library, at the lengths it gives them.
#pragma once

#include <future>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/pcm_sound.h"

namespace ng {
class SoundBank;
}

namespace ng::scenes::sounds {

// Every clip name this file can make: the effects, then the music.
std::vector<std::string_view> SynthesisedClipNames();
// The clip `name` as 16-bit mono PCM at 44.1 kHz, as long as the sound
// library's clip; no samples for a name the library or the synthesiser lacks.
PcmSound SynthesiseClip(std::string_view name);
// Makes every clip on a worker thread and registers it with a sound bank from
// the main thread (Poll), so the first frame waits for none of it: the effects
// and the menu music first, then the battle loops (most of the work); a
// battle starts seconds after launch at the earliest. A silent bank skips the
// work.
class SoundInstaller {
 public:
  explicit SoundInstaller(SoundBank& audio);
  // Waits for the worker, so it never outlives the bank.
  ~SoundInstaller();
  SoundInstaller(const SoundInstaller&) = delete;
  SoundInstaller& operator=(const SoundInstaller&) = delete;

  // Registers whatever the worker has made since the last call. Once a frame.
  void Poll();
  // Waits for the worker and registers the rest.
  void Finish();

 private:
  using Made = std::vector<std::pair<std::string, PcmSound>>;
  void Register(std::future<Made>& batch);
  SoundBank& audio_;
  std::future<Made> menu_;
  std::future<Made> battle_;
};

}  // namespace ng::scenes::sounds
