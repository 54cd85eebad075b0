// The word rules of English, Dutch, Danish, Swedish and Norwegian.
#include <cstring>
#include <iterator>

#include "framework/grammar_rules.h"

namespace {

bool is_possessive(const char* after) { return grammar_is(after, "s") || grammar_is(after, "S"); }

bool ends_in_s(const char* text) {
  size_t n = std::strlen(text);
  return n > 0 && (text[n - 1] == 's' || text[n - 1] == 'S');
}

// ---- Genitive of Danish, Swedish and Norwegian ----

struct GENITIVE_RULES {
  const char* const* suffixes;  // ends with "*"
  const char* no_s_plain;       // last letters that take no s (name without a listed suffix)
  const char* no_s_suffixed;    // the same before a listed suffix
};

const char* const danish_suffixes[] = {" 'B'", " B Tropp Reservlag Reservtropp Tropp U21",
                                       " U21 Tropp", " Under 21", " Under 21 trupp", "*"};
const char* const swedish_suffixes[] = {" B", " B Trupp Reservlag Reservtrupp Trupp U21",
                                        " U-21 trupp", " Under 21", " Under 21 trupp", "*"};

const GENITIVE_RULES danish_genitive = {danish_suffixes, "CSXZcsxz", "SXZsxz"};
const GENITIVE_RULES swedish_genitive = {swedish_suffixes, "SXZsxz", "SXZsxz"};
const GENITIVE_RULES norwegian_genitive = {danish_suffixes, "SXZsxz", "SXZsxz"};

bool ends_in_letter_of(const char* text, size_t length, const char* letters) {
  return length > 0 && std::strchr(letters, text[length - 1]) != nullptr;
}

// The genitive s goes on the name, before a reserve-side suffix; names ending in a sibilant get
// none. The result is complete: no prefix or suffix is added.
void genitive(GRAMMAR_CALL& call, const GENITIVE_RULES& rules) {
  call.finished = true;
  size_t length = std::strlen(call.w);
  if (length == 0) {
    call.replacement[0] = 0;
    return;
  }
  size_t text_length = std::strlen(call.text);
  for (const char* const* s = rules.suffixes; std::strcmp(*s, "*") != 0; ++s) {
    size_t n = std::strlen(*s);
    if (n >= text_length || !grammar_ends_with(call.text, *s) || n > length) continue;
    size_t head = length - n;
    if (ends_in_letter_of(call.w, head, rules.no_s_suffixed)) {
      grammar_copy(call.replacement, call.w);
      return;
    }
    char result[GRAMMAR_RESULT_SIZE];
    std::memcpy(result, call.w, head);
    result[head] = 0;
    std::strncat(result, call.after, sizeof(result) - std::strlen(result) - 1);
    std::strncat(result, *s, sizeof(result) - std::strlen(result) - 1);
    grammar_copy(call.replacement, result);
    return;
  }
  grammar_copy(call.replacement, call.w);
  if (!ends_in_letter_of(call.w, length, rules.no_s_plain)) {
    std::strncat(call.replacement, call.after, GRAMMAR_RESULT_SIZE - length - 1);
  }
}

// "upper" and "lower" of the Scandinavian languages: the governing bodies' initials stay in
// capitals, and the rules go on as if no case word had been given. True when a rule matched.
bool nordic_case_rules(GRAMMAR_CALL& call) {
  if (grammar_is(call.before, "lower") &&
      (grammar_is(call.w, "FIFA") || grammar_is(call.w, "UEFA") ||
       grammar_is(call.w, "CONCACAF"))) {
    return false;
  }
  return grammar_case_rules(call);
}

// ---- Player-description phrases ----

struct POSITION_FORMS {
  const char* phrase;
  const char* forms[3];
};

const POSITION_FORMS swedish_position_forms[] = {
    {"offensiv ytterback", {"offensive ytterback", "den offensive ytterbacken", nullptr}},
    {"offensiv mittf\xE4ltare", {"offensive mittf\xE4ltare", "den offensive mittf\xE4ltaren", nullptr}},  // mittfältare mittfältaren
    {"bollvinnare", {"bollvinnare", "bollvinnaren", nullptr}},
    {"mittback", {"mittback", "mittbacken", nullptr}},
    {"kreativ anfallare", {"kreative anfallare", "den kreative anfallaren", nullptr}},
    {"runtinerad f\xF6rsvarare", {"runtinerade f\xF6rsvarare", "den runtinerade f\xF6rsvararen", nullptr}},  // försvarare försvararen
    {"giftig anfallare", {"giftige anfallare", "den giftige anfallaren", nullptr}},
    {"back", {"back", "backen", nullptr}},
    {"defensiv mittf\xE4ltare", {"defensive mittf\xE4ltare", "den defensive mittf\xE4ltaren", nullptr}},  // mittfältare mittfältaren
    {"dynamisk anfallare", {"dynamiske anfallare", "den dynamiske anfallaren", nullptr}},
    {"dynamisk mittf\xE4ltare", {"dynamiske mittf\xE4ltare", "den dynamiske mittf\xE4ltaren", nullptr}},  // mittfältare mittfältaren
    {"sp\xE4nnande anfallare", {"sp\xE4nnande anfallare", "den sp\xE4nnande anfallaren", nullptr}},  // spännande
    {"sp\xE4nnande ytterback", {"sp\xE4nnande ytterback", "den sp\xE4nnande ytterbacken", nullptr}},  // spännande
    {"anfallare", {"anfallare", "anfallaren", nullptr}},
    {"m\xE5lglad mittf\xE4ltare", {"m\xE5lglade mittf\xE4ltare", "den m\xE5lglade mittf\xE4ltaren", nullptr}},  // målglad mittfältare målglade mittfältaren
    {"ytterback", {"ytterback", "ytterbacken", nullptr}},
    {"m\xE5lvakt", {"m\xE5lvakt", "m\xE5lvakten", nullptr}},  // målvakt målvakten
    {"m\xE5lspruta", {"m\xE5lspruta", "m\xE5lsprutan", nullptr}},  // målspruta målsprutan
    {"h\xE5rt arbetande mittf\xE4ltare",  // hårt mittfältare
     {"h\xE5rt arbetande mittf\xE4ltare", "den h\xE5rt arbetande mittf\xE4ltaren", nullptr}},  // hårt mittfältare mittfältaren
    {"skarpskytt", {"skarpskytt", "skarpskytten", nullptr}},
    {"inspirerad mittf\xE4ltare", {"inspirerade mittf\xE4ltare", "den inspirerade mittf\xE4ltaren", nullptr}},  // mittfältare mittfältaren
    {"v\xE4nsterytter", {"v\xE4nsterytter", "v\xE4nsteryttern", nullptr}},  // vänsterytter vänsteryttern
    {"mittf\xE4ltare", {"mittf\xE4ltare", "mittf\xE4ltaren", nullptr}},  // mittfältare mittfältaren
    {"snabb f\xF6rsvarare", {"snabbe f\xF6rsvarare", "den snabbe f\xF6rsvararen", nullptr}},  // försvarare försvararen
    {"snabb ytterback", {"snabbe ytterback", "den snabbe ytterbacken", nullptr}},
    {"kvick m\xE5lg\xF6rare", {"kvicke m\xE5lg\xF6rare", "den kvicke m\xE5lg\xF6raren", nullptr}},  // målgörare målgöraren
    {"vass skarpskytt", {"vasse skarpskytt", "den vasse skarpskytten", nullptr}},
    {"snabb mittf\xE4ltare", {"snabbe mittf\xE4ltare", "den snabbe mittf\xE4ltaren", nullptr}},  // mittfältare mittfältaren
    {"spelare", {"spelare", "spelaren", nullptr}},
    {"spelf\xF6rdelare", {"spelf\xF6rdelare", "spelf\xF6rdelaren", nullptr}},  // spelfördelare spelfördelaren
    {"kraftfull anfallare", {"kraftfulle anfallare", "den kraftfulle anfallaren", nullptr}},
    {"enorm anfallare", {"enorme anfallare", "den enorme anfallaren", nullptr}},
    {"produktiv avslutare", {"produktive avslutare", "den produktive avslutaren", nullptr}},
    {"p\xE5litlig mittf\xE4ltare", {"p\xE5litlige mittf\xE4ltare", "den p\xE5litlige mittf\xE4ltaren", nullptr}},  // pålitlig mittfältare pålitlige mittfältaren
    {"h\xF6gerytter", {"h\xF6gerytter", "h\xF6geryttern", nullptr}},  // högerytter högeryttern
    {"gr\xF6ng\xF6ling", {"gr\xF6ng\xF6ling", "gr\xF6ng\xF6lingen", nullptr}},  // gröngöling gröngölingen
    {"skicklig anfallare", {"skicklige anfallare", "den skicklige anfallaren", nullptr}},
    {"libero", {"libero", "liberon", nullptr}},
    {"allt-i-allo spelare", {"allt-i-allo spelare", "allt-i-allo spelaren", nullptr}},
    {"veteran", {"veteran", "veteranen", nullptr}},
    {"ytter", {"ytter", "yttern", nullptr}},
};
static_assert(std::size(swedish_position_forms) == 41);

const POSITION_FORMS norwegian_position_forms[] = {
    {"offensive back", {"offensiv back", "offensive backen", "den offensive backen"}},
    {"offensiv midtbanespiller",
     {"offensiv midtbanespiller", "offensive midtbanespilleren", "den offensive midtbanespilleren"}},
    {"ballvinner", {"ballvinner", "ballvinneren", "ballvinneren"}},
    {"midtstopper", {"midtstopper", "midtstopperen", "midtstopperen"}},
    {"kreativ angriper", {"kreativ angriper", "kreative angriperen", "den kreative angriperen"}},
    {"dyktige forsvarer", {"dyktig forsvarer", "dyktige forsvareren", "den dyktige forsvareren"}},
    {"d\xF8" "delig spiss", {"d\xF8" "delig spiss", "d\xF8" "delige spissen", "den d\xF8" "delige spissen"}},  // dødelig dødelige
    {"forsvarsspiller", {"forsvarsspiller", "forsvarsspilleren", "forsvarsspilleren"}},
    {"defensiv midtbanespiller",
     {"defensiv midtbanespiller", "defensive midtbanespilleren", "den defensive midtbanespilleren"}},
    {"dynamiske angriper", {"dynamisk angriper", "dynamiske angriperen", "den dynamiske angriperen"}},
    {"dynamisk midtbanespiller",
     {"dynamisk midtbanespiller", "dynamiske midtbanespilleren", "den dynamiske midtbanespilleren"}},
    {"spennende spiss", {"spennende spiss", "spennende spissen", "den spennende spissen"}},
    {"spennende back", {"spennende back", "spennende backen", "den spennende backen"}},
    {"angriper", {"spiss", "spissen", "spissen"}},
    {"m\xE5lfarlig midtbanespiller",  // målfarlig
     {"m\xE5lfarlig midtbanespiller", "m\xE5lfarlige midtbanespilleren",  // målfarlig målfarlige
      "den m\xE5lfarlige midtbanespilleren"}},  // målfarlige
    {"back", {"back", "backen", "backen"}},
    {"keeper", {"keeper", "keeperen", "keeperen"}},
    {"m\xE5lscorer", {"m\xE5lscorer", "m\xE5lscoreren", "m\xE5lscoreren"}},  // målscorer målscoreren
    {"hardtarbeidende midtbanespiller",
     {"hardtarbeidende midtbanespiller", "hardtarbeidende midtbanespilleren",
      "den hardtarbeidende midtbanespilleren"}},
    {"avslutter", {"avslutter", "avslutteren", "avslutteren"}},
    {"inspirerende midtbanespiller",
     {"inspirerende midtbanespiller", "inspirerende midtbanespilleren",
      "den inspirerende midtbanespilleren"}},
    {"venstre ving", {"venstre ving", "venstre vingen", "den venstre vingen"}},
    {"midtbanespiller", {"midtbanespiller", "midtbanespilleren", "midtbanespilleren"}},
    {"rask forsvarsspiller",
     {"rask forsvarsspiller", "raske forsvarsspilleren", "den raske forsvarsspilleren"}},
    {"rask back", {"rask back", "raske backen", "den raske backen"}},
    {"hurtige m\xE5lscorer", {"hurtig m\xE5lscorer", "hurtige m\xE5lscoreren", "den hurtige m\xE5lscoreren"}},  // målscorer målscoreren
    {"hurtige avslutter", {"hurtig avslutter", "hurtige avslutteren", "den hurtige avslutteren"}},
    {"rask midtbanespiller",
     {"rask midtbanespiller", "raske midtbanespilleren", "den raske midtbanespilleren"}},
    {"spilleren", {"spiller", "spilleren", "spilleren"}},
    {"playmaker", {"playmaker", "playmakeren", "playmakeren"}},
    {"kraftig spiss", {"kraftig spiss", "kraftige spissen", "den kraftige spissen"}},
    {"kraftesenter", {"kraftesenter", "kraftesenteret", "kraftesenteret"}},
    {"produktive spiss", {"produktiv spiss", "produktive spissen", "den produktive spissen"}},
    {"trofast midtbanespiller",
     {"trofast midtbanespiller", "trofaste midtbanespilleren", "den trofaste midtbanespilleren"}},
    {"h\xF8yre ving", {"h\xF8yre ving", "h\xF8yre vingen", "den h\xF8yre vingen"}},  // høyre
    {"fersking", {"fersking", "ferskingen", "ferskingen"}},
    {"dyktige angriper", {"dyktig angriper", "dyktige angriperen", "den dyktige angriperen"}},
    {"sweeper", {"sweeper", "sweeperen", "sweeperen"}},
    {"allsidige spilleren", {"allsidig spiller", "allsidige spilleren", "den allsidige spilleren"}},
    {"veteran", {"veteran", "veteranen", "veteranen"}},
    {"ving", {"ving", "vingen", "vingen"}},
};
static_assert(std::size(norwegian_position_forms) == 41);

// Overwrites the phrase with its form n (1 to `forms`) when the table holds it.
template <size_t N>
void position_form(const POSITION_FORMS (&table)[N], int forms, char* phrase, size_t size, int n) {
  if (!phrase || size == 0 || n < 1 || n > forms) return;
  for (const POSITION_FORMS& row : table) {
    if (std::strcmp(row.phrase, phrase) != 0) continue;
    std::strncpy(phrase, row.forms[n - 1], size - 1);
    phrase[size - 1] = 0;
    return;
  }
}

// "the 1", "upper_the 2" ...: the form number of a definite-phrase directive, or 0.
int definite_form(const char* before, const char* name, int forms) {
  size_t n = std::strlen(name);
  if (std::strncmp(before, name, n) != 0 || before[n] != ' ') return 0;
  int form = before[n + 1] - '0';
  return form >= 1 && form <= forms && before[n + 2] == 0 ? form : 0;
}

// The definite-phrase directives; true when one matched.
template <size_t N>
bool definite_rules(GRAMMAR_CALL& call, const POSITION_FORMS (&table)[N], int forms) {
  int form = definite_form(call.before, "upper_the", forms);
  bool upper = form != 0;
  if (!upper) form = definite_form(call.before, "the", forms);
  if (!form) return false;
  position_form(table, forms, call.w, sizeof(call.w), form);
  if (upper) grammar_capitalise(call.w);
  return true;
}

bool starts_with_vowel(const char* text) {
  return text[0] && std::strchr("AEIOUaeiou", text[0]) != nullptr;
}

}  // namespace

void norwegian_position_form(char* phrase, size_t size, int n) {
  position_form(norwegian_position_forms, 3, phrase, size, n);
}

void grammar_english(GRAMMAR_CALL& call) {
  if (grammar_is(call.before, "upper")) grammar_capitalise(call.w);
  if (is_possessive(call.after) && call.w[0]) {
    grammar_set_suffix(call, ends_in_s(call.w) ? "'" : "'s");
  }
  if (grammar_is(call.before, "an")) {
    grammar_set_prefix(call, starts_with_vowel(call.w) ? "an " : "a ");
  } else if (grammar_is(call.before, "An")) {
    grammar_set_prefix(call, starts_with_vowel(call.w) ? "An " : "A ");
  }
}

void grammar_dutch(GRAMMAR_CALL& call) {
  if (is_possessive(call.after) && call.w[0] && !ends_in_s(call.w)) grammar_set_suffix(call, "s");
}

void grammar_danish(GRAMMAR_CALL& call) {
  if (nordic_case_rules(call)) return;
  if (grammar_is(call.after, "e")) {
    grammar_set_suffix(call, "e");
  } else if (is_possessive(call.after)) {
    genitive(call, danish_genitive);
  }
}

void grammar_swedish(GRAMMAR_CALL& call) {
  if (nordic_case_rules(call) || definite_rules(call, swedish_position_forms, 2)) return;
  if (grammar_is(call.after, "en")) {
    grammar_set_suffix(call, "en");
  } else if (grammar_is(call.after, "a")) {
    grammar_set_suffix(call, "a");
  } else if (is_possessive(call.after)) {
    genitive(call, swedish_genitive);
  }
}

void grammar_norwegian(GRAMMAR_CALL& call) {
  if (nordic_case_rules(call)) return;
  bool capital = grammar_is(call.before, "En") || grammar_is(call.before, "En_lower");
  if (capital || grammar_is(call.before, "en") || grammar_is(call.before, "en_lower")) {
    bool neuter = call.first != 0;
    grammar_set_prefix(call, capital ? (neuter ? "Et " : "En ") : (neuter ? "et " : "en "));
    if (grammar_ends_with(call.before, "_lower")) grammar_lower(call.w);
    return;
  }
  if (definite_rules(call, norwegian_position_forms, 3)) return;
  if (grammar_is(call.after, "ens")) {
    if (std::strlen(call.w) > 4 &&
        (grammar_ends_with(call.w, " Cup") || grammar_ends_with(call.w, " cup"))) {
      std::strncat(call.w, "ens", sizeof(call.w) - std::strlen(call.w) - 1);
    }
  } else if (is_possessive(call.after)) {
    genitive(call, norwegian_genitive);
  }
}
