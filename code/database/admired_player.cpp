// The team-mate a person admires: whether he looks up to anyone at all, and the scoring of the
// eligible squad members that picks the one.
#include "code/database/admired_player.h"

#include <iterator>

#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/positions.h"
#include "code/database/preferences.h"
#include "framework/game_entry.h"

namespace {

constexpr int SENIOR_CLUB = 6;
constexpr int APPEARANCES = 1;
constexpr int AVERAGE_RATING = 17;
constexpr float NO_RATING = 6.5f;
constexpr int LEAST_REPUTATION = 4250;
constexpr int CLUB_REPUTATION_MARGIN = 750;
constexpr int LEAST_ABILITY = 100;
constexpr int NO_SCORE = -10000;
constexpr uint32_t HOMESICK_GRIEVANCES = 0x20 | 0x20000;

// Whether the person is settled, loyal and content enough to look up to a team-mate.
bool gate_open(const STAFF* person, const CLUB* club) {
  if (!person || !club || !game_services.player_stat_value) return false;
  const int q = person->id % 6;
  if (person->loyalty < q + 6 || person->ambition > 15 - q) return false;
  return current_date.days_since(person->club_joined) >= person->id % 28 + 14;
}

bool has_contract(const STAFF& candidate, const CLUB& club) {
  return game_services.club_contract_last_byte && game_services.club_contract_last_byte(&candidate, &club) >= 0;
}

bool in_staff_table(const STAFF* candidate) {
  return candidate && candidate->player && candidate->id >= 0 && candidate->id < db_staff_count;
}

// The record's own figures: his reputation and ability, against the club's reputation.
bool admirable_figures(const CLUB& club, const PLAYER& player) {
  return player.current_reputation > LEAST_REPUTATION &&
         player.current_reputation > club.reputation - CLUB_REPUTATION_MARGIN && player.current_ability > LEAST_ABILITY;
}

// A squad member in the staff table whose own figures make him admirable at the club.
bool admirable_member(const CLUB& club, const STAFF* member) {
  return in_staff_table(member) && admirable_figures(club, *member->player);
}

bool eligible(const STAFF& person, const CLUB& club, const STAFF* candidate, bool for_pick) {
  if (!in_staff_table(candidate)) return false;
  if (candidate == &person || (person.id + candidate->id) % 3 == 0) return false;
  // The record's own figures first: most team-mates fail them before the contract is looked up.
  const PLAYER& player = *candidate->player;
  if (!admirable_figures(club, player)) return false;
  if (staff_dislikes_staff(candidate, &person) || !has_contract(*candidate, club)) return false;
  if (staff_has_agreed_future_transfer(candidate)) return false;
  return !for_pick || candidate->pressure >= 11 || player_position_code(candidate) != player_position_code(&person);
}

// Whether one of the members is eligible for the pick.
bool any_eligible(const STAFF& person, const CLUB& club, STAFF* const* members, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (eligible(person, club, members[i], true)) return true;
  return false;
}

int form_score(const PLAYER* player) {
  if (!(staff_stat_value(player, SENIOR_CLUB, APPEARANCES, NO_RATING) > 5)) return 0;
  const float mean = staff_mean_rating();
  const float rating = staff_stat_value(player, SENIOR_CLUB, AVERAGE_RATING, NO_RATING);
  if (rating > mean + 0.2f) return 500;
  return rating > mean + 0.1f ? 250 : 0;
}

int squad_status_score(const STAFF& candidate, const CLUB& club) {
  const int last_byte = game_services.club_contract_last_byte(&candidate, &club);
  switch (last_byte >> 4) {
    case 1: return 750;
    case 2: return 300;
    case 3: return 150;
    default: return 0;
  }
}

// A fellow countryman abroad counts for much, the more for a homesick one or a young newcomer.
int countryman_score(const STAFF& person, const CLUB& club, const STAFF& candidate) {
  if (person.nation == club.nation || candidate.nation != person.nation) return 0;
  const uint32_t grievance =
      game_services.club_contract_grievance ? game_services.club_contract_grievance(&candidate, &club) : 0;
  if (grievance & HOMESICK_GRIEVANCES) return 1750;
  const bool newcomer = current_date.days_since(person.club_joined) < 350 && person.age < 24;
  return newcomer ? 250 : 125;
}

int score(const STAFF& person, const CLUB& club, const STAFF& candidate) {
  const PLAYER& player = *candidate.player;
  int s = player.current_reputation + form_score(&player);
  if (staff_favours_staff(&candidate, &person)) s += 1250;
  if (player.consistency == 20) {
    s += 75;
  } else if (player.consistency >= 16) {
    s += 50;
  }
  if (candidate.professionalism > 15) s += 250;
  if (candidate.professionalism < 6) s -= 100;
  s += (candidate.id + person.id) % 500;
  return s + squad_status_score(candidate, club) + countryman_score(person, club, candidate);
}

}  // namespace

bool staff_may_look_up_to_anyone(const STAFF* person, const CLUB* club) { return gate_open(person, club); }

STAFF* staff_pick_admired_player(const STAFF* person, const CLUB* club) {
  if (!gate_open(person, club)) return nullptr;
  STAFF* best = nullptr;
  int best_score = NO_SCORE;
  for (STAFF* member : club->squad) {
    if (!eligible(*person, *club, member, true)) continue;
    const int s = score(*person, *club, *member);
    if (s > best_score) {
      best_score = s;
      best = member;
    }
  }
  return best;
}

// Every eligible member scores above the pick's floor (his reputation is over 4250 and the rest
// takes off at most 100), so the pick finds somebody exactly when somebody is eligible.
bool staff_looks_up_to_anyone(const STAFF* person, const CLUB* club) {
  return gate_open(person, club) && any_eligible(*person, *club, club->squad, std::size(club->squad));
}

bool staff_looks_up_to_any_of(const STAFF* person, const CLUB* club, STAFF* const* members, size_t count) {
  return gate_open(person, club) && any_eligible(*person, *club, members, count);
}

bool staff_squad_has_admirable(const CLUB* club) {
  if (!club) return false;
  for (const STAFF* member : club->squad)
    if (admirable_member(*club, member)) return true;
  return false;
}

void staff_admirable_members(const CLUB* club, std::vector<STAFF*>& out) {
  if (!club) return;
  for (STAFF* member : club->squad)
    if (admirable_member(*club, member)) out.push_back(member);
}

bool staff_admires_player(const STAFF* person, const CLUB* club, const STAFF* candidate) {
  if (!gate_open(person, club) || !eligible(*person, *club, candidate, false)) return false;
  const int own = score(*person, *club, *candidate);
  for (const STAFF* member : club->squad) {
    if (eligible(*person, *club, member, false) && score(*person, *club, *member) > own) return false;
  }
  return true;
}
