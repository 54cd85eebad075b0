// Writes the game's sounds as generated WAV files (16-bit mono, canonical 44-byte header) into the
// given folder: the intro jingle, the chime played when sound is switched on, the crowd loop of
// the live match and the two sounds the commentary names (the referee's whistle and the crowd's
// roar at a goal). Usage: make_sounds <sounds folder>
#include <algorithm>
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

// The next value of a small fixed noise sequence, in -1..1.
double next_noise(uint32_t& seed) {
  seed = seed * 1664525u + 1013904223u;
  return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
}

// Smoothed noise (`smoothing` 0..1: the larger, the brighter) with a loudness for each sample
// (its index and the sound's length).
template <typename LOUDNESS>
std::vector<double> shaped_noise(double seconds, uint32_t seed, double smoothing, LOUDNESS loudness) {
  auto length = static_cast<size_t>(seconds * rate);
  std::vector<double> samples(length);
  double smooth = 0.0;
  for (size_t i = 0; i < length; ++i) {
    smooth += smoothing * (next_noise(seed) - smooth);
    samples[i] = loudness(i, length) * smooth;
  }
  return samples;
}

// A crowd's murmur: noise whose loudness swells once over the loop, so the loop's end meets its
// start.
std::vector<double> crowd(double seconds) {
  return shaped_noise(seconds, 20010102u, 0.15, [](size_t i, size_t length) {
    double swell = 0.75 + 0.25 * std::sin(2.0 * pi * static_cast<double>(i) / static_cast<double>(length));
    return 0.6 * swell;
  });
}

// A crowd's roar: noise that rises quickly to its peak and dies away.
std::vector<double> roar(double seconds) {
  return shaped_noise(seconds, 20020530u, 0.3, [seconds](size_t i, size_t) {
    double t = static_cast<double>(i) / rate;
    return 0.9 * std::min(1.0, t * 4.0) * std::exp(-1.2 * t) * std::min(1.0, (seconds - t) * 10.0);
  });
}

// A referee's pea whistle: a high tone that warbles quickly, with a short attack and release.
std::vector<double> whistle(double seconds) {
  auto length = static_cast<size_t>(seconds * rate);
  std::vector<double> samples(length);
  double phase = 0.0;
  for (size_t i = 0; i < length; ++i) {
    double t = static_cast<double>(i) / rate;
    double frequency = 2900.0 + 180.0 * std::sin(2.0 * pi * 28.0 * t);
    phase += 2.0 * pi * frequency / rate;
    double envelope = std::min({1.0, t * 60.0, (seconds - t) * 30.0});
    double warble = 0.8 + 0.2 * std::sin(2.0 * pi * 28.0 * t);
    samples[i] = 0.45 * envelope * warble * std::sin(phase);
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
      {"whistle.wav", whistle(0.7)},
      {"roar.wav", roar(2.5)},
  };
  for (const auto& [name, samples] : sounds) {
    if (!write_wav(folder + "/" + name, samples)) {
      std::fprintf(stderr, "make_sounds: cannot write %s\n", name);
      return 1;
    }
  }
  return 0;
}
