// Text helpers: comparison without accents and case, character case, ordinals by language, number
// words, and splitting at the middle blank.
#include "framework/utils_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/lang_format.h"
#include "framework/langlib.h"
#include "tests/support/language_fixture.h"

namespace {

TEST(TextHelpers, CompareWithoutAccentsAndCase) {
  test::ScopedLanguage languages(LANGUAGE_ENGLISH, test::all_languages_source);
  struct Case {
    const char* a;
    const char* b;
    int respect_case;
    int max_length;
    int expected;
  };
  const Case cases[] = {
      {"M\xFCller", "muller", 0, 0, 0},    {"Smith", "smith", 1, 0, -1}, {"Ann", "Anna", 0, 0, -1},  // Müller
      {"Ann", "Anna", 0, 3, 0},         {"Anna", "Ann", 0, 0, 1},     {"\xC6ro", "aero", 0, 0, 1},  // Æro
      {"\xD8ster", "oster", 0, 0, 0},      {"Stra\xDF" "e", "STRASSE", 0, 0, -1}, {"a\tb", "a b", 0, 0, 0},  // Øster Straße
      {"\xFF", "Y", 0, 0, 0},              {nullptr, "a", 0, 0, -1},     {nullptr, nullptr, 0, 0, 0},  // ÿ
      {"a", nullptr, 0, 0, 1},          {"Zo\xEB", "zoe", 0, 0, 0},      {"\xC9", "\xE9", 1, 0, -1},  // Zoë É é
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utils_compare_text(c.a, c.b, c.respect_case, c.max_length), c.expected)
        << (c.a ? c.a : "null") << " / " << (c.b ? c.b : "null");
  }
  ASSERT_EQ(load_language(LANGUAGE_SWEDISH, 0), 1);
  EXPECT_EQ(utils_compare_text("M\xFCller", "muller", 0, 0), 1);  // Müller
  EXPECT_EQ(utils_compare_text("\xC5re", "\xE5re", 0, 0), 0);  // Åre åre
}

TEST(TextHelpers, CharacterCase) {
  EXPECT_EQ(utils_upper_char('a'), 'A');
  EXPECT_EQ(utils_upper_char(0xE9), 0xC9);  // é
  EXPECT_EQ(utils_lower_char(0xC9), 0xE9);
  EXPECT_EQ(utils_upper_char(0xDF), 0xDF);  // ß
  EXPECT_EQ(utils_upper_char(0xFF), 160);   // ÿ
  EXPECT_EQ(utils_lower_char(160), 0xFF);
  EXPECT_EQ(utils_upper_char(0x9A), 0x8A);  // š
  EXPECT_EQ(utils_upper_char(0xF7), 0xF7);  // ÷
  EXPECT_EQ(utils_upper_char(0xFE), 0xFE);  // þ
  EXPECT_EQ(utils_upper_char(9), 9);
  EXPECT_EQ(utils_unaccented_char(0xA2), 'c');  // ¢
}

TEST(TextHelpers, OrdinalsByLanguage) {
  test::ScopedLanguage languages(LANGUAGE_ENGLISH, test::all_languages_source);
  struct Case {
    int language;
    uint32_t number;
    uint8_t form;
    const char* expected;
  };
  const Case cases[] = {
      {LANGUAGE_ENGLISH, 1, 0, "1st"},     {LANGUAGE_ENGLISH, 2, 0, "2nd"},
      {LANGUAGE_ENGLISH, 3, 0, "3rd"},     {LANGUAGE_ENGLISH, 4, 0, "4th"},
      {LANGUAGE_ENGLISH, 11, 0, "11th"},   {LANGUAGE_ENGLISH, 12, 0, "12th"},
      {LANGUAGE_ENGLISH, 13, 0, "13th"},   {LANGUAGE_ENGLISH, 21, 0, "21st"},
      {LANGUAGE_ENGLISH, 101, 0, "101st"}, {LANGUAGE_ENGLISH, 111, 0, "111th"},
      {LANGUAGE_FRENCH, 1, 1, "1er"},      {LANGUAGE_FRENCH, 2, 1, "2"},
      {LANGUAGE_FRENCH, 1, 2, "1\xE8re"},     {LANGUAGE_FRENCH, 5, 2, "5\xE8me"},  // 1ère 5ème
      {LANGUAGE_FRENCH, 1, 0, "1er"},      {LANGUAGE_FRENCH, 3, 0, "3\xE8me"},  // 3ème
      {LANGUAGE_ITALIAN, 1, 1, "1"},       {LANGUAGE_PORTUGUESE, 2, 1, "2"},
      {LANGUAGE_DUTCH, 3, 1, "3"},         {LANGUAGE_SWEDISH, 3, 3, "3"},
      {LANGUAGE_SWEDISH, 3, 1, "3rd"},     {LANGUAGE_ITALIAN, 2, 0, "2nd"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(load_language(c.language, 0), 1);
    EXPECT_STREQ(utils_ordinal_text(c.number, c.form), c.expected)
        << c.language << " " << c.number << " " << int{c.form};
  }
  test::take_message_boxes();
  EXPECT_STREQ(utils_ordinal_text(0, 0), "");
  auto boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("utils.cpp 966"), std::string::npos);
}

TEST(TextHelpers, NumberWords) {
  test::ScopedLanguage english(LANGUAGE_ENGLISH);
  char out[50];
  EXPECT_EQ(utils_number_words(7, out, 50, 1), 1);
  EXPECT_STREQ(out, "seven");
  EXPECT_EQ(utils_number_words(7, out, 50, 0), 1);
  EXPECT_STREQ(out, "Seven");
  EXPECT_EQ(utils_number_words(20, out, 50, 0), 1);
  EXPECT_STREQ(out, "Twenty");
  EXPECT_EQ(utils_number_words(21, out, 50, 1), 1);
  EXPECT_STREQ(out, "21");
  test::take_message_boxes();
  EXPECT_EQ(utils_number_words(7, nullptr, 50, 1), 0);
  EXPECT_EQ(utils_number_words(7, out, 49, 1), 0);
  auto boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[0].find("utils.cpp 1115"), std::string::npos);
  EXPECT_NE(boxes[1].find("utils.cpp 1122"), std::string::npos);
}

TEST(TextHelpers, SplitAtMiddleSpace) {
  struct Case {
    const char* text;
    int left;
    int right;
    int result;
    const char* expected;
  };
  const Case cases[] = {
      {"aaaaa b cccccccc d eeee f", 1, 1, 1, "aaaaa b cccccccc\nd eeee f"},  // blanks 7, 16, 18
      {"aaaaaa bbbbbbbb ccccc ddd", 1, 1, 1, "aaaaaa bbbbbbbb\nccccc ddd"},  // blanks 6, 15, 21
      {"aaaaaa bbbbbbbb ccccc ddd", 1, 0, 1, "aaaaaa\nbbbbbbbb ccccc ddd"},
      {"ab cd", 1, 1, 1, "ab\ncd"},
      {"abc def", 1, 1, 1, "abc\ndef"},
      {"abcd ef", 1, 1, 1, "abcd\nef"},
      {"ab c de", 1, 1, 1, "ab\nc de"},  // blanks 2 and 4, equally far from 3: the left one wins
      {"noblanks", 1, 1, 0, "noblanks"},
      {" abc", 1, 1, 0, " abc"},  // the first character is never chosen
      {"", 1, 1, 0, ""},
  };
  for (const Case& c : cases) {
    char text[40];
    std::strcpy(text, c.text);
    EXPECT_EQ(utils_split_at_middle_space(text, c.left, c.right), c.result) << c.text;
    EXPECT_STREQ(text, c.expected) << c.text;
  }
  EXPECT_EQ(utils_split_at_middle_space(nullptr, 1, 1), 0);
}

}  // namespace
