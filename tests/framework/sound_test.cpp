// Sounds on a silent output: slots held until stopped, finished sounds found, volume and pan in
// the mix, only whole canonical WAV files played, and nothing without an output.
#include "framework/sound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/wav_file.h"
#include "platform/audio.h"
#include "tests/support/test_env.h"

namespace {

// A WAV file of a constant 16-bit mono level, `milliseconds` long at 22,050 samples a second.
std::string constant_wav(int milliseconds, int16_t level = 10000) {
  uint32_t samples = 22050u * static_cast<uint32_t>(milliseconds) / 1000u;
  std::string bytes(WAV_HEADER_SIZE, '\0');
  wav_encode_header(1, 22050, 16, samples * 2, reinterpret_cast<uint8_t*>(bytes.data()));
  for (uint32_t i = 0; i < samples; ++i) {
    bytes += static_cast<char>(level & 0xFF);
    bytes += static_cast<char>((level >> 8) & 0xFF);
  }
  return bytes;
}

// The silent output of the tests: opened through SDL's dummy driver, mixed only when asked.
class SoundTest : public ::testing::Test {
 protected:
  SoundTest() : driver_("SDL_AUDIODRIVER", "dummy") { platform::audio_hold_for_test(true); }
  ~SoundTest() override { platform::audio_hold_for_test(false); }

  std::string wav(const std::string& name, const std::string& bytes) {
    std::string path = folder_.file(name);
    test::write_file(path, bytes);
    return path;
  }
  // The left and right level after mixing a few frames.
  static std::pair<int, int> levels() {
    std::vector<int16_t> out = platform::audio_mix_for_test(8);
    return {std::abs(out[14]), std::abs(out[15])};
  }

  test::ScopedEnv driver_;
  test::TempFolder folder_;
};

TEST_F(SoundTest, TenSlotsAreHeldUntilStopped) {
  {
    SOUND_MANAGER sounds;
    ASSERT_EQ(sounds.ready, 1);
    EXPECT_TRUE(platform::audio_is_open());
    std::string path = wav("crowd.wav", constant_wav(50));
    for (int i = 0; i < SOUND_SLOTS; ++i) EXPECT_EQ(sounds.play(SOUND_PAN_CENTRE, path.c_str(), i % 2), i);
    EXPECT_EQ(sounds.play(SOUND_PAN_CENTRE, path.c_str(), false), SOUND_NO_SLOT);
    // Finished sounds still hold their slots.
    platform::audio_mix_for_test(44100);
    EXPECT_EQ(sounds.play(SOUND_PAN_CENTRE, path.c_str(), false), SOUND_NO_SLOT);
    sounds.stop(3);
    sounds.stop(-1);
    sounds.stop(SOUND_SLOTS);
    EXPECT_EQ(sounds.play(SOUND_PAN_LEFT, path.c_str(), false), 3);
    sounds.stop_all();
    EXPECT_EQ(sounds.first_finished(), SOUND_NO_SLOT);
    EXPECT_EQ(sounds.play(SOUND_PAN_CENTRE, path.c_str(), false), 0);
  }
  EXPECT_FALSE(platform::audio_is_open());
}

TEST_F(SoundTest, FinishedSoundsAreFoundLowestFirstAndLoopsNever) {
  SOUND_MANAGER sounds;
  std::string shorter = wav("short.wav", constant_wav(10));
  ASSERT_EQ(sounds.play(SOUND_PAN_CENTRE, shorter.c_str(), false), 0);
  ASSERT_EQ(sounds.play(SOUND_PAN_CENTRE, shorter.c_str(), true), 1);
  ASSERT_EQ(sounds.play(SOUND_PAN_CENTRE, shorter.c_str(), false), 2);
  EXPECT_EQ(sounds.first_finished(), SOUND_NO_SLOT);
  EXPECT_EQ(sounds.is_playing(0), 1);
  platform::audio_mix_for_test(4410);  // 100 ms
  EXPECT_EQ(sounds.is_playing(0), 0);
  EXPECT_EQ(sounds.is_playing(1), 1);
  EXPECT_EQ(sounds.first_finished(), 0);
  sounds.stop(0);
  EXPECT_EQ(sounds.first_finished(), 2);
  sounds.stop(2);
  EXPECT_EQ(sounds.first_finished(), SOUND_NO_SLOT);
  EXPECT_EQ(sounds.is_playing(12), 0);
}

TEST_F(SoundTest, VolumeAndPanShapeTheMix) {
  SOUND_MANAGER sounds;
  std::string path = wav("tone.wav", constant_wav(500));
  uint8_t centre = sounds.play(SOUND_PAN_CENTRE, path.c_str(), true);
  ASSERT_EQ(centre, 0);
  EXPECT_EQ(levels(), std::make_pair(10000, 10000));
  sounds.set_volume(centre, 0);
  EXPECT_EQ(levels(), std::make_pair(0, 0));
  sounds.set_volume(centre, 101);  // ignored
  EXPECT_EQ(levels(), std::make_pair(0, 0));
  sounds.set_volume(centre, 100);
  EXPECT_EQ(levels(), std::make_pair(10000, 10000));
  sounds.stop(centre);
  EXPECT_EQ(sounds.play(SOUND_PAN_LEFT, path.c_str(), true), 0);
  auto [left, right] = levels();
  EXPECT_EQ(left, 10000);
  EXPECT_LT(right, 100);  // 50 dB lower
  EXPECT_EQ(sounds.play(3, path.c_str(), true), SOUND_NO_SLOT);
}

TEST_F(SoundTest, OnlyWholeCanonicalWavFilesPlay) {
  std::string good = constant_wav(20);
  auto changed = [&](size_t offset, const std::string& bytes) {
    std::string copy = good;
    copy.replace(offset, bytes.size(), bytes);
    return copy;
  };
  std::string eight_bit_stereo(WAV_HEADER_SIZE, '\0');
  wav_encode_header(2, 11025, 8, 400, reinterpret_cast<uint8_t*>(eight_bit_stereo.data()));
  eight_bit_stereo += std::string(400, '\x90');
  struct Case {
    const char* what;
    std::string bytes;
    bool plays;
  };
  const Case cases[] = {
      {"canonical", good, true},
      {"8-bit stereo", eight_bit_stereo, true},
      {"fourth byte of fmt not checked", changed(15, std::string(1, '\0')), true},
      {"not RIFF", changed(0, "RIFX"), false},
      {"not WAVE", changed(8, "AVI "), false},
      {"another chunk first", changed(12, "LIST"), false},
      {"more data claimed than held", changed(40, "\xFF\xFF\x00\x00"), false},
      {"data cut short", good.substr(0, good.size() - 1), false},
      {"no data", changed(40, std::string(4, '\0')), false},
      {"12-bit samples", changed(34, "\x0C"), false},
      {"compressed", changed(20, "\x02"), false},
      {"header cut", good.substr(0, 30), false},
  };
  SOUND_MANAGER sounds;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path = wav("case.wav", c.bytes);
    uint8_t slot = sounds.play(SOUND_PAN_CENTRE, path.c_str(), false);
    EXPECT_EQ(slot != SOUND_NO_SLOT, c.plays);
    sounds.stop_all();
  }
  EXPECT_EQ(sounds.play(SOUND_PAN_CENTRE, folder_.file("missing.wav").c_str(), false), SOUND_NO_SLOT);
  EXPECT_EQ(sounds.play(SOUND_PAN_CENTRE, nullptr, false), SOUND_NO_SLOT);
}

TEST_F(SoundTest, WithoutAnOutputNothingPlays) {
  test::ScopedEnv no_driver("SDL_AUDIODRIVER", "no-such-driver");
  SOUND_MANAGER sounds;
  EXPECT_EQ(sounds.ready, 0);
  EXPECT_FALSE(platform::audio_is_open());
  std::string path = wav("tone.wav", constant_wav(10));
  EXPECT_EQ(sounds.play(SOUND_PAN_CENTRE, path.c_str(), false), SOUND_NO_SLOT);
  EXPECT_EQ(sounds.load_wav(0, path.c_str()), 0);
  EXPECT_EQ(sounds.first_finished(), 0);
  EXPECT_EQ(sounds.is_playing(0), 0);
}

}  // namespace
