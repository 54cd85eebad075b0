// Brazil's two cups on the small world: the Brazilian cup's named list and the list rebuilt from
// the state championships, the champions cup's entries, its start and what it refuses, and the
// working files whose lists do not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_table.h"
#include "code/comp/cup.h"
#include "code/comp/nations/brazil/brazil.h"
#include "code/comp/nations/brazil/brazil_cups.h"
#include "tests/code/comp/nations/nation_world.h"
#include "tests/support/test_env.h"

namespace {

using namespace named_index;

class BrazilCupsTest : public test::NationWorldTest {
 protected:
  void new_brazilian_game() { new_nation_game("Brazil", false); }
  static BRA_CUP* cup() { return dynamic_cast<BRA_CUP*>(comp_table_get(BRAZILIAN_CUP)); }
  static BRA_CHAMP_CUP* champions_cup() { return dynamic_cast<BRA_CHAMP_CUP*>(league_of(BRAZILIAN_CHAMPIONS_CUP)); }
  static CLUB* club_named(const char* name) {
    for (int32_t i = 0; i < db_club_count; ++i)
      if (std::strcmp(db_clubs[i].name, name) == 0) return &db_clubs[i];
    return nullptr;
  }
  static bool box_names(const std::vector<std::string>& boxes, const char* where) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [where](const std::string& box) { return box.find(where) != std::string::npos; });
  }
};

TEST_F(BrazilCupsTest, ANewGameEntersTheSeventyOneNamedClubs) {
  new_brazilian_game();
  BRA_CUP* bra = cup();
  ASSERT_NE(bra, nullptr);
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_EQ(bra->reserved_flag, 255);
  ASSERT_EQ(bra->club_entry_count, BRA_CUP::ENTRIES);
  ASSERT_EQ(bra->team_count, BRA_CUP::ENTRIES);
  EXPECT_EQ(bra->club_entries[0].club, club_named("Associa\xe7\xe3o Desportiva Vasco da Gama"));
  EXPECT_EQ(bra->club_entries[70].club, club_named("Sport Club Corinthians Paulista"));
  for (int e = 0; e < BRA_CUP::ENTRIES; ++e) EXPECT_EQ(bra->entries[e].club, bra->club_entries[e].club) << e;
  // Seven two-legged rounds in the season's own year, January to July.
  ASSERT_EQ(bra->meetings, 7);
  const int entering[7] = {54, 7, 5, 5, 0, 0, 0};
  const int first[4] = {0, 54, 61, 66};
  for (int r = 0; r < 7; ++r) {
    EXPECT_EQ(bra->rounds[r].legs, 2);
    EXPECT_EQ(bra->rounds[r].entering_count, entering[r]);
    if (r < 4) {
      EXPECT_EQ(bra->rounds[r].first_entering, first[r]);
    }
    EXPECT_EQ(bra->match_date(r).year, bra->season);
  }
  EXPECT_EQ(bra->draw_date(0).month(), NATION_JAN);
  EXPECT_GE(bra->match_date(6).month(), NATION_JUN);
  EXPECT_EQ(bra->rounds[6].winner_prize, 1000000);
  EXPECT_EQ(bra->rounds[6].loser_prize, 800000);
  EXPECT_EQ(bra->prize_pool, 500000);
}

// With one name changed the whole list comes from the state championships: each state's best
// club in its late group, five first-division clubs from the second round, the rest by quota.
TEST_F(BrazilCupsTest, OneNameChangedRebuildsTheListFromTheStates) {
  new_brazilian_game();
  CLUB* remo = club_named("Clube do Remo");
  ASSERT_NE(remo, nullptr);
  std::strcpy(remo->name, "Clube do Remo (PA)");
  BRA_CUP* bra = cup();
  ASSERT_TRUE(bra->set_named_entries());
  EXPECT_TRUE(test::take_message_boxes().empty());
  std::set<const CLUB*> seen;
  int from_state[BRA_STATE_COUNT] = {};
  for (int e = 0; e < BRA_CUP::ENTRIES; ++e) {
    const CLUB* club = bra->club_entries[e].club;
    ASSERT_NE(club, nullptr) << e;
    EXPECT_TRUE(seen.insert(club).second) << e;
    const int s = bra_state_of(*club);
    ASSERT_GE(s, 0) << e;
    ++from_state[s];
    if (e >= BRA_CUP::THIRD_ROUND_FROM) {
      EXPECT_EQ(BRA_STATES[s].cup_late_from, e < BRA_CUP::FOURTH_ROUND_FROM ? 61 : 66) << e;
    }
  }
  // The best club of each state enters late.
  for (int s = 0; s < BRA_STATE_COUNT; ++s) {
    const CLUB* best = nullptr;
    for (CLUB* club : bra_state_clubs_by_reputation())
      if (bra_state_of(*club) == s) {
        best = club;
        break;
      }
    const auto at = std::find_if(bra->club_entries, bra->club_entries + BRA_CUP::ENTRIES,
                                 [best](const COMP_CLUB_ENTRY& entry) { return entry.club == best; });
    ASSERT_NE(at, bra->club_entries + BRA_CUP::ENTRIES) << BRA_STATES[s].class_name;
    EXPECT_GE(at - bra->club_entries, BRA_STATES[s].cup_late_from) << BRA_STATES[s].class_name;
  }
  int late_first_division = 0;
  for (int e = BRA_CUP::SECOND_ROUND_FROM; e < BRA_CUP::THIRD_ROUND_FROM; ++e)
    late_first_division += bra->club_entries[e].club->division == record_of(BRAZILIAN_NATIONAL_FIRST_DIVISION) ? 1 : 0;
  EXPECT_GE(late_first_division, 5);
  for (int s = 0; s < BRA_STATE_COUNT; ++s) EXPECT_LE(from_state[s], BRA_STATES[s].cup_quota + 5) << s;
}

TEST_F(BrazilCupsTest, TheChampionsCupWaitsWithItsNineEntries) {
  new_brazilian_game();
  BRA_CHAMP_CUP* champ = champions_cup();
  ASSERT_NE(champ, nullptr);
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_EQ(champ->active, 0);
  EXPECT_EQ(champ->table, nullptr);
  EXPECT_EQ(champ->team_count, 0);
  EXPECT_EQ(champ->reserved_flag, 255);
  ASSERT_EQ(champ->club_entry_count, BRA_CHAMP_CUP::ENTRIES);
  // Entry 0 is the later of Vasco da Gama and Vila Nova in the club table.
  CLUB* vasco = club_named("Associa\xe7\xe3o Desportiva Vasco da Gama");
  CLUB* vila = club_named("Vila Nova Futebol Clube");
  ASSERT_NE(vasco, nullptr);
  ASSERT_NE(vila, nullptr);
  EXPECT_EQ(champ->club_entries[0].club, vasco->id > vila->id ? vasco : vila);
  EXPECT_EQ(champ->club_entries[8].club, club_named("Esporte Clube Bahia"));
  for (int e = 0; e < BRA_CHAMP_CUP::ENTRIES; ++e) EXPECT_NE(champ->club_entries[e].club, nullptr) << e;
  // The season change keeps it waiting; an idle cup of this year is not over.
  EXPECT_FALSE(champ->is_finished(1, 1));
}

TEST_F(BrazilCupsTest, StartBuildsThePreliminaryGroupAndRefusesAnEmptyEntry) {
  new_brazilian_game();
  BRA_CHAMP_CUP* champ = champions_cup();
  ASSERT_NE(champ, nullptr);
  CLUB* kept = champ->club_entries[4].club;
  champ->club_entries[4].club = nullptr;
  EXPECT_FALSE(champ->start());
  EXPECT_TRUE(box_names(test::take_message_boxes(), "bra_champ_cup.cpp"));
  EXPECT_EQ(champ->active, 0);
  EXPECT_EQ(champ->table, nullptr);
  champ->club_entries[4].club = kept;
  CLUB* first[3] = {champ->club_entries[0].club, champ->club_entries[1].club, champ->club_entries[2].club};
  ASSERT_TRUE(champ->start());
  EXPECT_EQ(champ->active, 1);
  ASSERT_EQ(champ->team_count, 3);
  EXPECT_EQ(champ->match_days, 3);
  for (int e = 0; e < 3; ++e) {
    EXPECT_NE(champ->find_row(first[e]), nullptr);
    EXPECT_EQ(champ->club_entries[e].club, nullptr);
  }
  EXPECT_EQ(champ->schedule_date(0).month(), NATION_JUN);
  test::take_message_boxes();
}

// A list that is not the cup's size, or names a club twice, is refused with the file; the cup is
// then built afresh with its named list.
TEST_F(BrazilCupsTest, AWorkingFileWithABadListIsRefused) {
  const struct {
    const char* name;
    void (*spoil)(COMP& comp);
    bool refused;
  } cases[] = {
      {"as saved", [](COMP&) {}, false},
      {"a club twice", [](COMP& comp) { comp.club_entries[5].club = comp.club_entries[6].club; }, true},
      {"an entry short", [](COMP& comp) { comp.club_entry_count = static_cast<int16_t>(comp.club_entry_count - 1); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    new_brazilian_game();
    BRA_CUP* bra = cup();
    CLUB* sixth = bra->club_entries[5].club;
    c.spoil(*bra);
    bra->save_to_disk(1);
    test::take_message_boxes();
    BRA_CUP read(bra->season, bra->comp_record);
    EXPECT_EQ(box_names(test::take_message_boxes(), "comp_working_file.cpp"), c.refused);
    ASSERT_EQ(read.club_entry_count, BRA_CUP::ENTRIES);
    EXPECT_EQ(read.club_entries[5].club, sixth);
    EXPECT_EQ(read.team_count, BRA_CUP::ENTRIES);
    free_game(1);
  }
}

}  // namespace
