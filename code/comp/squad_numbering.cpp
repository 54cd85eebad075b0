// The automatic squad numbering: a competition's clubs, one club's squad in numbered places, and a
// number for one player by his position.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/squad_manager.h"
#include "code/comp/squad_places.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/news/news.h"
#include "code/selection/team_selection.h"

namespace {

constexpr int PLACES = SQUAD_NUMBER_MOST;
constexpr int NUMBERED_PLACES = 20;
// From this place on a player needs a contract that keeps him in the numbering.
constexpr int CONTRACT_PLACE = 22;
// Players of places up to this one get a number by position when they have none.
constexpr int ASSIGNED_PLACES = 40;
constexpr int GOOD_RATING = 15;
constexpr int FIRST_RESERVE_NUMBER = 12;

// The masks of places 1-20 for the numbering.
constexpr POSITION_FLAGS numbering_masks[NUMBERED_PLACES] = {
    0x0001, 0x0804, 0x0084, 0x0210, 0x0204, 0x0204, 0x0810, 0x0210, 0x0240, 0x0240,
    0x0090, 0x0010, 0x0001, 0x0004, 0x0040, 0x0040, 0x0010, 0x0004, 0x0040, 0x0004};

// Whether a player from place 22 on is numbered: his contract with the club keeps him in (its
// last byte's squad status is neither 6 nor 7). Without the contracts his club's players are.
bool contract_keeps_number(const STAFF* person, const CLUB* club) {
  if (!game_services.club_contract_last_byte) return person->club == club || person->club == club_linked_club(club, nullptr, true);
  const int last = game_services.club_contract_last_byte(person, club);
  const int status = last >> 4;
  return last >= 0 && status != 6 && status != 7;
}

// Whether a human manager runs the club and is there to decide: his numbers are positive.
int number_sign(const CLUB* club) { return human_controls_club(club, 0, 1) ? 1 : -1; }

// The numbers in use at the club (its squad with its linked club's).
std::array<bool, PLACES + 1> numbers_in_use(const CLUB* club) {
  std::array<bool, PLACES + 1> used{};
  STAFF* squad[CLUB_SQUAD_PLACES];
  if (!club_squad_with_linked(club, squad, false)) return used;
  for (const STAFF* person : squad) {
    if (!person || person->id >= db_staff_count || !person->player) continue;
    const int n = std::abs(squad_player_number(person, club));
    if (n > 0 && n <= PLACES) used[n] = true;
  }
  return used;
}

// The numbers that suit the player's position, best first (none for a player without a good
// position).
std::initializer_list<int> preferred_numbers(const PLAYER& p) {
  static constexpr std::initializer_list<int> keeper = {1}, right_back = {2}, centre_back = {4, 5, 6},
                                              left_back = {3}, midfield = {6, 7, 8}, attack = {8, 9, 10, 11},
                                              none = {};
  if (p.goalkeeper >= GOOD_RATING) return keeper;
  if (p.sweeper >= GOOD_RATING || p.defender >= GOOD_RATING) {
    if (p.right_side >= GOOD_RATING) return right_back;
    return p.left_side < GOOD_RATING ? centre_back : left_back;
  }
  if (p.defensive_midfielder >= GOOD_RATING || p.midfielder >= GOOD_RATING || p.attacking_midfielder >= GOOD_RATING)
    return midfield;
  return p.attacker >= GOOD_RATING ? attack : none;
}

int first_free_number(const std::array<bool, PLACES + 1>& used, const PLAYER* player) {
  if (player)
    for (int n : preferred_numbers(*player))
      if (!used[n]) return n;
  for (int n = FIRST_RESERVE_NUMBER; n <= PLACES; ++n)
    if (!used[n]) return n;
  for (int n = FIRST_RESERVE_NUMBER - 1; n >= 1; --n)
    if (!used[n]) return n;
  return 0;
}

}  // namespace

void SQUAD_MANAGER::number_all_squads() {
  year_ = 0;
  for (int32_t id = 0; id < comp_table_count(); ++id) {
    COMP* comp = comp_table_get(id);
    if (comp && comp->main_object() == comp && comp_is_club_division(id) && (comp->flags & COMP_USES_SQUAD_NUMBERS))
      number_comp_squads(comp, true, false);
  }
}

void SQUAD_MANAGER::number_comp_squads(COMP* comp, bool use_database, bool as_computer) {
  if (!comp) return;
  CLUB** clubs = nullptr;
  const int16_t count = comp->list_clubs(&clubs);
  for (int16_t i = 0; i < count; ++i) {
    CLUB* club = clubs[i];
    int is_main = 1;
    if (!club || (club_linked_club(club, &is_main, true) && !is_main)) continue;
    STAFF* squad[CLUB_SQUAD_PLACES];
    if (!club_squad_with_linked(club, squad, false)) continue;
    if (!NEWS::club_gets_news(club) || as_computer) {
      for (STAFF* person : squad) {
        if (!use_database || !person || person->id >= db_staff_count || !person->player) continue;
        squad_set_number(person, club, std::clamp<int>(person->player->squad_number, 0, PLACES));
      }
      number_squad(club, true);
      continue;
    }
    for (STAFF* person : squad) {
      const int n = squad_player_number(person, club);
      if (n < 0) squad_set_number(person, club, -n);
    }
    squad_post_numbers_request(club);
  }
  std::free(clubs);
}

void SQUAD_MANAGER::number_squad(CLUB* club, bool renumber) {
  if (!club) return;
  // Candidates: the club's players, then its linked club's.
  STAFF* candidates[PLACES] = {};
  int count = 0;
  for (const CLUB* side : {static_cast<const CLUB*>(club), static_cast<const CLUB*>(club_linked_club(club, nullptr, true))})
    for (int i = 0; side && i < CLUB_SQUAD_PLACES && count < PLACES; ++i)
      if (side->squad[i] && side->squad[i]->id < db_staff_count) candidates[count++] = side->squad[i];
  STAFF* places[PLACES] = {};
  squad_fill_places(candidates, count, numbering_masks, NUMBERED_PLACES, club, places);
  number_places(club, places, renumber);
}

void SQUAD_MANAGER::number_places(CLUB* club, STAFF* const* places, bool renumber) {
  // Pass over the places: keep the numbers that fit, hand out the place's own number.
  STAFF* taken[PLACES + 1] = {};
  const int sign = number_sign(club);
  auto counts = [&](int p, const STAFF* person) { return p < CONTRACT_PLACE || contract_keeps_number(person, club); };
  for (int p = 1; p <= PLACES; ++p) {
    STAFF* person = places[p - 1];
    if (!person) continue;
    if (!counts(p, person)) {
      squad_set_number(person, club, 0);
      continue;
    }
    const int n = std::abs(squad_player_number(person, club));
    if (n == 0) {
      if (!taken[p]) {
        squad_set_number(person, club, -p);
        taken[p] = person;
      }
      continue;
    }
    const bool fits = renumber || (n <= 11 ? p <= 11 : p >= FIRST_RESERVE_NUMBER);
    if (n > PLACES || taken[n] || !fits) {
      squad_set_number(person, club, 0);
      continue;
    }
    if (renumber) squad_set_number(person, club, -n);
    taken[n] = person;
  }
  for (int p = 1; p <= ASSIGNED_PLACES; ++p) {
    STAFF* person = places[p - 1];
    if (person && counts(p, person) && squad_player_number(person, club) == 0) assign_number(club, person);
  }
  for (int k = 1; k <= PLACES; ++k)
    if (taken[k]) squad_set_number(taken[k], club, sign * k);
}

bool SQUAD_MANAGER::assign_number(CLUB* club, STAFF* player) {
  if (!player) return false;
  if (!club || player->id >= db_staff_count || squad_player_number(player, club) != 0) return true;
  const int n = first_free_number(numbers_in_use(club), player->player);
  if (n > 0) squad_set_number(player, club, number_sign(club) * n);
  return true;
}
