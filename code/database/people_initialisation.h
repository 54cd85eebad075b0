#pragma once
// People initialisation of a new game: after the database has been cut to its size, every person
// gets valid and consistent names, dates, personal values, reputations, abilities, positions and
// attributes, and the stored 1-20 ratings become the intrinsic values the game works with.
struct DATE;

// Walks every staff record once (drawing what is missing), then converts and rebalances every
// player's and non-player's intrinsic values. Reads game_start_date (people joined their clubs at
// least five weeks before it) and writes the run-time staff records when they exist. An empty
// staff table is fatal.
void database_initialise_people(const DATE& current_date);

// The last diagnostic the initialisation wrote ("Nation '%s' has no reputation set"), or "".
const char* people_initialisation_diagnostic();
