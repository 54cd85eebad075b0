// Round codes: their arithmetic, their names in three forms, and the grammar bytes of the names.
#include "code/comp/round_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/lang_format.h"
#include "framework/language_source.h"
#include "framework/shared_text.h"
#include "tests/support/language_fixture.h"
#include "tests/support/test_env.h"

namespace {

std::string name_of(int16_t code, int8_t form) {
  char text[100];
  return comp_round_name(text, sizeof text, code, form);
}

TEST(RoundCodes, LegBaseAndGroup) {
  struct CASE {
    int16_t code;
    int8_t leg;
    int16_t base;
    int16_t group;
  } const cases[] = {
      {1003, 0, 1003, 1052}, {154, 4, 150, -1},  {150, 0, 150, -1},   {-2, -2, 0, -1},     {0, 0, 0, -1},
      {1020, 0, 1020, 1052}, {1043, 0, 1043, 1052}, {1070, 0, 1070, 1052}, {1147, 0, 1147, 1052},
      {1021, 0, 1021, 10},   {1035, 0, 1035, 20}, {1138, 0, 1138, 20},  {1151, 0, 1151, 30},
      {1036, 0, 1036, 130},  {1092, 0, 1092, 1097}, {1093, 0, 1093, 1098}, {1104, 0, 1104, 1105},
      {1140, 0, 1140, 1040}, {1145, 0, 1145, 1146}, {1052, 0, 1052, -1}, {1071, 0, 1071, -1},
  };
  for (const CASE& c : cases) {
    EXPECT_EQ(comp_round_leg(c.code), c.leg) << c.code;
    EXPECT_EQ(comp_round_base(c.code), c.base) << c.code;
    EXPECT_EQ(comp_round_group(c.code), c.group) << c.code;
  }
}

TEST(RoundCodes, NamesInEachForm) {
  struct CASE {
    int16_t code;
    int8_t form;
    const char* name;
  } const cases[] = {
      {10, ROUND_NAME_LONG, "First Round"},
      {10, ROUND_NAME_SHORT, "1st Rnd"},
      {10, ROUND_NAME_PLURAL, "First Round"},
      {25, ROUND_NAME_LONG, "Second Round Decider"},
      {25, ROUND_NAME_SHORT, "2nd Rnd Decider"},
      {23, ROUND_NAME_PLURAL, "Second Round First Legs"},
      {152, ROUND_NAME_SHORT, "Final Replay 1"},
      {152, ROUND_NAME_LONG, "Final Second Replay"},
      {12, ROUND_NAME_SHORT, "1st Rnd Rep 2"},
      {70, ROUND_NAME_SHORT, "7th Round"},
      {73, ROUND_NAME_SHORT, "7th Rnd Leg 1"},
      {63, ROUND_NAME_SHORT, "6th Rnd L1"},
      {144, ROUND_NAME_SHORT, "3rd Place Pl. Leg 2"},
      {313, ROUND_NAME_SHORT, "3rd Place Pl. Leg 1"},
      {310, ROUND_NAME_LONG, "Third Place Playoff"},
      {181, ROUND_NAME_SHORT, "Pl. Semi Final Rep"},
      {224, ROUND_NAME_SHORT, "Qual. Rnd Leg 2"},
      {283, ROUND_NAME_SHORT, "Pl. 1 Leg 1"},
      {120, ROUND_NAME_PLURAL, "Quarter Finals"},
      {243, ROUND_NAME_PLURAL, "Promotion Final First Leg"},
      {374, ROUND_NAME_PLURAL, "Interzone Playoffs Second Leg"},
      {1, ROUND_NAME_SHORT, "Rep"},
      {2, ROUND_NAME_LONG, "Replay 2"},
      {3, ROUND_NAME_PLURAL, "First Legs"},
      {5, ROUND_NAME_PLURAL, "Decider"},
      {1000, ROUND_NAME_LONG, "Group 1"},
      {1019, ROUND_NAME_SHORT, "Grp 20"},
      {1055, ROUND_NAME_SHORT, "Grp A"},
      {1070, ROUND_NAME_LONG, "Group P"},
      {1039, ROUND_NAME_LONG, "Carribean Zone"},
      {1045, ROUND_NAME_PLURAL, "Eastern Conference Playoffs"},
      {1052, ROUND_NAME_LONG, "Group Stage"},
      {1085, ROUND_NAME_SHORT, "Ph.1 Grp A"},
      {1107, ROUND_NAME_SHORT, "N"},
      {1114, ROUND_NAME_SHORT, "Pro, 2"},
      {1122, ROUND_NAME_LONG, "Group B Third Period"},
      {1123, ROUND_NAME_LONG, "Group 1"},
      {1139, ROUND_NAME_SHORT, "Cent.Amer.Zone Grp 1"},
      {1150, ROUND_NAME_LONG, "Third Round Group A"},
      {1155, ROUND_NAME_PLURAL, "West Quarter Finals"},
  };
  for (const CASE& c : cases) EXPECT_EQ(name_of(c.code, c.form), c.name) << c.code << " form " << int(c.form);
}

TEST(RoundCodes, AnnotatedShortNamesCarryTheirNoteLast) {
  char buffer[200];
  EXPECT_STREQ(comp_round_name_template(283, ROUND_NAME_SHORT, buffer, sizeof buffer),
               "Pl. 1 Leg 1<%s - COMMENT - Playoff 1 short name>");
  EXPECT_STREQ(comp_round_name_template(294, ROUND_NAME_SHORT, buffer, sizeof buffer),
               "Pl. 2 Leg 2<%s - COMMENT - Playoff 2 short name>");
  EXPECT_STREQ(comp_round_name_template(20, ROUND_NAME_PLURAL, buffer, sizeof buffer),
               "Second Round<%s - Plural, arg not used>");
  EXPECT_STREQ(comp_round_name_template(1116, ROUND_NAME_SHORT, buffer, sizeof buffer),
               "Pro, 4<%s - COMMENT - First Promotion short name>");
}

TEST(RoundCodes, CodesWithoutANameGiveTheEmptyTextAndTheDiagnostic) {
  test::take_message_boxes();
  for (auto [code, form] : std::initializer_list<std::pair<int16_t, int8_t>>{
           {15, ROUND_NAME_LONG}, {6, ROUND_NAME_LONG}, {245, ROUND_NAME_SHORT}, {301, ROUND_NAME_LONG},
           {380, ROUND_NAME_LONG}, {1052, ROUND_NAME_PLURAL}, {1156, ROUND_NAME_LONG}, {999, ROUND_NAME_LONG}}) {
    shared_text_buffer[0] = 0;
    EXPECT_EQ(name_of(code, form), "") << code;
    EXPECT_EQ(std::string(shared_text_buffer), "Cannot find index " + std::to_string(code));
  }
  shared_text_buffer[0] = 0;
  EXPECT_EQ(name_of(0, ROUND_NAME_LONG), "");
  EXPECT_STREQ(shared_text_buffer, "");
  EXPECT_TRUE(test::take_message_boxes().empty());  // not an error
}

TEST(RoundCodes, AnotherFormOrAShortBufferIsRefused) {
  test::take_message_boxes();
  char text[100] = "old";
  EXPECT_STREQ(comp_round_name(text, sizeof text, 150, 2), "");
  char small[29] = "old";
  EXPECT_STREQ(comp_round_name(small, sizeof small, 150, ROUND_NAME_LONG), "");
  auto boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[0].find("comp_util.cpp 5602"), std::string::npos);
  EXPECT_NE(boxes[1].find("comp_util.cpp 4367"), std::string::npos);
}

// The grammar bytes: {French, German, Italian, Spanish, Portuguese} for the long and plural forms.
TEST(RoundGrammar, TheRowsOfEachLanguage) {
  struct CASE {
    int16_t code;
    int8_t long_bytes[5];
    int8_t plural_bytes[5];
  } const cases[] = {
      {10, {2, 2, 1, 2, 1}, {2, 2, 7, 2, 3}},
      {150, {1, 3, 3, 2, 1}, {3, 4, 7, 4, 3}},
      {1000, {2, 2, 1, 1, 0}, {2, 2, 1, 1, 0}},
      {1052, {3, 4, 3, 2, 1}, {0, 0, 3, 2, 0}},
  };
  const int languages[] = {LANGUAGE_FRENCH, LANGUAGE_GERMAN, LANGUAGE_ITALIAN, LANGUAGE_SPANISH, LANGUAGE_PORTUGUESE};
  for (int l = 0; l < 5; ++l) {
    test::ScopedLanguage language(languages[l]);
    for (const CASE& c : cases) {
      EXPECT_EQ(comp_round_name_grammar(c.code, ROUND_NAME_LONG), c.long_bytes[l]) << c.code << " language " << l;
      EXPECT_EQ(comp_round_name_grammar(c.code, ROUND_NAME_SHORT), c.long_bytes[l]) << c.code << " language " << l;
      EXPECT_EQ(comp_round_name_grammar(c.code, ROUND_NAME_PLURAL), c.plural_bytes[l]) << c.code << " language " << l;
    }
  }
}

TEST(RoundGrammar, TheTablesGapsAndLanguagesWithoutTables) {
  struct CASE {
    int language;
    int16_t code;
    int8_t form;
    bool diagnostic;
  } const cases[] = {
      {LANGUAGE_FRENCH, 1052, ROUND_NAME_PLURAL, true},  {LANGUAGE_GERMAN, 1052, ROUND_NAME_PLURAL, true},
      {LANGUAGE_PORTUGUESE, 1052, ROUND_NAME_PLURAL, true}, {LANGUAGE_SPANISH, 41, ROUND_NAME_LONG, true},
      {LANGUAGE_SPANISH, 41, ROUND_NAME_PLURAL, true},   {LANGUAGE_GERMAN, 0, ROUND_NAME_LONG, false},
      {LANGUAGE_FRENCH, 0, ROUND_NAME_LONG, true},       {LANGUAGE_FRENCH, 2000, ROUND_NAME_PLURAL, false},
      {LANGUAGE_FRENCH, 2000, ROUND_NAME_LONG, true},    {LANGUAGE_ITALIAN, 15, ROUND_NAME_LONG, true},
      {LANGUAGE_ENGLISH, 15, ROUND_NAME_LONG, false},    {LANGUAGE_DANISH, 150, ROUND_NAME_PLURAL, false},
  };
  for (const CASE& c : cases) {
    test::ScopedLanguage language(c.language);
    shared_text_buffer[0] = 0;
    EXPECT_EQ(comp_round_name_grammar(c.code, c.form), 0) << c.code;
    EXPECT_EQ(shared_text_buffer[0] != 0, c.diagnostic) << c.language << " " << c.code;
  }
  test::ScopedLanguage spanish(LANGUAGE_SPANISH);
  EXPECT_EQ(comp_round_name_grammar(42, ROUND_NAME_LONG), 2);  // only 41 is missing
}

// Every valid code has a byte of 0-7 in each language's tables, long and plural.
TEST(RoundGrammar, EveryNameHasAByte) {
  for (int language : {LANGUAGE_FRENCH, LANGUAGE_GERMAN, LANGUAGE_ITALIAN, LANGUAGE_SPANISH, LANGUAGE_PORTUGUESE}) {
    test::ScopedLanguage scoped(language);
    for (int code = 1; code < 1200; ++code) {
      if (!comp_round_code_valid(static_cast<int16_t>(code))) continue;
      if (code == 41 && language == LANGUAGE_SPANISH) continue;
      for (int8_t form : {ROUND_NAME_LONG, ROUND_NAME_PLURAL}) {
        if (code == 1052 && form == ROUND_NAME_PLURAL) continue;
        shared_text_buffer[0] = 0;
        int8_t byte = comp_round_name_grammar(static_cast<int16_t>(code), form);
        EXPECT_TRUE(byte >= 0 && byte <= 7 && shared_text_buffer[0] == 0) << language << " " << code;
      }
    }
  }
}

// Every name's template is a key of the language source.
TEST(RoundCodes, EveryNameIsInTheLanguageSource) {
  LANGUAGE_SOURCE source;
  std::string error;
  ASSERT_TRUE(parse_language_source(test::read_file(KZ_SOURCE_DIR "/tools/language/language.txt"), source, error))
      << error;
  std::set<std::string> keys;
  for (const LANGUAGE_SOURCE_ENTRY& entry : source.entries) keys.insert(entry.key);
  int names = 0;
  for (int code = 1; code < 1200; ++code) {
    for (int8_t form : {ROUND_NAME_LONG, ROUND_NAME_SHORT, ROUND_NAME_PLURAL}) {
      char buffer[200];
      const char* name = comp_round_name_template(static_cast<int16_t>(code), form, buffer, sizeof buffer);
      if (!name) continue;
      ++names;
      EXPECT_TRUE(keys.count(name)) << name;
    }
  }
  EXPECT_GT(names, 700);
}

}  // namespace
