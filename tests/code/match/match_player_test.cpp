// Setting match players up from the database, on a small hand-made world.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/match/match_diagnostic.h"
#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "framework/date.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/database/people_fixture.h"
#include "tests/code/match/match_world.h"
#include "tests/support/test_env.h"

namespace {

constexpr int HOME = 0;
constexpr int AWAY = 1;

class MatchPlayerSetupTest : public ::testing::Test, protected test::MatchWorld {
 protected:
  MatchPlayerSetupTest() {
    utils_seed_random(11);
    // Whether a league's season runs, and so which career figures are kept, goes by today's date:
    // every test starts on the same day in season, whatever an earlier test left.
    current_date = DATE();
    engine_->kit[HOME] = 1;
    engine_->kit[AWAY] = 2;
    engine_->stadium_info[0] = 100;
    engine_->stadium_info[1] = 90;
    engine_->stadium_info[2] = 10;
    for (int n = 0; n < 40; ++n) {
      STAFF& person = world_.make_player(world_.person(n), 100, 2000);
      test::fill_player(*person.player, 10);
      person.player->morale = 12;
      person.temperament = 5;
      person.professionalism = 10;
      person.loyalty = 10;
      person.pressure = 10;
    }
  }
  ~MatchPlayerSetupTest() override {
    comp_table_free();
    current_date = saved_date_;
  }

  MATCH_PLAYER& place(int side, int squad_no, STAFF& person, int slot) {
    EXPECT_EQ(engine_->place_player_in_team(side, squad_no, &person, slot), 1);
    return engine_->players[side][squad_no];
  }
  MATCH_PLAYER& place(int side, int squad_no, int slot) {
    return place(side, squad_no, world_.person(side * 20 + squad_no), slot);
  }

 private:
  DATE saved_date_ = current_date;
};

TEST_F(MatchPlayerSetupTest, TheRecordIsFilledForTheMatch) {
  world_.set_names(world_.person(3), "Anders", "Holm", "");
  world_.person(3).player->current_reputation = 4321;
  MATCH_PLAYER& p = place(AWAY, 7, world_.person(3), 7);
  EXPECT_EQ(p.engine, engine_.get());
  EXPECT_EQ(p.staff, &world_.person(3));
  EXPECT_EQ(p.player, world_.person(3).player);
  EXPECT_FALSE(p.has_stand_in_record());
  EXPECT_EQ(p.squad_index, 7);
  EXPECT_EQ(p.assigned_slot, 7);
  EXPECT_EQ(p.side, AWAY);
  EXPECT_EQ(p.club, &world_.club(1));
  EXPECT_EQ(p.match_form, 12);
  EXPECT_EQ(p.current_reputation, 4321);
  EXPECT_EQ(p.condition, 10000.0f);
  EXPECT_EQ(p.condition_reference, 10000.0f);
  EXPECT_EQ(p.temper, 40.0f);
  EXPECT_EQ(p.minute_on, MINUTE_NONE);
  EXPECT_EQ(p.minute_injured, MINUTE_NONE);
  int32_t first_name_id = world_.person(3).first_name->id;  // a copy: the entry is packed
  EXPECT_EQ(p.first_name_id, first_name_id);
  EXPECT_EQ(p.common_name_id, -1);
  EXPECT_EQ(p.facing, 180);
  EXPECT_EQ(p.busy_ticks, 0);
  EXPECT_EQ(p.current_action, 101);
  EXPECT_EQ(p.zone_slot, -1);  // not yet in any zone
  EXPECT_LT(p.nerves_roll, 20);
  EXPECT_LT(p.nerves_weight, 40);
  EXPECT_EQ(p.risk_taking, (10 + p.motivation / 2 + 10) / 4);
}

// The slot decides where he starts: the side's own formation gives the flags on the pitch.
TEST_F(MatchPlayerSetupTest, SlotsStartersSubstitutesAndTheInjured) {
  engine_->formations[AWAY].general_positions[3] = POSITION_SWEEPER | POSITION_CENTRE;
  match_services.injury_state = [](const STAFF* person) { return person->id == 29 ? 2 : 0; };
  const struct {
    int side, squad_no, slot;
    int8_t formation_slot;
    int16_t performance, flags;
  } cases[] = {
      {HOME, 0, 0, 0, 6100, POSITION_GOALKEEPER},
      {HOME, 3, 3, 3, 6100, POSITION_DEFENDER | POSITION_LEFT_CENTRE},
      {AWAY, 3, 3, 3, 6100, POSITION_SWEEPER | POSITION_CENTRE},
      {HOME, 12, 12, SLOT_BENCH, 6400, 0},
      {AWAY, 19, 25, SLOT_BENCH, 6400, 0},
      {AWAY, 9, 9, SLOT_INJURED, 6100, 0},  // person 29 is reported injured
  };
  for (const auto& c : cases) {
    MATCH_PLAYER& p = place(c.side, c.squad_no, c.slot);
    EXPECT_EQ(p.formation_slot, c.formation_slot) << c.side << "/" << c.squad_no;
    EXPECT_EQ(p.performance, c.performance) << c.side << "/" << c.squad_no;
    EXPECT_EQ(p.position_flags, c.flags) << c.side << "/" << c.squad_no;
    EXPECT_EQ(p.assigned_slot, c.slot);
  }
  EXPECT_EQ(static_cast<uint8_t>(engine_->players[AWAY][9].formation_slot), 254);
  EXPECT_EQ(static_cast<uint8_t>(engine_->players[HOME][12].formation_slot), 255);
}

TEST_F(MatchPlayerSetupTest, TheStrongerFootAndTheGapOfTheWeakerOne) {
  const struct {
    uint8_t left, right, stronger, gap;
  } cases[] = {{18, 12, 0, 8}, {10, 20, 1, 10}, {15, 15, 1, 5}, {20, 20, 1, 0}};
  for (const auto& c : cases) {
    world_.person(4).player->left_foot = c.left;
    world_.person(4).player->right_foot = c.right;
    MATCH_PLAYER& p = place(HOME, 4, world_.person(4), 4);
    EXPECT_EQ(p.stronger_foot, c.stronger) << int{c.left} << "/" << int{c.right};
    EXPECT_EQ(p.weak_foot_gap, c.gap) << int{c.left} << "/" << int{c.right};
  }
}

TEST_F(MatchPlayerSetupTest, MoodAndCommitmentFromTheClubsFeelings) {
  CLUB& own = world_.club(0);
  CLUB& opponent = world_.club(1);
  STAFF& person = world_.person(2);
  const struct {
    bool opponent_favours, opponent_dislikes, own_favours, own_dislikes, rivals;
    int16_t mood, commitment;
  } cases[] = {
      {false, false, false, false, false, 0, 10},  {true, false, false, false, false, 10, 10},
      {false, true, false, false, false, -20, 10}, {false, false, true, false, false, 0, 40},
      {false, false, false, true, false, 0, 0},    {false, false, false, false, true, -10, 15},
      {true, false, true, false, true, 0, 45},
  };
  for (const auto& c : cases) {
    opponent.favoured_staff[1] = c.opponent_favours ? &person : nullptr;
    opponent.disliked_staff[2] = c.opponent_dislikes ? &person : nullptr;
    own.favoured_staff[0] = c.own_favours ? &person : nullptr;
    own.disliked_staff[0] = c.own_dislikes ? &person : nullptr;
    opponent.rival_clubs[2] = c.rivals ? &own : nullptr;
    MATCH_PLAYER& p = place(HOME, 2, person, 2);
    EXPECT_EQ(p.mood, c.mood);
    EXPECT_EQ(p.commitment, c.commitment);
  }
}

// Career figures are kept only for a watched first-team match; a national side's caps and goals
// also when the home side fields its first team.
TEST_F(MatchPlayerSetupTest, CareerFiguresOfNationalSides) {
  STAFF& person = world_.person(5);
  person.caps = 0;
  person.international_goals = 7;
  const struct {
    const char* name;
    uint8_t viewed, first_team, home_first_team;
    int club;  // 0 a club, 1 a national side, 2 a second national side
    uint8_t debut;
    int16_t international_goals;
  } cases[] = {
      {"club, not watched", 0, 1, 1, 0, 0, -1000},
      {"national, not watched", 0, 1, 1, 1, 1, 7},
      {"national, not watched, home reserves", 0, 1, 0, 1, 0, -1000},
      {"second national, not watched", 0, 1, 1, 2, 0, -1000},
      {"national, watched", 1, 1, 1, 1, 1, 7},
      {"second national, watched", 1, 1, 1, 2, 0, -1000},
      {"club, watched, no league running", 1, 1, 1, 0, 0, -1000},
  };
  for (const auto& c : cases) {
    CLUB* own = c.club == 0   ? &world_.club(2)
                : c.club == 1 ? &world_.national_side(1)
                              : &world_.second_side(1);
    fixture_.away = own;
    fixture_.away_first_team = c.first_team;
    fixture_.home_first_team = c.home_first_team;
    engine_->viewed = c.viewed;
    MATCH_PLAYER& p = place(AWAY, 5, person, 5);
    EXPECT_EQ(p.debut, c.debut) << c.name;
    EXPECT_EQ(p.international_goals, c.international_goals) << c.name;
    for (int16_t figure : {p.club_goals, p.career_counter, p.career_goals, p.season_goals}) {
      EXPECT_EQ(figure, -1000) << c.name;
    }
  }
}

// A running league: the figures come from the player statistics.
TEST_F(MatchPlayerSetupTest, CareerFiguresOfAWatchedLeagueMatch) {
  COMP running;
  ASSERT_TRUE(comp_table_create(10));
  ASSERT_TRUE(comp_table_set(4, &running));
  match_services.comp_is_club_division = [](int32_t id) { return id == 4; };
  match_services.career_counter = [](const PLAYER*, int n) -> int32_t { return n * 100; };
  match_services.career_goals = [](const STAFF*) -> int32_t { return 55; };
  match_services.club_career_goals = [](const STAFF*, const CLUB*) -> int32_t { return 21; };
  match_services.club_appearances = [](const STAFF*, const CLUB*) -> int32_t { return 0; };
  match_services.stat_value = [](const PLAYER*, int, int kind, float) {
    return kind == 1 ? 3.0f : 4.75f;
  };
  CLUB_COMP league{};
  league.id = 4;
  CLUB& own = world_.club(0);
  own.division = &league;
  own.nation->flags = 2;
  world_.person(6).club = &own;  // his group's season runs (no group: the default dates)
  fixture_.comp_id = 4;
  fixture_.comp = &league;
  engine_->viewed = 1;

  MATCH_PLAYER& p = place(HOME, 6, world_.person(6), 6);
  EXPECT_EQ(p.debut, 1);
  EXPECT_EQ(p.international_goals, -1000);
  EXPECT_EQ(p.career_counter, 200);
  EXPECT_EQ(p.career_goals, 55);
  EXPECT_EQ(p.club_goals, 21);
  EXPECT_EQ(p.season_goals, 4);

  // A cup match keeps no career counter; fewer than three games keep no season goals.
  fixture_.comp_id = 5;
  match_services.stat_value = [](const PLAYER*, int, int, float) { return 2.0f; };
  MATCH_PLAYER& q = place(HOME, 6, world_.person(6), 6);
  EXPECT_EQ(q.career_counter, -1000);
  EXPECT_EQ(q.career_goals, -1000);
  EXPECT_EQ(q.club_goals, 21);
  EXPECT_EQ(q.season_goals, -1000);

  // Japan keeps none before 2002.
  named_index::JAPAN = own.nation->id;
  FIXTURE kept = fixture_;
  fixture_.comp_id = 4;
  MATCH_PLAYER& r = place(HOME, 6, world_.person(6), 6);
  EXPECT_EQ(r.club_goals, current_date.year < 2002 ? -1000 : 21);
  named_index::JAPAN = -1;
  fixture_ = kept;
  own.nation->flags = 0;
}

// Draws of set-up in order, for a player whose motivation starts from 0 with the weight 1.0: the
// nerves, the character draw and his manager's draw (no division, no manager of his own).
int32_t replay_plain_motivation(const PLAYER& player, int32_t seed) {
  utils_seed_random(seed);
  utils_random(20);
  utils_random((30 - player.consistency) * 2);
  int motivation = utils_random(static_cast<int32_t>((player.field_44 - 10) * 1.0f));
  motivation = static_cast<int>((1.0f - player.current_ability * 0.0025f) * motivation);
  return motivation + utils_random(6);
}

TEST_F(MatchPlayerSetupTest, SimulatedFixturesAndTemporaryPlayersSkipThePreMatchDraw) {
  STAFF& person = world_.person(8);
  person.player->field_44 = 18;
  person.player->current_ability = 120;
  STAFF temporary = person;
  temporary.id = db_staff_count + 4;

  for (const char* name : {"simulated fixture", "temporary player"}) {
    bool simulated = std::strcmp(name, "simulated fixture") == 0;
    fixture_.comp_id = simulated ? -2 : -1;
    int32_t expected = replay_plain_motivation(*person.player, 77);
    int32_t next_draw = utils_random(30000);
    utils_seed_random(77);
    MATCH_PLAYER& p = place(HOME, 8, simulated ? person : temporary, 8);
    EXPECT_EQ(p.motivation, expected) << name;
    EXPECT_EQ(utils_random(30000), next_draw) << name << ": no other draw was taken";
    EXPECT_EQ(p.match_form, simulated ? 12 : 10) << name;
  }
  // Any other fixture takes the pre-match draws as well.
  fixture_.comp_id = -1;
  replay_plain_motivation(*person.player, 77);
  int32_t next_draw = utils_random(30000);
  utils_seed_random(77);
  place(HOME, 8, person, 8);
  EXPECT_NE(utils_random(30000), next_draw);
}

// A non-player put in a team plays on a private copy of a random playing record: the draw is
// taken, the diagnostic written, and the record drawn stays untouched.
TEST_F(MatchPlayerSetupTest, ANonPlayerBorrowsACopyOfARandomPlayingRecord) {
  STAFF& coach = world_.make_non_player(world_.person(45));
  world_.set_names(coach, "Karl", "Berg", "");
  coach.player = nullptr;
  utils_seed_random(5);
  int32_t index = utils_random(db_player_count);
  utils_seed_random(5);
  PLAYER before = db_players[index];
  MATCH_PLAYER& p = place(HOME, 1, coach, 1);
  ASSERT_TRUE(p.has_stand_in_record());
  EXPECT_EQ(std::memcmp(p.player, &before, sizeof(PLAYER)), 0);
  p.player->current_reputation = 9999;
  EXPECT_EQ(std::memcmp(&db_players[index], &before, sizeof(PLAYER)), 0);
  EXPECT_NE(std::string(match_diagnostic()).find("ID: 45, Name: 'Karl Berg of "),
            std::string::npos);
}

TEST_F(MatchPlayerSetupTest, BadPlacesAreRefused) {
  test::take_message_boxes();
  EXPECT_EQ(engine_->place_player_in_team(HOME, 20, &world_.person(1), 3), 0);
  EXPECT_STREQ(match_diagnostic(), "KZ3_MATCH_ENGINE::place_player_in_team()\nInvalid squad_no - 20");
  EXPECT_EQ(engine_->place_player_in_team(HOME, -1, &world_.person(1), 3), 0);
  EXPECT_EQ(engine_->place_player_in_team(2, 3, &world_.person(1), 3), 0);
  EXPECT_EQ(engine_->place_player_in_team(AWAY, 3, nullptr, 3), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 4u);
  for (auto& side : engine_->players) {
    for (MATCH_PLAYER& p : side) EXPECT_EQ(p.formation_slot, SLOT_NOT_SET_UP);
  }
}

}  // namespace
