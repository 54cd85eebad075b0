// Belgium's second division: eighteen clubs in a double round robin from August to May, split into
// three periods (rounds 1-10, 11-22 and 23-34) whose winners play a group of four for the second
// place going up beside the champions.
#include <cstdlib>
#include <initializer_list>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_news.h"
#include "code/comp/cup_services.h"
#include "code/comp/fixture.h"
#include "code/comp/league_services.h"
#include "code/comp/league_stage.h"
#include "code/comp/nations/belgium/belgium.h"
#include "code/comp/nations/belgium/belgium_texts.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_texts.h"
#include "code/database/named_indexes.h"
#include "code/news/news_item.h"
#include "framework/message_box.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE SECOND = {
    .source = "bel_second.cpp",
    .lines = {77, 84, 91, 100, 107, 525, 532, 538, 545, 420, 622, 684, 709},
    .team_count = 18,
    .prize_step = 10000,
    .tv = {0, 40000, 40000},  // every club, every season, when the clubs are picked
    .promoted = 1,
    .playoff_places = 0,
    .relegated = 2,
    .ruling_body = 4,
    .comp_flags = 0x2,
    .ground_capacity = -1,
    .ground_seats = -1,
    .above = &BELGIAN_FIRST_DIVISION,
    .below = &BELGIAN_THIRD_DIVISION,
    .below_with_extra_leagues_only = false,
    .playoff_positions = {},
    .stage_codes_from = 3,
    .tie_breaks = {TIE_WINS, TIE_GOAL_DIFFERENCE, TIE_GOALS, 0},
    .league_flags = LEAGUE_CHAMPION | LEAGUE_PROMOTION | LEAGUE_ROUNDS_IN_ORDER,
    .relegation_playoff_places = 1,
    .subs_named = 4,
    .subs_used = 3,
    .stage_count = 4,
};

constexpr int LEAGUE_CALENDAR_LINE = 177, PLAYOFF_CALENDAR_LINE = 299, PERIOD_LINE = 838;
constexpr int16_t PLAYOFF_CODE = 160;
constexpr int16_t PERIOD_ROUNDS[BEL_PERIOD_DIVISION::PERIODS] = {10, 12, 12};
constexpr int LAST_ROUND_OF_PERIOD[BEL_PERIOD_DIVISION::PERIODS - 1] = {9, 21};
constexpr int PROMOTED = 100, PROMOTED_BY_PLAYOFF = 50, QUALIFIED = 45;
constexpr int EXTRA_FLAGS = 3, EXTRA_UNUSED = 8;

constexpr uint8_t A = NATION_AFTERNOON, E = NATION_EVENING;
constexpr int8_t WED = NATION_WEDNESDAY, THU = NATION_THURSDAY, SUN = NATION_SUNDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };

constexpr NATION_DAY LEAGUE_DAYS[] = {
    nation_day(23, AUG, WED, E), nation_day(30, AUG, WED, E), nation_day(3, SEP, SUN, A),  nation_day(10, SEP, SUN, A),
    nation_day(17, SEP, SUN, A), nation_day(24, SEP, SUN, A), nation_day(1, OCT, SUN, A),  nation_day(8, OCT, SUN, A),
    nation_day(15, OCT, SUN, A), nation_day(22, OCT, SUN, A), nation_day(29, OCT, SUN, A), nation_day(12, NOV, SUN, A),
    nation_day(19, NOV, SUN, A), nation_day(26, NOV, SUN, A), nation_day(3, DEC, SUN, A),  nation_day(10, DEC, SUN, A),
    nation_day(17, DEC, SUN, A), nation_day(7, JAN, SUN, A),  nation_day(14, JAN, SUN, A), nation_day(21, JAN, SUN, A),
    nation_day(28, JAN, SUN, A), nation_day(4, FEB, SUN, A),  nation_day(11, FEB, SUN, A), nation_day(18, FEB, SUN, A),
    nation_day(25, FEB, SUN, A), nation_day(4, MAR, SUN, A),  nation_day(11, MAR, SUN, A), nation_day(18, MAR, SUN, A),
    nation_day(25, MAR, SUN, A), nation_day(8, APR, SUN, A),  nation_day(15, APR, SUN, A), nation_day(22, APR, SUN, A),
    nation_day(29, APR, SUN, A), nation_day(6, MAY, SUN, A),
};
constexpr NATION_DAY PLAYOFF_DAYS[] = {
    nation_day(13, MAY, SUN, E), nation_day(17, MAY, THU, E), nation_day(20, MAY, SUN, E),
    nation_day(24, MAY, THU, E), nation_day(27, MAY, SUN, E), nation_day(31, MAY, THU, E),
};

// The period (0-2) of a round of the league.
int period_of_round(int round) {
  int period = 0;
  while (period < BEL_PERIOD_DIVISION::PERIODS - 1 && round > LAST_ROUND_OF_PERIOD[period]) ++period;
  return period;
}
}  // namespace

BEL_SECOND::BEL_SECOND(int16_t season_year, CLUB_COMP* record) : BEL_PERIOD_DIVISION(SECOND) {
  construct(season_year, record);
}

BEL_SECOND* BEL_SECOND::running() {
  return dynamic_cast<BEL_SECOND*>(NATION_LEAGUE::division(&BELGIAN_SECOND_DIVISION));
}

void* BEL_SECOND::build_calendar(int mode, int16_t* row_count, int16_t* code, int8_t* is_league) {
  *row_count = 0;
  if (code) *code = 0;
  if (mode != COMP_MAIN_OBJECT && mode != PLAYOFF_GROUP) return nullptr;
  if (is_league) *is_league = 1;
  if (mode == COMP_MAIN_OBJECT)
    return nation_schedule(*this, {nation_days(LEAGUE_DAYS)}, row_count, profile().source, LEAGUE_CALENDAR_LINE);
  if (code) *code = PLAYOFF_CODE;
  return nation_schedule(*this, {nation_days(PLAYOFF_DAYS)}, row_count, profile().source, PLAYOFF_CALENDAR_LINE);
}

// ---- Periods ----

int BEL_SECOND::process_fixture(FIXTURE* fixture, MATCH_RECORD* match) {
  const int result = LEAGUE::process_fixture(fixture, match);
  if (!fixture || static_cast<int8_t>(fixture->stage_index) != COMP_MAIN_OBJECT) return result;
  nation_pass_to_stage_made(*this, fixture, match, period_of_round(fixture->round_index),
                            [this](int period) { build_period(period); });
  return 1;
}

void BEL_SECOND::build_period(int period) {
  build_period_table(*this, period, static_cast<int16_t>(FIRST_PERIOD_CODE + period), PERIOD_ROUNDS[period],
                     PERIOD_FLAGS, PERIOD_WINNER_ZONE, PERIOD_LINE);
}

void BEL_SECOND::qualify_by_table() {
  LEAGUE::qualify_by_table();
  for (int p = 0; p < PERIODS; ++p) {
    if (period_marked(0, p)) continue;
    if (has_stage(p)) mark_period_winner(*this, league_cast(get_stage(p)), 0, p);
    return;
  }
}

// ---- The play-off group ----

void BEL_SECOND::next_stage() {
  if (last_stage >= stage_count - 1) return fail(profile().lines.no_stage);
  ++last_stage;
  if (last_stage == PLAYOFF_GROUP) build_playoff_group();
}

void BEL_SECOND::build_playoff_group() {
  // A period that ended with the league has its winner marked before the group is made.
  for (int p = 0; p < PERIODS; ++p)
    if (has_stage(p)) mark_period_winner(*this, league_cast(get_stage(p)), 0, p);
  CLUB* clubs[PLAYOFF_CLUBS] = {};
  if (fill_playoff_places(*this, PLAYOFF_CLUBS, clubs) < PLAYOFF_CLUBS) return fail(profile().lines.stage_clubs);
  int16_t days = 0, code = 0;
  auto* rows = static_cast<SCHEDULE_DAY*>(build_calendar(PLAYOFF_GROUP, &days, &code, nullptr));
  if (!rows) return fail(profile().lines.stage);
  LEAGUE_STAGE_SETUP setup =
      stage_setup(PLAYOFF_GROUP, PLAYOFF_CLUBS, 2, days, code, LEAGUE_PROMOTION | LEAGUE_MARK_SAFE);
  setup.zones[0] = 1;  // the winner goes up
  auto* group = new LEAGUE_STAGE(this, setup, clubs, rows);
  std::free(rows);
  if (!group->table) {
    delete group;
    return fail(profile().lines.stage);
  }
  if (!set_stage(PLAYOFF_GROUP, group)) fail(profile().lines.stage);
}

// ---- Fates, texts and codes ----

int BEL_SECOND::record_fate(CLUB* club, uint8_t fate, int stage, uint8_t*, FIXTURE*, MATCH_RECORD*) {
  if (stage == COMP_MAIN_OBJECT) {
    if (fate == FATE_PROMOTED && league_services.add_promotion) league_services.add_promotion(club, comp_record, PROMOTED);
    if (fate == FATE_PROMOTION_PLAY_OFF && cup_services.add_qualified)
      cup_services.add_qualified(club, comp_record, 0, PLAYOFF_CODE, QUALIFIED);
    if (fate == FATE_RELEGATED && league_services.add_relegation) league_services.add_relegation(club, comp_record);
    if (fate == FATE_CHAMPIONS && league_services.add_league_champions)
      league_services.add_league_champions(club, comp_record);
    return 0;
  }
  if (stage < PLAYOFF_GROUP) return -1;
  if (stage > PLAYOFF_GROUP) return 0;
  LEAGUE_TABLE_ROW* row = find_row(club);
  if (fate != FATE_PROMOTED) {
    if (!row) return -1;
    // Out of the group, a period winner is judged by his place in the table again: one that
    // finished in the relegation places goes down.
    row->fate = FATE_NONE;
    constexpr int RELEGATED_ZONE = 3;  // zone_of's relegation places
    if (zone_of(static_cast<int>(row - table) + 1) == RELEGATED_ZONE) {
      row->fate = FATE_RELEGATED;
      announce_fate(club, FATE_RELEGATED, COMP_MAIN_OBJECT, nullptr, nullptr);
    }
    return -1;
  }
  if (row) row->fate = FATE_PROMOTED;
  if (league_services.add_promotion) league_services.add_promotion(club, comp_record, PROMOTED_BY_PLAYOFF);
  return 0;
}

int BEL_SECOND::fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) {
  const int stage = nation_fate_stage(item);
  if (stage == COMP_MAIN_OBJECT) return LEAGUE::fate_text(item, long_form, out);
  if (stage != PLAYOFF_GROUP || item.type_id != NEWS_COMP_FATE) return 0;
  const int fate = nation_fate_code(item);
  const bool full = long_form != 0;
  if (fate == FATE_PROMOTED)
    return full ? nation_fate_text(item, BEL_TEXT_TOPPED_PLAYOFF_GROUP, true, comp_record, out)
                : nation_fate_text(item, BEL_TEXT_PROMOTED_HEADLINE, false, nullptr, out);
  if (fate == FATE_SAFE)
    return full ? nation_fate_text(item, BEL_TEXT_MISSED_PLAYOFF_GROUP, true, comp_record, out)
                : nation_fate_text(item, BEL_TEXT_MISSED_HEADLINE, false, nullptr, out);
  return 0;
}

void BEL_SECOND::set_club_stage(CLUB* club, int stage, int16_t code1, int16_t code2, int16_t code3) {
  const auto playoff_range = [](int16_t code) { return code >= 2 && code <= 5; };
  if (stage == COMP_MAIN_OBJECT) {
    // A club with a play-off place keeps the codes it was given with it.
    const LEAGUE_TABLE_ROW* row = find_row(club);
    if (row && row->fate == FATE_PROMOTION_PLAY_OFF) return;
    if (playoff_range(code2)) code2 = 2;
    if (playoff_range(code3)) code3 = 5;
  } else if (stage == PLAYOFF_GROUP) {
    for (int16_t* code : {&code1, &code2, &code3}) *code = static_cast<int16_t>(*code + 1);
  }
  COMP::set_club_stage(club, stage, code1, code2, code3);
}

// ---- The working file ----

int BEL_SECOND::extra_size() const { return EXTRA_FLAGS + EXTRA_UNUSED; }

void BEL_SECOND::save_extra(std::FILE* file) {
  uint8_t bytes[EXTRA_FLAGS + EXTRA_UNUSED] = {};
  for (int p = 0; p < PERIODS; ++p) bytes[p] = period_flags[0][p];
  std::fwrite(bytes, 1, sizeof bytes, file);
}

int BEL_SECOND::load_extra(std::FILE* file) {
  uint8_t bytes[EXTRA_FLAGS + EXTRA_UNUSED] = {};
  bool fits = std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes;
  for (int p = 0; p < PERIODS; ++p) fits = fits && bytes[p] <= 1;
  if (!fits) {
    ERROR_REPORT();
    return 0;
  }
  for (int p = 0; p < PERIODS; ++p) period_flags[0][p] = bytes[p];
  return 1;
}
