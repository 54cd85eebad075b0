#pragma once
// A nation's seasons played the way the headless run plays them (the game's loop with no human
// stops), watched around each season change and at every played fixture; and the check that a
// saved game plays on as the unsaved one would (play to the save point, then play_on_after_load).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct FIXTURE;
struct NATION;

namespace test {

struct SEASON_WATCH {
  std::function<void()> before_turn;            // the day of the turn, just before it
  std::function<void()> after_turn;             // just after it
  std::function<void(const FIXTURE&)> played;   // every fixture played
  // Called after each time slot; true stops the run.
  std::function<bool()> stop;
};

// Plays until the group of the nation has turned its season `turns` times, or for at most
// `day_limit` days; the season changes seen.
int play_seasons(const NATION* nation, int turns, int day_limit, const SEASON_WATCH& watch);

// Plays the time slots through the game's loop with no human stops.
void play_slots(int slots, const SEASON_WATCH& watch);

// One run on from a save point: the state the test asked for at its start (as saved, or as loaded),
// every fixture played, in order (date, slot, competition, stage, round, clubs and score), and the
// state at its end.
struct PLAY_ON {
  struct MATCH {
    int32_t comp_id, home_id, away_id;
    int16_t year, day;
  };
  std::string start_state;
  std::vector<std::string> results;
  std::vector<MATCH> matches;  // beside each result
  std::string state;
  // Whether a club of the competitions (by record id) played two of their matches on one day.
  bool club_twice_a_day(const std::vector<int32_t>& comp_ids) const;
};

// Plays the game on from where it stands twice, for `slots` time slots each: first as it is, then
// from a save made at that point, freed and loaded again. What a saved game does not keep is
// restarted the same way at the save point of both runs: the game's random sequence (seeded with
// `seed`), the weather (built afresh) and the match day's mode table (re-armed). `state` describes
// what must match at the start and the end of each run (tables, stages). False (after a test
// failure) when the save or the load failed; the loaded game is the one left running.
bool play_on_after_load(int slots, int32_t seed, const std::function<std::string()>& state, PLAY_ON& unsaved,
                        PLAY_ON& loaded);
// The description of a fixture as PLAY_ON keeps it.
std::string describe_result(const FIXTURE& fixture);

}  // namespace test
