// A visited player's disputes, morale drift and the upkeep of his grievances.
#include <algorithm>

#include "code/database/attributes.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/preferences.h"
#include "code/people/people.h"
#include "code/people/people_day.h"
#include "code/people/people_services.h"
#include "code/contracts/staff_contract.h"
#include "framework/game_entry.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {
constexpr int STATUS_NOT_NEEDED = 7;
constexpr int LONG_INJURY_DAYS = 31;

int rnd(int n) { return utils_random(n); }

void disputes(PERSON_DAY& d) {
  STAFF& p = *d.person;
  const int32_t club_id = people_services.dispute_club(&p);
  if (club_id < 0) return;
  if (!d.club || club_id != d.club->id) {
    people_services.remove_dispute(&p);
  } else if (d.contract && d.contract->flags == 0 && d.contract->grievances == 0 && d.contract->satisfaction > 0) {
    people_services.remove_dispute(&p);
    people_services.dispute_withdrawn(&p, d.club);
  }
}

// The mark goes once he is content; nothing is asked while it is not set.
void clear_mark(PERSON_DAY& d) {
  if (!d.contract || !(contract_mark(d.contract) & 0x08) || d.contract->grievances != 0 ||
      people_services.contract_unhappy(d.contract) || human_club(d.club) || d.contract->squad_status() == STATUS_NOT_NEEDED)
    return;
  contract_mark(d.contract) &= static_cast<uint8_t>(~0x08);
}

// Morale drifts halfway towards a target set by his club's liking of him.
void morale_drift(PERSON_DAY& d) {
  if (!chance_in(10)) return;
  STAFF& p = *d.person;
  int target = 10;
  const int32_t games = d.club ? club_league_games(d.club) : NO_LEAGUE_GAMES;
  if (games < 10) target = 10 + rnd(10 - games);
  if (d.club && club_is_favoured_staff(d.club, &p)) target += 3;
  if (d.club && club_is_disliked_staff(d.club, &p)) target -= 3;
  const int morale = p.player->morale;
  if (morale != target) player_nudge_rating(&p, static_cast<int8_t>((morale + target) / 2 - morale), 0);
}


// One clearing rule: the bit (of the grievances or, with `flag`, of the flag word) and its test.
struct CLEARING {
  uint32_t bit;
  bool flag;
  bool (*cleared)(PERSON_DAY& d);
};

int ambition(const PERSON_DAY& d) { return d.person->ambition; }
int started(const PERSON_DAY& d) { return contract_games_started(d.contract); }
int missed(const PERSON_DAY& d) { return contract_games_missed(d.contract); }

constexpr CLEARING clearings[] = {
    {0x80000, false, [](PERSON_DAY& d) { return utils_random_margin(d.person->pressure, 100) > 0; }},
    {0x1000000, false,
     [](PERSON_DAY& d) {
       const STAFF& p = *d.person;
       return current_date.days_since(d.contract->start_date) < 30 || p.player->world_reputation < 5000 ||
              p.player->current_ability < ambition(d) + 100 || p.age > 32;
     }},
    {0x100000, false,
     [](PERSON_DAY& d) {
       if (d.person->age < 24) return started(d) > 21 - d.person->pressure && utils_random_margin(ambition(d), 20) > 0;
       return rnd(4) <= missed(d) && utils_random_margin(ambition(d), 100) > 0;
     }},
    {0x200000, false, [](PERSON_DAY& d) { return utils_random_margin(ambition(d), 50) > 0; }},
    {0x2000000, false,
     [](PERSON_DAY& d) {
       if (rnd(ambition(d) + 15) == 0 || started(d) > 1) {
         d.contract->flags &= ~0x40;
         return true;
       }
       contract_add_happiness(d.contract, -5);
       return false;
     }},
    {0x40, true, [](PERSON_DAY& d) { return rnd(ambition(d) + 5) == 0 || started(d) > 0; }},
    {0x100, true, [](PERSON_DAY& d) { return rnd(ambition(d) + 5) == 0; }},
    {0x80, true,
     [](PERSON_DAY& d) {
       if (rnd(ambition(d) + 5) == 0) return true;
       if (d.person->temperament < 6) contract_add_happiness(d.contract, -5);
       return false;
     }},
    {0x4000000, false, [](PERSON_DAY& d) { return (d.day + d.person->id) % 10 == 0 || rnd(ambition(d)) == 0; }},
    {0x20, true, [](PERSON_DAY& d) { return utils_random_margin(d.person->loyalty, 50) >= 0; }},
    {0x8000000, false,
     [](PERSON_DAY& d) {
       contract_add_happiness(d.contract, -5);
       return utils_random_margin(d.person->loyalty, 75) >= 0;
     }},
    {0x40000, false,
     [](PERSON_DAY& d) {
       if (d.person->pressure < 6) contract_add_happiness(d.contract, -5);
       return utils_random_margin(d.person->pressure, 50) >= 0;
     }},
};

// The bits the clearing rules look at, among the grievances or among the flags.
constexpr uint32_t cleared_bits(bool flag) {
  uint32_t bits = 0;
  for (const CLEARING& c : clearings)
    if (c.flag == flag) bits |= c.bit;
  return bits;
}
constexpr uint32_t CLEARED_GRIEVANCES = cleared_bits(false);
constexpr uint32_t CLEARED_FLAGS = cleared_bits(true);

void apply_clearings(PERSON_DAY& d) {
  // A rule only takes bits away, so a contract holding none of the rules' bits is passed at once:
  // most contracts hold none, and the walk over the rules would only find that out one by one.
  if (!(contract_grievances(d.contract) & CLEARED_GRIEVANCES) && !(static_cast<uint32_t>(d.contract->flags) & CLEARED_FLAGS))
    return;
  for (const CLEARING& c : clearings) {
    const bool held = c.flag ? (static_cast<uint32_t>(d.contract->flags) & c.bit) != 0 : (contract_grievances(d.contract) & c.bit) != 0;
    if (!held || !c.cleared(d)) continue;
    if (c.flag) d.contract->flags = static_cast<int32_t>(static_cast<uint32_t>(d.contract->flags) & ~c.bit);
    else contract_remove_grievance(d.contract, c.bit);
  }
}

bool wide_natural(const PLAYER& player) { return player.right_side == 20 || player.left_side == 20; }

// A player who has outgrown his wages.
void outgrown_wages(PERSON_DAY& d) {
  const STAFF& p = *d.person;
  const uint32_t g = contract_grievances(d.contract);
  if ((g & 0x1000000) || p.loyalty >= 15 || p.ambition <= 15 || !wide_natural(*p.player) || (g & 0x1) ||
      d.contract->transfer_listed() || p.player->current_ability <= p.ambition + 105 ||
      p.player->world_reputation <= 5250 || d.day != 0 || p.id % 7 != 0 ||
      rnd(p.professionalism + 10 + p.loyalty) != 0)
    return;
  if (d.contract->wage < static_cast<int32_t>(0.9 * people_services.highest_wage(d.club)))
    contract_add_grievance(d.contract, 0x1000000);
}

// A player out of the side complains about first-team football.
void first_team_complaint(PERSON_DAY& d) {
  STAFF& p = *d.person;
  if (!(contract_grievances(d.contract) & 0x10) || d.contract->transfer_listed() || started(d) != 0 ||
      d.contract->appearances <= 1)
    return;
  if (contract_standing(d.contract) >= (10 - p.loyalty) * 2 - rnd(100) || rnd(10) >= p.ambition) return;
  if (p.professionalism >= 5 + rnd(5) || p.temperament >= 5 + rnd(5)) return;
  if (p.player->current_reputation <= 1500 + rnd(3000) || p.age <= 19 || (d.day + 8 + p.id) % 14 != 0 ||
      rnd(p.professionalism) != 0)
    return;
  people_services.complaint_story(&p, d.club, 35);
}
}  // namespace

void people_grievance_upkeep(PERSON_DAY& d) {
  disputes(d);
  clear_mark(d);
  morale_drift(d);
  if (!d.contract || !d.club || injured_for(d, LONG_INJURY_DAYS)) return;
  STAFF& p = *d.person;
  const uint8_t mark = contract_mark(d.contract);
  if (staff_runtime_counter(&p) == 0 &&
      ((p.player->current_reputation > 5750 && d.contract->grievances != 0) || (mark & 0x1)) && rnd(20) == 0)
    people_services.count_interested_clubs(&p, mark & 0x1);
  apply_clearings(d);
  outgrown_wages(d);
  first_team_complaint(d);
}
