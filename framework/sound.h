#pragma once
// The game's sounds: up to ten at once, each loaded whole from a WAV file into a slot of its own,
// played once or looping, panned left, right or centre, with a volume from 0 to 100. There is one
// instance, in `sound_manager`, which is null while sound is off; the options create and destroy
// it. A sound keeps its slot after it ends until it is stopped (the screen loop releases finished
// sounds one per pass).
#include <cstdint>

namespace platform {
struct AudioBuffer;
}

constexpr int SOUND_SLOTS = 10;
// A slot result meaning that no slot was used.
constexpr uint8_t SOUND_NO_SLOT = 255;

// Pan kinds.
constexpr uint8_t SOUND_PAN_LEFT = 0;
constexpr uint8_t SOUND_PAN_RIGHT = 1;
constexpr uint8_t SOUND_PAN_CENTRE = 2;

class SOUND_MANAGER {
 public:
  // Opens the sound output; `ready` tells whether it started.
  SOUND_MANAGER();
  // Stops every sound and closes the output.
  ~SOUND_MANAGER();
  SOUND_MANAGER(const SOUND_MANAGER&) = delete;
  SOUND_MANAGER& operator=(const SOUND_MANAGER&) = delete;

  // Loads the WAV file into the lowest free slot and plays it from its start at full volume;
  // the slot, or SOUND_NO_SLOT when there is no output, no free slot, a bad pan kind or file.
  uint8_t play(uint8_t pan, const char* wav_path, bool loop);
  // Stops and releases that slot's sound, or every slot's.
  void stop(int slot);
  void stop_all();
  // 1 while that slot's sound plays (once or looping), else 0.
  int is_playing(int slot);
  // 100 full volume, 0 silence; other values are ignored.
  void set_volume(int slot, int volume);
  // The lowest slot whose sound has stopped playing, SOUND_NO_SLOT when none, 0 without output.
  uint8_t first_finished();
  // Loads the WAV file into a new buffer in the slot: 1 on success, else 0 (the slot stays free).
  // Only the canonical 44-byte header is read; a file holding less data than its header claims is
  // refused.
  int load_wav(int slot, const char* wav_path);

  int32_t ready = 0;

 private:
  platform::AudioBuffer* buffers_[SOUND_SLOTS] = {};
  bool output_ = false;
};

extern SOUND_MANAGER* sound_manager;
