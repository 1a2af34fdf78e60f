#include "scenes/sounds/music_pieces.h"

#include <algorithm>
#include <array>
#include <vector>

#include "frontend/sound_library.h"

namespace ng::scenes::sounds {
namespace {

// A triad by its bass note (MIDI) and quality.
struct Chord {
  int root;
  bool minor;
  int Tone(int i) const { return root + (i == 0 ? 0 : i == 1 ? (minor ? 3 : 4) : 7); }
};

// Steps a symbol at `step` of `pattern` lasts: up to the next symbol that is
// not '.' or '-', or the end of the bar.
int Held(const char* pattern, int step) {
  int end = step + 1;
  while (end < kStepsPerBar && (pattern[end] == '.' || pattern[end] == '-')) ++end;
  return end - step;
}

// Drum lanes, sixteen steps each: 'x' hit, 'o' soft hit, anything else rest.
void Drums(Score& s, int bar, Instrument drum, const char* pattern, float level = 1) {
  for (int i = 0; i < kStepsPerBar; ++i) {
    if (pattern[i] != 'x' && pattern[i] != 'o') continue;
    float velocity = level * (pattern[i] == 'x' ? 1.0f : 0.5f);
    s.notes.push_back({bar * kStepsPerBar + i, 1, 0, velocity, drum});
  }
}

// Bass line: 'r' root, 't' third, 'f' fifth, 'o' octave, each held until the
// next symbol; '_' is silence.
void BassLine(Score& s, int bar, Chord chord, const char* pattern, Instrument bass, float level = 1) {
  for (int i = 0; i < kStepsPerBar; ++i) {
    const char c = pattern[i];
    int note = c == 'r' ? chord.root : c == 't' ? chord.Tone(1) : c == 'f' ? chord.Tone(2) : c == 'o' ? chord.root + 12 : -1;
    if (note < 0) continue;
    // Short of the next note, so repeated notes are heard as such.
    int held = Held(pattern, i);
    s.notes.push_back({bar * kStepsPerBar + i, held, static_cast<float>(note), level, bass});
  }
}

// The chord held for the whole bar, two octaves above its bass note.
void PadChord(Score& s, int bar, Chord chord, float level = 1) {
  for (int i = 0; i < 3; ++i)
    s.notes.push_back({bar * kStepsPerBar, kStepsPerBar, static_cast<float>(chord.Tone(i) + 24), level,
                       Instrument::Pad});
}

// Chord tones climbing and falling on every 'x', from `octaves` above the bass.
void Arpeggio(Score& s, int bar, Chord chord, const char* pattern, int octaves, float level = 1) {
  constexpr int kOrder[] = {0, 1, 2, 3, 2, 1};
  int k = 0;
  for (int i = 0; i < kStepsPerBar; ++i) {
    if (pattern[i] != 'x') continue;
    int pick = kOrder[k++ % 6];
    int note = (pick == 3 ? chord.root + 12 : chord.Tone(pick)) + 12 * octaves;
    s.notes.push_back({bar * kStepsPerBar + i, 1, static_cast<float>(note), level, Instrument::Arp});
  }
}

// A tune that walks the scale: chord tones on the beats, steps between them.
// The same seed gives the same phrase, so phrases can repeat.
class Melody {
 public:
  Melody(int key, bool minor, int low, int high) {
    static constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
    static constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
    for (int n = low; n <= high; ++n) {
      int degree = ((n - key) % 12 + 12) % 12;
      const int* scale = minor ? kMinor : kMajor;
      if (std::find(scale, scale + 7, degree) != scale + 7) notes_.push_back(n);
    }
  }

  void Phrase(uint32_t seed) {
    rng_ = Noise(seed);
    at_ = static_cast<int>(notes_.size()) / 2;
  }

  // One bar: 'x' starts a note, '-' holds it, '.' rests.
  void Bar(Score& s, int bar, Chord chord, const char* rhythm, Instrument voice, float level = 1) {
    for (int i = 0; i < kStepsPerBar; ++i) {
      if (rhythm[i] != 'x') continue;
      if (i % 4 == 0)
        ToChordTone(chord);
      else
        Walk();
      int held = 1;
      while (i + held < kStepsPerBar && rhythm[i + held] == '-') ++held;
      s.notes.push_back({bar * kStepsPerBar + i, held, static_cast<float>(notes_[at_]), level, voice});
    }
  }

 private:
  bool IsChordTone(int note, Chord chord) const {
    for (int i = 0; i < 3; ++i)
      if ((note - chord.Tone(i)) % 12 == 0) return true;
    return false;
  }
  // Nearest chord tone below or above, chosen at random.
  void ToChordTone(Chord chord) {
    int size = static_cast<int>(notes_.size());
    int up = at_, down = at_;
    while (up < size - 1 && !IsChordTone(notes_[up], chord)) ++up;
    while (down > 0 && !IsChordTone(notes_[down], chord)) --down;
    bool upOk = IsChordTone(notes_[up], chord), downOk = IsChordTone(notes_[down], chord);
    at_ = upOk && (!downOk || rng_.Below(2) == 0) ? up : downOk ? down : at_;
  }
  void Walk() {
    constexpr int kMoves[] = {-2, -1, -1, 1, 1, 2};
    at_ = std::clamp(at_ + kMoves[rng_.Below(6)], 0, static_cast<int>(notes_.size()) - 1);
  }

  std::vector<int> notes_;
  Noise rng_{1};
  int at_ = 0;
};

// C major, four bars of C Am F G; 24 bars in the loop (90 beats a minute).
Score MenuPiece() {
  Score s{24, {}};
  const Chord kChords[] = {{48, false}, {45, true}, {41, false}, {43, false}};
  const char* kCalm[] = {"x.....x.x.......", "x...x...x.......", "x.....x.x...x...", "x-------........"};
  const char* kFlow[] = {"x.x.x...x.x.x...", "x...x.x.x.......", "x.x.x...x...x.x.", "x.......x......."};
  Melody bell(0, false, 72, 88);
  for (int bar = 0; bar < s.bars; ++bar) {
    Chord chord = kChords[bar % 4];
    int section = bar / 8;
    if (bar % 4 == 0) bell.Phrase(section == 1 ? 0x3e1 : 0x3e0 + static_cast<uint32_t>(bar / 4 % 2));
    PadChord(s, bar, chord, 0.9f);
    BassLine(s, bar, chord, bar == s.bars - 1 ? "r.......f...o..." : "r.......f.......", Instrument::SoftBass);
    bell.Bar(s, bar, chord, (section == 1 ? kFlow : kCalm)[bar % 4], Instrument::Bell, 0.8f);
    if (section == 1) {
      Drums(s, bar, Instrument::Kick, "x.......x.......", 0.6f);
      Drums(s, bar, Instrument::Hat, "..o...o...o...o.", 0.7f);
    }
    if (section == 2) Arpeggio(s, bar, chord, "x.x.x.x.x.x.x.x.", 2, 0.7f);
  }
  return s;
}

// D major: an intro, then A (D G Bm A), B (G A F#m Bm) and A again with an
// arpeggio; 50 bars in the loop (125 beats a minute).
Score NormalPiece() {
  Score s{50, {}};
  const Chord kA[] = {{38, false}, {43, false}, {35, true}, {45, false}};
  const Chord kB[] = {{43, false}, {45, false}, {42, true}, {47, true}};
  const char* kRunA[] = {"x.x.x---x.x.x---", "x---x.x.x-------", "x.x.x.x.x---x.x.", "x-------x---x---"};
  const char* kRunB[] = {"x-x-x-x-x---x---", "x.x.x.x.x-------", "x---x---x.x.x.x.", "x-----------x.x."};
  Melody lead(2, false, 69, 88);
  for (int bar = 0; bar < s.bars; ++bar) {
    bool intro = bar < 2;
    bool b = bar >= 18 && bar < 34;
    int inSection = intro ? bar : (bar - 2) % 16;
    Chord chord = (b ? kB : kA)[inSection % 4];
    Drums(s, bar, Instrument::Kick, "x...x...x...x...");
    Drums(s, bar, Instrument::Hat, intro ? "..x...x...x...x." : "o.x.o.x.o.x.o.x.");
    BassLine(s, bar, chord, "r.r.o.r.r.r.o.r.", Instrument::Bass);
    if (intro) continue;
    Drums(s, bar, Instrument::Snare, bar == s.bars - 1 ? "....x...x.x.xxxx" : "....x.......x...");
    if (b) {
      Drums(s, bar, Instrument::OpenHat, "..............x.", 0.6f);
      PadChord(s, bar, chord, 0.8f);
    }
    if (bar >= 34) Arpeggio(s, bar, chord, "xxxxxxxxxxxxxxxx", 2, 0.6f);
    if (inSection % 4 == 0) lead.Phrase((b ? 0x4b0 : 0x4a0) + static_cast<uint32_t>(inSection / 4 % 2));
    lead.Bar(s, bar, chord, (b ? kRunB : kRunA)[inSection % 4], Instrument::Lead);
  }
  return s;
}

// E minor, faster and darker: an intro, then A (Em C D Bm), B (Am C Em D) and
// A again; a galloping bass; 60 bars in the loop (150 beats a minute).
Score EndlessPiece() {
  Score s{60, {}};
  const Chord kA[] = {{40, true}, {36, false}, {38, false}, {35, true}};
  const Chord kB[] = {{33, true}, {36, false}, {40, true}, {38, false}};
  const char* kRunA[] = {"x.x.x.x.x-x-x.x.", "x---x.x.x.x.x---", "x.xxx.x.x---x.x.", "x-------x.x.x.x."};
  const char* kRunB[] = {"x---x---x.x.x---", "x.x.x---x---x.x.", "x---x.x.x.xxx---", "x-----------xxxx"};
  Melody lead(4, true, 64, 84);
  for (int bar = 0; bar < s.bars; ++bar) {
    bool intro = bar < 4;
    bool b = bar >= 28 && bar < 44;
    int inSection = intro ? bar : (bar - 4) % 24;
    if (b) inSection = bar - 28;
    Chord chord = (b ? kB : kA)[inSection % 4];
    Drums(s, bar, Instrument::Kick, b ? "x..x..x...x.x..." : "x...x...x...x.x.");
    Drums(s, bar, Instrument::Hat, "xoxoxoxoxoxoxoxo", 0.8f);
    BassLine(s, bar, chord, "r.rrr.rrr.rro.rr", Instrument::Bass);
    if (intro) continue;
    Drums(s, bar, Instrument::Snare, bar == s.bars - 1 ? "....x...x.xxxxxx" : "....x.......x...");
    Drums(s, bar, Instrument::OpenHat, "..x.......x.....", 0.5f);
    if (b) Arpeggio(s, bar, chord, "xxxxxxxxxxxxxxxx", 2, 0.7f);
    if (bar >= 44) PadChord(s, bar, chord, 0.7f);
    if (inSection % 4 == 0) lead.Phrase((b ? 0x5b0 : 0x5a0) + static_cast<uint32_t>(inSection / 4 % 3));
    lead.Bar(s, bar, chord, (b ? kRunB : kRunA)[inSection % 4], Instrument::Lead);
  }
  return s;
}

struct Piece {
  std::string_view name;
  Score (*compose)();
};

constexpr Piece kPieces[] = {
    {SoundLibrary::kMenuMusic, MenuPiece},
    {SoundLibrary::kNormalBattleMusic, NormalPiece},
    {SoundLibrary::kEndlessBattleMusic, EndlessPiece},
};

constexpr std::array<std::string_view, 3> kNames = {kPieces[0].name, kPieces[1].name, kPieces[2].name};

}  // namespace

std::span<const std::string_view> MusicNames() { return kNames; }

Score MusicScore(std::string_view name) {
  for (const Piece& p : kPieces)
    if (p.name == name) return p.compose();
  return {};
}

}  // namespace ng::scenes::sounds
