// The national teams as a module of the game: built with a new game (or from national_teams.dat),
// saved and freed, with the services they answer while they exist.
#pragma once

bool national_teams_create(const char* archive);
int national_teams_save(const char* archive);
// Frees the national teams and puts every service back as it was.
void national_teams_free();
