// The draw of a cup round: the sides that hold teams are freed and the teams placed again, at
// random, by seed, or with the clubs of the most represented nations first and kept apart; then
// the home sides and, in two-leg rounds, no two clubs of one ground at home on the same day.
#include <algorithm>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/cup.h"
#include "code/comp/friendly.h"
#include "code/comp/major_tournament.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/news/news.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {
const NATION* nation_of(const CUP_ENTRY* entries, int16_t side) {
  return side >= 0 && entries[side].club ? entries[side].club->nation : nullptr;
}
}  // namespace

int CUP::draw_round(int i) {
  if (!active || !ties || !rounds || i < 0 || i >= meetings || ties[i][0].state != CUP_TIE_UNDRAWN) return 1;
  if (round_waits_for_qualifiers(i, i)) return 1;
  const CUP_ROUND& row = rounds[i];
  if (row.rules[0] & CUP_RULE_SEEDED) sort_round_teams(i);
  else if (row.draw_options & CUP_DRAW_NATIONS_APART) check_round_teams_for_nation(i);
  else if (!(row.rules[0] & CUP_RULE_FIXED_PAIRING)) randomize_round_teams(i);
  set_home_sides(i, -1);
  if (row.legs == 2) separate_shared_grounds(i);
  for (int t = 0; t < row.tie_count; ++t) ties[i][t].state = CUP_TIE_DRAWN;
  const bool announced = row.tie_count >= 2 && !(row.rules[0] & CUP_RULE_FIXED_PAIRING) &&
                         !is_major_international_tournament(comp_record) && !FRIENDLY::is_friendly_comp(comp_record);
  if (!announced) return 1;
  const bool third_place_row = has_third_place() && i == meetings - 1;
  if (!third_place_row) ++round_to_draw;
  draw_news(i);
  return 1;
}

void CUP::draw_news(int i) {
  if (!news_store) return;
  NEWS_ITEM item(NEWS_CUP_DRAW);
  item.parameters[0] = comp_id();
  item.parameters[1] = stage_code;
  item.parameters[2] = rounds[i].round_code;
  item.parameters[4] = stage_index;
  item.parameters[5] = i;
  item.parameters[6] = 0;
  item.parameters[7] = round_to_arrange + 1 < round_to_draw ? 1 : 0;
  int told = 0;
  for (int r = 0; r <= i; ++r) told += rounds[r].entering_count;
  for (int e = 0; e < told && e < team_count; ++e) {
    CLUB* club = entries[e].club;
    if (entries[e].fate != CUP_FATE_IN || !club || !NEWS::club_gets_news(club)) continue;
    item.parameters[3] = club->id;
    news_store->post_to_club(&item, club);
  }
}

// ---- The draw list ----

int CUP::draw_list(int i, DRAW_ITEM* items) {
  int count = 0;
  for (int t = 0; t < rounds[i].tie_count; ++t) {
    CUP_TIE& tie = ties[i][t];
    for (int home = 1; home >= 0; --home) {
      const int16_t side = home ? tie.home : tie.away;
      const int16_t feeder = home ? tie.home_feeder : tie.away_feeder;
      const int16_t feeder_round = home ? tie.home_feeder_round : tie.away_feeder_round;
      if (side < 0) {
        items[count++] = DRAW_ITEM{CUP_SIDE_OPEN, feeder_round, feeder, -1};
        continue;
      }
      items[count++] = DRAW_ITEM{side, feeder_round, feeder, entries[side].seed};
      cup_set_side(tie, home, CUP_SIDE_FREE);
    }
  }
  return count;
}

void CUP::fill_side(int i, int t, bool home, const DRAW_ITEM& item) {
  CUP_TIE& tie = ties[i][t];
  cup_set_side(tie, home, item.entry);
  cup_set_feeder(tie, home, item.feeder_tie, item.feeder_round);
  if (item.feeder_tie < 0 || item.feeder_round < 0 || item.feeder_round >= meetings) return;
  CUP_TIE& feeder = ties[item.feeder_round][item.feeder_tie];
  feeder.next_tie = static_cast<int16_t>(t);
  feeder.next_round = static_cast<int16_t>(i);
  feeder.next_side = home ? 1 : 0;
}

// One circle over the ties from a random one: the first pass takes only ties that hold no team,
// the second any tie with a free side. Under the nation rule a side is refused while the other
// side holds a club of the item's nation.
bool CUP::try_place(int i, const DRAW_ITEM& item, bool any_tie, bool nation_rule) {
  const int count = rounds[i].tie_count;
  const NATION* own = nation_of(entries, item.entry);
  const int start = utils_random(count);
  for (int step = 0; step < count; ++step) {
    const int t = (start + step) % count;
    const CUP_TIE& tie = ties[i][t];
    if (!any_tie && (tie.home >= 0 || tie.away >= 0)) continue;
    bool home_free = tie.home == CUP_SIDE_FREE, away_free = tie.away == CUP_SIDE_FREE;
    if (nation_rule && own) {
      if (home_free && nation_of(entries, tie.away) == own) home_free = false;
      if (away_free && nation_of(entries, tie.home) == own) away_free = false;
    }
    if (!home_free && !away_free) continue;
    const bool home = home_free && away_free ? utils_random(2) != 0 : home_free;
    fill_side(i, t, home, item);
    return true;
  }
  return false;
}

// Places every team of the list in order. A team that finds no place under the rules is reported
// and goes on the first free side left, so that no side stays free after a draw.
void CUP::place_items(int i, DRAW_ITEM* items, int count, bool nation_rule) {
  std::vector<int> unplaced;
  for (int k = 0; k < count; ++k) {
    const DRAW_ITEM& item = items[k];
    if (item.entry < 0) continue;
    bool placed = try_place(i, item, false, nation_rule) || try_place(i, item, true, nation_rule) ||
                  (nation_rule && try_place(i, item, true, false));
    if (!placed) unplaced.push_back(k);
  }
  if (unplaced.empty()) return;
  ERROR_REPORT();
  for (int k : unplaced)
    for (int t = 0; t < rounds[i].tie_count; ++t) {
      const CUP_TIE& tie = ties[i][t];
      if (tie.home != CUP_SIDE_FREE && tie.away != CUP_SIDE_FREE) continue;
      fill_side(i, t, tie.home == CUP_SIDE_FREE, items[k]);
      break;
    }
}

void CUP::randomize_round_teams(int i) {
  std::vector<DRAW_ITEM> items(static_cast<size_t>(rounds[i].tie_count) * 2);
  const int count = draw_list(i, items.data());
  for (int p = 0; p < count; ++p) std::swap(items[static_cast<size_t>(p)], items[static_cast<size_t>(utils_random(count))]);
  place_items(i, items.data(), count, false);
}

// Teams by seed value, the greatest first; open sides are not placed, and a team with a negative
// seed comes last but is placed like every other.
void CUP::sort_round_teams(int i) {
  std::vector<DRAW_ITEM> items(static_cast<size_t>(rounds[i].tie_count) * 2);
  const int count = draw_list(i, items.data());
  std::stable_sort(items.begin(), items.begin() + count, [](const DRAW_ITEM& a, const DRAW_ITEM& b) {
    if ((a.entry >= 0) != (b.entry >= 0)) return a.entry >= 0;
    return a.seed > b.seed;
  });
  place_items(i, items.data(), count, (rounds[i].draw_options & CUP_DRAW_NATIONS_APART) != 0);
}

void CUP::check_round_teams_for_nation(int i) {
  std::vector<DRAW_ITEM> items(static_cast<size_t>(rounds[i].tie_count) * 2);
  const int count = draw_list(i, items.data());
  std::vector<int> per_nation(static_cast<size_t>(db_nation_count > 0 ? db_nation_count : 1), 0);
  const auto nation_index = [&](const DRAW_ITEM& item) {
    const NATION* nation = nation_of(entries, item.entry);
    return nation && nation->id >= 0 && nation->id < db_nation_count ? nation->id : -1;
  };
  for (int k = 0; k < count; ++k)
    if (nation_index(items[static_cast<size_t>(k)]) >= 0) ++per_nation[static_cast<size_t>(nation_index(items[static_cast<size_t>(k)]))];
  for (int k = 0; k < count; ++k) {
    const int n = nation_index(items[static_cast<size_t>(k)]);
    if (n >= 0) items[static_cast<size_t>(k)].seed = per_nation[static_cast<size_t>(n)];
  }
  std::stable_sort(items.begin(), items.begin() + count, [](const DRAW_ITEM& a, const DRAW_ITEM& b) {
    if ((a.entry >= 0) != (b.entry >= 0)) return a.entry >= 0;
    return a.seed > b.seed;
  });
  place_items(i, items.data(), count, true);
}

// ---- Home sides and grounds ----

void cup_exchange_sides(CUP_TIE& tie) {
  const int16_t home = tie.home, feeder = tie.home_feeder, feeder_round = tie.home_feeder_round;
  tie.home = tie.away;
  tie.away = home;
  cup_set_feeder(tie, true, tie.away_feeder, tie.away_feeder_round);
  cup_set_feeder(tie, false, feeder, feeder_round);
}

void CUP::set_home_sides(int i, int only) {
  const uint16_t options = rounds[i].draw_options;
  for (int t = 0; t < rounds[i].tie_count; ++t) {
    if (only != -1 && t != only) continue;
    CUP_TIE& tie = ties[i][t];
    if (tie.home < 0 || tie.away < 0) continue;
    CLUB* home = entries[tie.home].club;
    CLUB* away = entries[tie.away].club;
    bool swap = false;
    if (options & CUP_DRAW_HOME_BY_DIVISION) swap = away && higher_seeded(home, away) == away;
    else if (options & CUP_DRAW_HOME_BY_SEED) swap = entries[tie.home].seed < entries[tie.away].seed;
    else if (venue_stadium_id != -1) swap = away && away->stadium && away->stadium->id == venue_stadium_id;
    if (swap) cup_exchange_sides(tie);
  }
}

void CUP::separate_shared_grounds(int i) {
  const auto ground = [this](int16_t side) -> const STADIUM* {
    return side >= 0 && entries[side].club ? entries[side].club->stadium : nullptr;
  };
  const int count = rounds[i].tie_count;
  for (int t = 0; t < count; ++t)
    for (int u = t + 1; u < count; ++u) {
      CUP_TIE& a = ties[i][t];
      CUP_TIE& b = ties[i][u];
      const bool homes = ground(a.home) && ground(a.home) == ground(b.home);
      const bool aways = ground(a.away) && ground(a.away) == ground(b.away);
      if (!homes && !aways) continue;
      cup_exchange_sides(b);
      if (b.home_feeder >= 0 && b.home_feeder_round >= 0) ties[b.home_feeder_round][b.home_feeder].next_side = 1;
      if (b.away_feeder >= 0 && b.away_feeder_round >= 0) ties[b.away_feeder_round][b.away_feeder].next_side = 0;
      break;
    }
}
