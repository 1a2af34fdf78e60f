// Building blocks of the synthesised sounds: deterministic noise,
// band-limited oscillators, filters, envelopes, and the step from a float
// signal to 16-bit PCM. All at 44.1 kHz mono.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/pcm_sound.h"

namespace ng::scenes::sounds {

inline constexpr int kSampleRate = 44100;
inline constexpr float kPi = 3.14159265358979f;

// Samples of a sound being made, nominally within -1..1 before scaling.
using Signal = std::vector<float>;

// Frames in `seconds` of sound, rounded to the nearest.
int FramesFor(float seconds);
// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(float note);
// Exponential glide from `from` to `to` as `x` runs 0..1.
float Glide(float from, float to, float x);

// White noise in -1..1 from a fixed seed (xorshift32): the same every run.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  float Next();
  // A whole number in 0..n-1.
  int Below(int n);
  // A float in lo..hi.
  float Range(float lo, float hi);

 private:
  uint32_t state_;
};

// One oscillator; call one waveform per sample with the frequency of that
// sample. Saw and pulse are band-limited (PolyBLEP), so high notes stay clean.
class Oscillator {
 public:
  explicit Oscillator(double phase = 0) : phase_(phase) {}
  float Sine(float hz);
  float Triangle(float hz);
  float Saw(float hz);
  // `duty` 0..1: share of the period at +1.
  float Pulse(float hz, float duty);

 private:
  // Phase before the step, in 0..1; advances by hz / rate.
  double Step(float hz, double& increment);
  double phase_;
};

// One-pole filters; cutoff in Hz.
class OnePole {
 public:
  float LowPass(float x, float hz);
  float HighPass(float x, float hz);

 private:
  float low_ = 0;
};

// State-variable filter; cutoff in Hz, `q` 0.5 (soft) to ~20 (ringing).
class StateVariable {
 public:
  struct Out {
    float low, band, high;
  };
  Out Process(float x, float hz, float q);

 private:
  float ic1_ = 0, ic2_ = 0;
  float hz_ = -1, g_ = 0;  // the last cutoff's coefficient, kept for fixed cutoffs
};

// 0 → 1 linearly over `seconds` from t = 0.
float Attack(float t, float seconds);
// Exponential decay with time constant `tau` seconds.
float Decay(float t, float tau);
// 1 until `seconds` before `end`, then a straight fall to 0 at `end`.
float FadeOut(float t, float end, float seconds);

// Scales `signal` so its highest peak is `peak` of full scale (0..1) and
// converts it to 16-bit mono PCM. A silent signal stays silent.
PcmSound ToPcm(const Signal& signal, float peak);

}  // namespace ng::scenes::sounds
