// Argentina's second division: 25 clubs play a single round robin, then three groups of eight, then
// the Second Promotion and, once the premier division's closing stage is over, the Third and Fourth
// Promotion against the premier clubs of the third- and fourth-lowest averages.
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_news.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_text_names.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup_services.h"
#include "code/comp/fixture.h"
#include "code/comp/league_services.h"
#include "code/comp/league_stage.h"
#include "code/comp/nations/argentina/arg_averages.h"
#include "code/comp/nations/argentina/argentina.h"
#include "code/comp/nations/argentina/argentina_texts.h"
#include "code/comp/nations/nation_texts.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/comp/nations/nation_cup.h"
#include "code/comp/nations/nation_shared.h"
#include "code/database/named_indexes.h"
#include "code/news/news_item.h"
#include "framework/message_box.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE SECOND = {
    .source = "arg_second.cpp",
    .lines = {78, 85, 91, 98, 105, 704, 711, 717, 724, 583, 757, 0, 0},
    .team_count = 25,
    .prize_step = 0,
    .tv = {0, 0, 0},
    .promoted = 1,
    .playoff_places = 0,
    .relegated = 0,
    .ruling_body = 3,
    .comp_flags = 0,
    .ground_capacity = -1,
    .ground_seats = -1,
    .above = &ARGENTINE_PREMIER_DIVISION,
    .below = nullptr,
    .below_with_extra_leagues_only = false,
    .playoff_positions = {},
    .stage_codes_from = 3,
    .meetings = 1,
    .importance = 15,
    .stage_count = 6,
    .regional_division_required = true,
};

constexpr int MAIN_CALENDAR_LINE = 177, GROUP_CALENDAR_LINE = 328;
constexpr int PROMOTION_CALENDAR_LINES[] = {419, 497, 537};
constexpr int GROUP_LIST_LINE = 805, GROUP_LINE = 867;
constexpr int SECOND_PROMOTION_LINE = 1005, FINAL_LIST_LINE = 1041, THIRD_PROMOTION_LINE = 1077,
              FOURTH_PROMOTION_LINE = 1140;
constexpr int AVERAGES_LINE = 1602;
constexpr int NO_STATS_LINE = 1960, RANK_LIST_LINE = 1968;

constexpr int GROUPS = 3;
constexpr int GROUP_CLUBS = 8;
constexpr int16_t GROUP_MEETINGS = 2;
constexpr int16_t FIRST_GROUP_CODE = 1000;
constexpr uint16_t GROUP_FLAGS = LEAGUE_QUALIFY_B;  // the winner qualifies (fate 6)
constexpr int16_t SECOND_PROMOTION_CODE = 1114;  // then 1115 and 1116
constexpr uint8_t PROMOTION_IMPORTANCE = 20;
constexpr int SECOND_PROMOTION_CLUBS = 8;
constexpr int PLAYOFF_CLUBS = 2;
constexpr int16_t AVERAGE_RELEGATION_CODE = 30;
constexpr int RELEGATION_STAGE = -2;
constexpr int RELEGATED_BY_AVERAGE = 2;
constexpr int PROMOTED_BY_SECOND_PROMOTION = 50;
constexpr int PROMOTED_BY_PLAYOFF = 40;
constexpr int QUALIFIED_FOR_THIRD_PROMOTION = 40;
constexpr int16_t THIRD_PROMOTION_CODE = 1115;
constexpr int16_t SEMI_FINAL_CODE = 130;

// The final places (1 the champions) that make up each group, in entry order.
constexpr int GROUP_PLACES[GROUPS][GROUP_CLUBS] = {
    {2, 11, 12, 13, 14, 15, 16, 25},
    {3, 8, 9, 10, 17, 18, 19, 24},
    {4, 5, 6, 7, 20, 21, 22, 23},
};
// The expected places in the order of the clubs' strength.
constexpr uint8_t EXPECTED_PLACES[] = {1,  2,  2,  2,  4,  6,  6,  8,  8,  8,  11, 11, 11,
                                       14, 14, 14, 17, 17, 17, 20, 20, 20, 23, 23, 23};

constexpr uint8_t A = NATION_AFTERNOON;
constexpr uint8_t E = NATION_EVENING;
constexpr int8_t SAT = NATION_SATURDAY, SUN = NATION_SUNDAY, TUE = NATION_TUESDAY, WED = NATION_WEDNESDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };

// A Saturday's slot entry: Sunday afternoon.
constexpr NATION_PICKS SUNDAY = {1, {{SUN, A}}, NATION_PICK_PLAIN};

constexpr NATION_DAY LEAGUE_DAYS[] = {
    nation_day(7, AUG, SAT, A, &SUNDAY),  nation_day(14, AUG, SAT, A, &SUNDAY), nation_day(21, AUG, SAT, A, &SUNDAY),
    nation_day(24, AUG, TUE, E),          nation_day(28, AUG, SAT, A, &SUNDAY), nation_day(4, SEP, SAT, A, &SUNDAY),
    nation_day(11, SEP, SAT, A, &SUNDAY), nation_day(14, SEP, TUE, E),          nation_day(18, SEP, SAT, A, &SUNDAY),
    nation_day(25, SEP, SAT, A, &SUNDAY), nation_day(29, SEP, TUE, E),          nation_day(2, OCT, SAT, A, &SUNDAY),
    nation_day(9, OCT, SAT, A, &SUNDAY),  nation_day(12, OCT, TUE, E),          nation_day(16, OCT, SAT, A, &SUNDAY),
    nation_day(23, OCT, SAT, A, &SUNDAY), nation_day(26, OCT, TUE, E),          nation_day(30, OCT, SAT, A, &SUNDAY),
    nation_day(6, NOV, SAT, A, &SUNDAY),  nation_day(13, NOV, SAT, A, &SUNDAY), nation_day(20, NOV, SAT, A, &SUNDAY),
    nation_day(27, NOV, SAT, A, &SUNDAY), nation_day(4, DEC, SAT, A, &SUNDAY),  nation_day(11, DEC, SAT, A, &SUNDAY),
    nation_day(18, DEC, SAT, A, &SUNDAY),
};
constexpr NATION_DAY GROUP_DAYS[] = {
    nation_day(2, FEB, SAT, A, &SUNDAY),  nation_day(9, FEB, SAT, A, &SUNDAY),  nation_day(12, FEB, TUE, E),
    nation_day(16, FEB, SAT, A, &SUNDAY), nation_day(23, FEB, SAT, A, &SUNDAY), nation_day(2, MAR, SAT, A, &SUNDAY),
    nation_day(9, MAR, SAT, A, &SUNDAY),  nation_day(12, MAR, TUE, E),          nation_day(16, MAR, SAT, A, &SUNDAY),
    nation_day(23, MAR, SAT, A, &SUNDAY), nation_day(30, MAR, SAT, A),          nation_day(2, APR, TUE, E),
    nation_day(6, APR, SAT, A, &SUNDAY),  nation_day(13, APR, SAT, A),
};

// The promotion rounds: two legs each, no draw in the first round of a stage (the entries meet in
// their order), a level tie to the higher seed (the earlier entry) with away goals not counting.
constexpr uint16_t LISTED_PAIRS = 0x200;
constexpr uint16_t HIGHER_SEED_NO_AWAY_GOALS = 0x804;
constexpr uint8_t SECOND_PROMOTION_TYPE = 8, PLAYOFF_TYPE = 6;
constexpr NATION_CUP_ROUND SECOND_PROMOTION_ROUNDS[] = {
    {120, 14, APR, SUN, 20, APR, SAT, A, 0, {0x800 | LISTED_PAIRS, HIGHER_SEED_NO_AWAY_GOALS, 0}, SECOND_PROMOTION_TYPE,
     8, 4, 8, 0, 0, 2, 3, 0, 0, 0},
    {130, 24, APR, WED, 27, APR, SAT, A, 0, {0, HIGHER_SEED_NO_AWAY_GOALS, 0}, SECOND_PROMOTION_TYPE, 4, 2, 0, 0, 0, 2,
     3, 0, 0, 0},
    {150, 1, MAY, WED, 4, MAY, SAT, A, 0, {0, HIGHER_SEED_NO_AWAY_GOALS, 0}, SECOND_PROMOTION_TYPE, 2, 1, 0, 0, 0, 2,
     7, 0, 0, 0},
};
constexpr NATION_CUP_ROUND PLAYOFF_ROUND[] = {
    {0, 12, MAY, SUN, 15, MAY, WED, E, 0, {LISTED_PAIRS, HIGHER_SEED_NO_AWAY_GOALS, 0}, PLAYOFF_TYPE, 2, 1, 2, 0, 0, 2,
     4, 0, 0, 0},
};

// The history of the second-division clubs when a new game starts.
constexpr ARG_AVERAGE_SEED SEEDS[] = {
    {&INSTITUTO_DE_CORDOBA, 0, 0, 71, 32},
    {&QUILMES, 63, 34, 50, 26},
    {&LOS_ANDES, 63, 34, 0, 0},
    {&ALMAGRO, 62, 34, 0, 0},
    {&ARSENAL_DE_SARANDI, 55, 34, 44, 26},
    {&GIMNASIA_Y_ESGRIMA_DE_CONCEPCION_DEL_URUGUAY, 47, 30, 55, 32},
    {&SAN_MARTIN_DE_MENDOZA, 50, 30, 51, 32},
    {&SAN_MARTIN_DE_SAN_JUAN, 49, 30, 50, 32},
    {&GIMNASIA_Y_ESGRIMA_DE_JUJUY, 0, 0, 50, 32},
    {&ATLETICO_RAFAELA, 51, 30, 45, 32},
    {&ALMIRANTE_BROWN_DE_ARRECIFES, 40, 30, 50, 32},
    {&RACING_DE_CORDOBA, 38, 30, 52, 32},
    {&JUVENTUD_ANTONIANA_DE_SALTA, 46, 30, 43, 32},
    {&GODOY_CRUZ_DE_MENDOZA, 43, 30, 44, 32},
    {&DEFENSA_Y_JUSTICIA, 52, 34, 29, 24},
    {&VILLA_MITRE_DE_BAHIA_BLANCA, 41, 30, 43, 32},
    {&PLATENSE, 45, 34, 33, 24},
    {&INDEPENDIENTE_RIVADAVIA_DE_MENDOZA, 45, 30, 35, 32},
    {&TIGRE, 45, 34, 26, 24},
    {&EL_PORVENIR, 50, 34, 20, 24},
    {&CENTRAL_CORDOBA_DE_ROSARIO, 38, 34, 31, 24},
    {&OLIMPO_DE_BAHIA_BLANCA, 41, 30, 32, 32},
    {&ATLETICO_TUCUMAN, 29, 30, 43, 32},
    {&DEFENSORES_DE_BELGRANO, 0, 0, 0, 0},
    {&HURACAN_DE_TRES_ARROYOS, 0, 0, 0, 0},
};

CLUB* club_of_index(int32_t index) { return index >= 0 && index < db_club_count ? &db_clubs[index] : nullptr; }

ARG_PRM* premier_division() { return dynamic_cast<ARG_PRM*>(NATION_LEAGUE::division(&ARGENTINE_PREMIER_DIVISION)); }

// The premier division's tables: the opening stage, the closing stage and the aggregate table.
std::vector<LEAGUE*> premier_tables(ARG_PRM& premier) {
  std::vector<LEAGUE*> tables;
  for (int s = COMP_MAIN_OBJECT; s <= ARG_PRM::AGGREGATE_STAGE; ++s)
    if (LEAGUE* table = premier.has_stage(s) ? league_cast(premier.get_stage(s)) : nullptr) tables.push_back(table);
  return tables;
}

}  // namespace

ARG_SECOND::ARG_SECOND(int16_t season_year, CLUB_COMP* record) : NATION_LEAGUE(SECOND) {
  if (construct(season_year, record)) seed_averages();
}

int ARG_SECOND::place_clubs() {
  std::vector<CLUB*> clubs = nation_clubs_where([this](const CLUB& club) { return picks_club(club); });
  CLUB* huracan = club_of_index(HURACAN_DE_TRES_ARROYOS);
  // One club short: Huracán de Tres Arroyos makes the number up.
  if (clubs.size() + 1 == static_cast<size_t>(team_count) && huracan && huracan->division != comp_record) {
    huracan->division = comp_record;
    clubs.push_back(huracan);
  }
  if (clubs.size() != static_cast<size_t>(team_count)) return 0;
  for (int i = 0; i < team_count; ++i) set_table_row(i, clubs[static_cast<size_t>(i)], 0);
  return team_count;
}

void* ARG_SECOND::build_calendar(int mode, int16_t* row_count, int16_t* code, int8_t* is_league) {
  *row_count = 0;
  if (mode < COMP_MAIN_OBJECT || mode > FOURTH_PROMOTION) return nullptr;
  if (is_league) *is_league = mode < SECOND_PROMOTION ? 1 : 0;
  if (mode == COMP_MAIN_OBJECT)
    return nation_schedule(*this, {nation_days(LEAGUE_DAYS)}, row_count, profile().source, MAIN_CALENDAR_LINE);
  if (mode <= LAST_GROUP) {
    if (code) *code = static_cast<int16_t>(FIRST_GROUP_CODE + mode);
    return nation_schedule(*this, {nation_days(GROUP_DAYS)}, row_count, profile().source, GROUP_CALENDAR_LINE);
  }
  if (code) *code = static_cast<int16_t>(SECOND_PROMOTION_CODE + mode - SECOND_PROMOTION);
  const bool second_promotion = mode == SECOND_PROMOTION;
  const int count = second_promotion ? static_cast<int>(std::size(SECOND_PROMOTION_ROUNDS)) : 1;
  CUP_ROUND* rows = nation_cup_rows(second_promotion ? SECOND_PROMOTION_ROUNDS : PLAYOFF_ROUND, count, season,
                                    profile().source, PROMOTION_CALENDAR_LINES[mode - SECOND_PROMOTION]);
  if (rows) *row_count = static_cast<int16_t>(count);
  return rows;
}

void ARG_SECOND::new_season() {
  last_average_relegated = nullptr;
  NATION_LEAGUE::new_season();
}

// ---- The averages ----

void ARG_SECOND::update_averages(bool roll) {
  ARG_AVERAGES records(*this);
  records.take_table(*this, false);
  for (int s = 0; s <= last_stage; ++s)
    if (const LEAGUE* group = has_stage(s) ? league_cast(get_stage(s)) : nullptr) records.take_table(*group, true);
  if (roll) records.roll();
  records.rate();
  if (roll) records.free_leaving(*this, {FATE_RELEGATED, FATE_PROMOTED}, comp_record);
}

void ARG_SECOND::on_stage_end(COMP*) { update_averages(false); }

void ARG_SECOND::seed_averages() {
  ARG_AVERAGES(*this).seed(SEEDS, static_cast<int>(std::size(SEEDS)), comp_record, season, profile().source,
                           AVERAGES_LINE);
}

// ---- The stages ----

bool ARG_SECOND::premier_closing_finished() const {
  ARG_PRM* premier = premier_division();
  COMP* closing = premier && premier->has_stage(ARG_PRM::CLOSING_STAGE) ? premier->get_stage(ARG_PRM::CLOSING_STAGE)
                                                                        : nullptr;
  return !closing || closing->all_divisions_finished();
}

void ARG_SECOND::next_stage() {
  if (last_stage >= stage_count - 1) return fail(profile().lines.no_stage);
  if (last_stage == SECOND_PROMOTION && !premier_closing_finished()) return;
  ++last_stage;
  if (last_stage == 0) build_groups();
  else if (last_stage == SECOND_PROMOTION) build_second_promotion();
  else if (last_stage == THIRD_PROMOTION) build_final_promotions();
}

void ARG_SECOND::build_groups() {
  if (!table || team_count < GROUP_PLACES[0][GROUP_CLUBS - 1]) return fail(GROUP_LIST_LINE);
  for (int g = 0; g < GROUPS; ++g) {
    CLUB* clubs[GROUP_CLUBS];
    for (int k = 0; k < GROUP_CLUBS; ++k) clubs[k] = table[GROUP_PLACES[g][k] - 1].club;
    int16_t days = 0, code = 0;
    auto* rows = static_cast<SCHEDULE_DAY*>(build_calendar(g, &days, &code, nullptr));
    if (!rows) return fail(GROUP_LINE);
    LEAGUE_STAGE_SETUP setup = stage_setup(static_cast<int8_t>(g), GROUP_CLUBS, GROUP_MEETINGS, days, code, GROUP_FLAGS);
    setup.zones[0] = 1;  // the winner goes on
    auto* group = new LEAGUE_STAGE(this, setup, clubs, rows);
    std::free(rows);
    if (!group->table || !set_stage(g, group)) return fail(GROUP_LINE);
  }
  last_stage = LAST_GROUP;
}

void ARG_SECOND::relegate_by_average() {
  update_averages(false);
  ARG_AVERAGES records(*this);
  int relegated = 0;
  for (int i = records.count() - 1; i >= 0 && relegated < RELEGATED_BY_AVERAGE; --i) {
    CLUB* club = records.club_at(i);
    LEAGUE_TABLE_ROW* row = club ? find_row(club) : nullptr;
    if (!row || row->fate == FATE_RELEGATED) continue;
    row->fate = FATE_RELEGATED;
    set_club_stage(club, RELEGATION_STAGE, AVERAGE_RELEGATION_CODE, AVERAGE_RELEGATION_CODE, AVERAGE_RELEGATION_CODE);
    last_average_relegated = club;
    announce_fate(club, FATE_RELEGATED, COMP_MAIN_OBJECT, nullptr, nullptr);
    ++relegated;
  }
}

bool ARG_SECOND::build_promotion_stage(int stage, CLUB* const* clubs, int count, int line) {
  return build_knock_out_stage({stage, clubs, nullptr, count, true, true, PROMOTION_IMPORTANCE, line}) != nullptr;
}

void ARG_SECOND::build_second_promotion() {
  relegate_by_average();
  // The group winners, unless relegated, take places 0, 2 and 4; the best clubs by this season's
  // points fill the rest. The champions (promoted already) and relegated clubs take no part.
  CLUB* places[SECOND_PROMOTION_CLUBS] = {};
  const auto relegated = [this](const CLUB* club) {
    const LEAGUE_TABLE_ROW* row = find_row(club);
    return !row || row->fate == FATE_RELEGATED;
  };
  for (int g = 0; g < GROUPS; ++g) {
    const LEAGUE* group = has_stage(g) ? league_cast(get_stage(g)) : nullptr;
    CLUB* winner = group && group->table ? group->table[0].club : nullptr;
    if (winner && !relegated(winner)) places[2 * g] = winner;
  }
  CLUB* champions = table && team_count > 0 ? table[0].club : nullptr;
  ARG_AVERAGES records(*this);
  records.order_by_points();
  for (int i = 0; i < records.count(); ++i) {
    CLUB* club = records.club_at(i);
    if (!club || club == champions || relegated(club) || std::find(places, places + SECOND_PROMOTION_CLUBS, club) !=
                                                              places + SECOND_PROMOTION_CLUBS)
      continue;
    CLUB** empty = std::find(places, places + SECOND_PROMOTION_CLUBS, nullptr);
    if (empty == places + SECOND_PROMOTION_CLUBS) break;
    *empty = club;
  }
  records.order_by_average();
  build_promotion_stage(SECOND_PROMOTION, places, SECOND_PROMOTION_CLUBS, SECOND_PROMOTION_LINE);
  last_stage = SECOND_PROMOTION;
}

void ARG_SECOND::build_final_promotions() {
  ARG_PRM* premier = premier_division();
  CUP* second_promotion = has_stage(SECOND_PROMOTION) ? cup_cast(get_stage(SECOND_PROMOTION)) : nullptr;
  if (!premier || !second_promotion || !second_promotion->entries) return fail(FINAL_LIST_LINE);
  premier->update_averages(false);
  ARG_AVERAGES premier_records(*premier);
  const int last = premier_records.count() - 1;
  const auto entrant_with = [second_promotion](bool (*wanted)(uint8_t)) -> CLUB* {
    for (int i = 0; i < second_promotion->team_count; ++i)
      if (wanted(second_promotion->entries[i].fate)) return second_promotion->entries[i].club;
    return nullptr;
  };
  // The runner-up meets the premier club of the third-lowest average.
  CLUB* third[PLAYOFF_CLUBS] = {premier_records.club_at(last - 2),
                                entrant_with([](uint8_t fate) { return fate == CUP_FATE_RUNNER_UP; })};
  build_promotion_stage(THIRD_PROMOTION, third, PLAYOFF_CLUBS, THIRD_PROMOTION_LINE);
  // The other entrant with the most points this season meets the fourth-lowest.
  ARG_AVERAGES records(*this);
  records.order_by_points();
  CLUB* fourth[PLAYOFF_CLUBS] = {premier_records.club_at(last - 3), nullptr};
  for (int i = 0; i < records.count() && !fourth[1]; ++i) {
    CLUB* club = records.club_at(i);
    const int entry = club ? second_promotion->participant_index(club) : -1;
    const uint8_t fate = entry >= 0 ? second_promotion->entries[entry].fate : CUP_FATE_WINNER;
    if (fate != CUP_FATE_WINNER && fate != CUP_FATE_RUNNER_UP) fourth[1] = club;
  }
  records.order_by_average();
  build_promotion_stage(FOURTH_PROMOTION, fourth, PLAYOFF_CLUBS, FOURTH_PROMOTION_LINE);
  last_stage = FOURTH_PROMOTION;
}

void ARG_SECOND::record_final_placings() { placings_from_stage_0(*this); }

// ---- Fates ----

int ARG_SECOND::record_fate(CLUB* club, uint8_t fate, int stage, uint8_t* scope_out, FIXTURE* fixture,
                            MATCH_RECORD* extra) {
  if (stage < SECOND_PROMOTION) {
    LEAGUE::record_fate(club, fate, stage, scope_out, fixture, extra);
    return 0;
  }
  if (stage == SECOND_PROMOTION) {
    if (fate == CUP_FATE_WINNER) {
      if (LEAGUE_TABLE_ROW* row = find_row(club)) row->fate = FATE_PROMOTED;
      if (league_services.add_promotion) league_services.add_promotion(club, comp_record, PROMOTED_BY_SECOND_PROMOTION);
    } else if (fate == CUP_FATE_RUNNER_UP && cup_services.add_qualified) {
      cup_services.add_qualified(club, comp_record, THIRD_PROMOTION_CODE, SEMI_FINAL_CODE, QUALIFIED_FOR_THIRD_PROMOTION);
    }
    return 0;
  }
  if (stage > FOURTH_PROMOTION) return 0;
  const bool lost = fate == CUP_FATE_RUNNER_UP;
  if (ARG_PRM* premier = premier_division()) {
    const std::vector<LEAGUE*> tables = premier_tables(*premier);
    const bool premier_club =
        std::any_of(tables.begin(), tables.end(), [club](LEAGUE* table) { return table->find_row(club) != nullptr; });
    if (premier_club) {
      for (LEAGUE* table : tables)
        if (LEAGUE_TABLE_ROW* row = table->find_row(club)) row->fate = lost ? FATE_RELEGATED : FATE_SAFE;
      if (lost && league_services.add_relegation) league_services.add_relegation(club, club->division);
      return premier->comp_id();
    }
  }
  if (LEAGUE_TABLE_ROW* row = find_row(club)) row->fate = lost ? FATE_SAFE : FATE_PROMOTED;
  if (!lost && league_services.add_promotion) league_services.add_promotion(club, comp_record, PROMOTED_BY_PLAYOFF);
  return comp_id();
}

int ARG_SECOND::fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) {
  const int stage = nation_fate_stage(item);
  const int fate = nation_fate_code(item);
  const bool full = long_form != 0;
  if (stage >= 0 && stage <= LAST_GROUP && item.type_id == NEWS_COMP_FATE) {
    if (fate == FATE_QUALIFIED_B)
      return nation_fate_text(item, full ? ARG_TEXT_QUALIFIED : ARG_TEXT_QUALIFIED_HEADLINE, full, comp_record, out);
    if (fate == FATE_RELEGATED) {
      const char* text = !full ? ARG_TEXT_RELEGATED_HEADLINE
                               : nation_fate_context(item) == 1 ? ARG_TEXT_AVERAGE_RELEGATION : ARG_TEXT_RELEGATED;
      return nation_fate_text(item, text, full, comp_record, out);
    }
  } else if (stage == SECOND_PROMOTION && item.type_id == NEWS_TIE_FATE) {
    if (fate == CUP_FATE_WINNER) {
      ARG_PRM* premier = premier_division();
      return nation_fate_text(item, full ? ARG_TEXT_PROMOTED : ARG_TEXT_PROMOTED_HEADLINE, full,
                                 premier ? premier->comp_record : comp_record, out);
    }
    if (fate == CUP_FATE_RUNNER_UP)
      return nation_fate_text(item, full ? ARG_TEXT_FINAL_LOST : ARG_TEXT_FINAL_LOST_HEADLINE, full, comp_record, out);
  } else if ((stage == THIRD_PROMOTION || stage == FOURTH_PROMOTION) && item.type_id == NEWS_TIE_FATE && !full) {
    const ARG_PRM* premier = premier_division();
    const bool premier_club = premier && nation_fate_context(item) == premier->comp_id();
    const bool won = fate == CUP_FATE_WINNER;
    const char* text = premier_club ? (won ? ARG_TEXT_STAYED_UP_HEADLINE : ARG_TEXT_WENT_DOWN_HEADLINE)
                                    : (won ? ARG_TEXT_PROMOTED_HEADLINE : ARG_TEXT_MISSED_HEADLINE);
    return nation_fate_text(item, text, false, nullptr, out);
  }
  return LEAGUE::fate_text(item, long_form, out);
}

void ARG_SECOND::set_club_stage(CLUB* club, int stage, int16_t code1, int16_t code2, int16_t code3) {
  if (stage >= 0 && stage <= LAST_GROUP) {
    for (int16_t* code : {&code1, &code2, &code3}) *code = static_cast<int16_t>(*code * 3);
  } else if (stage == SECOND_PROMOTION) {
    // The rounds reached as places: winner 1, runner-up 2, semi-finalists 5, quarter-finalists 8.
    const auto place = [](int16_t code) -> int16_t { return code == 3 ? 5 : code == 4 ? 8 : code; };
    code1 = place(code1);
    code2 = 1;
    code3 = place(code3);
  }
  LEAGUE::set_club_stage(club, stage, code1, code2, code3);
}

// ---- Ranks and answers ----

void ARG_SECOND::rank_teams() {
  COMP_STATS* store = comp_stats_of(this);
  if (!store) return fail(NO_STATS_LINE);
  CLUB** clubs = nullptr;
  int16_t count = 0;
  get_clubs(&clubs, &count);
  if (!clubs) return fail(RANK_LIST_LINE);
  comp_rank_clubs(clubs, count);
  for (int i = 0; i < count && i < static_cast<int>(std::size(EXPECTED_PLACES)); ++i)
    if (clubs[i]) store->set_final_position(clubs[i], EXPECTED_PLACES[i]);
  std::free(clubs);
}

bool ARG_SECOND::is_first_match(FIXTURE* fixture, FIXTURE* other) { return comp_answer_not_first_match(fixture, other); }
bool ARG_SECOND::has_promotion() { return comp_answer_yes() != 0; }
bool ARG_SECOND::has_relegation() { return comp_answer_yes() != 0; }

bool ARG_SECOND::working_file_fits(const COMP& read) const { return ARG_AVERAGES::fit(read, read.team_count); }
