// The match manager: a computer side's squad pick on the generated sample world (goalkeeper in
// goal, nobody twice, substitutions, captain, the formation chosen from the store, reserve sides
// leaving the first team's players out, great clubs resting regulars, the same seed giving the
// same side), a human side's own team sheet, quick mode, substitutions with their events and sort
// orders, and new captains.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "code/comp/fix_man.h"
#include "code/database/database_load.h"
#include "code/database/game_services.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_services.h"
#include "code/match_day/match_manager_internal.h"
#include "code/match_day/match_manager_substitution.h"
#include "code/selection/team_selection.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "tests/code/match/event_fixture.h"
#include "tests/code/match/match_world.h"
#include "tests/support/test_env.h"
#include "tests/support/world_fixture.h"
#include "tools/world/match_fixture.h"

namespace {

// Two league clubs of the sample world with their biggest squads.
class MatchManagerWorldTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(database_load_from_folder(test::small_world_folder().c_str())); }
  static void TearDownTestSuite() {
    database_free();
    named_indexes_reset();
  }
  MatchManagerWorldTest() {
    tactics_data = &store_;
    current_date = DATE::from_day_of_year(220, 2000);
    message_box_log().clear();
    std::vector<CLUB*> clubs = world::league_clubs(16);
    std::stable_sort(clubs.begin(), clubs.end(), [](const CLUB* a, const CLUB* b) {
      return std::count_if(a->squad, a->squad + 50, [](STAFF* s) { return s != nullptr; }) >
             std::count_if(b->squad, b->squad + 50, [](STAFF* s) { return s != nullptr; });
    });
    if (clubs.size() < 2) return;
    fixture_ = world::league_fixture(clubs[0], clubs[1]);
    fixture_.comp_id = clubs[0]->division->id;
  }
  ~MatchManagerWorldTest() override {
    for (auto& [club, manager] : saved_managers_) club->manager = manager;
    tactics_data = nullptr;
    game_services = GAME_SERVICES{};
    match_services_reset();
    current_date = saved_date_;
    message_box_log().clear();
  }

  // The staff ids of each side's 20 places (-1 empty) after a set-up with the seed.
  std::vector<int> squads(uint32_t seed) {
    utils_seed_random(seed);
    engine_ = std::make_unique<KZ3_MATCH_ENGINE>();
    // The set-up may change its fixture (a competition that is not running makes it a friendly):
    // each set-up takes a fresh copy, as the match day's do.
    played_ = fixture_;
    engine_->setup(&played_, MATCH_MODE_FULL, &handler_, 0);
    std::vector<int> ids;
    for (auto& side : engine_->players)
      for (const MATCH_PLAYER& p : side) ids.push_back(p.staff ? p.staff->id : -1);
    return ids;
  }

  // The players of the side on the pitch and on the bench.
  int placed(int side) const {
    int n = 0;
    for (const MATCH_PLAYER& p : engine_->players[side]) n += p.staff != nullptr;
    return n;
  }
  // Makes the side's club a human manager's (the last human record of the staff table).
  STAFF* give_to_human(CLUB* club) {
    STAFF* human = &db_staff[db_staff_count - 1];
    human->record_state = 1;
    saved_managers_.emplace_back(club, club->manager);
    club->manager = human;
    return human;
  }
  std::vector<std::pair<CLUB*, STAFF*>> saved_managers_;

  test::ScopedEnv tactics_folder_{"KZ3_TACTICS", test::small_world_folder().c_str()};
  TACTICS store_;
  FIXTURE fixture_;
  FIXTURE played_;
  std::unique_ptr<KZ3_MATCH_ENGINE> engine_;
  test::ScopedEvents events_;
  MATCH_EVENT_HANDLER handler_{0};

 private:
  DATE saved_date_ = current_date;
};

TEST_F(MatchManagerWorldTest, AComputerSidePlacesElevenAndItsBenchWithTheKeeperInGoal) {
  ASSERT_NE(fixture_.away, nullptr);
  for (uint32_t seed : {3u, 17u, 40u}) {
    SCOPED_TRACE(seed);
    std::vector<int> first = squads(seed);
    EXPECT_TRUE(message_box_log().empty()) << message_box_log().front().message;
    for (int side = 0; side < 2; ++side) {
      const MATCH_MANAGER& m = engine_->managers[side];
      std::vector<int> ids;
      int on_pitch = 0;
      for (int i = 0; i < 16; ++i) {
        const MATCH_PLAYER& p = engine_->players[side][i];
        ASSERT_NE(p.staff, nullptr) << i;
        ids.push_back(p.staff->id);
        on_pitch += p.on_pitch();
        EXPECT_EQ(p.formation_slot, i < 11 ? i : SLOT_BENCH);
      }
      EXPECT_EQ(on_pitch, 11);
      std::sort(ids.begin(), ids.end());
      EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "a player placed twice";
      EXPECT_EQ(engine_->players[side][0].staff->player->goalkeeper, 20);
      EXPECT_EQ(m.substitutes_left, 3);
      ASSERT_NE(m.captain, nullptr);
      EXPECT_EQ(m.reserve_side, 0);
    }
    // The same seed gives the same squads and the same instructions.
    uint32_t instructions[2] = {engine_->formations[0].team_instructions,
                                engine_->formations[1].team_instructions};
    std::vector<int> again = squads(seed);
    EXPECT_EQ(again, first);
    EXPECT_EQ(engine_->formations[0].team_instructions, instructions[0]);
    EXPECT_EQ(engine_->formations[1].team_instructions, instructions[1]);
  }
}

TEST_F(MatchManagerWorldTest, AReserveSideLeavesOutThePlayersTheFirstTeamWillUse) {
  ASSERT_NE(fixture_.away, nullptr);
  fixture_.home_first_team = 0;
  squads(8);
  MATCH_MANAGER& m = engine_->managers[0];
  EXPECT_EQ(m.reserve_side, 1);
  EXPECT_EQ(m.rotation_state, 0);
  SET_ASIDE aside;
  choose_set_aside(m, aside);
  int set_aside = 0;
  int listed = 0;
  for (int i = 0; i < SQUAD_LIST_SIZE; ++i) listed += m.squad_list[i] && m.squad_list[i]->player;
  for (STAFF* person : aside.players) set_aside += person != nullptr;
  EXPECT_EQ(set_aside, std::min(listed, SET_ASIDE_SLOTS));
  int placed = 0;
  for (const MATCH_PLAYER& p : engine_->players[0]) {
    if (!p.staff) continue;
    ++placed;
    EXPECT_FALSE(aside.contains(p.staff)) << p.staff->id;
  }
  EXPECT_EQ(placed, std::min(16, listed - set_aside));
}

// A starter of a computer side's pick is left out for each reason that bars him from the fixture;
// the national squads may be asked player by player or for the whole squad list.
TEST_F(MatchManagerWorldTest, AComputerSideLeavesOutAStarterWhoMayNotPlay) {
  ASSERT_NE(fixture_.away, nullptr);
  static const STAFF* barred = nullptr;
  struct CASE {
    const char* why;
    void (*bar)();
  } const cases[] = {
      {"away with a national squad, asked one by one",
       [] { game_services.away_with_national_squad = [](const STAFF* p, const DATE&, const CLUB*) { return p == barred; }; }},
      {"away with a national squad, asked for the list",
       [] {
         game_services.away_with_national_squads = [](STAFF* const* people, int count, const DATE&, const CLUB*,
                                                      bool* away) {
           for (int i = 0; i < count; ++i) away[i] = people[i] == barred;
         };
       }},
      {"suspended", [] { game_services.is_suspended = [](const STAFF* p, int32_t) { return p == barred; }; }},
      {"ineligible, asked one by one",
       [] { game_services.ineligible_for_fixture = [](const STAFF* p, const FIXTURE*) { return p == barred; }; }},
      {"ineligible, asked with the fixture's rules looked up for the list",
       [] {
         game_services.ineligible_for_fixture = [](const STAFF*, const FIXTURE*) { return false; };
         game_services.eligibility_for_fixture = [](const FIXTURE* f) { return FIXTURE_ELIGIBILITY{f, false, nullptr}; };
         game_services.ineligible_under = [](const FIXTURE_ELIGIBILITY& e, const STAFF* p) {
           return e.fixture != nullptr && p == barred;
         };
       }},
      {"injured", [] { match_services.injury_state = [](const STAFF* p) { return p == barred ? 2 : 0; }; }},
      {"without a work permit",
       [] { game_services.needs_work_permit = [](const STAFF* p, const CLUB*, bool) { return p == barred; }; }},
  };
  const std::vector<int> first = squads(5);
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.why);
    for (int starter : {1, 6, 10}) {
      barred = &db_staff[first[static_cast<size_t>(starter)]];
      c.bar();
      squads(5);
      for (const MATCH_PLAYER& p : engine_->players[0]) EXPECT_NE(p.staff, barred) << starter;
      for (int i = 0; i < 11; ++i) EXPECT_NE(engine_->players[0][i].staff, nullptr) << "an empty starting place";
      game_services = GAME_SERVICES{};
      match_services_reset();
    }
  }
}

// A squad that breaks its competition's rule (here: at most one foreigner) is repaired from the
// candidates the pick left out: with more candidates than places (another club's players join the
// squad list), the foreign starters make way and players the pick had left out come in; the side
// keeps eleven starters, nobody twice, within the limit. Without a breach the squad stands as picked.
TEST_F(MatchManagerWorldTest, ASquadBreakingItsCompetitionsRuleTakesInPlayersItLeftOut) {
  ASSERT_NE(fixture_.away, nullptr);
  static CLUB* ruled;
  ruled = fixture_.home;
  const std::vector<CLUB*> clubs = world::league_clubs(16);
  const auto lender = std::find_if(clubs.begin(), clubs.end(), [&](CLUB* c) { return c != ruled && c != fixture_.away; });
  ASSERT_NE(lender, clubs.end());
  STAFF* const* joining = (*lender)->squad;
  STAFF* kept_list[SQUAD_LIST_SIZE];
  std::copy(ruled->squad, ruled->squad + SQUAD_LIST_SIZE, kept_list);
  for (int i = 0, from = 0; i < SQUAD_LIST_SIZE && from < SQUAD_LIST_SIZE; ++i) {
    if (ruled->squad[i]) continue;
    while (from < SQUAD_LIST_SIZE && !joining[from]) ++from;
    if (from < SQUAD_LIST_SIZE) ruled->squad[i] = joining[from++];
  }
  const std::vector<int> first = squads(5);
  const NATION* home_nation = ruled->nation;
  const auto abroad = std::find_if(db_nations, db_nations + db_nation_count, [&](const NATION& n) { return &n != home_nation; });
  ASSERT_NE(abroad, db_nations + db_nation_count);
  std::vector<std::pair<STAFF*, NATION*>> kept_nations;
  for (int i = 1; i <= 6; ++i) {
    STAFF& p = db_staff[first[static_cast<size_t>(i)]];
    kept_nations.emplace_back(&p, p.nation);
    p.nation = abroad;
  }
  static SQUAD_RULE limit;
  struct CASE {
    int allowed;
    bool repaired;
  } const cases[] = {{6, false}, {1, true}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.allowed);
    limit = {2, 0, 0, 0, 0, static_cast<uint8_t>(c.allowed)};
    game_services.squad_rule_breach = [](const CLUB* club, const FIXTURE*, STAFF* const* squad, int size,
                                         SQUAD_RULE* rule) {
      if (club != ruled) return false;
      *rule = limit;
      for (int i = 0; i < size; ++i) {
        const bool restricted = team_selection_is_restricted(squad[i], club, limit);
        rule->restricted_starters += restricted && i < 11;
        rule->restricted_substitutes += restricted && i >= 11;
        rule->restricted_total += restricted;
      }
      return rule->restricted_total > rule->allowed;
    };
    const std::vector<int> now = squads(5);
    int restricted = 0, brought_in = 0;
    std::set<int> named;
    for (int i = 0; i < MATCH_SQUAD; ++i) {
      const int id = now[static_cast<size_t>(i)];
      if (i < 11) {
        EXPECT_GE(id, 0) << "an empty starting place";
      }
      if (id < 0) continue;
      EXPECT_TRUE(named.insert(id).second) << "twice: " << id;
      restricted += team_selection_is_restricted(&db_staff[id], ruled, limit) ? 1 : 0;
      brought_in += std::find(first.begin(), first.begin() + MATCH_SQUAD, id) == first.begin() + MATCH_SQUAD;
    }
    EXPECT_LE(restricted, c.allowed);
    EXPECT_EQ(brought_in > 0, c.repaired);
    game_services = GAME_SERVICES{};
  }
  for (auto& [person, nation] : kept_nations) person->nation = nation;
  std::copy(kept_list, kept_list + SQUAD_LIST_SIZE, ruled->squad);
}

TEST_F(MatchManagerWorldTest, AManagersPreferredShapeIsChosen) {
  ASSERT_NE(fixture_.away, nullptr);
  ASSERT_TRUE(fixture_.home->manager && fixture_.home->manager->non_player);
  NON_PLAYER& style = *fixture_.home->manager->non_player;
  const uint8_t kept = style.preferred_formation;
  int tried = 0;
  for (int entry = 1; entry <= 9; ++entry) {
    int32_t shape = store_.known_shape(entry);
    if (shape == 0) continue;
    SCOPED_TRACE(entry);
    ++tried;
    style.preferred_formation = static_cast<uint8_t>(entry);
    squads(11);
    const FORMATION* chosen = store_.get_club_formation(fixture_.home, false);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(static_cast<int32_t>(chosen->shape), shape);
    EXPECT_STREQ(engine_->formations[0].name, chosen->name);
  }
  style.preferred_formation = kept;
  EXPECT_GE(tried, 5);
}

TEST_F(MatchManagerWorldTest, AHumanFirstTeamPlaysItsSheetWithoutTheSuspendedStarter) {
  ASSERT_NE(fixture_.away, nullptr);
  CLUB* club = fixture_.home;
  give_to_human(club);
  fixture_.match_word = 0x55;  // five named, five may be used
  static STAFF* sheet[16];
  int n = 0;
  for (STAFF* person : club->squad) {
    if (!person || !person->player || n == 16) continue;
    store_.set_squad_player(club, n, person, false);
    sheet[n++] = person;
  }
  ASSERT_EQ(n, 16);
  game_services.is_suspended = [](const STAFF* person, int32_t) { return person == sheet[4]; };
  squads(3);
  EXPECT_EQ(placed(0), 15);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(engine_->players[0][i].staff, i == 4 ? nullptr : sheet[i]) << i;
  EXPECT_EQ(engine_->managers[0].substitutes_left, 4);
}

TEST_F(MatchManagerWorldTest, InQuickModeAHumanSideGetsTheAssistantsPick) {
  ASSERT_NE(fixture_.away, nullptr);
  STAFF* human = give_to_human(fixture_.home);
  utils_seed_random(6);
  engine_ = std::make_unique<KZ3_MATCH_ENGINE>();
  engine_->setup(&fixture_, MATCH_MODE_QUICK, &handler_, 0);
  EXPECT_NE(engine_->managers[0].manager, human);
  EXPECT_EQ(placed(0), 16);
  ASSERT_NE(engine_->players[0][0].staff, nullptr);
  EXPECT_EQ(engine_->players[0][0].staff->player->goalkeeper, 20);
}

TEST_F(MatchManagerWorldTest, InQuickModeTheFormationIsDrawn) {
  ASSERT_NE(fixture_.away, nullptr);
  std::set<int> drawn;
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    utils_seed_random(seed);
    engine_ = std::make_unique<KZ3_MATCH_ENGINE>();
    played_ = fixture_;
    engine_->setup(&played_, MATCH_MODE_QUICK, &handler_, 0);
    CLUB_TACTICS record;
    ASSERT_TRUE(store_.get_club_tactics(fixture_.home, &record, false));
    EXPECT_LT(record.formation, store_.formation_count());
    drawn.insert(record.formation);
  }
  EXPECT_GT(drawn.size(), 3u);
}

TEST_F(MatchManagerWorldTest, AGreatClubRestsItsRegularsBeforeABiggerMatch) {
  ASSERT_NE(fixture_.away, nullptr);
  CLUB* club = fixture_.home;
  ASSERT_NE(club->manager, nullptr);
  // 45 players (the empty places taken by players of other clubs), reputation 6000, and a manager
  // who makes little of this match; two days on, a match in the world's greatest competition.
  STAFF* places[50];
  std::copy(club->squad, club->squad + 50, places);
  int filled = static_cast<int>(std::count_if(places, places + 50, [](STAFF* s) { return s != nullptr; }));
  for (int32_t c = 0; c < db_club_count && filled < 45; ++c) {
    if (&db_clubs[c] == club || &db_clubs[c] == fixture_.away) continue;
    for (STAFF* person : db_clubs[c].squad) {
      if (!person || !person->player || filled >= 45) continue;
      *std::find(club->squad, club->squad + 50, nullptr) = person;
      ++filled;
    }
  }
  const int16_t reputation = club->reputation;
  const uint8_t care = club->manager->field_92;
  club->reputation = 6000;
  club->manager->field_92 = 1;
  CLUB_COMP* greatest = &db_club_comps[0];
  for (int32_t c = 0; c < db_comp_count; ++c)
    if (db_club_comps[c].reputation > greatest->reputation) greatest = &db_club_comps[c];
  FIXTURE next = fixture_;
  next.comp = greatest;
  next.comp_id = greatest->id;
  next.year = current_date.year;
  next.day = static_cast<int16_t>(current_date.day + 2);
  FIX_MAN calendar{current_date.year, nullptr, true};
  ASSERT_EQ(calendar.store_fixture(next), 1);
  FIX_MAN* saved_calendar = fixture_calendar;
  fixture_calendar = &calendar;

  squads(9);
  MATCH_MANAGER& m = engine_->managers[0];
  EXPECT_EQ(m.rotation_state, 0);
  SET_ASIDE aside;
  choose_set_aside(m, aside);
  EXPECT_EQ(std::count_if(std::begin(aside.players), std::end(aside.players), [](STAFF* s) { return s; }),
            SET_ASIDE_SLOTS);
  EXPECT_EQ(placed(0), 16);
  for (const MATCH_PLAYER& p : engine_->players[0]) EXPECT_FALSE(aside.contains(p.staff));

  fixture_calendar = saved_calendar;
  std::copy(places, places + 50, club->squad);
  club->reputation = reputation;
  club->manager->field_92 = care;
}

// The home side in the default 4-4-2 with three far better substitutes on the bench (11 a
// goalkeeper, 12 and 13 outfield players); its starters' performance falls with the squad place.
class MatchManagerChangesTest : public ::testing::Test, protected test::MatchWorld {
 protected:
  MatchManagerChangesTest() {
    utils_seed_random(4);
    engine_->handler = &handler_;
    engine_->mode = MATCH_MODE_FULL;
    engine_->clock = 700;
    engine_->period_end = SECOND_HALF_END;
    fixture_.match_word = 0x33;
    for (int squad = 0; squad < 14; ++squad) {
      STAFF& person = world_.make_player(world_.person(squad), squad < 11 ? 60 : 190, 1000 + 50 * squad);
      person.player->goalkeeper = squad == 0 || squad == 11 ? 20 : 1;
      person.player->midfielder = person.player->attacker = 15;
      person.player->left_side = person.player->right_side = person.player->centre = 20;
      MATCH_PLAYER& p = put(person, 0, squad < 11 ? squad : SLOT_BENCH, squad);
      p.performance = static_cast<int16_t>(squad < 11 ? 7000 - 100 * squad : 6500);
      if (squad < 11) engine_->zone_enter(p, squad % 9, squad / 9 + 2);
    }
    MATCH_MANAGER& m = engine_->managers[0];
    m.engine = engine_.get();
    m.players = engine_->players[0];
    m.working_formation = &engine_->formations[0];
    m.club = fixture_.home;
    m.opposition = fixture_.away;
    m.fixture = &fixture_;
    m.side = 0;
    match_services.captain_slot = [](const CLUB*, bool, bool) { return 255; };
  }
  ~MatchManagerChangesTest() override { match_services_reset(); }

  MATCH_PLAYER& player(int n) { return engine_->players[0][n]; }
  int raised(int id) const {
    int n = 0;
    for (int i = 0; i < handler_.list_count; ++i) n += handler_.list[i].id == id;
    return n;
  }
  int on_pitch() {
    int n = 0;
    for (const MATCH_PLAYER& p : engine_->players[0]) n += p.on_pitch();
    return n;
  }

  test::ScopedEvents events_{test::events_file(all_recorded())};
  MATCH_EVENT_HANDLER handler_{0};

 private:
  static std::map<int, test::EVENT_FLAGS> all_recorded() {
    std::map<int, test::EVENT_FLAGS> flags;
    for (int id = 8000; id <= 8676; ++id) flags[id].record_count = 1;
    return flags;
  }
};

TEST_F(MatchManagerChangesTest, AnInjuredPlayersSubstitutionIsTheInjuryEvent) {
  MATCH_MANAGER& m = engine_->managers[0];
  m.substitutes_left = 1;
  MATCH_PLAYER& hurt = player(5);
  engine_->remove_player_from_pitch(hurt, -1);
  hurt.previous_slot = 5;
  hurt.formation_slot = SLOT_INJURED;
  hurt.minute_injured = 60;
  m.replace_lost_player(0);
  EXPECT_EQ(hurt.formation_slot, SLOT_SUBSTITUTED);
  EXPECT_EQ(raised(8407), 1);
  EXPECT_EQ(raised(8027), 0);
  EXPECT_EQ(on_pitch(), 11);
}

// Every starter is spent; the two outfield substitutes are far better and fresh (the third is a
// goalkeeper). With one, two or three substitutions left, that many outfield players come on (at
// most the two), with the event for their number.
struct TIRED_CASE {
  int left;
  int coming_on;
  int event;
};
class MatchManagerTiredTest : public MatchManagerChangesTest,
                              public ::testing::WithParamInterface<TIRED_CASE> {};

TEST_P(MatchManagerTiredTest, TiredStartersMakeWayForBetterSubstitutes) {
  const TIRED_CASE& c = GetParam();
  for (int i = 0; i < 14; ++i) player(i).condition = i < 11 ? 4000.0f : 10000.0f;
  MATCH_MANAGER& m = engine_->managers[0];
  m.substitutes_left = static_cast<int8_t>(c.left);
  m.replace_lost_player(0);
  EXPECT_FALSE(player(11).on_pitch());
  EXPECT_EQ(player(12).on_pitch() + player(13).on_pitch(), c.coming_on);
  EXPECT_EQ(m.substitutes_left, c.left - c.coming_on);
  for (int id : {8025, 8026, 8028}) EXPECT_EQ(raised(id), id == c.event) << id;
  EXPECT_EQ(on_pitch(), 11);
}

INSTANTIATE_TEST_SUITE_P(OneTwoThree, MatchManagerTiredTest,
                         ::testing::Values(TIRED_CASE{1, 1, 8026}, TIRED_CASE{2, 2, 8028},
                                           TIRED_CASE{3, 2, 8028}));

TEST_F(MatchManagerChangesTest, TheOrdersOfSubstitution) {
  // A makeshift keeper and a player out injured go first; the long order then takes the weaker
  // player first, the short order keeps a defender longer than a forward of the same worth.
  player(8).condition = player(2).condition = 5000;
  player(8).performance = player(2).performance = 6000;
  struct Case {
    int a, b;
    bool a_first_long, a_first_short;
  };
  const Case cases[] = {
      {2, 8, false, false},  // equal worth: the defender weighs 1.35 against 1.35
      {9, 3, true, true},    // 9 plays worse than 3
  };
  for (const Case& c : cases) {
    EXPECT_EQ(substitution_order(player(c.a), player(c.b)) < 0, c.a_first_long) << c.a;
    EXPECT_EQ(substitution_order_short(player(c.a), player(c.b)) < 0, c.a_first_short) << c.a;
  }
  EXPECT_EQ(substitution_order(player(2), player(8)), 0);
  MATCH_PLAYER& injured = player(6);
  injured.formation_slot = SLOT_INJURED;
  EXPECT_LT(substitution_order(injured, player(1)), 0);
  EXPECT_GT(substitution_order(player(1), injured), 0);
  injured.formation_slot = 6;
  player(0).player->goalkeeper = 12;  // in goal without being a goalkeeper
  EXPECT_LT(substitution_order(player(0), player(10)), 0);
  EXPECT_GT(substitution_order_short(player(10), player(0)), 0);
  MATCH_PLAYER empty;
  EXPECT_GT(substitution_order(empty, player(1)), 0);
}

TEST_F(MatchManagerChangesTest, TheNewCaptainIsOnThePitchAndNobodyGives255) {
  MATCH_MANAGER& m = engine_->managers[0];
  uint8_t captain = m.choose_new_captain();
  ASSERT_LT(captain, 11);
  EXPECT_TRUE(player(captain).on_pitch());
  for (MATCH_PLAYER& p : engine_->players[0]) p.formation_slot = SLOT_BENCH;
  EXPECT_EQ(m.choose_new_captain(), 255);
  STAFF* none[3] = {};
  EXPECT_EQ(m.pick_captain(none, 3), nullptr);
}

// Star players: each in turn the database player of the highest world and current reputation, the
// earlier of equals, who is not one of the other two stars as they stand (those picked before him
// and the previous pick's after him); nobody twice, temporaries, empty entries and people without
// a playing record never.
TEST(MatchManagerStars, EachStarIsTheBestNotAmongTheOtherTwoAsTheyStand) {
  constexpr int PEOPLE = 6;  // A..E, and F past the database's players (a temporary)
  const int32_t saved_count = db_staff_count;
  db_staff_count = PEOPLE - 1;
  PLAYER players[PEOPLE] = {};
  STAFF people[PEOPLE + 1] = {};  // the last without a playing record
  const int values[PEOPLE] = {50, 90, 70, 90, 10, 500};
  for (int i = 0; i < PEOPLE; ++i) {
    people[i].id = i;
    people[i].player = &players[i];
    players[i].world_reputation = static_cast<int16_t>(values[i] - 5);
    players[i].current_reputation = 5;
  }
  STAFF *a = &people[0], *b = &people[1], *c = &people[2], *d = &people[3], *e = &people[4], *f = &people[5],
        *none = &people[PEOPLE];
  struct Case {
    const char* what;
    std::vector<STAFF*> candidates;
    std::vector<STAFF*> before, after;
  };
  const Case cases[] = {
      {"by value, the earlier of equals first", {a, b, c, d, e}, {nullptr, nullptr, nullptr}, {b, d, c}},
      {"a candidate listed twice is one star", {b, b, c, a, b}, {nullptr, nullptr, nullptr}, {b, c, a}},
      {"the previous later stars are passed over while they stand", {a, b, c, d, e}, {a, b, d}, {c, b, d}},
      {"a previous star no longer listed changes nothing", {a, b, c, d, e}, {none, f, f}, {b, d, c}},
      {"temporaries, empty entries and non-players never", {f, nullptr, none, a}, {nullptr, nullptr, nullptr},
       {a, nullptr, nullptr}},
      {"no candidate leaves no star", {}, {a, b, c}, {nullptr, nullptr, nullptr}},
  };
  for (const Case& k : cases) {
    STAFF* stars[3] = {k.before[0], k.before[1], k.before[2]};
    choose_star_players(k.candidates.data(), static_cast<int>(k.candidates.size()), stars);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stars[i], k.after[static_cast<size_t>(i)]) << k.what << ", star " << i;
  }
  db_staff_count = saved_count;
}

}  // namespace
