// Sequenced music: a score of notes on a grid of sixteen steps a bar, played
// by a few oscillator and noise instruments into a loop of a given length.
// Notes that ring past the end of the loop wrap round to its start, so the
// loop joins without a seam when it repeats.
#pragma once

#include <vector>

#include "scenes/sounds/synth.h"

namespace ng::scenes::sounds {

enum class Instrument { Bass, SoftBass, Lead, Bell, Pad, Arp, Kick, Snare, Hat, OpenHat };

struct ScoreNote {
  int step;         // from the start of the loop
  int steps;        // held for; drums ignore it
  float note;       // MIDI note number; drums ignore it
  float velocity;   // 0..1
  Instrument instrument;
};

inline constexpr int kStepsPerBar = 16;

struct Score {
  int bars = 0;
  std::vector<ScoreNote> notes;
};

// The score played into `frames` samples: its bars spread evenly over them.
Signal RenderScore(const Score& score, int frames);

}  // namespace ng::scenes::sounds
