// The text service: English templates, argument text never read as directives, leading blanks,
// buffers never overrun, and translations that reorder and bend their arguments.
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

// Argument text is data: braces, brackets, tildes and percent signs in it are printed as they
// are, and only the template's own directives bend words (also a word the argument ends with).
TEST(LangFormat, ArgumentTextIsNeverReadAsDirectives) {
  test::ScopedLanguage english(LANGUAGE_ENGLISH);
  char out[200];
  EXPECT_STREQ(lang_format(out, "<%s - name> joined the chat", "Ajax [B]"),
               "Ajax [B] joined the chat");
  EXPECT_STREQ(lang_format(out, "<%s - message>", "{an} {s}x ~1 100% %s %d [up]"),
               "{an} {s}x ~1 100% %s %d [up]");
  EXPECT_STREQ(lang_format(out, "{}<%s - Team Name>{s} win", 0, 0, "Ajax {B}"),
               "Ajax {B}'s win");
  EXPECT_STREQ(lang_format(out, "{an}<%s - nationality> player from <%s - club>", 0, "Italian",
                           "[Roma]"),
               "an Italian player from [Roma]");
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

namespace {

const char* const translations =
    "languages en us fr de it es pt da sv no nl\n"
    "key <%s - winner> beat <%s - loser>\n"
    "fr ^1 battu par ^0\n"
    "de ^0 schl\xE4gt ^1\n"  // schlägt
    "key {}<%s - Team Name>{} have won the {}<%s - Competition>{}\n"
    "fr {La}^0{a gagn\xE9} {la}^1\n"  // gagné}
    "de {Der}^0{hat} {den}^1 gewonnen\n"
    "it {La}^0{si \xE8 qualificata} {alla}^1\n"  // è
    "es {El}^0{gan\xF3} {el}^1\n"  // {El}^0{ganó}
    "pt {O}^0{foi promovido} {ao}^1\n"
    "key {}<%s - Team Name>{s} coach\n"
    "da ^0{s} tr\xE6ner\n"  // træner\n
    "no ^0{s} trener\n"
    "key Sign the {}<%s - position>{}?\n"
    "sv Skriv kontrakt med {the 2}^0?\n"
    "no Signere {the 3}^0?\n"
    "key {}<%s - nation>{} play at home\n"
    "fr {la}^0 joue \xE0 domicile\n"  // à
    "key <%d - percent>%% of the vote\n"
    "fr ^0%% des voix\n"
    "key <%s - share> of the vote\n"
    "fr ^0 des voix\n"
    "key  <%d - goals> goals\n"
    "fr ^0 buts\n"
    "key <%5.1f - rating> points, <%ld - votes> votes, grade <%c - grade>\n"
    "de ^2: ^0 Punkte, ^1 Stimmen\n"
    "key Empty translation\n"
    "fr \n";

struct FormatCase {
  int language;
  std::string expected;
  std::string (*format)();
};

template <typename... Args>
std::string formatted(const char* format_template, Args... args) {
  char out[300];
  return lang_format(out, format_template, args...);
}

constexpr const char* won = "{}<%s - Team Name>{} have won the {}<%s - Competition>{}";

TEST(LangFormat, TranslationsReorderAndBendTheirArguments) {
  const FormatCase cases[] = {
      {LANGUAGE_FRENCH, "B battu par A",
       [] { return formatted("<%s - winner> beat <%s - loser>", "A", "B"); }},
      {LANGUAGE_GERMAN, "A schl\xE4gt B",  // schlägt
       [] { return formatted("<%s - winner> beat <%s - loser>", "A", "B"); }},
      {LANGUAGE_SWEDISH, "A beat B",
       [] { return formatted("<%s - winner> beat <%s - loser>", "A", "B"); }},
      {LANGUAGE_FRENCH, "Les Verts ont gagn\xE9 la Coupe",  // gagné
       [] { return formatted(won, 3, 3, 1, 1, "Verts", "Coupe"); }},
      {LANGUAGE_FRENCH, "Lyon a gagn\xE9 le Championnat",  // gagné
       [] { return formatted(won, 0, 0, 2, 2, "Lyon", "Championnat"); }},
      {LANGUAGE_GERMAN, "Der HSV hat den DFB-Pokal gewonnen",
       [] { return formatted(won, 1, 1, 1, 1, "HSV", "DFB-Pokal"); }},
      {LANGUAGE_GERMAN, "Die Bayern haben die Meisterschaft gewonnen",
       [] { return formatted(won, 4, 4, 2, 2, "Bayern", "Meisterschaft"); }},
      {LANGUAGE_ITALIAN, "Le Rondinelle si sono qualificate alla Coppa",
       [] { return formatted(won, 7, 7, 3, 3, "Rondinelle", "Coppa"); }},
      {LANGUAGE_SPANISH, "Los Pumas ganaron el Torneo",
       [] { return formatted(won, 3, 3, 1, 1, "Pumas", "Torneo"); }},
      {LANGUAGE_PORTUGUESE, "A Acad\xE9mica foi promovida \xE0 Ta\xE7" "a",  // Académica à Taça
       [] { return formatted(won, 1, 1, 1, 1, "Acad\xE9mica", "Ta\xE7" "a"); }},  // Académica Taça
      {LANGUAGE_DANISH, "Br\xF8ndbys tr\xE6ner",  // Brøndbys træner
       [] { return formatted("{}<%s - Team Name>{s} coach", 0, 0, "Br\xF8ndby"); }},  // Brøndby
      {LANGUAGE_NORWEGIAN, "Lyns trener",
       [] { return formatted("{}<%s - Team Name>{s} coach", 0, 0, "Lyn"); }},
      {LANGUAGE_SWEDISH, "Skriv kontrakt med m\xE5lvakten?",  // målvakten?
       [] { return formatted("Sign the {}<%s - position>{}?", 0, 0, "m\xE5lvakt"); }},  // målvakt
      {LANGUAGE_NORWEGIAN, "Signere den offensive backen?",
       [] { return formatted("Sign the {}<%s - position>{}?", 0, 0, "offensive back"); }},
      // Without grammar bytes the argument goes in unchanged, whatever stands in braces before it.
      {LANGUAGE_FRENCH, "France joue \xE0 domicile",  // à
       [] { return formatted("{}<%s - nation>{} play at home", 0xFF, 0xFF, "France"); }},
      {LANGUAGE_FRENCH, "50% des voix", [] { return formatted("<%d - percent>%% of the vote", 50); }},
      {LANGUAGE_FRENCH, "50%% des voix", [] { return formatted("<%s - share> of the vote", "50%%"); }},
      {LANGUAGE_GERMAN, "B:   7.5 Punkte, 12345678 Stimmen",
       [] {
         return formatted("<%5.1f - rating> points, <%ld - votes> votes, grade <%c - grade>", 7.5,
                          12345678L, 'B');
       }},
      // Templates the database lacks, or leaves empty, come out in English with the language's
      // word rules.
      {LANGUAGE_DUTCH, "Ajaxs coach",
       [] { return formatted("{}<%s - Team Name>{s} coach", 0, 0, "Ajax"); }},
      {LANGUAGE_FRENCH, "Empty translation", [] { return formatted("Empty translation"); }},
      {LANGUAGE_US_ENGLISH, "Ajax coach",
       [] { return formatted("{}<%s - Team Name>{s} coach", 0, 0, "Ajax"); }},
  };
  test::ScopedLanguage file(LANGUAGE_ENGLISH, translations);
  for (const FormatCase& c : cases) {
    ASSERT_EQ(load_language(c.language, 0), 1);
    EXPECT_EQ(c.format(), c.expected) << "language " << c.language;
  }
}

// The buffer holds the whole text, leading blanks included; the result points just past the
// blanks, so a caller that shows an indented label hands on the buffer, not the result.
TEST(LangFormat, LeadingBlanksAreInTheBufferAndSkippedByTheResult) {
  struct BlankCase {
    int language;
    const char* format_template;
    size_t out_size;
    const char* whole;
    size_t blanks;
  };
  const BlankCase cases[] = {
      {LANGUAGE_ENGLISH, "<%s - winner> beat <%s - loser>", 40, "A beat B", 0},
      {LANGUAGE_ENGLISH, " <%s - winner> beat <%s - loser>", 40, " A beat B", 1},
      {LANGUAGE_ENGLISH, "    <%s - winner> beat <%s - loser>", 40, "    A beat B", 4},
      {LANGUAGE_ENGLISH, "  Very Fast", 40, "  Very Fast", 2},
      {LANGUAGE_ENGLISH, "   ", 40, "   ", 3},
      {LANGUAGE_ENGLISH, "    <%s - winner> beat <%s - loser>", 4, "   ", 3},  // cut inside the blanks
      {LANGUAGE_FRENCH, "<%s - winner> beat <%s - loser>", 40, "B battu par A", 0},
      {LANGUAGE_FRENCH, "  <%s - winner> beat <%s - loser>", 40, "  B battu par A", 2},
      {LANGUAGE_FRENCH, "   {}<%s - Team Name>{} have won the {}<%s - Competition>{}", 40,
       "   Les Verts ont gagn\xE9 la Coupe", 3},  // gagné
  };
  test::ScopedLanguage file(LANGUAGE_ENGLISH, translations);
  for (const BlankCase& c : cases) {
    ASSERT_EQ(load_language(c.language, 0), 1);
    char out[40];
    std::memset(out, 'x', sizeof(out));
    const char* result = std::strchr(c.format_template, '{')
                             ? lang_format(out, c.out_size, c.format_template, 3, 3, 1, 1, "Verts", "Coupe")
                             : lang_format(out, c.out_size, c.format_template, "A", "B");
    EXPECT_STREQ(out, c.whole) << '"' << c.format_template << '"';
    EXPECT_EQ(result, out + c.blanks) << '"' << c.format_template << '"';
  }
}

TEST(LangFormat, TranslatedTextsKeepLeadingBlanksAndTheBufferSize) {
  test::ScopedLanguage french(LANGUAGE_FRENCH, translations);
  char out[20];
  char* result = lang_format(out, " <%d - goals> goals", 3);
  EXPECT_STREQ(out, " 3 buts");
  EXPECT_EQ(result, out + 1);
  char small[10];
  std::memset(small, 'x', sizeof(small));
  lang_format(small, 6, "<%s - winner> beat <%s - loser>", "A", "B");
  EXPECT_STREQ(small, "B bat");
  EXPECT_EQ(small[6], 'x');
}

}  // namespace
