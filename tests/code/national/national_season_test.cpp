// The national teams in a whole game on the small world: a fortnight before every international
// both squads are picked (never earlier), the internationals are played by the engine with those
// squads and count caps, and national_teams.dat comes back whole from a saved game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/game/save.h"
#include "code/match_day/match_day.h"
#include "code/match_day/match_day_stand_in.h"
#include "code/national/national_teams.h"
#include "framework/game_entry.h"
#include "framework/zipdir.h"
#include "tests/code/comp/nations/england_world.h"
#include "tests/support/archive_entry.h"
#include "tests/support/season_run.h"

namespace {

struct PICK {
  std::string name;
  int32_t comp;
  int32_t days_ahead;
  int players;
  bool foreground;
};
std::vector<PICK> picks;
int internationals_to_stand_in = 0;

bool international(const FIXTURE& f) {
  return f.home && f.away && club_is_national_side(f.home) && club_is_national_side(f.away);
}

class NationalSeasonTest : public test::EnglandWorldTest {
 protected:
  NationalSeasonTest() {
    picks.clear();
    internationals_to_stand_in = 0;
    national_squad_observer = [](const CLUB* side, int level, const FIXTURE* f) {
      if (!f) return;
      picks.push_back(PICK{side->name, f->comp_id, fixture_date(*f).days_since(current_date),
                           club_count_squad(side, NATIONAL_TEAMS::level_bit(level), false),
                           side->nation == default_nation && level == 0});
    };
    match_day_stand_in_observer = [](const FIXTURE& f) {
      if (international(f)) ++internationals_to_stand_in;
    };
  }
  ~NationalSeasonTest() override {
    national_squad_observer = nullptr;
    match_day_stand_in_observer = nullptr;
  }
};

TEST_F(NationalSeasonTest, SquadsArePickedAFortnightAheadAndTheEnginePlaysTheInternationals) {
  new_england_game(false);
  ASSERT_NE(current_national_teams, nullptr);
  const int64_t caps_before = current_national_teams->caps_won;
  int played = 0;
  test::SEASON_WATCH watch;
  watch.played = [&](const FIXTURE& f) {
    if (international(f) && f.home_first_team && f.home_goals < FIXTURE_ABANDONED) ++played;
  };
  watch.stop = [&] { return played >= 6; };
  test::play_slots(3 * 120, watch);
  ASSERT_GT(played, 0) << "the small world plays internationals";
  ASSERT_FALSE(picks.empty());
  int foreground_picks = 0;
  for (const PICK& p : picks) {
    EXPECT_GE(p.days_ahead, 0);
    EXPECT_LE(p.days_ahead, 14) << "no squad is picked more than a fortnight ahead";
    // England's players at its clubs fill its squad; a nation whose league plays on the date
    // keeps its players at their clubs for a friendly, and its side is made up as a short side.
    if (p.foreground) {
      ++foreground_picks;
      EXPECT_GE(p.players, 22) << p.name << " " << p.comp << " " << p.days_ahead;
      EXPECT_LE(p.players, 26);
    }
  }
  EXPECT_GT(foreground_picks, 0);
  EXPECT_EQ(internationals_to_stand_in, 0);
  EXPECT_GT(current_national_teams->caps_won, caps_before);
  // The entry of a saved game loads back the same.
  const std::string save = working_.file("national.sav");
  ASSERT_EQ(save_game_data(save.c_str(), ZIP_TYPE_SAVED_GAME), 1);
  const std::string entry = test::archive_entry_bytes(save, NATIONAL_TEAMS_ENTRY_NAME);
  const std::vector<uint8_t> now = current_national_teams->save_bytes();
  EXPECT_EQ(entry, std::string(now.begin(), now.end()));
  NATIONAL_TEAMS loaded(save.c_str());
  EXPECT_FALSE(loaded.load_failed);
  EXPECT_EQ(loaded.save_bytes(), now);
}

}  // namespace
