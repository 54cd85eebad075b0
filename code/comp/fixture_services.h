#pragma once
// What the fixture calendar asks of the modules built around it: the reserve competition, the
// accompanying internationals, the friendlies, the cups, the national squads and the injury
// manager. Each module fills in its entries when it is built; while an entry is empty the calendar
// answers as a game without that module: no reserve fixtures and no accompanying internationals
// are made, a friendly pushed out of its date is simply taken out of the calendar, moved cup legs
// keep their codes, every date suits the national squads and no travel illness is queued.
#include <cstdint>

class COMP;
struct CLUB;
struct DATE;
struct FIXTURE;
struct NATION;

struct FIXTURE_SERVICES {
  // The reserve competition makes the reserve fixtures that mirror the first-team fixtures of the
  // date.
  void (*reserve_schedule_fixtures)(const DATE& date) = nullptr;
  // The 'B' or Under-21 international that goes with a new senior international.
  void (*arrange_accompanying_international)(const FIXTURE& senior) = nullptr;
  // A competitive fixture pushed the friendly out of its date (no cancelling club).
  void (*friendly_fixture_cancelled)(const FIXTURE& friendly, CLUB* cancelling_club) = nullptr;
  // The cup gives the tie's two fixtures of the round their first- and second-leg codes in date
  // order.
  void (*renumber_legs)(COMP* cup, int16_t round_index, int32_t home_id, int32_t away_id) = nullptr;
  // Whether the national squads can release their players on the fixture's date; and a new
  // unplayed fixture between two national sides.
  bool (*national_squads_date_suits)(const FIXTURE& fixture) = nullptr;
  void (*national_squads_fixture_added)(const FIXTURE& fixture) = nullptr;
  // The injury manager's club event of a kind on a date (kind 3: travel to the venue's nation).
  void (*injury_club_event)(const DATE& date, int kind, int32_t club_id, NATION* nation) = nullptr;
};
extern FIXTURE_SERVICES fixture_services;
