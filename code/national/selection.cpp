// Picking a national squad: the sizes and the score band, the hand-over to a human national
// manager, the candidates from the nation's pools with the release rules, the best squad by
// position slots and its placement in the side's squad places.
#include <algorithm>
#include <iterator>

#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/major_tournament.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/national/internal.h"
#include "code/national/national_services.h"
#include "code/national/national_teams.h"
#include "code/selection/team_selection.h"
#include "code/tactics/formation.h"
#include "code/tactics/tactics.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

using namespace national_detail;

namespace {

constexpr int CANDIDATE_LIMIT = MAIN_POOL_FULL + YOUTH_POOL_FULL;
constexpr int MATCH_SELECTION = 20;
constexpr int SECOND_SIDE_AGE = 23;
constexpr int INJURY_KEPT_DAYS = 10;
constexpr int SECOND_NATION_STANDING = 5;

// Slot masks by squad size. A tournament squad of 23 takes a third goalkeeper in its last place.
constexpr POSITION_FLAGS SLOTS_26[] = {0x1,   0x1,   0x1,   0x202, 0x202, 0x204, 0x204, 0x204, 0x84,
                                       0x804, 0x88,  0x808, 0xC,   0x210, 0x210, 0x210, 0x220, 0x90,
                                       0x810, 0xA0,  0x820, 0x240, 0x240, 0x240, 0x240, 0x240};
constexpr POSITION_FLAGS SLOTS_24[] = {0x1,   0x1,   0x202, 0x202, 0x204, 0x204, 0x204, 0x84,
                                       0x804, 0x88,  0x808, 0xC,   0x210, 0x210, 0x210, 0x220,
                                       0x90,  0x810, 0xA0,  0x820, 0x240, 0x240, 0x240, 0x240};
// The table of other sizes has 22 places; the 23rd place of a tournament squad is a centre
// midfielder, the most versatile outfield place, since the table already holds three goalkeepers.
constexpr POSITION_FLAGS SLOTS_23[] = {0x1,   0x1,   0x1,   0x202, 0x204, 0x204, 0x204, 0x204,
                                       0x84,  0x804, 0xC,   0x210, 0x210, 0x220, 0x90,  0x810,
                                       0xA0,  0x820, 0x240, 0x240, 0x240, 0x240, 0x210};
static_assert(std::size(SLOTS_26) == 26 && std::size(SLOTS_24) == 24 && std::size(SLOTS_23) == 23);

constexpr int32_t OPTIONS_MAIN = 0x2000814;
constexpr int32_t OPTIONS_B = 0x2100914;
constexpr int32_t OPTIONS_SECOND = 0x814;

struct BAND {
  int low = -1;
  int high = 10001;
};

bool is_olympic(const FIXTURE* f) {
  return f && comp_is(f->comp, named_index::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES);
}

BAND score_band(const NATION* nation, const FIXTURE* f) {
  using namespace named_index;
  if (!nation_is(nation, AUSTRALIA)) return {};
  const CLUB_COMP* c = f ? f->comp : nullptr;
  if (!c || FRIENDLY::is_friendly_comp(c) || comp_is(c, OCEANIA_NATIONS_CUP)) return {2250, 8500};
  if (comp_is(c, CONFEDERATIONS_CUP)) return {2750, 8750};
  if (comp_is(c, WORLD_CUP_OCEANIA_QUALIFYING_SECTION))
    return {2250, f->stage_index == 1 ? 8000 : f->stage_index == 2 ? 10001 : 9000};
  if (comp_is(c, FIFA_WORLD_CUP)) return {2750, 10000};
  return {};
}

DATE fixture_day(const FIXTURE& f) { return fixture_date(f); }

// The side of the fixture that is not the nation's.
const CLUB* opponent_of(const FIXTURE& f, const NATION* nation) {
  return f.home && f.home->nation == nation ? f.away : f.home;
}

bool continent_differs(const CLUB* club, const NATION* nation) {
  return club && club->nation && club->nation->continent != nation->continent;
}

}  // namespace

void NATIONAL_TEAMS::set_squad_sizes(const FIXTURE* fixture, int level, uint8_t* maximum, uint8_t* minimum) const {
  constexpr uint8_t TOURNAMENT_SIZE = 23, B_SIZE = 24, SIZE = 26, LEAST = 22;
  if (fixture && is_major_international_tournament(fixture->comp)) {
    *maximum = *minimum = TOURNAMENT_SIZE;
    return;
  }
  *maximum = level == SQUAD_LEVEL_B ? B_SIZE : SIZE;
  *minimum = LEAST;
}

bool NATIONAL_TEAMS::is_human_run(const CLUB* side, int level) const {
  if (!side || !side->nation) return false;
  const CLUB* main = nation_national_side(side->nation);
  const bool all = main && controls_all(main->manager);
  if (human_controls_club(side, 0, 1) && (level == SQUAD_LEVEL_MAIN || all)) return true;
  return club_is_second_national_side(side) && !side->manager && main && all && human_controls_club(main, 0, 1);
}

void NATIONAL_TEAMS::clear_level_member(STAFF* person, CLUB* side, bool other_level) {
  leave_match_selection(side, person);
  clear_squad_bits(person);
  person->national_side = nullptr;
  const bool manager = person->national_job == JOB_PLAYER_MANAGER;
  person->national_job = static_cast<int8_t>(manager ? (other_level ? JOB_PLAYER : JOB_MANAGER) : JOB_NONE);
  staff_club_standing_changed(person);
}

void NATIONAL_TEAMS::select_squad(const NATION* nation, int level, const DATE& date, const FIXTURE* fixture,
                                  bool computer) {
  NATION_TEAM_RECORD* r = record_of(nation);
  CLUB* side = level_side(nation, level);
  if (!r || !side || level < 0 || level >= SQUAD_LEVELS) return;
  SQUAD_LEVEL_BLOCK& block = r->levels[level];
  const bool major = fixture && is_major_international_tournament(fixture->comp);
  if (!computer) {
    if (major) {
      has_tournament_list = true;
      tournament.push_back(
          TOURNAMENT_SQUAD_ENTRY{side->id, fixture->comp_id, fixture_day(*fixture).subtract_days(10), TOURNAMENT_NO_EXPIRY});
    }
    if (!fixture) {
      block.until = date.subtract_days(1);
    } else if (level == SQUAD_LEVEL_MAIN) {
      block.until = fixture_day(*fixture);
    } else {
      const NATION* pair[2] = {fixture->home ? fixture->home->nation : nullptr,
                               fixture->away ? fixture->away->nation : nullptr};
      for (const NATION* n : pair) {
        NATION_TEAM_RECORD* nr = record_of(n);
        if (!nr) continue;
        uint8_t& flag = olympic[static_cast<size_t>(n->id)];
        if (is_olympic(fixture)) {
          flag = 1;
        } else if (flag) {
          release_over_age_players(n);
          flag = 0;
        }
      }
      block.until = fixture_day(*fixture).subtract_days(1);
    }
    block.selected_on = date;
    set_squad_sizes(fixture, level, &block.max_size, &block.min_size);
    if (is_human_run(side, level)) {
      for (STAFF* person : side->squad) {
        if (!person || !is_in_squad(person, nation, level) || injury_state(person) != 2) continue;
        int recovery = 0, length = 0;
        if (!game_services.current_injury || !game_services.current_injury(person, &recovery, &length) ||
            length <= INJURY_KEPT_DAYS)
          continue;
        empty_slot_of(side, person);
        clear_level_member(person, side, false);
      }
      block.locked = 0;
      post_select_request(side, level == SQUAD_LEVEL_B, fixture);
      return;
    }
  }
  computer_pick(nation, level, date, fixture);
}

void NATIONAL_TEAMS::computer_pick(const NATION* nation, int level, const DATE& date, const FIXTURE* fixture) {
  using namespace named_index;
  NATION_TEAM_RECORD& r = *record_of(nation);
  CLUB* side = level_side(nation, level);
  const SQUAD_LEVEL_BLOCK& block = r.levels[level];
  const uint8_t bit = level_bit(level);
  const uint16_t word = fixture ? fixture->match_word : 0;
  const bool with_b = level == SQUAD_LEVEL_MAIN && (word & FIXTURE_B_INTERNATIONAL);
  // The side's places: others leave, this level's members leave, the rest stay.
  for (STAFF*& slot : side->squad) {
    STAFF* person = slot;
    if (!person) continue;
    if (person->national_side != side) {
      leave_match_selection(side, person);
      slot = nullptr;
      continue;
    }
    const bool member = person->squad_flags & bit;
    const bool other_member = with_b && (person->squad_flags & SQUAD_SECOND_NATIONAL);
    if (!member && !other_member) continue;
    clear_level_member(person, side, !member);
    slot = nullptr;
  }
  ++squads_picked;
  // The candidates, group by group, from the level's pool (both pools for an Olympic side).
  const bool olympic_side = level == SQUAD_LEVEL_SECOND && is_olympic(fixture);
  STAFF* candidates[CANDIDATE_LIMIT];
  int count = 0;
  const BAND band = score_band(nation, fixture);
  const CLUB* opponent = fixture ? opponent_of(*fixture, nation) : nullptr;
  const CLUB_COMP* comp = fixture ? fixture->comp : nullptr;
  const bool friendly = fixture && FRIENDLY::is_friendly_comp(comp);
  const bool accompanying = comp_is(comp, _B__INTERNATIONAL) || comp_is(comp, UNDER_21_INTERNATIONAL);
  auto take = [&](STAFF* p) {
    if (!p || !p->player || !job_is_playing(p->club_job) || !p->club || injury_state(p) != 0) return false;
    if (national_services.retirement_state && national_services.retirement_state(p) != 0) return false;
    if (has_retired_from_internationals(p)) return false;
    if (p->national_side && (p->national_side->nation != nation || p->national_job != JOB_PLAYER)) return false;
    if (fixture && (friendly || accompanying)) {
      if (continent_differs(p->club, nation) && accompanying) return false;
      if (friendly && opponent && p->club->reputation * 0.8 > opponent->reputation) return false;
      const int32_t club_id = p->club->id;
      if (!marks.empty() && club_id >= 0 && static_cast<size_t>(club_id) < marks.size() && marks[club_id] &&
          staff_contract_code(p, p->club) > -10)
        return false;
    } else if (fixture && continent_differs(p->club, nation) && p->club->division &&
               p->club->division->reputation * 0.7 > (comp ? comp->reputation : 0)) {
      return false;
    }
    if (fixture) {
      if (suspended(p, fixture->comp_id)) return false;
      const uint16_t pair = word & (FIXTURE_B_INTERNATIONAL | FIXTURE_UNDER_21_INTERNATIONAL);
      if (level == SQUAD_LEVEL_MAIN && pair != FIXTURE_B_INTERNATIONAL && p->national_side == side &&
          (p->squad_flags & SQUAD_SECOND_NATIONAL))
        return false;
      if (level == SQUAD_LEVEL_MAIN && pair != FIXTURE_UNDER_21_INTERNATIONAL && p->national_side &&
          p->national_side != side)
        return false;
    }
    if (is_in_squad(p, nation, SQUAD_LEVEL_MAIN)) {
      char text[100];
      if (level != SQUAD_LEVEL_MAIN && !olympic_side) return false;
      if (!can_change_squad(nation, SQUAD_LEVEL_MAIN, p, false, text, sizeof text)) return false;
    }
    if (is_in_squad(p, nation, SQUAD_LEVEL_B) && !(r.levels[SQUAD_LEVEL_B].until < date)) return false;
    if (is_in_squad(p, nation, SQUAD_LEVEL_SECOND) && !(r.levels[SQUAD_LEVEL_SECOND].until < date)) return false;
    if (level == SQUAD_LEVEL_SECOND && p->age > SECOND_SIDE_AGE) return false;
    if (p->nation != nation) {
      if (p->national_side || p->caps || p->second_nation != nation) return false;
      if (played_under_21(p)) return false;
      const bool stronger = p->nation && nation->reputation_level > p->nation->reputation_level;
      const bool near = p->club->nation && p->club->nation->continent == nation->continent &&
                        nation->standing >= SECOND_NATION_STANDING;
      if (!stronger && !near) return false;
    }
    const int score = p->player->home_reputation;
    return score > band.low && score <= band.high;
  };
  auto scan = [&](const std::vector<STAFF*>& pool, int32_t start, const POOL_GROUP (&groups)[POOL_GROUPS]) {
    int at = start;
    for (const POOL_GROUP& g : groups) {
      for (int k = 0; k < g.count && count < CANDIDATE_LIMIT; ++k) {
        const size_t i = static_cast<size_t>(at + k);
        if (i < pool.size() && take(pool[i])) candidates[count++] = pool[i];
      }
      at += g.capacity;
    }
  };
  if (level != SQUAD_LEVEL_SECOND || olympic_side) scan(main_pool, r.main_start, r.main_groups);
  if (level == SQUAD_LEVEL_SECOND) scan(youth_pool, r.youth_start, r.youth_groups);
  // The best squad by position slots.
  const POSITION_FLAGS* masks = block.max_size == 26 ? SLOTS_26 : block.max_size == 24 ? SLOTS_24 : SLOTS_23;
  const int table = block.max_size == 26 ? 26 : block.max_size == 24 ? 24 : 23;
  const int slots = std::min<int>(table, std::max<int>(block.max_size, 1));
  STAFF* chosen[std::size(SLOTS_26)] = {};
  if (count > 0) {
    SELECTION_SLOTS s;
    s.positions = masks;
    s.slot_count = slots;
    const int32_t options = level == SQUAD_LEVEL_MAIN ? OPTIONS_MAIN : level == SQUAD_LEVEL_B ? OPTIONS_B : OPTIONS_SECOND;
    team_selection_best_eleven(candidates, count, s, chosen, options, side, nullptr, nullptr, CANDIDATE_LIMIT);
  }
  // Placement.
  for (int j = 0; j < slots; ++j) {
    STAFF* p = chosen[j];
    if (!p || !(formation_player_positions(p->player) & masks[j])) continue;
    STAFF** free_slot = std::find(std::begin(side->squad), std::end(side->squad), nullptr);
    // A player without a free place is not attached: the side's places are its squad.
    if (free_slot == std::end(side->squad)) break;
    if (p->national_side && p->national_side != side) {
      const int old_level = national_team_player_level(p);
      char text[100];
      // A move the old squad does not allow is not made.
      if (!can_change_squad(nation, old_level, nullptr, false, text, sizeof text)) continue;
      empty_slot_of(p->national_side, p);
      leave_match_selection(p->national_side, p);
      r.levels[old_level].min_size = 0;
    } else if (p->national_side == side && !(p->squad_flags & level_bit(level))) {
      const int other = level == SQUAD_LEVEL_MAIN ? SQUAD_LEVEL_B : SQUAD_LEVEL_MAIN;
      char text[100];
      if (other != SQUAD_LEVEL_MAIN) {
        if (!can_change_squad(nation, other, nullptr, false, text, sizeof text)) continue;
        r.levels[other].min_size = 0;
      }
      leave_match_selection(side, p);
    }
    if (p->national_side != side) *free_slot = p;
    p->squad_flags = static_cast<uint8_t>(p->squad_flags | level_bit(level));
    p->national_side = side;
    p->national_job = static_cast<int8_t>(
        p->national_job == JOB_MANAGER || p->national_job == JOB_PLAYER_MANAGER ? JOB_PLAYER_MANAGER : JOB_PLAYER);
    staff_club_standing_changed(p);
    settle_runtime_value(p);
  }
  national_sort_squad(side);
  if (national_squad_observer) national_squad_observer(side, level, fixture);
  const int32_t comp_id = fixture ? fixture->comp_id : -1;
  post_squad_selected(side, level == SQUAD_LEVEL_B, fixture, comp_id, fixture && is_major_international_tournament(comp),
                      nullptr);
  if (tactics_data)
    for (int k = 0; k < MATCH_SELECTION; ++k) tactics_data->get_squad_player(side, k, false);
}

void NATIONAL_TEAMS::select_for_absent_manager(const NATION* nation, int level, const FIXTURE* fixture) {
  select_squad(nation, level, current_date, fixture, true);
  lock_squad(nation, level);
}

void NATIONAL_TEAMS::release_over_age_players(const NATION* nation) {
  NATION_TEAM_RECORD* r = record_of(nation);
  CLUB* side = nation ? nation_second_side(nation) : nullptr;
  if (!r || !side || !(r->levels[SQUAD_LEVEL_SECOND].until < current_date)) return;
  for (STAFF*& slot : side->squad) {
    STAFF* p = slot;
    if (!p || p->age <= 21) continue;
    leave_match_selection(side, p);
    if (p->national_side == side) {
      p->national_side = nullptr;
      p->national_job = 0;
      clear_squad_bits(p);
      staff_club_standing_changed(p);
    }
    slot = nullptr;
  }
  r->levels[SQUAD_LEVEL_SECOND].min_size = 0;
}

void NATIONAL_TEAMS::remove_duplicate_slots(const NATION* nation) {
  for (CLUB* side : {nation_national_side(nation), nation_second_side(nation)}) {
    if (!side) continue;
    for (int i = 1; i < CLUB_SQUAD_PLACES; ++i) {
      if (!side->squad[i]) continue;
      for (int k = 0; k < i; ++k)
        if (side->squad[k] == side->squad[i]) {
          side->squad[i] = nullptr;
          break;
        }
    }
  }
}
