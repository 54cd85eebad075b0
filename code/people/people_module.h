#pragma once
// The Evening life of people as a game module: a new game seeds the nations' rating history (a
// loaded game keeps its own), and while a game exists the daily loop's people steps run the real
// passes.

// Fresh (null) or from the saved game's archive; fills the daily loop's people steps.
bool people_create(const char* archive);
int people_save(const char* archive);
// Puts the people steps back to doing nothing.
void people_free();
