// The weekly squad walk of the club standing pass: the important players with a grievance, and the
// grievance a losing run gives a player who feels let down by his manager.
#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/preferences.h"
#include "code/people/people.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

namespace {

constexpr uint32_t LOSING_RUN_GRIEVANCE = 0x10000000u;

bool important(const STAFF_CONTRACT& c, const PLAYER& p) {
  const int status = c.squad_status();
  return (status >= 1 && status <= 3) || p.world_reputation > 4750 || c.satisfaction > 65;
}

}  // namespace

int contracts_club_unsettled_players(CLUB* club, int performance, int winning_run, int losing_run) {
  CONTRACT_MANAGER* contracts = current_contract_manager;
  if (!contracts || !club) return 0;
  int count = 0;
  STAFF* manager = club->manager;
  for (STAFF* person : club->squad) {
    if (!person || !person->player || person->id < 0 || person->id >= db_staff_count) continue;
    STAFF_CONTRACT* c = contracts->get_contract(person);
    if (!c) continue;
    const uint32_t grievances = static_cast<uint32_t>(c->grievances);
    const bool own_club = person->club && c->club_id == person->club->id;
    if (grievances && important(*c, *person->player) && own_club &&
        !(c->listing == LISTING_VALUE_REVIEW && person->professionalism >= 10))
      ++count;
    const int status = c->squad_status();
    const DATE joined = person->club_joined;
    if (manager && manager->club_joined.days_since(current_date) < -100 && losing_run > 1 &&
        !(grievances & LOSING_RUN_GRIEVANCE) && current_date.days_since(joined) > 30 && performance < -2 &&
        status >= 1 && status <= 3 && !staff_favours_staff(person, manager) && person->loyalty < 18 &&
        person->loyalty - losing_run < 5 && person->ambition + losing_run > 15)
      c->add_grievance(LOSING_RUN_GRIEVANCE);
    if (static_cast<uint32_t>(c->grievances) & LOSING_RUN_GRIEVANCE) {
      const bool still_let_down = winning_run == 0 || (winning_run <= 2 && person->loyalty + winning_run <= 15 &&
                                                       performance <= 0 && utils_random(person->loyalty) <= 5);
      if (still_let_down) adjust_manager_confidence(club, -5);
      else c->remove_grievance(LOSING_RUN_GRIEVANCE);
    }
  }
  return count;
}
