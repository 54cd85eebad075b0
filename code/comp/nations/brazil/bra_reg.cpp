// A state championship: the league of the state's clubs and the knock-out of its top four (top
// eight in Central and Goias), seeded by their places; the knock-out's winner is champion.
#include <cstdlib>
#include <iterator>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_news.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup_services.h"
#include "code/comp/fixture.h"
#include "code/comp/league_services.h"
#include "code/comp/nations/brazil/brazil.h"
#include "code/comp/nations/brazil/brazil_texts.h"
#include "code/comp/nations/nation_shared.h"
#include "code/comp/nations/nation_texts.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/news/news_item.h"

namespace {
constexpr uint8_t A = NATION_AFTERNOON;
constexpr int8_t SUN = NATION_SUNDAY, MON = NATION_MONDAY;
enum : uint8_t { MAY = NATION_MAY, JUN };
constexpr uint16_t LISTED = CUP_RULE_FIXED_PAIRING;  // the round's clubs meet in the listed order
// A level aggregate goes to the higher seed (the better-placed club); away goals do not count.
constexpr uint16_t SECOND_LEG = CUP_RULE_HIGHER_SEED | FIXTURE_RULE_NO_AWAY_GOALS;
constexpr uint8_t KNOCK_OUT_TIE = 8;
constexpr int16_t QUARTER = 120, SEMI = 130, FINAL = 150;

constexpr NATION_CUP_ROUND round(int16_t code, uint8_t draw_day, uint8_t draw_month, uint8_t day, uint8_t month,
                                 int16_t teams, int16_t entrants, uint16_t rules) {
  return {code, draw_day, draw_month, 0 /* set below */, day, month, SUN, A, 0, {rules, SECOND_LEG, 0}, KNOCK_OUT_TIE,
          teams, static_cast<int16_t>(teams / 2), entrants, 0, 0, 2, 7, 0, 0, 0, 0, 0, 0};
}
constexpr NATION_CUP_ROUND with_draw_weekday(NATION_CUP_ROUND row, int8_t weekday) {
  row.draw_weekday = weekday;
  return row;
}

constexpr NATION_CUP_ROUND FOUR[] = {with_draw_weekday(round(SEMI, 21, MAY, 27, MAY, 4, 4, LISTED), SUN),
                                     with_draw_weekday(round(FINAL, 4, JUN, 10, JUN, 2, 0, 0), MON)};
constexpr NATION_CUP_ROUND EIGHT[] = {with_draw_weekday(round(QUARTER, 7, MAY, 13, MAY, 8, 8, LISTED), MON),
                                      with_draw_weekday(round(SEMI, 21, MAY, 27, MAY, 4, 0, LISTED), MON),
                                      with_draw_weekday(round(FINAL, 4, JUN, 10, JUN, 2, 0, 0), MON)};
constexpr NATION_CUP_ROUND TWO[] = {with_draw_weekday(round(FINAL, 4, JUN, 10, JUN, 2, 2, LISTED), MON)};
constexpr int MOST_ROUNDS = 3;

// The top places in bracket order: a round's ties pair neighbours, and the better places meet the
// weaker ones first.
constexpr int FOUR_BRACKET[] = {1, 4, 2, 3};
constexpr int EIGHT_BRACKET[] = {1, 8, 3, 6, 7, 2, 5, 4};

constexpr int CALENDAR_LINE = 230, KNOCK_OUT_ROWS_LINE = 260, RANK_LINE = 420;
constexpr int16_t QUALIFIED_ROUND = SEMI;
constexpr int QUALIFIED_WEIGHT = 50;
}  // namespace

BRA_REG::BRA_REG(const BRA_STATE& state) : NATION_LEAGUE(state.profile), state_(state) {}

BRA_REG::BRA_REG(const BRA_STATE& state, int16_t season_year, CLUB_COMP* record) : BRA_REG(state) {
  construct(season_year, record);
}

int BRA_REG::place_clubs() {
  int placed = 0;
  for (int32_t i = 0; i < db_club_count && placed < team_count; ++i) {
    CLUB& club = db_clubs[i];
    if (club.nation && comp_record && club.regional_division == comp_record) set_table_row(placed++, &club, 0);
  }
  return placed;
}

void* BRA_REG::build_calendar(int stage, int16_t* row_count, int16_t* code, int8_t* is_league) {
  *row_count = 0;
  if (stage == COMP_MAIN_OBJECT) {
    if (code) *code = 0;
    if (is_league) *is_league = 1;
    return nation_schedule(*this, {state_.calendar}, row_count, profile().source, CALENDAR_LINE);
  }
  if (stage != knock_out_stage()) return nullptr;
  const bool periods = state_.format == BRA_FORMAT::PERIODS;
  const NATION_CUP_ROUND* table = periods ? TWO : profile().promoted == 8 ? EIGHT : FOUR;
  const int count = periods ? 1 : profile().promoted == 8 ? 3 : 2;
  NATION_CUP_ROUND rows[MOST_ROUNDS];
  for (int i = 0; i < count; ++i) rows[i] = table[i];
  rows[count - 1].winner = state_.final_winner;
  rows[count - 1].loser = state_.final_loser;
  CUP_ROUND* made = nation_cup_rows(rows, count, season, profile().source, KNOCK_OUT_ROWS_LINE);
  if (!made) return nullptr;
  *row_count = static_cast<int16_t>(count);
  if (code) *code = 0;
  if (is_league) *is_league = 0;
  return made;
}

bool BRA_REG::build_knock_out(CLUB* const* clubs, const int8_t* seeds, int count) {
  if (bra_knock_out_stage(*this, knock_out_stage(), clubs, seeds, count)) return true;
  fail(profile().lines.stage);
  return false;
}

void BRA_REG::next_stage() {
  if (last_stage >= stage_count - 1) return fail(profile().lines.no_stage);
  const bool eight = profile().promoted == 8;
  const int* bracket = eight ? EIGHT_BRACKET : FOUR_BRACKET;
  const int count = eight ? 8 : 4;
  CLUB* clubs[8];
  int8_t seeds[8];
  for (int k = 0; k < count; ++k) {
    const int place = bracket[k];
    if (!table || place > team_count || !table[place - 1].club) return fail(profile().lines.stage_clubs);
    clubs[k] = table[place - 1].club;
    seeds[k] = static_cast<int8_t>(place - 1);
  }
  build_knock_out(clubs, seeds, count);
}

void BRA_REG::record_final_placings() {
  placings_from_stage_n(*this, knock_out_stage());
  enter_regional_champions();
}

int BRA_REG::record_fate(CLUB* club, uint8_t fate, int stage, uint8_t*, FIXTURE* fixture, MATCH_RECORD*) {
  if (stage == COMP_MAIN_OBJECT) {
    if (fate == FATE_QUALIFIED_B && cup_services.add_qualified)
      cup_services.add_qualified(club, comp_record, 0, QUALIFIED_ROUND, QUALIFIED_WEIGHT);
    if (fate == FATE_RELEGATED && league_services.add_relegation) league_services.add_relegation(club, comp_record);
    return 0;
  }
  if (stage != knock_out_stage()) return state_.format == BRA_FORMAT::PERIODS && stage >= 0 ? -1 : 0;
  LEAGUE_TABLE_ROW* row = find_row(club);
  if (!row) return 0;
  if (fate == CUP_FATE_WINNER) {
    if (league_services.add_league_champions) league_services.add_league_champions(club, comp_record);
    row->fate = FATE_CHAMPIONS;
  } else if (fate == CUP_FATE_RUNNER_UP || fate == CUP_FATE_OUT) {
    if (cup_services.add_knocked_out && fixture)
      cup_services.add_knocked_out(club, comp_record, fixture->stage_code, fixture->round_code, 0);
    row->fate = FATE_SAFE;
  }
  return 0;
}

int BRA_REG::fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) {
  const bool full = long_form != 0;
  if (item.type_id == NEWS_TIE_FATE) {
    if (full || item.get_parameter(2) != CUP_FATE_WINNER) return LEAGUE::fate_text(item, long_form, out);
    return nation_fate_text(item, BRA_TEXT_CHAMPIONS, false, comp_record, out);
  }
  if (item.type_id != NEWS_COMP_FATE) return LEAGUE::fate_text(item, long_form, out);
  if (item.get_parameter(2) != COMP_MAIN_OBJECT) return 0;
  if (item.get_parameter(3) != FATE_QUALIFIED_B) return LEAGUE::fate_text(item, long_form, out);
  return nation_fate_text(item, full ? BRA_TEXT_SEMI_FINALS : BRA_TEXT_SEMI_FINALS_HEADLINE, full,
                          full ? comp_record : nullptr, out);
}

void BRA_REG::rank_teams() {
  COMP_STATS* store = comp_stats_of(this);
  if (!store) return fail(RANK_LINE);
  CLUB** clubs = nullptr;
  int16_t count = 0;
  get_clubs(&clubs, &count);
  if (!clubs) return fail(RANK_LINE);
  comp_rank_clubs(clubs, count);
  const int knock_out = profile().promoted;
  for (int i = 0; i < count; ++i) {
    int place = i + 1;
    // The clubs a knock-out round sends out share the best place of that round's losers.
    if (place > 2 && place <= knock_out) {
      int above = 2;
      while (above * 2 < place) above *= 2;
      place = above + 1;
    }
    if (clubs[i]) store->set_final_position(clubs[i], static_cast<uint8_t>(place));
  }
  std::free(clubs);
}

void BRA_REG::set_club_stage(CLUB* club, int stage, int16_t code1, int16_t code2, int16_t code3) {
  if (stage == COMP_MAIN_OBJECT) {
    // A club that can still reach the knock-out can still win it, and can do no worse than lose
    // in its first round.
    const int knock_out = profile().promoted;
    const int16_t reach = static_cast<int16_t>(knock_out > 0 ? knock_out + 1 : 3);
    const int16_t first_round_out = static_cast<int16_t>(knock_out == 8 ? 5 : knock_out == 4 ? 3 : 2);
    if (code2 < reach) code2 = 1;
    if (code3 < reach) code3 = first_round_out;
  }
  LEAGUE::set_club_stage(club, stage, code1, code2, code3);
}
