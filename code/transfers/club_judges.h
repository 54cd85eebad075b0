// How a club's manager and scouts see the people a search looks at, read from their records once a
// search (for every candidate's reputation as they see it and the fee estimate's choice of judge).
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "code/database/attributes.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/transfers/judge_choices.h"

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
    find_one_club();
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
    static_assert(sizeof(of.scouts) == sizeof(scout_people_), "a scouts' place is a pointer to his record");
    return std::memcmp(of.scouts, scout_people_, sizeof(scout_people_)) == 0;
  }

  // What the choice of the judge of a player (the manager or a scout, and the manager's tie to him)
  // reads of him and his club, as a key of the club's kept choices (JUDGE_CHOICES): whether his
  // club is the kept people's or one of its nation, else his club's nation (none without a club,
  // which the ties read alike), his nation and whether his home reputation with their club's makes
  // him known to them; with whether potential is judged and whether the club is small. 0 when the
  // choice is not kept: the club's manager and scouts are not the kept ones, or the kept ones are
  // not all at one club.
  uint32_t choice_key(const CLUB& of, const STAFF& person, bool potential) const {
    if (&of != club || !one_club_ || of.manager != manager.person() || !person.player || !keeps_scouts_of(of))
      return 0;
    uint32_t key = KEY_MARK | (potential ? 1u : 0u) | (of.reputation < 3500 ? 2u : 0u);
    const CLUB* his = person.club;
    if (his && sides_club_ && (his == sides_club_ || (his->nation && his->nation == manager.club_nation())))
      return key | 4u;
    const uint32_t club_nation = his ? nation_bits(his->nation) : 0, nation = nation_bits(person.nation);
    if (club_nation > NATION_BITS || nation > NATION_BITS) return 0;
    const bool known = sides_club_ && person.player->home_reputation + manager.club_reputation() >= 14000;
    return key | (known ? 8u : 0u) | club_nation << 4 | nation << 14;
  }

  // The kept side of the judge, when it is his (null: ask his records, as he is not the one kept).
  const STAFF_VIEWER* of_manager(const STAFF* judge) const { return manager.person() == judge ? &manager : nullptr; }
  const STAFF_VIEWER* of_scout(int place, const STAFF* judge) const {
    return scouts[place].person() == judge ? &scouts[place] : nullptr;
  }
  // A kept side by its number in a JUDGE_CHOICES::CHOICE (-1: null).
  const STAFF_VIEWER* side(int8_t number) const {
    return number < 0 ? nullptr : number == 0 ? &manager : &scouts[number - 1];
  }
  int8_t side_number(const STAFF_VIEWER* side) const {
    if (!side) return -1;
    return side == &manager ? 0 : static_cast<int8_t>(side - scouts + 1);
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
  // The club's choices of a judge kept over its searches, for the estimates of players alike (null:
  // none kept); the search holds them under the judges' print.
  JUDGE_CHOICES* choices = nullptr;

  // What the choice of a judge reads of the manager and the scouts themselves, side by side: who
  // they are, their club and its nation, their nations, the exceptions that may keep them at home
  // abroad, whether they are human managers, their judging and whether they have a non-playing
  // record (their club's reputation is read through choice_key). Asks each side whether he is at
  // home in Portugal (which only reads).
  void print(JUDGE_CHOICES::PRINT& words) const {
    int at = 0;
    const auto put = [&](const STAFF_VIEWER& side, const JUDGING& judging) {
      const STAFF* person = side.person();
      const auto address = [](const void* p) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)); };
      words[at++] = address(person);
      words[at++] = address(side.club());
      words[at++] = address(side.club_nation());
      words[at++] = address(person ? person->nation : nullptr);
      words[at++] = address(person ? person->second_nation : nullptr);
      words[at++] = (side.human_manager() ? 1u : 0u) | (side.british() ? 2u : 0u) | (side.australasian() ? 4u : 0u) |
                    (side.ukrainian() ? 8u : 0u) | (person && side.home_in_portugal() ? 16u : 0u) |
                    (person && person->non_player ? 32u : 0u);
      words[at++] = judging.ability | judging.potential << 8;
    };
    put(manager, manager_judging);
    for (int place = 0; place < SCOUTS; ++place) put(scouts[place], scout_judging[place]);
  }

 private:
  // A key: the flags in bits 0-3, his club's nation in 4-13, his nation in 14-23, the mark that
  // makes it never 0 in 24.
  static constexpr uint32_t KEY_MARK = uint32_t{1} << 24;
  static_assert(JUDGE_CHOICES::KEY_BITS == 25, "a kept choice's key is as wide as choice_key makes it");
  static constexpr uint32_t NATION_BITS = (uint32_t{1} << 10) - 1;
  // A nation as a key's field: its id and one (0 none; one beyond NATION_BITS is not kept).
  static uint32_t nation_bits(const NATION* n) {
    if (!n) return 0;
    return n->id < 0 ? NATION_BITS + 1 : static_cast<uint32_t>(std::min<int64_t>(int64_t{n->id} + 1, NATION_BITS + 1));
  }
  static const STAFF* scout(const CLUB* club, int place) { return club ? club->scouts[place] : nullptr; }
  // Whether every kept person (manager and scouts) is at one club, and which: their ties to a player
  // then read of him only what choice_key takes.
  void find_one_club() {
    bool first = true;
    one_club_ = true;
    const auto take = [&](const STAFF_VIEWER& side) {
      if (!side.person()) return;
      if (first) sides_club_ = side.club();
      one_club_ = one_club_ && side.club() == sides_club_ && side.club_reputation() == manager.club_reputation();
      first = false;
    };
    take(manager);
    for (const STAFF_VIEWER& side : scouts) take(side);
    one_club_ = one_club_ && manager.person();
  }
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
  bool one_club_ = false;
  const CLUB* sides_club_ = nullptr;
};
