#pragma once
// Likes and dislikes: the people a club favours or dislikes, a club's three rivals, and the people
// a person favours or dislikes. Every test answers false for a missing record.
#include <cstdint>

struct CLUB;
struct STAFF;

// Whether a three-place set holds the record (never for a missing record). Inline: job scores ask
// it of four sets a candidate.
template <typename T>
inline bool set_holds(T* const (&set)[3], const T* item) {
  return item && (set[0] == item || set[1] == item || set[2] == item);
}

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

// ---- Changing the sets ----
// Each set holds three slots, filled from the first empty one; removals leave holes. Adding an
// entry that sits in the owner's opposite set only clears it there (the entry becomes neutral: a
// second add places it). With all three slots taken, `replace_when_full` overwrites the slot
// utils_random(3), else nothing happens. Nothing happens without both records (a person also
// needs his preferences). Refused: an entry already in the target set (the people sets and the
// club's sets), a person disliking himself, and a club that itself favours (dislikes) the person
// as the person's favoured (disliked) club. The club sets of a person take a club again when it
// is already there.
void club_add_favoured_staff(CLUB* club, STAFF* person, bool replace_when_full);
void club_add_disliked_staff(CLUB* club, STAFF* person, bool replace_when_full);
void staff_add_favoured_staff(STAFF* person, STAFF* other, bool replace_when_full);
void staff_add_disliked_staff(STAFF* person, STAFF* other, bool replace_when_full);
void staff_add_favoured_club(STAFF* person, CLUB* club, bool replace_when_full);
void staff_add_disliked_club(STAFF* person, CLUB* club, bool replace_when_full);
// Clear the first slot that holds the entry.
void club_remove_favoured_staff(CLUB* club, STAFF* person);
void staff_remove_favoured_staff(STAFF* person, STAFF* other);
void staff_remove_disliked_staff(STAFF* person, STAFF* other);
void staff_remove_favoured_club(STAFF* person, CLUB* club);

// How many of the person's favoured (disliked) people have the club as their club (0-3).
int staff_count_favoured_at_club(const STAFF* person, const CLUB* club);
int staff_count_disliked_at_club(const STAFF* person, const CLUB* club);
// Copies the person's favoured (disliked) people in slot order, holes skipped, into `out` and
// their number into `count` (set to 0 first, when given). Nothing more without a person, his
// preferences or `out`.
void staff_favoured_staff_list(const STAFF* person, STAFF** out, uint8_t* count);
void staff_disliked_staff_list(const STAFF* person, STAFF** out, uint8_t* count);
// The daily fading of a person's likes and dislikes of people, one draw per filled slot in slot
// order: a favoured person is dropped when utils_random(loyalty + 15) is 0, then a disliked one
// when utils_random(35 - temperament) is 0.
void staff_preferences_fade(STAFF* person);
