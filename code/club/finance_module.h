// The finances as a module of the game: built with a new game (or from finance.dat), saved, freed,
// and while they exist the answers they give the daily loop, the match day, the match engine's
// gate, the leagues, the competition strengths, the people, the weather and the news.
#pragma once
#include <cstdint>

struct DATE;

// Builds the finance manager (from the archive's finance.dat when given) and installs its
// services; false when it could not be built.
bool finance_create(const char* archive);
// The new game's step after the contracts: every club's wage bill.
bool finance_new_game_wages(const char* archive);
int finance_save(const char* archive);
// Frees the manager and puts every service back to its default.
void finance_free();

// The Evening step of the daily loop.
void finance_process_day_step(const DATE& date);
