// What a manager's answer to a player's temper (3046) or to his wish for first-team football (3048)
// does to the player: his aggression and attitude, his relations with his manager and the opposing
// manager, his satisfaction and his contract.
#include <algorithm>

#include "code/contracts/staff_contract.h"
#include "code/database/club_questions.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/preferences.h"
#include "code/media/media_manager.h"
#include "code/media/story_parts.h"
#include "code/people/people_services.h"
#include "framework/random_draw.h"
#include "framework/random_margin.h"

using namespace media;

namespace {

constexpr int32_t FLAG_WANTS_GAMES = 128;
constexpr int32_t FLAG_COMPLAINED = 0x200;
constexpr int32_t FLAG_SPOKEN_TO = 4096;
constexpr uint32_t GRIEVANCE_NOT_DEFENDED = 0x8000000U;

int r(int n) { return utils_random(n); }

void rise(uint8_t& value, bool chance) {
  if (value < 20 && chance) ++value;
}

void add_satisfaction(STAFF_CONTRACT* c, int by) {
  c->satisfaction = static_cast<int8_t>(clamp_percent(c->satisfaction + by));
}

// How much a star's temper is his character.
int temper_weight(const STAFF* p) {
  if (p->player->current_reputation < 7251) return 0;
  const int b = p->temperament == 1 ? 3 : p->temperament < 5 ? 1 : 0;
  if (p->professionalism == 1) return b + 5;
  if (p->professionalism <= 4) return b + 3;
  if (p->professionalism > 9) return b;
  return b + 1;
}

}  // namespace

void MEDIA_MANAGER::temper_consequences(STAFF* p, CLUB* k, CLUB* o, int answer) {
  if (!p || !p->club || !p->player || !k || !k->manager) return;
  STAFF_CONTRACT* contract = people_services.club_contract ? people_services.club_contract(p, p->club) : nullptr;
  if (!contract) return;
  STAFF* m = k->manager;
  STAFF* other_manager = o ? o->manager : nullptr;
  const int a = temper_weight(p);
  PLAYER& pl = *p->player;
  if (answer == 1) {
    if (other_manager) staff_add_disliked_staff(other_manager, m, true);
    rise(pl.aggression, r(pl.aggression) == 0);
    rise(pl.field_37, r(p->professionalism) == 0);
    if (p->field_92 > 1 && r(p->professionalism) == 0) --p->field_92;
    if (utils_random_margin(p->loyalty, 10) > 0) {
      if (staff_dislikes_staff(m, p)) {
        staff_remove_disliked_staff(p, m);
      } else {
        staff_add_favoured_staff(p, m, true);
      }
      assistant_report_story(p, k, 130, 0);
    }
    if (other_manager && r(p->professionalism) < a + 5) staff_add_disliked_staff(p, other_manager, true);
  } else if (answer == 2) {
    if (pl.aggression > 10 && r(pl.aggression) == 0) --pl.aggression;
    if (pl.field_37 > 1 && r(p->professionalism) != 0) --pl.field_37;
    if (utils_random_margin(p->loyalty + 5, 6) < a) {
      if (staff_favours_staff(m, p)) {
        staff_remove_favoured_staff(p, m);
      } else {
        staff_add_disliked_staff(p, m, true);
      }
    }
    contract->set_flags(FLAG_SPOKEN_TO);
  } else if (answer == 3) {
    rise(pl.aggression, r(pl.aggression) == 0);
    rise(pl.field_37, r(p->professionalism) == 0);
  }
}

void MEDIA_MANAGER::wants_games_consequences(STAFF* p, CLUB* k, int answer) {
  if (!p || !p->club || !k || !k->manager) return;
  STAFF_CONTRACT* contract = people_services.club_contract ? people_services.club_contract(p, p->club) : nullptr;
  if (!contract) return;
  if (answer == 1 && !staff_transfer_listed(p, p->club)) {
    if (contract->run_out_of_team < 2 && p->loyalty > 5 && r(p->loyalty) != 0) {
      player_wants_games_story(p, 1);
      contract->clear_flags(FLAG_COMPLAINED);
      add_satisfaction(contract, 15);
    } else {
      contract->add_grievance(GRIEVANCE_NOT_DEFENDED);
      player_wants_games_story(p, 2);
      add_satisfaction(contract, -15);
    }
  } else if (answer == 1) {
    add_satisfaction(contract, -25);
  } else if (answer == 2) {
    if (p->pressure <= 1 || r(p->pressure) == 0) {
      if (p->pressure == 20) return;
      ++p->pressure;
      if (p->player) rise(p->player->work_rate, r(p->player->work_rate) == 0);
      add_satisfaction(contract, -5);
    } else {
      --p->pressure;
      add_satisfaction(contract, -25);
    }
  } else if (answer == 3) {
    if (utils_random_margin(p->pressure, p->temperament) < 0) contract->set_flags(FLAG_WANTS_GAMES);
    add_satisfaction(contract, -5);
  }
}
