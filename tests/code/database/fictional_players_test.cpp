// A new game without the real players: clubs keep their strength while people move, places and
// jobs still agree, and the shuffle runs after the initialisation.
#include "code/database/fictional_players.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "code/database/club_staff.h"
#include "code/database/database_load.h"
#include "code/database/db_tables.h"
#include "code/database/name_ranges.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/database/new_game_database.h"
#include "code/database/people_names.h"
#include "code/database/size_selection.h"
#include "code/database/staff_runtime.h"
#include "framework/utils.h"
#include "tests/support/test_env.h"
#include "tests/support/world_fixture.h"

namespace {

const DATE FIRST_DAY = DATE::from_day_month_year(1, 6, 2001);

// The small sample world's new game (real players) in a private working folder.
class Shuffle : public ::testing::Test {
 protected:
  Shuffle() : working_env_("KZ3_TEMP", working_.path().c_str()) { test::take_message_boxes(); }
  ~Shuffle() override {
    database_free();
    database_free_name_ranges();
    staff_runtime_free();
    named_indexes_reset();
  }
  static void new_game(bool real_players) {
    utils_seed_random(2024);
    ASSERT_TRUE(database_load_from_folder(test::small_world_folder().c_str()));
    using namespace named_index;
    for (int32_t nation : {ENGLAND, ITALY, SPAIN}) db_nations[nation].flags = 2;
    for (int32_t nation : {SCOTLAND, BRAZIL, NORWAY}) db_nations[nation].flags = 1;
    ASSERT_TRUE(database_new_game(test::small_world_folder().c_str(), DB_SIZE_NORMAL, FIRST_DAY, real_players));
  }

  test::TempFolder working_;
  test::ScopedEnv working_env_;
};

std::string name_of(const STAFF& person) {
  char text[200] = "";
  staff_name(&person, text, sizeof text, 1);
  return text;
}

bool ordinary(const CLUB& club) { return !club_is_national_side(&club); }

using ABILITIES = std::vector<std::pair<int16_t, int16_t>>;
ABILITIES abilities_of(const CLUB& club) {
  ABILITIES list;
  for (const STAFF* p : club.squad) {
    if (p && p->player) list.emplace_back(int16_t{p->player->current_ability}, int16_t{p->player->potential_ability});
  }
  std::sort(list.begin(), list.end());
  return list;
}

// Where each player (known by his playing record, which moves with him) was before.
struct BEFORE {
  std::map<const PLAYER*, const CLUB*> club_of;
  std::vector<ABILITIES> abilities;
  std::map<std::pair<const CLUB_COMP*, const NATION*>, std::pair<int, int>> eu_counts;  // by league
};

std::pair<const CLUB_COMP*, const NATION*> league_of(const CLUB* club) { return {club->division, club->nation}; }

BEFORE snapshot() {
  BEFORE b;
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF& p = db_staff[i];
    if (!p.player || !p.club) continue;
    b.club_of[p.player] = p.club;
    auto& counts = b.eu_counts[league_of(p.club)];
    (staff_is_eu_national(&p, nullptr) ? counts.first : counts.second) += 1;
  }
  for (int32_t c = 0; c < db_club_count; ++c) b.abilities.push_back(abilities_of(db_clubs[c]));
  return b;
}

TEST_F(Shuffle, ClubsKeepTheirStrengthWhilePeopleMove) {
  new_game(true);
  const BEFORE before = snapshot();
  STAFF* human = human_manager_record(0);
  human->nation = &db_nations[0];  // a human manager keeps the name his player gave him
  std::vector<std::string> names_before;
  for (int32_t i = 0; i < db_staff_count; ++i) names_before.push_back(name_of(db_staff[i]));
  utils_seed_random(99);
  database_shuffle_staff(FIRST_DAY);

  int moved = 0, crossed = 0, renamed = 0;
  std::map<std::pair<const CLUB_COMP*, const NATION*>, std::pair<int, int>> eu_counts;
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF& p = db_staff[i];
    if (name_of(p) != names_before[static_cast<size_t>(i)]) ++renamed;
    if (!p.player) continue;
    SCOPED_TRACE(i);
    // Caps go to the old and good enough only; goals only with caps.
    if (p.nation && staff_age(&p, FIRST_DAY) < 20) {
      EXPECT_EQ(p.caps, 0);
    }
    if (p.caps == 0) {
      EXPECT_EQ(p.international_goals, 0);
    }
    EXPECT_EQ(p.age, staff_age(&p, FIRST_DAY));  // the age agrees with the birth date it kept
    if (!p.club) continue;
    auto was = before.club_of.find(p.player);
    ASSERT_NE(was, before.club_of.end());
    if (was->second != p.club) ++moved;
    if (league_of(was->second) != league_of(p.club)) {
      ++crossed;
      EXPECT_TRUE(staff_is_foreign(&p, was->second->nation, true));
    }
    auto& counts = eu_counts[league_of(p.club)];
    (staff_is_eu_national(&p, nullptr) ? counts.first : counts.second) += 1;
  }
  EXPECT_GT(moved, 0);
  EXPECT_GT(crossed, 0);
  EXPECT_GT(renamed, db_staff_count / 2);
  EXPECT_EQ(name_of(*human), names_before[static_cast<size_t>(human->id)]);
  EXPECT_EQ(eu_counts, before.eu_counts);  // foreigners change leagues only for one of their status
  for (int32_t c = 0; c < db_club_count; ++c) {
    EXPECT_EQ(abilities_of(db_clubs[c]), before.abilities[static_cast<size_t>(c)]) << db_clubs[c].name;
  }
}

TEST_F(Shuffle, PlacesAndJobsStillAgree) {
  new_game(true);
  utils_seed_random(7);
  database_shuffle_staff(FIRST_DAY);
  for (int32_t c = 0; c < db_club_count; ++c) {
    CLUB& club = db_clubs[c];
    SCOPED_TRACE(club.name);
    if (!ordinary(club)) {
      for (const STAFF* p : club.squad) {
        if (p) {
          EXPECT_EQ(p->national_side, &club);
        }
      }
      if (club.manager) {
        EXPECT_EQ(club.manager->national_side, &club);
      }
      continue;
    }
    for (const STAFF* p : club.squad) {
      if (!p) continue;
      EXPECT_EQ(p->club, &club);
      EXPECT_TRUE(job_is_playing(p->club_job)) << static_cast<int>(p->club_job);
    }
    if (club.manager) {
      EXPECT_EQ(club.manager->club, &club);
      EXPECT_TRUE(club.manager->club_job == JOB_MANAGER || club.manager->club_job == JOB_PLAYER_MANAGER);
    }
    for (const STAFF* coach : club.coaches) {
      if (coach) {
        EXPECT_TRUE(coach->club_job == JOB_COACH || coach->club_job == JOB_PLAYER_COACH);
      }
    }
  }
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF& p = db_staff[i];
    if (p.player) {
      EXPECT_EQ(p.wage, 0);
      EXPECT_EQ(p.value, 0);
    }
  }
}

TEST_F(Shuffle, ANewGameWithoutRealPlayersShufflesAfterInitialising) {
  new_game(false);
  std::vector<std::string> shuffled;
  for (int32_t i = 0; i < db_staff_count; ++i) shuffled.push_back(name_of(db_staff[i]));
  database_free();
  database_free_name_ranges();
  new_game(true);
  database_shuffle_staff(FIRST_DAY);  // the sequence goes on from where the real game's ended
  for (int32_t i = 0; i < db_staff_count; ++i) EXPECT_EQ(name_of(db_staff[i]), shuffled[static_cast<size_t>(i)]);
}

}  // namespace
