// A knockout stage inside another competition: built from the clubs that reached it, its tree of
// ties linked in order, and its block in its owner's working file.
#include "code/comp/cup_stage.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_working_file.h"
#include "code/comp/cup_file_parts.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {
constexpr int16_t NONE = -1;

// The first tie from `start` on (wrapping) whose side (home or away) has no feeder, or -1.
int first_free_feeder(const CUP_TIE* ties, int count, int start, bool home) {
  for (int step = 0; step < count; ++step) {
    const int t = (start + step) % count;
    if ((home ? ties[t].home_feeder : ties[t].away_feeder) == NONE) return t;
  }
  return -1;
}
}  // namespace

CUP_STAGE::CUP_STAGE(COMP* owner, const CUP_STAGE_SETUP& setup, CLUB* const* clubs, const CUP_ROUND* rows,
                     const int8_t* seeds) {
  follow_owner(owner);
  season = setup.season;
  scope = setup.scope;
  stage_index = setup.stage_index;
  importance = setup.importance;
  stage_code = setup.stage_code;
  prize_pool = setup.prize_pool;
  stage_count = last_stage = -1;
  kind = COMP_KIND_CUP;
  finished = 0;
  round_to_arrange = round_to_draw = 0;
  meetings = setup.round_count;
  if (meetings > 0 && rows) {
    rounds = static_cast<CUP_ROUND*>(std::malloc(sizeof(CUP_ROUND) * static_cast<size_t>(meetings)));
    if (rounds) std::memcpy(rounds, rows, sizeof(CUP_ROUND) * static_cast<size_t>(meetings));
  }
  team_count = setup.team_count;
  entries = team_count > 0 ? static_cast<CUP_ENTRY*>(std::calloc(static_cast<size_t>(team_count), sizeof(CUP_ENTRY))) : nullptr;
  if (!rounds || !entries) {
    ERROR_REPORT();
    return;
  }
  for (int j = 0; j < team_count; ++j) {
    const int8_t seed = seeds ? seeds[j] : setup.seeds_by_order ? static_cast<int8_t>(j) : 0;
    entries[j] = CUP_ENTRY{clubs ? clubs[j] : nullptr, seed, CUP_FATE_IN};
  }
  const int tree = setup.seeded_tree ? map_fixture_tree() : CUP::map_fixture_tree();
  if (tree != 1) ERROR_REPORT();
}

CUP_STAGE::CUP_STAGE(int16_t teams, int16_t round_count, const int16_t* tie_counts) {
  stage_count = last_stage = -1;
  team_count = teams;
  meetings = round_count;
  entries = teams > 0 ? static_cast<CUP_ENTRY*>(std::calloc(static_cast<size_t>(teams), sizeof(CUP_ENTRY))) : nullptr;
  rounds = round_count > 0 ? static_cast<CUP_ROUND*>(std::calloc(static_cast<size_t>(round_count), sizeof(CUP_ROUND))) : nullptr;
  ties = round_count > 0 ? static_cast<CUP_TIE**>(std::calloc(static_cast<size_t>(round_count), sizeof(CUP_TIE*))) : nullptr;
  if ((teams > 0 && !entries) || (round_count > 0 && (!rounds || !ties))) {
    ERROR_REPORT();
    return;
  }
  for (int r = 0; r < round_count; ++r) {
    const int count = tie_counts[r];
    rounds[r].tie_count = tie_counts[r];
    ties[r] = static_cast<CUP_TIE*>(std::calloc(static_cast<size_t>(count > 0 ? count : 1), sizeof(CUP_TIE)));
    if (!ties[r]) {
      ERROR_REPORT();
      return;
    }
  }
}

CUP_STAGE::~CUP_STAGE() { free_season(); }

int CUP_STAGE::map_fixture_tree() {
  if (!allocate_ties(true)) return -1;
  if (!active) return 1;
  if (rounds[0].tie_count == 0) {
    finished = 1;
    return 1;
  }
  const int n = has_third_place() ? meetings - 1 : meetings;
  for (int k = 0; k + 1 < n; ++k)
    if (!link_in_order(k, n)) return -1;
  for (int k = 0; k < n; ++k)
    if (!place_in_order(k)) return -1;
  store_placing_codes(n);
  return 1;
}

// Winners go on in tie order: tie t to tie t/2 of a fixed pairing (else a random tie), the first
// free home side from there, else the first free away side; a full round sends them a round on.
bool CUP_STAGE::link_in_order(int k, int n) {
  const int count = rounds[k].tie_count, next_count = rounds[k + 1].tie_count;
  CUP_TIE* next = ties[k + 1];
  for (int t = 0; t < count; ++t) {
    CUP_TIE& tie = ties[k][t];
    int target = -1;
    bool home = true;
    if (next_count > 0) {
      const int start = (rounds[k + 1].rules[0] & CUP_RULE_FIXED_PAIRING) ? (t / 2 < next_count ? t / 2 : next_count - 1)
                                                                         : utils_random(next_count);
      target = first_free_feeder(next, next_count, start, true);
      if (target < 0) {
        home = false;
        target = first_free_feeder(next, next_count, start, false);
      }
    }
    if (target >= 0) {
      cup_set_feeder(next[target], home, static_cast<int16_t>(t), static_cast<int16_t>(k));
      tie.next_tie = static_cast<int16_t>(target);
      tie.next_side = home ? 1 : 0;
      tie.next_round = static_cast<int16_t>(k + 1);
      continue;
    }
    if (k + 2 >= n || rounds[k + 2].tie_count < 1 || !skip_a_round(tie, t, k, n)) {
      ERROR_REPORT();
      return false;
    }
  }
  return true;
}

// Entering team j starts at tie j/2: its home side when free, else its away side; a full tie
// gets the fixed-venue swap and the next tie is tried.
bool CUP_STAGE::place_in_order(int k) {
  const CUP_ROUND& row = rounds[k];
  const int count = row.tie_count;
  CUP_TIE* round = ties[k];
  const auto side_free = [](int16_t team, int16_t feeder) { return team == CUP_SIDE_OPEN && feeder == NONE; };
  for (int j = 0; j < row.entering_count; ++j) {
    const auto entry = static_cast<int16_t>(row.first_entering + j);
    bool placed = false;
    for (int step = 0; step < count && !placed; ++step) {
      CUP_TIE& tie = round[(j / 2 + step) % count];
      if (side_free(tie.home, tie.home_feeder)) tie.home = entry;
      else if (side_free(tie.away, tie.away_feeder)) tie.away = entry;
      else swap_for_venue(tie);
      placed = tie.home == entry || tie.away == entry;
    }
    if (!placed) {
      ERROR_REPORT();
      return false;
    }
  }
  return true;
}

CUP_STAGE* cup_stage_read_block(WORKING_FILE_IO& io) {
  int16_t teams = 0, round_count = 0;
  io.count(teams, 0, WORKING_FILE_MOST_TEAMS);
  io.count(round_count, 0, WORKING_FILE_MOST_CUP_ROUNDS);
  if (!io.ok()) return nullptr;
  std::vector<int16_t> tie_counts(static_cast<size_t>(round_count));
  for (int16_t& count : tie_counts) io.count(count, 0, WORKING_FILE_MOST_TEAMS);
  if (!io.ok()) return nullptr;
  return new CUP_STAGE(teams, round_count, tie_counts.data());
}

void cup_stage_write_block(const CUP& stage, WORKING_FILE_IO& io) {
  int16_t teams = stage.entries ? stage.team_count : 0;
  int16_t round_count = stage.rounds && stage.ties ? stage.meetings : 0;
  io.value(teams);
  io.value(round_count);
  for (int r = 0; r < round_count; ++r) {
    int16_t count = stage.rounds[r].tie_count;
    io.value(count);
  }
}

void cup_stage_section(CUP& stage, WORKING_FILE_IO& io, int index) {
  const int16_t block_teams = stage.team_count, block_rounds = stage.meetings;
  std::vector<int16_t> block_ties;
  for (int r = 0; io.reading() && r < stage.meetings; ++r) block_ties.push_back(stage.rounds ? stage.rounds[r].tie_count : 0);
  cup_file_clear(stage, io);
  io.value(stage.prize_pool);
  io.value(stage.importance);
  io.value(stage.subs_named);
  io.value(stage.subs_used);
  io.value(stage.finished);
  cup_file_counts(stage, io);
  io.value(stage.stage_index);
  io.value(stage.scope);
  io.value(stage.stage_code);
  io.comp_id(stage.comp_above);
  io.comp_id(stage.comp_below);
  io.owner_record(stage.comp_record);
  if (io.reading() && io.ok() && (stage.stage_index != index || stage.team_count != block_teams || stage.meetings != block_rounds))
    return io.fail();
  cup_file_tree(stage, io);
  for (int r = 0; io.reading() && io.ok() && r < stage.meetings; ++r)
    if (stage.rounds[r].tie_count != block_ties[static_cast<size_t>(r)]) io.fail();
}
