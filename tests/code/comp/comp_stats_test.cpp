// The statistics store: counting matches, records, rankings, the working-file section, and the
// competition utilities around it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "code/comp/comp_services.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/fixture.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/match_stats/match_record.h"
#include "code/news/news_item.h"
#include "code/game/save_version.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/comp/comp_world.h"
#include "tests/support/test_env.h"

namespace {

using test::CompWorld;
using test::copy_of;

constexpr int PLAYERS = 40;  // staff and player i: club 0 has 0-19, club 3 has 20-39

// A league of the world's first competition with its statistics store, clubs 0, 3, 6 and 9 of
// nation 0 on their own grounds, and 40 players.
class StatsTest : public ::testing::Test {
 protected:
  StatsTest() : env_("KZ3_TEMP", temp_.path().c_str()), league_(CompWorld::comp(0), COMP_KIND_LEAGUE) {
    comp_table_enter(&league_);
    league_.season = 2001;
    league_.team_count = 4;
    for (int c : {0, 3, 6, 9}) {
      CLUB* club = CompWorld::club(c);
      club->division = CompWorld::comp(0);
      stadiums_[c / 3].id = c;
      club->stadium = &stadiums_[c / 3];
      league_.clubs.push_back(club);
    }
    db_staff = new STAFF[PLAYERS]();
    db_staff_count = PLAYERS;
    db_players = new PLAYER[PLAYERS]();
    db_player_count = PLAYERS;
    for (int i = 0; i < PLAYERS; ++i) {
      db_staff[i].id = db_players[i].id = i;
      db_staff[i].player = &db_players[i];
      db_staff[i].birth_date = DATE::from_day_of_year(0, 1975);
      db_players[i].attacker = 20;  // forwards unless a test says otherwise
    }
    current_date = DATE::from_day_of_year(100, 2001);
    league_.stats = new COMP_STATS(&league_);
    stats_ = league_.stats;
    test::take_message_boxes();
  }
  ~StatsTest() override {
    comp_services.club_discipline_level = nullptr;
    comp_services.fine_club = nullptr;
  }

  // A played fixture of the league on the current date.
  FIXTURE fixture(int home, int away, int home_goals, int away_goals) {
    FIXTURE f;
    f.comp = CompWorld::comp(0);
    f.comp_id = 0;
    f.home = CompWorld::club(home);
    f.away = CompWorld::club(away);
    f.home_id = home;
    f.away_id = away;
    f.year = current_date.year;
    f.day = current_date.day;
    f.home_goals = static_cast<uint8_t>(home_goals);
    f.away_goals = static_cast<uint8_t>(away_goals);
    return f;
  }

  // A match record of a 90-minute full-mode match, no players named.
  static MATCH_RECORD match(int attendance = 10000) {
    MATCH_RECORD m{};
    m.attendance = attendance;
    m.player_of_the_match = -1;
    m.length_minutes = 90;
    for (MATCH_RECORD_TEAM& team : m.teams) {
      for (MATCH_RECORD_PLAYER& p : team.players) {
        p.staff_id = p.player_id = -1;
        p.substituted_minute = p.sent_off_minute = p.came_on_minute = MATCH_RECORD_NO_MINUTE;
      }
    }
    return m;
  }

  static MATCH_RECORD_PLAYER& name(MATCH_RECORD& m, int side, int entry, int person) {
    MATCH_RECORD_PLAYER& p = m.teams[side].players[entry];
    p.staff_id = p.player_id = person;
    return p;
  }

  // Plays home-away with the score on the next day.
  void play(int home, int away, int home_goals, int away_goals, MATCH_RECORD m = match()) {
    current_date = current_date.add_days(1);
    FIXTURE f = fixture(home, away, home_goals, away_goals);
    ASSERT_EQ(1, stats_->process_match(&f, &m, 0, 0));
  }

  COMP_CLUB_STATS& club(int c) { return *stats_->find_club(CompWorld::club(c)); }

  test::TempFolder temp_;
  test::ScopedEnv env_;
  CompWorld world_;
  test::TestComp league_;
  STADIUM stadiums_[4] = {};
  COMP_STATS* stats_ = nullptr;
};

// ---- Counting ----

TEST_F(StatsTest, ResultCodesMakeTheFormAndItsLetters) {
  struct {
    std::vector<std::pair<int, int>> scores;  // club 0 at home, oldest first
    int form;
    const char* letters;
  } const cases[] = {
      {{{0, 0}}, 1, "D"},
      {{{2, 2}}, 2, "X"},
      {{{0, 1}, {0, 2}, {1, 3}, {1, 0}, {2, 0}}, -3, "LLLWW"},
      {{{1, 0}, {0, 0}, {0, 1}, {2, 1}, {1, 1}}, 6, "WDLWX"},
      {{{3, 0}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}}, -15, "LLLLL"},  // the oldest drops out
  };
  for (const auto& c : cases) {
    stats_->end_season(0);
    for (auto [scored, conceded] : c.scores) play(0, 3, scored, conceded);
    EXPECT_EQ(c.form, static_cast<int>(stats_->club_value(CompWorld::club(0), CLUB_STAT_FORM))) << c.letters;
    EXPECT_EQ(c.form, static_cast<int>(stats_->club_value(CompWorld::club(0), CLUB_STAT_HOME_FORM))) << c.letters;
    char text[64];
    ASSERT_EQ(1, stats_->club_value_text(&club(0), CLUB_STAT_FORM, text, sizeof text, 0));
    EXPECT_STREQ(c.letters, text);
    ASSERT_EQ(1, stats_->club_value_text(&club(3), CLUB_STAT_HOME_FORM, text, sizeof text, 0));
    EXPECT_STREQ("", text) << "club 3 played away only";
  }
}

TEST_F(StatsTest, NeutralGroundCountsTheAttendanceOnceForTheHomeClub) {
  CompWorld::club(0)->stadium = nullptr;  // no ground: the fixture is on neutral ground
  play(0, 3, 1, 0, match(25000));
  for (int c : {0, 3}) {
    EXPECT_EQ(0, club(c).home_games);
    EXPECT_EQ(0, copy_of(club(c).home_attendance));
    EXPECT_EQ(1, club(c).games);
  }
  // The first match sets both the highest and the lowest attendance, with no news.
  for (const COMP_RECORDS* block : {&stats_->season_records, &stats_->all_time}) {
    EXPECT_EQ(25000, copy_of(block->highest_attendance.attendance));
    EXPECT_EQ(25000, copy_of(block->lowest_attendance.attendance));
    EXPECT_EQ(0, copy_of(block->highest_attendance.match.club_id));
  }
  EXPECT_EQ(0, stats_->news_pending);
}

TEST_F(StatsTest, RunsGoOnIntoTheNextSeason) {
  play(0, 3, 1, 0);
  const DATE first_win = current_date;
  play(0, 3, 2, 0);
  play(0, 3, 1, 0);
  stats_->end_season(0);
  EXPECT_EQ(nullptr, stats_->find_club(CompWorld::club(0)));
  play(0, 3, 3, 1);
  EXPECT_EQ(4, copy_of(club(0).won_run.length));
  EXPECT_EQ(first_win, copy_of(club(0).won_run.start));
  EXPECT_EQ(current_date, copy_of(club(0).won_run.latest));
  EXPECT_EQ(4, copy_of(club(3).lost_run.length));
  EXPECT_EQ(0, copy_of(club(3).won_run.length));
}

TEST_F(StatsTest, PlayersCountOnlyWhenTheyTookPart) {
  struct {
    uint8_t mode;
    int minutes;
    int passes;
  } const cases[] = {{0, 30, 12}, {1, 0, 0}};
  for (const auto& c : cases) {
    stats_->end_season(0);
    MATCH_RECORD m = match();
    m.mode = c.mode;
    MATCH_RECORD_PLAYER& starter = name(m, 0, 0, 1);
    starter.sent_off_minute = 30;  // sent off
    starter.substituted_minute = 60;
    starter.passes_attempted = 12;
    starter.goals = 2;
    starter.rating = 7;
    name(m, 0, 11, 2);  // an unused substitute
    MATCH_RECORD_PLAYER& sub = name(m, 0, 12, 3);
    sub.came_on_minute = 70;
    play(0, 3, 2, 0, m);
    const COMP_PLAYER_STATS* p = stats_->find_player(&db_players[1]);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(c.minutes, copy_of(p->minutes));
    EXPECT_EQ(c.passes, copy_of(p->passes_attempted));
    EXPECT_EQ(2, p->goals);
    EXPECT_EQ(2, p->team_goals);
    EXPECT_EQ(1, p->games_won);
    EXPECT_EQ(nullptr, stats_->find_player(&db_players[2]));
    const COMP_PLAYER_STATS* s = stats_->find_player(&db_players[3]);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(1, s->substitute_appearances);
    EXPECT_EQ(c.mode == 0 ? 20 : 0, copy_of(s->minutes));
  }
}

// A player's record names the player whose figure took it, in the season's records and the
// all-time ones, also when a later player of the match only comes close.
TEST_F(StatsTest, APlayersRecordNamesThePlayerWhoTookIt) {
  for (int person = 1; person <= 3; ++person) db_staff[person].birth_date = DATE::from_day_of_year(10, 1970 + 5 * person);
  MATCH_RECORD m = match();
  name(m, 0, 0, 1).goals = 2;
  name(m, 0, 1, 2).goals = 4;
  name(m, 0, 2, 3).goals = 3;
  play(0, 3, 9, 0, m);
  const COMP_RECORDS* records[] = {&stats_->season_records, &stats_->all_time};
  for (const COMP_RECORDS* r : records) {
    EXPECT_EQ(2, copy_of(r->goals_in_match.person.staff_id));
    EXPECT_EQ(2, copy_of(r->top_scorer.person.staff_id));
    EXPECT_EQ(3, copy_of(r->youngest.person.staff_id));
    EXPECT_EQ(1985, copy_of(r->youngest.person.birth_date.year));
    EXPECT_EQ(1, copy_of(r->oldest.person.staff_id));
  }
}

// New players join the records in any id order, also after a ranking has put the records in
// another order: each keeps his own figures and is found again.
TEST_F(StatsTest, PlayersFirstSeenInAnyOrderAreFoundAgain) {
  const std::vector<std::vector<int>> matches = {{30, 5, 20, 1}, {25, 5, 39, 0}, {12, 30, 2, 38}, {7, 25, 1, 19}};
  std::map<int, int> appearances;
  for (size_t k = 0; k < matches.size(); ++k) {
    MATCH_RECORD m = match();
    for (size_t e = 0; e < matches[k].size(); ++e) {
      const int person = matches[k][e];
      name(m, 0, static_cast<int>(e), person).goals = static_cast<uint8_t>(person % 3);
      ++appearances[person];
    }
    play(0, 3, 2, 0, m);
    if (k % 2 == 0) {
      int32_t n = 0;
      std::free(stats_->top_players(PLAYER_STAT_GOALS, &n, -1, -1));
    }
  }
  EXPECT_EQ(static_cast<int32_t>(appearances.size()), stats_->player_count);
  for (const auto& [person, count] : appearances) {
    const COMP_PLAYER_STATS* p = stats_->find_player(&db_players[person]);
    ASSERT_NE(nullptr, p) << person;
    EXPECT_EQ(person, copy_of(p->player_id));
    EXPECT_EQ(count, p->appearances) << person;
    EXPECT_EQ(count * (person % 3), p->goals) << person;
  }
  for (int person : {3, 4, 21}) EXPECT_EQ(nullptr, stats_->find_player(&db_players[person]));
}

TEST_F(StatsTest, DisciplineFinesRiseALevelAtATime) {
  static std::map<const CLUB*, int> levels;
  static std::vector<std::pair<int, int32_t>> fines;
  levels.clear();
  fines.clear();
  comp_services.club_discipline_level = [](const CLUB* c) { return levels[c]; };
  comp_services.fine_club = [](CLUB* c, int level, int32_t fine) {
    fines.push_back({level, fine});
    levels[c] = std::min(level + 1, 3);
  };
  MATCH_RECORD m = match();
  m.teams[0].yellow_cards = 14;
  m.teams[0].red_cards = 13;  // 66 points
  play(0, 3, 0, 0, m);
  ASSERT_EQ(1u, fines.size());
  EXPECT_EQ(0, fines[0].first);
  EXPECT_EQ(3 * 1000 + 2500, fines[0].second);
  m.teams[0].yellow_cards = 1;
  m.teams[0].red_cards = 0;
  play(0, 3, 0, 0, m);  // 67 points: below level 1's 90
  EXPECT_EQ(1u, fines.size());
  m.teams[0].red_cards = 6;  // 92 points
  play(0, 3, 0, 0, m);
  ASSERT_EQ(2u, fines.size());
  EXPECT_EQ(1, fines[1].first);
  EXPECT_EQ(5 * (1000 + 2000), fines[1].second);
}

// ---- Records ----

TEST_F(StatsTest, BiggestWinAndHighestScoringGame) {
  struct {
    std::vector<std::pair<int, int>> scores;  // club 0 at home
    int win_for, win_against;                 // the biggest win's score, -1 none
    int total;                                // goals of the highest scoring game, -1 none
  } const cases[] = {
      {{{6, 1}, {5, 0}}, 6, 1, 7},
      {{{5, 0}, {6, 1}}, 6, 1, 7},
      {{{0, 0}}, -1, -1, -1},
      {{{2, 0}, {0, 3}}, 3, 0, 3},  // a 0-3 home defeat is the higher scoring game
  };
  for (const auto& c : cases) {
    stats_->end_season(0);
    stats_->all_time.reset();
    for (auto [scored, conceded] : c.scores) play(0, 3, scored, conceded);
    const RESULT_REF win = stats_->all_time.biggest_win;
    if (c.win_for < 0) {
      EXPECT_EQ(-1, win.comp_id);
    } else {
      EXPECT_EQ(c.win_for, win.goals_for);
      EXPECT_EQ(c.win_against, win.goals_against);
    }
    const RESULT_REF high = stats_->all_time.highest_scoring;
    if (c.total < 0) {
      EXPECT_EQ(-1, copy_of(high.comp_id));
    } else {
      EXPECT_EQ(c.total, high.goals_for + high.goals_against);
      EXPECT_EQ(0, copy_of(high.club_id)) << "seen from the home side";
    }
  }
}

TEST_F(StatsTest, ARunRecordIsNewsOnlyWhenAnotherRunBeatsIt) {
  for (int i = 0; i < 13; ++i) play(0, 3, 1, 0);
  EXPECT_EQ(13, copy_of(stats_->all_time.won_run.run.length));
  stats_->record_flags[RECORD_WON_RUN] = 0;
  play(0, 3, 1, 0);  // extending its own record
  EXPECT_EQ(14, copy_of(stats_->all_time.won_run.run.length));
  EXPECT_EQ(0, stats_->record_flags[RECORD_WON_RUN]);
  for (int i = 0; i < 14; ++i) play(6, 9, 2, 0);
  EXPECT_EQ(0, stats_->record_flags[RECORD_WON_RUN]) << "14 ties the record";
  play(6, 9, 2, 0);
  EXPECT_EQ(1, stats_->record_flags[RECORD_WON_RUN]);
  EXPECT_EQ(6, copy_of(stats_->all_time.won_run.club_id));
}

TEST_F(StatsTest, SeasonRecordNewsWaitsForThreeClosedSeasons) {
  for (int closed : {2, 3}) {
    stats_->end_season(0);
    stats_->all_time.reset();
    stats_->record_flags[RECORD_TEAM_GOALS] = 0;
    stats_->seasons_closed = static_cast<int16_t>(closed);
    play(0, 3, 4, 0);  // the first record of the block
    play(6, 9, 5, 0);  // another club beats it
    EXPECT_EQ(5, copy_of(stats_->all_time.team_goals.value));
    EXPECT_EQ(2001, copy_of(stats_->all_time.team_goals.season));
    EXPECT_EQ(0, copy_of(stats_->season_records.team_goals.season));
    EXPECT_EQ(closed >= 3 ? 1 : 0, stats_->record_flags[RECORD_TEAM_GOALS]) << closed;
  }
}

TEST_F(StatsTest, FriendlyCompetitionsKeepNoRecords) {
  test::TestComp friendly(CompWorld::comp(5), COMP_KIND_LEAGUE);
  friendly.stats = new COMP_STATS(&friendly);
  MATCH_RECORD m = match();
  name(m, 0, 0, 1).goals = 5;
  FIXTURE f = fixture(0, 3, 5, 0);
  f.comp = CompWorld::comp(5);
  f.comp_id = 5;
  ASSERT_EQ(1, friendly.stats->process_match(&f, &m, 0, 0));
  EXPECT_EQ(255, friendly.stats->all_time.goals_in_match.count);
  EXPECT_EQ(-1, copy_of(friendly.stats->all_time.biggest_win.comp_id));
  EXPECT_EQ(5, friendly.stats->find_player(&db_players[1])->goals) << "statistics are still counted";
}

TEST_F(StatsTest, MostTimesWinnerComesFromTheHistoryTable) {
  ASSERT_TRUE(database_grow_comp_history(12));
  auto entry = [](int i, int season, int winner) {
    COMP_HISTORY& h = db_club_comp_history[i];
    h.comp = CompWorld::comp(0);
    h.season = static_cast<int16_t>(season);
    h.first_placed = CompWorld::club(winner);
  };
  for (int i = 0; i < 5; ++i) entry(i, 1990 + i, 3);
  for (int i = 5; i < 9; ++i) entry(i, 1990 + i, 6);
  test::TestComp cup(CompWorld::comp(0), COMP_KIND_CUP);
  cup.stats = new COMP_STATS(&cup);
  EXPECT_EQ(5, cup.stats->all_time.most_times_winner.count);
  EXPECT_EQ(3, copy_of(cup.stats->all_time.most_times_winner.club_id));
  // Club 6 wins twice more: six wins, a new holder and news.
  entry(9, 2000, 6);
  entry(10, 2001, 6);
  cup.stats->close_season_records();
  EXPECT_EQ(6, cup.stats->all_time.most_times_winner.count);
  EXPECT_EQ(6, copy_of(cup.stats->all_time.most_times_winner.club_id));
  EXPECT_EQ(1, cup.stats->record_flags[RECORD_MOST_TIMES_WINNER]);
  EXPECT_EQ(6, comp_history_find(CompWorld::comp(0), 0)->id) << "the latest season's winner";
}

TEST_F(StatsTest, SeasonsJoinTheHistoryChainNewestFirst) {
  play(0, 3, 3, 0);
  stats_->end_season(1);
  league_.season = 2002;
  play(0, 3, 5, 0);
  stats_->end_season(1);
  league_.season = 2003;
  play(0, 3, 1, 0);
  int32_t count = 0;
  COMP_SEASON_RECORDS* seasons = stats_->records_by_season(&count);
  ASSERT_NE(nullptr, seasons);
  ASSERT_EQ(4, count);
  EXPECT_EQ(0, seasons[0].season);
  EXPECT_EQ(5, copy_of(seasons[0].records.team_goals.value));
  const int expected[][2] = {{2003, 1}, {2002, 5}, {2001, 3}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(expected[i][0], copy_of(seasons[i + 1].season));
    EXPECT_EQ(expected[i][1], copy_of(seasons[i + 1].records.team_goals.value));
  }
  std::free(seasons);
}

// ---- Rankings ----

TEST_F(StatsTest, ClubFiguresAndRankings) {
  play(0, 3, 2, 0, match(10001));
  play(0, 6, 1, 0, match(10000));
  char text[64];
  ASSERT_EQ(1, stats_->club_value_text(&club(0), CLUB_STAT_AVERAGE_ATTENDANCE, text, sizeof text, 0));
  EXPECT_STREQ("10000", text);
  ASSERT_EQ(1, stats_->club_value_text(&club(3), CLUB_STAT_AVERAGE_ATTENDANCE, text, sizeof text, 0));
  EXPECT_STREQ("----", text);
  int32_t n = 0;
  COMP_CLUB_STATS* by_conceded = stats_->sort_clubs_by(CLUB_STAT_CONCEDED, &n, -1);
  ASSERT_EQ(3, n) << "clubs with nothing conceded stay";
  EXPECT_EQ(0, copy_of(by_conceded[0].club_id));
  EXPECT_EQ(3, copy_of(by_conceded[2].club_id));
  std::free(by_conceded);
  COMP_CLUB_STATS* by_goals = stats_->sort_clubs_by(CLUB_STAT_GOALS, &n, -1);
  ASSERT_EQ(1, n) << "clubs without a goal drop out";
  std::free(by_goals);
  EXPECT_EQ(2, club(6).games + club(3).games) << "lookups find the clubs again";
}

TEST_F(StatsTest, PlayerFiguresFollowTheMinimumPlayRules) {
  for (int i = 0; i < 30; ++i) play(0, 3, 0, 0);  // club 0: 30 games
  COMP_PLAYER_STATS p{};
  p.club_id = 0;
  p.appearances = 14;
  p.rating_sum = 100;
  struct {
    int type, minutes, shots, on_target;
    const char* text;
  } const cases[] = {
      {PLAYER_STAT_AVERAGE_RATING, 3000, 0, 0, "----"},  // 14 of 30 games
      {PLAYER_STAT_SHOTS_ON_TARGET, 1049, 30, 15, "---"},  // short of 30 x 35 minutes
      {PLAYER_STAT_SHOTS_ON_TARGET, 1050, 30, 15, "50%"},
      {PLAYER_STAT_SHOTS_ON_TARGET, 1100, 4, 4, "---"},
  };
  for (const auto& c : cases) {
    p.minutes = c.minutes;
    p.shots = static_cast<int16_t>(c.shots);
    p.shots_on_target = static_cast<int16_t>(c.on_target);
    char text[64];
    ASSERT_EQ(1, stats_->format_value(&p, c.type, text, sizeof text, 0));
    EXPECT_STREQ(c.text, text) << c.type << " " << c.minutes;
  }
  p.appearances = 15;
  EXPECT_NEAR(100.0 / 15, static_cast<double>(stats_->player_record_value(&p, PLAYER_STAT_AVERAGE_RATING)), 1e-9);
  // Penalties rank by scored: the plain text shows scored, the detailed one taken and scored.
  p.penalties_taken = 3;
  p.penalties_scored = 2;
  char text[64];
  stats_->format_value(&p, PLAYER_STAT_PENALTIES, text, sizeof text, 0);
  EXPECT_STREQ("2", text);
  stats_->format_value(&p, PLAYER_STAT_PENALTIES, text, sizeof text, 1);
  EXPECT_STREQ("3 (2)", text);
}

TEST_F(StatsTest, TopPlayersByPositionGroup) {
  db_players[1] = PLAYER{};
  db_players[1].id = 1;
  db_players[1].defender = 20;
  db_players[2].midfielder = 20;  // a forward and midfielder: forward by rule 4 only when central
  db_players[2].centre = 10;
  db_players[2].left_side = 15;
  MATCH_RECORD m = match();
  for (int person : {1, 2, 4}) name(m, 0, person, person).goals = static_cast<uint8_t>(person);
  play(0, 3, 7, 0, m);
  EXPECT_EQ(POSITION_GROUP_DEFENDER, player_position_group(&db_players[1]));
  EXPECT_EQ(POSITION_GROUP_MIDFIELDER, player_position_group(&db_players[2]));
  EXPECT_EQ(POSITION_GROUP_FORWARD, player_position_group(&db_players[4]));
  int32_t n = 0;
  COMP_PLAYER_STATS* forwards = stats_->top_players(PLAYER_STAT_GOALS, &n, 10, POSITION_GROUP_FORWARD);
  ASSERT_EQ(1, n);
  EXPECT_EQ(4, copy_of(forwards[0].player_id));
  std::free(forwards);
  COMP_PLAYER_STATS* all = stats_->top_players(PLAYER_STAT_GOALS, &n, 2, -1);
  ASSERT_EQ(2, n);
  EXPECT_EQ(4, copy_of(all[0].player_id));
  EXPECT_EQ(2, copy_of(all[1].player_id));
  std::free(all);
}

// ---- The working-file section ----

class StatsFileTest : public StatsTest {
 protected:
  // Clubs 6 and 9 with player 1 this season; clubs 0 and 3 only in the run carry.
  StatsFileTest() {
    MATCH_RECORD m = match();
    name(m, 0, 0, 1).passes_attempted = 40;
    m.teams[0].passes_attempted = 1;
    play(0, 3, 2, 1, m);
    stats_->end_season(0);
    play(6, 9, 2, 1, m);
    stats_->seasons_closed = 4;
    stats_->record_flags[RECORD_TEAM_GOALS] = 1;
  }
  ~StatsFileTest() override { save_version = saved_version_; }

  std::vector<uint8_t> saved(COMP_STATS* from = nullptr) {
    std::FILE* file = std::tmpfile();
    EXPECT_EQ(1, (from ? from : stats_)->save(file));
    std::vector<uint8_t> bytes(static_cast<size_t>(std::ftell(file)));
    std::rewind(file);
    EXPECT_EQ(bytes.size(), std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    return bytes;
  }
  static int load(COMP_STATS& into, const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::tmpfile();
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    const int result = into.load(file);
    std::fclose(file);
    return result;
  }

  int32_t saved_version_ = save_version;
};

TEST_F(StatsFileTest, SavedAndLoadedEqual) {
  const std::vector<uint8_t> bytes = saved();
  test::TestComp other(CompWorld::comp(0), COMP_KIND_LEAGUE);
  other.stats = new COMP_STATS(&other);
  ASSERT_EQ(1, load(*other.stats, bytes));
  EXPECT_EQ(bytes, saved(other.stats));
  EXPECT_EQ(4, other.stats->seasons_closed);
  EXPECT_EQ(1, other.stats->record_flags[RECORD_TEAM_GOALS]);
  EXPECT_EQ(40, copy_of(other.stats->find_player(&db_players[1])->passes_attempted));
  EXPECT_EQ(1, copy_of(other.stats->find_club(CompWorld::club(6))->won_run.length));
  EXPECT_EQ(nullptr, other.stats->find_club(CompWorld::club(0)));
  EXPECT_EQ(1, copy_of(other.stats->add_club_record(CompWorld::club(0))->won_run.length)) << "the carried run";
}

TEST_F(StatsFileTest, OlderLayoutsAreRead) {
  const std::vector<uint8_t> bytes = saved();
  const size_t clubs = 8 + 118 * static_cast<size_t>(stats_->club_count);
  const size_t players_at = clubs + 8;
  ASSERT_EQ(1, stats_->player_count);
  struct {
    int32_t version;
    bool totals;
  } const cases[] = {{-253965, true}, {-253950, false}};
  for (const auto& c : cases) {
    std::vector<uint8_t> old(bytes.begin(), bytes.begin() + static_cast<long>(players_at + 29));
    const size_t rest = players_at + 45 + (c.totals ? 0 : 100);
    old.insert(old.end(), bytes.begin() + static_cast<long>(rest), bytes.end());
    save_version = c.version;
    test::TestComp other(CompWorld::comp(0), COMP_KIND_LEAGUE);
    other.stats = new COMP_STATS(&other);
    ASSERT_EQ(1, load(*other.stats, old)) << c.version;
    const COMP_PLAYER_STATS* p = other.stats->find_player(&db_players[1]);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(1, p->appearances);
    EXPECT_EQ(0, copy_of(p->passes_attempted));
    EXPECT_EQ(0, copy_of(p->minutes));
    EXPECT_EQ(c.totals ? 2 : 0, other.stats->match_totals[24]);
    EXPECT_EQ(4, other.stats->seasons_closed);
  }
}

TEST_F(StatsFileTest, DamagedSectionsAreRefused) {
  const std::vector<uint8_t> bytes = saved();
  auto with_int = [&](size_t at, int32_t value) {
    std::vector<uint8_t> damaged = bytes;
    std::memcpy(&damaged[at], &value, 4);
    return damaged;
  };
  const std::vector<std::vector<uint8_t>> cases = {
      with_int(4, 3),              // more clubs than the capacity of 2
      with_int(0, 1 << 30),        // a capacity beyond every bound
      with_int(0, -1),             // a negative capacity
      {bytes.begin(), bytes.end() - 1},  // one byte short
      {},
  };
  for (const auto& damaged : cases) {
    test::TestComp other(CompWorld::comp(0), COMP_KIND_LEAGUE);
    other.stats = new COMP_STATS(&other);
    EXPECT_EQ(0, load(*other.stats, damaged));
    EXPECT_EQ(0, other.stats->club_count);
    EXPECT_EQ(nullptr, other.stats->carry);
  }
  test::take_message_boxes();
}

// ---- Utilities ----

TEST_F(StatsTest, HistoryTableGrowsWhenFull) {
  ASSERT_TRUE(database_grow_comp_history(1));
  // No record in use: the table grows by 20 and the entry goes into the first new record.
  ASSERT_TRUE(comp_history_add(&league_, CompWorld::club(3), CompWorld::club(6), nullptr, nullptr));
  EXPECT_EQ(21, db_club_comp_history_count);
  EXPECT_EQ(CompWorld::comp(0), db_club_comp_history[1].comp);
  EXPECT_EQ(20, db_club_comp_history[20].id);
  ASSERT_TRUE(comp_history_add(&league_, CompWorld::club(9), CompWorld::club(3), nullptr, nullptr));
  EXPECT_EQ(21, db_club_comp_history_count);
  EXPECT_EQ(2001, db_club_comp_history[2].season);
  COMP_HISTORY* honours = nullptr;
  ASSERT_EQ(2, comp_club_honours(CompWorld::club(3), nullptr, &honours));
  EXPECT_EQ(CompWorld::club(3), honours[0].first_placed) << "the win before the second place";
  delete[] honours;
}

TEST(CompUtilTest, ScaledValues) {
  struct {
    int low, high, step, steps, value;
  } const cases[] = {{60, 100, 0, 5, 60}, {60, 100, 4, 5, 100}, {30, 50, 0, 1, 40}, {60, 120, 4, 5, 100}};
  for (const auto& c : cases) EXPECT_EQ(c.value, comp_scale_value(c.low, c.high, c.step, c.steps));
  test::take_message_boxes();
}

TEST_F(StatsTest, ShuffleOfTheBestLeavesTheRestInOrder) {
  CLUB* clubs[10];
  for (int i = 0; i < 10; ++i) {
    clubs[i] = CompWorld::club(20 + i);
    clubs[i]->reputation = static_cast<int16_t>(100 * (i + 1));
  }
  utils_seed_random(7);
  comp_shuffle_best_clubs(clubs, 10, 2);
  for (int i = 6; i < 10; ++i) EXPECT_EQ(CompWorld::club(29 - i), clubs[i]);
  for (int i = 0; i < 6; ++i) EXPECT_GE(clubs[i]->reputation, 500);
  EXPECT_EQ(-10000000, comp_club_strength(nullptr));
  EXPECT_EQ(0, comp_clubs_meeting_level(CompWorld::club(0), CompWorld::club(1))) << "different divisions";
}

TEST_F(StatsTest, FixtureListsAndReferences) {
  BYTE_LIST list;
  EXPECT_EQ(0, comp_fixture_list_copy(&list));
  EXPECT_EQ(0, list.count);
  FIXTURE a = fixture(6, 3, 1, 0), b = fixture(0, 9, 2, 2), c = fixture(3, 0, 0, 1);
  a.round_index = 2;
  b.round_index = 2;
  c.round_index = 1;
  for (const FIXTURE* f : {&a, &b, &c}) list.append(f, sizeof(FIXTURE));
  ASSERT_EQ(1, comp_fixture_list_copy(&list));
  const int order[] = {3, 0, 6};  // round 1, then round 2 by the home club's name
  list.cursor = list.head;
  for (int home : order) EXPECT_EQ(home, static_cast<FIXTURE*>(list.next())->home_id);
  // The fixture through 18 news parameters and back.
  NEWS_ITEM item;
  uint8_t index = 3;
  b.home_outcome = 4;
  b.stage_index = 255;
  comp_pack_fixture_ref(&b, &item, &index);
  EXPECT_EQ(3 + COMP_FIXTURE_REF_PARAMETERS, index);
  FIXTURE back;
  back.round_index = b.round_index;  // not among the parameters
  index = 3;
  comp_unpack_fixture_ref(&item, &back, &index);
  EXPECT_TRUE(fixture_same(b, back));
  EXPECT_EQ(CompWorld::club(9), back.away);
  EXPECT_EQ(CompWorld::comp(0), back.comp);
  test::take_message_boxes();
}

}  // namespace
