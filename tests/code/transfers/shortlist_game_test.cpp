// A new game on the small world: every computer club has its 40 needs laid out and the candidate
// tables hold the people, and the Evening re-rank leaves every table sorted; the searches of the
// market's own windows give what full walks give.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "code/contracts/manager.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/game/loop.h"
#include "code/game/modules.h"
#include "code/game/steps.h"
#include "code/match_day/match_day.h"
#include "code/match_stats/match_record.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/shortlists.h"
#include "code/transfers/staff_standing_rule.h"
#include "framework/random_draw.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/code/transfers/market_world.h"

namespace {

class ShortlistGameTest : public test::WholeGameTest {
 protected:
  ShortlistGameTest() {
    select("England");
    EXPECT_EQ(new_game(0), 1);
  }
};

// A computer club's needs while it plans (its shortlist filled, state 1); null for any other club.
const SHORTLIST_ENTRY* planning_needs(SHORTLIST_MANAGER& lists, CLUB& club) {
  const SHORTLIST_ENTRY* e = lists.club_entries(&club);
  const SHORTLIST_CLUB_STATE* s = lists.club_state(&club);
  return e && s && s->state == 1 && !human_controls_club(&club, 0, 1) ? e : nullptr;
}

TEST_F(ShortlistGameTest, ANewGameFillsEveryComputerClubsNeeds) {
  ASSERT_NE(current_transfer_manager, nullptr);
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  int assessed = 0;
  for (int32_t c = 0; c < db_club_count; ++c) {
    CLUB& club = db_clubs[c];
    if (!club.nation || club_is_national_side(&club) || club.professional_status == 3 || human_controls_club(&club, 0, 1))
      continue;
    const SHORTLIST_CLUB_STATE* s = lists.club_state(&club);
    const SHORTLIST_ENTRY* e = lists.club_entries(&club);
    ASSERT_TRUE(s && e) << club.id;
    // A small club outside a running league may be passed over at random; its needs stay fresh.
    if (s->state == 0 && club.reputation < 4000 && e[0].index == 255) continue;
    EXPECT_EQ(s->state, 1) << club.id;
    // Sharing the budget put the needs in its own order: each entry is there once.
    std::vector<int> seen(SHORTLIST_ENTRIES, 0);
    for (int i = 0; i < SHORTLIST_ENTRIES; ++i) {
      ASSERT_LT(e[i].index, SHORTLIST_ENTRIES) << club.id;
      EXPECT_EQ(++seen[e[i].index], 1) << club.id;
      EXPECT_NE(e[i].role(), ROLE_UNSET) << club.id << " entry " << i;
      if (e[i].is_player()) {
        EXPECT_NE(e[i].positions, 0) << club.id << " entry " << i;
      }
    }
    ++assessed;
  }
  EXPECT_GT(assessed, 20);
  int people = 0;
  for (int k = 0; k < CANDIDATE_KINDS; ++k) {
    const CANDIDATE* a = lists.value_table(k);
    for (int i = 1; i < lists.candidate_count(k); ++i) ASSERT_LE(a[i - 1].score, a[i].score) << "kind " << k;
    people += lists.candidate_count(k);
  }
  EXPECT_GT(lists.candidate_count(CANDIDATE_STAFF_KIND), 0);
  EXPECT_GT(people, 200);
}

// A club's look at its squad measures each first-team player against the best of the others at
// his positions, never against himself: a player ahead of them all gains more than the 20 a player
// level with the next best gains, at some club of the world.
TEST_F(ShortlistGameTest, AFirstTeamPlayerAheadOfTheOthersGainsMoreStandingThanOneLevelWithThem) {
  ASSERT_NE(current_transfer_manager, nullptr);
  ASSERT_NE(current_contract_manager, nullptr);
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  int most = -1000, clubs = 0;
  for (int32_t c = 0; c < db_club_count; ++c) {
    CLUB& club = db_clubs[c];
    if (!planning_needs(lists, club)) continue;
    std::vector<std::pair<STAFF_CONTRACT*, int>> before;
    for (STAFF* person : club.squad) {
      STAFF_CONTRACT* contract = person ? current_contract_manager->get_contract(person) : nullptr;
      if (contract && contract->club_id == club.id) before.emplace_back(contract, contract->playing_time);
    }
    lists.assess_club(*lists.club_state(&club), &club, false, true);
    for (const auto& [contract, standing] : before) most = std::max(most, contract->playing_time - standing);
    ++clubs;
  }
  EXPECT_GT(clubs, 20);
  EXPECT_GT(most, 20);
}

// The player need searched again with the role, room in the budget and no holder to beat.
SHORTLIST_ENTRY opened(const SHORTLIST_ENTRY& need, int role) {
  SHORTLIST_ENTRY x = need;
  x.target = x.offer = x.holder = -1;
  x.flags = 0;
  x.set_role(role);
  x.budget = 3000000;
  x.required_rating = 0;
  return x;
}

// The first player need of a table's position of a planning computer club, opened for a first-team
// role; no club when there is none.
std::pair<CLUB*, SHORTLIST_ENTRY> first_player_need(SHORTLIST_MANAGER& lists) {
  for (int32_t c = 0; c < db_club_count; ++c) {
    const SHORTLIST_ENTRY* e = planning_needs(lists, db_clubs[c]);
    for (int i = 0; e && i < SHORTLIST_ENTRIES; ++i)
      if (e[i].is_player() && position_kind_index(e[i].positions) <= 14) return {&db_clubs[c], opened(e[i], 2)};
  }
  return {nullptr, SHORTLIST_ENTRY{}};
}

// Every computer club's player needs searched again with the role, room in the budget and no
// holder to beat; the targets found.
std::vector<const STAFF*> search_every_need(int role) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  std::vector<const STAFF*> found;
  for (int32_t c = 0; c < db_club_count; ++c) {
    CLUB& club = db_clubs[c];
    const SHORTLIST_ENTRY* e = planning_needs(lists, club);
    if (!e) continue;
    // The first eleven entries are enough to show the filters.
    for (int i = 0; i < 11; ++i) {
      if (!e[i].is_player()) continue;
      SHORTLIST_ENTRY x = opened(e[i], role);
      lists.search_entry(&club, x);
      if (const STAFF* t = market::staff_of(x.target)) found.push_back(t);
    }
  }
  return found;
}

// No need takes a player from "Saudi Arabia" (here the nation of the game, England) and a
// prospect's need (role 5) nobody over 23; a backup's need (role 4) takes older players, and the
// nation's own once it is not Saudi Arabia.
TEST_F(ShortlistGameTest, ASearchTakesNoSaudiArabianAndNoOlderProspect) {
  const NATION* nation = default_nation;
  ASSERT_NE(nation, nullptr);
  {
    test::ScopedNamedIndex saudi(named_index::SAUDI_ARABIA, nation->id);
    for (int role : {4, 5})
      for (const STAFF* p : search_every_need(role)) EXPECT_NE(p->nation, nation) << "role " << role << ": " << p->id;
  }
  const std::vector<const STAFF*> backups = search_every_need(4);
  EXPECT_TRUE(std::any_of(backups.begin(), backups.end(), [](const STAFF* p) { return p->age > 23; }));
  EXPECT_TRUE(std::any_of(backups.begin(), backups.end(), [&](const STAFF* p) { return p->nation == nation; }));
  const std::vector<const STAFF*> prospects = search_every_need(5);
  EXPECT_FALSE(prospects.empty());
  for (const STAFF* p : prospects) EXPECT_LE(p->age, 23) << p->id;
}

// Staff needs searched with the window open and with it shut from the same place in the random
// sequence, at budgets either side of what fixed contracts still owe and at reputations either
// side of the bars for people from another continent (every other nation moved to another one):
// the same targets and the same draws (a staff search changes nothing but the target it takes).
TEST_F(ShortlistGameTest, AStaffSearchInAWindowTakesWhomAFullWalkTakes) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  std::vector<uint8_t> continents;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    continents.push_back(db_nations[n].field_117);
    if (n % 2) db_nations[n].field_117 = static_cast<uint8_t>(db_nations[n].field_117 + 1);
  }
  auto search = [&](CLUB& club, SHORTLIST_ENTRY x, bool window, std::vector<int32_t>& out) {
    utils_seed_random(test::WHOLE_GAME_SEED);
    if (window) lists.open_market_window();
    lists.search_entry(&club, x);
    if (window) lists.close_market_window();
    out.insert(out.end(), {x.target, utils_random(1000000)});
    // The target found is let go again, so that the next search starts from the same market.
    if (const STAFF* t = market::staff_of(x.target)) lists.update_entry(t, &club, ENTRY_ACTION_DROPPED, 1);
  };
  int found = 0;
  for (const int32_t budget : {1, 20000, 400000, 30000000})
    for (const int16_t reputation : {int16_t{2000}, int16_t{3500}, int16_t{7000}}) {
      std::vector<int32_t> in_window, shut;
      int clubs = 0;
      for (int32_t c = 0; c < db_club_count && clubs < 12; ++c) {
        CLUB& club = db_clubs[c];
        const SHORTLIST_ENTRY* e = planning_needs(lists, club);
        if (!e) continue;
        ++clubs;
        const int16_t kept = club.reputation;
        club.reputation = reputation;
        for (int i = 0; i < SHORTLIST_ENTRIES; ++i) {
          SHORTLIST_ENTRY x = e[i];
          if (x.is_player()) continue;
          x.target = x.offer = x.holder = -1;
          x.budget = budget;
          x.required_rating = 0;
          search(club, x, true, in_window);
          search(club, x, false, shut);
          if (in_window.end()[-2] >= 0) ++found;
        }
        club.reputation = kept;
      }
      EXPECT_TRUE(in_window == shut) << "budget " << budget << ", reputation " << reputation;
    }
  for (int32_t n = 0; n < db_nation_count; ++n) db_nations[n].field_117 = continents[static_cast<size_t>(n)];
  EXPECT_GT(found, 0);
}

// Player needs searched with the window open (which looks only at the places up to the budget's
// end that the facts do not pass over) and with it shut, from the same place in the random
// sequence: a player whom a full walk takes when the budget just reaches 1.3 times his value (the
// last place it reaches) is taken in the window too, and both miss him when it falls just short.
TEST_F(ShortlistGameTest, APlayerSearchInAWindowStopsWhereItsBudgetDoes) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  auto search = [&](CLUB& club, SHORTLIST_ENTRY x, bool window) {
    utils_seed_random(test::WHOLE_GAME_SEED);
    if (window) lists.open_market_window();
    lists.search_entry(&club, x);
    if (window) lists.close_market_window();
    const std::vector<int32_t> out{x.target, utils_random(1000000)};
    if (const STAFF* t = market::staff_of(x.target)) lists.update_entry(t, &club, ENTRY_ACTION_DROPPED, 0);
    return out;
  };
  int taken_at_the_end = 0;
  for (int32_t c = 0; c < db_club_count && taken_at_the_end < 4; ++c) {
    CLUB& club = db_clubs[c];
    const SHORTLIST_ENTRY* e = planning_needs(lists, club);
    if (!e) continue;
    const SHORTLIST_ENTRY* need = std::find_if(e, e + SHORTLIST_ENTRIES, [](const SHORTLIST_ENTRY& x) {
      return x.is_player() && position_kind_index(x.positions) <= 14;
    });
    if (need == e + SHORTLIST_ENTRIES) continue;
    const int kind = position_kind_index(need->positions);
    const CANDIDATE* pool = lists.value_table(kind);
    const int count = lists.candidate_count(kind);
    SHORTLIST_ENTRY x = *need;
    x.target = x.offer = x.holder = -1;
    x.flags = 0;
    x.set_role(2);
    x.required_rating = 0;
    for (int at = count / 2, tried = 0; at < count && tried < 30; ++at) {
      const bool last_of_value = at + 1 == count || pool[at + 1].score > pool[at].score;
      if (pool[at].score <= 0 || !last_of_value) continue;
      ++tried;
      const int32_t reach = static_cast<int32_t>(1.3 * pool[at].score);
      x.budget = reach + 1;
      if (search(club, x, false)[0] != pool[at].person) continue;
      ++taken_at_the_end;
      for (const int32_t budget : {reach + 1, reach - 1}) {
        x.budget = budget;
        EXPECT_EQ(search(club, x, true), search(club, x, false)) << "club " << club.id << ", budget " << budget;
      }
      break;
    }
  }
  EXPECT_GE(taken_at_the_end, 2);
}

// The first staff need of a planning computer club that the test takes (open, with no holder and
// a budget of 30,000,000); no club when it takes none.
template <typename TAKES>
std::pair<CLUB*, SHORTLIST_ENTRY> first_staff_need(TAKES takes) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  for (int32_t c = 0; c < db_club_count; ++c) {
    const SHORTLIST_ENTRY* e = planning_needs(lists, db_clubs[c]);
    if (!e) continue;
    for (int i = 0; i < SHORTLIST_ENTRIES; ++i) {
      SHORTLIST_ENTRY x = e[i];
      if (x.is_player()) continue;
      x.target = x.offer = x.holder = -1;
      x.budget = 30000000;
      x.required_rating = 0;
      if (takes(&db_clubs[c], x)) return {&db_clubs[c], x};
    }
  }
  return {nullptr, SHORTLIST_ENTRY{}};
}

// The first staff need whose search finds somebody; the one found is let go again.
std::pair<CLUB*, SHORTLIST_ENTRY> first_staff_need_found() {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  return first_staff_need([&](CLUB* c, SHORTLIST_ENTRY x) {
    lists.search_entry(c, x);
    const STAFF* t = market::staff_of(x.target);
    if (t) lists.update_entry(t, c, ENTRY_ACTION_DROPPED, 1);
    return t != nullptr;
  });
}

// Two searches of the club's need, in a window when asked, with the change made between them: both
// targets and the next draw. The targets are let go again, so that the next run starts from the
// same market.
template <typename CHANGE>
std::vector<int32_t> searched_around(CLUB* club, const SHORTLIST_ENTRY& need, bool window, CHANGE change) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  utils_seed_random(test::WHOLE_GAME_SEED);
  if (window) lists.open_market_window();
  SHORTLIST_ENTRY before = need, after = need;
  lists.search_entry(club, before);
  change();
  lists.search_entry(club, after);
  if (window) lists.close_market_window();
  std::vector<int32_t> out{before.target, after.target, utils_random(1000000)};
  for (const int32_t t : {before.target, after.target})
    if (const STAFF* p = market::staff_of(t)) lists.update_entry(p, club, ENTRY_ACTION_DROPPED, need.is_player() ? 0 : 1);
  return out;
}

// A window's searches read the facts in the tables' order, taken once; people it is told have
// moved since (here: unattached staff from another continent who now come from the club's own
// nation) are searched as their records now stand, as a full walk does.
TEST_F(ShortlistGameTest, APersonMovedInAWindowIsSearchedAsHisRecordStands) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  auto [club, need] = first_staff_need([](CLUB*, SHORTLIST_ENTRY) { return true; });
  ASSERT_NE(club, nullptr);
  const int16_t reputation = club->reputation;
  club->reputation = 2000;
  std::vector<uint8_t> continents;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    continents.push_back(db_nations[n].field_117);
    if (&db_nations[n] != club->nation) db_nations[n].field_117 = static_cast<uint8_t>(continents.back() + 1);
  }
  std::vector<std::pair<STAFF*, NATION*>> movers;
  const CANDIDATE* table = lists.value_table(CANDIDATE_STAFF_KIND);
  for (int i = 0; i < lists.candidate_count(CANDIDATE_STAFF_KIND) && movers.size() < 12; ++i) {
    STAFF* p = market::staff_of(table[i].person);
    if (p && p->non_player && !p->club && p->nation && p->nation != club->nation && p->caps == 0 &&
        p->club_job != JOB_MANAGER && p->national_job != JOB_MANAGER)
      movers.push_back({p, p->nation});
  }
  ASSERT_FALSE(movers.empty());
  auto searched = [&](bool window) {
    for (auto& [p, n] : movers) p->nation = n;
    return searched_around(club, need, window, [&] {
      for (auto& [p, n] : movers) {
        p->nation = club->nation;
        if (window) lists.person_moved(p);
      }
    });
  };
  const std::vector<int32_t> in_window = searched(true), shut = searched(false);
  EXPECT_EQ(in_window, shut);
  for (auto& [p, n] : movers) p->nation = n;
  for (int32_t n = 0; n < db_nation_count; ++n) db_nations[n].field_117 = continents[static_cast<size_t>(n)];
  club->reputation = reputation;
}

// A window's staff searches walk its copy of the facts in the staff table's order; the table put in
// a new order between two searches (the second search's target given the last place, held before
// by someone made a club's manager, whom no staff search takes) is copied again: the second search
// takes whom a full walk takes.
TEST_F(ShortlistGameTest, AStaffTableReorderedInAWindowIsCopiedAgainForTheNextSearch) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  auto [club, need] = first_staff_need_found();
  ASSERT_NE(club, nullptr);
  STAFF* second = market::staff_of(searched_around(club, need, false, [] {})[1]);
  ASSERT_NE(second, nullptr);
  const CANDIDATE* table = lists.value_table(CANDIDATE_STAFF_KIND);
  STAFF* last = market::staff_of(table[lists.candidate_count(CANDIDATE_STAFF_KIND) - 1].person);
  ASSERT_TRUE(last && last != second && last->club != club);
  const int8_t job = last->club_job;
  last->club_job = JOB_MANAGER;
  const int32_t value = second->value;
  auto searched = [&](bool window) {
    second->value = value;
    lists.rank_candidates();
    return searched_around(club, need, window, [&] {
      second->value = last->value + 1;
      lists.rank_candidates();
    });
  };
  const std::vector<int32_t> in_window = searched(true), shut = searched(false);
  second->value = value;
  last->club_job = job;
  lists.rank_candidates();
  EXPECT_EQ(in_window, shut);
  EXPECT_EQ(shut[1], second->id) << "his new place leaves him the second search's target";
}

// The places (kind, place) that hold the person in the copies of the player tables taken in the
// window; every copied place is to hold its table's person.
std::vector<std::pair<int, int>> copied_places(SHORTLIST_MANAGER& lists, int32_t person) {
  std::vector<std::pair<int, int>> places;
  for (int kind = 0; kind < CANDIDATE_STAFF_KIND; ++kind) {
    const CANDIDATE* table = lists.value_table(kind);
    const int count = lists.candidate_count(kind);
    const POOL_FACTS* copy = lists.player_pool_facts(kind, table, count, count);
    for (int i = 0; copy && i < count; ++i) {
      EXPECT_EQ(copy[i].person, table[i].person) << "kind " << kind << ", place " << i;
      if (copy[i].person == person) places.push_back({kind, i});
    }
  }
  return places;
}

// A window's player searches read its copies of the player tables' facts in the tables' order; a
// table put in a new order in the window (a player's value cut) is copied again, and none is kept
// once the window closes.
TEST_F(ShortlistGameTest, APlayerTableReorderedInAWindowIsCopiedAgain) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  lists.open_market_window();
  STAFF* p = nullptr;
  for (int32_t id = 0; id < db_staff_count && !p; ++id)
    if (db_staff[id].player && db_staff[id].value > 100000 && !copied_places(lists, id).empty()) p = &db_staff[id];
  ASSERT_NE(p, nullptr);
  const std::vector<std::pair<int, int>> before = copied_places(lists, p->id);
  const int32_t value = p->value;
  p->value = value / 4;
  lists.rank_candidates();
  const std::vector<std::pair<int, int>> after = copied_places(lists, p->id);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_NE(after[0].second, before[0].second);
  lists.close_market_window();
  EXPECT_EQ(lists.player_pool_facts(0, lists.value_table(0), lists.candidate_count(0), lists.candidate_count(0)), nullptr);
  p->value = value;
  lists.rank_candidates();
}

// The first player table kind with at least the places (CANDIDATE_STAFF_KIND when none has).
int player_kind_of(SHORTLIST_MANAGER& lists, int places) {
  int kind = 0;
  while (kind < CANDIDATE_STAFF_KIND && lists.candidate_count(kind) < places) ++kind;
  return kind;
}

// A window's copies of the player tables are kept, as far as they grew, for the next windows of
// the day while the tables' orders hold: the place of a person told of between the two holds what
// was copied, and he is read from the window's facts (moved_in_window); the next day's first window
// begins the copies afresh from the facts. One written untold keeps his kept fact either way.
TEST_F(ShortlistGameTest, APlayerTablesCopyIsKeptForTheNextWindowsOfTheDay) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  const int kind = player_kind_of(lists, 2);
  ASSERT_LT(kind, CANDIDATE_STAFF_KIND);
  const CANDIDATE* table = lists.value_table(kind);
  const int count = lists.candidate_count(kind);
  STAFF& told = db_staff[table[0].person];
  STAFF& untold = db_staff[table[1].person];
  ASSERT_TRUE(told.player && untold.player);
  const DATE today = current_date;
  const struct {
    const char* what;
    int slot;  // the time of day the second window opens at
    int days;  // days on from the first window
    bool kept;
  } cases[] = {{"the Afternoon's window", 1, 0, true}, {"the next day's", 0, 1, false}};
  for (const auto& c : cases) {
    current_date = today;
    time_of_day = 0;
    told.player->world_reputation = untold.player->world_reputation = 1000;
    lists.open_market_window();
    ASSERT_NE(lists.player_pool_facts(kind, table, count, count), nullptr) << c.what;
    lists.close_market_window();
    told.player->world_reputation = untold.player->world_reputation = 3000;
    lists.reputation_changed(told.id);
    current_date = today.add_days(static_cast<int16_t>(c.days));
    time_of_day = static_cast<uint8_t>(c.slot);
    lists.open_market_window();
    const POOL_FACTS* copy = lists.player_pool_facts(kind, table, count, count);
    ASSERT_NE(copy, nullptr) << c.what;
    EXPECT_EQ(copy[0].facts.world, c.kept ? 1000 : 3000) << c.what;
    EXPECT_EQ(copy[1].facts.world, 1000) << c.what;
    EXPECT_EQ(lists.moved_in_window(told.id), c.kept) << c.what;
    const CANDIDATE_FACTS& read = lists.moved_in_window(told.id) ? *lists.candidate_facts(told.id) : copy[0].facts;
    EXPECT_EQ(read.world, 3000) << c.what;
    lists.close_market_window();
    lists.forget_kept_facts();
  }
  current_date = today;
  time_of_day = 0;
}

// A window copies a player table's facts only as far as its searches read (up to their budgets'
// end), and on from there for a later search that reads further: every place copied holds its
// table's person with his facts, and a search on a larger budget after one on a smaller takes whom
// a full walk takes.
TEST_F(ShortlistGameTest, APlayerTablesCopyGrowsAsFarAsItsSearchesRead) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  const int kind = player_kind_of(lists, 40);
  ASSERT_LT(kind, CANDIDATE_STAFF_KIND);
  const CANDIDATE* table = lists.value_table(kind);
  const int count = lists.candidate_count(kind);
  lists.open_market_window();
  for (const int needed : {3, 1, 10, 0, count}) {
    const POOL_FACTS* copy = lists.player_pool_facts(kind, table, count, needed);
    ASSERT_NE(copy, nullptr);
    for (int i = 0; i < needed; ++i) {
      const CANDIDATE_FACTS* f = lists.candidate_facts(table[i].person);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(copy[i].person, table[i].person) << "asked for " << needed << ", place " << i;
      EXPECT_EQ(copy[i].facts.world, f->world) << "asked for " << needed << ", place " << i;
      EXPECT_EQ(copy[i].facts.flags, f->flags) << "asked for " << needed << ", place " << i;
    }
  }
  lists.close_market_window();

  auto [club, need] = first_player_need(lists);
  ASSERT_NE(club, nullptr);
  const CANDIDATE* pool = lists.value_table(position_kind_index(need.positions));
  const int places = lists.candidate_count(position_kind_index(need.positions));
  ASSERT_GE(places, 10);
  auto searched = [&](bool window) {
    utils_seed_random(test::WHOLE_GAME_SEED);
    if (window) lists.open_market_window();
    std::vector<int32_t> out;
    for (const int reach : {places / 10, places - 1}) {
      SHORTLIST_ENTRY x = need;
      x.required_rating = 0;
      x.budget = static_cast<int32_t>(1.3 * pool[reach].score) + 1;
      lists.search_entry(club, x);
      out.push_back(x.target);
      if (const STAFF* t = market::staff_of(x.target)) lists.update_entry(t, club, ENTRY_ACTION_DROPPED, 0);
    }
    if (window) lists.close_market_window();
    out.push_back(utils_random(1000000));
    return out;
  };
  const std::vector<int32_t> in_window = searched(true), shut = searched(false);
  EXPECT_EQ(in_window, shut);
  EXPECT_NE(shut[1], -1) << "the larger budget finds somebody";
}

// A window's player searches pass over, from its copy of the table's facts, people plainly unknown
// to the club (here: the table's most valued players from abroad, below the reputation it would
// know them by); those of them brought to the club's own nation between two searches are known to
// the second one, in the window as in a full walk.
TEST_F(ShortlistGameTest, APlayerMovedInAWindowIsKnownToTheNextPlayerSearch) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  CLUB* club = nullptr;
  SHORTLIST_ENTRY need{};
  for (int32_t c = 0; c < db_club_count && !club; ++c) {
    const SHORTLIST_ENTRY* e = planning_needs(lists, db_clubs[c]);
    if (!e || db_clubs[c].reputation < 2750 || lists.club_entries(&db_clubs[c]) == nullptr) continue;
    for (int i = 0; i < SHORTLIST_ENTRIES && !club; ++i)
      if (e[i].is_player() && position_kind_index(e[i].positions) == 14) club = &db_clubs[c], need = e[i];
  }
  ASSERT_NE(club, nullptr);
  need.target = need.offer = need.holder = -1;
  need.flags = 0;
  need.set_role(2);
  need.required_rating = 0;
  need.budget = 30000000;
  std::vector<std::pair<STAFF*, NATION*>> movers;
  const CANDIDATE* table = lists.value_table(14);
  for (int i = lists.candidate_count(14) - 1; i >= 0 && movers.size() < 40; --i) {
    STAFF* p = market::staff_of(table[i].person);
    if (p && p->player && p->nation && p->nation != club->nation && p->caps == 0 && p->age >= 20 && p->club &&
        p->club != club && p->club->nation != club->nation && p->player->world_reputation < 2750 &&
        1.3 * table[i].score < need.budget)
      movers.push_back({p, p->nation});
  }
  ASSERT_GE(movers.size(), 10u);
  auto searched = [&](bool window, bool move) {
    for (auto& [p, n] : movers) p->nation = n;
    utils_seed_random(test::WHOLE_GAME_SEED);
    if (window) lists.open_market_window();
    SHORTLIST_ENTRY before = need, after = need;
    lists.search_entry(club, before);
    for (auto& [p, n] : movers) {
      if (move) p->nation = club->nation;
      if (move && window) lists.person_moved(p);
    }
    lists.search_entry(club, after);
    if (window) lists.close_market_window();
    std::vector<int32_t> out{before.target, after.target, utils_random(1000000)};
    for (const int32_t t : {before.target, after.target})
      if (const STAFF* p = market::staff_of(t)) lists.update_entry(p, club, ENTRY_ACTION_DROPPED, 0);
    for (auto& [p, n] : movers) p->nation = n;
    return out;
  };
  const std::vector<int32_t> in_window = searched(true, true), shut = searched(false, true);
  EXPECT_EQ(in_window, shut);
  EXPECT_NE(shut, searched(false, false)) << "the second search knows some of them";
}

// The first player needs of a dozen computer clubs searched one after another for first-team and
// prospects' needs, their managers' eye for youngsters from none to a keen one, each search in a
// window of its own when asked: the targets and the next draw.
std::vector<int32_t> player_searches(bool windows) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  utils_seed_random(test::WHOLE_GAME_SEED);
  std::vector<int32_t> out;
  for (const int role : {2, 5})
    for (const uint8_t youngsters : {uint8_t{1}, uint8_t{12}, uint8_t{20}, uint8_t{30}}) {
      for (int32_t c = 0, clubs = 0; c < db_club_count && clubs < 12; ++c) {
        CLUB& club = db_clubs[c];
        const SHORTLIST_ENTRY* e = planning_needs(lists, club);
        if (!e || !club.manager || !club.manager->non_player) continue;
        ++clubs;
        const uint8_t kept = club.manager->non_player->youngsters;
        club.manager->non_player->youngsters = youngsters;
        for (int i = 0; i < 11; ++i) {
          if (!e[i].is_player()) continue;
          SHORTLIST_ENTRY x = opened(e[i], role);
          if (windows) lists.open_market_window();
          lists.search_entry(&club, x);
          if (windows) lists.close_market_window();
          out.push_back(x.target);
          if (const STAFF* t = market::staff_of(x.target)) lists.update_entry(t, &club, ENTRY_ACTION_DROPPED, 0);
        }
        club.manager->non_player->youngsters = kept;
      }
    }
  out.push_back(utils_random(1000000));
  return out;
}

// Player needs searched in windows (which pass over, from the facts, young foreigners, obscure
// youngsters at home whom the manager's eye misses, and those for whom no work permit is possible)
// find what full walks of a new game just like it find, with the same draws.
TEST_F(ShortlistGameTest, APlayerSearchInAWindowTakesWhomAFullWalkTakes) {
  const std::vector<int32_t> in_windows = player_searches(true);
  free_game(1);
  utils_seed_random(test::WHOLE_GAME_SEED);
  select("England");
  ASSERT_EQ(new_game(0), 1);
  const std::vector<int32_t> full_walks = player_searches(false);
  EXPECT_TRUE(in_windows == full_walks);
  EXPECT_GT(std::count_if(full_walks.begin(), full_walks.end() - 1, [](int32_t t) { return t >= 0; }), 20);
}

// A window's player searches pass over, from its facts, obscure youngsters at home (below 3,250 at
// home, at a club below 3,250) whom the manager's eye misses; their clubs' reputations raised
// between two searches (as a transfer does, and tells the window) make them known to the second
// search, in the window as in a full walk.
TEST_F(ShortlistGameTest, AClubsReputationRaisedInAWindowMakesItsYoungstersKnown) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  CLUB* club = nullptr;
  SHORTLIST_ENTRY need{};
  std::vector<std::pair<CLUB*, int16_t>> raised;
  // The youngsters' clubs (other than the one searching) in the table of the need's position.
  auto youngsters_clubs = [&](const CLUB& searching, int kind) {
    std::vector<std::pair<CLUB*, int16_t>> clubs;
    const CANDIDATE* table = lists.value_table(kind);
    for (int i = 0; i < lists.candidate_count(kind); ++i) {
      STAFF* p = market::staff_of(table[i].person);
      CLUB* k = p ? p->club : nullptr;
      const bool home = p && (p->nation == searching.nation || (k && k->nation == searching.nation));
      if (home && k && k != &searching && candidate_obscure_youngster(*p) &&
          std::none_of(clubs.begin(), clubs.end(), [&](const auto& r) { return r.first == k; }))
        clubs.push_back({k, k->reputation});
    }
    return clubs;
  };
  for (int32_t c = 0; c < db_club_count; ++c) {
    const SHORTLIST_ENTRY* e = planning_needs(lists, db_clubs[c]);
    for (int i = 0; e && i < SHORTLIST_ENTRIES; ++i) {
      if (!e[i].is_player() || position_kind_index(e[i].positions) > 14) continue;
      std::vector<std::pair<CLUB*, int16_t>> clubs = youngsters_clubs(db_clubs[c], position_kind_index(e[i].positions));
      if (clubs.size() > raised.size()) club = &db_clubs[c], need = e[i], raised = std::move(clubs);
    }
  }
  ASSERT_NE(club, nullptr);
  need.target = need.offer = need.holder = -1;
  need.flags = 0;
  need.set_role(5);
  need.required_rating = 0;
  need.budget = 30000000;
  auto searched = [&](bool window, bool raise) {
    const std::vector<int32_t> out = searched_around(club, need, window, [&] {
      for (auto& [k, reputation] : raised) {
        if (raise) k->reputation = 4000;
        if (raise && window) lists.club_reputations_changed(k, nullptr);
      }
    });
    for (auto& [k, reputation] : raised) k->reputation = reputation;
    return out;
  };
  const std::vector<int32_t> in_window = searched(true, true), shut = searched(false, true);
  EXPECT_EQ(in_window, shut);
  EXPECT_NE(shut, searched(false, false)) << "the second search knows some of them";
}

// A window keeps the ratings of players that a club's fee estimates for a need work out; players
// whose ability is raised between two estimates, the change told (as a refused deal tells a
// raised reputation), are rated afresh, as with the window shut.
TEST_F(ShortlistGameTest, APlayerRatingKeptInAWindowIsWorkedOutAgainAfterAToldChange) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  auto [club, need] = first_player_need(lists);
  ASSERT_NE(club, nullptr);
  std::vector<std::pair<STAFF*, int16_t>> raised;
  const int kind = position_kind_index(need.positions);
  const CANDIDATE* table = lists.value_table(kind);
  for (int i = 0; i < lists.candidate_count(kind) && raised.size() < 20; ++i) {
    STAFF* p = market::staff_of(table[i].person);
    if (p && p->player && p->club != club) raised.push_back({p, static_cast<int16_t>(p->player->current_ability)});
  }
  ASSERT_GE(raised.size(), 10u);
  auto rated = [&](bool window) {
    std::vector<int32_t> out;
    auto estimate = [&] {
      for (auto& [p, ability] : raised) {
        int32_t rating = 0;
        out.push_back(lists.estimate_fee(club, p, need, &rating, 0, true));
        out.push_back(rating);
      }
    };
    if (window) lists.open_market_window();
    estimate();
    for (auto& [p, ability] : raised) {
      p->player->current_ability = 190;
      if (window) lists.reputation_changed(p->id);
    }
    estimate();
    if (window) lists.close_market_window();
    for (auto& [p, ability] : raised) p->player->current_ability = ability;
    return out;
  };
  const std::vector<int32_t> in_window = rated(true), shut = rated(false);
  EXPECT_EQ(in_window, shut);
  const size_t half = shut.size() / 2;
  EXPECT_FALSE(std::equal(shut.begin(), shut.begin() + half, shut.begin() + half)) << "the raise matters";
}

// The person whose language skill at every club a test cuts so far that a staff rating of him
// comes to nothing (the rating scales by 0.05 times the skill and 0.5), and the service that gives
// everyone else's.
int32_t speechless = -1;
int (*language_skill)(const STAFF*, const CLUB*, int) = nullptr;
int cut_language_skill(const STAFF* person, const CLUB* club, int language) {
  return person && person->id == speechless ? -10 : language_skill(person, club, language);
}

// A window's staff search of a club's job takes the ratings the window's last search of that job
// worked out, until a change is told: the runner-up of two searches of one need, his rating
// brought to nothing between them (and the change told), is rated afresh by the second search,
// which takes whom a full walk takes.
TEST_F(ShortlistGameTest, AStaffRatingKeptInAWindowIsWorkedOutAgainAfterAToldChange) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  auto [club, need] = first_staff_need_found();
  ASSERT_NE(club, nullptr);
  ASSERT_NE(game_services.language_skill, nullptr);
  STAFF* runner_up = market::staff_of(searched_around(club, need, false, [] {})[1]);
  ASSERT_NE(runner_up, nullptr);
  language_skill = game_services.language_skill;
  auto searched = [&](bool window) {
    const std::vector<int32_t> out = searched_around(club, need, window, [&] {
      speechless = runner_up->id;
      game_services.language_skill = cut_language_skill;
      if (window) lists.person_moved(runner_up);
    });
    game_services.language_skill = language_skill;
    speechless = -1;
    return out;
  };
  const std::vector<int32_t> in_window = searched(true), shut = searched(false);
  EXPECT_EQ(in_window, shut);
  EXPECT_NE(shut[1], runner_up->id) << "his skill cut loses him the second search";
}

// The staff ratings a window keeps from one search of a club's job to the next read the clubs'
// recorded reputations and reputations: working a club's recorded reputation out again ends them
// when it changes, and so does a told change of the reputations; the same recorded reputation
// worked out again keeps them.
TEST_F(ShortlistGameTest, AClubsRecordedReputationChangedInAWindowEndsTheStaffRatingsKept) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  auto [club, need] = first_staff_need([](CLUB*, SHORTLIST_ENTRY) { return true; });
  ASSERT_NE(club, nullptr);
  const int32_t attendance = club->attendance;
  struct CASE {
    const char* between;
    int32_t attendance;
    bool reputations_told;
    bool recalled;
  };
  const CASE cases[] = {
      {"the same recorded reputation", attendance, false, true},
      {"a greater crowd", attendance + 20000, false, false},
      {"the reputations told", attendance, true, false},
  };
  for (const CASE& c : cases) {
    lists.open_market_window();
    const int count = lists.candidate_count(CANDIDATE_STAFF_KIND);
    ASSERT_NE(lists.staff_pool_facts(lists.value_table(CANDIDATE_STAFF_KIND), count), nullptr);
    uint32_t ticket = 0;
    lists.staff_ratings(club->id, need.kind, club->manager, &ticket).keep_considered(ticket, 0, 2.5);
    club->attendance = c.attendance;
    lists.update_recorded_reputation(club);
    if (c.reputations_told) lists.club_reputations_changed(club, nullptr);
    double rating = 0;
    EXPECT_EQ(lists.staff_ratings(club->id, need.kind, club->manager, &ticket).recall_considered(ticket, 0, &rating),
              c.recalled)
        << c.between;
    lists.close_market_window();
    club->attendance = attendance;
    lists.update_recorded_reputation(club);
  }
}

// A window's staff searches look only at the places of the facts' copy that no rule of the facts
// alone passes over; people whose fixed contract owes more than the need can pay, and whose wage is
// cut to nothing between two searches, are looked at in the second one, as a full walk does (and
// draw for it as it does).
TEST_F(ShortlistGameTest, AFixedContractCutInAWindowOpensHimToTheNextStaffSearch) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  auto [club, need] = first_staff_need([](CLUB*, SHORTLIST_ENTRY) { return true; });
  ASSERT_NE(club, nullptr);
  need.budget = 20000;
  struct KEPT {
    STAFF_CONTRACT* contract;
    STAFF_CONTRACT was;
  };
  std::vector<KEPT> dear;
  const CANDIDATE* table = lists.value_table(CANDIDATE_STAFF_KIND);
  for (int i = 0; i < lists.candidate_count(CANDIDATE_STAFF_KIND) && dear.size() < 40; ++i) {
    STAFF* p = market::staff_of(table[i].person);
    STAFF_CONTRACT* main = p ? current_contract_manager->get_contract(p) : nullptr;
    if (main && p->non_player && p->club != club && main->club_id != club->id && p->club_job != JOB_MANAGER &&
        p->national_job != JOB_MANAGER && main->time_left() > 30)
      dear.push_back({main, *main});
  }
  ASSERT_GE(dear.size(), 10u);
  for (KEPT& k : dear) {
    k.contract->set_type(CONTRACT_FIXED);
    k.contract->wage = 1000000;
  }
  auto searched = [&](bool window) {
    for (KEPT& k : dear) k.contract->wage = 1000000;
    return searched_around(club, need, window, [&] {
      for (KEPT& k : dear) {
        k.contract->wage = 0;
        staff_contract_standing_changed(market::staff_of(k.contract->staff_id));
      }
    });
  };
  const std::vector<int32_t> in_window = searched(true), shut = searched(false);
  for (KEPT& k : dear) *k.contract = k.was;
  EXPECT_EQ(in_window, shut);
  const bool dear_before = std::any_of(dear.begin(), dear.end(), [&](const KEPT& k) { return k.contract->staff_id == in_window[0]; });
  EXPECT_FALSE(dear_before);
}

// The market state a window's facts keep is told them by its writers: a staff need's target
// taken by ten more clubs (his interest count), or his main contract moved to the searching club,
// is passed over in the window as in a full walk.
TEST_F(ShortlistGameTest, AWindowsFactsFollowTheWritersOfTheMarketState) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  auto [club, need] = first_staff_need_found();
  ASSERT_NE(club, nullptr);
  auto rivals_of = [&](const STAFF* t) {
    std::vector<CLUB*> rivals;
    for (int32_t c = 0; c < db_club_count && rivals.size() < 10; ++c)
      if (&db_clubs[c] != club && &db_clubs[c] != t->club && lists.club_entries(&db_clubs[c]) &&
          !human_controls_club(&db_clubs[c], 0, 1))
        rivals.push_back(&db_clubs[c]);
    return rivals;
  };
  int moved = 0;
  auto searched = [&](bool window) {
    utils_seed_random(test::WHOLE_GAME_SEED);
    if (window) lists.open_market_window();
    std::vector<int32_t> out;
    std::vector<std::pair<STAFF*, CLUB*>> taken;
    std::vector<std::pair<STAFF*, int32_t>> contracts;
    for (int step = 0; step < 4; ++step) {
      SHORTLIST_ENTRY x = need;
      lists.search_entry(club, x);
      out.push_back(x.target);
      STAFF* t = market::staff_of(x.target);
      if (!t) break;
      lists.update_entry(t, club, ENTRY_ACTION_DROPPED, 1);
      STAFF_CONTRACT* main = current_contract_manager->get_contract(t);
      if (step % 2 == 0 || !main) {
        for (CLUB* rival : rivals_of(t)) {
          lists.add_target(t, rival);
          taken.push_back({t, rival});
        }
      } else {
        const int32_t kept = main->club_id;
        contracts.push_back({t, kept});
        main->club_id = club->id;
        staff_contract_standing_changed(t);
        ++moved;
      }
    }
    if (window) lists.close_market_window();
    out.push_back(utils_random(1000000));
    for (auto& [t, rival] : taken) lists.update_entry(t, rival, ENTRY_ACTION_DROPPED, 1);
    for (auto& [t, id] : contracts) current_contract_manager->get_contract(t)->club_id = id;
    return out;
  };
  const std::vector<int32_t> in_window = searched(true), shut = searched(false);
  EXPECT_EQ(in_window, shut);
  EXPECT_GE(std::count_if(in_window.begin(), in_window.end() - 1, [](int32_t t) { return t >= 0; }), 3);
  EXPECT_GT(moved, 0);
}

// A window's staff search makes the reputation draws nobody can pass (people from abroad it does
// not know, whose best reputation is below the least mark) in runs, from the facts' copy in the
// table's order. Some of them targeted by ten more clubs between two searches are passed over in
// the second search without their draw, in the window as in a full walk; and the second search
// draws less than it would without the change.
TEST_F(ShortlistGameTest, AWriterBetweenTwoStaffSearchesEndsTheDrawsOfThoseItPassesOver) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  auto [club, need] = first_staff_need([](CLUB*, SHORTLIST_ENTRY) { return true; });
  ASSERT_NE(club, nullptr);
  const int16_t reputation = club->reputation;
  club->reputation = 7000;
  std::vector<STAFF*> unknown;
  const CANDIDATE* table = lists.value_table(CANDIDATE_STAFF_KIND);
  for (int i = 0; i < lists.candidate_count(CANDIDATE_STAFF_KIND) && unknown.size() < 24; ++i) {
    STAFF* p = market::staff_of(table[i].person);
    const STAFF_CONTRACT* main = p ? current_contract_manager->get_contract(p) : nullptr;
    if (p && p->non_player && p->nation && p->nation != club->nation && (!p->club || p->club->nation != club->nation) &&
        p->caps == 0 && p->age >= 23 && p->club != club && !(main && main->club_id == club->id) &&
        p->club_job != JOB_MANAGER && p->national_job != JOB_MANAGER && SHORTLIST_MANAGER::interest_count(p) == 0 &&
        candidate_best_reputation(p, true) < 3250)
      unknown.push_back(p);
  }
  ASSERT_GE(unknown.size(), 12u);
  std::vector<CLUB*> rivals;
  for (int32_t c = 0; c < db_club_count && rivals.size() < 10; ++c)
    if (&db_clubs[c] != club && lists.club_entries(&db_clubs[c]) && !human_controls_club(&db_clubs[c], 0, 1))
      rivals.push_back(&db_clubs[c]);
  ASSERT_EQ(rivals.size(), 10u);
  auto searched = [&](bool window, bool change) {
    return searched_around(club, need, window, [&] {
      if (!change) return;
      for (size_t i = 0; i < unknown.size(); i += 2)
        for (CLUB* rival : rivals) lists.add_target(unknown[i], rival);
    });
  };
  auto undo = [&] {
    for (size_t i = 0; i < unknown.size(); i += 2)
      for (CLUB* rival : rivals) lists.update_entry(unknown[i], rival, ENTRY_ACTION_DROPPED, 1);
  };
  const std::vector<int32_t> unchanged = searched(false, false);
  const std::vector<int32_t> in_window = searched(true, true);
  undo();
  const std::vector<int32_t> shut = searched(false, true);
  undo();
  club->reputation = reputation;
  EXPECT_EQ(in_window, shut);
  EXPECT_NE(shut.back(), unchanged.back()) << "the change leaves the second search's draws as they were";
}

// A club whose re-plan counter stands at 100 or more rests: its Morning step bids for nobody; the
// same clubs at 0 bid for some of their targets.
TEST_F(ShortlistGameTest, AClubRestingFromItsPlanningBidsForNobody) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  struct CASE {
    int replan_days;
    bool bids;
  };
  for (const CASE c : {CASE{150, false}, CASE{100, false}, CASE{0, true}}) {
    const int32_t before = current_transfer_manager->offer_count();
    for (int32_t id = 0; id < db_club_count; ++id) {
      CLUB& club = db_clubs[id];
      SHORTLIST_CLUB_STATE* s = lists.club_state(&club);
      if (!s || s->state != 1) continue;
      s->replan_days = static_cast<uint8_t>(c.replan_days);
      lists.process_club(&club);
    }
    EXPECT_EQ(current_transfer_manager->offer_count() > before, c.bids) << c.replan_days;
  }
}

// What the planning left after some days: every club's needs (target, holder, bid, budget) and
// where the game's random sequence stands.
std::vector<int32_t> planning_after(int days) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  // Every club is due a re-plan, so that the days search widely.
  for (int32_t c = 0; c < db_club_count; ++c)
    if (SHORTLIST_CLUB_STATE* s = lists.club_state(&db_clubs[c])) s->replan_days = 99;
  GAME_LOOP_STATE state;
  game_loop_begin(state);
  for (int slot = 0; slot < 3 * days; ++slot) game_loop_pass(state, [](GAME_LOOP_STATE&) { return true; });
  std::vector<int32_t> out;
  for (int32_t c = 0; c < db_club_count; ++c)
    if (const SHORTLIST_ENTRY* e = lists.club_entries(&db_clubs[c]))
      for (int i = 0; i < SHORTLIST_ENTRIES; ++i) out.insert(out.end(), {e[i].target, e[i].holder, e[i].offer, e[i].budget});
  out.push_back(utils_random(1000000));
  return out;
}

// A window opened inside another shares its facts until the outer one closes; a second nation
// given by residence while it is open has the searches read the person's record again.
TEST_F(ShortlistGameTest, AnInnerWindowKeepsTheFactsAndASecondNationIsToldToThem) {
  TRANSFER_MANAGER& market = *current_transfer_manager;
  SHORTLIST_MANAGER& lists = *market.shortlists();
  STAFF* p = nullptr;
  lists.open_market_window();
  for (int32_t id = 0; id < db_staff_count && !p; ++id) {
    STAFF& s = db_staff[id];
    const CANDIDATE_FACTS* f = lists.candidate_facts(id);
    if (s.player && s.club && !s.second_nation && f && !(f->flags & CANDIDATE_READ_RECORD)) p = &s;
  }
  ASSERT_NE(p, nullptr);
  NATION* other = &db_nations[p->nation == &db_nations[0] ? 1 : 0];
  market.add_work_permit(p, other, current_date.year - 10, true);
  lists.open_market_window();
  lists.close_market_window();
  ASSERT_NE(lists.candidate_market(p->id), nullptr) << "the inner window's close keeps the facts";
  market.update_work_permits();
  EXPECT_EQ(p->second_nation, other);
  EXPECT_TRUE(lists.candidate_facts(p->id)->flags & CANDIDATE_READ_RECORD);
  lists.close_market_window();
  EXPECT_EQ(lists.candidate_market(p->id), nullptr);
}

// The match day's writes of reputations reach the facts a window keeps for the next window of the
// day: the record's player, the coach who follows the manager by a quarter of his change, and a
// youngster of the club whose reputation the match raised are taken again as the next window
// opens, as their records now stand.
TEST_F(ShortlistGameTest, TheMatchDaysReputationsReachTheFactsKeptForTheDaysNextWindow) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  CLUB* club = nullptr;
  STAFF *coach = nullptr, *player = nullptr, *youngster = nullptr;
  for (int32_t c = 0; c < db_club_count && !youngster; ++c) {
    CLUB& k = db_clubs[c];
    coach = k.assistant_manager;
    if (club_is_national_side(&k) || !k.manager || !k.manager->non_player || !coach || coach == k.manager ||
        !coach->non_player)
      continue;
    player = youngster = nullptr;
    for (STAFF* q : k.squad) {
      if (!q || !q->player || q == k.manager || q == coach) continue;
      if (!player) player = q;
      else if (!youngster) youngster = q;
    }
    if (youngster) club = &k;
  }
  ASSERT_NE(club, nullptr);
  CLUB* other = &db_clubs[club == &db_clubs[0] ? 1 : 0];
  youngster->age = 18;
  youngster->player->home_reputation = 1000;
  club->reputation = 3000;
  time_of_day = 0;
  lists.open_market_window();
  ASSERT_NE(lists.candidate_facts(player->id), nullptr);
  ASSERT_TRUE(lists.candidate_facts(youngster->id)->flags & CANDIDATE_OBSCURE);
  // The manager is no staff search's candidate: his own facts hold no staff reputation.
  const STAFF* people[] = {player, coach, youngster};
  std::vector<std::pair<CANDIDATE_FACTS, CANDIDATE_MARKET>> before;
  for (const STAFF* q : people) before.push_back({*lists.candidate_facts(q->id), *lists.candidate_market(q->id)});
  lists.close_market_window();

  MATCH_RECORD record{};
  for (auto& team : record.teams) {
    team.manager_id = -1;
    for (MATCH_RECORD_PLAYER& entry : team.players) entry.staff_id = entry.player_id = -1;
  }
  MATCH_RECORD_TEAM& team = record.teams[0];
  const NON_PLAYER& led = *club->manager->non_player;
  team.manager_id = club->manager->id;
  team.manager_current_reputation = static_cast<int16_t>(std::min(led.current_reputation + 800, 9000));
  team.manager_home_reputation = static_cast<int16_t>(std::min(led.home_reputation + 800, 9000));
  team.manager_world_reputation = static_cast<int16_t>(std::min(led.world_reputation + 800, 9000));
  team.club_reputation = 5000;
  MATCH_RECORD_PLAYER& entry = team.players[0];
  entry.staff_id = player->id;
  entry.player_id = player->player->id;
  entry.attribute_43 = player->player->morale;
  entry.current_reputation = entry.home_reputation = entry.world_reputation =
      static_cast<int16_t>(player->player->world_reputation > 5000 ? 2000 : 8000);
  FIXTURE fixture{};
  fixture.comp_id = -1;
  fixture.home = club;
  fixture.away = other;
  fixture.home_id = club->id;
  fixture.away_id = other->id;
  match_day_update_players(&fixture, &record);

  time_of_day = 1;
  lists.open_market_window();
  for (size_t i = 0; i < std::size(people); ++i) {
    const STAFF& q = *people[i];
    const CANDIDATE_FACTS& f = *lists.candidate_facts(q.id);
    const CANDIDATE_MARKET& m = *lists.candidate_market(q.id);
    EXPECT_TRUE(f.world != before[i].first.world || f.flags != before[i].first.flags ||
                m.staff_best != before[i].second.staff_best)
        << "person " << i << " took a change";
    EXPECT_EQ(f.world, q.player ? q.player->world_reputation : 0) << "person " << i;
    EXPECT_EQ((f.flags & CANDIDATE_OBSCURE) != 0, candidate_obscure_youngster(q)) << "person " << i;
    if (!(f.flags & CANDIDATE_NO_STAFF)) {
      EXPECT_EQ(m.staff_best, candidate_best_reputation(&q, true)) << "person " << i;
    }
  }
  lists.close_market_window();
  time_of_day = 0;
}

// Every person's facts and market facts as the open window holds them.
std::vector<std::pair<CANDIDATE_FACTS, CANDIDATE_MARKET>> window_facts(SHORTLIST_MANAGER& lists) {
  std::vector<std::pair<CANDIDATE_FACTS, CANDIDATE_MARKET>> out;
  for (int32_t id = 0; id < db_staff_count; ++id)
    out.push_back({*lists.candidate_facts(id), *lists.candidate_market(id)});
  return out;
}

// The first difference between two takes of the facts, as "person N: field"; empty when none.
std::string first_difference(const std::vector<std::pair<CANDIDATE_FACTS, CANDIDATE_MARKET>>& kept,
                             const std::vector<std::pair<CANDIDATE_FACTS, CANDIDATE_MARKET>>& fresh) {
  for (size_t i = 0; i < kept.size() && i < fresh.size(); ++i) {
    const auto& [f, m] = kept[i];
    const auto& [g, n] = fresh[i];
    const std::pair<const char*, bool> fields[] = {
        {"flags", f.flags != g.flags},           {"world reputation", f.world != g.world},
        {"nation", f.nation != g.nation},        {"club's nation", f.club_nation != g.club_nation},
        {"age", f.age != g.age},                 {"club", m.club != n.club},
        {"main club", m.main_club != n.main_club}, {"staff reputation", m.staff_best != n.staff_best},
        {"market state", m.state != n.state},    {"fixed pay left", m.fixed_pay_left != n.fixed_pay_left}};
    for (const auto& [what, differs] : fields)
      if (differs) return "person " + std::to_string(i) + ": " + what;
  }
  return kept.size() == fresh.size() ? std::string() : "the number of people";
}

// The night's writers (the people update's reputations, the new players and coaches the regens
// make, ...) tell the market of what they write: at each day's first window the facts kept from
// the evening before are those a fresh take gives, person by person.
TEST_F(ShortlistGameTest, TheFactsKeptOverTheNightAreThoseAFreshTakeGives) {
  GAME_DAY_STEPS& steps = game_day_steps;
  const GAME_DAY_STEPS saved = steps;
  static void (*planning)(bool);
  static std::vector<std::string> nights;
  planning = steps.shortlist_planning_pass;
  nights.clear();
  steps.shortlist_planning_pass = [](bool open) {
    planning(open);
    if (!open) return;
    SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
    const auto kept = window_facts(lists);
    planning(false);
    lists.forget_kept_facts();
    planning(true);
    nights.push_back(first_difference(kept, window_facts(lists)));
  };
  GAME_LOOP_STATE state;
  game_loop_begin(state);
  for (int slot = 0; slot < 3 * 5; ++slot) game_loop_pass(state, [](GAME_LOOP_STATE&) { return true; });
  steps = saved;
  ASSERT_EQ(nights.size(), 5u);
  for (size_t night = 0; night < nights.size(); ++night) EXPECT_EQ(nights[night], "") << "night " << night;
}

// A nation other than `not_this` whose people with no second nation are foreign at the club's
// nation whatever their contracts (`foreign`), or one whose people may not be; null for none.
NATION* nation_for(const NATION* home, bool foreign, const NATION* not_this) {
  for (int32_t n = 0; n < db_nation_count; ++n) {
    NATION* x = &db_nations[n];
    if (x != home && x != not_this && nation_always_foreign(x, home) == foreign) return x;
  }
  return nullptr;
}

// A staff search passes over from the window's facts, without his records, one whom the standing
// rule answers unsuitable: at a club above 4,750, foreign to its nation whatever his contracts, of a
// lower standing (his club's nation's counting), at no club of its nation nor one above 6,749, and
// no manager now. Each case moves one of these across its edge; wherever the facts answer him so,
// the rating in full does too.
TEST_F(ShortlistGameTest, TheFactsAnswerUnsuitableByTheStandingRuleWhomTheRatingDoes) {
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  CLUB* club = nullptr;
  STAFF* person = nullptr;
  // A club of a nation with another whose people an exception may keep at home.
  for (int32_t c = 0; c < db_club_count && !club; ++c) {
    CLUB& x = db_clubs[c];
    if (x.nation && x.manager && !human_controls_club(&x, 0, 1) && nation_for(x.nation, false, nullptr)) club = &x;
  }
  for (int32_t i = 0; i < db_staff_count && !person; ++i) {
    STAFF& p = db_staff[i];
    if (p.non_player && p.club_job == JOB_COACH && p.club && p.club != club && !p.national_side && !p.second_nation)
      person = &p;
  }
  ASSERT_NE(club, nullptr);
  ASSERT_NE(person, nullptr);
  NATION* home = club->nation;
  NATION* lower = nation_for(home, true, nullptr);
  NATION* higher = nation_for(home, true, lower);
  NATION* excepted = nation_for(home, false, nullptr);
  ASSERT_NE(lower, nullptr);
  ASSERT_NE(higher, nullptr);
  ASSERT_NE(excepted, nullptr);
  CLUB* his = person->club;
  const STAFF kept_person = *person;
  const int16_t kept_reputation = club->reputation, kept_his_reputation = his->reputation;
  NATION* const kept_his_nation = his->nation;
  const int8_t standings[4] = {home->standing, lower->standing, higher->standing, excepted->standing};
  home->standing = 10;
  lower->standing = excepted->standing = 9;
  higher->standing = 11;
  struct CASE {
    const char* what;
    int16_t reputation;  // the club's
    NATION* nation;
    NATION* second;
    bool at_club;
    int16_t his_reputation;
    NATION* his_nation;
    int8_t job;
    bool unsuitable;
  };
  const CASE cases[] = {
      {"foreign and lower", 6000, lower, nullptr, true, 5000, lower, JOB_COACH, true},
      {"at a club of 4,750", 4750, lower, nullptr, true, 5000, lower, JOB_COACH, false},
      {"at a club of 4,751", 4751, lower, nullptr, true, 5000, lower, JOB_COACH, true},
      {"of a second nation, the club's", 6000, lower, home, true, 5000, lower, JOB_COACH, false},
      {"a player-manager now", 6000, lower, nullptr, true, 5000, lower, JOB_PLAYER_MANAGER, false},
      {"from a club of 6,750", 6000, lower, nullptr, true, 6750, lower, JOB_COACH, false},
      {"from a club of 6,749", 6000, lower, nullptr, true, 6749, lower, JOB_COACH, true},
      {"of a higher standing", 6000, higher, nullptr, true, 5000, lower, JOB_COACH, false},
      {"from a club of a higher standing", 6000, lower, nullptr, true, 5000, higher, JOB_COACH, false},
      {"from a club of the club's nation", 6000, lower, nullptr, true, 5000, home, JOB_COACH, false},
      {"from a club of no nation", 6000, lower, nullptr, true, 5000, nullptr, JOB_COACH, true},
      {"at no club", 6000, lower, nullptr, false, 5000, lower, JOB_COACH, true},
      {"of a nation an exception may keep at home", 6000, excepted, nullptr, true, 5000, lower, JOB_COACH, false},
  };
  std::vector<uint8_t> row;
  for (const CASE& k : cases) {
    club->reputation = k.reputation;
    person->nation = k.nation;
    person->second_nation = k.second;
    person->club = k.at_club ? his : nullptr;
    person->club_job = k.job;
    his->reputation = k.his_reputation;
    his->nation = k.his_nation;
    lists.forget_kept_facts();
    lists.open_market_window();
    const CANDIDATE_FACTS* f = lists.candidate_facts(person->id);
    const CANDIDATE_MARKET* m = lists.candidate_market(person->id);
    ASSERT_TRUE(f && m) << k.what;
    const bool unsuitable = staff_standing_rule(*club, lists.nation_row(club), row).unsuitable(*f, *m);
    lists.close_market_window();
    EXPECT_EQ(unsuitable, k.unsuitable) << k.what;
    if (!unsuitable) continue;
    EXPECT_EQ(market_services.rate_for_job(person, club, club->manager, JOB_COACH, NOTHING_BEATEN), STAFF_UNSUITABLE)
        << k.what;
  }
  *person = kept_person;
  club->reputation = kept_reputation;
  his->reputation = kept_his_reputation;
  his->nation = kept_his_nation;
  home->standing = standings[0];
  lower->standing = standings[1];
  higher->standing = standings[2];
  excepted->standing = standings[3];
  lists.forget_kept_facts();
}

// The searches inside the Morning pass, a slot's deals and its contract pass pass over, from the window's facts, the
// candidates they plainly do not know; with the windows kept shut every search reads every record.
TEST_F(ShortlistGameTest, TheMarketWindowsSearchAsFullWalksDo) {
  const std::vector<int32_t> with_windows = planning_after(6);
  free_game(1);
  utils_seed_random(test::WHOLE_GAME_SEED);
  select("England");
  ASSERT_EQ(new_game(0), 1);
  GAME_DAY_STEPS& steps = game_day_steps;
  const GAME_DAY_STEPS kept = steps;
  steps.shortlist_planning_pass = steps.slot_market_window = [](bool) {};
  steps.transfer_process_time_slot = [](const DATE& date, int slot) {
    current_transfer_manager->process_time_slot(date, slot);
  };
  const std::vector<int32_t> full_walks = planning_after(6);
  steps = kept;
  ASSERT_EQ(with_windows.size(), full_walks.size());
  EXPECT_TRUE(with_windows == full_walks);
}

}  // namespace
