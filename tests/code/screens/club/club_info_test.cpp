// The club screen's figures on small hand-made tables: the three star players (ties, fewer than
// three), the training-ground, facilities and stadium texts (owned, rented from an owner, shared
// by two tenants), the squad statistics of an empty squad, the history's honours rows and record
// pages, and the date comparisons of the screen helpers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/screens/club/club_history.h"
#include "code/screens/club/club_info.h"
#include "code/screens/club/club_screen.h"
#include "code/transfers/past_transfers.h"
#include "framework/date.h"
#include "tests/support/test_env.h"

namespace {

// Ten clubs: 0-7 clubs, 8 and 9 the one nation's two national sides.
class ClubTables : public ::testing::Test {
 protected:
  ClubTables() : saved_clubs_(db_clubs), saved_count_(db_club_count), saved_nations_(db_nation_count) {
    for (int i = 0; i < 10; ++i) clubs_[i].id = i;
    db_clubs = clubs_;
    db_club_count = 10;
    db_nation_count = 1;
  }
  ~ClubTables() override {
    db_clubs = saved_clubs_;
    db_club_count = saved_count_;
    db_nation_count = saved_nations_;
  }
  // A squad player with the reputations and ability.
  STAFF* player(int id, int16_t current_reputation, int16_t world_reputation, int16_t ability) {
    PLAYER& p = players_.emplace_back();
    p.current_reputation = current_reputation;
    p.world_reputation = world_reputation;
    p.current_ability = ability;
    STAFF& s = people_.emplace_back();
    s.id = id;
    return &s;
  }
  void link_players() {
    for (size_t i = 0; i < people_.size(); ++i) people_[i].player = &players_[i];
  }

  CLUB clubs_[10] = {};
  std::vector<PLAYER> players_ = std::vector<PLAYER>();
  std::vector<STAFF> people_ = std::vector<STAFF>();
  CLUB* saved_clubs_;
  int32_t saved_count_, saved_nations_;
};

TEST_F(ClubTables, StarPlayersKeepTheHighestThreeAndTheEarlierOfEqualValues) {
  players_.reserve(8);
  people_.reserve(8);
  CLUB& club = clubs_[0];
  club.squad[0] = player(10, 100, 0, 50);   // 600
  club.squad[1] = player(11, 200, 0, 40);   // 600, later: after 10
  club.squad[3] = player(12, 1000, 0, 10);  // 1100
  club.squad[5] = player(13, 50, 0, 0);     // 50
  club.squad[6] = player(14, 600, 0, 0);    // 600, third place taken already by 11
  link_players();
  int32_t stars[3];
  club_screens_star_players(&club, true, stars);
  EXPECT_EQ(stars[0], 12);
  EXPECT_EQ(stars[1], 10);
  EXPECT_EQ(stars[2], 11);
  // By reputation alone (the manager's own opening).
  club_screens_star_players(&club, false, stars);
  EXPECT_EQ(stars[0], 12);
  EXPECT_EQ(stars[1], 14);
  EXPECT_EQ(stars[2], 11);
  // A national side counts the world reputation; fewer than three leave -1.
  CLUB& side = clubs_[8];
  side.squad[2] = club.squad[5];
  club.squad[5]->player->world_reputation = 5;
  club_screens_star_players(&side, true, stars);
  EXPECT_EQ(stars[0], 13);
  EXPECT_EQ(stars[1], -1);
  EXPECT_EQ(stars[2], -1);
  club_screens_star_players(&clubs_[1], true, stars);
  EXPECT_EQ(stars[0], -1);
}

TEST_F(ClubTables, TheTrainingGroundIsJudgedByReputationOverItsFacilities) {
  const struct {
    uint8_t facilities;
    int16_t reputation;
    const char* text;
  } cases[] = {{16, 9000, "Top facilities plus youth academy"}, {0, 400, "Good facilities"},
               {1, 401, "Adequate facilities"},                 {1, 600, "Adequate facilities"},
               {2, 1600, "Need some investment"},               {10, 10000, "Need major investment"},
               {5, 5005, "Awful facilities"},                   {15, 6000, "Good facilities"}};
  for (const auto& c : cases) {
    clubs_[0].training_facilities = c.facilities;
    clubs_[0].reputation = c.reputation;
    EXPECT_STREQ(club_info_training_template(&clubs_[0]), c.text) << int{c.facilities} << " " << c.reputation;
  }
}

TEST_F(ClubTables, FacilitiesNameTheSeatsRoofAndHeating) {
  const struct {
    int32_t capacity, seated;
    uint8_t roof, heating;
    const char* text;
  } cases[] = {{30000, 30000, 0, 0, "30000 (all seated)"},
               {30000, 40000, 1, 1, "30000 all seater with retractable roof and under-soil heating"},
               {30000, 12000, 0, 1, "30000 (12000 seated) with under-soil heating"},
               {30000, 0, 1, 0, "30000 with retractable roof"},
               {30000, 0, 0, 0, "30000"},
               {0, 0, 0, 0, "-"}};
  char text[200];
  for (const auto& c : cases) {
    STADIUM stadium{};
    stadium.capacity = c.capacity;
    stadium.seated_capacity = c.seated;
    stadium.retractable_roof = c.roof;
    stadium.undersoil_heating = c.heating;
    club_info_facilities_text(&stadium, text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
  club_info_facilities_text(nullptr, text, sizeof text);
  EXPECT_STREQ(text, "-");
}

TEST_F(ClubTables, TheStadiumNamesItsOwnerOrSaysItIsRented) {
  CITY city{};
  std::strcpy(city.name, "Harbridge");
  STADIUM owned{}, shared{};
  std::strcpy(owned.name, "Mill Lane");
  owned.city = &city;
  std::strcpy(shared.name, "The Meadow");
  std::strcpy(clubs_[0].name, "Harbridge Town");
  clubs_[0].stadium = &owned;
  clubs_[0].owns_stadium = 1;
  clubs_[1].stadium = &owned;  // rents the owner's ground
  clubs_[2].stadium = &shared;  // two tenants, no owner
  clubs_[3].stadium = &shared;
  char text[300];
  club_info_stadium_text(&clubs_[0], text, sizeof text);
  EXPECT_STREQ(text, "Mill Lane, Harbridge");
  club_info_stadium_text(&clubs_[1], text, sizeof text);
  EXPECT_STREQ(text, "Mill Lane, Harbridge (Ground owned by Harbridge Town)");
  club_info_stadium_text(&clubs_[2], text, sizeof text);
  EXPECT_STREQ(text, "The Meadow (Rented Stadium)");
  club_info_stadium_text(&clubs_[3], text, sizeof text);
  EXPECT_STREQ(text, "The Meadow (Rented Stadium)");
  club_info_stadium_text(&clubs_[4], text, sizeof text);
  EXPECT_STREQ(text, "Unknown");
  club_info_stadium_text(&clubs_[8], text, sizeof text);
  EXPECT_STREQ(text, "Various");
}

TEST_F(ClubTables, OnlySpanishClubsOfTheTableHaveABadgeAndItsFileMustExist) {
  test::ScopedEnv pictures("KZ3_PICTURES", (std::string(KZ_GAME_DIR) + "/pictures").c_str());
  NATION spain{}, england{};
  spain.id = 7;
  england.id = 8;
  const int32_t saved_spain = named_index::SPAIN;
  named_index::SPAIN = 7;
  std::strcpy(clubs_[0].name, "Real Madrid C.F.");
  clubs_[0].nation = &spain;
  std::strcpy(clubs_[1].name, "Real Madrid C.F.");
  clubs_[1].nation = &england;
  std::strcpy(clubs_[2].name, "Valencia C.F.");  // in the table, but the sample has no picture
  clubs_[2].nation = &spain;
  char path[400];
  EXPECT_TRUE(club_badge_picture(&clubs_[0], path, sizeof path));
  EXPECT_NE(std::string(path).find("real madrid.BDG"), std::string::npos);
  EXPECT_FALSE(club_badge_picture(&clubs_[1], path, sizeof path));
  EXPECT_FALSE(club_badge_picture(&clubs_[2], path, sizeof path));
  named_index::SPAIN = saved_spain;
}

TEST_F(ClubTables, AnEmptySquadHasNoAgesAndNoOldestOrYoungest) {
  SQUAD_STATISTICS s;
  s.players = 7;
  club_squad_statistics(&clubs_[0], 0, &s);
  EXPECT_EQ(s.players, 0);
  EXPECT_EQ(s.average_age_squad, 0.0f);
  EXPECT_EQ(s.oldest, nullptr);
  EXPECT_EQ(s.youngest, nullptr);
  EXPECT_EQ(s.highest_valued, nullptr);
}

TEST_F(ClubTables, HonoursRunEightYearsARowAndCategoriesFollowTheirPages) {
  CLUB_COMP cup{};
  cup.id = 0;
  std::vector<COMP_HISTORY> history;
  for (int year = 1990; year < 1999; ++year) history.push_back(COMP_HISTORY{0, &cup, static_cast<int16_t>(year), &clubs_[0], &clubs_[1], nullptr, nullptr});
  history.push_back(COMP_HISTORY{0, &cup, 2000, &clubs_[1], &clubs_[0], nullptr, nullptr});
  COMP_HISTORY* saved = db_club_comp_history;
  const int32_t saved_count = db_club_comp_history_count;
  db_club_comp_history = history.data();
  db_club_comp_history_count = static_cast<int32_t>(history.size());
  const std::vector<HONOURS_ROW> rows = club_history_honours_rows(&clubs_[0]);
  db_club_comp_history = saved;
  db_club_comp_history_count = saved_count;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].comp, &cup);
  EXPECT_EQ(rows[0].placing, 0);
  EXPECT_EQ(rows[0].years.size(), 8u);
  EXPECT_EQ(rows[1].comp, nullptr);  // the ninth year on a row of its own
  EXPECT_EQ(rows[1].years, std::vector<int>{1998});
  EXPECT_EQ(rows[2].placing, 1);
  EXPECT_EQ(rows[2].years, std::vector<int>{2000});

  const struct {
    int category, page, cell;
  } pages[] = {{1, 4, 7}, {6, 5, 10}, {11, 6, 13}, {12, 7, 16}, {27, 8, 19}, {32, 8, 19}, {28, 9, 22}, {31, 9, 22}};
  for (const auto& p : pages) {
    int cell = 0;
    EXPECT_EQ(club_history_page_of_record(p.category, &cell), p.page) << p.category;
    EXPECT_EQ(cell, p.cell) << p.category;
  }
  named_index::WORLD_CUP_ASIAN_QUALIFYING_SECTION = 77;
  EXPECT_EQ(club_history_run_season(77, 2001), 2003);
  EXPECT_EQ(club_history_run_season(76, 2001), 2001);
  named_index::WORLD_CUP_ASIAN_QUALIFYING_SECTION = -1;
}

TEST(FutureTransfers, TheBalanceCountsALeavingPersonsFeeOnce) {
  const auto entry = [](int32_t id, int32_t direction, int32_t fee) {
    CLUB_FUTURE_TRANSFER f{};
    f.staff_id = id;
    f.direction = direction;
    f.fee = fee;
    return f;
  };
  // Two offers for the same leaving player, one leaving on his own, one coming.
  const CLUB_FUTURE_TRANSFER list[] = {entry(1, 1, 500), entry(1, 1, 700), entry(2, 1, 100), entry(3, 0, 250)};
  EXPECT_EQ(club_future_transfers_balance(list, 4), 500 + 100 - 250);
  EXPECT_EQ(club_future_transfers_balance(list, 0), 0);
  const CLUB_FUTURE_TRANSFER spending[] = {entry(3, 0, 900)};
  EXPECT_EQ(club_future_transfers_balance(spending, 1), -900);
}

TEST(ScreenHelperDates, LaterAndEarlierCompareUnsignedYearsAndEqualDatesAreNeither) {
  const DATE a = DATE::from_day_of_year(364, 2001), b = DATE::from_day_of_year(0, 2002);
  EXPECT_TRUE(a.is_before(b));
  EXPECT_TRUE(b.is_after(a));
  EXPECT_FALSE(a.is_after(a));
  EXPECT_FALSE(a.is_before(a));
  DATE far;
  far.year = static_cast<int16_t>(40000);  // past 32767: still later
  far.day = 0;
  EXPECT_TRUE(far.is_after(b));
}

}  // namespace
