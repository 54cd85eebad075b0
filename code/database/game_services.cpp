#include "code/database/game_services.h"

#include "code/database/club_staff.h"
#include "code/database/db_tables.h"

GAME_SERVICES game_services;

bool human_controls_club(const CLUB* side, int ignore_holiday, int first_team, STAFF** manager_out,
                         STAFF** other_out) {
  (void)first_team;  // first-team matters always count
  if (manager_out) *manager_out = nullptr;
  if (other_out) *other_out = nullptr;
  if (!side || !db_staff) return false;
  const STAFF* manager = side->manager;
  if (!manager && club_is_second_national_side(side) && side->nation) {
    const CLUB* main_side = nation_national_side(side->nation);
    if (main_side) manager = main_side->manager;
  }
  if (!manager || !staff_is_human_manager(manager)) return false;
  int h = manager->id - (db_staff_count - DB_HUMAN_MANAGERS);
  if (game_services.manager_locked_out && game_services.manager_locked_out(h)) return false;
  if (!ignore_holiday && game_services.manager_on_holiday && game_services.manager_on_holiday(h)) {
    return false;
  }
  if (manager_out) *manager_out = const_cast<STAFF*>(manager);
  return true;
}
