/*
 * Makes and shapes sound one sample at a time. Oscillators, noise and filters carry state between
 * calls, so every voice needs its own objects, while the envelopes depend on time alone. Step also
 * reports the phase advance, which tells PolyBlep how wide one sample is. ToPcm comes last, as it
 * needs the whole signal's peak.
 */
#include "scenes/sounds/synth.h"

#include <algorithm>
#include <cmath>

namespace ng::scenes::sounds {
namespace {

// Smooths the jump of a saw or pulse over one sample either side of it.
float PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return static_cast<float>(t + t - t * t - 1.0);
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return static_cast<float>(t * t + t + t + 1.0);
  }
  return 0;
}

}  // namespace

int FramesFor(float seconds) { return static_cast<int>(std::lround(static_cast<double>(seconds) * kSampleRate)); }

float NoteHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

float Glide(float from, float to, float x) { return from * std::pow(to / from, std::clamp(x, 0.0f, 1.0f)); }

float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 to just under 2, hence -1 to
  // just under 1.
  return static_cast<float>(state_ >> 8) / static_cast<float>(1 << 23) - 1.0f;
}

int Noise::Below(int n) {
  Next();
  return static_cast<int>(state_ % static_cast<uint32_t>(n));
}

float Noise::Range(float lo, float hi) { return lo + (hi - lo) * (Next() * 0.5f + 0.5f); }

double Oscillator::Step(float hz, double& increment) {
  increment = static_cast<double>(hz) / kSampleRate;
  double t = phase_;
  phase_ += increment;
  // Keeps the phase in 0..1, so precision does not fade over a long note.
  phase_ -= std::floor(phase_);
  return t;
}

float Oscillator::Sine(float hz) {
  double dt;
  return static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * Step(hz, dt)));
}

float Oscillator::Triangle(float hz) {
  double dt;
  double t = Step(hz, dt);
  return static_cast<float>(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
}

float Oscillator::Saw(float hz) {
  double dt;
  double t = Step(hz, dt);
  // At t = 0 the raw saw is -1 and PolyBlep is -1, giving 0, the middle of the jump.
  return static_cast<float>(2.0 * t - 1.0) - PolyBlep(t, dt);
}

float Oscillator::Pulse(float hz, float duty) {
  double dt;
  double t = Step(hz, dt);
  float value = t < duty ? 1.0f : -1.0f;
  double fall = t - duty;
  // Wraps so that PolyBlep also sees a fall still to come: with duty 0.25, t = 0.2 becomes 0.95.
  if (fall < 0) fall += 1.0;
  return value + PolyBlep(t, dt) - PolyBlep(fall, dt);
}

float OnePole::LowPass(float x, float hz) {
  float a = 1.0f - std::exp(-2.0f * kPi * hz / kSampleRate);
  low_ += a * (x - low_);
  return low_;
}

// This advances the shared low-pass state, so use one instance for one filter and call it once per
// sample.
float OnePole::HighPass(float x, float hz) { return x - LowPass(x, hz); }

StateVariable::Out StateVariable::Process(float x, float hz, float q) {
  // Trapezoidal (zero-delay) form: stable for any cutoff and sweep speed.
  if (hz != hz_) {
    hz_ = hz;
    // The clamp stays below half the sample rate, where the tangent blows up.
    g_ = std::tan(kPi * std::clamp(hz, 10.0f, 0.45f * kSampleRate) / kSampleRate);
  }
  float g = g_;
  float k = 1.0f / q;
  float a1 = 1.0f / (1.0f + g * (g + k));
  float a2 = g * a1;
  float a3 = g * a2;
  float v3 = x - ic2_;
  float v1 = a1 * ic1_ + a2 * v3;
  float v2 = ic2_ + a2 * ic1_ + a3 * v3;
  // Both states are updated after v1 and v2, which read the old values.
  ic1_ = 2.0f * v1 - ic1_;
  ic2_ = 2.0f * v2 - ic2_;
  return {v2, v1, x - k * v1 - v2};
}

float Attack(float t, float seconds) { return seconds <= 0 ? 1.0f : std::clamp(t / seconds, 0.0f, 1.0f); }

float Decay(float t, float tau) { return std::exp(-std::max(t, 0.0f) / tau); }

float FadeOut(float t, float end, float seconds) { return std::clamp((end - t) / seconds, 0.0f, 1.0f); }

PcmSound ToPcm(const Signal& signal, float peak) {
  float highest = 0;
  for (float s : signal) highest = std::max(highest, std::abs(s));
  // With a highest sample of 2 and peak 0.45, the loudest output is 14745. A peak above 1 would
  // overflow 16 bits.
  float gain = highest > 0 ? peak / highest * 32767.0f : 0;
  PcmSound pcm;
  pcm.sampleRate = kSampleRate;
  pcm.channels = 1;
  pcm.samples.resize(signal.size());
  int16_t* out = pcm.samples.data();
  for (size_t i = 0; i < signal.size(); ++i) out[i] = static_cast<int16_t>(std::lround(signal[i] * gain));
  return pcm;
}

}  // namespace ng::scenes::sounds
