// Croatia's first division: sixteen clubs from July to May. Its season change moves its last two
// down for the second divisions' champions, brings four clubs up from the lower divisions in the
// place of the second divisions' relegated clubs, and splits the second level again by latitude.
#include <algorithm>
#include <limits>
#include <vector>

#include "code/comp/league_services.h"
#include "code/comp/nations/croatia/croatia.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/database/club_staff.h"
#include "code/database/named_indexes.h"
#include "code/news/news.h"
#include "code/news/news_item.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE A1 =
    cro_league_profile("cro_a1.cpp", {80, 87, 94, 103, 110, 448, 455, 461, 468, 325, 506, 587, 587}, 30000, 100000,
                       nullptr, &CROATIAN_A2_A_DIVISION);

constexpr int TARGET_NONE = -3;
constexpr int32_t NEWS_LEAGUES_RESHUFFLED = 19;
const int32_t* const LOWER_DIVISIONS[] = {&A_LOWER_DIVISION, &CROATIAN_THIRD_DIVISION_NORTH,
                                          &CROATIAN_THIRD_DIVISION_EAST, &CROATIAN_THIRD_DIVISION_SOUTH,
                                          &CROATIAN_THIRD_DIVISION_WEST};

CRO_DIVISION* second_division(const int32_t* index) {
  return dynamic_cast<CRO_DIVISION*>(NATION_LEAGUE::division(index));
}

bool lower_division(const CLUB_COMP* division) {
  for (const int32_t* index : LOWER_DIVISIONS)
    if (division && division == NATION_LEAGUE::record_of(index)) return true;
  return false;
}
}  // namespace

CRO_A1::CRO_A1(int16_t season_year, CLUB_COMP* record) : CRO_DIVISION(A1) { construct(season_year, record); }

void CRO_A1::promote_and_relegate(int mode) {
  LEAGUE* south = second_division(&CROATIAN_A2_A_DIVISION);
  LEAGUE* north = second_division(&CROATIAN_A2_B_DIVISION);
  store_final_positions();
  for (LEAGUE* lower : {south, north})
    if (lower) lower->store_final_positions();
  move_clubs_between(this, south, 1, mode, -1, -1);
  move_clubs_between(this, north, 1, mode, -1, -1);
}

void CRO_A1::promote_from_lower() {
  CRO_DIVISION* south = second_division(&CROATIAN_A2_A_DIVISION);
  CRO_DIVISION* north = second_division(&CROATIAN_A2_B_DIVISION);
  CLUB_COMP* pool = record_of(&A_LOWER_DIVISION);
  const NATION* croatia = comp_record ? comp_record->nation : nullptr;
  if (!south || !pool) return;
  std::vector<CLUB*> up = nation_clubs_where([croatia](const CLUB& c) {
    return c.nation == croatia && lower_division(c.division) && !club_is_national_side(&c);
  });
  if (up.size() < static_cast<size_t>(LOWER_PROMOTED)) return;
  // The relegated rows of both second divisions, the lowest placed first.
  std::vector<CLUB*> down;
  for (int k = south->team_count - 1; k >= 0; --k)
    for (LEAGUE* lower : {static_cast<LEAGUE*>(south), static_cast<LEAGUE*>(north)})
      if (lower && lower->table && k < lower->team_count && lower->table[k].club &&
          lower->table[k].fate == FATE_RELEGATED)
        down.push_back(lower->table[k].club);
  nation_exchange_with_pool(up.data(), static_cast<int>(up.size()), LOWER_PROMOTED, down.data(),
                            static_cast<int>(down.size()), south->comp_record, pool);
}

void CRO_A1::split_second_divisions() {
  CLUB_COMP* south = record_of(&CROATIAN_A2_A_DIVISION);
  CLUB_COMP* north = record_of(&CROATIAN_A2_B_DIVISION);
  if (!south || !north) return;
  std::vector<CLUB*> clubs =
      nation_clubs_where([south, north](const CLUB& c) { return c.division == south || c.division == north; });
  if (clubs.size() > static_cast<size_t>(2 * SECOND_DIVISION_CLUBS)) clubs.resize(2 * SECOND_DIVISION_CLUBS);
  const auto latitude = [](const CLUB* club) {
    return nation_ground_latitude(club, std::numeric_limits<double>::max());
  };
  std::stable_sort(clubs.begin(), clubs.end(), [&](const CLUB* a, const CLUB* b) { return latitude(a) < latitude(b); });
  for (size_t i = 0; i < clubs.size(); ++i) {
    CLUB* club = clubs[i];
    CLUB_COMP* division = i < static_cast<size_t>(SECOND_DIVISION_CLUBS) ? south : north;
    if (club->division == division) continue;
    club->division = division;
    if (!news_store || !NEWS::club_gets_news(club)) continue;
    NEWS_ITEM item(NEWS_LEAGUES_RESHUFFLED);
    item.parameters[0] = club->id;
    item.parameters[1] = division->id;
    news_store->post_to_club(&item, club);
  }
}

void CRO_A1::new_season() {
  season_done = 0;
  promote_and_relegate(1);
  promote_from_lower();
  split_second_divisions();
  CRO_DIVISION* south = second_division(&CROATIAN_A2_A_DIVISION);
  CRO_DIVISION* north = second_division(&CROATIAN_A2_B_DIVISION);
  check_division_counts({&CROATIAN_FIRST_DIVISION, &CROATIAN_A2_A_DIVISION, &CROATIAN_A2_B_DIVISION});
  if (!start_next_season()) return;
  // The second divisions' clubs that were not relegated turn professional.
  for (LEAGUE* lower : {static_cast<LEAGUE*>(south), static_cast<LEAGUE*>(north)})
    if (lower) lower->set_club_targets(1, FATE_RELEGATED, TARGET_NONE, 1);
  if (south) south->new_season();
  if (north) north->new_season();
  notify_managers();
  if (league_services.officials_new_season) league_services.officials_new_season(comp_record);
}
