// The press praises a player (3037): the praise chosen from his age, standing and career, the
// pundit who comments, and what the praise does for his reputation.
#include <algorithm>
#include <cstring>
#include <vector>

#include "code/comp/fixture.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/player_profile.h"
#include "code/database/preferences.h"
#include "code/database/staff_runtime.h"
#include "code/media/answers.h"
#include "code/media/media_manager.h"
#include "code/media/story_parts.h"
#include "code/national/host_country.h"
#include "code/national/national_teams.h"
#include "code/news/news.h"
#include "code/people/people_services.h"
#include "code/tactics/formation.h"
#include "code/transfers/manager.h"
#include "framework/random_draw.h"
#include "framework/random_margin.h"

using namespace media;

namespace {

constexpr int32_t PRAISED = 3037;
constexpr int NEWS_CLUBS_PRAISED = 602;
constexpr int NATURAL = 20;
constexpr const char* LOWER_DIVISION = "A Lower Division";

int r(int n) { return utils_random(n); }

struct PRAISE {
  int code;
  int variant;
};

bool has_offers(const STAFF* p) {
  return current_transfer_manager && current_transfer_manager->get_person_offers(p->id, nullptr, false) > 0;
}

int runtime_level(const STAFF* p) {
  return db_staff_runtime && p->id >= 0 && p->id < db_staff_runtime_count ? db_staff_runtime[p->id].level_flags & 0xF : 0;
}

// A player past 21 (or capped): his experience, his standing at home or his class.
PRAISE established_praise(const STAFF* p, const CLUB* c, int v) {
  const PLAYER& pl = *p->player;
  if (p->age > 30 && pl.influence > 15 && days_at_club(p) > 400 && pl.current_reputation > 7250 &&
      p->professionalism > 15 && r(3) == 0)
    return {47, v};
  const double x = p->nation->reputation_level;
  if (pl.home_reputation > 0.8 * x && pl.world_reputation > 0.4 * x && p->age <= 27 && c->reputation > 0.65 * x &&
      p->caps == 0 && !p->national_side && r(4) != 0)
    return {44, r(3)};
  if (!(p->age > 23 || pl.current_reputation > 5999)) return {45, r(3)};
  if (p->age < 27 - r(4) && pl.current_reputation > 8000 && pl.world_reputation < 7000 &&
      pl.current_ability > 155 + r(20) && p->caps < 10 + r(5) && c->reputation > 6500 + r(2000))
    return {48, v};
  if (p->age < 33 && pl.current_reputation > 9000 && pl.world_reputation > 8500 && pl.current_ability > 175 + r(20) &&
      c->reputation > 7500 + r(2000))
    return {49, v};
  return {43, r(8)};
}

// A young uncapped player: a prospect, or one the national side may call.
PRAISE young_praise(const STAFF* p, const CLUB* c, const STAFF_CONTRACT* contract) {
  const PLAYER& pl = *p->player;
  bool g = true;
  if (pl.current_reputation > 1.3 * c->reputation && utils_random_margin(p->ambition, 20) > 0) g = has_offers(p);
  if (!g) return {46, r(6)};
  if (contract && (contract->flags & 1) && !has_offers(p) && runtime_level(p) >= r(p->ambition / 2)) return {46, r(6)};
  const int level = national_team_player_level(p);
  if ((level == 1 || level == 2) && pl.home_reputation > 4250 &&
      pl.home_reputation > 30 * (p->nation->reputation_level & 0xFF))
    return {41, r(4)};
  return {42, r(4)};
}

PRAISE choose_praise(const STAFF* p, const CLUB* c, int code, const STAFF_CONTRACT* contract) {
  const int v = r(2);
  if (code == 51 || code == 52) return {code, v};
  if (r(3) != 0 && days_at_club(p) < 30 + r(150)) return {50, r(3)};
  if (p->age > 21 || p->caps > 0) return established_praise(p, c, v);
  return young_praise(p, c, contract);
}

const CLUB_COMP* national_competition(const STAFF* p) {
  return current_national_teams && p->nation ? current_national_teams->get_current_competition(p->nation) : nullptr;
}

const CLUB_COMP* praise_competition(const STAFF* p, const CLUB* c, int code, const FIXTURE* fixture) {
  if (code == 52 && fixture && fixture->comp) return fixture->comp;
  if (code == 51 || code == 52) return national_competition(p);
  return c->division;
}

// The pundit's job: his club job and club, else his national job and side, else -1 and -1.
void pundit_job(ITEM_WRITER& w, const STAFF* pundit) {
  if (pundit && pundit->club) {
    w.put(pundit->club_job);
    w.put(pundit->club->id);
  } else if (pundit && pundit->national_side) {
    w.put(pundit->national_job);
    w.put(pundit->national_side->id);
  } else {
    w.put(-1);
    w.put(-1);
  }
}

// Takes the packed field's value and gives back the raised one (a reference to it may be misaligned).
int16_t raised(int reputation, int by) { return static_cast<int16_t>(std::min(reputation + by, 10000)); }

}  // namespace

void MEDIA_MANAGER::player_praise_story(STAFF* p, CLUB* c, int code, const FIXTURE* fixture) {
  if (!p || !p->player || p->player->current_reputation < STORY_REPUTATION || !p->nation) return;
  if (!c || !c->manager || !c->nation) return;
  const bool side = club_is_national_side(c);
  STAFF_CONTRACT* contract = people_services.club_contract ? people_services.club_contract(p, c) : nullptr;
  if (!side && (!c->division || std::strcmp(c->division->name, LOWER_DIVISION) == 0 || !contract)) return;
  const PRAISE praise = choose_praise(p, c, code, contract);
  code = praise.code;
  if (story_exists(p, c, PRAISED, code, nullptr)) return;
  const CLUB_COMP* competition = praise_competition(p, c, code, fixture);
  if ((code == 51 || code == 52) && !competition) return;

  const int response = response_for(c, p, code);
  ITEM_WRITER w(PRAISED);
  w.person(p);
  w.put(c->id);
  w.put(code);
  w.put(chairman_confidence(c) < 4000 ? 1 : 0);
  w.put(p->nation->id);
  w.put(praise.variant);
  w.person(c->manager);
  w.put(response);
  w.put(static_cast<int32_t>(player_profile_flags(p, c)));
  w.put(formation_player_positions(p->player));
  w.put(competition ? competition->id : -1);
  w.put(fixture ? 1 : 0);
  if (fixture) w.result(fixture, c, false);
  const bool agreed = game_services.has_agreed_future_transfer && game_services.has_agreed_future_transfer(p);
  if (agreed) {
    // The agreed deal's details are not asked of the market: the buyer stays unnamed.
    for (int32_t value : {-1, 1, -1, -1}) w.put(value);
  } else {
    for (int32_t value : {id_of(p->club), 0, -1, -1}) w.put(value);
  }
  w.put(agreed ? 0 : runtime_level(p));
  STAFF* pundit = pick_pundit(c, p);
  w.person(pundit);
  int32_t host = -1, co_host = -1;
  HOST_COUNTRY::get_hosts(competition, &host, &co_host);
  w.put(host);
  w.put(co_host);
  w.put(shoot_out_cell(fixture, c));
  pundit_job(w, pundit);
  outlet_pair(w, c, p->player->current_reputation);
  w.put(p->age);
  w.put(p->player->goalkeeper == NATURAL ? 1 : 0);

  if (code == 51) {
    if (c->reputation + p->player->world_reputation >= 13751) {
      post_to_all(w.item);
    } else if (news_store && p->nation->continent) {
      news_store->post_to_continent(&w.item, p->nation->continent);
    }
  } else if (code == 52) {
    post_to_all(w.item);
  } else {
    post_to_news_clubs(w.item, p, NEWS_CLUBS_PRAISED);
  }
  add_story(p, c, PRAISED, code, response);
  p->player->current_reputation = raised(p->player->current_reputation, 200);
  p->player->home_reputation = raised(p->player->home_reputation, 200);
  p->player->world_reputation = raised(p->player->world_reputation, 100);
  if (people_services.count_interested_clubs) people_services.count_interested_clubs(p, 1);
  if (db_club_count > 0) {
    CLUB& drawn = db_clubs[r(db_club_count)];
    if (drawn.nation == c->nation && drawn.chairman) staff_add_favoured_staff(drawn.chairman, p, true);
  }
  if (!human_club(c)) media_answers.story_consequences(p, c, code, response);
}
