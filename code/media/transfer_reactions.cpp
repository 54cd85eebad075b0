// How the squads of both clubs take a completed transfer: players of the newcomer's position fear
// for their place, a star's sale unsettles his old team-mates, and the press tells of the signing
// and the unrest.
#include <algorithm>
#include <cstring>

#include "code/comp/comp_table.h"
#include "code/contracts/staff_contract.h"
#include "code/database/admired_player.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/positions.h"
#include "code/jobs/job_market.h"
#include "code/jobs/records.h"
#include "code/media/media_manager.h"
#include "code/media/story_parts.h"
#include "code/people/people_services.h"
#include "framework/game_entry.h"
#include "framework/random_draw.h"
#include "framework/random_margin.h"

using namespace media;

namespace {

constexpr int32_t FLAG_WANTS_GAMES = 128;
constexpr int32_t FLAG_RESTLESS = 512;
constexpr int32_t FLAG_LEADER = 0x400;
constexpr int32_t FLAG_SALE_WORRY = 0x200;
constexpr int32_t FLAG_FEARS_FOR_PLACE = 0x800;
constexpr uint32_t GRIEVANCE_RIVAL_SIGNED = 0x80000000U;
constexpr uint32_t GRIEVANCE_YOUNGSTER_SOLD = 0x40000000U;
constexpr uint32_t GRIEVANCE_STAR_SOLD = 0x20000000U;
constexpr uint32_t GRIEVANCE_NOT_DEFENDED = 0x8000000U;
constexpr int32_t QUESTIONED = 3024;
constexpr int INSECURE_CODE = 37;

int r(int n) { return utils_random(n); }

STAFF_CONTRACT* contract_at(const STAFF* p, const CLUB* c) {
  return people_services.club_contract ? people_services.club_contract(p, c) : nullptr;
}

bool has(const STAFF_CONTRACT* c, int32_t flag) { return (c->flags & flag) != 0; }

int buying_limit(int reputation) {
  if (reputation < 2500) return 20;
  if (reputation <= 5249) return 25;
  if (reputation < 7250) return 30;
  return 32;
}

struct SELLING_LIMITS {
  int leader;
  int worry;
};

SELLING_LIMITS selling_limits(const CLUB* s) {
  static const char* const SMALL_LEAGUES[] = {"Greece", "Sweden", "Wales", "Finland", "Republic Of Ireland",
                                              "Northern Ireland", "Australia"};
  for (const char* name : SMALL_LEAGUES)
    if (std::strcmp(s->nation->name, name) == 0) return {25, 45};
  if (s->reputation <= 5249) return {25, 45};
  if (s->reputation > 7249) return {35, 46};
  return {30, 45};
}

// The team-mate who speaks for the squad: the best of weighted draws.
STAFF* pick_team_mate(const CLUB* club, const STAFF* p) {
  STAFF* best = nullptr;
  int best_draw = 0;
  for (STAFF* q : club->squad) {
    if (!q || q == p || !q->player || q->player->current_reputation <= 4250) continue;
    int weight = q->player->current_reputation + 20 * (q->professionalism + q->loyalty);
    if (q->age <= 18) {
      weight -= 1500;
    } else if (q->age <= 22) {
      weight -= 750;
    } else if (q->age <= 27) {
      weight -= 250;
    } else if (q->age <= 33) {
      weight += 250;
    }
    const int draw = r(weight);
    if (!best || draw > best_draw) {
      best = q;
      best_draw = draw;
    }
  }
  return best;
}

// A player who told the press he feared new signings meets the newcomer, and takes it as his
// manager answered. The store is searched for his own story.
bool insecure_player_reacts(const MEDIA_MANAGER& store, STAFF* q, const CLUB* b, STAFF_CONTRACT* c, const STAFF* p) {
  const auto& stories = store.stories();
  const auto found = std::find_if(stories.begin(), stories.end(), [&](const STORY_RECORD& s) {
    return s.person == q->id && s.club == b->id && s.news_type == QUESTIONED && s.code == INSECURE_CODE;
  });
  if (found == stories.end()) return false;
  const int response = found->response;
  if (response == 1) {
    c->add_grievance(GRIEVANCE_NOT_DEFENDED);
    c->add_grievance(GRIEVANCE_RIVAL_SIGNED, p);
  } else if (response == 2) {
    if (has(c, FLAG_FEARS_FOR_PLACE)) {
      c->set_flags(FLAG_RESTLESS);
      c->add_grievance(GRIEVANCE_RIVAL_SIGNED, p);
      c->set_flags(FLAG_WANTS_GAMES);
    }
  } else {
    if (utils_random_margin(q->professionalism, 10) < 0) c->set_flags(FLAG_WANTS_GAMES);
    if (r(q->pressure) == 0) c->add_grievance(GRIEVANCE_RIVAL_SIGNED, p);
  }
  c->clear_flags(FLAG_FEARS_FOR_PLACE);
  return true;
}

}  // namespace

void MEDIA_MANAGER::transfer_squad_reaction(STAFF* p, CLUB* b, CLUB* s, bool f) {
  if (!p || !p->player || p->age < 19 || p->player->current_reputation < 4250 || !b) return;
  const PLAYER& pl = *p->player;
  const POSITION_FLAGS position = player_position_code(p);
  const int d = club_count_squad(b, 0, false);
  const int e = buying_limit(b->reputation);
  const int fc = club_count_position(b, position);
  const bool big_name = pl.current_reputation > 4750 || b->reputation < pl.current_reputation - 1500;
  bool noted = false;
  for (STAFF* q : b->squad) {
    if (!q || !q->player || q == p || current_date.days_since(q->club_joined) <= q->pressure + 15) continue;
    STAFF_CONTRACT* c = contract_at(q, b);
    if (!c) continue;
    const bool same = player_position_code(q) == position;
    if (same && big_name && insecure_player_reacts(*this, q, b, c, p)) noted = true;
    if (has(c, FLAG_FEARS_FOR_PLACE) && same) {
      c->clear_flags(FLAG_FEARS_FOR_PLACE);
      c->add_grievance(GRIEVANCE_RIVAL_SIGNED, p);
      if (r(q->pressure) == 0) c->set_flags(FLAG_RESTLESS);
      if (r(q->professionalism) == 0) c->set_flags(FLAG_WANTS_GAMES);
      noted = true;
    }
    if (has(c, FLAG_LEADER) && d >= e) c->clear_flags(FLAG_LEADER);
    if (fc > 2 && !has(c, FLAG_LEADER) && q->player->current_reputation > 4250 && same && big_name &&
        q->pressure < 15 && q->professionalism < 15 && q->pressure < fc + 4 && q->ambition < fc + 8 &&
        utils_random_margin(q->pressure, 6) < 0) {
      const int rating = people_services.rate_squad_status ? people_services.rate_squad_status(q, c) : 0;
      if (rating == 1 || rating == 2) {
        c->add_grievance(GRIEVANCE_RIVAL_SIGNED, p);
      } else {
        c->set_flags(FLAG_RESTLESS);
      }
      noted = true;
    }
    if ((c->grievances & GRIEVANCE_STAR_SOLD) &&
        (pl.current_reputation > 5250 || b->reputation < pl.current_reputation - 1250)) {
      if (d > 40 || r(q->pressure) != 0) c->remove_grievance(GRIEVANCE_STAR_SOLD);
      noted = true;
    }
  }
  if (pl.world_reputation > 6250 && (b->reputation < pl.current_reputation + 750 || pl.current_reputation >= 8751)) {
    // The club's confidence in its manager (not the chairman's) grows with a big signing.
    if (MANAGER_CLUB_RECORD* record = current_manager_manager ? current_manager_manager->record(b) : nullptr)
      record->board_target = static_cast<int16_t>(std::clamp(record->board_target + 500, 1, 10000));
    signing_reaction_story(p, b, 1, f ? 1 : 0, nullptr);
  }
  if (noted && pl.world_reputation > 6250 && b->reputation < pl.current_reputation + 750 && p->professionalism > 10 &&
      p->loyalty > 6 && r(3) != 0) {
    if (STAFF* t = pick_team_mate(b, p)) signing_reaction_story(p, b, 2, f ? 1 : 0, t);
  }

  if (!s || !s->nation || !s->division || !comp_table_of(s->division)) return;
  const int g_count = club_count_squad(s, 0, false);
  const SELLING_LIMITS limits = selling_limits(s);
  const int h = club_count_position(s, position);
  const bool star = pl.current_reputation > 7750 || b->reputation - 750 < pl.current_reputation;
  bool sale = false;
  for (STAFF* g : s->squad) {
    if (!g || !g->player || g == p) continue;
    STAFF_CONTRACT* c = contract_at(g, s);
    if (!c) continue;
    const bool same = player_position_code(g) == position;
    const int t = (c->grievances != 0 ? 3 : 0) - (c->flags == 0 ? 1 : 0) + (c->satisfaction < -25 ? 1 : 0) + 1;
    if (f && !has(c, FLAG_SALE_WORRY) && !has(c, FLAG_FEARS_FOR_PLACE) && !(c->grievances & GRIEVANCE_RIVAL_SIGNED) &&
        (g_count < 40 || h < 6) && (!same || h <= 1) && star && 10 + r(6) < t + g->ambition && c->playing_time > 25 &&
        g->player->current_reputation > 4250 && r(g->professionalism) < t + 5 && r(g->pressure) == 0) {
      const bool youngster = p->age < 24 && pl.world_reputation < 4750;
      c->add_grievance(youngster ? GRIEVANCE_YOUNGSTER_SOLD : GRIEVANCE_STAR_SOLD, p);
      sale = true;
    } else if (p->age > 23 && f && staff_admires_player(g, s, p) && !same && r(g->professionalism) < t + 5) {
      if (star) {
        c->add_grievance(GRIEVANCE_STAR_SOLD, p);
        sale = true;
      } else {
        c->satisfaction = static_cast<int8_t>(clamp_percent(c->satisfaction - 25));
      }
    }
    if (g->age > 23 && !has(c, FLAG_LEADER) && g->ambition > 15 && 10 + r(10) < g->determination &&
        g->professionalism > 10 && pl.current_reputation > 4250 && g->player->current_reputation > 4250 &&
        g_count < limits.leader)
      c->set_flags(FLAG_LEADER);
    if (g_count < limits.worry || h <= 1) {
      if (same && has(c, FLAG_SALE_WORRY)) c->clear_flags(FLAG_SALE_WORRY);
      if ((g_count < limits.worry && utils_random_margin(p->pressure, 10) > 0 && same) || h <= 1) c->clear_flags(FLAG_FEARS_FOR_PLACE);
      if ((g_count < limits.worry && same) || h <= 1) c->remove_grievance(GRIEVANCE_RIVAL_SIGNED);
    }
    if (has(c, FLAG_LEADER)) {
      c->remove_grievance(GRIEVANCE_RIVAL_SIGNED);
      c->clear_flags(FLAG_FEARS_FOR_PLACE | FLAG_SALE_WORRY);
    }
  }
  if (sale && p->age < 35 && pl.current_ability > 100 && pl.world_reputation > 6250 &&
      s->reputation < pl.current_reputation + 750 && p->professionalism > 10 && p->loyalty > 6 && r(3) != 0) {
    if (STAFF* t = pick_team_mate(s, p)) sale_reaction_story(s, b, p, t);
  }
}
