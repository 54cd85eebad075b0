// The computer clubs' planning helpers: who decides for a club, the club's search rating, a
// person's contract, injury and interest count, and the price factor.
#include "code/transfers/planning.h"

#include <algorithm>

#include "code/contracts/manager.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"
#include "code/game/hooks.h"
#include "code/tactics/formation.h"
#include "code/transfers/market_services.h"

namespace planning {

namespace {
const STAFF_RUNTIME* runtime_of(const STAFF* person) {
  if (!person || !db_staff_runtime || person->id < 0 || person->id >= db_staff_runtime_count) return nullptr;
  return &db_staff_runtime[person->id];
}
}  // namespace

bool human_run(const CLUB* club) { return club && human_controls_club(club, 0, 1); }
bool human_run_absent_too(const CLUB* club) { return club && human_controls_club(club, 1, 1); }

STAFF* human_judge(const CLUB* club) { return human_run_absent_too(club) ? club->manager : nullptr; }

bool on_holiday(const CLUB* club) {
  STAFF* judge = human_judge(club);
  return judge && game_hooks.human_is_on_holiday && game_hooks.human_is_on_holiday(judge);
}

bool holiday_option(const CLUB* club, int option) {
  STAFF* judge = human_judge(club);
  return judge && game_hooks.human_get_holiday_option && game_hooks.human_get_holiday_option(option, judge);
}

int32_t search_rating(const CLUB* club, int32_t* strength) {
  int32_t second = 0;
  const int32_t rating = market_services.search_club_rating(club, &second);
  if (strength) *strength = second;
  return std::max<int32_t>(rating, 500);
}

STAFF_CONTRACT* club_contract(const STAFF* person, const CLUB* club) {
  return current_contract_manager && person && club ? current_contract_manager->get_club_contract(person, club) : nullptr;
}

STAFF_CONTRACT* main_contract(const STAFF* person) {
  return current_contract_manager && person ? current_contract_manager->get_contract(person) : nullptr;
}

int32_t asking_price(const CLUB* seller, const CLUB* buyer, const STAFF* person) {
  CONTRACT_MANAGER* cm = current_contract_manager;
  if (!seller || !cm || !person) return 0;
  return human_run(seller) ? cm->estimate_asking_price(seller, buyer, person)
                           : cm->get_asking_price(seller, buyer, person, nullptr, true, true);
}

CLUB* contract_club(const STAFF* person) {
  const STAFF_CONTRACT* c = main_contract(person);
  if (!c || c->contract_type() == CONTRACT_TRIAL || c->club_id < 0 || c->club_id >= db_club_count) return nullptr;
  return &db_clubs[c->club_id];
}

int injury_days(const STAFF* person) {
  int recovery = 0, length = 0;
  if (!person || !game_services.current_injury || !game_services.current_injury(person, &recovery, &length)) return 0;
  return std::max(recovery, 0);
}

int interest(const STAFF* person) {
  const STAFF_RUNTIME* r = runtime_of(person);
  return interest_in_level(r ? r->level_flags : 0);
}

bool retirement_announced(const STAFF* person) {
  const STAFF_RUNTIME* r = runtime_of(person);
  return retirement_announced_in_level(r ? r->level_flags : 0);
}

double price_factor(double price, double fee, double scale, bool clamp_first) {
  double f = 1.0 - (price - fee) / (scale != 0.0 ? scale : 1.0);
  if (clamp_first) {
    f = std::clamp(f, 0.01, 3.0);
    return f > 1.0 ? f / 3.0 + 0.67 : f;
  }
  if (f > 1.0) f = f / 3.0 + 0.67;
  return std::clamp(f, 0.01, 3.0);
}

int32_t priced_rating(int32_t rating, double factor, const STAFF* person) {
  int32_t k = static_cast<int32_t>(rating * factor);
  const int d = injury_days(person);
  if (d > 15) k -= (d - 15) * (d - 15);
  return k;
}

int widened_positions(const STAFF* person) {
  if (!person || !person->player) return 0;
  int p = formation_player_positions(person->player);
  if (p & 0x0002) p |= 0x0004;
  if (p & 0x0008) p |= 0x0010;
  if (p & 0x0020) p |= 0x0010;
  if (p & 0x0080) p |= 0x0100;
  if (p & 0x0800) p |= 0x0400;
  return p;
}

}  // namespace planning
