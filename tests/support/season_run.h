#pragma once
// A nation's seasons played the way the headless run plays them: the game's loop day by day with
// no human stops and the match day's stand-in results, watched around each season change of the
// nation's group and at every played fixture. For every nation's two-season check: build a new
// game on the sample world with the groups wanted active, then play_seasons.
#include <cstdint>
#include <functional>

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

}  // namespace test
