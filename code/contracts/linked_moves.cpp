// Moves between a club's two squads: the first team and reserves of an ordinary club, or a main club
// and its linked B or reserve side; and leaving a club's match squads when a person changes squad.
#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/nationality.h"
#include "code/tactics/tactics.h"
#include "code/transfers/market_services.h"

namespace {

// Where a person stands between the two squads the club has a say in, and where a move takes him.
struct LINKED_MOVE {
  int position = 0;       // 0 none; 1/2 reserves/first team of an ordinary club; 3/4 second/first side of a pair
  CLUB* from = nullptr;   // the club whose squad places hold him
  CLUB* to = nullptr;     // the club whose squad he would join
  bool on_loan = false;   // lent out elsewhere: only his main contract's squad changes
};

// A pair's club holding the person in its squad places, else null.
CLUB* pair_club_holding(CLUB* club, CLUB* partner, const STAFF* person) {
  for (CLUB* side : {club, partner})
    for (const STAFF* place : side->squad)
      if (place == person) return side;
  return nullptr;
}

LINKED_MOVE linked_move_of(CONTRACT_MANAGER& m, const STAFF* person, const CLUB* asked) {
  LINKED_MOVE move;
  if (!person || !asked || !person->club) return move;
  if (person->club_job == JOB_PLAYER_MANAGER || !job_is_playing(person->club_job)) return move;
  CLUB* current = person->club;
  if (current == asked && club_passes_nation_rule(current)) {
    move.position = (person->squad_flags & SQUAD_FIRST_TEAM) ? 2 : 1;
    move.from = move.to = current;
    return move;
  }
  int current_is_first = 1;
  CLUB* partner = club_linked_club(current, &current_is_first, true);
  if (partner && (asked == current || asked == partner)) {
    move.position = current_is_first ? 4 : 3;
    move.from = current;
    move.to = partner;
    return move;
  }
  // Lent out: his main contract's club decides which of its squads he returns to.
  const STAFF_CONTRACT* main = m.get_contract(person);
  CLUB* home = main ? contracts_club_by_id(main->club_id) : nullptr;
  if (!home || home == current || home == partner) return move;
  const bool in_linked = (main->type & CONTRACT_LINKED_SQUAD) != 0;
  move.on_loan = true;
  if (asked == home && club_passes_nation_rule(home)) {
    move.position = in_linked ? 1 : 2;
    move.from = move.to = home;
    return move;
  }
  int home_is_first = 1;
  CLUB* home_partner = club_linked_club(home, &home_is_first, true);
  if (!home_partner || (asked != home && asked != home_partner)) return move;
  CLUB* first = home_is_first ? home : home_partner;
  CLUB* second = home_is_first ? home_partner : home;
  move.position = in_linked ? 3 : 4;
  move.to = in_linked ? first : second;
  move.from = pair_club_holding(first, second, person);
  return move;
}

// Between the first team and the reserves of one club: the squad flags and the match squad he
// leaves, or for a lent-out player only the squad his main contract keeps him in.
bool move_within_club(CONTRACT_MANAGER& m, STAFF* person, const LINKED_MOVE& move) {
  const bool to_first_team = move.position == 1;
  if (move.on_loan) {
    STAFF_CONTRACT* main = m.get_contract(person);
    main->type = static_cast<uint8_t>(to_first_team ? main->type & ~CONTRACT_LINKED_SQUAD
                                                    : main->type | CONTRACT_LINKED_SQUAD);
    return true;
  }
  staff_set_flags(person, to_first_team ? SQUAD_FIRST_TEAM : SQUAD_RESERVES);
  if (tactics_data) tactics_data->remove_from_squad(move.from, person, to_first_team, true);
  return true;
}

// Between the two clubs of a pair: the squad places change; a person at the pair himself (not lent
// out) also closes his spell, leaves the old club's match squads and joins the other in his job.
bool move_within_pair(CONTRACT_MANAGER& m, STAFF* person, const LINKED_MOVE& move) {
  if (move.on_loan) {
    STAFF_CONTRACT* main = m.get_contract(person);
    if (move.from && move.from != move.to) {
      if (!club_job_slot_free(move.to, JOB_PLAYER, person)) return false;
      if (!club_remove_staff(move.from, person, nullptr, false, true) ||
          !club_add_staff(move.to, person, JOB_PLAYER, nullptr, false, true))
        return false;
    }
    main->type = static_cast<uint8_t>(main->type ^ CONTRACT_LINKED_SQUAD);
    return true;
  }
  const int job = person->club_job;
  if (!club_job_slot_free(move.to, job, person)) return false;
  if (market_services.close_club_spell) market_services.close_club_spell(person, -1, false, false, move.to->id, false);
  contracts_leave_match_squads(move.from, person);
  const DATE joined = person->club_joined;
  if (!club_remove_staff(move.from, person, nullptr, true, false)) return false;
  if (!club_add_staff(move.to, person, job, &joined, true, false)) {
    // Back where he was: the places the removal freed are his again.
    club_add_staff(move.from, person, job, &joined, true, false);
    return false;
  }
  return true;
}

}  // namespace

void contracts_leave_match_squads(const CLUB* club, const STAFF* person) {
  if (!tactics_data || !club || !person) return;
  for (bool second : {false, true}) tactics_data->remove_from_squad(club, person, second, true);
}

int CONTRACT_MANAGER::linked_squad_position(const STAFF* person, const CLUB* club) {
  return linked_move_of(*this, person, club).position;
}

bool CONTRACT_MANAGER::move_to_linked_club(STAFF* person, CLUB* club, CLUB** out_club) {
  const LINKED_MOVE move = linked_move_of(*this, person, club);
  if (out_club) *out_club = move.to;
  if (move.position == 0) return false;
  const bool moved = move.position <= 2 ? move_within_club(*this, person, move) : move_within_pair(*this, person, move);
  if (moved && move.position > 2) contracts_update_wage_bill(move.to);
  return moved;
}

bool CONTRACT_MANAGER::promote_from_linked_squad(STAFF* person, CLUB* club) {
  const int position = linked_squad_position(person, club);
  return (position == 1 || position == 3) && move_to_linked_club(person, club, nullptr);
}

bool CONTRACT_MANAGER::demote_to_linked_squad(STAFF* person, CLUB* club) {
  const int position = linked_squad_position(person, club);
  return (position == 2 || position == 4) && move_to_linked_club(person, club, nullptr);
}
