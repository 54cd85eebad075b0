// The coach's report: the age band by age, caps and reputation; how long a coach needs to know a
// player; the verdict sentence chosen by stay, age band, verdicts, a move and the staff id; the
// absentee's text and the headline.
#include <gtest/gtest.h>

#include <string>

#include "code/club/coach_report.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "tests/code/database/small_world.h"
#include "tests/support/test_env.h"

namespace {

class CoachReport : public ::testing::Test {
 protected:
  void SetUp() override {
    test::take_message_boxes();
    coach_register_texts();
  }
  test::SmallWorld world;
};

TEST_F(CoachReport, TheAgeBandFollowsAgeCapsAndReputation) {
  STAFF& p = world.make_player(world.person(3), 100, 3000);
  p.player->midfielder = 20;  // peak age 29: past it above 33.35
  struct CASE {
    int age, caps;
    int16_t reputation;
    int band;
  };
  for (const CASE c : {CASE{17, 0, 0, 1}, {18, 0, 0, 2}, {23, 0, 0, 2}, {24, 0, 0, 8}, {24, 1, 0, 16}, {30, 0, 6001, 16},
                       {33, 0, 0, 8}, {34, 0, 0, 4}}) {
    p.age = static_cast<int16_t>(c.age);
    p.caps = static_cast<uint8_t>(c.caps);
    p.player->current_reputation = c.reputation;
    EXPECT_EQ(coach_age_band(&p), c.band) << c.age;
  }
  STAFF& coach = world.make_non_player(world.person(4));
  coach.non_player->current_ability = 150;
  p.player->current_ability = 161;
  EXPECT_EQ(coach_acquaintance_days(&coach, &p), 0);
  p.player->current_ability = 100;
  EXPECT_EQ(coach_acquaintance_days(&coach, &p), (4 + 3) % 35 + 5 + 30);
  EXPECT_EQ(coach_acquaintance_days(nullptr, &p), 180);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

TEST_F(CoachReport, TheVerdictSentenceFollowsTheBandsTheWordsAndTheMove) {
  struct CASE {
    int stay, age;
    uint16_t present, future;
    bool leaving, absent;
    int32_t id;
    const char* words;
  };
  const CASE cases[] = {
      {4, 8, 0x04, 0x10, false, true, 2, "is not reporting for training currently.\n\nHe feels that any player"},
      {4, 2, 0x01, 0x41, false, false, 2, "lacks the quality to succeed at this level."},
      {1, 1, 0x04, 0x04, false, false, 2, "is already showing his worth to the club despite his young age."},
      {1, 1, 0x01, 0x01, false, false, 6, "has had enough time to prove himself at "},
      {1, 4, 0x04, 0x10, true, false, 2, "He thinks it is a shame the player is leaving the club."},
      {1, 16, 0x08, 0x10, false, false, 2, "has his best years ahead of him and we must strive to keep him at the club."},
      {1, 8, 0x10, 0x30, false, false, 2, "has not been around long enough for him to gauge an opinion on him fully."},
      {2, 2, 0x10, 0x20, false, false, 2, "is unable to file a comprehensive report on the player just yet."},
      {2, 8, 0x42, 0x10, false, false, 3, "He would recommend holding onto the player in order to lend depth to the squad however."},
      {2, 8, 0x42, 0x10, false, false, 4, "He agrees with your decision to place the player on the transfer list."},
      {4, 16, 0x04, 0x90, false, false, 2, "versatility is an invaluable asset for the club."},
      {4, 8, 0x01, 0x10, false, false, 2, "He believes this player should be placed on the transfer list."},
      {4, 8, 0x00, 0x18, false, false, 2, "must start to fulfil his potential soon"},
  };
  for (const CASE& c : cases) {
    COACH_VERDICT v;
    v.stay_band = c.stay;
    v.age_band = c.age;
    v.present = c.present;
    v.future = c.future;
    v.leaving = c.leaving;
    v.absent = c.absent;
    v.player_id = c.id;
    int order = -1;
    const std::string words = coach_verdict_template(v, &order);
    EXPECT_NE(words.find(c.words), std::string::npos) << c.words << " / " << words;
    EXPECT_GE(order, 0);
  }
}

TEST_F(CoachReport, TheItemReadsWithBothNames) {
  STAFF& coach = world.make_non_player(world.person(4));
  STAFF& p = world.make_player(world.person(3), 100, 3000);
  world.set_names(coach, "Carl", "Dunn", "");
  world.set_names(p, "Tom", "Reed", "");
  NEWS_ITEM item(5009, 0);
  item.parameters[0] = coach.id;
  item.parameters[1] = coach.first_name ? coach.first_name->id : -1;
  item.parameters[2] = coach.second_name ? coach.second_name->id : -1;
  item.parameters[3] = -1;
  item.parameters[4] = p.id;
  item.parameters[5] = p.first_name ? p.first_name->id : -1;
  item.parameters[6] = p.second_name ? p.second_name->id : -1;
  item.parameters[7] = -1;
  item.parameters[8] = 4;
  item.parameters[9] = 8;
  item.parameters[10] = 0x04;
  item.parameters[11] = 0x10;
  item.parameters[19] = 0;
  COACH_VERDICT v;
  COMP_TEXT out;
  ASSERT_EQ(news_text(&item, &world.human_manager(0), &out, 0, 0), 1);
  EXPECT_NE(std::string(out.text()).find("Dunn files his report on Reed"), std::string::npos) << out.text();
  ASSERT_EQ(news_text(&item, &world.human_manager(0), &out, 1, 0), 1);
  EXPECT_NE(std::string(out.text()).find("Carl Dunn feels that Tom Reed is playing an important role for the club."),
            std::string::npos)
      << out.text();
  (void)v;
}

}  // namespace
