// What Croatia's three leagues share: their thirty match days from July to May, and the deciders
// after the last of them. Two clubs next to each other in the final table and level on points
// (neither relegated) play a two-legged decider for the higher place; every decider of a league
// is one tie of one knock-out stage, and the table counts once they are all played.
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/cup.h"
#include "code/comp/fixture.h"
#include "code/comp/nations/croatia/croatia.h"
#include "code/comp/nations/nation_calendar.h"
#include "framework/message_box.h"

namespace {
constexpr int LEAGUE_CALENDAR_LINE = 280;
constexpr int16_t DECIDER_CODE = 160;
constexpr uint8_t DECIDER_IMPORTANCE = 20;

constexpr uint8_t A = NATION_AFTERNOON, E = NATION_EVENING;
constexpr int8_t MON = NATION_MONDAY, TUE = NATION_TUESDAY, SAT = NATION_SATURDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };

// Saturdays in the afternoon, Tuesdays in the evening. The row of 29 February is 1 March in a
// common year, and the Tuesday nearest to it.
constexpr NATION_DAY LEAGUE_DAYS[] = {
    nation_day(24, JUL, SAT, A), nation_day(31, JUL, SAT, A), nation_day(28, AUG, SAT, A), nation_day(7, SEP, TUE, E),
    nation_day(11, SEP, SAT, A), nation_day(18, SEP, SAT, A), nation_day(25, SEP, SAT, A), nation_day(2, OCT, SAT, A),
    nation_day(12, OCT, TUE, E), nation_day(16, OCT, SAT, A), nation_day(23, OCT, SAT, A), nation_day(30, OCT, SAT, A),
    nation_day(6, NOV, SAT, A),  nation_day(20, NOV, SAT, A), nation_day(27, NOV, SAT, A), nation_day(4, DEC, SAT, A),
    nation_day(11, DEC, SAT, A), nation_day(19, FEB, SAT, A), nation_day(29, FEB, TUE, E), nation_day(26, FEB, SAT, A),
    nation_day(4, MAR, SAT, A),  nation_day(11, MAR, SAT, A), nation_day(18, MAR, SAT, A), nation_day(25, MAR, SAT, A),
    nation_day(1, APR, SAT, A),  nation_day(8, APR, SAT, A),  nation_day(15, APR, SAT, A), nation_day(22, APR, SAT, A),
    nation_day(29, APR, SAT, A), nation_day(6, MAY, SAT, A),
};

// The deciders: the pairs in their listed order, the higher-placed club at home first; the second
// leg goes to extra time and penalties. The counts are the season's.
constexpr uint16_t LISTED = CUP_RULE_FIXED_PAIRING;
constexpr uint16_t SETTLED = 0x3;
constexpr uint8_t DECIDER_TYPE = 5;
constexpr NATION_CUP_ROUND DECIDER_ROUND = {
    DECIDER_CODE, 7, MAY, MON, 13, MAY, SAT, A, 0, {LISTED, SETTLED, 0}, DECIDER_TYPE, 0, 0, 0, 0, 0, 2, 4, 0, 0, 0};
}  // namespace

NATION_LEAGUE_PROFILE cro_league_profile(const char* source, const NATION_LEAGUE_LINES& lines, int32_t prize_step,
                                         int32_t paid, const int32_t* above, const int32_t* below) {
  return {
      .source = source,
      .lines = lines,
      .team_count = 16,
      .prize_step = prize_step,
      .tv = {0, paid, paid},  // every club, every season, when the clubs are picked
      .promoted = 0,
      .playoff_places = 0,
      .relegated = 2,
      .ruling_body = 33,
      .comp_flags = 0x2,
      .ground_capacity = -1,
      .ground_seats = -1,
      .above = above,
      .below = below,
      .below_with_extra_leagues_only = false,
      .playoff_positions = {},
      .stage_codes_from = 3,
      .tie_breaks = {TIE_HEAD_TO_HEAD, TIE_GOAL_DIFFERENCE, TIE_GOALS, 0},
      .league_flags = LEAGUE_CHAMPION | LEAGUE_PROMOTION | LEAGUE_ROUNDS_IN_ORDER,
      .subs_named = 7,
      .subs_used = 3,
      .stage_count = 0,
  };
}

int CRO_DIVISION::setup_season_rules() {
  // A new season has no deciders' stage yet (the last season's is deleted by now).
  std::free(next_stages);
  next_stages = nullptr;
  stage_count = 0;
  last_stage = -1;
  decider_count = 0;
  const int result = NATION_LEAGUE::setup_season_rules();
  decider_pending = 1;
  // The framework's closing of the season waits for the decider check.
  placings_done = 1;
  return result;
}

void* CRO_DIVISION::build_calendar(int mode, int16_t* row_count, int16_t* code, int8_t* is_league) {
  *row_count = 0;
  if (code) *code = 0;
  if (mode == COMP_MAIN_OBJECT) {
    if (is_league) *is_league = 1;
    return nation_schedule(*this, {nation_days(LEAGUE_DAYS)}, row_count, profile().source, LEAGUE_CALENDAR_LINE);
  }
  if (mode != DECIDER_STAGE) return nullptr;
  if (is_league) *is_league = 0;
  if (code) *code = DECIDER_CODE;
  NATION_CUP_ROUND round = DECIDER_ROUND;
  round.teams = round.entrants = static_cast<int16_t>(2 * decider_count);
  round.ties = decider_count;
  CUP_ROUND* rows = nation_cup_rows(&round, 1, season, profile().source, LEAGUE_CALENDAR_LINE);
  if (rows) *row_count = 1;
  return rows;
}

// ---- The decider check ----

bool CRO_DIVISION::decider_pair(int i) const {
  if (!table || i < 0 || i + 1 >= team_count || !table[i].club || !table[i + 1].club) return false;
  return table[i].total.points == table[i + 1].total.points && table[i].fate != FATE_RELEGATED &&
         table[i + 1].fate != FATE_RELEGATED;
}

bool CRO_DIVISION::process_day(const DATE& date, int flag) {
  const bool result = NATION_LEAGUE::process_day(date, flag);
  if (!season_done || stage_count != 0 || !flag || !decider_pending || !table) return result;
  placings_done = 0;
  bool level = false;
  for (int i = 0; i + 1 < team_count && !level; ++i) level = decider_pair(i);
  if (!level) {
    settle_table();
    return result;
  }
  stage_count = 1;
  std::free(next_stages);
  next_stages = static_cast<COMP**>(std::calloc(1, sizeof(COMP*)));
  next_stage();
  return result;
}

void CRO_DIVISION::settle_table() {
  decider_pending = 0;
  season_done = 0;
  qualify_by_table();
  // Settled again with the decider check done: the prize money is paid now.
  is_finished(0, 0);
}

int CRO_DIVISION::list_deciders(CLUB** clubs) {
  int pairs = 0;
  for (int i = 0; i + 1 < team_count; ++i) {
    LEAGUE_TABLE_ROW& row = table[i];
    if (decider_pair(i) && pairs < MOST_DECIDERS) {
      LEAGUE_TABLE_ROW& next = table[i + 1];
      clubs[2 * pairs] = row.club;
      clubs[2 * pairs + 1] = next.club;
      row.worst_position = static_cast<int8_t>(i + 2);
      next.best_position = static_cast<int8_t>(i + 1);
      row.fate = next.fate = FATE_PROMOTION_PLAY_OFF;
      ++pairs;
      ++i;
    } else if (i > 0 && table[i - 1].club && row.club && table[i - 1].total.points == row.total.points) {
      // Level with the row above but not paired (a third level club): its place is its own.
      row.best_position = row.worst_position = static_cast<int8_t>(i + 1);
    }
  }
  return pairs;
}

void CRO_DIVISION::next_stage() {
  if (last_stage >= stage_count - 1 || !next_stages) return fail(profile().lines.no_stage);
  CLUB* clubs[2 * MOST_DECIDERS] = {};
  decider_count = static_cast<uint8_t>(list_deciders(clubs));
  if (decider_count == 0) {
    stage_count = 0;
    last_stage = -1;
    settle_table();
    return;
  }
  last_stage = DECIDER_STAGE;
  if (!build_knock_out_stage(
          {DECIDER_STAGE, clubs, nullptr, 2 * decider_count, true, false, DECIDER_IMPORTANCE, profile().lines.stage})) {
    // Without the stage the table counts as it stands.
    last_stage = -1;
    stage_count = 0;
    for (int i = 0; i < team_count; ++i)
      if (table[i].fate == FATE_PROMOTION_PLAY_OFF) table[i].fate = FATE_NONE;
    settle_table();
    return;
  }
  // Later sorts keep the order the deciders set.
  tie_breaks[0] = TIE_KEEP_ORDER;
}

// ---- Decider results ----

int CRO_DIVISION::record_fate(CLUB* club, uint8_t fate, int stage, uint8_t* scope_out, FIXTURE* fixture,
                              MATCH_RECORD* extra) {
  if (stage == COMP_MAIN_OBJECT) return LEAGUE::record_fate(club, fate, stage, scope_out, fixture, extra);
  if (stage != DECIDER_STAGE || fate != CUP_FATE_WINNER || !table) return -1;
  const int i = static_cast<int>(find_row(club) - table);
  if (!find_row(club)) return -1;
  const auto other_side = [&](int row) {
    const CLUB* other = row >= 0 && row < team_count ? table[row].club : nullptr;
    return fixture && other && other != club && (other == fixture->home || other == fixture->away);
  };
  int upper = -1;
  if (other_side(i - 1)) {
    std::swap(table[i - 1], table[i]);
    upper = i - 1;
  } else if (other_side(i + 1)) {
    upper = i;
  }
  if (upper >= 0) {
    for (int r : {upper, upper + 1}) {
      table[r].position = static_cast<int8_t>(r);
      table[r].fate = FATE_NONE;
    }
  }
  for (int r = 0; r < team_count; ++r)
    if (table[r].fate == FATE_PROMOTION_PLAY_OFF) return -1;
  settle_table();
  return -1;
}

int CRO_DIVISION::fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) {
  return LEAGUE::fate_text(item, long_form, out);
}

void CRO_DIVISION::set_club_stage(CLUB* club, int stage, int16_t code1, int16_t code2, int16_t code3) {
  LEAGUE::set_club_stage(club, stage, code1, code2, code3);
}

// ---- The working file: the decider count ----

int CRO_DIVISION::extra_size() const { return 1; }

void CRO_DIVISION::save_extra(std::FILE* file) { std::fwrite(&decider_count, 1, 1, file); }

int CRO_DIVISION::load_extra(std::FILE* file) {
  uint8_t count = 0;
  if (std::fread(&count, 1, 1, file) != 1 || count > MOST_DECIDERS) {
    ERROR_REPORT();
    return 0;
  }
  decider_count = count;
  return 1;
}
