// Small questions about a fixture in memory: whether two are the same match, its date, and which
// side a club plays.
#include "code/comp/fixture.h"

#include <cstring>

#include "code/comp/fixture_record.h"
#include "framework/date.h"

bool fixture_same(const FIXTURE& a, const FIXTURE& b) {
  // The stored form holds the three ids as they are: two fixtures of other sides or competitions
  // (most of the pairs a search of a day's list compares) differ there without being converted.
  if (a.home_id != b.home_id || a.away_id != b.away_id || a.comp_id != b.comp_id) return false;
  const FIXTURE_RECORD ra = fixture_to_record(a);
  const FIXTURE_RECORD rb = fixture_to_record(b);
  return std::memcmp(&ra, &rb, sizeof ra) == 0;
}

DATE fixture_date(const FIXTURE& fixture) { return DATE::from_day_of_year(fixture.day, fixture.year); }

void fixture_set_date(FIXTURE* fixture, const DATE& date) {
  fixture->year = date.year;
  fixture->day = date.day;
}

int fixture_side_of(const FIXTURE& fixture, const CLUB* club) {
  if (!club) return -1;
  if (fixture.home == club) return fixture.home_first_team;
  if (fixture.away == club) return fixture.away_first_team;
  return -1;
}
