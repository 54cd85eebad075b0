// The computer's squad pick for a side: the candidates and who is unavailable, the option set,
// captain and star players, the formation, the slots with the substitutes' random positions, the
// best eleven with its bench, and placing the squad in the engine and the tactics store.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "code/comp/comp_queries.h"
#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_people_records.h"
#include "code/database/game_services.h"
#include "code/database/people_names.h"
#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "code/match_day/captain_standings.h"
#include "code/match_day/match_manager.h"
#include "code/match_day/match_manager_internal.h"
#include "code/selection/team_selection.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {

constexpr int32_t CLUB_SQUAD_OPTIONS = 0xCA0CA;
constexpr int32_t NATIONAL_SQUAD_OPTIONS = 0x208A09C;
constexpr uint8_t FIRST_TEAM_FLAG = 1;
constexpr uint8_t RESERVE_FLAG = 2;
constexpr uint8_t NATIONAL_FLAG = 4;
constexpr uint8_t NATIONAL_SECOND_FLAG = 8;

// The candidate and pick lists of one squad pick.
struct PICK {
  STAFF* candidates[SQUAD_LIST_SIZE] = {};
  int count = 0;
  bool kept[MATCH_SQUAD] = {};  // squad positions kept from the tactics store (keep mode)
  int kept_count = 0;
};

bool in_store_squad(const MATCH_MANAGER& m, const STAFF* person) {
  return tactics_data && tactics_data->find_squad_slot(m.club, person, m.reserve_side) != 255;
}

// What the side is, asked once for all its squad list: the club, its control, the rotation state
// and the fixture's eligibility rules do not change while the candidates are collected.
struct SIDE_KIND {
  explicit SIDE_KIND(const MATCH_MANAGER& m)
      : national(m.is_national()), human(m.rotation_state != 3 && m.human_controlled()), eligibility(m.fixture) {}
  bool national;
  bool human;  // asked only where the flags read it: outside rotation state 3
  SQUAD_ELIGIBILITY eligibility;
};

// Whether the staff flags leave the player out of this side.
bool skipped_by_flags(const MATCH_MANAGER& m, const SIDE_KIND& kind, const STAFF* person, const SET_ASIDE& aside) {
  uint8_t flags = person->squad_flags;
  bool national = kind.national;
  if (m.rotation_state == 3) return national && (flags & NATIONAL_SECOND_FLAG);
  if (kind.human) {
    if (national) return !(flags & NATIONAL_SECOND_FLAG);
    if (m.reserve_side) return (flags & FIRST_TEAM_FLAG) && !in_store_squad(m, person);
    return flags & RESERVE_FLAG;
  }
  if (person->id >= db_staff_count) return false;
  return national ? (flags & NATIONAL_FLAG) != 0 : aside.contains(person);
}

// `away`: his answer to the national squad question, asked for the whole squad list.
bool unavailable(const MATCH_MANAGER& m, const SIDE_KIND& kind, const STAFF* person, bool away) {
  if (!kind.national && game_services.needs_work_permit &&
      game_services.needs_work_permit(person, m.club, false))
    return true;
  int injury = match_services.injury_state(person);
  if (injury == 2 || (m.reserve_side && injury != 0)) return true;
  return !available_for_fixture(m, person, m.fixture, current_date, &away, &kind.eligibility);
}

// The squad-list entries looked at, and those that are candidates (keep mode: the players not
// already in a squad position). Who is away with a national squad is asked once for the whole
// list: the answer reads only the national squads, their fixtures and the date, which the pick
// leaves as they are.
void collect_candidates(MATCH_MANAGER& m, int mode, const SET_ASIDE& aside, PICK& pick) {
  const FIXTURE* fixture = m.fixture;
  bool any_age = !fixture || !fixture->comp || fixture->comp->reputation <= 10 || m.reserve_side;
  bool away[SQUAD_LIST_SIZE] = {};
  staff_away_with_national_squads(m.squad_list, SQUAD_LIST_SIZE, current_date, m.club, away);
  const SIDE_KIND kind(m);
  for (int i = 0; i < SQUAD_LIST_SIZE; ++i) {
    STAFF* person = m.squad_list[i];
    if (!person || !person->player) continue;
    if (!any_age && staff_age(person, current_date) < 16) continue;
    if (skipped_by_flags(m, kind, person, aside)) continue;
    if (unavailable(m, kind, person, away[i])) {
      if (mode == PICK_KEEP_SQUAD && tactics_data)
        tactics_data->remove_from_squad(m.club, person, m.reserve_side, true);
      continue;
    }
    if (mode == PICK_KEEP_SQUAD && tactics_data) {
      int slot = tactics_data->find_squad_slot(m.club, person, m.reserve_side);
      if (slot < m.squad_size()) {
        pick.kept[slot] = true;
        ++pick.kept_count;
        continue;
      }
    }
    pick.candidates[pick.count++] = person;
  }
}

// A substitute slot's position: defender, midfielder or forward at random; the second bench
// place is a goalkeeper's unless a small bench draws otherwise.
POSITION_FLAGS substitute_position(int squad_position, int squad_size, int keeper_draw) {
  if (squad_position == FORMATION_SLOTS + 1 && (squad_size > 14 || utils_random(keeper_draw) == 0))
    return POSITION_GOALKEEPER;
  int r = utils_random(10);
  return r < 3 ? POSITION_DEFENDER : r < 6 ? POSITION_MIDFIELDER : POSITION_FORWARD;
}

// The slots the pick fills: the formation's (positions not kept) then the bench.
struct PICK_SLOTS {
  POSITION_FLAGS positions[MATCH_SQUAD] = {};
  POSITION_FLAGS second_positions[MATCH_SQUAD] = {};
  uint64_t instructions[MATCH_SQUAD] = {};
  uint8_t markings[MATCH_SQUAD] = {};
  int starting = 0;
  int bench = 0;
};

void build_slots(const MATCH_MANAGER& m, const PICK& pick, int mode, PICK_SLOTS& out) {
  const FORMATION& f = *m.working_formation;
  int size = m.squad_size();
  int keeper_draw = mode == PICK_WHOLE_SQUAD ? 10 : 20;
  for (int i = 0; i < size; ++i) {
    if (pick.kept[i]) continue;
    int n = out.starting + out.bench;
    if (i < FORMATION_SLOTS) {
      out.positions[n] = f.get_position(i, false);
      out.second_positions[n] = f.get_position(i, true);
      out.instructions[n] = f.get_player_instructions(i);
      out.markings[n] = f.get_marking(i);
      ++out.starting;
    } else {
      out.positions[n] = substitute_position(i, size, keeper_draw);
      ++out.bench;
    }
  }
}

// Whether two of the squad's people may be the same: false when no two have ids alike in their
// low bits, so that no one is there twice. Two alike may still be two people.
bool may_hold_twice(const STAFF* const* squad, int size) {
  constexpr uint32_t BITS = 2048;
  uint64_t seen[BITS / 64] = {};
  for (int i = 0; i < size; ++i) {
    if (!squad[i]) continue;
    const uint32_t bit = static_cast<uint32_t>(squad[i]->id) % BITS;
    uint64_t& word = seen[bit / 64];
    const uint64_t mask = uint64_t{1} << (bit % 64);
    if (word & mask) return true;
    word |= mask;
  }
  return false;
}

// The same player twice in one squad is reported (once for each pair); the pick goes on.
void check_twice(const STAFF* const* squad, int size) {
  if (!may_hold_twice(squad, size)) return;
  for (int i = 0; i < size; ++i)
    for (int j = i + 1; j < size; ++j)
      if (squad[i] && squad[i] == squad[j]) ERROR_REPORT();
}

// Each person's three name entries, read once as he is placed, each a miss of its own: fetched
// before the captain's pick so that they have arrived by then. Inline: a call made of prefetches
// and plain loads alone would be taken for one without effects and left out.
[[gnu::always_inline]] inline void prefetch_names(STAFF* const* squad, int size) {
  for (int i = 0; i < size; ++i) {
    if (!squad[i]) continue;
    for (const NAME_ENTRY* name : {squad[i]->first_name, squad[i]->second_name, squad[i]->common_name})
      if (name) __builtin_prefetch(&name->id);
  }
}

// Whether the fixture still matters to the side's club. Before kick-off the engine's answer serves:
// it keeps the last one for its players' set-ups, which ask it of the same competition and club
// right after the pick, while nothing has played. In play every ask is fresh.
bool fixture_still_matters(const MATCH_MANAGER& m, bool before_kickoff) {
  COMP* comp = comp_table_get(m.fixture->comp_id);
  return before_kickoff && m.engine ? m.engine->fixture_matters(comp, m.club) : comp_fixture_matters(comp, m.club);
}

}  // namespace

int32_t MATCH_MANAGER::squad_options(int32_t base, OPTIONS_AT at) {
  int32_t options = base;
  if (reserve_side) {
    options = (base | 0x20100) & ~SELECT_STAR_BONUS;
  } else {
    int difference = (club ? club->reputation : 0) - (opposition ? opposition->reputation : 0);
    bool easy_type = fixture && (fixture->type == 1 || fixture->type == 9);
    int32_t extra_status = is_national() ? 0 : SELECT_SQUAD_STATUS;
    if (easy_type && utils_random_sum(2000, -4000) < difference) {
      options = base | SELECT_PERCEIVED_POTENTIAL;
    } else if (utils_random(3000) + 3000 < difference) {
      options = base | SELECT_PERCEIVED_POTENTIAL | extra_status;
    } else if (rotation_state != 3 ||
               (fixture && fixture->comp_id >= 0 && !fixture_still_matters(*this, at == OPTIONS_AT_SQUAD_PICK))) {
      options = (base | SELECT_PERCEIVED_POTENTIAL) & ~SELECT_STAR_BONUS;
    } else {
      options = base | extra_status;
    }
  }
  if (important_match) options |= SELECT_NO_WORK_PERMIT;
  return options;
}

namespace {

// The candidates who may be stars, by their star value (world and current reputation), each once:
// the highest first, the earlier of equals first. Only the first three are kept.
struct STAR_LEADERS {
  static constexpr int KEPT = 3;
  STAFF* person[KEPT] = {};
  int value[KEPT] = {};
  int count = 0;

  void offer(STAFF* candidate, int v) {
    int at = 0;
    while (at < count && v <= value[at]) ++at;
    if (at == KEPT) return;
    // Offered before, he stands ahead of `at` with the same value.
    if (std::find(person, person + at, candidate) != person + at) return;
    count = std::min(count + 1, KEPT);
    for (int k = count - 1; k > at; --k) {
      person[k] = person[k - 1];
      value[k] = value[k - 1];
    }
    person[at] = candidate;
    value[at] = v;
  }
};

}  // namespace

// Each star in turn is the candidate of the highest value (the earlier of equals) who is not one
// of the other two stars as they stand then (those picked before him, and the previous pick's
// after him). Leaving out at most two, that is the first of the three leaders who is neither.
void choose_star_players(STAFF* const* candidates, int count, STAFF* stars[3]) {
  STAR_LEADERS leaders;
  constexpr int LOWEST = -10000;  // a value at or below it is never a star's
  for (int i = 0; i < count; ++i) {
    STAFF* person = candidates[i];
    if (!person || !person->player || person->id >= db_staff_count) continue;
    const int value = person->player->world_reputation + person->player->current_reputation;
    if (value > LOWEST) leaders.offer(person, value);
  }
  for (int k = 0; k < 3; ++k) {
    stars[k] = nullptr;
    for (int n = 0; n < leaders.count && !stars[k]; ++n)
      if (std::find(stars, stars + 3, leaders.person[n]) == stars + 3) stars[k] = leaders.person[n];
  }
}

uint8_t MATCH_MANAGER::pick_squad(CLUB* opposition_in, int mode) {
  if (!opposition_in || !engine || !squad_list || !working_formation) {
    ERROR_REPORT();
    return 0;
  }
  important_match = 0;
  SET_ASIDE aside;
  CAPTAIN_STANDINGS standings(club);
  if (!reserve_side) weigh_importance(*this);
  choose_set_aside(*this, aside, &standings);
  if (mode == PICK_WHOLE_SQUAD && tactics_data) tactics_data->clear_squad(club, reserve_side, false, false);

  PICK pick;
  collect_candidates(*this, mode, aside, pick);
  if (mode == PICK_KEEP_SQUAD && pick.kept_count == 0) mode = PICK_WHOLE_SQUAD;
  int32_t options = squad_options(is_national() ? NATIONAL_SQUAD_OPTIONS : CLUB_SQUAD_OPTIONS, OPTIONS_AT_SQUAD_PICK);
  if (mode == PICK_WHOLE_SQUAD && pick.count > 0) {
    captain = pick_captain(pick.candidates, pick.count, &standings);
    if (options & SELECT_STAR_BONUS) choose_star_players(pick.candidates, pick.count, star_players);
  }
  choose_formation(pick.candidates, pick.count, options, mode);

  PICK_SLOTS slots;
  build_slots(*this, pick, mode, slots);
  if (away_with_option(3)) options |= SELECT_TEAM_SHEET;
  SELECTION_SLOTS selection;
  selection.positions = slots.positions;
  selection.second_positions = slots.second_positions;
  selection.instructions = slots.instructions;
  selection.markings = slots.markings;
  selection.team_instructions = static_cast<uint16_t>(working_formation->team_instructions & 0xFFFF);
  selection.slot_count = slots.starting;
  selection.extra_count = slots.bench;
  STAFF* result[MATCH_SQUAD] = {};
  team_selection_best_eleven(pick.candidates, pick.count, selection, result, options, club, this,
                             manager);

  // The squad in position order: kept positions from the store, the rest from the result.
  int size = squad_size();
  STAFF* squad[MATCH_SQUAD] = {};
  for (int i = 0, next = 0; i < size; ++i) {
    squad[i] = pick.kept[i] && tactics_data ? tactics_data->get_squad_player(club, i, reserve_side)
                                            : result[next++];
  }
  prefetch_names(squad, size);
  check_twice(squad, size);
  enforce_squad_rule(*this, squad, pick.candidates, pick.count, options);
  STAFF* match_captain = pick_captain(squad, FORMATION_SLOTS, &standings);
  uint8_t placed = 0;
  for (int i = 0; i < size; ++i) {
    if (!squad[i] || !engine->place_player_in_team(side, i, squad[i], i)) continue;
    ++placed;
    if (tactics_data) tactics_data->set_squad_player(club, i, squad[i], reserve_side);
    if (squad[i] == match_captain) match_services.set_captain(club, i, reserve_side);
  }
  set_team_instructions();
  set_kickoff_instructions();
  return placed;
}
