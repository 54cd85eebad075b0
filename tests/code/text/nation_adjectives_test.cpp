// Nation and continent adjectives agreeing with their noun, refused calls, and region grammar and
// forms.
#include "code/text/nation_adjectives.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/text/region_forms.h"
#include "framework/lang_format.h"
#include "framework/langlib.h"
#include "tests/support/language_fixture.h"

namespace {

// A few nation and continent records with their named indexes set.
struct AdjectiveFixture : ::testing::Test {
  NATION algeria{};
  NATION england{};
  NATION montserrat{};  // named, but without words of its own
  NATION unnamed{};     // no named index at all
  CONTINENT europe{};
  CONTINENT antarctica{};  // none of the named continents
  test::ScopedLanguage languages{LANGUAGE_ENGLISH, test::all_languages_source};

  static void make(NATION& nation, int32_t id, const char* adjective) {
    nation.id = id;
    std::strcpy(nation.nationality, adjective);
  }
  void SetUp() override {
    named_indexes_reset();
    make(algeria, 3, "Algerian");
    make(england, 7, "English");
    make(montserrat, 9, "Montserratian");
    make(unnamed, 11, "Ruritanian");
    named_index::ALGERIA = 3;
    named_index::ENGLAND = 7;
    named_index::MONTSERRAT = 9;
    europe.id = 2;
    std::strcpy(europe.second_name, "European");
    antarctica.id = 6;
    std::strcpy(antarctica.second_name, "Antarctic");
    named_index::EUROPE = 2;
  }
  void TearDown() override { named_indexes_reset(); }

  std::string nation(const NATION& n, uint8_t kind, int16_t capacity = 100) {
    char out[100] = "x";
    int served = nation_adjective(&n, out, capacity, kind);
    return served ? out : std::string("refused:") + out;
  }
  std::string continent(const CONTINENT& c, uint8_t kind) {
    char out[100];
    return continent_adjective(&c, out, sizeof(out), kind) ? out : "refused";
  }
};

TEST_F(AdjectiveFixture, NationWordsAgreeWithTheNoun) {
  struct Case {
    int language;
    const NATION& nation;
    uint8_t kind;
    const char* expected;
  };
  const Case cases[] = {
      {LANGUAGE_PORTUGUESE, algeria, 2, "Argelinos"},   {LANGUAGE_PORTUGUESE, algeria, 1, "Argelina"},
      {LANGUAGE_PORTUGUESE, algeria, 12, "Argelino"},   {LANGUAGE_PORTUGUESE, algeria, 20, "Argelinas"},
      {LANGUAGE_PORTUGUESE, algeria, 40, "Algerian"},   {LANGUAGE_PORTUGUESE, algeria, 0, "Algerian"},
      {LANGUAGE_PORTUGUESE, montserrat, 2, "Montserratian"},
      {LANGUAGE_PORTUGUESE, unnamed, 2, "Ruritanian"},  {LANGUAGE_ITALIAN, algeria, 2, "algerine"},
      {LANGUAGE_ITALIAN, algeria, 13, "algerini"},      {LANGUAGE_ITALIAN, algeria, 12, "algerino"},
      {LANGUAGE_ITALIAN, england, 1, "inglese"},        {LANGUAGE_ITALIAN, algeria, 0, "Algerian"},
      {LANGUAGE_SPANISH, algeria, 2, "Argelinos"},      {LANGUAGE_SPANISH, algeria, 1, "Argelina"},
      {LANGUAGE_SPANISH, england, 12, "Ingl\xE9s"},        {LANGUAGE_SPANISH, england, 20, "Inglesas"},  // Inglés
      {LANGUAGE_DANISH, algeria, 12, "Algerier"},       {LANGUAGE_DANISH, algeria, 13, "Algerier"},
      {LANGUAGE_DANISH, algeria, 2, "Algerian"},        {LANGUAGE_DANISH, algeria, 40, "Algerier"},
      {LANGUAGE_DANISH, england, 12, "Engl\xE6nder"},      {LANGUAGE_SWEDISH, england, 13, "Engelsman"},  // Englænder
      {LANGUAGE_SWEDISH, algeria, 2, "Algerian"},       {LANGUAGE_SWEDISH, montserrat, 12, "Montserratian"},
      {LANGUAGE_GERMAN, algeria, 12, "Algerian"},       {LANGUAGE_DUTCH, algeria, 12, "Algerian"},
      {LANGUAGE_NORWEGIAN, algeria, 12, "Algerian"},    {LANGUAGE_FRENCH, algeria, 2, "Algerian"},
      {LANGUAGE_ENGLISH, algeria, 2, "Algerian"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(load_language(c.language, 0), 1);
    EXPECT_EQ(nation(c.nation, c.kind), c.expected) << c.language << " kind " << int{c.kind};
  }
}

TEST_F(AdjectiveFixture, RefusedCallsLeaveAnEmptyText) {
  ASSERT_EQ(load_language(LANGUAGE_PORTUGUESE, 0), 1);
  EXPECT_EQ(nation(algeria, 2, 49), "refused:");
  EXPECT_EQ(nation(algeria, 2, 50), "Argelinos");
  char out[60] = "x";
  EXPECT_EQ(nation_adjective(nullptr, out, 60, 2), 0);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(nation_adjective(&algeria, nullptr, 60, 2), 0);
  EXPECT_EQ(continent_adjective(nullptr, out, 60, 2), 0);
  // The record's text is cut to its field: an unterminated field is not read past.
  std::memset(algeria.nationality, 'a', sizeof(algeria.nationality));
  EXPECT_EQ(nation(algeria, 0), std::string(26, 'a'));
}

TEST_F(AdjectiveFixture, ContinentWords) {
  struct Case {
    int language;
    const CONTINENT& continent;
    uint8_t kind;
    const char* expected;
  };
  const Case cases[] = {
      {LANGUAGE_PORTUGUESE, europe, 2, "Europeus"},         {LANGUAGE_PORTUGUESE, europe, 40, "Europeias"},
      {LANGUAGE_PORTUGUESE, antarctica, 1, "Sul Americana"}, {LANGUAGE_SPANISH, antarctica, 12, "Sudamericano"},
      {LANGUAGE_SPANISH, europe, 20, "Europeas"},           {LANGUAGE_ITALIAN, antarctica, 13, "Sud Americani"},
      {LANGUAGE_ITALIAN, europe, 1, "Europea"},             {LANGUAGE_ITALIAN, europe, 0, "European"},
      {LANGUAGE_GERMAN, europe, 2, "European"},             {LANGUAGE_DANISH, antarctica, 12, "Antarctic"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(load_language(c.language, 0), 1);
    EXPECT_EQ(continent(c.continent, c.kind), c.expected) << c.language << " kind " << int{c.kind};
  }
}

TEST_F(AdjectiveFixture, RegionGrammarAndForms) {
  ASSERT_EQ(load_language(LANGUAGE_PORTUGUESE, 0), 1);
  EXPECT_EQ(region_name_grammar(1), 4);
  EXPECT_EQ(region_name_grammar(3), 3);
  EXPECT_EQ(region_name_grammar(14), 0);
  EXPECT_EQ(region_name_grammar(2), 1);
  EXPECT_EQ(region_name_grammar(99), 1);
  ASSERT_EQ(load_language(LANGUAGE_SPANISH, 0), 1);
  EXPECT_EQ(region_name_grammar(1), 0);
  EXPECT_EQ(region_name_form(12, LANGUAGE_GERMAN), 1);
  EXPECT_EQ(region_name_form(5, LANGUAGE_GERMAN), 0);
  EXPECT_EQ(region_name_form(20, LANGUAGE_SPANISH), 4);
  EXPECT_EQ(region_name_form(35, LANGUAGE_SPANISH), 2);
  EXPECT_EQ(region_name_form(14, LANGUAGE_PORTUGUESE), 3);
  EXPECT_EQ(region_name_form(27, LANGUAGE_ITALIAN), 1);
  EXPECT_EQ(region_name_form(2, LANGUAGE_ENGLISH), 255);
  EXPECT_EQ(region_name_form(2, LANGUAGE_FRENCH), 255);
  EXPECT_EQ(region_name_form(0, LANGUAGE_ITALIAN), 255);
  EXPECT_EQ(region_name_form(36, LANGUAGE_ITALIAN), 255);
}

}  // namespace
