// A league's working file "<name>_<id>.tmp" in the temporary folder, so that a saved game keeps
// its leagues as they stand and a loaded game takes them back without building (and filing) their
// fixtures again. This is the least a loaded game needs until the competitions keep their whole
// working files: the season, the table with every row's figures, fates and position history, the
// head-to-head records, the calendar and the statistics store. A league's other lists (club and
// aggregate entries, stages) are not kept; no class that runs yet has them.
//
// Layout (little-endian): int32 marker (LEAGUE_FILE_MARKER); the season fields below in walk
// order; per row the club id, the bytes of its figures, its position history (rounds bytes) and
// head-to-head records (opponent id and figures, team_count - 1 of them when the tie-breaks use
// them); the calendar (match_days records of 65 bytes); int32 1 and the statistics section when
// the league has a store, else 0.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_stats.h"
#include "code/comp/file_section_io.h"
#include "code/comp/league.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {
constexpr int32_t LEAGUE_FILE_MARKER = 0x4C574631;  // the stand-in layout's mark
constexpr int16_t MOST_ROUNDS = 4 * LEAGUE_MOST_CLUBS;
constexpr int16_t MOST_MATCH_DAYS = 4 * LEAGUE_MOST_CLUBS;

class LEAGUE_FILE_IO : public FILE_SECTION_IO {
 public:
  using FILE_SECTION_IO::FILE_SECTION_IO;
  // A club as its id; on reading, an id of the loaded database (-1 none).
  void club(CLUB*& club) {
    int32_t id = club ? static_cast<int32_t>(club - db_clubs) : -1;
    value(id);
    if (!reading() || !ok()) return;
    if (id < -1 || id >= db_club_count) return fail();
    club = id < 0 ? nullptr : &db_clubs[id];
  }
};

std::string working_file_path(const LEAGUE& league, int flag) {
  std::string name = league.comp_record ? league.comp_record->name : "league";
  for (char& c : name)
    if (c == '/') c = '_';
  name += "_" + std::to_string(flag ? league.comp_id() : league.season) + ".tmp";
  return utils_make_path("KZ3_TEMP", name.c_str());
}

void walk_row(LEAGUE& league, LEAGUE_FILE_IO& io, LEAGUE_TABLE_ROW& row) {
  io.club(row.club);
  io.value(row.position);
  io.value(row.total);
  io.value(row.home);
  io.value(row.away);
  io.value(row.fate);
  io.value(row.reserve_side);
  io.value(row.best_position);
  io.value(row.worst_position);
  if (row.position_history) io.bytes(row.position_history, static_cast<size_t>(league.rounds));
  for (int i = 0; row.head_to_head && i < league.team_count - 1 && io.ok(); ++i) {
    HEAD_TO_HEAD& h = row.head_to_head[i];
    io.club(h.opponent);
    io.value(h.played);
    io.value(h.won);
    io.value(h.drawn);
    io.value(h.lost);
    io.value(h.goals_for);
    io.value(h.goals_against);
    io.value(h.points);
  }
}

// The table: read back into rows made as the season's own (with their history and head-to-head
// room), each club of the loaded database and none twice.
void walk_table(LEAGUE& league, LEAGUE_FILE_IO& io) {
  if (io.reading()) {
    const int16_t count = league.team_count;
    league.free_table();  // which forgets the count
    league.team_count = count;
    league.table = league.allocate_table(league.team_count);
    if (!league.table) return io.fail();
    for (int i = 0; i < league.team_count; ++i) league.set_table_row(i, nullptr, 0);
  }
  for (int i = 0; league.table && i < league.team_count && io.ok(); ++i) walk_row(league, io, league.table[i]);
  if (!io.reading() || !io.ok()) return;
  for (int i = 0; i < league.team_count; ++i)
    for (int j = 0; j < i; ++j)
      if (!league.table[i].club || league.table[i].club == league.table[j].club) return io.fail();
}

void walk_calendar(LEAGUE& league, LEAGUE_FILE_IO& io) {
  if (io.reading()) {
    std::free(league.schedule);
    league.schedule = nullptr;
    if (league.match_days > 0) {
      league.schedule = static_cast<SCHEDULE_DAY*>(std::calloc(static_cast<size_t>(league.match_days), sizeof(SCHEDULE_DAY)));
      if (!league.schedule) return io.fail();
    }
  }
  if (league.schedule) io.bytes(league.schedule, sizeof(SCHEDULE_DAY) * static_cast<size_t>(league.match_days));
}

// The fields, the table and the calendar; then whether the statistics section follows.
void walk(LEAGUE& league, LEAGUE_FILE_IO& io, int32_t& has_stats) {
  io.value(league.season);
  io.value(league.team_count);
  io.value(league.rounds);
  io.value(league.match_days);
  io.value(league.prize_pool);
  io.value(league.active);
  io.value(league.placings_done);
  io.value(league.inactive);
  io.value(league.season_done);
  io.value(league.last_day);
  io.value(league.qualify_date);
  io.value(league.decider_pending);
  io.value(league.calendar_start_day);
  io.value(league.calendar_start_year);
  io.value(league.fixture_tag);
  if (!io.ok()) return;
  if (io.reading() && (league.team_count < 0 || league.team_count > LEAGUE_MOST_CLUBS || league.rounds < -1 ||
                       league.rounds > MOST_ROUNDS || league.match_days < 0 || league.match_days > MOST_MATCH_DAYS))
    return io.fail();
  walk_table(league, io);
  walk_calendar(league, io);
  io.value(has_stats);
  if (io.reading() && has_stats && !league.stats) io.fail();
}
}  // namespace

void LEAGUE::save_to_disk(int flag) {
  const std::string path = working_file_path(*this, flag);
  std::snprintf(file_name, sizeof file_name, "%s", path.c_str());
  std::FILE* file = std::fopen(path.c_str(), "wb");
  bool written = file != nullptr;
  if (file) {
    LEAGUE_FILE_IO io(file, false);
    int32_t marker = LEAGUE_FILE_MARKER;
    io.value(marker);
    int32_t has_stats = stats ? 1 : 0;
    walk(*this, io, has_stats);
    written = io.ok() && (!stats || stats->save(file)) && std::fflush(file) == 0;
    written = std::fclose(file) == 0 && written;
  }
  if (!written) {
    ERROR_REPORT();
    comp_working_file_failed();
  }
}

int LEAGUE::load_from_disk(int flag) {
  const std::string path = working_file_path(*this, flag);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return 0;
  LEAGUE_FILE_IO io(file, true);
  int32_t marker = 0;
  io.value(marker);
  if (marker != LEAGUE_FILE_MARKER) io.fail();
  int32_t has_stats = 0;
  if (io.ok()) walk(*this, io, has_stats);
  const bool read = io.ok() && (!has_stats || stats->load(file));
  std::fclose(file);
  if (read) return 1;
  // A damaged file: the league starts its season afresh.
  ERROR_REPORT();
  free_table();
  team_count = 0;
  return 0;
}
