// Setting an engine up for a fixture: the substitution word, weather and abandonment, the mode,
// kits, referee and crowd, squads and captains, and a fixture of the generated small world.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "code/comp/fixture.h"
#include "code/database/database_load.h"
#include "code/database/db_world_records.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/match/match_diagnostic.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_note.h"
#include "code/match/match_services.h"
#include "code/contracts/staff_contract.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "tests/code/match/event_fixture.h"
#include "tests/code/match/match_world.h"
#include "tests/support/test_env.h"
#include "tests/support/world_fixture.h"
#include "tools/world/match_fixture.h"

namespace {

// Both clubs of the hand-made world with `squad` players each (the first of each a goalkeeper),
// a fresh engine for every set-up and a handler the tests hand in.
class MatchSetupTest : public ::testing::Test, protected test::MatchWorld {
 protected:
  MatchSetupTest() {
    utils_seed_random(11);
    message_box_log().clear();
    fixture_.match_word = 0x35;
  }
  ~MatchSetupTest() override { message_box_log().clear(); }

  void give_squads(int squad) {
    for (int side = 0; side < 2; ++side) {
      CLUB& club = side == 0 ? *fixture_.home : *fixture_.away;
      for (int n = 0; n < 50; ++n) club.squad[n] = nullptr;
      for (int n = 0; n < squad; ++n) {
        STAFF& person = world_.make_player(world_.person(side * 20 + n), 100 + n, 1000 + 100 * n);
        person.player->goalkeeper = n == 0 ? 20 : 1;
        person.player->midfielder = 15;
        club.squad[n] = &person;
      }
    }
  }

  uint8_t set_up(int mode = MATCH_MODE_FULL, int viewed = 0) {
    engine_ = std::make_unique<KZ3_MATCH_ENGINE>();
    return engine_->setup(&fixture_, mode, &handler_, viewed);
  }

  test::ScopedEvents events_;
  MATCH_EVENT_HANDLER handler_{0};
};

TEST_F(MatchSetupTest, SubstitutionWordAndAbandonmentFollowTheWeather) {
  struct Case {
    uint16_t word;
    int abandonment;
    int pitch;
    uint16_t expected_word;
    bool abandoned;
  };
  const Case cases[] = {
      {0x00FF, 0, 0, 0x0099, false},  // 9 named, 9 allowed
      {0x0035, 2, 0, 0x0035, false},  // bad weather on a normal pitch
      {0x0035, 3, 2, 0x0035, false},  // ... a damp one
      {0x0035, 2, 4, 0x0035, false},  // ... a dry one
      {0x0035, 1, 1, 0x0035, false},  // a mild value never abandons
      {0x0035, 2, 1, 0x2035, true},   // muddy
      {0x0035, 3, 8, 0x3035, true},   // water-logged
      {0x3035, 0, 16, 0x0035, false},  // stale bits are cleared
  };
  give_squads(16);
  static int abandonment = 0;
  static int pitch = 0;
  match_services.weather_abandonment = [](const FIXTURE*) { return abandonment; };
  match_services.pitch_condition = [](const MATCH_CONDITIONS*, const FIXTURE*) { return pitch; };
  for (const Case& c : cases) {
    for (int seed = 1; seed <= 6; ++seed) {
      utils_seed_random(seed);
      abandonment = c.abandonment;
      pitch = c.pitch;
      fixture_.match_word = c.word;
      set_up();
      SCOPED_TRACE(testing::Message() << std::hex << c.word << " " << c.abandonment << " " << c.pitch);
      EXPECT_EQ(fixture_.match_word, c.expected_word);
      uint8_t minute = engine_->abandon_minute;
      if (c.abandoned) {
        EXPECT_TRUE((minute >= 15 && minute <= 39) || (minute >= 50 && minute <= 79)) << int{minute};
      } else {
        EXPECT_EQ(minute, 255);
      }
    }
  }
}

TEST_F(MatchSetupTest, ModeIsQuickWhenSwitchedOffOrTooFewNamedUnwatched) {
  struct Case {
    bool enabled;
    int squad;
    int mode;
    int viewed;
    int expected;
  };
  const Case cases[] = {
      {true, 16, MATCH_MODE_FULL, 0, MATCH_MODE_FULL},
      {true, 16, MATCH_MODE_QUICK, 0, MATCH_MODE_QUICK},
      {false, 16, MATCH_MODE_FULL, 1, MATCH_MODE_QUICK},  // even a viewed match
      {true, 2, MATCH_MODE_FULL, 0, MATCH_MODE_QUICK},    // 4 named in all
      {true, 2, MATCH_MODE_FULL, 1, MATCH_MODE_FULL},
      {true, 3, MATCH_MODE_FULL, 0, MATCH_MODE_FULL},     // 6 named
  };
  static bool enabled = true;
  match_services.match_engine_enabled = [] { return enabled; };
  for (const Case& c : cases) {
    enabled = c.enabled;
    give_squads(c.squad);
    EXPECT_EQ(set_up(c.mode, c.viewed), 1);
    EXPECT_EQ(engine_->mode, c.expected) << c.enabled << " " << c.squad << " " << c.viewed;
    EXPECT_EQ(engine_->restart, c.expected == MATCH_MODE_FULL ? RESTART_KICK_OFF : 0);
  }
}

TEST_F(MatchSetupTest, ShortSquadsAreReportedAndPlayedWithThePlayersPlaced) {
  give_squads(16);
  fixture_.away->squad[12] = nullptr;
  for (int n = 0; n < 9; ++n) fixture_.away->squad[n] = nullptr;
  fixture_.comp_id = -2;
  set_up();
  ASSERT_EQ(message_box_log().size(), 1u);
  EXPECT_EQ(std::string(match_diagnostic()).rfind("Only 6 away players ", 0), 0u) << match_diagnostic();
  EXPECT_NE(std::string(match_diagnostic()).find("**, Simulated Stats on "), std::string::npos);
  // No goalkeeper among them: his slot stays empty and the sixth waits on the bench.
  int on_pitch = 0;
  int bench = 0;
  for (const MATCH_PLAYER& p : engine_->players[1]) {
    on_pitch += p.on_pitch();
    bench += p.staff && p.formation_slot == SLOT_BENCH;
  }
  EXPECT_EQ(on_pitch, 5);
  EXPECT_EQ(bench, 1);
  EXPECT_EQ(engine_->players[1][0].staff, nullptr);
}

TEST_F(MatchSetupTest, CrowdRefereeAndFactorsOfAFixture) {
  give_squads(16);
  static STADIUM ground{};
  fixture_.home->stadium = &ground;
  fixture_.stadium = &ground;
  fixture_.referee = 0;
  struct Case {
    int32_t comp_id;
    int32_t figures[3];
    int32_t attendance;
    int32_t stadium[3];
    uint8_t crowd;
    uint8_t home;
    bool referee;
  };
  const Case cases[] = {
      // No figures: 100, 90, 10; at the home club's ground the home factor is at least 1.
      {-1, {0, 0, 0}, 0, {100, 90, 10}, 0, 2, true},
      // A crowd of away supporters (f = 20): some crowd factor, the ground's home factor only.
      {-1, {30000, 6000, 24000}, 30000, {30000, 6000, 24000}, 1, 1, true},
      // The simulated-statistics step: no crowd, no referee, no factors.
      {-2, {30000, 6000, 24000}, 0, {100, 90, 10}, 0, 0, false},
  };
  static const int32_t* figures = nullptr;
  match_services.attendance = [](const FIXTURE*, int32_t out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = figures[i];
    return figures[0];
  };
  static OFFICIAL referee{};
  match_services.referee_record = [](const FIXTURE*) { return &referee; };
  for (const Case& c : cases) {
    fixture_.comp_id = c.comp_id;
    figures = c.figures;
    set_up();
    EXPECT_EQ(engine_->attendance, c.attendance) << c.comp_id;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(engine_->stadium_info[i], c.stadium[i]) << i;
    EXPECT_EQ(engine_->crowd_factor, c.crowd) << c.comp_id;
    EXPECT_EQ(engine_->home_factor, c.home) << c.comp_id;
    EXPECT_EQ(engine_->official.official, c.referee ? &referee : nullptr);
  }
}

TEST_F(MatchSetupTest, AwayKitAvoidsTheHomeColour) {
  named_index::COLOUR_WHITE = 0;
  named_index::COLOUR_BLACK = 1;
  named_index::COLOUR_RED_1 = 2;
  named_index::COLOUR_GREEN_1 = 3;
  COLOUR* white = &world_.colour(0);
  COLOUR* black = &world_.colour(1);
  COLOUR* red = &world_.colour(2);
  COLOUR* green = &world_.colour(3);
  struct Case {
    COLOUR* away[3][2];
    uint8_t expected;
  };
  const Case cases[] = {
      {{{black, green}, {white, red}, {red, red}}, 1},
      {{{black, red}, {red, green}, {red, black}}, 2},
      {{{black, red}, {nullptr, green}, {red, black}}, 2},  // the second kit lacks a colour
      {{{black, red}, {green, red}, {white, black}}, 3},
      {{{black, red}, {green, red}, {white, red}}, 1},      // all three clash
  };
  CLUB home{};
  home.kit1_fore = white;
  home.kit1_back = red;
  for (const Case& c : cases) {
    CLUB away{};
    away.kit1_fore = c.away[0][0];
    away.kit1_back = c.away[0][1];
    away.kit2_fore = c.away[1][0];
    away.kit2_back = c.away[1][1];
    away.kit3_fore = c.away[2][0];
    away.kit3_back = c.away[2][1];
    EXPECT_EQ(KZ3_MATCH_ENGINE::choose_away_kit(&home, &away), c.expected);
  }
  EXPECT_TRUE(message_box_log().empty());
  // A missing club is reported and the away side wears its change kit: never kit 0.
  EXPECT_EQ(KZ3_MATCH_ENGINE::choose_away_kit(&home, nullptr), 2);
  EXPECT_EQ(message_box_log().size(), 1u);
}

TEST_F(MatchSetupTest, FullPlayStandsAtKickOffWithCaptainsAndAHandler) {
  give_squads(16);
  static int captain_set[2] = {-1, -1};
  match_services.set_captain = [](const CLUB* club, int slot, bool) {
    captain_set[club->id == 0 ? 0 : 1] = slot;
  };
  match_services.captain_slot = [](const CLUB* club, bool, bool none_as_255) {
    int slot = captain_set[club->id == 0 ? 0 : 1];
    return slot >= 0 ? slot : (none_as_255 ? 255 : 0);
  };
  int home_first = 0;
  for (int seed = 1; seed <= 20; ++seed) {
    utils_seed_random(seed);
    engine_ = std::make_unique<KZ3_MATCH_ENGINE>();
    // No handler given: the engine makes one of its own.
    engine_->setup(&fixture_, MATCH_MODE_FULL, nullptr, 0);
    EXPECT_EQ(engine_->restart, RESTART_KICK_OFF);
    EXPECT_EQ(engine_->clock, 0);
    EXPECT_EQ(engine_->period_end, FIRST_HALF_END);
    EXPECT_EQ(engine_->possession_side + engine_->next_kickoff_side, 1);
    home_first += engine_->possession_side == 0;
    ASSERT_NE(engine_->handler, nullptr);
    EXPECT_EQ(engine_->owns_handler, 1);
    EXPECT_EQ(engine_->handler->display_mode, 1);
  }
  EXPECT_GT(home_first, 3);
  EXPECT_LT(home_first, 17);
  for (int side = 0; side < 2; ++side) {
    uint8_t captain = engine_->team_stats[side].captain;
    ASSERT_LT(captain, 20);
    EXPECT_TRUE(engine_->players[side][captain].on_pitch());
    EXPECT_EQ(engine_->managers[side].substitutes_left, 3);
  }
}

// A fixture between two clubs of the generated small world: both squads placed, captains and
// crowd figures, and no error box.
class SmallWorldFixtureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(database_load_from_folder(test::small_world_folder().c_str())); }
  static void TearDownTestSuite() {
    database_free();
    named_indexes_reset();
  }
  // Squad picks leave out players under 16: the world's players are aged at a season's date.
  SmallWorldFixtureTest() { current_date = DATE::from_day_of_year(220, 2000); }
  ~SmallWorldFixtureTest() override {
    match_services_reset();
    current_date = saved_date_;
  }

 private:
  DATE saved_date_ = current_date;
};

// The league fixture of the first two clubs with 16 or more players, in the home club's league.
FIXTURE league_fixture() {
  const std::vector<CLUB*> clubs = world::league_clubs(16);
  if (clubs.size() < 2) return FIXTURE{};
  FIXTURE fixture = world::league_fixture(clubs[0], clubs[1]);
  fixture.comp_id = clubs[0]->division->id;
  return fixture;
}

TEST_F(SmallWorldFixtureTest, BothSquadsRefereeCrowdAndCaptainsWithoutAnErrorBox) {
  test::ScopedEvents events;
  FIXTURE fixture = league_fixture();
  ASSERT_NE(fixture.away, nullptr);
  static int captains[2] = {-1, -1};
  static const CLUB* home_club = nullptr;
  home_club = fixture.home;
  match_services.set_captain = [](const CLUB* club, int slot, bool) { captains[club == home_club ? 0 : 1] = slot; };
  match_services.captain_slot = [](const CLUB* club, bool, bool) { return captains[club == home_club ? 0 : 1]; };
  message_box_log().clear();
  utils_seed_random(5);
  auto engine = std::make_unique<KZ3_MATCH_ENGINE>();
  MATCH_EVENT_HANDLER handler(0);
  engine->setup(&fixture, MATCH_MODE_FULL, &handler, 0);
  EXPECT_TRUE(message_box_log().empty()) << message_box_log().front().message;
  EXPECT_EQ(engine->mode, MATCH_MODE_FULL);
  for (int side = 0; side < 2; ++side) {
    int on_pitch = 0;
    int bench = 0;
    bool slots[11] = {};
    for (const MATCH_PLAYER& p : engine->players[side]) {
      if (p.on_pitch()) {
        ++on_pitch;
        slots[p.formation_slot] = true;
      }
      bench += p.formation_slot == SLOT_BENCH;
    }
    EXPECT_EQ(on_pitch, 11) << side;
    EXPECT_EQ(bench, 5) << side;
    for (bool taken : slots) EXPECT_TRUE(taken);
    EXPECT_EQ(engine->team_stats[side].captain, captains[side]);
    EXPECT_TRUE(engine->players[side][captains[side]].on_pitch());
    EXPECT_EQ(engine->players[side][0].get_position_flags(), POSITION_GOALKEEPER);
    EXPECT_EQ(engine->players[side][0].staff->player->goalkeeper, 20) << side;
  }
  EXPECT_EQ(engine->stadium_info[0], 100);
  EXPECT_EQ(engine->home_factor, 2);
  EXPECT_EQ(engine->crowd_factor, 0);
  EXPECT_EQ(engine->official.official, db_official_count > 0 ? &db_officials[0] : nullptr);
  ASSERT_NE(engine->player_notes, nullptr);
}

TEST_F(SmallWorldFixtureTest, AnUnsettledPlayerInHisOwnPositionLeavesAPreMatchNote) {
  test::ScopedEvents events;
  FIXTURE fixture = league_fixture();
  ASSERT_NE(fixture.away, nullptr);
  static const STAFF* unsettled = nullptr;
  unsettled = nullptr;
  match_services.club_contract = [](const STAFF* person, const CLUB*) -> const STAFF_CONTRACT* {
    static STAFF_CONTRACT contract = [] {
      STAFF_CONTRACT c = STAFF_CONTRACT::empty();
      c.flags = 0x40;
      return c;
    }();
    return person == unsettled ? &contract : nullptr;
  };
  struct Case {
    bool comp;
    bool friendly;
    uint8_t home_first_team;
    int mode;
    int16_t notes;
  };
  const Case cases[] = {
      {true, false, 1, MATCH_MODE_FULL, 1},
      {false, false, 1, MATCH_MODE_FULL, 0},  // no competition record
      {true, true, 1, MATCH_MODE_FULL, 0},    // a friendly
      {true, false, 0, MATCH_MODE_FULL, 0},   // the home side's reserves
      {true, false, 1, MATCH_MODE_QUICK, 0},
  };
  // Until the competitions run, set-up plays the league fixture as a friendly (no notes); the
  // notes are then written again for the fixture as it stands.
  CLUB_COMP* league = fixture.home->division;
  auto engine = std::make_unique<KZ3_MATCH_ENGINE>();
  MATCH_EVENT_HANDLER handler(0);
  engine->setup(&fixture, MATCH_MODE_FULL, &handler, 0);
  ASSERT_NE(engine->player_notes, nullptr);
  // The home goalkeeper, in his own position, has a contract that unsettles him.
  STAFF* keeper = engine->players[0][0].staff;
  ASSERT_EQ(engine->players[0][0].get_position_flags(), POSITION_GOALKEEPER);
  unsettled = keeper;
  for (const Case& c : cases) {
    fixture.comp = c.comp ? league : nullptr;
    fixture.comp_id = c.comp ? league->id : -1;
    int32_t friendly = named_index::FRIENDLY;
    if (c.friendly) named_index::FRIENDLY = league->id;
    fixture.home_first_team = c.home_first_team;
    engine->mode = static_cast<uint8_t>(c.mode);
    engine->player_notes->clear();
    engine->write_prematch_notes();
    named_index::FRIENDLY = friendly;
    ASSERT_EQ(engine->player_notes->count, c.notes) << c.comp << c.friendly << int{c.home_first_team};
    if (c.notes == 0) continue;
    MATCH_NOTE note{};
    std::memcpy(&note, engine->player_notes->head->data, sizeof(note));
    EXPECT_EQ(test::copy_of(note.staff_id), keeper->id);
    EXPECT_EQ(test::copy_of(note.club_id), fixture.home->id);
    EXPECT_EQ(test::copy_of(note.kind), NOTE_POSITION);
    EXPECT_EQ(test::copy_of(note.value), 0);
    EXPECT_EQ(test::copy_of(note.is_captain), 0);
    EXPECT_EQ(engine->players[0][note.side].staff, keeper);  // his squad index
    EXPECT_EQ(test::copy_of(note.link), -1);
  }
}

}  // namespace
