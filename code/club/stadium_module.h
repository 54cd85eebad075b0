// The stadium manager as a module of the game: built with a new game (or from the working file of
// a loaded one), saved, freed, and while it exists the venues of the competitions' fixtures, the
// crowds of the match engine and its daily step.
#pragma once

// Builds the stadium manager and installs its services; false when it could not be built.
bool stadium_create(const char* archive);
// Writes Stadium.tmp into the working folder (packed into the saved game with the other working
// files); 1, or 0 after the error box.
int stadium_save(const char* archive);
// Frees the manager and puts every service back.
void stadium_free();
