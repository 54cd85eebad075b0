// A human manager's requests in a whole game of the small world: the board's allowance and its
// stadium money, the association's allowance by reputation, ban appeals (only the player's club,
// the nations' rules, the verdict two days later), and the ground works a league's criteria and a
// season's end pay for, and the board's report texts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "code/club/finance_manager.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/named_indexes.h"
#include "code/game/game.h"
#include "code/comp/comp_stats.h"
#include "code/jobs/job_market.h"
#include "code/jobs/reports.h"
#include "code/jobs/util.h"
#include "code/managers/human_manager.h"
#include "code/screens/setup/manager_screens.h"
#include "code/screens/setup/take_control.h"
#include "framework/utils.h"
#include "tests/code/comp/nations/language_keys.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/season_run.h"
#include "tests/support/test_env.h"

namespace {

class BoardRequestsTest : public test::WholeGameTest {
 protected:
  // An English league club with table statistics, run by human manager 0 from the game's start.
  CLUB* start() {
    select("England");
    EXPECT_EQ(new_game(0), 1);
    while (current_date < game_start_date) test::play_slots(3, test::SEASON_WATCH{});
    for (int32_t i = 0; i < db_club_count; ++i) {
      CLUB* c = &db_clubs[i];
      if (c->nation != default_nation || !club_is_active(c) || club_is_national_side(c) || !jobs::division_stats(c) ||
          !c->stadium)
        continue;
      STAFF* m = human_manager_record(0);
      prepare_new_manager(m);
      m->record_state = HUMAN_STATE_ACTIVE;
      m->nation = c->nation;
      appoint_human_manager(m, c);
      EXPECT_EQ(c->manager, m);
      EXPECT_NE(m->non_player, nullptr);
      return c;
    }
    ADD_FAILURE() << "no English league club";
    return nullptr;
  }
  MANAGER_MANAGER& market() { return *current_manager_manager; }
  static CLUB_FINANCE& money(CLUB* club) { return *current_finance_manager->get_club_finance(club); }
};

TEST_F(BoardRequestsTest, TheBoardsAllowanceAndTheStadiumsMoney) {
  CLUB* club = start();
  ASSERT_NE(club, nullptr);
  MANAGER_CLUB_RECORD& r = *market().record(club);
  club->chairman = nullptr;  // without a chairman the board allows three requests a season
  club->manager->non_player->current_reputation = 9000;
  r.board_confidence = 6000;
  r.board_request_count = 0;
  market().board_request(club, BOARD_REQUEST_WAGES);
  market().board_request(club, BOARD_REQUEST_WAGES);
  EXPECT_EQ(market().board_request(club, BOARD_REQUEST_WAGES), REQUEST_ALLOWANCE_USED);
  EXPECT_EQ(test::copy_of(r.board_confidence), 6000);
  EXPECT_EQ(market().board_request(club, BOARD_REQUEST_WAGES), REQUEST_ALLOWANCE_EXCEEDED);
  EXPECT_EQ(test::copy_of(r.board_confidence), 6000 - 250);
  // Time to rebuild is never refused by the allowance: a board this confident sees no need.
  EXPECT_EQ(market().board_request(club, BOARD_REQUEST_TIME), REQUEST_NOT_WILLING);

  // A ground of 25,000 places needs 5,000,000 in the bank, one place more 7,500,000.
  club->owns_stadium = 1;
  struct CASE {
    int32_t capacity;
    int64_t balance;
    bool enough;
  };
  for (const CASE c : {CASE{25000, 4999999, false}, {25000, 5000000, true}, {25001, 7499999, false},
                       {25001, 7500000, true}, {15000, 2500000, true}}) {
    r.board_request_count = 0;
    r.flags = static_cast<uint8_t>(r.flags & ~BOARD_PROMISED_STADIUM);
    club->stadium->capacity = c.capacity;
    club->attendance = c.capacity;
    money(club).balance = c.balance;
    const int outcome = market().board_request(club, BOARD_REQUEST_STADIUM);
    EXPECT_EQ(outcome == REQUEST_NO_MONEY, !c.enough) << c.capacity << " " << c.balance << " " << outcome;
  }
  club->training_facilities = 20;
  EXPECT_FALSE(MANAGER_MANAGER::board_request_available(club, BOARD_REQUEST_YOUTH));
  EXPECT_TRUE(MANAGER_MANAGER::board_request_available(club, BOARD_REQUEST_TRANSFER_FUNDS));
}

TEST_F(BoardRequestsTest, TheAssociationsAllowanceGrowsWithTheClubsReputation) {
  CLUB* club = start();
  ASSERT_NE(club, nullptr);
  MANAGER_CLUB_RECORD& r = *market().record(club);
  struct CASE {
    int16_t reputation;
    int allowance;
  };
  for (const CASE c : {CASE{3250, 2}, {3251, 3}, {5251, 4}, {7751, 7}}) {
    club->reputation = c.reputation;
    r.fa_request_count = static_cast<uint8_t>(c.allowance - 1);
    r.board_confidence = 5000;
    EXPECT_EQ(market().fa_request(club, 2), 3) << c.reputation;
    EXPECT_EQ(market().fa_request(club, 2), 5) << c.reputation;
    EXPECT_EQ(test::copy_of(r.board_confidence), 4900) << c.reputation;
  }
}

TEST_F(BoardRequestsTest, AnAppealIsHeardOnlyForTheClubsOwnPlayerAndByItsNationsRules) {
  CLUB* club = start();
  ASSERT_NE(club, nullptr);
  STAFF* player = nullptr;
  for (STAFF* p : club->squad)
    if (p && p->player && p->club == club) player = p;
  ASSERT_NE(player, nullptr);
  CLUB* other = nullptr;
  for (int32_t i = 0; i < db_club_count && !other; ++i)
    if (&db_clubs[i] != club && db_clubs[i].division && !club_is_national_side(&db_clubs[i])) other = &db_clubs[i];
  ASSERT_NE(other, nullptr);
  const int8_t slots[4] = {0, -1, -1, -1};
  market().appeals.clear();
  EXPECT_EQ(market().ban_appeal(player, other, 0, slots, 0, 2, 0, 1, -1), 0);
  EXPECT_TRUE(market().appeals.empty()) << "another club's manager may not appeal";

  // The nations' rules over many draws: a Greek or Australian club never sees a ban revoked, an
  // Argentinian one never a reduction, a French or Croatian one never a cut in days.
  club->reputation = 9000;
  club->manager->non_player->current_reputation = 9000;
  NATION* home = club->nation;
  int nations = 0;
  struct CASE {
    int32_t nation;
    bool revoked_allowed, matches_allowed, days_allowed;
  };
  for (const CASE c : {CASE{named_index::GREECE, false, true, true}, {named_index::AUSTRALIA, false, true, true},
                       {named_index::ARGENTINA, true, false, false}, {named_index::FRANCE, true, true, false},
                       {named_index::CROATIA, true, true, false}}) {
    if (c.nation < 0) continue;
    ++nations;
    club->nation = &db_nations[c.nation];
    for (int seed = 1; seed <= 300; ++seed) {
      utils_seed_random(seed);
      market().appeals.clear();
      market().record(club)->appeal_count = 0;
      const int matches = seed % 2 ? 6 : 3, days = seed % 3 == 0 ? 90 : 0;
      const int verdict = market().ban_appeal(player, club, seed % 4 == 0, slots, 0, matches, days, 1, -1);
      ASSERT_EQ(market().appeals.size(), 1u);
      const BAN_APPEAL a = market().appeals[0];
      const auto match_cut = static_cast<int8_t>(a.bytes[21]);
      const auto day_cut = static_cast<int16_t>(a.bytes[22] | (a.bytes[23] << 8));
      if (!c.revoked_allowed) {
        EXPECT_NE(verdict, 1) << c.nation << " " << seed;
      }
      if (!c.matches_allowed) {
        EXPECT_EQ(match_cut, -1) << c.nation << " " << seed;
      }
      if (!c.days_allowed) {
        EXPECT_EQ(day_cut, -1) << c.nation << " " << seed;
      }
    }
  }
  EXPECT_EQ(nations, 5) << "the world has the nations the rules name";
  club->nation = home;
  // The verdict comes two days later and leaves the queue.
  market().appeals.clear();
  market().ban_appeal(player, club, 0, slots, 0, 2, 0, 1, -1);
  ASSERT_EQ(market().appeals.size(), 1u);
  market().process_appeals();
  EXPECT_EQ(market().appeals.size(), 1u) << "not before its day";
  current_date = current_date.add_days(2);
  market().process_appeals();
  EXPECT_TRUE(market().appeals.empty());
}

TEST_F(BoardRequestsTest, GroundWorksPayForSeatsNotForPlacesThatAreThereAlready) {
  CLUB* club = start();
  ASSERT_NE(club, nullptr);
  STADIUM* s = club->stadium;
  // An all-seated 10,000 asked of a ground of 12,000 places with 4,000 seats: the 8,000 standing
  // places are seated, the ground keeps its 12,000 places.
  s->capacity = 12000;
  s->seated_capacity = 4000;
  money(club).balance = 50000000;
  EXPECT_TRUE(market().expand_stadium(club, 10000, 10000, club->division ? club->division->id : -1, false));
  EXPECT_EQ(test::copy_of(s->capacity), 12000);
  EXPECT_EQ(test::copy_of(s->seated_capacity), 12000);
  EXPECT_EQ(test::copy_of(money(club).balance), 50000000 - 13600000);
  // A ground that offers both already changes nothing.
  EXPECT_TRUE(market().expand_stadium(club, 10000, 10000, -1, true));
  EXPECT_EQ(test::copy_of(money(club).balance), 50000000 - 13600000);

  // An approved training request at level 10 and reputation 6,000: 575,000, then 1,700,000.
  club->training_facilities = 10;
  club->reputation = 6000;
  const int64_t before = money(club).balance;
  market().upgrade_training_facilities(club, money(club));
  EXPECT_EQ(club->training_facilities, 16);
  EXPECT_EQ(test::copy_of(money(club).balance), before - 575000 - 1700000);

  // A public company of reputation 3,000 with more than 24,000,000 pays at least 4,500,000.
  club->reputation = 3000;
  club->public_company = 1;
  money(club).balance = 25000000;
  const int32_t dividends = money(club).this_season.categories[FIN_DIVIDENDS];
  market().season_club_step(club, money(club));
  EXPECT_GE(money(club).this_season.categories[FIN_DIVIDENDS] - dividends, 4500000);
}

}  // namespace

namespace {

TEST_F(BoardRequestsTest, TheBoardsReportsReadTheirRecords) {
  CLUB* club = start();
  ASSERT_NE(club, nullptr);
  MANAGER_CLUB_RECORD& r = *market().record(club);
  char text[2000];
  auto has = [&](const char* words) { return std::string(text).find(words) != std::string::npos; };
  r.supporter_mood = 0;
  r.last_ultimatum = jobs_no_ultimatum_date();
  r.board_confidence = 5000;
  jobs_confidence_report(club, 29, text);
  EXPECT_TRUE(has("directors are looking forward to a long and successful era under your management.")) << text;
  jobs_confidence_report(club, 30, text);
  EXPECT_FALSE(has("looking forward")) << text;

  // A secure club whose board is at its lowest, on a winning run in its early days.
  money(club).balance = 0;
  for (int64_t balance = 0; jobs::financial_state(club) != 1 && balance < 2000000000; balance += 1000000)
    money(club).balance = balance;
  ASSERT_EQ(jobs::financial_state(club), 1);
  COMP_CLUB_STATS& s = *jobs::division_stats(club);
  RECORD_RUN_ENTRY run;
  run.length = 2;
  run.latest = current_date;
  s.won_run = run;
  r.board_confidence = 1000;
  jobs_confidence_report(club, 45, text);
  EXPECT_TRUE(has("are hoping for a long and successful era with you at the helm.\n\nThe club's financial status is secure."))
      << text;

  // The arrogance of an ultimatum 119 days ago at 6,499; not at 6,500 nor 120 days after.
  r.supporter_mood = 2000;
  for (const int confidence : {6499, 6500}) {
    for (const int days : {119, 120}) {
      r.board_confidence = static_cast<int16_t>(confidence);
      r.last_ultimatum = current_date.subtract_days(static_cast<int16_t>(days));
      jobs_confidence_report(club, 400, text);
      const bool arrogant = confidence == 6499 && days == 119;
      EXPECT_EQ(has("arrogance"), arrogant) << confidence << " " << days << " " << text;
      EXPECT_EQ(has("We are pleased to see that you have built a rapport with the fans."), !arrogant) << text;
    }
  }

  // Expectations: the play-offs drop "the club " with the finance wish, a respectable place keeps it.
  jobs_expectations_text(club, EXPECT_PLAY_OFFS | 0x0800, text);
  EXPECT_TRUE(has("directors expect to reach the playoffs this season.\n\nThey also expect you to improve the club's "
                  "financial situation."))
      << text;
  jobs_expectations_text(club, EXPECT_RESPECTABLE | 0x0800, text);
  EXPECT_TRUE(has("directors expect the club to attain a respectable league position this season.")) << text;

  // A chairman who favours and dislikes nobody, a squad of 20 and sound finances: nothing to say.
  if (STAFF* chair = jobs::chairman(club); chair && chair->preferences) {
    for (STAFF*& p : chair->preferences->favoured_staff) p = nullptr;
    for (STAFF*& p : chair->preferences->disliked_staff) p = nullptr;
    int players = 0;
    for (STAFF* p : club->squad) players += p != nullptr;
    if (players >= 15 && players <= 30) {
      EXPECT_EQ(jobs_squad_view(text, club, nullptr), 0);
      EXPECT_STREQ(text, "");
    }
  }
  // A national side: the association's words change at 4,275.
  CLUB* side = &db_clubs[db_main_national_side_id(club->nation->id)];
  for (const int confidence : {4275, 4276}) {
    market().record(side)->board_confidence = static_cast<int16_t>(confidence);
    market().record(side)->last_ultimatum = jobs_no_ultimatum_date();
    jobs_confidence_report(side, 400, text);
    EXPECT_TRUE(has(confidence == 4275 ? " are unsatisfied with" : " are satisfied with")) << text;
  }
}

// The language source writes a new line in a key as backslash-n.
std::string as_key(std::string t) {
  for (size_t at = t.find('\n'); at != std::string::npos; at = t.find('\n', at + 2)) t.replace(at, 1, "\\n");
  return t;
}

TEST(BoardReportTemplates, EveryCombinationIsAKeyOfTheLanguage) {
  const std::set<std::string> keys = test::language_keys();
  ASSERT_FALSE(keys.empty());
  std::set<std::string> templates;
  for (int state = -2; state <= 2; ++state)
    for (int trend = 0; trend <= 6; ++trend)
      for (int band = 0; band <= 6; ++band)
        for (int run = RUN_WINNING; run <= RUN_NONE; ++run) {
          const std::string t = jobs_report_template(state, trend, band, run);
          templates.insert(t);
          EXPECT_EQ(keys.count(as_key(t)), 1u) << as_key(t);
        }
  EXPECT_GT(templates.size(), 200u);
  for (int band = -1; band <= 6; ++band)
    for (int state = -2; state <= 2; ++state)
      for (int run = RUN_WINNING; run <= RUN_NONE; ++run) {
        const std::string t = jobs_early_days_template(band, state, run);
        EXPECT_EQ(keys.count(as_key(t)), 1u) << as_key(t);
      }
  // Every combination of the goal, cup, glory and finance bits.
  for (int mask = 0; mask < 256; ++mask) {
    uint16_t bits = 0;
    const uint16_t each[] = {EXPECT_CONTINENTAL, EXPECT_TITLE, EXPECT_PROMOTION, EXPECT_PLAY_OFFS, EXPECT_RESPECTABLE,
                             EXPECT_CUP, EXPECT_GLORY, 0x0800};
    for (int k = 0; k < 8; ++k)
      if (mask & (1 << k)) bits = static_cast<uint16_t>(bits | each[k]);
    for (const bool europe : {true, false})
      for (const bool promotion : {true, false}) {
        const std::string t = jobs_expectations_template(bits, europe, promotion);
        EXPECT_EQ(keys.count(as_key(t)), 1u) << as_key(t);
      }
  }
  for (const uint16_t goal : {EXPECT_AVOID_RELEGATION, EXPECT_RELEGATION_BATTLE})
    for (const int more : {0, 0x0100, 0x0400, 0x0800, 0x0100 | 0x0800, 0x0400 | 0x0800}) {
      const std::string t = jobs_expectations_template(static_cast<uint16_t>(goal | more), true, true);
      EXPECT_EQ(keys.count(as_key(t)), 1u) << as_key(t);
    }
}

}  // namespace
