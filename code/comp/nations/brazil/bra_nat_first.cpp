// Brazil's first division: 28 clubs, each paid 150,000 a season, a single round robin and the
// play-off of the top four for the title. Its season change moves the clubs of the whole Brazilian
// pyramid and starts the next season of the national divisions and the twelve states.
#include "code/comp/comp_news.h"
#include "code/comp/comp_table.h"
#include "code/comp/cup.h"
#include "code/comp/cup_services.h"
#include "code/comp/league_services.h"
#include "code/comp/nations/brazil/brazil.h"
#include "code/comp/nations/brazil/brazil_nat.h"
#include "code/comp/nations/brazil/brazil_nat_division.h"
#include "code/comp/nations/brazil/brazil_texts.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/comp/nations/nation_texts.h"
#include "code/database/named_indexes.h"
#include "code/news/news_item.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE FIRST = [] {
  NATION_LEAGUE_PROFILE p = bra_nat_profile("bra_nat_first.cpp", LEAGUE_QUALIFY_B);
  p.lines = {86, 93, 100, 109, 116, 547, 554, 560, 567, 417, 612, 646, 669};
  p.tv = {0, 0, 150000};  // every club, every season, when the clubs are picked
  p.below = &BRAZILIAN_NATIONAL_SECOND_DIVISION;
  return p;
}();
const BRA_NAT_DIVISION FIRST_DIVISION = {FIRST, 1000000, 182, 351};

constexpr int TARGET_NONE = -3;
constexpr int COUNT_LINE = 1210;

// How many clubs the record holds by the link.
template <typename LINK>
int clubs_linked(const int32_t* index, LINK link) {
  const CLUB_COMP* record = NATION_LEAGUE::record_of(index);
  if (!record) return -1;
  return static_cast<int>(nation_clubs_where([&](const CLUB& club) { return link(club) == record; }).size());
}
const CLUB_COMP* division_link(const CLUB& club) { return club.division; }
const CLUB_COMP* state_link(const CLUB& club) { return club.regional_division; }
}  // namespace

BRA_NAT_FIRST::BRA_NAT_FIRST(int16_t season_year, CLUB_COMP* record) : BRA_NAT_SECOND(FIRST_DIVISION) {
  construct(season_year, record);
}

int BRA_NAT_FIRST::record_fate(CLUB* club, uint8_t fate, int stage, uint8_t* scope_out, FIXTURE* fixture,
                               MATCH_RECORD* extra) {
  if (stage != PLAYOFF) return BRA_NAT_SECOND::record_fate(club, fate, stage, scope_out, fixture, extra);
  if (fate == CUP_FATE_WINNER) return BRA_NAT_SECOND::record_fate(club, fate, stage, scope_out, fixture, extra);
  if (fate == CUP_FATE_RUNNER_UP || fate == CUP_FATE_OUT)
    if (LEAGUE_TABLE_ROW* row = find_row(club)) row->fate = FATE_SAFE;
  return 0;
}

int BRA_NAT_FIRST::fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) {
  const bool qualified = item.type_id == NEWS_COMP_FATE && item.get_parameter(2) == COMP_MAIN_OBJECT &&
                         item.get_parameter(3) == FATE_QUALIFIED_B;
  if (!qualified) return BRA_NAT_SECOND::fate_text(item, long_form, out);
  const bool full = long_form != 0;
  return nation_fate_text(item, full ? BRA_TEXT_PLAYOFF : BRA_TEXT_PLAYOFF_HEADLINE, full, full ? comp_record : nullptr,
                          out);
}

void BRA_NAT_FIRST::promote_and_relegate(int mode) {
  auto* second = division(&BRAZILIAN_NATIONAL_SECOND_DIVISION);
  auto* third = dynamic_cast<BRA_NAT_THIRD*>(division(&BRAZILIAN_NATIONAL_THIRD_DIVISION));
  std::vector<LEAGUE*> groups = third ? third->groups() : std::vector<LEAGUE*>();
  store_final_positions();
  if (second) second->store_final_positions();
  for (LEAGUE* group : groups)
    if (group) group->store_final_positions();
  move_clubs_between(this, second, 1, mode, -1, -1);
  // A relegated club with no partner in a group stays relegated and looks in the next group.
  for (LEAGUE* group : groups) move_clubs_between(second, group, 1, mode, -1, -1);
}

bool BRA_NAT_FIRST::check_counts() const {
  bool fits = true;
  const auto expect = [&](int clubs, int wanted) {
    if (clubs < 0 || clubs == wanted) return;
    fail(COUNT_LINE);
    fits = false;
  };
  expect(clubs_linked(&BRAZILIAN_NATIONAL_FIRST_DIVISION, division_link), profile().team_count);
  expect(clubs_linked(&BRAZILIAN_NATIONAL_SECOND_DIVISION, division_link), profile().team_count);
  expect(clubs_linked(&BRAZILIAN_NATIONAL_THIRD_DIVISION, division_link), BRA_NAT_THIRD::ENTRANTS);
  for (const BRA_STATE& state : BRA_STATES) expect(clubs_linked(state.key, state_link), state.profile.team_count);
  return fits;
}

void BRA_NAT_FIRST::new_season() {
  season_done = 0;
  promote_and_relegate(1);
  fill_cup_entries();
  refresh_third_division();
  exchange_regional_clubs();
  // The clubs of the two upper divisions turn professional.
  set_club_targets(1, FATE_RELEGATED, TARGET_NONE, 1);
  if (LEAGUE* second = division(&BRAZILIAN_NATIONAL_SECOND_DIVISION))
    second->set_club_targets(1, FATE_RELEGATED, TARGET_NONE, 1);
  check_counts();
  if (!start_next_season()) return;
  for (const int32_t* index : {&BRAZILIAN_NATIONAL_SECOND_DIVISION, &BRAZILIAN_NATIONAL_THIRD_DIVISION})
    if (LEAGUE* league = division(index)) league->new_season();
  for (const BRA_STATE& state : BRA_STATES)
    if (COMP* championship = comp_table_of(NATION_LEAGUE::record_of(state.key))) championship->new_season();
  notify_managers();
  if (league_services.officials_new_season) league_services.officials_new_season(comp_record);
}
