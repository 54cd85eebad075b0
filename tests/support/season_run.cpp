// A nation's seasons played as the headless run plays them, watched around each season change and
// at every played fixture; and a saved game played on beside the unsaved one.
#include "tests/support/season_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "code/comp/fixture.h"
#include "code/comp/key_nation.h"
#include "code/database/db_world_records.h"
#include "code/game/loop.h"
#include "code/game/modules.h"
#include "code/game/save.h"
#include "code/game/steps.h"
#include "code/match_day/match_day.h"
#include "code/weather/weather.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "framework/zipdir.h"
#include "tests/support/test_env.h"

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

void observe(const FIXTURE& fixture, const MATCH_RECORD*) {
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

std::string describe_result(const FIXTURE& f) {
  return std::to_string(f.year) + "/" + std::to_string(f.day) + "/" + std::to_string(f.time_slot) + " " +
         std::to_string(f.comp_id) + ":" + std::to_string(static_cast<int8_t>(f.stage_index)) + ":" +
         std::to_string(f.round_code) + " " + std::string(f.home ? f.home->name : "?") + " " +
         std::to_string(f.home_goals) + "-" + std::to_string(f.away_goals) + " " +
         std::string(f.away ? f.away->name : "?");
}

bool PLAY_ON::club_twice_a_day(const std::vector<int32_t>& comp_ids) const {
  std::set<std::tuple<int32_t, int16_t, int16_t>> busy;
  for (const MATCH& m : matches) {
    if (std::find(comp_ids.begin(), comp_ids.end(), m.comp_id) == comp_ids.end()) continue;
    for (int32_t club : {m.home_id, m.away_id})
      if (!busy.insert({club, m.year, m.day}).second) return true;
  }
  return false;
}

namespace {
// What no save keeps, started again the same way.
void restart_unsaved_parts(int32_t seed) {
  utils_seed_random(seed);
  weather_free();
  weather_create(nullptr);
  match_day_reset_mode_table();
}

void play_on(int slots, int32_t seed, const std::function<std::string()>& state, PLAY_ON& out) {
  out.start_state = state ? state() : std::string();
  restart_unsaved_parts(seed);
  SEASON_WATCH watch;
  watch.played = [&out](const FIXTURE& f) {
    out.results.push_back(describe_result(f));
    out.matches.push_back({f.comp_id, f.home_id, f.away_id, f.year, f.day});
  };
  play_slots(slots, watch);
  out.state = state ? state() : std::string();
}
}  // namespace

bool play_on_after_load(int slots, int32_t seed, const std::function<std::string()>& state, PLAY_ON& unsaved,
                        PLAY_ON& loaded) {
  TempFolder saves;
  const std::string path = saves.file("play_on.sav");
  if (save_game_data(path.c_str(), ZIP_TYPE_SAVED_GAME) != 1) {
    ADD_FAILURE() << "the game could not be saved";
    return false;
  }
  play_on(slots, seed, state, unsaved);
  free_game(1);
  if (load_game_data(path.c_str()) != 1) {
    ADD_FAILURE() << "the saved game could not be loaded";
    return false;
  }
  play_on(slots, seed, state, loaded);
  return true;
}

}  // namespace test
