// The sample world generator: a complete, fictional football world in the game's database
// format, the same bytes for the same seed and size.
#pragma once

#include <cstdint>
#include <string>

namespace world {

struct WORLD;

enum WORLD_SIZE {
    WORLD_SMALL,  // every named record and every league, thin squads: for tests
    WORLD_FULL,   // full pyramids and squads: for playing and measuring
};

struct WORLD_OPTIONS {
    WORLD_SIZE size = WORLD_FULL;
    uint64_t seed = 2001;
};

// Builds the world in memory. False with a message when the world would break a rule the game
// relies on (a named record missing, a league short of clubs).
bool world_build(const WORLD_OPTIONS& options, WORLD& out, std::string& error);

// Writes a built world's database files (index.dat, the tables and eng.lng) into folder, through the
// game's own tables and writers (which it leaves freed). False with a message on failure.
bool world_write(const WORLD& world, const std::string& folder, std::string& error);

// Writes the preset tactic files (the `.pct` files of the default and preset formations) into
// folder. False with a message on failure.
bool world_write_tactics(const std::string& folder, std::string& error);

// Writes the sample training schedule files (`.tsh`) into folder, which must exist. False with a
// message on failure.
bool world_write_training(const std::string& folder, std::string& error);

// Writes the weather regions ("weather.cfg") into folder. False with a message on failure.
bool world_write_weather(const std::string& folder, std::string& error);
// Writes the media outlets ("pundit.eng") of a built world into folder. False with a message on
// failure.
bool world_write_pundits(const WORLD& world, const std::string& folder, std::string& error);
// Writes the player set-up file ("player_setup.cfg") of a built world into folder: a sound line of
// every kind. False with a message on failure.
bool world_write_player_setup(const WORLD& world, const std::string& folder, std::string& error);
// The weather region (its index in "weather.cfg") of a city at the latitude.
int weather_region_of(double latitude);

// Builds the world and writes its files (index.dat, the tables, the preset tactic files and weather.cfg) into
// folder, which must exist. False with a message on failure.
bool world_generate(const WORLD_OPTIONS& options, const std::string& folder, std::string& error);

}  // namespace world
