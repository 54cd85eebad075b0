// What a national squad does to a player: caps, goals and nationality after an international,
// his withdrawal when he is hurt with the call-up of a replacement, and his joining and leaving a
// squad.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/fitness/injury_manager.h"
#include "code/fitness/injury_types.h"
#include "code/match_stats/match_record.h"
#include "code/national/internal.h"
#include "code/national/national_services.h"
#include "code/national/national_teams.h"
#include "code/tactics/formation.h"
#include "framework/game_entry.h"
#include "framework/inplace_list.h"
#include "framework/message_box.h"

using namespace national_detail;

namespace {

constexpr int WITHDRAWAL_DAYS = 14;
constexpr POSITION_FLAGS LINE_BITS = 0x7F;
constexpr uint8_t MOST_CAPS = 255;

uint8_t saturated(int value) { return static_cast<uint8_t>(std::clamp(value, 0, int{MOST_CAPS})); }

void swap_nations(STAFF* person) { std::swap(person->nation, person->second_nation); }

void count_international(NATION_TEAM_RECORD* r) {
  if (r && r->international_count < INT16_MAX) ++r->international_count;
}

}  // namespace

void NATIONAL_TEAMS::process_result(const FIXTURE& fixture, const MATCH_RECORD& record) {
  using namespace named_index;
  if (!fixture.home || !fixture.away || !club_is_national_side(fixture.home) || !club_is_national_side(fixture.away))
    return;
  CLUB* sides[2] = {fixture.home, fixture.away};
  // The players who took part, by side: rows of the match record.
  INPLACE_LIST<int, MATCH_RECORD_PLAYERS> rows[2];
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < MATCH_RECORD_PLAYERS; ++i) {
      const MATCH_RECORD_PLAYER entry = record.teams[s].players[i];
      if (match_record_player_played(entry, i) && staff_at(entry.staff_id)) rows[s].push_back(i);
    }
  const bool b_match = comp_is(fixture.comp, _B__INTERNATIONAL);
  const bool under_21 = comp_is(fixture.comp, UNDER_21_INTERNATIONAL);
  const bool olympic = comp_is(fixture.comp, FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES);
  if (!olympic && !b_match && !under_21 && national_services.rankings_score_match)
    national_services.rankings_score_match(fixture);
  for (int s = 0; s < 2 && !olympic; ++s) {
    const NATION* nation = sides[s]->nation;
    NATION_TEAM_RECORD* r = record_of(nation);
    count_international(r);
    for (int i : rows[s]) {
      const MATCH_RECORD_PLAYER entry = record.teams[s].players[i];
      STAFF* p = staff_at(entry.staff_id);
      if (b_match) {
        mark_b_international(p);
        continue;
      }
      if (under_21) {
        mark_under_21(p);
        if (p->second_nation == nation) swap_nations(p);
        staff_club_standing_changed(p);
        continue;
      }
      if (p->caps == 0) {
        if (p->second_nation == nation) swap_nations(p);
        if (national_services.add_first_cap) national_services.add_first_cap(p, sides[1 - s]);
      }
      p->caps = saturated(p->caps + 1);
      p->international_goals = saturated(p->international_goals + entry.goals);
      staff_club_standing_changed(p);
      ++caps_won;
      if (national_services.note_international_appearance && r)
        national_services.note_international_appearance(p, r->international_count);
    }
  }
  for (int s = 0; s < 2; ++s) {
    const bool second_squad = (s == 0 ? fixture.home_first_team : fixture.away_first_team) == 0;
    const int level = get_squad_level(sides[s], second_squad);
    if (SQUAD_LEVEL_BLOCK* b = level_of(sides[s]->nation, level); b && b->until == current_date) b->locked = 0;
  }
  for (int s = 0; s < 2; ++s) {
    const uint8_t captain_row = record.teams[s].captain;
    STAFF* captain = captain_row < MATCH_RECORD_PLAYERS ? staff_at(record.teams[s].players[captain_row].staff_id) : nullptr;
    post_match_report(sides[s], fixture, record, s, captain, rows[s]);
  }
}

void NATIONAL_TEAMS::player_injured(STAFF* person, int days_out) {
  if (!person || days_out < WITHDRAWAL_DAYS || person->national_job != JOB_PLAYER) return;
  CLUB* side = person->national_side;
  if (!side || !side->nation) {
    ERROR_REPORT();
    return;
  }
  const NATION* nation = side->nation;
  const int level = national_team_player_level(person);
  const INJURY_RECORD* injury = injury_manager ? injury_manager->get_current_injury(person) : nullptr;
  if (injury && injury->type == INJURY_LEAVE) {
    remove_from_squad(nation, level, person);
    return;
  }
  SQUAD_LEVEL_BLOCK* b = level_of(nation, level);
  if (!b || !(current_date < b->until) || tournament_started(side)) return;
  post_player_removed(person, nation, level);
  remove_from_squad(nation, level, person);
  if (b->free_additions < UINT8_MAX) ++b->free_additions;
  const NATION_TEAM_RECORD& r = *record_of(nation);
  const int group = pool_group(person, r, level == SQUAD_LEVEL_SECOND);
  const CLUB* main = nation_national_side(nation);
  if (is_human_run(side, level) && (level == SQUAD_LEVEL_MAIN || (main && controls_all(main->manager)))) {
    post_replacement_needed(person, nation, level, group);
    return;
  }
  call_up_replacement(nation, level, group, person);
  remove_duplicate_slots(nation);
}

void NATIONAL_TEAMS::call_up_replacement(const NATION* nation, int level, int group, const STAFF* injured) {
  using named_index::FIFA_WORLD_CUP;
  NATION_TEAM_RECORD* r = record_of(nation);
  if (!r || level < 0 || level >= SQUAD_LEVELS || group < 0 || group >= POOL_GROUPS) return;
  const bool youth = level == SQUAD_LEVEL_SECOND;
  const POSITION_FLAGS wanted = injured && injured->player ? formation_player_positions(injured->player) & LINE_BITS : 0;
  const POOL_GROUP(&groups)[POOL_GROUPS] = youth ? r->youth_groups : r->main_groups;
  const std::vector<STAFF*>& pool = youth ? youth_pool : main_pool;
  int at = youth ? r->youth_start : r->main_start;
  for (int g = 0; g < group; ++g) at += groups[g].capacity;
  STAFF* taken = nullptr;
  for (int k = 0; k < groups[group].count && !taken; ++k) {
    const size_t i = static_cast<size_t>(at + k);
    STAFF* s = i < pool.size() ? pool[i] : nullptr;
    if (!s || s == injured || !s->player || has_retired_from_internationals(s) || injury_state(s) != 0) continue;
    if (level != SQUAD_LEVEL_MAIN && national_services.retirement_state && national_services.retirement_state(s))
      continue;
    if (s->national_side && s->national_side->nation != nation) continue;
    if (s->nation != nation && (s->national_side || s->caps || played_under_21(s) || s->second_nation != nation))
      continue;
    if (suspended(s, FIFA_WORLD_CUP) || !(formation_player_positions(s->player) & wanted)) continue;
    if (s->national_side) {
      if (s->national_job != JOB_PLAYER) continue;
      const int old = national_team_player_level(s);
      if (old == level || !(r->levels[old].until < current_date) ||
          (old == SQUAD_LEVEL_MAIN && human_controls_club(s->national_side, 0, 1)))
        continue;
      remove_from_squad(nation, old, s);
    }
    taken = s;
  }
  SQUAD_LEVEL_BLOCK& b = r->levels[level];
  if (!taken) {
    b.free_additions = 0;
    return;
  }
  add_to_squad(nation, level, taken);
  if (b.free_additions > 0) --b.free_additions;
  post_call_up(taken, nation, level);
}

void NATIONAL_TEAMS::add_to_squad(const NATION* nation, int level, STAFF* person) {
  CLUB* side = level_side(nation, level);
  if (!side || !person) return;
  STAFF** free_slot = std::find(std::begin(side->squad), std::end(side->squad), nullptr);
  if (free_slot == std::end(side->squad)) return;
  *free_slot = person;
  person->national_side = side;
  person->national_joined = current_date;
  person->national_job = JOB_PLAYER;
  person->squad_flags = static_cast<uint8_t>(person->squad_flags | level_bit(level));
  staff_club_standing_changed(person);
}

void NATIONAL_TEAMS::remove_from_squad(const NATION* nation, int level, STAFF* person) {
  CLUB* side = level_side(nation, level);
  if (!side || !person) return;
  leave_match_selection(side, person);
  if (!empty_slot_of(side, person)) return;
  person->national_side = nullptr;
  person->national_job = 0;
  clear_squad_bits(person);
  staff_club_standing_changed(person);
}

void NATIONAL_TEAMS::remove_player(STAFF* person) {
  if (!person) return;
  NATION_TEAM_RECORD* r = record_of(person->nation);
  if (r && person->player) {
    const int g = pool_group(person, *r, false);
    POOL_GROUP& group = r->main_groups[g];
    // Searched whatever his reputation now: it may have fallen since the pool was built.
    {
      int at = r->main_start;
      for (int k = 0; k < g; ++k) at += r->main_groups[k].capacity;
      for (int k = 0; k < group.count; ++k) {
        const size_t i = static_cast<size_t>(at + k);
        if (i >= main_pool.size() || main_pool[i] != person) continue;
        main_pool[i] = main_pool[static_cast<size_t>(at + group.count - 1)];
        main_pool[static_cast<size_t>(at + group.count - 1)] = nullptr;
        --group.count;
        break;
      }
    }
  }
  if (CLUB* side = person->national_side) {
    empty_slot_of(side, person);
    person->national_side = nullptr;
    clear_squad_bits(person);
    staff_club_standing_changed(person);
  }
}
