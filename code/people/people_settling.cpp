// The steps of every player with a contract at a club: wanting to leave, poor results,
// contentment, an unsettled dressing room, settling down, settling abroad, feuds, the
// transfer-wish story and the fading of grievances.
#include <algorithm>
#include <cstdint>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/preferences.h"
#include "code/people/people.h"
#include "code/people/people_day.h"
#include "code/people/people_services.h"
#include "code/contracts/staff_contract.h"
#include "code/database/staff_runtime.h"
#include "framework/game_entry.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {
constexpr int32_t WANTS_TO_LEAVE = 0x10;
constexpr int32_t UNSETTLED_ROOM = 0x4;
constexpr int32_t WANTS_GAMES = 0x200;
constexpr uint32_t STAR_SOLD = 0x20000000;
constexpr uint32_t YOUNGSTER_SOLD = 0x40000000;
constexpr uint32_t RIVAL_SIGNED = 0x80000000;

int rnd(int n) { return utils_random(n); }

void set_flag(STAFF_CONTRACT* c, int32_t bit, bool on) { c->flags = on ? (c->flags | bit) : (c->flags & ~bit); }
bool has_flag(const STAFF_CONTRACT* c, int32_t bit) { return (c->flags & bit) != 0; }
// His club's run of results and its count of unsettled players, read from its runtime record
// (looked up once for his settling steps; null outside the table).
int performance(const CLUB_RUNTIME* runtime) { return runtime ? runtime->performance : 0; }
int unsettled(const CLUB_RUNTIME* runtime) { return runtime ? runtime->unsettled_count : 0; }

// A value for each value of a one-byte attribute, worked out at compile time, so that a step every
// player takes every day looks it up in place of a chain of tests.
struct BY_BYTE {
  int8_t value[256];
  int operator[](uint8_t attribute) const { return value[attribute]; }
};
template <class VALUE>
constexpr BY_BYTE by_byte(VALUE of) {
  BY_BYTE t{};
  for (int a = 0; a < 256; ++a) t.value[a] = static_cast<int8_t>(of(a));
  return t;
}

// How poor a run of results he tolerates before wanting to leave: a part by his ambition, less a
// part by his professionalism.
constexpr BY_BYTE TOLERANCE_BY_AMBITION =
    by_byte([](int a) { return a == 20 ? -2 : a <= 1 ? -8 : a <= 5 ? -5 : a <= 15 ? -4 : -3; });
constexpr BY_BYTE TOLERANCE_BY_PROFESSIONALISM =
    by_byte([](int prof) { return prof == 20 ? 3 : prof >= 16 ? 2 : prof >= 11 ? 1 : 0; });
int tolerance(const STAFF& p) { return TOLERANCE_BY_AMBITION[p.ambition] - TOLERANCE_BY_PROFESSIONALISM[p.professionalism]; }

// A small value from his pressure handling that steadies him.
int composure(int pressure, const int (&by_band)[5]) {
  return pressure <= 1 ? by_band[0] : pressure <= 5 ? by_band[1] : pressure <= 10 ? by_band[2] : pressure <= 15 ? by_band[3] : by_band[4];
}

// How much an unsettled dressing room takes to unsettle him, by his pressure handling.
constexpr BY_BYTE ROOM_STEADINESS =
    by_byte([](int pressure) { return pressure == 20 ? 5 : pressure >= 16 ? 3 : pressure >= 11 ? 2 : pressure > 5 ? 1 : 0; });

void wanting_to_leave(PERSON_DAY& d, const CLUB_RUNTIME* runtime) {
  const STAFF& p = *d.person;
  const int status = d.contract->squad_status();
  const bool regular = status >= 1 && status <= 3;
  // The days at the club are counted after the tests most players fail (a poor run of results is
  // rare); nothing before the last test draws, so the order of the others is free.
  const int run = performance(runtime), tolerated = tolerance(p);
  if (!has_flag(d.contract, WANTS_TO_LEAVE) && run < tolerated && regular && p.loyalty + p.professionalism < 20 &&
      current_date.days_since(d.contract->start_date) > p.loyalty + 90 && rnd(p.professionalism + 5) == 0) {
    set_flag(d.contract, WANTS_TO_LEAVE, true);
    d.contract->unrest_written();
  } else if (run > tolerated)
    set_flag(d.contract, WANTS_TO_LEAVE, false);
  if (has_flag(d.contract, 0x1000) && chance_in(10)) set_flag(d.contract, 0x1000, false);
  static constexpr int bands[5] = {5, 3, 2, 1, 0};
  if (has_flag(d.contract, WANTS_GAMES) && contract_games_missed(d.contract) > 1 + rnd(composure(p.pressure, bands)))
    set_flag(d.contract, WANTS_GAMES, false);
}

void clear_result_grievance(PERSON_DAY& d, uint32_t bit) {
  contract_remove_grievance(d.contract, bit);
  staff_runtime_clear_link(d.person, bit);
}

void poor_results(PERSON_DAY& d, const CLUB_RUNTIME* runtime) {
  const STAFF& p = *d.person;
  const uint32_t g = contract_grievances(d.contract);
  if (!(g & (STAR_SOLD | YOUNGSTER_SOLD | RIVAL_SIGNED))) return;
  if ((d.day + p.id) % 7 == 0) {
    const int perf = performance(runtime);
    for (uint32_t bit : {YOUNGSTER_SOLD, STAR_SOLD, RIVAL_SIGNED}) {
      if (!(g & bit)) continue;
      bool cleared;
      if (perf >= 3) cleared = true;
      else if (perf >= 1) cleared = rnd(p.pressure) != 0;
      else cleared = utils_random_margin(p.pressure + (bit == YOUNGSTER_SOLD ? 4 : 0), p.ambition + (bit == RIVAL_SIGNED ? 5 : 25)) > 0;
      if (cleared) clear_result_grievance(d, bit);
    }
  }
  if (!(contract_grievances(d.contract) & RIVAL_SIGNED)) return;
  const bool forgotten = p.pressure > 0 && rnd(15 * p.pressure) < p.pressure - 1;
  const bool playing = contract_games_missed(d.contract) > 2 && (d.day + p.id) % 10 == 0 && contract_standing(d.contract) > 0;
  if (forgotten || playing) clear_result_grievance(d, RIVAL_SIGNED);
}

void contentment(PERSON_DAY& d, const CLUB_RUNTIME* runtime) {
  const STAFF& p = *d.person;
  if (d.contract->grievances != 0) return;
  if (performance(runtime) > 2 && p.loyalty > 10) contract_add_happiness(d.contract, 5);
  if (!d.contract->transfer_listed() && unsettled(runtime) == 0 && p.professionalism > 14) contract_add_happiness(d.contract, 5);
}

void dressing_room(PERSON_DAY& d, const CLUB_RUNTIME* runtime) {
  const STAFF& p = *d.person;
  const int v = ROOM_STEADINESS[p.pressure];
  const int count = unsettled(runtime);
  if (!has_flag(d.contract, UNSETTLED_ROOM)) {
    if (p.ambition > 10 && p.professionalism > 10 && count > 7 + v && rnd(p.pressure + 1 + v) == 0)
      set_flag(d.contract, UNSETTLED_ROOM, true);
  } else if (count < 3 || utils_random_margin(count + 1, p.pressure) < 0) {
    set_flag(d.contract, UNSETTLED_ROOM, false);
  }
}

void settling_down(PERSON_DAY& d) {
  STAFF& p = *d.person;
  const int missed = contract_games_missed(d.contract);
  // A count of more than one game takes grievances 0x10 and 0x4 away, unless his club is a linked
  // club: the flag, on a line of the club's record the walk reads for nothing else, is read only
  // for such a player.
  if (missed > 1 && !d.club->linked_club_flag) contract_remove_grievance(d.contract, 0x10 | 0x4);
  if ((contract_grievances(d.contract) & 0x10) && !d.contract->transfer_listed() && !agreed_move(&p) &&
      d.contract->satisfaction < -25 && missed < 2 && p.pressure < 6 && rnd(p.professionalism + 5) == 0 &&
      p.player->current_reputation > 4250 && (d.day + p.id) % 7 == 0) {
    people_services.wants_games_story(&p, d.club);
    set_flag(d.contract, WANTS_GAMES, true);
  }
}

void settling_abroad(PERSON_DAY& d) {
  STAFF& p = *d.person;
  if (!(contract_grievances(d.contract) & 0x20000)) return;
  if (nations_share_language(p.nation, d.club->nation)) {
    contract_remove_grievance(d.contract, 0x20000);
    return;
  }
  if (!agreed_move(&p) && p.player->current_reputation > 4250 && (d.day + p.id) % 12 == 4 &&
      p.professionalism < 5 + rnd(5) && p.loyalty < 5 + rnd(5) && !people_services.story_running(&p) &&
      rnd(p.professionalism) == 0)
    people_services.complaint_story(&p, d.club, 1);
}

// Whether somebody he dislikes is still at his club (each counted by his temper).
bool feud_goes_on(const PERSON_DAY& d) {
  STAFF* disliked[3];
  uint8_t count = 0;
  staff_disliked_staff_list(d.person, disliked, &count);
  const int weight = std::max(1, d.person->temperament - d.person->professionalism + 25);
  for (int i = 0; i < count; ++i)
    if (disliked[i]->club == d.club && rnd(weight) != 0) return true;
  return false;
}

void feuds(PERSON_DAY& d) {
  if (!has_flag(d.contract, 0x1) && !(contract_grievances(d.contract) & 0x800)) return;
  if (feud_goes_on(d)) return;
  set_flag(d.contract, 0x1, false);
  contract_remove_grievance(d.contract, 0x800);
}

void transfer_wish_story(PERSON_DAY& d) {
  STAFF& p = *d.person;
  if (p.age <= 23 || !d.club->division || contract_games_missed(d.contract) <= 2 || (d.day + p.id) % 14 != 5) return;
  if (p.player->current_reputation <= 4000 + rnd((p.temperament + (65 - p.ambition) * 2) * 25)) return;
  const int rated = people_services.rate_squad_status(&p, d.contract);
  if (out_injured(d) || people_services.is_suspended(&p) || !agreed_move(&p) || rated < 1 || rated > 3 ||
      d.contract->transfer_listed() || p.ambition <= 10 || people_services.story_running(&p) ||
      rnd(p.professionalism) != 0)
    return;
  people_services.complaint_story(&p, d.club, 3);
}

void fade(PERSON_DAY& d, uint32_t bit, int odds) {
  if ((contract_grievances(d.contract) & bit) && chance_in(std::max(1, odds))) contract_remove_grievance(d.contract, bit);
}

// The grievances that fade by chance alone; a draw is taken only for those he holds.
constexpr uint32_t FADING = 0x200 | 0x400 | 0x80 | 0x4000;

void fading_grievances(PERSON_DAY& d) {
  STAFF& p = *d.person;
  if (contract_grievances(d.contract) & FADING) {
    const int steady = p.professionalism + p.loyalty;
    fade(d, 0x200, 50 - steady);
    fade(d, 0x400, 40 - steady);
    fade(d, 0x80, 105 - steady);
    fade(d, 0x4000, 100 - steady);
  }
  const uint32_t g = contract_grievances(d.contract);
  if ((g & 0x10000) && (d.contract->transfer_listed() || (g == 0x10000 && rnd(p.temperament) == 0)))
    contract_remove_grievance(d.contract, 0x10000);
  if ((g & 0x800000) && !agreed_move(&p)) {
    contract_remove_grievance(d.contract, 0x800000);
    if (p.id % 14 == 0 && chance_in(p.temperament + 5)) contract_add_happiness(d.contract, 15);
  }
  if ((g & 0x8000) && !people_services.has_heavy_schedule(&p)) contract_remove_grievance(d.contract, 0x8000);
}
}  // namespace

void people_settling(PERSON_DAY& d) {
  if (!d.contract || !d.club) return;
  const CLUB_RUNTIME* runtime = club_runtime_of(d.club->id);
  wanting_to_leave(d, runtime);
  poor_results(d, runtime);
  contentment(d, runtime);
  dressing_room(d, runtime);
  settling_down(d);
  settling_abroad(d);
  feuds(d);
  transfer_wish_story(d);
  fading_grievances(d);
}
