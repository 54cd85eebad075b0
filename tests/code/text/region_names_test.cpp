// Region names and adjectives by language and form, Spanish regions kept in one form, and refused
// calls.
#include "code/text/region_names.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/lang_format.h"
#include "tests/support/language_fixture.h"

namespace {

std::string region(int number, int form, int size = 100) {
  char text[200] = "x";
  return region_name(number, text, size, form) ? text : std::string("refused:") + text;
}

TEST(RegionNames, NamesAndAdjectivesByLanguageAndForm) {
  struct CASE {
    int language;
    int region;
    int form;
    const char* text;
  };
  // Noun kinds: 2 takes Italian column 3; 14 Portuguese column 3; 1 and 20 are Spanish columns 2 and 4.
  const CASE cases[] = {
      {LANGUAGE_ENGLISH, 11, REGION_NO_FORM, "Scandinavia"},
      {LANGUAGE_ENGLISH, 11, 5, "Scandinavian"},
      {LANGUAGE_ENGLISH, 11, 255, "Scandinavia"},  // the low byte -1 is no form
      {LANGUAGE_ENGLISH, 256 + 11, 5, "Scandinavian"},
      {LANGUAGE_ENGLISH, 3, REGION_NO_FORM, "Caribbean"},
      {LANGUAGE_GERMAN, 3, 5, "Caribbean"},
      {LANGUAGE_FRENCH, 11, REGION_NO_FORM, "Scandinavian"},
      {LANGUAGE_FRENCH, 11, 5, "Scandinavia"},
      {LANGUAGE_ITALIAN, 14, 2, "Britanniche & Irlandesi"},
      {LANGUAGE_ITALIAN, 14, REGION_NO_FORM, "UK & Irish"},
      {LANGUAGE_ITALIAN, 14, 0, "UK & Irish"},  // a kind without a column: the translated adjective
      {LANGUAGE_PORTUGUESE, 10, 14, "Oce\xE2nicas"},          // Oceânicas
      {LANGUAGE_PORTUGUESE, 14, REGION_NO_FORM, "UK & Irish"},
      {LANGUAGE_SPANISH, 3, 1, "Caribe\xF1" "a"},              // Caribeña
      {LANGUAGE_SPANISH, 12, 20, "Sudamericanas"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.language) + " " + std::to_string(c.region) + " " + std::to_string(c.form));
    test::ScopedLanguage language(c.language);
    EXPECT_EQ(region(c.region, c.form), c.text);
  }
}

TEST(RegionNames, SpanishKeepsSomeRegionsInOneForm) {
  test::ScopedLanguage spanish(LANGUAGE_SPANISH);
  const char* words[] = {"De Oriente Medio", "De Europa del Sur", "De las islas brit\xE1nicas"};  // británicas
  const int regions[] = {7, 13, 14};
  for (int r = 0; r < 3; ++r) {
    for (int kind = 1; kind <= 35; ++kind) EXPECT_EQ(region(regions[r], kind), words[r]) << kind;
  }
}

TEST(RegionNames, RefusedOutsideTheRegionsOrForASmallBuffer) {
  test::ScopedLanguage english(LANGUAGE_ENGLISH);
  EXPECT_EQ(region(0, REGION_NO_FORM), "refused:");
  EXPECT_EQ(region(15, REGION_NO_FORM), "refused:");
  EXPECT_EQ(region(-1, REGION_NO_FORM), "refused:");
  EXPECT_EQ(region(10, REGION_NO_FORM, 99), "refused:");
  EXPECT_EQ(region(10, REGION_NO_FORM, 65536 + 99), "refused:");  // the size is read in 16 bits
  EXPECT_EQ(region_name(10, nullptr, 100, REGION_NO_FORM), 0);
  EXPECT_EQ(region(1, REGION_NO_FORM), "Africa");
  EXPECT_EQ(region(14, 1), "UK & Irish");
}

}  // namespace
