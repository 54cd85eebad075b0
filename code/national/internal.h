// Small helpers the national teams' files share: records by id, named competitions and nations,
// and the squad fields of a person.
#pragma once
#include <cstdint>

struct CLUB;
struct CLUB_COMP;
struct DATE;
struct FIXTURE;
struct NATION;
struct STAFF;

namespace national_detail {

CLUB* club_at(int32_t id);
NATION* nation_at(int32_t id);
STAFF* staff_at(int32_t id);
CLUB_COMP* comp_at(int32_t id);
bool comp_is(const CLUB_COMP* comp, int32_t index);
bool nation_is(const NATION* nation, int32_t index);
// The person's squad level bits cleared, the club squad bits kept.
void clear_squad_bits(STAFF* person);
// Takes the person out of the side's match selection (the 'B' squad shares the side's list).
void leave_match_selection(const CLUB* side, const STAFF* person);
// Empties the side's squad place that holds the person; false when none does.
bool empty_slot_of(CLUB* side, const STAFF* person);
// The player's injury state (0 fit, 1 light training, 2 out).
int injury_state(const STAFF* person);
// Whether the person is suspended for the competition.
bool suspended(const STAFF* person, int32_t comp_id);
// Whether the human manager runs all his nation's sides.
bool controls_all(const STAFF* manager);
// The marks of the person's run-time record: a 'B' international played, an Under 21
// international played; and its value clamped to 0..100 when he joins a squad.
void mark_b_international(const STAFF* person);
void mark_under_21(const STAFF* person);
bool played_under_21(const STAFF* person);
void settle_runtime_value(const STAFF* person);
// Sorts the side's squad places: players with a club first by club id, within a club the main
// squad before the 'B' squad, empty places last.
void national_sort_squad(CLUB* side);
// The days from the date to today (positive when the date is past).
int32_t days_ago(const DATE& date);

}  // namespace national_detail
