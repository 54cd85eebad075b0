// The human managers: who is one, who decides for a side, the tactic slots and their selection,
// recent files, holidays, passwords, nicknames and the match to watch.
#include "code/managers/human_manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/comp/fix_man.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/game/hooks.h"
#include "code/managers/password.h"
#include "framework/game_entry.h"
#include "framework/scrman.h"
#include "tests/code/comp/fixture_world.h"
#include "tests/code/managers/human_manager_world.h"

namespace {

class HumanManager : public ::testing::Test {
 protected:
  ~HumanManager() override {
    game_hooks_reset();
    current_date = saved_date_;
    time_of_day = saved_slot_;
  }
  HUMAN_MANAGER& table() { return w_.table(); }
  STAFF& m() { return w_.club_manager(); }
  STAFF& n() { return w_.national_manager(); }
  STAFF& person(int p) { return w_.world.person(p); }
  CLUB& club(int c) { return w_.world.club(c); }
  test::HumanManagerWorld w_;
  DATE saved_date_ = current_date;
  uint8_t saved_slot_ = time_of_day;
};

TEST_F(HumanManager, HumanIndexesCountFromTheSixteenthRecordFromTheEnd) {
  int32_t last = db_staff_count - 1;
  EXPECT_EQ(staff_human_index(&db_staff[last]), 15);
  EXPECT_EQ(staff_human_index(&db_staff[last - 15]), 0);
  EXPECT_EQ(staff_human_index(&db_staff[last - 16]), -1);
  EXPECT_EQ(human_manager_record(15), &db_staff[last]);
  EXPECT_EQ(human_place_of_index(15), 0);
  EXPECT_EQ(human_place_of_index(0), 15);
  EXPECT_EQ(table().record(&db_staff[last - 15]), &table().record(&m())[-15]);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(HumanManager, AnybodyElseGetsTheErrorBoxExceptForTheHolidayQuestion) {
  STAFF& other = person(3);
  EXPECT_FALSE(table().is_on_holiday(&other));
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_EQ(table().record(&other), nullptr);
  EXPECT_EQ(table().active_tactic(&other), nullptr);
  EXPECT_FALSE(table().is_locked(&other));
  EXPECT_EQ(table().selection_position(&person(1), &other), -1);
  EXPECT_EQ(table().nickname(&person(1), &other), nullptr);
  EXPECT_EQ(test::take_message_boxes().size(), 5u);
}

// Who decides for a side: a table of the club manager's, the national manager's and the slot's
// own tests.
TEST_F(HumanManager, WhoControlsASide) {
  CLUB& own = club(0);
  CLUB& national = w_.world.national_side(1);
  CLUB& second = w_.world.second_side(1);
  struct Case {
    const char* what;
    CLUB* side;
    int ignore, first_team;
    bool force;
    bool holiday, locked, reserves, all_national;
    bool expected;
  };
  const Case cases[] = {
      {"club, first team", &own, 0, 1, false, false, false, false, false, true},
      {"club, on holiday", &own, 0, 1, false, true, false, false, false, false},
      {"club, on holiday, availability ignored", &own, 1, 1, false, true, false, false, false, true},
      {"club, locked", &own, 0, 1, false, false, true, false, false, false},
      {"club, reserve matter", &own, 0, 0, false, false, false, false, false, false},
      {"club, reserve matter he controls", &own, 0, 0, false, false, false, true, false, true},
      {"club, reserve matter, forced", &own, 0, 0, true, false, false, false, false, true},
      {"national side, first team", &national, 0, 1, false, false, false, false, false, true},
      {"national side, second squad", &national, 0, 0, false, false, false, false, false, false},
      {"national side, second squad, all sides", &national, 0, 0, false, false, false, false, true, true},
      {"second side without manager", &second, 0, 1, false, false, false, false, false, false},
      {"second side, all sides", &second, 0, 1, false, false, false, false, true, true},
      {"second side, forced", &second, 0, 1, true, false, false, false, false, true},
      {"second side, all sides, on holiday", &second, 0, 1, false, true, false, false, true, false},
  };
  for (const Case& c : cases) {
    STAFF* manager = c.side == &own ? &m() : &n();
    table().set_on_holiday(c.holiday, manager);
    table().set_locked(c.locked, manager);
    table().set_controls_reserve_team(c.reserves, manager);
    table().set_controls_all_national_teams(c.all_national, manager);
    const void* force = c.force ? &own : nullptr;
    EXPECT_EQ(human_controls_club(c.side, c.ignore, c.first_team, nullptr, force), c.expected) << c.what;
  }
  // A second side with its own (computer) manager never follows the main side's manager.
  second.manager = &person(5);
  EXPECT_FALSE(human_controls_club(&second, 0, 1, nullptr, &own));
  second.manager = nullptr;
  // The current slot's own test: every national side of his counts, whatever the option.
  table().set_on_holiday(0, &n());
  table().set_controls_all_national_teams(0, &n());
  screen_manager.slots[0][0].manager = reinterpret_cast<MANAGER_KEY>(&n());
  EXPECT_TRUE(slot_manager_controls_club(&second, 0, 0));
  EXPECT_TRUE(slot_manager_controls_club(&national, 0, 0));
  EXPECT_FALSE(slot_manager_controls_club(&own, 0, 1));
}

TEST_F(HumanManager, ControlOfAllNationalSidesNeedsFourHundredPlayers) {
  table().set_controls_all_national_teams(1, &n());
  for (int players : {399, 400}) {
    w_.world.nation(1).player_count = players;
    bool unavailable = false;
    EXPECT_EQ(table().controls_all_national_teams(&n(), &unavailable), players == 400) << players;
    EXPECT_EQ(unavailable, players == 399) << players;
  }
  // A club manager without a national side reads his option as it is.
  table().set_controls_all_national_teams(1, &m());
  EXPECT_TRUE(table().controls_all_national_teams(&m()));
}

TEST_F(HumanManager, HolidayAndLockCountsFollowTheFlags) {
  table().set_on_holiday(1, &m());
  table().set_on_holiday(1, &m());
  table().set_on_holiday(1, &n());
  EXPECT_EQ(table().holiday_count(), 2);
  table().set_on_holiday(0, &m());
  EXPECT_EQ(table().holiday_count(), 1);
  table().set_locked(1, &m());
  EXPECT_EQ(table().locked_count(), 1);
  table().reset_record(&m());
  EXPECT_EQ(table().locked_count(), 0);
  EXPECT_FALSE(table().is_locked(&m()));
}

TEST_F(HumanManager, TacticSlotsByKindOfSide) {
  struct Case {
    CLUB* side;
    bool second_squad;
    int slot;
  };
  const Case cases[] = {
      {&club(0), false, TACTIC_FIRST_TEAM},
      {&club(0), true, TACTIC_RESERVES},
      {&w_.world.national_side(1), false, TACTIC_NATIONAL},
      {&w_.world.national_side(1), true, TACTIC_NATIONAL_SECOND_SQUAD},
      {&w_.world.second_side(1), false, TACTIC_SECOND_SIDE},
      {nullptr, true, TACTIC_RESERVES},  // his club by default
  };
  for (const Case& c : cases) {
    EXPECT_EQ(table().select_tactic_slot(c.second_squad, c.side, &m()), c.slot);
    EXPECT_EQ(table().active_slot(&m()), &table().record(&m())->slots[c.slot]);
  }
}

TEST_F(HumanManager, ReservesShareTheFirstTeamsSelection) {
  table().select_tactic_slot(false, &club(0));
  table().set_selected_player(3, &person(7));
  table().select_tactic_slot(true, &club(0));
  EXPECT_EQ(table().selected_player(3), &person(7));
  EXPECT_EQ(table().selection_position(&person(7)), 3);
  table().swap_selection_positions(3, 49);
  EXPECT_EQ(table().selected_player(49), &person(7));
  EXPECT_EQ(table().selected_player(3), nullptr);
  table().remove_from_selection(&person(7));
  EXPECT_EQ(table().selection_position(&person(7)), -1);
  table().select_tactic_slot(false, &w_.world.national_side(1));
  EXPECT_EQ(table().selected_player(49), nullptr);
  table().clear_selection_position(50);  // outside 0-49
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

TEST_F(HumanManager, PruningEmptiesPositionsOfPeopleWhoLeftTheSide) {
  person(1).club = &club(0);
  person(2).club = &club(1);
  person(3).national_side = &w_.world.national_side(0);
  person(3).squad_flags = 0x04;
  person(4).national_side = &w_.world.national_side(0);  // without the national squad bit
  person(5).national_side = &w_.world.second_side(0);
  person(5).squad_flags = 0x04;
  m().national_side = &w_.world.national_side(0);
  HUMAN_MANAGER_INFO* r = table().record(&m());
  int32_t kept[5][2] = {{1, 2}, {1, 2}, {3, 4}, {3, 4}, {5, 3}};
  for (int s = 0; s < 5; ++s) {
    r->slots[s].selection[0] = kept[s][0];
    r->slots[s].selection[1] = kept[s][1];
  }
  table().prune_selection();
  int32_t after[5][2] = {{1, -1}, {1, -1}, {3, -1}, {-1, -1}, {5, -1}};
  for (int s = 0; s < 5; ++s) {
    EXPECT_EQ(r->slots[s].selection[0], after[s][0]) << s;
    EXPECT_EQ(r->slots[s].selection[1], after[s][1]) << s;
  }
}

TEST_F(HumanManager, RecentFilesMostRecentFirstWithoutDuplicates) {
  std::string folder = table().user_folder(FILES_TRAINING);
  std::vector<std::string> added = {folder + "/a.trn", folder + "/b.trn", "/elsewhere/c.trn",
                                    folder + "/d.trn", folder + "/e.trn", folder + "/B.TRN"};
  for (const std::string& path : added) EXPECT_EQ(table().add_recent_file(path.c_str(), nullptr, FILES_TRAINING), 1);
  char buffer[HUMAN_PATH];
  std::vector<std::string> order;
  for (int i = 0; i < HUMAN_RECENT_FILES; ++i) {
    ASSERT_EQ(table().recent_file(i, buffer, sizeof(buffer), true, nullptr, FILES_TRAINING), 1);
    order.push_back(buffer);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"B.TRN", "e.trn", "d.trn", "/elsewhere/c.trn"}));
  ASSERT_EQ(table().recent_file(0, buffer, sizeof(buffer), false, nullptr, FILES_TRAINING), 1);
  EXPECT_EQ(buffer, folder + "/B.TRN");
  // The tactics files are the active slot's; the search files are their own.
  table().add_recent_file("x.tac", nullptr, FILES_TACTICS);
  table().recent_file(0, buffer, sizeof(buffer), false, nullptr, FILES_SEARCH);
  EXPECT_STREQ(buffer, "");
  // Print has no recent files; a short buffer is refused.
  EXPECT_EQ(table().add_recent_file("p", nullptr, FILES_PRINT), 0);
  EXPECT_EQ(table().recent_file(0, buffer, 100, false, nullptr, FILES_TRAINING), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

TEST_F(HumanManager, NicknamesOfAtMostTwentyFiveCharacters) {
  const std::string longest(25, 'n');
  EXPECT_TRUE(table().add_nickname(&person(9), longest.c_str()));
  EXPECT_FALSE(table().add_nickname(&person(8), std::string(26, 'n').c_str()));
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  EXPECT_EQ(table().nickname(&person(9)), longest);
  EXPECT_FALSE(table().has_nickname(&person(8)));
  // Kept sorted by staff id, grown past its first ten entries.
  for (int p = 20; p > 5; --p) {
    if (p != 9) table().add_nickname(&person(p), ("nick" + std::to_string(p)).c_str());
  }
  HUMAN_MANAGER_INFO* r = table().record();
  EXPECT_EQ(r->nickname_count, 15);
  EXPECT_EQ(r->nickname_capacity, 20);
  for (int i = 1; i < r->nickname_count; ++i) EXPECT_LT(r->nicknames[i - 1].staff_id, r->nicknames[i].staff_id);
  EXPECT_TRUE(table().set_nickname(&person(12), "Twelve"));
  EXPECT_EQ(std::string(table().nickname(&person(12))), "Twelve");
  EXPECT_FALSE(table().set_nickname(&person(30), "Nobody"));
  EXPECT_TRUE(table().remove_nickname(&person(12)));
  EXPECT_EQ(table().nickname(&person(12)), nullptr);
  EXPECT_EQ(r->nicknames[r->nickname_count].staff_id, -1);
  // The database asks through its service for the served manager's names.
  EXPECT_EQ(std::string(game_services.served_nickname(&person(9))), longest);
  // A reused staff record loses its nicknames with every manager.
  table().add_nickname(&person(9), "other", &n());
  table().forget_person(&person(9));
  EXPECT_FALSE(table().has_nickname(&person(9)));
  EXPECT_FALSE(table().has_nickname(&person(9), &n()));
}

TEST_F(HumanManager, PasswordsAreKeptAsSaltedHashes) {
  EXPECT_FALSE(table().has_password());
  ASSERT_TRUE(table().set_password("Secret1"));
  EXPECT_TRUE(table().has_password());
  HUMAN_MANAGER_INFO* r = table().record();
  EXPECT_EQ(std::string(reinterpret_cast<char*>(r->password), MANAGER_PASSWORD_FIELD).find("Secret1"),
            std::string::npos);
  struct Case {
    const char* typed;
    bool accepted;
  };
  const Case cases[] = {{"Secret1", true}, {"secret1", false}, {"Secret", false}, {"", false}};
  for (const Case& c : cases) {
    char attempt[50] = {};
    std::strcpy(attempt, c.typed);
    EXPECT_EQ(table().check_password(attempt, sizeof(attempt)), c.accepted) << c.typed;
    EXPECT_EQ(std::string(attempt, sizeof(attempt)), std::string(sizeof(attempt), '\0')) << c.typed;
  }
  // The same password set twice hashes differently (a fresh salt).
  uint8_t first[MANAGER_PASSWORD_FIELD];
  std::memcpy(first, r->password, sizeof(first));
  table().set_password("Secret1");
  EXPECT_NE(std::memcmp(first, r->password, sizeof(first)), 0);
  table().set_password("");
  EXPECT_FALSE(table().has_password());
  // Another manager's password is his own.
  table().set_password("Secret1", &n());
  char attempt[50] = "Secret1";
  EXPECT_FALSE(table().check_password(attempt, sizeof(attempt), &m()));
}

TEST_F(HumanManager, HolidayTeamSelectionTakesTheClubsTeam) {
  game_hooks.tactics_squad_player = [](CLUB*, int slot) -> STAFF* {
    return slot < 12 ? &db_staff[slot] : nullptr;
  };
  static FORMATION formation;
  game_hooks.tactics_club_formation = [](CLUB*) { return &formation; };
  table().set_holiday_option(HOLIDAY_USE_TEAM_SELECTION, 1);
  EXPECT_EQ(table().get_holiday_option(HOLIDAY_USE_TEAM_SELECTION), 1);
  HOLIDAY_PICK* picks = table().holiday_team_selection();
  EXPECT_EQ(picks[0].staff_id, 0);
  EXPECT_EQ(picks[0].position, formation.get_position(0, false));
  EXPECT_EQ(picks[10].position, formation.get_position(10, false));
  EXPECT_EQ(picks[11].staff_id, 11);
  EXPECT_EQ(picks[11].position, -1);  // a substitute has no formation position
  EXPECT_EQ(picks[12].staff_id, -1);
  int32_t ids[16];
  ASSERT_TRUE(game_hooks.human_match_state(nullptr, ids));
  EXPECT_EQ(ids[11], 11);
}

TEST_F(HumanManager, ClubAssistantOrItsBestKnownCoach) {
  CLUB& c = club(2);
  EXPECT_EQ(club_assistant_or_best_coach(&c), nullptr);
  for (int k = 0; k < 3; ++k) {
    STAFF& coach = w_.world.make_non_player(person(20 + k));
    coach.non_player->current_reputation = static_cast<int16_t>(k == 0 ? 500 : 900);
    c.coaches[k + 1] = &coach;
  }
  c.coaches[0] = &person(25);  // no non-playing data: skipped
  EXPECT_EQ(club_assistant_or_best_coach(&c), &person(21));  // the earlier of the two at 900
  c.assistant_manager = &person(30);
  EXPECT_EQ(club_assistant_or_best_coach(&c), &person(30));
}

// The fixture calendar's world: human manager 0 (the first of its 16 staff records) runs England's
// first club; the game's calendar holds 2001.
class HumanManagerCalendar : public ::testing::Test {
 protected:
  HumanManagerCalendar() {
    db_staff[0].record_state = 1;
    human_manager_create(nullptr);
    fixture_calendar = &calendar_;
    test::FixtureWorld::set_date(1, 6, 2001);
    test::take_message_boxes();
  }
  ~HumanManagerCalendar() override {
    fixture_calendar = nullptr;
    human_manager_free();
  }
  FIXTURE match(int nation, int day_of_month, uint8_t slot) {
    FIXTURE f = test::make_fixture(nation, test::FixtureWorld::club(nation, 0), test::FixtureWorld::club(nation, 1),
                                   day_of_month, 7, 2001, 2);
    f.time_slot = slot;
    EXPECT_EQ(calendar_.store_fixture(f), 1);
    return f;
  }
  STAFF* manager() { return &db_staff[0]; }

  test::FixtureWorld world_;
  test::ScopedFolder in_folder_{world_.folder().path()};
  FIX_MAN calendar_{2001, nullptr, true};
};

TEST_F(HumanManagerCalendar, AManagerWhoseSidePlaysCannotWatchAnotherMatchOfThatSlot) {
  HUMAN_MANAGER& table = *human_manager_table;
  FIXTURE own = match(test::ENGLAND, 4, 2);
  FIXTURE same_evening = match(test::WALES, 4, 2);
  FIXTURE afternoon = match(test::HOLLAND, 4, 1);
  FIXTURE other_day = match(test::FRANCE, 5, 2);
  EXPECT_FALSE(table.can_watch_fixture(own, manager()));           // his own match
  EXPECT_FALSE(table.can_watch_fixture(same_evening, manager()));  // his side plays that Evening
  EXPECT_TRUE(table.can_watch_fixture(afternoon, manager()));
  EXPECT_TRUE(table.can_watch_fixture(other_day, manager()));
  FIXTURE played = afternoon;
  played.home_goals = 2;
  EXPECT_FALSE(table.can_watch_fixture(played, manager()));

  EXPECT_EQ(table.set_watched_fixture(&same_evening, manager()), 0);
  EXPECT_EQ(table.set_watched_fixture(&afternoon, manager()), 1);
  EXPECT_TRUE(table.is_watched_fixture(afternoon, manager()));
  EXPECT_TRUE(table.any_manager_watches(afternoon));
  EXPECT_FALSE(table.is_watched_fixture(afternoon, &db_staff[1]));
  // When his side gets a match in that slot, the choice is dropped.
  FIXTURE reserves = test::make_fixture(test::ENGLAND, test::FixtureWorld::club(test::ENGLAND, 0),
                                        test::FixtureWorld::club(test::ENGLAND, 2), 4, 7, 2001, 2);
  reserves.time_slot = 1;
  reserves.home_first_team = 0;
  table.set_controls_reserve_team(1, manager());
  ASSERT_EQ(calendar_.store_fixture(reserves), 1);
  table.drop_unwatchable_fixtures();
  EXPECT_EQ(table.watched_fixture(manager()), nullptr);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(HumanManager, TheWatchedMatchOfTheSlotBeingPlayedChangesOnlyOnItsFixturesScreen) {
  FIXTURE f;
  f.comp_id = 0;
  f.home_id = 4;
  f.away_id = 5;
  f.year = 2003;
  f.day = 100;
  f.time_slot = 1;
  f.comp = &db_club_comps[0];
  current_date = DATE::from_day_of_year(f.day, f.year);
  time_of_day = 1;
  game_hooks.match_day_exists = [] { return true; };
  EXPECT_EQ(table().set_watched_fixture(&f), 0);
  game_hooks.match_day_showing_fixtures = [] { return true; };
  EXPECT_EQ(table().set_watched_fixture(&f), 1);
  game_hooks.match_day_showing_fixtures = [] { return false; };
  EXPECT_EQ(table().set_watched_fixture(nullptr), 0);
  EXPECT_NE(table().watched_fixture(), nullptr);
  time_of_day = 0;
}

}  // namespace
