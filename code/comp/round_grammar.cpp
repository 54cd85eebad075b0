// The grammar bytes of round names: which article, preposition and verb forms a translated round
// name takes in French, German, Italian, Spanish and Portuguese. Each name belongs to a kind of
// noun (a round, a final, a group, ...) and each kind has its byte in every language, once for the
// long and short names and once for the plural names. The bytes follow each language's word
// rules (framework/grammar_*.cpp):
//   French      1 feminine, 2 masculine, 3 plural
//   German      1 masculine, 2 feminine, 3 neuter, 4 plural
//   Italian     1 masculine (il), 3 feminine (la), 5 masculine plural (i), 7 feminine plural (le)
//   Spanish     1 masculine, 2 feminine, 3 masculine plural, 4 feminine plural
//   Portuguese  0 masculine, 1 feminine, 2 masculine plural, 3 feminine plural
#include "code/comp/round_codes.h"
#include "framework/lang_format.h"

namespace {

constexpr int8_t MISSING = -1;  // the table has no row for the code

// Kinds of noun that round names are.
enum NOUN : uint8_t {
  NOUN_ROUND,            // First Round, Preliminary Round
  NOUN_QUARTER_FINAL,    // Quarter Final
  NOUN_SEMI_FINAL,       // Semi Final, Playoff Semi Final
  NOUN_THIRD_PLACE,      // Third Place Playoff
  NOUN_FINAL,            // Final, Grand Final
  NOUN_FINAL_ONLY,       // Promotion Final (its plural name is the singular)
  NOUN_PLAYOFF,          // Playoff, Playout
  NOUN_PLAYOFF_ONLY,     // Playoff 1, North Playoff (no plural name of their own)
  NOUN_REPLAY,           // the replays of a round
  NOUN_LEG,              // the legs of a round
  NOUN_DECIDER,          // the deciding match
  NOUN_GROUP,            // Group 1, North, Championship
  NOUN_FEMININE,         // Qualifying Phase, Zone, Conference, Season, Section, Stage, Promotion
  NOUN_PERIOD,           // First Period
  NOUN_TEAMS,            // Second Placed Teams
  NOUN_CUP,              // MLS Cup
  NOUN_GROUP_STAGE,      // Group Stage
  NOUN_PHASE_GROUPS,     // Phase 1 Group Stage, Promotion Group Stage
  NOUN_GROUPS,           // Classification Groups
  NOUN_KINDS
};

// By kind: French, German, Italian, Spanish and Portuguese, each {long form, plural form}.
constexpr int8_t noun_bytes[NOUN_KINDS][5][2] = {
    /* ROUND */ {{2, 2}, {2, 2}, {1, 7}, {2, 2}, {1, 3}},
    /* QUARTER_FINAL */ {{2, 3}, {3, 4}, {1, 5}, {1, 3}, {1, 3}},
    /* SEMI_FINAL */ {{1, 3}, {3, 4}, {3, 7}, {2, 4}, {1, 3}},
    /* THIRD_PLACE */ {{2, 3}, {3, 4}, {3, 7}, {1, 3}, {0, 2}},
    /* FINAL */ {{1, 3}, {3, 4}, {3, 7}, {2, 4}, {1, 3}},
    /* FINAL_ONLY */ {{1, 1}, {3, 3}, {3, 3}, {2, 2}, {1, 1}},
    /* PLAYOFF */ {{2, 3}, {3, 4}, {1, 5}, {2, 4}, {0, 2}},
    /* PLAYOFF_ONLY */ {{2, 2}, {3, 3}, {1, 1}, {2, 2}, {0, 0}},
    /* REPLAY */ {{2, 3}, {3, 4}, {3, 7}, {2, 4}, {0, 2}},
    /* LEG */ {{2, 3}, {3, 4}, {3, 7}, {1, 3}, {0, 2}},
    /* DECIDER */ {{2, 3}, {3, 4}, {1, 5}, {1, 3}, {0, 2}},
    /* GROUP */ {{2, 2}, {2, 2}, {1, 1}, {1, 1}, {0, 0}},
    /* FEMININE */ {{1, 1}, {2, 2}, {3, 3}, {2, 2}, {1, 1}},
    /* PERIOD */ {{1, 1}, {2, 2}, {1, 1}, {1, 1}, {0, 0}},
    /* TEAMS */ {{3, 3}, {4, 4}, {7, 7}, {3, 3}, {2, 2}},
    /* CUP */ {{1, 1}, {1, 1}, {3, 3}, {2, 2}, {1, 1}},
    /* GROUP_STAGE */ {{3, MISSING}, {4, MISSING}, {3, 3}, {2, 2}, {1, MISSING}},
    /* PHASE_GROUPS */ {{3, 3}, {4, 4}, {3, 3}, {2, 2}, {1, 1}},
    /* GROUPS */ {{3, 3}, {4, 4}, {5, 5}, {3, 3}, {2, 2}},
};

// The kind of each base round (its digit 0); digits 1-5 take the replay, leg and decider kinds.
struct BASE_NOUN {
  int16_t base;
  NOUN noun;
};
constexpr BASE_NOUN base_nouns[] = {
    {10, NOUN_ROUND},          {20, NOUN_ROUND},         {30, NOUN_ROUND},         {40, NOUN_ROUND},
    {50, NOUN_ROUND},          {60, NOUN_ROUND},         {70, NOUN_ROUND},         {80, NOUN_ROUND},
    {90, NOUN_ROUND},          {100, NOUN_ROUND},        {110, NOUN_ROUND},        {120, NOUN_QUARTER_FINAL},
    {130, NOUN_SEMI_FINAL},    {140, NOUN_THIRD_PLACE},  {150, NOUN_FINAL},        {160, NOUN_PLAYOFF},
    {170, NOUN_FINAL},         {180, NOUN_SEMI_FINAL},   {190, NOUN_PLAYOFF},      {200, NOUN_ROUND},
    {210, NOUN_ROUND},         {220, NOUN_ROUND},        {230, NOUN_ROUND},        {240, NOUN_FINAL_ONLY},
    {250, NOUN_FEMININE},      {260, NOUN_FEMININE},     {270, NOUN_FEMININE},     {280, NOUN_PLAYOFF_ONLY},
    {290, NOUN_PLAYOFF_ONLY},  {300, NOUN_PLAYOFF_ONLY}, {310, NOUN_THIRD_PLACE},  {320, NOUN_FINAL},
    {330, NOUN_SEMI_FINAL},    {340, NOUN_SEMI_FINAL},   {350, NOUN_FINAL},        {360, NOUN_FINAL},
    {370, NOUN_PLAYOFF},
};
constexpr NOUN digit_nouns[] = {NOUN_REPLAY, NOUN_REPLAY, NOUN_LEG, NOUN_LEG, NOUN_DECIDER};

// The kind of each run of whole codes.
struct WHOLE_NOUN {
  int16_t first, last;
  NOUN noun;
};
constexpr WHOLE_NOUN whole_nouns[] = {
    {1000, 1019, NOUN_GROUP},        {1020, 1020, NOUN_TEAMS},         {1021, 1038, NOUN_GROUP},
    {1039, 1040, NOUN_FEMININE},     {1041, 1042, NOUN_PLAYOFF_ONLY},  {1043, 1044, NOUN_FEMININE},
    {1045, 1046, NOUN_PLAYOFF},      {1047, 1047, NOUN_CUP},           {1048, 1049, NOUN_GROUP},
    {1050, 1051, NOUN_FEMININE},     {1052, 1052, NOUN_GROUP_STAGE},   {1053, 1054, NOUN_FEMININE},
    {1055, 1070, NOUN_GROUP},        {1071, 1073, NOUN_PLAYOFF_ONLY},  {1074, 1080, NOUN_FEMININE},
    {1081, 1084, NOUN_PERIOD},       {1085, 1096, NOUN_GROUP},         {1097, 1098, NOUN_PHASE_GROUPS},
    {1099, 1104, NOUN_GROUP},        {1105, 1105, NOUN_PHASE_GROUPS},  {1106, 1106, NOUN_PLAYOFF_ONLY},
    {1107, 1111, NOUN_GROUP},        {1112, 1112, NOUN_PLAYOFF_ONLY},  {1113, 1116, NOUN_FEMININE},
    {1117, 1145, NOUN_GROUP},        {1146, 1146, NOUN_GROUPS},        {1147, 1147, NOUN_FEMININE},
    {1148, 1149, NOUN_FEMININE},     {1150, 1153, NOUN_GROUP},         {1154, 1155, NOUN_QUARTER_FINAL},
};

// The table column of a language, or -1 for a language without tables.
int language_column(int language) {
  switch (language) {
    case LANGUAGE_FRENCH: return 0;
    case LANGUAGE_GERMAN: return 1;
    case LANGUAGE_ITALIAN: return 2;
    case LANGUAGE_SPANISH: return 3;
    case LANGUAGE_PORTUGUESE: return 4;
    default: return -1;
  }
}

bool noun_of(int16_t code, NOUN* noun) {
  if (code < 1000) {
    int digit = code % 10;
    if (digit > 0) {
      *noun = digit_nouns[digit - 1];
      return true;
    }
    for (const BASE_NOUN& b : base_nouns) {
      if (b.base != code) continue;
      *noun = b.noun;
      return true;
    }
    return false;
  }
  for (const WHOLE_NOUN& w : whole_nouns) {
    if (code < w.first || code > w.last) continue;
    *noun = w.noun;
    return true;
  }
  return false;
}

// The table's byte for the code, or MISSING when the table has no row for it.
int8_t table_byte(int language, int column, int16_t code, bool plural) {
  // Code 0 has a row in the German tables only; code 41 has none in the Spanish tables.
  if (code == 0) return language == LANGUAGE_GERMAN ? 0 : MISSING;
  if (code == 41 && language == LANGUAGE_SPANISH) return MISSING;
  NOUN noun;
  if (!comp_round_code_valid(code) || !noun_of(code, &noun)) return MISSING;
  return noun_bytes[noun][column][plural ? 1 : 0];
}

}  // namespace

int8_t comp_round_name_grammar(int16_t code, int8_t form) {
  int language = current_language();
  int column = language_column(language);
  if (column < 0) return 0;
  bool plural = form == ROUND_NAME_PLURAL;
  // The French plural table answers 0 for every code beyond its last row without a diagnostic.
  if (plural && language == LANGUAGE_FRENCH && code > 1155) return 0;
  int8_t byte = table_byte(language, column, code, plural);
  if (byte != MISSING) return byte;
  comp_round_note_missing(code);
  return 0;
}
