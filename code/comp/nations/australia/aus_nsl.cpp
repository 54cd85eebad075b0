// Australia's national soccer league: fourteen clubs in a double round robin from October to April,
// then the finals series of the top six (elimination finals, minor and major semi-finals,
// preliminary final and grand final). No club goes up or down.
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_news.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup_services.h"
#include "code/comp/cup.h"
#include "code/comp/fixture.h"
#include "code/comp/league_services.h"
#include "code/comp/nations/australia/australia.h"
#include "code/comp/nations/australia/australia_texts.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_cup.h"
#include "code/comp/nations/nation_shared.h"
#include "code/comp/nations/nation_texts.h"
#include "code/database/named_indexes.h"
#include "code/news/news_item.h"

namespace {
const NATION_LEAGUE_PROFILE LEAGUE_PROFILE = {
    .source = "aus_nsl.cpp",
    .lines = {70, 77, 83, 90, 97, 842, 849, 855, 862, 716, 890, 929, 950},
    .team_count = 14,
    .prize_step = 0,
    .tv = {0, 0, 0},
    .promoted = 6,  // the finals places
    .playoff_places = 0,
    .relegated = 0,
    .ruling_body = 34,
    .comp_flags = 0x2,
    .ground_capacity = -1,
    .ground_seats = -1,
    .above = nullptr,
    .below = nullptr,
    .below_with_extra_leagues_only = false,
    .playoff_positions = {},
    .stage_codes_from = 3,
    .tie_breaks = {TIE_GOAL_DIFFERENCE, TIE_GOALS, TIE_HEAD_TO_HEAD, 0},
    .league_flags = LEAGUE_MARK_SAFE | LEAGUE_QUALIFY_B,
    .subs_named = 4,
    .subs_used = 3,
    .importance = 10,
    .stage_count = 3,
};

constexpr int LEAGUE_CALENDAR_LINE = 167;
constexpr int STAGE_CALENDAR_LINES[] = {266, 326, 366};
constexpr int EARLY_FINALS_LINE = 950, MAJOR_SEMI_FINAL_LINE = 973, LAST_FINALS_LIST_LINE = 1006,
              FINALIST_MISSING_LINE = 1046, LAST_FINALS_LINE = 1061;
constexpr uint8_t FINALS_IMPORTANCE = 18, GRAND_FINALS_IMPORTANCE = 20;
constexpr uint8_t FINALS_SUBSTITUTES = 0x35;  // five named, three used
constexpr int16_t FINALS_CODE = 160, PRELIMINARY_FINAL_CODE = 350, GRAND_FINAL_CODE = 360;
constexpr int QUALIFIED_FOR_FINALS = 40, QUALIFIED_FOR_LAST_FINALS = 80;

constexpr uint8_t A = NATION_AFTERNOON, E = NATION_EVENING;
constexpr int8_t MON = NATION_MONDAY, WED = NATION_WEDNESDAY, FRI = NATION_FRIDAY, SAT = NATION_SATURDAY,
                 SUN = NATION_SUNDAY, EXACT = NATION_EXACT;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };

constexpr NATION_DAY LEAGUE_DAYS[] = {
    nation_day(2, OCT, SAT, A),  nation_day(9, OCT, SAT, A),  nation_day(16, OCT, SAT, A), nation_day(23, OCT, SAT, A),
    nation_day(30, OCT, SAT, A), nation_day(6, NOV, SAT, A),  nation_day(10, NOV, WED, E), nation_day(13, NOV, SAT, A),
    nation_day(20, NOV, SAT, A), nation_day(27, NOV, SAT, A), nation_day(4, DEC, SAT, A),  nation_day(8, DEC, SAT, A),
    nation_day(11, DEC, SAT, A), nation_day(20, DEC, SAT, A), nation_day(8, JAN, SAT, A),  nation_day(15, JAN, SAT, A),
    nation_day(26, JAN, EXACT, A), nation_day(5, FEB, SAT, A), nation_day(12, FEB, SAT, A), nation_day(19, FEB, SAT, A),
    nation_day(26, FEB, SAT, A), nation_day(4, MAR, SAT, A),  nation_day(11, MAR, SAT, A), nation_day(18, MAR, SAT, A),
    nation_day(25, MAR, SAT, A), nation_day(2, APR, SUN, E),
};

// The finals' rounds: a two-legged tie goes to extra time and penalties in its second leg, a single
// match in itself; the first round of the elimination finals pairs the clubs as they are listed.
constexpr uint16_t SETTLED = 0x83;
constexpr uint16_t LISTED_PAIRS = CUP_RULE_FIXED_PAIRING;
constexpr uint8_t FINALS_TYPE = 5;
constexpr uint8_t CODE_AFTER_ROUND = 8;
constexpr int8_t FINALS_YEAR = 1;
constexpr NATION_CUP_ROUND EARLY_FINALS_ROUNDS[] = {
    {320, 3, APR, MON, 8, APR, SAT, A, 0, {LISTED_PAIRS, SETTLED, 0}, FINALS_TYPE, 4, 2, 4, 0, 0, 2, 6, 0, 0, 0, 0,
     CODE_AFTER_ROUND, FINALS_YEAR},
    {330, 15, APR, SAT, 21, APR, FRI, E, 0, {SETTLED, 0, 0}, FINALS_TYPE, 2, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0,
     CODE_AFTER_ROUND, FINALS_YEAR},
};
constexpr NATION_CUP_ROUND MAJOR_SEMI_FINAL_ROUNDS[] = {
    {340, 3, APR, MON, 15, APR, SAT, A, 0, {0, SETTLED, 0}, FINALS_TYPE, 2, 1, 2, 0, 0, 2, 7, 0, 0, 0, 0,
     CODE_AFTER_ROUND, FINALS_YEAR},
};
constexpr NATION_CUP_ROUND LAST_FINALS_ROUNDS[] = {
    {PRELIMINARY_FINAL_CODE, 23, APR, MON, 29, APR, SAT, A, 0, {SETTLED, 0, 0}, FINALS_TYPE, 2, 1, 2, 0, 0, 1, 0, 0, 0,
     0, 0, CODE_AFTER_ROUND, FINALS_YEAR},
    {GRAND_FINAL_CODE, 30, APR, SUN, 6, MAY, SAT, A, 0, {SETTLED, 0, 0}, FINALS_TYPE, 2, 1, 1, 2, 0, 1, 0, 0, 100000,
     40000, 0, CODE_AFTER_ROUND, FINALS_YEAR},
};
struct FINALS_CALENDAR {
  const NATION_CUP_ROUND* rounds;
  int count;
};
constexpr FINALS_CALENDAR FINALS[] = {{EARLY_FINALS_ROUNDS, 2}, {MAJOR_SEMI_FINAL_ROUNDS, 1}, {LAST_FINALS_ROUNDS, 2}};

// The entry of a stage in the state, or null.
const CUP_ENTRY* entry_in_state(COMP* stage, uint8_t state) {
  const CUP* cup = cup_cast(stage);
  for (int i = 0; cup && cup->entries && i < cup->team_count; ++i)
    if (cup->entries[i].fate == state) return &cup->entries[i];
  return nullptr;
}

int16_t map_code(int16_t code, std::initializer_list<std::pair<int16_t, int16_t>> pairs) {
  for (const auto& [from, to] : pairs)
    if (code == from) return to;
  return code;
}
}  // namespace

AUS_NSL::AUS_NSL(int16_t season_year, CLUB_COMP* record) : NATION_LEAGUE(LEAGUE_PROFILE) {
  construct(season_year, record);
}

void* AUS_NSL::build_calendar(int mode, int16_t* row_count, int16_t* code, int8_t* is_league) {
  *row_count = 0;
  if (code) *code = 0;
  if (mode == COMP_MAIN_OBJECT) {
    if (is_league) *is_league = 1;
    return nation_schedule(*this, {nation_days(LEAGUE_DAYS)}, row_count, profile().source, LEAGUE_CALENDAR_LINE);
  }
  if (mode < EARLY_FINALS || mode > LAST_FINALS) return nullptr;
  if (is_league) *is_league = 0;
  const FINALS_CALENDAR& finals = FINALS[mode];
  CUP_ROUND* rows = nation_cup_rows(finals.rounds, finals.count, season, profile().source, STAGE_CALENDAR_LINES[mode]);
  if (rows) *row_count = static_cast<int16_t>(finals.count);
  return rows;
}

// ---- The finals ----

void AUS_NSL::next_stage() {
  if (last_stage >= stage_count - 1) return fail(profile().lines.no_stage);
  ++last_stage;
  if (last_stage == EARLY_FINALS) build_early_finals();
  else if (last_stage == LAST_FINALS) build_last_finals();
}

void AUS_NSL::build_early_finals() {
  // Third v sixth and fourth v fifth in the elimination finals; first v second in the major semi.
  constexpr int EARLY_PLACES[] = {3, 6, 4, 5};
  constexpr int8_t EARLY_SEEDS[] = {4, 1, 3, 2};
  constexpr int MAJOR_PLACES[] = {1, 2};
  constexpr int8_t MAJOR_SEEDS[] = {6, 5};
  CLUB* early[4] = {};
  CLUB* major[2] = {};
  for (int k = 0; k < 4; ++k) early[k] = table && team_count >= 6 ? table[EARLY_PLACES[k] - 1].club : nullptr;
  for (int k = 0; k < 2; ++k) major[k] = table && team_count >= 2 ? table[MAJOR_PLACES[k] - 1].club : nullptr;
  for (CLUB* club : {early[0], early[1], early[2], early[3], major[0], major[1]})
    if (!club) return fail(profile().lines.stage_clubs);
  if (build_knock_out_stage({EARLY_FINALS, early, EARLY_SEEDS, 4, true, false, FINALS_IMPORTANCE, EARLY_FINALS_LINE}))
    build_knock_out_stage({MAJOR_SEMI_FINAL, major, MAJOR_SEEDS, 2, true, false, FINALS_IMPORTANCE, MAJOR_SEMI_FINAL_LINE});
  last_stage = MAJOR_SEMI_FINAL;
}

void AUS_NSL::build_last_finals() {
  COMP* early = has_stage(EARLY_FINALS) ? get_stage(EARLY_FINALS) : nullptr;
  COMP* major = has_stage(MAJOR_SEMI_FINAL) ? get_stage(MAJOR_SEMI_FINAL) : nullptr;
  if (!early || !major) return fail(LAST_FINALS_LIST_LINE);
  // The major semi-final's loser meets the minor semi-final's winner; the major's winner waits for
  // the grand final.
  const CUP_ENTRY* finalists[3] = {entry_in_state(major, CUP_FATE_RUNNER_UP), entry_in_state(early, CUP_FATE_WINNER),
                                   entry_in_state(major, CUP_FATE_WINNER)};
  CLUB* clubs[3] = {};
  int8_t seeds[3] = {};
  for (int k = 0; k < 3; ++k) {
    if (!finalists[k] || !finalists[k]->club) return fail(FINALIST_MISSING_LINE);
    clubs[k] = finalists[k]->club;
    seeds[k] = finalists[k]->seed;
  }
  build_knock_out_stage({LAST_FINALS, clubs, seeds, 3, false, false, GRAND_FINALS_IMPORTANCE, LAST_FINALS_LINE});
}

void AUS_NSL::record_final_placings() {
  COMP* last = has_stage(LAST_FINALS) ? get_stage(LAST_FINALS) : nullptr;
  const CUP_ENTRY* winner = entry_in_state(last, CUP_FATE_WINNER);
  const CUP_ENTRY* runner_up = entry_in_state(last, CUP_FATE_RUNNER_UP);
  if (!winner) return;
  // The club that topped the table is the season's third honour, even when it won the final too.
  comp_history_add(this, winner->club, runner_up ? runner_up->club : nullptr,
                   table && team_count > 0 ? table[0].club : nullptr, nullptr);
}

uint8_t AUS_NSL::placings_count() { return comp_answer_three(); }

// ---- Fates, texts and codes ----

int AUS_NSL::record_fate(CLUB* club, uint8_t fate, int stage, uint8_t*, FIXTURE* fixture, MATCH_RECORD*) {
  const auto qualified = [&](int16_t stage_code, int16_t round_code, int progress) {
    if (cup_services.add_qualified) cup_services.add_qualified(club, comp_record, stage_code, round_code, progress);
  };
  if (stage == COMP_MAIN_OBJECT) {
    if (fate == FATE_QUALIFIED_B) qualified(FINALS_CODE, 0, QUALIFIED_FOR_FINALS);
    return fate == FATE_SAFE ? -1 : 0;
  }
  const bool out = fate == CUP_FATE_RUNNER_UP || fate == CUP_FATE_OUT;
  if (stage == EARLY_FINALS) {
    const int16_t name = fixture ? fixture->stage_code : 0, round = fixture ? fixture->round_code : 0;
    const int8_t progress = comp_scale_value(50, 70, fixture ? fixture->round_index : 0, 2);
    if (fate == CUP_FATE_IN) qualified(name, round, progress);
    else if (fate == CUP_FATE_WINNER) qualified(0, PRELIMINARY_FINAL_CODE, QUALIFIED_FOR_LAST_FINALS);
    else if (out && cup_services.add_knocked_out) cup_services.add_knocked_out(club, comp_record, name, round, progress);
  } else if (stage == MAJOR_SEMI_FINAL) {
    if (fate == CUP_FATE_WINNER) qualified(0, GRAND_FINAL_CODE, QUALIFIED_FOR_LAST_FINALS);
    else if (out) qualified(0, PRELIMINARY_FINAL_CODE, QUALIFIED_FOR_LAST_FINALS);
  } else if (fate == CUP_FATE_WINNER && league_services.add_league_champions) {
    league_services.add_league_champions(club, comp_record);
  }
  return 0;
}

int AUS_NSL::fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) {
  const int stage = nation_fate_stage(item);
  const int fate = nation_fate_code(item);
  const bool full = long_form != 0;
  if (item.type_id == NEWS_COMP_FATE && stage == COMP_MAIN_OBJECT)
    return full ? nation_fate_text(item, AUS_TEXT_FINALS, true, comp_record, out)
                : nation_fate_text(item, AUS_TEXT_FINALS_HEADLINE, false, nullptr, out);
  if (item.type_id != NEWS_TIE_FATE || full) return LEAGUE::fate_text(item, long_form, out);
  if (stage == EARLY_FINALS && fate == CUP_FATE_WINNER)
    return nation_fate_text(item, AUS_TEXT_PRELIMINARY_FINAL_HEADLINE, false, nullptr, out);
  if (stage == MAJOR_SEMI_FINAL)
    return nation_fate_text(item,
                            fate == CUP_FATE_WINNER ? AUS_TEXT_GRAND_FINAL_HEADLINE : AUS_TEXT_PRELIMINARY_FINAL_HEADLINE,
                            false, nullptr, out);
  if (stage == LAST_FINALS && fate == CUP_FATE_WINNER)
    return nation_fate_text(item, AUS_TEXT_WINNERS_HEADLINE, false, comp_record, out);
  return LEAGUE::fate_text(item, long_form, out);
}

void AUS_NSL::set_club_stage(CLUB* club, int stage, int16_t code1, int16_t code2, int16_t code3) {
  const auto in_finals = [](int16_t code) { return code >= 1 && code <= 6; };
  if (stage == COMP_MAIN_OBJECT) {
    if (in_finals(code2)) code2 = 1;
    if (in_finals(code3)) code3 = 6;
  } else if (stage == EARLY_FINALS) {
    // The elimination and minor semi-finals' places among the six: their losers are 5th and 4th.
    code1 = map_code(code1, {{1, 3}, {2, 4}, {3, 5}});
    code2 = map_code(code2, {{2, 4}, {3, 5}});
    code3 = map_code(code3, {{1, 3}, {2, 4}, {3, 5}});
  } else if (stage == MAJOR_SEMI_FINAL) {
    code1 = map_code(code1, {{2, 3}});
    code2 = 1;
    code3 = 3;
  }
  COMP::set_club_stage(club, stage, code1, code2, code3);
}

void AUS_NSL::apply_substitution_rules(FIXTURE* fixture) {
  if (!fixture || static_cast<int8_t>(fixture->stage_index) < 0) return COMP::apply_substitution_rules(fixture);
  fixture->match_word = static_cast<uint16_t>((fixture->match_word & 0xFF00) | FINALS_SUBSTITUTES);
}
