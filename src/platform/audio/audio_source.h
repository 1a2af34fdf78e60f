// A sound player on a scene object. It keeps one main clip (Play, loops when
// `loop`) and any number of overlapping one-shots. Sound runs on unscaled
// time, as music and effects go on while the game is held at time scale 0.
// It always tracks what sounds when, and records every Play, PlayOneShot,
// Stop, Pause and UnPause for tests; an installed AudioBackend makes it heard.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace ng {

enum class AudioEventKind { Play, PlayOneShot, Stop, Pause, UnPause };

struct AudioEvent {
  AudioEventKind kind;
  std::string clip;   // "" for Stop, Pause, UnPause
  float volume;       // the source volume times the one-shot's scale
  bool mute;
  float time;         // unscaled seconds
};

class AudioSource final : public Component {
 public:
  AudioSource() = default;
  // A copy keeps clip and settings, and starts silent with an empty record.
  AudioSource(const AudioSource& o);
  NG_CLONEABLE(AudioSource)

  std::shared_ptr<AudioClip> clip;
  // 0..1, applied to the main clip and every one-shot.
  float volume = 1;
  bool loop = false;
  // Muted sound still plays (and counts as playing), unheard.
  bool mute = false;
  // Plays `clip` whenever the object becomes active in the hierarchy.
  bool playOnAwake = true;

  // Plays `clip` from the start; without a clip nothing plays. Needs an
  // active object.
  void Play();
  // Plays `clip` once on top of whatever sounds; a null clip logs an error.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
  // Ends the main clip and every one-shot.
  void Stop();
  // Holds everything where it is until UnPause.
  void Pause();
  void UnPause();

  // The main clip or a one-shot is sounding (muted or not, not paused).
  bool isPlaying() const;
  // Seconds into the main clip (wrapped when looping); 0 when it is silent.
  float time() const;
  bool paused() const { return paused_; }
  // What the source was told to do, oldest first: the last kHistoryKept
  // events at least (a long session would otherwise grow it without end).
  const std::vector<AudioEvent>& history() const { return history_; }
  static constexpr size_t kHistoryKept = 256;

  // The backend every source of the current App tells what it plays; nullptr
  // (the default, and outside an App) keeps them silent. Not owned.
  static void SetBackend(AudioBackend* backend);
  static AudioBackend* backend();

 protected:
  void OnHierarchyActivated() override;
  void OnHierarchyDeactivated() override;
  void OnComponentDestroyed() override;

 private:
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    float start;  // unscaled time the voice would have begun, pauses excluded
  };
  static float Now();
  bool Sounding(const Voice& v, bool looping) const;
  void Record(AudioEventKind kind, const AudioClip* c, float volumeScale);

  bool mainPlaying_ = false;
  Voice main_;
  std::vector<Voice> oneShots_;
  bool paused_ = false;
  float pausedAt_ = 0;
  std::vector<AudioEvent> history_;
};

}  // namespace ng
