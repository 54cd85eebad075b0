// A computer manager's answer to the press: how well the player judged himself against his form,
// and the line the manager takes by the story's code, his character and his feelings for the player.
#include <algorithm>
#include <cmath>

#include "code/careers/player_stats.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_questions.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/preferences.h"
#include "code/media/answer_parts.h"
#include "code/media/media_manager.h"
#include "code/media/story_parts.h"
#include "framework/random_draw.h"
#include "framework/random_margin.h"

using namespace media;

namespace {

constexpr int NO_COMMENT = 3;
constexpr int SUPPORT = 1;
constexpr int CRITICISE = 2;
constexpr float STATS_FALLBACK = 6.5F;
constexpr int ALL_CLUBS_SCOPE = 6;

int r(int n) { return utils_random(n); }

// The player's reputation against the club's, each within its bounds.
double reputation_ratio(const STAFF* p, const CLUB* k) {
  const int own = std::max<int>(p->player->current_reputation, 2000);
  const int club = std::clamp<int>(k->reputation, 2000, 7500);
  return static_cast<double>(own) / club;
}

double status_step(int status, double key, double first, double rotation, double other) {
  switch (status) {
    case 1: return key;
    case 2: return first;
    case 3: return rotation;
    default: return other;
  }
}

double by_code(double s, int code, const STAFF* p, const CLUB* k, int status, int answer, double rating,
               double average, int form, double club_form, float games, float goals) {
  const PLAYER& pl = *p->player;
  switch (code) {
    case 0: return s + status_step(status, -0.5, -0.35, -0.2, 0.25);
    case 1:
    case 2:
    case 9: return s + 0.1 * (200 - days_at_club(p));
    case 3: return s + (rating - average) + status_step(status, 2.0, 1.5, 1.0, 0.0);
    case 4: return s + (35 - p->age) / 3.0;
    case 6: return s + 0.2 * (10 - pl.field_37);
    case 7: return s + (p->age - 19) / 3.0;
    case 12: return s + (pl.influence - 10) / 3.0;
    case 13: return s + (0.2 * form - average);
    case 17:
      if (s > 0) s /= reputation_ratio(p, k);
      return s + status_step(status, -0.5, -0.35, -0.2, 0.0);
    case 30: return s - 0.1 * club_form;
    case 35:
      if (status == 0) return s - 1.0;
      if (status == 7) return s + (answer == NO_COMMENT ? 0.0 : -3.0);
      return s + status_step(status, 2.0, 1.5, 1.0, 0.0);
    case 82: return 0.75 * s + goals / (games > 1 ? games : 1.0F) - 0.4;
    default: return s;
  }
}

// Draws that decide the common codes: the first the manager's blunt side against the player,
// the second his support.
bool blunt(const JUDGEMENT& j, const STAFF* m, int g) {
  return utils_random_margin(j.man_management, 10) < 0 && utils_random_margin(m->temperament, 10) < 0 && utils_random_margin(j.patience, 10) < 0 &&
         utils_random_margin(m->loyalty, 10) < 0 && utils_random_margin(g, -5) < 0;
}

int common_answer(const JUDGEMENT& j, const STAFF* m, int g) {
  if (blunt(j, m, g)) return CRITICISE;
  if (utils_random_margin(j.man_management + j.patience + m->loyalty, 36) > 0 && utils_random_margin(g, -5) > 0) return SUPPORT;
  return NO_COMMENT;
}

int wants_games_answer(const JUDGEMENT& j, const STAFF* p, const STAFF_CONTRACT& contract) {
  const int status = contract.squad_status();
  if (status == 1 || status == 2 || (status == 3 && contract.run_in_team > 1)) return SUPPORT;
  if ((p->player->current_reputation < 5250 && j.discipline > 15) || (status == 7 && j.discipline > 10))
    return CRITICISE;
  return r(j.man_management) != 0 ? SUPPORT : NO_COMMENT;
}

int dirty_player_answer(const JUDGEMENT& j, const STAFF* m, const STAFF* p) {
  const int pro = m->professionalism;
  if (staff_dislikes_staff(m, p)) {
    if (pro < 15 && r(pro) == 0 && utils_random_margin(j.man_management, 20) < 0) return CRITICISE;
    if (pro <= 14 || r(pro) <= 10) return NO_COMMENT;
    return utils_random_margin(j.man_management, 20) > 0 ? SUPPORT : NO_COMMENT;
  }
  if (staff_favours_staff(m, p)) {
    if (utils_random_margin(pro, 10) >= 0) return NO_COMMENT;
    return utils_random_margin(j.man_management, 15) > 0 ? SUPPORT : NO_COMMENT;
  }
  if (m->temperament < 6 && m->temperament < r(20)) return SUPPORT;
  if (utils_random_margin(j.man_management, 20) > 0) return SUPPORT;
  if (m->field_92 > 15 && m->field_92 > r(10)) return CRITICISE;
  return NO_COMMENT;
}

int rumour_answer(const STAFF_CONTRACT& contract) {
  if (contract.listing & LISTED_BY_CLUB) return CRITICISE;
  if (contract.playing_time > r(100) && !contract.is_unhappy() && contract.leaving == 0 && r(3) != 0) return SUPPORT;
  return NO_COMMENT;
}

int place_answer(const JUDGEMENT& j, STAFF* m, STAFF* p, const CLUB* club, const STAFF_CONTRACT& contract, int g) {
  if (utils_random_margin(j.discipline_raw, 50) > 0 && r(j.patience) == 0 && utils_random_margin(g, -5) < 0) {
    staff_add_disliked_staff(m, p, true);
    return CRITICISE;
  }
  const int status = contract.squad_status();
  if (((status >= 1 && status <= 6) || (status >= 9 && status <= 15)) && !staff_transfer_listed(p, club) &&
      utils_random_margin(m->loyalty, 6) > 0 && utils_random_margin(j.man_management, 6) > 0 && utils_random_margin(g, -5) > 0)
    return SUPPORT;
  if ((status == 4 || status == 7) && utils_random_margin(m->loyalty, 5) < 0 && utils_random_margin(m->professionalism, 5) < 0)
    return utils_random_margin(g, -5) < 0 ? CRITICISE : NO_COMMENT;
  return NO_COMMENT;
}

int attitude_answer(const JUDGEMENT& j, const STAFF* m, const STAFF* p, int g) {
  if (r(m->loyalty) != 0 && r(j.man_management) != 0 && r(p->professionalism) != 0 && utils_random_margin(g, -5) > 0) return SUPPORT;
  if (r(j.man_management) != 0 || utils_random_margin(p->pressure, 10) >= 0) return NO_COMMENT;
  return utils_random_margin(g, -5) < 0 ? CRITICISE : NO_COMMENT;
}

int discipline_answer(const JUDGEMENT& j, const STAFF* m, const STAFF* p, int g) {
  const int temper = p->player->field_37;
  if (r(m->loyalty) != 0 && utils_random_margin(j.closing_down, 10) > 0 && utils_random_margin(p->professionalism, 5) > 0 && utils_random_margin(temper, 30) < 0 &&
      utils_random_margin(g, -5) > 0)
    return SUPPORT;
  if (r(j.man_management) != 0 || r(j.closing_down) != 0 || utils_random_margin(temper, 50) <= 0) return NO_COMMENT;
  return utils_random_margin(g, -5) < 0 ? CRITICISE : NO_COMMENT;
}

int insecurity_answer(const JUDGEMENT& j, STAFF* m, STAFF* p) {
  if (r(2 * j.patience) == 0) staff_add_disliked_staff(m, p, true);
  if (j.man_management < 10 && utils_random_margin(m->temperament, 10) < 0 && utils_random_margin(j.patience, 10) < 0 && r(j.man_management) == 0)
    return CRITICISE;
  return utils_random_margin(j.man_management + j.patience + m->loyalty, 36) > 0 ? SUPPORT : NO_COMMENT;
}

int loyalty_answer(const JUDGEMENT& j, const STAFF* m) {
  if (r(j.man_management) == 0 && utils_random_margin(m->temperament, 10) < 0 && utils_random_margin(j.patience, 5) < 0 && r(j.man_management) == 0)
    return CRITICISE;
  return utils_random_margin(j.man_management + j.patience + m->loyalty, 30) > 0 ? SUPPORT : NO_COMMENT;
}

int outspoken_answer(const JUDGEMENT& j, const STAFF* m, const STAFF* p, const CLUB* club) {
  if (utils_random_margin(m->temperament, 20) < 0 && utils_random_margin(j.patience, 15) < 0) return CRITICISE;
  if (utils_random_margin(m->loyalty + j.patience, 150) > 0) {
    if (club->reputation + 500 >= p->player->current_reputation) return CRITICISE;
    return utils_random_margin(j.discipline_raw, 5) < 0 ? SUPPORT : NO_COMMENT;
  }
  if (utils_random_margin(j.discipline_raw, 5) < 0) return SUPPORT;
  return utils_random_margin(20, j.discipline_raw) >= 0 ? NO_COMMENT : CRITICISE;
}

int praise_answer(const JUDGEMENT& j, const STAFF* m, const STAFF* p, int g) {
  if (utils_random_margin(p->professionalism, 20) > 0) {
    if (utils_random_margin(j.man_management, 20 - g) > 0) return SUPPORT;
    return r(j.man_management) != 0 || g >= 10 ? NO_COMMENT : CRITICISE;
  }
  if (utils_random_margin(j.man_management, 10) > 0 && g < 10) return r(p->player->morale) == 0 ? SUPPORT : CRITICISE;
  return utils_random_margin(m->loyalty, 20 - g) > 0 ? SUPPORT : NO_COMMENT;
}

int supporters_answer(const JUDGEMENT& j, const STAFF* m) {
  if (utils_random_margin(j.motivating, 23) > 0 && utils_random_margin(j.patience, 10) < 0) return CRITICISE;
  if (r(m->pressure) != 0 && utils_random_margin(m->loyalty, 40) <= 0 && utils_random_margin(50, j.patience) >= 0) return NO_COMMENT;
  return SUPPORT;
}

int prospects_answer(const JUDGEMENT& j, const STAFF* m, int code) {
  int t = code == 93 ? 5 : code == 97 ? 10 : code == 98 ? -7 : 0;
  if (r(m->pressure) == 0) {
    t += r(10);
    t -= r(10);
  }
  if (utils_random_margin(j.discipline_raw, 15 - t) > 0) return CRITICISE;
  return utils_random_margin(m->ambition, t + 15) > 0 ? SUPPORT : NO_COMMENT;
}

// The codes about the club alone: the supporters and the club's prospects.
int club_answer(const JUDGEMENT& j, const STAFF* m, int code) {
  if (code == 60 || code == 61) return supporters_answer(j, m);
  if ((code >= 63 && code <= 68) || (code >= 90 && code <= 92) || (code >= 95 && code <= 99))
    return prospects_answer(j, m, code);
  return NO_COMMENT;
}

}  // namespace

double MEDIA_MANAGER::performance_score(const STAFF* p, const CLUB* k, const STAFF_CONTRACT* contract, int code,
                                        int answer, double club_form) const {
  if (!p || !p->player || !k) return 0.0;
  if (!contract) contract = contract_at(p, k);
  if (!contract) return 0.0;
  const double average = staff_mean_rating();
  const PLAYER* pl = p->player;
  const float games = player_stats_data ? player_stats_data->get_stat_value(pl, ALL_CLUBS_SCOPE, 1, STATS_FALLBACK)
                                        : STATS_FALLBACK;
  const float goals = player_stats_data ? player_stats_data->get_stat_value(pl, ALL_CLUBS_SCOPE, 2, STATS_FALLBACK)
                                        : STATS_FALLBACK;
  const double rating = player_stats_data
                            ? player_stats_data->get_stat_value(pl, ALL_CLUBS_SCOPE, 17, STATS_FALLBACK)
                            : STATS_FALLBACK;
  const int form = player_stats_data ? player_stats_data->get_form(pl) : 0;
  double s = (rating - average) + (0.2 * form - average) - club_form / 60.0;
  if (games < 12) s = s * games / 12.0;
  if (s < 0) s *= reputation_ratio(p, k);
  return by_code(s, code, p, k, contract->squad_status(), answer, rating, average, form, club_form, games, goals);
}

int MEDIA_MANAGER::manager_response(STAFF* m, STAFF* p, int code) const {
  if (!m || !m->non_player || (p && !p->player) || m == p) return NO_COMMENT;
  CLUB* club = m->club ? m->club : m->national_side;
  if (!club) return NO_COMMENT;
  STAFF_CONTRACT* contract = p ? contract_at(p, club) : nullptr;
  if (!contract && p && m->national_side && club != m->national_side) {
    club = m->national_side;
    contract = contract_at(p, club);
  }
  if (p && !contract) return NO_COMMENT;
  const JUDGEMENT j = judgement_of(m->non_player);
  const int g = p ? static_cast<int>(std::trunc(5.0 * performance_score(p, club, contract, code, 3, 0.0))) : 0;

  if (!p) return club_answer(j, m, code);
  if (code == 131) return wants_games_answer(j, p, *contract);
  if (code == 130) return dirty_player_answer(j, m, p);
  if (code == 31) return rumour_answer(*contract);
  if (staff_dislikes_staff(m, p) && g < 5) {
    if (r(m->professionalism) != 0) return NO_COMMENT;
    return utils_random_margin(j.man_management, 20) < 0 ? CRITICISE : NO_COMMENT;
  }
  if (staff_favours_staff(m, p) && g > -5) {
    if (utils_random_margin(m->professionalism, 10) >= 0) return NO_COMMENT;
    return utils_random_margin(j.man_management, 20) < 0 ? SUPPORT : NO_COMMENT;
  }
  switch (code) {
    case 0:
    case 2:
    case 9:
    case 12:
    case 13:
    case 14:
    case 17:
    case 33:
    case 34:
    case 35:
    case 82: return common_answer(j, m, g);
    case 1: return loyalty_answer(j, m);
    case 3:
    case 4: return place_answer(j, m, p, club, *contract, g);
    case 5: return attitude_answer(j, m, p, g);
    case 6: return discipline_answer(j, m, p, g);
    case 8:
    case 37: return insecurity_answer(j, m, p);
    case 30:
    case 32: return outspoken_answer(j, m, p, club);
    default: break;
  }
  if (code >= 40 && code <= 59) return praise_answer(j, m, p, g);
  return club_answer(j, m, code);
}
