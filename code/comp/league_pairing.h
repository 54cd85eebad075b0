#pragma once
// The round-robin pairing table of a league and the choice of the calendar row of each round.
#include <cstdint>
#include <vector>

class LEAGUE;
struct FIXTURE;

// The pairing table for an even n: entry (k, r) of list number k (1..n) in round r (1..n - 1),
// at index k x n + r: +p when k meets p at home, -p away.
struct LEAGUE_PAIRING {
  int n = 0;
  std::vector<int16_t> entries;
  int16_t at(int k, int r) const { return entries[static_cast<size_t>(k * n + r)]; }
  int16_t& at(int k, int r) { return entries[static_cast<size_t>(k * n + r)]; }
};
LEAGUE_PAIRING league_pairing_table(int n);

// The calendar row of the next round after row `previous` (-1 at first); `state` starts at 0.
int league_next_calendar_row(const LEAGUE& league, int previous, uint8_t* state);

// The season's fixtures of the league, not filed: the list draw rewrites the table order, then
// the preset fixtures of a first season or the round robin.
std::vector<FIXTURE> league_season_fixtures(LEAGUE& league);
