// The word rules of French, Italian, Spanish and Portuguese: a before-word chooses an article or a
// preposition contracted with it, agreeing with the first grammar byte; an after-word chooses the
// form of a verb or participle agreeing with the second.
#include <cstring>
#include <iterator>

#include "framework/grammar_rules.h"

namespace {

template <size_t N>
const GRAMMAR_ROW* find(const GRAMMAR_ROW (&rows)[N], const char* word) {
  return grammar_find_row(rows, N, word);
}

bool starts_with_vowel_or_y(const char* text) {
  return text[0] && std::strchr("AEIOUYaeiouy", text[0]) != nullptr;
}

// A before-word looked up in an article table; true when the table names it.
template <size_t N>
bool article_rule(GRAMMAR_CALL& call, const GRAMMAR_ROW (&rows)[N], int columns) {
  const GRAMMAR_ROW* row = find(rows, call.before);
  if (!row) return false;
  grammar_set_prefix(call, grammar_form(*row, call.first, columns));
  return true;
}

// An after-word looked up in a table of forms by the second byte; true when the table names it.
template <size_t N>
bool after_rule(GRAMMAR_CALL& call, const GRAMMAR_ROW (&rows)[N], int columns) {
  const GRAMMAR_ROW* row = find(rows, call.after);
  if (!row) return false;
  grammar_set_suffix(call, grammar_form(*row, call.second, columns));
  return true;
}

// The after-word "s" gives no suffix (these languages form no possessive with it).
bool no_possessive(GRAMMAR_CALL& call) {
  if (!grammar_is(call.after, "s")) return false;
  call.suffix[0] = 0;
  return true;
}

void note_unknown(GRAMMAR_CALL& call, bool before_matched, bool after_matched) {
  call.unknown.before = call.before[0] && !before_matched;
  call.unknown.after = call.after[0] && !after_matched;
}

// ---- French ----

// Columns: bytes 0 to 5 (4 and 5 alike).
const GRAMMAR_ROW french_articles[] = {
    {{"la", "le"}, {"", "la ", "le ", "les ", "l'", "l'"}},
    {{"La"}, {"", "La ", "Le ", "Les ", "L'", "L'"}},
    {{"de la"}, {"de ", "de la ", "du ", "des ", "de l'", "de l'"}},
    {{"\xE0 la", "au"}, {"\xE0 ", "\xE0 la ", "au ", "aux ", "\xE0 l'", "\xE0 l'"}},  // à
    {{"de nation", "denation"}, {"de ", "de ", "du ", "des ", "d'", "d'"}},
    {{"en"}, {"en ", "en ", "au ", "aux ", "en ", "en "}},
    {{"en Nation", "en nation"}, {"\xE0 ", "en ", "au ", "aux ", "en ", "en "}},  // à
    {{"FIXla"}, {"en ", "la ", "le ", "les ", "l'", "l'"}},
    {{"FIXen"}, {"en ", "en ", "au ", "dans les ", "\xE0 l'", "\xE0 l'"}},  // à
};

const GRAMMAR_ROW french_team_of[] = {
    {{"\xE9quipe de"}, {"\xE9quipe de ", "\xE9quipe de ", "\xE9quipe du ", "\xE9quipe des ", "\xE9quipe d'", "\xE9quipe d'"}},  // équipe
    {{"Equipe de"}, {"Equipe de ", "Equipe de ", "Equipe du ", "Equipe des ", "Equipe d'", "Equipe d'"}},
};

// The French before-words that look at the text rather than at a grammar byte.
bool french_text_rules(GRAMMAR_CALL& call) {
  const char* b = call.before;
  if (grammar_is(b, "La position") || grammar_is(b, "la position")) {
    bool vowel = call.w[0] && std::strchr("aeiou", call.w[0]) != nullptr;
    grammar_set_prefix(call, b[0] == 'L' ? (vowel ? "L'" : "Le ") : (vowel ? "l'" : "le "));
    return true;
  }
  if (grammar_is(b, "de month")) {
    if (call.w[0] >= 'A' && call.w[0] <= 'Z') call.w[0] = static_cast<char>(call.w[0] - 'A' + 'a');
    bool vowel = call.w[0] && std::strchr("aeiou", call.w[0]) != nullptr;
    grammar_set_prefix(call, vowel ? "d'" : "de ");
    return true;
  }
  if (grammar_is(b, "match de")) {
    bool friendly = grammar_starts_with(call.text, "Amical") || grammar_starts_with(call.text, "amical");
    grammar_set_prefix(call, friendly ? "match " : "match de ");
    return true;
  }
  if (grammar_is(b, "STAD") || grammar_is(b, "\xE0 Stadium")) {  // à
    struct ARTICLE_START {
      const char* start;
      const char* contracted;
    };
    static const ARTICLE_START starts[] = {{"les ", "aux "}, {"Les ", "Aux "}, {"le ", "au "}, {"Le ", "Au "}};
    const char* t = call.text;
    if (grammar_starts_with(t, "Stade") || grammar_starts_with(t, "Stadium") || grammar_starts_with(t, "Parc")) {
      grammar_set_prefix(call, "au ");
      return true;
    }
    for (const ARTICLE_START& s : starts) {
      if (!grammar_starts_with(t, s.start)) continue;
      char text[GRAMMAR_RESULT_SIZE];
      std::strcpy(text, s.contracted);
      std::strncat(text, t + std::strlen(s.start), sizeof(text) - std::strlen(text) - 1);
      grammar_replace(call, text);
      return true;
    }
    grammar_set_prefix(call, "\xE0 ");  // à
    return true;
  }
  return false;
}

bool french_before(GRAMMAR_CALL& call) {
  if (grammar_case_rules(call) || french_text_rules(call)) return true;
  if (grammar_is(call.before, "de la") && call.first == 0) {
    grammar_set_prefix(call, starts_with_vowel_or_y(call.w) ? "d'" : "de ");
    return true;
  }
  if (article_rule(call, french_articles, 6)) return true;
  // The team phrases agree with the second byte.
  const GRAMMAR_ROW* row = find(french_team_of, call.before);
  if (!row) return false;
  if (call.second == 0 && starts_with_vowel_or_y(call.w)) {
    grammar_set_prefix(call, row->forms[4]);
  } else {
    grammar_set_prefix(call, grammar_form(*row, call.second, 6));
  }
  return true;
}

// Verbs after the argument: bytes 0, 1, 2, 4 and 5 the singular (a blank and the word), 3 the
// plural.
struct VERB_PLURAL {
  const char* word;
  const char* plural;
  const char* singular = nullptr;  // when it is not a blank and the word
};

const VERB_PLURAL french_verbs[] = {
    {"a gagn\xE9", " ont gagn\xE9"}, {"a", " ont"}, {"veut", " veulent"},  // gagné
    {"revient", " reviennent"}, {"est", " sont"}, {"va", " vont"},
    {"avait", " avaient"}, {"a perdu", " ont perdu"}, {"l'emportera", " l'emporteront"},
    {"a d\xE9" "cid\xE9", " ont d\xE9" "cid\xE9"}, {"d\xE9" "cide", " d\xE9" "cident"}, {"annonce", " annoncent"},  // décidé décide décident
    {"donne", " donnent"}, {"souhaiterait", " souhaiteraient"}, {"a propos\xE9", " ont propos\xE9"},  // proposé
    {"a invit\xE9", " ont invit\xE9"}, {"b\xE9n\xE9" "ficie", " b\xE9n\xE9" "ficient"}, {"jouera", " joueront"},  // invité bénéficie bénéficient
    {"remporte", " remportent"}, {"peut", " peuvent"}, {"termine", " terminent"},
    {"\xE9vite", " \xE9vitent"}, {"n'a", " n'ont"}, {"est indisponible", " sont indisponibles"},  // évite évitent
    {"essaie", " essaient"}, {"part", " partent"}, {"attendu", " attendus"},
    {"se qualifie", " se qualifient"}, {"s'assure", " s'assurent"},
};

// Participles that agree in gender: masculine singular (bytes 0, 2, 5), feminine singular (1, 4),
// plural (3); "y est parvenu" keeps byte 4 masculine.
const GRAMMAR_ROW french_participles[] = {
    {{"est qualifi\xE9"}, {" s'est qualifi\xE9", " s'est qualifi\xE9" "e", " s'est qualifi\xE9", " se sont qualifi\xE9s", " s'est qualifi\xE9" "e", " s'est qualifi\xE9"}},  // qualifié qualifiée qualifiés
    {{"y est parvenu"}, {" y est parvenu", " y est parvenue", " y est parvenu", " y sont parvenus", " y est parvenu", " y est parvenu"}},
    {{"est rel\xE9gu\xE9"}, {" est rel\xE9gu\xE9", " est rel\xE9gu\xE9" "e", " est rel\xE9gu\xE9", " sont rel\xE9gu\xE9s", " est rel\xE9gu\xE9" "e", " est rel\xE9gu\xE9"}},  // relégué reléguée relégués
};

bool french_after(GRAMMAR_CALL& call) {
  if (no_possessive(call) || after_rule(call, french_participles, 6)) return true;
  for (const VERB_PLURAL& verb : french_verbs) {
    if (!grammar_is(call.after, verb.word)) continue;
    char singular[GRAMMAR_RESULT_SIZE] = " ";
    std::strncat(singular, verb.word, sizeof(singular) - 2);
    bool in_range = call.second >= 0 && call.second <= 5;
    grammar_set_suffix(call, !in_range ? " " : call.second == 3 ? verb.plural : singular);
    return true;
  }
  return false;
}

// ---- Italian ----

// Columns: bytes 0 to 8.
const GRAMMAR_ROW italian_articles[] = {
    {{"la"}, {"", "il ", "lo ", "la ", "l'", "i ", "gli ", "le ", "l'"}},
    {{"La"}, {"", "Il ", "Lo ", "La ", "L'", "I ", "Gli ", "Le ", "L'"}},
    {{"della", "dellla"}, {"di ", "del ", "dello ", "della ", "dell'", "dei ", "degli ", "delle ", "dell'"}},
    {{"dalla"}, {"da ", "dal ", "dallo ", "dalla ", "dall'", "dai ", "dagli ", "dalle ", "dall'"}},
    {{"nella"}, {"in ", "nel ", "nello ", "nella ", "nell'", "nei ", "negli ", "nelle ", "nell'"}},
    {{"sulla"}, {"su ", "sul ", "sullo ", "sulla ", "sull'", "sui ", "sugli ", "sulle ", "sull'"}},
    {{"alla", "a"}, {"a ", "al ", "allo ", "alla ", "all'", "ai ", "agli ", "alle ", "all'"}},
    {{"Alla"}, {"A ", "Al ", "Allo ", "Alla ", "All'", "Ai ", "Agli ", "Alle ", "All'"}},
    {{"Qualificata"}, {"Qualificato", "Qualificato", "Qualificato", "Qualificata", "Qualificata", "Qualificati", "Qualificati", "Qualificate", "Qualificato"}},
    {{"una"}, {"un ", "un ", "uno ", "una ", "un'", "", "", "", ""}},
    {{"Una"}, {"Un ", "Un ", "Uno ", "Una ", "Un'", "", "", "", ""}},
};

// Participles after the argument by the second byte: masculine singular for 0, 1, 2 and 8,
// feminine singular for 3 and 4, masculine plural for 5 and 6, feminine plural for 7.
struct ITALIAN_AGREEMENT {
  const char* word;
  const char* forms[4];  // masculine singular, feminine singular, masculine plural, feminine plural
};

const ITALIAN_AGREEMENT italian_participles[] = {
    {"eliminata", {" eliminato", " eliminata", " eliminati", " eliminate"}},
    {"Eliminata", {" Eliminato", " Eliminata", " Eliminati", " Eliminate"}},
    {"qualificata", {" qualificato", " qualificata", " qualificati", " qualificate"}},
    {"Qualificata", {" Qualificato", " Qualificata", " Qualificati", " Qualificate"}},
    {"retrocessa", {" retrocesso", " retrocessa", " retrocessi", " retrocesse"}},
    {"si \xE8 qualificata", {" si \xE8 qualificato", " si \xE8 qualificata", " si sono qualificati", " si sono qualificate"}},  // è
    {"costretta", {" costretto", " costretta", " costretti", " costrette"}},
    {"\xE8 retrocessa", {" \xE8 retrocesso", " \xE8 retrocessa", " sono retrocessi", " sono retrocesse"}},  // è
    {"viene eliminata", {" viene eliminato", " viene eliminata", " vengono eliminati", " vengono eliminate"}},
    {"Invitata", {" Invitato", " Invitata", " Invitati", " Invitate"}},
    {"promossa", {" promosso", " promossa", " promossi", " promosse"}},
    {"\xE8 stata invitata", {" \xE8 stato invitato", " \xE8 stata invitata", " sono stati invitati", " sono state invitate"}},  // è
    {"\xE8 stata scelta", {" \xE8 stato scelto", " \xE8 stata scelta", " sono stati scelti", " sono state scelte"}},  // è
    {"contratta", {" contratto", " contratta", " contratti", " contratte"}},
};

// Words that agree only in number, by byte 0 to 8.
const GRAMMAR_ROW italian_numbers[] = {
    {{"partita"}, {" partita", " partita", " partita", " partita", " partite", " partite", " partite", " partite", " partita"}},
    {{"giorno"}, {" giorno", " giorno", " giorno", " giorno", " giorno", " giorni", " giorni", " giorni", " giorno"}},
};

bool italian_after(GRAMMAR_CALL& call) {
  if (no_possessive(call)) return true;
  if (grammar_is(call.after, "partita (ban)")) {  // a ban is always of several matches
    grammar_set_suffix(call, " partite");
    return true;
  }
  if (after_rule(call, italian_numbers, 9)) return true;
  static constexpr int column_of_byte[9] = {0, 0, 0, 1, 1, 2, 2, 3, 0};
  for (const ITALIAN_AGREEMENT& row : italian_participles) {
    if (!grammar_is(call.after, row.word)) continue;
    int b = call.second;
    if (b < 0 || b > 8) {
      grammar_set_suffix(call, " ");
    } else if (b == 8 && grammar_is(row.word, "si \xE8 qualificata")) {  // è
      grammar_set_suffix(call, " si \xE8 qualificata");  // è
    } else {
      grammar_set_suffix(call, row.forms[column_of_byte[b]]);
    }
    return true;
  }
  return false;
}

// ---- Spanish ----

// Columns: bytes 0 to 5 (0 and 5 alike).
const GRAMMAR_ROW spanish_articles[] = {
    {{"El", "{El"}, {"", "El ", "La ", "Los ", "Las ", ""}},
    {{"el", "la"}, {"", "el ", "la ", "los ", "las ", ""}},
    {{"del", "de la"}, {"de ", "del ", "de la ", "de los ", "de las ", "de "}},
    {{"DEL"}, {"DE ", "DEL ", "DE LA ", "DE LOS ", "DE LAS ", "DE "}},
    {{"al"}, {"a ", "al ", "a la ", "a los ", "a las ", "a "}},
    {{"un"}, {"un ", "un ", "una ", "unos ", "unas ", "un "}},
    {{"Un"}, {"Un ", "Un ", "Una ", "Unos ", "Unas ", "Un "}},
};

// Verbs after the argument: bytes 0, 1, 2 and 5 the singular (a blank and the word), 3 and 4 the
// plural (the singular with "n" added, unless the row gives it). The second list follows the
// first; no word stands in both.
const VERB_PLURAL spanish_verbs[] = {
    // First list.
    {"se ha clasificado", " se han clasificado"}, {"se clasifica", nullptr}, {"deja", nullptr},
    {"dejaba", nullptr}, {"entra", nullptr}, {"acaba", nullptr}, {"es", " son"},
    {"no se ha", nullptr}, {"no se le", " no se les"}, {"no logra", nullptr},
    {"desmiente", nullptr}, {"recibir\xE1", nullptr}, {"perdi\xF3", " perdieron"}, {"podr\xED" "a", nullptr},  // recibirá perdió podría
    {"evita", nullptr}, {"no ha", nullptr}, {"queda", nullptr}, {"no asciende", nullptr},
    {"no estaba", nullptr}, {"no est\xE1", nullptr}, {"ofrece", nullptr}, {"te ofrece", nullptr},  // está
    {"consigui\xF3", " consiguieron"}, {"intenta", nullptr}, {"empieza", nullptr}, {"pasa", nullptr},  // consiguió
    {"consigue", nullptr}, {"logra", nullptr}, {"avanza", nullptr}, {"ha vencido", " han vencido"},
    {"ha ganado", " han ganado"}, {"vence", nullptr}, {"ha perdido", " han perdido"},
    {"ha sido derrotado", nullptr}, {"ha ca\xED" "do", " han ca\xED" "do"}, {"ha", nullptr},  // caído
    {"no quiere", nullptr}, {"rechaza", nullptr}, {"tratar\xE1", nullptr}, {"quiere", nullptr},  // tratará
    {"est\xE1", " est\xE1n"}, {"esta", " est\xE1n", " est\xE1"}, {"cobra", nullptr}, {"contrata", nullptr},  // está están
    {"ficha", nullptr}, {"no puede", nullptr}, {"tiene", nullptr}, {"acepta", nullptr},
    {"se ha", nullptr}, {"clasificado", nullptr}, {"desciende", nullptr}, {"asciende", nullptr},
    {"ha sido eliminado", nullptr}, {"eliminado", nullptr}, {"gana", nullptr},
    {"lograr\xE1", nullptr}, {"intentar\xE1", nullptr}, {"descendido", nullptr}, {"premiado", nullptr},  // logrará intentará
    {"debe", nullptr}, {"puede", nullptr}, {"no tiene", nullptr}, {"pierde", nullptr},
    {"recibe", nullptr}, {"jugar\xE1", nullptr}, {"no permite", nullptr}, {"empezar\xE1", nullptr},  // jugará empezará
    {"vuelve", nullptr}, {"sac\xF3", " sacaron"}, {"saca", nullptr}, {"comienza", nullptr},  // sacó
    {"puso", " pusieron"}, {"pone", nullptr}, {"empez\xF3", " empezaron"}, {"parece", nullptr},  // empezó
    {"juega", nullptr}, {"dej\xF3", " dejaron"}, {"intentaba", nullptr}, {"parec\xED" "a", " parec\xED" "an"},  // dejó parecía parecían
    {"se ve obligado", nullptr}, {"hace", nullptr}, {"hizo", " hicieron"}, {"va", nullptr},
    {"iba", nullptr}, {"introdujo", " introdujeron"}, {"realiz\xF3", " realizaron"},  // realizó
    {"intent\xF3", " intentaron"}, {"estaba", nullptr}, {"quer\xED" "a", nullptr}, {"marc\xF3", " marcaron"},  // intentó quería marcó
    {"no sel le", nullptr}, {"gan\xF3", " ganaron"}, {"logr\xF3", " lograron"}, {"lo ha", nullptr},  // ganó logró
    {"pudo", " pudieron"}, {"empat\xF3", " empataron"}, {"marca", nullptr}, {"ten\xED" "a", nullptr},  // empató tenía
    {"ganaba", nullptr}, {"adopta", nullptr}, {"adopt\xF3", " adoptaron"}, {"cambia", nullptr},  // adoptó
    {"cambi\xF3", " cambiaron"}, {"se mete", nullptr}, {"se met\xED" "a", nullptr},  // cambió metía
    {"volvi\xF3", " volvieron"}, {"tenga", nullptr},  // volvió
    // Second list.
    {"no perdiera", nullptr}, {"comenz\xF3", " comenzaron"}, {"ganar\xE1", nullptr},  // comenzó ganará
    {"reclama", nullptr}, {"pide", nullptr}, {"empata", nullptr}, {"realiza", nullptr},
    {"empiece", nullptr}, {"derrotase", nullptr}, {"pueda", nullptr}, {"seguir\xE1", nullptr},  // seguirá
    {"sea", nullptr}, {"sigue", nullptr}, {"derrotado", nullptr}, {"frena", nullptr},
    {"lidera", nullptr}, {"segu\xED" "a", nullptr}, {"aguantaba", nullptr}, {"suele", nullptr},  // seguía
    {"no le permitiese", nullptr}, {"no le aumentase", nullptr},
};

// Rows that agree in gender too, by byte: 0 to 5 (masculine singular, feminine singular,
// masculine plural, feminine plural as the rows give them).
const GRAMMAR_ROW spanish_agreements[] = {
    {{"ha sido derrotado"}, {" ha sido derrotado", " ha sido derrotado", " ha sido derrotada", " han sido derrotados", " han sido derrotadas", " ha sido derrotada"}},
    {{"clasificado"}, {" clasificado", " clasificado", " clasificada", " clasificados", " clasificadas", " clasificada"}},
    {{"ha sido eliminado"}, {" ha sido eliminado", " ha sido eliminado", " ha sido eliminada", " han sido eliminados", " han sido eliminadas", " ha sido eliminada"}},
    {{"eliminado"}, {" eliminado", " eliminado", " eliminada", " eliminados", " eliminadas", " eliminada"}},
    {{"descendido"}, {" descendido", " descendido", " descendida", " descendidos", " descendidas", " descendida"}},
    {{"premiado"}, {" premiado", " premiado", " premiada", " premiados", " premiadas", " premiada"}},
    {{"no sel le"}, {" no se le", " no se le", " no se la", " no se les", " no se las", " no se la"}},
    {{"se ve obligado"}, {" se ve obligado", " se ve obligado", " se ve obligada", " se ven obligados", " se ven obligadas", " se ve obligado"}},
    {{"derrotado"}, {" derrotado", " derrotado", " derrotada", " derrotados", " derrotadas", " derrotado"}},
};

bool spanish_before(GRAMMAR_CALL& call) {
  if (grammar_case_rules(call)) return true;
  // "del" and "de la" stand without a preposition in untranslated texts.
  if ((grammar_is(call.before, "del") || grammar_is(call.before, "de la")) && call.first == 100) {
    call.prefix[0] = 0;
    return true;
  }
  return article_rule(call, spanish_articles, 6);
}

bool spanish_after(GRAMMAR_CALL& call) {
  if (no_possessive(call) || after_rule(call, spanish_agreements, 6)) return true;
  for (const VERB_PLURAL& verb : spanish_verbs) {
    if (!grammar_is(call.after, verb.word)) continue;
    char singular[GRAMMAR_RESULT_SIZE] = " ";
    std::strncat(singular, verb.singular ? verb.singular + 1 : verb.word, sizeof(singular) - 2);
    char plural[GRAMMAR_RESULT_SIZE];
    if (verb.plural) {
      grammar_copy(plural, verb.plural);
    } else {
      grammar_copy(plural, singular);
      std::strncat(plural, "n", sizeof(plural) - std::strlen(plural) - 1);
    }
    int b = call.second;
    bool is_plural = b == 3 || b == 4;
    bool is_singular = b == 0 || b == 1 || b == 2 || b == 5;
    grammar_set_suffix(call, is_plural ? plural : is_singular ? singular : " ");
    return true;
  }
  return false;
}

// ---- Portuguese ----

// Columns: bytes 0 to 4.
const GRAMMAR_ROW portuguese_articles[] = {
    {{"no"}, {"no ", "na ", "nos ", "nas ", "em "}},
    {{"No"}, {"No ", "Na ", "Nos ", "Nas ", "Em "}},
    {{"o", "a"}, {"o ", "a ", "os ", "as ", ""}},
    {{"O"}, {"O ", "A ", "Os ", "As ", ""}},
    {{"do", "di"}, {"do ", "da ", "dos ", "das ", "de "}},
    {{"Do"}, {"Do ", "Da ", "Dos ", "Das ", "De "}},
    {{"DO"}, {"DO ", "DA ", "DOS ", "DAS ", "DE "}},
    {{"ao"}, {"ao ", "\xE0 ", "aos ", "\xE0s ", "a "}},  // à às
    {{"pelo"}, {"pelo ", "pela ", "pelos ", "pelas ", "por "}},
    {{"um"}, {"um ", "uma ", "uns ", "umas ", ""}},
    {{"Um", "Uma"}, {"Um ", "Uma ", "Uns ", "Umas ", ""}},
    {{"deste"}, {"deste ", "desta ", "destes ", "destas ", "deste "}},
};

// Participles: bytes 0 and 4 masculine singular, 1 feminine singular, 2 masculine plural, 3
// feminine plural.
const GRAMMAR_ROW portuguese_participles[] = {
    {{"promovido"}, {" promovido", " promovida", " promovidos", " promovidas", " promovido"}},
    {{"relegado"}, {" relegado", " relegada", " relegados", " relegadas", " relegado"}},
    {{"foi promovido"}, {" foi promovido", " foi promovida", " foram promovidos", " foram promovidas", " foi promovido"}},
    {{"despromovido"}, {" despromovido", " despromovida", " despromovidos", " despromovidas", " despromovido"}},
    {{"eliminado"}, {" eliminado", " eliminada", " eliminados", " eliminadas", " eliminado"}},
    {{"foi despromovido"}, {" foi despromovido", " foi despromovida", " foram despromovidos", " foram despromovidas", " foi despromovido"}},
    {{"foi premiado"}, {" foi premiado", " foi premiada", " foram premiados", " foram premiadas", " foi premiado"}},
    {{"est\xE1 qualificado"}, {" est\xE1 qualificado", " est\xE1 qualificada", " est\xE3o qualificados", " est\xE3o qualificadas", " est\xE1 qualificado"}},  // está estão
};

bool portuguese_before(GRAMMAR_CALL& call) {
  if (grammar_case_rules(call)) return true;
  // "do" and "di" stand without a preposition in untranslated texts.
  if ((grammar_is(call.before, "do") || grammar_is(call.before, "di")) && call.first == 100) {
    call.prefix[0] = 0;
    return true;
  }
  return article_rule(call, portuguese_articles, 5);
}

}  // namespace

void grammar_french(GRAMMAR_CALL& call) {
  bool before = french_before(call);
  note_unknown(call, before, french_after(call));
}

void grammar_italian(GRAMMAR_CALL& call) {
  bool before = grammar_case_rules(call) || article_rule(call, italian_articles, 9);
  note_unknown(call, before, italian_after(call));
}

void grammar_spanish(GRAMMAR_CALL& call) {
  bool before = spanish_before(call);
  note_unknown(call, before, spanish_after(call));
}

void grammar_portuguese(GRAMMAR_CALL& call) {
  bool before = portuguese_before(call);
  note_unknown(call, before, no_possessive(call) || after_rule(call, portuguese_participles, 5));
}
