// Sound on SDL2_mixer. Clips are known by name: whoever owns the sounds
// registers PCM for each name, and every AudioSource then plays through the
// mixer. Main clips take one of the first kLoopChannels channels (kept apart
// from effects, so music always finds one; when all are taken, an effect
// channel); one-shots take any free channel of the rest, so many effects
// sound together.
//
// Without a usable sound device the game goes on silent: the constructor logs
// one warning, installs nothing, and every call is a no-op. One SdlAudio at a
// time; it installs itself as the AudioSource backend while it lives.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/pcm_sound.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_bank.h"
#include "platform/core/object.h"

struct Mix_Chunk;

namespace ng {

class SdlAudio final : public AudioBackend, public SoundBank {
 public:
  static constexpr int kChannels = 32;
  static constexpr int kLoopChannels = 4;

  // Opens the default sound device (SDL_AUDIODRIVER chooses the driver).
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // The device is open and sources are heard.
  bool isOpen() const override { return open_; }
  // Clips named `name` sound as `pcm` from now on, and a loop played while
  // the name had no sound starts; nothing when silent.
  void Register(const std::string& name, const PcmSound& pcm) override;
  void Expect(const std::string& name) override;
  bool HasSound(std::string_view name) const;
  // Applies the volume and mute of every sounding source and ends the sounds
  // of destroyed ones. Once a frame.
  void Update();
  // Mixer channels sounding (or paused) for `source`, in channel order.
  std::vector<int> ChannelsOf(const AudioSource& source) const;

  void PlayMain(AudioSource& source, const AudioClip& clip) override;
  void PlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale) override;
  void Stop(AudioSource& source) override;
  void Pause(AudioSource& source) override;
  void UnPause(AudioSource& source) override;

 private:
  struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct Channel {
    Ref<AudioSource> owner;  // the source whose sound the channel plays
    float volumeScale = 1;
    bool main = false;  // the owner's main clip, not a one-shot
  };
  struct WaitingLoop {
    Ref<AudioSource> source;
    std::string clip;
  };

  Mix_Chunk* Find(const std::string& name);
  // Plays `chunk` as the main clip of `source`, on its main channel if it has one.
  void StartMain(AudioSource& source, Mix_Chunk* chunk);
  // Starts the loops played before `name` had a sound, their sources still playing it.
  void StartWaitingLoops(const std::string& name, Mix_Chunk* chunk);
  bool Owns(int channel, const AudioSource& source) const;
  // Gives `channel` to `source` and sets its volume, before it starts.
  void Claim(int channel, AudioSource& source, float volumeScale, bool main);
  void ApplyVolume(int channel, const AudioSource& source) const;

  bool open_ = false;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>, std::less<>> chunks_;
  std::set<std::string, std::less<>> reportedMissing_;
  std::set<std::string, std::less<>> expected_;
  std::vector<Channel> channels_;
  std::vector<WaitingLoop> waitingLoops_;
};

}  // namespace ng
