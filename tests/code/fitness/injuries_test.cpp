// Injuries: the choice of a type, treatments that carry an injury's remaining days, the day's
// knocks, outbreaks spreading through a squad, training draws on a tiny world, the names, and the
// saved entry with the history chain.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/comp/fixture_services.h"
#include "code/database/db_world_records.h"
#include "code/fitness/injury_manager.h"
#include "code/fitness/injury_types.h"
#include "framework/byte_list.h"
#include "framework/file_llist.h"
#include "framework/game_entry.h"
#include "tests/code/fitness/fitness_world.h"
#include "tests/support/archive_entry.h"
#include "tests/support/test_env.h"

namespace {

constexpr int TWISTED_ANKLE = 5;
constexpr int BROKEN_LEG = 21;

class InjuriesTest : public ::testing::Test {
 protected:
  FITNESS_RECORD& record(const STAFF& p) { return *injury_manager->record(p.id); }
  test::FitnessWorld world_;
};

TEST_F(InjuriesTest, PlayingOnAggravatesTheSameInjuryAndAFilterOfNoneGivesNothing) {
  STAFF& p = world_.player(2);
  ASSERT_GE(injury_manager->add_injury(TWISTED_ANKLE, &p, INJURY_REQUEST{}), 0);
  for (int area : {AREA_FOOT, AREA_HEAD}) EXPECT_EQ(injury_manager->pick_injury_type(area, GRADE_ANY, &p), TWISTED_ANKLE);
  STAFF& q = world_.player(3);
  EXPECT_EQ(injury_manager->pick_injury_type(AREA_FOOT, GRADE_NONE, &q), INJURY_NONE);
  for (int i = 0; i < 20; ++i) {
    const int type = injury_manager->pick_injury_type(AREA_KNEE, GRADE_MINOR, &q);
    EXPECT_TRUE(type == 22) << type << ": the only minor knee injury";
  }
}

// Torn ankle ligaments, a rare foot injury, rolls -1..1 once it recurs: it then beats most rolls of
// the area's other types (ties keep the earlier type).
TEST_F(InjuriesTest, ARecurringTypeBeatsTheRollsOfItsArea) {
  STAFF& p = world_.player(2);
  auto wins = [&p] {
    int n = 0;
    for (int i = 0; i < 200; ++i) n += injury_manager->pick_injury_type(AREA_FOOT, GRADE_ANY, &p) == 13 ? 1 : 0;
    return n;
  };
  EXPECT_LE(wins(), 20);
  record(p).recurring_type = 13;
  EXPECT_GE(wins(), 80);
}

TEST_F(InjuriesTest, ATreatmentOrLeaveCarriesTheDaysLeftOfTheInjury) {
  STAFF& p = world_.player(2, -1);
  const int32_t slot = injury_manager->add_injury(BROKEN_LEG, &p, INJURY_REQUEST{});
  ASSERT_GE(slot, 0);
  const int left = injury_manager->slot(slot)->full_countdown;
  EXPECT_EQ(injury_manager->add_injury(TWISTED_ANKLE, &p, INJURY_REQUEST{}), -1) << "only a treatment replaces it";
  const int32_t leave = injury_manager->add_injury(INJURY_LEAVE, &p, INJURY_REQUEST{});
  ASSERT_GE(leave, 0);
  EXPECT_EQ(injury_manager->slot(leave)->days_out, 14 + left);
  EXPECT_TRUE(injury_manager->on_leave_of_absence(&p));
  BYTE_LIST* history = injury_manager->get_injury_history(&p);
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->count, 1) << "the broken leg went to his history";
  delete history;
  EXPECT_EQ(injury_manager->add_injury(90, &p, INJURY_REQUEST{}), -1) << "a bad type";
  test::take_message_boxes();
}

TEST_F(InjuriesTest, KnocksOfTheSameAreaAddUpAndAWorseOneReplacesAnother) {
  STAFF& p = world_.player(2);
  const struct {
    uint8_t area, severity;
    int kept_area, kept_severity;
  } knocks[] = {{AREA_KNEE, 40, AREA_KNEE, 40}, {AREA_KNEE, 30, AREA_KNEE, 70}, {AREA_HEAD, 50, AREA_KNEE, 70},
                {AREA_HEAD, 80, AREA_HEAD, 80}, {AREA_HEAD, 60, AREA_HEAD, 100}};
  for (const auto& k : knocks) {
    uint8_t area = k.area, severity = k.severity;
    injury_manager->add_knock(&p, &area, &severity);
    EXPECT_EQ(area, k.kept_area);
    EXPECT_EQ(severity, k.kept_severity);
  }
  EXPECT_EQ(injury_manager->knocks().size(), 1u);
  injury_manager->daily_update();
  EXPECT_EQ(injury_manager->get_knock(p.id), nullptr) << "knocks last a day";
}

TEST_F(InjuriesTest, AnOutbreakSpreadsThroughTheSquadForFiveDays) {
  for (int n = 0; n < 20; ++n) world_.player(n, 2);
  while (injury_manager->outbreaks().empty()) injury_manager->add_outbreak(current_date, INJURY_FLU, 2, nullptr);
  injury_manager->add_outbreak(current_date, INJURY_SERIOUS_VIRAL_INFECTION, 2, nullptr);
  EXPECT_EQ(injury_manager->outbreaks().size(), 1u) << "a serious infection never spreads";
  int ill = 0;
  for (int day = 0; day < 8; ++day) {
    injury_manager->spread_outbreaks();
    current_date = current_date.add_days(1);
  }
  for (int n = 0; n < 20; ++n) ill += record(db_staff[n]).last_type == INJURY_FLU ? 1 : 0;
  EXPECT_GT(ill, 0);
  EXPECT_TRUE(injury_manager->outbreaks().empty()) << "dropped after five days";
}

TEST_F(InjuriesTest, ATripToAFarNationMayBringFoodPoisoningAndNothingElse) {
  constexpr int OTHER_EVENT = 1, TRAVEL_EVENT = 3;
  NATION* place = &db_nations[1];
  for (int i = 0; i < 100; ++i) fixture_services.injury_club_event(current_date, OTHER_EVENT, 2, place);
  EXPECT_TRUE(injury_manager->outbreaks().empty()) << "only travel makes anyone ill";
  for (int i = 0; i < 100; ++i) fixture_services.injury_club_event(current_date, TRAVEL_EVENT, 2, place);
  ASSERT_FALSE(injury_manager->outbreaks().empty());
  for (const OUTBREAK& o : injury_manager->outbreaks()) {
    const int type = o.type, place_id = o.place_id;  // copies of packed fields
    EXPECT_EQ(type, INJURY_FOOD_POISONING);
    EXPECT_EQ(place_id, place->id);
  }
}

TEST_F(InjuriesTest, TrainingDrawsEndOnATinyWorld) {
  current_date = DATE::from_day_month_year(3, 9, 2001);  // a Wednesday
  injury_manager->training_injuries();  // nobody plays: no draw ever counts
  for (int n = 0; n < 5; ++n) world_.player(n);
  for (int day = 0; day < 5; ++day) injury_manager->training_injuries();
  SUCCEED();
}

TEST_F(InjuriesTest, NamesNeedRoomAndComeWithOrWithoutTheirArticle) {
  char text[40];
  injury_name_text(BROKEN_LEG, text, 30, 1);
  EXPECT_STREQ(text, "a broken leg");
  injury_name_text(INJURY_FLU, text, 30, 1);
  EXPECT_STREQ(text, "flu");
  injury_name_text(BROKEN_LEG, text, 30, 0);
  EXPECT_STREQ(text, "broken leg");
  std::strcpy(text, "untouched");
  injury_name_text(BROKEN_LEG, text, 29, 1);
  EXPECT_STREQ(text, "untouched");
  EXPECT_EQ(body_area_text(AREA_KNEE, text, 20), 0);
  EXPECT_STREQ(text, "knee injury");
  std::strcpy(text, "untouched");
  body_area_text(AREA_KNEE, text, 19);
  EXPECT_STREQ(text, "untouched");
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

TEST_F(InjuriesTest, TheSavedEntryAndHistoryComeBackAsTheyWere) {
  for (int n = 0; n < 10; ++n) world_.player(n);
  injury_manager->add_injury(BROKEN_LEG, &db_staff[1], INJURY_REQUEST{});
  injury_manager->end_injury(&db_staff[1], false);
  injury_manager->add_injury(TWISTED_ANKLE, &db_staff[2], INJURY_REQUEST{});
  uint8_t area = AREA_KNEE, severity = 60;
  injury_manager->add_knock(&db_staff[3], &area, &severity);
  while (injury_manager->outbreaks().empty()) injury_manager->add_outbreak(current_date, INJURY_COLD, 0, nullptr);
  const std::string first = world_.working_.file("first.sav"), second = world_.working_.file("second.sav");
  ASSERT_TRUE(injury_manager->save_to_disk(first.c_str()));
  INJURY_MANAGER loaded(first.c_str());
  ASSERT_TRUE(loaded.ready());
  ASSERT_TRUE(loaded.save_to_disk(second.c_str()));
  EXPECT_TRUE(test::archive_entry_bytes(first, "injury.dat") == test::archive_entry_bytes(second, "injury.dat"));
  BYTE_LIST* history = loaded.get_injury_history(&db_staff[1]);
  ASSERT_NE(history, nullptr);
  ASSERT_EQ(history->count, 1);
  EXPECT_EQ(reinterpret_cast<const INJURY_RECORD*>(history->head->data)->type, BROKEN_LEG);
  delete history;
  EXPECT_TRUE(test::take_message_boxes().empty());
}

// A new injury takes the lowest free slot: one that an ended injury (or a treatment in its place)
// left before any later one, in a loaded game as in the game that saved it.
TEST_F(InjuriesTest, ANewInjuryTakesTheLowestSlotAnEndedOneLeftFree) {
  for (int n = 1; n <= 8; ++n) world_.player(n);
  for (int n = 1; n <= 5; ++n) ASSERT_EQ(injury_manager->add_injury(TWISTED_ANKLE, &db_staff[n], INJURY_REQUEST{}), n - 1);
  injury_manager->end_injury(&db_staff[4], false);
  injury_manager->end_injury(&db_staff[2], false);
  EXPECT_EQ(injury_manager->add_injury(BROKEN_LEG, &db_staff[6], INJURY_REQUEST{}), 1);
  EXPECT_EQ(injury_manager->add_injury(INJURY_LEAVE, &db_staff[1], INJURY_REQUEST{}), 0) << "the slot it replaces";
  EXPECT_EQ(injury_manager->add_injury(BROKEN_LEG, &db_staff[7], INJURY_REQUEST{}), 3);
  injury_manager->end_injury(&db_staff[3], false);
  const std::string saved = world_.working_.file("slots.sav");
  ASSERT_TRUE(injury_manager->save_to_disk(saved.c_str()));
  INJURY_MANAGER loaded(saved.c_str());
  ASSERT_TRUE(loaded.ready());
  EXPECT_EQ(loaded.add_injury(TWISTED_ANKLE, &db_staff[8], INJURY_REQUEST{}), 2);
  EXPECT_EQ(loaded.add_injury(TWISTED_ANKLE, &db_staff[2], INJURY_REQUEST{}), 5);
  test::take_message_boxes();
}

// A history chain must lie in the working file the game brought: cut the file and the entry that
// points into it is refused.
TEST_F(InjuriesTest, AHistoryChainBeyondItsWorkingFileIsRefused) {
  world_.player(1);
  injury_manager->add_injury(BROKEN_LEG, &db_staff[1], INJURY_REQUEST{});
  injury_manager->end_injury(&db_staff[1], false);
  const std::string saved = world_.working_.file("saved.sav");
  ASSERT_TRUE(injury_manager->save_to_disk(saved.c_str()));
  const std::string bytes = test::archive_entry_bytes(saved, "injury.dat");
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  INJURY_MANAGER probe(nullptr);
  EXPECT_TRUE(probe.read_entry(data, bytes.size()));
  const std::string history = injury_manager->history()->path();
  const std::string whole = test::read_file(history);
  ASSERT_FALSE(whole.empty());
  test::write_file(history, whole.substr(0, whole.size() - 1));
  EXPECT_FALSE(probe.read_entry(data, bytes.size()));
  std::remove(history.c_str());
  EXPECT_FALSE(probe.read_entry(data, bytes.size()));
  test::take_message_boxes();
}

TEST_F(InjuriesTest, ADamagedEntryIsRefusedWhole) {
  world_.player(2);
  const std::string saved = world_.working_.file("saved.sav");
  ASSERT_TRUE(injury_manager->save_to_disk(saved.c_str()));
  const std::string bytes = test::archive_entry_bytes(saved, "injury.dat");
  INJURY_MANAGER probe(nullptr);
  EXPECT_TRUE(probe.read_entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_FALSE(probe.read_entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size() - 1));
  std::string bad = bytes;
  bad[2 * sizeof(FITNESS_RECORD) + 8] = 20;  // person 2's fitness beyond 10000
  bad[2 * sizeof(FITNESS_RECORD) + 9] = 100;
  EXPECT_FALSE(probe.read_entry(reinterpret_cast<const uint8_t*>(bad.data()), bad.size()));
  std::string linked = bytes;
  linked[2 * sizeof(FITNESS_RECORD) + 14] = 7;  // a current injury beyond the slots is forgotten
  ASSERT_TRUE(probe.read_entry(reinterpret_cast<const uint8_t*>(linked.data()), linked.size()));
  EXPECT_EQ(probe.record(2)->current_injury, -1);
  test::take_message_boxes();
}

}  // namespace
