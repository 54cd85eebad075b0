#pragma once
// What the leagues answer the daily loop (code/game/steps.h): a club's standing in its league from
// the statistics store, a fresh game's opening-fixtures news and the season change.
struct GAME_DAY_STEPS;
struct CLUB;
struct CLUB_STANDING;

void league_fill_day_steps(GAME_DAY_STEPS& steps);
// The club's standing in its division; false when the division does not run as a league or the
// statistics store has no record of the club.
bool league_club_standing(const CLUB* club, CLUB_STANDING* out);
