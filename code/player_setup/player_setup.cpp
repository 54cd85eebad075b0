// Reading the player set-up file: each line's kind, names and values, applied when its kind is in
// the read's mask, or checked with one error box for each line that cannot be applied.
#include "code/player_setup/player_setup.h"

#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstring>

#include "code/absences/awol_manager.h"
#include "code/careers/careers_services.h"
#include "code/database/club_staff.h"
#include "code/database/db_names.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/preferences.h"
#include "code/database/staff_runtime.h"
#include "code/fitness/ban_record.h"
#include "code/fitness/discipline_manager.h"
#include "code/fitness/injury_manager.h"
#include "code/jobs/job_market.h"
#include "code/retirements/player_regen.h"
#include "code/retirements/regen_services.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/utils.h"

uint8_t player_setup_german = 0;
uint8_t player_setup_colourblind = 0;
uint8_t player_setup_preset_tactics = 0;

namespace {
constexpr size_t LINE = 1000;
constexpr size_t TOKEN = 100;
constexpr int TEXT = 1200;
constexpr uint8_t GENERATED_PERSON = 0x40;
constexpr int FIRST_YEAR = 1980;
constexpr int LAST_YEAR = 2010;

struct LINE_STATE {
  const char* at;  // the rest of the line after what has been read
  char first[TOKEN], common[TOKEN], second[TOKEN], club[TOKEN];
  bool check;
  int reported = 0;
};

void report(LINE_STATE& line, const char* text) {
  char title[100];
  gui_message_box(lang_format(title, "Error"), text);
  ++line.reported;
}
void report_rest(LINE_STATE& line, const char* key) {
  char text[TEXT];
  lang_format(text, key, line.at);
  report(line, text);
}

// The texts of a person not found: found at another club, and not found at all.
struct MISSING_TEXTS {
  const char* found;
  const char* not_found;
};
MISSING_TEXTS missing_texts(int kind) {
  switch (kind) {
    case SETUP_MANAGER_CONF:
      return {"Player config (CFG_MANAGER_CONF) - '%s' '%s' '%s' found at club '%s'",
              "Player config (CFG_MANAGER_CONF) - '%s' '%s' '%s' '%s' not found"};
    case SETUP_INT_RETIREMENT:
      return {"Player config (CFG_INT_RETIREMENT) - '%s' '%s' '%s' found at club '%s'",
              "Player config (CFG_INT_RETIREMENT) - '%s' '%s' '%s' '%s' not found"};
    case SETUP_FUTURE_TRANSFER:
      return {"Player config (CFG_FUTURE_TRANSFER) - '%s' '%s' '%s' found at club '%s'",
              "Player config (CFG_FUTURE_TRANSFER) - '%s' '%s' '%s' '%s' not found"};
    case SETUP_LOAN:
      return {"Player config (CFG_LOAN) - '%s' '%s' '%s' found at club '%s'",
              "Player config (CFG_LOAN) '%s' '%s' '%s' '%s' not found"};
    case SETUP_RETIREMENT:
      return {"Player config (CFG_RETIREMENT) - '%s' '%s' '%s' found at club '%s'",
              "Player config (CFG_RETIREMENT) - '%s' '%s' '%s' '%s' not found"};
    case SETUP_FALSE_PASSPORT:
      return {"Player config (CFG_FALSE_PASSPORT) - '%s' '%s' '%s' found at club '%s'",
              "Player config (CFG_FALSE_PASSPORT) - '%s' '%s' '%s' '%s' not found"};
    case SETUP_MISCONDUCT:
      return {"Player config (CFG_MISCONDUCT) - '%s' '%s' '%s' found at club '%s'",
              "Player config (CFG_MISCONDUCT) - '%s' '%s' '%s' '%s' not found"};
    default:
      return {"Player config (CFG_INJURY) - '%s' '%s' '%s' found at club '%s'",
              "Player config (CFG_INJURY) - '%s' '%s' '%s' '%s' not found"};
  }
}

// The person the line names; in check mode a missing one is reported (where he is instead).
STAFF* person_of(LINE_STATE& line, int kind) {
  STAFF* s = player_setup_find_staff(line.first, line.common, line.second, line.club, kind != SETUP_MANAGER_CONF);
  if (s || !line.check) return s;
  const MISSING_TEXTS texts = missing_texts(kind);
  char text[TEXT];
  if (const STAFF* elsewhere = player_setup_find_staff(line.first, line.common, line.second, "", true)) {
    const char* at = elsewhere->club ? club_display_name(elsewhere->club) : "None";
    lang_format(text, texts.found, line.first, line.second, line.common, at ? at : "None");
  } else {
    lang_format(text, texts.not_found, line.first, line.second, line.common, line.club);
  }
  report(line, text);
  return nullptr;
}

CLUB* named_club(const char* name) { return player_setup_club(name); }

// The club the next token names; a missing one is reported in check mode.
CLUB* destination(LINE_STATE& line, const char* not_found) {
  char name[TOKEN];
  player_setup_next_token(line.at, name);
  CLUB* club = named_club(name);
  if (!club && line.check) {
    char text[TEXT];
    lang_format(text, not_found, name);
    report(line, text);
  }
  return club;
}

int full_year(int y) { return y < 10 ? 2000 + y : y < 100 ? 1900 + y : y; }
bool day_month_sound(int day, int month) { return day >= 1 && day <= 31 && month >= 1 && month <= 12; }
DATE date_of(int day, int month, int year) { return DATE::from_day_month_year(day, month - 1, year); }

// ---- The kinds ----

void injury(LINE_STATE& line, STAFF* s) {
  char keyword[TOKEN];
  player_setup_next_token(line.at, keyword);
  const bool future = std::strncmp(keyword, "FUTURE_PERMANENT_", 17) == 0;
  const bool permanent = future || std::strncmp(keyword, "PERMANENT_", 10) == 0;
  int recurring = 0;
  const bool counted = permanent && std::sscanf(line.at, "%d", &recurring) == 1;
  const char* name = counted ? keyword + (future ? 17 : 10) : keyword;
  const int type = player_setup_injury_type(name);
  if (type < 0) {
    // An injury the game does not know is refused, not guessed.
    if (line.check) report_rest(line, "Player config (CFG_INJURY) - invalid parameters\n%s");
    return;
  }
  if (line.check || !s->player || !injury_manager) return;
  INJURY_REQUEST request;
  request.outbreak = true;
  if (counted) {
    request.recurring_preset = static_cast<int8_t>(recurring < 0 ? 0 : recurring > 127 ? 127 : recurring);
    request.preset_only = future;
  }
  injury_manager->add_injury(type, s, request);
}

void manager_conf(LINE_STATE& line, STAFF* s) {
  short value = 0;
  if (std::sscanf(line.at, "%hd", &value) != 1) {
    if (line.check) report_rest(line, "Player config (CFG_MANAGER_CONF) - invalid parameter\n%s");
    return;
  }
  CLUB* club = named_club(line.club);
  if (!club) {
    if (line.check) {
      char text[TEXT];
      lang_format(text, "Player config (CFG_MANAGER_CONF) - '%s' not found", line.club);
      report(line, text);
    }
    return;
  }
  if (!line.check && club->manager == s && current_manager_manager) current_manager_manager->set_confidence(club, value);
}

void future_transfer(LINE_STATE& line, STAFF* s) {
  CLUB* club = destination(line, "Player config (CFG_FUTURE_TRANSFER) - '%s' not found");
  if (!club) return;
  short day = 0, month = 0, year = 0, years = 0;
  long fee = 0, wage = 0;
  const int read = std::sscanf(line.at, "%hd %hd %hd %ld %ld %hd", &day, &month, &year, &fee, &wage, &years);
  // The amounts are kept in 32 bits: one beyond them is as bad as a missing one.
  const bool amounts = fee >= INT32_MIN && fee <= INT32_MAX && wage >= INT32_MIN && wage <= INT32_MAX;
  if (read < 6 || !day_month_sound(day, month) || years > 10 || !amounts) {
    if (line.check) report_rest(line, "Player config (CFG_FUTURE_TRANSFER) - invalid paramaters\n%s");
    return;
  }
  const int y = full_year(year);
  if (y < FIRST_YEAR || y > LAST_YEAR) {
    if (line.check) report_rest(line, "Player config (CFG_FUTURE_TRANSFER) - invalid parameters\n%s");
    return;
  }
  if (!line.check)
    regen_services.add_preset_future_transfer(s, club, date_of(day, month, y), static_cast<int32_t>(fee),
                                              static_cast<int32_t>(wage), years);
}

void loan(LINE_STATE& line, STAFF* s) {
  CLUB* club = destination(line, "Player config (CFG_LOAN) '%s' not found");
  if (!club) return;
  short v[6] = {};
  const int read = std::sscanf(line.at, "%hd %hd %hd %hd %hd %hd", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
  const int from = full_year(v[2]), to = full_year(v[5]);
  if (read < 6 || !day_month_sound(v[0], v[1]) || !day_month_sound(v[3], v[4]) || from < FIRST_YEAR ||
      from > LAST_YEAR || to < FIRST_YEAR || to > LAST_YEAR) {
    if (line.check) report_rest(line, "Player config (CFG_LOAN) - invalid parameters\n%s");
    return;
  }
  if (!line.check) regen_services.add_preset_loan(s, club, date_of(v[0], v[1], from), date_of(v[3], v[4], to));
}

// Day, month and year of a ban or a retirement; false (reported in check mode) when unsound.
bool read_date(LINE_STATE& line, const char* invalid, bool ban, DATE& out) {
  short day = 0, month = 0, year = 0;
  const int read = std::sscanf(line.at, "%hd %hd %hd", &day, &month, &year);
  const int y = full_year(year);
  bool sound = read == 3 && day_month_sound(day, month) && y <= LAST_YEAR;
  if (sound) sound = ban ? y >= current_date.year : y >= FIRST_YEAR;
  if (sound) out = date_of(day, month, y);
  // A ban must end after today.
  if (sound && ban) sound = current_date < out;
  if (!sound && line.check) report_rest(line, invalid);
  return sound;
}

void ban(LINE_STATE& line, STAFF* s, int kind) {
  const char* invalid = kind == SETUP_DRUGS            ? "Player config (CFG_BAN) - invalid parameters\n%s"
                        : kind == SETUP_FALSE_PASSPORT ? "Player config (CFG_FALSE_PASSPORT) - invalid parameters\n%s"
                                                       : "Player config (CFG_MISCONDUCT) - invalid parameters\n%s";
  DATE until;
  if (!read_date(line, invalid, true, until) || !discipline_manager) return;
  BAN_RECORD b;
  b.matches = TIME_BAN;
  b.days = static_cast<int16_t>(std::min(until.days_since(current_date), int32_t{INT16_MAX}));
  b.start = current_date;
  b.bodies[0] = b.bodies[1] = b.bodies[2] = NO_BODY;
  b.bodies[3] = WORLD_BODY;
  b.count = 0;
  b.flags = BAN_GLOBAL | BAN_NOT_APPEALABLE;
  b.reason = kind == SETUP_DRUGS ? BAN_ILLEGAL_SUBSTANCE : kind == SETUP_FALSE_PASSPORT ? BAN_INVALID_PASSPORT : BAN_MISCONDUCT;
  discipline_manager->add_ban(s->id, b);
}

void retirement(LINE_STATE& line, STAFF* s) {
  DATE when;
  if (!read_date(line, "Player config (CFG_RETIREMENT) - invalid parameters\n%s", false, when)) return;
  if (line.check || !player_regen_data) return;
  player_regen_data->add_retirement({s->id, s->club ? s->club->id : -1, current_date, when, RETIRE_LEAVES_FOOTBALL, 1});
  PLAYER_REGEN::set_retirement_state(s, RETIREMENT_ANNOUNCED);
}

void generated_everybody() {
  for (int32_t i = 0; db_staff_runtime && i < db_staff_runtime_count; ++i) db_staff_runtime[i].level_flags |= GENERATED_PERSON;
}

void set_switch(int kind) {
  if (kind == SETUP_GERMAN) {
    player_setup_german = 1;
    careers_services.german_player_setup = [] { return player_setup_german != 0; };
  } else if (kind == SETUP_COLOURBLIND) {
    player_setup_colourblind = 1;
  } else {
    player_setup_preset_tactics = 1;
  }
}

// The kind keyword: the first word, or the first quoted token.
void read_keyword(const char*& at, char* out) {
  while (*at == ' ' || *at == '\t') ++at;
  if (*at == '"') {
    player_setup_next_token(at, out);
    return;
  }
  size_t n = 0;
  while (*at && *at != ' ' && *at != '\t' && *at != '"' && n + 1 < TOKEN) out[n++] = *at++;
  out[n] = '\0';
  while (*at && *at != ' ' && *at != '\t' && *at != '"') ++at;
}

int apply_line(char* text, int mask, bool check) {
  // A file written with Windows line ends reads the same.
  char* w = text;
  for (const char* r = text; *r; ++r)
    if (*r != '\r') *w++ = *r;
  *w = '\0';
  LINE_STATE line{text, {}, {}, {}, {}, check, 0};
  char keyword[TOKEN];
  read_keyword(line.at, keyword);
  const int kind = player_setup_kind(keyword);
  if (!(kind & mask) && !check) return 0;
  for (char* token : {line.first, line.common, line.second, line.club}) player_setup_next_token(line.at, token);
  switch (kind) {
    case SETUP_UNKNOWN: {
      char words[200];
      report(line, lang_format(words, "Player config - unknown type"));
      break;
    }
    case SETUP_ARSE:
      if (!check) generated_everybody();
      break;
    case SETUP_GERMAN:
    case SETUP_COLOURBLIND:
    case SETUP_PRESET_TACTICS:
      if (!check) set_switch(kind);
      break;
    default: {
      STAFF* s = person_of(line, kind);
      if (!s) break;
      if (kind == SETUP_INJURY) injury(line, s);
      else if (kind == SETUP_MANAGER_CONF) manager_conf(line, s);
      else if (kind == SETUP_INT_RETIREMENT && !check) staff_add_disliked_club(s, s->nation ? nation_national_side(s->nation) : nullptr, true);
      else if (kind == SETUP_FUTURE_TRANSFER) future_transfer(line, s);
      else if (kind == SETUP_LOAN) loan(line, s);
      else if (kind == SETUP_AWOL && awol_manager) awol_manager->send_awol(s, nullptr, AWOL_PLAIN);
      else if (kind == SETUP_RETIREMENT) retirement(line, s);
      else if (kind == SETUP_DRUGS || kind == SETUP_FALSE_PASSPORT || kind == SETUP_MISCONDUCT) ban(line, s, kind);
      break;
    }
  }
  return line.reported;
}
}  // namespace

int read_player_setup_file(const char* path, int mask, bool check) {
  std::FILE* file = path ? std::fopen(path, "r") : nullptr;
  if (!file) return 0;
  char line[LINE];
  int reported = 0;
  while (utils_read_config_line(file, line, sizeof line)) reported += apply_line(line, mask, check);
  std::fclose(file);
  return reported;
}

int read_player_setup_config(int mask, bool check) {
  return read_player_setup_file(utils_make_path("KZ3_DATA", "player_setup.cfg"), mask, check);
}

void player_setup_verify() { read_player_setup_config(SETUP_GAME_KINDS, true); }
