#include "code/database/preferences.h"

#include <algorithm>
#include <iterator>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"

namespace {

template <typename T>
bool holds(T* const (&list)[3], const T* item) {
  return item && std::find(std::begin(list), std::end(list), item) != std::end(list);
}

}  // namespace

bool club_is_favoured_staff(const CLUB* club, const STAFF* person) {
  return club && holds(club->favoured_staff, person);
}

bool club_is_disliked_staff(const CLUB* club, const STAFF* person) {
  return club && holds(club->disliked_staff, person);
}

bool club_is_rival(const CLUB* club, const CLUB* other) {
  return club && holds(club->rival_clubs, other);
}

bool staff_favours_club(const STAFF* person, const CLUB* club) {
  return person && person->preferences && holds(person->preferences->favoured_clubs, club);
}

bool staff_dislikes_club(const STAFF* person, const CLUB* club) {
  return person && person->preferences && holds(person->preferences->disliked_clubs, club);
}

bool staff_favours_staff(const STAFF* person, const STAFF* other) {
  return other && other->preferences && holds(other->preferences->favoured_staff, person);
}

bool staff_dislikes_staff(const STAFF* person, const STAFF* other) {
  return other && other->preferences && holds(other->preferences->disliked_staff, person);
}
