#pragma once
// A statistics store on the small database world for the careers tests: a working folder of its
// own for the history chains, a store started as a new game without the real players' past, and
// helpers that make players and play matches into it. Everything is put back at the end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "code/careers/player_stats.h"
#include "code/comp/fixture.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/game/game.h"
#include "code/game/save_version.h"
#include "code/match/match_eng.h"
#include "code/match_stats/match_record.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/support/archive_entry.h"
#include "tests/support/test_env.h"

namespace test {

class StatsWorld : public ::testing::Test {
 protected:
  StatsWorld() : StatsWorld(SmallWorld::Sizes{}) {}
  explicit StatsWorld(const SmallWorld::Sizes& sizes)
      : world_(sizes), temp_("KZ3_TEMP", working_.path().c_str()), saved_date_(current_date), saved_start_(game_start_date) {
    utils_seed_random(17);
    current_date = DATE::from_day_month_year(1, 9, 2001);
    game_start_date = DATE::from_day_month_year(1, 6, 2001);
    start_store();
    take_message_boxes();
  }
  ~StatsWorld() override {
    save_version = SAVE_VERSION_CURRENT;
    current_date = saved_date_;
    game_start_date = saved_start_;
    named_indexes_reset();
    take_message_boxes();
  }

  void start_store() {
    stats_ = std::make_unique<PLAYER_STATS>();
    stats_->start_new_game(false);
  }

  // Person n a player of club c.
  STAFF& player(int n, int c) {
    STAFF& p = world_.make_player(world_.person(n));
    p.club = &world_.club(c);
    return p;
  }

  // A fixture between clubs 0 and 1 in the competition, both first teams.
  FIXTURE fixture(int32_t comp_id) {
    FIXTURE f;
    f.comp_id = comp_id;
    f.home = &world_.club(0);
    f.away = &world_.club(1);
    f.home_first_team = f.away_first_team = 1;
    return f;
  }

  // A record of a 90-minute full match, 2-1, without players.
  static MATCH_RECORD record() {
    MATCH_RECORD r{};
    r.length_minutes = 90;
    r.player_of_the_match = -1;
    r.teams[0].goals = 2;
    r.teams[1].goals = 1;
    for (auto& team : r.teams)
      for (auto& entry : team.players) {
        entry.staff_id = entry.player_id = -1;
        entry.substituted_minute = entry.came_on_minute = entry.injured_minute = entry.sent_off_minute =
            MATCH_RECORD_NO_MINUTE;
      }
    return r;
  }

  static MATCH_RECORD_PLAYER& enter(MATCH_RECORD& r, int side, int place, const STAFF& person, int rating) {
    MATCH_RECORD_PLAYER& e = r.teams[side].players[place];
    e.staff_id = person.id;
    e.player_id = person.player->id;
    e.rating = static_cast<uint8_t>(rating);
    return e;
  }

  // An idle clubs' match with the person in the home side's eleven.
  void play(const STAFF& person, int rating = 7) {
    MATCH_RECORD r = record();
    enter(r, 0, 0, person, rating);
    const FIXTURE f = fixture(SIMULATED_COMP);
    ASSERT_EQ(stats_->record_match(&f, &r), 1);
  }

  int appearances(const STAFF& person, int scope) const {
    const STAT_ROW* row = stats_->get_stat_row(person.player, scope);
    return row ? row->appearances : 0;
  }

  std::string saved_entry(const char* name) {
    const std::string archive = working_.file(name);
    EXPECT_EQ(stats_->save_to_disk(archive.c_str()), 1);
    return archive_entry_bytes(archive, PLAYER_STATS_ENTRY);
  }

  // Loads the entry bytes from an archive of their own into a fresh store; its answer.
  int load_bytes(const std::string& bytes, std::unique_ptr<PLAYER_STATS>& into) {
    const std::string archive = working_.file("crafted" + std::to_string(crafted_++) + ".sav");
    write_archive_entry(archive, PLAYER_STATS_ENTRY, bytes);
    into = std::make_unique<PLAYER_STATS>();
    return into->load_from_disk(archive.c_str());
  }

  SmallWorld world_;
  TempFolder working_;
  ScopedEnv temp_;
  DATE saved_date_;
  DATE saved_start_;
  std::unique_ptr<PLAYER_STATS> stats_;
  int crafted_ = 0;
};

}  // namespace test
