// Bans and bookings: merging, serving and running out, the bodies a ban names, world bans, the
// table's limit, a dismissal's ban through the stand-in rule, loans abroad, the saved entry and a
// squad's suspensions wherever a player's link came from.
#include <gtest/gtest.h>

#include <string>

#include "code/comp/fixture.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/fitness/discipline_manager.h"
#include "code/match_day/match_day.h"
#include "code/match_stats/match_record.h"
#include "code/ruling_bodies/ruling_body.h"
#include "framework/byte_list.h"
#include "framework/file_llist.h"
#include "framework/game_entry.h"
#include "tests/code/fitness/fitness_world.h"
#include "tests/support/archive_entry.h"
#include "tests/support/test_env.h"

namespace {

constexpr int SCOTTISH_LEAGUE = 24;
constexpr int SCOTTISH_CUP = 25;

BAN_RECORD match_ban(int matches, uint8_t body, int slot = 0) {
  BAN_RECORD b;
  b.matches = static_cast<uint8_t>(matches);
  b.days = MATCH_BAN;
  b.start = current_date;
  b.bodies[slot] = body;
  b.reason = BAN_RED_CARD;
  return b;
}

BAN_RECORD time_ban(int days, uint8_t body, int slot) {
  BAN_RECORD b = match_ban(0, body, slot);
  b.matches = TIME_BAN;
  b.days = static_cast<int16_t>(days);
  return b;
}

class DisciplineTest : public ::testing::Test {
 protected:
  DisciplineTest() { test::take_message_boxes(); }
  RULING_BODY& english() { return *discipline_manager->body(test::ENGLISH_BODY); }
  int16_t ban_of(int body, const STAFF& p) {
    const RULING_BODY_PLAYER* r = discipline_manager->body(body)->get_player_record(p.id, false);
    return r ? r->ban_index : -2;
  }
  test::FitnessWorld world_;
};

TEST_F(DisciplineTest, ABanOverAnUnservedBanAddsToIt) {
  STAFF& p = world_.player(2);
  BAN_RECORD first = match_ban(1, test::ENGLISH_BODY);
  ASSERT_TRUE(discipline_manager->add_ban(p.id, first));
  BAN_RECORD second = match_ban(2, test::ENGLISH_BODY);
  ASSERT_TRUE(discipline_manager->add_ban(p.id, second));
  EXPECT_EQ(discipline_manager->ban_count(), 1) << "no new record";
  const BAN_RECORD* ban = discipline_manager->ban(ban_of(test::ENGLISH_BODY, p));
  ASSERT_NE(ban, nullptr);
  EXPECT_EQ(ban->matches, 3);
  EXPECT_TRUE(ban->flags & BAN_FURTHER);
  EXPECT_TRUE(second.flags & BAN_FURTHER);
}

TEST_F(DisciplineTest, ATimeBanRunsOutOnItsLastDayAndGoesToTheHistory) {
  STAFF& p = world_.player(2);
  current_date = DATE::from_day_of_year(100, 2001);
  BAN_RECORD ban = time_ban(14, test::ENGLISH_BODY, 0);
  ASSERT_TRUE(discipline_manager->add_ban(p.id, ban));
  current_date = DATE::from_day_of_year(113, 2001);
  discipline_manager->update_body_ban(p.id, test::ENGLISH_BODY, false);
  EXPECT_GE(ban_of(test::ENGLISH_BODY, p), 0) << "day 113: still banned";
  current_date = DATE::from_day_of_year(114, 2001);
  discipline_manager->update_body_ban(p.id, test::ENGLISH_BODY, false);
  EXPECT_EQ(ban_of(test::ENGLISH_BODY, p), -1) << "day 114: over";
  BYTE_LIST* history = discipline_manager->get_ban_history(p.id);
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->count, 1);
  delete history;
}

// The match day keeps the ban histories' file open while a slot's matches are processed: bans
// served meanwhile go through the one handle, read back while it is held and after it is let go;
// the file is offered only while discipline exists.
TEST_F(DisciplineTest, BansServedWhileTheMatchDayHoldsTheHistoriesFileReadBack) {
  ASSERT_EQ(match_day_services.ban_histories(), discipline_manager->history());
  STAFF* served[] = {&world_.player(2), &world_.player(3)};
  {
    const FILE_LLIST::KEEP_OPEN kept(match_day_services.ban_histories());
    for (STAFF* p : served) {
      BAN_RECORD ban = match_ban(1, test::ENGLISH_BODY);
      ASSERT_TRUE(discipline_manager->add_ban(p->id, ban));
      discipline_manager->update_body_ban(p->id, test::ENGLISH_BODY, true);
      EXPECT_EQ(ban_of(test::ENGLISH_BODY, *p), -1) << p->id;
    }
    BYTE_LIST* history = discipline_manager->get_ban_history(served[0]->id);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->count, 1) << "read while the handle is held";
    delete history;
  }
  for (STAFF* p : served) {
    BYTE_LIST* history = discipline_manager->get_ban_history(p->id);
    ASSERT_NE(history, nullptr) << p->id;
    EXPECT_EQ(history->count, 1) << p->id;
    delete history;
  }
  discipline_manager_free();
  EXPECT_EQ(match_day_services.ban_histories(), nullptr) << "no file is offered once discipline is gone";
}

TEST_F(DisciplineTest, AMatchBanCountsOnlyMatchesFromItsFirstDay) {
  STAFF& p = world_.player(2);
  BAN_RECORD ban = match_ban(2, test::ENGLISH_BODY);
  ban.start = current_date.add_days(7);
  ASSERT_TRUE(discipline_manager->add_ban(p.id, ban));
  discipline_manager->update_body_ban(p.id, test::ENGLISH_BODY, true);
  EXPECT_EQ(discipline_manager->ban(ban_of(test::ENGLISH_BODY, p))->served, 0);
  current_date = current_date.add_days(7);
  discipline_manager->update_body_ban(p.id, test::ENGLISH_BODY, true);
  EXPECT_EQ(discipline_manager->ban(ban_of(test::ENGLISH_BODY, p))->served, 1);
  discipline_manager->update_body_ban(p.id, test::ENGLISH_BODY, true);
  EXPECT_EQ(ban_of(test::ENGLISH_BODY, p), -1) << "served";
}

TEST_F(DisciplineTest, ABanOfALeagueAndACupBodyIsLinkedToBothAndEndedForBoth) {
  named_index::SCOTLAND = 1;
  world_.world_.nation(1).flags = 1;
  discipline_manager_free();
  world_.build_managers();
  STAFF& p = world_.player(2, 1);
  BAN_RECORD ban = match_ban(1, SCOTTISH_LEAGUE, 0);
  ban.bodies[1] = SCOTTISH_CUP;
  ASSERT_TRUE(discipline_manager->add_ban(p.id, ban));
  const int16_t index = ban_of(SCOTTISH_LEAGUE, p);
  ASSERT_GE(index, 0);
  EXPECT_EQ(ban_of(SCOTTISH_CUP, p), index);
  discipline_manager->end_ban(p.id, index);
  EXPECT_EQ(ban_of(SCOTTISH_LEAGUE, p), -1);
  EXPECT_EQ(ban_of(SCOTTISH_CUP, p), -1);
  named_index::SCOTLAND = -1;
}

TEST_F(DisciplineTest, AWorldBanSuspendsEverywhereAndABodysBanOnlyInItsCompetitions) {
  STAFF& world_banned = world_.player(2);
  BAN_RECORD global = time_ban(90, WORLD_BODY, WORLD_SLOT);
  global.flags = BAN_GLOBAL;
  discipline_manager->body(WORLD_BODY)->get_player_record(world_banned.id, true);
  ASSERT_TRUE(discipline_manager->add_ban(world_banned.id, global));
  EXPECT_EQ(discipline_manager->banned_index().size(), 1u);
  STAFF& league_banned = world_.player(3);
  BAN_RECORD league = match_ban(1, test::ENGLISH_BODY);
  ASSERT_TRUE(discipline_manager->add_ban(league_banned.id, league));
  const struct {
    const STAFF* who;
    int comp;
    bool suspended;
  } cases[] = {{&world_banned, test::ENGLISH_COMP, true},
               {&world_banned, test::UNRULED_COMP, true},
               {&league_banned, test::ENGLISH_COMP, true},
               {&league_banned, test::UNRULED_COMP, false},
               {&world_.player(4), test::ENGLISH_COMP, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(discipline_manager->is_suspended(c.who, c.comp, 1, nullptr), c.suspended) << c.who->id << " " << c.comp;
    // Asked with the others of a squad, through the game's service, the answer is the same.
    STAFF* squad[] = {&world_.player(4), const_cast<STAFF*>(c.who), &world_banned};
    bool suspended[3] = {};
    staff_suspensions(squad, 3, c.comp, suspended);
    EXPECT_FALSE(suspended[0]) << c.comp;
    EXPECT_EQ(suspended[1], c.suspended) << c.who->id << " " << c.comp;
    EXPECT_TRUE(suspended[2]) << c.comp;
  }
  STAFF* squad[] = {&world_banned};
  bool suspended = true;
  staff_suspensions(squad, 1, -1, &suspended);
  EXPECT_FALSE(suspended) << "no competition, no suspension";
  discipline_manager->end_ban(world_banned.id, ban_of(WORLD_BODY, world_banned));
  EXPECT_TRUE(discipline_manager->banned_index().empty());
  EXPECT_TRUE(test::take_message_boxes().empty());
}

// A squad's suspensions, and a single player's suspension question, read the record only of a
// player marked as linked to a body: a link made by a ban, one a read entry holds and a parked link
// brought back after a load must each mark him.
TEST_F(DisciplineTest, ASquadsBannedPlayerIsSuspendedWhereverHisLinkCameFrom) {
  STAFF& banned = world_.player(2);
  STAFF& clean = world_.player(3);
  BAN_RECORD ban = match_ban(2, test::ENGLISH_BODY);
  ASSERT_TRUE(discipline_manager->add_ban(banned.id, ban));
  const struct {
    const char* what;
    bool park_first;
  } cases[] = {{"linked by the ban, and read back", false}, {"parked before the save, brought back after", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string saved = world_.working_.file(c.park_first ? "parked.sav" : "linked.sav");
    if (c.park_first) discipline_manager->park_foreign_bookings(&banned, &world_.club(1));
    ASSERT_TRUE(discipline_manager->save_to_disk(saved.c_str()));
    DISCIPLINE_MANAGER loaded(saved.c_str());
    ASSERT_TRUE(loaded.ready());
    if (c.park_first) loaded.restore_parked_bookings(&banned, &world_.club(0));
    STAFF* squad[] = {&clean, &banned};
    for (DISCIPLINE_MANAGER* manager : {discipline_manager, &loaded}) {
      if (c.park_first && manager == discipline_manager) continue;  // still parked there
      bool suspended[2] = {true, false};
      manager->suspensions(squad, 2, test::ENGLISH_COMP, suspended);
      EXPECT_FALSE(suspended[0]);
      EXPECT_TRUE(suspended[1]) << (manager == &loaded ? "the loaded game" : "the game");
      EXPECT_FALSE(manager->is_suspended(&clean, test::ENGLISH_COMP, 1, nullptr));
      EXPECT_TRUE(manager->is_suspended(&banned, test::ENGLISH_COMP, 1, nullptr))
          << (manager == &loaded ? "the loaded game" : "the game");
    }
  }
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(DisciplineTest, TheBanTableHoldsAtMost32000Bans) {
  STAFF& p = world_.player(2);
  for (int i = 0; i < BAN_TABLE_LIMIT; ++i) {
    BAN_RECORD unruled = match_ban(1, NO_BODY);
    ASSERT_TRUE(discipline_manager->add_ban(p.id, unruled));
  }
  BAN_RECORD one_more = match_ban(1, NO_BODY);
  EXPECT_FALSE(discipline_manager->add_ban(p.id, one_more));
  EXPECT_EQ(discipline_manager->ban_count(), BAN_TABLE_LIMIT);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

// A dismissal under the English body: queued, applied in the evening, keeps him out of one match
// of the body's competitions and is served by his club's next one.
TEST_F(DisciplineTest, ADismissalBansForTheBodysNextMatch) {
  STAFF& p = world_.player(2);
  MATCH_RECORD r = test::FitnessWorld::empty_record();
  MATCH_RECORD_PLAYER& entry = r.teams[0].players[0];
  entry.staff_id = p.id;
  entry.player_id = p.player->id;
  entry.red_cards = 1;
  entry.first_card_reason = 4;
  const FIXTURE fixture = test::FitnessWorld::fixture(test::ENGLISH_COMP);
  discipline_manager->process_fixture_cards(fixture, r);
  EXPECT_EQ(english().queue().size(), 1u);
  EXPECT_FALSE(discipline_manager->is_suspended(&p, test::ENGLISH_COMP, 1, nullptr)) << "not before the evening";
  discipline_manager->process_body_bans(current_date);
  EXPECT_TRUE(english().queue().empty());
  EXPECT_TRUE(discipline_manager->is_suspended(&p, test::ENGLISH_COMP, 1, nullptr));
  EXPECT_FALSE(discipline_manager->is_suspended(&p, test::UNRULED_COMP, 1, nullptr));
  int count = 0, matches = 0;
  discipline_manager->count_bans(nullptr, &count, &matches);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(matches, 1);
  current_date = current_date.add_days(3);
  MATCH_RECORD next = test::FitnessWorld::empty_record();
  discipline_manager->process_fixture_cards(test::FitnessWorld::fixture(test::ENGLISH_COMP), next);
  EXPECT_FALSE(discipline_manager->is_suspended(&p, test::ENGLISH_COMP, 1, nullptr)) << "served";
}

TEST_F(DisciplineTest, ALoanAbroadParksTheNationalLinksAndAMoveAbroadEndsTheBans) {
  STAFF& p = world_.player(2);  // club 0 of nation 0 (England)
  BAN_RECORD ban = match_ban(2, test::ENGLISH_BODY);
  ASSERT_TRUE(discipline_manager->add_ban(p.id, ban));
  discipline_manager->body(WORLD_BODY)->get_player_record(p.id, true);
  CLUB& abroad = world_.club(1);  // nation 1
  discipline_manager->park_foreign_bookings(&p, &abroad);
  EXPECT_EQ(discipline_manager->player(p.id)->slots[0].body, NO_BODY);
  EXPECT_EQ(discipline_manager->player(p.id)->slots[WORLD_SLOT].body, WORLD_BODY) << "the world link stays";
  EXPECT_EQ(discipline_manager->parked().size(), 1u);
  discipline_manager->restore_parked_bookings(&p, &world_.club(0));
  EXPECT_EQ(discipline_manager->player(p.id)->slots[0].body, test::ENGLISH_BODY);
  EXPECT_GE(ban_of(test::ENGLISH_BODY, p), 0) << "the ban comes back with the link";
  EXPECT_TRUE(discipline_manager->parked().empty());
  discipline_manager->drop_foreign_bookings(&p, &abroad);
  EXPECT_EQ(discipline_manager->player(p.id)->slots[0].body, NO_BODY);
  int count = 0, matches = 0;
  discipline_manager->count_bans(nullptr, &count, &matches);
  EXPECT_EQ(count, 0) << "the English ban ended with the move";
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(DisciplineTest, ClearingTheHistoryOfSomeoneWhoIsNoPlayerDoesNothing) {
  STAFF& official = world_.world_.person(5);  // no playing record
  discipline_manager->clear_ban_history(&official);
  discipline_manager->clear_ban_history(nullptr);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(DisciplineTest, TheSavedEntryAndHistoryComeBackAsTheyWere) {
  STAFF& p = world_.player(2);
  STAFF& q = world_.player(3);
  BAN_RECORD running = match_ban(3, test::ENGLISH_BODY);
  ASSERT_TRUE(discipline_manager->add_ban(p.id, running));
  BAN_RECORD global = time_ban(90, WORLD_BODY, WORLD_SLOT);
  global.flags = BAN_GLOBAL;
  ASSERT_TRUE(discipline_manager->add_ban(q.id, global));
  BAN_RECORD served = match_ban(1, test::ENGLISH_BODY);
  STAFF& r = world_.player(4);
  ASSERT_TRUE(discipline_manager->add_ban(r.id, served));
  discipline_manager->update_body_ban(r.id, test::ENGLISH_BODY, true);
  discipline_manager->park_foreign_bookings(&p, &world_.club(1));
  const std::string first = world_.working_.file("first.sav"), second = world_.working_.file("second.sav");
  ASSERT_TRUE(discipline_manager->save_to_disk(first.c_str()));
  DISCIPLINE_MANAGER loaded(first.c_str());
  ASSERT_TRUE(loaded.ready());
  ASSERT_TRUE(loaded.save_to_disk(second.c_str()));
  EXPECT_TRUE(test::archive_entry_bytes(first, "discipline.dat") == test::archive_entry_bytes(second, "discipline.dat"));
  BYTE_LIST* history = loaded.get_ban_history(r.id);
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->count, 1);
  delete history;
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(DisciplineTest, ADamagedEntryIsRefusedWholeAndTheBansInForceStay) {
  STAFF& p = world_.player(2);
  BAN_RECORD running = match_ban(2, test::ENGLISH_BODY);
  ASSERT_TRUE(discipline_manager->add_ban(p.id, running));
  const std::string saved = world_.working_.file("saved.sav");
  ASSERT_TRUE(discipline_manager->save_to_disk(saved.c_str()));
  const std::string bytes = test::archive_entry_bytes(saved, "discipline.dat");
  // The end of the entry: the one ban, then no world bans and no parked links.
  const size_t ban_at = bytes.size() - 2 - 2 - sizeof(BAN_RECORD);
  struct Damage {
    size_t at;
    char value;
    const char* what;
  } const damages[] = {
      {static_cast<size_t>(p.id) * sizeof(PLAYER_DISCIPLINE), 42, "a link to a body beyond the 42"},
      {ban_at + 12, 60, "a ban held under a body beyond the 42"},
      {ban_at - 2, 0, "a ban table too short for the bans the bodies hold"},
  };
  auto read = [](const std::string& b) {
    return discipline_manager->read_entry(reinterpret_cast<const uint8_t*>(b.data()), b.size());
  };
  for (const Damage& d : damages) {
    std::string bad = bytes;
    bad[d.at] = d.value;
    if (d.value == 0) bad[d.at + 1] = 0;
    EXPECT_FALSE(read(bad)) << d.what;
    EXPECT_EQ(discipline_manager->ban_count(), 1) << d.what;
    EXPECT_TRUE(discipline_manager->is_suspended(&p, test::ENGLISH_COMP, 1, nullptr)) << d.what;
  }
  EXPECT_FALSE(read(bytes.substr(0, bytes.size() - 5))) << "cut short";
  EXPECT_TRUE(read(bytes));
  EXPECT_TRUE(discipline_manager->is_suspended(&p, test::ENGLISH_COMP, 1, nullptr));
  test::take_message_boxes();
}

}  // namespace
