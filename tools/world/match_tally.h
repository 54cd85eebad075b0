#pragma once
// What a user sees of a run of league matches on a loaded sample world, added up match by match:
// goals, results, shots, fouls, cards, corners, possession and how often the better side wins.
#include <cstdint>
#include <functional>
#include <vector>

struct CLUB;
struct FIXTURE;
class KZ3_MATCH_ENGINE;

namespace world {

// Two elevens whose mean current ability differs by more than this make a match between a
// better and a worse side.
constexpr int BETTER_SIDE_GAP = 40;

struct MATCH_TALLY {
  long matches = 0;
  long goals = 0;
  long goalless = 0;
  long home_wins = 0;
  long draws = 0;
  long away_wins = 0;
  long shots = 0;
  long on_target = 0;
  long fouls = 0;
  long yellows = 0;
  long reds = 0;
  long corners = 0;
  long possession_in_band = 0;  // matches whose possession lies within 35-65 %
  long uneven = 0;              // matches between a better and a worse side
  long better_wins = 0;         // ... that the better side won

  // A played match; `ability_gap` is the home eleven's mean ability less the away eleven's.
  void add_match(const KZ3_MATCH_ENGINE& engine, const FIXTURE& fixture, int ability_gap);
  void add(const MATCH_TALLY& other);
  // A count per match, and a count as a share in per cent of the matches (or of `of`).
  double per_match(long count) const;
  double percent(long count) const;
  double percent(long count, long of) const;
};

// The mean current ability of the side's players on the pitch (0 for none).
int eleven_ability(const KZ3_MATCH_ENGINE& engine, int side);

// Plays `matches` fixtures (the m-th made by `fixture_of`, refereed by the officials in turn) in
// the mode, each in a fresh engine after seeding the game's sequence with `seed` + its number, and
// adds them up.
MATCH_TALLY play_matches(const std::function<FIXTURE(int)>& fixture_of, uint8_t mode, int matches, int seed);
// The same for league fixtures among `clubs`, in rotating_fixture's order.
MATCH_TALLY play_league_matches(const std::vector<CLUB*>& clubs, uint8_t mode, int matches, int seed);

}  // namespace world
