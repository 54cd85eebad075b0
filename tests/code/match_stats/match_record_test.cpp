// Building a match record from an engine: the key events and their order, the player entries
// (an empty slot, squad numbers), the captain of a live and a final record.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_services.h"
#include "code/match_stats/match_record.h"
#include "code/match_stats/match_record_events.h"
#include "code/match_stats/match_stats.h"
#include "code/tactics/formation.h"
#include "tests/code/match/match_world.h"
#include "tests/support/test_env.h"

namespace {

MATCH_EVENT event(int16_t id, int side, int player, int minute) {
  MATCH_EVENT e{};
  e.id = id;
  e.side = static_cast<int8_t>(side);
  e.player = static_cast<int8_t>(player);
  e.minute = static_cast<uint8_t>(minute);
  return e;
}

struct KEY {
  int side, player, kind, minute;
  bool operator==(const KEY&) const = default;
};

std::vector<KEY> keys_of(const MATCH_RECORD_KEY_EVENT* events) {
  std::vector<KEY> out;
  for (int i = 0; i < MATCH_RECORD_KEY_EVENTS && events[i].side != MATCH_RECORD_KEY_EVENTS_END; ++i)
    out.push_back({events[i].side, events[i].player, events[i].kind, events[i].minute});
  return out;
}

TEST(MatchRecordKeyEvents, GoalsComeFirstByMinuteThenTheOthersByKindThenTheKicksInOrder) {
  const MATCH_EVENT list[] = {
      event(8022, 0, 4, 10),   // injured
      event(8143, 1, 9, 70),   // penalty scored
      event(8300, 0, 1, 5),    // not a key event
      event(8141, 0, 2, 30),   // own goal
      event(8182, 1, 3, 30),   // sent off
      event(8142, 0, 7, 50),   // penalty missed
      event(8215, 0, 8, 30),   // goal, after the own goal of the same minute
      event(8200, 1, 5, 120),  // shoot-out kick 6
      event(8192, 0, 6, 120),  // shoot-out kick 7
      event(8023, 1, 2, 5),    // injured, earlier
  };
  MATCH_RECORD_KEY_EVENT out[MATCH_RECORD_KEY_EVENTS];
  std::memset(out, 0xAA, sizeof out);
  EXPECT_TRUE(match_record_gather_key_events(list, static_cast<int>(std::size(list)), out));
  const std::vector<KEY> expected = {{0, 2, 2, 30}, {0, 8, 1, 30}, {1, 9, 3, 70}, {0, 7, 4, 50}, {1, 3, 5, 30},
                                     {1, 2, 6, 5},  {0, 4, 6, 10}, {1, 5, 8, 6},  {0, 6, 7, 7}};
  EXPECT_EQ(keys_of(out), expected);
  EXPECT_EQ(out[9].side, MATCH_RECORD_KEY_EVENTS_END);
}

TEST(MatchRecordKeyEvents, NoneGivesTheEndMarkAndFiftyLeaveNoRoomForIt) {
  MATCH_RECORD_KEY_EVENT out[MATCH_RECORD_KEY_EVENTS + 1];
  std::memset(out, 0, sizeof out);
  EXPECT_FALSE(match_record_gather_key_events(nullptr, 0, out));
  EXPECT_EQ(out[0].side, MATCH_RECORD_KEY_EVENTS_END);

  std::vector<MATCH_EVENT> goals;
  for (int i = 0; i < 60; ++i) goals.push_back(event(8140, i % 2, i % 11, 89 - i));
  out[MATCH_RECORD_KEY_EVENTS].side = 7;
  EXPECT_FALSE(match_record_gather_key_events(goals.data(), 60, out));
  EXPECT_EQ(out[0].minute, 40);  // the first 50 taken, sorted by minute
  EXPECT_EQ(out[49].minute, 89);
  EXPECT_EQ(out[49].side, 0);
  EXPECT_EQ(out[MATCH_RECORD_KEY_EVENTS].side, 7);  // nothing written past the 50
}

class MatchRecordBuild : public ::testing::Test {
 protected:
  MatchRecordBuild() {
    match_.fixture_.home_id = match_.fixture_.home->id;
    match_.fixture_.away_id = match_.fixture_.away->id;
  }
  test::MatchWorld match_;
  KZ3_MATCH_ENGINE& engine() { return *match_.engine_; }
};

TEST_F(MatchRecordBuild, EntriesCarryThePlayersAndAnEmptySlotOnlyItsSlotBytes) {
  STAFF& scorer = match_.world_.make_player(match_.world_.person(3));
  MATCH_PLAYER& p = match_.put(scorer, 0, 9, 2);
  p.goals = 2;
  p.cautions = 1;
  p.match_rating = 8;
  p.minute_off = 80;
  p.condition = 7350.0f;
  p.interceptions = 4;
  MATCH_PLAYER& empty = engine().players[1][5];
  empty.formation_slot = SLOT_BENCH;
  empty.previous_slot = 3;
  engine().clock = 990;
  engine().mode = MATCH_MODE_QUICK;
  engine().attendance = 12345;
  engine().team_stats[1].goals = 1;
  engine().team_stats[0].corner_goals = 1;
  engine().man_of_the_match = scorer.id;

  MATCH_RECORD r{};
  ASSERT_EQ(MATCH_STATS::build_record(&engine(), &r, 0), 1);
  EXPECT_EQ(test::copy_of(r.away_id), match_.world_.club(1).id);
  EXPECT_EQ(test::copy_of(r.length_minutes), 90);
  EXPECT_EQ(test::copy_of(r.attendance), 12345);
  EXPECT_EQ(test::copy_of(r.player_of_the_match), test::copy_of(scorer.player->id));
  EXPECT_EQ(r.mode, MATCH_MODE_QUICK);
  EXPECT_EQ(r.key_events[0].side, MATCH_RECORD_KEY_EVENTS_END);  // no handler, no events
  EXPECT_EQ(r.teams[1].goals, 1);
  EXPECT_EQ(r.teams[0].goals_from_corners, 1);

  const MATCH_RECORD_PLAYER& e = r.teams[0].players[2];
  EXPECT_EQ(test::copy_of(e.staff_id), scorer.id);
  EXPECT_EQ(e.shirt, 3);  // no squad numbers: the slot + 1
  EXPECT_EQ(e.formation_slot, 9);
  EXPECT_EQ(e.goals, 2);
  EXPECT_EQ(e.yellow_cards, 1);
  EXPECT_EQ(e.rating, 8);
  EXPECT_EQ(e.substituted_minute, 80);
  EXPECT_EQ(e.condition, 73);
  EXPECT_EQ(e.interceptions, 4);

  MATCH_RECORD_PLAYER expected_empty{};
  expected_empty.staff_id = -1;
  expected_empty.formation_slot = SLOT_BENCH;
  expected_empty.previous_slot = 3;
  EXPECT_EQ(std::memcmp(&r.teams[1].players[5], &expected_empty, sizeof expected_empty), 0);
}

TEST_F(MatchRecordBuild, AFirstTeamWithSquadNumbersWearsThemAndTheCaptainFollowsTheRecordsKind) {
  STAFF& numbered = match_.world_.make_player(match_.world_.person(4));
  STAFF& unnumbered = match_.world_.make_player(match_.world_.person(5));
  numbered.player->squad_number = -14;
  unnumbered.player->squad_number = 0;
  match_.put(numbered, 0, 0, 0);
  match_.put(unnumbered, 0, 1, 1);
  match_services.uses_squad_numbers = [](const CLUB*) { return true; };
  static STAFF* given;
  given = nullptr;
  match_services.assign_squad_number = [](CLUB*, STAFF* person) {
    given = person;
    person->player->squad_number = 23;
  };
  match_services.captain_slot = [](const CLUB*, bool, bool) { return 1; };
  engine().team_stats[0].captain = 0;
  engine().managers[0].captain = &numbered;

  MATCH_RECORD r{};
  ASSERT_EQ(MATCH_STATS::build_record(&engine(), &r, 0), 1);
  EXPECT_EQ(r.teams[0].players[0].shirt, 14);
  EXPECT_EQ(r.teams[0].players[1].shirt, 23);
  EXPECT_EQ(given, &unnumbered);
  EXPECT_EQ(r.teams[0].captain, 0);  // final: the engine's captain
  ASSERT_EQ(MATCH_STATS::build_record(&engine(), &r, 1), 1);
  EXPECT_EQ(r.teams[0].captain, 1);  // live: the club's tactics
  EXPECT_EQ(MATCH_STATS::build_record(nullptr, &r, 0), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

// A side's shape goes into the record and comes back as a formation named after the opponent.
TEST_F(MatchRecordBuild, ASidesFormationComesBackFromTheRecord) {
  std::snprintf(match_.world_.club(0).short_name, 26, "%s", "Hometown");
  FORMATION& shape = engine().kickoff_formations[1];
  shape.set_position(10, POSITION_FORWARD | POSITION_LEFT, false);
  shape.set_position(9, POSITION_ATTACKING_MIDFIELDER | POSITION_CENTRE, false);
  shape.set_position(9, POSITION_FORWARD | POSITION_CENTRE, true);
  shape.team_instructions = 0x1234;
  MATCH_RECORD r{};
  ASSERT_EQ(MATCH_STATS::build_record(&engine(), &r, 0), 1);

  const FORMATION back(&r, 1);
  EXPECT_STREQ(back.name, "Formation vs Hometown");
  for (int slot = 0; slot < MATCH_RECORD_SLOTS; ++slot) {
    EXPECT_EQ(back.get_position(slot, false), shape.get_position(slot, false)) << slot;
    EXPECT_EQ(back.get_position(slot, true), shape.get_position(slot, true)) << slot;
  }
  EXPECT_EQ(test::copy_of(back.team_instructions), 0x1234u);
  EXPECT_STREQ(back.creator, "");
  const FORMATION none(nullptr, 0);
  EXPECT_EQ(test::copy_of(none.shape), FORMATION_DEFAULT_SHAPE);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

}  // namespace
