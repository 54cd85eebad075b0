// Squad numbers: where a player's number is kept, reading and setting it, and which clubs use
// them.
#include <vector>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/squad_manager.h"
#include "code/comp/squad_services.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/nationality.h"
#include "framework/message_box.h"

SQUAD_SERVICES squad_services;

namespace {

// Each person's number of his contract with his club while no contracts exist (a new game numbers
// the squads before it makes the contracts, which then take the numbers over).
std::vector<int8_t> contract_numbers;

bool club_or_linked(const CLUB* contract_club, const CLUB* club) {
  return contract_club && club && (contract_club == club || contract_club == club_linked_club(club, nullptr, true));
}

// The number byte of the person's contract with the club: the contracts' when they exist, else
// the table's while his club is the club or its linked club. Null when he has none.
int8_t* contract_number(const STAFF* person, const CLUB* club) {
  if (squad_services.contract_squad_number) return squad_services.contract_squad_number(person, club);
  if (!person || person->id < 0 || person->id >= db_staff_count || !club_or_linked(person->club, club)) return nullptr;
  if (contract_numbers.size() != static_cast<size_t>(db_staff_count)) contract_numbers.assign(db_staff_count, 0);
  return &contract_numbers[person->id];
}

bool temporary(const STAFF* person) { return person->id >= db_staff_count; }

}  // namespace

bool squad_comp_uses_numbers(const CLUB_COMP* record) {
  const COMP* comp = record ? comp_table_of(record) : nullptr;
  return comp && (comp->flags & COMP_USES_SQUAD_NUMBERS);
}

void squad_numbers_forget() { std::vector<int8_t>().swap(contract_numbers); }

void squad_numbers_hand_over() {
  if (squad_services.contract_squad_number) {
    for (size_t i = 0; i < contract_numbers.size() && i < static_cast<size_t>(db_staff_count); ++i) {
      if (!contract_numbers[i]) continue;
      STAFF* person = &db_staff[i];
      if (int8_t* slot = squad_services.contract_squad_number(person, person->club)) *slot = contract_numbers[i];
    }
  }
  squad_numbers_forget();
}

int squad_player_number(const STAFF* player, const CLUB* club) {
  if (!player) return 0;
  if (temporary(player)) return player->player ? player->player->squad_number : 0;
  if (!job_is_playing(player->club_job)) return 0;
  const int8_t* number = contract_number(player, club);
  return number ? *number : 0;
}

bool squad_set_number(STAFF* player, const CLUB* club, int number) {
  if (!player || number < -SQUAD_NUMBER_MOST || number > SQUAD_NUMBER_MOST) {
    ERROR_REPORT();
    return false;
  }
  if (temporary(player)) {
    if (player->player) player->player->squad_number = static_cast<int8_t>(number);
    return player->player != nullptr;
  }
  int8_t* slot = contract_number(player, club);
  if (slot) *slot = static_cast<int8_t>(number);
  return slot != nullptr;
}

bool squad_uses_numbers(const CLUB* club, const CLUB_COMP* comp) {
  if (!club) {
    ERROR_REPORT();
    return false;
  }
  return squad_comp_uses_numbers(club->division) && (!comp || squad_comp_uses_numbers(comp));
}
