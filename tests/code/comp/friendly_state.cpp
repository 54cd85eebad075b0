// The friendlies at their fullest on the calendar's small world: plans, invitations, a proposal,
// a tour and created tournaments, for the working file's tests and its fuzz seeds.
#include "tests/code/comp/friendly_state.h"

#include "code/comp/friendly.h"
#include "code/database/db_tables.h"
#include "tests/code/comp/fixture_world.h"

namespace test {

namespace {

DATE day(int d, int month) { return DATE::from_day_month_year(d, month, 2001); }

// A four-team tournament of the nation's clubs 0-3 (club 0 hosting) whose invitations were all
// accepted, created.
void created(FRIENDLY& f, int nation, int type, const DATE& start, const char* name) {
  CLUB* clubs[FRIENDLY_PLACES];
  for (int k = 0; k < FRIENDLY_PLACES; ++k) clubs[k] = FixtureWorld::club(nation, k);
  const bool cup = type == FRIENDLY_CUP;
  FRIENDLY_TOURNAMENT* t = f.create_entry(clubs[0], type, start, cup ? 0 : 3, 1, 0, cup ? 1 : 0, FRIENDLY_PLACES, clubs,
                                          name);
  if (!t) return;
  for (int p = 1; p < FRIENDLY_PLACES; ++p) t->answers[p] = PLACE_ACCEPTED;
  f.create_tournament(t, 1, nullptr);
}

}  // namespace

void make_busy_friendlies(FRIENDLY& f, bool league) {
  f.plans.push_back({day(20, 0), FixtureWorld::club(WALES, 1), FixtureWorld::club(WALES, 1),
                     FixtureWorld::club(HOLLAND, 1)});
  f.plans.push_back({day(21, 0), nullptr, FixtureWorld::club(WALES, 2), FixtureWorld::club(HOLLAND, 2)});
  f.plan_capacity = FRIENDLY::PLAN_GROWTH;
  f.plan_cursor = 1;
  created(f, WALES, FRIENDLY_CUP, day(27, 0), "Summer Cup");
  CLUB* inviting[FRIENDLY_PLACES] = {FixtureWorld::club(ENGLAND, 0), FixtureWorld::club(HOLLAND, 0), nullptr, nullptr};
  f.send_invitations(f.create_entry(inviting[0], FRIENDLY_CUP, day(3, 1), 0, 1, 0, 1, FRIENDLY_PLACES, inviting,
                                    "Summer Cup"));
  f.propose(f.add_entry(FixtureWorld::club(HOLLAND, 3), day(12, 0), FixtureWorld::club(JAPAN, 1), false));
  const DATE dates[] = {day(24, 0), day(26, 0)};
  FRIENDLY_TOUR* tour = f.create_tour(FixtureWorld::club(JAPAN, 2), &db_nations[WALES], 2, dates);
  f.add_tour_opponent(tour, FixtureWorld::club(WALES, 2));
  f.nation_opponents[WALES] = {HOLLAND, JAPAN};
  f.national_dates_done_day = 33;
  if (league) created(f, HOLLAND, FRIENDLY_LEAGUE, day(10, 1), "Winter League");
}

}  // namespace test
