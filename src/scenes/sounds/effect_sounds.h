// The game's sound effects, made in code from oscillators and noise. Every
// effect fills exactly the frames it is given and fades to silence at the end.
#pragma once

#include <span>
#include <string_view>

#include "scenes/sounds/synth.h"

namespace ng::scenes::sounds {

// The effect clip names, as the sound library knows them.
std::span<const std::string_view> EffectNames();
// `frames` samples of the effect `name`; empty for a name that is no effect.
Signal SynthesiseEffect(std::string_view name, int frames);

}  // namespace ng::scenes::sounds
