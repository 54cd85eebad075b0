// The names of the round codes: the base rounds with their leg and replay suffixes below 1000,
// the numbered and lettered runs from 1000 on, and the questions about a code.
#include "code/comp/round_codes.h"

#include <cstdio>
#include <cstring>

#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/shared_text.h"

namespace {

// ---- Codes below 1000 ----

// A base round: its long name, the stem of its short name with the note that follows the whole
// short name, its plural name (digit 0) and the digits it has (bit d: digit d exists).
struct BASE_ROUND {
  int16_t base;
  const char* long_name;
  const char* short_stem;
  const char* short_note;
  const char* plural;
  uint8_t digits;
};

constexpr uint8_t DIGITS_0_4 = 0x1F;
constexpr uint8_t DIGITS_0_5 = 0x3F;
constexpr uint8_t DIGITS_LEGS = 0x19;  // 0, 3 and 4
constexpr uint8_t DIGIT_0 = 0x01;
constexpr const char* PLURAL_NOTE = "<%s - Plural, arg not used>";

constexpr BASE_ROUND base_rounds[] = {
    {10, "First Round", "1st Rnd", "", nullptr, DIGITS_0_4},
    {20, "Second Round", "2nd Rnd", "", nullptr, DIGITS_0_5},
    {30, "Third Round", "3rd Rnd", "", nullptr, DIGITS_0_4},
    {40, "Fourth Round", "4th Rnd", "", nullptr, DIGITS_0_4},
    {50, "Fifth Round", "5th Rnd", "", nullptr, DIGITS_0_4},
    {60, "Sixth Round", "6th Rnd", "", nullptr, DIGITS_0_4},
    {70, "Seventh Round", "7th Round", "", nullptr, DIGITS_0_4},
    {80, "Eighth Round", "8th Rnd", "", nullptr, DIGITS_0_4},
    {90, "Ninth Round", "9th Rnd", "", nullptr, DIGITS_0_4},
    {100, "Tenth Round", "10th Rnd", "", nullptr, DIGITS_0_4},
    {110, "Eleventh Round", "11th Rnd", "", nullptr, DIGITS_0_4},
    {120, "Quarter Final", "Qtr Final", "", "Quarter Finals", DIGITS_0_5},
    {130, "Semi Final", "Semi Final", "", "Semi Finals", DIGITS_0_5},
    {140, "Third Place Playoff", "3rd Place Playoff", "", "Third Place Playoffs", DIGITS_0_4},
    {150, "Final", "Final", "", "Finals", DIGITS_0_5},
    {160, "Playoff", "Playoff", "", "Playoffs", DIGITS_0_4},
    {170, "Playoff Final", "Pl. Final", "", "Playoff Finals", DIGITS_0_4},
    {180, "Playoff Semi Final", "Pl. Semi Final", "", "Playoff Semi Finals", DIGITS_0_4},
    {190, "Playout", "Playout", "", "Playouts", DIGITS_0_4},
    {200, "First Preliminary Round", "1st Pre. Rnd", "", nullptr, DIGITS_0_4},
    {210, "Second Preliminary Round", "2nd Pre. Rnd", "", nullptr, DIGITS_0_4},
    {220, "Qualifying Round", "Qual.Rnd", "", nullptr, DIGITS_0_4},
    {230, "Preliminary Round", "Prelim Rnd", "", nullptr, DIGITS_0_4},
    {240, "Promotion Final", "Pro. Final", "", "Promotion Final", DIGITS_LEGS},
    {250, "First Qualifying Phase", "Qual.1", "", "First Qualifying Phase", DIGITS_LEGS},
    {260, "Second Qualifying Phase", "Qual.2", "", "Second Qualifying Phase", DIGITS_LEGS},
    {270, "Third Qualifying Phase", "Qual.3", "", "Third Qualifying Phase", DIGITS_LEGS},
    {280, "Playoff 1", "Pl. 1", "<%s - COMMENT - Playoff 1 short name>", "Playoff 1", DIGITS_LEGS},
    {290, "Playoff 2", "Pl. 2", "<%s - COMMENT - Playoff 2 short name>", "Playoff 2", DIGITS_LEGS},
    {300, "North Playoff", "North Pl.", "<%s - COMMENT - North Playoff>", "North Playoff", DIGIT_0},
    {310, "Third Place Playoff", "3rd Place Playoff", "", "Third Place Playoffs", DIGITS_0_4},
    {320, "Elimination Final", "Elim. Final", "", "Elimination Finals", DIGITS_LEGS},
    {330, "Minor Semi Final", "Minor Semi Final", "", "Minor Semi Finals", DIGITS_LEGS},
    {340, "Major Semi Final", "Major Semi Final", "", "Major Semi Finals", DIGITS_LEGS},
    {350, "Preliminary Final", "Prelim. Final", "", "Preliminary Finals", DIGITS_LEGS},
    {360, "Grand Final", "Grand Final", "", "Grand Finals", DIGITS_LEGS},
    {370, "Interzone Playoff", "Interzone Pl.", "", "Interzone Playoffs", DIGITS_LEGS},
};

// The words added for digits 1-5 in each form.
constexpr const char* long_suffixes[] = {"Replay", "Second Replay", "First Leg", "Second Leg", "Decider"};
constexpr const char* short_suffixes[] = {"Replay", "Replay 2", "Leg 1", "Leg 2", "Decider"};
constexpr const char* plural_suffixes[] = {"Replays", "Second Replays", "First Legs", "Second Legs",
                                           "Deciders"};

// Names that do not follow the suffix rules (codes 1-5 have no base and are all listed here).
struct ROUND_EXCEPTION {
  int16_t code;
  int8_t form;
  const char* name;
};

constexpr ROUND_EXCEPTION round_exceptions[] = {
    {1, ROUND_NAME_LONG, "Replay"},
    {2, ROUND_NAME_LONG, "Replay 2"},
    {3, ROUND_NAME_LONG, "First Leg"},
    {4, ROUND_NAME_LONG, "Second Leg"},
    {5, ROUND_NAME_LONG, "Decider"},
    {1, ROUND_NAME_SHORT, "Rep<%s - COMMENT - replay>"},
    {2, ROUND_NAME_SHORT, "Rep<%s - COMMENT - replay>"},
    {3, ROUND_NAME_SHORT, "Leg 1"},
    {4, ROUND_NAME_SHORT, "Leg 2"},
    {5, ROUND_NAME_SHORT, "Decider"},
    {1, ROUND_NAME_PLURAL, "Replay"},
    {2, ROUND_NAME_PLURAL, "Replay 2"},
    {3, ROUND_NAME_PLURAL, "First Legs"},
    {4, ROUND_NAME_PLURAL, "Second Legs"},
    {5, ROUND_NAME_PLURAL, "Decider"},
    {12, ROUND_NAME_SHORT, "1st Rnd Rep 2"},
    {63, ROUND_NAME_SHORT, "6th Rnd L1"},
    {64, ROUND_NAME_SHORT, "6th Rnd L2"},
    {71, ROUND_NAME_SHORT, "7th Rnd Replay"},
    {72, ROUND_NAME_SHORT, "7th Rnd Replay 2"},
    {73, ROUND_NAME_SHORT, "7th Rnd Leg 1"},
    {74, ROUND_NAME_SHORT, "7th Rnd Leg 2"},
    {141, ROUND_NAME_SHORT, "3rd Place Replay"},
    {142, ROUND_NAME_SHORT, "3rd Place Replay 2"},
    {143, ROUND_NAME_SHORT, "3rd Place Pl. Leg 1"},
    {144, ROUND_NAME_SHORT, "3rd Place Pl. Leg 2"},
    {311, ROUND_NAME_SHORT, "3rd Place Replay"},
    {312, ROUND_NAME_SHORT, "3rd Place Replay 2"},
    {313, ROUND_NAME_SHORT, "3rd Place Pl. Leg 1"},
    {314, ROUND_NAME_SHORT, "3rd Place Pl. Leg 2"},
    {152, ROUND_NAME_SHORT, "Final Replay 1"},
    {181, ROUND_NAME_SHORT, "Pl. Semi Final Rep"},
    {182, ROUND_NAME_SHORT, "Pl. Semi Final Rep 2"},
    {223, ROUND_NAME_SHORT, "Qual. Rnd Leg 1"},
    {224, ROUND_NAME_SHORT, "Qual. Rnd Leg 2"},
    {243, ROUND_NAME_PLURAL, "Promotion Final First Leg"},
    {244, ROUND_NAME_PLURAL, "Promotion Final Second Leg"},
    {373, ROUND_NAME_PLURAL, "Interzone Playoffs First Leg"},
    {374, ROUND_NAME_PLURAL, "Interzone Playoffs Second Leg"},
};

const BASE_ROUND* find_base(int16_t base) {
  for (const BASE_ROUND& round : base_rounds)
    if (round.base == base) return &round;
  return nullptr;
}

const char* find_exception(int16_t code, int8_t form) {
  for (const ROUND_EXCEPTION& e : round_exceptions)
    if (e.code == code && e.form == form) return e.name;
  return nullptr;
}

// The template of a code below 1000, built into buffer; null when the code has no name.
const char* small_code_template(int16_t code, int8_t form, char* buffer, int len) {
  int digit = code % 10;
  bool exists = code >= 1 && code <= 5;
  const BASE_ROUND* round = find_base(static_cast<int16_t>(code - digit));
  if (round) exists = (round->digits >> digit) & 1;
  if (!exists) return nullptr;
  if (const char* name = find_exception(code, form)) return name;
  if (form == ROUND_NAME_LONG) {
    if (digit == 0) return round->long_name;
    std::snprintf(buffer, len, "%s %s", round->long_name, long_suffixes[digit - 1]);
  } else if (form == ROUND_NAME_SHORT) {
    if (digit == 0) {
      std::snprintf(buffer, len, "%s%s", round->short_stem, round->short_note);
    } else {
      std::snprintf(buffer, len, "%s %s%s", round->short_stem, short_suffixes[digit - 1], round->short_note);
    }
  } else if (digit == 0) {
    if (round->plural) return round->plural;
    std::snprintf(buffer, len, "%s%s", round->long_name, PLURAL_NOTE);
  } else {
    std::snprintf(buffer, len, "%s %s", round->long_name, plural_suffixes[digit - 1]);
  }
  return buffer;
}

// ---- Codes 1000 and above ----

// A run of codes from `first` to `last` whose names differ only by a number or letter put in
// place of '#': the number `number` + k for the k-th code, or the letter 'A' + k when `letters`.
// A null plural is the long name; PLURAL_NONE marks a code without a plural name.
struct WHOLE_CODES {
  int16_t first, last;
  const char* long_name;
  const char* short_name;
  const char* plural;
  int8_t number;
  bool letters;
};

constexpr const char* PLURAL_NONE = "";

constexpr WHOLE_CODES whole_codes[] = {
    {1000, 1019, "Group #", "Grp #", nullptr, 1, false},
    {1020, 1020, "Second Placed Teams", "Second Placed Teams", nullptr, 0, false},
    {1021, 1030, "First Round Group #", "1st Rnd Grp #", nullptr, 1, false},
    {1031, 1035, "Second Round Group #", "2nd Rnd Grp #", nullptr, 1, false},
    {1036, 1038, "Semi Final Group #", "Semi Final Grp #", nullptr, 1, false},
    {1039, 1039, "Carribean Zone", "Carr. Zone", nullptr, 0, false},
    {1040, 1040, "Central American Zone", "Cent.Amer.Zone", nullptr, 0, false},
    {1041, 1041, "Premier/First(South)", "Playoff", nullptr, 0, false},
    {1042, 1042, "Premier/First(North)", "Playoff", nullptr, 0, false},
    {1043, 1043, "Eastern Conference", "East Conf.", nullptr, 0, false},
    {1044, 1044, "Western Conference", "West Conf.", nullptr, 0, false},
    {1045, 1045, "Eastern Conference Playoff", "East Conf. Playoff", "Eastern Conference Playoffs", 0, false},
    {1046, 1046, "Western Conference Playoff", "West Conf. Playoff", "Western Conference Playoffs", 0, false},
    {1047, 1047, "MLS Cup", "MLS Cup", nullptr, 0, false},
    {1048, 1049, "Playoff Group #", "Playoff Grp #", nullptr, 1, false},
    {1050, 1050, "Autumn Season", "Autumn", nullptr, 0, false},
    {1051, 1051, "Spring Season", "Spring", nullptr, 0, false},
    {1052, 1052, "Group Stage", "Group Stage", PLURAL_NONE, 0, false},
    {1053, 1053, "Northern Section", "North", nullptr, 0, false},
    {1054, 1054, "Southern Section", "South", nullptr, 0, false},
    {1055, 1070, "Group #", "Grp #", nullptr, 0, true},
    {1071, 1071, "Oceania/Asia Playoff", "Playoff", nullptr, 0, false},
    {1072, 1072, "First(South)/Second", "First(South)/Second", nullptr, 0, false},
    {1073, 1073, "First(North)/Second", "First(North)/Second", nullptr, 0, false},
    {1074, 1074, "First Stage", "1st Stage", nullptr, 0, false},
    {1075, 1075, "Second Stage", "2nd Stage", nullptr, 0, false},
    {1076, 1076, "Opening Stage", "Open", nullptr, 0, false},
    {1077, 1077, "Closing Stage", "Close", nullptr, 0, false},
    {1078, 1078, "Interior Zone", "Int.", nullptr, 0, false},
    {1079, 1079, "Metropolitan Zone", "Metro.", nullptr, 0, false},
    {1080, 1080, "Promotion", "Pro.", nullptr, 0, false},
    {1081, 1081, "First Period", "Period 1", nullptr, 0, false},
    {1082, 1082, "Second Period", "Period 2", nullptr, 0, false},
    {1083, 1083, "Third Period", "Period 3", nullptr, 0, false},
    {1084, 1084, "Fourth Period", "Period 4", nullptr, 0, false},
    {1085, 1092, "Phase 1 Group #", "Ph.1 Grp #", nullptr, 0, true},
    {1093, 1096, "Phase 2 Group #", "Ph.2 Grp #", nullptr, 0, true},
    {1097, 1097, "Phase 1 Group Stage", "Phase 1", nullptr, 0, false},
    {1098, 1098, "Phase 2 Group Stage", "Phase 2", nullptr, 0, false},
    {1099, 1099, "Championship Group", "Champ. Grp", nullptr, 0, false},
    {1100, 1100, "Relegation Group", "Releg. Grp", nullptr, 0, false},
    {1101, 1104, "Promotion Group #", "Pro.Grp #", nullptr, 0, true},
    {1105, 1105, "Promotion Group Stage", "Pro. Group Stage", nullptr, 0, false},
    {1106, 1106, "Relegation Playoff", "Rel. Pl<%s - COMMENT - Relegation playoff>", nullptr, 0, false},
    {1107, 1107, "North", "N<%s - COMMENT - North>", nullptr, 0, false},
    {1108, 1108, "Northeast", "NE<%s - COMMENT - Northeast>", nullptr, 0, false},
    {1109, 1109, "West/Southwest", "W/SW<%s - COMMENT - West/Southwest>", nullptr, 0, false},
    {1110, 1110, "South", "S<%s - COMMENT - South>", nullptr, 0, false},
    {1111, 1111, "Central<%s - COMMENT - Central section>",
     "Central<%s - COMMENT - Central section(short name)>", nullptr, 0, false},
    {1112, 1112, "Promotion Playoff", "Pro. Playoff", nullptr, 0, false},
    {1113, 1113, "First Promotion", "Pro, 1<%s - COMMENT - First Promotion short name>", nullptr, 0, false},
    {1114, 1114, "Second Promotion", "Pro, 2<%s - COMMENT - First Promotion short name>", nullptr, 0, false},
    {1115, 1115, "Third Promotion", "Pro, 3<%s - COMMENT - First Promotion short name>", nullptr, 0, false},
    {1116, 1116, "Fourth Promotion", "Pro, 4<%s - COMMENT - First Promotion short name>", nullptr, 0, false},
    {1117, 1117, "Group A First Period", "Grp A Period 1", nullptr, 0, false},
    {1118, 1118, "Group A Second Period", "Grp A Period 2", nullptr, 0, false},
    {1119, 1119, "Group A Third Period", "Grp A Period 3", nullptr, 0, false},
    {1120, 1120, "Group B First Period", "Grp B Period 1", nullptr, 0, false},
    {1121, 1121, "Group B Second Period", "Grp B Period 2", nullptr, 0, false},
    {1122, 1122, "Group B Third Period", "Grp B Period 3", nullptr, 0, false},
    {1123, 1130, "Group #", "Grp #", nullptr, 1, false},
    {1131, 1131, "Championship", "Champ.<%s - COMMENT - Championship short name>", nullptr, 0, false},
    {1132, 1132, "North", "N<%s - COMMENT - North>", nullptr, 0, false},
    {1133, 1133, "East Svealand", "E.S<%s - COMMENT - East Svealand>", nullptr, 0, false},
    {1134, 1134, "West Svealand", "W.S<%s - COMMENT - West Svealand>", nullptr, 0, false},
    {1135, 1135, "East Gotaland", "E.G<%s - COMMENT - East Gotaland>", nullptr, 0, false},
    {1136, 1136, "West Gotaland", "W.G<%s - COMMENT - West Gotaland>", nullptr, 0, false},
    {1137, 1137, "South Gotaland", "S.G<%s - COMMENT - South Gotaland>", nullptr, 0, false},
    {1138, 1138, "Second Round Group 6", "2nd Rnd Grp 6", nullptr, 0, false},
    {1139, 1140, "Central American Zone Group #", "Cent.Amer.Zone Grp #", nullptr, 1, false},
    {1141, 1145, "Classification Group #", "Class.Grp #", nullptr, 1, false},
    {1146, 1146, "Classification Groups", "Class.Grps", nullptr, 0, false},
    {1147, 1147, "Central Conference", "Cent. Conf.", nullptr, 0, false},
    {1148, 1148, "Northern Relegation Section", "North Rel.", nullptr, 0, false},
    {1149, 1149, "Southern Relegation Section", "South Rel.", nullptr, 0, false},
    {1150, 1151, "Third Round Group #", "3rd Rnd Grp #", nullptr, 0, true},
    {1152, 1152, "East", "East", nullptr, 0, false},
    {1153, 1153, "West", "West", nullptr, 0, false},
    {1154, 1154, "East Quarter Final", "E. Qtr Final", "East Quarter Finals", 0, false},
    {1155, 1155, "West Quarter Final", "W. Qtr Final", "West Quarter Finals", 0, false},
};

const WHOLE_CODES* find_whole(int16_t code) {
  for (const WHOLE_CODES& run : whole_codes)
    if (code >= run.first && code <= run.last) return &run;
  return nullptr;
}

// The pattern with '#' replaced by the code's number or letter.
const char* fill_pattern(const char* pattern, const WHOLE_CODES& run, int16_t code, char* buffer, int len) {
  const char* mark = std::strchr(pattern, '#');
  if (!mark) return pattern;
  int k = code - run.first;
  char part[8];
  if (run.letters) {
    std::snprintf(part, sizeof part, "%c", 'A' + k);
  } else {
    std::snprintf(part, sizeof part, "%d", run.number + k);
  }
  std::snprintf(buffer, len, "%.*s%s%s", static_cast<int>(mark - pattern), pattern, part, mark + 1);
  return buffer;
}

const char* whole_code_template(int16_t code, int8_t form, char* buffer, int len) {
  const WHOLE_CODES* run = find_whole(code);
  if (!run) return nullptr;
  const char* pattern = run->long_name;
  if (form == ROUND_NAME_SHORT) pattern = run->short_name;
  if (form == ROUND_NAME_PLURAL && run->plural) {
    if (run->plural == PLURAL_NONE) return nullptr;
    pattern = run->plural;
  }
  return fill_pattern(pattern, *run, code, buffer, len);
}

}  // namespace

void comp_round_note_missing(int16_t code) {
  std::snprintf(shared_text_buffer, SHARED_TEXT_SIZE, "Cannot find index %d", code);
}

int8_t comp_round_leg(int16_t code) { return code < 1000 ? static_cast<int8_t>(code % 10) : 0; }

int16_t comp_round_base(int16_t code) {
  return code < 1000 ? static_cast<int16_t>(code - code % 10) : code;
}

int16_t comp_round_group(int16_t code) {
  struct GROUP_RANGE {
    int16_t first, last, group;
  };
  static constexpr GROUP_RANGE groups[] = {
      {1000, 1020, 1052}, {1043, 1044, 1052}, {1055, 1070, 1052}, {1147, 1147, 1052},
      {1021, 1030, 10},   {1031, 1035, 20},   {1138, 1138, 20},   {1150, 1151, 30},
      {1036, 1038, 130},  {1085, 1092, 1097}, {1093, 1096, 1098}, {1101, 1104, 1105},
      {1139, 1140, 1040}, {1141, 1145, 1146},
  };
  for (const GROUP_RANGE& g : groups)
    if (code >= g.first && code <= g.last) return g.group;
  return -1;
}

const char* comp_round_name_template(int16_t code, int8_t form, char* buffer, int len) {
  if (code == 0) return "";
  if (code < 0) return nullptr;
  if (form != ROUND_NAME_LONG && form != ROUND_NAME_SHORT && form != ROUND_NAME_PLURAL) return nullptr;
  return code < 1000 ? small_code_template(code, form, buffer, len) : whole_code_template(code, form, buffer, len);
}

bool comp_round_code_valid(int16_t code) {
  char buffer[200];
  return code > 0 && comp_round_name_template(code, ROUND_NAME_LONG, buffer, sizeof buffer);
}

char* comp_round_name(char* dst, int len, int16_t code, int8_t form) {
  if (!dst) return dst;
  if (len > 0) dst[0] = 0;
  if (len < ROUND_NAME_MINIMUM) {
    error_report("comp_util.cpp", 4367);
    return dst;
  }
  if (form != ROUND_NAME_LONG && form != ROUND_NAME_SHORT && form != ROUND_NAME_PLURAL) {
    error_report("comp_util.cpp", 5602);
    return dst;
  }
  if (code == 0) return dst;
  char buffer[200];
  const char* name = comp_round_name_template(code, form, buffer, sizeof buffer);
  if (!name) {
    comp_round_note_missing(code);
    return dst;
  }
  // Annotated templates take the empty text for their note.
  lang_format(dst, static_cast<size_t>(len), name, "");
  return dst;
}
