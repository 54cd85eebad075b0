#pragma once
// A small hand-built football world for the database tests: every table filled with a few linked
// records, written as a database folder with the game's own writers.
#include <string>

#include "code/database/db_files.h"

namespace test {

// Sizes of the small world.
constexpr int SMALL_CONTINENTS = 2;
constexpr int SMALL_NATIONS = 3;
constexpr int SMALL_CLUBS = 4;  // ordinary clubs; the national sides follow
constexpr int SMALL_CLUB_COMPS = 2;
constexpr int SMALL_NATION_COMPS = 1;
constexpr int SMALL_STAFF = 6;
constexpr int SMALL_PLAYERS = 4;
constexpr int SMALL_NON_PLAYERS = 3;

// Fills the loaded tables with the small world (allocating them first), with `spare_comps` spare
// competition records after the nation competitions.
void build_small_world(int spare_comps = 0);

// The directory of the small world: one file per table, or (shared) the staff, players,
// non-players and preferences in one file "people.dat".
DB_INDEX small_world_index(bool shared_people_file = false);

// Builds the small world and writes it to the folder; returns the index as written.
DB_INDEX write_small_world(const std::string& folder, bool shared_people_file = false);

// Rewrites the table of the type in the folder in its version-1 layout (from the loaded tables)
// and updates index.dat.
void rewrite_as_version1(const std::string& folder, DB_INDEX& index, int32_t type);

// Reads the file bytes of the folder's file.
std::string file_bytes(const std::string& folder, const std::string& name);

}  // namespace test
