// The language database: swapped files, lookups, language choice and availability, the keyboard
// layout, progress, damaged files and failed set-ups, and translations that do not fit.
#include "framework/langlib.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/lang_format.h"
#include "platform/keyboard.h"
#include "tests/support/language_fixture.h"

namespace {

const char* const french_source =
    "languages en fr de\n"
    "key <%s - winner> beat <%s - loser>\n"
    "fr ^1 battu par ^0\n"
    "de ^0 schl\xE4gt ^1\n"  // schlägt
    "key {}<%s - Team Name>{} qualify for playoffs\n"
    "fr ^0 se qualifie\n"
    "key Line one\\nline two\n"
    "fr Ligne un\\nligne deux\n";

std::vector<int32_t> order_of(const LANGUAGE_ENTRY& entry) {
  return std::vector<int32_t>(entry.order, entry.order + LANGUAGE_ORDER_COUNT);
}

struct Loaded {
  std::string text;
  std::vector<int32_t> order;
};

Loaded load_first_template(bool swapped) {
  test::ScopedLanguage french(LANGUAGE_FRENCH, french_source, swapped);
  LANGUAGE_ENTRY entry;
  int32_t index = -1;
  EXPECT_EQ(lang_lookup(entry, "<%s - winner> beat <%s - loser>", &index), 1);
  EXPECT_EQ(index, 1);  // the keys sort byte by byte: "<%s-TeamName..." comes first
  EXPECT_EQ(entry.conversions, "%s~%s");
  return {entry.text, order_of(entry)};
}

TEST(LanguageDatabase, SwappedFileLoadsLikeItsNativeTwin) {
  Loaded native = load_first_template(false);
  Loaded swapped = load_first_template(true);
  EXPECT_EQ(native.text, "\x08 battu par \x08");
  EXPECT_EQ(native.order, (std::vector<int32_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(swapped.text, native.text);
  EXPECT_EQ(swapped.order, native.order);
}

TEST(LanguageDatabase, LookupIgnoresBlanksAndBracesButNotCase) {
  test::ScopedLanguage french(LANGUAGE_FRENCH, french_source);
  LANGUAGE_ENTRY entry;
  EXPECT_EQ(lang_lookup(entry, "<%s - Team Name>   qualify for   playoffs", nullptr), 1);
  EXPECT_EQ(entry.text, "\x08 se qualifie");
  EXPECT_EQ(lang_lookup(entry, "Line one\nline two", nullptr), 1);
  EXPECT_EQ(entry.text, "Ligne un\\nligne deux");
  EXPECT_EQ(lang_lookup(entry, "line one\nline two", nullptr), 0);
  EXPECT_EQ(entry.text, "Ligne un\\nligne deux");  // left as it was
}

TEST(LanguageDatabase, LanguageChoiceAndAvailability) {
  test::ScopedLanguage french(LANGUAGE_FRENCH, french_source);
  EXPECT_EQ(current_language(), LANGUAGE_FRENCH);
  EXPECT_EQ(lang_is_available(LANGUAGE_GERMAN), 1);
  EXPECT_EQ(lang_is_available(LANGUAGE_SWEDISH), 0);
  // A language the file lacks: its first language (English) instead, with no table.
  EXPECT_EQ(load_language(LANGUAGE_SWEDISH, 0), 1);
  EXPECT_EQ(current_language(), LANGUAGE_ENGLISH);
  EXPECT_STREQ(lang_last_error(), "Requested language not found in database");
  LANGUAGE_ENTRY entry;
  EXPECT_EQ(lang_lookup(entry, "Line one\nline two", nullptr), 0);
}

TEST(LanguageDatabase, VersionTwoNeverOffersEnglish) {
  test::ScopedLanguage file(LANGUAGE_GERMAN, "version 2\nlanguages en us de fr\n");
  EXPECT_EQ(lang_is_available(LANGUAGE_ENGLISH), 0);
  EXPECT_EQ(lang_is_available(LANGUAGE_US_ENGLISH), 0);
  EXPECT_EQ(load_language(LANGUAGE_ENGLISH, 0), 1);
  EXPECT_EQ(current_language(), LANGUAGE_GERMAN);  // the first language offered
}

TEST(LanguageDatabase, KeyboardLayoutChoosesTheLanguage) {
  struct Case {
    uint16_t layout;
    int language;
  };
  for (Case c : {Case{0x0809, LANGUAGE_ENGLISH}, Case{0x0409, LANGUAGE_US_ENGLISH},
                 Case{0x040B, LANGUAGE_ENGLISH}, Case{0x0407, LANGUAGE_GERMAN},
                 Case{0x0807, LANGUAGE_GERMAN}, Case{0x0816, LANGUAGE_PORTUGUESE},
                 Case{0x041D, LANGUAGE_SWEDISH}, Case{0x0414, LANGUAGE_NORWEGIAN}}) {
    EXPECT_EQ(language_for_keyboard_layout(c.layout), c.language) << std::hex << c.layout;
  }
  struct Locale {
    const char* name;
    uint16_t layout;
  };
  for (Locale l : {Locale{"en_GB.UTF-8", 0x0809}, Locale{"en_US.UTF-8", 0x0409},
                   Locale{"de_AT", 0x0407}, Locale{"nb_NO.UTF-8", 0x0414}, Locale{"C", 0x0809},
                   Locale{"fi_FI", 0x040B}, Locale{"", 0x0809}}) {
    EXPECT_EQ(platform::language_of_locale(l.name), l.layout) << l.name;
  }
  test::TempFolder folder;
  test::write_language_database_file(folder.file("language.ldb"), french_source);
  test::ScopedEnv keyboard("LC_ALL", "fr_FR.UTF-8");
  EXPECT_EQ(select_language_by_keyboard(folder.file("language.ldb").c_str()), 1);
  EXPECT_EQ(current_language(), LANGUAGE_FRENCH);
  unload_language();
}

TEST(LanguageDatabase, ProgressAdvancesEvery250Entries) {
  std::string source = "languages en fr\n";
  for (int i = 0; i < 501; ++i) source += "key text " + std::to_string(i) + "\nfr texte\n";
  test::ScopedLanguage file(LANGUAGE_ENGLISH, source);
  static std::vector<std::pair<int, int>> calls;
  calls.clear();
  lang_set_progress_display([](const char* caption, int done, int total) {
    EXPECT_STREQ(caption, "Changing Language");
    calls.emplace_back(done, total);
  });
  EXPECT_EQ(load_language(LANGUAGE_FRENCH, 1), 1);
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{0, 501}, {1, 501}, {251, 501}, {501, 501}}));
  calls.clear();
  EXPECT_EQ(load_language(LANGUAGE_FRENCH, 0), 1);
  EXPECT_TRUE(calls.empty());
  lang_set_progress_display(nullptr);
}

TEST(LanguageDatabase, CallsBeforeSetupAreRefused) {
  unload_language();
  test::take_message_boxes();
  EXPECT_EQ(lang_is_available(LANGUAGE_ENGLISH), 0);
  EXPECT_EQ(load_language(LANGUAGE_ENGLISH, 0), 0);
  EXPECT_STREQ(lang_last_error(), "Setup not yet called");
  auto boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[0].find("Langlib.cpp 387"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[1].find("Langlib.cpp 423"), std::string::npos) << boxes[1];
}

// Damaged files: each is refused with the error report, and a failed switch keeps the language
// that was loaded.
TEST(LanguageDatabase, DamagedFilesAreRefusedAndTheLoadedLanguageStays) {
  test::ScopedLanguage french(LANGUAGE_FRENCH, french_source);
  std::string good = test::read_file(french.path());
  const size_t header = 12 + 4 * 3;
  const size_t key_of_entry_0 = header;
  auto patched = [&](size_t offset, const std::string& bytes) {
    std::string file = good;
    file.replace(offset, bytes.size(), bytes);
    return file;
  };
  auto int32 = [](int32_t value) { return std::string(reinterpret_cast<char*>(&value), 4); };
  struct Case {
    const char* what;
    std::string bytes;
    int line;
    const char* error;
  };
  const Case cases[] = {
      {"version 3", patched(0, int32(3)), 456, "File is not a database file"},
      {"truncated in an entry", good.substr(0, good.size() - 700), 456,
       "File is not a database file"},
      {"more entries than the file holds", patched(4, int32(4)), 456,
       "File is not a database file"},
      {"twelve languages", patched(8, int32(12)), 456, "File is not a database file"},
      {"negative entry count", patched(4, int32(-1)), 456, "File is not a database file"},
      {"a language id out of range", patched(20, int32(77)), 456, "File is not a database file"},
      {"an unterminated key", patched(key_of_entry_0, std::string(550, 'k')), 456,
       "File is not a database file"},
      {"empty", std::string(), 456, "File is not a database file"},
  };
  char out[100];
  for (const Case& c : cases) {
    test::write_file(french.path(), c.bytes);
    test::take_message_boxes();
    EXPECT_EQ(load_language(LANGUAGE_GERMAN, 0), 0) << c.what;
    EXPECT_STREQ(lang_last_error(), c.error) << c.what;
    auto boxes = test::take_message_boxes();
    ASSERT_EQ(boxes.size(), 1u) << c.what;
    EXPECT_NE(boxes[0].find("Langlib.cpp " + std::to_string(c.line)), std::string::npos)
        << c.what << ": " << boxes[0];
    EXPECT_EQ(current_language(), LANGUAGE_FRENCH) << c.what;
    EXPECT_STREQ(lang_format(out, "<%s - winner> beat <%s - loser>", "A", "B"), "B battu par A");
  }
  std::remove(french.path().c_str());
  EXPECT_EQ(load_language(LANGUAGE_GERMAN, 0), 0);
  EXPECT_STREQ(lang_last_error(), "Unable to open database file");
  EXPECT_EQ(current_language(), LANGUAGE_FRENCH);
  test::take_message_boxes();
}

TEST(LanguageDatabase, FailedSetupLeavesNoLanguage) {
  test::TempFolder folder;
  test::take_message_boxes();
  EXPECT_EQ(select_language_by_keyboard(folder.file("missing.ldb").c_str()), 0);
  EXPECT_EQ(current_language(), LANGUAGE_NONE);
  char out[50];
  EXPECT_STREQ(lang_format(out, "{an}<%s - nationality> side", 0, "English"), "English side");
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

// Entries whose translation does not fit their template are kept in English.
TEST(LanguageDatabase, TranslationsThatDoNotFitTheirTemplateAreNotUsed) {
  test::ScopedLanguage french(LANGUAGE_ENGLISH, french_source);
  std::string file = test::read_file(french.path());
  const size_t entry_0 = 12 + 4 * 3;
  const size_t entry_size = 580 + 2 * 590;
  // Entry 0 claims the conversions %d~%s; entry 1's first marker names placeholder 5.
  file.replace(entry_0 + 550, 6, "%d~%s\0", 6);
  int32_t bad_order = 5;
  file.replace(entry_0 + entry_size + 580 + 550, 4, reinterpret_cast<char*>(&bad_order), 4);
  test::write_file(french.path(), file);
  ASSERT_EQ(load_language(LANGUAGE_FRENCH, 0), 1);
  char out[100];
  EXPECT_STREQ(lang_format(out, "<%s - winner> beat <%s - loser>", "A", "B"), "A beat B");
  EXPECT_STREQ(lang_format(out, "{}<%s - Team Name>{} qualify for playoffs", 0, 0, "A"),
               "A qualify for playoffs");
}

}  // namespace
