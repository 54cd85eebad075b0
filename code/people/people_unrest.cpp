// A player's unrest: what feeds it (fitness, form, grievances, being left out when young), how
// patiently he bears it, and the outbursts the chairman and the assistant react to.
#include <algorithm>

#include "code/database/attributes.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/preferences.h"
#include "code/news/news_events.h"
#include "code/people/people.h"
#include "code/people/people_day.h"
#include "code/people/people_services.h"
#include "code/contracts/staff_contract.h"
#include "framework/utils.h"

namespace {
constexpr int UNREST_CEILING = 50;
constexpr int STATUS_UNDEFINED = 0;
constexpr int STATUS_BACKUP = 4;
constexpr int STATUS_PROSPECT = 5;
constexpr int STATUS_YOUNGSTER = 6;
constexpr uint32_t PATIENCE_GRIEVANCES = 0x30321;
constexpr uint32_t HOMESICK = 0x20;
constexpr uint32_t SETTLING_ABROAD = 0x20000;
constexpr uint32_t NEEDS_AGREED_MOVE_ABSENT = 0x800000;
constexpr float SEASON_UNRATED = 6.5f;

int rnd(int n) { return utils_random(n); }

struct GRIEVANCE_WEIGHT {
  uint32_t bit;
  int weight;
};
// How much each grievance weighs on him (the homesick bits are weighed apart).
constexpr GRIEVANCE_WEIGHT grievance_weights[] = {
    {0x1, 20},      {0x2, 75},       {0x8, 300},      {0x20, 200},     {0x40, 100},     {0x80, 40},
    {0x100, 50},    {0x200, 100},    {0x400, 20},     {0x800, 20},     {0x1000, 20},    {0x2000, 400},
    {0x4000, 100},  {0x8000, 50},    {0x10000, 10},   {0x20000, 100},  {0x40000, 75},   {0x80000, 75},
    {0x200000, 20}, {0x400000, 20},  {0x800000, 100}, {0x1000000, 20},
};
constexpr GRIEVANCE_WEIGHT flag_weights[] = {{0x8, 20}, {0x20, 10}};

float season_average(const STAFF* person) {
  return game_services.player_stat_value ? game_services.player_stat_value(person->player, 6, 17, SEASON_UNRATED)
                                         : SEASON_UNRATED;
}

bool admired_compatriot(const PERSON_DAY& d) { return d.admired && d.admired->nation == d.person->nation; }

// Whether a grievance bit adds to his unrest today.
bool weighs_on_him(const PERSON_DAY& d, const GRIEVANCE_WEIGHT& g) {
  const int happiness = d.contract->satisfaction;
  if ((g.bit == HOMESICK || g.bit == SETTLING_ABROAD) && admired_compatriot(d)) {
    const int comfort = rnd((d.person->loyalty + 40) * 5 + happiness);
    return comfort < rnd(100);
  }
  if (g.bit == NEEDS_AGREED_MOVE_ABSENT && agreed_move(d.person)) return false;
  const int mood = rnd(happiness + 200);
  return mood < rnd(g.weight);
}

int grievance_unrest(const PERSON_DAY& d) {
  const uint32_t grievances = contract_grievances(d.contract);
  if (grievances == 0 || rnd(d.person->player->morale) != 0) return 0;
  int unrest = 0;
  for (const GRIEVANCE_WEIGHT& g : grievance_weights)
    if ((grievances & g.bit) && weighs_on_him(d, g)) unrest += rnd(5);
  for (const GRIEVANCE_WEIGHT& g : flag_weights) {
    if (!(static_cast<uint32_t>(d.contract->flags) & g.bit)) continue;
    const int mood = rnd(d.contract->satisfaction + 200);
    if (mood < rnd(g.weight)) unrest += rnd(5);
  }
  return unrest;
}

// How long he bears it: the higher, the rarer his outbursts.
int patience(const PERSON_DAY& d, int unrest) {
  const STAFF& p = *d.person;
  const int g = p.player->current_ability - unrest;
  const bool aggrieved = d.contract && (contract_grievances(d.contract) & PATIENCE_GRIEVANCES) && !d.contract->transfer_listed();
  const int base = aggrieved ? p.loyalty + 2 * p.professionalism : p.determination + p.professionalism + p.pressure;
  const int high = aggrieved ? 125 : 140;
  int value;
  if (g < p.professionalism + 80) value = static_cast<int>((base + 10 + p.id % 20) * 2.5);
  else if (g > p.professionalism + high) value = p.loyalty + p.id % 15 + p.professionalism + 5;
  else value = (base + p.id % 20 + 5) * 2;
  if (d.admires) {
    // The admiration starts from nothing for every player.
    int admiration = admired_compatriot(d) && (contract_grievances(d.contract) & HOMESICK_GRIEVANCES)
                         ? p.loyalty
                         : std::max(1, static_cast<int>(p.loyalty * 0.25));
    if (p.age > 23 || p.player->current_reputation > 4250) admiration = rnd(admiration);
    value += admiration;
  }
  if ((contract_grievances(d.contract) & 0x40000) && value > 25 - p.pressure) value = std::max(1, value + p.pressure - 25);
  if (p.player->goalkeeper > 14) value = 2 * value + 10;
  else if (p.player->defender > 14) value = static_cast<int>(1.25 * value + 5);
  return value;
}

// Young players left out too often grow restless.
int young_player_unrest(const PERSON_DAY& d) {
  const STAFF& p = *d.person;
  if (!d.contract || p.player->world_reputation >= 3750 || p.age >= 19) return 0;
  int c = static_cast<int>(0.25 * p.pressure + 3) - (p.age < 17 ? 3 : p.age == 17 ? 1 : 0);
  if (d.club && d.club->nation) {
    const double y = (0.2 * d.club->nation->standing + 0.6) * d.club->reputation;
    if (y > 7750) c -= 2;
    else if (y > 5750) c -= 1;
    else if (y < 3750) c += 1;
  }
  c = std::max(c, 0);
  return contract_games_missed(d.contract) > c ? rnd(std::max(7 - c, 2)) : 0;
}

void settle_squad_status(PERSON_DAY& d) {
  if (!d.contract || d.person->age <= 23) return;
  const int status = d.contract->squad_status();
  if (status == STATUS_PROSPECT || status == STATUS_YOUNGSTER)
    contract_set_squad_status(d.contract, human_club(d.club) ? STATUS_UNDEFINED : STATUS_BACKUP);
}
}  // namespace

void people_unrest(PERSON_DAY& d) {
  STAFF& p = *d.person;
  int unrest = staff_unrest(&p);
  d.patience = patience(d, unrest);
  if (unrest >= UNREST_CEILING) return;
  if (chance_in(200)) {
    const int fitness = game_services.fitness_level ? game_services.fitness_level(p.id) : 0;
    if (fitness < -1000 - rnd(5000)) unrest += rnd(static_cast<int>(20 - 0.02 * fitness));
  }
  if ((contract_grievances(d.contract) & 0x100000) && rnd(p.pressure + 5) == 0) unrest += rnd(5);
  settle_squad_status(d);
  if (unrest < 15 && chance_in(20) && rnd(p.professionalism) == 0) {
    const int form = game_services.player_form ? game_services.player_form(p.player) : 0;
    if (form > 35 + rnd(20)) unrest += rnd(20);
  }
  if (unrest < static_cast<int8_t>(0.15 * p.player->current_ability)) {
    unrest += young_player_unrest(d);
    if (d.contract) unrest += grievance_unrest(d);
  }
  set_staff_unrest(&p, unrest);
}

namespace {
void chairman_reaction(PERSON_DAY& d, float average) {
  STAFF* chairman = d.club->chairman;
  if (!chairman || !chairman->non_player) return;
  const NON_PLAYER& c = *chairman->non_player;
  if (rnd(c.current_ability) > c.judging_ability + 10 && average < 6.65f &&
      rnd(c.judging_ability + 45 - 2 * c.interference) == 0)
    staff_add_disliked_staff(chairman, d.person, false);
}

void assistant_concern(PERSON_DAY& d, float average) {
  STAFF& p = *d.person;
  CLUB* club = d.club;
  if (!human_club(club) || !d.contract || out_injured(d) || people_services.is_awol(&p) ||
      d.contract->transfer_listed() || (d.day + p.id) % 14 != 0)
    return;
  const int unrest = staff_unrest(&p);
  if (rnd(11) >= unrest || average >= player_stats_average_rating() + 0.0133f * unrest) return;
  STAFF* assistant = club->assistant_manager;
  if (contract_standing(d.contract) <= 0 || p.player->current_reputation <= 2750 || !assistant ||
      !assistant->non_player)
    return;
  const NON_PLAYER* a = assistant->non_player;
  PLAYER_TRAINING_VIEW schedule;
  if (rnd(25) < attribute_from_intrinsic(a, a->judging_ability) && rnd(400) < a->current_ability &&
      people_services.training_schedule(&p, &schedule) && schedule.in_use)
    news_training_report(&p, assistant, club, false);
}
}  // namespace

void people_reactions(PERSON_DAY& d) {
  STAFF& p = *d.person;
  if (p.club_job == JOB_PLAYER && rnd(d.patience) == 0) {
    set_staff_unrest(&p, staff_unrest(&p) + rnd(8));
    if (d.club) {
      const float average = season_average(&p);
      chairman_reaction(d, average);
      assistant_concern(d, average);
    }
  }
  const int unrest = staff_unrest(&p);
  if (unrest == 0 || out_injured(d)) return;
  const int c = rnd(p.player->morale + 5);
  if (rnd(40) < c) set_staff_unrest(&p, std::max(0, unrest - rnd(c / 5 + 2)));
}
