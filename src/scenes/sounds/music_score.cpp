/*
 * Turns a score into one loop of mono float samples. RenderScore maps a note's grid steps to
 * frames, has PlayNote render each distinct sound once into its own buffer, and adds that buffer
 * into the loop with AddWrapped. PlayNote picks the player and the buffer length; the players
 * append one sample per frame, so the buffer must arrive empty. Overlapping notes simply add up
 * and may pass 1, so the result needs scaling before it becomes PCM.
 */
#include "scenes/sounds/music_score.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>

namespace ng::scenes::sounds {
namespace {

constexpr float kRate = static_cast<float>(kSampleRate);

// Adds `voice` into the loop from `start`, wrapping round past its end.
void AddWrapped(Signal& loop, int start, const Signal& voice) {
  size_t at = static_cast<size_t>(start);
  size_t done = 0;
  // Each pass adds up to the nearer of the voice's end and the loop's end, then goes on from frame
  // 0. With a loop of 10 frames, start 8 and a voice of 5, the runs are 2 and 3; a voice longer
  // than the loop laps it again. `start` must be below the loop's size, and the loop must not be
  // empty, or this never ends.
  while (done < voice.size()) {
    size_t run = std::min(voice.size() - done, loop.size() - at);
    float* to = loop.data() + at;
    const float* from = voice.data() + done;
    for (size_t i = 0; i < run; ++i) to[i] += from[i];
    done += run;
    at = 0;
  }
}

// Amplitude of a held note: attack, held level, release after `gate` seconds;
// reaches exactly 0 at gate + release.
float Gate(float t, float gate, float attack, float release) {
  float level = Attack(t, attack);
  // The fade is still 1 at t = gate, so the two branches meet without a step. If the gate is
  // shorter than the attack, the level goes on rising under the release.
  return t < gate ? level : level * FadeOut(t, gate + release, release);
}

void PlayBass(Signal& out, int frames, float gate, float hz, float velocity) {
  Oscillator saw, sub;
  StateVariable filter;
  for (int i = 0; i < frames; ++i) {
    float t = static_cast<float>(i) / kRate;
    // Louder notes open brighter: the cutoff starts at 1760 Hz for velocity 1 but 960 Hz for 0.5,
    // and both sink towards 160 Hz.
    float cutoff = 160 + 1600 * velocity * Decay(t, 0.09f);
    float x = filter.Process(saw.Saw(hz) + 0.6f * sub.Pulse(hz * 0.5f, 0.5f), cutoff, 1.4f).low;
    out.push_back(0.55f * velocity * Gate(t, gate, 0.003f, 0.025f) * (0.75f + 0.25f * Decay(t, 0.12f)) * x);
  }
}

void PlaySoftBass(Signal& out, int frames, float gate, float hz, float velocity) {
  Oscillator tri, sine;
  for (int i = 0; i < frames; ++i) {
    float t = static_cast<float>(i) / kRate;
    out.push_back(0.45f * velocity * Gate(t, gate, 0.012f, 0.09f) * (0.6f * tri.Triangle(hz) + 0.6f * sine.Sine(hz)));
  }
}

void PlayLead(Signal& out, int frames, float gate, float hz, float velocity) {
  Oscillator pulse, saw, vibrato;
  StateVariable filter;
  for (int i = 0; i < frames; ++i) {
    float t = static_cast<float>(i) / kRate;
    // Vibrato stays out until 0.18 s and is full at 0.33 s, so short notes keep a straight pitch.
    // At full depth a 440 Hz note swings between 437.8 and 442.2 Hz.
    float bend = 1.0f + 0.005f * vibrato.Sine(5.5f) * Attack(t - 0.18f, 0.15f);
    float x = pulse.Pulse(hz * bend, 0.5f) + 0.7f * saw.Saw(hz * bend * 1.004f);
    float y = filter.Process(x, 1200 + 2200 * Decay(t, 0.15f), 1.1f).low;
    out.push_back(0.22f * velocity * Gate(t, gate, 0.008f, 0.06f) * y);
  }
}

void PlayBell(Signal& out, int frames, float hz, float velocity) {
  Oscillator a, b, c;
  float length = static_cast<float>(frames) / kRate;
  for (int i = 0; i < frames; ++i) {
    float t = static_cast<float>(i) / kRate;
    float x = a.Sine(hz) * Decay(t, 0.7f) + 0.35f * b.Sine(hz * 2.0f) * Decay(t, 0.3f) +
              0.12f * c.Sine(hz * 3.01f) * Decay(t, 0.12f);
    out.push_back(0.3f * velocity * Attack(t, 0.004f) * FadeOut(t, length, 0.1f) * x);
  }
}

void PlayPad(Signal& out, int frames, float gate, float hz, float velocity) {
  Oscillator a, b;
  StateVariable filter;
  for (int i = 0; i < frames; ++i) {
    float t = static_cast<float>(i) / kRate;
    // The two saws are 0.6 percent apart and beat slowly against each other, about 2.6 times a
    // second at 440 Hz.
    float x = filter.Process(a.Saw(hz * 0.997f) + b.Saw(hz * 1.003f), 900, 0.7f).low;
    out.push_back(0.12f * velocity * Gate(t, gate, 0.35f, 0.5f) * x);
  }
}

void PlayArp(Signal& out, int frames, float gate, float hz, float velocity) {
  Oscillator pulse;
  OnePole soften;
  for (int i = 0; i < frames; ++i) {
    float t = static_cast<float>(i) / kRate;
    float x = soften.LowPass(pulse.Pulse(hz, 0.25f), 3000);
    out.push_back(0.14f * velocity * Gate(t, gate, 0.002f, 0.03f) * Decay(t, 0.1f) * x);
  }
}

void PlayKick(Signal& out, int frames, float velocity) {
  Oscillator body;
  float length = static_cast<float>(frames) / kRate;
  for (int i = 0; i < frames; ++i) {
    float t = static_cast<float>(i) / kRate;
    // The pitch falls from 150 to 45 Hz in 80 ms, passing about 82 Hz halfway, then holds because
    // Glide clamps its position.
    float x = body.Sine(Glide(150, 45, t / 0.08f));
    out.push_back(0.8f * velocity * Attack(t, 0.001f) * Decay(t, 0.16f) * FadeOut(t, length, 0.05f) * x);
  }
}

void PlaySnare(Signal& out, int frames, float velocity, uint32_t seed) {
  Noise noise(seed);
  StateVariable band;
  Oscillator tone;
  float length = static_cast<float>(frames) / kRate;
  for (int i = 0; i < frames; ++i) {
    float t = static_cast<float>(i) / kRate;
    float x = band.Process(noise.Next(), 1800, 0.8f).band * Decay(t, 0.07f) + 0.5f * tone.Sine(190) * Decay(t, 0.05f);
    out.push_back(0.5f * velocity * Attack(t, 0.001f) * FadeOut(t, length, 0.04f) * x);
  }
}

void PlayHat(Signal& out, int frames, float velocity, float tau, uint32_t seed) {
  Noise noise(seed);
  OnePole hp1, hp2;
  float length = static_cast<float>(frames) / kRate;
  for (int i = 0; i < frames; ++i) {
    float t = static_cast<float>(i) / kRate;
    float x = hp2.HighPass(hp1.HighPass(noise.Next(), 7000), 7000);
    out.push_back(0.3f * velocity * Attack(t, 0.0005f) * Decay(t, tau) * FadeOut(t, length, 0.02f) * x);
  }
}

// The note `n` held for `gate` seconds, with the instrument's tail after it.
void PlayNote(Signal& voice, const ScoreNote& n, float gate, uint32_t seed) {
  float hz = NoteHz(n.note);
  // The tail given to a gated player must equal the release it passes to Gate, so that the buffer
  // ends just as the level reaches 0; a shorter one would click.
  auto span = [&](float tail) { return FramesFor(gate + tail); };
  Signal& out = voice;
  switch (n.instrument) {
    case Instrument::Bass: PlayBass(out, span(0.025f), gate, hz, n.velocity); break;
    case Instrument::SoftBass: PlaySoftBass(out, span(0.09f), gate, hz, n.velocity); break;
    case Instrument::Lead: PlayLead(out, span(0.06f), gate, hz, n.velocity); break;
    case Instrument::Bell: PlayBell(out, span(1.2f), hz, n.velocity); break;
    case Instrument::Pad: PlayPad(out, span(0.5f), gate, hz, n.velocity); break;
    case Instrument::Arp: PlayArp(out, span(0.03f), gate, hz, n.velocity); break;
    case Instrument::Kick: PlayKick(out, FramesFor(0.4f), n.velocity); break;
    case Instrument::Snare: PlaySnare(out, FramesFor(0.25f), n.velocity, seed); break;
    case Instrument::Hat: PlayHat(out, FramesFor(0.06f), n.velocity, 0.012f, seed); break;
    case Instrument::OpenHat: PlayHat(out, FramesFor(0.3f), n.velocity, 0.07f, seed); break;
  }
}

}  // namespace

Signal RenderScore(const Score& score, int frames) {
  Signal loop(frames);
  const int64_t totalSteps = static_cast<int64_t>(score.bars) * kStepsPerBar;
  // Zero steps would divide by zero in frameOf, and zero frames would break the modulo below.
  if (frames == 0 || totalSteps == 0) return loop;
  // Rounding down from the absolute step keeps errors from piling up. With 1 bar in 100 frames,
  // steps 3, 4 and 5 fall on frames 18, 25 and 31. The product is 64-bit because step times frames
  // can overflow an int.
  auto frameOf = [&](int64_t step) { return static_cast<int>(step * frames / totalSteps); };
  // Equal notes sound equal (oscillators start in phase, drums take one of
  // two noise takes), so each is made once and reused: a loop repeats its
  // notes hundreds of times.
  using Key = std::tuple<Instrument, float, float, int, int>;
  std::map<Key, Signal> made;
  for (const ScoreNote& n : score.notes) {
    int gateFrames = frameOf(n.step + n.steps) - frameOf(n.step);
    bool drum = n.instrument >= Instrument::Kick;
    // The key must hold everything that changes PlayNote's output. Drum players take no pitch or
    // gate, so those are zeroed to share buffers; the step's parity counts for drums because it
    // picks the noise seed.
    Key key{n.instrument, drum ? 0 : n.note, n.velocity, drum ? 0 : gateFrames, drum ? n.step % 2 : 0};
    auto [it, fresh] = made.try_emplace(key);
    if (fresh) PlayNote(it->second, n, static_cast<float>(gateFrames) / kRate, 0x5eed10 + static_cast<uint32_t>(n.step % 2));
    // The modulo brings a note placed on or after the loop's last step boundary back inside it.
    AddWrapped(loop, frameOf(n.step) % frames, it->second);
  }
  return loop;
}

}  // namespace ng::scenes::sounds
