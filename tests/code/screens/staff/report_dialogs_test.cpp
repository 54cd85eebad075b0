// The report requests driven through the screen loop as the manager meets them from a player's
// profile: the physio chosen from the club's physios files his report on Confirm; the coach
// dialog offers Confirm only once a coach is chosen, "Select All" chooses every listed coach and
// each of them reports; Cancel asks nobody.
#include "code/screens/staff/report_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/club/coach_report.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/staff_runtime.h"
#include "code/fitness/physio_report.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "tests/code/screens/menubar/menubar_fixture.h"
#include "tests/support/scripted_user.h"

namespace {

std::vector<NEWS_ITEM> posted;

class ReportDialogs : public test::MenuBarGame {
 protected:
  ReportDialogs() {
    posted.clear();
    EXPECT_TRUE(staff_runtime_allocate(db_staff_count));
    news_store = new NEWS(nullptr);
    news_added_observer = [](const NEWS_ITEM& item, STAFF*) { posted.push_back(item); };
    run_club_with_player(manager_, player_);
    for (int i = 0; i < 2; ++i) {
      STAFF& physio = world_.make_non_player(world_.person(10 + i));
      world_.set_names(physio, "Phil", i == 0 ? "Ames" : "Boyd", "");
      physio.club = &world_.club(0);
      world_.club(0).physios[i] = &physio;
      STAFF& coach = world_.make_non_player(world_.person(20 + i));
      world_.set_names(coach, "Carl", i == 0 ? "Dunn" : "Egan", "");
      coach.club = &world_.club(0);
      coach.club_job = JOB_COACH;
      world_.club(0).coaches[i] = &coach;
    }
    push_screen();
    turn();
  }
  ~ReportDialogs() override {
    screen_manager.reset_all();
    news_added_observer = nullptr;
    delete news_store;
    news_store = nullptr;
    staff_runtime_free();
  }
  std::vector<int32_t> reporters(int32_t type) {
    std::vector<int32_t> ids;
    for (const NEWS_ITEM& item : posted)
      if (item.type_id == type) ids.push_back(int32_t{item.parameters[0]});
    return ids;
  }
  STAFF* manager_ = nullptr;
  STAFF* player_ = nullptr;
};

TEST_F(ReportDialogs, ThePhysioChosenFilesHisReport) {
  physio_request_report_dialog(player_, world_.club(0).physios[0]);
  turn();
  ASSERT_TRUE(test::screen_shows("Request Physio Report"));
  click("Phil Boyd");
  click("Confirm");
  EXPECT_EQ(reporters(5010), std::vector<int32_t>{world_.club(0).physios[1]->id});
}

TEST_F(ReportDialogs, ConfirmNeedsACoachAndSelectAllAsksEveryone) {
  coach_request_report_dialog(player_, world_.club(0).coaches[0]);
  turn();
  ASSERT_TRUE(test::screen_shows("Request Coach Report"));
  click("Carl Dunn (Coach)");  // the preselected coach unchosen
  click("Confirm");
  EXPECT_TRUE(posted.empty());
  EXPECT_TRUE(test::screen_shows("Request Coach Report"));
  click("Select All");
  click("Confirm");
  EXPECT_EQ(reporters(5009), (std::vector<int32_t>{world_.club(0).coaches[0]->id, world_.club(0).coaches[1]->id}));
  coach_request_report_dialog(player_, world_.club(0).coaches[1]);
  turn();
  click("Cancel");
  EXPECT_EQ(reporters(5009).size(), 2u);
}

}  // namespace
