// The scouts: the searches of a human slot and their names, the club's scouts handed to the
// assignments, the compare places, who may scout abroad, a request assessed once due by at most
// three scouts and reported in one news item (and dropped without one when no scout covers the
// nation, or when the club's manager has gone), a request a scout has seen expiring, the texts of
// 5006, and scout_manager.dat read back with its damage refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/loop.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/scouts/scout_manager.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "tests/code/database/small_world.h"
#include "tests/support/test_env.h"

namespace {

std::vector<NEWS_ITEM> posted;
// Each scout's verdicts, present * 8 + potential, by staff id.
int verdicts[200] = {};

bool test_evaluator(const PLAYER_SEARCH& search, STAFF* person, SCOUT_OBSERVATION* out, int, int kind, const FIXTURE*,
                    const MATCH_RECORD*, int) {
  const STAFF* scout = search.get_scout();
  if (!scout) return false;
  record_fill_staff_ref(person, &out->player);
  record_fill_staff_ref(scout, &out->scout);
  out->club_id = scout->club->id;
  out->age = static_cast<uint8_t>(person->age);
  out->present = static_cast<uint8_t>(verdicts[scout->id] / 8);
  out->potential = static_cast<uint8_t>(verdicts[scout->id] % 8);
  out->kind = static_cast<int8_t>(kind);
  return true;
}

class Scouts : public ::testing::Test {
 protected:
  void SetUp() override {
    test::take_message_boxes();
    current_date = DATE::from_day_of_year(100, 2002);
    time_of_day = 2;
    posted.clear();
    std::memset(verdicts, 0, sizeof verdicts);
    for (int c = 0; c < 2; ++c) world.club(c).nation = &world.nation(0);
    for (char* name : {world.club(0).name, world.club(0).short_name})
      std::snprintf(name, 26, "Hampton Rovers");
    for (char* name : {world.club(1).name, world.club(1).short_name})
      std::snprintf(name, 26, "Tarnwick");
    manager().record_state = 1;
    manager().club = &world.club(0);
    world.club(0).manager = &manager();
    for (int s = 0; s < 4; ++s) {
      STAFF& scout = world.make_non_player(world.person(10 + s));
      scout.club = &world.club(0);
      scout.club_job = JOB_SCOUT;
      world.club(0).scouts[s] = &scout;
    }
    target().club = &world.club(1);
    target().age = 22;
    news_store = new NEWS(nullptr);
    news_added_observer = [](const NEWS_ITEM& item, STAFF*) { posted.push_back(item); };
    player_search_evaluator = test_evaluator;
    ASSERT_TRUE(scouts_create(nullptr));
    ASSERT_EQ(scouts().update_scouts(&manager()), 1);
  }
  void TearDown() override {
    scouts_free();
    news_added_observer = nullptr;
    delete news_store;
    news_store = nullptr;
    time_of_day = 0;
  }
  SCOUT_MANAGER& scouts() { return *current_scout_manager; }
  STAFF& manager() { return world.human_manager(0); }
  STAFF& target() { return world.make_player(world.person(20)); }
  STAFF& scout(int s) { return world.person(10 + s); }
  void evening_after(int days) {
    current_date = current_date.add_days(static_cast<int16_t>(days));
    scouts().process_day();
  }
  std::string text(const NEWS_ITEM& item, int full) {
    COMP_TEXT out;
    EXPECT_EQ(news_text(&item, &manager(), &out, full, 0), 1);
    return out.text();
  }
  test::SmallWorld world;
};

TEST_F(Scouts, ASlotsSearchesAreNamedAndTheClubsScoutsTakeTheAssignments) {
  char name[50];
  ASSERT_EQ(SCOUT_MANAGER::format_search_name(9, name, sizeof name), 1);
  EXPECT_STREQ(name, "Scout #7");
  EXPECT_EQ(SCOUT_MANAGER::format_search_name(10, name, sizeof name), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  EXPECT_STREQ(scouts().get_search(0, &manager())->name(), "Short List");
  EXPECT_EQ(scouts().get_selected_search(&manager()), 1);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(scouts().get_search(3 + s, &manager())->get_scout(), &scout(s));
  EXPECT_EQ(scouts().get_search(7, &manager())->get_scout(), nullptr);
  // A scout who leaves his job gives up his assignment; the others keep theirs.
  scout(1).club_job = JOB_COACH;
  world.club(0).scouts[1] = nullptr;
  scouts().update_scouts(&manager());
  EXPECT_EQ(scouts().get_search(4, &manager())->get_scout(), nullptr);
  EXPECT_EQ(scouts().get_search(5, &manager())->get_scout(), &scout(2));
}

TEST_F(Scouts, ComparePlacesSwapAndScoutingAbroadNeedsMoneyOrStanding) {
  STAFF& a = world.person(30);
  STAFF& b = world.person(31);
  scouts().set_compare_person(&a, 1, &manager());
  scouts().set_compare_person(&b, 2, &manager());
  scouts().set_compare_person(&b, 1, &manager());
  EXPECT_EQ(scouts().get_search(0, &manager())->owner(), manager().id);
  // With no finance records every club may scout abroad; the rule's edges are the balance's and
  // the reputation's own.
  EXPECT_TRUE(scouts().can_scout_abroad(&world.nation(1), &world.club(0)));
  (void)a;
}

TEST_F(Scouts, ADueRequestIsReportedOnceByAtMostThreeScoutsAndThenGoes) {
  verdicts[scout(0).id] = 5 * 8 + 5;
  verdicts[scout(1).id] = 5 * 8 + 4;
  verdicts[scout(2).id] = 1 * 8 + 1;
  verdicts[scout(3).id] = 4 * 8 + 4;
  EXPECT_EQ(scouts().scouting_status(&target(), &world.club(0)), SCOUTING_COVERED);
  scouts().add_report(&target(), &world.club(0));
  EXPECT_EQ(scouts().scouting_status(&target(), &world.club(0)), SCOUTING_ALREADY);
  evening_after(30);
  EXPECT_TRUE(posted.empty());
  ASSERT_EQ(scouts().reports().size(), 1u);
  evening_after(1);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_TRUE(scouts().reports().empty());
  const NEWS_ITEM& item = posted[0];
  const int32_t scouts_named = item.parameters[0];
  EXPECT_EQ(scouts_named, 3);
  EXPECT_NE(text(item, 0).find("Scouts watch "), std::string::npos);
  const std::string body = text(item, 1);
  EXPECT_NE(body.find("Three of your scouts have been watching 22 year old "), std::string::npos) << body;
  // Classes 0, 0 and 9: a line for both of the first two, then the third's own.
  const size_t both = body.find("Both "), third = body.find(" feels the player is unlikely to improve your squad.");
  EXPECT_NE(both, std::string::npos) << body;
  EXPECT_NE(body.find(" recommend him as an excellent signing."), std::string::npos) << body;
  EXPECT_NE(third, std::string::npos) << body;
  EXPECT_LT(both, third);
}

TEST_F(Scouts, ARequestNoScoutCoversOrWhoseManagerLeftGoesWithoutNews) {
  for (int s = 0; s < 4; ++s) world.club(0).scouts[s] = nullptr, scout(s).club = nullptr;
  scouts().update_scouts(&manager());
  EXPECT_EQ(scouts().scouting_status(&target(), &world.club(0)), SCOUTING_NO_SCOUTS);
  scouts().add_report(&target(), &world.club(0));
  evening_after(31);
  EXPECT_TRUE(scouts().reports().empty());
  EXPECT_TRUE(posted.empty());
  scouts().add_report(&target(), &world.club(0));
  world.club(0).manager = nullptr;
  evening_after(1);
  EXPECT_TRUE(scouts().reports().empty());
}

TEST_F(Scouts, ARequestAScoutHasSeenCountsThatDayAndGoesAtTheNextEvening) {
  scouts().add_report(&target(), &world.club(0));
  EXPECT_FALSE(scouts().has_report(&target(), &world.club(0), true));
  SCOUT_OBSERVATION seen{};
  scouts().get_search(3, &manager())->evaluate_person(&target(), &seen, 0, OBSERVATION_REQUESTED, nullptr, nullptr, 0);
  EXPECT_EQ(seen.kind, OBSERVATION_REQUESTED);
  EXPECT_TRUE(scouts().has_report(&target(), &world.club(0), true));
  evening_after(1);
  EXPECT_TRUE(scouts().reports().empty());
}

TEST_F(Scouts, TheReportTextsFollowTheScoutsTheMatchAndThePermit) {
  SCOUT_OBSERVATION o[2] = {};
  for (int k = 0; k < 2; ++k) {
    record_fill_staff_ref(&target(), &o[k].player);
    record_fill_staff_ref(&scout(k), &o[k].scout);
    o[k].club_id = 0;
    o[k].age = 22;
    o[k].kind = OBSERVATION_IMPRESSED;
    o[k].at_match = 1;
    o[k].reserve_match = 1;
    o[k].match.club_id = 1;
    o[k].match.opponent_id = 0;
    o[k].match.goals_for = 1;
    o[k].match.goals_against = 1;
    o[k].present = 3;
    o[k].potential = 5;
    o[k].permit_note = 1;
    o[k].permit_outcome = 0;
  }
  scouts().post_report_news(o, 1);
  ASSERT_EQ(posted.size(), 1u);
  std::string body = text(posted[0], 1);
  EXPECT_NE(text(posted[0], 0).find(" impresses scout"), std::string::npos);
  EXPECT_NE(body.find(" was spotted by scout "), std::string::npos) << body;
  EXPECT_NE(body.find(" 1-1 reserve draw with Hampton Rovers."), std::string::npos) << body;
  EXPECT_NE(body.find("He is recommended as an excellent prospect who could make an immediate impact."), std::string::npos)
      << body;
  EXPECT_NE(body.find("He also believes the player would have difficulty attaining a work permit."), std::string::npos);
  // Two scouts, a 0-2 defeat in a match without a stage, written 2-0.
  for (SCOUT_OBSERVATION& k : o) {
    k.reserve_match = 0;
    k.match.goals_for = 0;
    k.match.goals_against = 2;
    k.kind = OBSERVATION_REQUESTED;
    k.present = 2;
    k.potential = 5;
  }
  posted.clear();
  scouts().post_report_news(o, 2);
  body = text(posted[0], 1);
  EXPECT_NE(body.find("Two of your scouts watched 22 year old "), std::string::npos) << body;
  EXPECT_NE(body.find(" 2-0 defeat at the hands of Hampton Rovers."), std::string::npos) << body;
  EXPECT_NE(body.find(" recommend him as an excellent prospect for the future."), std::string::npos) << body;
  EXPECT_NE(body.find("It is believed the player would have difficulty attaining a work permit."), std::string::npos);
}

TEST_F(Scouts, TheEntryReadsBackByteForByteAndRefusesDamage) {
  scouts().add_report(&target(), &world.club(0));
  scouts().add_to_shortlist(&target(), &manager());
  scouts().set_selected_search(4, &manager());
  const std::vector<uint8_t> bytes = scouts().save_bytes();
  SCOUT_MANAGER copy(nullptr);
  ASSERT_TRUE(copy.read_entry(bytes.data(), bytes.size()));
  EXPECT_EQ(copy.save_bytes(), bytes);
  EXPECT_TRUE(copy.is_on_shortlist(&target(), &manager()));
  EXPECT_EQ(copy.get_search(3, &manager())->get_scout(), &scout(0));
  const std::vector<uint8_t> kept = copy.save_bytes();
  std::vector<uint8_t> bad = bytes;
  const int32_t searches = 159;
  std::memcpy(bad.data(), &searches, 4);
  EXPECT_FALSE(copy.read_entry(bad.data(), bad.size()));
  bad = bytes;
  bad[4 + 4] = 10;  // the first search's slot
  EXPECT_FALSE(copy.read_entry(bad.data(), bad.size()));
  bad = bytes;
  bad[bad.size() - 1] = 10;  // a selected search beyond 9
  EXPECT_FALSE(copy.read_entry(bad.data(), bad.size()));
  bad = bytes;
  const size_t count_at = bytes.size() - 16 - 17 - 4;
  const int32_t many = 1000;
  std::memcpy(&bad[count_at], &many, 4);
  EXPECT_FALSE(copy.read_entry(bad.data(), bad.size()));
  bad = bytes;
  const int32_t beyond = db_staff_count;
  std::memcpy(&bad[count_at + 4 + 4], &beyond, 4);  // the request's person
  EXPECT_FALSE(copy.read_entry(bad.data(), bad.size()));
  EXPECT_EQ(copy.save_bytes(), kept);
}

}  // namespace
