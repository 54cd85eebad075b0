// The national squad dialogs, driven through the screen loop from the news as a human national
// manager meets them: the request to pick a squad (news 30) answered with Respond, the squad
// refused while too small, players added one by one through the squad change dialog, the squad
// confirmed and locked; and a replacement confirmed after a withdrawal (news 34).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/staff_runtime.h"
#include "code/national/national_news.h"
#include "code/national/national_teams.h"
#include "code/news/news.h"
#include "code/news/news_actions.h"
#include "code/news/news_rules.h"
#include "code/news/news_screen.h"
#include "code/news/news_services.h"
#include "code/news/news_stand_in.h"
#include "code/news/news_text.h"
#include "code/screens/national/squad_dialogs.h"
#include "framework/game_entry.h"
#include "tests/code/screens/menubar/menubar_fixture.h"
#include "tests/support/test_env.h"

namespace {

constexpr int NATION_ID = 1;
constexpr int PLAYERS = 30;

class SquadDialogs : public test::MenuBarGame {
 protected:
  SquadDialogs() {
    staff_runtime_allocate(db_staff_count);
    news_store = &news_;
    news_register_actions();
    news_services_reset();
    news_stand_in_reset();
    news_screens_install_hooks();
    national_news_register_texts();
    news_services.national_squad_selection_action = national_squad_confirm_open;
    news_services.national_replacement_action = national_squad_replacement_open;
    news_services.national_squad_level = [](CLUB* side, int32_t b) { return NATIONAL_TEAMS::get_squad_level(side, b); };
    news_services.national_replacement_wanted = [](NATION* n, int level) {
      return current_national_teams->get_free_additions(n, level) > 0;
    };
    for (int p = 0; p < PLAYERS; ++p) {
      STAFF& s = world_.make_player(world_.person(p), 120, 3000);
      s.nation = &world_.nation(NATION_ID);
      s.club = &world_.club(p % 8);
      s.club_job = JOB_PLAYER;
      s.age = 25;
      world_.set_names(s, "Jon" + std::to_string(p), "Smith" + std::to_string(p), "");
      std::memset(&s.player->goalkeeper, 1, 12);
      s.player->midfielder = 20;
      s.player->home_reputation = static_cast<int16_t>(5000 - p);
    }
    manager_ = &play_as(0);
    side_ = &world_.national_side(NATION_ID);
    side_->manager = manager_;
    manager_->national_side = side_;
    manager_->national_job = JOB_MANAGER;
    teams_ = std::make_unique<NATIONAL_TEAMS>(nullptr);
    current_national_teams = teams_.get();
  }
  ~SquadDialogs() override {
    screen_manager.reset_all();
    current_national_teams = nullptr;
    news_store = nullptr;
    news_clear_text_builders();
    news_clear_actions();
    news_services_reset();
    staff_runtime_free();
  }
  void open_news() {
    ASSERT_EQ(news_screen_open(manager_, 0), 1);
    harness_.begin();
    turn();
  }
  int in_squad() const { return club_count_squad(side_, SQUAD_NATIONAL, false); }
  // Clicks the object with the text through the screen loop, as the user would, and lets the
  // screen that follows draw.
  void press(const std::string& text) {
    const int16_t index = find(text);
    ASSERT_GE(index, 0) << "no object " << text;
    harness_.click_object(index);
    turn();
  }

  NEWS news_;
  STAFF* manager_ = nullptr;
  CLUB* side_ = nullptr;
  std::unique_ptr<NATIONAL_TEAMS> teams_;
};

TEST_F(SquadDialogs, ARequestedSquadIsPickedThroughTheDialogsAndLocked) {
  // The new game handed the squad to the human manager: nobody picked. Its request leaves the
  // squad to the first fixture; the game asks again for a squad of 22 to 26.
  EXPECT_EQ(in_squad(), 0);
  news_.clear_manager(manager_);
  teams_->select_squad(&world_.nation(NATION_ID), SQUAD_LEVEL_MAIN, current_date, nullptr, false);
  std::vector<NEWS_ITEM> items;
  news_.list_items(manager_, NEWS_ALL, items);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].type_id, NEWS_SELECT_REQUEST);
  open_news();
  ASSERT_GE(find("Respond"), 0);
  press("Respond");
  // Too few players: the rule and only Ok.
  EXPECT_GE(find("Squad Invalid"), 0);
  EXPECT_LT(find("Yes"), 0);
  press("Ok");
  EXPECT_LT(find("Squad Invalid"), 0);
  // Twenty-two players added through the squad change dialog.
  for (int p = 0; p < 22; ++p) {
    national_squad_change_open(&world_.person(p), SQUAD_LEVEL_MAIN, 1);
    rebuild();
    turn();
    ASSERT_GE(find("Add Player To Main Squad"), 0) << p;
    press("Yes");
  }
  EXPECT_EQ(in_squad(), 22);
  EXPECT_EQ(world_.person(0).national_side, side_);
  // Removing one asks first; No keeps him.
  national_squad_change_open(&world_.person(0), SQUAD_LEVEL_MAIN, 0);
  rebuild();
  turn();
  EXPECT_GE(find("Remove Player From Main Squad"), 0);
  press("No");
  EXPECT_EQ(in_squad(), 22);
  press("Respond");
  ASSERT_GE(find("Confirm Squad Selection"), 0);
  press("Yes");
  EXPECT_TRUE(teams_->is_squad_locked(&world_.nation(NATION_ID), SQUAD_LEVEL_MAIN));
  NEWS_ITEM stored;
  ASSERT_EQ(news_.find_item(manager_, items[0].id, &stored), 1);
  EXPECT_EQ(test::copy_of(stored.parameters[2]), 1) << "answered";
  rebuild();
  turn();
  EXPECT_LT(find("Respond"), 0);
  // While the squad period runs the locked squad takes nobody more.
  teams_->records[NATION_ID].levels[0].until = current_date.add_days(5);
  national_squad_change_open(&world_.person(23), SQUAD_LEVEL_MAIN, 1);
  rebuild();
  turn();
  EXPECT_GE(find("Could Not Add Player To Squad"), 0);
  press("Ok");
  EXPECT_EQ(in_squad(), 22);
}

TEST_F(SquadDialogs, AReplacementIsConfirmedAfterAWithdrawal) {
  for (int p = 0; p < 22; ++p) teams_->add_to_squad(&world_.nation(NATION_ID), SQUAD_LEVEL_MAIN, &world_.person(p));
  teams_->lock_squad(&world_.nation(NATION_ID), SQUAD_LEVEL_MAIN);
  teams_->records[NATION_ID].levels[0].until = current_date.add_days(7);
  news_.clear_manager(manager_);  // the request of the new game is answered and gone
  STAFF& hurt = world_.person(3);
  teams_->player_injured(&hurt, 20);
  EXPECT_NE(hurt.national_side, side_);
  EXPECT_EQ(teams_->get_free_additions(&world_.nation(NATION_ID), SQUAD_LEVEL_MAIN), 1);
  std::vector<NEWS_ITEM> items;
  news_.list_items(manager_, NEWS_ALL, items);
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items[0].type_id, NEWS_REPLACEMENT_NEEDED);
  // The manager calls a replacement up while the squad is locked: the free addition allows it.
  open_news();
  national_squad_change_open(&world_.person(25), SQUAD_LEVEL_MAIN, 1);
  rebuild();
  turn();
  ASSERT_GE(find("Add Player To Main Squad"), 0);
  press("Yes");
  EXPECT_EQ(world_.person(25).national_side, side_);
  rebuild();
  turn();
  press("Respond");
  ASSERT_GE(find("Confirm Squad Selection"), 0);
  press("Yes");
  EXPECT_EQ(teams_->get_free_additions(&world_.nation(NATION_ID), SQUAD_LEVEL_MAIN), 0);
  NEWS_ITEM stored;
  ASSERT_EQ(news_.find_item(manager_, items[0].id, &stored), 1);
  EXPECT_EQ(test::copy_of(stored.parameters[7]), 1);
}

}  // namespace
