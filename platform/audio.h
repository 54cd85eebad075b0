#pragma once
// Sound output of the platform layer: one output device on which any number of sound buffers are
// mixed, each with its own pan, volume, looping and play status. Buffers hold 8- or 16-bit PCM,
// mono or stereo, at any rate; they are filled with the raw sample bytes and then committed.
// Pan and volume are given in hundredths of a decibel, as the game's sound code counts them.
#include <cstdint>
#include <vector>

namespace platform {

struct AudioFormat {
  uint16_t format_tag = 1;  // 1 = PCM, the only kind played
  uint16_t channels = 1;    // 1 or 2
  uint32_t samples_per_second = 22050;
  uint32_t bytes_per_second = 44100;
  uint16_t block_align = 2;
  uint16_t bits_per_sample = 16;  // 8 (unsigned) or 16 (signed)
};

struct AudioBuffer;

// Opens the system's default sound output (SDL's driver choice; SDL_AUDIODRIVER=dummy gives a
// silent one). True when it is open (also when it already was); false when there is none.
bool audio_open();
// Closes the output; buffers stay valid but are no longer heard.
void audio_close();
bool audio_is_open();

// A buffer for `size` bytes of samples in the format; null when the format cannot be played.
AudioBuffer* audio_buffer_create(const AudioFormat& format, uint32_t size);
// The buffer's bytes, to be filled before the commit.
uint8_t* audio_buffer_bytes(AudioBuffer* buffer);
// Takes the filled bytes in; false when they cannot be used (the buffer then stays silent).
bool audio_buffer_commit(AudioBuffer* buffer);
// Stops and frees the buffer.
void audio_buffer_release(AudioBuffer* buffer);
// Plays from the start, once or looping.
void audio_buffer_play(AudioBuffer* buffer, bool loop);
// Stops and moves back to the start.
void audio_buffer_stop(AudioBuffer* buffer);
// -10000 (only left) to 10000 (only right): the other side is lowered by that much.
void audio_buffer_set_pan(AudioBuffer* buffer, int32_t pan);
// -10000 (silence) to 0 (full volume).
void audio_buffer_set_volume(AudioBuffer* buffer, int32_t attenuation);
bool audio_buffer_is_playing(AudioBuffer* buffer);

// For tests: while held, the open output never mixes by itself and time passes only through
// audio_mix_for_test, which mixes that many output frames (44,100 a second) on the calling thread
// and returns them as left and right samples.
void audio_hold_for_test(bool hold);
std::vector<int16_t> audio_mix_for_test(int frames);

}  // namespace platform
