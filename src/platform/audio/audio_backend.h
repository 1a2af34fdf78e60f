// What makes audio sources audible. When one is installed, every AudioSource
// tells it what it starts, stops and holds, after keeping its own silent
// record; without one, sources only keep that record. The backend reads
// volume, mute, loop and pause from the source itself.
#pragma once

namespace ng {

struct AudioClip;
class AudioSource;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // `clip` becomes the source's main clip from its start, replacing the one
  // before; it loops while `source.loop` holds.
  virtual void PlayMain(AudioSource& source, const AudioClip& clip) = 0;
  // `clip` plays once over everything else of the source, at the source
  // volume times `volumeScale`; held from the start when the source is paused.
  virtual void PlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale) = 0;
  // Ends every sound of the source.
  virtual void Stop(AudioSource& source) = 0;
  virtual void Pause(AudioSource& source) = 0;
  virtual void UnPause(AudioSource& source) = 0;
};

}  // namespace ng
