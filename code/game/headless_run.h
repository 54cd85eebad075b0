#pragma once
// The headless run: `-autoplay N` plays N days, `-autoplay season` until the default nation's
// group has turned its season (at most two years), with no human manager, no screens and no
// stops. Each time slot prints its date, its slot and the fixtures played with their results, and
// the transfer market's events that concern the default nation's clubs; the run ends with the
// counts of fixtures and of the market's events. `-save <file>` then saves the game as it stands
// to that file.

// Whether the command line asks for a headless run.
bool headless_autoplay_requested();
// Runs the loop of the game that exists as the command line asks; the process's exit code: 0 when
// the days were played (and saved, when asked), 1 when a stop would have had to wait (low disk or
// memory) or the save failed.
int headless_autoplay_run();
// Reports a headless run that got no game to play; its exit code (1).
int headless_autoplay_no_game();
