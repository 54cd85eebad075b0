// The champions cup of the nine state champions: a preliminary group of three in June, two groups
// of four and a two-legged knock-out in July. It waits without a table until the state
// championships start it; a late start moves its days on by whole weeks.
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_news.h"
#include "code/comp/comp_result_news.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup_services.h"
#include "code/comp/cup_stage.h"
#include "code/comp/fixture.h"
#include "code/comp/league_stage.h"
#include "code/comp/nations/brazil/brazil.h"
#include "code/comp/nations/brazil/brazil_cups.h"
#include "code/comp/nations/brazil/brazil_texts.h"
#include "code/comp/nations/nation_shared.h"
#include "code/comp/nations/nation_texts.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/news/news_item.h"
#include "framework/game_entry.h"

namespace {
using namespace named_index;

constexpr uint8_t E = NATION_EVENING;
constexpr int8_t TUE = NATION_TUESDAY, MON = NATION_MONDAY, FRI = NATION_FRIDAY, SAT = NATION_SATURDAY,
                 THU = NATION_THURSDAY;
enum : uint8_t { JUN = NATION_JUN, JUL };

const NATION_LEAGUE_PROFILE CHAMP_PROFILE = [] {
  NATION_LEAGUE_PROFILE p{};
  p.source = "bra_champ_cup.cpp";
  p.lines = {83, 83, 1175, 1182, 83, 508, 508, 508, 508, 405, 537, 646, 669};
  p.team_count = 3;
  p.tv = {0, 0, 0};
  p.promoted = 2;
  p.ruling_body = 6;
  p.ground_capacity = -1;
  p.ground_seats = -1;
  p.stage_codes_from = 3;
  p.meetings = 1;
  p.fixture_type = 23;
  p.tie_breaks[0] = TIE_WINS;
  p.tie_breaks[1] = TIE_GOAL_DIFFERENCE;
  p.tie_breaks[2] = TIE_GOALS;
  p.tie_breaks[3] = TIE_HEAD_TO_HEAD;
  p.league_flags = LEAGUE_QUALIFY_B;
  p.subs_named = 7;
  p.subs_used = 3;
  p.importance = 12;
  p.stage_count = 3;
  return p;
}();

constexpr NATION_DAY PRELIMINARY[] = {nation_day_in(0, 19, JUN, TUE, E), nation_day_in(0, 26, JUN, TUE, E),
                                      nation_day_in(0, 3, JUL, TUE, E)};
constexpr NATION_DAY GROUPS[] = {nation_day_in(0, 9, JUL, MON, E), nation_day_in(0, 16, JUL, MON, E),
                                 nation_day_in(0, 20, JUL, FRI, E)};
constexpr uint16_t PENALTIES = 0x1;
constexpr NATION_CUP_ROUND KNOCK_OUT_ROWS[] = {
    {130, 21, JUL, SAT, 23, JUL, MON, E, 0, {CUP_RULE_FIXED_PAIRING, PENALTIES, 0}, 6, 4, 2, 4, 0, 0, 2, 2, 0, -1, 0, 0, 0, 0},
    {150, 26, JUL, THU, 27, JUL, FRI, E, 0, {0, PENALTIES, 0}, 6, 2, 1, 0, 0, 0, 2, 3, 0, 800000, 400000, 0, 0, 0},
};

constexpr int16_t PRELIMINARY_CODE = 230, FIRST_GROUP_CODE = 1021;
constexpr int PRELIMINARY_LINE = 170, GROUPS_LINE = 205, KNOCK_OUT_LINE = 237;
constexpr int LIST_LINE = 983, START_LINE = 1169, GROUP_1_LINE = 594, GROUP_2_LINE = 616, RANK_LINE = 793;
constexpr int RULES_LINE = 90;
constexpr int8_t EXPECTED_PLACES[BRA_CHAMP_CUP::ENTRIES] = {1, 2, 3, 3, 5, 5, 7, 7, 9};
// The named entrants of a new game (both of the first name go to entry 0: the later one keeps it).
struct NAMED_ENTRY {
  const char* name;
  int entry;
};
const NAMED_ENTRY NAMED[] = {
    {"Associa\xe7" "\xe3" "o Desportiva Vasco da Gama", 0},  // Associação Desportiva Vasco da Gama
    {"Vila Nova Futebol Clube", 0},
    {"Clube N\xe1" "utico Capibaribe", 1},  // Clube Náutico Capibaribe
    {"S\xe3" "o Raimundo Esporte Clube (AM)", 2},  // São Raimundo Esporte Clube (AM)
    {"Am\xe9" "rica Futebol Clube (MG)", 3},  // América Futebol Clube (MG)
    {"Gr\xea" "mio Foot-Ball Porto-Alegrense", 4},  // Grêmio Foot-Ball Porto-Alegrense
    {"Clube de Regatas do Flamengo", 5},
    {"Clube Atl\xe9" "tico Paranaense", 6},  // Clube Atlético Paranaense
    {"Sport Club Corinthians Paulista", 7},
    {"Esporte Clube Bahia", 8},
};
// Qualification weights and the codes of the rounds the groups lead to.
constexpr int GROUP_WEIGHT = 40;
constexpr int16_t GROUP_PHASE_ROUND = 10, SEMI_FINAL_ROUND = 130, PRELIMINARY_FAILED = 1052, GROUP_FAILED = 10;

// The rows moved on by whole weeks when their first day (`first`) is not after today.
int16_t late_days(const DATE& first) {
  if (current_date < first) return 0;
  return static_cast<int16_t>((current_date.days_since(first) / 7 + 1) * 7);
}

DATE moved(int16_t day, int year, int16_t days) { return DATE::from_day_of_year(day, year).add_days(days); }

void move_days(SCHEDULE_DAY* rows, int count, int season) {
  if (!rows || count < 1) return;
  const int16_t days = late_days(DATE::from_day_of_year(rows[0].day, season + rows[0].year_offset));
  for (int i = 0; days && i < count; ++i) {
    const DATE date = moved(rows[i].day, season + rows[i].year_offset, days);
    rows[i].day = date.day;
    rows[i].year_offset = static_cast<int16_t>(date.year - season);
  }
}

void move_rounds(CUP_ROUND* rows, int count, int season) {
  if (!rows || count < 1) return;
  const int16_t days = late_days(DATE::from_day_of_year(rows[0].match_day, season + rows[0].match_year_offset));
  for (int i = 0; days && i < count; ++i) {
    const DATE draw = moved(rows[i].draw_day, season + rows[i].draw_year_offset, days);
    const DATE match = moved(rows[i].match_day, season + rows[i].match_year_offset, days);
    rows[i].draw_day = draw.day;
    rows[i].draw_year_offset = static_cast<int8_t>(draw.year - season);
    rows[i].match_day = match.day;
    rows[i].match_year_offset = static_cast<int8_t>(match.year - season);
  }
}

// A progress code through the stage's table of codes 1-4 (0 and others unchanged).
int16_t mapped(int16_t code, const int16_t (&to)[5]) { return code >= 1 && code <= 4 ? to[code] : code; }
}  // namespace

BRA_CHAMP_CUP::BRA_CHAMP_CUP(int16_t season_year, CLUB_COMP* record) : NATION_LEAGUE(CHAMP_PROFILE) {
  season = season_year;
  comp_record = record;
  ruling_body = profile().ruling_body;
  subs_named = profile().subs_named;
  subs_used = profile().subs_used;
  importance = profile().importance;
  stage_index = COMP_MAIN_OBJECT;
  last_stage = -1;
  stage_count = profile().stage_count;
  stats = new COMP_STATS(this);
  if (load_from_disk(1)) return;
  set_named_entries();
  if (setup_season_rules() != 1) fail(RULES_LINE);
  active = 0;
  team_count = 0;
}

void BRA_CHAMP_CUP::set_named_entries() {
  if (!bra_make_extra_list(*this, ENTRIES, profile().source, LIST_LINE)) return;
  for (int32_t c = 0; c < db_club_count; ++c) {
    CLUB& club = db_clubs[c];
    if (!club.nation || BRAZIL < 0 || club.nation->id != BRAZIL) continue;
    for (const NAMED_ENTRY& named : NAMED)
      if (std::strcmp(club.name, named.name) == 0) club_entries[named.entry].club = &club;
  }
  for (CLUB* club : bra_state_clubs_by_reputation()) {
    COMP_CLUB_ENTRY& entry = club_entries[BRA_STATES[bra_state_of(*club)].champions_entry];
    if (!entry.club) entry.club = club;
  }
}

bool BRA_CHAMP_CUP::is_finished(int check_stages, int qualify) {
  // An idle cup of a season gone by is over (the season change restarts it).
  if (!active && !table) return season < current_date.year;
  return LEAGUE::is_finished(check_stages, qualify);
}

void* BRA_CHAMP_CUP::build_calendar(int stage, int16_t* row_count, int16_t* code, int8_t* is_league) {
  *row_count = 0;
  if (stage == COMP_MAIN_OBJECT || stage == GROUP_1 || stage == GROUP_2) {
    const bool preliminary = stage == COMP_MAIN_OBJECT;
    auto* rows = nation_schedule(*this, {preliminary ? nation_days(PRELIMINARY) : nation_days(GROUPS)}, row_count,
                                 profile().source, preliminary ? PRELIMINARY_LINE : GROUPS_LINE);
    move_days(rows, *row_count, season);
    if (code) *code = static_cast<int16_t>(preliminary ? PRELIMINARY_CODE : FIRST_GROUP_CODE + stage);
    if (is_league) *is_league = 1;
    return rows;
  }
  if (stage != KNOCK_OUT) return nullptr;
  const int count = static_cast<int>(std::size(KNOCK_OUT_ROWS));
  CUP_ROUND* rows = nation_cup_rows(KNOCK_OUT_ROWS, count, season, profile().source, KNOCK_OUT_LINE);
  if (!rows) return nullptr;
  move_rounds(rows, count, season);
  *row_count = static_cast<int16_t>(count);
  if (code) *code = 0;
  if (is_league) *is_league = 0;
  return rows;
}

bool BRA_CHAMP_CUP::start() {
  if (!bra_extra_list_fits(*this, ENTRIES, false)) return fail(START_LINE), false;
  rank_teams();
  if (!build_preliminary()) return fail(START_LINE), false;
  if (!build_fixtures()) return fail(profile().lines.fixtures), false;
  sort_table();
  active = 1;
  return true;
}

bool BRA_CHAMP_CUP::build_preliminary() {
  // The calendar again: a late start moves its days on.
  if (setup_season_rules() != 1) return false;
  free_table();
  team_count = 3;
  table = allocate_table(team_count);
  if (!table) return fail(profile().lines.table), false;
  for (int e = 0; e < team_count; ++e) {
    set_table_row(e, club_entries[e].club, 0);
    club_entries[e].club = nullptr;
  }
  group_draw_news();
  return true;
}

void BRA_CHAMP_CUP::next_stage() {
  if (last_stage == -1) return build_groups();
  if (last_stage == GROUP_2) return build_knockout();
  fail(profile().lines.no_stage);
}

void BRA_CHAMP_CUP::build_groups() {
  sort_table();
  for (int g = GROUP_1; g <= GROUP_2; ++g) {
    CLUB* clubs[4] = {table && team_count > g ? table[g].club : nullptr};
    for (int k = 1; k < 4; ++k) clubs[k] = club_entries ? club_entries[3 * g + 2 + k].club : nullptr;
    int16_t days = 0, code = 0;
    auto* rows = static_cast<SCHEDULE_DAY*>(build_calendar(g, &days, &code, nullptr));
    LEAGUE_STAGE_SETUP setup = stage_setup(static_cast<int8_t>(g), 4, 1, days, code, league_flags);
    setup.zones[0] = 2;
    auto* group = rows ? new LEAGUE_STAGE(this, setup, clubs, rows) : nullptr;
    std::free(rows);
    if (group && !group->table) {
      delete group;
      group = nullptr;
    }
    if (!group || !set_stage(g, group)) return fail(g == GROUP_1 ? GROUP_1_LINE : GROUP_2_LINE);
    group->group_draw_news();
  }
}

void BRA_CHAMP_CUP::build_knockout() {
  LEAGUE* groups[2] = {};
  for (int g = GROUP_1; g <= GROUP_2; ++g) {
    groups[g] = has_stage(g) ? league_cast(get_stage(g)) : nullptr;
    if (!groups[g] || !groups[g]->table || groups[g]->team_count < 2) return fail(KNOCK_OUT_LINE);
    groups[g]->sort_table();
  }
  // Each group's winner meets the other group's runner-up.
  CLUB* clubs[4] = {groups[0]->table[0].club, groups[1]->table[1].club, groups[0]->table[1].club,
                    groups[1]->table[0].club};
  int16_t rounds_count = 0, code = 0;
  auto* rows = static_cast<CUP_ROUND*>(build_calendar(KNOCK_OUT, &rounds_count, &code, nullptr));
  if (!rows) return fail(KNOCK_OUT_LINE);
  CUP_STAGE_SETUP setup;
  setup.team_count = 4;
  setup.round_count = rounds_count;
  setup.season = season;
  setup.stage_index = KNOCK_OUT;
  setup.stage_code = code;
  setup.seeded_tree = true;
  setup.seeds_by_order = true;
  auto* knock_out = new CUP_STAGE(this, setup, clubs, rows, nullptr);
  std::free(rows);
  if (!knock_out->ties) {
    delete knock_out;
    return fail(KNOCK_OUT_LINE);
  }
  if (!set_stage(KNOCK_OUT, knock_out)) return fail(KNOCK_OUT_LINE);
  knock_out->arrange_round(0);
}

void BRA_CHAMP_CUP::record_final_placings() { placings_from_stage_2(*this); }

void BRA_CHAMP_CUP::new_season() {
  season_done = 0;
  placings_done = 0;
  free_table();
  std::free(schedule);
  schedule = nullptr;
  match_days = 0;
  if (stats) stats->end_season(1);
  free_stages();
  season = static_cast<int16_t>(season + 1);
  last_stage = -1;
  rounds = -1;
  last_day = DATE();
  if (setup_season_rules() != 1) fail(profile().lines.season_rules);
  team_count = 0;
  active = 0;
}

void BRA_CHAMP_CUP::rank_teams() {
  COMP_STATS* store = comp_stats_of(this);
  if (!store || !club_entries) return fail(RANK_LINE);
  for (int e = 0; e < ENTRIES && e < club_entry_count; ++e)
    if (club_entries[e].club) store->set_final_position(club_entries[e].club, static_cast<uint8_t>(EXPECTED_PLACES[e]));
}

int BRA_CHAMP_CUP::record_fate(CLUB* club, uint8_t fate, int stage, uint8_t* scope_out, FIXTURE* fixture,
                               MATCH_RECORD*) {
  if (stage >= COMP_MAIN_OBJECT && stage <= GROUP_2) {
    const bool preliminary = stage == COMP_MAIN_OBJECT;
    if (fate == FATE_QUALIFIED_B && cup_services.add_qualified)
      cup_services.add_qualified(club, comp_record, 0, preliminary ? GROUP_PHASE_ROUND : SEMI_FINAL_ROUND, GROUP_WEIGHT);
    if (fate == FATE_SAFE && cup_services.add_failed_to_qualify)
      cup_services.add_failed_to_qualify(club, comp_record, preliminary ? PRELIMINARY_FAILED : GROUP_FAILED,
                                         GROUP_WEIGHT);
    return 0;
  }
  CUP* knock_out = stage == KNOCK_OUT && has_stage(KNOCK_OUT) ? cup_cast(get_stage(KNOCK_OUT)) : nullptr;
  if (!knock_out || !fixture) return 0;
  const int round = fixture->round_index;
  const int weight = comp_scale_value(50, 100, round, 2);
  switch (fate) {
    case CUP_FATE_IN:
      if (cup_services.add_qualified && round + 1 < knock_out->meetings)
        cup_services.add_qualified(club, comp_record, fixture->stage_code, knock_out->rounds[round + 1].round_code,
                                   weight);
      break;
    case CUP_FATE_WINNER:
      if (cup_services.add_cup_winners) cup_services.add_cup_winners(club, fixture, scope_out);
      if (cup_services.set_champions_cup_winner) cup_services.set_champions_cup_winner(club);
      break;
    case CUP_FATE_RUNNER_UP:
      if (cup_services.add_cup_runners_up) cup_services.add_cup_runners_up(club, fixture, scope_out);
      break;
    case CUP_FATE_OUT:
      if (cup_services.add_knocked_out)
        cup_services.add_knocked_out(club, comp_record, fixture->stage_code, fixture->round_code, weight);
      break;
    default:
      break;
  }
  return 0;
}

int BRA_CHAMP_CUP::fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) {
  // The knock-out's ties have the cups' texts.
  if (item.type_id != NEWS_COMP_FATE) return LEAGUE::fate_text(item, long_form, out);
  const int stage = item.get_parameter(2);
  const auto fate = static_cast<uint8_t>(item.get_parameter(3));
  const auto code = static_cast<int16_t>(item.get_parameter(4));
  if (stage < COMP_MAIN_OBJECT || stage > GROUP_2) return 0;
  if (fate == FATE_SAFE) return comp_group_news(item.get_parameter(0), code, comp_record, FATE_SAFE, long_form, out);
  if (fate != FATE_QUALIFIED_B) return 0;
  if (long_form) return comp_group_news(item.get_parameter(0), code, comp_record, fate, 1, out);
  return nation_fate_text(item, stage == COMP_MAIN_OBJECT ? BRA_TEXT_GROUP_PHASE : BRA_TEXT_SEMI_FINAL, false, nullptr,
                          out);
}

void BRA_CHAMP_CUP::set_club_stage(CLUB* club, int stage, int16_t code1, int16_t code2, int16_t code3) {
  if (stage == COMP_MAIN_OBJECT) {
    if (code2 != 0) code2 = mapped(code2, {0, 1, 1, 9, 4});
    if (code3 != 0) code3 = mapped(code3, {0, 7, 7, 9, 4});
    code1 = mapped(code1, {0, 1, 1, 9, 4});
  } else if (stage == GROUP_1 || stage == GROUP_2) {
    code2 = mapped(code2, {0, 1, 1, 5, 7});
    code3 = mapped(code3, {0, 3, 3, 5, 7});
    code1 = mapped(code1, {0, 1, 1, 5, 7});
  }
  LEAGUE::set_club_stage(club, stage, code1, code2, code3);
}

bool BRA_CHAMP_CUP::working_file_fits(const COMP& read) const { return bra_extra_list_fits(read, ENTRIES, true); }
