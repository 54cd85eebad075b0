// Temporary players on the small world's England: a short computer-run club filled group by group,
// a full squad left alone, the same players each time a club is viewed or filled again, none for a
// national side a human runs (nor its under-age side but in a small nation), a fixture's players
// lent and taken back, and out of the side's selections when they go; a made player's birth,
// squad mark and playing record; a squad's count of those there and out; an idle club's count of
// those it can field, asked as its matches ask, and kept by its walk before its match behind the
// scenes; asking ahead for a side's records changing none
// of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "code/careers/virtual_player.h"
#include "code/careers/virtual_staff.h"
#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/name_ranges.h"
#include "code/database/people_names.h"
#include "code/match/match_eng.h"
#include "code/match_day/match_day.h"
#include "code/tactics/tactics.h"
#include "framework/scrman.h"
#include "framework/utils.h"
#include "tests/code/game/whole_game_fixture.h"

namespace {

class VirtualStaffTest : public test::WholeGameTest {
 protected:
  void SetUp() override {
    select("England");
    ASSERT_EQ(new_game(0), 1);
    ASSERT_NE(virtual_staff_data, nullptr);
  }

  // An English club of the top division run by the computer, with its squad.
  static CLUB* english_club(int skip = 0) {
    for (int32_t c = 0; c < db_club_count - 2 * db_nation_count; ++c) {
      CLUB& club = db_clubs[c];
      if (club.nation != default_nation || !club.division || club.manager == nullptr) continue;
      if (skip-- == 0) return &club;
    }
    return nullptr;
  }

  // Leaves the club eleven fit players, none of them marked for the first team.
  static void leave_eleven(CLUB* club) {
    int kept = 0;
    for (STAFF*& person : club->squad) {
      if (!person) continue;
      if (!person->player || kept == 11) {
        person = nullptr;
        continue;
      }
      ++kept;
      person->squad_flags = static_cast<uint8_t>(person->squad_flags & ~0x03);
    }
    ASSERT_EQ(kept, 11);
  }

  // Fills the club's empty places from a lender of its own, as a squad view does.
  static void lend_to(CLUB* club) {
    int32_t staff_id = 0, player_id = 0;
    VIRTUAL_STAFF::view_block_ids(0, &staff_id, &player_id);
    VIRTUAL_STAFF lender;
    lender.fill_club(club, staff_id, player_id, nullptr, false);
  }

  // A first-team league fixture of the home side's division.
  static FIXTURE league_fixture(CLUB* home, CLUB* away) {
    FIXTURE fixture;
    fixture.home = home;
    fixture.away = away;
    fixture.home_first_team = fixture.away_first_team = 1;
    fixture.comp_id = home->division->id;
    return fixture;
  }

  static std::vector<STAFF*> temporary_players(const CLUB* club) {
    std::vector<STAFF*> found;
    for (STAFF* person : club->squad)
      if (virtual_staff_is_virtual(person)) found.push_back(person);
    return found;
  }

  struct SEEN {
    const NAME_ENTRY* first;
    const NAME_ENTRY* second;
    int16_t ability;
    bool operator==(const SEEN&) const = default;
  };
  static std::vector<SEEN> seen(const CLUB* club) {
    std::vector<SEEN> out;
    for (const STAFF* person : temporary_players(club))
      out.push_back(SEEN{person->first_name, person->second_name, person->player->current_ability});
    return out;
  }
};

TEST_F(VirtualStaffTest, ACloseToEmptyClubIsFilledGroupByGroupUpToItsStepLimit) {
  CLUB* club = english_club();
  ASSERT_NE(club, nullptr);
  leave_eleven(club);
  int32_t staff_id = 0, player_id = 0;
  ASSERT_TRUE(VIRTUAL_STAFF::view_block_ids(0, &staff_id, &player_id));
  const int made = virtual_staff_data->fill_club(club, staff_id, player_id, nullptr, false);
  EXPECT_EQ(made, VIRTUAL_BLOCK) << "the floor of 20 available players makes someone at every step";
  const std::vector<STAFF*> lent = temporary_players(club);
  ASSERT_EQ(lent.size(), static_cast<size_t>(made));
  int goalkeepers = 0;
  for (const STAFF* person : lent) {
    EXPECT_GE(test::copy_of(person->id), staff_id);
    EXPECT_LT(test::copy_of(person->id), staff_id + VIRTUAL_BLOCK);
    EXPECT_EQ(person->club, club);
    EXPECT_GE(test::copy_of(person->player->current_ability), 1);
    goalkeepers += virtual_position_group(person) == 0;
  }
  EXPECT_GE(goalkeepers, 1) << "the passes start with the goalkeepers";
  virtual_staff_clear_club(club);
  EXPECT_TRUE(temporary_players(club).empty());
}

TEST_F(VirtualStaffTest, AFullSquadGetsNobody) {
  CLUB* club = english_club();
  ASSERT_NE(club, nullptr);
  STAFF* any = nullptr;
  for (STAFF* person : club->squad) any = any ? any : person;
  ASSERT_NE(any, nullptr);
  for (STAFF*& person : club->squad) person = person ? person : any;
  int32_t staff_id = 0, player_id = 0;
  ASSERT_TRUE(VIRTUAL_STAFF::view_block_ids(0, &staff_id, &player_id));
  EXPECT_EQ(virtual_staff_data->fill_club(club, staff_id, player_id, nullptr, false), 0);
}

// A squad's count: a player away with a national squad or at another club is in its total alone
// (and bears no mark there); one injured, or suspended for a competition's fixture, is out. The
// injuries of those there are asked in squad order, the suspensions only of those not injured and
// never for an idle club's match: through the squad's services and one by one alike.
TEST_F(VirtualStaffTest, ASquadCountsOutTheInjuredAndSuspendedAndAsksOnlyThoseThere) {
  CLUB* club = english_club();
  CLUB* other = english_club(1);
  ASSERT_NE(other, nullptr);
  leave_eleven(club);
  static std::vector<STAFF*> players, injury_asks, ban_asks;
  players.clear();
  for (STAFF* person : club->squad)
    if (person) players.push_back(person);
  ASSERT_EQ(players.size(), 11u);
  for (int marked : {4, 5, 6}) players[marked]->squad_flags |= SQUAD_FIRST_TEAM;
  CLUB* const own_club = players[4]->club;
  players[4]->club = other;
  static bool (*injured)(const STAFF*) = nullptr;
  static bool (*banned)(const STAFF*) = nullptr;
  injured = [](const STAFF* p) { return p == players[0] || p == players[3]; };
  banned = [](const STAFF* p) { return p == players[2] || p == players[3] || p == players[4]; };
  const GAME_SERVICES saved = game_services;
  game_services.away_with_national_squads = [](STAFF* const* people, int count, const DATE&, const CLUB*, bool* away) {
    for (int i = 0; i < count; ++i) away[i] = people[i] == players[1];
  };
  game_services.injury_state = [](const STAFF* p) {
    injury_asks.push_back(const_cast<STAFF*>(p));
    return injured(p) ? 2 : 0;
  };
  game_services.is_suspended = [](const STAFF* p, int32_t) {
    ban_asks.push_back(const_cast<STAFF*>(p));
    return banned(p);
  };
  const auto injury_states = [](STAFF* const* people, int count, int* states) {
    for (int i = 0; i < count; ++i) states[i] = game_services.injury_state(people[i]);
  };
  const auto suspensions = [](STAFF* const* people, int count, int32_t comp, bool* out) {
    for (int i = 0; i < count; ++i) out[i] = game_services.is_suspended(people[i], comp);
  };
  const struct {
    const char* what;
    bool together;
    int32_t comp;
    int available;
    std::initializer_list<int> ban_asks;
  } cases[] = {
      {"a competition's fixture, the squad's services", true, club->division->id, 6, {2, 5, 6, 7, 8, 9, 10}},
      {"a competition's fixture, one by one", false, club->division->id, 6, {2, 5, 6, 7, 8, 9, 10}},
      {"an idle club's match, the squad's services", true, SIMULATED_COMP, 7, {}},
      {"an idle club's match, one by one", false, SIMULATED_COMP, 7, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    game_services.injury_states = c.together ? +injury_states : nullptr;
    game_services.suspensions = c.together ? +suspensions : nullptr;
    injury_asks.clear();
    ban_asks.clear();
    FIXTURE fixture;
    fixture.comp_id = c.comp;
    const VIRTUAL_COUNT count = VIRTUAL_STAFF::count_available(club, &fixture);
    EXPECT_EQ(count.total, 11);
    EXPECT_EQ(count.marked, 2);
    EXPECT_EQ(count.available, c.available);
    int grouped = 0;
    for (int g : count.groups) grouped += g;
    EXPECT_EQ(grouped, c.available);
    const std::vector<STAFF*> asked_there = {players[0], players[2], players[3], players[5], players[6],
                                             players[7], players[8], players[9], players[10]};
    EXPECT_TRUE(injury_asks == asked_there);
    std::vector<STAFF*> asked_not_injured;
    for (int i : c.ban_asks) asked_not_injured.push_back(players[static_cast<size_t>(i)]);
    EXPECT_TRUE(ban_asks == asked_not_injured);
  }
  game_services = saved;
  players[4]->club = own_club;
}

TEST_F(VirtualStaffTest, ViewingAShortClubAgainShowsTheSamePlayers) {
  CLUB* club = english_club();
  CLUB* other = english_club(1);
  ASSERT_NE(other, nullptr);
  leave_eleven(club);
  leave_eleven(other);
  virtual_staff_data->refresh_club(club);
  const std::vector<SEEN> first = seen(club);
  ASSERT_FALSE(first.empty());
  virtual_staff_data->refresh_club(other);
  EXPECT_TRUE(temporary_players(club).empty()) << "taken out when the view moved on";
  EXPECT_FALSE(temporary_players(other).empty());
  virtual_staff_data->refresh_club(club);
  EXPECT_TRUE(seen(club) == first);
  int32_t staff_id = 0, player_id = 0;
  EXPECT_FALSE(VIRTUAL_STAFF::view_block_ids(-1, &staff_id, &player_id));
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

// The bytes of the club's temporary players' person and playing records.
std::string records_of(const CLUB* club) {
  std::string bytes;
  for (const STAFF* person : club->squad) {
    if (!virtual_staff_is_virtual(person)) continue;
    bytes.append(reinterpret_cast<const char*>(person), sizeof(STAFF));
    bytes.append(reinterpret_cast<const char*>(person->player), sizeof(PLAYER));
  }
  return bytes;
}

TEST_F(VirtualStaffTest, ASideFilledAgainGetsTheRecordsAFreshDrawGives) {
  CLUB* club = english_club();
  CLUB* other = english_club(1);
  leave_eleven(club);
  leave_eleven(other);
  int32_t staff_id = 0, player_id = 0;
  ASSERT_TRUE(VIRTUAL_STAFF::fixture_block_ids(VIRTUAL_BACKGROUND, 0, &staff_id, &player_id));
  auto filled = [&](VIRTUAL_STAFF& lender, CLUB* side) {
    EXPECT_GT(lender.fill_club(side, staff_id, player_id, nullptr, false), 0);
    std::string bytes = records_of(side);
    virtual_staff_clear_club(side);
    return bytes;
  };
  const std::string first = filled(*virtual_staff_data, club);
  ASSERT_FALSE(first.empty());
  filled(*virtual_staff_data, other);
  EXPECT_TRUE(filled(*virtual_staff_data, club) == first) << "from the draws kept";
  VIRTUAL_STAFF fresh;
  EXPECT_TRUE(filled(fresh, club) == first) << "drawn afresh";
  // One real player fewer: the side is planned again, not given its last fill's players.
  std::vector<std::pair<STAFF**, STAFF*>> removed;
  auto remove_one = [&] {
    for (STAFF*& person : club->squad)
      if (person && virtual_position_group(person) >= 3) {
        removed.push_back({&person, person});
        person = nullptr;
        return;
      }
    FAIL() << "no real player left to take out";
  };
  remove_one();
  const std::string short_by_one = filled(*virtual_staff_data, club);
  EXPECT_FALSE(short_by_one == first);
  VIRTUAL_STAFF fresh_again;
  EXPECT_TRUE(filled(fresh_again, club) == short_by_one) << "as a fresh plan gives";
  // Back as it was: the first fill's players again, from the plan kept beside the newer one.
  *removed.back().first = removed.back().second;
  removed.pop_back();
  EXPECT_TRUE(filled(*virtual_staff_data, club) == first) << "after a fill of another count";
  // More counts in turn than plans are kept: every fill makes what a fresh plan makes.
  for (int more = 0; more < 5; ++more) {
    remove_one();
    const std::string now = filled(*virtual_staff_data, club);
    VIRTUAL_STAFF fresh_count;
    EXPECT_TRUE(filled(fresh_count, club) == now) << more + 1 << " taken out";
  }
  for (auto at = removed.rbegin(); at != removed.rend(); ++at) *at->first = at->second;
  EXPECT_TRUE(filled(*virtual_staff_data, club) == first) << "planned again after its plan gave way";
}

TEST_F(VirtualStaffTest, TakenBackPlayersLeaveTheSidesSelectionsAndRoles) {
  CLUB* club = english_club();
  leave_eleven(club);
  STAFF* real = nullptr;
  for (STAFF* person : club->squad) real = real ? real : person;
  int32_t staff_id = 0, player_id = 0;
  ASSERT_TRUE(VIRTUAL_STAFF::fixture_block_ids(VIRTUAL_BACKGROUND, 0, &staff_id, &player_id));
  ASSERT_GT(virtual_staff_data->fill_club(club, staff_id, player_id, nullptr, false), 1);
  const std::vector<STAFF*> lent = temporary_players(club);
  ASSERT_TRUE(tactics_data->set_squad_player(club, 0, real, false));
  ASSERT_TRUE(tactics_data->set_squad_player(club, 1, lent[0], false));
  ASSERT_TRUE(tactics_data->set_captain(club, 1, false));
  ASSERT_TRUE(tactics_data->set_set_piece_taker(club, 0, 0, lent[1], false));
  ASSERT_TRUE(tactics_data->set_squad_player(club, 2, lent[1], true));
  // A human looking at the computer's club keeps a backup of its squad under the own-record flag,
  // which names the club's one record too: the take-back drops that backup as well. (The record
  // is put back as chosen, which a change through the store would drop the backup for.)
  struct VIEWER {
    VIEWER() { screen_manager.entry().manager = reinterpret_cast<MANAGER_KEY>(human_manager_record(0)); }
    ~VIEWER() { screen_manager.entry().manager = 0; }
  } viewer;
  CLUB_TACTICS* record = tactics_data->record_at(club->id);
  ASSERT_NE(record, nullptr);
  const CLUB_TACTICS chosen = *record;
  ASSERT_TRUE(tactics_data->clear_squad(club, true, true, false));
  *record = chosen;
  ASSERT_TRUE(tactics_data->has_squad_backup(club, true));
  virtual_staff_clear_club(club);
  EXPECT_EQ(tactics_data->get_squad_player(club, 0, false), real) << "a real player stays";
  EXPECT_EQ(tactics_data->get_squad_player(club, 1, false), nullptr);
  EXPECT_NE(tactics_data->get_captain(club, false), test::copy_of(lent[0]->id));
  EXPECT_EQ(tactics_data->get_set_piece_taker(club, 0, 0, false), nullptr);
  EXPECT_EQ(tactics_data->get_squad_player(club, 2, true), nullptr);
  EXPECT_FALSE(tactics_data->has_squad_backup(club, true));
}

// A human's national side gets nobody, and neither does its under-age side unless the nation is
// too small (fewer than 400 players) for him to run every national side; the computer's are filled.
TEST_F(VirtualStaffTest, ANationalSideAHumanRunsGetsNobody) {
  CLUB* side = nation_national_side(default_nation);
  CLUB* under_age = nation_second_side(default_nation);
  ASSERT_NE(side, nullptr);
  ASSERT_NE(under_age, nullptr);
  STAFF* human = human_manager_record(0);
  STAFF* const before = side->manager;
  CLUB* const human_side = human->national_side;
  const int32_t players = default_nation->player_count;
  int32_t staff_id = 0, player_id = 0;
  ASSERT_TRUE(VIRTUAL_STAFF::fixture_block_ids(VIRTUAL_BACKGROUND, 0, &staff_id, &player_id));
  const struct {
    const char* what;
    CLUB* filled;
    bool human_runs_main_side;
    int32_t nation_players;
    bool gets_players;
  } cases[] = {
      {"the human's side", side, true, players, false},
      {"the computer's side", side, false, players, true},
      {"the under-age side of the human's nation", under_age, true, 450, false},
      {"the under-age side of a nation too small to run whole", under_age, true, 399, true},
      {"the under-age side of the computer's nation", under_age, false, 450, true},
  };
  for (const auto& c : cases) {
    for (CLUB* emptied : {side, under_age})
      for (STAFF*& person : emptied->squad) person = nullptr;
    side->manager = c.human_runs_main_side ? human : before;
    human->national_side = c.human_runs_main_side ? side : human_side;
    default_nation->player_count = c.nation_players;
    EXPECT_EQ(virtual_staff_data->fill_club(c.filled, staff_id, player_id, nullptr, false) > 0, c.gets_players) << c.what;
    virtual_staff_clear_club(c.filled);
  }
  side->manager = before;
  human->national_side = human_side;
  default_nation->player_count = players;
}

// A made player is born the drawn years before a young player's year, on the drawn day (his age a
// year less until his birthday), and bears the squad mark of his string at his club or his
// national side.
TEST_F(VirtualStaffTest, AMadePlayerIsBornAsDrawnAndBearsTheMarkOfHisString) {
  CLUB* club = english_club();
  CLUB* national = nation_national_side(default_nation);
  ASSERT_NE(national, nullptr);
  struct CASE {
    const char* what;
    CLUB* side;
    bool second_string;
    uint8_t older;
    int birthday;  // days after today
    uint8_t mark;  // the squad flags of his side's part
  };
  const CASE cases[] = {
      {"a club's first team", club, false, 0, 1, SQUAD_FIRST_TEAM},
      {"a club's reserves", club, true, 5, 0, SQUAD_RESERVES},
      {"a national squad", national, false, 13, -1, SQUAD_NATIONAL},
      {"a second national squad", national, true, 2, 100, SQUAD_SECOND_NATIONAL},
  };
  ASSERT_TRUE(current_date.day > 0 && current_date.day < 364 - 100) << "every birthday falls in the year";
  int32_t staff_id = 0, player_id = 0;
  ASSERT_TRUE(VIRTUAL_STAFF::fixture_block_ids(VIRTUAL_BACKGROUND, 0, &staff_id, &player_id));
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    for (STAFF*& person : c.side->squad) person = nullptr;
    VIRTUAL_DRAWS d;
    d.older = c.older;
    d.birth_day = static_cast<int16_t>(current_date.day + c.birthday);
    VIRTUAL_MAKER maker(c.side, false, 51);
    ASSERT_TRUE(maker.make(d, staff_id, player_id, c.second_string));
    const STAFF& made = *c.side->squad[0];
    EXPECT_EQ(made.birth_date.year, current_date.year / 3 * 3 - 17 - c.older);
    EXPECT_EQ(made.birth_date.day, current_date.day + c.birthday);
    EXPECT_EQ(made.birth_date.leap, DATE::from_day_of_year(0, made.birth_date.year).leap);
    EXPECT_EQ(made.age, staff_age(&made, current_date));
    EXPECT_EQ(made.squad_flags, c.mark);
  }
}

// A made player's years follow the year he is made in, whichever years players were made in before:
// he joined in the year before its three-year period, his contract ends six years after its start,
// and he is born 17 years and his years older before it.
TEST_F(VirtualStaffTest, AMadePlayersYearsFollowTheYearHeIsMadeIn) {
  CLUB* club = english_club();
  ASSERT_NE(club, nullptr);
  int32_t staff_id = 0, player_id = 0;
  ASSERT_TRUE(VIRTUAL_STAFF::fixture_block_ids(VIRTUAL_BACKGROUND, 0, &staff_id, &player_id));
  const DATE today = current_date;
  const int year = today.year;
  for (int made_in : {year, year + 1, year + 3, year - 2, year}) {
    SCOPED_TRACE(made_in);
    current_date = DATE::from_day_of_year(today.day, made_in);
    for (STAFF*& person : club->squad) person = nullptr;
    VIRTUAL_DRAWS d;
    d.older = 5;
    d.birth_day = 10;
    d.joined_day = 20;
    d.end_day = 30;
    VIRTUAL_MAKER maker(club, false, 51);
    ASSERT_TRUE(maker.make(d, staff_id, player_id, false));
    const STAFF& made = *club->squad[0];
    const int period = made_in / 3 * 3;
    // The staff record is packed: its dates' fields are read by value, not bound to references.
    EXPECT_EQ(int{made.birth_date.year}, period - 17 - 5);
    EXPECT_EQ(int{made.club_joined.year}, period - 1);
    EXPECT_EQ(int{made.club_contract_end.year}, period + 6);
    EXPECT_EQ(int{made.club_contract_end.leap}, DATE::from_day_of_year(0, period + 6).leap);
    EXPECT_EQ(made.age, staff_age(&made, current_date));
  }
  current_date = today;
}

// A made player's playing record is his model's from the position ratings on, whatever the spare
// record held before; his id, squad number, abilities and reputations are his own.
TEST_F(VirtualStaffTest, AMadePlayerHoldsHisModelsPlayingRecordAndHisOwnFigures) {
  CLUB* club = english_club();
  for (STAFF*& person : club->squad) person = nullptr;
  int32_t staff_id = 0, player_id = 0;
  ASSERT_TRUE(VIRTUAL_STAFF::fixture_block_ids(VIRTUAL_BACKGROUND, 0, &staff_id, &player_id));
  VIRTUAL_MAKER maker(club, false, 51);
  for (int group = 0; group < VIRTUAL_GROUPS; ++group) {
    SCOPED_TRACE(group);
    utils_runtime_seed(group + 1);
    const VIRTUAL_DRAWS d = virtual_player_draws(*club, group, false, false);
    PLAYER& made = db_players[player_id + group];
    std::memset(&made, 0xA5, sizeof(PLAYER));
    ASSERT_TRUE(maker.make(d, staff_id + group, player_id + group, false));
    const PLAYER& model = db_players[d.model];
    const size_t own = offsetof(PLAYER, goalkeeper);
    EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&made) + own, reinterpret_cast<const char*>(&model) + own,
                          sizeof(PLAYER) - own),
              0);
    // The record is packed: its fields are read into values before they are compared.
    const int32_t id = made.id;
    const int number = made.squad_number, ability = made.current_ability, potential = made.potential_ability;
    EXPECT_EQ(id, player_id + group);
    EXPECT_TRUE(number == 0 || number == 51 + group) << number;
    EXPECT_GE(ability, 1);
    EXPECT_EQ(potential, ability);
    EXPECT_EQ(made.home_reputation | made.current_reputation | made.world_reputation, 0);
  }
}

// A temporary player of each position group copies the playing record of a real player who plays
// there: in goal, or at the group's line (above 14) on its side (above 14).
TEST_F(VirtualStaffTest, EachGroupsPlayerCopiesARealPlayerOfItsPositions) {
  CLUB* club = english_club();
  const struct {
    int group;
    bool (*plays_there)(const PLAYER& p);
  } cases[] = {
      {0, [](const PLAYER& p) { return p.goalkeeper == 20; }},
      {1, [](const PLAYER& p) { return p.defender > 14 && p.left_side > 14; }},
      {2, [](const PLAYER& p) { return p.defender > 14 && p.right_side > 14; }},
      {3, [](const PLAYER& p) { return p.defender > 14 && p.centre > 14; }},
      {4, [](const PLAYER& p) { return p.midfielder > 14 && p.left_side > 14; }},
      {5, [](const PLAYER& p) { return p.midfielder > 14 && p.centre > 14; }},
      {6, [](const PLAYER& p) { return p.midfielder > 14 && p.right_side > 14; }},
      {7, [](const PLAYER& p) { return p.attacker > 14; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    for (int32_t seed = 1; seed <= 300; ++seed) {
      utils_runtime_seed(seed * 7919);
      const VIRTUAL_DRAWS d = virtual_player_draws(*club, c.group, false, false);
      ASSERT_TRUE(d.model >= 0 && d.model < db_player_count);
      EXPECT_TRUE(c.plays_there(db_players[d.model])) << "seed " << seed;
    }
  }
}

// The draws of a temporary player, taken one by one in their order: names, years older, three days,
// adaptability, real players drawn until one suits the group (the last after 1,000), the cuts.
VIRTUAL_DRAWS plain_draws(const CLUB& side, bool (*suits)(const PLAYER&), bool young, bool second_string) {
  VIRTUAL_DRAWS d;
  d.first_name = nation_random_first_name(side.nation);
  d.second_name = nation_random_second_name(side.nation);
  d.older = static_cast<uint8_t>(young ? 0 : utils_runtime_random(VIRTUAL_OLDER_SPAN));
  d.birth_day = static_cast<int16_t>(utils_runtime_random(365));
  d.joined_day = static_cast<int16_t>(utils_runtime_random(365));
  d.end_day = static_cast<int16_t>(utils_runtime_random(365));
  d.adaptability = static_cast<uint8_t>(1 + utils_runtime_random(10));
  const int32_t pool = std::min<int32_t>(db_player_count, 30000);
  for (int draw = 0; draw < 1000; ++draw) {
    d.model = utils_runtime_random(pool);
    if (suits(db_players[d.model])) break;
  }
  if (young) d.young_cut = static_cast<uint8_t>(30 + utils_runtime_random(41));
  if (second_string) d.second_cut = static_cast<uint8_t>(30 + utils_runtime_random(41));
  return d;
}

bool same_draws(const VIRTUAL_DRAWS& a, const VIRTUAL_DRAWS& b) {
  return a.first_name == b.first_name && a.second_name == b.second_name && a.model == b.model &&
         a.birth_day == b.birth_day && a.joined_day == b.joined_day && a.end_day == b.end_day && a.older == b.older &&
         a.adaptability == b.adaptability && a.young_cut == b.young_cut && a.second_cut == b.second_cut;
}

// A player's draws are those drawn one by one, though the model search looks ahead at its next
// draws and passes over them in one go, and the generator is left where the plain draws leave it:
// also when few real players suit the group, so that the search runs past the draws looked at
// first, and when none does (the last of 1,000 draws is taken).
TEST_F(VirtualStaffTest, APlayersDrawsAreThoseDrawnOneByOne) {
  CLUB* club = english_club();
  ASSERT_NE(club, nullptr);
  const int32_t pool = std::min<int32_t>(db_player_count, 30000);
  const auto goalkeeper = [](const PLAYER& p) { return p.goalkeeper == 20; };
  const auto forward = [](const PLAYER& p) { return p.attacker > 14; };
  const struct {
    const char* what;
    int group;
    bool (*suits)(const PLAYER&);
    bool young, second_string;
    int keep_one_in;  // goalkeepers kept: one real player in this many (0 all of them, -1 none)
  } cases[] = {
      {"a goalkeeper", 0, goalkeeper, false, false, 0},
      {"a young forward", 7, forward, true, false, 0},
      {"a second-string forward", 7, forward, false, true, 0},
      {"a young second-string goalkeeper", 0, goalkeeper, true, true, 0},
      {"a goalkeeper when few are left", 0, goalkeeper, false, false, 97},
      {"a goalkeeper when none is left", 0, goalkeeper, false, false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.keep_one_in != 0)
      for (int32_t i = 0; i < pool; ++i)
        if (c.keep_one_in < 0 || i % c.keep_one_in != 0) db_players[i].goalkeeper = 1;
    for (int32_t seed : {11, 4099, 65537}) {
      SCOPED_TRACE(seed);
      utils_runtime_seed(seed);
      const VIRTUAL_DRAWS plain = plain_draws(*club, c.suits, c.young, c.second_string);
      const int32_t plain_next = utils_runtime_draw();
      utils_runtime_seed(seed);
      EXPECT_TRUE(same_draws(virtual_player_draws(*club, c.group, c.young, c.second_string), plain));
      EXPECT_EQ(utils_runtime_draw(), plain_next);
    }
  }
}

// A player is made only into spare records, those beyond the staff and player tables.
TEST_F(VirtualStaffTest, APlayerIsMadeOnlyIntoTheSpareRecords) {
  CLUB* club = english_club();
  const struct {
    const char* what;
    int32_t staff_id, player_id;
    bool made;
  } cases[] = {
      {"the first spare records", db_staff_count, db_player_count, true},
      {"the last spare records", db_staff_count + DB_RESERVE_RECORDS - 1, db_player_count + DB_RESERVE_RECORDS - 1, true},
      {"the staff table's last record", db_staff_count - 1, db_player_count, false},
      {"the player table's last record", db_staff_count, db_player_count - 1, false},
      {"past the spare staff records", db_staff_count + DB_RESERVE_RECORDS, db_player_count, false},
      {"past the spare player records", db_staff_count, db_player_count + DB_RESERVE_RECORDS, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (STAFF*& person : club->squad) person = nullptr;
    VIRTUAL_MAKER maker(club, false, 51);
    EXPECT_EQ(maker.make(VIRTUAL_DRAWS{}, c.staff_id, c.player_id, false), c.made);
    EXPECT_EQ(club->squad[0] != nullptr, c.made);
  }
}

TEST_F(VirtualStaffTest, AFixturesSidesAreLentPlayersAndGetThemBack) {
  CLUB* home = english_club();
  CLUB* away = english_club(1);
  leave_eleven(home);
  FIXTURE fixture = league_fixture(home, away);
  match_day_services.add_virtual_players(&fixture, VIRTUAL_BACKGROUND, 0);
  EXPECT_TRUE(match_day_services.virtual_players_lent(&fixture));
  EXPECT_FALSE(temporary_players(home).empty());
  EXPECT_EQ(virtual_staff_data->short_sides(), 0);
  match_day_services.remove_virtual_players(&fixture);
  EXPECT_FALSE(match_day_services.virtual_players_lent(&fixture));
  EXPECT_TRUE(temporary_players(home).empty());
  EXPECT_TRUE(temporary_players(away).empty());
}

TEST_F(VirtualStaffTest, AClubAViewShowsKeepsItsTemporaryPlayersInTheViewsBlockAfterItsMatch) {
  CLUB* home = english_club();
  CLUB* away = english_club(1);
  leave_eleven(home);
  leave_eleven(away);
  virtual_staff_data->refresh_club(home);
  int slot = 0;
  while (slot < VIRTUAL_VIEW_SLOTS && virtual_staff_data->view_club(slot) != home) ++slot;
  ASSERT_LT(slot, VIRTUAL_VIEW_SLOTS);
  int32_t staff_id = 0, player_id = 0;
  ASSERT_TRUE(VIRTUAL_STAFF::view_block_ids(slot, &staff_id, &player_id));
  FIXTURE fixture = league_fixture(home, away);
  match_day_services.add_virtual_players(&fixture, VIRTUAL_BACKGROUND, 0);
  match_day_services.remove_virtual_players(&fixture);
  const std::vector<STAFF*> kept = temporary_players(home);
  EXPECT_FALSE(kept.empty());
  for (const STAFF* person : kept) {
    EXPECT_GE(person->id, staff_id);
    EXPECT_LT(person->id, staff_id + VIRTUAL_BLOCK);
  }
  EXPECT_TRUE(temporary_players(away).empty()) << "a side no view shows is cleared";
  // Once the view has moved on, the club's next match leaves it none.
  virtual_staff_data->refresh_club(away);
  match_day_services.add_virtual_players(&fixture, VIRTUAL_BACKGROUND, 0);
  match_day_services.remove_virtual_players(&fixture);
  EXPECT_TRUE(temporary_players(home).empty());
}

// Asking ahead for what lending to a side reads, at every stage, writes nothing: a side holding
// temporary players and kept draws, one never filled, the last club (beyond any kept draws) and
// none; the side is then filled as before.
TEST_F(VirtualStaffTest, AskingAheadForASideChangesNothingAFillMakes) {
  CLUB* club = english_club();
  CLUB* other = english_club(1);
  leave_eleven(club);
  int32_t staff_id = 0, player_id = 0;
  ASSERT_TRUE(VIRTUAL_STAFF::fixture_block_ids(VIRTUAL_BACKGROUND, 0, &staff_id, &player_id));
  ASSERT_GT(virtual_staff_data->fill_club(club, staff_id, player_id, nullptr, false), 0);
  const std::string made = records_of(club);
  auto places = [](const CLUB* c) { return std::vector<STAFF*>(std::begin(c->squad), std::end(c->squad)); };
  const std::vector<STAFF*> club_places = places(club), other_places = places(other);
  for (const CLUB* side : {club, other, &db_clubs[db_club_count - 1], static_cast<CLUB*>(nullptr)})
    for (int stage = 0; stage < MATCH_DAY_LEND_STAGES; ++stage) match_day_services.lend_ahead(side, stage);
  EXPECT_TRUE(places(club) == club_places);
  EXPECT_TRUE(places(other) == other_places);
  EXPECT_TRUE(records_of(club) == made);
  virtual_staff_clear_club(club);
  virtual_staff_data->fill_club(club, staff_id, player_id, nullptr, false);
  EXPECT_TRUE(records_of(club) == made) << "filled again from the same kept draws";
}

// An idle club's walk counts out its injured players and those away with a national squad. It asks
// about national duty as its matches ask: of each of its own players, injured or not (together when
// the squad's service is there), and of another club's player only when he is not injured, with
// that club. What it keeps counts the club for its match's fill as a fresh count does: the marked
// among its own players there, and the available in their groups.
TEST_F(VirtualStaffTest, AnIdleClubCountsOutTheInjuredAndTheAwayAskingOfThoseItsMatchesAsk) {
  CLUB* club = english_club();
  CLUB* other = english_club(1);
  ASSERT_NE(other, nullptr);
  leave_eleven(club);
  static std::vector<STAFF*> players;
  static std::vector<std::pair<const STAFF*, const CLUB*>> duty_asks;
  players.clear();
  for (STAFF* person : club->squad)
    if (person) players.push_back(person);
  ASSERT_EQ(players.size(), 11u);
  CLUB* const own_club = players[4]->club;
  players[4]->club = other;  // fit, and not away
  players[5]->club = other;  // away and injured
  for (int marked : {0, 2, 3, 4}) players[static_cast<size_t>(marked)]->squad_flags |= SQUAD_FIRST_TEAM;
  static bool (*away)(const STAFF*) = nullptr;
  away = [](const STAFF* p) { return p == players[1] || p == players[3] || p == players[5]; };
  const GAME_SERVICES saved = game_services;
  game_services.injury_states = nullptr;
  game_services.injury_state = [](const STAFF* p) { return p == players[0] || p == players[3] || p == players[5] ? 2 : 0; };
  game_services.away_with_national_squad = [](const STAFF* p, const DATE&, const CLUB* asking) {
    duty_asks.emplace_back(p, asking);
    return away(p);
  };
  const auto squads_away = [](STAFF* const* people, int count, const DATE&, const CLUB* asking, bool* out) {
    for (int i = 0; i < count; ++i) {
      duty_asks.emplace_back(people[i], asking);
      out[i] = away(people[i]);
    }
  };
  std::vector<std::pair<const STAFF*, const CLUB*>> expected_asks = {{players[4], other}};
  for (int own : {0, 1, 2, 3, 6, 7, 8, 9, 10}) expected_asks.emplace_back(players[static_cast<size_t>(own)], club);
  std::sort(expected_asks.begin(), expected_asks.end());
  for (const bool together : {true, false}) {
    SCOPED_TRACE(together ? "the squad's service" : "one by one");
    game_services.away_with_national_squads = together ? +squads_away : nullptr;
    duty_asks.clear();
    EXPECT_EQ(virtual_staff_data->count_idle_club(club), 7);
    std::sort(duty_asks.begin(), duty_asks.end());
    EXPECT_TRUE(duty_asks == expected_asks);
    EXPECT_EQ(match_day_idle_club_players(club), 7);
    FIXTURE fixture;
    fixture.comp_id = SIMULATED_COMP;
    const VIRTUAL_COUNT kept = virtual_staff_data->counted(club, &fixture);
    EXPECT_EQ(kept.total, 11);
    EXPECT_EQ(kept.marked, 2);
    EXPECT_EQ(kept.available, 6);
    EXPECT_TRUE(kept == VIRTUAL_STAFF::count_available(club, &fixture));
  }
  game_services = saved;
  players[4]->club = players[5]->club = own_club;
}

// An idle club's walk before its match behind the scenes counts the players it can field as the
// plain count does, and the squad count it keeps gives its fill the players a fresh count gives:
// taken while the squad places are those of the walk, else counted again.
TEST_F(VirtualStaffTest, AnIdleClubsKeptCountFillsItAsAFreshCountDoes) {
  CLUB* other = english_club(1);
  int32_t staff_id = 0, player_id = 0;
  ASSERT_TRUE(VIRTUAL_STAFF::fixture_block_ids(VIRTUAL_BACKGROUND, 0, &staff_id, &player_id));
  auto first_real = [](CLUB* club) -> STAFF*& {
    for (STAFF*& person : club->squad)
      if (person) return person;
    return club->squad[0];
  };
  const struct {
    const char* what;
    void (*before_walk)(CLUB* club, CLUB* other, STAFF*& first);
    void (*after_walk)(CLUB* club, STAFF*& first);
  } cases[] = {
      {"nothing changed", [](CLUB*, CLUB*, STAFF*&) {}, [](CLUB*, STAFF*&) {}},
      {"a place emptied after the walk", [](CLUB*, CLUB*, STAFF*&) {}, [](CLUB*, STAFF*& first) { first = nullptr; }},
      {"temporary players put in after the walk", [](CLUB*, CLUB*, STAFF*&) {}, [](CLUB* club, STAFF*&) { lend_to(club); }},
      {"another club's player in the places", [](CLUB*, CLUB* o, STAFF*& first) { first->club = o; },
       [](CLUB*, STAFF*&) {}},
      {"a temporary player in the places at the walk", [](CLUB* club, CLUB*, STAFF*&) { lend_to(club); },
       [](CLUB*, STAFF*&) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CLUB* club = english_club();
    leave_eleven(club);
    STAFF*& first = first_real(club);
    STAFF* const real = first;
    CLUB* const real_club = real->club;
    c.before_walk(club, other, first);
    EXPECT_EQ(virtual_staff_data->count_idle_club(club), match_day_idle_club_players(club));
    c.after_walk(club, first);
    FIXTURE fixture;
    fixture.comp_id = SIMULATED_COMP;
    fixture.home = club;
    auto filled = [&](VIRTUAL_STAFF& lender) {
      lender.fill_club(club, staff_id, player_id, &fixture, false);
      std::vector<SEEN> made = seen(club);
      virtual_staff_clear_club(club);
      return made;
    };
    const std::vector<SEEN> kept = filled(*virtual_staff_data);
    EXPECT_FALSE(kept.empty());
    VIRTUAL_STAFF fresh;
    EXPECT_TRUE(filled(fresh) == kept);
    first = real;
    real->club = real_club;
  }
}

}  // namespace
