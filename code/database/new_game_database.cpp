// The database steps of a new game in their order: the cut of the shipped database, the fixed
// division sizes, and the people's set-up for the first date.
#include "code/database/new_game_database.h"

#include "code/comp/comp_registration.h"
#include "code/database/club_standing.h"
#include "code/database/database_load.h"
#include "code/database/db_names.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/fictional_players.h"
#include "code/database/name_ranges.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/database/people_initialisation.h"
#include "code/database/size_selection.h"
#include "code/database/sort_orders.h"
#include "code/game/game.h"
#include "code/database/staff_runtime.h"
#include "framework/main.h"
#include "framework/message_box.h"

namespace {

bool nation_plays(int32_t nation) { return nation >= 0 && nation < db_nation_count && (db_nations[nation].flags & 3); }

// The divisions whose leagues expect another club count than the database may give them.
void fix_division_team_counts() {
  using namespace named_index;
  if (nation_plays(GREECE)) {
    fix_division_team_count(GREEK_PREMIER_DIVISION, 14);
    fix_division_team_count(GREEK_SECOND_DIVISION, 14);
  }
  if (nation_plays(AUSTRALIA)) fix_division_team_count(AUSTRALIAN_NATIONAL_SOCCER_LEAGUE, 14);
}

}  // namespace

bool database_new_game_cut(const char* data_folder, uint8_t size) {
  if (database_name_language() < 0 && !database_load_from_folder(data_folder)) return false;
  link_reserve_clubs();
  database_build_name_ranges();
  database_trim_comp_history();
  // Without a nation table the cuts leave the tables as loaded; otherwise they fail only when
  // their working memory cannot be had.
  if (!database_select_staff(size) && db_nations) fatal_exit();
  if (!database_select_clubs(size) && db_nations) fatal_exit();
  merge_reserve_club_staff();
  fix_division_team_counts();
  club_sort_ids(true);
  return true;
}

void database_new_game_people(const DATE& current, bool real_players) {
  database_initialise_people(current);
  if (!real_players) database_shuffle_staff(current);
}

bool database_new_game(const char* data_folder, uint8_t size, const DATE& first_date, bool real_players) {
  if (!database_new_game_cut(data_folder, size)) return false;
  if (!staff_runtime_allocate(db_staff_count)) {
    ERROR_REPORT();
    fatal_exit();
  }
  game_start_date = first_date.subtract_weeks(4);
  database_new_game_people(first_date, real_players);
  return true;
}
