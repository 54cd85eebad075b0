// A new game's real player histories on the small world: past seasons become career tables with
// moves, loans, a split season and a lost club, years abroad teach languages, and the league
// counters start from the seasons at the player's own club.
#include <gtest/gtest.h>

#include <vector>

#include "code/careers/player_stats.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "tests/code/game/whole_game_fixture.h"

namespace {

class HistoryImportTest : public test::WholeGameTest {};

struct FOUND {
  int several_spells = 0;
  int loans = 0;
  int lost_clubs = 0;
  int with_counters = 0;
  int club_appearances = 0;  // clubs with appearances, answered as the table sums them
};

// His appearances for the club added up over the Senior Club rows of the table.
int table_appearances(const std::vector<HISTORY_ROW>& table, int32_t club_id) {
  int sum = 0;
  for (size_t i = SCOPE_SENIOR_CLUB - 1; i < table.size(); i += STAT_SCOPES)
    if (table[i].club_id == club_id) sum += table[i].stats.appearances;
  return sum;
}

TEST_F(HistoryImportTest, PastSeasonsBecomeCareerTablesAndYearsAbroadTeachLanguages) {
  select("England");
  ASSERT_EQ(new_game(0), 1);
  ASSERT_NE(player_stats_data, nullptr);
  EXPECT_EQ(db_staff_history, nullptr) << "the table is freed once taken";
  FOUND found;
  for (int32_t id = 0; id < db_staff_count; ++id) {
    const STAFF& person = db_staff[id];
    if (!person.player || !person.club) continue;
    const std::vector<HISTORY_ROW> table = player_stats_data->get_history(&person);
    if (table.size() > STAT_SCOPES) ++found.several_spells;
    for (const HISTORY_ROW& row : table) {
      found.loans += history_move_kind(row) == MOVE_FREE_OR_LOAN;
      found.lost_clubs += row.club_id == -2;
    }
    found.with_counters += player_stats_data->get_career_counter(person.player, 1) > 0;
    // His own club and the club of his oldest spell.
    for (const int32_t club_id : {person.club->id, table.empty() ? -1 : table.back().club_id}) {
      if (club_id < 0 || club_id >= db_club_count) continue;
      const int sum = table_appearances(table, club_id);
      EXPECT_EQ(player_stats_data->get_club_appearances(&person, &db_clubs[club_id]), sum) << person.id;
      found.club_appearances += sum > 0;
    }
  }
  EXPECT_GT(found.several_spells, 10);
  EXPECT_GT(found.loans, 0);
  EXPECT_GT(found.lost_clubs, 0);
  EXPECT_GT(found.with_counters, 100);
  EXPECT_GT(found.club_appearances, 100);
  int foreign = 0;
  for (int32_t i = 0; i < player_stats_data->language_count(); ++i) {
    const LANGUAGE_SKILL& skill = player_stats_data->language_at(i);
    const STAFF& person = db_staff[skill.staff_id];
    foreign += person.nation && person.nation->main_language != skill.language;
  }
  EXPECT_GT(foreign, 0);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

}  // namespace
