// The stories that follow a manager's answer to the press: his assistant's report of the player's
// reaction (3034), the player's apology (3035), his agent's talk of a move (3023) and the player
// dismissing the claims (3036).
#include <initializer_list>

#include "code/contracts/staff_contract.h"
#include "code/database/club_questions.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/media/media_manager.h"
#include "code/media/story_parts.h"
#include "code/people/people_services.h"
#include "framework/random_draw.h"

using namespace media;

namespace {

constexpr int32_t ASSISTANT_REPORT = 3034;
constexpr int32_t APOLOGY = 3035;
constexpr int32_t AGENT_TALKS = 3023;
constexpr int32_t DISMISSES = 3036;
constexpr int32_t REPORT_MARK = 270569;
constexpr int NEWS_CLUBS_DISMISSES = 538;
constexpr int32_t RIFT_GRIEVANCES = 0x2000 | 0x8;

int r(int n) { return utils_random(n); }

bool one_of(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code) return true;
  return false;
}

STAFF_CONTRACT* contract_with(const STAFF* p, const CLUB* c) {
  return people_services.club_contract ? people_services.club_contract(p, c) : nullptr;
}

bool injured(const STAFF* p) {
  int recovery = 0, length = 0;
  return game_services.current_injury && game_services.current_injury(p, &recovery, &length);
}

int report_variant(STAFF* p, int code) {
  if (one_of(code, {0, 6, 14, 17})) {
    uint8_t& work_rate = p->player->work_rate;
    if (work_rate < 10) return r(3) + 2;
    const int v = r(5);
    if (v <= 1 && work_rate < 20) ++work_rate;
    return v;
  }
  if (one_of(code, {2, 30})) return r(2);
  if (one_of(code, {4, 9, 33, 34, 37})) return r(3);
  if (one_of(code, {5, 7})) return r(4);
  return 0;
}

int squad_rating(const STAFF* p, const STAFF_CONTRACT* c) {
  return people_services.rate_squad_status ? people_services.rate_squad_status(p, c) : 0;
}

}  // namespace

void MEDIA_MANAGER::assistant_report_story(STAFF* p, CLUB* c, int code, int extra) {
  if (!p || !p->player || !c || !c->manager) return;
  STAFF_CONTRACT* contract = contract_with(p, c);
  if (!contract) return;
  if ((has_story_kind2(p) || (contract->grievances & RIFT_GRIEVANCES)) && one_of(code, {0, 2, 4, 7, 9, 14, 35}))
    code = p->temperament < r(10) ? 33 : 18;
  if (injured(p)) code = 12;
  const int variant = report_variant(p, code);
  ITEM_WRITER w(ASSISTANT_REPORT);
  w.person(p);
  w.put(c->id);
  w.put(code);
  w.put(static_cast<uint8_t>(extra));
  w.put(variant);
  w.person(c->manager);
  w.put(REPORT_MARK);
  if (c->assistant_manager) {
    w.person(c->assistant_manager);
  } else {
    w.put(-1);
  }
  post_to_club(w.item, c);
}

void MEDIA_MANAGER::player_apology_story(STAFF* p, CLUB* c, int code) {
  if (!p || !p->player || !c) return;
  ITEM_WRITER w(APOLOGY);
  w.person(p);
  w.put(c->id);
  w.put(code);
  w.put(0);
  w.put(one_of(code, {0, 2, 3, 4, 5, 13, 14, 17, 35}) ? r(4) : 0);
  post_to_club(w.item, c);
}

void MEDIA_MANAGER::agent_talks_story(STAFF* p, CLUB* c, int form, int code) {
  if (!p || !p->player || !c || !human_club(c)) return;
  const int e = p->player->current_reputation < 4251 ? 2 : 1;
  int d = 2;
  if (e == 2 && p->professionalism <= 9 && p->loyalty <= 5) {
    d = 1;
  } else if (e == 1 && p->ambition >= 16 && p->temperament <= 5) {
    d = 1;
  } else if (one_of(code, {1, 30, 32}) && p->loyalty > 15 && p->professionalism > 10 && days_at_club(p) > 210) {
    d = 3;
  }
  ITEM_WRITER w(AGENT_TALKS);
  w.person(p);
  w.put(c->id);
  w.put(e);
  w.put(d);
  w.put(static_cast<uint8_t>(form));
  w.put(static_cast<int16_t>(code));
  w.put(staff_transfer_listed(p, c) ? 1 : 0);
  post_to_club(w.item, c);
}

void MEDIA_MANAGER::player_dismisses_story(STAFF* p, CLUB* c, int code, int answer) {
  if (!p || !p->player || !c || !c->manager) return;
  STAFF_CONTRACT* contract = contract_with(p, c);
  if (!contract) return;
  const bool hot_headed = (contract->grievances & RIFT_GRIEVANCES) && p->professionalism <= 9 && p->temperament >= 11 &&
                          p->loyalty <= 14 && p->age > 23;
  const int reputation = p->player->current_reputation;
  const int rating = squad_rating(p, contract);
  int e = 0;
  if (reputation > 4250 && c->reputation < reputation && (rating == 1 || rating == 2) && p->age >= 23) {
    if (p->loyalty > 9 || p->ambition < 16 || p->temperament > 5) {
      const bool settled = days_at_club(p) < 1001 || p->loyalty < 16 || (contract->grievances & 0x181);
      e = settled ? 0 : (hot_headed && answer == 2 ? 4 : 2);
    } else {
      e = hot_headed && answer == 2 ? 3 : 1;
    }
  }
  ITEM_WRITER w(DISMISSES);
  w.person(p);
  w.put(c->id);
  w.put(e);
  w.put(answer);
  w.put(chairman_confidence(c) < 4000 ? 1 : 0);
  w.put(code);
  w.person(c->manager);
  post_to_news_clubs(w.item, p, NEWS_CLUBS_DISMISSES);
}
