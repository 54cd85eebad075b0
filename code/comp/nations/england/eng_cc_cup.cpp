// The league cup: the 92 Football League clubs in seven rounds. It waits with empty entries until
// the European places of its season are known; then the clubs enter seeded by their division and
// last season's place, the clubs that play in a continental competition last, so that up to 12 of
// them join in the third round.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "code/comp/calendar_rows.h"
#include "code/comp/league_services.h"
#include "code/comp/nations/england/england_clubs.h"
#include "code/comp/nations/england/england_cups.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_league.h"
#include "code/comp/nations/nation_shared.h"
#include "code/database/named_indexes.h"
#include "framework/message_box.h"

namespace {
using namespace named_index;

constexpr int ROUNDS = 7;
constexpr uint8_t A = NATION_AFTERNOON, E = NATION_EVENING;
constexpr int8_t WED = NATION_WEDNESDAY, THU = NATION_THURSDAY, SAT = NATION_SATURDAY, SUN = NATION_SUNDAY,
                 TUE = NATION_TUESDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };
constexpr uint16_t SETTLED = 0x3;                       // extra time and penalties
constexpr uint16_t SEEDED_SETTLED = 0x400 | SETTLED;    // drawn by seeding
constexpr uint16_t UNDRAWN_SETTLED = 0x200 | SETTLED;   // the tree's pairs, not drawn
constexpr uint16_t SEMI_FIRST_LEG = 0x4000 | 0x200;     // away goals only after extra time
constexpr uint16_t SEMI_SECOND_LEG = 0x4000 | SETTLED;
constexpr int32_t HOME = 0, FINAL_VENUE = 4;
constexpr uint8_t CUP_TIE = 4, LATE_TIE = 6;
constexpr int32_t SHARE = -1;  // the winner's share of the pool

// The rounds with no European entrant; rounds 0 to 2 change with their count (rows_for).
constexpr NATION_CUP_ROUND ROWS[ROUNDS] = {
    {10, 23, JUL, SAT, 22, AUG, TUE, E, HOME, {SEEDED_SETTLED, 0, 0}, CUP_TIE, 56, 28, 56, 0, 0, 1, 0, 0, SHARE, 0},
    {20, 23, AUG, WED, 20, SEP, WED, E, HOME, {SEEDED_SETTLED, 0, 0}, CUP_TIE, 64, 32, 36, 56, 0, 1, 0, 0, SHARE, 0},
    {30, 28, SEP, THU, 28, OCT, WED, E, HOME, {SETTLED, 0, 0}, CUP_TIE, 32, 16, 0, 92, 0, 1, 0, 0, SHARE, 0},
    {40, 29, OCT, THU, 11, NOV, WED, E, HOME, {UNDRAWN_SETTLED, 0, 0}, CUP_TIE, 16, 8, 0, 0, 0, 1, 0, 0, SHARE, 0},
    {120, 12, NOV, THU, 2, DEC, WED, E, HOME, {UNDRAWN_SETTLED, 0, 0}, LATE_TIE, 8, 4, 0, 0, 0, 1, 0, 0, SHARE, 0},
    {130, 3, DEC, THU, 27, JAN, WED, E, HOME, {SEMI_FIRST_LEG, SEMI_SECOND_LEG, 0}, LATE_TIE, 4, 2, 0, 0, 0, 2, 21, 0,
     SHARE, 0},
    {150, 18, FEB, THU, 1, APR, SUN, A, FINAL_VENUE, {SETTLED, 0, 0}, LATE_TIE, 2, 1, 0, 0, 0, 1, 0, 0, SHARE, 0},
};

const NATION_CUP_PROFILE LEAGUE_CUP = {
    .source = "eng_cc_cup.cpp",
    .lines = {80, 94, 101, 685, 692, 699, 353, 360, 367},
    .rounds = ROWS,
    .round_count = ROUNDS,
    .calendar_line = 360,
    .prize_pool = 1000000,
    .ruling_body = 9,
    .subs_named = 5,
    .subs_used = 3,
    .importance = 20,
    .waiting_entries = 92,
};

constexpr int ENTRIES = 92;
constexpr int MOST_EUROPEAN = 12;
constexpr int LOAD_LINE = 740;
constexpr int8_t CONTINENTAL_SEED = 120;

void rows_for(NATION_CUP_ROUND* rows, int n) {
  std::copy(ROWS, ROWS + ROUNDS, rows);
  const auto set = [](NATION_CUP_ROUND& row, int teams, int ties, int entrants, int first) {
    row.teams = static_cast<int16_t>(teams);
    row.ties = static_cast<int16_t>(ties);
    row.entrants = static_cast<int16_t>(entrants);
    row.first_entrant = static_cast<int16_t>(first);
  };
  set(rows[0], 2 * n + 56, n + 28, 2 * n + 56, 0);
  set(rows[1], 64 - 2 * n, 32 - n, 36 - 3 * n, 2 * n + 56);
  set(rows[2], 32, 16, n, ENTRIES - n);
}

// A club's seed by its division and last season's place: the better placed the higher, a club
// that came down above those that stayed; 0 for the lower divisions.
int8_t seed_of(const CLUB& club, int32_t division) {
  const bool last_premier = club.last_division == NATION_LEAGUE::record_of(&ENGLISH_PREMIER_DIVISION);
  const bool last_first = club.last_division == NATION_LEAGUE::record_of(&ENGLISH_FIRST_DIVISION);
  const int place = club.last_position;
  if (division == ENGLISH_FIRST_DIVISION) return static_cast<int8_t>(last_premier ? 70 - place : last_first ? 40 - place : 0);
  if (division == ENGLISH_PREMIER_DIVISION)
    return static_cast<int8_t>(last_premier ? 120 - place : last_first ? 100 - place : 0);
  return 0;
}

int8_t level_of(const CLUB* club) {
  if (england_in_division(club, ENGLISH_PREMIER_DIVISION)) return 1;
  return england_in_division(club, ENGLISH_FIRST_DIVISION) ? 2 : 3;
}
}  // namespace

ENG_CC_CUP::ENG_CC_CUP(int16_t season_year, CLUB_COMP* record) : NATION_CUP(LEAGUE_CUP) {
  european_count = 0;
  construct(season_year, record);
}

int ENG_CC_CUP::setup_season_rules() { return cup_rules_pool_1000000(*this); }

void* ENG_CC_CUP::build_calendar(int stage, int16_t* row_count, int16_t* code, int8_t* is_league) {
  NATION_CUP_ROUND rows[ROUNDS];
  rows_for(rows, european_count);
  return fixed_calendar(rows, ROUNDS, stage, row_count, code, is_league);
}

int ENG_CC_CUP::enter_clubs() {
  free_season();
  team_count = ENTRIES;
  european_count = 0;
  entries = static_cast<CUP_ENTRY*>(std::calloc(ENTRIES, sizeof(CUP_ENTRY)));
  if (!entries) return -1;
  int count = 0;
  int european = 0;
  const auto add = [&](CLUB* club, int8_t seed) {
    if (count < ENTRIES) entries[count++] = CUP_ENTRY{club, seed, CUP_FATE_IN};
  };
  // The divisions from the third up, each without its continental clubs, then those clubs.
  const int32_t divisions[] = {ENGLISH_THIRD_DIVISION, ENGLISH_SECOND_DIVISION, ENGLISH_FIRST_DIVISION,
                               ENGLISH_PREMIER_DIVISION};
  for (int32_t division : divisions)
    for (CLUB* club : nation_clubs_where([division](const CLUB& c) { return england_in_division(&c, division); }))
      if (club->continental_comp < 0) add(club, seed_of(*club, division));
  for (int32_t division : divisions)
    for (CLUB* club : nation_clubs_where([division](const CLUB& c) { return england_in_division(&c, division); }))
      if (club->continental_comp >= 0 && count < ENTRIES) {
        add(club, CONTINENTAL_SEED);
        ++european;
      }
  std::stable_sort(entries, entries + count,
                   [](const CUP_ENTRY& a, const CUP_ENTRY& b) { return cup_entry_compare_seed_asc(&a, &b) < 0; });
  for (int i = 0; i < count; ++i) entries[i].seed = level_of(entries[i].club);
  european_count = static_cast<uint8_t>(std::min(european, MOST_EUROPEAN));
  return count == ENTRIES ? 1 : 0;
}

bool ENG_CC_CUP::process_day(const DATE& date, int flag) {
  const auto allocated = league_services.european_allocation_year;
  if (!active && !shelved() && flag && (!allocated || allocated() == season)) set_up_season();
  return NATION_CUP::process_day(date, flag);
}

int ENG_CC_CUP::extra_size() const { return 1; }

void ENG_CC_CUP::save_extra(std::FILE* file) { cup_save_extra_byte(file, european_count); }

int ENG_CC_CUP::load_extra(std::FILE* file) {
  uint8_t count = 0;
  if (std::fread(&count, 1, 1, file) != 1 || count > MOST_EUROPEAN) {
    fail(LOAD_LINE);
    return 0;
  }
  european_count = count;
  return 1;
}
