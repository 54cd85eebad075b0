// What the players' records read and write through the contracts in a whole game on the small
// world: a league appearance counts on the player's main contract (a cup match does not, nor one
// while he is on loan), and his language level at a club of his contract's nation is the one his
// contract holds.
#include <gtest/gtest.h>

#include "code/careers/player_stats.h"
#include "code/comp/fixture.h"
#include "code/comp/key_nation.h"
#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/match/match_eng.h"
#include "code/match_stats/match_record.h"
#include "code/people/people_services.h"
#include "tests/code/game/whole_game_fixture.h"

namespace {

class ContractRecordsTest : public test::WholeGameTest {
 protected:
  void SetUp() override {
    select("England");
    ASSERT_EQ(new_game(0), 1);
    ASSERT_NE(player_stats_data, nullptr);
    ASSERT_NE(people_services.main_contract, nullptr);
  }

  // A player of an English club in a division, with his main contract.
  static STAFF* contracted_player() {
    for (int32_t id = 0; id < db_staff_count; ++id) {
      STAFF& person = db_staff[id];
      if (person.player && person.club && person.club->nation == default_nation && person.club->division &&
          people_services.main_contract(&person))
        return &person;
    }
    return nullptr;
  }

  // A match of the competition with the person in the home side's eleven.
  static void play(STAFF& person, int32_t comp_id) {
    FIXTURE f;
    f.comp_id = comp_id;
    f.home = person.club;
    f.away = person.club;
    f.home_first_team = f.away_first_team = 1;
    MATCH_RECORD r{};
    r.length_minutes = 90;
    r.player_of_the_match = -1;
    for (auto& team : r.teams)
      for (auto& entry : team.players) {
        entry.staff_id = entry.player_id = -1;
        entry.substituted_minute = entry.came_on_minute = entry.injured_minute = entry.sent_off_minute =
            MATCH_RECORD_NO_MINUTE;
      }
    r.teams[0].players[0].staff_id = person.id;
    r.teams[0].players[0].player_id = person.player->id;
    r.teams[0].players[0].rating = 7;
    ASSERT_EQ(player_stats_data->record_match(&f, &r), 1);
  }
};

TEST_F(ContractRecordsTest, ALeagueAppearanceCountsOnTheMainContract) {
  STAFF* person = contracted_player();
  ASSERT_NE(person, nullptr);
  STAFF_CONTRACT* contract = people_services.main_contract(person);
  const int before = contract->appearances;
  play(*person, person->club->division->id);
  EXPECT_EQ(int{contract->appearances}, before + 1);
  const CLUB_COMP* cup = key_nation_table[key_nation_find_entry(default_nation)].main_cup;
  ASSERT_NE(cup, nullptr);
  play(*person, cup->id);
  EXPECT_EQ(int{contract->appearances}, before + 1) << "a cup match is no league appearance";
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(ContractRecordsTest, ALoanedPlayersLeagueAppearanceCountsOnNeitherContract) {
  STAFF* person = contracted_player();
  ASSERT_NE(person, nullptr);
  CLUB* loan_club = nullptr;
  for (int32_t c = 0; c < db_club_count && !loan_club; ++c)
    if (db_clubs[c].nation == default_nation && db_clubs[c].division && &db_clubs[c] != person->club)
      loan_club = &db_clubs[c];
  ASSERT_NE(loan_club, nullptr);
  STAFF_CONTRACT* main = people_services.main_contract(person);
  STAFF_CONTRACT terms = *main;
  terms.club_id = loan_club->id;
  ASSERT_TRUE(current_contract_manager->start_loan(terms));
  STAFF_CONTRACT* loan = current_contract_manager->get_loan_contract(person);
  ASSERT_NE(loan, nullptr);
  main = people_services.main_contract(person);
  const int main_before = main->appearances, loan_before = loan->appearances;
  play(*person, loan_club->division->id);
  EXPECT_EQ(int{main->appearances}, main_before);
  EXPECT_EQ(int{loan->appearances}, loan_before);
  EXPECT_EQ(player_stats_data->get_career_counter(person->player, 1), 1) << "the match itself counts";
}

TEST_F(ContractRecordsTest, TheLanguageLevelAtHisClubIsHisContracts) {
  STAFF* person = contracted_player();
  ASSERT_NE(person, nullptr);
  STAFF_CONTRACT* contract = people_services.club_contract(person, person->club);
  ASSERT_NE(contract, nullptr);
  const int foreign = person->nation->main_language == 24 ? 15 : 24;
  contract->language_status = static_cast<uint8_t>((contract->language_status & 0xF0) | 7);
  EXPECT_EQ(player_stats_data->get_language_skill(person, person->club, foreign, true), 7);
  EXPECT_EQ(player_stats_data->get_language_skill(person, person->club, foreign, false), 10)
      << "without the contract: the club's language is his own";
}

}  // namespace
