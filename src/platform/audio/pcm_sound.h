// Sampled sound in memory: 16-bit signed PCM, interleaved frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ng {

struct PcmSound {
  int sampleRate = 44100;
  int channels = 1;  // 1 mono, 2 stereo (left, right)
  std::vector<int16_t> samples;

  size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  // The whole sound as the bytes of a RIFF WAVE file.
  std::string ToWav() const;
};

}  // namespace ng
