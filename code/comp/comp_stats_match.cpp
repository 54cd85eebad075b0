// Counting one played fixture into the statistics store: the clubs' results, form, runs, goals,
// set pieces and cards, the discipline fines, the press story of a long run that ended, every
// player who took part, and the full-mode match totals.
#include <cstring>

#include "code/comp/comp.h"
#include "code/comp/comp_services.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_stats_internal.h"
#include "code/comp/fixture.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/match_stats/match_record.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

// Press story kinds of a long run that ended.
constexpr int STORY_UNBEATEN_RUN_ENDED = 80;
constexpr int STORY_WINLESS_RUN_ENDED = 81;

void push_code(int8_t (&codes)[5], int8_t code) {
  std::memmove(codes + 1, codes, 4);
  codes[0] = code;
}

void grow_run(RECORD_RUN_ENTRY& run) {
  if (++run.length == 1) run.start = current_date;
  run.latest = current_date;
}

// The discipline rule: a club whose season's cards (yellow + 4 x red) pass its level's threshold
// is fined and moves one level up. Only while the finance and managers' objects exist.
void discipline_fine(CLUB* club, const COMP_CLUB_STATS& record) {
  if (!comp_services.club_discipline_level || !comp_services.fine_club) return;
  const int points = record.yellow_cards + 4 * record.red_cards;
  const int level = comp_services.club_discipline_level(club);
  const int reputation = club->reputation;
  int32_t fine = 0;
  switch (level) {
    case 0: fine = points > 65 ? 3 * reputation + 2500 : 0; break;
    case 1: fine = points > 90 ? 5 * (reputation + 2000) : 0; break;
    case 2: fine = points > 115 ? 10 * (reputation + 2500) : 0; break;
    case 3: fine = points > 140 && utils_random(10) == 0 ? 10 * (reputation + 2500) : 0; break;
    default: break;
  }
  if (fine > 0) comp_services.fine_club(club, level, fine);
}

class MATCH_COUNTER {
 public:
  MATCH_COUNTER(COMP_STATS& stats, FIXTURE& fixture, const MATCH_RECORD& match)
      : stats_(stats), fixture_(fixture), match_(match), checks_(stats) {}

  void count_side(int side, int16_t points);

 private:
  void count_runs(CLUB* club, int8_t code, const RESULT_REF& ref, int side);
  void consider_story(CLUB* club, int kind, int32_t length, int side);
  void count_player(int side, int index, CLUB* club, const RESULT_REF& ref, int8_t code);
  COMP_CLUB_STATS& club_record(CLUB* club) {
    COMP_CLUB_STATS* record = stats_.find_club(club);
    return record ? *record : *stats_.add_club_record(club);
  }

  COMP_STATS& stats_;
  FIXTURE& fixture_;
  const MATCH_RECORD& match_;
  COMP_RECORD_CHECKS checks_;
};

void MATCH_COUNTER::count_side(int side, int16_t points) {
  CLUB* club = side == 0 ? fixture_.home : fixture_.away;
  if (!club) return;
  RESULT_REF ref;
  record_fill_result(&fixture_, club, &ref);
  const int8_t code = record_result_kind(&ref);
  COMP_CLUB_STATS* record = &club_record(club);
  ++record->games;
  if (ref.venue == 1) {
    ++record->home_games;
    record->home_attendance += match_.attendance;
    push_code(record->home_form, code);
    checks_.attendance(match_.attendance, ref);
  } else if (ref.venue == 3) {
    // A match on neutral ground counts its attendance once, for the fixture's home club.
    if (side == 0) checks_.attendance(match_.attendance, ref);
  } else {
    push_code(record->away_form, code);
  }
  push_code(record->form, code);
  count_runs(club, code, ref, side);
  record = &club_record(club);
  if (points > 0) checks_.team_points(points, *record);
  record->goals = static_cast<uint8_t>(record->goals + ref.goals_for);
  if (ref.goals_for > 0) checks_.team_goals(*record);
  record->conceded = static_cast<uint8_t>(record->conceded + ref.goals_against);
  if (ref.goals_against > 0) checks_.team_conceded(*record);
  const MATCH_RECORD_TEAM& team = match_.teams[side];
  record->penalties_taken = static_cast<uint8_t>(record->penalties_taken + team.penalties_taken);
  record->penalties_scored = static_cast<uint8_t>(record->penalties_scored + team.penalties_scored);
  record->corner_goals = static_cast<uint8_t>(record->corner_goals + team.goals_from_corners);
  record->indirect_free_kick_goals = static_cast<uint8_t>(record->indirect_free_kick_goals + team.goals_from_indirect_free_kicks);
  record->direct_free_kick_goals = static_cast<uint8_t>(record->direct_free_kick_goals + team.goals_from_direct_free_kicks);
  if (team.yellow_cards || team.red_cards) {
    record->yellow_cards = static_cast<uint8_t>(record->yellow_cards + team.yellow_cards);
    record->red_cards = static_cast<uint8_t>(record->red_cards + team.red_cards);
    discipline_fine(club, *record);
    checks_.team_discipline(*record);
  }
  if (side == 0 && ref.goals_for + ref.goals_against > 0) checks_.highest_scoring(ref);
  for (int i = 0; i < MATCH_RECORD_PLAYERS; ++i) count_player(side, i, club, ref, code);
}

void MATCH_COUNTER::count_runs(CLUB* club, int8_t code, const RESULT_REF& ref, int side) {
  COMP_CLUB_STATS& record = club_record(club);
  if (code == RESULT_CODE_WIN) {
    checks_.biggest_win(ref);
    grow_run(record.won_run);
    checks_.run(RECORD_WON_RUN, record);
    consider_story(club, STORY_WINLESS_RUN_ENDED, record.winless_run.length, side);
    record.lost_run.length = 0;
    record.winless_run.length = 0;
    grow_run(record.unbeaten_run);
    checks_.run(RECORD_UNBEATEN_RUN, record);
  } else if (code == RESULT_CODE_DEFEAT) {
    grow_run(record.lost_run);
    checks_.run(RECORD_LOST_RUN, record);
    consider_story(club, STORY_UNBEATEN_RUN_ENDED, record.unbeaten_run.length, side);
    record.won_run.length = 0;
    record.unbeaten_run.length = 0;
    grow_run(record.winless_run);
    checks_.run(RECORD_WINLESS_RUN, record);
  } else {
    grow_run(record.unbeaten_run);
    checks_.run(RECORD_UNBEATEN_RUN, record);
    record.lost_run.length = 0;
    grow_run(record.winless_run);
    checks_.run(RECORD_WINLESS_RUN, record);
    record.won_run.length = 0;
  }
}

// A long run that ended makes a press story now and then: in the club's own division, for a
// managed club of an active nation, when the run was long and the club is well known.
void MATCH_COUNTER::consider_story(CLUB* club, int kind, int32_t length, int side) {
  const COMP_CLUB_STATS* record = stats_.find_club(club);
  if (fixture_.comp != club->division || !club->nation || !(club->nation->flags & 0x3) || !club->manager) return;
  if (length <= 10 + utils_random(10) || !record || record->games < length) return;
  if (utils_random(10000) >= club->reputation || utils_random(3) != 0) return;
  STAFF* player = nullptr;
  for (const MATCH_RECORD_PLAYER& entry : match_.teams[side].players) {
    if (entry.player_id != -1 && entry.player_id == match_.player_of_the_match) player = comp_stats_staff(entry.staff_id);
  }
  if (comp_services.run_ended_story) comp_services.run_ended_story(club, kind, player, &fixture_, length);
}

// The minutes a player was on the pitch in a full-mode match.
int32_t minutes_played(const MATCH_RECORD& match, const MATCH_RECORD_PLAYER& entry, int index) {
  int32_t left = entry.sent_off_minute != MATCH_RECORD_NO_MINUTE      ? entry.sent_off_minute
                 : entry.substituted_minute != MATCH_RECORD_NO_MINUTE ? entry.substituted_minute
                                                                      : match.length_minutes;
  if (index >= MATCH_RECORD_STARTERS) left -= entry.came_on_minute;
  return left;
}

void MATCH_COUNTER::count_player(int side, int index, CLUB* club, const RESULT_REF& ref, int8_t code) {
  const MATCH_RECORD_PLAYER& entry = match_.teams[side].players[index];
  if (!match_record_player_played(entry, index)) return;
  const PLAYER* player = comp_stats_player(entry.player_id);
  const STAFF* person = comp_stats_staff(entry.staff_id);
  if (!player || !person) return;
  COMP_PLAYER_STATS* record = stats_.find_player(player);
  if (!record) record = stats_.add_player_record(player, entry.staff_id);
  auto add = [](uint8_t& field, int value) { field = static_cast<uint8_t>(field + value); };
  record->club_id = club->id;
  record->match_day = static_cast<uint8_t>(fixture_.round_index & 0xFF);
  add(record->appearances, 1);
  if (index >= MATCH_RECORD_STARTERS) add(record->substitute_appearances, 1);
  if (entry.goals) {
    add(record->goals, entry.goals);
    checks_.top_scorer(*record, *person);
    checks_.goals_in_match(entry.goals, *person, ref);
  }
  add(record->conceded, entry.goals_conceded);
  add(record->penalties_taken, entry.penalties_taken);
  add(record->penalties_scored, entry.penalties_scored);
  if (entry.assists) {
    add(record->assists, entry.assists);
    checks_.assists(*record, *person);
  }
  add(record->team_goals, ref.goals_for);
  add(record->team_conceded, ref.goals_against);
  if (code == RESULT_CODE_WIN) add(record->games_won, 1);
  if (code == RESULT_CODE_DEFEAT) add(record->games_lost, 1);
  if (entry.yellow_cards || entry.red_cards) {
    add(record->yellow_cards, entry.yellow_cards);
    add(record->red_cards, entry.red_cards);
    checks_.player_discipline(*record, *person);
  }
  if (entry.player_id == match_.player_of_the_match) {
    add(record->man_of_match, 1);
    checks_.man_of_match(*record, *person);
  }
  record->rating_sum = static_cast<int16_t>(record->rating_sum + entry.rating);
  if (match_.mode == 0) {
    record->passes_attempted = static_cast<int16_t>(record->passes_attempted + entry.passes_attempted);
    record->passes_completed = static_cast<int16_t>(record->passes_completed + entry.passes_completed);
    record->tackles = static_cast<int16_t>(record->tackles + entry.tackles);
    record->dribbles = static_cast<int16_t>(record->dribbles + entry.dribbles);
    record->shots = static_cast<int16_t>(record->shots + entry.shots);
    record->shots_on_target = static_cast<int16_t>(record->shots_on_target + entry.shots_on_target);
    record->minutes += minutes_played(match_, entry, index);
  }
  checks_.age(*person, ref);
}

}  // namespace

int COMP_STATS::process_match(FIXTURE* fixture, const MATCH_RECORD* match, int16_t home_points, int16_t away_points) {
  if (!fixture || !match) {
    ERROR_REPORT();
    return 0;
  }
  MATCH_COUNTER counter(*this, *fixture, *match);
  counter.count_side(0, home_points);
  counter.count_side(1, away_points);
  // Worked out again when next needed.
  season_records.average_attendance.value = -1;
  season_records.average_rating.average = -1.0f;
  if (match->teams[0].passes_attempted != 0) add_match_totals(match);
  return 1;
}

int COMP_STATS::add_match_totals(const MATCH_RECORD* match) {
  if (!match || match->mode != 0) return 0;
  ++match_totals[24];
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < MATCH_RECORD_PLAYERS; ++i) {
      const MATCH_RECORD_PLAYER& e = match->teams[side].players[i];
      if (!match_record_player_played(e, i)) continue;
      const uint8_t figures[] = {e.passes_attempted, e.passes_completed, e.key_passes, e.challenges, e.tackles, e.key_tackles,
                                 e.shots, e.shots_on_target, e.goals};
      for (int t = 0; t < 9; ++t) match_totals[t] += figures[t];
      for (int t = 6; t < 9; ++t) match_totals[t + (side == 0 ? 3 : 6)] += figures[t];
      const uint8_t more[] = {e.assists, e.dribbles, e.interceptions, e.offsides, e.fouls_committed, e.fouls_suffered, e.rating, e.yellow_cards, e.red_cards};
      for (int t = 0; t < 9; ++t) match_totals[15 + t] += more[t];
    }
  }
  return 1;
}

STAFF* comp_stats_staff(int32_t staff_id) {
  return db_staff && staff_id >= 0 && staff_id < db_staff_count ? &db_staff[staff_id] : nullptr;
}

PLAYER* comp_stats_player(int32_t player_id) {
  return db_players && player_id >= 0 && player_id < db_player_count ? &db_players[player_id] : nullptr;
}
