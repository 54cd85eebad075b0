// The manager's answers to the press and their consequences on a small built world: the computer's
// answers, the confidences of the club's job-market record moved by each answer, the board's
// reports of large moves, and the damped "No Comment".
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "code/comp/comp.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/contracts/staff_contract.h"
#include "code/database/db_tables.h"
#include "code/database/preferences.h"
#include "code/database/staff_runtime.h"
#include "code/jobs/job_market.h"
#include "code/jobs/records.h"
#include "code/media/answers.h"
#include "code/media/media_manager.h"
#include "code/news/news_item.h"
#include "code/people/people_services.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/news/news_events_world.h"
#include "tests/support/test_env.h"

namespace {

std::vector<STAFF_CONTRACT> contracts;

// Club 0 (human manager 0) and club 2 (computer manager, staff 9) play in a running division with
// statistics, five wins in their form; every player has a contract with his club.
class MediaAnswers : public ::testing::Test, public test::NewsEventsWorld {
 protected:
  MediaAnswers() : store_(nullptr), market_(nullptr) {
    media_store = &store_;
    current_manager_manager = &market_;
    current_date = DATE::from_day_month_year(1, 9, 2001);
    EXPECT_TRUE(staff_runtime_allocate(db_staff_count));
    EXPECT_TRUE(comp_table_create(db_comp_count));
    league_.comp_record = &db_club_comps[0];
    league_.stats = new COMP_STATS(&league_);
    comp_table_set(0, &league_);
    contracts.assign(db_staff_count, STAFF_CONTRACT::empty());
    for (int c : {0, 2}) {
      club(c)->division = &db_club_comps[0];
      COMP_CLUB_STATS* entry = league_.stats->add_club_record(club(c));
      for (int8_t& result : entry->form) result = 3;
      entry->games = 5;
    }
    for (int i = 0; i < 6; ++i) {
      STAFF* p = person(i);
      p->professionalism = p->loyalty = p->temperament = p->ambition = 10;
      p->pressure = 10;
      contracts[static_cast<size_t>(i)].staff_id = i;
      contracts[static_cast<size_t>(i)].club_id = p->club->id;
      p->club->squad[i] = p;
    }
    for (int h : {0, 1, 2}) human(h)->non_player = &managers_[h];
    club(0)->chairman = nullptr;
    person(9)->non_player->man_management = 10;
    people_services.club_contract = [](const STAFF* p, const CLUB* c) -> STAFF_CONTRACT* {
      STAFF_CONTRACT& k = contracts[static_cast<size_t>(p->id)];
      return k.staff_id == p->id && c && k.club_id == c->id ? &k : nullptr;
    };
    people_services.main_contract = [](const STAFF* p) -> STAFF_CONTRACT* {
      STAFF_CONTRACT& k = contracts[static_cast<size_t>(p->id)];
      return k.staff_id == p->id ? &k : nullptr;
    };
    for (int c : {0, 2}) set_confidences(c, 5000, 5000, 5000);
    utils_seed_random(5);
  }
  ~MediaAnswers() override {
    media_store = nullptr;
    current_manager_manager = nullptr;
    people_services_reset();
    delete league_.stats;
    league_.stats = nullptr;
    comp_table_free();
    staff_runtime_free();
  }
  void set_confidences(int c, int chairman, int board, int squad) {
    MANAGER_CLUB_RECORD* r = market_.record(club(c));
    r->board_confidence = static_cast<int16_t>(chairman);
    r->board_target = static_cast<int16_t>(board);
    r->staff_confidence = static_cast<int16_t>(squad);
    r->expectations = 0;
  }
  // Bytes 6, 8 and 10 of the club's record.
  std::vector<int> confidences(int c) {
    const MANAGER_CLUB_RECORD r = *market_.record(club(c));
    return {r.board_confidence, r.board_target, r.staff_confidence};
  }
  std::vector<int32_t> board_reports(int h) const {
    std::vector<int32_t> forms;
    for (const NEWS_ITEM& item : items_of(h))
      if (item.type_id == 3040) forms.push_back(test::copy_of(item.parameters[0]));
    return forms;
  }
  MEDIA_MANAGER store_;
  MANAGER_MANAGER market_;
  COMP league_;
  NON_PLAYER managers_[3] = {};
};

// ---- the computer's answers ----

TEST_F(MediaAnswers, AClubListedPlayerIsAlwaysConfirmedAndAFirstTeamerAlwaysBacked) {
  STAFF* p = person(4);
  STAFF_CONTRACT& contract = contracts[4];
  for (int seed = 1; seed <= 20; ++seed) {
    utils_seed_random(seed);
    contract.listing = LISTED_BY_CLUB;
    EXPECT_EQ(store_.manager_response(person(9), p, 31), 2) << "seed " << seed;
    contract.listing = 0;
    for (int status : {1, 2}) {
      contract.set_squad_status(status);
      EXPECT_EQ(store_.manager_response(person(9), p, 131), 1) << "seed " << seed << " status " << status;
    }
  }
}

TEST_F(MediaAnswers, NoCommentFromAManagerWhoCannotAnswer) {
  STAFF* p = person(4);
  NON_PLAYER* record = person(9)->non_player;
  struct CASE {
    STAFF* manager;
    STAFF* player;
    const char* why;
  };
  const CASE cases[] = {{nullptr, p, "no manager"},
                        {person(9), person(0), "a player of another club"},
                        {person(9), person(9), "himself"}};
  for (const CASE& c : cases) EXPECT_EQ(store_.manager_response(c.manager, c.player, 0), 3) << c.why;
  person(9)->non_player = nullptr;
  EXPECT_EQ(store_.manager_response(person(9), p, 131), 3) << "no non-playing record";
  store_.club_story_consequences(club(2), 66, 1, nullptr);
  store_.story_consequences(p, club(2), 37, 3);
  EXPECT_EQ(confidences(2), (std::vector<int>{5000, 5000, 5000})) << "his club's stories bring nothing";
  person(9)->non_player = record;
}

// ---- the confidences ----

// Answers whose confidence moves are direct: the chairman's (6), the club's (8), the squad's (10).
TEST_F(MediaAnswers, AnswersAboutAPlayerMoveTheConfidencesAsTheirTablesGive) {
  struct CASE {
    int code, answer;
    bool favoured;
    std::vector<int> expected;
  };
  const CASE cases[] = {
      {37, 3, false, {4950, 4900, 5000}},   // insecurity, no comment
      {37, 1, true, {5000, 5200, 5000}},    // insecurity, no signings planned, a favourite
      {37, 1, false, {5000, 4950, 5000}},
      {31, 1, true, {5100, 5200, 5000}},    // a rumour denied about a favourite
      {31, 2, true, {4800, 4500, 5000}},    // confirmed
      {31, 2, false, {5000, 5000, 5000}},   // nobody's favourite: no move
  };
  for (const CASE& c : cases) {
    set_confidences(2, 5000, 5000, 5000);
    club_remove_favoured_staff(club(2), person(4));
    if (c.favoured) club_add_favoured_staff(club(2), person(4), true);
    store_.story_consequences(person(4), club(2), c.code, c.answer);
    EXPECT_EQ(confidences(2), c.expected) << "code " << c.code << " answer " << c.answer;
  }
}

// Club stories at a club in form 15 (W = 1005): the club's and the chairman's changes pass through
// the board's reaction (three quarters, less the chairman's drift from 6,000), the squad's is
// direct; a move beyond 500 is reported (form 0 the club, 1 the chairman).
TEST_F(MediaAnswers, AnswersAboutAClubMoveTheConfidencesByFormAndExpectations) {
  struct CASE {
    int code, answer;
    uint16_t expectations;
    std::vector<int> expected;
    std::vector<int32_t> reports;
  };
  const CASE cases[] = {
      {66, 1, 0, {5056, 5375, 5500}, {}},                                    // silverware: 500, 125
      {66, 2, EXPECT_TITLE, {4823, 4438, 4625}, {0}},                        // -750, -187, -375
      {60, 1, 0, {5150, 5753, 3493}, {0}},                                   // supporters defended
      {60, 1, EXPECT_TITLE, {5244, 6026, 3493}, {0}},                        // 1.5 times: 1507, 376
      {68, 3, 0, {5000, 5000, 5000}, {}},                                    // nothing
  };
  for (const CASE& c : cases) {
    set_confidences(0, 5000, 5000, 5000);
    market_.record(club(0))->expectations = c.expectations;
    const size_t before = items_of(0).size();
    store_.club_story_consequences(club(0), c.code, c.answer, nullptr);
    EXPECT_EQ(confidences(0), c.expected) << "code " << c.code << " answer " << c.answer;
    std::vector<int32_t> reports = board_reports(0);
    reports.resize(items_of(0).size() - before);
    EXPECT_EQ(reports, c.reports) << "code " << c.code << " answer " << c.answer;
  }
}

// "No Comment" is judged at half the player's score, and a favourite or a disliked player costs
// 200 more, not 1,000; each change reaches the club's confidence at three quarters.
TEST_F(MediaAnswers, NoCommentIsDampedForAFavouredPlayer) {
  STAFF* p = person(4);
  const double j = store_.performance_score(p, club(2), &contracts[4], 0, 3, 15.0);
  const int o = static_cast<int>(225 * j);  // the expectation is 0: pressure 10, satisfaction 0
  const int h = std::abs(o / 2);
  struct CASE {
    int mask, answer;
    bool favoured;
    int change;
  };
  const CASE cases[] = {{0x404, 3, false, -h}, {0x404, 3, true, -200 - h}, {0x500, 1, true, o + 1000}};
  for (const CASE& c : cases) {
    ASSERT_LE(std::abs(c.change), 1333) << "a change the board takes at three quarters";
    set_confidences(2, 5000, 5000, 5000);
    club_remove_favoured_staff(club(2), p);
    if (c.favoured) club_add_favoured_staff(club(2), p, true);
    store_.player_reaction(club(2), 0, c.mask, 15.0, c.answer, 0, p);
    EXPECT_EQ(confidences(2)[1], 5000 + static_cast<int>(0.75 * c.change)) << "answer " << c.answer;
  }
}

}  // namespace
