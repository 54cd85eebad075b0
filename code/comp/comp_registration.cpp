// Building a game around the competitions: the running competitions registered from the groups
// and the friendlies, and a league division given exactly the clubs its competition expects.
#include "code/comp/comp_registration.h"

#include <cstdio>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/friendly.h"
#include "code/comp/key_nation.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {

char team_count_text[200] = "";

void report_team_count(const char* text) {
  std::snprintf(team_count_text, sizeof team_count_text, "%s", text);
  screen_manager.show_progress(team_count_text, 0, 0, -1);
}

CLUB_COMP* comp_record(int32_t id) { return id >= 0 && id < db_comp_count ? &db_club_comps[id] : nullptr; }

// The clubs before the first national side.
int32_t club_records() { return db_nation_clubs ? static_cast<int32_t>(db_nation_clubs - db_clubs) : db_club_count; }

bool is_pool(const CLUB_COMP* division) {
  return division && (division->id == named_index::A_LOWER_DIVISION || division->id == named_index::A_PREMIER_DIVISION);
}

// Whether a club of the division's nation may move up into it.
bool may_move_in(const CLUB& club, const CLUB_COMP& division) {
  if (club.nation != division.nation || club.division == &division) return false;
  return !club.division || is_pool(club.division) || club.division->reputation < division.reputation;
}

}  // namespace

int register_competitions() {
  if (!comp_table_create(db_comp_count)) {
    ERROR_REPORT();
    return 0;
  }
  for (const KEY_NATION& entry : key_nation_table)
    for (int32_t c = 0; entry.comps && c < entry.comp_count; ++c)
      if (entry.comps[c]) comp_table_enter(entry.comps[c]);
  if (friendly_comps) friendly_comps->register_tournaments();
  return 1;
}

void fix_division_team_count(int32_t division_id, int32_t expected) {
  team_count_text[0] = '\0';
  CLUB_COMP* division = comp_record(division_id);
  if (!division || !db_clubs) return;
  CLUB_COMP* lower = comp_record(named_index::A_LOWER_DIVISION);
  char text[200];
  int32_t count = 0;
  const int32_t clubs = club_records();
  for (int32_t c = 0; c < clubs; ++c) {
    CLUB& club = db_clubs[c];
    if (club.division != division) continue;
    if (count < expected) {
      ++count;
      continue;
    }
    club.division = lower;
    report_team_count(lang_format(text, "DB_ERROR: Found 1 more team in db for %s", division->name));
  }
  if (count >= expected) return;
  report_team_count(lang_format(text, "DB_ERROR: Not enough teams in database for %s (Found %d, Expected %d)",
                                division->name, count, expected));
  // One walk: a club that moves in is counted once, and a nation without enough clubs ends the
  // walk short of the count instead of walking again for ever.
  for (int32_t c = 0; c < clubs && count < expected; ++c) {
    CLUB& club = db_clubs[c];
    if (!may_move_in(club, *division)) continue;
    club.division = division;
    ++count;
  }
  if (count < expected)
    report_team_count(lang_format(text, "DB_ERROR: Not enough teams in database for %s (Found %d, Expected %d)",
                                  division->name, count, expected));
}

const char* fix_division_team_count_text() { return team_count_text; }
