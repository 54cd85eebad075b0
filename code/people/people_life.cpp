// The steps of the people update that every player goes through: feelings towards the club and
// people, language and homesickness abroad, the unattached, training knocks and other clubs'
// interest.
#include <algorithm>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/preferences.h"
#include "code/people/people.h"
#include "code/people/people_day.h"
#include "code/people/people_services.h"
#include "code/contracts/staff_contract.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

namespace {
constexpr uint32_t HOMESICK = 0x20;
constexpr uint32_t SETTLING_ABROAD = 0x20000;
constexpr int TOP_LANGUAGE = 10;
// The days out of work in which non-playing staff lose reputation.
constexpr int32_t STAFF_FORGOTTEN_FROM = 360;
constexpr int32_t STAFF_FORGOTTEN_UNTIL = 525;

int rnd(int n) { return utils_random(n); }

bool speaks(const NATION* nation, int language) {
  return nation && language &&
         (nation->main_language == language || nation->second_language == language || nation->third_language == language);
}

void unhappy_with(PERSON_DAY& d, int low, uint32_t grievance) {
  contract_add_happiness(d.contract, rnd(low));
  if (d.contract->satisfaction < -50) contract_add_grievance(d.contract, grievance);
}

// The days he has been under contract, halved for a lesser player far from his continent.
int32_t days_abroad(const PERSON_DAY& d) {
  int32_t days = current_date.days_since(d.contract->start_date);
  const bool far = d.person->nation && d.club->nation && d.person->nation->continent != d.club->nation->continent;
  if (far && d.person->player->world_reputation < 7001) days /= 2;
  return days;
}

void homesickness(PERSON_DAY& d) {
  STAFF& p = *d.person;
  const int32_t days = days_abroad(d);
  const int level = contract_language_level(d.contract);
  const int32_t bearable = (p.adaptability - p.age) * 20 + (p.professionalism + 16 + p.loyalty) * 50 + p.id % 200;
  if (nations_share_language(p.nation, d.club->nation) || !(days > bearable || (days > 50 && days < 500))) return;
  if (1.5 * d.contract->satisfaction + 15 * level * level - days >= -150) return;
  contract_add_happiness(d.contract, (contract_grievances(d.contract) & HOMESICK) ? -10 : -50);
  contract_add_grievance(d.contract, HOMESICK);
  if (!people_services.is_awol(&p) && !agreed_move(&p) && p.loyalty < 5 && chance_in(12) && rnd(p.pressure) == 0 &&
      p.player->current_reputation > 3250 && d.contract->satisfaction < -50)
    people_services.send_awol(&p);
}

int16_t sink(int16_t value, int cut, int floor) {
  return static_cast<int16_t>(std::max(value - cut, std::min(int{value}, floor)));
}
}  // namespace

bool nations_share_language(const NATION* a, const NATION* b) {
  return a && b && (speaks(b, a->main_language) || speaks(b, a->second_language) || speaks(b, a->third_language));
}

void people_learn_language(PERSON_DAY& d) {
  if (!d.contract || !d.club || !d.club->nation) return;
  const int level = contract_language_level(d.contract);
  if (level >= TOP_LANGUAGE || !chance_in(static_cast<int>(100 - 3.5 * d.person->adaptability))) return;
  contract_set_language_level(d.contract, level + 1);
  people_services.learn_language(d.person, d.club->nation->main_language, level + 1 == 1);
}

void people_feelings(PERSON_DAY& d) {
  STAFF& p = *d.person;
  if (rnd(p.professionalism * p.professionalism) != 0) return;
  if (staff_favours_club(&p, d.club)) contract_add_happiness(d.contract, rnd(100));
  if (staff_dislikes_club(&p, d.club)) unhappy_with(d, -100, 0x40);
  if (d.club->manager && staff_dislikes_staff(d.club->manager, &p)) unhappy_with(d, -75, 0x8);
  for (int i = staff_count_disliked_at_club(&p, d.club); i > 0; --i) contract_add_happiness(d.contract, -rnd(25));
  STAFF* favoured[3];
  uint8_t count = 0;
  staff_favoured_staff_list(&p, favoured, &count);
  for (int i = 0; i < count; ++i) {
    const STAFF_CONTRACT* theirs = people_services.club_contract(favoured[i], d.club);
    if (favoured[i]->club == d.club && theirs && theirs->transfer_listed())
      contract_add_happiness(d.contract, -rnd(p.loyalty + 10));
  }
  for (int i = staff_count_favoured_at_club(&p, d.club); i > 0; --i) contract_add_happiness(d.contract, rnd(25));
  if (d.contract->satisfaction > 50) contract_remove_grievance(d.contract, 0x40 | 0x8 | 0x10 | 0x2);
}

void people_foreign_club(PERSON_DAY& d) {
  STAFF& p = *d.person;
  people_learn_language(d);
  if (p.adaptability <= 9 && chance_in(30)) homesickness(d);
  const uint32_t grievances = contract_grievances(d.contract);
  if (contract_language_level(d.contract) > 3) {
    if (!people_services.is_awol(&p)) contract_remove_grievance(d.contract, HOMESICK);
  } else if (!(grievances & (HOMESICK | SETTLING_ABROAD))) {
    contract_add_grievance(d.contract, SETTLING_ABROAD);
  }
}

void people_unattached(PERSON_DAY& d) {
  STAFF& p = *d.person;
  const int32_t days = current_date.days_since(p.club_joined);
  const int32_t excess = days - (p.caps * 2 + 60);
  if (excess <= 0) return;
  int cut = rnd(excess);
  if (rnd(30) < p.caps) cut /= 2;
  if (p.player) {
    PLAYER& r = *p.player;
    r.current_reputation = sink(r.current_reputation, cut, 1);
    r.home_reputation = sink(r.home_reputation, cut, 1);
    r.world_reputation = sink(r.world_reputation, cut, 5 * r.current_ability);
  } else if (p.non_player && !p.national_side && days > STAFF_FORGOTTEN_FROM && days < STAFF_FORGOTTEN_UNTIL) {
    // Staff lose standing from a year out of work to a year and a half; what is left of their
    // name after that stays.
    NON_PLAYER& r = *p.non_player;
    // A person of a nation whose leagues are not played is soon forgotten.
    const int half = cut / 2 + (p.nation && !(p.nation->flags & 0x03) ? rnd(cut / 2 + 1) : 0);
    r.current_reputation = sink(r.current_reputation, half, 35 * r.current_ability);
    r.home_reputation = sink(r.home_reputation, half, 35 * r.current_ability);
    r.world_reputation = sink(r.world_reputation, half, 5 * r.current_ability);
  }
}

// His injury state is asked once: nothing the knock does before its draw changes it.
void people_training_knock(PERSON_DAY& d) {
  STAFF& p = *d.person;
  if (!d.club || p.non_player) return;
  const int injury = injury_state(d);
  PLAYER_TRAINING_VIEW schedule;
  if (injury == OUT_INJURED || !people_services.fit_training_schedule(&p, &schedule) || !schedule.in_use) return;
  int n = static_cast<int>(p.professionalism * p.professionalism * p.professionalism + 30);
  if (d.contract) n += rnd(d.contract->satisfaction);
  n = std::max(n, 20);
  if (rnd(n) != 0 || injury != 0 || people_services.is_awol(&p)) return;
  // The dividend's draw comes first: a division's operands are unsequenced, and a compiler may
  // otherwise take the divisor's draw first.
  const int lost = rnd(40) * 100;
  const int drop = lost / std::max(1, rnd(schedule.intensity_byte));
  people_services.lower_fitness(p.id, drop);
  const int fitness = game_services.fitness_level ? game_services.fitness_level(p.id) : 0;
  if (drop >= 1000 + rnd(750) && fitness <= 8000 && !people_services.on_international_duty(&p, d.club))
    people_services.add_absence(&p, d.club);
}

void people_interest(PERSON_DAY& d) {
  STAFF& p = *d.person;
  const PLAYER& r = *p.player;
  const bool unsettled = contract_grievances(d.contract) != 0 || (d.contract && d.contract->transfer_listed());
  const auto noticed = [&] {
    return r.current_reputation > 5000 + rnd(3000) || (p.caps > rnd(10) && r.world_reputation > 3000);
  };
  // His reputation's draw comes before the wide one.
  const auto outshines = [&] { return utils_random_exceeds_wide(r.current_reputation, 2000000); };
  if ((unsettled && staff_runtime_counter(&p) == 0 && noticed() && chance_in(17)) || outshines() ||
      (d.club && !d.club->division && chance_in(20)))
    people_services.count_interested_clubs(&p, 1);
}
