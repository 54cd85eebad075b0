// Dates as text: every format in English, translated formats and names, short buffers reported
// and left untouched, and names with their grammar forms.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/date.h"
#include "framework/lang_format.h"
#include "framework/langlib.h"
#include "tests/support/language_fixture.h"

namespace {

using FORMAT = int (DATE::*)(char*, uint16_t, uint8_t) const;

struct DateCase {
  const char* name;
  FORMAT format;
  const char* without_time;
  const char* with_time;  // slot 0
};

// 10 February 1972, a Thursday.
const DateCase english_cases[] = {
    {"numeric_long", &DATE::format_numeric_long, "10.02.1972", "10.02.1972 AM"},
    {"numeric", &DATE::format_numeric, "10.2.72", "10.2.72 AM"},
    {"weekday_numeric", &DATE::format_weekday_numeric, "Thursday\n10.2.72", "Thursday\n10.2.72 AM"},
    {"short_with_weekday", &DATE::format_short_with_weekday, "Thu 10th Feb 1972",
     "Thu 10th Feb 1972 AM"},
    {"short", &DATE::format_short, "10th Feb 1972", "10th Feb 1972 AM"},
    {"short_weekday_day_month", &DATE::format_short_weekday_day_month, "Thu 10th Feb",
     "Thu 10th Feb AM"},
    {"long_with_weekday", &DATE::format_long_with_weekday, "Thursday 10th February 1972",
     "Thursday 10th February 1972 (Morning)"},
    {"long_weekday_day_month", &DATE::format_long_weekday_day_month, "Thursday 10th February",
     "Thursday 10th February (Morning)"},
    {"long", &DATE::format_long, "10th February 1972", "10th February 1972 (Morning)"},
};

TEST(DateText, EveryFormatInEnglish) {
  test::ScopedLanguage english(LANGUAGE_ENGLISH);
  DATE date;
  char out[100];
  for (const DateCase& c : english_cases) {
    EXPECT_EQ((date.*c.format)(out, sizeof(out), 0), 1) << c.name;
    EXPECT_STREQ(out, c.with_time) << c.name;
    for (uint8_t no_time : {3, 255}) {
      EXPECT_EQ((date.*c.format)(out, sizeof(out), no_time), 1) << c.name;
      EXPECT_STREQ(out, c.without_time) << c.name;
    }
  }
  DATE evening = DATE::from_day_month_year(1, 11, 2001);  // Saturday 1 December 2001
  evening.format_long_with_weekday(out, sizeof(out), 2);
  EXPECT_STREQ(out, "Saturday 1st December 2001 (Evening)");
  evening.format_short(out, sizeof(out), 1);
  EXPECT_STREQ(out, "1st Dec 2001 PM");
}

TEST(DateText, TranslatedFormatsAndNames) {
  test::ScopedLanguage languages(
      LANGUAGE_FRENCH,
      "languages en fr it sv de\n"
      "key <%s - day e.g. Saturday>{} <%s - day of month e.g. 10th> <%s - month e.g. February> "
      "<%d - year e.g. 1972>\n"
      "fr {upper}^0 ^1 ^2 ^3\n"
      "it ^0 ^1 ^2 ^3\n"
      "key Tuesday\n"
      "fr mardi\n"
      "key Thursday\n"
      "fr jeudi\n"
      "it gioved\xEC\n"  // giovedì\n
      "key February\n"
      "fr f\xE9vrier\n"  // février\n
      "it febbraio\n"
      "key AM<%s - COMMENT - morning>\n"
      "sv fm\n");
  DATE date;
  DATE first = DATE::from_day_month_year(1, 1, 1972);
  char out[100];
  date.format_long_with_weekday(out, sizeof(out), 255);
  EXPECT_STREQ(out, "Jeudi 10 f\xE9vrier 1972");  // février
  first.format_long_with_weekday(out, sizeof(out), 255);
  EXPECT_STREQ(out, "Mardi 1er f\xE9vrier 1972");  // février
  ASSERT_EQ(load_language(LANGUAGE_ITALIAN, 0), 1);
  first.format_long(out, sizeof(out), 255);
  EXPECT_STREQ(out, "1 febbraio 1972");
  ASSERT_EQ(load_language(LANGUAGE_SWEDISH, 0), 1);
  date.format_numeric(out, sizeof(out), 255);
  EXPECT_STREQ(out, "72-02-10");
  date.format_numeric(out, sizeof(out), 0);
  EXPECT_STREQ(out, "72-02-10 fm");
}

TEST(DateText, ShortBuffersAreReportedAndLeftUntouched) {
  test::ScopedLanguage english(LANGUAGE_ENGLISH);
  struct Case {
    FORMAT format;
    uint16_t minimum;
    int no_buffer_line;
    int short_line;
  };
  const Case cases[] = {
      {&DATE::format_numeric_long, 9, 248, 255},
      {&DATE::format_numeric, 9, 306, 313},
      {&DATE::format_weekday_numeric, 18, 385, 392},
      {&DATE::format_short_with_weekday, 18, 447, 454},
      {&DATE::format_short, 18, 507, 514},
      {&DATE::format_short_weekday_day_month, 18, 564, 571},
      {&DATE::format_long_with_weekday, 50, 624, 631},
      {&DATE::format_long_weekday_day_month, 50, 687, 694},
      {&DATE::format_long, 50, 749, 756},
  };
  DATE date;
  for (const Case& c : cases) {
    char out[60];
    std::memset(out, 'x', sizeof(out));
    test::take_message_boxes();
    EXPECT_EQ((date.*c.format)(out, static_cast<uint16_t>(c.minimum - 1), 0), 0);
    EXPECT_EQ(out[0], 'x');
    EXPECT_EQ((date.*c.format)(nullptr, 100, 0), 0);
    auto boxes = test::take_message_boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("Date.cpp " + std::to_string(c.short_line)), std::string::npos);
    EXPECT_NE(boxes[1].find("Date.cpp " + std::to_string(c.no_buffer_line)), std::string::npos);
    EXPECT_EQ((date.*c.format)(out, c.minimum, 255), 1);
  }
}

TEST(DateText, NamesAndGrammarForms) {
  test::ScopedLanguage languages(LANGUAGE_ENGLISH, test::all_languages_source);
  EXPECT_STREQ(date_weekday_name(6), "Sunday");
  EXPECT_STREQ(date_weekday_name(7), "");
  EXPECT_STREQ(date_weekday_name(-1), "");
  EXPECT_STREQ(date_month_name(4), "May");
  EXPECT_STREQ(date_month_name(12), "");
  EXPECT_STREQ(date_short_month_name(11), "Dec");
  EXPECT_STREQ(date_short_weekday_name(0), "Mon");
  EXPECT_STREQ(date_time_of_day_text(1, 1), "Afternoon");
  EXPECT_STREQ(date_time_of_day_text(2, 0), "evening");
  EXPECT_STREQ(date_time_of_day_text(255, 1), "");
  struct Form {
    int language;
    uint8_t slot;
    int form;
  };
  for (Form f : {Form{LANGUAGE_PORTUGUESE, 0, 1}, Form{LANGUAGE_GERMAN, 2, 1},
                 Form{LANGUAGE_SPANISH, 1, 2}, Form{LANGUAGE_ITALIAN, 1, 1},
                 Form{LANGUAGE_ITALIAN, 2, 3}, Form{LANGUAGE_ITALIAN, 255, 0},
                 Form{LANGUAGE_FRENCH, 0, 0}}) {
    ASSERT_EQ(load_language(f.language, 0), 1);
    EXPECT_EQ(date_time_of_day_form(f.slot), f.form) << f.language << " " << int{f.slot};
  }
  EXPECT_EQ(date_weekday_form(LANGUAGE_PORTUGUESE, 5), 0);
  EXPECT_EQ(date_weekday_form(LANGUAGE_PORTUGUESE, 6), 0);
  EXPECT_EQ(date_weekday_form(LANGUAGE_PORTUGUESE, 2), 1);
  EXPECT_EQ(date_weekday_form(LANGUAGE_GERMAN, 6), 1);
  EXPECT_EQ(date_weekday_form(LANGUAGE_SPANISH, 2), 0);
}

}  // namespace
