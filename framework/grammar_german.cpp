// The word rules of German. Grammar bytes: 0 a name without article, 1 masculine, 2 feminine,
// 3 neuter, 4 plural. Before-words choose articles, contracted prepositions and verbs before the
// argument; after-words choose verb forms after it, the genitive s, relative pronouns and the
// competition-scope phrases that replace the argument.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "framework/grammar_rules.h"

namespace {

// ---- Player-description phrases: the phrase, then its forms in -en, -e and -em ----

struct POSITION_FORMS {
  const char* phrase;
  const char* forms[3];
};

const POSITION_FORMS german_position_forms[] = {
    {"offensiver Au\xDF" "enverteidiger", {"offensiven Au\xDF" "enverteidiger", "offensive Au\xDF" "enverteidiger", "offensivem Au\xDF" "enverteidiger"}},  // Außenverteidiger
    {"offensiver Mittelfeldspieler", {"offensiven Mittelfeldspieler", "offensive Mittelfeldspieler", "offensivem Mittelfeldspieler"}},
    {"Zweikampfspezialist", {"Zweikampfspezialisten", "Zweikampfspezialist", "Zweikampfspezialisten"}},
    {"Innenverteidiger", {"Innenverteidiger", "Innenverteidiger", "Innenverteidiger"}},
    {"kreativer St\xFCrmer", {"kreativen St\xFCrmer", "kreative St\xFCrmer", "kreativem St\xFCrmer"}},  // Stürmer
    {"intelligenter Verteidiger", {"intelligenten Verteidiger", "intelligente Verteidiger", "intelligentem Verteidiger"}},
    {"torgef\xE4hrlicher St\xFCrmer", {"torgef\xE4hrlichen St\xFCrmer", "torgef\xE4hrliche St\xFCrmer", "torgef\xE4hrlichem St\xFCrmer"}},  // torgefährlicher Stürmer torgefährlichen torgefährliche torgefährlichem
    {"Verteidiger", {"Verteidiger", "Verteidiger", "Verteidiger"}},
    {"defensiver Mittelfeldspieler", {"defensiven Mittelfeldspieler", "defensive Mittelfeldspieler", "defensivem Mittelfeldspieler"}},
    {"dynamischer St\xFCrmer", {"dynamischen St\xFCrmer", "dynamische St\xFCrmer", "dynamischem St\xFCrmer"}},  // Stürmer
    {"dynamischer Mittelfeldspieler", {"dynamischen Mittelfeldspieler", "dynamische Mittelfeldspieler", "dynamischem Mittelfeldspieler"}},
    {"aufsehenerregender St\xFCrmer", {"aufsehenerregenden St\xFCrmer", "aufsehenerregende St\xFCrmer", "aufsehenerregendem St\xFCrmer"}},  // Stürmer
    {"aufsehenerregender Au\xDF" "enverteidiger", {"aufsehenerregenden Au\xDF" "enverteidiger", "aufsehenerregende Au\xDF" "enverteidiger", "aufsehenerregendem Au\xDF" "enverteidiger"}},  // Außenverteidiger
    {"St\xFCrmer", {"St\xFCrmer", "St\xFCrmer", "St\xFCrmer"}},  // Stürmer
    {"torgef\xE4hrlicher Mittelfeldspieler", {"torgef\xE4hrlichen Mittelfeldspieler", "torgef\xE4hrliche Mittelfeldspieler", "torgef\xE4hrlichem Mittelfeldspieler"}},  // torgefährlicher torgefährlichen torgefährliche torgefährlichem
    {"Au\xDF" "enverteidiger", {"Au\xDF" "enverteidiger", "Au\xDF" "enverteidiger", "Au\xDF" "enverteidiger"}},  // Außenverteidiger
    {"Torwart", {"Torwart", "Torwart", "Torwart"}},
    {"Torj\xE4ger", {"Torj\xE4ger", "Torj\xE4ger", "Torj\xE4ger"}},  // Torjäger
    {"hart arbeitender Mittelfeldspieler", {"hart arbeitenden Mittelfeldspieler", "hart arbeitende Mittelfeldspieler", "hart arbeitendem Mittelfeldspieler"}},
    {"Kopfballspezialist", {"Kopfballspezialisten", "Kopfballspezialist", "Kopfballspezialisten"}},
    {"ideenreicher Mittelfeldspieler", {"ideenreichen Mittelfeldspieler", "ideenreiche Mittelfeldspieler", "ideenreichem Mittelfeldspieler"}},
    {"Linksau\xDF" "en", {"Linksau\xDF" "en", "Linksau\xDF" "en", "Linksau\xDF" "en"}},  // Linksaußen
    {"Mittelfeldspieler", {"Mittelfeldspieler", "Mittelfeldspieler", "Mittelfeldspieler"}},
    {"schneller Verteidiger", {"schnellen Verteidiger", "schnelle Verteidiger", "schnellem Verteidiger"}},
    {"schneller Au\xDF" "enverteidiger", {"schnellen Au\xDF" "enverteidiger", "schnelle Au\xDF" "enverteidiger", "schnellem Au\xDF" "enverteidiger"}},  // Außenverteidiger
    {"schneller Torj\xE4ger", {"schnellen Torj\xE4ger", "schnelle Torj\xE4ger", "schnellem Torj\xE4ger"}},  // Torjäger
    {"schneller Kopfballspezialist", {"schnellen Kopfballspezialisten", "schnelle Kopfballspezialist", "schnellem Kopfballspezialisten"}},
    {"schneller Mittelfeldspieler", {"schnellen Mittelfeldspieler", "schnelle Mittelfeldspieler", "schnellem Mittelfeldspieler"}},
    {"Spieler", {"Spieler", "Spieler", "Spieler"}},
    {"Spielmacher", {"Spielmacher", "Spielmacher", "Spielmacher"}},
    {"kr\xE4" "ftiger St\xFCrmer", {"kr\xE4" "ftigen St\xFCrmer", "kr\xE4" "ftige St\xFCrmer", "kr\xE4" "ftigem St\xFCrmer"}},  // kräftiger Stürmer kräftigen kräftige kräftigem
    {"kr\xE4" "ftiger St\xFCrmer", {"kr\xE4" "ftigen St\xFCrmer", "kr\xE4" "ftige St\xFCrmer", "kr\xE4" "ftigem St\xFCrmer"}},  // kräftiger Stürmer kräftigen kräftige kräftigem
    {"profilierter Torj\xE4ger", {"profilierten Torj\xE4ger", "profilierte Torj\xE4ger", "profiliertem Torj\xE4ger"}},  // Torjäger
    {"zuverl\xE4ssiger Mittelfeldspieler", {"zuverl\xE4ssigen Mittelfeldspieler", "zuverl\xE4ssige Mittelfeldspieler", "zuverl\xE4ssigem Mittelfeldspieler"}},  // zuverlässiger zuverlässigen zuverlässige zuverlässigem
    {"Rechtsau\xDF" "en", {"Rechtsau\xDF" "en", "Rechtsau\xDF" "en", "Rechtsau\xDF" "en"}},  // Rechtsaußen
    {"Neuling", {"Neuling", "Neuling", "Neuling"}},
    {"technisch starker Mittelfeldspieler", {"technisch starken Mittelfeldspieler", "technisch starke Mittelfeldspieler", "technisch starkem Mittelfeldspieler"}},
    {"Libero", {"Libero", "Libero", "Libero"}},
    {"Allrounder", {"Allrounder", "Allrounder", "Allrounder"}},
    {"alter Veteran", {"alten Veteranen", "alte Veteran", "altem Veteranen"}},
    {"Fl\xFCgelspieler", {"Fl\xFCgelspieler", "Fl\xFCgelspieler", "Fl\xFCgelspieler"}},  // Flügelspieler
};
static_assert(std::size(german_position_forms) == 41);

// ---- Before-words ----

// Articles and prepositions by the first byte, 0 to 4.
const GRAMMAR_ROW german_articles[] = {
    {{"Der"}, {"", "Der ", "Die ", "Das ", "Die "}},
    {{"der"}, {"", "der ", "die ", "das ", "die "}},
    {{"den", "die"}, {"", "den ", "die ", "das ", "die "}},
    {{"Den"}, {"", "Den ", "Die ", "Das ", "Die "}},
    {{"in der"}, {"in ", "im ", "in der ", "im ", "in den "}},
    {{"bei der"}, {"beim ", "beim ", "bei der ", "beim ", "bei den "}},
    {{"dem"}, {"", "dem ", "der ", "dem ", "den "}},
    {{"des"}, {"von ", "des ", "der ", "des ", "der "}},
    {{"im"}, {"im ", "im ", "in der ", "im ", "in den "}},
    {{"von", "vom"}, {"von ", "vom ", "von der ", "vom ", "von den "}},
    {{"Von"}, {"Von ", "Vom ", "Von der ", "Vom ", "Von den "}},
    {{"zu"}, {"zu ", "zum ", "in die ", "zum ", "zu den "}},
    {{"in"}, {"in ", "in dem ", "in der ", "in dem ", "auf den "}},
    {{"bei"}, {"bei ", "beim ", "bei der ", "beim ", "bei den "}},
    {{"mit"}, {"mit ", "mit dem ", "mit der ", "mit dem ", "mit den "}},
    {{"aus"}, {"aus ", "aus dem ", "aus der ", "aus dem ", "von den "}},
    {{"des kommenden"}, {"in ", "des kommenden ", "der kommenden ", "des kommenden ", "der kommenden "}},
    {{"seine"}, {"seine ", "seine ", "ihre ", "seine ", "ihre "}},
    {{"in2"}, {"in ", "in den ", "in die ", "ins ", "zu den "}},
    {{"Dem"}, {"", "Dem ", "Der ", "Dem ", "Den "}},
    {{"am"}, {"an ", "am ", "an der ", "am ", "an den "}},
    {{"an"}, {"an ", "an den ", "an die ", "ans ", "an die "}},
    {{"nach"}, {"nach ", "in den ", "in die ", "ins ", "in die "}},
    {{"ein"}, {"ein ", "ein ", "eine ", "ein ", ""}},
    {{"Ein"}, {"Ein ", "Ein ", "Eine ", "Ein ", ""}},
    {{"das"}, {"da\xDF ", "den ", "die ", "den ", "die "}},  // daß
    {{"Das"}, {"Da\xDF ", "Den ", "Die ", "Den ", "Die "}},  // Daß
    {{"im2"}, {"im ", "im ", "in der ", "im ", "in den "}},
    {{"zum"}, {"zu ", "zum ", "zur ", "zum ", "zu den "}},
    {{"In der"}, {"In ", "Im ", "In der ", "Im ", "In den "}},
    {{"am kommenden"}, {"an ", "am kommenden ", "an der kommenden ", "am kommenden ", "an den kommenden "}},
    {{"das kommende"}, {"", "das kommende ", "die kommende ", "das kommende ", "die kommenden "}},
    {{"H\xE4lt"}, {"H\xE4lt ", "H\xE4lt ", "H\xE4lt ", "H\xE4lt ", "Halten "}},  // Hält
    {{"hat der"}, {"hat ", "hat der ", "hat die ", "hat das ", "haben die "}},
    {{"versucht der"}, {"versucht ", "versucht der ", "versucht die ", "versucht das ", "versuchen die "}},
    {{"versuchte der"}, {"versuchte ", "versuchte der ", "versuchte die ", "versuchte das ", "versuchte die "}},
    {{"in3"}, {"in ", "im ", "in der ", "im ", "bei den "}},
    {{"In3"}, {"In ", "Im ", "In der ", "Im ", "Bei den "}},
    {{"Ein2"}, {"Ein ", "Einen ", "Eine ", "Ein ", ""}},
    {{"ein2"}, {"ein ", "einen ", "eine ", "ein ", ""}},
    {{"ein3"}, {"", "einem ", "einer ", "einem ", ""}},
    {{"einem"}, {"", "einem ", "einer ", "", ""}},
};

// A verb and its plural (the third person of both).
struct VERB_PLURAL {
  const char* word;
  const char* plural;
  const char* singular = nullptr;  // the singular form when it is not the word itself
};

// Verbs before the argument: bytes 0 to 3 the singular, 4 the plural, each followed by a blank.
// From "sollte" on, the same verbs form the second list of verbs after the argument.
const VERB_PLURAL verbs_before[] = {
    {"erreicht", "erreichen"}, {"erreichte", "erreichten"}, {"hatte", "hatten"},
    {"kann", "k\xF6nnen"}, {"befindet", "befinden"}, {"erringt", "erringen"},  // können
    {"sollte", "sollten"}, {"erk\xE4mpft", "erk\xE4mpfen"}, {"erk\xE4mpfte", "erk\xE4mpften"},  // erkämpft erkämpfen erkämpfte erkämpften
    {"gleicht", "gleichen"}, {"glich", "glichen"}, {"f\xFChrte", "f\xFChrten"},  // führte führten
    {"erzielt", "erzielen"}, {"erzielte", "erzielten"}, {"nahm", "nahmen"},
    {"wechselte", "wechselten"}, {"brachte", "brachten"}, {"versucht", "versuchen"},
    {"versuchte", "versuchten"}, {"baut", "bauen"}, {"baute", "bauten"}, {"war", "waren"},
    {"gewann", "gewannen"}, {"trifft", "treffen"}, {"traf", "trafen"}, {"spielte", "spielten"},
    {"greift", "greifen"}, {"griff", "griffen"}, {"\xE4ndert", "\xE4ndern"}, {"\xE4nderte", "\xE4nderten"},  // ändert ändern änderte änderten
    {"zeigt", "zeigen"}, {"zeigte", "zeigten"}, {"verpasste", "verpassten"},
    {"beginnt", "beginnen"}, {"unternimmt", "unternehmen"}, {"unternahm", "unternahmen"},
    {"stand", "standen"}, {"bleibt", "bleiben"}, {"blieb", "blieben"},
    {"widersteht", "widerstehen"}, {"widerstand", "widerstanden"},
};

bool position_rules(GRAMMAR_CALL& call) {
  static const char* const names[] = {"pos1", "pos2", "pos3"};
  for (int n = 1; n <= 3; ++n) {
    const char* name = names[n - 1];
    bool upper = std::strncmp(call.before, "upper_", 6) == 0 && grammar_is(call.before + 6, name);
    if (!upper && !grammar_is(call.before, name)) continue;
    german_position_form(call.w, sizeof(call.w), n);
    if (upper) grammar_capitalise(call.w);
    return true;
  }
  return false;
}

bool german_before(GRAMMAR_CALL& call) {
  const char* b = call.before;
  if (grammar_is(b, "Upper")) {
    grammar_capitalise(call.w);
    return true;
  }
  if (grammar_case_rules(call) || position_rules(call)) return true;
  if (const GRAMMAR_ROW* row = grammar_find_row(german_articles, std::size(german_articles), b)) {
    grammar_set_prefix(call, grammar_form(*row, call.first, 5));
    // "Ein" before a plural stands without an article, and the text begins with a capital.
    if (grammar_is(b, "Ein") && call.first == 4) grammar_capitalise(call.w);
    return true;
  }
  for (const VERB_PLURAL& verb : verbs_before) {
    if (!grammar_is(b, verb.word)) continue;
    char form[GRAMMAR_RESULT_SIZE] = " ";
    if (call.first >= 0 && call.first <= 4) {
      grammar_copy(form, call.first == 4 ? verb.plural : verb.word);
      std::strncat(form, " ", sizeof(form) - std::strlen(form) - 1);
    }
    grammar_set_prefix(call, form);
    return true;
  }
  return false;
}

// ---- After-words ----

// The competition scopes by the second byte: 0 national ... 7 Oceanian adjectives, 8 league and 9
// cup compounds.
const char* const scope_stems[8] = {"national", "international", "europ\xE4isch", "asiatisch",  // europäisch
                                    "afrikanisch", "nordamerikanisch", ("s\xFC" "damerikanisch"),  // südamerikanisch
                                    "ozeanisch"};

struct SCOPE_WORD {
  const char* word;
  const char* ending;    // of the adjective
  const char* noun;      // after the adjective
  const char* compound;  // after "Liga" and "Pokal"
};

const SCOPE_WORD scope_words[] = {
    {"default scope", "e", "", ""},
    {"e", "e", " Spiele", "spiele"},
    {"es", "es", " Spiel", "spiel"},
    {"en", "en", " Wettbewerb", "wettbewerb"},
    {"en2", "en", " Spielen", "spielen"},
};

// The scope phrase replaces the whole argument; other bytes leave it as it is.
bool scope_rules(GRAMMAR_CALL& call) {
  for (const SCOPE_WORD& scope : scope_words) {
    if (!grammar_is(call.after, scope.word)) continue;
    int b = call.second;
    char phrase[GRAMMAR_RESULT_SIZE];
    if (b >= 0 && b <= 7) {
      std::snprintf(phrase, sizeof(phrase), "%s%s%s", scope_stems[b], scope.ending, scope.noun);
      grammar_replace(call, phrase);
    } else if (b == 8 || b == 9) {
      std::snprintf(phrase, sizeof(phrase), "%s%s", b == 8 ? "Liga" : "Pokal", scope.compound);
      grammar_replace(call, phrase);
    }
    return true;
  }
  return false;
}

// A list of verbs after the argument: the bytes that take the singular and the plural; any other
// byte gives a single blank.
struct VERB_LIST {
  const VERB_PLURAL* verbs;
  size_t count;
  const char* singular_bytes;  // e.g. "0123"
  const char* plural_bytes;    // e.g. "4"
};

bool byte_in(int byte, const char* bytes) {
  return byte >= 0 && byte <= 9 && std::strchr(bytes, '0' + byte) != nullptr;
}

bool verb_list_rule(GRAMMAR_CALL& call, const VERB_LIST& list) {
  for (size_t i = 0; i < list.count; ++i) {
    const VERB_PLURAL& verb = list.verbs[i];
    if (!grammar_is(call.after, verb.word)) continue;
    char form[GRAMMAR_RESULT_SIZE] = " ";
    if (byte_in(call.second, list.singular_bytes)) {
      std::strncat(form, verb.singular ? verb.singular : verb.word, sizeof(form) - 2);
    } else if (byte_in(call.second, list.plural_bytes)) {
      std::strncat(form, verb.plural, sizeof(form) - 2);
    }
    grammar_set_suffix(call, form);
    return true;
  }
  return false;
}

const VERB_PLURAL first_verbs[] = {
    {"erreicht", "erreichen"}, {"setzt", "setzen"},       {"ist", "sind"},
    {"hat", "haben"},          {"wird", "werden"},        {"wurde", "wurden"},
    {"gewinnt", "gewinnen"},   {"steigt", "steigen"},     {"verliert", "verlieren"},
    {"verlieren", "verlieren", "verliert"}, {"vermeidet", "vermeiden"}, {"erh\xE4lt", "erhalten"},  // erhält
    {"nimmt", "nehmen"},       {"verpasst", "verpassen"},
};

// Verbs whose subject is feminine or plural alike (bytes 2 and 4 take the plural).
const VERB_PLURAL agreeing_verbs[] = {
    {"qualifiziert", "qualifizieren"}, {"steht", "stehen"}, {"schlie\xDFt", "schlie\xDF" "en"},  // schließt schließen
    {"stellt", "stellen"}, {"hat seinen", "haben ihren"}, {"widerspricht", "widersprechen"},
    {"bestreitet", "bestreiten"}, {"informiert", "informieren"}, {"gibt", "geben"},
    {"darf", "d\xFCrfen"}, {"mu\xDF", "m\xFCssen"}, {"bietet", "bieten"}, {"lehnt", "lehnen"},  // dürfen muß müssen
    {"fordert", "fordern"}, {"l\xE4" "dt", "laden"},  // lädt
};

const VERB_PLURAL more_verbs[] = {
    {"steckt", "stecken"}, {"ben\xF6tigt", "ben\xF6tigen"}, {"will", "wollen"},  // benötigt benötigen
    {"spannt", "spannen"}, {"stoppt", "stoppen"}, {"bringt", "bringen"}, {"h\xE4lt", "halten"},  // hält
    {"gilt", "gelten"}, {"marschiert", "marschieren"}, {"f\xFChrt", "f\xFChren"},  // führt führen
    {"macht", "machen"}, {"will seinem", "wollen ihrem"}, {"w\xFCrde", "w\xFCrden"},  // würde würden
    {"verlangt", "verlangen"}, {"verpflichtet", "verpflichten"}, {"wechselt", "wechseln"},
    {"besiegelt", "besiegeln"}, {"holt", "holen"}, {"sichert", "sichern"},
    {"spielt", "spielen"}, {"legt", "legen"}, {"hat sein", "haben ihr"}, {"geht", "gehen"},
    {"bittet", "bitten"}, {"bricht", "brechen"}, {"m\xF6" "chte", "m\xF6" "chten"}, {"zieht", "ziehen"},  // möchte möchten
    {"siegt", "siegen"}, {"dabei ist", "dabei sind"},
    {"unmittelbar davor steht", "unmittelbar davor stehen"},
    {"das Zeug dazu hat", "das Zeug dazu haben"}, {"hatte", "hatten"},
    {"schlug", "schlugen"}, {"erreichte", "erreichten"}, {"wollte", "wollten"},
    {"forderte", "forderten"}, {"schlug zur\xFC" "ck und glich", "schlugen zur\xFC" "ck und glichen"},  // zurück
    {"nahm sich ein wenig zur\xFC" "ck und spielte", "nahmen sich ein wenig zur\xFC" "ck und spielten"},  // zurück
    {"kann", "k\xF6nnen"}, {"befindet", "befinden"}, {"erringt", "erringen"},  // können
};


const VERB_LIST first_list = {first_verbs, std::size(first_verbs), "0123", "4"};
const VERB_LIST agreeing_list = {agreeing_verbs, std::size(agreeing_verbs), "013", "24"};
const VERB_LIST more_list = {more_verbs, std::size(more_verbs), "0123", "4"};
// Tested after the lists above, also when one of them matched; a match here replaces the suffix.
constexpr size_t second_list_start = 6;  // "sollte"
const VERB_LIST second_list = {verbs_before + second_list_start,
                               std::size(verbs_before) - second_list_start, "0123", "4"};

// After-words with forms of their own by the second byte, 0 to 4.
const GRAMMAR_ROW after_rows[] = {
    {{"er"}, {"er", "er", "er", "er", "er"}},
    {{"wird der"}, {" wird", " wird der", " wird die", " wird das", " werden die"}},
    {{", welche"}, {", welches", ", welchen", ", welche", ", welches", ", welche"}},
};

const GRAMMAR_ROW second_rows[] = {
    {{"versuchte der"}, {" versuchte", " versuchte der", " versuchte die", " versuchte das", " versuchten die"}},
};

// The genitive s: bytes 0, 1 and 3 take it, 2 and 4 not; untranslated texts (100) take it unless
// the text already ends in s.
void genitive_s(GRAMMAR_CALL& call) {
  int b = call.second;
  if (b == 0 || b == 1 || b == 3) {
    grammar_set_suffix(call, "s");
  } else if (b == 2 || b == 4) {
    call.suffix[0] = 0;
  } else if (b == 100) {
    size_t n = std::strlen(call.w);
    bool ends_in_s = n > 0 && (call.w[n - 1] == 's' || call.w[n - 1] == 'S');
    grammar_set_suffix(call, n == 0 || ends_in_s ? "" : "s");
  } else {
    grammar_set_suffix(call, " ");
  }
}

bool german_after(GRAMMAR_CALL& call) {
  bool matched = scope_rules(call) || verb_list_rule(call, first_list);
  if (!matched && grammar_is(call.after, "s")) {
    genitive_s(call);
    matched = true;
  }
  if (!matched) {
    if (const GRAMMAR_ROW* row = grammar_find_row(after_rows, std::size(after_rows), call.after)) {
      grammar_set_suffix(call, grammar_form(*row, call.second, 5));
      matched = true;
    }
  }
  matched = matched || verb_list_rule(call, agreeing_list) || verb_list_rule(call, more_list);
  if (const GRAMMAR_ROW* row = grammar_find_row(second_rows, std::size(second_rows), call.after)) {
    grammar_set_suffix(call, grammar_form(*row, call.second, 5));
    matched = true;
  }
  return verb_list_rule(call, second_list) || matched;
}

}  // namespace

void german_position_form(char* phrase, size_t size, int n) {
  if (!phrase || size == 0 || n < 1 || n > 3) return;
  for (const POSITION_FORMS& row : german_position_forms) {
    if (std::strcmp(row.phrase, phrase) != 0) continue;
    std::strncpy(phrase, row.forms[n - 1], size - 1);
    phrase[size - 1] = 0;
    return;
  }
}

void grammar_german(GRAMMAR_CALL& call) {
  bool before = german_before(call);
  bool after = german_after(call);
  call.unknown.before = call.before[0] && !before;
  call.unknown.after = call.after[0] && !after;
}
