// What a manager's answer to a story about one of his players brings: the club's and the
// chairman's confidence in him, the player's character and feelings, the team-mates' morale, and
// for a star treated harshly a complaint to the player status committee.
#include <cmath>
#include <initializer_list>

#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/preferences.h"
#include "code/disputes/dispute_manager.h"
#include "code/media/answer_parts.h"
#include "code/media/media_manager.h"
#include "code/people/people_services.h"
#include "framework/random_draw.h"
#include "framework/random_margin.h"

using namespace media;

namespace {

constexpr int INSECURE = 37;
constexpr int RUMOUR = 31;
constexpr int INSULTED_FANS = 32;
constexpr int32_t FLAG_INSECURE = 0x800;
constexpr uint32_t GRIEVANCE_MANAGER = 8;
constexpr uint32_t GRIEVANCE_MANAGER_DEEP = 8192;
constexpr int COMPLAINT_TREATMENT = 4;

int r(int n) { return utils_random(n); }

bool one_of(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code) return true;
  return false;
}

void fall(uint8_t& value, bool chance) {
  if (value > 1 && chance) --value;
}
void rise(uint8_t& value) {
  if (value < 20 && r(value) == 0) ++value;
}

// The player turns against the manager: he dislikes him and holds it against him.
void turns_against(STAFF* p, STAFF* m, STAFF_CONTRACT* contract) {
  staff_add_disliked_staff(p, m, true);
  contract->add_grievance(GRIEVANCE_MANAGER);
  if (r(p->pressure) == 0) contract->add_grievance(GRIEVANCE_MANAGER_DEEP);
}

// Code 37: the player's insecurity about new signings.
void insecure_player(MEDIA_MANAGER& press, STAFF* p, CLUB* c, STAFF* m, STAFF_CONTRACT* contract, int answer) {
  const bool favoured = club_is_favoured_staff(c, p);
  if (answer == 1) {
    move_confidence(c, CONFIDENCE::CLUB, favoured ? 200 : -50);
    if (p->professionalism < 10 && r(p->professionalism) < 5) {
      fall(p->professionalism, r(p->professionalism) != 0);
      fall(p->temperament, r(p->temperament) != 0);
    }
    nudge(p, 10);
    if (r(p->temperament) != 0 && staff_dislikes_staff(m, p)) staff_remove_disliked_staff(p, m);
    if (r(p->pressure) != 0 && (contract->flags & FLAG_INSECURE)) contract->clear_flags(FLAG_INSECURE);
  } else if (answer == 2) {
    move_confidence(c, CONFIDENCE::CLUB, favoured ? -50 : 200);
    if (p->professionalism >= 11 && r(20) < p->professionalism) {
      press.player_apology_story(p, c, INSECURE);
      return;
    }
    if (p->professionalism >= 6) return;
    if (utils_random_margin(p->pressure, 10) < 0) {
      contract->set_flags(FLAG_INSECURE);
    } else {
      rise(p->pressure);
      rise(p->determination);
      rise(p->player->work_rate);
    }
    nudge(p, -10);
    if (contract->is_unhappy()) {
      fall(p->loyalty, utils_random_margin(p->loyalty, 25) < 0);
      if (r(p->loyalty) == 0) turns_against(p, m, contract);
    }
  } else if (answer == 3) {
    move_confidence(c, CONFIDENCE::CLUB, -100);
    move_confidence(c, CONFIDENCE::CHAIRMAN, -50);
  }
}

// The confidence moves of a rumour answer, by the club's and the chairman's feelings for P.
struct RUMOUR_MOVES {
  int club_favoured, chairman_favoured, club_disliked, chairman_disliked, by_chairman_favoured,
      by_chairman_disliked;
};
constexpr RUMOUR_MOVES DENIED = {200, 100, -100, -100, 250, -250};
constexpr RUMOUR_MOVES CONFIRMED = {-500, -200, 500, 200, -500, 200};

void rumour_confidence(CLUB* c, const STAFF* p, const RUMOUR_MOVES& moves) {
  if (club_is_favoured_staff(c, p)) {
    move_confidence(c, CONFIDENCE::CLUB, moves.club_favoured);
    move_confidence(c, CONFIDENCE::CHAIRMAN, moves.chairman_favoured);
  } else if (club_is_disliked_staff(c, p)) {
    move_confidence(c, CONFIDENCE::CLUB, moves.club_disliked);
    move_confidence(c, CONFIDENCE::CHAIRMAN, moves.chairman_disliked);
  }
  if (staff_favours_staff(c->chairman, p)) {
    move_confidence(c, CONFIDENCE::CHAIRMAN, moves.by_chairman_favoured);
  } else if (staff_dislikes_staff(c->chairman, p)) {
    move_confidence(c, CONFIDENCE::CHAIRMAN, moves.by_chairman_disliked);
  }
}

// After a rumour the player may hold the answer against his manager.
void rumour_grudge(STAFF* p, STAFF* m, STAFF_CONTRACT* contract, bool deep) {
  if (!(utils_random_margin(p->loyalty, 25) < 0)) return;
  fall(p->loyalty, r(p->loyalty) == 0);
  staff_add_disliked_staff(p, m, true);
  if (!deep) return;
  contract->add_grievance(GRIEVANCE_MANAGER);
  if (r(p->pressure) == 0) contract->add_grievance(GRIEVANCE_MANAGER_DEEP);
}

void rumour_player(CLUB* c, STAFF* p, STAFF* m, STAFF_CONTRACT* contract, int answer) {
  if (answer == 1) {
    rumour_confidence(c, p, DENIED);
    if (contract->is_unhappy()) {
      nudge(p, -10);
      rumour_grudge(p, m, contract, true);
    } else {
      nudge(p, 10);
    }
  } else if (answer == 2) {
    rumour_confidence(c, p, CONFIRMED);
    if (contract->is_unhappy()) {
      nudge(p, 10);
    } else {
      nudge(p, -10);
      rumour_grudge(p, m, contract, false);
    }
  } else {
    nudge(p, utils_random_margin(8, 8));
  }
}

void rumour_team_mate(STAFF* v, const STAFF* p, int answer) {
  if (!v->player) return;
  if (answer == 1) {
    if (staff_favours_staff(v, p)) {
      nudge(v, 10);
    } else if (staff_dislikes_staff(v, p)) {
      nudge(v, -5);
    } else {
      nudge(v, utils_random_margin(5, 5));
    }
  } else if (answer == 2) {
    if (staff_favours_staff(v, p)) {
      nudge(v, v->professionalism / 2 - 15);
    } else if (staff_dislikes_staff(v, p)) {
      nudge(v, 10);
    } else if (utils_random_margin(v->ambition, 20) > 0 && utils_random_margin(v->professionalism, 20) < 0) {
      nudge(v, -5);
    }
  } else {
    nudge(v, utils_random_margin(5, 5));
  }
}

// Code 31: the rumour that the player is leaving, for each member of the squad.
void rumoured_player(CLUB* c, STAFF* p, STAFF* m, STAFF_CONTRACT* contract, int answer) {
  for (STAFF* v : c->squad) {
    if (!v) continue;
    if (v == p) {
      rumour_player(c, p, m, contract, answer);
    } else {
      rumour_team_mate(v, p, answer);
    }
  }
}

// A star treated harshly in public may take his club to the player status committee.
bool proud_star(const STAFF* p, const STAFF_CONTRACT* contract, int code) {
  const PLAYER& pl = *p->player;
  const bool prime = pl.current_reputation > 6750 && pl.current_ability > 120 && p->age >= 20 && p->age <= 33 &&
                     p->ambition > 10;
  if (!prime) return false;
  if (one_of(code, {0, 1, 2, 5, 6, 9, 11, 13, 14, 15, 17, 18, 19}))
    return (pl.world_reputation > 3750 || contract->playing_time == 100) && p->professionalism < 10 &&
           p->loyalty < 6 && p->temperament < 10;
  if (one_of(code, {3, 4, 12, 16, 35}))
    return pl.world_reputation > 3750 && p->professionalism < 6 && p->pressure > 10 &&
           (p->loyalty < 6 || p->temperament < 6);
  return false;
}

void stars_revenge(STAFF* p, CLUB* c, STAFF_CONTRACT* contract, int code) {
  if (!proud_star(p, contract, code)) return;
  if ((contract->flags == 0 && contract->grievances == 0) || contract->satisfaction >= -25 || !contract->is_unhappy() ||
      r(p->loyalty) != 0)
    return;
  if (current_dispute_manager) current_dispute_manager->raise_dispute(p, c, COMPLAINT_TREATMENT, r(4) == 0 ? 1 : 0);
}

}  // namespace

void MEDIA_MANAGER::story_consequences(STAFF* p, CLUB* c, int code, int answer) {
  if (!p || !p->player || !c || !c->manager || !c->manager->non_player || !club_in_play(c)) return;
  STAFF_CONTRACT* contract = people_services.main_contract ? people_services.main_contract(p) : nullptr;
  if (!contract) return;
  STAFF* m = c->manager;
  const double k = chairman_factor(c, 0.5);
  const double form = club_form(c);
  switch (code) {
    case INSECURE: insecure_player(*this, p, c, m, contract, answer); return;
    case RUMOUR: rumoured_player(c, p, m, contract, answer); return;
    case INSULTED_FANS: {
      const bool club_favours = club_is_favoured_staff(c, p);
      const bool club_dislikes = club_is_disliked_staff(c, p);
      const bool chairman_favours = staff_favours_staff(c->chairman, p);
      const bool chairman_dislikes = staff_dislikes_staff(c->chairman, p);
      if (answer == 1) {
        club_media_reaction(c, p, code, club_favours ? 500 : club_dislikes ? -1500 : -500, answer);
        const double chairman = chairman_favours    ? 1000 * k - 2000
                                : chairman_dislikes ? -1000 * k - 2000
                                                    : -2000;
        chairman_media_reaction(c, p, code, static_cast<int>(std::trunc(chairman)), answer, false);
        player_reaction(c, code, 0x100, form, answer, 0, p);
      } else if (answer == 2) {
        if (club_dislikes) club_media_reaction(c, p, code, 3000, answer);
        if (chairman_dislikes) chairman_media_reaction(c, p, code, static_cast<int>(std::trunc(3000 * k)), answer, false);
        player_reaction(c, code, 0x80, form, answer, 0, p);
      }
      return;
    }
    default: break;
  }
  if (answer == 1) {
    player_reaction(c, code, 0x500, form, answer, 0, p);
  } else if (answer == 2) {
    stars_revenge(p, c, contract, code);
    player_reaction(c, code, 0x480, form, answer, 0, p);
  } else if (answer == 3) {
    player_reaction(c, code, 0x404, form, answer, 0, p);
  }
}
