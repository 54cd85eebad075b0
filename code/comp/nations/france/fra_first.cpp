// The first division: 18 clubs in season 2001 (two down), 20 from then on (three down). It owns
// the CFA and lower-division pools and drives the season change of the whole pyramid: the
// exchanges between the divisions, the CFA's best clubs up into the National, the new seasons
// and the pools' fixtures.
#include <algorithm>
#include <new>
#include <vector>

#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/league_services.h"
#include "code/comp/nations/france/france.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/comp/reserve_comp.h"
#include "code/database/club_staff.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE FIRST = {
    .source = "fra_first.cpp",
    .lines = {96, 103, 110, 119, 127, 540, 547, 553, 560, 470, 0, 0, 0},
    .team_count = 20,
    .prize_step = 200000,
    .tv = {9999, 6000000, 6000000},
    .promoted = 0,
    .playoff_places = 0,
    .relegated = 3,
    .ruling_body = 12,
    .comp_flags = 0x2,
    .ground_capacity = -1,
    .ground_seats = -1,
    .above = nullptr,
    .below = &FRENCH_SECOND_DIVISION,
    .below_with_extra_leagues_only = false,
    .playoff_positions = {},
    .stage_codes_from = 3,
    .league_flags = LEAGUE_CHAMPION | LEAGUE_PROMOTION | LEAGUE_LAST_DAY_SWAP,
};
constexpr FRANCE_FIRST_SEASON FIRST_2001 = {18, 0, 2};

constexpr int CALENDAR_LINE = 381;
constexpr int TARGET_NONE = -3;
constexpr int CFA_UP_AFTER_FIRST_SEASON = 6;
constexpr int CFA_UP = 4;
constexpr int CFA_BEST_SHUFFLED = 4;  // the best twelve (three times four) are shuffled

constexpr uint8_t A = NATION_AFTERNOON, E = NATION_EVENING;
constexpr int8_t TUE = NATION_TUESDAY, WED = NATION_WEDNESDAY, FRI = NATION_FRIDAY, SAT = NATION_SATURDAY,
                 SUN = NATION_SUNDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };

// The television picks (kind 1) of the first division's match days.
constexpr NATION_PICKS SUNDAY = {2, {{SUN, A}, {SUN, E}}, NATION_PICK_PLAIN};
constexpr NATION_PICKS FRIDAY = {2, {{FRI, A}, {FRI, E}}, NATION_PICK_PLAIN};
constexpr NATION_PICKS TUESDAY = {2, {{TUE, E}, {TUE, E}}, NATION_PICK_PLAIN};
constexpr NATION_PICKS FRIDAY_EVENING = {2, {{FRI, E}, {FRI, E}}, NATION_PICK_PLAIN};
constexpr NATION_PICKS SUNDAY_EVENING = {2, {{SUN, E}, {SUN, E}}, NATION_PICK_PLAIN};

struct FIRST_DAY {
  NATION_DAY day;
  bool later_seasons_only;  // one of the four rows a 20-club season adds
};
constexpr FIRST_DAY DAYS[] = {
    {nation_day(31, JUL, SAT, E, &SUNDAY), false},         {nation_day(6, AUG, FRI, E), false},
    {nation_day(14, AUG, SAT, E, &FRIDAY), false},         {nation_day(20, AUG, FRI, E), false},
    {nation_day(28, AUG, SAT, E, &SUNDAY), false},         {nation_day(10, SEP, FRI, E), false},
    {nation_day(18, SEP, SAT, E, &SUNDAY), false},         {nation_day(25, SEP, FRI, E), false},
    {nation_day(2, OCT, SAT, E, &FRIDAY), false},          {nation_day(12, OCT, TUE, E), false},
    {nation_day(15, OCT, FRI, E), false},                  {nation_day(23, OCT, SAT, E, &FRIDAY), false},
    {nation_day(30, OCT, SAT, E, &SUNDAY), false},         {nation_day(6, NOV, SAT, E, &SUNDAY), false},
    {nation_day(10, NOV, WED, E, &TUESDAY), false},        {nation_day(19, NOV, FRI, E), false},
    {nation_day(27, NOV, SAT, E, &FRIDAY), false},         {nation_day(3, DEC, FRI, E), false},
    {nation_day(11, DEC, SAT, E, &SUNDAY), false},         {nation_day(15, DEC, WED, E, &TUESDAY), false},
    {nation_day(18, DEC, SAT, E, &SUNDAY), false},         {nation_day(8, JAN, SAT, E, &FRIDAY_EVENING), true},
    {nation_day(15, JAN, SAT, E, &FRIDAY_EVENING), false}, {nation_day(22, JAN, SAT, E, &FRIDAY_EVENING), true},
    {nation_day(26, JAN, WED, E, &TUESDAY), false},        {nation_day(2, FEB, WED, E, &TUESDAY), false},
    {nation_day(5, FEB, SAT, E, &SUNDAY), false},          {nation_day(16, FEB, WED, E, &TUESDAY), false},
    {nation_day(27, FEB, FRI, E), false},                  {nation_day(4, MAR, SAT, E, &FRIDAY_EVENING), true},
    {nation_day(11, MAR, SAT, E, &SUNDAY), false},         {nation_day(18, MAR, SAT, E, &FRIDAY_EVENING), true},
    {nation_day(25, MAR, SAT, E, &FRIDAY), false},         {nation_day(8, APR, SAT, E, &FRIDAY), false},
    {nation_day(15, APR, SAT, E, &SUNDAY), false},         {nation_day(29, APR, SAT, E, &SUNDAY_EVENING), false},
    {nation_day(13, MAY, SAT, E), false},                  {nation_day(20, MAY, SAT, E), false},
};

// A new game: the pool clubs of the database become clubs of the catch-all lower division, the
// CFA's keeping the CFA as their pool. A loaded game has none left in the pools' records.
void make_pool_clubs() {
  CLUB_COMP* lower = NATION_LEAGUE::record_of(&A_LOWER_DIVISION);
  CLUB_COMP* cfa = NATION_LEAGUE::record_of(&FRENCH_CFA);
  CLUB_COMP* lower_pool = NATION_LEAGUE::record_of(&FRENCH_LOWER_DIVISION);
  if (!lower) return;
  for (int32_t i = 0; i < db_club_count; ++i) {
    CLUB& club = db_clubs[i];
    if (club_is_national_side(&club) || !club.division) continue;
    if (club.division != cfa && club.division != lower_pool) continue;
    club.regional_division = club.division == cfa ? cfa : nullptr;
    club.division = lower;
  }
}

// A pool's object: results of its fixtures are taken and ignored (who goes up from the CFA is
// decided by reputation, not results); it keeps and saves nothing.
COMP* new_pool(const int32_t* index) {
  CLUB_COMP* record = NATION_LEAGUE::record_of(index);
  if (!record) return nullptr;
  COMP* pool = new (std::nothrow) TABLELESS_COMP(record);
  if (pool) pool->scope = COMP_SCOPE_NATIONAL;
  return pool;
}

// Takes the pool out of the competition table when it is the one there, and deletes it.
void delete_pool(COMP* pool) {
  if (pool && comp_table_get(pool->comp_id()) == pool) comp_table_set(pool->comp_id(), nullptr);
  delete pool;
}
}  // namespace

bool france_in(const CLUB& club, int32_t index) {
  return club.division && club.division == NATION_LEAGUE::record_of(&index);
}

bool france_cfa_club(const CLUB& club) {
  const CLUB_COMP* cfa = NATION_LEAGUE::record_of(&FRENCH_CFA);
  return cfa && france_in(club, A_LOWER_DIVISION) && club.regional_division == cfa;
}

namespace {
bool french(const CLUB& club) { return FRANCE >= 0 && club.nation && club.nation->id == FRANCE; }
}  // namespace

bool france_lower_pool_club(const CLUB& club) {
  return french(club) && france_in(club, A_LOWER_DIVISION) && !club.regional_division;
}

bool france_club_without_division(const CLUB& club) {
  return french(club) && !club.division && !club_is_national_side(&club);
}

void* france_first_division_days(NATION_LEAGUE& league, bool first_season, bool picks, int16_t* row_count,
                                 int16_t* stage_code, int8_t* is_league) {
  *row_count = 0;
  if (stage_code) *stage_code = 0;
  if (is_league) *is_league = 1;
  std::vector<NATION_DAY> days;
  for (const FIRST_DAY& d : DAYS)
    if (!first_season || !d.later_seasons_only) days.push_back(d.day);
  return nation_schedule(league, {NATION_DAYS{days.data(), static_cast<int>(days.size())}}, row_count,
                         league.profile().source, CALENDAR_LINE, picks);
}

FRA_FIRST::FRA_FIRST(int16_t season_year, CLUB_COMP* record) : FRA_LEAGUE(FIRST, FIRST_2001) {
  cfa_pool = new_pool(&FRENCH_CFA);
  lower_pool = new_pool(&FRENCH_LOWER_DIVISION);
  make_pool_clubs();
  if (construct(season_year, record)) build_pool_fixtures();
}

FRA_FIRST::~FRA_FIRST() {
  delete_pool(cfa_pool);
  delete_pool(lower_pool);
}

void* FRA_FIRST::build_calendar(int mode, int16_t* row_count, int16_t* stage_code, int8_t* is_league) {
  *row_count = 0;
  if (mode != COMP_MAIN_OBJECT) return nullptr;
  return france_first_division_days(*this, season == FRANCE_FIRST_SEASON_YEAR, true, row_count, stage_code,
                                    is_league);
}

void FRA_FIRST::build_pool_fixtures() {
  { FRA_CFA cfa(season); }
  { FRA_LOWER lower(season); }
}

void FRA_FIRST::exchange_cfa_clubs() {
  auto* national = dynamic_cast<NATION_LEAGUE*>(division(&FRENCH_NATIONAL));
  CLUB_COMP* lower = record_of(&A_LOWER_DIVISION);
  CLUB_COMP* cfa = record_of(&FRENCH_CFA);
  if (!national || !national->table || !lower || !cfa) return;
  std::vector<CLUB*> pool = nation_clubs_where(france_cfa_club);
  if (pool.empty()) return;
  const int found = static_cast<int>(pool.size());
  comp_shuffle_best_clubs(pool.data(), found, std::min(CFA_BEST_SHUFFLED, found));
  const int wanted = season == FRANCE_FIRST_SEASON_YEAR ? CFA_UP_AFTER_FIRST_SEASON : CFA_UP;
  const int up = std::min(wanted, found);
  for (int i = 0; i < up; ++i) move_club_in(pool[static_cast<size_t>(i)], national->comp_record, 1);
  // The relegated clubs go down from the bottom while the National holds more than its size: with
  // fewer CFA clubs up, the higher of them stay.
  const CLUB_COMP* record = national->comp_record;
  int excess = static_cast<int>(nation_clubs_where([record](const CLUB& club) { return club.division == record; }).size()) -
               national->profile().team_count;
  for (int i = national->team_count - 1; i >= 0; --i) {
    LEAGUE_TABLE_ROW& row = national->table[i];
    if (!row.club || row.fate != FATE_RELEGATED) continue;
    if (excess <= 0) {
      row.fate = FATE_SAFE;
      continue;
    }
    move_club_out(row.club, lower);
    row.club->regional_division = cfa;
    --excess;
  }
}

void FRA_FIRST::new_season() {
  season_done = 0;
  promote_and_relegate(0);
  exchange_cfa_clubs();
  check_division_counts({&FRENCH_FIRST_DIVISION, &FRENCH_SECOND_DIVISION, &FRENCH_NATIONAL});
  if (!start_next_season()) return;
  // The National's clubs that stay up turn professional (its table is still last season's).
  LEAGUE* national = division(&FRENCH_NATIONAL);
  if (national) national->set_club_targets(1, FATE_RELEGATED, TARGET_NONE, 1);
  if (LEAGUE* second = division(&FRENCH_SECOND_DIVISION)) second->new_season();
  if (national) national->new_season();
  notify_managers();
  if (league_services.officials_new_season) league_services.officials_new_season(comp_record);
  build_pool_fixtures();
}
