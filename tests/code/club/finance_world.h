// A small world for the money rules: nation 0 plays as England with a running league (competition
// 0) and a league that does not run (competition 1), the named indexes and the services put back
// at the end.
#pragma once
#include <gtest/gtest.h>

#include "code/club/finance_manager.h"
#include "code/club/finance_services.h"
#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/game/game.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/support/test_env.h"

namespace test {

class FinanceWorld : public ::testing::Test {
 protected:
  static constexpr int RUNNING = 0;
  static constexpr int NOT_RUNNING = 1;

  FinanceWorld() : world_(SmallWorld::Sizes{.nations = 4, .clubs = 8, .comps = 2}) {
    saved_services_ = finance_services;
    saved_start_ = game_start_date;
    saved_today_ = current_date;
    named_index::ENGLAND = 0;
    for (int n = 0; n < db_nation_count; ++n) {
      world_.nation(n).field_126 = 1;
      world_.nation(n).standing = 19;
    }
    world_.nation(0).flags = 2;
    db_club_comps[RUNNING].reputation = 20;
    db_club_comps[NOT_RUNNING].reputation = 10;
    EXPECT_TRUE(comp_table_create(db_comp_count));
    league_.comp_record = &db_club_comps[RUNNING];
    league_.kind = COMP_KIND_LEAGUE;
    EXPECT_TRUE(comp_table_enter(&league_));
    for (int c = 0; c < 8; ++c) {
      CLUB& club = world_.club(c);
      club.professional_status = 1;
      club.training_facilities = 10;
      club.attendance = 10000;
    }
    game_start_date = DATE::from_day_month_year(1, 0, 2001);
    current_date = DATE::from_day_month_year(1, 6, 2001);
    utils_seed_random(90);
    take_message_boxes();
  }
  ~FinanceWorld() override {
    comp_table_free();
    finance_services = saved_services_;
    game_start_date = saved_start_;
    current_date = saved_today_;
    take_message_boxes();
  }

  // A club of England in the running league.
  CLUB& english_club(int c, int reputation) {
    CLUB& club = world_.club(c);
    club.nation = &world_.nation(0);
    club.division = &db_club_comps[RUNNING];
    club.reputation = static_cast<int16_t>(reputation);
    return club;
  }

  // A fresh record of the club (no draws: everything zero but the club).
  static CLUB_FINANCE record_of(const CLUB& club) {
    CLUB_FINANCE record{};
    record.club_id = club.id;
    return record;
  }

  SmallWorld world_;
  COMP league_;
  FINANCE_SERVICES saved_services_;
  DATE saved_start_;
  DATE saved_today_;
};

}  // namespace test
