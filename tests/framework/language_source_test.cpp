// The language source: bad sources named by their line, and the shipped database loading with
// the program's own templates.
#include "framework/language_source.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/lang_format.h"
#include "framework/langlib.h"
#include "tests/support/language_fixture.h"

namespace {

TEST(LanguageSource, BadSourcesNameTheirLine) {
  struct Case {
    const char* source;
    const char* error;
  };
  const Case cases[] = {
      {"languages en xx\n", "line 1: unknown language code xx"},
      {"languages fr en\n", "line 1: the languages must begin with en"},
      {"key Hello\n", "line 1: key before the languages line"},
      {"languages en fr\nfr Bonjour\n", "line 2: translation before the first key"},
      {"languages en fr\nkey Hello\nde Hallo\n",
       "line 3: translation into a language that is not listed (or English)"},
      {"languages en fr\nkey <%s - a> and <%s - b>\nfr ^0 et ^2\n",
       "line 3: argument marker ^2 names no placeholder of the key"},
      {"languages en fr\n# a comment\n\nkey <%s - a>\nfr ^0^0^0^0^0^0^0^0^0^0^0\n",
       "line 5: more than ten argument markers"},
      {"version 3\n", "line 1: version must be 1 or 2"},
      {"languages en\nkey <%-10.3f - a><%-10.3f - b><%-10.3f - c><%-10.3f - d><%-10.3f - e>\n",
       "line 2: the key's conversions do not fit their field"},
      {"languages en\nhello there\n", "line 2: unknown line kind hello"},
      {"# nothing\n", "no languages line"},
  };
  for (const Case& c : cases) {
    LANGUAGE_SOURCE source;
    std::string error;
    EXPECT_FALSE(parse_language_source(c.source, source, error)) << c.source;
    EXPECT_EQ(error, c.error) << c.source;
  }
  LANGUAGE_SOURCE source;
  std::string error;
  ASSERT_TRUE(parse_language_source("languages en fr\nkey 100^^ <%d - n>\nfr ^^^0\n", source, error))
      << error;
  EXPECT_EQ(source.entries[0].text[1], "^\x08");
}

// The database the build makes for the game: it loads, and its templates are the program's own.
TEST(LanguageSource, ShippedDatabaseLoads) {
  std::string path = std::string(KZ_GAME_DIR) + "/data/language.ldb";
  test::ScopedEnv keyboard("LC_ALL", "de_DE");
  ASSERT_EQ(select_language_by_keyboard(path.c_str()), 1);
  EXPECT_EQ(current_language(), LANGUAGE_ENGLISH);  // English only, whatever the keyboard
  EXPECT_EQ(lang_is_available(LANGUAGE_ENGLISH), 1);
  unload_language();
}

}  // namespace
