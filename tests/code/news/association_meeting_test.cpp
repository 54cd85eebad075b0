// The association meeting dialog, driven through the screen loop: choosing a request, Confirm and
// Cancel, and who may put a request.
#include "code/news/association_meeting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/database/db_tables.h"
#include "code/news/news_services.h"
#include "framework/graphics.h"
#include "framework/scrman.h"
#include "tests/code/screens/menubar/menubar_fixture.h"

namespace {

std::vector<std::string> requests;
void record_meeting(CLUB* club, int request) {
  requests.push_back(std::to_string(club->id) + " " + std::to_string(request));
}

class AssociationMeeting : public test::MenuBarGame {
 protected:
  AssociationMeeting() {
    news_services_reset();
    news_services.meet_association = record_meeting;
    requests.clear();
    manager_ = &play_as(0);
    manager_->club = &world_.club(0);
    world_.club(0).manager = manager_;
    world_.club(1).manager = &world_.human_manager(1);
  }
  ~AssociationMeeting() override { news_services_reset(); }
  void open(int club) {
    screen_manager.reset_all();
    play_as(0);
    association_meeting_open(&world_.club(club));
    harness_.begin();
    turn();
  }
  uint16_t colour_of(const std::string& text) {
    int16_t index = find(text);
    EXPECT_GE(index, 0) << text;
    return index < 0 ? 0 : object(index).text_colour;
  }
  STAFF* manager_ = nullptr;
};

TEST_F(AssociationMeeting, ChoosingARequestDimsTheOther) {
  open(0);
  EXPECT_GE(find("Meet with the Football Association"), 0);
  EXPECT_GE(find("  Specify the details of requests from the Football Association:"), 0);
  EXPECT_EQ(colour_of("Complain about a referee"), colour_grey);
  EXPECT_EQ(colour_of("Request match postponement"), colour_grey);
  EXPECT_EQ(click("Complain about a referee"), 0);
  EXPECT_EQ(screen_manager.get_value(1), 1);
  EXPECT_EQ(colour_of("Complain about a referee"), colour_yellow);
  EXPECT_EQ(click("Request match postponement"), 0);
  EXPECT_EQ(screen_manager.get_value(1), 2);
  EXPECT_EQ(colour_of("Complain about a referee"), colour_grey);
  EXPECT_EQ(colour_of("Request match postponement"), colour_yellow);
  EXPECT_EQ(click("Confirm"), screen_close_dialog);
  EXPECT_EQ(requests, (std::vector<std::string>{"0 2"}));
}

TEST_F(AssociationMeeting, ConfirmWithoutARequestOrCancelAsksNothing) {
  open(0);
  // A second meeting is not opened over the first.
  const int16_t screens = screen_manager.entry().screen_count;
  association_meeting_open(&world_.club(0));
  EXPECT_EQ(screen_manager.entry().screen_count, screens);
  EXPECT_EQ(click("Confirm"), screen_close_dialog);
  open(0);
  click("Complain about a referee");
  EXPECT_EQ(click("Cancel"), screen_close_dialog);
  EXPECT_TRUE(requests.empty());
}

TEST_F(AssociationMeeting, AnotherClubsManagerCannotMeet) {
  open(1);
  click("Complain about a referee");
  EXPECT_EQ(click("Confirm"), screen_close_dialog);
  EXPECT_TRUE(requests.empty());
  // A club without a manager shows nothing of its own.
  world_.club(2).manager = nullptr;
  open(2);
  EXPECT_LT(find("Confirm"), 0);
}

TEST(AssociationRequests, Names) {
  char text[40] = "unchanged";
  EXPECT_EQ(association_request_name(3, text, sizeof text), 1);
  EXPECT_STREQ(text, "unchanged");
  EXPECT_EQ(association_request_name(1, text, 14), 0);
  EXPECT_EQ(association_request_name(2, text, 15), 1);
  EXPECT_STREQ(text, "Request match ");  // cut to the room given
  EXPECT_EQ(association_request_name(1, nullptr, 40), 0);
}

}  // namespace
