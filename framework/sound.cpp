// The sound manager: WAV files loaded whole into their slots, played once or looping with a pan
// and volume, stopped, and the first finished slot found.
#include "framework/sound.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "framework/wav_file.h"
#include "platform/audio.h"

SOUND_MANAGER* sound_manager = nullptr;

namespace {

bool valid_slot(int slot) { return slot >= 0 && slot < SOUND_SLOTS; }

constexpr int32_t pan_of_kind[] = {-5000, 5000, 0};

struct FILE_CLOSER {
  void operator()(FILE* file) const { std::fclose(file); }
};

// The sample bytes after the header that the file really holds.
long bytes_after_header(FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  long length = std::ftell(file);
  if (std::fseek(file, WAV_HEADER_SIZE, SEEK_SET) != 0) return -1;
  return length - WAV_HEADER_SIZE;
}

}  // namespace

SOUND_MANAGER::SOUND_MANAGER() {
  output_ = platform::audio_open();
  ready = output_ ? 1 : 0;
}

SOUND_MANAGER::~SOUND_MANAGER() {
  if (!output_) return;
  stop_all();
  platform::audio_close();
}

uint8_t SOUND_MANAGER::play(uint8_t pan, const char* wav_path, bool loop) {
  if (!output_ || !wav_path) return SOUND_NO_SLOT;
  int slot = 0;
  while (slot < SOUND_SLOTS && buffers_[slot]) ++slot;
  if (slot == SOUND_SLOTS || pan > SOUND_PAN_CENTRE) return SOUND_NO_SLOT;
  if (!load_wav(slot, wav_path)) return SOUND_NO_SLOT;
  platform::audio_buffer_set_pan(buffers_[slot], pan_of_kind[pan]);
  platform::audio_buffer_set_volume(buffers_[slot], 0);
  platform::audio_buffer_play(buffers_[slot], loop);
  return static_cast<uint8_t>(slot);
}

int SOUND_MANAGER::load_wav(int slot, const char* wav_path) {
  if (!output_ || !valid_slot(slot) || !wav_path) return 0;
  std::unique_ptr<FILE, FILE_CLOSER> file(std::fopen(wav_path, "rb"));
  if (!file) return 0;
  uint8_t bytes[WAV_HEADER_SIZE];
  if (std::fread(bytes, 1, WAV_HEADER_SIZE, file.get()) != WAV_HEADER_SIZE) return 0;
  WAV_HEADER header = wav_decode_header(bytes);
  if (std::memcmp(header.riff, "RIFF", 4) != 0 || std::memcmp(header.wave, "WAVE", 4) != 0 ||
      std::memcmp(header.format_chunk, "fmt", 3) != 0) {
    return 0;
  }
  long held = bytes_after_header(file.get());
  if (held < 0 || header.data_size > static_cast<unsigned long>(held)) return 0;
  platform::AudioFormat format;
  format.format_tag = header.format_tag;
  format.channels = header.channels > 1 ? 2 : 1;
  format.samples_per_second = header.samples_per_second;
  format.block_align = header.block_align;
  format.bytes_per_second = header.block_align * header.samples_per_second;
  format.bits_per_sample = header.bits_per_sample;
  platform::AudioBuffer* buffer = platform::audio_buffer_create(format, header.data_size);
  if (!buffer) return 0;
  if (std::fread(platform::audio_buffer_bytes(buffer), 1, header.data_size, file.get()) !=
          header.data_size ||
      !platform::audio_buffer_commit(buffer)) {
    platform::audio_buffer_release(buffer);
    return 0;
  }
  if (buffers_[slot]) platform::audio_buffer_release(buffers_[slot]);
  buffers_[slot] = buffer;
  return 1;
}

void SOUND_MANAGER::stop(int slot) {
  if (!output_ || !valid_slot(slot) || !buffers_[slot]) return;
  platform::audio_buffer_stop(buffers_[slot]);
  platform::audio_buffer_release(buffers_[slot]);
  buffers_[slot] = nullptr;
}

void SOUND_MANAGER::stop_all() {
  for (int slot = 0; slot < SOUND_SLOTS; ++slot) stop(slot);
}

int SOUND_MANAGER::is_playing(int slot) {
  if (!output_ || !valid_slot(slot) || !buffers_[slot]) return 0;
  return platform::audio_buffer_is_playing(buffers_[slot]) ? 1 : 0;
}

void SOUND_MANAGER::set_volume(int slot, int volume) {
  if (!output_ || !valid_slot(slot) || !buffers_[slot] || volume < 0 || volume > 100) return;
  platform::audio_buffer_set_volume(buffers_[slot], volume * 100 - 10000);
}

uint8_t SOUND_MANAGER::first_finished() {
  if (!output_) return 0;
  for (int slot = 0; slot < SOUND_SLOTS; ++slot) {
    if (buffers_[slot] && !platform::audio_buffer_is_playing(buffers_[slot])) {
      return static_cast<uint8_t>(slot);
    }
  }
  return SOUND_NO_SLOT;
}
