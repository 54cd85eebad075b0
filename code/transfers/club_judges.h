// How a club's manager and scouts see the people a search looks at, read from their records once a
// search (for every candidate's reputation as they see it and the fee estimate's choice of judge).
#pragma once
#include <cstdint>

#include "code/database/attributes.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"

struct CLUB_JUDGES {
  explicit CLUB_JUDGES(const CLUB* club)
      : club(club),
        human(club && human_controls_club(club, 1, 1)),
        manager(club ? club->manager : nullptr),
        scouts{STAFF_VIEWER{scout(club, 0)}, STAFF_VIEWER{scout(club, 1)}, STAFF_VIEWER{scout(club, 2)},
               STAFF_VIEWER{scout(club, 3)}, STAFF_VIEWER{scout(club, 4)}, STAFF_VIEWER{scout(club, 5)},
               STAFF_VIEWER{scout(club, 6)}},
        manager_judging(judging_of(manager.person())) {
    for (int place = 0; place < SCOUTS; ++place) {
      scout_people_[place] = scouts[place].person();
      scout_judging[place] = judging_of(scouts[place].person());
      tie_places_[place] = tie_place_of(place);
    }
    put_in_order(false);
    put_in_order(true);
  }

  static constexpr int SCOUTS = 7;
  static_assert(sizeof(CLUB::scouts) / sizeof(CLUB::scouts[0]) == SCOUTS, "a club has seven scouts' places");

  // A judge's judging of ability and of potential, as attribute_from_intrinsic gives them from his
  // non-playing record (0 without one).
  struct JUDGING {
    uint8_t ability = 0;
    uint8_t potential = 0;
  };
  static JUDGING judging_of(const STAFF* judge) {
    const NON_PLAYER* np = judge ? judge->non_player : nullptr;
    if (!np) return {};
    return {attribute_from_intrinsic(np, np->judging_ability), attribute_from_intrinsic(np, np->judging_potential)};
  }

  // Whether the club's scouts are all the ones kept, place by place.
  bool keeps_scouts_of(const CLUB& of) const {
    bool same = true;
    for (int place = 0; place < SCOUTS; ++place) same &= of.scouts[place] == scout_people_[place];
    return same;
  }

  // The kept side of the judge, when it is his (null: ask his records, as he is not the one kept).
  const STAFF_VIEWER* of_manager(const STAFF* judge) const { return manager.person() == judge ? &manager : nullptr; }
  const STAFF_VIEWER* of_scout(int place, const STAFF* judge) const {
    return scouts[place].person() == judge ? &scouts[place] : nullptr;
  }
  // The kept judging of the judge, when it is his (null: ask his records).
  const JUDGING* judging_of_manager(const STAFF* judge) const {
    return manager.person() == judge ? &manager_judging : nullptr;
  }
  const JUDGING* judging_of_scout(int place, const STAFF* judge) const {
    return scouts[place].person() == judge ? &scout_judging[place] : nullptr;
  }

  // The places of the kept scouts (kept_scouts() of them) in falling order of their kept judging of
  // potential or of ability, those of equal judging in the order of their places.
  const int8_t* by_judging(bool potential) const { return order_[potential ? 1 : 0]; }
  int kept_scouts() const { return kept_scouts_; }
  // Whose kept side answers the kept scout's tie to any player (STAFF_VIEWER::ties_as): the
  // manager's (MANAGER_TIE), else the first place whose scout's does (his own at the latest).
  static constexpr int8_t MANAGER_TIE = -1;
  int tie_place(int place) const { return tie_places_[place]; }

  const CLUB* club;
  bool human;  // a human controls the club, present or not (its judge of players is then his staff's)
  STAFF_VIEWER manager;
  STAFF_VIEWER scouts[SCOUTS];
  JUDGING manager_judging;
  JUDGING scout_judging[SCOUTS];

 private:
  static const STAFF* scout(const CLUB* club, int place) { return club ? club->scouts[place] : nullptr; }
  int8_t tie_place_of(int place) const {
    if (scouts[place].ties_as(manager)) return MANAGER_TIE;
    int first = 0;
    while (first < place && !scouts[place].ties_as(scouts[first])) ++first;
    return static_cast<int8_t>(first);
  }
  void put_in_order(bool potential) {
    int8_t* order = order_[potential ? 1 : 0];
    int n = 0;
    for (int place = 0; place < SCOUTS; ++place) {
      if (!scouts[place].person()) continue;
      const auto judging = [&](int at) { return potential ? scout_judging[at].potential : scout_judging[at].ability; };
      int at = n++;
      for (; at > 0 && judging(order[at - 1]) < judging(place); --at) order[at] = order[at - 1];
      order[at] = static_cast<int8_t>(place);
    }
    kept_scouts_ = static_cast<int8_t>(n);
  }

  const STAFF* scout_people_[SCOUTS] = {};  // the scouts kept, as scouts[place].person()
  int8_t order_[2][SCOUTS] = {};
  int8_t tie_places_[SCOUTS] = {};
  int8_t kept_scouts_ = 0;
};
