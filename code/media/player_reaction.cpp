// How the player and his squad take the manager's answer to the press: the club and the chairman
// judge it against how well the player judged himself, the squad's morale moves, and the player
// protests, apologises, talks to his agent, thanks his manager or goes absent.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/database/preferences.h"
#include "code/database/staff_runtime.h"
#include "code/media/answer_parts.h"
#include "code/media/media_manager.h"
#include "code/media/story_parts.h"
#include "code/people/people_services.h"
#include "code/transfers/manager.h"
#include "framework/random_draw.h"
#include "framework/random_margin.h"

using namespace media;

namespace {

constexpr int CRITICAL = 0x80;
constexpr int SUPPORTIVE = 0x100;
constexpr int JUDGED = 0x400;
constexpr int TACTICAL_ROLE = 19;
constexpr int32_t FLAG_ROLE_UNHAPPY = 128;
constexpr int32_t FLAG_ROLE_PROTEST = 256;
constexpr uint32_t GRIEVANCE_MANAGER = 8;
constexpr uint32_t GRIEVANCE_PROTEST = 1024;
constexpr uint32_t GRIEVANCE_MANAGER_DEEP = 8192;
constexpr uint32_t GRIEVANCE_SPOKEN_ABOUT = 0x40000;
constexpr uint32_t GRIEVANCE_NOT_BACKED = 0x80000;
constexpr uint32_t GRIEVANCE_DROPPED = 0x100000;
constexpr uint32_t GRIEVANCE_ROLE = 0x2000000;
constexpr uint32_t GRIEVANCE_SUBSTITUTED = 0x4000000;
constexpr uint32_t GRIEVANCE_NOT_DEFENDED = 0x8000000;

int r(int n) { return utils_random(n); }

void rise_to_20(uint8_t& value, int by) { value = static_cast<uint8_t>(std::min(value + by, 20)); }
void add_settling(STAFF* p, int by) {
  if (!db_staff_runtime || p->id < 0 || p->id >= db_staff_runtime_count) return;
  uint8_t& settling = db_staff_runtime[p->id].settling;
  settling = static_cast<uint8_t>(std::min(settling + by, 255));
}
void clear_settling(STAFF* p) {
  if (db_staff_runtime && p->id >= 0 && p->id < db_staff_runtime_count) db_staff_runtime[p->id].settling = 0;
}
int settling_of(const STAFF* p) {
  return db_staff_runtime && p->id >= 0 && p->id < db_staff_runtime_count ? db_staff_runtime[p->id].settling : 0;
}
void add_satisfaction(STAFF_CONTRACT* c, int by) {
  c->satisfaction = static_cast<int8_t>(clamp_percent(c->satisfaction + by));
}

// Where the player's own judgement J stands against what he expected, E.
enum class BAND { BELOW, WITHIN, ABOVE };
BAND band_of(double j, double e, double width) {
  if (j < e - width) return BAND::BELOW;
  if (j > e + width) return BAND::ABOVE;
  return BAND::WITHIN;
}

// The answer's case: the player, his contract, the manager, the judgement and the expectation.
struct REACTION {
  MEDIA_MANAGER& press;
  CLUB* c;
  STAFF* p;
  STAFF* m;
  STAFF_CONTRACT* contract;
  int code;
  double j;
  double e;
  bool no_comment;
  bool apology;
  bool critical_story;  // the player has a story the manager answered critically
};

// The club and the chairman judge the answer (bit 0x400).
void board_judges(const REACTION& x, int mask, int answer) {
  const int o = static_cast<int>(std::trunc(225.0 * (x.j - x.e)));
  const double k = chairman_factor(x.c, 0.25);
  const bool club_favours = club_is_favoured_staff(x.c, x.p);
  const bool club_dislikes = club_is_disliked_staff(x.c, x.p);
  const bool chairman_favours = staff_favours_staff(x.c->chairman, x.p);
  const bool chairman_dislikes = staff_dislikes_staff(x.c->chairman, x.p);
  int club = 0;
  double chairman = 0;
  if (mask & SUPPORTIVE) {
    club = club_favours ? o + 1000 : club_dislikes ? o - 1000 : o;
    chairman = chairman_favours ? 1000 * k + o : chairman_dislikes ? o - 1000 * k : o;
  } else if (mask & CRITICAL) {
    club = club_favours ? -1000 - o : club_dislikes ? 1000 - o : -o;
    chairman = chairman_favours ? -1000 * k - o : chairman_dislikes ? 1000 * k - o : -o;
  } else {
    const int h = std::abs(o / 2);
    club = club_favours ? -200 - h : club_dislikes ? 200 - h : -h;
    chairman = chairman_favours ? -200 * k - h : chairman_dislikes ? 200 * k - h : -h;
  }
  x.press.club_media_reaction(x.c, x.p, x.code, club, answer);
  x.press.chairman_media_reaction(x.c, x.p, x.code, static_cast<int>(std::trunc(chairman)), answer, false);
}

// The squad-wide moves of the mask's low bits for one member.
void squad_mood(STAFF* n, int mask, double form, const REACTION* x) {
  if (mask & 1) {
    nudge(n, 5);
  } else if (mask & 2) {
    nudge(n, -5);
  } else if (mask & 4) {
    nudge(n, utils_random_margin(4, 4));
  } else if (mask & 8) {
    if (utils_random_margin(n->ambition, 20) > 0 && utils_random_margin(n->professionalism, 20) < 0) {
      nudge(n, -5);
    } else if (utils_random_margin(n->professionalism, 20) > 0) {
      nudge(n, r(5));
    }
  } else if (mask & 0x10) {
    if (utils_random_margin(n->professionalism, 20) > 0 && utils_random_margin(n->ambition, 20) > 0) nudge(n, r(5));
  } else if (mask & 0x20) {
    const int limit = static_cast<int>(std::trunc(form + 30));
    if (utils_random_margin(static_cast<int>(std::trunc(n->ambition + form)), 10) > 0 && utils_random_margin(n->professionalism, limit) < 0) {
      nudge(n, -8);
    } else if (utils_random_margin(n->professionalism, limit) > 0) {
      nudge(n, r(5));
    }
  } else if ((mask & 0x200) && x && n != x->p) {
    // The team is blamed in the player's place: the member takes it badly.
    nudge(n, -8);
    STAFF_CONTRACT* own = contract_at(n, x->c);
    if (own) {
      add_satisfaction(own, 3 * x->p->temperament - 100);
      if (r(x->p->professionalism) == 0 && r(x->p->temperament) == 0) {
        staff_add_disliked_staff(n, x->m, true);
        own->add_grievance(GRIEVANCE_MANAGER);
      }
    }
  }
  if ((mask & 0x40) && settling_of(n) < 50 && r(n->professionalism) == 0) add_settling(n, r(20));
}

void role_or_grievance(const REACTION& x, uint32_t grievance) {
  if (x.code == TACTICAL_ROLE) {
    x.contract->set_flags(FLAG_ROLE_UNHAPPY);
  } else {
    x.contract->add_grievance(grievance);
  }
}

void turns_against(const REACTION& x) {
  staff_add_disliked_staff(x.p, x.m, true);
  x.contract->add_grievance(GRIEVANCE_MANAGER);
}

void protests(const REACTION& x) {
  if (x.code == TACTICAL_ROLE) {
    x.contract->set_flags(FLAG_ROLE_PROTEST);
  } else {
    x.contract->add_grievance(GRIEVANCE_PROTEST);
  }
}

bool absent(const STAFF* p) { return people_services.is_awol && people_services.is_awol(p); }
bool leaving_agreed(const STAFF* p) {
  return current_transfer_manager && current_transfer_manager->has_agreed_future_transfer(p, nullptr);
}

// The player criticised in public: how he takes it.
void criticised_player(const REACTION& x) {
  STAFF* p = x.p;
  PLAYER& pl = *p->player;
  nudge(p, -5);
  if (x.code == 6 && r(pl.field_37) == 0) {
    if (pl.field_37 > 10) {
      pl.field_37 = static_cast<uint8_t>(pl.field_37 - 1 - r(3));
    } else if (pl.field_37 > 4) {
      --pl.field_37;
    }
  }
  if (r(p->pressure) == 0 && (p->age > 23 ? utils_random_margin(p->pressure, 6) < 0 : utils_random_margin(p->pressure, 15) < 0))
    x.contract->add_grievance(GRIEVANCE_DROPPED);
  if (!x.critical_story && utils_random_margin(pl.work_rate, 20) > 0 && utils_random_margin(p->professionalism, 20) > 0) {
    if (pl.consistency < r(30)) rise_to_20(pl.consistency, r(5));
    if (pl.work_rate < r(30)) rise_to_20(pl.work_rate, 1);
    clear_settling(p);
  }
  switch (band_of(x.j, x.e, 0.5)) {
    case BAND::BELOW:
      if (x.apology && utils_random_margin(p->professionalism + p->loyalty, 120) > 0) {
        x.press.player_apology_story(p, x.c, x.code);
      } else if (x.contract->grievances == 0 && 15 + r(40) < pl.morale && x.code != TACTICAL_ROLE && !x.no_comment) {
        x.press.player_dismisses_story(p, x.c, x.code, 2);
      }
      break;
    case BAND::WITHIN:
      add_satisfaction(x.contract, p->temperament - 20);
      if (r(p->loyalty + p->professionalism) == 0) {
        staff_add_disliked_staff(p, x.m, true);
        role_or_grievance(x, GRIEVANCE_NOT_BACKED);
      }
      if (x.code != TACTICAL_ROLE && r(p->temperament) == 0 && r(p->professionalism) == 0) {
        x.press.agent_talks_story(p, x.c, x.no_comment ? 1 : 0, x.code);
        add_settling(p, r(15));
      }
      break;
    case BAND::ABOVE:
      add_satisfaction(x.contract, 3 * p->temperament - 100);
      if (r(p->professionalism) != 0) {
        if (x.contract->grievances == 0 && 10 + r(30) < pl.morale && !x.no_comment)
          x.press.player_dismisses_story(p, x.c, x.code, 2);
        role_or_grievance(x, GRIEVANCE_NOT_BACKED);
      } else {
        turns_against(x);
      }
      if (r(p->temperament) == 0) {
        const bool outspoken = x.code == 30 || x.code == 32;
        if (outspoken && ((x.contract->grievances & GRIEVANCE_SPOKEN_ABOUT) || r(p->pressure) == 0)) {
          x.press.agent_talks_story(p, x.c, x.no_comment ? 3 : 2, x.code);
        } else if (!outspoken && x.code != TACTICAL_ROLE && !x.no_comment) {
          x.press.agent_talks_story(p, x.c, 0, x.code);
        }
        add_settling(p, r(15));
      }
      if ((x.code == 1 || x.code == 3 || x.code == 30) && !x.no_comment && !absent(p) && !leaving_agreed(p) &&
          r(p->loyalty) == 0 && r(p->pressure) == 0 && x.c->nation && staff_is_foreign(p, x.c->nation, true) &&
          x.contract->satisfaction < -50 && people_services.send_awol)
        people_services.send_awol(p);
      break;
  }
}

// A team-mate's feelings decide what the criticised player does next.
void team_mate_of_criticised(const REACTION& x, STAFF* n) {
  STAFF* p = x.p;
  if (staff_dislikes_staff(n, p)) {
    nudge(n, 5);
    return;
  }
  const bool favours = staff_favours_staff(n, p);
  switch (band_of(x.j, x.e, 1.5)) {
    case BAND::ABOVE:
      if (favours) {
        if (r(n->loyalty) != 0) protests(x);
        if (r(n->temperament) == 0 && r(n->professionalism) == 0) turns_against(x);
      } else if (p->player->current_reputation + 50 * p->player->influence > 5250 &&
                 p->player->current_reputation + 50 * p->player->influence > n->player->current_reputation &&
                 r(n->temperament) == 0 && r(n->ambition) != 0) {
        protests(x);
      }
      break;
    case BAND::WITHIN:
      if (!favours) break;
      if (utils_random_margin(n->loyalty, 10) > 0) protests(x);
      if (r(n->temperament) == 0 && r(n->professionalism + 5) == 0 && r(p->loyalty + 10) != 0) turns_against(x);
      break;
    case BAND::BELOW:
      if (!favours) break;
      if (utils_random_margin(n->loyalty, 20) > 0) protests(x);
      if (r(n->temperament) == 0 && r(n->professionalism) == 0 && r(p->loyalty) == 0) turns_against(x);
      break;
  }
}

// The player defended in public: his thanks.
void defended_player(const REACTION& x) {
  STAFF* p = x.p;
  PLAYER& pl = *p->player;
  if (x.code == TACTICAL_ROLE && (static_cast<uint32_t>(x.contract->grievances) & GRIEVANCE_ROLE)) {
    if (injured_count(x.c) > 3 && p->professionalism > 6) return;
    if (r(p->loyalty) < 5) x.contract->add_grievance(GRIEVANCE_NOT_DEFENDED);
    return;
  }
  nudge(p, 10);
  if (x.code == 6) {
    if (p->temperament > 1 && r(p->professionalism) == 0) --p->temperament;
    if (pl.aggression < 20 && r(p->professionalism) == 0) ++pl.aggression;
    if (pl.field_37 < 20 && r(p->professionalism) == 0) ++pl.field_37;
  }
  if (utils_random_margin(p->pressure, 8) > 0) x.contract->remove_grievance(GRIEVANCE_SPOKEN_ABOUT);
  if (r(pl.work_rate) == 0 && utils_random_margin(p->professionalism, 10) < 0) {
    if (pl.work_rate > 1 && r(pl.work_rate) != 0) --pl.work_rate;
    add_settling(p, r(15));
  } else if (utils_random_margin(p->professionalism, 25) > 0 && utils_random_margin(pl.work_rate, 40) > 0) {
    clear_settling(p);
    if (p->loyalty < r(30)) rise_to_20(p->loyalty, 1);
  }
  const BAND band = band_of(x.j, x.e, 0.5);
  const int g = band == BAND::BELOW ? 10 : band == BAND::WITHIN ? 40 : 60;
  if (settling_of(p) < 50) {
    if (band == BAND::BELOW && r(p->professionalism) == 0) {
      add_settling(p, r(30 - p->professionalism));
    } else if (band == BAND::WITHIN && r(p->professionalism + 5) == 0) {
      add_settling(p, r(20));
    } else if (band == BAND::ABOVE && r(p->professionalism + 10) == 0) {
      add_settling(p, r(20));
    }
  }
  const int report = band == BAND::BELOW ? 10 : band == BAND::WITHIN ? 20 : 40;
  if (utils_random_margin(p->loyalty, report) > 0) {
    x.press.assistant_report_story(p, x.c, x.code, 0);
    if (band != BAND::BELOW && x.code == 10) x.contract->remove_grievance(GRIEVANCE_SUBSTITUTED);
  }
  if (utils_random_margin(p->ambition, g) > 0 && utils_random_margin(p->loyalty, g) > 0) {
    staff_add_favoured_staff(p, x.m, true);
    x.contract->remove_grievance(GRIEVANCE_MANAGER | GRIEVANCE_MANAGER_DEEP);
  }
}

// A team-mate of the defended player: the squad's view of him decides.
void team_mate_of_defended(const REACTION& x, STAFF* n) {
  STAFF* p = x.p;
  const bool other_code = x.code != 30;
  const bool dislikes = staff_dislikes_staff(n, p);
  const bool favours = staff_favours_staff(n, p);
  switch (band_of(x.j, x.e, 1.5)) {
    case BAND::ABOVE:
      if (!other_code && r(n->temperament) == 0 && r(n->professionalism + 5) == 0 && r(p->loyalty + 10) != 0)
        turns_against(x);
      if (dislikes) {
        nudge(n, other_code ? -5 : -15);
      } else if (favours) {
        nudge(n, other_code ? 5 : -5);
      }
      break;
    case BAND::WITHIN:
      if (!other_code && r(n->temperament) == 0 && r(n->professionalism) == 0) turns_against(x);
      break;
    case BAND::BELOW:
      if (!other_code && r(n->temperament / 2) == 0 && r(n->professionalism / 2) == 0) turns_against(x);
      if (dislikes) {
        nudge(n, other_code ? -15 : -25);
      } else if (favours) {
        nudge(n, other_code ? 10 : -5);
      }
      break;
  }
}

}  // namespace

void MEDIA_MANAGER::player_reaction(CLUB* c, int code, int mask, double form, int answer, int change, STAFF* p) {
  if (!c) return;
  move_confidence(c, CONFIDENCE::SQUAD, change);
  STAFF_CONTRACT* contract = p ? contract_at(p, c) : nullptr;
  if (p && (!contract || !p->player)) return;
  REACTION x{*this, c, p, c->manager, contract, code, 0.0, 0.0, false, true, false};
  if (p) {
    x.j = performance_score(p, c, contract, code, answer, form);
    x.e = (p->pressure - 10) / 15.0 + contract->satisfaction / 150.0;
    if (staff_dislikes_staff(p, x.m)) x.e -= 1;
    if (staff_favours_staff(p, x.m)) x.e += 1;
    x.critical_story = has_story_kind2(p);
    if (x.critical_story) {
      x.e -= 1;
      if (utils_random_margin(p->temperament, 6) < 0) x.apology = false;
    }
    if (mask & JUDGED) board_judges(x, mask, answer);
  }
  if (!(mask & (CRITICAL | SUPPORTIVE))) {
    x.no_comment = true;
    if (p && x.j > x.e + 1) mask |= CRITICAL;
  }
  for (STAFF* n : c->squad) {
    if (!n || !n->player || n->id < 0 || n->id >= db_staff_count) continue;
    const STAFF_CONTRACT* own = contract_at(n, c);
    if (!own || utils_random_margin(own->playing_time + 150, 100) < 0) continue;
    squad_mood(n, mask, form, p ? &x : nullptr);
    if (!p) continue;
    if (mask & CRITICAL) {
      if (n == p) {
        criticised_player(x);
      } else {
        team_mate_of_criticised(x, n);
      }
    } else if (mask & SUPPORTIVE) {
      if (n == p) {
        defended_player(x);
      } else {
        team_mate_of_defended(x, n);
      }
    }
  }
}
