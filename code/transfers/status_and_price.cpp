// A manager sets a player's asking price and tells him his squad status: the price stored, the
// status moved in his contract, his satisfaction moved by fixed steps and, after the game's first
// week, a demoted player's grievance or complaint; the clubs' interest in him is then refreshed.
#include <algorithm>

#include "code/contracts/manager.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/game/game.h"
#include "code/news/news_events.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/planning.h"
#include "code/transfers/shortlists.h"
#include "framework/message_box.h"
#include "framework/game_entry.h"
#include "framework/random_draw.h"
#include "framework/scrman.h"

namespace {

constexpr uint32_t GRIEVANCE_STATUS = 0x200;
constexpr uint32_t GRIEVANCE_UNHAPPY_WITH_ROLE = 0x4000;
constexpr int SETTLING_DAYS = 6;
constexpr int NO_REACTION_REPUTATION = 5750;

int clamp100(int v) { return std::clamp(v, -100, 100); }

// The satisfaction step of a first status, listed (either listing bit) or not; an objection when
// the listed player is told he is wanted.
int first_status_step(int status, int listing, bool* objects) {
  const bool listed = (listing & (LISTED_BY_CLUB | LISTED_FOR_LOAN)) != 0;
  switch (status) {
    case 1: case 2: case 3: case 4:
      if (listed) {
        *objects = true;
        return -100;
      }
      return status == 1 ? 100 : status == 2 ? 50 : status == 3 ? 25 : 0;
    case 5:
      if (listing & LISTED_BY_CLUB) {
        *objects = true;
        return -50;
      }
      return 0;
    case 6: return -20;
    default: return -100;
  }
}

// The age up to which a demoted player takes it badly.
int age_limit(const STAFF& p, const PLAYER* pl) {
  int limit = 32;
  const int p4 = p.loyalty, p6 = p.professionalism;
  if (p4 > utils_random(3) + 15) limit = 31;
  else if (p4 < utils_random(3) + 5) limit = 33;
  if (p6 > utils_random(3) + 15) --limit;
  else if (p6 < utils_random(3) + 5) ++limit;
  if (pl && pl->goalkeeper > 15) ++limit;
  if (pl && pl->attacker > 15) --limit;
  const int injured = planning::injury_days(&p);
  if (injured > 180) limit -= 10;
  else if (injured > 90) limit -= p6 > 5 ? 7 : 2;
  else if (injured > 30) limit -= 2;
  return limit;
}

bool either_draw_zero(const STAFF& p) { return utils_random(p.professionalism) == 0 || utils_random(p.loyalty) == 0; }

// 4c. A demoted player's reaction.
void react_to_demotion(STAFF& p, CLUB* club, STAFF_CONTRACT& c, int old_status, int status) {
  const int limit = age_limit(p, p.player);
  const int p2 = p.ambition;
  if (old_status == 1 && p.age < limit) {
    if (status == 2 || (utils_random(p.professionalism) != 0 && utils_random(p.loyalty) != 0 && utils_random(5) != 0)) {
      if (utils_random(5) == 0 && utils_random(p2) != 0) c.add_grievance(GRIEVANCE_STATUS);
    } else {
      news_unhappy_with_role(&p, club);
      c.add_grievance(GRIEVANCE_UNHAPPY_WITH_ROLE);
      c.satisfaction = static_cast<int8_t>(clamp100(c.satisfaction - 5));
    }
    return;
  }
  if (old_status == 2 && status == 3 && club->reputation >= NO_REACTION_REPUTATION) return;
  if (current_date.days_since(c.start_date) < (p2 + 6) * 5) {
    c.add_grievance(GRIEVANCE_STATUS);
    return;
  }
  switch (CONTRACT_MANAGER::rate_squad_status(&p, &c)) {
    case 1:
      if (!(utils_random(p.professionalism) != 0 && utils_random(p.loyalty) != 0 && utils_random(3) != 0)) {
        c.add_grievance(GRIEVANCE_STATUS);
        c.satisfaction = static_cast<int8_t>(clamp100(c.satisfaction - 10));
      }
      break;
    case 2:
      if (utils_random(10) != 0 && either_draw_zero(p)) c.add_grievance(GRIEVANCE_STATUS);
      break;
    case 3:
    case 4:
      if (p.age < limit && utils_random(5) != 0 && p2 > 10 && either_draw_zero(p)) c.add_grievance(GRIEVANCE_STATUS);
      break;
    case 5:
      if (p2 > 15 && utils_random(3) != 0 && either_draw_zero(p)) c.add_grievance(GRIEVANCE_STATUS);
      break;
    default: break;
  }
}

}  // namespace

void TRANSFER_MANAGER::set_status_and_price(STAFF* person, CLUB* club, int32_t price, int* objection, int status,
                                            int listing, bool clear_review) {
  CONTRACT_MANAGER* cm = current_contract_manager;
  STAFF_CONTRACT* c = cm && person && club ? cm->get_club_contract(person, club) : nullptr;
  if (!c) {
    ERROR_REPORT();
    return;
  }
  STAFF& p = *person;
  const bool trouble = market_services.financial_crisis(club);
  if (c->contract_type() == CONTRACT_FIXED) {
    const auto* manager = reinterpret_cast<const STAFF*>(screen_manager.entry().manager);
    const CLUB* own = manager ? manager->club : nullptr;
    if (!trouble || price <= cm->get_player_value(person, own, 0, -1, 1)) p.value = price;
    cm->watch(person);
  }
  const int old_status = c->squad_status();
  if (status == ROLE_NOT_NEEDED && old_status != ROLE_NOT_NEEDED) c->playing_time = static_cast<int8_t>(clamp100(c->playing_time - 100));
  if (status >= 1 && status <= ROLE_NOT_NEEDED) {
    bool objects = false;
    if (old_status == 0) {
      c->satisfaction = static_cast<int8_t>(clamp100(c->satisfaction + first_status_step(status, listing, &objects)));
    } else if (status > old_status) {
      const int step = old_status == 3 && status == 4 ? -50 : std::max((old_status - status) * 25, -125);
      c->satisfaction = static_cast<int8_t>(clamp100(c->satisfaction + step));
    }
    if (objects && objection) *objection = 1;
    if (current_date.days_since(game_start_date) > SETTLING_DAYS) {
      if (status == 1) {
        if (c->grievances & GRIEVANCE_UNHAPPY_WITH_ROLE) c->remove_grievance(GRIEVANCE_UNHAPPY_WITH_ROLE);
        if (either_draw_zero(p)) c->add_grievance(GRIEVANCE_STATUS);
      } else if (old_status != 0 && status > old_status) {
        react_to_demotion(p, club, *c, old_status, status);
      }
    }
    c->set_squad_status(status);
  }
  if (clear_review && !trouble) {
    c->listing &= static_cast<uint8_t>(~LISTING_VALUE_REVIEW);
    cm->watch(person);
  }
  shortlists_->refresh_person(person, false);
  shortlists_->count_interested_clubs(person, false);
}
