#pragma once
// Likes and dislikes: the people a club favours or dislikes, a club's three rivals, and the people
// a person favours or dislikes. Every test answers false for a missing record.
struct CLUB;
struct STAFF;

// Whether the person is among the club's favoured (or disliked) people.
bool club_is_favoured_staff(const CLUB* club, const STAFF* person);
bool club_is_disliked_staff(const CLUB* club, const STAFF* person);
// Whether `other` is one of the club's three rival clubs.
bool club_is_rival(const CLUB* club, const CLUB* other);
// Whether the club is among the person's favoured (or disliked) clubs.
bool staff_favours_club(const STAFF* person, const CLUB* club);
bool staff_dislikes_club(const STAFF* person, const CLUB* club);
// Whether `person` is among `other`'s favoured (or disliked) people.
bool staff_favours_staff(const STAFF* person, const STAFF* other);
bool staff_dislikes_staff(const STAFF* person, const STAFF* other);
