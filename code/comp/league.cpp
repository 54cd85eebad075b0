// The league's table: its rows, how a played fixture enters them, and the working copy.
#include "code/comp/league.h"

#include <cstdlib>
#include <cstring>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_services.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/comp/league_services.h"
#include "code/comp/table_settle_memo.h"
#include "code/database/db_world_records.h"
#include "framework/message_box.h"

LEAGUE_SERVICES league_services;

namespace {
constexpr uint8_t STATUS_AMATEUR = 3;
constexpr uint8_t STATUS_SEMI_PROFESSIONAL = 2;

bool has_head_to_head_code(const uint8_t* codes) {
  for (int i = 0; i < 4 && codes[i]; ++i)
    if (codes[i] == TIE_HEAD_TO_HEAD) return true;
  return false;
}

// The goals after extra time when the fixture has them (stored as signed: negative for none).
bool extra_time_goals(const FIXTURE& f, int* home, int* away) {
  const auto h = static_cast<int8_t>(f.home_extra_time), a = static_cast<int8_t>(f.away_extra_time);
  if (h < 0 || a < 0) return false;
  *home = h;
  *away = a;
  return true;
}

bool penalties_differ(const FIXTURE& f) {
  return f.home_penalties != FIXTURE_NOT_PLAYED && f.away_penalties != FIXTURE_NOT_PLAYED &&
         f.home_penalties != f.away_penalties;
}

void add_game(TABLE_BLOCK& block, int goals_for, int goals_against) {
  ++block.played;
  block.goals_for = static_cast<int16_t>(block.goals_for + goals_for);
  block.goals_against = static_cast<int16_t>(block.goals_against + goals_against);
}

enum RESULT_KIND { RESULT_WIN, RESULT_DRAW, RESULT_LOSS, RESULT_NONE };

void add_result(TABLE_BLOCK& block, RESULT_KIND kind, int points) {
  if (kind == RESULT_WIN) ++block.won;
  if (kind == RESULT_DRAW) ++block.drawn;
  if (kind == RESULT_LOSS) ++block.lost;
  block.points = static_cast<int16_t>(block.points + points);
}

void sum_blocks(LEAGUE_TABLE_ROW& row) {
  TABLE_BLOCK& t = row.total;
  const TABLE_BLOCK &h = row.home, &a = row.away;
  t.played = static_cast<int8_t>(h.played + a.played);
  t.won = static_cast<int8_t>(h.won + a.won);
  t.drawn = static_cast<int8_t>(h.drawn + a.drawn);
  t.lost = static_cast<int8_t>(h.lost + a.lost);
  t.goals_for = static_cast<int16_t>(h.goals_for + a.goals_for);
  t.goals_against = static_cast<int16_t>(h.goals_against + a.goals_against);
  t.points = static_cast<int16_t>(h.points + a.points);
}

HEAD_TO_HEAD* head_to_head_entry(LEAGUE_TABLE_ROW* row, const CLUB* opponent, int entries) {
  if (!row || !row->head_to_head) return nullptr;
  for (int i = 0; i < entries; ++i)
    if (row->head_to_head[i].opponent == opponent) return &row->head_to_head[i];
  return nullptr;
}

void add_head_to_head(HEAD_TO_HEAD* entry, int goals_for, int goals_against, int win, int draw) {
  if (!entry) return;
  ++entry->played;
  entry->goals_for = static_cast<int16_t>(entry->goals_for + goals_for);
  entry->goals_against = static_cast<int16_t>(entry->goals_against + goals_against);
  if (goals_for > goals_against) {
    ++entry->won;
    entry->points = static_cast<int16_t>(entry->points + win);
  } else if (goals_for == goals_against) {
    ++entry->drawn;
    entry->points = static_cast<int16_t>(entry->points + draw);
  } else {
    ++entry->lost;
  }
}
}  // namespace

LEAGUE::LEAGUE() {
  kind = COMP_KIND_LEAGUE;
  comp_services.league_promotion_places = [](COMP* comp, int16_t* promoted, int16_t* play_off) {
    LEAGUE* league = league_cast(comp);
    if (!league || !league->has_promotion()) return false;
    *promoted = league->promoted_places;
    *play_off = league->playoff_up_places;
    return true;
  };
}

LEAGUE::~LEAGUE() {
  std::free(preset_fixtures);
  if (shares_source) {
    // The statistics and stages belong to the league this one was copied from.
    stats = nullptr;
    next_stages = nullptr;
    free_table();
    std::free(schedule);
  }
}

// By the object's class: other table classes (tests' stand-ins among them) also answer kind 2.
LEAGUE* league_cast(COMP* comp) { return dynamic_cast<LEAGUE*>(comp); }

LEAGUE* league_of(int32_t comp_id) { return league_cast(comp_table_get(comp_id)); }

const TABLE_BLOCK& league_block(const LEAGUE_TABLE_ROW& row, int selector) {
  return selector == 1 ? row.home : selector == 2 ? row.away : row.total;
}

// ---- Rows ----

void LEAGUE::complete_rounds() {
  if (rounds != -1 || team_count <= 0) return;
  if (team_count > LEAGUE_MOST_CLUBS) ERROR_REPORT();
  rounds = static_cast<int16_t>((team_count - 1) * meetings);
}

LEAGUE_TABLE_ROW* LEAGUE::allocate_table(int count) {
  auto* rows = static_cast<LEAGUE_TABLE_ROW*>(std::calloc(static_cast<size_t>(count > 0 ? count : 1), sizeof(LEAGUE_TABLE_ROW)));
  if (!rows) ERROR_REPORT();
  return rows;
}

void LEAGUE::set_table_row(int index, CLUB* club, uint8_t reserve_side, LEAGUE_TABLE_ROW* rows) {
  if (!rows) rows = table;
  if (!rows || index < 0 || index >= team_count) {
    ERROR_REPORT();
    return;
  }
  if (club && club->professional_status == STATUS_AMATEUR) club->professional_status = STATUS_SEMI_PROFESSIONAL;
  complete_rounds();
  LEAGUE_TABLE_ROW& row = rows[index];
  std::free(row.position_history);
  std::free(row.head_to_head);
  std::memset(&row, 0, sizeof row);
  row.club = club;
  row.position = static_cast<int8_t>(index);
  row.fate = FATE_NONE;
  row.reserve_side = reserve_side;
  row.best_position = 1;
  row.worst_position = static_cast<int8_t>(team_count);
  if (meetings >= 1 && rounds > 0) {
    row.position_history = static_cast<int8_t*>(std::calloc(static_cast<size_t>(rounds), 1));
    if (!row.position_history) ERROR_REPORT();
  }
  if (has_head_to_head_code(tie_breaks) && team_count > 1) {
    row.head_to_head = static_cast<HEAD_TO_HEAD*>(std::calloc(static_cast<size_t>(team_count - 1), sizeof(HEAD_TO_HEAD)));
    if (!row.head_to_head) ERROR_REPORT();
  }
  if (index != team_count - 1 || !row.head_to_head) return;
  // The last row is set: every row learns its opponents in table order.
  for (int i = 0; i < team_count; ++i) {
    if (!rows[i].head_to_head) continue;
    int k = 0;
    for (int j = 0; j < team_count; ++j)
      if (j != i) rows[i].head_to_head[k++].opponent = rows[j].club;
  }
}

LEAGUE_TABLE_ROW* LEAGUE::table_row(int index) {
  return table && index >= 0 && index < team_count ? &table[index] : nullptr;
}

LEAGUE_TABLE_ROW* LEAGUE::find_row(const CLUB* club, LEAGUE_TABLE_ROW* rows) {
  if (!rows) rows = table;
  if (!rows || !club) return nullptr;
  for (int i = 0; i < team_count; ++i)
    if (rows[i].club == club) return &rows[i];
  return nullptr;
}

void LEAGUE::get_clubs(CLUB*** out, int16_t* count) {
  *out = nullptr;
  *count = 0;
  if (!table || team_count <= 0) return;
  auto** clubs = static_cast<CLUB**>(std::malloc(sizeof(CLUB*) * static_cast<size_t>(team_count)));
  if (!clubs) {
    ERROR_REPORT();
    return;
  }
  for (int i = 0; i < team_count; ++i) clubs[i] = table[i].club;
  *out = clubs;
  *count = team_count;
}

bool LEAGUE::has_team(CLUB* club) { return club && find_row(club) != nullptr; }

void LEAGUE::free_table(LEAGUE_TABLE_ROW* rows) {
  const bool own = !rows;
  if (own) rows = table;
  if (rows) {
    for (int i = 0; i < team_count; ++i) {
      std::free(rows[i].head_to_head);
      std::free(rows[i].position_history);
    }
    std::free(rows);
  }
  if (own) {
    table = nullptr;
    team_count = 0;
  }
}

LEAGUE_TABLE_ROW* LEAGUE::copy_table() {
  if (!table || team_count <= 0) return nullptr;
  LEAGUE_TABLE_ROW* rows = allocate_table(team_count);
  if (!rows) return nullptr;
  std::memcpy(rows, table, sizeof(LEAGUE_TABLE_ROW) * static_cast<size_t>(team_count));
  bool failed = false;
  for (int i = 0; i < team_count; ++i) {
    const LEAGUE_TABLE_ROW& from = table[i];
    LEAGUE_TABLE_ROW& to = rows[i];
    to.head_to_head = nullptr;
    to.position_history = nullptr;
    if (from.head_to_head && team_count > 1) {
      const size_t size = sizeof(HEAD_TO_HEAD) * static_cast<size_t>(team_count - 1);
      to.head_to_head = static_cast<HEAD_TO_HEAD*>(std::malloc(size));
      if (to.head_to_head) std::memcpy(to.head_to_head, from.head_to_head, size);
      failed = failed || !to.head_to_head;
    }
    if (from.position_history && rounds > 0) {
      to.position_history = static_cast<int8_t*>(std::malloc(static_cast<size_t>(rounds)));
      if (to.position_history) std::memcpy(to.position_history, from.position_history, static_cast<size_t>(rounds));
      failed = failed || !to.position_history;
    }
  }
  if (failed) {
    ERROR_REPORT();
    free_table(rows);
    return nullptr;
  }
  return rows;
}

LEAGUE* LEAGUE::copy(const LEAGUE& source) {
  auto* league = new LEAGUE();
  // The COMP part: the record and the season's numbers; the league's own part field by field.
  league->comp_record = source.comp_record;
  league->stats = source.stats;
  league->next_stages = source.next_stages;
  league->shares_source = true;
  league->comp_above = source.comp_above;
  league->comp_below = source.comp_below;
  league->venue_stadium_id = source.venue_stadium_id;
  league->prize_pool = source.prize_pool;
  league->stage_count = source.stage_count;
  league->last_stage = source.last_stage;
  league->stage_code = source.stage_code;
  league->meetings = source.meetings;
  league->season = source.season;
  league->scope = source.scope;
  league->stage_index = source.stage_index;
  league->active = source.active;
  league->importance = source.importance;
  league->flags = source.flags;
  league->compare_callback = source.compare_callback;
  league->rounds = source.rounds;
  league->rule_flags = source.rule_flags;
  league->table_selector = source.table_selector;
  league->inactive = source.inactive;
  league->promoted_places = source.promoted_places;
  league->playoff_up_places = source.playoff_up_places;
  league->playoff_down_places = source.playoff_down_places;
  league->relegated_places = source.relegated_places;
  league->win_points = source.win_points;
  league->draw_points = source.draw_points;
  league->fixture_type = source.fixture_type;
  std::memcpy(league->tie_breaks, source.tie_breaks, sizeof league->tie_breaks);
  league->league_flags = source.league_flags;
  league->season_done = source.season_done;
  league->prize_mode = source.prize_mode;
  league->decider_pending = source.decider_pending;
  league->team_count = source.team_count;
  league->table = const_cast<LEAGUE&>(source).copy_table();
  if (source.schedule && source.match_days > 0) {
    const size_t size = sizeof(SCHEDULE_DAY) * static_cast<size_t>(source.match_days);
    league->schedule = static_cast<SCHEDULE_DAY*>(std::malloc(size));
    if (league->schedule) std::memcpy(league->schedule, source.schedule, size);
    league->match_days = league->schedule ? source.match_days : 0;
  }
  if (!league->table) league->team_count = 0;
  return league;
}

// ---- Results ----

int16_t LEAGUE::points_for_result(const CLUB* club, const FIXTURE* fixture) {
  if (!club || !fixture) return 0;
  const bool home = club == fixture->home;
  int own = home ? fixture->home_goals : fixture->away_goals;
  int other = home ? fixture->away_goals : fixture->home_goals;
  if (own != other) return own > other ? win_points : 0;
  int h = 0, a = 0;
  if ((rule_flags & FIXTURE_RULE_EXTRA_TIME) && extra_time_goals(*fixture, &h, &a) && h != a) {
    return (home ? h > a : a > h) ? win_points : 0;
  }
  if ((rule_flags & (FIXTURE_RULE_PENALTIES | FIXTURE_RULE_LONG_SHOOT_OUT)) && penalties_differ(*fixture)) {
    const bool home_won = fixture->home_penalties > fixture->away_penalties;
    return home == home_won ? draw_points : 0;
  }
  return draw_points;
}

void LEAGUE::apply_result(FIXTURE* f, LEAGUE_TABLE_ROW* rows, int count, int set_codes, int16_t* home_points,
                          int16_t* away_points) {
  LEAGUE* authority = league_cast(comp_table_get(comp_id()));
  if (!authority) authority = this;
  LEAGUE_TABLE_ROW *home = nullptr, *away = nullptr;
  for (int i = 0; i < count; ++i) {
    if (rows[i].club && rows[i].club == f->home) home = &rows[i];
    if (rows[i].club && rows[i].club == f->away) away = &rows[i];
  }
  int goals_home = f->home_goals, goals_away = f->away_goals;
  int et_home = 0, et_away = 0;
  const bool has_extra_time = extra_time_goals(*f, &et_home, &et_away);
  const int counted_home = has_extra_time ? et_home : goals_home;
  const int counted_away = has_extra_time ? et_away : goals_away;
  if (home) add_game(home->home, counted_home, counted_away);
  if (away) add_game(away->away, counted_away, counted_home);

  RESULT_KIND home_kind = RESULT_DRAW, away_kind = RESULT_DRAW;
  const auto home_win = [&] { home_kind = RESULT_WIN, away_kind = RESULT_LOSS; };
  const auto away_win = [&] { home_kind = RESULT_LOSS, away_kind = RESULT_WIN; };
  if (goals_home != goals_away) {
    goals_home > goals_away ? home_win() : away_win();
  } else if ((f->rules & FIXTURE_RULE_EXTRA_TIME) && has_extra_time && et_home != et_away) {
    et_home > et_away ? home_win() : away_win();
    if (set_codes) (et_home > et_away ? f->home_outcome : f->away_outcome) = FIXTURE_OUTCOME_EXTRA_TIME;
  } else if ((f->rules & (FIXTURE_RULE_PENALTIES | FIXTURE_RULE_LONG_SHOOT_OUT)) && penalties_differ(*f)) {
    const bool home_won = f->home_penalties > f->away_penalties;
    home_kind = home_won ? RESULT_DRAW : RESULT_LOSS;
    away_kind = home_won ? RESULT_LOSS : RESULT_DRAW;
    const uint8_t code = fixture_penalty_outcome(f->rules);
    if (set_codes) (home_won ? f->home_outcome : f->away_outcome) = code;
  }
  // Anything else, a shoot-out left level included, counts as a draw.
  if (home) add_result(home->home, home_kind, authority->points_for_result(f->home, f));
  if (away) add_result(away->away, away_kind, authority->points_for_result(f->away, f));
  if (home) sum_blocks(*home);
  if (away) sum_blocks(*away);
  if (home_points) *home_points = home ? home->total.points : 0;
  if (away_points) *away_points = away ? away->total.points : 0;

  if (count > 1 && home && away) {
    add_head_to_head(head_to_head_entry(home, f->away, count - 1), goals_home, goals_away, win_points, draw_points);
    add_head_to_head(head_to_head_entry(away, f->home, count - 1), goals_away, goals_home, win_points, draw_points);
  }
}

int LEAGUE::process_fixture(FIXTURE* fixture, MATCH_RECORD* match) {
  if (!fixture) {
    ERROR_REPORT();
    return -1;
  }
  const int stage = static_cast<int8_t>(fixture->stage_index);
  if (stage_index == COMP_MAIN_OBJECT && stage >= 0) {
    if (stage > last_stage || !next_stages || !next_stages[stage]) {
      ERROR_REPORT();
      ERROR_REPORT();
      return 0;
    }
    return next_stages[stage]->process_fixture(fixture, match);
  }
  if (stage != stage_index && stage_index != COMP_FREE_TABLE) return 0;
  int16_t home_points = 0, away_points = 0;
  apply_result(fixture, table, team_count, 1, &home_points, &away_points);
  if (stage_index != COMP_FREE_TABLE && match) {
    if (COMP_STATS* store = comp_stats_of(this)) store->process_match(fixture, match, home_points, away_points);
  }
  return 1;
}

// ---- What screens ask ----

int16_t LEAGUE::participant_count() const { return table ? team_count : 0; }
CLUB* LEAGUE::participant(int16_t index) const {
  return table && index >= 0 && index < team_count ? table[index].club : nullptr;
}
uint8_t LEAGUE::participant_state(int16_t index) const {
  return table && index >= 0 && index < team_count ? table[index].fate : FATE_NONE;
}
bool LEAGUE::participant_positions(int16_t index, int16_t* best, int16_t* worst) const {
  if (!table || index < 0 || index >= team_count) return false;
  *best = table[index].best_position;
  *worst = table[index].worst_position;
  return true;
}

// ---- The venue ----

void league_set_fixture_venue(int32_t venue_rule, FIXTURE* fixture, int32_t venue_stadium_id) {
  if (!fixture) return;
  if (league_services.set_fixture_venue) {
    league_services.set_fixture_venue(venue_rule, fixture, venue_stadium_id);
    return;
  }
  STADIUM* ground = fixture->home ? fixture->home->stadium : nullptr;
  fixture->stadium = ground;
  fixture->stadium_id = ground ? ground->id : -1;
}
