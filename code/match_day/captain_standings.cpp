// A squad pick's kept standings: a small table of the people asked about, by id.
#include "code/match_day/captain_standings.h"

#include "code/database/db_tables.h"
#include "code/selection/team_selection.h"

int CAPTAIN_STANDINGS::home(const STAFF* person) {
  return static_cast<int>((static_cast<uint32_t>(person->id) * 2654435761u) >> 25);
}

int32_t CAPTAIN_STANDINGS::of(const STAFF* person) {
  int at = home(person);
  while (person_[at] && person_[at] != person) at = (at + 1) % SIZE;
  if (person_[at]) {
    if (team_selection_check_mode() && standing_[at] != team_selection_score(person, nullptr, club_))
      team_selection_check_failed(__FILE__, __LINE__, "a kept standing differs from the player's standing");
    return standing_[at];
  }
  const int16_t standing = team_selection_score(person, nullptr, club_);
  if (count_ < MOST_KEPT) {
    person_[at] = person;
    standing_[at] = standing;
    ++count_;
  }
  return standing;
}
