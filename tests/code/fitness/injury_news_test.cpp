// The injury news: who hears of a new injury, the light-training notices of the human managers'
// players, the words of a return to training (news type 2001) and the match line of an entry of
// the injury history.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/fitness/injury_manager.h"
#include "code/fitness/injury_texts.h"
#include "code/fitness/injury_types.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "tests/code/fitness/fitness_world.h"
#include "tests/support/test_env.h"

namespace {

constexpr int32_t NEWS_INJURY = 2000;
constexpr int32_t NEWS_RETURN = 2001;
constexpr int TWISTED_ANKLE = 5;
constexpr int BROKEN_LEG = 21;
constexpr int BROKEN_RIBS = 43;

// Human managers 0 and 1 run clubs 0 and 1; club 2 is a computer club. The player (Alan Hartley)
// is made by each test.
class InjuryNewsTest : public ::testing::Test {
 protected:
  InjuryNewsTest() {
    news_store = &news_;
    news_clear_text_builders();
    injury_register_news_texts();
    for (int h = 0; h < 2; ++h) {
      STAFF& manager = world_.world_.human_manager(h);
      manager.record_state = 1;
      manager.club = &world_.club(h);
      world_.club(h).manager = &manager;
    }
    for (int c = 0; c < 3; ++c) {
      std::snprintf(world_.club(c).name, sizeof world_.club(c).name, "Club %d", c);
      std::snprintf(world_.club(c).short_name, sizeof world_.club(c).short_name, "Club %d", c);
    }
  }
  ~InjuryNewsTest() override {
    news_clear_text_builders();
    news_store = nullptr;
    test::take_message_boxes();
  }

  STAFF& player(int club) {
    STAFF& p = world_.player(3, club);
    world_.world_.set_names(p, "Alan", "Hartley", "");
    return p;
  }
  // The items of one type that human manager h holds.
  std::vector<NEWS_ITEM> items_of(int h, int32_t type) {
    std::vector<NEWS_ITEM> all, found;
    news_.list_items(&world_.world_.human_manager(h), NEWS_ALL, all);
    for (const NEWS_ITEM& item : all)
      if (item.type_id == type) found.push_back(item);
    return found;
  }
  std::string text_of(const NEWS_ITEM& item, int full) {
    COMP_TEXT text;
    EXPECT_EQ(news_text(&item, &world_.world_.human_manager(0), &text, full, 0), 1);
    return text.text() ? text.text() : "";
  }

  test::FitnessWorld world_;
  NEWS news_;
};

INJURY_RECORD injury_out_for(int days) {
  INJURY_RECORD injury{};
  injury.type = BROKEN_LEG;
  injury.match.goals_for = -1;
  injury.date = current_date;
  injury.days_out = injury.days_light = static_cast<int16_t>(days);
  return injury;
}

TEST_F(InjuryNewsTest, ALongInjuryOfAStarIsNewsForEveryManagerAndAnyOtherOnlyForHisClubs) {
  struct Case {
    int club;
    int days;
    int reputation;
    size_t heard_by_0, heard_by_1;
  } const cases[] = {
      {2, 101, 8001, 1, 1},  // a star out for long: every active manager
      {2, 101, 8000, 0, 0},  // not quite a star: the clubs interested in him (none human)
      {2, 100, 8001, 0, 0},  // not long: only a human club of his hears
      {0, 100, 3000, 1, 0},  // his human club
      {0, 101, 3000, 1, 0},
  };
  for (const Case& c : cases) {
    STAFF& p = player(c.club);
    p.player->world_reputation = static_cast<int16_t>(c.reputation);
    const size_t before_0 = items_of(0, NEWS_INJURY).size(), before_1 = items_of(1, NEWS_INJURY).size();
    injury_manager->post_injury_news(&p, injury_out_for(c.days), -1);
    EXPECT_EQ(items_of(0, NEWS_INJURY).size() - before_0, c.heard_by_0) << c.days << " days, " << c.reputation;
    EXPECT_EQ(items_of(1, NEWS_INJURY).size() - before_1, c.heard_by_1) << c.days << " days, " << c.reputation;
  }
}

TEST_F(InjuryNewsTest, ALightTrainingNoticeComesOnceAndOnlyAfterMoreThanFiveDaysOut) {
  struct Case {
    int type;
    size_t notices;
  } const cases[] = {{BROKEN_LEG, 1}, {INJURY_COLD, 0}};
  for (const Case& c : cases) {
    STAFF& p = player(0);
    const DATE start = current_date;
    ASSERT_GE(injury_manager->add_injury(c.type, &p, INJURY_REQUEST{}), 0);
    const INJURY_RECORD injury = *injury_manager->get_current_injury(&p);
    EXPECT_EQ(injury.days_light > 5, c.notices == 1) << "the type's light training starts " << injury.days_light;
    const size_t before = items_of(0, NEWS_RETURN).size();
    current_date = injury.date.add_days(injury.days_light);
    injury_manager->daily_notices();
    injury_manager->daily_notices();
    const std::vector<NEWS_ITEM> items = items_of(0, NEWS_RETURN);
    ASSERT_EQ(items.size() - before, c.notices) << c.type;
    if (c.notices) {
      EXPECT_EQ(+items[0].parameters[0], 0) << "light training";
      EXPECT_EQ(+items[0].parameters[8], injury.days_out - injury.days_light);
    }
    current_date = start;
    injury_manager->reset_player(p.id);
  }
}

NEWS_ITEM return_item(const STAFF& p, int stage, int type, int outcome = -1, int mood = 0, int days = 0) {
  NEWS_ITEM item(NEWS_RETURN);
  const int32_t values[] = {stage, type, p.id, p.first_name->id, p.second_name->id, -1, p.birth_date.day,
                            p.birth_date.year, days, outcome, mood};
  for (int k = 0; k < 11; ++k) item.set_parameter(static_cast<int8_t>(k), values[k]);
  return item;
}

TEST_F(InjuryNewsTest, AReturnToTrainingIsToldByItsStageAndWhatKeptHimOut) {
  const STAFF& p = player(0);
  struct Case {
    int stage, type, outcome, mood;
    const char* body;
  } const cases[] = {
      {1, INJURY_COLD, -1, 0, "Alan Hartley has begun full training following his cold."},
      {1, INJURY_FOOD_POISONING, -1, 0, "Alan Hartley has begun full training following his case of food poisoning."},
      {1, INJURY_SERIOUS_VIRAL_INFECTION, -1, 0,
       "Alan Hartley has begun full training following his case of food poisoning."},
      {1, TWISTED_ANKLE, -1, 0, "Alan Hartley has begun full training following his foot injury."},
      {1, BROKEN_RIBS, -1, 0, "Alan Hartley has begun full training following his broken ribs."},
      {1, INJURY_SURGERY, 2, 0, "Alan Hartley has completed his physiotherapy and is now back in full training."},
      {1, INJURY_PHYSIOTHERAPY, 1, 0,
       "Alan Hartley has resumed training following on from the completion of his initial physiotherapy course.\n\n"
       "The specialist who treated him has high hopes that Hartley is now fully recovered from his injury."},
      {1, INJURY_LEAVE, 0, 1, "Alan Hartley has returned from his holiday and will resume training immediately."},
      {0, INJURY_SURGERY, -1, 0,
       "Alan Hartley has started physiotherapy after the successful completion of his surgery.\n\nIt is still too "
       "early to tell if this surgery was a complete success."},
  };
  for (const Case& c : cases) EXPECT_EQ(text_of(return_item(p, c.stage, c.type, c.outcome, c.mood), 1), c.body);
  const std::string faith = text_of(return_item(p, 1, INJURY_FAITH_HEALING, 0, -1), 1);
  EXPECT_NE(faith.find("less than impressed"), std::string::npos) << faith;

  const std::string light = text_of(return_item(p, 0, INJURY_SERIOUS_VIRAL_INFECTION, -1, 0, 30), 1);
  EXPECT_EQ(light.rfind("Alan Hartley has resumed light training following his case of food poisoning. \n\nHe is "
                        "expected to be back in full training in ",
                        0),
            0u)
      << light;
  EXPECT_EQ(text_of(return_item(p, 1, TWISTED_ANKLE), 0), "Hartley resumes full training");
  EXPECT_EQ(text_of(return_item(p, 0, TWISTED_ANKLE), 0), "Hartley resumes light training");
}

TEST_F(InjuryNewsTest, AHistoryEntryNamesTheMatchWithTheLargerScoreFirst) {
  struct Case {
    int goals_for, goals_against;
    const char* words;
  } const cases[] = {
      {2, 3, "3-2 defeat against"},
      {1, 1, "1-1 draw with"},
      {3, 1, "3-1 win over"},
  };
  for (const Case& c : cases) {
    INJURY_RECORD entry = injury_out_for(20);
    entry.match.club_id = 0;
    entry.match.opponent_id = 1;
    entry.match.goals_for = static_cast<int8_t>(c.goals_for);
    entry.match.goals_against = static_cast<int8_t>(c.goals_against);
    COMP_TEXT text;
    injury_history_match_text(entry, text);
    const std::string line = text.text() ? text.text() : "";
    EXPECT_EQ(line.rfind("  Injured in Club 0", 0), 0u) << line;
    EXPECT_NE(line.find(c.words), std::string::npos) << line;
    EXPECT_NE(line.find("Club 1"), std::string::npos) << line;
  }
}

}  // namespace
