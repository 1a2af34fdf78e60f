// Where clips made in memory go: a sound device that plays PCM takes each
// clip by name, so whoever makes the sounds fills it without knowing which
// device it is.
#pragma once

#include <string>

#include "platform/audio/pcm_sound.h"

namespace ng {

class SoundBank {
 public:
  virtual ~SoundBank() = default;

  // Registered clips are heard; a closed bank ignores them, so callers can
  // skip making them.
  virtual bool isOpen() const = 0;
  // Clips named `name` sound as `pcm` from now on; nothing when closed.
  virtual void Register(const std::string& name, const PcmSound& pcm) = 0;
  // A clip named `name` is being made: played before it is registered, it is
  // silent without being reported missing.
  virtual void Expect(const std::string& name) { (void)name; }
};

}  // namespace ng
