// The job market as a module of the game: built with a new game (or from man_conf.dat), saved and
// freed, its Evening step, and what the leagues, the people, the match day, the match engine, the
// news and the finances ask of it while it exists.
#pragma once

bool jobs_create(const char* archive);
int jobs_save(const char* archive);
// Frees the job market and puts every service back as it was.
void jobs_free();
