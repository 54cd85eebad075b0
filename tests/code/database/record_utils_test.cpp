// Result and staff references, result comparisons, venue letters and lengths of time.
#include "code/database/record_utils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "code/comp/comp_club_side.h"
#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/news/news_item.h"
#include "tests/code/news/news_world.h"
#include "tests/support/test_env.h"

namespace {

RESULT_REF result(int goals_for, int goals_against) {
  RESULT_REF ref;
  ref.goals_for = static_cast<int8_t>(goals_for);
  ref.goals_against = static_cast<int8_t>(goals_against);
  return ref;
}

FIXTURE fixture_of(int home, int away, int stadium) {
  FIXTURE fixture;
  fixture.comp_id = 1;
  fixture.home_id = home;
  fixture.away_id = away;
  fixture.home = &db_clubs[home];
  fixture.away = &db_clubs[away];
  fixture.stadium_id = stadium;
  fixture.stadium = stadium < 0 ? nullptr : &db_stadiums[stadium];
  fixture.year = 2004;
  fixture.day = 59;
  fixture.stage_code = 160;
  fixture.round_code = -3;
  fixture.match_number = 812;
  return fixture;
}

bool same(const RESULT_REF& a, const RESULT_REF& b) {
  return a.date == b.date && a.date.leap == b.date.leap && a.comp_id == b.comp_id &&
         a.stage_code == b.stage_code && a.round_code == b.round_code && a.venue == b.venue &&
         a.club_id == b.club_id && a.opponent_id == b.opponent_id &&
         a.goals_for == b.goals_for && a.goals_against == b.goals_against &&
         a.match_number == b.match_number;
}

TEST(RecordUtils, ResultsAreToldFromTheClubsSide) {
  test::NewsWorld world;
  // Clubs 0 and 1 share stadium 0; club 2 plays at stadium 1; club 3 has no ground.
  db_clubs[0].stadium = db_clubs[1].stadium = &db_stadiums[0];
  db_clubs[2].stadium = &db_stadiums[1];
  FIXTURE cup = fixture_of(0, 2, 0);
  cup.home_goals = cup.away_goals = 1;
  cup.home_extra_time = 3;
  cup.away_extra_time = 2;
  RESULT_REF home, away;
  ASSERT_EQ(record_fill_result(&cup, &db_clubs[0], &home), 1);
  ASSERT_EQ(record_fill_result(&cup, &db_clubs[2], &away), 1);
  EXPECT_EQ(home.goals_for, 3);
  EXPECT_EQ(home.goals_against, 2);
  EXPECT_EQ(test::copy_of(home.opponent_id), 2);
  EXPECT_EQ(home.venue, SIDE_HOME);
  EXPECT_EQ(away.goals_for, 2);
  EXPECT_EQ(away.goals_against, 3);
  EXPECT_EQ(test::copy_of(away.opponent_id), 0);
  EXPECT_EQ(away.venue, SIDE_AWAY);
  EXPECT_EQ(home.date, DATE::from_day_of_year(59, 2004));
  EXPECT_EQ(test::copy_of(home.match_number), 812);
  EXPECT_EQ(home.stage_code, 160);
  // Without extra time the full-time score counts.
  FIXTURE league = fixture_of(2, 0, 1);
  league.home_goals = 4;
  league.away_goals = 0;
  record_fill_result(&league, &db_clubs[0], &away);
  EXPECT_EQ(away.goals_for, 0);
  EXPECT_EQ(away.goals_against, 4);

  struct Side {
    const char* name;
    int home, away, stadium, club;
    int8_t venue;
  };
  const int national_1 = db_main_national_side_id(1), national_2 = db_main_national_side_id(2);
  const Side sides[] = {
      {"no venue, home club with a ground", 0, 2, -1, 2, SIDE_AWAY},
      {"no venue, home club without one", 3, 0, -1, 0, SIDE_NEUTRAL},
      {"a ground shared, as the away club", 1, 0, 0, 0, SIDE_AWAY},
      {"a ground shared, as the home club", 0, 1, 0, 0, SIDE_HOME},
      {"own ground, as the away club", 2, 0, 0, 0, SIDE_HOME},
      {"a third club's ground", 0, 3, 1, 0, SIDE_NEUTRAL},
      {"national side in its nation", national_2, national_1, 1, national_1, SIDE_HOME},
      {"national side in the opponent's", national_1, national_2, 1, national_2, SIDE_AWAY},
      {"national sides elsewhere", national_1, national_2, 0, national_1, SIDE_NEUTRAL},
  };
  for (const Side& s : sides) {
    SCOPED_TRACE(s.name);
    FIXTURE fixture = fixture_of(s.home, s.away, s.stadium);
    EXPECT_EQ(comp_club_side(&db_clubs[s.club], &fixture), s.venue);
  }
  EXPECT_EQ(record_fill_result(nullptr, &db_clubs[0], &home), 0);
  EXPECT_EQ(record_fill_result(&cup, nullptr, &home), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

TEST(RecordUtils, ReferencesGoIntoParametersAndBack) {
  test::NewsWorld world;
  NEWS_ITEM item(2002);
  RESULT_REF ref = result(3, 1);
  ref.date = DATE::from_day_of_year(365, 2004);  // 31 December of a leap year
  ref.comp_id = 7;
  ref.stage_code = -2;
  ref.round_code = 1097;
  ref.venue = SIDE_NEUTRAL;
  ref.club_id = 1;
  ref.opponent_id = 2;
  ref.match_number = -1;
  uint8_t cursor = 2;
  ASSERT_EQ(record_pack_result(&ref, &item, &cursor), 1);
  EXPECT_EQ(cursor, 13);
  EXPECT_EQ(test::copy_of(item.parameters[1]), 0);
  EXPECT_EQ(test::copy_of(item.parameters[2]), 365);
  EXPECT_EQ(test::copy_of(item.parameters[3]), 2004);
  EXPECT_EQ(test::copy_of(item.parameters[5]), -2);
  EXPECT_EQ(test::copy_of(item.parameters[12]), -1);
  EXPECT_EQ(test::copy_of(item.parameters[13]), 0);
  RESULT_REF back;
  cursor = 2;
  ASSERT_EQ(record_unpack_result(&item, &cursor, &back), 1);
  EXPECT_EQ(cursor, 13);
  EXPECT_TRUE(same(back, ref));
  EXPECT_EQ(back.date.leap, 1);

  // A person without a common name keeps -1 there.
  STAFF& person = db_staff[2];
  person.common_name = nullptr;
  person.birth_date = DATE::from_day_of_year(10, 1975);
  STAFF_REF staff;
  ASSERT_EQ(record_fill_staff_ref(&person, &staff), 1);
  ID_DATES_REF run{5, DATE::from_day_of_year(0, 2000), DATE::from_day_of_year(-1, 2001)};
  cursor = 13;
  record_pack_staff_ref(&staff, &item, &cursor);
  record_pack_id_dates(&run, &item, &cursor);
  EXPECT_EQ(cursor, 24);
  STAFF_REF staff_back;
  ID_DATES_REF run_back;
  cursor = 13;
  record_unpack_staff_ref(&item, &cursor, &staff_back);
  record_unpack_id_dates(&item, &cursor, &run_back);
  EXPECT_EQ(staff_back.first_name_id, 2);
  EXPECT_EQ(staff_back.second_name_id, 2);
  EXPECT_EQ(staff_back.common_name_id, -1);
  EXPECT_EQ(staff_back.staff_id, 2);
  EXPECT_EQ(staff_back.birth_date, person.birth_date);
  EXPECT_EQ(run_back.value, 5);
  EXPECT_EQ(run_back.first, run.first);
  EXPECT_EQ(run_back.second.day, -1);  // the day keeps its sign
  EXPECT_EQ(run_back.second.year, 2001);

  // A reference packed too near the end loses its last fields: they are refused, not written.
  cursor = 45;
  EXPECT_EQ(record_pack_staff_ref(&staff, &item, &cursor), 1);
  EXPECT_EQ(test::copy_of(item.parameters[48]), 2);   // the staff id
  EXPECT_EQ(test::copy_of(item.parameters[49]), 10);  // the day of birth; the year is lost
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

TEST(RecordUtils, ResultComparisons) {
  struct Case {
    RESULT_REF a, b;
    int better, worse, more_goals;
  };
  const Case cases[] = {
      {result(3, 0), result(4, 1), 0, 0, 0},  // same margin, fewer goals for
      {result(4, 1), result(3, 0), 1, 0, 1},
      {result(5, 0), result(4, 1), 1, 0, 0},
      {result(2, 2), result(0, 1), 0, 0, 1},  // draws are neither
      {result(0, 3), result(1, 4), 0, 0, 0},  // same deficit, fewer against
      {result(1, 4), result(0, 3), 0, 1, 1},
      {result(0, 5), result(1, 4), 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a.goals_for) + "-" + std::to_string(c.a.goals_against));
    EXPECT_EQ(record_result_better(&c.a, &c.b), c.better);
    EXPECT_EQ(record_result_worse(&c.a, &c.b), c.worse);
    EXPECT_EQ(record_result_more_goals(&c.a, &c.b), c.more_goals);
  }
  const std::pair<RESULT_REF, int> kinds[] = {
      {result(0, 0), 1}, {result(2, 2), 2}, {result(1, 3), -3}, {result(2, 1), 3}};
  for (const auto& [ref, kind] : kinds) EXPECT_EQ(record_result_kind(&ref), kind);
  RESULT_REF any;
  EXPECT_EQ(record_result_better(nullptr, &any), 0);
  EXPECT_EQ(record_result_kind(nullptr), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

TEST(RecordUtils, VenueLetters) {
  char out[8];
  const std::pair<int, const char*> cases[] = {{1, "H"}, {2, "A"}, {3, "N"}, {0, ""}, {4, ""}};
  for (const auto& [venue, letter] : cases) {
    std::strcpy(out, "junk");
    EXPECT_EQ(venue_letter(venue, out, sizeof out), *letter ? 1 : 0);
    EXPECT_STREQ(out, letter);
  }
  EXPECT_EQ(venue_letter(1, out, 4), 0);
  EXPECT_EQ(venue_letter(1, nullptr, 8), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 4u);
}

TEST(RecordUtils, LengthsOfTime) {
  struct Case {
    int days;
    const char* approximate;
    const char* exact;
  };
  const Case cases[] = {
      {0, "", ""},
      {-3, "", ""},
      {1, "one day", "1 day"},
      {2, "a few days", "2 days"},
      {5, "a few days", "5 days"},
      {6, "about a week", "6 days"},
      {9, "about ten days", "9 days"},
      {13, "about ten days", "13 days"},
      {14, "about 2 weeks", "2 weeks"},
      {27, "about 3 weeks", "3 weeks"},
      {28, "about a month", "4 weeks"},
      {40, "about 2 months", "5 weeks"},
      {42, "about 2 months", "6 weeks"},
      {43, "about 2 months", "1 month"},
      {44, "about 2 months", "1 month"},
      {45, "about 2 months", "2 months"},
      {75, "about 3 months", "3 months"},
      {364, "about 13 months", "12 months"},
      {365, "about a year", "12 months"},
      {450, "about 18 months", "15 months"},
      {630, "about 2 years", "21 months"},
      {909, "about 2 years", "30 months"},
      {1000, "about 2 years", "33 months"},
      {1095, "about 3 years", "37 months"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    char out[40];
    EXPECT_EQ(time_length_text(c.days, out, sizeof out, 1), 1);
    EXPECT_STREQ(out, c.approximate);
    EXPECT_EQ(time_length_text(c.days, out, sizeof out, 0), 1);
    EXPECT_STREQ(out, c.exact);
  }
  char out[12] = "kept";
  EXPECT_EQ(time_length_text(5, out, 11, 1), 0);
  EXPECT_STREQ(out, "kept");
  EXPECT_EQ(time_length_text(5, nullptr, 40, 1), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

}  // namespace
