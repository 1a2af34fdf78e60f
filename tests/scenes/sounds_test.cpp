/*
 * Checks synthesised game sounds by measurement instead of by ear. The suite makes the clips once
 * and keeps them in a shared map; the tests then read that map and reduce stretches of samples to
 * a few numbers: loudness, peak, strongest frequency and spectral balance. Those numbers are
 * compared with broad ratios, so a sound can be retuned without breaking a test as long as its
 * character stays. The last test leaves the map alone and follows the clips through the installer
 * into an SDL mixer, where registration happens only once the main thread asks for it.
 */
#include "scenes/sounds/synthesised_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "frontend/sound_library.h"
#include "platform/backend/sdl/sdl_audio.h"
#include "scenes/sounds/effect_sounds.h"
#include "scenes/sounds/music_pieces.h"
#include "support/scoped_env.h"

namespace ng::scenes::sounds {
namespace {

// A double, so that frequency over rate and length times rate stay in floating point.
constexpr double kRate = 44100;

// Clips are made once for the whole suite: the music takes a while.
class SynthesisedSoundsTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. GoogleTest builds a new fixture object for each
  // test, so the clips have to be static to outlive one.
  static void SetUpTestSuite() {
    for (std::string_view name : SynthesisedClipNames()) clips_[std::string(name)] = SynthesiseClip(name);
  }
  static void TearDownTestSuite() { clips_.clear(); }

  // at() throws for a name that was not synthesised, where operator[] would add an empty clip and
  // let a test measure nothing.
  static const PcmSound& Clip(std::string_view name) { return clips_.at(std::string(name)); }

  static inline std::map<std::string, PcmSound> clips_;
};

// Scales by 32768, so a stored 16384 reads as 0.5. The index counts samples, which equals frames
// only because the clips are mono, as the first test checks.
double Sample(const PcmSound& pcm, size_t i) { return pcm.samples[i] / 32768.0; }

// Root mean square of samples [from, to), as a share of full scale.
double Rms(const PcmSound& pcm, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += Sample(pcm, i) * Sample(pcm, i);
  // An empty range counts as silence instead of dividing by zero.
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

// Largest distance from zero in [from, to), in either direction; an empty range gives 0.
double Peak(const PcmSound& pcm, size_t from, size_t to) {
  double peak = 0;
  for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(Sample(pcm, i)));
  return peak;
}

// Magnitude spectrum of a Hann-windowed stretch (at most 4096 samples from
// its middle), probed every 20 Hz from 40 Hz to 12 kHz by Goertzel.
struct Spectrum {
  // Parallel arrays: magnitude[i] belongs to hz[i]. There are 599 probes, from 40 to 12000 in
  // steps of 20.
  std::vector<double> hz, magnitude;

  // Needs at least two samples in the range, because the window divides by n - 1.
  Spectrum(const PcmSound& pcm, size_t from, size_t to) {
    size_t n = std::min<size_t>(to - from, 4096);
    // Centres the window in the range. For 0 to 10000, n is 4096 and from becomes 2952, leaving
    // the same margin on both sides.
    from += (to - from - n) / 2;
    std::vector<double> x(n);
    // The window falls to zero at both ends, so the cut edges don't smear energy over the other
    // frequencies.
    for (size_t i = 0; i < n; ++i) x[i] = Sample(pcm, from + i) * (0.5 - 0.5 * std::cos(2 * M_PI * i / (n - 1)));
    // Whole-number steps add up exactly in a double, so the probe at 12000 is included.
    for (double f = 40; f <= 12000; f += 20) {
      double coeff = 2 * std::cos(2 * M_PI * f / kRate), s1 = 0, s2 = 0;
      for (double v : x) {
        // The Goertzel recurrence needs only the last two states. The older one must be shifted
        // before s1 is overwritten.
        double s0 = v + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
      }
      hz.push_back(f);
      // Rounding can push a power near zero slightly below it, and the square root would then be
      // NaN; hence the floor at zero.
      magnitude.push_back(std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coeff * s1 * s2)));
    }
  }
  // The position of the largest magnitude serves as index into hz, so the answer is a multiple of
  // 20 Hz. On a tie the lowest frequency wins.
  double Dominant() const { return hz[std::max_element(magnitude.begin(), magnitude.end()) - magnitude.begin()]; }
  // Mean frequency weighted by magnitude: 1 at 100 Hz and 3 at 500 Hz give 400 Hz. A silent
  // stretch has no centroid, since the total would be zero.
  double Centroid() const {
    double weighted = 0, total = 0;
    for (size_t i = 0; i < hz.size(); ++i) {
      weighted += hz[i] * magnitude[i];
      total += magnitude[i];
    }
    return weighted / total;
  }
};

// The stretch of the clip from share `a` to share `b` of its length.
Spectrum Stretch(const PcmSound& pcm, double a, double b) {
  // Shares are cut down to whole frames. Spectrum then looks at no more than 4096 of them, about
  // 93 ms from the middle, however long the stretch is.
  return Spectrum(pcm, static_cast<size_t>(a * pcm.frames()), static_cast<size_t>(b * pcm.frames()));
}
// Unlike Stretch, this measures the whole stretch, not just its middle.
double RmsStretch(const PcmSound& pcm, double a, double b) {
  return Rms(pcm, static_cast<size_t>(a * pcm.frames()), static_cast<size_t>(b * pcm.frames()));
}

TEST_F(SynthesisedSoundsTest, EveryLibraryClipIsMadeAtItsLibraryLength) {
  const std::vector<std::string_view> expected = {
      "shortLazer", "rocket", "swirling", "ray",   "snow", "explosion", "coin",  "bonus",
      "uiBtn",      "go",     "back",     "enHurt", "pDes", "light",    SoundLibrary::kMenuMusic,
      SoundLibrary::kNormalBattleMusic, SoundLibrary::kEndlessBattleMusic};
  std::vector<std::string_view> names = SynthesisedClipNames();
  // The order of the names is free, but a missing, extra or repeated name fails, because both ends
  // are given for both lists.
  EXPECT_TRUE(std::is_permutation(names.begin(), names.end(), expected.begin(), expected.end()));

  for (std::string_view name : names) {
    SCOPED_TRACE(std::string(name));
    auto clip = SoundLibrary::Load(name);
    // Ends the test here, as the length is read through this result below.
    ASSERT_TRUE(clip);
    const PcmSound& pcm = Clip(name);
    EXPECT_EQ(pcm.sampleRate, 44100);
    EXPECT_EQ(pcm.channels, 1);
    // The length in seconds need not come to a whole number of frames, so one frame of difference
    // is allowed.
    EXPECT_NEAR(static_cast<double>(pcm.frames()), clip->length * kRate, 1.0);
  }
  // An unknown name gives an empty clip, not an error.
  EXPECT_TRUE(SynthesiseClip("Sounds/BGM/none").samples.empty());
}

TEST_F(SynthesisedSoundsTest, EveryClipIsAudibleWithoutClipping) {
  for (std::string_view name : SynthesisedClipNames()) {
    SCOPED_TRACE(std::string(name));
    const PcmSound& pcm = Clip(name);
    EXPECT_GT(Rms(pcm, 0, pcm.frames()), 0.05);
    // Full scale would mean the signal was cut off: peaks keep headroom.
    EXPECT_LT(Peak(pcm, 0, pcm.frames()), 0.75);
  }
}

TEST_F(SynthesisedSoundsTest, EffectsStartAndEndInSilence) {
  for (std::string_view name : EffectNames()) {
    SCOPED_TRACE(std::string(name));
    const PcmSound& pcm = Clip(name);
    // No click when the clip starts or when its last sample is played.
    EXPECT_LT(std::abs(Sample(pcm, 0)), 0.01);
    // 44 frames are about one millisecond. The clip must be at least that long, or the unsigned
    // subtraction wraps around.
    EXPECT_LT(Peak(pcm, pcm.frames() - 44, pcm.frames()), 0.01);
  }
}

TEST_F(SynthesisedSoundsTest, MusicLoopsJoinWithoutAClick) {
  for (std::string_view name : MusicNames()) {
    SCOPED_TRACE(std::string(name));
    const PcmSound& pcm = Clip(name);
    size_t n = pcm.frames();
    // The music goes on across the join, and the step over it is no bigger
    // than the steps the music itself takes once in a hundred samples.
    EXPECT_GT(Rms(pcm, n - 4410, n), 0.02);
    EXPECT_GT(Rms(pcm, 0, 4410), 0.02);
    // The step a listener hears when the loop goes from its last sample back to its first.
    double seam = std::abs(Sample(pcm, 0) - Sample(pcm, n - 1));
    size_t asLarge = 0;
    // Counts the steps inside the music that are at least as large as the seam. In a clip of
    // 441000 frames, 4410 of them are needed for the seam to pass as ordinary movement.
    for (size_t i = 1; i < n; ++i) asLarge += std::abs(Sample(pcm, i) - Sample(pcm, i - 1)) >= seam;
    EXPECT_LT(seam, 0.02);
    EXPECT_GE(asLarge, n / 100);
  }
}

TEST_F(SynthesisedSoundsTest, BattleMusicIsFasterThanTheMenuAndEndlessFastest) {
  auto beatsPerMinute = [](std::string_view name) {
    // Four beats to a bar, divided by the length in minutes: 16 bars in 40 seconds would be 96
    // beats per minute.
    return MusicScore(name).bars * 4 / (SoundLibrary::Load(name)->length / 60.0);
  };
  double menu = beatsPerMinute(SoundLibrary::kMenuMusic);
  double normal = beatsPerMinute(SoundLibrary::kNormalBattleMusic);
  double endless = beatsPerMinute(SoundLibrary::kEndlessBattleMusic);
  EXPECT_LT(menu, 100);
  EXPECT_LT(menu, normal);
  EXPECT_LT(normal, endless);
}

// What each effect must sound like, measured on its spectrum and envelope.
enum class Trait { PitchFalls, PitchRises, SweepsUp, DarkensAsItFades, Decays, Holds, Bright, Low };

struct Expectation {
  std::string_view name;
  Trait trait;
};

// One row per claim, so a clip with several traits appears several times.
constexpr Expectation kTraits[] = {
    {"shortLazer", Trait::PitchFalls}, {"rocket", Trait::SweepsUp},     {"swirling", Trait::PitchRises},
    {"ray", Trait::Holds},             {"ray", Trait::Low},             {"snow", Trait::Bright},
    {"explosion", Trait::Decays},      {"explosion", Trait::Low},       {"explosion", Trait::DarkensAsItFades},
    {"coin", Trait::PitchRises},       {"coin", Trait::Decays},         {"bonus", Trait::PitchRises},
    {"uiBtn", Trait::Decays},          {"go", Trait::PitchRises},       {"back", Trait::PitchFalls},
    {"enHurt", Trait::Low},            {"enHurt", Trait::Decays},       {"pDes", Trait::Decays},
    {"pDes", Trait::DarkensAsItFades}, {"light", Trait::Bright},
};

TEST_F(SynthesisedSoundsTest, EffectsSoundLikeWhatTheyAre) {
  for (const Expectation& e : kTraits) {
    // The trait is printed as its position in the enum, counted from 0: a 3 in a failure message
    // means DarkensAsItFades.
    SCOPED_TRACE(std::string(e.name) + " trait " + std::to_string(static_cast<int>(e.trait)));
    const PcmSound& pcm = Clip(e.name);
    switch (e.trait) {
      case Trait::PitchFalls:
        // With 500 Hz near the end, the start must lie above 700 Hz.
        EXPECT_GT(Stretch(pcm, 0, 0.3).Dominant(), 1.4 * Stretch(pcm, 0.6, 0.9).Dominant());
        break;
      case Trait::PitchRises:
        EXPECT_LT(1.25 * Stretch(pcm, 0, 0.25).Dominant(), Stretch(pcm, 0.6, 0.9).Dominant());
        break;
      case Trait::SweepsUp:
        // Compares centroids, not dominant pitches, so the whole balance of the sound has to move
        // upwards and not just its strongest tone.
        EXPECT_LT(1.5 * Stretch(pcm, 0.05, 0.3).Centroid(), Stretch(pcm, 0.65, 0.9).Centroid());
        break;
      case Trait::DarkensAsItFades:
        EXPECT_GT(Stretch(pcm, 0, 0.2).Centroid(), 1.5 * Stretch(pcm, 0.5, 0.8).Centroid());
        break;
      case Trait::Decays:
        // The opening quarter must be over three times as loud as the stretch near the end, a drop
        // of roughly 9.5 dB.
        EXPECT_GT(RmsStretch(pcm, 0, 0.25), 3 * RmsStretch(pcm, 0.7, 0.95));
        break;
      // The braces give a and b a scope of their own; without them the later case labels would
      // jump past their initialisation, which does not compile.
      case Trait::Holds: {
        double a = RmsStretch(pcm, 0.15, 0.45), b = RmsStretch(pcm, 0.5, 0.8);
        EXPECT_NEAR(a / b, 1.0, 0.25);
        break;
      }
      case Trait::Bright:
        EXPECT_GT(Stretch(pcm, 0.1, 0.6).Centroid(), 2000);
        break;
      case Trait::Low:
        EXPECT_LT(Stretch(pcm, 0, 0.5).Dominant(), 250);
        break;
    }
  }
}

TEST_F(SynthesisedSoundsTest, NoiseIsSeededSoEveryRunSoundsTheSame) {
  for (std::string_view name : {"explosion", "snow", "light"}) {
    SCOPED_TRACE(std::string(name));
    // Makes the clip a second time and compares it sample by sample with the one from the suite's
    // setup.
    EXPECT_EQ(SynthesiseClip(name).samples, Clip(name).samples);
  }
}

TEST(SoundInstaller, GivesTheMixerEverySoundOnceMadeWithoutHoldingUpTheStart) {
  // Has to be set before SdlAudio is built. SDL's dummy driver opens without a sound card.
  ng::test::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  SdlAudio audio;
  ASSERT_TRUE(audio.isOpen());
  SoundInstaller installer(audio);
  // Made on the worker: nothing reaches the mixer before the main thread registers it.
  for (std::string_view name : SynthesisedClipNames()) EXPECT_FALSE(audio.HasSound(name)) << name;
  // From here on the mixer must know the same names it did not know a moment ago.
  installer.Finish();
  for (std::string_view name : SynthesisedClipNames()) EXPECT_TRUE(audio.HasSound(name)) << name;
  installer.Poll();  // nothing left to register
}

}  // namespace
}  // namespace ng::scenes::sounds
