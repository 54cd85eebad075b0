// A cup's working file (layout, little-endian; R rounds, T entries):
//   80 the file name; int32 1 and the statistics section, or 0; the class's own data;
//   int32 prize_pool, uint8 flags, uint8 importance, uint8 reserved_flag, int32 placings_done,
//   int32 venue_stadium_id, uint8 subs_named, uint8 subs_used, int32 active, uint8 finished,
//   int16 R, int16 T, int16 season, int8 next round to arrange, int8 next round to draw,
//   uint8 scope, int16 stage_code, int32 comp_above, int32 comp_below; int32 aggregate flag,
//   int16 aggregate count, the 19-byte aggregate entries; int32 competition id; R rounds of 104
//   bytes, T entries of 6 (club id, seed, fate), each round's ties of 53 bytes; int32 stage_count,
//   int32 last_stage, int8 stage_index and a block per stage; int16 club_entry_capacity,
//   int16 club_entry_count and the 6-byte club entries.
// A cup stage's section repeats the counts, the record and the tree (cup_stage.cpp).
#include <cstdlib>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_working_file.h"
#include "code/comp/cup.h"
#include "code/comp/cup_file_parts.h"

namespace {
// What a round count or team count is on either side of the file.
int16_t stored_rounds(const CUP& cup, const WORKING_FILE_IO& io) {
  return io.reading() || (cup.rounds && cup.ties) ? cup.meetings : 0;
}
int16_t stored_teams(const CUP& cup, const WORKING_FILE_IO& io) {
  return io.reading() || cup.entries ? cup.team_count : 0;
}

bool rows_valid(const CUP& cup) {
  for (int r = 0; r < cup.meetings; ++r) {
    const CUP_ROUND& row = cup.rounds[r];
    if (row.tie_count < 0 || row.tie_count > WORKING_FILE_MOST_TEAMS || row.first_entering < 0 ||
        row.entering_count < 0 || row.first_entering + row.entering_count > cup.team_count)
      return false;
  }
  return true;
}

// A link to a tie (-1 round: none) names a tie that exists.
bool link_valid(const CUP& cup, int round, int tie) {
  return round == -1 || (round >= 0 && round < cup.meetings && tie >= 0 && tie < cup.rounds[round].tie_count);
}

bool ties_valid(const CUP& cup) {
  const auto side_valid = [&](int side) { return side >= CUP_SIDE_OPEN && side < cup.team_count; };
  for (int r = 0; r < cup.meetings; ++r)
    for (int t = 0; t < cup.rounds[r].tie_count; ++t) {
      const CUP_TIE& tie = cup.ties[r][t];
      if (!side_valid(tie.home) || !side_valid(tie.away) || !link_valid(cup, tie.next_round, tie.next_tie) ||
          !link_valid(cup, tie.home_feeder_round, tie.home_feeder) ||
          !link_valid(cup, tie.away_feeder_round, tie.away_feeder))
        return false;
    }
  return true;
}

void walk_entries(CUP& cup, WORKING_FILE_IO& io) {
  const int16_t count = stored_teams(cup, io);
  if (io.reading() && count > 0 && !io.allocate(cup.entries, count, sizeof(CUP_ENTRY_RECORD))) return;
  for (int i = 0; i < count && io.ok(); ++i) {
    io.club(cup.entries[i].club);
    io.value(cup.entries[i].seed);
    io.value(cup.entries[i].fate);
  }
}

void walk_ties(CUP& cup, WORKING_FILE_IO& io) {
  if (io.reading() && !io.allocate(cup.ties, cup.meetings, 0)) return;
  for (int r = 0; r < cup.meetings && io.ok(); ++r) {
    const int count = cup.rounds[r].tie_count;
    if (io.reading() && !io.allocate(cup.ties[r], count)) return;
    io.bytes(cup.ties[r], sizeof(CUP_TIE) * static_cast<size_t>(count));
  }
  if (io.reading() && io.ok() && !ties_valid(cup)) io.fail();
}

void walk_cup(COMP& object, WORKING_FILE_IO& io) {
  auto& cup = static_cast<CUP&>(object);
  cup_file_clear(cup, io);
  comp_file_head(cup, io);
  io.value(cup.prize_pool);
  comp_file_match_terms(cup, io);
  io.old_flag(cup.active);
  io.value(cup.finished);
  cup_file_counts(cup, io);
  io.value(cup.scope);
  io.value(cup.stage_code);
  io.comp_id(cup.comp_above);
  io.comp_id(cup.comp_below);
  comp_file_aggregates(cup, io);
  io.owner_record(cup.comp_record);
  cup_file_tree(cup, io);
  comp_file_stages(cup, io);
  comp_file_club_entries(cup, io);
}

// The check pass's object: frees what the walk made.
class SCRATCH_CUP : public CUP {
 public:
  ~SCRATCH_CUP() override { free_season(); }
};
}  // namespace

void cup_file_clear(CUP& cup, WORKING_FILE_IO& io) {
  if (!io.reading()) return;
  cup.free_season();
  cup.meetings = cup.team_count = 0;
  cup.free_entry_lists();
  cup.free_stages();
}

void cup_file_counts(CUP& cup, WORKING_FILE_IO& io) {
  int16_t rounds = stored_rounds(cup, io), teams = stored_teams(cup, io);
  io.count(rounds, 0, WORKING_FILE_MOST_CUP_ROUNDS);
  io.count(teams, 0, WORKING_FILE_MOST_TEAMS);
  if (io.reading()) {
    cup.meetings = rounds;
    cup.team_count = teams;
  }
  io.value(cup.season);
  io.count(cup.round_to_arrange, 0, rounds);
  io.count(cup.round_to_draw, 0, rounds);
}

void cup_file_tree(CUP& cup, WORKING_FILE_IO& io) {
  const int16_t rounds = stored_rounds(cup, io);
  if (!io.ok()) return;
  if (io.reading() && rounds > 0 && !io.allocate(cup.rounds, rounds)) return;
  if (rounds > 0) io.bytes(cup.rounds, sizeof(CUP_ROUND) * static_cast<size_t>(rounds));
  if (io.reading() && io.ok() && !rows_valid(cup)) return io.fail();
  walk_entries(cup, io);
  if (rounds > 0 && io.ok()) walk_ties(cup, io);
}

void CUP::save_to_disk(int flag) { comp_save_working_file(*this, flag, walk_cup); }

int CUP::load_from_disk(int flag) {
  SCRATCH_CUP scratch;
  return comp_load_working_file(*this, scratch, flag, walk_cup, "cup working file");
}
