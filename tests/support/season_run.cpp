// A nation's seasons played as the headless run plays them, watched around each season change and
// at every played fixture.
#include "tests/support/season_run.h"

#include "code/comp/fixture.h"
#include "code/comp/key_nation.h"
#include "code/game/loop.h"
#include "code/game/steps.h"
#include "code/match_day/match_day.h"
#include "framework/game_entry.h"

namespace test {

namespace {
const SEASON_WATCH* current_watch = nullptr;
const KEY_NATION* watched_group = nullptr;
void (*game_rollover)() = nullptr;
int turns_seen = 0;

void watched_rollover() {
  const bool turning = watched_group && watched_group->turn_day == current_date.day;
  if (turning && current_watch->before_turn) current_watch->before_turn();
  game_rollover();
  if (!turning) return;
  ++turns_seen;
  if (current_watch->after_turn) current_watch->after_turn();
}

void observe(const FIXTURE& fixture) {
  if (current_watch && current_watch->played) current_watch->played(fixture);
}

// Puts the watch around the loop for one run and takes it away again.
class WATCHED_RUN {
 public:
  WATCHED_RUN(const SEASON_WATCH& watch, const KEY_NATION* group) {
    current_watch = &watch;
    watched_group = group;
    turns_seen = 0;
    game_rollover = game_day_steps.season_rollover;
    game_day_steps.season_rollover = watched_rollover;
    match_day_observer = observe;
  }
  ~WATCHED_RUN() {
    game_day_steps.season_rollover = game_rollover;
    match_day_observer = nullptr;
    current_watch = nullptr;
    watched_group = nullptr;
  }
  WATCHED_RUN(const WATCHED_RUN&) = delete;
  WATCHED_RUN& operator=(const WATCHED_RUN&) = delete;
};

bool no_stop(GAME_LOOP_STATE&) { return true; }
}  // namespace

int play_seasons(const NATION* nation, int turns, int day_limit, const SEASON_WATCH& watch) {
  const int entry = nation ? key_nation_find_entry(nation) : -1;
  WATCHED_RUN run(watch, entry < 0 ? nullptr : &key_nation_table[entry]);
  GAME_LOOP_STATE state;
  game_loop_begin(state);
  for (int slot = 0; slot < 3 * day_limit && turns_seen < turns; ++slot) {
    game_loop_pass(state, no_stop);
    if (watch.stop && watch.stop()) break;
  }
  return turns_seen;
}

void play_slots(int slots, const SEASON_WATCH& watch) {
  WATCHED_RUN run(watch, nullptr);
  GAME_LOOP_STATE state;
  game_loop_begin(state);
  for (int slot = 0; slot < slots; ++slot) game_loop_pass(state, no_stop);
}

}  // namespace test
