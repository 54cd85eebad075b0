// What the job market's decisions read again and again: the board's chairman and his patience,
// the club's division with its table statistics, days in a post, and who is human, retiring or
// on loan.
#pragma once
#include <cstdint>

struct CLUB;
struct COMP_CLUB_STATS;
struct LEAGUE;
struct NON_PLAYER;
struct STAFF;

namespace jobs {

// The club's chairman when he has a NON_PLAYER record, else null.
STAFF* chairman(const CLUB* club);
// The board's patience 1-20 (10 without a chairman record; a stored value outside 1-20 is read,
// and stored back, as 10).
int patience(const CLUB* club);
// The division as a loaded league and the club's statistics in it; null when either is missing.
LEAGUE* division_league(const CLUB* club);
COMP_CLUB_STATS* division_stats(const CLUB* club);
// The division's reputation (0 without one).
int division_reputation(const CLUB* club);
// Days the person has held his post at the side (club or national side) up to today; and the
// quicker test that he has held it for at least `days` (at most 1000).
int32_t days_in_post(const STAFF* person, const CLUB* side);
bool in_post_at_least(const STAFF* person, const CLUB* side, int32_t days);
// Whether the person is one of the 16 human managers, and one whose slot is in use.
bool is_human(const STAFF* person);
bool available_human(const STAFF* person);
bool retiring(const STAFF* person);
bool on_loan(const STAFF* person);
// Today is before the game's start date (the new game's run-in).
bool before_start();
// The club's financial state now (2..-2; 0 for a national side or without finances).
int financial_state(const CLUB* club);
// Whether the club's nation runs (status byte bits 0x3) and its division is a loaded competition.
bool nation_runs_division(const CLUB* club);
// The club's current continental competition counts (not the Inter-toto Cup), or any one.
bool in_continental(const CLUB* club, bool without_intertoto);
// The club's form against its expectations (negative: worse than expected); 0 without a record.
int expectation_form(const CLUB* club);
// A board's willingness to spend on wages by the club's financial state (2 .. -2).
int state_willingness(int financial_state);
int16_t clamp16(double value);
int clamp_int(int value, int low, int high);

}  // namespace jobs

struct FIXTURE;
namespace jobs {
// The club's first fixture of the next 8 weeks not played yet and not dated today; false when it
// has none.
bool next_fixture(const CLUB* club, FIXTURE* out);
// The club's latest played fixture of the last 8 weeks; false when it has none.
bool last_played_fixture(const CLUB* club, FIXTURE* out);
}  // namespace jobs
