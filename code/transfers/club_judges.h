// How a club's manager and scouts see the people a search looks at, read from their records once a
// search (for every candidate's reputation as they see it and the fee estimate's choice of judge).
#pragma once
#include "code/database/db_world_records.h"
#include "code/database/nationality.h"

struct CLUB_JUDGES {
  explicit CLUB_JUDGES(const CLUB* club)
      : manager(club ? club->manager : nullptr),
        scouts{STAFF_VIEWER{scout(club, 0)}, STAFF_VIEWER{scout(club, 1)}, STAFF_VIEWER{scout(club, 2)},
               STAFF_VIEWER{scout(club, 3)}, STAFF_VIEWER{scout(club, 4)}, STAFF_VIEWER{scout(club, 5)},
               STAFF_VIEWER{scout(club, 6)}} {}

  static constexpr int SCOUTS = 7;
  static_assert(sizeof(CLUB::scouts) / sizeof(CLUB::scouts[0]) == SCOUTS, "a club has seven scouts' places");

  // The kept side of the judge, when it is his (null: ask his records, as he is not the one kept).
  const STAFF_VIEWER* of_manager(const STAFF* judge) const { return manager.person() == judge ? &manager : nullptr; }
  const STAFF_VIEWER* of_scout(int place, const STAFF* judge) const {
    return scouts[place].person() == judge ? &scouts[place] : nullptr;
  }

  STAFF_VIEWER manager;
  STAFF_VIEWER scouts[SCOUTS];

 private:
  static const STAFF* scout(const CLUB* club, int place) { return club ? club->scouts[place] : nullptr; }
};
