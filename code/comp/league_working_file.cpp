// A league's working file (layout, little-endian; T team_count, D match_days):
//   80 the file name; int32 1 and the statistics section, or 0; the class's own data;
//   int16 ground_min_capacity, int16 ground_min_seats, uint8 prize_mode, int32 prize_pool,
//   int32 season_done, DATE last_day (8), int16 rounds, uint8 flags, uint8 importance,
//   uint8 reserved_flag, int32 placings_done, int32 venue_stadium_id, uint8 subs_named,
//   uint8 subs_used, int16 calendar_start_day, int16 calendar_start_year, int32 active,
//   uint8 inactive; the rules (league_file_rules); int32 decider_pending; D calendar rows of 65
//   bytes; int32 aggregate flag, int16 aggregate count, the 19-byte aggregate entries; with T > 0
//   the T table rows of 59 bytes (club id in place of the club, the two array links written as 0),
//   int32 head-to-head flag and T - 1 records of 14 bytes per row, int32 history flag and
//   `rounds` bytes per row; int32 stage_count, int32 last_stage, int8 stage_index and a block per
//   stage; int16 club_entry_capacity, int16 club_entry_count and the 6-byte club entries.
// A league stage's section repeats the season's fields, the rules, the calendar, the aggregates
// and the table (league_stage.cpp).
#include <cstdlib>
#include <cstring>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_working_file.h"
#include "code/comp/league.h"
#include "code/comp/league_file_parts.h"
#include "code/database/db_world_records.h"

namespace {
#pragma pack(push, 1)
struct ROW_RECORD {
  int32_t club_id;
  int8_t position;
  uint32_t head_to_head;  // written as 0
  uint32_t position_history;  // written as 0
  TABLE_BLOCK total;
  TABLE_BLOCK home;
  TABLE_BLOCK away;
  uint8_t fate;
  uint8_t reserve_side;
  int8_t best_position;
  int8_t worst_position;
};
static_assert(sizeof(ROW_RECORD) == 59, "a table row is stored as 59 bytes");

struct HEAD_TO_HEAD_RECORD {
  int32_t opponent_id;
  int8_t played;
  int8_t won;
  int8_t drawn;
  int8_t lost;
  int16_t goals_for;
  int16_t goals_against;
  int16_t points;
};
static_assert(sizeof(HEAD_TO_HEAD_RECORD) == 14, "a head-to-head record is stored as 14 bytes");
#pragma pack(pop)

constexpr int16_t MOST_MEETINGS = 16;

void walk_row(LEAGUE_TABLE_ROW& row, WORKING_FILE_IO& io) {
  io.club(row.club);
  ROW_RECORD r{};
  r.position = row.position;
  r.total = row.total;
  r.home = row.home;
  r.away = row.away;
  r.fate = row.fate;
  r.reserve_side = row.reserve_side;
  r.best_position = row.best_position;
  r.worst_position = row.worst_position;
  io.bytes(reinterpret_cast<uint8_t*>(&r) + sizeof r.club_id, sizeof r - sizeof r.club_id);
  if (!io.reading() || !io.ok()) return;
  row.position = r.position;
  row.total = r.total;
  row.home = r.home;
  row.away = r.away;
  row.fate = r.fate;
  row.reserve_side = r.reserve_side;
  row.best_position = r.best_position;
  row.worst_position = r.worst_position;
}

void walk_head_to_head(HEAD_TO_HEAD& h, WORKING_FILE_IO& io) {
  io.club(h.opponent);
  HEAD_TO_HEAD_RECORD r{0, h.played, h.won, h.drawn, h.lost, h.goals_for, h.goals_against, h.points};
  io.bytes(reinterpret_cast<uint8_t*>(&r) + sizeof r.opponent_id, sizeof r - sizeof r.opponent_id);
  h = HEAD_TO_HEAD{h.opponent, r.played, r.won, r.drawn, r.lost, r.goals_for, r.goals_against, r.points};
}

// Reading: every row gets an array of `count` elements.
template <class T>
bool allocate_per_row(LEAGUE& league, T* LEAGUE_TABLE_ROW::*array, int count) {
  for (int i = 0; i < league.team_count; ++i) {
    league.table[i].*array = static_cast<T*>(std::calloc(static_cast<size_t>(count), sizeof(T)));
    if (!(league.table[i].*array)) return false;
  }
  return true;
}

template <class T>
bool any_row_has(const LEAGUE& league, T* LEAGUE_TABLE_ROW::*array) {
  for (int i = 0; league.table && i < league.team_count; ++i)
    if (league.table[i].*array) return true;
  return false;
}

void walk_head_to_heads(LEAGUE& league, WORKING_FILE_IO& io) {
  const int count = league.team_count - 1;
  int32_t present = count > 0 && any_row_has(league, &LEAGUE_TABLE_ROW::head_to_head) ? 1 : 0;
  io.count(present, 0, 1);
  if (!io.ok() || !present) return;
  if (io.reading() && (count < 1 || !io.fits(static_cast<int64_t>(league.team_count) * count, sizeof(HEAD_TO_HEAD_RECORD)) ||
                       !allocate_per_row(league, &LEAGUE_TABLE_ROW::head_to_head, count)))
    return io.fail();
  for (int i = 0; i < league.team_count && io.ok(); ++i)
    for (int k = 0; k < count && io.ok(); ++k) {
      HEAD_TO_HEAD none{};
      walk_head_to_head(league.table[i].head_to_head ? league.table[i].head_to_head[k] : none, io);
    }
}

void walk_histories(LEAGUE& league, WORKING_FILE_IO& io) {
  if (io.reading()) league.complete_rounds();
  int32_t present = league.rounds > 0 && any_row_has(league, &LEAGUE_TABLE_ROW::position_history) ? 1 : 0;
  io.count(present, 0, 1);
  if (!io.ok() || !present) return;
  if (io.reading() && (league.rounds <= 0 || !io.fits(league.team_count, static_cast<size_t>(league.rounds)) ||
                       !allocate_per_row(league, &LEAGUE_TABLE_ROW::position_history, league.rounds)))
    return io.fail();
  for (int i = 0; i < league.team_count && io.ok(); ++i) {
    int8_t* history = league.table[i].position_history;
    for (int k = 0; k < league.rounds && io.ok(); ++k) {
      int8_t none = 0;
      io.value(history ? history[k] : none);
    }
  }
}

// Reading: no club stands in two rows.
bool clubs_distinct(const LEAGUE& league) {
  for (int i = 0; i < league.team_count; ++i)
    for (int j = 0; j < i; ++j)
      if (league.table[i].club && league.table[i].club == league.table[j].club) return false;
  return true;
}

void walk_league(COMP& object, WORKING_FILE_IO& io) {
  auto& league = static_cast<LEAGUE&>(object);
  league_file_clear(league, io);
  comp_file_head(league, io);
  io.value(league.ground_min_capacity);
  io.value(league.ground_min_seats);
  io.value(league.prize_mode);
  io.value(league.prize_pool);
  io.value(league.season_done);
  io.value(league.last_day);
  // The rounds are completed before they are written, as the histories' length.
  if (!io.reading()) league.complete_rounds();
  io.count(league.rounds, -1, WORKING_FILE_MOST_DAYS);
  comp_file_match_terms(league, io);
  io.value(league.calendar_start_day);
  io.value(league.calendar_start_year);
  io.old_flag(league.active);
  io.value(league.inactive);
  league_file_rules(league, io);
  io.value(league.decider_pending);
  league_file_calendar(league, io);
  league_file_table(league, io);
  comp_file_stages(league, io);
  comp_file_club_entries(league, io);
}

// The check pass's object: frees what the walk made.
class SCRATCH_LEAGUE : public LEAGUE {
 public:
  ~SCRATCH_LEAGUE() override {
    free_table();
    std::free(schedule);
  }
};
}  // namespace

void league_file_clear(LEAGUE& league, WORKING_FILE_IO& io) {
  if (!io.reading()) return;
  league.free_table();
  std::free(league.schedule);
  league.schedule = nullptr;
  league.match_days = 0;
  league.free_entry_lists();
  league.free_stages();
}

void league_file_rules(LEAGUE& league, WORKING_FILE_IO& io) {
  io.count(league.meetings, 0, MOST_MEETINGS);
  io.count(league.team_count, 0, WORKING_FILE_MOST_TABLE_ROWS);
  io.value(league.season);
  io.count(league.kind, COMP_KIND_LEAGUE, COMP_KIND_LEAGUE);
  io.value(league.scope);
  io.value(league.stage_code);
  io.owner_record(league.comp_record);
  io.count(league.match_days, 0, WORKING_FILE_MOST_DAYS);
  io.value(league.win_points);
  io.value(league.draw_points);
  io.value(league.fixture_type);
  io.bytes(league.tie_breaks, sizeof league.tie_breaks);
  io.value(league.promoted_places);
  io.value(league.playoff_up_places);
  io.value(league.playoff_down_places);
  io.value(league.relegated_places);
  io.value(league.league_flags);
  io.value(league.fixture_tag);
  io.value(league.rule_flags);
  io.comp_id(league.comp_above);
  io.comp_id(league.comp_below);
}

void league_file_calendar(LEAGUE& league, WORKING_FILE_IO& io) {
  const int days = league.match_days;
  if (io.reading() && days > 0 && !io.allocate(league.schedule, days)) return;
  // A league without calendar rows but with a count writes zeroed rows, so the count stays true.
  for (int i = 0; i < league.match_days && io.ok(); ++i) {
    SCHEDULE_DAY none{};
    io.value(league.schedule ? league.schedule[i] : none);
  }
}

void league_file_table(LEAGUE& league, WORKING_FILE_IO& io) {
  comp_file_aggregates(league, io);
  if (!io.ok() || league.team_count <= 0) return;
  if (io.reading()) {
    if (!io.fits(league.team_count, sizeof(ROW_RECORD))) return;
    league.table = league.allocate_table(league.team_count);
    if (!league.table) return io.fail();
  }
  for (int i = 0; i < league.team_count && io.ok(); ++i) {
    LEAGUE_TABLE_ROW none{};
    walk_row(league.table ? league.table[i] : none, io);
  }
  walk_head_to_heads(league, io);
  walk_histories(league, io);
  if (io.reading() && io.ok() && !clubs_distinct(league)) io.fail();
}

void LEAGUE::save_to_disk(int flag) { comp_save_working_file(*this, flag, walk_league); }

int LEAGUE::load_from_disk(int flag) {
  SCRATCH_LEAGUE scratch;
  return comp_load_working_file(*this, scratch, flag, walk_league, "league working file");
}
