// The competition records in words: category and block names, which categories a competition
// shows, the records screens' lines with their links, and the news of a broken record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/comp/comp_news.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/database/record_utils.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "tests/code/comp/comp_world.h"
#include "tests/code/news/news_world.h"
#include "tests/support/test_env.h"

namespace {

using test::NewsWorld;

// The news world's first league (clubs 0 and 4, so a club division) with its statistics store;
// staff record 1 ("First1 Second1", born on day 10 of 1980) plays.
class RecordTextTest : public ::testing::Test {
 protected:
  RecordTextTest() : env_("KZ3_TEMP", temp_.path().c_str()), league_(&db_club_comps[0], COMP_KIND_LEAGUE) {
    // Which categories show goes by the named competitions: none is named here, whatever an
    // earlier test named.
    named_indexes_reset();
    comp_table_create(db_comp_count);
    league_.clubs = {&db_clubs[0], &db_clubs[4]};
    league_.season = 2001;
    comp_table_enter(&league_);
    league_.stats = new COMP_STATS(&league_);
    stats_ = league_.stats;
    db_staff[1].player = &player_;
    db_staff[1].birth_date = DATE::from_day_of_year(10, 1980);
    current_date = DATE::from_day_of_year(100, 2002);
    news_store = &news_;
    comp_news_register_texts();
    test::take_message_boxes();
  }
  ~RecordTextTest() override {
    news_store = nullptr;
    comp_table_free();
    test::take_message_boxes();
  }

  std::string line(const COMP_RECORDS& block, int category, std::vector<std::string>* links = nullptr) {
    COMP_TEXT text;
    EXPECT_EQ(stats_->record_text(&block, category, &text), 1);
    if (links) {
      links->clear();
      for (const COMP_TEXT_LINK& link : text.links()) links->push_back(link.text + (":" + std::to_string(link.number)));
    }
    return text.text() ? text.text() : "<none>";
  }
  std::string news(int category, std::vector<std::string>* links = nullptr) {
    NEWS_ITEM item(1001);
    EXPECT_EQ(comp_records_pack_news(0, &stats_->all_time, category, &item), 1);
    COMP_TEXT text;
    EXPECT_EQ(news_text(&item, NewsWorld::human(0), &text, 1, 0), 1);
    if (links) {
      links->clear();
      for (const COMP_TEXT_LINK& link : text.links()) links->push_back(link.text + (":" + std::to_string(link.number)));
    }
    return text.text() ? text.text() : "<none>";
  }
  static RESULT_REF result(int32_t club, int32_t opponent, int venue, int goals_for, int goals_against) {
    RESULT_REF r;
    r.date = DATE::from_day_of_year(40, 2002);
    r.comp_id = 0;
    r.round_code = 120;
    r.venue = static_cast<int8_t>(venue);
    r.club_id = club;
    r.opponent_id = opponent;
    r.goals_for = static_cast<int8_t>(goals_for);
    r.goals_against = static_cast<int8_t>(goals_against);
    return r;
  }
  // Player 1's average rating of the season, for club 0 in 12 appearances.
  static void rated(COMP_RECORDS& block, float average) {
    block.average_rating = {average, player_ref(), 12, 0, 0};
  }
  static STAFF_REF player_ref() {
    STAFF_REF ref;
    record_fill_staff_ref(&db_staff[1], &ref);
    return ref;
  }

  NewsWorld world_;
  test::TempFolder temp_;
  test::ScopedEnv env_;
  test::TestComp league_;
  COMP_STATS* stats_ = nullptr;
  PLAYER player_{};
  NEWS news_;
};

TEST_F(RecordTextTest, NamesAndTheCategoriesACompetitionShows) {
  char name[50];
  ASSERT_EQ(COMP_STATS::record_name(1, name, sizeof name), 1);
  EXPECT_STREQ(name, "Most Times Winner");
  ASSERT_EQ(COMP_STATS::record_name(22, name, sizeof name), 1);
  EXPECT_STREQ(name, "Oldest Player");
  ASSERT_EQ(COMP_STATS::block_name(2, name, sizeof name), 1);
  EXPECT_STREQ(name, "Current");
  char small[49];
  EXPECT_EQ(COMP_STATS::record_name(0, name, sizeof name), 0);
  EXPECT_EQ(COMP_STATS::record_name(23, name, sizeof name), 0);
  EXPECT_EQ(COMP_STATS::record_name(1, small, sizeof small), 0);
  EXPECT_EQ(COMP_STATS::block_name(3, name, sizeof name), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 4u);

  EXPECT_EQ(stats_->record_shown(2), 1);  // a club division
  EXPECT_EQ(stats_->record_shown(8), 1);
  league_.scope = COMP_SCOPE_NATIONAL_TEAMS;
  league_.clubs = {&db_clubs[1]};  // no longer its clubs' division
  EXPECT_EQ(stats_->record_shown(2), 0);
  EXPECT_EQ(stats_->record_shown(8), 0);
  EXPECT_EQ(stats_->record_shown(3), 1);
  named_index::FRIENDLY = 0;
  EXPECT_EQ(stats_->record_shown(3), 0);
  named_index::FRIENDLY = -1;
}

TEST_F(RecordTextTest, LinesOfTheBlocks) {
  COMP_RECORDS& all = stats_->all_time;
  all.most_times_winner = {7, 4};
  all.team_goals = {57, 0, 2001};
  all.team_discipline = {40, 3, 4, 0};
  all.average_attendance = {0, 0, 2001};
  all.won_run = {RECORD_RUN_ENTRY{1, DATE::from_day_of_year(5, 2002), DATE::from_day_of_year(5, 2002)}, 0};
  all.lost_run = {RECORD_RUN_ENTRY{3, DATE::from_day_of_year(5, 2002), DATE::from_day_of_year(19, 2002)}, 4};
  rated(all, 7.254f);
  struct CASE {
    int category;
    const char* line;
  } const cases[] = {
      {1, "Club 4 - 7"},
      {3, "57 - Club 0 2001"},
      {5, "Club 4 - 40 yellow cards / 3 red cards"},
      {8, "-"},  // an average below 1
      {9, "-"},
      {11, "1 - Club 0"},  // a run of one game has no dates
      {12, "3 - Club 4 6.1.02 to 20.1.02"},
      {18, "7.25 - First1 Second1 (Club 0) (12 apps)"},
  };
  for (const CASE& c : cases) EXPECT_EQ(line(all, c.category), c.line) << c.category;
  // The season's block: no winner, and its records have no season.
  COMP_RECORDS& season = stats_->season_records;
  season.team_goals = {57, 0, 0};
  EXPECT_EQ(line(season, 1), "-");
  EXPECT_EQ(line(season, 3), "57 - Club 0");
  COMP_TEXT text;
  EXPECT_EQ(stats_->show_record(2, 1, &text), 1);
  EXPECT_STREQ(text.text(), "-");
  EXPECT_EQ(stats_->record_text(&season, 23, &text), 0);
  EXPECT_EQ(stats_->record_text(nullptr, 1, &text), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

TEST_F(RecordTextTest, MatchRecordsNameTheHomeSideFirstAndLinkWhatStillExists) {
  COMP_RECORDS& all = stats_->all_time;
  all.biggest_win = result(1, 0, 2, 4, 1);  // club 1 won away
  std::vector<std::string> links;
  EXPECT_EQ(line(all, 9, &links), "4-1 - Club 0 v Club 1 Qtr Final 10.2.02");
  EXPECT_EQ(links, (std::vector<std::string>{"Club 0:2005", "Club 1:2005", "Qtr Final:2000"}));
  all.biggest_win.round_code = 0;
  EXPECT_EQ(line(all, 9, &links), "4-1 - Club 0 v Club 1 10.2.02");
  EXPECT_EQ(links, (std::vector<std::string>{"Club 0:2005", "Club 1:2005"}));

  all.top_scorer.count = 21;
  all.top_scorer.person = player_ref();
  all.top_scorer.club_id = 0;
  all.top_scorer.season = 0;
  EXPECT_EQ(line(all, 15, &links), "First1 Second1 (Club 0) - 21");
  EXPECT_EQ(links, (std::vector<std::string>{"Club 0:2005", "First1 Second1:2007"}));
  db_staff[1].second_name = &db_second_names[2];  // the record now holds somebody else
  line(all, 15, &links);
  EXPECT_EQ(links, (std::vector<std::string>{"Club 0:2005"}));

  all.youngest.birth_date = DATE::from_day_of_year(10, 1985);
  all.youngest.person = player_ref();
  all.youngest.match = result(0, 4, 1, 1, 0);
  EXPECT_EQ(line(all, 21), "F.Second2 (Club 0) - 17 v Club 4 (H) Qtr Final 10.2.02");
}

TEST_F(RecordTextTest, AnUnbeatenRunStillGoingHasNoEnd) {
  COMP_RECORDS& all = stats_->all_time;
  const DATE start = DATE::from_day_of_year(5, 2002);
  all.unbeaten_run = {RECORD_RUN_ENTRY{6, start, DATE::from_day_of_year(60, 2002)}, 0};
  EXPECT_EQ(line(all, 13), "6 - Club 0 6.1.02 to 2.3.02");
  COMP_CLUB_STATS* club = stats_->add_club_record(&db_clubs[0]);
  club->unbeaten_run = RECORD_RUN_ENTRY{6, start, DATE::from_day_of_year(60, 2002)};
  EXPECT_EQ(line(all, 13), "6 - Club 0 6.1.02 to ?");
  club->unbeaten_run.length = 7;  // the run has grown past the record: the record's own end
  EXPECT_EQ(line(all, 13), "6 - Club 0 6.1.02 to 2.3.02");
}

TEST_F(RecordTextTest, NewsOfBrokenRecords) {
  COMP_RECORDS& all = stats_->all_time;
  all.most_times_winner = {7, 4};
  all.highest_scoring = result(0, 1, 1, 2, 4);  // the home side lost 2-4
  all.unbeaten_run = {RECORD_RUN_ENTRY{6, DATE::from_day_of_year(5, 2002), DATE::from_day_of_year(60, 2002)}, 0};
  all.won_run = {RECORD_RUN_ENTRY{1, DATE::from_day_of_year(5, 2002), DATE::from_day_of_year(5, 2002)}, 0};
  rated(all, 7.25f);
  all.goals_in_match.count = 5;
  all.goals_in_match.person = player_ref();
  all.goals_in_match.match = result(0, 4, 2, 5, 0);
  std::vector<std::string> links;
  struct CASE {
    int category;
    const char* text;
  } const cases[] = {
      // (English possessives come from the language's grammar rules; none are loaded here.)
      {1, "Club 4 7 titles is a new record."},
      {10, "Club 1 4-2 win against Club 0 in the Quarter Final is a new record high scoring game."},
      {11, ""},  // a run of one game is no news
      {13, "Club 0 6 games unbeaten from Sunday 6th January is a new record."},
      {16, "The 5 goals scored by First1 Second1 for Club 0 away at Club 4 in the Quarter Final is a new record."},
      {18, "The average rating of 7.25 by Club 0 First1 Second1 from 12 appearances is a new record."},
  };
  for (const CASE& c : cases) EXPECT_EQ(news(c.category), c.text) << c.category;
  news(10, &links);
  EXPECT_EQ(links, (std::vector<std::string>{"Club 1:2005", "Club 0:2005", "Quarter Final:2000"}));
  // A competition that has ended has no words for its records.
  NEWS_ITEM item(1001);
  comp_records_pack_news(0, &all, 1, &item);
  comp_table_set(0, nullptr);
  COMP_TEXT text;
  test::take_message_boxes();
  EXPECT_EQ(news_text(&item, NewsWorld::human(0), &text, 1, 0), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

TEST_F(RecordTextTest, EachFlaggedRecordIsPostedOnceInCategoryOrder) {
  EXPECT_EQ(stats_->post_record_news(), 0);
  stats_->all_time.team_points = {88, 0, 2001};
  stats_->all_time.most_times_winner = {7, 4};
  stats_->record_flags[2] = stats_->record_flags[1] = 1;
  stats_->news_pending = 1;
  EXPECT_EQ(stats_->post_record_news(), 1);
  std::vector<NEWS_ITEM> items;
  news_.list_items(NewsWorld::human(0), NEWS_ALL, items);
  ASSERT_EQ(items.size(), 2u);  // newest first
  EXPECT_EQ(items[0].type_id, 1001);
  EXPECT_EQ(items[0].get_parameter(1), 2);
  EXPECT_EQ(items[1].get_parameter(1), 1);
  EXPECT_EQ(items[0].important, 0);
  EXPECT_EQ(stats_->record_flags[1] + stats_->record_flags[2] + stats_->news_pending, 0);
  EXPECT_EQ(stats_->post_record_news(), 0);
}

}  // namespace
