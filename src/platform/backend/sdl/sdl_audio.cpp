#include "platform/backend/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

namespace ng {
namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;  // ~23 ms: effects start with the shot
constexpr int kLoopGroup = 1;
constexpr int kEffectGroup = 2;

}  // namespace

void SdlAudio::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No sound, the game goes on silent: ") + SDL_GetError());
    return;
  }
  // No format changes allowed: SDL converts for the device, and the mixer
  // always works on 44.1 kHz 16-bit stereo.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    Log::Warning(std::string("No sound, the game goes on silent: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  Mix_GroupChannels(0, kLoopChannels - 1, kLoopGroup);
  Mix_GroupChannels(kLoopChannels, kChannels - 1, kEffectGroup);
  channels_.resize(kChannels);
  open_ = true;
  AudioSource::SetBackend(this);
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  if (AudioSource::backend() == this) AudioSource::SetBackend(nullptr);
  Mix_HaltChannel(-1);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Register(const std::string& name, const PcmSound& pcm) {
  if (!open_) return;
  expected_.erase(name);  // made now, or failed with an error of its own
  // The mixer's WAVE loader converts to the device format for us.
  std::string wav = pcm.ToWav();
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (!chunk) {
    Log::Error("Sound '" + name + "' could not be made: " + Mix_GetError());
    return;
  }
  // A replaced sound must not be freed under a channel still playing it.
  if (auto it = chunks_.find(name); it != chunks_.end()) {
    for (int ch = 0; ch < kChannels; ++ch)
      if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.get()) Mix_HaltChannel(ch);
  }
  chunks_[name].reset(chunk);
  reportedMissing_.erase(name);
  StartWaitingLoops(name, chunk);
}

void SdlAudio::Expect(const std::string& name) {
  if (open_ && !HasSound(name)) expected_.insert(name);
}

bool SdlAudio::HasSound(std::string_view name) const { return chunks_.find(name) != chunks_.end(); }

Mix_Chunk* SdlAudio::Find(const std::string& name) {
  if (auto it = chunks_.find(name); it != chunks_.end()) return it->second.get();
  if (!expected_.contains(name) && reportedMissing_.insert(name).second)
    Log::Warning("No sound registered for clip '" + name + "'");
  return nullptr;
}

bool SdlAudio::Owns(int channel, const AudioSource& source) const {
  return channels_[channel].owner.SameTarget(RefBase(&source)) && Mix_Playing(channel);
}

void SdlAudio::Claim(int channel, AudioSource& source, float volumeScale, bool main) {
  channels_[channel] = {&source, volumeScale, main};
  ApplyVolume(channel, source);
}

void SdlAudio::ApplyVolume(int channel, const AudioSource& source) const {
  float level = std::clamp(source.volume * channels_[channel].volumeScale, 0.0f, 1.0f);
  Mix_Volume(channel, source.mute ? 0 : static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

void SdlAudio::PlayMain(AudioSource& source, const AudioClip& clip) {
  if (!open_) return;
  // A new main clip replaces whatever loop this source still waits for.
  std::erase_if(waitingLoops_, [&source](const WaitingLoop& w) { return w.source.get() == &source; });
  Mix_Chunk* chunk = Find(clip.name);
  if (!chunk) {
    // Sounds may be made after the scene starts its music: the loop starts once registered.
    if (source.loop) waitingLoops_.push_back({&source, clip.name});
    return;
  }
  StartMain(source, chunk);
}

void SdlAudio::StartMain(AudioSource& source, Mix_Chunk* chunk) {
  // The main clip before this one gives up its channel to it.
  int channel = -1;
  for (int ch = 0; ch < kChannels && channel < 0; ++ch)
    if (channels_[ch].main && Owns(ch, source)) channel = ch;
  if (channel < 0) channel = Mix_GroupAvailable(kLoopGroup);
  if (channel < 0) channel = Mix_GroupAvailable(kEffectGroup);
  if (channel < 0) return;
  Claim(channel, source, 1, true);
  Mix_PlayChannel(channel, chunk, source.loop ? -1 : 0);
}

void SdlAudio::StartWaitingLoops(const std::string& name, Mix_Chunk* chunk) {
  std::erase_if(waitingLoops_, [&](const WaitingLoop& w) {
    AudioSource* source = w.source.get();
    if (!source) return true;
    if (w.clip != name) return false;
    // Only a source still playing that loop: one stopped or changed since stays as it is.
    if (source->isPlaying() && source->clip && source->clip->name == name) StartMain(*source, chunk);
    return true;
  });
}

void SdlAudio::PlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale) {
  if (!open_) return;
  Mix_Chunk* chunk = Find(clip.name);
  if (!chunk) return;
  // Every effect channel busy: this one is dropped, as any mixer does.
  int channel = Mix_GroupAvailable(kEffectGroup);
  if (channel < 0) return;
  Claim(channel, source, volumeScale, false);
  if (!source.paused()) {
    Mix_PlayChannel(channel, chunk, 0);
    return;
  }
  // Starting resumes a channel: keep it silent until it is paused again.
  Mix_Volume(channel, 0);
  Mix_PlayChannel(channel, chunk, 0);
  Mix_Pause(channel);
  ApplyVolume(channel, source);
}

void SdlAudio::Stop(AudioSource& source) {
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch) {
    if (!Owns(ch, source)) continue;
    Mix_HaltChannel(ch);
    channels_[ch].owner = nullptr;
  }
}

void SdlAudio::Pause(AudioSource& source) {
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch)
    if (Owns(ch, source)) Mix_Pause(ch);
}

void SdlAudio::UnPause(AudioSource& source) {
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch)
    if (Owns(ch, source)) Mix_Resume(ch);
}

void SdlAudio::Update() {
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch) {
    if (!Mix_Playing(ch)) continue;
    // Every channel is ours; one without a live source outlived it.
    if (AudioSource* source = channels_[ch].owner.get())
      ApplyVolume(ch, *source);
    else
      Mix_HaltChannel(ch);
  }
}

std::vector<int> SdlAudio::ChannelsOf(const AudioSource& source) const {
  std::vector<int> result;
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch)
    if (Owns(ch, source)) result.push_back(ch);
  return result;
}

}  // namespace ng
