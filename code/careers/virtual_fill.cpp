// Filling a short side: its position groups counted, the kind of side and the limits it is filled
// to, and the passes that make a player for each group still below its template, the same players
// every time for the same side.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>

#include "code/careers/careers_services.h"
#include "code/careers/virtual_player.h"
#include "code/careers/virtual_staff.h"
#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/game/hooks.h"
#include "code/match/match_eng.h"
#include "code/match_day/match_day.h"
#include "framework/game_entry.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "platform/system.h"

// The limits a side is filled to: M players of its first mark, X of its second string, to a total
// of E; a club no human runs has a floor of F available players; S whether it may keep a second
// string in its own places.
struct VIRTUAL_LIMITS {
  bool national = false;
  bool main_side = false;
  bool young = false;
  int row = 0;  // the template row
  int first = 0, second = 0, target = 0, floor = 0;
  bool second_string = false;
  bool running = true;
};

namespace {

constexpr int NATURAL = 15;
constexpr int TEMPLATE_ROWS = 3;
// Available players a side should have in each position group: clubs and under-age national sides,
// main national sides, and the least for a club whose division is missing or not running.
constexpr int TEMPLATE[TEMPLATE_ROWS][VIRTUAL_GROUPS] = {
    {4, 4, 4, 8, 4, 8, 4, 8},
    {6, 4, 4, 12, 4, 8, 4, 8},
    {2, 2, 2, 4, 2, 4, 2, 4},
};
constexpr int CLUB_ROW = 0, MAIN_SIDE_ROW = 1, LEAST_ROW = 2;
constexpr int MOST_STEPS = VIRTUAL_BLOCK;
constexpr int SQUAD_PLACES = CLUB_SQUAD_PLACES;
constexpr int CLUB_FLOOR = 20;
constexpr int MARKED_TARGET = 20;
constexpr int SECOND_STRING_MARGIN = 20;
constexpr int32_t BIG_NATION_PLAYERS = 500;
constexpr int FIRST_SQUAD_NUMBER = 51;

bool natural(uint8_t rating) { return rating >= NATURAL; }

bool division_runs(const CLUB* club) { return club->division && comp_table_get(club->division->id) != nullptr; }

// A Japanese club below the five competitions of Japan's own group.
bool japanese_lower_club(const CLUB* club) {
  using namespace named_index;
  if (!club->nation || JAPAN < 0 || club->nation->id != JAPAN || !club->division) return false;
  const int32_t id = club->division->id;
  for (int32_t top : {JAPANESE_J_LEAGUE_1, JAPANESE_J_LEAGUE_2, JAPANESE_EMPEROR_S_CUP, JAPANESE_YAMAZAKI_NABISCO_CUP,
                      JAPANESE_XEROX_SUPER_CUP})
    if (top >= 0 && id == top) return false;
  return true;
}

bool all_star_side(const CLUB* club) {
  using namespace named_index;
  return (MLS_ALL_STARS_EAST >= 0 && club->id == MLS_ALL_STARS_EAST) ||
         (MLS_ALL_STARS_WEST >= 0 && club->id == MLS_ALL_STARS_WEST);
}

// Whether the player bears the side's first mark: the national part 4 at a main national side,
// else the club part 1.
bool bears_first_mark(const STAFF& person, bool main_side) {
  return main_side ? (person.squad_flags & 0x0C) == SQUAD_NATIONAL : (person.squad_flags & 0x03) == SQUAD_FIRST_TEAM;
}

// Whether an under-age national side may be filled: always while the computer runs the nation's
// main side; under a human, only when his nation has too few players for him to run all its sides.
bool under_age_side_open(const CLUB* side) {
  const CLUB* main = nation_national_side(side->nation);
  if (!main || !human_controls_club(main, 0, 1)) return true;
  STAFF* manager = club_manager(main);
  if (staff_human_index(manager) < 0 || !game_hooks.human_controls_all_national_teams) return false;
  int too_small = 0;
  return !game_hooks.human_controls_all_national_teams(manager, &too_small) && too_small != 0;
}

// False when the side gets no players at all.
bool limits_of(const CLUB* side, const VIRTUAL_COUNT& count, VIRTUAL_LIMITS& l) {
  l.national = club_is_national_side(side);
  const bool under_age = l.national && club_is_second_national_side(side);
  l.main_side = l.national && !under_age;
  l.row = l.main_side ? MAIN_SIDE_ROW : CLUB_ROW;
  l.second_string = club_passes_nation_rule(side);
  if (!l.national) {
    l.running = division_runs(side);
    l.young = (side->nation->flags && l.running) || japanese_lower_club(side);
    l.target = SQUAD_PLACES;
    l.floor = human_controls_club(side, 0, 1) ? 0 : CLUB_FLOOR;
    return true;
  }
  // A human's own national side picks its own squad, and so does the under-age side of his nation
  // unless the nation is too small for him to run every national side.
  if (human_controls_club(side, 0, 1)) return false;
  if (under_age && !under_age_side_open(side)) return false;
  l.young = under_age;
  l.first = careers_services.squad_level_maximum(side, false);
  l.second = careers_services.squad_level_maximum(side, true);
  if (l.main_side && careers_services.squad_level_minimum(side, true) == 0) l.second = 0;
  // A big nation's under-age side whose squad is not picked (or is already available) gets none.
  const int least = careers_services.squad_level_minimum(side, false);
  if (under_age && (least == 0 || least < count.available) && side->nation->player_count > BIG_NATION_PLAYERS)
    l.first = l.second = 0;
  l.target = l.first + l.second;
  return true;
}

enum MADE : int { NOBODY, FIRST_MARK, SECOND_STRING };

// Who one step of the passes makes; `stop` ends the fill at once.
MADE decide(const VIRTUAL_LIMITS& l, const VIRTUAL_COUNT& c, int group, bool second_string, bool& stop) {
  if (l.national) {
    if (c.marked < l.first) return FIRST_MARK;
    if (l.main_side && l.second > 0 && c.available - c.marked < l.second) {
      stop = c.available - c.marked > SECOND_STRING_MARGIN;
      return SECOND_STRING;
    }
    return NOBODY;
  }
  if (!l.running && (c.groups[group] < TEMPLATE[LEAST_ROW][group] || c.marked < MARKED_TARGET)) return FIRST_MARK;
  if (l.floor && c.available < l.floor) return FIRST_MARK;
  if (second_string) return SECOND_STRING;
  return c.marked < MARKED_TARGET ? FIRST_MARK : NOBODY;
}

}  // namespace

namespace {

// The position group of a playing record (see virtual_position_group).
int position_group(const PLAYER* p) {
  if (!p) return -1;
  if (natural(p->goalkeeper)) return 0;
  if (natural(p->sweeper) || natural(p->defender)) return natural(p->left_side) ? 1 : natural(p->right_side) ? 2 : 3;
  if (natural(p->defensive_midfielder) || natural(p->midfielder) || natural(p->attacking_midfielder))
    return natural(p->left_side) ? 4 : natural(p->right_side) ? 6 : 5;
  return natural(p->attacker) ? 7 : -1;
}

}  // namespace

int virtual_position_group(const STAFF* person) { return position_group(person ? person->player : nullptr); }

namespace {

// One squad member with a playing record counted: a player elsewhere (away with a national squad,
// or at another club than the one counted) is in the total alone; one who bears the first mark is
// marked, and one not out (asked only of those who are there) is available in his group.
// counted_member counts him in the total (and the marked) and tells whether he is there;
// counted_available counts one there and not out.
bool counted_member(VIRTUAL_COUNT& c, const STAFF& person, bool main_side, bool elsewhere) {
  ++c.total;
  if (elsewhere) return false;
  if (bears_first_mark(person, main_side)) ++c.marked;
  return true;
}

void counted_available(VIRTUAL_COUNT& c, const STAFF& person) {
  ++c.available;
  const int group = virtual_position_group(&person);
  if (group >= 0) ++c.groups[group];
}

// The squad's records are asked for before they are read: each person's own (the lines of his
// national side, club and playing record, which lie apart), as its people are gathered in squad
// order (every place that holds one) into `people`, `count` of them. Whether a person lies outside
// the staff table's records, as a temporary player does: a squad of none has none to take out
// (the check mode looks all the same).
bool prefetch_squad(const CLUB& side, STAFF** people, int& count) {
  const auto table_first = reinterpret_cast<uintptr_t>(db_staff);
  const auto table_end = reinterpret_cast<uintptr_t>(db_staff + (db_staff ? db_staff_count : 0));
  bool outside = virtual_staff_check_mode();
  count = 0;
  for (STAFF* person : side.squad) {
    if (!person) continue;
    __builtin_prefetch(person);
    __builtin_prefetch(&person->national_side);
    __builtin_prefetch(&person->club);
    __builtin_prefetch(&person->player);
    const auto at = reinterpret_cast<uintptr_t>(person);
    outside = outside || at < table_first || at >= table_end;
    people[count++] = person;
  }
  return outside;
}

// Whether each of the `count` players there is out: injured (each brought up to date, in turn),
// else suspended for the fixture's competition (an idle club's match asks about no suspensions).
void out_of(STAFF* const* there, int count, const FIXTURE* fixture, bool* out) {
  int states[CLUB_SQUAD_PLACES];
  staff_injury_states(there, count, states);
  const bool asks_suspensions = fixture && fixture->comp_id != SIMULATED_COMP;
  STAFF* fit[CLUB_SQUAD_PLACES];
  int fit_at[CLUB_SQUAD_PLACES];
  int asked = 0;
  for (int i = 0; i < count; ++i) {
    out[i] = states[i] == 2;
    if (out[i] || !asks_suspensions) continue;
    fit[asked] = there[i];
    fit_at[asked++] = i;
  }
  if (asked == 0) return;
  bool suspended[CLUB_SQUAD_PLACES];
  staff_suspensions(fit, asked, fixture->comp_id, suspended);
  for (int k = 0; k < asked; ++k) out[fit_at[k]] = suspended[k];
}

}  // namespace

VIRTUAL_COUNT VIRTUAL_STAFF::count_available(CLUB* side, const FIXTURE* fixture) {
  const bool national = club_is_national_side(side);
  const bool main_side = national && !club_is_second_national_side(side);
  STAFF* people[CLUB_SQUAD_PLACES];
  int count = 0;
  if (prefetch_squad(*side, people, count)) {
    virtual_staff_clear_club(side);
    prefetch_squad(*side, people, count);
  }
  for (int i = 0; i < count; ++i)
    if (people[i]->player) __builtin_prefetch(&people[i]->player->goalkeeper);
  // A club's player away with a national squad is not there; a national side's are all its own.
  bool away[CLUB_SQUAD_PLACES] = {};
  if (!national) staff_away_with_national_squads(people, count, current_date, side, away);
  VIRTUAL_COUNT c;
  STAFF* there[CLUB_SQUAD_PLACES];
  int present = 0;
  for (int i = 0; i < count; ++i) {
    STAFF* person = people[i];
    if (person->player && counted_member(c, *person, main_side, away[i] || (!national && person->club != side)))
      there[present++] = person;
  }
  bool out[CLUB_SQUAD_PLACES];
  out_of(there, present, fixture, out);
  for (int i = 0; i < present; ++i)
    if (!out[i]) counted_available(c, *there[i]);
  return c;
}

namespace {

// An idle club's players (those with a playing record) in squad order, with the places they hold.
int idle_club_players(const CLUB& club, STAFF** people, int* places) {
  int count = 0;
  for (int place = 0; place < CLUB_SQUAD_PLACES; ++place) {
    STAFF* person = club.squad[place];
    if (!person || !person->player) continue;
    places[count] = place;
    people[count++] = person;
  }
  return count;
}

// Whether each of an idle club's players is away with a national squad, asked of his own club as
// the idle clubs' matches ask it: the club's own players together, whether out injured or not,
// and another club's player alone, only when he is not out.
void idle_players_away(const CLUB* club, STAFF* const* people, const int* states, int count, bool* away) {
  const GAME_SERVICES& g = game_services;
  STAFF* own[CLUB_SQUAD_PLACES];
  int own_at[CLUB_SQUAD_PLACES];
  int owned = 0;
  for (int i = 0; i < count; ++i) {
    STAFF* person = people[i];
    away[i] = false;
    if (person->club == club) {
      own[owned] = person;
      own_at[owned++] = i;
    } else if (states[i] != 2) {
      away[i] = g.away_with_national_squad && g.away_with_national_squad(person, current_date, person->club);
    }
  }
  bool own_away[CLUB_SQUAD_PLACES];
  staff_away_with_national_squads(own, owned, current_date, club, own_away);
  for (int k = 0; k < owned; ++k) away[own_at[k]] = own_away[k];
}

}  // namespace

int VIRTUAL_STAFF::count_idle_club(CLUB* club) {
  static_assert(CLUB_SQUAD_PLACES <= 64, "a squad place is a bit of the kept answers");
  // A club walked again (answers kept for it are older) is kept in its place.
  KEPT_ANSWERS* at = std::find_if(std::begin(idle_answers_), std::end(idle_answers_),
                                  [&](const KEPT_ANSWERS& k) { return k.club_id == club->id; });
  if (at == std::end(idle_answers_)) {
    at = &idle_answers_[next_idle_answers_];
    next_idle_answers_ = (next_idle_answers_ + 1) % KEPT_ANSWER_SETS;
  }
  KEPT_ANSWERS& kept = *at;
  kept.club_id = -1;
  kept.players = kept.own = kept.marked = kept.out = kept.away = 0;
  STAFF* people[CLUB_SQUAD_PLACES];
  int places[CLUB_SQUAD_PLACES];
  const int count = idle_club_players(*club, people, places);
  // Every player's fitness is brought up to date in squad order, as the matches' own count does.
  // Whether a player is away asks nothing of his fitness: it is asked afterwards, of the club's own
  // players together, so that the calendar's national fixtures of the day are looked up once.
  int states[CLUB_SQUAD_PLACES];
  staff_injury_states(people, count, states);
  bool away[CLUB_SQUAD_PLACES];
  idle_players_away(club, people, states, count, away);
  int fit = 0;
  bool keeps = club->id >= 0 && !club_is_national_side(club);
  for (int i = 0; i < count; ++i) {
    const bool out = states[i] == 2;
    fit += !out && !away[i];
    keeps = keeps && !virtual_staff_is_virtual(people[i]);
    const STAFF& person = *people[i];
    const uint64_t bit = uint64_t{1} << places[i];
    kept.records[places[i]] = person.player;
    kept.players |= bit;
    kept.own |= person.club == club ? bit : 0;
    kept.marked |= bears_first_mark(person, false) ? bit : 0;
    kept.out |= out ? bit : 0;
    kept.away |= away[i] ? bit : 0;
  }
  if (virtual_staff_check_mode() && fit != match_day_idle_club_players(club)) {
    error_report_detail(__FILE__, __LINE__, "an idle club's players counted with its squad differ from the plain count");
    fatal_exit();
  }
  if (!keeps) return fit;
  kept.club_id = club->id;
  kept.date = current_date;
  std::copy(std::begin(club->squad), std::end(club->squad), kept.squad);
  return fit;
}

VIRTUAL_COUNT VIRTUAL_STAFF::counted(CLUB* side, const FIXTURE* fixture) const {
  if (!fixture || fixture->comp_id != SIMULATED_COMP) return count_available(side, fixture);
  const auto same = [&](const KEPT_ANSWERS& k) {
    return k.club_id == side->id && k.date == current_date &&
           std::equal(std::begin(side->squad), std::end(side->squad), k.squad);
  };
  const KEPT_ANSWERS* kept = std::find_if(std::begin(idle_answers_), std::end(idle_answers_), same);
  if (kept == std::end(idle_answers_)) return count_available(side, fixture);
  // Everyone kept is in the total; the club's own players there bear its mark or not, and those
  // not out are available in their groups, whose records are asked for first.
  VIRTUAL_COUNT c;
  c.total = std::popcount(kept->players);
  const uint64_t there = kept->players & kept->own & ~kept->away;
  c.marked = std::popcount(there & kept->marked);
  const uint64_t available = there & ~kept->out;
  for (uint64_t left = available; left; left &= left - 1)
    __builtin_prefetch(&kept->records[std::countr_zero(left)]->goalkeeper);
  for (uint64_t left = available; left; left &= left - 1) {
    ++c.available;
    const int group = position_group(kept->records[std::countr_zero(left)]);
    if (group >= 0) ++c.groups[group];
  }
  if (virtual_staff_check_mode() && count_available(side, fixture) != c) {
    error_report_detail(__FILE__, __LINE__, "an idle club's count from its walk's answers differs from its squad's count");
    fatal_exit();
  }
  return c;
}

VIRTUAL_STAFF::SIDE_DRAWS* VIRTUAL_STAFF::side_draws(const CLUB& side) {
  if (side.id < 0) return nullptr;
  const auto at = static_cast<size_t>(side.id);
  // Room for every club at once: sides are first filled in no order of their ids, and each growth
  // of the list would move every side's draws.
  if (at >= draws_.size()) draws_.resize(std::max(at + 1, static_cast<size_t>(std::max(db_club_count, 0))));
  return &draws_[at];
}

void VIRTUAL_STAFF::prefetch_kept_models(const CLUB& side) const {
  const auto at = static_cast<size_t>(side.id);
  if (side.id < 0 || at >= draws_.size()) return;
  for (const VIRTUAL_DRAWS& d : draws_[at].draws) virtual_player_prefetch(d);
}

int VIRTUAL_STAFF::kept_draws(const SIDE_DRAWS& kept, size_t& next, uint16_t key) {
  const bool known = (kept.known[key / 64] >> (key % 64)) & 1;
  if (!known) {
    if (virtual_staff_check_mode()) check_unknown_key(kept, key);
    return -1;
  }
  // A side is mostly filled the same way again: the search starts after the draws it took last.
  const size_t n = kept.keys.size();
  size_t i = next < n ? next : 0;
  for (size_t k = 0; k < n; ++k) {
    if (kept.keys[i] == key) {
      next = i + 1;
      return static_cast<int>(i);
    }
    if (++i == n) i = 0;
  }
  return -1;
}

void VIRTUAL_STAFF::check_unknown_key(const SIDE_DRAWS& kept, uint16_t key) {
  if (std::find(kept.keys.begin(), kept.keys.end(), key) == kept.keys.end()) return;
  error_report_detail(__FILE__, __LINE__, "a kept draw of temporary players is missing from the known keys");
  fatal_exit();
}

int VIRTUAL_STAFF::draws_for(SIDE_DRAWS& kept, size_t& next, const CLUB& side, int group, int place, bool young,
                            bool second_string) {
  // Young and second-string players draw more, so they are kept apart.
  static_assert(VIRTUAL_GROUPS <= 8 && MOST_STEPS <= 32, "a key holds the group in 3 bits and the place in 5");
  const auto key = static_cast<uint16_t>(group << 7 | place << 2 | young << 1 | second_string);
  if (const int at = kept_draws(kept, next, key); at >= 0) return at;
  return new_draws(kept, next, side, group, place, young, second_string, key);
}

int VIRTUAL_STAFF::new_draws(SIDE_DRAWS& kept, size_t& next, const CLUB& side, int group, int place, bool young,
                             bool second_string, uint16_t key) {
  // The same side, group and place among the group's players always make the same player.
  const uint32_t seed = static_cast<uint32_t>(place + 10000) * static_cast<uint32_t>(side.id + 1) *
                        static_cast<uint32_t>(group + 1000);
  utils_runtime_seed(static_cast<int32_t>(seed));
  const size_t n = kept.keys.size();
  // Room for a whole block at once: most sides are made that many players.
  if (n == 0) {
    kept.keys.reserve(MOST_STEPS);
    kept.draws.reserve(MOST_STEPS);
  }
  kept.known[key / 64] |= uint64_t{1} << (key % 64);
  kept.keys.push_back(key);
  kept.draws.push_back(virtual_player_draws(side, group, young, second_string));
  next = n + 1;
  return static_cast<int>(n);
}

namespace {

// What the passes read of the count and the limits, in the order the kept plan holds them. A
// club's passes (planned only below its squad places) ask of its counts, which they only raise,
// whether the marked and the available players reach 20, whether more than 20 are available and
// whether a group is below its template: a count beyond those is read as the least count beyond
// them, so that the fills it does not change share a plan.
void plan_inputs(const VIRTUAL_COUNT& c, const VIRTUAL_LIMITS& l, int32_t* out) {
  static_assert(CLUB_FLOOR <= MARKED_TARGET + 1, "the floor is asked of an available count read up to 21");
  const bool club = !l.national;
  int k = 0;
  out[k++] = club ? 0 : c.total;
  out[k++] = club ? std::min(c.marked, MARKED_TARGET) : c.marked;
  out[k++] = club ? std::min(c.available, MARKED_TARGET + 1) : c.available;
  for (int g = 0; g < VIRTUAL_GROUPS; ++g) out[k++] = club ? std::min(c.groups[g], TEMPLATE[l.row][g]) : c.groups[g];
  out[k++] = l.national | l.main_side << 1 | l.young << 2 | l.second_string << 3 | l.running << 4 | l.row << 5;
  out[k++] = l.first;
  out[k++] = l.second;
  out[k++] = l.target;
  out[k++] = l.floor;
}

}  // namespace

void VIRTUAL_STAFF::plan_fill(SIDE_DRAWS& kept, KEPT_PLAN& plan, const CLUB& side, VIRTUAL_COUNT c,
                              const VIRTUAL_LIMITS& l) {
  plan.count = 0;
  if (c.total >= l.target) return;
  size_t next = 0;
  bool second_string = l.second_string, stop = false;
  int steps = 0;
  int group_steps[VIRTUAL_GROUPS] = {};
  for (bool took = true; took && steps < MOST_STEPS && !stop;) {
    took = false;
    for (int g = 0; g < VIRTUAL_GROUPS && c.total < SQUAD_PLACES && steps < MOST_STEPS && !stop; ++g) {
      if (c.groups[g] >= TEMPLATE[l.row][g]) continue;
      took = true;
      if (g != 0 && c.available > MARKED_TARGET && !second_string) second_string = true;
      const MADE who = decide(l, c, g, second_string, stop);
      if (who == FIRST_MARK) ++c.marked;
      if (who != NOBODY) {
        const int d = draws_for(kept, next, side, g, group_steps[g], l.young, who == SECOND_STRING);
        plan.steps[plan.count++] = PLANNED{static_cast<int16_t>(d), static_cast<uint8_t>(steps), who == SECOND_STRING};
      }
      if (stop) break;
      ++c.groups[g];
      ++c.available;
      ++group_steps[g];
      ++steps;
    }
  }
}

bool virtual_staff_check_mode() {
  static const bool on = platform::env_switch_on("KZ_CHECK_TEMPORARY_PLANS");
  return on;
}

const VIRTUAL_STAFF::KEPT_PLAN& VIRTUAL_STAFF::plan_for(SIDE_DRAWS& kept, const CLUB& side, const VIRTUAL_COUNT& c,
                                                       const VIRTUAL_LIMITS& l, const int32_t* inputs) {
  auto same = [&](const KEPT_PLAN& p) { return p.count >= 0 && std::equal(inputs, inputs + PLAN_INPUTS, p.inputs); };
  for (const KEPT_PLAN& p : kept.plans) {
    if (!same(p)) continue;
    if (virtual_staff_check_mode()) {
      KEPT_PLAN again;
      plan_fill(kept, again, side, c, l);
      auto step_differs = [](const PLANNED& a, const PLANNED& b) {
        return a.draws != b.draws || a.step != b.step || a.second_string != b.second_string;
      };
      if (again.count != p.count || !std::equal(p.steps, p.steps + p.count, again.steps, std::not_fn(step_differs))) {
        error_report_detail(__FILE__, __LINE__, "a kept plan of temporary players differs from the passes' plan");
        fatal_exit();
      }
    }
    return p;
  }
  KEPT_PLAN& plan = kept.plans[kept.replaced_next];
  kept.replaced_next = (kept.replaced_next + 1) % KEPT_PLANS;
  std::copy(inputs, inputs + PLAN_INPUTS, plan.inputs);
  plan_fill(kept, plan, side, c, l);
  return plan;
}

int VIRTUAL_STAFF::fill_club(CLUB* side, int32_t staff_id, int32_t player_id, const FIXTURE* fixture, bool) {
  // The runtime generator is given this seed when the fill ends, so that what draws from it next
  // does not depend on the players made.
  const int32_t seed_after = utils_random(30000) + 1;
  if (!side || !side->nation || all_star_side(side)) return 0;
  prefetch_kept_models(*side);
  const VIRTUAL_COUNT c = counted(side, fixture);
  VIRTUAL_LIMITS l;
  if (!limits_of(side, c, l)) return 0;
  SIDE_DRAWS* kept = c.total < l.target ? side_draws(*side) : nullptr;
  if (!kept) {
    utils_runtime_seed(seed_after);
    return 0;
  }
  int32_t inputs[PLAN_INPUTS];
  plan_inputs(c, l, inputs);
  const KEPT_PLAN& plan = plan_for(*kept, *side, c, l, inputs);
  // The real players the made ones copy are asked for again before the making: those of draws new
  // to this fill were not among the kept ones.
  for (int i = 0; i < plan.count; ++i) virtual_player_prefetch(kept->draws[static_cast<size_t>(plan.steps[i].draws)]);
  int made = 0;
  if (plan.count > 0) {
    VIRTUAL_MAKER maker(side, l.young, FIRST_SQUAD_NUMBER);
    for (int i = 0; i < plan.count; ++i) {
      const PLANNED& p = plan.steps[i];
      if (maker.make(kept->draws[static_cast<size_t>(p.draws)], staff_id + p.step, player_id + p.step, p.second_string))
        ++made;
    }
  }
  utils_runtime_seed(seed_after);
  return made;
}
