// Writes the game's sounds as generated WAV files (16-bit mono, canonical 44-byte header) into the
// given folder: the intro jingle, the chime played when sound is switched on and the crowd loop of
// the live match. Usage: make_sounds <sounds folder>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/wav_file.h"
#include "platform/files.h"

namespace {

constexpr int rate = 22050;
constexpr double pi = 3.14159265358979323846;

// Notes one after another, each a sine with a quick attack and an exponential decay.
std::vector<double> notes(const std::vector<double>& frequencies, double note_seconds) {
  auto length = static_cast<size_t>(note_seconds * rate);
  std::vector<double> samples;
  for (double frequency : frequencies) {
    for (size_t i = 0; i < length; ++i) {
      double t = static_cast<double>(i) / rate;
      double envelope = std::min(1.0, t * 200.0) * std::exp(-4.0 * t);
      samples.push_back(0.5 * envelope * std::sin(2.0 * pi * frequency * t));
    }
  }
  return samples;
}

// A crowd's murmur: smoothed noise whose loudness swells once over the loop, so the loop's end
// meets its start.
std::vector<double> crowd(double seconds) {
  auto length = static_cast<size_t>(seconds * rate);
  std::vector<double> samples(length);
  uint32_t seed = 20010102u;
  double smooth = 0.0;
  for (size_t i = 0; i < length; ++i) {
    seed = seed * 1664525u + 1013904223u;
    double noise = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    smooth += 0.15 * (noise - smooth);
    double swell = 0.75 + 0.25 * std::sin(2.0 * pi * static_cast<double>(i) / static_cast<double>(length));
    samples[i] = 0.6 * swell * smooth;
  }
  return samples;
}

bool write_wav(const std::string& path, const std::vector<double>& samples) {
  std::vector<uint8_t> bytes(WAV_HEADER_SIZE);
  wav_encode_header(1, rate, 16, static_cast<uint32_t>(samples.size() * 2), bytes.data());
  for (double sample : samples) {
    auto value = static_cast<int16_t>(std::lround(std::max(-1.0, std::min(1.0, sample)) * 32767.0));
    bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
  }
  return platform::write_file_atomically(path, bytes.data(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds <sounds folder>\n");
    return 2;
  }
  std::string folder = argv[1];
  if (!platform::make_folders(folder)) {
    std::fprintf(stderr, "make_sounds: cannot make %s\n", folder.c_str());
    return 1;
  }
  const std::vector<std::pair<const char*, std::vector<double>>> sounds = {
      {"intro1.wav", notes({523.25, 659.25, 783.99, 1046.5}, 0.4)},
      {"intro2.wav", notes({783.99, 1046.5}, 0.3)},
      {"fxloop2.wav", crowd(2.0)},
  };
  for (const auto& [name, samples] : sounds) {
    if (!write_wav(folder + "/" + name, samples)) {
      std::fprintf(stderr, "make_sounds: cannot write %s\n", name);
      return 1;
    }
  }
  return 0;
}
