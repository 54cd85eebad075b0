// The events file reader: file choice by language, the flags and variants as read, the clamps,
// the error boxes and the fatal cases, on small files made here.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/match/match_events.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/shared_text.h"
#include "tests/code/match/event_fixture.h"
#include "tests/support/language_fixture.h"
#include "tests/support/test_env.h"

namespace {

struct FatalEnd {};
[[noreturn]] void throw_fatal() { throw FatalEnd{}; }

const MATCH_EVENT_TYPE& type_of(int number) { return match_event_types[number]; }

// The eight flags of an event type in the order of its "=" line.
std::vector<int> flags_of(const MATCH_EVENT_TYPE& type) {
  return {type.priority,     type.sound_only,     type.follow_on,     type.highlight,
          type.record_count, type.sound_position, type.sound_channel, type.clear};
}

class EventConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MATCH_EVENT_HANDLER::free_config();
    message_box_log().clear();
    set_fatal_exit_handler(throw_fatal);
  }
  void TearDown() override {
    set_fatal_exit_handler(nullptr);
    MATCH_EVENT_HANDLER::free_config();
    command_line.clear();
  }
  // Reads the text as the English file; true when the reading ended fatally.
  bool read(const std::string& text) {
    try {
      test::load_events(text);
    } catch (const FatalEnd&) {
      return true;
    }
    return false;
  }
  // The whole fixture file with the text put before it (events read later may override).
  static std::string with_all(const std::string& text) { return test::events_file() + text; }
  size_t boxes() const { return message_box_log().size(); }
};

TEST_F(EventConfigTest, TheFileOfTheLanguageAndTheEnglishFallback) {
  test::TempFolder data;
  test::write_file(data.file("events_eng.cfg"), test::events_file({}, {{8005, "English"}}));
  test::write_file(data.file("events_fra.cfg"), test::events_file({}, {{8005, "Fran\xE7" "ais"}}));  // Français
  test::ScopedEnv key("KZ3_DATA", data.path().c_str());
  struct Case {
    int language;
    const char* text;
  } cases[] = {{LANGUAGE_US_ENGLISH, "English"},
               {LANGUAGE_GERMAN, "English"},  // no events_ger.cfg
               {LANGUAGE_FRENCH, "Fran\xE7" "ais"}};
  for (const Case& c : cases) {
    test::ScopedLanguage language(c.language);
    MATCH_EVENT_HANDLER::read_config();
    EXPECT_STREQ(type_of(5).variants[0].game_text, c.text) << c.language;
    EXPECT_STREQ(match_events_file_name(c.language),
                 c.language == LANGUAGE_FRENCH ? "events_fra.cfg"
                 : c.language == LANGUAGE_GERMAN ? "events_ger.cfg"
                                                 : "events_eng.cfg");
  }
  EXPECT_EQ(boxes(), 0u);
}

TEST_F(EventConfigTest, OneLoadPerLanguageAndASwitchReloads) {
  test::TempFolder data;
  test::ScopedEnv key("KZ3_DATA", data.path().c_str());
  test::write_file(data.file("events_eng.cfg"), test::events_file({}, {{8005, "first"}}));
  test::ScopedLanguage english(LANGUAGE_ENGLISH);
  MATCH_EVENT_HANDLER::read_config();
  test::write_file(data.file("events_eng.cfg"), test::events_file({}, {{8005, "second"}}));
  MATCH_EVENT_HANDLER handler(0);  // constructing reads only when nothing is loaded
  EXPECT_STREQ(type_of(5).variants[0].game_text, "first");
  {
    test::ScopedLanguage french(LANGUAGE_FRENCH);
    MATCH_EVENT_HANDLER::read_config();
    EXPECT_STREQ(type_of(5).variants[0].game_text, "second");
  }
}

TEST_F(EventConfigTest, FlagsVariantsAndClamps) {
  std::string text = with_all(
      "=3, 2,1,1,1,15,2,1,1\n"
      ">1,2000,\nGone<P1>\nRr one\n"
      ">2,1500,  cheer.wav\nGtwo\nRr two\n"
      ">4,900\nGfour\nRr four\n"
      "=4,1,0,0,0,-3,0,0,0\n>1,700,\nGx\nRx\n"
      // A short line goes on on the next one; text after the ninth number is a comment.
      "=6, 1, 0, 1\n 0, 2, 1, 0, 0 trailing words\n>1,100,\nGy\nRy\n");
  ASSERT_FALSE(read(text));
  const MATCH_EVENT_TYPE& three = type_of(3);
  EXPECT_EQ(flags_of(three), (std::vector<int>{2, 1, 1, 1, 11, 2, 1, 1}));  // 15 records cut to 11
  // The fixture's own variant of event 3 came first: rarity 1 like the first one here.
  ASSERT_EQ(three.variant_count, 4);
  EXPECT_EQ(three.variants[1].weight, 40);
  EXPECT_EQ(three.variants[2].weight, 20);
  EXPECT_EQ(three.variants[3].weight, 10);
  EXPECT_EQ(three.weight_total, 40 + 40 + 20 + 10);
  EXPECT_EQ(three.variants[1].display_time, 2000);
  EXPECT_STREQ(three.variants[2].sound, "cheer.wav");
  EXPECT_STREQ(three.variants[3].sound, "");  // the display time ended the line
  EXPECT_STREQ(three.variants[1].game_text, "one<P1>");
  EXPECT_STREQ(three.variants[1].report_text, "r one");
  EXPECT_EQ(type_of(4).record_count, 0);
  EXPECT_EQ(flags_of(type_of(6)), (std::vector<int>{1, 0, 1, 0, 2, 1, 0, 0}));
  EXPECT_EQ(boxes(), 0u);
}

TEST_F(EventConfigTest, RaritiesOfOneEventGiveWeightsByTheLargest) {
  std::string text;
  for (int number = 0; number < MATCH_EVENT_TYPES; ++number)
    text += "=" + std::to_string(number) + ",0,0,0,0,0,0,0,0\n>1,1,\nGg\nRr\n";
  text += "=9,0,0,0,0,0,0,0,0\n>2,1,\nGg\n>4,1,\nGg\n";
  ASSERT_FALSE(read(text));
  const MATCH_EVENT_TYPE& nine = type_of(9);
  ASSERT_EQ(nine.variant_count, 3);
  EXPECT_EQ(nine.variants[0].weight, 40);
  EXPECT_EQ(nine.variants[1].weight, 20);
  EXPECT_EQ(nine.variants[2].weight, 10);
  EXPECT_EQ(nine.weight_total, 70);
}

TEST_F(EventConfigTest, AnEventTheFileNeverMentionsGetsTheNoTextVariant) {
  std::string text = test::events_file();
  size_t from = text.find("=17,");
  size_t to = text.find("=18,");
  text.erase(from, to - from);
  ASSERT_FALSE(read(text));
  ASSERT_EQ(boxes(), 1u);
  EXPECT_STREQ(shared_text_buffer, "MATCH_EVENT_HANDLER::read_config() : Event 17 has no text");
  const MATCH_EVENT_TYPE& seventeen = type_of(17);
  EXPECT_EQ(seventeen.variant_count, 1);
  EXPECT_EQ(seventeen.variants, &match_event_no_text_variant);
  EXPECT_STREQ(seventeen.variants[0].game_text, "");
  EXPECT_STREQ(seventeen.variants[0].sound, "");
  EXPECT_EQ(seventeen.variants[0].display_time, 700);
  EXPECT_EQ(seventeen.priority, -1);
}

// A file cut short leaves every later event without text: one box tells how many and the first.
TEST_F(EventConfigTest, AFileCutShortReportsTheEventsWithoutTextOnce) {
  std::string text = test::events_file();
  text.erase(text.find("=40,"));
  ASSERT_FALSE(read(text));
  ASSERT_EQ(boxes(), 1u);
  const std::string box = message_box_log()[0].message;
  const std::string count = std::to_string(MATCH_EVENT_TYPES - 40);
  EXPECT_NE(box.find(count + " events of the match events file have no text, the first of them event 40."),
            std::string::npos)
      << box;
  EXPECT_EQ(type_of(MATCH_EVENT_TYPES - 1).variants, &match_event_no_text_variant);
}

// Reading goes on after these, each with its box.
TEST_F(EventConfigTest, BoxesThatLetReadingGoOn) {
  struct Case {
    const char* lines;
    size_t boxes;
    const char* last_message;
  } cases[] = {
      {"=5,0,0,1,0,0,0,0,0\n>1,1,\nGg\nRr\n", 1,
       "Event ID 5: Has the follow on flag set and it is not a priority event !"},
      {"=5,0,0,0,0,0,0,0,0\n>1,1,\nGa <Q b <Q\nRr\n", 2,
       "Unkown event token \"Q\" in match event config"},
      {"=5,0,0,0,0,0,0,0,0\n>0,1,\nGg\nRr\n", 1,
       "MATCH_EVENT_HANDLER::read_config() : Event 5 has rarity 0 outside 1..3276"},
      {"=5,0,0,0,0,0,0,0,0\n>9999,1,\nGg\nRr\n", 1,
       "MATCH_EVENT_HANDLER::read_config() : Event 5 has rarity 9999 outside 1..3276"},
      {"=5,0,0,0,0,0,0,0,0\n>1,1,../../etc/passwd\nGg\nRr\n", 1,
       "MATCH_EVENT_HANDLER::read_config() : Event 5 names the sound \"../../etc/passwd\" outside "
       "the sounds folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    message_box_log().clear();
    ASSERT_FALSE(read(with_all(c.lines)));
    EXPECT_EQ(boxes(), c.boxes);
    EXPECT_STREQ(shared_text_buffer, c.last_message);
  }
  EXPECT_STREQ(type_of(5).variants[type_of(5).variant_count - 1].sound, "");
  // A text with an unknown token stays as read; every weight fits its 16 bits.
  ASSERT_FALSE(read(with_all("=5,0,0,0,0,0,0,0,0\n>1,1,\nGa <Q\nRr\n>3276,1,\nGg\nRr\n")));
  EXPECT_STREQ(type_of(5).variants[1].game_text, "a <Q");
  EXPECT_EQ(type_of(5).variants[2].weight, 10);
  EXPECT_EQ(type_of(5).variants[0].weight, 32760);
}

TEST_F(EventConfigTest, VerifySoundsReportsEveryMissingSound) {
  test::TempFolder sounds;
  test::write_file(sounds.file("there.wav"), "RIFF");
  test::ScopedEnv key("KZ3_SOUNDS", sounds.path().c_str());
  std::string lines = "=5,0,0,0,0,0,0,0,0\n>1,1,there.wav\nGg\nRr\n>1,1,gone.wav\nGg\nRr\n";
  ASSERT_FALSE(read(with_all(lines)));
  EXPECT_EQ(boxes(), 0u);
  command_line = "-verifysounds";
  ASSERT_FALSE(read(with_all(lines)));
  ASSERT_EQ(boxes(), 1u);
  EXPECT_EQ(message_box_log()[0].message,
            "MATCH_EVENT_HANDLER::read_config() : " + sounds.path() + "/gone.wav not found");
}

TEST_F(EventConfigTest, FatalCases) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;  // "" when only the box is shown
  } cases[] = {
      {"variant line before any event", ">1,1,\nGg\n" + test::events_file(), ""},
      {"text line before any event", "Gg\n" + test::events_file(), ""},
      {"report line before any event", "r text\n" + test::events_file(), ""},
      {"an event without variants before the next", "=3,0,0,0,0,0,0,0,0\n=4,0,0,0,0,0,0,0,0\n>1,1,\nGg\n",
       "MATCH_EVENT_HANDLER::read_config() : Event 3 has no text"},
      {"a variant without game text", "=3,0,0,0,0,0,0,0,0\n>1,1,\nRr\n=4,0,0,0,0,0,0,0,0\n>1,1,\nGg\n",
       "MATCH_EVENT_HANDLER::read_config() : Event 3 does not have game text"},
      {"the last event's variant without game text", test::events_file() + "=9,0,0,0,0,0,0,0,0\n>1,1,\nRr\n",
       "MATCH_EVENT_HANDLER::read_config() : Event 9 does not have game text"},
      {"event number too high", "=677,0,0,0,0,0,0,0,0\n",
       "MATCH_EVENT_HANDLER::read_config() : Invalid event id 677 read from config file"},
      {"negative event number", "=-1,0,0,0,0,0,0,0,0\n",
       "MATCH_EVENT_HANDLER::read_config() : Invalid event id -1 read from config file"},
      {"game text without a variant", "=3,0,0,0,0,0,0,0,0\nGg\n", ""},
      {"a second game text", "=3,0,0,0,0,0,0,0,0\n>1,1,\nGg\ngh\n", ""},
      {"a second report text", "=3,0,0,0,0,0,0,0,0\n>1,1,\nGg\nRr\nrs\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::strcpy(shared_text_buffer, "");
    message_box_log().clear();
    EXPECT_TRUE(read(c.text));
    EXPECT_EQ(boxes(), 1u);
    EXPECT_STREQ(shared_text_buffer, c.message);
  }
  // Neither the language's file nor the English one.
  test::TempFolder empty;
  test::ScopedEnv key("KZ3_DATA", empty.path().c_str());
  MATCH_EVENT_HANDLER::free_config();
  EXPECT_THROW(MATCH_EVENT_HANDLER::read_config(), FatalEnd);
  // A reading that ended fatally is read again in full next time.
  ASSERT_FALSE(read(test::events_file()));
  EXPECT_EQ(type_of(676).variant_count, 1);
}

// The commentary the game ships: it loads without a box (sounds checked too), every event has a
// game and a report text, and the key events of the match record are recorded.
TEST_F(EventConfigTest, TheShippedEnglishFileIsComplete) {
  test::ScopedEnv data("KZ3_DATA", KZ_GAME_DIR "/data");
  test::ScopedEnv sounds("KZ3_SOUNDS", KZ_GAME_DIR "/sounds");
  command_line = "-verifysounds";
  MATCH_EVENT_HANDLER::read_config();
  EXPECT_EQ(boxes(), 0u);
  for (int number = 0; number < MATCH_EVENT_TYPES; ++number) {
    const MATCH_EVENT_TYPE& type = type_of(number);
    ASSERT_NE(type.variants, &match_event_no_text_variant) << number;
    EXPECT_GE(type.priority, 0) << number;
    EXPECT_TRUE(!type.follow_on || type.priority == 1 || type.priority == 2) << number;
    for (int i = 0; i < type.variant_count; ++i) {
      ASSERT_NE(type.variants[i].game_text, nullptr) << number;
      ASSERT_NE(type.variants[i].report_text, nullptr) << number;
      EXPECT_GT(std::strlen(type.variants[i].game_text), 0u) << number;
      EXPECT_GT(std::strlen(type.variants[i].report_text), 0u) << number;
    }
  }
  for (int id : {8140, 8141, 8142, 8143, 8181, 8182, 8183, 8184, 8022, 8023, 8192, 8200, 8211,
                 8212, 8213, 8214, 8215, 8216, 8217, 8218, 8219, 8468})
    EXPECT_GE(match_event_type(id)->record_count, 1) << id;
}

}  // namespace
