#pragma once
// Fixtures for playing matches on a loaded sample world (the match tool, its benchmark and tests).
#include <string>
#include <vector>

#include "code/comp/fixture.h"

struct CLUB;

namespace world {

// Readies a loaded database for matches as a new game does: the game starts in summer 2001 and
// every person is initialised (the stored ratings become the intrinsic values the match engine
// reads), the values it draws coming from a fixed seed so that a database always makes the same
// world. The game's random sequence is left reseeded. False when the run-time staff records cannot
// be made. match_world_free undoes it.
bool prepare_match_world();
void match_world_free();
// Generates the full sample world into `root`, loads it and readies it for matches; false with
// the reason in `error`.
bool load_full_match_world(const std::string& root, std::string& error);
// The same, then its league clubs (league_clubs()): false with the reason in `error` unless at
// least two play.
bool load_match_clubs(const std::string& root, std::vector<CLUB*>& clubs, std::string& error);

// The clubs of the loaded database that play in a league (not a friendly competition) and have at
// least `min_players` in their squad, in table order.
std::vector<CLUB*> league_clubs(int min_players = 16);

// A league fixture of `home` against `away` at the home ground, in the home club's division (its
// record; the competition id is -1, as no competition runs), with the first official as referee and
// five substitutes named (three allowed).
FIXTURE league_fixture(CLUB* home, CLUB* away);
// The m-th of a run of league fixtures among `clubs` (two or more): each club in turn at home,
// against the next club on, then the one after that in the next pass, and so on.
FIXTURE rotating_fixture(const std::vector<CLUB*>& clubs, int m);

}  // namespace world
