/*
 * Writes 16-bit samples out as a WAVE file held in a string: a 44-byte header whose sizes follow
 * from the sample count, then the samples low byte first.
 */
#include "platform/audio/pcm_sound.h"

namespace ng {
namespace {

// WAVE fields are little-endian whatever the machine.
void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string PcmSound::ToWav() const {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  const uint32_t blockAlign = static_cast<uint32_t>(channels) * 2;
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // This size leaves out the 8 bytes of the tag and of itself, hence 36 of the 44.
  PutLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);  // format chunk size
  PutLe(out, 1, 2);   // integer PCM
  PutLe(out, static_cast<uint32_t>(channels), 2);
  PutLe(out, static_cast<uint32_t>(sampleRate), 4);
  PutLe(out, static_cast<uint32_t>(sampleRate) * blockAlign, 4);
  PutLe(out, blockAlign, 2);
  PutLe(out, 16, 2);  // bits per sample
  out += "data";
  PutLe(out, dataBytes, 4);
  size_t header = out.size();
  out.resize(header + dataBytes);
  char* data = out.data() + header;
  for (size_t i = 0; i < samples.size(); ++i) {
    // Unsigned, so the shift below brings in no sign bits: -2 becomes 0xfffe, stored as fe ff.
    auto value = static_cast<uint16_t>(samples[i]);
    data[2 * i] = static_cast<char>(value & 0xff);
    data[2 * i + 1] = static_cast<char>(value >> 8);
  }
  return out;
}

}  // namespace ng
