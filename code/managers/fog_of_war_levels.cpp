// The fog of war's two level rules: what a manager knows of a person when his knowledge is first
// built, and the level that the daily decay never goes below.
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/managers/fog_of_war.h"
#include "code/managers/fog_of_war_ties.h"

namespace {
constexpr int FAMOUS_REPUTATION = 4250;
constexpr int WORLD_NAME_REPUTATION = 5250;
// International standing above 8.5 counts; the standing is a whole number.
constexpr int STANDING_COUNTS_ABOVE = 8;
// A national side of a nation with fewer players than this is known a little abroad too.
constexpr int SMALL_NATION_PLAYERS = 1000;

int current_reputation(const STAFF* p) {
  return p->player ? p->player->current_reputation : p->non_player ? p->non_player->current_reputation : 0;
}

int world_reputation(const STAFF* p) {
  return p->player ? p->player->world_reputation : p->non_player ? p->non_player->world_reputation : 0;
}

bool famous(const STAFF* p) { return current_reputation(p) > FAMOUS_REPUTATION; }

// A person with a nation whose international standing (the nation's reputation / 10 for each
// international appearance) counts, or who is a world name.
bool known_worldwide(const STAFF* p) {
  if (!p->nation) return false;
  int standing = p->nation->reputation_level / 10 * p->caps;
  return standing > STANDING_COUNTS_ABOVE || world_reputation(p) > WORLD_NAME_REPUTATION;
}

const NATION* country_of(const CLUB* club) { return club ? club->nation : nullptr; }

bool same_division(const STAFF* m, const STAFF* p) {
  return m->club && p->club && m->club->division && m->club->division == p->club->division;
}

// The person played for the manager's club less than `years` years ago (or plays there now).
bool played_for_club_within(const STAFF* m, const STAFF* p, int years) {
  if (!m->club) return false;
  int since = staff_years_since_played_for(p, m->club);
  return since >= 0 && since < years;
}

// The person's club lies in the country given (none matches nothing).
bool club_in(const STAFF* p, const NATION* country) {
  return country && country_of(p->club) == country;
}

// The person has the manager's nationality or that of the manager's club's country.
bool shares_nationality(const STAFF* m, const STAFF* p) {
  return p->nation && (p->nation == m->nation || p->nation == country_of(m->club));
}

// The initial level of a person of some local interest: famous 3, older than the age 2, else by
// the years since he played for the manager's club.
uint8_t local_interest(const STAFF* m, const STAFF* p, int age) {
  if (famous(p)) return 3;
  if (p->age > age) return 2;
  return played_for_club_within(m, p, 3) ? 2 : 1;
}

// The least level of a person of some local interest: famous 2, older than 21 1; -1 to go on.
int local_floor(const STAFF* p) {
  if (famous(p)) return 2;
  return p->age > 21 ? 1 : -1;
}

bool linked_to(const CLUB* of, const CLUB* club) {
  return of && club_linked_club(of, nullptr, true) == club;
}
}  // namespace

bool fog_tied_to_club(const STAFF* person, const CLUB* club) {
  if (!club) return false;
  if (person->club == club || linked_to(person->club, club)) return true;
  if (!game_services.main_contract_club) return false;
  int32_t contract_club = game_services.main_contract_club(person);
  if (contract_club == club->id) return true;
  return contract_club >= 0 && contract_club < db_club_count && linked_to(&db_clubs[contract_club], club);
}

bool fog_in_national_side(const STAFF* manager, const STAFF* person) {
  return manager->national_side && person->national_side == manager->national_side;
}

uint8_t FOG_OF_WAR::initial_level(const STAFF* m, const STAFF* p) {
  if (!m || !p) return 0;
  if (!p->player || fog_in_national_side(m, p) || known_worldwide(p)) return 3;
  if (same_division(m, p) && p->age > 19) return 3;
  if (played_for_club_within(m, p, 2)) return 3;
  if (club_in(p, country_of(m->club)) || club_in(p, country_of(m->national_side))) {
    return local_interest(m, p, 21);
  }
  if (club_in(p, m->nation) || shares_nationality(m, p)) return local_interest(m, p, 23);
  const NATION* small = country_of(m->national_side);
  return small && small->player_count < SMALL_NATION_PLAYERS && p->nation == small ? 1 : 0;
}

uint8_t FOG_OF_WAR::least_level(const STAFF* m, const STAFF* p) {
  if (!m || !p) return 0;
  if (known_worldwide(p) || fog_tied_to_club(p, m->club) || fog_in_national_side(m, p)) return 3;
  if (same_division(m, p)) return 2;
  if (club_in(p, country_of(m->club))) {
    if (int floor = local_floor(p); floor >= 0) return static_cast<uint8_t>(floor);
  }
  if (shares_nationality(m, p)) {
    if (int floor = local_floor(p); floor >= 0) return static_cast<uint8_t>(floor);
  }
  return club_in(p, m->nation) && famous(p) ? 1 : 0;
}
