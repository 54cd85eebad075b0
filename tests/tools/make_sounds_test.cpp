#include <gtest/gtest.h>

#include "framework/sound.h"
#include "platform/audio.h"
#include "tests/support/test_env.h"

namespace {

// The generated sounds are canonical WAV files the game plays: each loads, and the crowd loop
// keeps going while the others end.
TEST(MakeSounds, WritesSoundsTheGamePlays) {
  test::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  test::TempFolder folder;
  ASSERT_EQ(test::run_program(KZ_BINARY_DIR "/tools/make_sounds", {folder.file("sounds")}, {}), 0);
  platform::audio_hold_for_test(true);
  {
    SOUND_MANAGER sounds;
    ASSERT_EQ(sounds.ready, 1);
    for (const char* name : {"intro1.wav", "intro2.wav", "fxloop2.wav"}) {
      std::string path = folder.file("sounds/") + name;
      EXPECT_NE(sounds.play(SOUND_PAN_CENTRE, path.c_str(), std::string(name) == "fxloop2.wav"),
                SOUND_NO_SLOT)
          << name;
    }
    platform::audio_mix_for_test(44100 * 3);
    EXPECT_EQ(sounds.is_playing(0), 0);
    EXPECT_EQ(sounds.is_playing(1), 0);
    EXPECT_EQ(sounds.is_playing(2), 1);
  }
  platform::audio_hold_for_test(false);
}

}  // namespace
