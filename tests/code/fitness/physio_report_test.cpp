// The physio's report: a new signing at his own club is not known well enough, a player of
// another club is judged with the skill cut, a middling proneness gets no view, only physios of
// some staff ids advise a faith healer, a suspicion marks the treatment option; the texts of 5010.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/staff_runtime.h"
#include "code/fitness/injury_manager.h"
#include "code/fitness/physio_report.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "tests/code/fitness/fitness_world.h"

namespace {

std::vector<NEWS_ITEM> posted;

class PhysioReport : public ::testing::Test {
 protected:
  void SetUp() override {
    posted.clear();
    news_store = new NEWS(nullptr);
    news_added_observer = [](const NEWS_ITEM& item, STAFF*) { posted.push_back(item); };
    STAFF& m = world_.world_.human_manager(0);
    m.record_state = 1;
    m.club = &world_.club(0);
    world_.club(0).manager = &m;
    physio_register_texts();
  }
  void TearDown() override {
    news_added_observer = nullptr;
    delete news_store;
    news_store = nullptr;
  }
  // Staff id n a physio of club 0 with the Physiotherapy given.
  STAFF& physio(int n, int skill) {
    STAFF& p = world_.world_.make_non_player(world_.world_.person(n));
    p.club = &world_.club(0);
    p.club_job = JOB_PHYSIO;
    p.non_player->physiotherapy = static_cast<int8_t>(skill);
    p.non_player->current_ability = 100;
    world_.club(0).physios[0] = &p;
    return p;
  }
  STAFF& player(int n, int club, int joined_days_ago) {
    STAFF& p = world_.player(n, club);
    p.club_joined = current_date.subtract_days(static_cast<int16_t>(joined_days_ago));
    return p;
  }
  void recurring(const STAFF& p, int type, int count) {
    FITNESS_RECORD* r = injury_manager->record(p.id);
    r->recurring_type = static_cast<uint8_t>(type);
    r->recurring_count = static_cast<int8_t>(count);
  }
  std::string text(const NEWS_ITEM& item, int full) {
    COMP_TEXT out;
    EXPECT_EQ(news_text(&item, &world_.world_.human_manager(0), &out, full, 0), 1);
    return out.text();
  }
  test::FitnessWorld world_;
};

TEST_F(PhysioReport, WhatThePhysioKnowsDecidesHisVerdict) {
  STAFF& doc = physio(3, 20);
  struct CASE {
    const char* what;
    int club, joined, proneness;
    uint16_t set, clear;
  };
  const CASE cases[] = {
      {"a new signing", 0, 2, 10, PHYSIO_NOT_KNOWN_LONG | PHYSIO_NO_VIEW, PHYSIO_OTHER_CLUB},
      {"a player of another club", 1, 900, 10, PHYSIO_OTHER_CLUB | PHYSIO_NO_VIEW, PHYSIO_NOT_KNOWN_LONG},
      {"a long-serving player of proneness 10", 0, 900, 10, PHYSIO_NO_VIEW, PHYSIO_PRONE | PHYSIO_RARELY_INJURED},
      {"a long-serving player of proneness 1", 0, 900, 1, PHYSIO_RARELY_INJURED, PHYSIO_NO_VIEW},
      {"proneness 1 at another club", 1, 900, 1, PHYSIO_NO_VIEW, PHYSIO_RARELY_INJURED},
  };
  for (const CASE& c : cases) {
    STAFF& p = player(12, c.club, c.joined);
    p.player->injury_proneness = static_cast<uint8_t>(c.proneness);
    uint16_t flags = 0;
    int suspected = 0;
    physio_assess_player(&doc, &p, &flags, &suspected);
    EXPECT_EQ(flags & c.set, c.set) << c.what;
    EXPECT_EQ(flags & c.clear, 0) << c.what;
    EXPECT_EQ(suspected, -1) << c.what;
  }
}

TEST_F(PhysioReport, ASuspectedRecurringInjuryMarksTheTreatmentOptionAndOnlySomePhysiosAdviseAFaithHealer) {
  for (const int id : {0, 1}) {  // 0 is a multiple of 146, 1 is not
    STAFF& doc = physio(id, 20);
    STAFF& p = player(12, 0, 900);
    p.player->injury_proneness = 16;
    p.player->world_reputation = 5000;
    recurring(p, 23, 2);
    db_staff_runtime[p.id].flags = 0;
    uint16_t flags = 0;
    int suspected = -1;
    physio_assess_player(&doc, &p, &flags, &suspected);
    EXPECT_EQ(suspected, 23);
    EXPECT_TRUE(flags & PHYSIO_SUSPECTS_RECURRING);
    EXPECT_TRUE(flags & PHYSIO_ADVISES_TREATMENT);
    EXPECT_EQ((flags & PHYSIO_FAITH_HEALER) != 0, id == 0) << id;
    EXPECT_EQ(db_staff_runtime[p.id].flags & 0x01, 0x01);
    posted.clear();
    physio_write_report(&doc, &p);
    ASSERT_EQ(posted.size(), 1u);
    const std::string body = text(posted[0], 1);
    EXPECT_NE(body.find(id == 0 ? "The physio recommends letting a faith healer look at this injury."
                                : "The physio recommends letting a specialist examine this injury"),
              std::string::npos)
        << body;
  }
}

TEST_F(PhysioReport, TheTextsFollowTheAssessment) {
  STAFF& doc = physio(3, 20);
  STAFF& p = player(12, 0, 2);
  physio_write_report(&doc, &p);
  ASSERT_EQ(posted.size(), 1u);
  std::string body = text(posted[0], 1);
  EXPECT_NE(body.find(" indicates that he has not had enough contact with "), std::string::npos) << body;
  // The headline's form by the two ids: (12 + 3) mod 3 = 0.
  EXPECT_NE(text(posted[0], 0).find("Physio "), std::string::npos);
  EXPECT_NE(text(posted[0], 0).find(" reports on "), std::string::npos);
  NEWS_ITEM item = posted[0];
  item.parameters[8] = PHYSIO_NO_VIEW;
  EXPECT_NE(text(item, 1).find(" has indicated in his report that he has no concerns over "), std::string::npos);
  item.parameters[8] = PHYSIO_PRONE | PHYSIO_LOOKS_AFTER_FITNESS;
  EXPECT_NE(text(item, 1).find(" to be a fine athlete who is unfortunately rather prone to injuries."), std::string::npos);
  item.parameters[8] = 0;
  item.parameters[13] = 0x20;
  EXPECT_NE(text(item, 1).find("has a very lax approach to his health and diet."), std::string::npos);
  item.parameters[4] = 13;  // (13 + 3) mod 3 = 1
  EXPECT_NE(text(item, 0).find(" medical report"), std::string::npos);
}

}  // namespace
