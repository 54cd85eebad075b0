// Who comments on a club or a player (a former international, a rival manager) and how a squad
// reacts to a player in the news: team-mates turning against him, players fearing for their place.
#include <algorithm>
#include <climits>
#include <cstring>

#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/positions.h"
#include "code/database/preferences.h"
#include "code/media/media_manager.h"
#include "code/media/story_parts.h"
#include "code/people/people_services.h"
#include "framework/game_entry.h"
#include "framework/random_draw.h"
#include "framework/random_margin.h"

using namespace media;

namespace {

constexpr int PUNDIT_ROUNDS = 150;
constexpr int PUNDIT_TRIES = 99;
constexpr int RIVAL_TRIES = 50;
constexpr int PUNDIT_AGE = 37;
constexpr int PUNDIT_CAPS = 50;
// The pool is a week old at most: by then a person is at most a year older and has at most a cap
// a day more.
constexpr int POOL_DAYS = 7;
constexpr const char* LOWER_DIVISION = "A Lower Division";
constexpr int32_t GRIEVANCE_TEAM_MATES = 0x800;
constexpr int32_t FLAG_UNSETTLED = 1;
constexpr int32_t FLAG_FEARS_FOR_PLACE = 0x800;
// A young team-mate of little standing is passed over.
constexpr int PASSED_OVER = INT_MIN;

int r(int n) { return utils_random(n); }

bool could_be_pundit(const STAFF& p, const CLUB* club) {
  return p.age >= PUNDIT_AGE && p.caps >= PUNDIT_CAPS && p.non_player && !(p.player && p.club) && p.nation &&
         !(club && club->manager == &p);
}

// A manager ready to talk: his +92 lets him, and he is ambitious enough.
bool outspoken(const STAFF* m) { return m && r(m->field_92) == 0 && r(m->ambition) > 5; }

int32_t club_count_without_sides() { return db_club_count - db_nation_club_count; }

bool named(const CLUB* club, const char* name) { return club && std::strcmp(club->name, name) == 0; }

bool glasgow_pair(const CLUB* a, const CLUB* b) {
  return (named(a, "Glasgow Celtic") && named(b, "Glasgow Rangers")) ||
         (named(a, "Glasgow Rangers") && named(b, "Glasgow Celtic"));
}

int link_heat(const CLUB* c, const CLUB* l) {
  if (glasgow_pair(c, l)) return 100;
  if (comp_clubs_meeting_level(c, l) != 0) return 10;
  if (club_is_rival(c, l)) return 15;
  if (c->division && c->division == l->division && std::strcmp(c->division->name, LOWER_DIVISION) != 0) return 5;
  return 0;
}

// How strongly a team-mate or member of staff Q stands against P.
int teammate_score(int code, const STAFF* p, const STAFF* q, const CLUB* c) {
  int n = 10;
  if (q->non_player) {
    n = q->non_player->patience + 10;
  } else if (q->player) {
    const int reputation = q->player->current_reputation;
    if (p->age > 20 && q->age < 23 && reputation < 4250) return PASSED_OVER;
    const int g = q->temperament + (q->age >= 20 ? 10 : 5);
    const int pro = q->professionalism;
    const bool by_request = staff_listed_by_request(q, c);
    if (pro == 20) {
      n = g + 1;
    } else if (pro == 1) {
      n = by_request ? g - 15 - (reputation > 5750 ? 10 : 0) : g - 10;
    } else if (pro > 5) {
      n = g;
    } else {
      n = !by_request ? g - 5 - (reputation > 5750 ? 5 : 0) : g - 10;
    }
  }
  if (code == 32 && q->loyalty > 15 && q->temperament < 6) n -= 5;
  if (q->loyalty >= 16 && q->professionalism != 20) n -= 2;
  if (q->loyalty <= 4) n += 2;
  if (code == 30) {
    if (q->professionalism < 16) {
      if (q->professionalism <= 5) {
        n -= q->pressure > 5 ? 5 : 10;
      } else {
        n -= q->pressure > 14 ? 1 : 3;
      }
    } else if (q->pressure < 15) {
      n -= 1;
    }
  }
  if (staff_favours_staff(q, p)) {
    n += 25;
  } else if (staff_dislikes_staff(q, p)) {
    n = std::min(n + p->professionalism - 25, 15);
  }
  if (club_is_favoured_staff(c, p)) n += 5;
  if (club_is_disliked_staff(c, p)) n -= 5;
  return n;
}

}  // namespace

const std::vector<uint8_t>& MEDIA_MANAGER::pundit_pool() const {
  const bool stale = pundit_pool_table_ != db_staff || pundit_pool_.size() != static_cast<size_t>(db_staff_count) ||
                     current_date < pundit_pool_date_ || current_date.days_since(pundit_pool_date_) >= POOL_DAYS;
  if (stale) {
    pundit_pool_.assign(static_cast<size_t>(db_staff_count), 0);
    for (int32_t i = 0; i < db_staff_count; ++i)
      pundit_pool_[static_cast<size_t>(i)] =
          db_staff[i].age >= PUNDIT_AGE - 1 && db_staff[i].caps >= PUNDIT_CAPS - POOL_DAYS ? 1 : 0;
    pundit_pool_table_ = db_staff;
    pundit_pool_date_ = current_date;
  }
  return pundit_pool_;
}

STAFF* MEDIA_MANAGER::pick_pundit(const CLUB* club, const STAFF* player) const {
  if ((!club && !player) || db_staff_count <= 0) return nullptr;
  STAFF* best = nullptr;
  int64_t best_weight = 0;
  // Nothing the draws below do makes the pool stale: it is looked at once for all of them.
  const std::vector<uint8_t>& pool = pundit_pool();
  for (int round = 0; round < PUNDIT_ROUNDS; ++round) {
    STAFF* p = nullptr;
    for (int t = 0; t < PUNDIT_TRIES && !p; ++t) {
      // The staff table is larger than 65535 people: the wide draw, inline (the same numbers).
      const int32_t drawn = utils_random_any(db_staff_count);
      if (pool[static_cast<size_t>(drawn)] && could_be_pundit(db_staff[drawn], club)) p = &db_staff[drawn];
    }
    if (!p) continue;
    int64_t w = utils_random_any(p->caps * p->nation->reputation_level);
    if (!player) {
      if (!club || p->nation != club->nation) continue;
      w *= 2;
    } else if (p->nation == player->nation) {
      w *= 2;
    } else if (p->nation->reputation_level < 6500 + r(100) || p->non_player->current_reputation < 6000 ||
               staff_dislikes_staff(p, player)) {
      continue;
    }
    if (!best || w > best_weight) {
      best = p;
      best_weight = w;
    }
  }
  return best;
}

int32_t MEDIA_MANAGER::pick_rival_manager(const CLUB* club) const {
  if (!club || !club->manager || !club->manager->non_player) return -1;
  if (!club->division && !club_is_national_side(club)) return -1;
  for (const CLUB* rival : club->rival_clubs) {
    if (!rival || !rival->manager) continue;
    const STAFF* m = rival->manager;
    if (outspoken(m) && rival->division == club->division && rival->reputation - club->reputation > 750 &&
        r(3) != 0)
      return m->id;
  }
  const int32_t clubs = club_count_without_sides();
  for (int t = 0; t < RIVAL_TRIES && clubs > 0; ++t) {
    const CLUB& k = db_clubs[r(clubs)];
    if (comp_clubs_meeting_level(club, &k) != 0 && k.manager && outspoken(k.manager)) return k.manager->id;
  }
  return -1;
}

void MEDIA_MANAGER::teammates_reaction(int code, STAFF* p, CLUB* c, CLUB* const* clubs, int count) {
  if (!p || !c) return;
  int h = club_is_favoured_staff(c, p) ? 5 : club_is_disliked_staff(c, p) ? 15 : 10;
  for (int i = 0; clubs && i < count; ++i)
    if (clubs[i]) h += link_heat(c, clubs[i]);
  if (utils_random_margin(h, 10) > 0) club_add_disliked_staff(c, p, true);
  STAFF_CONTRACT* own = people_services.club_contract ? people_services.club_contract(p, c) : nullptr;
  if (staff_transfer_listed(p, c)) {
    h -= 25;
  } else if (own) {
    if (own->get_renewal_state() != 0) h -= 10;
    h += own->playing_time / 10;
  } else {
    h -= 15;
  }
  h = std::max(h, 5);

  STAFF* people[50 + 9] = {};
  int n = 0;
  for (STAFF* q : c->squad) people[n++] = q;
  people[n++] = c->chairman;
  if (!human_club(c) && c->manager && !job_is_playing(c->manager->club_job)) people[n++] = c->manager;
  people[n++] = c->assistant_manager;
  for (STAFF* q : c->coaches) people[n++] = q;
  for (int i = 0; i < n; ++i) {
    STAFF* q = people[i];
    if (!q || q == p || !q->preferences) continue;
    const int score = teammate_score(code, p, q, c);
    if (score == PASSED_OVER) continue;
    const int l = std::max(score, 5);
    if (utils_random_margin(l, h) < 0) staff_add_disliked_staff(q, p, true);
    STAFF_CONTRACT* contract = people_services.club_contract ? people_services.club_contract(q, c) : nullptr;
    if (!contract || !(utils_random_margin(l, 10) < 0)) continue;
    if (code == 30 || code == 32) {
      contract->add_grievance(GRIEVANCE_TEAM_MATES);
    } else if (r(l) != 0) {
      contract->set_flags(FLAG_UNSETTLED);
    } else {
      contract->add_grievance(GRIEVANCE_TEAM_MATES);
    }
  }
}

void MEDIA_MANAGER::squad_rumour_reaction(STAFF* p, CLUB* x, CLUB*, int) {
  if (!p || !p->player || !x) return;
  const POSITION_FLAGS position = player_position_code(p);
  const int a = club_count_position(x, position);
  if (a < 3 || !x->division || !comp_table_of(x->division) || p->player->current_reputation <= 4750) return;
  bool told = false;
  for (STAFF* q : x->squad) {
    if (!q || !q->player || q == p) continue;
    STAFF_CONTRACT* contract = people_services.club_contract ? people_services.club_contract(q, x) : nullptr;
    if (!contract || contract->playing_time <= 0) continue;
    if ((game_services.injury_state && game_services.injury_state(p) == 2) || (contract->grievances & 0x101) ||
        staff_transfer_listed_by_club(q, x) || q->age <= 20)
      continue;
    const int status = contract->squad_status();
    if (status < 1 || status > 3) continue;
    if (q->pressure < a + 5 && q->professionalism < a + 10 && utils_random_margin(q->pressure, a) < 0 &&
        player_position_code(q) == position && q->player->current_reputation > 3750) {
      if (!told) player_complaint_story(q, x, 37, nullptr, p);
      told = true;
      if (!(contract->flags & FLAG_FEARS_FOR_PLACE)) contract->set_flags(FLAG_FEARS_FOR_PLACE);
    }
  }
}
