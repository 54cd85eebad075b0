// The parts every press story is made of: the parameter writer, the outlet draws, the manager's
// answer and the posting.
#include "code/media/story_parts.h"

#include <algorithm>

#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/record_utils.h"
#include "code/media/answers.h"
#include "code/media/pundit_list.h"
#include "code/news/news.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_services.h"
#include "code/people/people_services.h"
#include "framework/game_entry.h"
#include "framework/random_draw.h"

namespace media {

namespace {
constexpr int NEWS_CLUBS = 30;
constexpr int LOCAL_REPUTATION = 6251;
}  // namespace

void ITEM_WRITER::put(int32_t value) {
  if (next < NEWS_PARAMETERS) item.parameters[next] = value;
  ++next;
}

void ITEM_WRITER::person(const STAFF* who) {
  if (who && next + 4 <= NEWS_PARAMETERS) {
    news_event::put_person(item, next, who);
    next += 4;
    return;
  }
  for (int i = 0; i < 4; ++i) put(-1);
}

void ITEM_WRITER::result(const FIXTURE* fixture, const CLUB* club, bool shoot_out) {
  RESULT_REF ref;
  if (fixture && club) record_fill_result(fixture, club, &ref);
  uint8_t cursor = static_cast<uint8_t>(next);
  record_pack_result(&ref, &item, &cursor);
  next = cursor;
  if (shoot_out) put(shoot_out_cell(fixture, club));
}

int shoot_out_cell(const FIXTURE* fixture, const CLUB* club) {
  if (!fixture || !club || fixture->home_penalties == 255) return 0;
  const bool home = fixture->home_id == club->id;
  const int own = home ? fixture->home_penalties : fixture->away_penalties;
  const int other = home ? fixture->away_penalties : fixture->home_penalties;
  return own > other ? 1 : 2;
}

int outlet_type_for_reputation(int reputation) {
  if (reputation < LOCAL_REPUTATION) return utils_random(4) == 3 ? 4 : 2;
  const int r = utils_random(100);
  if (r == 0) return 6;
  if (r <= 7) return 3;
  if (r <= 14) return 5;
  if (r <= 39) return 2;
  if (r <= 59) return 0;
  return 1;
}

int spotlight_outlet_type(const CLUB* club) {
  const bool national = club_is_national_side(club);
  if (utils_random(1500) + 4500 < club->reputation || national) {
    const int r = utils_random(100);
    if (r == 0) return 6;
    if (r <= 7) return 3;
    if (r <= 34) return 5;
    if (r <= 59) return 0;
    if (national) return 1;
    return utils_random(3) != 0 ? 1 : 2;
  }
  return utils_random(3) == 2 ? 4 : 2;
}

int32_t pick_outlet(const CLUB* club, int type) {
  if (!pundit_list || !club) return -1;
  return pundit_list->pick_outlet(club, type, club->nation ? club->nation->id : -1);
}

void outlet_pair(ITEM_WRITER& w, const CLUB* club, int reputation) {
  const int type = outlet_type_for_reputation(reputation);
  w.put(type);
  w.put(pick_outlet(club, type));
}

int injured_count(const CLUB* c) {
  if (!game_services.injury_state) return 0;
  int n = 0;
  for (const STAFF* q : c->squad)
    if (q && game_services.injury_state(q) == 2) ++n;
  return n;
}

bool human_club(const CLUB* club) { return club && human_controls_club(club, 1, 1); }

int response_for(const CLUB* club, STAFF* person, int code) {
  if (!club || human_club(club)) return 0;
  return media_answers.manager_response(club->manager, person, code);
}

void post_to_club(NEWS_ITEM& item, CLUB* club) {
  if (news_store && club) news_store->post_to_club(&item, club);
}

void post_to_nation(NEWS_ITEM& item, NATION* nation) {
  if (news_store && nation) news_store->post_to_nation(&item, nation);
}

void post_to_all(NEWS_ITEM& item) {
  if (news_store) news_store->post_to_all(&item);
}

void post_to_news_clubs(NEWS_ITEM& item, STAFF* person, int flags) {
  if (!news_services.news_clubs || !news_store) return;
  CLUB* clubs[NEWS_CLUBS] = {};
  const int count = std::min(news_services.news_clubs(person, flags, clubs, NEWS_CLUBS), NEWS_CLUBS);
  for (int i = 0; i < count; ++i) post_to_club(item, clubs[i]);
}

STAFF_CONTRACT* contract_of(const STAFF* person, const CLUB* club) {
  if (!person || !people_services.club_contract) return nullptr;
  STAFF_CONTRACT* own = person->club ? people_services.club_contract(person, person->club) : nullptr;
  return own ? own : (club ? people_services.club_contract(person, club) : nullptr);
}

int days_at_club(const STAFF* person) {
  return person && person->club ? current_date.days_since(person->club_joined) : 0;
}

int32_t id_of(const CLUB* club) { return club ? club->id : -1; }
int32_t id_of(const NATION* nation) { return nation ? nation->id : -1; }

int chairman_confidence(const CLUB* club) {
  const int16_t* value = people_services.manager_confidence ? people_services.manager_confidence(club) : nullptr;
  return value ? *value : 5000;
}

int clamp_percent(int value) { return std::clamp(value, -100, 100); }

}  // namespace media
