#include "scenes/sounds/effect_sounds.h"

#include <array>
#include <cmath>

namespace ng::scenes::sounds {
namespace {

constexpr float kRate = static_cast<float>(kSampleRate);

// Seconds of the closing fade every effect ends with, so a cut never clicks.
constexpr float kTailFade = 0.01f;

struct Clock {
  int frames;
  float Seconds(int i) const { return static_cast<float>(i) / kRate; }
  float Length() const { return static_cast<float>(frames) / kRate; }
  float Share(int i) const { return frames > 1 ? static_cast<float>(i) / static_cast<float>(frames - 1) : 0; }
};

// A short note with its own attack, decay and release ramp, added into `out`.
void AddTone(Signal& out, float start, float length, float hz, float tau, float level) {
  Oscillator tone, partial;
  int from = FramesFor(start);
  int count = FramesFor(length);
  for (int i = 0; i < count && from + i < static_cast<int>(out.size()); ++i) {
    float t = static_cast<float>(i) / kRate;
    float env = Attack(t, 0.002f) * Decay(t, tau) * FadeOut(t, length, 0.006f);
    out[from + i] += level * env * (tone.Sine(hz) + 0.25f * partial.Sine(2 * hz));
  }
}

// Fast downward chirp of a hard pulse over a softer sub-octave.
Signal ShortLazer(int frames) {
  Clock c{frames};
  Signal out(frames);
  Oscillator pulse, sub;
  for (int i = 0; i < frames; ++i) {
    float t = c.Seconds(i);
    float hz = Glide(2200, 280, c.Share(i));
    float env = Attack(t, 0.002f) * Decay(t, 0.06f) * FadeOut(t, c.Length(), kTailFade);
    out[i] = env * (0.6f * pulse.Pulse(hz, 0.5f) + 0.5f * sub.Sine(hz * 0.5f));
  }
  return out;
}

// Whoosh: noise through two resonant band-passes swept upwards, over a rumble.
Signal Rocket(int frames) {
  Clock c{frames};
  Signal out(frames);
  Noise noise(0x5eed01);
  StateVariable band, narrow, rumble;
  for (int i = 0; i < frames; ++i) {
    float t = c.Seconds(i);
    float x = noise.Next();
    float centre = Glide(350, 3200, c.Share(i));
    float sweep = narrow.Process(band.Process(x, centre, 3.0f).band, centre, 3.0f).band;
    float low = rumble.Process(x, 200, 0.7f).low;
    float env = Attack(t, 0.06f) * FadeOut(t, c.Length(), 0.3f);
    out[i] = env * (1.2f * sweep + 1.5f * low);
  }
  return out;
}

// Whirl: a rising tone wobbling fast around its pitch, with a fifth above.
Signal Swirling(int frames) {
  Clock c{frames};
  Signal out(frames);
  Oscillator tone, fifth, wobble;
  for (int i = 0; i < frames; ++i) {
    float t = c.Seconds(i);
    float hz = Glide(500, 1400, c.Share(i)) + 120 * wobble.Sine(16);
    float env = Attack(t, 0.004f) * Decay(t, 0.16f) * FadeOut(t, c.Length(), kTailFade);
    out[i] = env * (tone.Sine(hz) + 0.35f * fifth.Triangle(hz * 1.5f));
  }
  return out;
}

// Ray hum: three detuned saws with vibrato, low-passed, held to the end.
Signal Ray(int frames) {
  Clock c{frames};
  Signal out(frames);
  Oscillator a, b, octave, vibrato;
  StateVariable filter;
  for (int i = 0; i < frames; ++i) {
    float t = c.Seconds(i);
    float bend = 1.0f + 0.006f * vibrato.Sine(5.5f);
    float x = a.Saw(110 * bend) + b.Saw(113 * bend) + 0.6f * octave.Saw(218 * bend);
    float env = Attack(t, 0.05f) * FadeOut(t, c.Length(), 0.2f);
    out[i] = env * filter.Process(x, 1400, 1.2f).low;
  }
  return out;
}

// Airy shimmer: soft high hiss that swells and fades, with bright sparkles.
Signal Snow(int frames) {
  Clock c{frames};
  Signal out(frames);
  Noise noise(0x5eed02);
  OnePole hp1, hp2;
  for (int i = 0; i < frames; ++i) {
    float t = c.Seconds(i);
    float hiss = hp2.HighPass(hp1.HighPass(noise.Next(), 5000), 5000);
    out[i] = 0.5f * hiss * Attack(t, 0.25f) * FadeOut(t, c.Length(), 0.35f);
  }
  Noise sparkle(0x5eed03);
  for (float at = 0.02f; at < c.Length() - 0.1f; at += sparkle.Range(0.03f, 0.07f))
    AddTone(out, at, 0.08f, sparkle.Range(3000, 6500), 0.025f, 0.18f);
  return out;
}

// Noise burst closing down in brightness, over a low thump that drops.
Signal Explosion(int frames) {
  Clock c{frames};
  Signal out(frames);
  Noise noise(0x5eed04);
  StateVariable filter;
  Oscillator thump;
  for (int i = 0; i < frames; ++i) {
    float t = c.Seconds(i);
    float burst = filter.Process(noise.Next(), Glide(4000, 150, t / 0.6f), 0.8f).low;
    float boom = thump.Sine(Glide(110, 38, t / 0.3f)) * Decay(t, 0.16f);
    float env = Attack(t, 0.003f) * FadeOut(t, c.Length(), kTailFade);
    out[i] = env * (burst * Decay(t, 0.22f) + 1.1f * boom);
  }
  return out;
}

// Coin chime: two bright sine notes a fourth apart, the second ringing out.
Signal Coin(int frames) {
  Clock c{frames};
  Signal out(frames);
  AddTone(out, 0, 0.075f, 988, 0.2f, 0.8f);                          // B5
  AddTone(out, 0.075f, c.Length() - 0.075f, 1319, 0.07f, 0.9f);     // E6
  return out;
}

// Power-up: a rising arpeggio of soft pulse notes, the last one ringing.
Signal Bonus(int frames) {
  Clock c{frames};
  Signal out(frames);
  constexpr float kNotes[] = {72, 76, 79, 84, 88, 91};  // C5 E5 G5 C6 E6 G6
  constexpr float kStep = 0.065f;
  for (int n = 0; n < 6; ++n) {
    float start = n * kStep;
    float length = n == 5 ? c.Length() - start : kStep + 0.02f;
    Oscillator osc;
    OnePole soften;
    int from = FramesFor(start);
    for (int i = 0; i < FramesFor(length) && from + i < frames; ++i) {
      float t = static_cast<float>(i) / kRate;
      float env = Attack(t, 0.003f) * Decay(t, n == 5 ? 0.07f : 0.05f) * FadeOut(t, length, 0.03f);
      out[from + i] += env * soften.LowPass(osc.Pulse(NoteHz(kNotes[n]), 0.25f), 5000);
    }
  }
  return out;
}

// Button click: a tick of noise and a short falling blip.
Signal UiBtn(int frames) {
  Clock c{frames};
  Signal out(frames);
  Noise noise(0x5eed05);
  OnePole hp;
  Oscillator blip, ping;
  for (int i = 0; i < frames; ++i) {
    float t = c.Seconds(i);
    float tick = hp.HighPass(noise.Next(), 2000) * Decay(t, 0.002f);
    float tone = blip.Sine(Glide(1500, 1000, t / 0.03f)) * Decay(t, 0.015f) + 0.4f * ping.Sine(3000) * Decay(t, 0.008f);
    out[i] = (0.5f * tick + tone) * Attack(t, 0.0005f) * FadeOut(t, c.Length(), kTailFade);
  }
  return out;
}

// Fanfare: brassy saws climbing G4 C5 E5 to a held G5 over the C major chord.
Signal Go(int frames) {
  Clock c{frames};
  Signal out(frames);
  struct Part {
    float note, start, level;
  };
  constexpr Part kParts[] = {{67, 0, 1}, {72, 0.14f, 1}, {76, 0.28f, 1}, {79, 0.42f, 1},
                             {72, 0.42f, 0.45f}, {76, 0.42f, 0.45f}};
  for (const Part& p : kParts) {
    bool held = p.start >= 0.42f;
    float length = held ? c.Length() - p.start : 0.16f;
    Oscillator a, b, vibrato;
    StateVariable filter;
    int from = FramesFor(p.start);
    for (int i = 0; i < FramesFor(length) && from + i < frames; ++i) {
      float t = static_cast<float>(i) / kRate;
      float bend = held ? 1.0f + 0.004f * vibrato.Sine(5) * Attack(t - 0.15f, 0.2f) : 1.0f;
      float hz = NoteHz(p.note) * bend;
      float brass = filter.Process(a.Saw(hz) + b.Saw(hz * 1.003f), 900 + 2600 * Decay(t, 0.12f), 1.0f).low;
      float env = Attack(t, 0.012f) * (held ? FadeOut(t, length, 0.35f) : FadeOut(t, length, 0.02f));
      out[from + i] += p.level * env * brass;
    }
  }
  return out;
}

// Back: two soft notes falling a fifth, E5 to A4.
Signal Back(int frames) {
  Clock c{frames};
  Signal out(frames);
  AddTone(out, 0, 0.16f, NoteHz(76), 0.12f, 1.0f);
  AddTone(out, 0.15f, c.Length() - 0.15f, NoteHz(69), 0.12f, 1.0f);
  return out;
}

// Enemy hurt: a short low buzz sagging in pitch, with some grit.
Signal EnHurt(int frames) {
  Clock c{frames};
  Signal out(frames);
  Oscillator buzz;
  Noise noise(0x5eed06);
  StateVariable filter;
  for (int i = 0; i < frames; ++i) {
    float t = c.Seconds(i);
    float x = buzz.Pulse(Glide(120, 80, c.Share(i)), 0.3f) + 0.3f * noise.Next();
    float env = Attack(t, 0.002f) * Decay(t, 0.05f) * FadeOut(t, c.Length(), kTailFade);
    out[i] = env * filter.Process(x, 900, 1.5f).low;
  }
  return out;
}

// Craft destroyed: a long explosion under a tone diving down, powering off.
Signal PDes(int frames) {
  Clock c{frames};
  Signal out(frames);
  Noise noise(0x5eed07);
  StateVariable filter;
  Oscillator thump, dive;
  for (int i = 0; i < frames; ++i) {
    float t = c.Seconds(i);
    float burst = filter.Process(noise.Next(), Glide(5000, 100, t / 0.9f), 0.8f).low * Decay(t, 0.35f);
    float boom = thump.Sine(Glide(90, 30, t / 0.4f)) * Decay(t, 0.25f);
    float down = dive.Triangle(Glide(900, 50, t / 0.8f)) * Decay(t, 0.3f);
    float env = Attack(t, 0.003f) * FadeOut(t, c.Length(), 0.1f);
    out[i] = env * (burst + boom + 0.5f * down);
  }
  return out;
}

// Electric crackle: a bright saw jumping between pitches, gated in bursts.
Signal Light(int frames) {
  Clock c{frames};
  Signal out(frames);
  Noise jitter(0x5eed08);
  Noise hiss(0x5eed09);
  Oscillator arc;
  StateVariable filter;
  float hz = 2000;
  float gate = 1;
  int hold = 0;
  for (int i = 0; i < frames; ++i) {
    if (hold-- <= 0) {
      // A new spark every 4 to 12 ms.
      hold = FramesFor(jitter.Range(0.004f, 0.012f));
      hz = jitter.Range(1400, 3200);
      gate = jitter.Range(0.3f, 1.0f);
    }
    float t = c.Seconds(i);
    float x = filter.Process(arc.Saw(hz) + 0.5f * hiss.Next(), 2600, 2.0f).band;
    float env = Attack(t, 0.002f) * Decay(t, 0.14f) * FadeOut(t, c.Length(), kTailFade);
    out[i] = env * gate * x;
  }
  return out;
}

struct Effect {
  std::string_view name;
  Signal (*make)(int frames);
};

constexpr Effect kEffects[] = {
    {"shortLazer", ShortLazer}, {"rocket", Rocket}, {"swirling", Swirling}, {"ray", Ray},
    {"snow", Snow},             {"explosion", Explosion}, {"coin", Coin},   {"bonus", Bonus},
    {"uiBtn", UiBtn},           {"go", Go},         {"back", Back},         {"enHurt", EnHurt},
    {"pDes", PDes},             {"light", Light},
};

constexpr auto kNames = [] {
  std::array<std::string_view, std::size(kEffects)> names{};
  for (size_t i = 0; i < names.size(); ++i) names[i] = kEffects[i].name;
  return names;
}();

}  // namespace

std::span<const std::string_view> EffectNames() { return kNames; }

Signal SynthesiseEffect(std::string_view name, int frames) {
  for (const Effect& e : kEffects)
    if (e.name == name) return e.make(frames);
  return {};
}

}  // namespace ng::scenes::sounds
