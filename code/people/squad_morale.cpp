// A squad's mood, weighed by its players' influence and contract satisfaction, and the daily step
// that nudges each player's rating with it.
#include <algorithm>

#include "code/database/attributes.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/people/people.h"
#include "code/people/people_internal.h"
#include "code/people/people_services.h"
#include "code/contracts/staff_contract.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {
// A squad smaller than this is padded with the influence of the missing players.
constexpr int FULL_SQUAD = 16;
constexpr int PADDING_PER_MISSING = 10;

STAFF_CONTRACT* squad_member_contract(const CLUB* club, const STAFF* person) {
  if (!person || person->club != club || !person->player) return nullptr;
  return people_services.club_contract(person, club);
}

// One player's share of the squad's mood: a signed byte, negative for a sour squad.
int8_t mood_draw(const STAFF* person, const STAFF_CONTRACT* contract, const SQUAD_MOOD& mood) {
  const int influence = person->player->influence;
  const int32_t share = static_cast<int32_t>(2 * mood.happiness / (influence + mood.influence));
  // Kept within a signed byte; a very happy (or unhappy) squad saturates rather than wrapping
  // round to the other mood.
  const int share_draw = utils_random(share);
  const int draw = share_draw + utils_random(contract->satisfaction / 6);
  return static_cast<int8_t>(std::clamp(draw, -128, 127));
}

// The squad's players with a contract at the club, in squad order, with those contracts: the mood
// and the day's nudges both walk them, and a nudge changes nobody's club or contract, so the
// contracts are looked up once for both.
struct SQUAD_MEMBERS {
  STAFF* person[CLUB_SQUAD_PLACES];
  const STAFF_CONTRACT* contract[CLUB_SQUAD_PLACES];
  int count = 0;
};

SQUAD_MEMBERS squad_members(const CLUB* club) {
  SQUAD_MEMBERS members;
  for (STAFF* person : club->squad) {
    const STAFF_CONTRACT* contract = squad_member_contract(club, person);
    if (!contract) continue;
    members.person[members.count] = person;
    members.contract[members.count++] = contract;
  }
  return members;
}

SQUAD_MOOD mood_of(const SQUAD_MEMBERS& members) {
  SQUAD_MOOD mood;
  for (int m = 0; m < members.count; ++m) {
    const int influence = members.person[m]->player->influence;
    mood.influence += influence;
    mood.happiness += static_cast<int64_t>(influence) * members.contract[m]->satisfaction;
  }
  if (members.count < FULL_SQUAD) mood.influence += (FULL_SQUAD - members.count) * PADDING_PER_MISSING;
  return mood;
}
}  // namespace

SQUAD_MOOD squad_mood(const CLUB* club) { return mood_of(squad_members(club)); }

void squad_morale_update() {
  for (int32_t i = 0; i < db_club_count; ++i) {
    CLUB* club = &db_clubs[i];
    if (club_is_national_side(club) || utils_random(7) != 0) continue;
    const SQUAD_MEMBERS members = squad_members(club);
    const SQUAD_MOOD mood = mood_of(members);
    if (mood.influence <= 0) continue;
    for (int m = 0; m < members.count; ++m) {
      STAFF* person = members.person[m];
      const int8_t d = mood_draw(person, members.contract[m], mood);
      if (d < 0 && utils_random_margin(d, -5) < 0) player_nudge_rating(person, -1, 0);
      else if (d > 0 && utils_random_margin(d, 5) > 0) player_nudge_rating(person, 1, 0);
    }
  }
}
