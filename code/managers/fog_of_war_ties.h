#pragma once
// The ties between a person and a manager's sides that keep the person known (fog of war).
struct CLUB;
struct STAFF;

// The person is at the club, under contract with it, or at (or under contract with) a club linked
// to it. False without a club.
bool fog_tied_to_club(const STAFF* person, const CLUB* club);
// The person belongs to the manager's national side.
bool fog_in_national_side(const STAFF* manager, const STAFF* person);
