// The options object and game.cfg: the first start, the file written whole and read back after a
// restart, damaged and out-of-range files, the command-line switches, the setters, the working
// copy, a failed write and the sound option.
#include "code/game/config.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/club/cash.h"
#include "code/game/hooks.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/langlib.h"
#include "framework/message_box.h"
#include "framework/sound.h"
#include "platform/files.h"
#include "tests/support/graphics_env.h"
#include "tests/support/language_fixture.h"
#include "tests/support/test_env.h"

namespace {

// The folders of an options object made in the test: its own preferences and language database,
// the sample fonts and sounds, no pictures.
class OptionsEnv {
 public:
  explicit OptionsEnv(const std::string& switches = "-nosound")
      : data_("KZ3_DATA", folder_.path().c_str()),
        prefs_("KZ3_PREFS", folder_.path().c_str()),
        pictures_("KZ3_PICTURES", folder_.file("no pictures").c_str()),
        fonts_("VQ_DATA", test::sample_data_folder().c_str()),
        sounds_("KZ3_SOUNDS", (std::string(KZ_GAME_DIR) + "/sounds").c_str()),
        keyboard_("LC_ALL", "en_GB") {
    test::write_language_database_file(folder_.file("language.ldb"), test::all_languages_source);
    command_line = switches;
    game_hooks_reset();
    test::take_message_boxes();
  }
  ~OptionsEnv() {
    command_line.clear();
    cash_set_currency(0);  // the display currency is the program's: later tests show pounds
  }
  std::string cfg() const { return folder_.file("game.cfg"); }
  const std::string& path() const { return folder_.path(); }

 private:
  test::TempFolder folder_;
  test::ScopedEnv data_, prefs_, pictures_, fonts_, sounds_, keyboard_;
};

uint32_t word_at(const std::string& bytes, size_t offset) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes.at(offset + i));
  return value;
}

// A game.cfg image: magic, flags, language, currency, days, folder, font index and name.
std::string cfg_image(uint32_t flags, int32_t language, int8_t currency, int16_t days,
                      const std::string& folder, int32_t font, const std::string& font_name) {
  std::string bytes(game_cfg_size, '\0');
  auto put = [&bytes](size_t offset, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
  };
  put(0, game_cfg_magic, 4);
  put(4, flags, 4);
  put(8, static_cast<uint32_t>(language), 4);
  put(12, static_cast<uint8_t>(currency), 1);
  put(13, static_cast<uint16_t>(days), 2);
  bytes.replace(15, folder.size(), folder);
  put(275, static_cast<uint32_t>(font), 4);
  bytes.replace(279, font_name.size(), font_name);
  return bytes;
}

std::string futuristic() {
  char name[256];
  return lang_format(name, "Futuristic<%s - COMMENT - fonts>", "");
}

TEST(GameConfig, FirstStartThenTheOptionsSurviveARestart) {
  OptionsEnv env;
  {
    GAME_CONFIG options;
    ASSERT_EQ(options.started, 1);
    EXPECT_EQ(options.cfg_loaded, 0);
    EXPECT_EQ(options.language, LANGUAGE_ENGLISH);
    EXPECT_EQ(options.auto_save_days, 30);
    EXPECT_EQ(options.font_index(), -2);
    EXPECT_NE(options.flags & option_sound_off, 0u);  // "-nosound"
    // The language's own currency is shown from the first start.
    EXPECT_EQ(game_hooks.cash_current_currency(), 0);
    EXPECT_FALSE(platform::path_exists(env.cfg()));
    ASSERT_TRUE(options.set_option(option_auto_save_every));
    ASSERT_TRUE(options.set_option(option_wages_yearly));
    ASSERT_TRUE(options.set_option(option_windowed));
    ASSERT_TRUE(options.set_auto_save_days(45));
    ASSERT_TRUE(options.set_currency(9));
    options.set_font(-2);
    std::snprintf(options.save_name, sizeof(options.save_name), "league");
    EXPECT_EQ(options.apply_changes(), 1);
    EXPECT_EQ(options.cfg_loaded, 1);
    EXPECT_FALSE(graphics_is_full_screen());
    EXPECT_EQ(game_hooks.cash_current_currency(), 9);
    std::string bytes = test::read_file(env.cfg());
    ASSERT_EQ(bytes.size(), 535u);
    EXPECT_EQ(word_at(bytes, 0), game_cfg_magic);
    EXPECT_EQ(word_at(bytes, 4), options.flags);
    EXPECT_EQ(word_at(bytes, 8), 0u);
    EXPECT_EQ(bytes[12], 9);
    EXPECT_EQ(static_cast<uint8_t>(bytes[13]) | static_cast<uint8_t>(bytes[14]) << 8, 45);
    std::string folder = options.save_folder;
    EXPECT_EQ(bytes.substr(15, folder.size()), folder);
    // Unused bytes of the texts are zero; the save name is not stored.
    EXPECT_EQ(bytes.substr(15 + folder.size(), 260 - folder.size()), std::string(260 - folder.size(), '\0'));
    EXPECT_EQ(static_cast<int32_t>(word_at(bytes, 275)), -2);
    EXPECT_EQ(bytes.substr(279).c_str(), futuristic());
    EXPECT_EQ(bytes.substr(279 + futuristic().size()), std::string(256 - futuristic().size(), '\0'));
    EXPECT_EQ(bytes.find("league"), std::string::npos);
  }
  EXPECT_FALSE(graphics_ready());
  GAME_CONFIG again;
  EXPECT_EQ(again.cfg_loaded, 1);
  EXPECT_NE(again.flags & option_auto_save_every, 0u);
  EXPECT_NE(again.flags & option_wages_yearly, 0u);
  EXPECT_NE(again.flags & option_windowed, 0u);
  EXPECT_EQ(again.auto_save_days, 45);
  EXPECT_EQ(again.currency, 9);
  EXPECT_EQ(game_hooks.cash_current_currency(), 9);
  EXPECT_FALSE(graphics_is_full_screen());
  EXPECT_STREQ(again.save_name, "");
  EXPECT_TRUE(test::take_message_boxes().empty());
}

// What a file holds that is short, foreign or out of range: the fields read so far are kept, a
// short or foreign file is deleted, a value outside its range keeps the default.
TEST(GameConfig, DamagedAndOutOfRangeFiles) {
  const uint32_t windowed = game_option_defaults ^ option_full_screen ^ option_windowed;
  const std::string good = cfg_image(windowed, 0, 3, 60, "", -2, futuristic());
  struct CASE {
    const char* name;
    std::string bytes;
    bool kept;
    int loaded;
    bool windowed;
    int currency;
    int days;
  } cases[] = {
      {"whole", good, true, 1, true, 3, 60},
      {"magic and flags only", good.substr(0, 8), false, 0, true, 0, 30},
      {"cut in the folder", good.substr(0, 100), false, 0, true, 3, 60},
      {"cut in the font name", cfg_image(windowed, 0, 3, 60, "", 77, futuristic()).substr(0, 290), false, 0,
       true, 3, 60},
      {"wrong magic", "XXXX" + good.substr(4), false, 0, false, 0, 30},
      {"empty", "", false, 0, false, 0, 30},
      {"currency 30", cfg_image(windowed, 0, 30, 60, "", -2, futuristic()), true, 1, true, 0, 60},
      {"negative currency", cfg_image(windowed, 0, -1, 60, "", -2, futuristic()), true, 1, true, 0, 60},
      {"three days", cfg_image(windowed, 0, 3, 3, "", -2, futuristic()), true, 1, true, 3, 30},
      {"a year and a day", cfg_image(windowed, 0, 3, 366, "", -2, futuristic()), true, 1, true, 3, 30},
      {"both screen modes", cfg_image(game_option_defaults | option_windowed, 0, 3, 60, "", -2, futuristic()),
       true, 1, false, 3, 60},
      {"no screen mode", cfg_image(game_option_defaults ^ option_full_screen, 0, 3, 60, "", -2, futuristic()),
       true, 1, false, 3, 60},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    OptionsEnv env;
    test::write_file(env.cfg(), c.bytes);
    GAME_CONFIG options;
    EXPECT_EQ(platform::path_exists(env.cfg()), c.kept);
    EXPECT_EQ(options.cfg_loaded, c.loaded);
    EXPECT_EQ((options.flags & option_windowed) != 0, c.windowed);
    EXPECT_EQ(graphics_is_full_screen() == 0, c.windowed);
    EXPECT_EQ(game_hooks.cash_current_currency(), c.currency);
    EXPECT_EQ(options.auto_save_days, c.days);
    // Every radio group holds exactly one choice.
    for (uint32_t bit = 1; bit != 0; bit <<= 1) {
      uint32_t group = GAME_CONFIG::option_group(bit);
      if (group) {
        EXPECT_EQ(__builtin_popcount(options.flags & group), 1) << std::hex << group;
      }
    }
    EXPECT_EQ(options.flags & 0x98000000u, 0u);
    EXPECT_EQ(options.font_index(), -2) << "a font set is taken only with its whole name";
  }
}

// The folder and the font name must still hold: a folder that no longer exists and a font name
// that no longer names its font set fall back to the defaults; texts without a terminator are cut.
TEST(GameConfig, StoredFolderAndFontAreChecked) {
  OptionsEnv env;
  std::string folder = env.path() + "/saves/";
  ASSERT_TRUE(platform::make_folder(env.path() + "/saves"));
  struct CASE {
    std::string folder;
    int32_t font;
    std::string font_name;
    std::string expected_folder_start;
    int32_t expected_font;
  } cases[] = {
      {folder, -2, futuristic(), folder, -2},
      {env.path() + "/gone/", -2, futuristic(), "", -2},
      {folder, -1, futuristic(), folder, -2},      // the name of another set
      {folder, 77, "", folder, -2},                // no such font file
      {std::string(260, 'x'), -2, std::string(256, 'y'), "", -2},
  };
  for (const CASE& c : cases) {
    test::write_file(env.cfg(), cfg_image(game_option_defaults ^ option_full_screen ^ option_windowed, 0, 0,
                                          30, c.folder, c.font, c.font_name));
    GAME_CONFIG options;
    EXPECT_EQ(options.cfg_loaded, 1);
    EXPECT_EQ(options.font_index(), c.expected_font);
    if (!c.expected_folder_start.empty()) {
      EXPECT_STREQ(options.save_folder, c.expected_folder_start.c_str());
    } else {
      EXPECT_NE(std::string(options.save_folder), c.folder);
    }
    EXPECT_LT(std::strlen(options.font_name), 256u);
  }
}

TEST(GameConfig, CommandLineSwitchesHoldUntilTheNextApply) {
  OptionsEnv env("-nosound -windowed -defaultfont");
  test::write_file(env.cfg(), cfg_image(game_option_defaults, 0, 0, 30, "", -2, futuristic()));
  GAME_CONFIG options;
  EXPECT_FALSE(graphics_is_full_screen());
  EXPECT_EQ(options.flags & (option_full_screen | option_windowed), static_cast<uint32_t>(option_windowed));
  // The file still says full screen until the options are applied.
  EXPECT_EQ(word_at(test::read_file(env.cfg()), 4) & option_windowed, 0u);
  ASSERT_EQ(options.apply_changes(), 1);
  EXPECT_NE(word_at(test::read_file(env.cfg()), 4) & option_windowed, 0u);
}

TEST(GameConfig, SettersRefuseWhatIsNoChoice) {
  OptionsEnv env;
  GAME_CONFIG options;
  const uint32_t before = options.flags;
  struct CASE {
    const char* name;
    int result;
    const char* line;
  } cases[] = {
      {"option 0x8000000", options.set_option(0x8000000), "game_config.cpp 505"},
      {"option 0", options.set_option(0), "game_config.cpp 505"},
      {"option of two bits", options.set_option(0x3), "game_config.cpp 505"},
      {"language 11", options.set_language(11), "game_config.cpp 525"},
      {"currency 25", options.set_currency(25), "game_config.cpp 557"},
      {"currency -1", options.set_currency(-1), "game_config.cpp 557"},
      {"6 days", options.set_auto_save_days(6), "game_config.cpp 619"},
      {"366 days", options.set_auto_save_days(366), "game_config.cpp 619"},
  };
  std::vector<std::string> boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].result, 0) << cases[i].name;
    EXPECT_NE(boxes[i].find(cases[i].line), std::string::npos) << cases[i].name << ": " << boxes[i];
  }
  EXPECT_EQ(options.flags, before);
  EXPECT_EQ(options.auto_save_days, 30);
  // The edges are accepted; a language switches the currency to its own.
  EXPECT_EQ(options.set_auto_save_days(7) + options.set_auto_save_days(365) + options.set_currency(24), 3);
  EXPECT_EQ(options.set_language(LANGUAGE_FRENCH), 1);
  EXPECT_EQ(current_language(), LANGUAGE_FRENCH);
  EXPECT_EQ(options.currency, 9);
}

TEST(GameConfig, AWorkingCopyAppliesThroughTheLiveObject) {
  OptionsEnv env;
  GAME_CONFIG live;
  {
    GAME_CONFIG copy(&live);
    EXPECT_EQ(copy.source, &live);
    EXPECT_EQ(copy.flags, live.flags);
    EXPECT_STREQ(copy.save_folder, live.save_folder);
    copy.set_option(option_backgrounds_off);
    copy.set_currency(20);
    EXPECT_EQ(live.currency, 0);
    EXPECT_EQ(copy.apply_changes(), 1);
  }
  // The copy is gone; the live object keeps what it applied, the graphics stay up.
  EXPECT_NE(live.flags & option_backgrounds_off, 0u);
  EXPECT_EQ(live.currency, 20);
  EXPECT_TRUE(graphics_ready());
  EXPECT_EQ(test::read_file(env.cfg())[12], 20);
}

TEST(GameConfig, AFailedWriteIsReportedAndKeepsTheOldFile) {
  OptionsEnv env;
  GAME_CONFIG options;
  ASSERT_EQ(options.apply_changes(), 1);
  std::string before = test::read_file(env.cfg());
  options.cfg_loaded = 0;
  options.set_currency(5);
  // The preferences folder now lies under a plain file: nothing can be written there.
  test::write_file(env.path() + "/plain", "x");
  test::ScopedEnv prefs("KZ3_PREFS", (env.path() + "/plain/sub").c_str());
  test::take_message_boxes();
  EXPECT_EQ(options.apply_changes(), 0);
  EXPECT_EQ(options.cfg_loaded, 0);
  std::vector<std::string> boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("game_config.cpp 777"), std::string::npos);
  EXPECT_EQ(test::read_file(env.cfg()), before);
}

// Sound on from the settings starts the sound and plays the chime; applied, it starts silently.
TEST(GameConfig, TheSoundOptionActsAtOnce) {
  OptionsEnv env;
  GAME_CONFIG options;
  ASSERT_EQ(sound_manager, nullptr);
  ASSERT_TRUE(options.set_option(option_sound_on));
  ASSERT_NE(sound_manager, nullptr);
  EXPECT_EQ(sound_manager->is_playing(0), 1);
  ASSERT_TRUE(options.set_option(option_sound_off));
  EXPECT_EQ(sound_manager, nullptr);
  options.flags = (options.flags & ~static_cast<uint32_t>(option_sound_off)) | option_sound_on;
  ASSERT_EQ(options.apply_changes(), 1);
  ASSERT_NE(sound_manager, nullptr);
  EXPECT_EQ(sound_manager->is_playing(0), 0);
}

}  // namespace
