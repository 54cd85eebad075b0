// Seeds of the competitions' working files: a friendly tournament's league and cup as a game
// saves them, each alone and with a league stage and a cup stage; and the friendlies' own working
// file with its tournaments' files.
#include <string>

#include "code/comp/comp_working_file.h"
#include "code/comp/cup_stage.h"
#include "code/comp/fix_man.h"
#include "code/comp/friendly.h"
#include "code/comp/league.h"
#include "code/comp/league_stage.h"
#include "code/comp/mini_cup.h"
#include "code/comp/mini_league.h"
#include "code/database/db_tables.h"
#include "framework/utils.h"
#include "tests/code/comp/fixture_world.h"
#include "tests/code/comp/friendly_state.h"
#include "tests/fuzz/make_seeds/seed_makers.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace fuzz {

namespace {

// The competition's file as the fuzz target's input: the control byte, then the file.
std::string seed_of(COMP& comp, char control) {
  comp.save_to_disk(1);
  return std::string(1, control) + read_file(utils_make_path("KZ3_TEMP", comp_working_file_name(comp, 1).c_str()));
}

// A league stage over the owner's calendar and a seeded cup stage over the mini cup's rounds.
void add_stages(COMP& owner, CLUB* const* clubs, const LEAGUE& league, const CUP& cup) {
  owner.stage_count = 2;
  LEAGUE_STAGE_SETUP group;
  group.team_count = 4;
  group.match_days = league.match_days;
  group.season = 2001;
  group.stage_code = 1000;
  owner.set_stage(0, new LEAGUE_STAGE(&owner, group, clubs, league.schedule));
  CUP_STAGE_SETUP knockout;
  knockout.team_count = 4;
  knockout.round_count = cup.meetings;
  knockout.season = 2001;
  knockout.stage_index = 1;
  knockout.seeded_tree = true;
  owner.set_stage(1, new CUP_STAGE(&owner, knockout, clubs, cup.rounds, nullptr));
}

}  // namespace

void make_comp_working_file_seeds(SEED_WRITER& writer) {
  using test::FixtureWorld;
  FixtureWorld world;
  FIX_MAN calendar(2001, nullptr, true);
  fixture_calendar = &calendar;
  CLUB* english[4];
  CLUB* welsh[4];
  for (int k = 0; k < 4; ++k) {
    english[k] = FixtureWorld::club(test::ENGLAND, k);
    welsh[k] = FixtureWorld::club(test::WALES, k);
  }
  const DATE start = DATE::from_day_month_year(3, 7, 2001);
  const uint8_t codes[4] = {1, 2, 0, 0};
  for (bool stages : {false, true}) {
    MINI_LEAGUE league(4, english, FixtureWorld::comp(test::ENGLAND), start, 3, 1, codes, 2001, 1, 0);
    MINI_CUP cup(welsh, FixtureWorld::comp(test::WALES), start, 2001, 1, 0x0003);
    if (stages) {
      add_stages(league, welsh, league, cup);
      add_stages(cup, english, league, cup);
    }
    writer.add(stages ? "mini-league-stages" : "mini-league", seed_of(league, '\x02'));
    writer.add(stages ? "mini-cup-stages" : "mini-cup", seed_of(cup, '\x03'));
  }
  fixture_calendar = nullptr;
}

// One control byte (days the game runs after the load), then "Friendly.tmp" with the working files
// of its created tournaments: a new game's friendlies, and a busy state with a Friendly Cup and a
// Friendly League running.
void make_friendly_file_seeds(SEED_WRITER& writer) {
  using test::FixtureWorld;
  FixtureWorld world(0, test::CLUBS_PER_NATION, DB_SPARE_COMPS);
  FIX_MAN calendar(2001, nullptr, true);
  fixture_calendar = &calendar;
  for (bool busy : {false, true}) {
    fresh_folder(world.folder().path());
    if (!friendly_create(nullptr)) return writer.fail("the friendlies could not be built");
    if (busy) test::make_busy_friendlies(*friendly_comps, true);
    friendly_comps->save_to_disk(1);
    writer.add(busy ? "busy" : "new-game", std::string(1, busy ? '\x07' : '\x03') + folder_bundle(world.folder().path()));
    friendly_free();
  }
  fixture_calendar = nullptr;
}

}  // namespace fuzz
