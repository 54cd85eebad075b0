#pragma once
// A busy state of the friendlies on the calendar's small world (made with the spare competition
// records at the end of its table): what a saved game's "Friendly.tmp" holds at its fullest. The
// working file's tests and the seeds of its fuzz target start from it.
class FRIENDLY;

namespace test {

// On the world's date (1 January 2001), with the calendar in place: two plans (the second of a
// club taken over) with the cursor past the first, a Friendly Cup created in slot 0 with its
// semi-finals in the calendar, a tournament still inviting in slot 1 (on the open invitations),
// one proposal waiting for its answer, a tour with one opponent chosen, Wales's opponents of the
// year and the day the international dates were last served. With `league`, a Friendly League of
// Dutch clubs is also created, in slot 2.
void make_busy_friendlies(FRIENDLY& f, bool league = false);

}  // namespace test
