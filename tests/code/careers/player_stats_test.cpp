// The players' statistics store: the scopes a match counts in, the rows and their wrapping widths,
// form and the derived values, free rows reused, the saved entry read back byte for byte, an old
// save's shorter rows and history chains, and damaged entries refused.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/file_llist.h"
#include "platform/files.h"
#include "tests/code/careers/stats_world.h"

namespace {

class PlayerStatsTest : public test::StatsWorld {};

TEST_F(PlayerStatsTest, AnIdleClubsMatchCountsBothSidesInLeagueOrNowAndThenCupAndInSeniorClub) {
  const STAFF& home = player(1, 0);
  const STAFF& away = player(2, 1);
  constexpr int MATCHES = 180;
  for (int m = 0; m < MATCHES; ++m) {
    MATCH_RECORD r = record();
    enter(r, 0, 0, home, 7);
    enter(r, 1, 0, away, 6);
    const FIXTURE f = fixture(SIMULATED_COMP);
    ASSERT_EQ(stats_->record_match(&f, &r), 1);
  }
  const int cup = appearances(home, SCOPE_CUP), league = appearances(home, SCOPE_LEAGUE);
  EXPECT_EQ(cup + league, MATCHES);
  EXPECT_GT(cup, 5);
  EXPECT_LT(cup, 45) << "about one match in nine";
  EXPECT_EQ(appearances(away, SCOPE_CUP), cup) << "one draw for both sides";
  EXPECT_EQ(appearances(home, SCOPE_SENIOR_CLUB), MATCHES);
  const STAT_ROW* row = stats_->get_stat_row(home.player, SCOPE_SENIOR_CLUB);
  EXPECT_EQ(row->won, MATCHES);
  EXPECT_EQ(stats_->get_career_counter(home.player, 1), league);
}

TEST_F(PlayerStatsTest, AReserveSideCountsAsNonCompetitiveAndAnUnusedSubstituteGetsNothing) {
  const STAFF& starter = player(1, 0);
  const STAFF& unused = player(2, 0);
  const STAFF& came_on = player(3, 0);
  MATCH_RECORD r = record();
  enter(r, 0, 0, starter, 7).substituted_minute = 60;
  enter(r, 0, MATCH_RECORD_STARTERS, unused, 6);
  enter(r, 0, MATCH_RECORD_STARTERS + 1, came_on, 8).came_on_minute = 60;
  FIXTURE f = fixture(SIMULATED_COMP);
  f.comp_id = 0;
  f.home_first_team = f.away_first_team = 0;
  ASSERT_EQ(stats_->record_match(&f, &r), 1);
  EXPECT_EQ(appearances(starter, SCOPE_NON_COMPETITIVE), 1);
  EXPECT_EQ(appearances(starter, SCOPE_SENIOR_CLUB), 0);
  EXPECT_EQ(stats_->get_stat_row(unused.player, SCOPE_NON_COMPETITIVE), nullptr);
  EXPECT_FLOAT_EQ(stats_->get_last_rating(unused.player), 6.5f) << "not even a rating";
  const STAT_ROW* sub = stats_->get_stat_row(came_on.player, SCOPE_NON_COMPETITIVE);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->substitute_appearances, 1);
  EXPECT_EQ(test::copy_of(sub->minutes), 30);
  EXPECT_EQ(test::copy_of(stats_->get_stat_row(starter.player, SCOPE_NON_COMPETITIVE)->minutes), 60);
}

TEST_F(PlayerStatsTest, OnlyEntriesOfPlayersInTheTablesCountAndTheAveragesTakeJustThose) {
  const STAFF& starter = player(1, 0);
  const STAFF& came_on = player(2, 0);
  const STAFF& away = player(3, 1);
  MATCH_RECORD r = record();
  r.mode = 1;  // quick
  // A temporary player (ids beyond both tables) first, then the home side's own players.
  MATCH_RECORD_PLAYER& temporary = enter(r, 0, 0, starter, 9);
  temporary.staff_id = db_staff_count + 1;
  temporary.player_id = db_player_count + 1;
  enter(r, 0, 1, starter, 7);
  enter(r, 0, MATCH_RECORD_STARTERS + 2, came_on, 5).came_on_minute = 80;
  // Away: a person whose player id lies beyond the index, then a player who counts.
  enter(r, 1, 0, away, 9).player_id = db_player_count + 2;
  enter(r, 1, 3, away, 8);
  const FIXTURE f = fixture(SIMULATED_COMP);
  ASSERT_EQ(stats_->record_match(&f, &r), 1);
  EXPECT_EQ(appearances(starter, SCOPE_SENIOR_CLUB), 1) << "his own entry only";
  const STAT_ROW* sub = stats_->get_stat_row(came_on.player, SCOPE_SENIOR_CLUB);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->substitute_appearances, 1);
  EXPECT_EQ(test::copy_of(sub->minutes), 10);
  EXPECT_EQ(appearances(away, SCOPE_SENIOR_CLUB), 1);
  EXPECT_EQ(test::copy_of(stats_->get_stat_row(away.player, SCOPE_SENIOR_CLUB)->rating_sum), 8);
  EXPECT_FLOAT_EQ(stats_->mode_mean_rating(1), static_cast<float>((680.0 + 7 + 5 + 8) / 103.0)) << "three ratings";
  EXPECT_FLOAT_EQ(stats_->mode_mean_rating(0), 6.8f) << "the full matches' average untouched";
}

TEST_F(PlayerStatsTest, FormLastRatingAndTheFormLine) {
  const STAFF& p = player(1, 0);
  EXPECT_EQ(stats_->get_form(p.player), 33);
  EXPECT_FLOAT_EQ(stats_->get_last_rating(p.player), 6.5f);
  char text[60];
  for (int rating : {7, 6, 8}) {
    MATCH_RECORD r = record();
    enter(r, 0, 0, p, rating);
    const FIXTURE f = fixture(SIMULATED_COMP);
    stats_->record_match(&f, &r);
  }
  ASSERT_EQ(stats_->form_text(p.player, text, sizeof text), 1);
  EXPECT_STREQ(text, "7-6-8");
  EXPECT_FLOAT_EQ(stats_->get_last_rating(p.player), 8.0f);
  for (int m = 0; m < 5; ++m) {
    MATCH_RECORD r = record();
    enter(r, 0, 0, p, 10);
    const FIXTURE f = fixture(SIMULATED_COMP);
    stats_->record_match(&f, &r);
  }
  EXPECT_EQ(stats_->get_form(p.player), 50);
  EXPECT_EQ(stats_->form_text(p.player, text, 50), 0) << "a buffer of 50 is too small";
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

TEST_F(PlayerStatsTest, ValuesWithoutRowsFallBackAndCountsWrapAtTheirWidth) {
  const STAFF& p = player(1, 0);
  EXPECT_NEAR(stats_->get_stat_value(p.player, 100, KIND_OVERALL_RATING, 0), 3.9f, 1e-5);
  EXPECT_FLOAT_EQ(stats_->get_stat_value(p.player, SCOPE_LEAGUE, KIND_WEIGHTED_RATING, 6.25f), 6.25f);
  STAT_ROW empty{};
  EXPECT_FLOAT_EQ(PLAYER_STATS::stat_row_value(&empty, KIND_POINTS_PER_GAME, 0), 1.5f);
  STAT_ROW* row = stats_->create_stats(p.player, SCOPE_LEAGUE);
  ASSERT_NE(row, nullptr);
  row->appearances = 255;
  row->rating_sum = 32767;
  MATCH_RECORD r = record();
  enter(r, 0, 0, p, 7);
  FIXTURE f = fixture(SIMULATED_COMP);
  // Draws until the idle match counts in the League.
  while (appearances(p, SCOPE_SENIOR_CLUB) == 0 || row->appearances == 255) {
    stats_->record_match(&f, &r);
    row = const_cast<STAT_ROW*>(stats_->get_stat_row(p.player, SCOPE_LEAGUE));
  }
  EXPECT_EQ(row->appearances, 0);
  EXPECT_EQ(test::copy_of(row->rating_sum), -32762);
  EXPECT_EQ(stats_->create_stats(p.player, 7), nullptr);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

// A row's fields in their order: the fourteen counts, the rating sum, the six totals, the minutes.
std::vector<int64_t> row_fields(const STAT_ROW& r) {
  return {r.appearances, r.substitute_appearances, r.goals, r.conceded, r.penalties, r.second_penalties,
          r.assists, r.team_goals, r.team_conceded, r.won, r.lost, r.yellow_cards, r.red_cards,
          r.player_of_match, r.rating_sum, r.passes_attempted, r.passes_completed, r.tackles, r.dribbles,
          r.shots, r.shots_on_target, r.minutes};
}

TEST_F(PlayerStatsTest, EachFieldOfAnEntryAddsToBothOfHisRowsAndWrapsAtItsOwnWidth) {
  constexpr uint8_t NO = MATCH_RECORD_NO_MINUTE;
  struct CASE {
    int place;
    uint8_t came_on, substituted, sent_off;
    uint8_t own_goals, other_goals;
    bool best;
    int minutes;
  };
  const CASE cases[] = {
      {MATCH_RECORD_STARTERS + 1, 30, 80, NO, 2, 1, false, 50},  // a substitute in a won match
      {0, NO, NO, 70, 0, 3, true, 70},                           // a starter sent off in a lost one
      {3, NO, NO, NO, 1, 1, false, 90},                          // a starter through a draw
  };
  int n = 1;
  for (const CASE& c : cases) {
    const STAFF& p = player(n++, 0);
    // Every field starts apart from the others, the counts and totals just below their wrap.
    STAT_ROW start{};
    for (int scope : {SCOPE_LEAGUE, SCOPE_CUP, SCOPE_SENIOR_CLUB}) {
      STAT_ROW* row = stats_->create_stats(p.player, scope);
      ASSERT_NE(row, nullptr);
      auto* bytes = reinterpret_cast<uint8_t*>(row);
      for (int k = 0; k < STAT_ROW_COUNTS; ++k) bytes[k] = static_cast<uint8_t>(240 + k);
      int16_t totals[7];
      for (int k = 0; k < 7; ++k) totals[k] = static_cast<int16_t>(32600 + 11 * k);
      std::memcpy(bytes + STAT_ROW_COUNTS, totals, sizeof totals);
      row->minutes = 100000;
      start = *row;
    }
    MATCH_RECORD r = record();
    r.teams[0].goals = c.own_goals;
    r.teams[1].goals = c.other_goals;
    MATCH_RECORD_PLAYER& e = enter(r, 0, c.place, p, 8);
    e.came_on_minute = c.came_on;
    e.substituted_minute = c.substituted;
    e.sent_off_minute = c.sent_off;
    e.goals = 9, e.goals_conceded = 10, e.penalties_taken = 11, e.penalties_scored = 12, e.assists = 13;
    e.yellow_cards = 2, e.red_cards = 1;
    e.passes_attempted = 200, e.passes_completed = 150, e.tackles = 14, e.dribbles = 15, e.shots = 16;
    e.shots_on_target = 17;
    if (c.best) r.player_of_the_match = p.player->id;
    const FIXTURE f = fixture(SIMULATED_COMP);
    ASSERT_EQ(stats_->record_match(&f, &r), 1);
    const bool won = c.own_goals > c.other_goals, lost = c.own_goals < c.other_goals;
    const int64_t added[] = {1,  c.place >= MATCH_RECORD_STARTERS, 9, 10, 11, 12, 13, c.own_goals, c.other_goals,
                             won, lost, 2, 1, c.best, 8, 200, 150, 14, 15, 16, 17, c.minutes};
    std::vector<int64_t> want = row_fields(start);
    for (size_t k = 0; k < want.size(); ++k) {
      want[k] += added[k];
      if (k < STAT_ROW_COUNTS) want[k] = static_cast<uint8_t>(want[k]);
      else if (k + 1 < want.size()) want[k] = static_cast<int16_t>(want[k]);
    }
    // The idle match counted in the League or the Cup; the other row is left as it was.
    const int drawn = appearances(p, SCOPE_LEAGUE) != start.appearances ? SCOPE_LEAGUE : SCOPE_CUP;
    for (int scope : {SCOPE_LEAGUE, SCOPE_CUP, SCOPE_SENIOR_CLUB}) {
      const bool counted = scope == drawn || scope == SCOPE_SENIOR_CLUB;
      EXPECT_EQ(row_fields(*stats_->get_stat_row(p.player, scope)), counted ? want : row_fields(start))
          << "case " << n - 1 << ", scope " << scope;
    }
  }
}

TEST_F(PlayerStatsTest, ARemovedPlayersRowsAreReusedBeforeTheArrayGrows) {
  const STAFF& a = player(1, 0);
  const STAFF& b = player(2, 0);
  for (int scope : {SCOPE_LEAGUE, SCOPE_CUP, SCOPE_SENIOR_CLUB}) ASSERT_NE(stats_->create_stats(a.player, scope), nullptr);
  const int32_t rows = stats_->row_count();
  ASSERT_TRUE(stats_->remove_player(a.player));
  EXPECT_EQ(stats_->free_row_count(), 3);
  EXPECT_EQ(stats_->get_stat_row(a.player, SCOPE_LEAGUE), nullptr);
  for (int scope : {SCOPE_LEAGUE, SCOPE_CUP}) ASSERT_NE(stats_->create_stats(b.player, scope), nullptr);
  EXPECT_EQ(stats_->row_count(), rows);
  EXPECT_EQ(stats_->free_row_count(), 1);
  EXPECT_EQ(test::copy_of(stats_->get_stat_row(b.player, SCOPE_CUP)->rating_sum), 0) << "a reused row starts empty";
  // A row freed below the ones reused is the next one taken; then the table grows.
  const STAT_ROW* lowest = stats_->get_stat_row(b.player, SCOPE_LEAGUE);
  ASSERT_TRUE(stats_->remove_player(b.player));
  EXPECT_EQ(stats_->create_stats(a.player, SCOPE_NON_COMPETITIVE), lowest);
  for (int n = 3; stats_->row_count() <= 100; ++n) {
    const STAFF& p = player(n, 0);
    for (int scope = 1; scope <= STAT_SCOPES; ++scope) ASSERT_NE(stats_->create_stats(p.player, scope), nullptr);
  }
  EXPECT_EQ(stats_->row_capacity(), 200) << "the capacity the entry records grows by a hundred rows";
}

// Free rows far apart in a table of several hundred: each new row takes the lowest free one, in a
// loaded store too, and then the table grows; a row in use whose rating sum comes to -1 reads as a
// free one from then on.
TEST_F(PlayerStatsTest, TheLowestFreeRowIsTakenWhereverItLiesAndAfterALoad) {
  constexpr int PLAYERS = 24;
  for (int n = 1; n <= PLAYERS; ++n)
    for (int scope = 1; scope <= STAT_SCOPES; ++scope) ASSERT_NE(stats_->create_stats(player(n, 0).player, scope), nullptr);
  // A row's number, from the first row as the table stands (it moves as it grows).
  auto row_number = [&](const STAT_ROW* row) {
    return static_cast<int32_t>(row - stats_->get_stat_row(player(1, 0).player, 1));
  };
  const int32_t rows = stats_->row_count();
  ASSERT_EQ(rows, PLAYERS * STAT_SCOPES);
  // Rows 12-17 and 114-119 freed, the higher first.
  ASSERT_TRUE(stats_->remove_player(player(20, 0).player));
  ASSERT_TRUE(stats_->remove_player(player(3, 0).player));
  EXPECT_EQ(row_number(stats_->create_stats(player(25, 0).player, 1)), 12);
  std::unique_ptr<PLAYER_STATS> loaded;
  ASSERT_EQ(load_bytes(saved_entry("freed.sav"), loaded), 1);
  stats_ = std::move(loaded);
  // An in-use row below the free ones whose rating sum comes to -1 with a rating of 1.
  STAT_ROW* in_use = const_cast<STAT_ROW*>(stats_->get_stat_row(player(2, 0).player, SCOPE_NON_COMPETITIVE));
  in_use->rating_sum = -2;
  MATCH_RECORD r = record();
  enter(r, 0, 0, player(2, 0), 1);
  FIXTURE f = fixture(0);
  f.home_first_team = f.away_first_team = 0;  // reserve sides' match: non-competitive
  ASSERT_EQ(stats_->record_match(&f, &r), 1);
  // Eleven rows counted free: the last freed one is left over when they are spent.
  const std::vector<int32_t> wanted = {row_number(in_use), 13, 14, 15, 16, 17, 114, 115, 116, 117, 118, rows};
  std::vector<int32_t> taken;
  for (int k = STAT_SCOPES + 1; taken.size() < wanted.size(); ++k)
    taken.push_back(row_number(stats_->create_stats(player(24 + k / STAT_SCOPES, 0).player, 1 + k % STAT_SCOPES)));
  EXPECT_EQ(taken, wanted);
  EXPECT_EQ(stats_->free_row_count(), 0);
  for (const std::string& box : test::take_message_boxes()) ADD_FAILURE() << box;
}

TEST_F(PlayerStatsTest, TheSavedEntryReadsBackByteForByte) {
  const STAFF& p = player(1, 0);
  const STAFF& q = player(2, 1);
  for (int m = 0; m < 3; ++m) {
    MATCH_RECORD r = record();
    enter(r, 0, 0, p, 7).goals = 1;
    enter(r, 1, 0, q, 5);
    const FIXTURE f = fixture(SIMULATED_COMP);
    stats_->record_match(&f, &r);
  }
  stats_->add_language(&p, 5, 4, true);
  stats_->remove_player(q.player);
  const std::string first = saved_entry("first.sav");
  std::unique_ptr<PLAYER_STATS> loaded;
  ASSERT_EQ(load_bytes(first, loaded), 1);
  EXPECT_EQ(loaded->get_form(p.player), stats_->get_form(p.player));
  EXPECT_EQ(loaded->language_level(p.id, 5), 4);
  stats_ = std::move(loaded);
  EXPECT_TRUE(saved_entry("second.sav") == first);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(PlayerStatsTest, AnOldSavesShortRowsReadWithNothingBeyondTheirSixteenBytes) {
  const STAFF& p = player(1, 0);
  STAT_ROW* row = stats_->create_stats(p.player, SCOPE_LEAGUE);
  row->appearances = 9;
  row->passes_attempted = 300;
  row->minutes = 810;
  std::string bytes = saved_entry("new.sav");
  // The rows cut to their first 16 bytes, as such a save kept them.
  const size_t rows_at = 8;
  std::string old = bytes.substr(0, rows_at);
  for (int32_t r = 0; r < stats_->row_count(); ++r)
    old += bytes.substr(rows_at + sizeof(STAT_ROW) * static_cast<size_t>(r), STAT_ROW_OLD_BYTES);
  old += bytes.substr(rows_at + sizeof(STAT_ROW) * static_cast<size_t>(stats_->row_count()));
  save_version = -static_cast<int32_t>(PLAYER_STATS_OLD_LAYOUT_VERSION);
  std::unique_ptr<PLAYER_STATS> loaded;
  ASSERT_EQ(load_bytes(old, loaded), 1);
  const STAT_ROW* read = loaded->get_stat_row(p.player, SCOPE_LEAGUE);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->appearances, 9);
  for (int16_t total : {read->passes_attempted, read->passes_completed, read->tackles, read->dribbles, read->shots})
    EXPECT_EQ(total, 0);
  EXPECT_EQ(test::copy_of(read->minutes), 0);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

// One row's values and texts as the squad and career screens show them: per-game figures,
// percentages only with a divisor, substitute and penalty brackets, and the career totals' own
// thresholds (passes from 20 attempted, per-90 figures from 150 minutes, shots on target by shots).
TEST_F(PlayerStatsTest, ARowsValuesAndTexts) {
  STAT_ROW row{};
  row.appearances = 10;
  row.substitute_appearances = 2;
  row.goals = 4;
  row.penalties = 2;
  row.second_penalties = 1;
  row.won = 5;
  row.lost = 3;
  row.rating_sum = 71;
  row.passes_attempted = 200;
  row.passes_completed = 151;
  row.tackles = 25;
  row.shots = 20;
  row.shots_on_target = 7;
  row.minutes = 810;
  const struct {
    int kind;
    float value;
  } values[] = {
      {KIND_PASS_PERCENT, 75.5f}, {KIND_TACKLES, 2.5f}, {KIND_SHOTS_ON_TARGET, 35.0f}, {KIND_AVERAGE_RATING, 7.1f},
      {KIND_WEIGHTED_RATING, (71 + 10 * 6.0f) * 0.05f}, {KIND_POINTS_PER_GAME, (10 + 10 - 3 + 10 * 1.5f) * 0.05f},
      {KIND_SHOTS, 2.0f}, {KIND_MINUTES, 810.0f},
  };
  for (const auto& v : values) EXPECT_NEAR(PLAYER_STATS::stat_row_value(&row, v.kind, 6.0f), v.value, 1e-4) << v.kind;
  const struct {
    int kind;
    bool subs, games;
    const char* text;
  } texts[] = {
      {KIND_APPEARANCES, true, false, "8 (2)"}, {KIND_APPEARANCES, false, false, "10"},
      {KIND_PENALTIES, true, true, "2 (1) / 10"}, {KIND_PENALTIES, false, false, "2"},
      {KIND_GOALS, false, true, "4 / 10"}, {KIND_PASS_PERCENT, false, false, "75%"},
      {KIND_TACKLES, false, true, "2.5 / 10"}, {KIND_SHOTS_ON_TARGET, false, false, "35%"},
      {KIND_AVERAGE_RATING, false, false, "7.10"},
  };
  char text[64];
  for (const auto& t : texts) {
    ASSERT_EQ(PLAYER_STATS::stat_row_text(&row, t.kind, text, sizeof text, t.subs, t.games, false), 1);
    EXPECT_STREQ(text, t.text) << t.kind;
  }
  const STAT_ROW empty{};
  for (const auto& [kind, dash] : {std::pair{KIND_GOALS, "-"}, {KIND_PASS_PERCENT, "-"}, {KIND_AVERAGE_RATING, "----"}}) {
    PLAYER_STATS::stat_row_text(&empty, kind, text, sizeof text, true, true, false);
    EXPECT_STREQ(text, dash) << kind;
  }
  PLAYER_STATS::stat_row_text(&empty, KIND_GOALS, text, sizeof text, false, false, true);
  EXPECT_STREQ(text, "0") << "shown as zero when asked";

  CAREER_TOTALS totals;
  totals.counts[0] = 12;
  totals.totals[0] = 19;  // passes attempted
  totals.totals[1] = 15;
  totals.totals[2] = 30;  // tackles
  totals.totals[4] = 4;  // shots
  totals.totals[5] = 2;
  totals.minutes = 149;
  for (int kind : {KIND_PASS_PERCENT, KIND_TACKLES, KIND_SHOTS_ON_TARGET}) {
    PLAYER_STATS::career_total_text(totals, kind, text, sizeof text, false, false, false);
    EXPECT_STREQ(text, "-") << kind << " not yet shown";
  }
  // Twelve shots in 600 minutes: one every 50, yet more than ten past 540 minutes.
  totals.totals[0] = 20;
  totals.totals[4] = 12;
  totals.totals[5] = 6;
  totals.minutes = 600;
  const struct {
    int kind;
    const char* text;
  } shown[] = {{KIND_PASS_PERCENT, "75%"}, {KIND_TACKLES, "4.5"}, {KIND_SHOTS_ON_TARGET, "50%"}};
  for (const auto& t : shown) {
    PLAYER_STATS::career_total_text(totals, t.kind, text, sizeof text, false, false, false);
    EXPECT_STREQ(text, t.text) << t.kind;
  }
  EXPECT_EQ(PLAYER_STATS::stat_row_text(&row, 18, text, sizeof text, false, false, false), 0) << "no text for kind 18";
  EXPECT_EQ(PLAYER_STATS::stat_row_text(&row, KIND_GOALS, text, 50, false, false, false), 0) << "a buffer of 50";
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

// An old save's chain of 27-byte records becomes today's chain: the spell's counts kept, the
// figures the old rows lacked zero, the file holding 43-byte records in its place.
TEST_F(PlayerStatsTest, AnOldSavesHistoryChainIsConvertedInPlace) {
  const STAFF& p = player(1, 0);
  const std::string bytes = saved_entry("new.sav");
  const std::string chain_path = stats_->history_file().path();
  int32_t first = -1, last = -1;
  {
    FILE_LLIST old_chain(chain_path.c_str(), HISTORY_ROW_OLD_BYTES);
    for (int scope : {SCOPE_LEAGUE, SCOPE_SENIOR_CLUB}) {
      uint8_t old[HISTORY_ROW_OLD_BYTES] = {};
      const int16_t season = 2000;
      const int32_t club = world_.club(1).id, fee = 150000;
      std::memcpy(old, &season, 2);
      std::memcpy(old + 2, &club, 4);
      old[6] = 12;  // appearances
      old[8] = 3;   // goals
      std::memcpy(old + 22, &fee, 4);
      old[26] = history_flags(MOVE_PLAIN, scope);
      ASSERT_EQ(old_chain.add_node(&first, &last, old), 1);
    }
  }
  // The entry as the old save kept it: no rows, the player's index record naming the old chain.
  std::string old = bytes;
  const size_t player_1 = 8 + sizeof(STAT_ROW) * static_cast<size_t>(stats_->row_count()) + 4 +
                          sizeof(PLAYER_STATS_INDEX) * static_cast<size_t>(p.player->id);
  std::memcpy(&old[player_1 + 24], &first, 4);
  std::memcpy(&old[player_1 + 28], &last, 4);
  save_version = -static_cast<int32_t>(PLAYER_STATS_OLD_LAYOUT_VERSION);
  std::unique_ptr<PLAYER_STATS> loaded;
  ASSERT_EQ(load_bytes(old, loaded), 1);
  save_version = SAVE_VERSION_CURRENT;
  EXPECT_EQ(platform::file_size(chain_path), 2 * (static_cast<int64_t>(sizeof(HISTORY_ROW)) + 4));
  const std::vector<HISTORY_ROW> table = loaded->get_history(&p);
  ASSERT_EQ(table.size(), 2u * STAT_SCOPES) << "the current spell and the last one";
  const HISTORY_ROW senior = table[STAT_SCOPES + SCOPE_SENIOR_CLUB - 1];
  EXPECT_EQ(test::copy_of(senior.season), 2000);
  EXPECT_EQ(test::copy_of(senior.club_id), world_.club(1).id);
  EXPECT_EQ(test::copy_of(senior.stats.appearances), 12);
  EXPECT_EQ(test::copy_of(senior.stats.goals), 3);
  EXPECT_EQ(test::copy_of(senior.stats.passes_attempted), 0);
  EXPECT_EQ(test::copy_of(senior.stats.minutes), 0);
  EXPECT_EQ(test::copy_of(table[SCOPE_SENIOR_CLUB - 1].fee), 150000) << "the current spell shows the fee of the move that began it";
  EXPECT_EQ(loaded->get_club_goals(&p, &world_.club(1)), 3);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

// Each damage is refused with the load's error box; nothing is taken.
TEST_F(PlayerStatsTest, DamagedCountsAndLinksAreRefused) {
  const STAFF& p = player(1, 0);
  ASSERT_NE(stats_->create_stats(p.player, SCOPE_LEAGUE), nullptr);
  stats_->add_language(&p, 5, 4, true);
  const std::string bytes = saved_entry("good.sav");
  const size_t rows_at = 8, index_at = rows_at + sizeof(STAT_ROW) * static_cast<size_t>(stats_->row_count()) + 4;
  const size_t player_1 = index_at + sizeof(PLAYER_STATS_INDEX);
  const size_t languages_at = index_at + sizeof(PLAYER_STATS_INDEX) * static_cast<size_t>(db_player_count) + 32 + 4;
  auto with_int = [&](size_t at, int32_t value) {
    std::string b = bytes;
    std::memcpy(&b[at], &value, 4);
    return b;
  };
  struct CASE {
    const char* what;
    std::string bytes;
  };
  const CASE cases[] = {
      {"more rows than room", with_int(4, stats_->row_capacity() + 1)},
      {"a player count not the database's", with_int(index_at - 4, db_player_count + 1)},
      {"a row number beyond the rows", with_int(player_1 + 4, stats_->row_count())},
      {"a row number below -1", with_int(player_1 + 4, -7)},
      {"a chain beyond the working file", with_int(player_1 + 24, 43 * 4)},
      {"more free rows than rows", with_int(languages_at - 4, stats_->row_count() + 1)},
      {"more languages than room", with_int(languages_at + 4, stats_->language_count() + 1000)},
      {"a short entry", bytes.substr(0, bytes.size() - 1)},
      {"bytes left over", bytes + "x"},
  };
  std::unique_ptr<PLAYER_STATS> loaded;
  ASSERT_EQ(load_bytes(bytes, loaded), 1);
  for (const CASE& c : cases) {
    EXPECT_EQ(load_bytes(c.bytes, loaded), -1) << c.what;
    EXPECT_EQ(test::take_message_boxes().size(), 1u) << c.what;
  }
}

}  // namespace
