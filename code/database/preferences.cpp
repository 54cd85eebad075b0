// Likes and dislikes between clubs and people: the tests, and adding to and removing from the
// three-place sets (adding a record the opposite set holds only takes it out of that set).
#include "code/database/preferences.h"

#include <algorithm>
#include <iterator>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "framework/utils.h"

namespace {

// Empties the first slot that holds the entry; false when none does.
template <typename T>
bool remove_from_set(T* (&list)[3], const T* entry) {
  for (T*& slot : list) {
    if (slot == entry) {
      slot = nullptr;
      return true;
    }
  }
  return false;
}

// Adds the entry to the target set of an owner whose opposite set is `opposite` (see the header).
template <typename T>
void add_to_set(T* (&target)[3], T* (&opposite)[3], T* entry, bool replace_when_full, bool refuse_repeat) {
  if (refuse_repeat && set_holds(target, entry)) return;
  if (remove_from_set(opposite, entry)) return;
  for (T*& slot : target) {
    if (!slot) {
      slot = entry;
      return;
    }
  }
  if (replace_when_full) target[utils_random(3)] = entry;
}

int count_at_club(STAFF* const (&list)[3], const CLUB* club) {
  return static_cast<int>(std::count_if(std::begin(list), std::end(list),
                                        [club](const STAFF* p) { return p && p->club == club; }));
}

void copy_list(STAFF* const (&list)[3], STAFF** out, uint8_t* count) {
  for (STAFF* p : list) {
    if (!p) continue;
    out[*count] = p;
    ++*count;
  }
}

// The person's preferences when he and the other record are given, else null.
STAFF_PREFERENCES* preferences_with(const STAFF* person, const void* other) {
  return person && other ? person->preferences : nullptr;
}

}  // namespace

bool club_is_favoured_staff(const CLUB* club, const STAFF* person) {
  return club && set_holds(club->favoured_staff, person);
}

bool club_is_disliked_staff(const CLUB* club, const STAFF* person) {
  return club && set_holds(club->disliked_staff, person);
}

bool club_is_rival(const CLUB* club, const CLUB* other) {
  return club && set_holds(club->rival_clubs, other);
}

bool staff_favours_club(const STAFF* person, const CLUB* club) {
  return person && person->preferences && set_holds(person->preferences->favoured_clubs, club);
}

bool staff_dislikes_club(const STAFF* person, const CLUB* club) {
  return person && person->preferences && set_holds(person->preferences->disliked_clubs, club);
}

bool staff_favours_staff(const STAFF* person, const STAFF* other) {
  return other && other->preferences && set_holds(other->preferences->favoured_staff, person);
}

bool staff_dislikes_staff(const STAFF* person, const STAFF* other) {
  return other && other->preferences && set_holds(other->preferences->disliked_staff, person);
}

void club_add_favoured_staff(CLUB* club, STAFF* person, bool replace_when_full) {
  if (club && person) add_to_set(club->favoured_staff, club->disliked_staff, person, replace_when_full, true);
}

void club_add_disliked_staff(CLUB* club, STAFF* person, bool replace_when_full) {
  if (club && person) add_to_set(club->disliked_staff, club->favoured_staff, person, replace_when_full, true);
}

void staff_add_favoured_staff(STAFF* person, STAFF* other, bool replace_when_full) {
  if (STAFF_PREFERENCES* p = preferences_with(person, other)) {
    add_to_set(p->favoured_staff, p->disliked_staff, other, replace_when_full, true);
  }
}

void staff_add_disliked_staff(STAFF* person, STAFF* other, bool replace_when_full) {
  STAFF_PREFERENCES* p = preferences_with(person, other);
  if (p && other != person) add_to_set(p->disliked_staff, p->favoured_staff, other, replace_when_full, true);
}

void staff_add_favoured_club(STAFF* person, CLUB* club, bool replace_when_full) {
  STAFF_PREFERENCES* p = preferences_with(person, club);
  if (p && !club_is_favoured_staff(club, person)) {
    add_to_set(p->favoured_clubs, p->disliked_clubs, club, replace_when_full, false);
  }
}

void staff_add_disliked_club(STAFF* person, CLUB* club, bool replace_when_full) {
  STAFF_PREFERENCES* p = preferences_with(person, club);
  if (p && !club_is_disliked_staff(club, person)) {
    add_to_set(p->disliked_clubs, p->favoured_clubs, club, replace_when_full, false);
  }
}

void club_remove_favoured_staff(CLUB* club, STAFF* person) {
  if (club && person) remove_from_set(club->favoured_staff, person);
}

void staff_remove_favoured_staff(STAFF* person, STAFF* other) {
  if (STAFF_PREFERENCES* p = preferences_with(person, other)) remove_from_set(p->favoured_staff, other);
}

void staff_remove_disliked_staff(STAFF* person, STAFF* other) {
  if (STAFF_PREFERENCES* p = preferences_with(person, other)) remove_from_set(p->disliked_staff, other);
}

void staff_remove_favoured_club(STAFF* person, CLUB* club) {
  if (STAFF_PREFERENCES* p = preferences_with(person, club)) remove_from_set(p->favoured_clubs, club);
}

int staff_count_favoured_at_club(const STAFF* person, const CLUB* club) {
  const STAFF_PREFERENCES* p = preferences_with(person, club);
  return p ? count_at_club(p->favoured_staff, club) : 0;
}

int staff_count_disliked_at_club(const STAFF* person, const CLUB* club) {
  const STAFF_PREFERENCES* p = preferences_with(person, club);
  return p ? count_at_club(p->disliked_staff, club) : 0;
}

void staff_favoured_staff_list(const STAFF* person, STAFF** out, uint8_t* count) {
  if (count) *count = 0;
  const STAFF_PREFERENCES* p = preferences_with(person, out);
  if (p && count) copy_list(p->favoured_staff, out, count);
}

void staff_disliked_staff_list(const STAFF* person, STAFF** out, uint8_t* count) {
  if (count) *count = 0;
  const STAFF_PREFERENCES* p = preferences_with(person, out);
  if (p && count) copy_list(p->disliked_staff, out, count);
}

void staff_preferences_fade(STAFF* person) {
  STAFF_PREFERENCES* p = person ? person->preferences : nullptr;
  if (!p) return;
  for (STAFF*& slot : p->favoured_staff) {
    if (slot && utils_random(person->loyalty + 15) == 0) slot = nullptr;
  }
  for (STAFF*& slot : p->disliked_staff) {
    if (slot && utils_random(35 - person->temperament) == 0) slot = nullptr;
  }
}
