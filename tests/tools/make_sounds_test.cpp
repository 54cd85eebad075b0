// The sound maker writes canonical WAV files the game plays, the crowd loop among them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/sound.h"
#include "platform/audio.h"
#include "tests/support/test_env.h"

namespace {

// The generated sounds are canonical WAV files the game plays: each loads, and the crowd loop
// keeps going while the others (the commentary's whistle and roar among them) end.
TEST(MakeSounds, WritesSoundsTheGamePlays) {
  test::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  test::TempFolder folder;
  ASSERT_EQ(test::run_program(KZ_BINARY_DIR "/tools/make_sounds", {folder.file("sounds")}, {}), 0);
  platform::audio_hold_for_test(true);
  {
    SOUND_MANAGER sounds;
    ASSERT_EQ(sounds.ready, 1);
    struct Sound {
      const char* name;
      bool loops;
      uint8_t slot;
    } played[] = {{"intro1.wav", false, SOUND_NO_SLOT}, {"intro2.wav", false, SOUND_NO_SLOT},
                  {"fxloop2.wav", true, SOUND_NO_SLOT},  {"whistle.wav", false, SOUND_NO_SLOT},
                  {"roar.wav", false, SOUND_NO_SLOT}};
    for (Sound& s : played) {
      std::string path = folder.file("sounds/") + s.name;
      s.slot = sounds.play(SOUND_PAN_CENTRE, path.c_str(), s.loops);
      EXPECT_NE(s.slot, SOUND_NO_SLOT) << s.name;
    }
    platform::audio_mix_for_test(44100 * 3);
    for (const Sound& s : played) EXPECT_EQ(sounds.is_playing(s.slot), s.loops ? 1 : 0) << s.name;
  }
  platform::audio_hold_for_test(false);
}

}  // namespace
