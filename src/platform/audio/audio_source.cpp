/*
 * Works out from start times what a source is sounding, so nothing has to be ticked while clips
 * run out. A voice's position is the current time, or the moment of pausing while paused, minus
 * its start. Play, PlayOneShot, Stop, Pause and UnPause each write their event to the history
 * before the backend, if there is one, is told.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/time/clock.h"

namespace ng {

AudioSource::AudioSource(const AudioSource& o)
    : Component(o), clip(o.clip), volume(o.volume), loop(o.loop), mute(o.mute), playOnAwake(o.playOnAwake) {}

void AudioSource::SetBackend(AudioBackend* backend) {
  if (App* app = App::current()) app->SetAudioBackend(backend);
}

AudioBackend* AudioSource::backend() {
  App* app = App::current();
  return app ? app->audioBackend() : nullptr;
}

float AudioSource::Now() { return Time::unscaledTime(); }

bool AudioSource::Sounding(const Voice& v, bool looping) const {
  // Started at 10 and paused at 12, a 3-second clip stays at position 2 and counts as sounding
  // however long the pause lasts.
  float position = (paused_ ? pausedAt_ : Now()) - v.start;
  return v.clip && (looping || position < v.clip->length);
}

// The list grows to 512 events; the next one first cuts it to the newest 256 and is then added,
// leaving 257.
void AudioSource::Record(AudioEventKind kind, const AudioClip* c, float volumeScale) {
  // The oldest events go in one batch, so each event is moved at most once.
  if (history_.size() == 2 * kHistoryKept)
    history_.erase(history_.begin(), history_.begin() + static_cast<std::ptrdiff_t>(kHistoryKept));
  history_.push_back({kind, c ? c->name : std::string(), volume * volumeScale, mute, Now()});
}

void AudioSource::Play() {
  if (!gameObject()->activeInHierarchy()) {
    Log::Warning("Can not play a disabled audio source on '" + gameObject()->name() + "'");
    return;
  }
  if (!clip) return;
  // Must come before `main_` is replaced: UnPause moves the start of `main_` forward, which would
  // put a new clip's start in the future. One-shots held by the pause resume too.
  UnPause();
  main_ = {clip, Now()};
  mainPlaying_ = true;
  Record(AudioEventKind::Play, clip.get(), 1);
  if (AudioBackend* b = backend()) b->PlayMain(*this, *clip);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot) {
    Log::Error("PlayOneShot was called with a null AudioClip.");
    return;
  }
  if (!gameObject()->activeInHierarchy()) {
    Log::Warning("Can not play a disabled audio source on '" + gameObject()->name() + "'");
    return;
  }
  // Finished one-shots are dropped here, which keeps the list from growing with every sound
  // played.
  std::erase_if(oneShots_, [this](const Voice& v) { return !Sounding(v, false); });
  Record(AudioEventKind::PlayOneShot, oneShot.get(), volumeScale);
  if (AudioBackend* b = backend()) b->PlayOneShot(*this, *oneShot, volumeScale);
  // Comes last because the move empties `oneShot`, which the lines above still use. Added at 14 to
  // a source paused at 12, the voice starts at 12; resuming at 15 shifts it to 15, so it plays
  // from its beginning.
  oneShots_.push_back({std::move(oneShot), paused_ ? pausedAt_ : Now()});
}

void AudioSource::Stop() {
  mainPlaying_ = false;
  oneShots_.clear();
  paused_ = false;
  Record(AudioEventKind::Stop, nullptr, 1);
  if (AudioBackend* b = backend()) b->Stop(*this);
}

void AudioSource::Pause() {
  // A second Pause must not renew pausedAt_, or the time already held would be counted as played.
  if (paused_) return;
  paused_ = true;
  pausedAt_ = Now();
  Record(AudioEventKind::Pause, nullptr, 1);
  if (AudioBackend* b = backend()) b->Pause(*this);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  // Start 10, paused at 12, resumed at 17: 5 seconds were held, the start becomes 15 and the
  // position is still 2.
  float held = Now() - pausedAt_;
  main_.start += held;
  for (Voice& v : oneShots_) v.start += held;
  paused_ = false;
  Record(AudioEventKind::UnPause, nullptr, 1);
  if (AudioBackend* b = backend()) b->UnPause(*this);
}

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  // mainPlaying_ stays true after an unlooped clip has run out, so its position has to be checked
  // as well.
  if (mainPlaying_ && Sounding(main_, loop)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [this](const Voice& v) { return Sounding(v, false); });
}

float AudioSource::time() const {
  if (!mainPlaying_ || !Sounding(main_, loop)) return 0;
  float position = (paused_ ? pausedAt_ : Now()) - main_.start;
  float length = main_.clip->length;
  // With length 3, a looping clip at position 7.5 reports 1.5; the length test avoids a remainder
  // by zero.
  return loop && length > 0 ? std::fmod(position, length) : position;
}

void AudioSource::OnHierarchyActivated() {
  if (playOnAwake && clip) Play();
}

// Silences the source as Stop does, but writes no event to the history.
void AudioSource::OnHierarchyDeactivated() {
  mainPlaying_ = false;
  oneShots_.clear();
  paused_ = false;
  if (AudioBackend* b = backend()) b->Stop(*this);
}

// Destroying only the component skips the deactivation above.
void AudioSource::OnComponentDestroyed() {
  if (AudioBackend* b = backend()) b->Stop(*this);
}

}  // namespace ng
