#include "framework/lang_format.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/langlib.h"
#include "tests/support/language_fixture.h"

namespace {

TEST(LangFormat, EnglishTemplates) {
  test::ScopedLanguage english(LANGUAGE_ENGLISH);
  char out[200];
  EXPECT_STREQ(lang_format(out, "{}<%s - Team Name>{} qualify for playoffs", 3, 3, "Ajax"),
               "Ajax qualify for playoffs");
  EXPECT_STREQ(lang_format(out, "<%s - player name> - <%d - caps>", "Smith", 12), "Smith - 12");
  EXPECT_STREQ(lang_format(out, "{an}<%s - nationality> player", 0, "Italian"),
               "an Italian player");
  EXPECT_STREQ(lang_format(out, "{An}<%s - nationality> player", 0, "Dutch"), "A Dutch player");
  EXPECT_STREQ(lang_format(out, "{}<%s - Team Name>{s} win", 0, 0, "Wolves"), "Wolves' win");
  EXPECT_STREQ(lang_format(out, "{}<%s - Team Name>{s} win", 0, 0, "Ajax"), "Ajax's win");
  EXPECT_STREQ(lang_format(out, "{upper}<%s - competition>{s} final", 0, 0, "european cup"),
               "European cup's final");
  EXPECT_STREQ(lang_format(out, "<%d - percent>%% done", 50), "50% done");
}

TEST(LangFormat, LeadingBlanksStayInTheBufferButNotInTheResult) {
  test::ScopedLanguage english(LANGUAGE_ENGLISH);
  char out[50];
  char* result = lang_format(out, "  <%d - goals>", 3);
  EXPECT_STREQ(out, "  3");
  EXPECT_EQ(result, out + 2);
}

TEST(LangFormat, NeverWritesPastTheBuffer) {
  test::ScopedLanguage english(LANGUAGE_ENGLISH);
  char out[12];
  std::memset(out, 'x', sizeof(out));
  lang_format(out, 8, "<%s - name> is here", "a long name");
  EXPECT_STREQ(out, "a long ");
  EXPECT_EQ(out[8], 'x');
}

}  // namespace
