// The grammar engine in every language, the French contraction, position forms in the caller's
// buffer, and long texts cut to the result buffer.
#include "framework/grammar.h"

#include <gtest/gtest.h>

#include <cstring>

#include "framework/lang_format.h"
#include "framework/langlib.h"
#include "tests/support/language_fixture.h"

namespace {

struct GrammarCase {
  int language;
  const char* text;
  const char* before;
  const char* after;
  int first;
  int second;
  const char* expected;
};

void check(const GrammarCase* cases, size_t count) {
  test::ScopedLanguage languages(LANGUAGE_ENGLISH);
  for (size_t i = 0; i < count; ++i) {
    const GrammarCase& c = cases[i];
    ASSERT_EQ(load_language(c.language, 0), 1);
    EXPECT_STREQ(apply_grammar(c.text, c.before, c.after, c.first, c.second), c.expected)
        << "language " << c.language << " text '" << c.text << "' before '" << c.before
        << "' after '" << c.after << "' bytes " << c.first << "/" << c.second;
  }
}

constexpr int none = 0xFF;

TEST(Grammar, EnglishDutchAndUsEnglish) {
  const GrammarCase cases[] = {
      {LANGUAGE_ENGLISH, "Italian", "an", "", 100, 100, "an Italian"},
      {LANGUAGE_ENGLISH, "Dutch", "an", "", 100, 100, "a Dutch"},
      {LANGUAGE_ENGLISH, "Dutch", "An", "", 100, 100, "A Dutch"},
      {LANGUAGE_ENGLISH, "european cup", "upper", "s", 100, 100, "European cup's"},
      {LANGUAGE_ENGLISH, "Wolves", "", "s", 100, 100, "Wolves'"},
      {LANGUAGE_ENGLISH, "Ajax", "an", "s", 100, 100, "an Ajax's"},
      {LANGUAGE_ENGLISH, "", "", "s", 100, 100, ""},
      {LANGUAGE_ENGLISH, "Leeds", "unknown", "", 100, 100, "Leeds"},
      {LANGUAGE_DUTCH, "Ajax", "", "s", 100, 100, "Ajaxs"},
      {LANGUAGE_DUTCH, "Twente Enschede's", "", "S", 100, 100, "Twente Enschede's"},
      {LANGUAGE_US_ENGLISH, "european cup", "upper", "s", 100, 100, "european cup"},
      {LANGUAGE_US_ENGLISH, "Italian", "an", "", 100, 100, "Italian"},
  };
  check(cases, std::size(cases));
}

TEST(Grammar, Scandinavian) {
  const GrammarCase cases[] = {
      {LANGUAGE_DANISH, "Br\xF8ndby", "", "s", 100, 100, "Br\xF8ndbys"},  // Brøndby Brøndbys
      {LANGUAGE_DANISH, "Br\xF8ndby 'B'", "", "s", 100, 100, "Br\xF8ndbys 'B'"},  // Brøndby Brøndbys
      {LANGUAGE_DANISH, "Olympic", "", "s", 100, 100, "Olympic"},
      {LANGUAGE_DANISH, "Olympic U21 Tropp", "", "s", 100, 100, "Olympics U21 Tropp"},
      {LANGUAGE_DANISH, "Lens U21 Tropp", "", "s", 100, 100, "Lens U21 Tropp"},
      {LANGUAGE_DANISH, "AaB", "", "e", 100, 100, "AaBe"},
      {LANGUAGE_DANISH, "UEFA", "lower", "s", 100, 100, "UEFAs"},
      {LANGUAGE_DANISH, "Pokal", "lower", "s", 100, 100, "pokal"},
      {LANGUAGE_DANISH, "pokal", "upper", "", 100, 100, "Pokal"},
      {LANGUAGE_SWEDISH, "m\xE5lvakt", "the 2", "", 100, 100, "m\xE5lvakten"},  // målvakt målvakten
      {LANGUAGE_SWEDISH, "m\xE5lvakt", "upper_the 2", "", 100, 100, "M\xE5lvakten"},  // målvakt Målvakten
      {LANGUAGE_SWEDISH, "offensiv ytterback", "the 1", "", 100, 100, "offensive ytterback"},
      {LANGUAGE_SWEDISH, "mittback", "upper_the 2", "", 100, 100, "Mittbacken"},
      {LANGUAGE_SWEDISH, "centerhalv", "upper_the 2", "", 100, 100, "Centerhalv"},
      {LANGUAGE_SWEDISH, "AIK B", "", "s", 100, 100, "AIKs B"},
      {LANGUAGE_SWEDISH, "Malm\xF6", "", "s", 100, 100, "Malm\xF6s"},  // Malmö Malmös
      {LANGUAGE_SWEDISH, "Hammarby", "", "en", 100, 100, "Hammarbyen"},
      {LANGUAGE_SWEDISH, "CONCACAF", "lower", "a", 100, 100, "CONCACAFa"},
      {LANGUAGE_NORWEGIAN, "lag", "En", "", 0, 100, "En lag"},
      {LANGUAGE_NORWEGIAN, "lag", "En", "", 3, 100, "Et lag"},
      {LANGUAGE_NORWEGIAN, "Lag", "en_lower", "", 3, 100, "et lag"},
      {LANGUAGE_NORWEGIAN, "Norsk Cup", "", "ens", 100, 100, "Norsk Cupens"},
      {LANGUAGE_NORWEGIAN, " Cup", "", "ens", 100, 100, " Cup"},
      {LANGUAGE_NORWEGIAN, "angriper", "the 1", "", 100, 100, "spiss"},
      {LANGUAGE_NORWEGIAN, "offensive back", "upper_the 3", "", 100, 100, "Den offensive backen"},
      {LANGUAGE_NORWEGIAN, "Rosenborg", "", "s", 100, 100, "Rosenborgs"},
      {LANGUAGE_NORWEGIAN, "FIFA", "lower", "", 100, 100, "FIFA"},
  };
  check(cases, std::size(cases));
}

TEST(Grammar, French) {
  const GrammarCase cases[] = {
      {LANGUAGE_FRENCH, "\xE9quipe", "la", "", 4, none, "l'\xE9quipe"},  // équipe
      {LANGUAGE_FRENCH, "\xE9quipe", "la", "", 0, none, "\xE9quipe"},  // équipe
      {LANGUAGE_FRENCH, "Auxerre", "de la", "", 0, none, "d'Auxerre"},
      {LANGUAGE_FRENCH, "Monaco", "de la", "", 0, none, "de Monaco"},
      {LANGUAGE_FRENCH, "Havre", "de la", "", 2, none, "du Havre"},
      {LANGUAGE_FRENCH, "Portugal", "en", "", 2, none, "au Portugal"},
      {LANGUAGE_FRENCH, "Pays-Bas", "en", "", 3, none, "aux Pays-Bas"},
      {LANGUAGE_FRENCH, "France", "en", "", 1, none, "en France"},
      {LANGUAGE_FRENCH, "France", "en", "", 100, none, " France"},
      {LANGUAGE_FRENCH, "Italie", "\xE9quipe de", "", none, 0, "\xE9quipe d'Italie"},  // équipe
      {LANGUAGE_FRENCH, "France", "\xE9quipe de", "", none, 0, "\xE9quipe de France"},  // équipe
      {LANGUAGE_FRENCH, "Pays-Bas", "Equipe de", "", none, 3, "Equipe des Pays-Bas"},
      {LANGUAGE_FRENCH, "les Vieux Stades", "STAD", "", none, none, "aux Vieux Stades"},
      {LANGUAGE_FRENCH, "Stade V\xE9lodrome", "STAD", "", none, none, "au Stade V\xE9lodrome"},  // Vélodrome
      {LANGUAGE_FRENCH, "Parc", "\xE0 Stadium", "", none, none, "au Parc"},  // à
      {LANGUAGE_FRENCH, "Le Mans", "STAD", "", none, none, "Au Mans"},
      {LANGUAGE_FRENCH, "Wembley", "STAD", "", none, none, "\xE0 Wembley"},  // à
      {LANGUAGE_FRENCH, "Avril", "de month", "", none, none, "d'avril"},
      {LANGUAGE_FRENCH, "Mai", "de month", "", none, none, "de mai"},
      {LANGUAGE_FRENCH, "Amical", "match de", "", none, none, "match Amical"},
      {LANGUAGE_FRENCH, "Coupe", "match de", "", none, none, "match de Coupe"},
      {LANGUAGE_FRENCH, "attaquant", "la position", "", none, none, "l'attaquant"},
      {LANGUAGE_FRENCH, "gardien", "La position", "", none, none, "Le gardien"},
      {LANGUAGE_FRENCH, "Lens", "", "a gagn\xE9", none, 3, "Lens ont gagn\xE9"},  // gagné
      {LANGUAGE_FRENCH, "Lens", "", "a gagn\xE9", none, 1, "Lens a gagn\xE9"},  // gagné
      {LANGUAGE_FRENCH, "Lens", "", "a gagn\xE9", none, 7, "Lens "},  // gagné
      {LANGUAGE_FRENCH, "Lyon", "", "est qualifi\xE9", none, 4, "Lyon s'est qualifi\xE9" "e"},  // qualifié qualifiée
      {LANGUAGE_FRENCH, "Lyon", "", "est qualifi\xE9", none, 3, "Lyon se sont qualifi\xE9s"},  // qualifié qualifiés
      {LANGUAGE_FRENCH, "Lyon", "", "y est parvenu", none, 4, "Lyon y est parvenu"},
      {LANGUAGE_FRENCH, "Lyon", "", "s", none, 0, "Lyon"},
      {LANGUAGE_FRENCH, "Le Havre", "de", "", 0, none, "Le Havre"},
      {LANGUAGE_FRENCH, "Le Havre", "\xE0 la", "", 0, none, "au Havre"},  // à
      {LANGUAGE_FRENCH, "Havre", "FIXen", "", 3, none, "dans les Havre"},
  };
  check(cases, std::size(cases));
}

TEST(Grammar, Italian) {
  const char* const della[] = {"di ",    "del ",   "dello ", "della ", "dell'",
                               "dei ",   "degli ", "delle ", "dell'"};
  test::ScopedLanguage italian(LANGUAGE_ITALIAN);
  for (int b = 0; b <= 8; ++b) {
    EXPECT_EQ(std::string(apply_grammar("X", "della", "", b, none)), std::string(della[b]) + "X");
  }
  const GrammarCase cases[] = {
      {LANGUAGE_ITALIAN, "Juventus", "La", "", 3, none, "La Juventus"},
      {LANGUAGE_ITALIAN, "Inter", "alla", "", 4, none, "all'Inter"},
      {LANGUAGE_ITALIAN, "Milan", "una", "", 2, none, "uno Milan"},
      {LANGUAGE_ITALIAN, "squadre", "una", "", 6, none, "squadre"},
      {LANGUAGE_ITALIAN, "", "Qualificata", "", 5, none, "Qualificati"},
      {LANGUAGE_ITALIAN, "Roma", "", "eliminata", none, 7, "Roma eliminate"},
      {LANGUAGE_ITALIAN, "Roma", "", "si \xE8 qualificata", none, 8, "Roma si \xE8 qualificata"},  // è
      {LANGUAGE_ITALIAN, "Roma", "", "si \xE8 qualificata", none, 5, "Roma si sono qualificati"},  // è
      {LANGUAGE_ITALIAN, "3", "", "partita", none, 5, "3 partite"},
      {LANGUAGE_ITALIAN, "1", "", "partita (ban)", none, 0, "1 partite"},
      {LANGUAGE_ITALIAN, "1", "", "giorno", none, 4, "1 giorno"},
      {LANGUAGE_ITALIAN, "Roma", "", "promossa", none, 100, "Roma "},
      {LANGUAGE_ITALIAN, "Roma", "nella", "", 100, none, " Roma"},
  };
  check(cases, std::size(cases));
}

TEST(Grammar, Spanish) {
  const GrammarCase cases[] = {
      {LANGUAGE_SPANISH, "Barcelona", "", "gan\xF3", none, 3, "Barcelona ganaron"},  // ganó
      {LANGUAGE_SPANISH, "Barcelona", "", "gan\xF3", none, 5, "Barcelona gan\xF3"},  // ganó
      {LANGUAGE_SPANISH, "Barcelona", "", "gan\xF3", none, 7, "Barcelona "},  // ganó
      {LANGUAGE_SPANISH, "Betis", "", "juega", none, 4, "Betis juegan"},
      {LANGUAGE_SPANISH, "Betis", "", "es", none, 3, "Betis son"},
      {LANGUAGE_SPANISH, "Betis", "", "esta", none, 1, "Betis est\xE1"},  // está
      {LANGUAGE_SPANISH, "Betis", "", "sigue", none, 3, "Betis siguen"},
      {LANGUAGE_SPANISH, "Betis", "", "ha sido eliminado", none, 5, "Betis ha sido eliminada"},
      {LANGUAGE_SPANISH, "Betis", "", "derrotado", none, 5, "Betis derrotado"},
      {LANGUAGE_SPANISH, "Betis", "", "se ve obligado", none, 4, "Betis se ven obligadas"},
      {LANGUAGE_SPANISH, "Betis", "", "no sel le", none, 2, "Betis no se la"},
      {LANGUAGE_SPANISH, "Betis", "", "parec\xED" "a", none, 3, "Betis parec\xED" "an"},  // parecía parecían
      {LANGUAGE_SPANISH, "Madrid", "del", "", 100, none, "Madrid"},
      {LANGUAGE_SPANISH, "Madrid", "al", "", 100, none, " Madrid"},
      {LANGUAGE_SPANISH, "Liga", "de la", "", 2, none, "de la Liga"},
      {LANGUAGE_SPANISH, "Pumas", "El", "", 3, none, "Los Pumas"},
      {LANGUAGE_SPANISH, "Sevilla", "El", "", 5, none, "Sevilla"},
      {LANGUAGE_SPANISH, "Copa", "Un", "", 2, none, "Una Copa"},
  };
  check(cases, std::size(cases));
}

TEST(Grammar, Portuguese) {
  const GrammarCase cases[] = {
      {LANGUAGE_PORTUGUESE, "Ta\xE7" "a", "ao", "", 1, none, "\xE0 Ta\xE7" "a"},  // Taça à
      {LANGUAGE_PORTUGUESE, "Benfica", "", "foi promovido", none, 2, "Benfica foram promovidos"},
      {LANGUAGE_PORTUGUESE, "Acad\xE9mica", "", "eliminado", none, 1, "Acad\xE9mica eliminada"},  // Académica
      {LANGUAGE_PORTUGUESE, "Benfica", "", "eliminado", none, 4, "Benfica eliminado"},
      {LANGUAGE_PORTUGUESE, "Porto", "do", "", 100, none, "Porto"},
      {LANGUAGE_PORTUGUESE, "Porto", "no", "", 7, none, " Porto"},
      {LANGUAGE_PORTUGUESE, "Portugal", "o", "", 4, none, "Portugal"},
      {LANGUAGE_PORTUGUESE, "jogos", "um", "", 2, none, "uns jogos"},
      {LANGUAGE_PORTUGUESE, "ano", "deste", "", 0, none, "deste ano"},
      {LANGUAGE_PORTUGUESE, "\xE9poca", "deste", "", 1, none, "desta \xE9poca"},  // época
      {LANGUAGE_PORTUGUESE, "Porto", "pelo", "", 0, none, "pelo Porto"},
  };
  check(cases, std::size(cases));
}

TEST(Grammar, German) {
  const GrammarCase cases[] = {
      {LANGUAGE_GERMAN, "Bundesliga", "in der", "", 1, none, "im Bundesliga"},
      {LANGUAGE_GERMAN, "Bundesliga", "in der", "", 2, none, "in der Bundesliga"},
      {LANGUAGE_GERMAN, "Bayern", "in der", "", 4, none, "in den Bayern"},
      {LANGUAGE_GERMAN, "Deutschland", "in der", "", 0, none, "in Deutschland"},
      {LANGUAGE_GERMAN, "bayern", "Ein", "", 4, none, "Bayern"},
      {LANGUAGE_GERMAN, "Eintracht", "hat der", "", 2, none, "hat die Eintracht"},
      {LANGUAGE_GERMAN, "Team", "hat der", "", 3, none, "hat das Team"},
      {LANGUAGE_GERMAN, "Bayern", "versuchte der", "", 0, none, "versuchte Bayern"},
      {LANGUAGE_GERMAN, "Bayern", "sollte", "", 4, none, "sollten Bayern"},
      {LANGUAGE_GERMAN, "Bayern", "blieb", "", 4, none, "blieben Bayern"},
      {LANGUAGE_GERMAN, "Bayern", "erreicht", "", 9, none, " Bayern"},
      {LANGUAGE_GERMAN, "Verein", "", "s", none, 1, "Vereins"},
      {LANGUAGE_GERMAN, "Liga", "", "s", none, 2, "Liga"},
      {LANGUAGE_GERMAN, "Werder Bremens", "", "s", none, 100, "Werder Bremens"},
      {LANGUAGE_GERMAN, "Werder", "", "s", none, 100, "Werders"},
      {LANGUAGE_GERMAN, "", "", "s", none, 100, ""},
      {LANGUAGE_GERMAN, "X", "", "es", none, 2, "europ\xE4isches Spiel"},  // europäisches
      {LANGUAGE_GERMAN, "X", "", "es", none, 9, "Pokalspiel"},
      {LANGUAGE_GERMAN, "X", "", "es", none, 12, "X"},
      {LANGUAGE_GERMAN, "X", "", "default scope", none, 8, "Liga"},
      {LANGUAGE_GERMAN, "X", "", "en2", none, 6, "s\xFC" "damerikanischen Spielen"},  // südamerikanischen
      {LANGUAGE_GERMAN, "Bayern", "", "verlieren", none, 2, "Bayern verliert"},
      {LANGUAGE_GERMAN, "Bayern", "", "verlieren", none, 4, "Bayern verlieren"},
      {LANGUAGE_GERMAN, "Bayern", "", "verliert", none, 0, "Bayern verliert"},
      {LANGUAGE_GERMAN, "Bayern", "", "ist", none, 4, "Bayern sind"},
      {LANGUAGE_GERMAN, "Bayern", "", "ist", none, 2, "Bayern ist"},
      {LANGUAGE_GERMAN, "Eintracht", "", "steht", none, 2, "Eintracht stehen"},
      {LANGUAGE_GERMAN, "Bayern", "", "wird der", none, 4, "Bayern werden die"},
      {LANGUAGE_GERMAN, "Bayern", "", "bricht", none, 4, "Bayern brechen"},
      {LANGUAGE_GERMAN, "Bayern", "", "versuchte der", none, 4, "Bayern versuchten die"},
      {LANGUAGE_GERMAN, "Bayern", "", "gewann", none, 4, "Bayern gewannen"},
      {LANGUAGE_GERMAN, "Team", "", ", welche", none, 3, "Team, welches"},
      {LANGUAGE_GERMAN, "Zweikampfspezialist", "pos1", "", none, none, "Zweikampfspezialisten"},
      {LANGUAGE_GERMAN, "offensiver Au\xDF" "enverteidiger", "upper_pos3", "", none, none,  // Außenverteidiger
       "Offensivem Au\xDF" "enverteidiger"},  // Außenverteidiger
      {LANGUAGE_GERMAN, "rechter Verteidiger", "upper_pos1", "", none, none, "Rechter Verteidiger"},
      {LANGUAGE_GERMAN, "Bayern", "dre", "", 1, none, "Bayern"},
  };
  check(cases, std::size(cases));
}

TEST(Grammar, FrenchContractionReplacesOnlyTheFirstPattern) {
  test::ScopedLanguage french(LANGUAGE_FRENCH);
  EXPECT_STREQ(apply_grammar("le Havre et de le Mans", "de", "", none, none),
               "le Havre et du Mans");
  EXPECT_STREQ(apply_grammar("de le Havre, \xE0 le Mans", "", "", none, none), "du Havre, \xE0 le Mans");  // à
}

TEST(Grammar, PositionFormsInTheCallersBuffer) {
  char phrase[40] = "keeper";
  norwegian_position_form(phrase, sizeof(phrase), 2);
  EXPECT_STREQ(phrase, "keeperen");
  norwegian_position_form(phrase, sizeof(phrase), 2);  // no longer a phrase of the table
  EXPECT_STREQ(phrase, "keeperen");
  char small[8] = "Torwart";
  german_position_form(small, sizeof(small), 4);
  EXPECT_STREQ(small, "Torwart");
  char cut[14] = "alter Veteran";
  german_position_form(cut, 10, 1);  // the form is cut to the size given
  EXPECT_STREQ(cut, "alten Vet");
  EXPECT_STREQ(apply_grammar(nullptr, "an", "s", 0, 0), "");
}

TEST(Grammar, LongTextsAreCutToTheResultBuffer) {
  test::ScopedLanguage english(LANGUAGE_ENGLISH);
  std::string text(2000, 'a');
  const char* result = apply_grammar(text.c_str(), "an", "s", 0, 0);
  EXPECT_EQ(std::strlen(result), GRAMMAR_RESULT_SIZE - 1);
  EXPECT_EQ(std::string(result, 3), "an ");
}

}  // namespace
