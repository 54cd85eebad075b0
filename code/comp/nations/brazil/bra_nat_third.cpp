// Brazil's third division: 56 clubs in eight groups of seven from August (Group A the division
// itself, Groups B-H its stages), the groups' top two in a seeded knock-out round, its winners in
// two groups of four whose top two go up, and a two-legged final of those groups' winners.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_news.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup.h"
#include "code/comp/cup_services.h"
#include "code/comp/fixture.h"
#include "code/comp/league_services.h"
#include "code/comp/league_stage.h"
#include "code/comp/nations/brazil/brazil.h"
#include "code/comp/nations/brazil/brazil_nat.h"
#include "code/comp/nations/brazil/brazil_nat_division.h"
#include "code/comp/nations/brazil/brazil_texts.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/comp/nations/nation_shared.h"
#include "code/comp/nations/nation_texts.h"
#include "code/database/named_indexes.h"
#include "code/news/news_item.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE THIRD = [] {
  NATION_LEAGUE_PROFILE p = bra_nat_profile("bra_nat_third.cpp", LEAGUE_QUALIFY_B);
  p.lines = {74, 81, 88, 97, 104, 514, 521, 527, 534, 406, 695, 742, 779};
  p.team_count = BRA_NAT_THIRD::GROUP_CLUBS;
  p.promoted = 2;
  p.relegated = 2;
  p.ruling_body = 7;
  p.above = &BRAZILIAN_NATIONAL_SECOND_DIVISION;
  p.meetings = 2;
  p.tie_breaks[0] = TIE_GOAL_DIFFERENCE;
  p.tie_breaks[1] = TIE_GOALS;
  p.tie_breaks[2] = TIE_HEAD_TO_HEAD;
  p.importance = 20;
  p.stage_count = BRA_NAT_THIRD::FINAL + 1;
  return p;
}();

constexpr uint8_t A = NATION_AFTERNOON, E = NATION_EVENING;
constexpr int8_t SUN = NATION_SUNDAY, WED = NATION_WEDNESDAY, MON = NATION_MONDAY;
enum : uint8_t { AUG = NATION_AUG, SEP, OCT, NOV, DEC };
constexpr NATION_DAY sunday(uint8_t day, uint8_t month) { return nation_day_in(0, day, month, SUN, A); }
constexpr NATION_DAY wednesday(uint8_t day, uint8_t month) { return nation_day_in(0, day, month, WED, E); }

constexpr NATION_DAY GROUP_DAYS[] = {sunday(5, AUG),  sunday(12, AUG), wednesday(15, AUG), sunday(19, AUG),
                                     sunday(26, AUG), wednesday(29, AUG), sunday(2, SEP),  wednesday(5, SEP),
                                     sunday(9, SEP),  sunday(16, SEP), wednesday(19, SEP), sunday(23, SEP),
                                     sunday(30, SEP), sunday(7, OCT)};
constexpr NATION_DAY THIRD_ROUND_DAYS[] = {sunday(28, OCT), sunday(4, NOV),  sunday(11, NOV),
                                           sunday(18, NOV), sunday(25, NOV), sunday(2, DEC)};
constexpr uint8_t KNOCK_OUT_TIE = 5;
constexpr NATION_CUP_ROUND SECOND_ROUND_ROW[] = {
    {20, 8, OCT, MON, 14, OCT, SUN, A, 0, {CUP_RULE_FIXED_PAIRING, FIXTURE_RULE_PENALTIES, 0}, KNOCK_OUT_TIE, 16, 8,
     16, 0, 0, 2, 7, 0, 0, 0, 0, 0, 0}};
constexpr NATION_CUP_ROUND FINAL_ROW[] = {{150, 3, DEC, MON, 9, DEC, SUN, A, 0,
                                           {0, FIXTURE_RULE_PENALTIES, FIXTURE_RULE_PENALTIES}, KNOCK_OUT_TIE, 2, 1,
                                           2, 0, 0, 2, 7, 0, 0, 0, 0, 0, 0}};

constexpr int16_t GROUP_A_CODE = 1055, THIRD_ROUND_CODE_BASE = 1142;
constexpr int GROUP_CALENDAR_LINE = 187, SECOND_ROUND_CALENDAR_LINE = 269, THIRD_ROUND_CALENDAR_LINE = 310,
              FINAL_CALENDAR_LINE = 349;
constexpr int THIRD_ROUND_CLUBS_LINE = 851, THIRD_ROUND_LINE = 867, FINAL_LINE = 914;
constexpr int GROUP_LINES[] = {1141, 1159};
constexpr int RANK_LINE = 1186;

constexpr int SECOND_ROUND_CLUBS = 16;
// Where the k-th best of the sixteen enters: the seeded pairs 1 v 16, 2 v 15 ... 8 v 9.
constexpr int SECOND_ROUND_POSITIONS[SECOND_ROUND_CLUBS] = {0, 2, 4, 6, 8, 10, 12, 14, 15, 13, 11, 9, 7, 5, 3, 1};
constexpr int THIRD_ROUND_GROUP = 4;
constexpr int16_t QUALIFIED_ROUND = 20, THIRD_ROUND_QUALIFIED = 30, PROMOTED_ROUND = 150;
constexpr int QUALIFIED_WEIGHT = 40, PROMOTED_WEIGHT = 50;

// The expected place of the n-th most reputed entrant (0-based).
uint8_t expected_place(int n) {
  constexpr uint8_t FIRST_EIGHT[] = {1, 2, 3, 3, 5, 5, 7, 7};
  if (n < 8) return FIRST_EIGHT[n];
  if (n < 16) return 9;
  return static_cast<uint8_t>(8 * (n / 8));
}

// A progress code of the group stages (`worst` the code of the worst reachable place).
int16_t group_code(int16_t code, bool worst) {
  if (code == 1 || code == 2) return worst ? 9 : 1;
  if (code >= 3 && code <= 7) return static_cast<int16_t>(8 * code - 7);
  return code;
}
}  // namespace

BRA_NAT_THIRD::BRA_NAT_THIRD(int16_t season_year, CLUB_COMP* record) : NATION_LEAGUE(THIRD) {
  construct(season_year, record);
}

std::vector<LEAGUE*> BRA_NAT_THIRD::groups() {
  std::vector<LEAGUE*> tables = {this};
  for (int k = 0; k <= LAST_GROUP; ++k) tables.push_back(has_stage(k) ? league_cast(get_stage(k)) : nullptr);
  return tables;
}

bool BRA_NAT_THIRD::pick_clubs() {
  entrants_ = nation_clubs_where([this](const CLUB& club) { return picks_club(club); });
  if (entrants_.size() > static_cast<size_t>(ENTRANTS)) entrants_.resize(ENTRANTS);
  // Short of 56 a group would hold an empty place: the division is not built.
  if (entrants_.size() < static_cast<size_t>(ENTRANTS)) return entrants_.clear(), false;
  comp_shuffle(reinterpret_cast<void**>(entrants_.data()), ENTRANTS);
  team_count = GROUP_CLUBS;
  table = allocate_table(team_count);
  if (!table) return fail(profile().lines.table), false;
  for (int i = 0; i < GROUP_CLUBS; ++i) set_table_row(i, entrants_[static_cast<size_t>(i)], 0);
  return true;
}

bool BRA_NAT_THIRD::build_season_stages() {
  for (int k = 0; k <= LAST_GROUP; ++k)
    if (!build_group(k)) return entrants_.clear(), false;
  return true;
}

bool BRA_NAT_THIRD::build_group(int k) {
  if (entrants_.size() != static_cast<size_t>(ENTRANTS)) return fail(GROUP_LINES[0]), false;
  LEAGUE_STAGE_SETUP setup = stage_setup(static_cast<int8_t>(k), GROUP_CLUBS, meetings, 0, 0, league_flags);
  setup.zones[0] = promoted_places;
  setup.zones[3] = relegated_places;
  if (bra_group_stage(*this, setup, &entrants_[static_cast<size_t>(GROUP_CLUBS * (k + 1))])) return true;
  return fail(GROUP_LINES[1]), false;
}

void BRA_NAT_THIRD::rank_teams() {
  entrants_.clear();
  COMP_STATS* store = comp_stats_of(this);
  if (!store) return fail(RANK_LINE);
  std::vector<CLUB*> clubs;
  for (LEAGUE* group : groups())
    for (int i = 0; group && group->table && i < group->team_count; ++i)
      if (group->table[i].club) clubs.push_back(group->table[i].club);
  std::stable_sort(clubs.begin(), clubs.end(), [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
  for (size_t n = 0; n < clubs.size(); ++n) store->set_final_position(clubs[n], expected_place(static_cast<int>(n)));
}

void* BRA_NAT_THIRD::build_calendar(int stage, int16_t* row_count, int16_t* code, int8_t* is_league) {
  *row_count = 0;
  if (code) *code = 0;
  if (stage >= COMP_MAIN_OBJECT && stage <= LAST_GROUP) {
    if (code) *code = static_cast<int16_t>(GROUP_A_CODE + 1 + stage);
    if (is_league) *is_league = 1;
    return nation_schedule(*this, {nation_days(GROUP_DAYS)}, row_count, profile().source, GROUP_CALENDAR_LINE);
  }
  if (stage == THIRD_ROUND_A || stage == THIRD_ROUND_B) {
    if (code) *code = static_cast<int16_t>(THIRD_ROUND_CODE_BASE + stage);
    if (is_league) *is_league = 1;
    return nation_schedule(*this, {nation_days(THIRD_ROUND_DAYS)}, row_count, profile().source,
                           THIRD_ROUND_CALENDAR_LINE);
  }
  if (stage != SECOND_ROUND && stage != FINAL) return nullptr;
  const bool second = stage == SECOND_ROUND;
  CUP_ROUND* rows = nation_cup_rows(second ? SECOND_ROUND_ROW : FINAL_ROW, 1, season, profile().source,
                                    second ? SECOND_ROUND_CALENDAR_LINE : FINAL_CALENDAR_LINE);
  if (!rows) return nullptr;
  *row_count = 1;
  if (is_league) *is_league = 0;
  return rows;
}

void BRA_NAT_THIRD::next_stage() {
  if (last_stage == LAST_GROUP) return build_second_round();
  if (last_stage == SECOND_ROUND) return build_third_round();
  if (last_stage == THIRD_ROUND_B) return build_final();
  fail(profile().lines.no_stage);
}

std::vector<CLUB*> BRA_NAT_THIRD::second_round_entries() {
  struct QUALIFIER {
    CLUB* club;
    int points;
  };
  std::vector<QUALIFIER> qualifiers;
  for (LEAGUE* group : groups()) {
    if (!group || !group->table || group->team_count < 2) return {};
    group->sort_table();
    for (int r = 0; r < 2; ++r) qualifiers.push_back({group->table[r].club, group->table[r].total.points});
  }
  std::vector<CLUB*> entries(SECOND_ROUND_CLUBS, nullptr);
  std::vector<bool> taken(qualifiers.size(), false);
  for (int position : SECOND_ROUND_POSITIONS) {
    int best = -1;
    for (size_t q = 0; q < qualifiers.size(); ++q)
      if (!taken[q] && (best < 0 || qualifiers[q].points > qualifiers[static_cast<size_t>(best)].points))
        best = static_cast<int>(q);
    if (best < 0 || !qualifiers[static_cast<size_t>(best)].club) return {};
    taken[static_cast<size_t>(best)] = true;
    entries[static_cast<size_t>(position)] = qualifiers[static_cast<size_t>(best)].club;
  }
  return entries;
}

void BRA_NAT_THIRD::build_second_round() {
  const std::vector<CLUB*> entries = second_round_entries();
  if (entries.size() != static_cast<size_t>(SECOND_ROUND_CLUBS)) return fail(profile().lines.stage_clubs);
  if (!bra_knock_out_stage(*this, SECOND_ROUND, entries.data(), nullptr, SECOND_ROUND_CLUBS))
    fail(profile().lines.stage);
}

void BRA_NAT_THIRD::build_third_round() {
  CUP* second = has_stage(SECOND_ROUND) ? cup_cast(get_stage(SECOND_ROUND)) : nullptr;
  std::vector<CLUB*> winners;
  for (int e = 0; second && second->entries && e < second->team_count; ++e)
    if (second->entries[e].fate == CUP_FATE_WINNER && second->entries[e].club) winners.push_back(second->entries[e].club);
  if (winners.size() != static_cast<size_t>(2 * THIRD_ROUND_GROUP)) return fail(THIRD_ROUND_CLUBS_LINE);
  comp_shuffle(reinterpret_cast<void**>(winners.data()), static_cast<int16_t>(winners.size()));
  for (int g = 0; g < 2; ++g) {
    LEAGUE_STAGE_SETUP setup = stage_setup(static_cast<int8_t>(THIRD_ROUND_A + g), THIRD_ROUND_GROUP, 2, 0, 0,
                                           LEAGUE_PROMOTION);
    setup.fixture_type = KNOCK_OUT_TIE;
    setup.importance = 20;
    setup.zones[0] = 2;
    if (!bra_group_stage(*this, setup, &winners[static_cast<size_t>(THIRD_ROUND_GROUP * g)]))
      return fail(THIRD_ROUND_LINE);
  }
}

void BRA_NAT_THIRD::build_final() {
  CLUB* clubs[2] = {};
  for (int g = 0; g < 2; ++g) {
    LEAGUE* group = has_stage(THIRD_ROUND_A + g) ? league_cast(get_stage(THIRD_ROUND_A + g)) : nullptr;
    if (!group || !group->table || group->team_count < 1) return fail(FINAL_LINE);
    group->sort_table();
    clubs[g] = group->table[0].club;
  }
  if (!clubs[0] || !clubs[1] || !bra_knock_out_stage(*this, FINAL, clubs, nullptr, 2)) fail(FINAL_LINE);
}

void BRA_NAT_THIRD::record_final_placings() { placings_from_stage_n(*this, FINAL); }

int BRA_NAT_THIRD::record_fate(CLUB* club, uint8_t fate, int stage, uint8_t*, FIXTURE*, MATCH_RECORD*) {
  if (stage <= LAST_GROUP) {
    if (fate == FATE_QUALIFIED_B && cup_services.add_qualified)
      cup_services.add_qualified(club, comp_record, QUALIFIED_ROUND, 0, QUALIFIED_WEIGHT);
    return 0;
  }
  if (stage == SECOND_ROUND) {
    if (fate != CUP_FATE_WINNER) return -1;
    if (cup_services.add_qualified) cup_services.add_qualified(club, comp_record, 0, THIRD_ROUND_QUALIFIED, QUALIFIED_WEIGHT);
    return 0;
  }
  if (stage == THIRD_ROUND_A || stage == THIRD_ROUND_B) {
    if (fate != FATE_PROMOTED) return -1;
    if (league_services.add_promotion) league_services.add_promotion(club, comp_record, PROMOTED_WEIGHT);
    if (cup_services.add_qualified) cup_services.add_qualified(club, comp_record, 0, PROMOTED_ROUND, QUALIFIED_WEIGHT);
    // The promotion is marked where the season change looks: in the club's first-round group.
    for (LEAGUE* group : groups())
      if (LEAGUE_TABLE_ROW* row = group ? group->find_row(club) : nullptr) {
        row->fate = FATE_PROMOTED;
        break;
      }
    return 0;
  }
  if (stage != FINAL || fate != CUP_FATE_WINNER) return -1;
  if (league_services.add_league_champions) league_services.add_league_champions(club, comp_record);
  return 0;
}

int BRA_NAT_THIRD::fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) {
  const int stage = nation_fate_stage(item);
  if (item.type_id == NEWS_COMP_FATE && stage <= LAST_GROUP && item.get_parameter(3) == FATE_QUALIFIED_B) {
    const bool full = long_form != 0;
    return nation_fate_text(item, full ? BRA_TEXT_SECOND_ROUND : BRA_TEXT_SECOND_ROUND_HEADLINE, full,
                            full ? comp_record : nullptr, out);
  }
  if (item.type_id == NEWS_TIE_FATE && stage == FINAL && !long_form && item.get_parameter(2) == CUP_FATE_WINNER)
    return nation_fate_text(item, BRA_TEXT_THIRD_WON, false, comp_record, out);
  return LEAGUE::fate_text(item, long_form, out);
}

void BRA_NAT_THIRD::set_club_stage(CLUB* club, int stage, int16_t code1, int16_t code2, int16_t code3) {
  if (stage <= LAST_GROUP) {
    code1 = group_code(code1, false);
    code2 = group_code(code2, false);
    code3 = group_code(code3, true);
  }
  LEAGUE::set_club_stage(club, stage, code1, code2, code3);
}
