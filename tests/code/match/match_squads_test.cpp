// Two clubs of the sample world placed side by side in one engine.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "code/comp/fixture.h"
#include "code/database/database_load.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/match/match_eng.h"
#include "framework/utils.h"
#include "tests/support/world_fixture.h"

namespace {

using RECORD_BYTES = std::vector<unsigned char>;

// A record as bytes with every pointer field cleared: what must repeat from run to run.
RECORD_BYTES without_pointers(const MATCH_PLAYER& p) {
  RECORD_BYTES bytes(sizeof(MATCH_PLAYER));
  std::memcpy(bytes.data(), static_cast<const void*>(&p), sizeof(MATCH_PLAYER));
  const size_t pointers[] = {
      offsetof(MATCH_PLAYER, injury),         offsetof(MATCH_PLAYER, staff),
      offsetof(MATCH_PLAYER, player),         offsetof(MATCH_PLAYER, club),
      offsetof(MATCH_PLAYER, engine),         offsetof(MATCH_PLAYER, provoker),
      offsetof(MATCH_PLAYER, marking_target), offsetof(MATCH_PLAYER, trackers),
  };
  for (size_t offset : pointers) {
    size_t size = offset == offsetof(MATCH_PLAYER, trackers) ? sizeof(p.trackers) : sizeof(void*);
    std::memset(bytes.data() + offset, 0, size);
  }
  return bytes;
}

// Every player has his match values: an ability in the range of the final transform, finite
// effective attributes, tick limits of 2 or more and action ratings in a sane range.
void expect_match_values(const MATCH_PLAYER& p) {
  EXPECT_GE(p.match_ability, 60);
  EXPECT_LE(p.match_ability, 200);
  const float* values = &p.effective.acceleration;
  for (int n = 0; n < 34; ++n) EXPECT_TRUE(std::isfinite(values[n])) << n;
  EXPECT_GT(p.effective.decisions, 0.0f);
  const int8_t* limits = &p.tick_limits.pace;
  for (int n = 0; n < 10; ++n) EXPECT_GE(limits[n], 2) << n;
  for (int code = 0; code < ACTION_RATINGS; ++code) {
    EXPECT_GT(p.action_rating[code], -1000) << code;
    EXPECT_LT(p.action_rating[code], 2000) << code;
  }
}

class MatchSquadsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(database_load_from_folder(test::small_world_folder().c_str()));
    for (int32_t c = 0; c < db_club_count && !away_; ++c) {
      CLUB& club = db_clubs[c];
      if (!club.nation || !club.division || club.squad[15] == nullptr) continue;
      (home_ ? away_ : home_) = &club;
    }
    // Temporary players (staff ids at and beyond the staff count) fill the places the thin
    // squads leave, as the game lends them to short squads.
    for (int k = 0; k < 2 * MATCH_SQUAD; ++k) {
      STAFF& person = db_staff[db_staff_count + k];
      person.id = db_staff_count + k;
      PLAYER& record = db_players[db_player_count + k];
      record = *home_->squad[k % 16]->player;
      record.id = db_player_count + k;
      person.player = &record;
      person.temperament = 10;
    }
  }
  static void TearDownTestSuite() {
    database_free();
    named_indexes_reset();
  }

  static void place_side(KZ3_MATCH_ENGINE& engine, int side, CLUB& club) {
    engine.managers[side].manager = club.manager;
    int squad_no = 0;
    for (STAFF* person : club.squad) {
      if (person && squad_no < MATCH_SQUAD) {
        EXPECT_EQ(engine.place_player_in_team(side, squad_no, person, squad_no), 1);
        ++squad_no;
      }
    }
    for (int k = side * MATCH_SQUAD; squad_no < MATCH_SQUAD; ++k, ++squad_no) {
      EXPECT_EQ(engine.place_player_in_team(side, squad_no, &db_staff[db_staff_count + k],
                                            squad_no),
                1);
    }
  }

  // Sets up an engine for a watched league match of the two clubs with the seed and gives back
  // the 40 records and the fixture as set up.
  static std::vector<RECORD_BYTES> set_up(int32_t seed, FIXTURE* fixture_out = nullptr,
                                          std::unique_ptr<KZ3_MATCH_ENGINE>* keep = nullptr) {
    utils_seed_random(seed);
    static FIXTURE fixture;
    fixture = FIXTURE{};
    fixture.home = home_;
    fixture.away = away_;
    fixture.comp = home_->division;
    fixture.comp_id = home_->division->id;
    fixture.stadium = home_->stadium;
    auto engine = std::make_unique<KZ3_MATCH_ENGINE>();
    engine->fixture = &fixture;
    engine->reset_match_state();
    engine->attach_formations();
    engine->viewed = 1;
    engine->kit[0] = 1;
    engine->kit[1] = 2;
    engine->stadium_info[0] = 100;
    engine->stadium_info[1] = 90;
    engine->stadium_info[2] = 10;
    place_side(*engine, 0, *home_);
    place_side(*engine, 1, *away_);
    for (auto& side : engine->players) {
      for (MATCH_PLAYER& p : side) p.update_match_values(false);
    }
    std::vector<RECORD_BYTES> records;
    for (auto& side : engine->players) {
      for (MATCH_PLAYER& p : side) records.push_back(without_pointers(p));
    }
    if (fixture_out) *fixture_out = fixture;
    if (keep) *keep = std::move(engine);
    return records;
  }

  static inline CLUB* home_ = nullptr;
  static inline CLUB* away_ = nullptr;
};

TEST_F(MatchSquadsTest, BothSquadsFillTheirTwentyRecords) {
  ASSERT_NE(away_, nullptr);
  std::unique_ptr<KZ3_MATCH_ENGINE> engine;
  FIXTURE fixture;
  set_up(2001, &fixture, &engine);
  for (int side = 0; side < MATCH_SIDES; ++side) {
    const CLUB* club = side == 0 ? home_ : away_;
    for (int n = 0; n < MATCH_SQUAD; ++n) {
      const MATCH_PLAYER& p = engine->players[side][n];
      ASSERT_NE(p.staff, nullptr) << side << "/" << n;
      EXPECT_EQ(p.engine, engine.get());
      EXPECT_EQ(p.squad_index, n);
      EXPECT_EQ(p.side, side);
      EXPECT_EQ(p.club, club);
      EXPECT_NE(p.player, nullptr);
      if (n < FORMATION_SLOTS) {
        EXPECT_EQ(p.formation_slot, n);
        EXPECT_EQ(p.position_flags, engine->formations[side].general_positions[n]);
        EXPECT_EQ(p.performance, 6100);
      } else {
        EXPECT_EQ(p.formation_slot, SLOT_BENCH);
        EXPECT_EQ(p.performance, 6400);
      }
      bool temporary = p.staff->id >= db_staff_count;
      EXPECT_EQ(p.match_form, temporary ? 10 : p.player->morale);
      EXPECT_TRUE(p.stronger_foot <= 1);
      EXPECT_EQ(p.condition, 10000.0f);
      expect_match_values(p);
    }
  }
  // No competition runs yet: the league fixture was turned into a friendly.
  EXPECT_EQ(fixture.comp_id, named_index::FRIENDLY);
  EXPECT_EQ(fixture.comp, &db_club_comps[named_index::FRIENDLY]);
}

TEST_F(MatchSquadsTest, TheSameSeedGivesTheSameRecords) {
  ASSERT_NE(away_, nullptr);
  std::vector<RECORD_BYTES> first = set_up(77);
  std::vector<RECORD_BYTES> second = set_up(77);
  ASSERT_EQ(first.size(), 40u);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "record " << i;
  EXPECT_NE(set_up(78), first);
}

// The competitions the match values name exist in the sample world: the one league with its own
// style and the nation whose competitions play the ten-yard advance.
TEST_F(MatchSquadsTest, TheSampleWorldHasTheCompetitionsTheMatchValuesName) {
  EXPECT_GE(named_index::AMERICAN_MAJOR_LEAGUE, 0);
  ASSERT_GE(named_index::ENGLAND, 0);
  int english = 0;
  for (int32_t c = 0; c < db_comp_count; ++c) {
    const NATION* nation = db_club_comps[c].nation;
    if (nation && nation->id == named_index::ENGLAND) ++english;
  }
  EXPECT_GT(english, 0);
}

}  // namespace
