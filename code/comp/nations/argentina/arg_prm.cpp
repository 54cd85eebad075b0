// Argentina's premier division: 20 clubs play an opening and a closing stage, each a single round
// robin, beside the aggregate table of both; the two clubs with the worst average over three
// seasons go down. It drives Argentina's season change.
#include <cstdlib>
#include <iterator>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_news.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_util.h"
#include "code/comp/fixture.h"
#include "code/comp/league_services.h"
#include "code/comp/league_stage.h"
#include "code/comp/nations/argentina/arg_averages.h"
#include "code/comp/nations/argentina/argentina.h"
#include "code/comp/nations/argentina/argentina_texts.h"
#include "code/comp/nations/nation_texts.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/comp/nations/nation_shared.h"
#include "code/database/named_indexes.h"
#include "code/news/news_item.h"
#include "framework/message_box.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE PREMIER = {
    .source = "arg_prm.cpp",
    .lines = {78, 85, 91, 108, 98, 611, 618, 624, 631, 487, 0, 0, 0},
    .team_count = 20,
    .prize_step = 50000,
    .tv = {0, 500000, 500000},  // every club, every season
    .promoted = 0,
    .playoff_places = 0,
    .relegated = 0,
    .ruling_body = 3,
    .comp_flags = 0x2,
    .ground_capacity = -1,
    .ground_seats = -1,
    .above = nullptr,
    .below = &ARGENTINE_SECOND_DIVISION,
    .below_with_extra_leagues_only = false,
    .playoff_positions = {},
    .stage_codes_from = 3,
    .meetings = 1,
    .league_flags = LEAGUE_CHAMPION | LEAGUE_ROUNDS_IN_ORDER,
    .importance = 15,
    .stage_count = 2,
};

constexpr int CLUB_LIST_LINE = 673, CLOSING_LINE = 706, AGGREGATE_LINE = 722;
constexpr int FIRST_RELEGATED_LINE = 796, SECOND_RELEGATED_LINE = 811;
constexpr int AVERAGES_LINE = 878;
constexpr int OPENING_CALENDAR_LINE = 174, CLOSING_CALENDAR_LINE = 330, CLOSING_DAYS_LINE = 457;
constexpr int16_t OPENING_CODE = 1076, CLOSING_CODE = 1077;
constexpr int CLOSING_DAYS = 19;
constexpr int16_t AGGREGATE_MEETINGS = 2;
constexpr int16_t FIRST_RELEGATED_CODE = 19, SECOND_RELEGATED_CODE = 20;
constexpr int16_t HIGHEST_TABLE_CODE = 18;
constexpr int RELEGATION_STAGE = -2;
constexpr int MOST_THIRD_DIVISION_CLUBS = 40;
constexpr int THIRD_DIVISION_SHUFFLE = 6;
constexpr int MOST_EXCHANGED = 4;
constexpr int TARGET_NONE = -3;

constexpr uint8_t A = NATION_AFTERNOON;
constexpr uint8_t E = NATION_EVENING;
constexpr int8_t SUN = NATION_SUNDAY, WED = NATION_WEDNESDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };

// A Sunday's three slot entries: Friday and Monday evening, Saturday afternoon.
constexpr NATION_PICKS WEEKEND = {3, {{NATION_FRIDAY, E}, {NATION_SATURDAY, A}, {NATION_MONDAY, E}}, NATION_PICK_PLAIN};

constexpr NATION_DAY OPENING[] = {
    nation_day(9, AUG, SUN, A, &WEEKEND),  nation_day(16, AUG, SUN, A, &WEEKEND), nation_day(23, AUG, SUN, A, &WEEKEND),
    nation_day(30, AUG, SUN, A, &WEEKEND), nation_day(6, SEP, SUN, A, &WEEKEND),  nation_day(13, SEP, SUN, A, &WEEKEND),
    nation_day(20, SEP, SUN, A, &WEEKEND), nation_day(27, SEP, SUN, A, &WEEKEND), nation_day(4, OCT, SUN, A, &WEEKEND),
    nation_day(11, OCT, SUN, A, &WEEKEND), nation_day(18, OCT, SUN, A, &WEEKEND), nation_day(25, OCT, SUN, A, &WEEKEND),
    nation_day(1, NOV, SUN, A, &WEEKEND),  nation_day(8, NOV, SUN, A, &WEEKEND),  nation_day(15, NOV, SUN, A, &WEEKEND),
    nation_day(22, NOV, SUN, A, &WEEKEND), nation_day(29, NOV, SUN, A, &WEEKEND), nation_day(6, DEC, SUN, A, &WEEKEND),
    nation_day(13, DEC, SUN, A),
};
constexpr NATION_DAY CLOSING[] = {
    nation_day(31, JAN, SUN, A, &WEEKEND), nation_day(7, FEB, SUN, A, &WEEKEND),  nation_day(10, FEB, WED, E),
    nation_day(14, FEB, SUN, A, &WEEKEND), nation_day(21, FEB, SUN, A, &WEEKEND), nation_day(28, FEB, SUN, A, &WEEKEND),
    nation_day(7, MAR, SUN, A, &WEEKEND),  nation_day(14, MAR, SUN, A, &WEEKEND), nation_day(21, MAR, SUN, A, &WEEKEND),
    nation_day(28, MAR, SUN, A, &WEEKEND), nation_day(31, MAR, WED, E),           nation_day(4, APR, SUN, A, &WEEKEND),
    nation_day(7, APR, WED, E),            nation_day(11, APR, SUN, A, &WEEKEND), nation_day(18, APR, SUN, A, &WEEKEND),
    nation_day(25, APR, SUN, A, &WEEKEND), nation_day(28, APR, WED, E),           nation_day(2, MAY, SUN, A, &WEEKEND),
    nation_day(9, MAY, SUN, A),
};
static_assert(static_cast<int>(std::size(CLOSING)) == CLOSING_DAYS, "the closing stage plays 19 days");

// The history of the premier clubs when a new game starts: the season before last, then last season.
constexpr ARG_AVERAGE_SEED SEEDS[] = {
    {&RIVER_PLATE, 86, 38, 78, 38},
    {&SAN_LORENZO_DE_ALMAGRO, 69, 38, 81, 38},
    {&BOCA_JUNIORS, 74, 38, 71, 38},
    {&TALLERES_DE_CORDOBA, 58, 38, 61, 38},
    {&VELEZ_SARSFIELD, 61, 38, 56, 38},
    {&HURACAN, 0, 0, 55, 38},
    {&ROSARIO_CENTRAL, 66, 38, 41, 38},
    {&COLON_DE_SANTA_FE, 55, 38, 49, 38},
    {&GIMNASIA_Y_ESGRIMA_DE_LA_PLATA, 49, 38, 55, 38},
    {&INDEPENDIENTE, 61, 38, 42, 38},
    {&NEWELL_S_OLD_BOYS, 55, 38, 48, 38},
    {&CHACARITA_JUNIORS, 45, 38, 56, 38},
    {&UNION_DE_SANTA_FE, 50, 38, 46, 38},
    {&ESTUDIANTES_DE_LA_PLATA, 39, 38, 56, 38},
    {&LANUS, 48, 38, 43, 38},
    {&RACING_CLUB, 45, 38, 40, 38},
    {&ARGENTINOS_JUNIORS, 39, 38, 43, 38},
    {&BELGRANO_DE_CORDOBA, 39, 38, 37, 38},
    {&BANFIELD, 0, 0, 0, 0},
    {&NUEVA_CHICAGO, 0, 0, 0, 0},
};

ARG_SECOND* second_division() { return dynamic_cast<ARG_SECOND*>(NATION_LEAGUE::division(&ARGENTINE_SECOND_DIVISION)); }

}  // namespace

ARG_PRM::ARG_PRM(int16_t season_year, CLUB_COMP* record) : NATION_LEAGUE(PREMIER) {
  if (construct(season_year, record)) seed_averages();
}

void* ARG_PRM::build_calendar(int mode, int16_t* row_count, int16_t* code, int8_t* is_league) {
  *row_count = 0;
  if (mode != COMP_MAIN_OBJECT && mode != CLOSING_STAGE) {
    if (code) *code = 0;
    return nullptr;
  }
  if (code) *code = mode == CLOSING_STAGE ? CLOSING_CODE : OPENING_CODE;
  if (is_league) *is_league = 1;
  const NATION_DAYS days = mode == CLOSING_STAGE ? nation_days(CLOSING) : nation_days(OPENING);
  void* rows = nation_schedule(*this, {days}, row_count, profile().source,
                               mode == CLOSING_STAGE ? CLOSING_CALENDAR_LINE : OPENING_CALENDAR_LINE);
  // The closing stage is built once the opening stage's calendar stands.
  if (rows && mode == CLOSING_STAGE && match_days != CLOSING_DAYS) fail(CLOSING_DAYS_LINE);
  return rows;
}

bool ARG_PRM::build_season_stages() {
  std::vector<CLUB*> clubs = nation_clubs_where([this](const CLUB& club) { return picks_club(club); });
  if (clubs.size() < static_cast<size_t>(team_count)) return fail(CLUB_LIST_LINE), false;
  int16_t days = 0, code = 0;
  auto* rows = static_cast<SCHEDULE_DAY*>(build_calendar(CLOSING_STAGE, &days, &code, nullptr));
  // The closing stage pays the season's prize money again; the aggregate table plays no fixtures
  // of its own (every result of both stages enters it) and pays nothing.
  LEAGUE_STAGE_SETUP closing_setup = stage_setup(CLOSING_STAGE, team_count, meetings, days, code, league_flags);
  closing_setup.prize_pool = prize_pool;
  closing_setup.prize_mode = prize_mode;
  auto* closing = rows ? new LEAGUE_STAGE(this, closing_setup, clubs.data(), rows) : nullptr;
  std::free(rows);
  if (!closing || !closing->table || !set_stage(CLOSING_STAGE, closing)) return fail(CLOSING_LINE), false;
  LEAGUE_STAGE_SETUP aggregate_setup = stage_setup(AGGREGATE_STAGE, team_count, AGGREGATE_MEETINGS, 0, 0, 0);
  aggregate_setup.prize_mode = prize_mode;
  auto* aggregate = new LEAGUE_STAGE(this, aggregate_setup, clubs.data(), nullptr);
  if (!aggregate->table || !set_stage(AGGREGATE_STAGE, aggregate)) return fail(AGGREGATE_LINE), false;
  return true;
}

int ARG_PRM::process_fixture(FIXTURE* fixture, MATCH_RECORD* match) {
  const int result = LEAGUE::process_fixture(fixture, match);
  if (!fixture || !has_stage(AGGREGATE_STAGE)) return result;
  // The aggregate table takes the result too.
  pass_to_stage(fixture, match, AGGREGATE_STAGE);
  return 1;
}

void ARG_PRM::update_averages(bool roll) {
  ARG_AVERAGES records(*this);
  if (has_stage(AGGREGATE_STAGE))
    if (const LEAGUE* aggregate = league_cast(get_stage(AGGREGATE_STAGE))) records.take_table(*aggregate, false);
  if (roll) records.roll();
  records.rate();
  if (roll) records.free_leaving(*this, {FATE_RELEGATED}, comp_record);
}

void ARG_PRM::on_stage_end(COMP*) { update_averages(false); }

void ARG_PRM::seed_averages() {
  ARG_AVERAGES(*this).seed(SEEDS, static_cast<int>(std::size(SEEDS)), comp_record, season, profile().source,
                           AVERAGES_LINE);
}

void ARG_PRM::record_final_placings() {
  update_averages(false);
  ARG_AVERAGES records(*this);
  const int last = records.count() - 1;
  // The second-lowest average goes down first, then the lowest.
  const struct {
    int record;
    int16_t code;
    int line;
  } relegated[] = {{last - 1, FIRST_RELEGATED_CODE, FIRST_RELEGATED_LINE}, {last, SECOND_RELEGATED_CODE, SECOND_RELEGATED_LINE}};
  for (const auto& down : relegated) {
    CLUB* club = records.club_at(down.record);
    if (!club) {
      fail(down.line);
      continue;
    }
    announce_fate(club, FATE_RELEGATED, COMP_MAIN_OBJECT, nullptr, nullptr);
    set_club_stage(club, RELEGATION_STAGE, down.code, down.code, down.code);
    for (int s = COMP_MAIN_OBJECT; s <= AGGREGATE_STAGE; ++s) {
      LEAGUE* table = has_stage(s) ? league_cast(get_stage(s)) : nullptr;
      if (LEAGUE_TABLE_ROW* row = table ? table->find_row(club) : nullptr) row->fate = FATE_RELEGATED;
    }
  }
  LEAGUE::record_final_placings();
  placings_from_stage_n(*this, CLOSING_STAGE);
}

int ARG_PRM::record_fate(CLUB* club, uint8_t fate, int stage, uint8_t* scope_out, FIXTURE* fixture,
                         MATCH_RECORD* extra) {
  return LEAGUE::record_fate(club, fate, stage, scope_out, fixture, extra);
}

int ARG_PRM::fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) {
  const bool average_relegation = item.type_id == NEWS_COMP_FATE && long_form &&
                                  item.get_parameter(2) == COMP_MAIN_OBJECT && item.get_parameter(3) == FATE_RELEGATED;
  if (!average_relegation) return LEAGUE::fate_text(item, long_form, out);
  return nation_fate_text(item, ARG_TEXT_AVERAGE_RELEGATION, true, comp_record, out);
}

void ARG_PRM::set_club_stage(CLUB* club, int stage, int16_t code1, int16_t code2, int16_t code3) {
  if (stage >= COMP_MAIN_OBJECT && stage <= AGGREGATE_STAGE)
    for (int16_t* code : {&code1, &code2, &code3})
      if (*code > HIGHEST_TABLE_CODE) *code = HIGHEST_TABLE_CODE;
  LEAGUE::set_club_stage(club, stage, code1, code2, code3);
}

bool ARG_PRM::has_relegation() { return comp_answer_yes() != 0; }

void ARG_PRM::promote_and_relegate(int) {
  ARG_SECOND* second = second_division();
  store_final_positions();
  if (!second || !second->table || !table) return;
  second->store_final_positions();
  for (int i = 0; i < second->team_count; ++i) {
    LEAGUE_TABLE_ROW& row = second->table[i];
    if (!row.club) continue;
    if (row.fate == FATE_PROMOTED || row.fate == FATE_CHAMPIONS) move_club_in(row.club, comp_record, 0);
    else if (league_services.activate_release_clauses) league_services.activate_release_clauses(row.club, second->comp_record);
  }
  for (int i = 0; i < team_count; ++i)
    if (table[i].club && table[i].fate == FATE_RELEGATED) move_club_out(table[i].club, second->comp_record);
}

void ARG_PRM::exchange_lower_divisions() {
  ARG_SECOND* second = second_division();
  CLUB_COMP* third = record_of(&ARGENTINE_THIRD_DIVISION);
  if (!second) return;
  second->update_averages(true);
  if (!third || !second->table) return;
  std::vector<CLUB*> candidates =
      nation_clubs_where([third](const CLUB& club) { return club.division == third && club.regional_division; });
  if (candidates.size() > MOST_THIRD_DIVISION_CLUBS) candidates.resize(MOST_THIRD_DIVISION_CLUBS);
  if (candidates.empty()) return;
  comp_shuffle_best_clubs(candidates.data(), static_cast<int>(candidates.size()), THIRD_DIVISION_SHUFFLE);
  size_t down = 0;
  for (int i = 0; i < second->team_count && down < MOST_EXCHANGED; ++i) {
    LEAGUE_TABLE_ROW& row = second->table[i];
    if (!row.club || row.fate != FATE_RELEGATED) continue;
    move_club_out(row.club, third);
    ++down;
  }
  for (size_t k = 0; k < down && k < candidates.size(); ++k) move_club_in(candidates[k], second->comp_record, 1);
}

void ARG_PRM::new_season() {
  season_done = 0;
  update_averages(true);
  promote_and_relegate(1);
  exchange_lower_divisions();
  ARG_SECOND* second = second_division();
  LEAGUE* closing = has_stage(CLOSING_STAGE) ? league_cast(get_stage(CLOSING_STAGE)) : nullptr;
  for (LEAGUE* league : {static_cast<LEAGUE*>(this), closing, static_cast<LEAGUE*>(second)})
    if (league) league->set_club_targets(1, FATE_RELEGATED, TARGET_NONE, 1);
  check_division_counts({&ARGENTINE_PREMIER_DIVISION, &ARGENTINE_SECOND_DIVISION});
  if (!start_next_season()) return;
  if (second) second->new_season();
  notify_managers();
  if (league_services.officials_new_season) league_services.officials_new_season(comp_record);
}

bool ARG_PRM::working_file_fits(const COMP& read) const { return ARG_AVERAGES::fit(read, read.team_count); }
