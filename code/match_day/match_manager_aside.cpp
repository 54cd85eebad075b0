// Who a squad pick leaves out: availability for a fixture, the players set aside (regulars rested
// before a bigger match, the first team's players on a reserve side) and the squad-rule repair.
#include <algorithm>

#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/database/people_names.h"
#include "code/managers/human_manager.h"
#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "code/match_day/match_manager.h"
#include "code/match_day/match_manager_internal.h"
#include "code/selection/team_selection.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

namespace {

constexpr int32_t NO_COMPETITION = -2;
constexpr int32_t REST_OPTIONS = 0xA520C2;
constexpr int32_t FIRST_TEAM_OPTIONS_FOR_RESERVES = 0x8520C2;
constexpr int32_t SHEET_OPTIONS_FOR_RESERVES = 0xC520C2;

// The slots of the players set aside, by rotation state 0, 1 and 2.
constexpr POSITION_FLAGS REST_SLOTS_MANY[] = {0x1,   0x804, 0x84,  0x204, 0x204, 0x204, 0x810,
                                              0x90,  0x210, 0x210, 0x210, 0x40,  0x40,  0x40};
constexpr POSITION_FLAGS REST_SLOTS_SOME[] = {0x4, 0x4, 0x204, 0x10, 0x10, 0x210, 0x40};
constexpr POSITION_FLAGS REST_SLOTS_FEW[] = {0x4, 0x10};

// A player on loan here from this club or its linked club is not taken.
bool loaned_from_own_club(const MATCH_MANAGER& m, const STAFF* person) {
  if (!game_services.has_loan_contract || !game_services.has_loan_contract(person)) return false;
  if (!game_services.main_contract_club) return false;
  int32_t main_club = game_services.main_contract_club(person);
  const CLUB* linked = club_linked_club(m.club, nullptr, true);
  return main_club == m.club->id || (linked && main_club == linked->id);
}

bool in_competition(const FIXTURE* fixture) { return fixture && fixture->comp_id != NO_COMPETITION; }

bool ineligible(const STAFF* person, const FIXTURE* fixture, const SQUAD_ELIGIBILITY* eligibility) {
  if (eligibility && eligibility->known) return game_services.ineligible_under(eligibility->shared, person);
  return game_services.ineligible_for_fixture && game_services.ineligible_for_fixture(person, fixture);
}

}  // namespace

bool SET_ASIDE::contains(const STAFF* person) const {
  return person && std::find(std::begin(players), std::end(players), person) != std::end(players);
}

SQUAD_ELIGIBILITY::SQUAD_ELIGIBILITY(const FIXTURE* fixture)
    : known(in_competition(fixture) && game_services.eligibility_for_fixture && game_services.ineligible_under) {
  if (known) shared = game_services.eligibility_for_fixture(fixture);
}

bool available_for_fixture(const MATCH_MANAGER& m, const STAFF* person, const FIXTURE* fixture,
                           const DATE& date, const bool* away, const SQUAD_ELIGIBILITY* eligibility) {
  bool competition = in_competition(fixture);
  if (competition && game_services.is_suspended &&
      game_services.is_suspended(person, fixture->comp_id))
    return false;
  if (away ? *away
           : game_services.away_with_national_squad && game_services.away_with_national_squad(person, date, m.club))
    return false;
  if (competition && ineligible(person, fixture, eligibility)) return false;
  return !loaned_from_own_club(m, person);
}

void choose_set_aside(MATCH_MANAGER& m, SET_ASIDE& out, CAPTAIN_STANDINGS* standings) {
  if (m.rotation_state == 3 || m.is_national() || m.human_controlled()) return;
  const POSITION_FLAGS* slots = m.rotation_state == 0   ? REST_SLOTS_MANY
                                : m.rotation_state == 1 ? REST_SLOTS_SOME
                                                        : REST_SLOTS_FEW;
  int slot_count = m.rotation_state == 0   ? std::size(REST_SLOTS_MANY)
                   : m.rotation_state == 1 ? std::size(REST_SLOTS_SOME)
                                           : std::size(REST_SLOTS_FEW);
  const FIXTURE* fixture = m.fixture;
  bool any_age = !fixture || !fixture->comp || fixture->comp->reputation <= 10;
  STAFF* candidates[SQUAD_LIST_SIZE] = {};
  int count = 0;
  const SQUAD_ELIGIBILITY eligibility(m.reserve_side ? fixture : nullptr);
  for (int i = 0; i < SQUAD_LIST_SIZE; ++i) {
    STAFF* person = m.squad_list[i];
    if (!person || !person->player || match_services.injury_state(person) == 2) continue;
    if (!any_age && staff_age(person, current_date) < 16) continue;
    // A reserve side leaves the first team the players it would pick today.
    if (m.reserve_side && !available_for_fixture(m, person, fixture, current_date, nullptr, &eligibility)) continue;
    if (loaned_from_own_club(m, person)) continue;
    candidates[count++] = person;
  }
  if (count == 0) return;
  m.captain = m.pick_captain(candidates, count, standings);
  int32_t options = REST_OPTIONS;
  if (m.reserve_side) {
    STAFF* boss = club_manager(m.club);
    bool sheet = human_controls_club(m.club, 1, 1) && human_manager_table && boss &&
                 human_manager_table->is_on_holiday(boss) &&
                 human_manager_table->get_holiday_option(3, boss) != 0;
    options = sheet ? SHEET_OPTIONS_FOR_RESERVES : FIRST_TEAM_OPTIONS_FOR_RESERVES;
  }
  SELECTION_SLOTS selection;
  selection.positions = slots;
  selection.slot_count = slot_count;
  team_selection_best_eleven(candidates, count, selection, out.players, options, m.club, &m,
                             m.manager);
}

namespace {

// The candidates who are not in the squad, listed in `out` (none when the squad holds them all).
int left_out(STAFF* const* squad, int size, STAFF* const* candidates, int count, STAFF** out) {
  int n = 0;
  if (count <= size) return n;
  for (int i = 0; i < count; ++i) {
    if (candidates[i] && std::find(squad, squad + size, candidates[i]) == squad + size) out[n++] = candidates[i];
  }
  return n;
}

}  // namespace

void enforce_squad_rule(MATCH_MANAGER& m, STAFF** squad, STAFF* const* candidates, int count,
                        int32_t options) {
  const FIXTURE* fixture = m.fixture;
  if (!fixture || fixture->comp_id == NO_COMPETITION || !game_services.squad_rule_breach) return;
  int size = m.squad_size();
  STAFF* reserves[SQUAD_LIST_SIZE] = {};
  int reserve_count = -1;  // the candidates left out, listed at the first breach (most squads keep the rule)
  for (int round = 0; round < 2; ++round) {
    SQUAD_RULE rule{};
    if (!game_services.squad_rule_breach(m.club, fixture, squad, size, &rule)) return;
    if (reserve_count < 0) reserve_count = left_out(squad, size, candidates, count, reserves);
    MATCH_SQUAD_PICK pick;
    pick.squad = squad;
    pick.reserves = reserves;
    pick.reserve_count = reserve_count;
    pick.slots.slot_count = FORMATION_SLOTS;
    pick.slots.extra_count = size - FORMATION_SLOTS;
    team_selection_enforce_squad_rule(m.club, m.manager, rule, options, pick, &m);
  }
}
