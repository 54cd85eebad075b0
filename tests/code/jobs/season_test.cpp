// The job market in a whole game of the small world: the weekly review's run effect and the
// chairman's dislike, when a board may act against its manager, a season of sackings and
// appointments with every active club kept filled, and man_conf.dat through a saved game.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "code/comp/comp_stats.h"
#include "code/comp/league.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/nationality.h"
#include "code/game/digest.h"
#include "code/game/game.h"
#include "code/game/save.h"
#include "code/jobs/job_market.h"
#include "code/jobs/util.h"
#include "framework/zipdir.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/archive_entry.h"
#include "tests/support/season_run.h"

namespace {

// A copy of the saved game with the job market's entry replaced (left out when empty), sealed with
// a fresh digest as a save would be.
void sealed_copy(const std::string& from, const std::string& to, const std::string& entry) {
  std::remove(to.c_str());
  for (const std::string& name : test::archive_entry_names(from)) {
    if (name == JOBS_ENTRY_NAME || name == SAVED_GAME_DIGEST_ENTRY) continue;
    test::write_archive_entry(to, name.c_str(), test::archive_entry_bytes(from, name.c_str()));
  }
  if (!entry.empty()) test::write_archive_entry(to, JOBS_ENTRY_NAME, entry);
  ASSERT_TRUE(saved_game_digest_write(to.c_str()));
}

class JobSeasonTest : public test::WholeGameTest {
 protected:
  // A new English game played to its start, and an active English club with a manager and
  // division statistics.
  CLUB* start() {
    select("England");
    if (new_game(0) != 1 || !current_manager_manager) return nullptr;
    for (int32_t i = 0; i < db_club_count; ++i) {
      CLUB* c = &db_clubs[i];
      if (c->nation == default_nation && club_is_active(c) && c->manager && c->manager->non_player &&
          jobs::division_stats(c) && !club_is_national_side(c))
        return c;
    }
    return nullptr;
  }
  MANAGER_MANAGER& market() { return *current_manager_manager; }
  // The club's statistics with no recent run and no form, its places far from promotion and
  // fixed (best = worst: no place judgement).
  static COMP_CLUB_STATS& quiet_stats(CLUB* club) {
    COMP_CLUB_STATS& s = *jobs::division_stats(club);
    s.won_run = s.lost_run = s.unbeaten_run = s.winless_run = RECORD_RUN_ENTRY{};
    for (int8_t& f : s.form) f = 0;
    s.progress[0] = s.progress[1] = s.progress[2] = 12;
    s.final_position = 12;
    s.games = 10;
    return s;
  }
};

TEST_F(JobSeasonTest, TheWeeklyReviewWeighsARecentRunOfWins) {
  CLUB* club = start();
  ASSERT_NE(club, nullptr);
  club->division->reputation = 5;  // no division ratio
  struct CASE {
    int length, mood;
  };
  for (const CASE c : {CASE{2, 100}, {3, 225}, {5, 350}, {8, 350}}) {
    COMP_CLUB_STATS& s = quiet_stats(club);
    RECORD_RUN_ENTRY run;
    run.length = c.length;
    run.latest = current_date;
    s.won_run = run;
    MANAGER_CLUB_RECORD& r = *market().record(club);
    r.board_confidence = r.board_target = 6000;
    r.results_mood = 0;
    r.flags = BOARD_NEW_MANAGER;  // no reputation drift to follow
    market().review_club(club);
    EXPECT_EQ(r.results_mood, c.mood) << c.length;
    // A run that ended a week ago counts for nothing.
    run.latest = current_date.subtract_days(7);
    s.won_run = run;
    r.results_mood = 0;
    market().review_club(club);
    EXPECT_EQ(r.results_mood, 0) << c.length;
  }
}

TEST_F(JobSeasonTest, AChairmansDislikeCapsAndHisFavourFloorsTheConfidence) {
  CLUB* club = start();
  ASSERT_NE(club, nullptr);
  ASSERT_NE(jobs::chairman(club), nullptr);
  STAFF_PREFERENCES* likes = jobs::chairman(club)->preferences;
  ASSERT_NE(likes, nullptr);
  quiet_stats(club);
  MANAGER_CLUB_RECORD& r = *market().record(club);
  likes->disliked_staff[0] = club->manager;
  r.board_confidence = r.board_target = 9000;
  market().review_club(club);
  EXPECT_LE(r.board_confidence, 5250);
  likes->disliked_staff[0] = nullptr;
  likes->favoured_staff[0] = club->manager;
  r.board_confidence = r.board_target = 1000;
  market().review_club(club);
  EXPECT_GE(r.board_confidence, 4250);
}

// How often, over 60 draws, the board decided its manager goes.
int departures_in(MANAGER_MANAGER& m, CLUB* club, int confidence, int days, int winning_run) {
  int decided = 0;
  for (int seed = 1; seed <= 60; ++seed) {
    utils_seed_random(seed);
    COMP_CLUB_STATS& s = *jobs::division_stats(club);
    RECORD_RUN_ENTRY run;
    run.length = winning_run;
    s.won_run = run;
    MANAGER_CLUB_RECORD& r = *m.record(club);
    r.board_confidence = static_cast<int16_t>(confidence);
    r.flags = 0;
    m.departures.clear();
    m.ultimatum_clubs.clear();  // an ultimatum of an earlier case would settle this defeat
    club->manager->club_joined = current_date.subtract_days(static_cast<int16_t>(days));
    m.consider_position(club, true);
    if (!m.departures.empty()) ++decided;
  }
  return decided;
}

TEST_F(JobSeasonTest, WhenABoardMayActAgainstItsManager) {
  CLUB* club = start();
  ASSERT_NE(club, nullptr);
  while (current_date < game_start_date) test::play_slots(3, test::SEASON_WATCH{});
  quiet_stats(club);
  club->manager->non_player->current_reputation = 1000;  // no reprieve for a famous name
  club->manager->pressure = 1;                           // he resigns whenever the board acts and random(4) is 0
  if (STAFF* chairman = jobs::chairman(club)) chairman->non_player->patience = 1;
  struct CASE {
    int confidence, days, winning_run;
    bool may;
  };
  for (const CASE c : {CASE{4276, 400, 0, false}, {4275, 400, 0, true}, {3000, 149, 0, false}, {3000, 150, 0, true},
                       {3000, 400, 3, false}, {3501, 400, 2, false}, {3500, 400, 2, true}}) {
    const int n = departures_in(market(), club, c.confidence, c.days, c.winning_run);
    if (c.may)
      EXPECT_GT(n, 0) << c.confidence << " " << c.days << " " << c.winning_run;
    else
      EXPECT_EQ(n, 0) << c.confidence << " " << c.days << " " << c.winning_run;
  }
}

// The job moves of a run: each departure's club and day, and each appointment.
struct MOVES {
  std::map<int32_t, DATE> open;  // club -> the day its manager left
  std::vector<int> waits;        // days from a departure to the appointment
  int departures = 0;
  int early = 0;  // appointments fewer than 6 days after the departure
};
MOVES* moves = nullptr;

void watch_move(const JOB_EVENT& e) {
  if (e.kind == JOB_SACKED || e.kind == JOB_RESIGNED) {
    ++moves->departures;
    moves->open[e.club] = current_date;
  } else if (e.kind == JOB_APPOINTED) {
    const auto it = moves->open.find(e.club);
    if (it == moves->open.end()) return;
    const int wait = current_date.days_since(it->second);
    moves->waits.push_back(wait);
    if (wait < 6) ++moves->early;
    moves->open.erase(it);
  }
}

TEST_F(JobSeasonTest, ASeasonSacksAndAppointsAndKeepsEveryActiveClubFilled) {
  ASSERT_NE(start(), nullptr);
  MOVES seen;
  moves = &seen;
  job_market_observer = watch_move;
  int managerless_after_repair = 0;
  int repairs = 0;
  test::SEASON_WATCH watch;
  watch.stop = [&] {
    // The Evening of a month's first day has run its repair: every active club has a manager or
    // an appointment on its way.
    if (time_of_day == 0 && current_date.day_of_month() == 2 && !(current_date < game_start_date)) {
      ++repairs;
      for (int32_t i = 0; i < db_club_count; ++i) {
        CLUB* c = &db_clubs[i];
        int is_main = 1;
        if (!club_is_active(c) || club_manager(c) || (club_linked_club(c, &is_main, true) && is_main == 0)) continue;
        bool coming = false;
        for (const PENDING_MOVE& m : market().pending_moves) coming = coming || m.club == c->id;
        if (!coming) ++managerless_after_repair;
      }
    }
    return false;
  };
  test::play_seasons(default_nation, 2, 800, watch);
  job_market_observer = nullptr;
  moves = nullptr;
  EXPECT_GT(repairs, 10);
  EXPECT_EQ(managerless_after_repair, 0);
  EXPECT_GT(seen.departures, 0);
  EXPECT_FALSE(seen.waits.empty());
  EXPECT_EQ(seen.early, 0) << "an appointment comes at least 6 days after the departure";
  int in_window = 0;
  for (int w : seen.waits) in_window += w >= 6 && w <= 12;
  EXPECT_GT(in_window, 0);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(JobSeasonTest, TheJobMarketComesBackFromASavedGame) {
  ASSERT_NE(start(), nullptr);
  test::play_slots(3 * 30, test::SEASON_WATCH{});
  const std::vector<uint8_t> bytes = market().save_bytes();
  const std::string saved = working_.file("jobs.sav");
  ASSERT_EQ(save_game_data(saved.c_str(), ZIP_TYPE_SAVED_GAME), 1);
  EXPECT_EQ(test::archive_entry_bytes(saved, JOBS_ENTRY_NAME), std::string(bytes.begin(), bytes.end()));
  free_game(1);
  ASSERT_EQ(load_game_data(saved.c_str()), 1);
  ASSERT_NE(current_manager_manager, nullptr);
  EXPECT_EQ(market().save_bytes(), bytes);
  // A damaged entry fails the load with its box; a game saved without the entry starts afresh.
  free_game(1);
  const std::string damaged = working_.file("damaged.sav");
  sealed_copy(saved, damaged, std::string(bytes.begin(), bytes.begin() + 10));
  EXPECT_NE(load_game_data(damaged.c_str()), 1);
  const std::vector<std::string> boxes = test::take_message_boxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.back().find("managers' jobs damaged"), std::string::npos) << boxes.back();
  free_game(1);
  const std::string without = working_.file("without.sav");
  sealed_copy(saved, without, "");
  ASSERT_EQ(load_game_data(without.c_str()), 1);
  ASSERT_NE(current_manager_manager, nullptr);
  EXPECT_EQ(market().count(), db_club_count);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

}  // namespace
