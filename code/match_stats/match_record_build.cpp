// Building a MATCH_RECORD from a match engine: the header, the key events in their order, and
// each side's team block and 20 player entries.
#include <algorithm>
#include <cstring>

#include "code/comp/fixture.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_services.h"
#include "code/match_stats/match_record.h"
#include "code/match_stats/match_record_events.h"
#include "code/match_stats/match_stats.h"
#include "framework/date.h"
#include "framework/message_box.h"

namespace {
int32_t player_record_id(const MATCH_PLAYER& p) {
  return p.player && !p.has_stand_in_record() ? p.player->id : -1;
}

// The player record id of the engine's player of the match, -1 when none.
int32_t player_of_the_match(const KZ3_MATCH_ENGINE& e) {
  if (e.man_of_the_match < 0) return -1;
  for (const auto& side : e.players)
    for (const MATCH_PLAYER& p : side)
      if (p.staff && p.staff->id == e.man_of_the_match) return player_record_id(p);
  return -1;
}

void fill_header(const KZ3_MATCH_ENGINE& e, MATCH_RECORD& r, int live) {
  const FIXTURE& f = *e.fixture;
  r.home_id = f.home_id;
  r.away_id = f.away_id;
  r.day = f.day;
  r.year = f.year;
  std::memcpy(r.territory, e.third_ticks, sizeof r.territory);
  r.attendance = e.attendance;
  r.gate = live ? 0 : match_services.gate_receipts(e.fixture, e.attendance);
  r.player_of_the_match = player_of_the_match(e);
  r.referee = e.official.official ? e.official.official->id : -1;
  r.length_minutes = static_cast<int16_t>(e.clock / TICKS_PER_MINUTE);
  r.period_end = e.period_end;
  r.pass_count = e.pass_ticks;
  r.mode = e.mode;
  r.shoot_out = e.shootout_state == SHOOT_OUT_LONG_DUE || e.shootout_state == SHOOT_OUT_PENALTIES_DUE;
  r.conditions = e.conditions;  // the weather the match was set up with
}

// The entry index of the person among the side's match players; `fallback` when he is not there.
uint8_t entry_of(const KZ3_MATCH_ENGINE& e, int side, const STAFF* person, uint8_t fallback) {
  for (int i = 0; person && i < MATCH_SQUAD; ++i)
    if (e.players[side][i].staff == person) return static_cast<uint8_t>(i);
  return fallback;
}

// A live record takes the captain of the club's tactics, a final one the engine's captain.
uint8_t captain_entry(const KZ3_MATCH_ENGINE& e, int side, int live) {
  const uint8_t kick_off = e.team_stats[side].captain < MATCH_SQUAD ? e.team_stats[side].captain : 0;
  if (!live) return entry_of(e, side, e.managers[side].captain, kick_off);
  const int slot = match_services.captain_slot(e.side_club(side), !e.side_first_team(side), false);
  return slot >= 0 && slot < MATCH_SQUAD ? static_cast<uint8_t>(slot) : kick_off;
}

// The manager's and the club's reputations as the match left them (the values they started with
// until the match is over).
void fill_manager(const KZ3_MATCH_ENGINE& e, int side, MATCH_RECORD_TEAM& t) {
  const MATCH_MANAGER& m = e.managers[side];
  const STAFF* manager = m.manager;
  const NON_PLAYER* data = manager ? manager->non_player : nullptr;
  t.manager_id = manager ? manager->id : -1;
  t.manager_current_reputation = data ? m.manager_current_reputation : -1;
  t.manager_home_reputation = data ? m.manager_home_reputation : -1;
  t.manager_world_reputation = data ? m.manager_world_reputation : -1;
  const CLUB* club = e.side_club(side);
  t.club_reputation = club ? e.club_reputation[side] : 0;
}

void fill_team(const KZ3_MATCH_ENGINE& e, int side, MATCH_RECORD_TEAM& t, int live) {
  const TEAM_STATS& s = e.team_stats[side];
  t.goals = s.goals;
  t.shootout_goals = s.shootout_goals;
  t.goals_conceded = s.goals_conceded;
  t.penalties_taken = s.penalties_taken;
  t.penalties_scored = s.penalties_scored;
  t.goals_from_corners = s.corner_goals;
  t.goals_from_indirect_free_kicks = s.free_kick_goals;
  t.goals_from_direct_free_kicks = s.set_piece_goals;
  t.shots = s.shots;
  t.shots_on_target = s.shots_on_target;
  t.corners = s.corners;
  t.free_kicks = s.free_kicks;
  t.throw_ins = s.throw_ins;
  t.fouls = s.fouls;
  t.offsides = s.offsides;
  t.yellow_cards = s.yellow_cards;
  t.red_cards = s.red_cards;
  t.passes_attempted = s.passes;
  t.passes_completed = s.passes_completed;
  t.tackles = s.tackles;
  t.tackles_won = s.tackles_won;
  t.headers = s.headers;
  t.headers_won = s.headers_won;
  t.team_figure = s.player_counter_a;
  std::memcpy(t.possession, s.possession, MATCH_RECORD_PERIODS);
  std::memcpy(t.defence_share, s.zone_share_defence, MATCH_RECORD_PERIODS);
  std::memcpy(t.middle_share, s.zone_share_middle, MATCH_RECORD_PERIODS);
  std::memcpy(t.attack_share, s.zone_share_attack, MATCH_RECORD_PERIODS);
  t.kit = e.kit[side];
  t.captain = captain_entry(e, side, live);
  const FORMATION& shape = e.kickoff_formations[side];
  for (int slot = 0; slot < MATCH_RECORD_SLOTS; ++slot) {
    t.positions[slot] = static_cast<int16_t>(shape.get_position(slot, false));
    t.extra_positions[slot] = static_cast<int16_t>(shape.get_position(slot, true));
  }
  t.team_instructions = static_cast<int32_t>(static_cast<uint32_t>(shape.team_instructions));
  fill_manager(e, side, t);
}

// The shirt: the squad number at a first team that wears them (the lowest free one given first),
// else the slot number + 1.
uint8_t shirt_of(const KZ3_MATCH_ENGINE& e, int side, int slot, const MATCH_PLAYER& p) {
  CLUB* club = e.side_club(side);
  if (!(e.side_first_team(side) && club && match_services.uses_squad_numbers(club)))
    return static_cast<uint8_t>(slot + 1);
  if (!p.player || p.has_stand_in_record()) return 0;
  if (p.player->squad_number == 0) match_services.assign_squad_number(club, p.staff);
  return static_cast<uint8_t>(std::abs(static_cast<int>(p.player->squad_number)));
}

void fill_person(const MATCH_PLAYER& p, MATCH_RECORD_PLAYER& out) {
  out.player_id = player_record_id(p);
  out.first_name_id = p.first_name_id;
  out.second_name_id = p.second_name_id;
  out.common_name_id = p.common_name_id;
  std::memcpy(out.birth_date, &p.staff->birth_date, sizeof out.birth_date);
  out.injured = p.injured;
  out.condition = static_cast<uint8_t>(static_cast<int>(p.condition) / 100);
  out.goals = p.goals;
  out.goals_conceded = p.goals_conceded;
  out.penalties_taken = p.penalties_taken;
  out.penalties_scored = p.penalties_scored;
  out.shots = p.shots;
  out.shots_on_target = p.shots_on_target;
  out.assists = p.assists;
  out.dribbles = p.dribbles;
  out.fouls_committed = p.fouls_committed;
  out.fouls_suffered = p.fouls_suffered;
  out.offsides = p.offsides;
  out.yellow_cards = p.cautions;
  out.red_cards = p.red_cards;
  out.first_card_reason = p.first_card_reason;
  out.second_card_reason = p.second_card_reason;
  out.substituted_minute = p.minute_off;
  out.attribute_43 = p.player ? p.player->morale : 0;  // the last attribute byte
  out.came_on_minute = p.minute_on;
  out.injured_minute = p.minute_injured;
  out.sent_off_minute = p.minute_sent_off;
  out.rating = static_cast<uint8_t>(p.match_rating);
  out.condition_figure = static_cast<int16_t>(p.condition_reference);
  out.current_reputation = p.current_reputation;
  out.home_reputation = p.home_reputation;
  out.world_reputation = p.world_reputation;
  out.passes_attempted = p.passes;
  out.passes_completed = p.passes_completed;
  out.key_passes = p.key_passes;
  out.challenges = p.challenges;
  out.tackles = p.tackles_won;
  out.key_tackles = p.key_tackles;
  out.aerial_duels = p.aerial_duels;
  out.aerial_won = p.aerial_won;
  out.key_aerials = p.key_aerials;
  out.interceptions = p.interceptions;
}

void fill_players(const KZ3_MATCH_ENGINE& e, int side, MATCH_RECORD_TEAM& t) {
  for (int slot = 0; slot < MATCH_RECORD_PLAYERS; ++slot) {
    const MATCH_PLAYER& p = e.players[side][slot];
    MATCH_RECORD_PLAYER& out = t.players[slot];
    out.staff_id = p.staff ? p.staff->id : -1;
    out.formation_slot = p.formation_slot;
    out.previous_slot = static_cast<uint8_t>(p.previous_slot);
    out.shirt = p.staff ? shirt_of(e, side, slot, p) : 0;
    if (p.staff) fill_person(p, out);
  }
}
}  // namespace

int MATCH_STATS::build_record(KZ3_MATCH_ENGINE* engine, MATCH_RECORD* record, int live) {
  if (!engine || !record || !engine->fixture) {
    ERROR_REPORT();
    return 0;
  }
  const KZ3_MATCH_ENGINE& e = *engine;
  fill_header(e, *record, live);
  if (match_record_gather_key_events(e.handler ? e.handler->list : nullptr, e.handler ? e.handler->list_count : 0,
                                     record->key_events))
    record->shoot_out = 1;
  for (int side = 0; side < MATCH_SIDES; ++side) {
    fill_team(e, side, record->teams[side], live);
    fill_players(e, side, record->teams[side]);
  }
  return 1;
}
