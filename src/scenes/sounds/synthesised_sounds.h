// The game's sounds, all made in code at start-up: the effect clips and the
// music loops of the sound library, at the lengths it gives them.
#pragma once

#include <string_view>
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
// Makes every clip and registers it with `audio`; a silent `audio` skips the
// work. Call once at start-up.
void InstallSynthesisedSounds(SoundBank& audio);

}  // namespace ng::scenes::sounds
