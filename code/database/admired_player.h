#pragma once
// The team-mate a person admires (the profile screen's "Admired Player"): a settled, loyal and
// unambitious person at his club looks up to the best-regarded eligible squad member, scored by
// reputation, form, his own likes, consistency, professionalism, squad status and shared
// nationality abroad. Nobody is admired without the player statistics.
#include <cstddef>
#include <vector>

struct CLUB;
struct STAFF;

// Whether the person is settled, loyal and content enough at the club to look up to anyone there:
// asks nothing of the squad. Without it the pick is null and he looks up to nobody.
bool staff_may_look_up_to_anyone(const STAFF* person, const CLUB* club);
// The admired team-mate at the club, or null.
STAFF* staff_pick_admired_player(const STAFF* person, const CLUB* club);
// Whether the person admires anyone at the club (the pick is not null), without working out who:
// the first eligible squad member answers it.
bool staff_looks_up_to_anyone(const STAFF* person, const CLUB* club);
// The same asked of `count` members of the club's squad, among them every member whose own figures
// make him admirable (staff_admirable_members): the others are never eligible.
bool staff_looks_up_to_any_of(const STAFF* person, const CLUB* club, STAFF* const* members, size_t count);
// Whether the candidate would be the admired team-mate: he is eligible (the pick's skipping of
// calm players of the person's own position aside) and no eligible squad member scores higher.
bool staff_admires_player(const STAFF* person, const CLUB* club, const STAFF* candidate);
// Whether a member of the club's squad stands high enough on his record's own figures (his
// reputation and ability, against the club's reputation) to be admired by anybody there: without
// one nobody at the club admires anyone. Asks nothing but the records.
bool staff_squad_has_admirable(const CLUB* club);
// Appends to `out` those members, in squad order.
void staff_admirable_members(const CLUB* club, std::vector<STAFF*>& out);
