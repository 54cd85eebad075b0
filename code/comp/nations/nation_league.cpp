// The frame of every national league division: its rules, clubs, TV money and season roll-over,
// and the play-off stage that follows its season.
#include "code/comp/nations/nation_league.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_news.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_text_names.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup.h"
#include "code/comp/cup_services.h"
#include "code/comp/cup_stage.h"
#include "code/comp/fixture.h"
#include "code/comp/league_services.h"
#include "code/comp/league_stage.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/comp/squad_manager.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/news/news_item.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {
constexpr uint8_t NATION_EXTRA_LEAGUES = 0x4;
constexpr int16_t PLAYOFF_CODE = 160;
constexpr int16_t SEMI_FINAL_CODE = 130;
constexpr int16_t FINAL_CODE = 150;
constexpr int PROMOTED_BY_PLAYOFF = 50;
constexpr int QUALIFIED_FOR_PLAYOFF = 30;
constexpr int QUALIFIED_FOR_FINAL = 15;
constexpr int PLAYOFF_STAGE = 0;
}  // namespace

bool nation_runs_extra_leagues(const NATION* nation) { return nation && (nation->flags & NATION_EXTRA_LEAGUES); }

NATION_LEAGUE::NATION_LEAGUE(const NATION_LEAGUE_PROFILE& profile) : profile_(profile) {}

NATION_LEAGUE::~NATION_LEAGUE() {
  free_table();
  std::free(schedule);
  schedule = nullptr;
  delete_stages();
  std::free(next_stages);
  next_stages = nullptr;
}

int32_t NATION_LEAGUE::division_id(const int32_t* index) {
  return index && *index >= 0 && *index < db_comp_count ? *index : -1;
}

CLUB_COMP* NATION_LEAGUE::record_of(const int32_t* index) {
  const int32_t id = division_id(index);
  return id < 0 || !db_club_comps ? nullptr : &db_club_comps[id];
}

LEAGUE* NATION_LEAGUE::division(const int32_t* index) {
  const int32_t id = division_id(index);
  return id < 0 ? nullptr : league_of(id);
}

void NATION_LEAGUE::fail(int line) const { error_report(profile_.source, line); }

void NATION_LEAGUE::check_division_counts(std::initializer_list<const int32_t*> divisions) {
  for (const int32_t* index : divisions) {
    const auto* league = dynamic_cast<const NATION_LEAGUE*>(division(index));
    if (!league) continue;
    const CLUB_COMP* record = league->comp_record;
    const size_t clubs = nation_clubs_where([record](const CLUB& club) { return club.division == record; }).size();
    if (clubs != static_cast<size_t>(league->profile().team_count)) ERROR_REPORT();
  }
}

bool NATION_LEAGUE::construct(int16_t season_year, CLUB_COMP* record) {
  season = season_year;
  comp_record = record;
  ruling_body = profile_.ruling_body;
  ground_min_capacity = profile_.ground_capacity;
  ground_min_seats = profile_.ground_seats;
  stage_index = COMP_MAIN_OBJECT;
  last_stage = -1;
  stage_count = profile_.stage_count != NATION_STAGES_BY_PLAYOFF ? profile_.stage_count
                                                                 : (profile_.playoff_places > 0 ? 1 : 0);
  if (stage_count) next_stages = static_cast<COMP**>(std::calloc(static_cast<size_t>(stage_count), sizeof(COMP*)));
  // The working file carries the statistics and the season, not the rules: both are set first.
  stats = new COMP_STATS(this);
  set_rules();
  if (load_from_disk(1)) return false;
  if (setup_season_rules() != 1) return fail(profile_.lines.rules), false;
  if (!pick_clubs()) return fail(profile_.lines.picker), false;
  if (!build_fixtures()) return fail(profile_.lines.fixtures), false;
  if (!build_season_stages()) return false;
  sort_table();
  rank_teams();
  return true;
}

void NATION_LEAGUE::set_rules() {
  meetings = profile_.meetings;
  win_points = profile_.win_points;
  draw_points = profile_.draw_points;
  fixture_type = profile_.fixture_type;
  rule_flags = 0;
  scope = COMP_SCOPE_NATIONAL;
  for (int k = 0; k < 4; ++k) tie_breaks[k] = profile_.tie_breaks[k];
  league_flags = profile_.league_flags;
  subs_named = profile_.subs_named;
  subs_used = profile_.subs_used;
  importance = profile_.importance;
  promoted_places = profile_.promoted;
  playoff_up_places = profile_.playoff_places;
  playoff_down_places = profile_.relegation_playoff_places;
  relegated_places = profile_.relegated;
  comp_above = division_id(profile_.above);
  const bool below_runs =
      !profile_.below_with_extra_leagues_only || nation_runs_extra_leagues(comp_record ? comp_record->nation : nullptr);
  comp_below = below_runs ? division_id(profile_.below) : -1;
  flags = static_cast<uint8_t>((flags & ~COMP_USES_SQUAD_NUMBERS) | profile_.comp_flags);
}

int NATION_LEAGUE::setup_season_rules() {
  set_rules();
  std::free(schedule);
  match_days = 0;
  schedule = static_cast<SCHEDULE_DAY*>(build_calendar(COMP_MAIN_OBJECT, &match_days, &stage_code, nullptr));
  if (!schedule) match_days = 0;
  return schedule ? 1 : 0;
}

bool NATION_LEAGUE::pick_clubs() {
  team_count = season_team_count();
  table = allocate_table(team_count);
  if (!table) {
    fail(profile_.lines.table);
    return false;
  }
  if (place_clubs() < team_count) return false;
  prize_pool = profile_.prize_step > 0 ? prize_pool_for(profile_.prize_step) : 0;
  prize_mode = profile_.prize_step > 0 ? PRIZE_BY_POSITION : PRIZE_NONE;
  pay_tv_money();
  return true;
}

int NATION_LEAGUE::place_clubs() {
  int placed = 0;
  for (int32_t i = 0; i < db_club_count && placed < team_count; ++i)
    if (picks_club(db_clubs[i])) set_table_row(placed++, &db_clubs[i], 0);
  return placed;
}

bool NATION_LEAGUE::picks_club(const CLUB& club) const {
  return club.nation && club.division == comp_record && !club_is_national_side(&club) &&
         (!profile_.regional_division_required || club.regional_division);
}

void NATION_LEAGUE::pay_tv_money() {
  const NATION_TV_MONEY& tv = profile_.tv;
  const int32_t amount = current_date.year <= tv.until_year ? tv.until_amount : tv.after_amount;
  if (amount > 0) pay_clubs(amount, nullptr);
}

void NATION_LEAGUE::pay_by_last_division(int32_t amount, const int32_t* index) {
  if (const CLUB_COMP* last = record_of(index)) pay_clubs(amount, last);
}

void NATION_LEAGUE::delete_stages() {
  for (int i = 0; next_stages && i <= last_stage && i < stage_count; ++i) {
    delete next_stages[i];
    next_stages[i] = nullptr;
  }
  last_stage = -1;
}

void NATION_LEAGUE::free_season_parts() {
  free_table();
  std::free(schedule);
  schedule = nullptr;
  match_days = 0;
  if (stats) stats->end_season(1);
  delete_stages();
}

bool NATION_LEAGUE::start_next_season() {
  season_done = 0;
  placings_done = 0;
  free_season_parts();
  season = static_cast<int16_t>(season + 1);
  rounds = -1;
  last_day = DATE();
  const NATION_LEAGUE_LINES& lines = profile_.lines;
  if (setup_season_rules() != 1) return fail(lines.season_rules), false;
  if (!pick_clubs()) return fail(lines.season_picker), false;
  if (!build_fixtures()) return fail(lines.season_fixtures), false;
  if (!build_season_stages()) return false;
  sort_table();
  rank_teams();
  return true;
}

void NATION_LEAGUE::new_season() {
  if (!start_next_season()) return;
  notify_managers();
  if (league_services.officials_new_season) league_services.officials_new_season(comp_record);
}

LEAGUE_STAGE_SETUP NATION_LEAGUE::stage_setup(int8_t stage, int16_t clubs, int16_t stage_meetings, int16_t days,
                                              int16_t code, uint16_t stage_flags) const {
  LEAGUE_STAGE_SETUP setup;
  setup.team_count = clubs;
  setup.meetings = stage_meetings;
  setup.match_days = days;
  setup.win_points = win_points;
  setup.draw_points = draw_points;
  setup.fixture_type = fixture_type;
  for (int k = 0; k < 4; ++k) setup.tie_breaks[k] = tie_breaks[k];
  setup.season = season;
  setup.stage_index = stage;
  setup.stage_code = code;
  setup.importance = importance;
  setup.scope = COMP_SCOPE_NATIONAL;
  setup.league_flags = stage_flags;
  return setup;
}

COMP* NATION_LEAGUE::build_knock_out_stage(const KNOCK_OUT& k) {
  for (int i = 0; i < k.count; ++i)
    if (!k.clubs[i]) return fail(k.line), nullptr;
  int16_t round_count = 0, code = 0;
  auto* rows = static_cast<CUP_ROUND*>(build_calendar(k.stage, &round_count, &code, nullptr));
  if (!rows) return nullptr;
  CUP_STAGE_SETUP setup;
  setup.team_count = static_cast<int16_t>(k.count);
  setup.round_count = round_count;
  setup.season = season;
  setup.stage_index = static_cast<int8_t>(k.stage);
  setup.scope = COMP_SCOPE_NATIONAL;
  setup.stage_code = code;
  setup.importance = k.importance;
  setup.seeded_tree = k.fixed_tree;
  setup.seeds_by_order = k.seeds_by_order;
  auto* cup = new CUP_STAGE(this, setup, k.clubs, rows, k.seeds);
  std::free(rows);
  if (!cup->entries || !cup->rounds || !cup->ties) {
    delete cup;
    return fail(k.line), nullptr;
  }
  if (!set_stage(k.stage, cup)) return fail(k.line), nullptr;
  cup->arrange_round(0);
  return cup;
}

void NATION_LEAGUE::pass_to_stage(FIXTURE* fixture, MATCH_RECORD* match, int stage) {
  if (!fixture || !has_stage(stage) || stage < 0) return;
  const uint8_t own = fixture->stage_index;
  COMP_STATS* kept = stats;
  stats = nullptr;
  fixture->stage_index = static_cast<uint8_t>(stage);
  LEAGUE::process_fixture(fixture, match);
  fixture->stage_index = own;
  stats = kept;
}

LEAGUE_STAGE* NATION_LEAGUE::build_period_table(LEAGUE& group, int stage, int16_t code, int16_t rounds,
                                                uint16_t flags, int winner_zone, int line) {
  std::vector<CLUB*> clubs;
  for (int i = 0; group.table && i < group.team_count; ++i) clubs.push_back(group.table[i].club);
  if (clubs.empty()) return fail(line), nullptr;
  LEAGUE_STAGE_SETUP setup = stage_setup(static_cast<int8_t>(stage), group.team_count, 1, 0, code, flags);
  setup.zones[winner_zone] = 1;
  setup.importance = 0;
  setup.rounds = rounds;
  setup.prize_mode = PRIZE_NONE;
  auto* period = new LEAGUE_STAGE(this, setup, clubs.data(), nullptr);
  if (!period->table) {
    delete period;
    return fail(line), nullptr;
  }
  if (!set_stage(stage, period)) return fail(line), nullptr;
  return period;
}

void NATION_LEAGUE::balance_two_groups(CLUB_COMP* const (&links)[2], int size, CLUB_COMP* const (&overflow)[2],
                                       int line) {
  if (!links[0] || !links[1]) return;
  std::vector<CLUB*> members[2];
  for (CLUB* club : nation_clubs_where([this](const CLUB& c) { return c.division == comp_record; })) {
    const int g = club->regional_division == links[1] ? 1 : club->regional_division == links[0] ? 0
                  : members[0].size() <= members[1].size() ? 0 : 1;
    club->regional_division = links[g];
    members[g].push_back(club);
  }
  for (int g = 0; g < 2; ++g) {
    std::vector<CLUB*>& from = members[g];
    std::vector<CLUB*>& other = members[1 - g];
    while (from.size() > static_cast<size_t>(size)) {
      CLUB* club = from.back();
      from.pop_back();
      fail(line);
      if (other.size() < static_cast<size_t>(size)) {
        club->regional_division = links[1 - g];
        other.push_back(club);
      } else if (overflow[g]) {
        move_club_out(club, overflow[g]);
      }
    }
  }
}

bool NATION_LEAGUE::build_twin_table(int stage, CLUB* const* clubs, int count, int line) {
  int16_t days = 0, code = 0;
  auto* rows = static_cast<SCHEDULE_DAY*>(build_calendar(stage, &days, &code, nullptr));
  if (!rows) return false;
  LEAGUE_STAGE_SETUP setup = stage_setup(static_cast<int8_t>(stage), static_cast<int16_t>(count), meetings, days, code, league_flags);
  setup.zones[0] = promoted_places;
  setup.zones[1] = playoff_up_places;
  setup.zones[2] = playoff_down_places;
  setup.zones[3] = relegated_places;
  auto* twin = new LEAGUE_STAGE(this, setup, clubs, rows);
  std::free(rows);
  if (!twin->table) {
    delete twin;
    return fail(line), false;
  }
  if (!set_stage(stage, twin)) return fail(line), false;
  return true;
}

bool NATION_LEAGUE::process_day(const DATE& date, int flag) {
  // The fates are settled after every time slot, before the season's end is checked.
  if (active && !inactive && !season_done) qualify_by_table();
  return LEAGUE::process_day(date, flag);
}

int nation_exchange_with_pool(CLUB** pool, int pool_count, int wanted, CLUB* const* relegated, int relegated_count,
                              CLUB_COMP* division, CLUB_COMP* pool_division) {
  if (!pool || pool_count <= 0 || !division || !pool_division) return 0;
  const int coming = std::min(wanted, pool_count);
  comp_shuffle_best_clubs(pool, pool_count, coming);
  const int moves = std::min(coming, relegated_count);
  for (int k = 0; k < moves; ++k) LEAGUE::move_club_in(pool[k], division, 1);
  for (int k = 0; k < moves; ++k) LEAGUE::move_club_out(relegated[k], pool_division);
  return moves;
}

// ---- The play-off stage ----

bool NATION_LEAGUE::playoff_clubs(CLUB** clubs) const {
  for (int k = 0; k < NATION_PLAYOFF_CLUBS; ++k) {
    const int place = profile_.playoff_positions[k];
    if (!table || place < 1 || place > team_count || !table[place - 1].club) return false;
    clubs[k] = table[place - 1].club;
  }
  return true;
}

void NATION_LEAGUE::next_stage() {
  if (last_stage >= stage_count - 1 || !next_stages) return fail(profile_.lines.no_stage);
  ++last_stage;
  if (last_stage != PLAYOFF_STAGE) return;
  CLUB* clubs[NATION_PLAYOFF_CLUBS];
  if (!playoff_clubs(clubs)) return fail(profile_.lines.stage_clubs);
  int16_t row_count = 0, code = 0;
  auto* rows = static_cast<CUP_ROUND*>(build_calendar(PLAYOFF_STAGE, &row_count, &code, nullptr));
  COMP* stage = rows ? nation_playoff_stage(this, clubs, NATION_PLAYOFF_CLUBS, rows, row_count, code) : nullptr;
  std::free(rows);
  if (!stage) return fail(profile_.lines.stage);
  next_stages[PLAYOFF_STAGE] = stage;
  static_cast<CUP*>(stage)->arrange_round(0);
}

int NATION_LEAGUE::record_fate(CLUB* club, uint8_t fate, int stage, uint8_t* scope_out, FIXTURE* fixture,
                               MATCH_RECORD* extra) {
  if (stage == COMP_MAIN_OBJECT) {
    if (fate == FATE_PROMOTION_PLAY_OFF && cup_services.add_qualified)
      cup_services.add_qualified(club, comp_record, PLAYOFF_CODE, SEMI_FINAL_CODE, QUALIFIED_FOR_PLAYOFF);
    return LEAGUE::record_fate(club, fate, stage, scope_out, fixture, extra);
  }
  if (stage != PLAYOFF_STAGE) return 0;
  LEAGUE_TABLE_ROW* row = find_row(club);
  if (fate == CUP_FATE_WINNER) {
    if (league_services.add_promotion) league_services.add_promotion(club, comp_record, PROMOTED_BY_PLAYOFF);
    if (row) row->fate = FATE_PROMOTED;
    if (scope_out) *scope_out = 1;
  } else if (fate == CUP_FATE_IN) {
    if (cup_services.add_qualified)
      cup_services.add_qualified(club, comp_record, PLAYOFF_CODE, FINAL_CODE, QUALIFIED_FOR_FINAL);
  } else if (fate == CUP_FATE_OUT || fate == CUP_FATE_RUNNER_UP) {
    if (row) row->fate = FATE_SAFE;
  }
  return 0;
}

int NATION_LEAGUE::fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) {
  // The play-off stage's winner: the only cup fate of a league that has a headline of its own.
  if (!out || long_form || item.type_id != NEWS_TIE_FATE || item.get_parameter(2) != CUP_FATE_WINNER)
    return LEAGUE::fate_text(item, long_form, out);
  CLUB* club = comp_text_club(item.get_parameter(0));
  if (!club) return LEAGUE::fate_text(item, long_form, out);
  TEXT_NAME team = club_text_name(club, false);
  char text[500];
  lang_format(text, "{}<%s - Team Name(e.g.Brighton)>{} win promotion", team.grammar, team.grammar, team.text);
  comp_text_set(out, text, &team);
  return 1;
}

void NATION_LEAGUE::set_club_stage(CLUB* club, int stage, int16_t code1, int16_t code2, int16_t code3) {
  const int from = profile_.stage_codes_from;
  const auto in_play_offs = [from](int16_t code) { return code >= from && code <= from + 3; };
  if (stage == COMP_MAIN_OBJECT) {
    if (in_play_offs(code2)) code2 = static_cast<int16_t>(from);
    if (in_play_offs(code3)) code3 = static_cast<int16_t>(from + 3);
  } else if (stage == PLAYOFF_STAGE) {
    for (int16_t* code : {&code1, &code2, &code3})
      if (*code >= 1 && *code <= 3) *code = static_cast<int16_t>(*code + from - 1);
  }
  LEAGUE::set_club_stage(club, stage, code1, code2, code3);
}
