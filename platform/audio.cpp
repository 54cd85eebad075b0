// Sound output over SDL: the buffers converted to stereo frames at their own rate, mixed with
// their gains on the output's thread, and changed only under the device lock.
#include "platform/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace platform {

struct AudioBuffer {
  AudioFormat format;
  std::vector<uint8_t> bytes;   // as filled by the caller
  std::vector<int16_t> frames;  // left and right samples at the buffer's own rate
  uint64_t position = 0;        // frames, 32.32 fixed point
  uint64_t step = 0;            // buffer frames per output frame, 32.32 fixed point
  bool playing = false;
  bool looping = false;
  int32_t pan = 0;
  int32_t attenuation = 0;
  float left_gain = 1.0f;
  float right_gain = 1.0f;
};

namespace {

constexpr int output_rate = 44100;
constexpr int chunk_frames = 512;
constexpr uint32_t largest_buffer = 0x0FFFFFFF;  // bytes

SDL_AudioDeviceID device = 0;
bool held = false;
// Every live buffer; the output's thread reads this list under the device lock.
std::vector<AudioBuffer*> live_buffers;

// Hundredths of a decibel as a factor: -10000 is 1/100,000, 0 is 1.
float gain_of(int32_t hundredths) {
  return static_cast<float>(std::pow(10.0, static_cast<double>(hundredths) / 2000.0));
}

void update_gains(AudioBuffer* buffer) {
  float volume = gain_of(buffer->attenuation);
  buffer->left_gain = volume * (buffer->pan > 0 ? gain_of(-buffer->pan) : 1.0f);
  buffer->right_gain = volume * (buffer->pan < 0 ? gain_of(buffer->pan) : 1.0f);
}

// Runs the change with the output's thread kept out of the buffers.
template <typename CHANGE>
void locked(CHANGE change) {
  if (device) SDL_LockAudioDevice(device);
  change();
  if (device) SDL_UnlockAudioDevice(device);
}

// Adds one buffer's next frames to the sums; a buffer played once stops at its end.
void mix_buffer(AudioBuffer* buffer, int32_t* sums, int frames) {
  uint64_t count = buffer->frames.size() / 2;
  if (count == 0) {
    buffer->playing = false;
    return;
  }
  for (int i = 0; i < frames; ++i) {
    uint64_t index = buffer->position >> 32;
    if (index >= count) {
      if (!buffer->looping) {
        buffer->playing = false;
        return;
      }
      buffer->position %= count << 32;
      index = buffer->position >> 32;
    }
    sums[2 * i] += static_cast<int32_t>(buffer->frames[2 * index] * buffer->left_gain);
    sums[2 * i + 1] += static_cast<int32_t>(buffer->frames[2 * index + 1] * buffer->right_gain);
    buffer->position += buffer->step;
  }
}

void mix(int16_t* out, int frames) {
  while (frames > 0) {
    int count = std::min(frames, chunk_frames);
    int32_t sums[2 * chunk_frames] = {};
    for (AudioBuffer* buffer : live_buffers) {
      if (buffer->playing) mix_buffer(buffer, sums, count);
    }
    for (int i = 0; i < 2 * count; ++i) {
      out[i] = static_cast<int16_t>(std::clamp(sums[i], -32768, 32767));
    }
    out += 2 * count;
    frames -= count;
  }
}

void output_callback(void*, Uint8* stream, int length) {
  mix(reinterpret_cast<int16_t*>(stream), length / 4);
}

bool format_playable(const AudioFormat& format) {
  return format.format_tag == 1 && (format.channels == 1 || format.channels == 2) &&
         (format.bits_per_sample == 8 || format.bits_per_sample == 16) &&
         format.block_align == format.channels * format.bits_per_sample / 8 &&
         format.samples_per_second >= 1000 && format.samples_per_second <= 192000;
}

int16_t sample_at(const uint8_t* bytes, int bits) {
  if (bits == 8) return static_cast<int16_t>((bytes[0] - 128) << 8);
  return static_cast<int16_t>(bytes[0] | bytes[1] << 8);
}

}  // namespace

bool audio_open() {
  if (device) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = output_rate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = output_callback;
  device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (!device) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(device, held ? 1 : 0);
  return true;
}

void audio_close() {
  if (!device) return;
  SDL_CloseAudioDevice(device);
  device = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool audio_is_open() { return device != 0; }

AudioBuffer* audio_buffer_create(const AudioFormat& format, uint32_t size) {
  if (!format_playable(format) || size < format.block_align || size > largest_buffer) {
    return nullptr;
  }
  auto* buffer = new (std::nothrow) AudioBuffer;
  if (!buffer) return nullptr;
  buffer->format = format;
  buffer->bytes.resize(size);
  buffer->step = (static_cast<uint64_t>(format.samples_per_second) << 32) / output_rate;
  locked([&] { live_buffers.push_back(buffer); });
  return buffer;
}

uint8_t* audio_buffer_bytes(AudioBuffer* buffer) { return buffer ? buffer->bytes.data() : nullptr; }

bool audio_buffer_commit(AudioBuffer* buffer) {
  if (!buffer) return false;
  const AudioFormat& format = buffer->format;
  size_t count = buffer->bytes.size() / format.block_align;
  int sample_bytes = format.bits_per_sample / 8;
  std::vector<int16_t> frames(count * 2);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* frame = buffer->bytes.data() + i * format.block_align;
    frames[2 * i] = sample_at(frame, format.bits_per_sample);
    frames[2 * i + 1] =
        format.channels == 2 ? sample_at(frame + sample_bytes, format.bits_per_sample) : frames[2 * i];
  }
  locked([&] {
    buffer->frames.swap(frames);
    buffer->position = 0;
  });
  std::vector<uint8_t>().swap(buffer->bytes);
  return true;
}

void audio_buffer_release(AudioBuffer* buffer) {
  if (!buffer) return;
  locked([&] { live_buffers.erase(std::remove(live_buffers.begin(), live_buffers.end(), buffer),
                                  live_buffers.end()); });
  delete buffer;
}

void audio_buffer_play(AudioBuffer* buffer, bool loop) {
  if (!buffer) return;
  locked([&] {
    buffer->position = 0;
    buffer->looping = loop;
    buffer->playing = true;
  });
}

void audio_buffer_stop(AudioBuffer* buffer) {
  if (!buffer) return;
  locked([&] {
    buffer->playing = false;
    buffer->position = 0;
  });
}

void audio_buffer_set_pan(AudioBuffer* buffer, int32_t pan) {
  if (!buffer) return;
  locked([&] {
    buffer->pan = std::clamp(pan, -10000, 10000);
    update_gains(buffer);
  });
}

void audio_buffer_set_volume(AudioBuffer* buffer, int32_t attenuation) {
  if (!buffer) return;
  locked([&] {
    buffer->attenuation = std::clamp(attenuation, -10000, 0);
    update_gains(buffer);
  });
}

bool audio_buffer_is_playing(AudioBuffer* buffer) {
  if (!buffer) return false;
  bool playing = false;
  locked([&] { playing = buffer->playing; });
  return playing;
}

void audio_hold_for_test(bool hold) {
  held = hold;
  if (device) SDL_PauseAudioDevice(device, held ? 1 : 0);
}

std::vector<int16_t> audio_mix_for_test(int frames) {
  std::vector<int16_t> out(static_cast<size_t>(std::max(frames, 0)) * 2);
  locked([&] { mix(out.data(), frames); });
  return out;
}

}  // namespace platform
