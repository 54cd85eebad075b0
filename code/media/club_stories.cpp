// The press's stories about a club: the club in the spotlight (3039), the manager's comments
// (6030), an expose of its finances (6032), the manager after a trophy (46), a player caught on camera (3019, with his ban) and the
// unrest over a signing or a sale (3045, 3044).
#include <cstring>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/major_tournament.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/preferences.h"
#include "code/database/staff_runtime.h"
#include "code/fitness/ban_record.h"
#include "code/fitness/discipline_manager.h"
#include "code/game/game.h"
#include "code/media/answers.h"
#include "code/media/media_manager.h"
#include "code/media/story_parts.h"
#include "code/national/host_country.h"
#include "code/national/national_teams.h"
#include "code/news/news.h"
#include "code/people/people_services.h"
#include "code/tactics/formation.h"
#include "framework/game_entry.h"
#include "framework/random_draw.h"

using namespace media;

namespace {

constexpr int32_t SPOTLIGHT = 3039;
constexpr int32_t EXPOSE = 6032;
constexpr int32_t COMMENTS = 6030;
constexpr int32_t TROPHY = 46;
constexpr int32_t CAUGHT_ON_CAMERA = 3019;
constexpr int32_t SIGNING = 3045;
constexpr int32_t SALE = 3044;
constexpr int NEWS_CLUBS_CAMERA = 218;
constexpr uint8_t CAUGHT_BIT = 0x40;
constexpr int UNKNOWN_CODE = 99;

int r(int n) { return utils_random(n); }

bool known_code(int code) {
  return (code >= 60 && code <= 68) || (code >= 80 && code <= 82) || (code >= 90 && code <= 99);
}
bool answerless(int code) { return code == 62 || code == 80 || code == 81 || code == 94; }

int reputation_of(const STAFF* p) {
  if (!p) return 0;
  if (p->player) return p->player->current_reputation;
  return p->non_player ? p->non_player->current_reputation : 0;
}

NATION* nation_named(const char* name) {
  for (int32_t i = 0; i < db_nation_count; ++i)
    if (std::strcmp(db_nations[i].name, name) == 0) return &db_nations[i];
  return nullptr;
}

// The variant of the spotlight story; P may be dropped from it.
int spotlight_variant(int& code, STAFF*& p, const CLUB* c) {
  if (!known_code(code)) {
    code = UNKNOWN_CODE;
    if (r(2) == 0) p = nullptr;
    return 0;
  }
  switch (code) {
    case 61: case 94: return r(4);
    case 62: return c->reputation > 5250 ? r(2) + 1 : r(3);
    case 60: case 80: case 81: case 82: case 91: return r(3);
    case 64: case 65: case 68: {
      const int v = r(2);
      if (v != 0) p = nullptr;
      return v;
    }
    default: {
      const int v = r(3);
      if (v != 0) p = nullptr;
      return v;
    }
  }
}

// The competition the story is about; false when it has none it needs.
bool spotlight_competition(const CLUB* c, int code, const CLUB_COMP** out) {
  *out = c->division;
  if (code == 68 || code == 90) {
    *out = current_national_teams ? current_national_teams->get_current_competition(c->nation) : nullptr;
    return is_major_international_tournament(*out);
  }
  if (code == 92) {
    *out = c->continental_comp >= 0 && c->continental_comp < db_comp_count ? &db_club_comps[c->continental_comp] : nullptr;
    return *out != nullptr;
  }
  return true;
}

bool shown_job(int job) { return job > 0 && job <= 15 && job != 7 && job != 9 && job != 10 && job != 11 && job != 14; }

void person_job(ITEM_WRITER& w, const STAFF* p) {
  if (p && p->club) {
    w.put(p->club->id);
    w.put(shown_job(p->club_job) ? p->club_job : -1);
  } else if (p && p->national_side && p->national_job != 11) {
    w.put(p->national_side->id);
    w.put(p->national_job);
  } else {
    w.put(-1);
    w.put(-1);
  }
}

void post_spotlight(NEWS_ITEM& item, CLUB* c, int code, int a) {
  if (!news_store) return;
  if (!human_club(c) && r(2) == 1) {
    post_to_club(item, c);
    return;
  }
  CONTINENT* continent = c->nation->continent;
  if (code == 68 || code == 90) {
    post_to_all(item);
    return;
  }
  if (code == 92) {
    if (continent) news_store->post_to_continent(&item, continent);
    return;
  }
  CLUB_COMP* division = c->division;
  const int division_reputation = division ? division->reputation : 0;
  const int u = a <= 20 ? 0 : 30 * a + 1000;
  const bool title = code == 65 || code == 93 || code == 97 || code == 98 || code == 99;
  if ((division && c->reputation > 8999 && division_reputation > 15) ||
      (division_reputation > 15 && ((r(3000 - u) + 8000 < c->reputation && title) ||
                                    ((code == 80 || code == 81) && a > 15)))) {
    if (continent) news_store->post_to_continent(&item, continent);
    return;
  }
  if (code == 61) {
    if (division && r(3) == 0) {
      news_store->post_to_competition(&item, division);
    } else {
      post_to_club(item, c);
    }
    return;
  }
  if (!division) {
    post_to_club(item, c);
    return;
  }
  if (c->reputation <= 4999) {
    news_store->post_to_competition(&item, division);
    return;
  }
  post_to_nation(item, c->nation);
  const bool english = std::strcmp(c->nation->name, "England") == 0;
  const bool scottish = std::strcmp(c->nation->name, "Scotland") == 0;
  if (english && c->reputation > 5999) {
    post_to_nation(item, nation_named("Scotland"));
  } else if (scottish && c->reputation > 6499) {
    post_to_nation(item, nation_named("England"));
  } else {
    post_to_club(item, c);
  }
}

}  // namespace

void MEDIA_MANAGER::run_ended_story(CLUB* c, int code, STAFF* p, const FIXTURE* fixture, int a, int32_t b) {
  if (current_date < game_start_date || !c) return;
  const bool side = club_is_national_side(c);
  if ((!c->division && !side) || !c->nation) return;
  if (!side && (!c->stadium || !c->stadium->city)) return;
  STAFF* manager = c->manager;
  if (!manager || !manager->non_player) return;
  if (side && code != 90 && code != 68) return;
  if (story_exists(p, c, SPOTLIGHT, code, nullptr)) return;
  if (p && reputation_of(p) < STORY_REPUTATION) return;
  const int variant = spotlight_variant(code, p, c);
  const int outlet_type = spotlight_outlet_type(c);
  const CLUB_COMP* competition = nullptr;
  if (!spotlight_competition(c, code, &competition)) return;
  const NON_PLAYER& m = *manager->non_player;
  const int response = answerless(code) || human_club(c) ? 0 : media_answers.manager_response(manager, p, code);

  ITEM_WRITER w(SPOTLIGHT);
  w.put(-1);
  w.put(variant);
  w.put(outlet_type);
  w.put(c->nation->id);
  w.put(c->id);
  w.put(manager->ambition > 15 && manager->temperament < 6 && m.current_reputation > 5750 ? 1 : 0);
  w.put(manager->ambition < 15 && manager->temperament > 14 && m.current_reputation > 5750 ? 1 : 0);
  w.put(competition ? competition->id : -1);
  w.put(0);
  w.put(code);
  w.put(response);
  w.person(manager);
  w.person(p);
  w.put(fixture ? 1 : 0);
  if (fixture) w.result(fixture, c, false);
  w.put(static_cast<uint8_t>(a));
  w.put(competition && comp_history_find(competition, 0) == c ? 1 : 0);
  int32_t host = -1, co_host = -1;
  HOST_COUNTRY::get_hosts(competition, &host, &co_host);
  w.put(host);
  w.put(co_host);
  w.put(b);
  person_job(w, p);
  w.put(p && p->caps > 0 ? 1 : 0);
  w.put(shoot_out_cell(fixture, c));
  w.put(pick_outlet(c, outlet_type));
  post_spotlight(w.item, c, code, static_cast<uint8_t>(a));
  add_story(p, c, SPOTLIGHT, code, response);
  if (!human_club(c) && !answerless(code)) media_answers.club_story_consequences(c, code, response, p);
}

void MEDIA_MANAGER::press_reaction_story(CLUB* c, STAFF* x, int situation, int b, int c_value, int d) {
  if (!c || !c->nation || !c->manager) return;
  ITEM_WRITER w(COMMENTS);
  w.put(c->id);
  w.person(c->manager);
  w.put(situation);
  w.person(x);
  w.put(static_cast<uint8_t>(b));
  w.put(static_cast<int16_t>(c_value));
  w.put(c->nation->id);
  w.put(static_cast<uint8_t>(d));
  if (c->reputation > 4750) {
    post_to_nation(w.item, c->nation);
  } else {
    post_to_club(w.item, c);
  }
}

void MEDIA_MANAGER::finance_expose_story(CLUB* c) {
  if (!c || !c->nation || !c->stadium || !c->stadium->city || !c->division) return;
  ITEM_WRITER w(EXPOSE);
  w.put(c->id);
  w.put(c->reputation);
  w.put(r(2));
  if (c->reputation > 8999 && c->division->reputation > 12) {
    post_to_all(w.item);
  } else {
    post_to_nation(w.item, c->nation);
  }
}

void MEDIA_MANAGER::trophy_reaction_story(CLUB* c, const CLUB_COMP* k, int kind) {
  if (!c || !c->manager || club_is_national_side(c) || !k) return;
  ITEM_WRITER w(TROPHY);
  w.person(c->manager);
  w.put(c->id);
  w.put(k->id);
  w.put(r(2));
  outlet_pair(w, c, c->reputation);
  w.put(kind);
  w.put(chairman_confidence(c));
  w.put(k == c->division ? 1 : 0);
  const int days = current_date.days_since(c->manager->club_joined);
  w.put(days);
  if (days <= 179) return;
  w.put(c->reputation);
  post_to_club(w.item, c);
}

void MEDIA_MANAGER::match_incident_story(STAFF* p, CLUB* c, const FIXTURE* fixture) {
  if (!p || !p->player || p->player->current_reputation < STORY_REPUTATION || !p->club) return;
  ITEM_WRITER w(CAUGHT_ON_CAMERA);
  w.person(p);
  w.put(id_of(c));
  w.put(r(2));
  w.result(fixture, c, true);
  post_to_news_clubs(w.item, p, NEWS_CLUBS_CAMERA);
}

void MEDIA_MANAGER::signing_reaction_story(STAFF* p, CLUB* c, int form, int value, STAFF* t) {
  if (!p || !p->nation || !p->player || !p->club || !p->club->manager || !p->club->stadium) return;
  if (form == 2 && !t) return;
  CLUB* own = p->club;
  ITEM_WRITER w(SIGNING);
  w.person(p);
  w.put(own->id);
  w.put(r(2));
  const int type = outlet_type_for_reputation(p->player->current_reputation);
  w.put(type);
  w.put(pick_outlet(c, type));
  w.put(formation_player_positions(p->player));
  w.put(form);
  w.put(response_for(own, p, 130));
  if (form == 2) w.person(t);
  w.put(c && c->reputation > 7250 ? 1 : 0);
  w.person(own->manager);
  w.put(value);
  post_to_club(w.item, own);
}

void MEDIA_MANAGER::sale_reaction_story(CLUB* c, CLUB* buyer, STAFF* p, STAFF* t) {
  if (!c || !c->manager || club_is_national_side(c) || !p || !p->player || !t || !t->player) return;
  ITEM_WRITER w(SALE);
  w.person(c->manager);
  w.person(t);
  w.person(p);
  w.put(c->id);
  w.put(id_of(buyer));
  w.put(10 + r(5) < t->professionalism ? r(2) : 2 + r(2));
  outlet_pair(w, c, c->reputation);
  w.put(2);
  post_to_club(w.item, c);
}

void media_caught_on_camera(STAFF* p, CLUB* c, const FIXTURE* fixture) {
  if (!p || !p->club || !p->club->division || !c || !fixture || fixture->comp_id < 0 || !fixture->comp) return;
  if (FRIENDLY::is_friendly_comp(fixture->comp)) return;
  COMP* comp = comp_table_of(fixture->comp);
  if (!comp || !db_staff_runtime || p->id < 0 || p->id >= db_staff_runtime_count) return;
  uint8_t& marks = db_staff_runtime[p->id].level_flags;
  if (!(marks & CAUGHT_BIT)) return;
  // Handled once: the mark is cleared so a later match does not ban him again for this one.
  marks = static_cast<uint8_t>(marks & ~CAUGHT_BIT);
  BAN_RECORD ban;
  ban.matches = 1;
  ban.days = MATCH_BAN;
  ban.start = current_date.add_days(14);
  ban.bodies[0] = comp->ruling_body;
  ban.reason = 5;
  ban.count = 1;
  ban.flags = 0;
  if (discipline_manager && discipline_manager->is_suspended(p, fixture->comp_id, 0, nullptr)) ban.flags |= 1;
  if (media_store) media_store->match_incident_story(p, c, fixture);
  if (discipline_manager) discipline_manager->add_ban(p->id, ban);
  CLUB* other = fixture->home == c ? fixture->away : fixture->home;
  if (other) club_add_disliked_staff(other, p, true);
}
