// Belgium's third division: two groups of sixteen, the southern group the league itself and the
// northern group its stage 0, each split into three periods whose tables are stages 1-6; the
// groups' season, their clubs, periods, fates, texts, ranks and working file.
#include <algorithm>
#include <initializer_list>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "code/comp/comp_news.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup.h"
#include "code/comp/cup_services.h"
#include "code/comp/fixture.h"
#include "code/comp/league_services.h"
#include "code/comp/league_stage.h"
#include "code/comp/nations/belgium/belgium.h"
#include "code/comp/nations/belgium/belgium_texts.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/comp/nations/nation_shared.h"
#include "code/comp/nations/nation_texts.h"
#include "code/database/named_indexes.h"
#include "code/news/news_item.h"
#include "framework/message_box.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE THIRD = {
    .source = "bel_third.cpp",
    .lines = {74, 81, 103, 88, 96, 670, 677, 690, 684, 558, 0, 1642, 1656},
    .team_count = BEL_THIRD::GROUP_CLUBS,
    .prize_step = 0,
    .tv = {0, 0, 0},
    .promoted = 1,
    .playoff_places = 0,
    .relegated = 2,
    .ruling_body = 4,
    .comp_flags = 0,
    .ground_capacity = -1,
    .ground_seats = -1,
    .above = &BELGIAN_SECOND_DIVISION,
    .below = nullptr,
    .below_with_extra_leagues_only = false,
    .playoff_positions = {},
    .stage_codes_from = 3,
    .tie_breaks = {TIE_WINS, TIE_GOAL_DIFFERENCE, TIE_GOALS, 0},
    .league_flags = LEAGUE_CHAMPION | LEAGUE_PROMOTION | LEAGUE_ROUNDS_IN_ORDER,
    .relegation_playoff_places = 1,
    .subs_named = 4,
    .subs_used = 3,
    .stage_count = 10,
};

constexpr int OVERFLOW_LINE = 575, GROUP_B_SHORT_LINE = 758, GROUP_B_LINE = 769, PERIOD_LINE = 838;
constexpr int RANK_LINE = 558;
constexpr int16_t PERIOD_ROUNDS = 10;
constexpr int GROUPS = 2;
constexpr int PROMOTED = 100, QUALIFIED = 45;
constexpr int16_t PROMOTION_PLAYOFF_CODE = 1112;
constexpr int CONVERSION_SEASON = 2001;  // the database's clubs still play under the groups' records
constexpr size_t EXTRA_FLAG_BYTES = 2 * BEL_PERIOD_DIVISION::PERIODS;
constexpr size_t EXTRA_BYTES = EXTRA_FLAG_BYTES + sizeof(int32_t) * BEL_THIRD::DIRECTLY_PROMOTED;

CLUB_COMP* group_record(int g) {
  return NATION_LEAGUE::record_of(g == 0 ? &BELGIAN_THIRD_DIVISION_A : &BELGIAN_THIRD_DIVISION_B);
}
CLUB_COMP* fourth_record(int g) {
  return NATION_LEAGUE::record_of(g == 0 ? &BELGIAN_FOURTH_DIVISION_A : &BELGIAN_FOURTH_DIVISION_B);
}
bool out_of_a_tie(uint8_t fate) { return fate == CUP_FATE_RUNNER_UP || fate == CUP_FATE_OUT; }
}  // namespace

BEL_THIRD::BEL_THIRD(int16_t season_year, CLUB_COMP* record) : BEL_PERIOD_DIVISION(THIRD) {
  construct(season_year, record);
}

LEAGUE* BEL_THIRD::group(int g) {
  if (g == 0) return this;
  return has_stage(GROUP_B) ? league_cast(get_stage(GROUP_B)) : nullptr;
}

LEAGUE* BEL_THIRD::group_of(const CLUB* club) {
  for (int g = 0; g < GROUPS; ++g)
    if (LEAGUE* table = group(g); table && table->find_row(club)) return table;
  return nullptr;
}

// ---- The groups ----

void BEL_THIRD::balance_groups() {
  CLUB_COMP* links[GROUPS] = {group_record(0), group_record(1)};
  if (!links[0] || !links[1]) return;
  // The clubs of a game that starts in 2001 play under the groups' records: they come into the
  // division, their group kept as their link.
  if (season == CONVERSION_SEASON)
    for (CLUB* club : nation_clubs_where([&links](const CLUB& c) { return c.division == links[0] || c.division == links[1]; })) {
      club->regional_division = club->division;
      club->division = comp_record;
    }
  balance_two_groups(links, GROUP_CLUBS, {fourth_record(0), fourth_record(1)}, OVERFLOW_LINE);
}

int BEL_THIRD::place_clubs() {
  balance_groups();
  const CLUB_COMP* link = group_record(0);
  int placed = 0;
  for (CLUB* club : nation_clubs_where([this, link](const CLUB& c) { return c.division == comp_record && c.regional_division == link; }))
    if (placed < team_count) set_table_row(placed++, club, 0);
  return placed;
}

bool BEL_THIRD::build_season_stages() {
  build_group_b();
  return true;
}

bool BEL_THIRD::build_group_b() {
  const CLUB_COMP* link = group_record(1);
  std::vector<CLUB*> clubs =
      nation_clubs_where([this, link](const CLUB& c) { return c.division == comp_record && c.regional_division == link; });
  if (clubs.size() < static_cast<size_t>(GROUP_CLUBS)) return fail(GROUP_B_SHORT_LINE), false;
  clubs.resize(GROUP_CLUBS);
  return build_twin_table(GROUP_B, clubs.data(), GROUP_CLUBS, GROUP_B_LINE);
}

void BEL_THIRD::get_clubs(CLUB*** out, int16_t* count) {
  *out = nullptr;
  *count = 0;
  std::vector<CLUB*> clubs;
  for (int g = 0; g < GROUPS; ++g)
    for (int i = 0; group(g) && group(g)->table && i < group(g)->team_count; ++i) clubs.push_back(group(g)->table[i].club);
  auto* list = static_cast<CLUB**>(std::calloc(clubs.empty() ? 1 : clubs.size(), sizeof(CLUB*)));
  if (!list) return fail(RANK_LINE);
  std::copy(clubs.begin(), clubs.end(), list);
  *out = list;
  *count = static_cast<int16_t>(clubs.size());
}

void BEL_THIRD::rank_teams() {
  COMP_STATS* store = comp_stats_of(this);
  if (!store) return;
  for (int g = 0; g < GROUPS; ++g) {
    LEAGUE* table = group(g);
    if (!table || !table->table) continue;
    std::vector<CLUB*> clubs;
    for (int i = 0; i < table->team_count; ++i) clubs.push_back(table->table[i].club);
    std::stable_sort(clubs.begin(), clubs.end(),
                     [](CLUB* a, CLUB* b) { return comp_compare_club_reputation_desc(&a, &b) < 0; });
    for (size_t i = 0; i < clubs.size(); ++i)
      if (clubs[i]) store->set_final_position(clubs[i], static_cast<uint8_t>(3 * i + 1));
  }
}

void BEL_THIRD::new_season() {
  // The fourth-division clubs promoted straight away have come up at the pyramid's change.
  for (int32_t& id : directly_promoted) id = -1;
  if (!start_next_season()) return;
  if (league_services.officials_new_season) league_services.officials_new_season(comp_record);
}

// ---- Periods ----

LEAGUE* BEL_THIRD::find_period(int g, int period, bool build) {
  const auto code = static_cast<int16_t>(FIRST_PERIOD_TABLE_CODE + PERIODS * g + period);
  const int last_period = std::min<int>(last_stage, LAST_PERIOD_STAGE);
  for (int s = FIRST_PERIOD_STAGE; s <= last_period; ++s)
    if (has_stage(s) && get_stage(s)->stage_code == code) return league_cast(get_stage(s));
  LEAGUE* source = group(g);
  if (!build || !source || last_stage >= LAST_PERIOD_STAGE) return nullptr;
  const int slot = last_stage + 1;
  LEAGUE_STAGE* table = build_period_table(*source, slot, code, PERIOD_ROUNDS, PERIOD_FLAGS, PERIOD_WINNER_ZONE, PERIOD_LINE);
  if (!table) return nullptr;
  // The periods stay in the order A1, A2, A3, B1, B2, B3, each at its position.
  std::sort(next_stages + FIRST_PERIOD_STAGE, next_stages + last_stage + 1, [](const COMP* a, const COMP* b) {
    if (!a || !b) return a && !b;  // an empty slot last
    return a->stage_code < b->stage_code;
  });
  for (int s = FIRST_PERIOD_STAGE; s <= last_stage; ++s)
    if (next_stages[s]) next_stages[s]->stage_index = static_cast<int8_t>(s);
  return table;
}

int BEL_THIRD::process_fixture(FIXTURE* fixture, MATCH_RECORD* match) {
  const int result = LEAGUE::process_fixture(fixture, match);
  const int stage = fixture ? static_cast<int8_t>(fixture->stage_index) : COMP_FREE_TABLE;
  if (stage != COMP_MAIN_OBJECT && stage != GROUP_B) return result;
  const int period = fixture->round_index < PERIOD_ROUNDS ? 0 : fixture->round_index < 2 * PERIOD_ROUNDS ? 1 : 2;
  LEAGUE* table = find_period(stage == GROUP_B ? 1 : 0, period, true);
  if (!table) return result;
  pass_to_stage(fixture, match, table->stage_index);
  return 1;
}

void BEL_THIRD::qualify_by_table() {
  LEAGUE::qualify_by_table();
  if (LEAGUE* northern = group(1)) northern->qualify_by_table();
  for (int g = 0; g < GROUPS; ++g) {
    LEAGUE* table = group(g);
    for (int p = 0; table && p < PERIODS; ++p) {
      if (period_marked(g, p)) continue;
      if (LEAGUE* period = find_period(g, p, false)) mark_period_winner(*table, period, g, p);
      break;
    }
  }
}

// ---- Fates, texts and codes ----

int BEL_THIRD::record_fate(CLUB* club, uint8_t fate, int stage, uint8_t*, FIXTURE*, MATCH_RECORD*) {
  if (stage == COMP_MAIN_OBJECT || stage == GROUP_B) {
    if (fate == FATE_PROMOTED && league_services.add_promotion) league_services.add_promotion(club, comp_record, PROMOTED);
    if (fate == FATE_PROMOTION_PLAY_OFF && cup_services.add_qualified)
      cup_services.add_qualified(club, comp_record, 0, PROMOTION_PLAYOFF_CODE, QUALIFIED);
    if (fate == FATE_RELEGATED && league_services.add_relegation) league_services.add_relegation(club, comp_record);
    return 0;
  }
  if (stage <= LAST_PERIOD_STAGE) return -1;
  LEAGUE* home_group = group_of(club);
  LEAGUE_TABLE_ROW* row = home_group ? home_group->find_row(club) : nullptr;
  if (stage == TITLE_DECIDER) {
    if (fate == CUP_FATE_WINNER && row) {
      row->fate = FATE_CHAMPIONS;
      if (league_services.add_league_champions) league_services.add_league_champions(club, comp_record);
    }
    return 0;
  }
  if (stage == PROMOTION_PLAYOFF) {
    if (row) {
      if (fate == CUP_FATE_WINNER) {
        row->fate = FATE_PROMOTED;
        if (league_services.add_promotion) league_services.add_promotion(club, comp_record, PROMOTED);
      } else if (out_of_a_tie(fate)) {
        row->fate = FATE_SAFE;
      }
      return club->division ? club->division->id : -1;
    }
    BEL_SECOND* second = BEL_SECOND::running();
    LEAGUE_TABLE_ROW* upper = second ? second->find_row(club) : nullptr;
    if (!upper) return -1;
    if (fate == CUP_FATE_WINNER) {
      upper->fate = FATE_SAFE;
    } else if (out_of_a_tie(fate)) {
      upper->fate = FATE_RELEGATED;
      if (league_services.add_relegation) league_services.add_relegation(club, second->comp_record);
    }
    return club->division ? club->division->id : -1;
  }
  if (stage == FOURTH_PLAYOFF && row) {
    if (fate == CUP_FATE_WINNER) {
      row->fate = FATE_SAFE;
    } else if (out_of_a_tie(fate)) {
      row->fate = FATE_RELEGATED;
      if (league_services.add_relegation) league_services.add_relegation(club, comp_record);
    }
  }
  return 0;
}

int BEL_THIRD::fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) {
  const int stage = nation_fate_stage(item);
  if (item.type_id != NEWS_TIE_FATE || long_form || stage < TITLE_DECIDER) return LEAGUE::fate_text(item, long_form, out);
  const int fate = nation_fate_code(item);
  const bool won = fate == CUP_FATE_WINNER, lost = out_of_a_tie(static_cast<uint8_t>(fate));
  if (stage == TITLE_DECIDER && won) return nation_fate_text(item, BEL_TEXT_TITLE_HEADLINE, false, comp_record, out);
  if (stage == PROMOTION_PLAYOFF && (won || lost)) {
    const BEL_SECOND* second = BEL_SECOND::running();
    const bool defender = second && nation_fate_context(item) == second->comp_id();
    const char* text = won ? (defender ? BEL_TEXT_STAYED_UP_HEADLINE : BEL_TEXT_PROMOTED_HEADLINE)
                           : (defender ? BEL_TEXT_PLAYOFF_RELEGATED_HEADLINE : BEL_TEXT_MISSED_HEADLINE);
    return nation_fate_text(item, text, false, nullptr, out);
  }
  // Only the third-division clubs of the fourth-division play-off defend a place.
  const CLUB* club = item.get_parameter(0) >= 0 && item.get_parameter(0) < db_club_count ? &db_clubs[item.get_parameter(0)] : nullptr;
  if (stage == FOURTH_PLAYOFF && (won || lost) && group_of(club))
    return nation_fate_text(item, won ? BEL_TEXT_STAYED_UP_HEADLINE : BEL_TEXT_RELEGATED_HEADLINE, false, nullptr, out);
  return LEAGUE::fate_text(item, long_form, out);
}

void BEL_THIRD::set_club_stage(CLUB* club, int stage, int16_t code1, int16_t code2, int16_t code3) {
  set_club_stage_by_thirds(*this, club, stage, code1, code2, code3);
}

void BEL_THIRD::record_final_placings() { placings_from_stage_7(*this); }

// ---- The working file: the period flags in pairs (A, B) by period, then the promoted clubs ----

int BEL_THIRD::extra_size() const { return static_cast<int>(EXTRA_BYTES); }

void BEL_THIRD::save_extra(std::FILE* file) {
  uint8_t bytes[EXTRA_BYTES] = {};
  for (int p = 0; p < PERIODS; ++p)
    for (int g = 0; g < GROUPS; ++g) bytes[GROUPS * p + g] = period_flags[g][p];
  std::memcpy(bytes + EXTRA_FLAG_BYTES, directly_promoted, sizeof directly_promoted);
  std::fwrite(bytes, 1, sizeof bytes, file);
}

int BEL_THIRD::load_extra(std::FILE* file) {
  uint8_t bytes[EXTRA_BYTES] = {};
  int32_t ids[DIRECTLY_PROMOTED] = {};
  bool fits = std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes;
  std::memcpy(ids, bytes + EXTRA_FLAG_BYTES, sizeof ids);
  for (size_t k = 0; k < EXTRA_FLAG_BYTES; ++k) fits = fits && bytes[k] <= 1;
  for (int32_t id : ids) fits = fits && id >= -1 && id < db_club_count;
  if (!fits) {
    ERROR_REPORT();
    return 0;
  }
  for (int p = 0; p < PERIODS; ++p)
    for (int g = 0; g < GROUPS; ++g) period_flags[g][p] = bytes[GROUPS * p + g];
  std::memcpy(directly_promoted, ids, sizeof ids);
  return 1;
}
