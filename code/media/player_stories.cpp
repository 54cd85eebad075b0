// The press's stories about a player: questions about him (3024), his own words in the press
// (3033), his temper (3046) and his wish for first-team football (3048).
#include <algorithm>

#include "code/comp/comp.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/careers/player_stats.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/player_profile.h"
#include "code/database/positions.h"
#include "code/database/preferences.h"
#include "code/match/match_note.h"
#include "code/media/answers.h"
#include "code/media/media_manager.h"
#include "code/media/story_parts.h"
#include "code/people/people_services.h"
#include "code/tactics/formation.h"
#include "code/tactics/tactics.h"
#include "framework/game_entry.h"
#include "framework/random_draw.h"
#include "framework/random_margin.h"

using namespace media;

namespace {

constexpr int32_t QUESTIONED = 3024;
constexpr int32_t SPEAKS_OUT = 3033;
constexpr int32_t TEMPER = 3046;
constexpr int32_t WANTS_GAMES = 3048;
constexpr int NEWS_CLUBS_QUESTIONED = 730;
constexpr int NEWS_CLUBS_SPEAKS_OUT = 26;
constexpr int NATIONAL_REPUTATION = 4751;
constexpr int32_t GRIEVANCE_UNSETTLED = 0x40000;
constexpr int32_t TEMPER_GRIEVANCES = 0x30321;
constexpr int32_t RIFT_GRIEVANCES = 0x2000 | 0x8;
constexpr int NATURAL = 20;

int r(int n) { return utils_random(n); }
int status_of(const STAFF_CONTRACT* c) { return c ? c->squad_status() : 0; }
bool first_team_status(int status) { return status >= 1 && status <= 3; }
bool natural_keeper(const STAFF* p) { return p->player->goalkeeper == NATURAL; }

// Past his best: a keeper older than 34, a natural defender older than 33, anyone else above 32.
bool past_his_age(const STAFF* p) {
  if (natural_keeper(p)) return p->age > 34;
  if (p->player->defender == NATURAL) return p->age > 33;
  return p->age > 32;
}

int squad_status_rating(const STAFF* p, const STAFF_CONTRACT* c) {
  return people_services.rate_squad_status ? people_services.rate_squad_status(p, c) : 0;
}

// How hot-headed he is, from his grievances and character.
int temper_score(const STAFF* p, int32_t grievances) {
  if (!(grievances & TEMPER_GRIEVANCES)) return p->professionalism == 1 ? 1 : 0;
  const int pro = p->professionalism;
  int d = pro == 1 ? 3 : pro < 6 ? 2 : pro < 15 ? 1 : 0;
  if (p->ambition > 15) d += 1;
  if (p->temperament == 1) d += 2;
  if (p->temperament < 6) d += 1;
  if (p->pressure < 10) d += 1;
  return d;
}

// The story's situation, worked out from the code asked for; -1 when he speaks out himself
// instead (the blast story is then told).
int settle_code(STAFF* p, CLUB* c, int code, int& d, const STAFF_CONTRACT* contract) {
  const int32_t grievances = contract->grievances;
  if (code == 0 || code == 1 || code == 2 || code == 35) {
    if (p->professionalism < d + 6 && p->loyalty < 15 && p->temperament < 10 && utils_random_margin(contract->satisfaction, -75) < 0 &&
        utils_random_margin(p->professionalism, d + 10) < 0) {
      if (code == 2 && r(3) == 0) {
        code = 30;
      } else if (r(4) == 0) {
        code = 32;
      } else {
        return -1;
      }
    }
  }
  const bool critical = media_store->has_story_kind2(p);
  if (critical) d += 5;
  bool settled = false;
  if (p->loyalty < 15 && p->temperament < 10 && p->professionalism < d + 6 && utils_random_margin(p->professionalism, d + 7) < 0) {
    if (code == 0 || code == 2 || code == 13) {
      code = 33;
      settled = true;
    } else if (critical && c->manager && current_date.days_since(c->manager->club_joined) > 45) {
      code = 34;
      settled = true;
    }
  }
  if (!settled && (code == 0 || code == 2)) {
    if (p->age < 18 + r(2) && p->player->current_reputation < r(7000) &&
        first_team_status(squad_status_rating(p, contract))) {
      code = 7;
    } else if (r(3) == 0 && past_his_age(p)) {
      code = 4;
    }
  }
  // The draw below 10 is taken before the one below his professionalism.
  if ((grievances & RIFT_GRIEVANCES) && utils_random_margin(10, p->professionalism) > -5) {
    code = 33;
  } else if (code == 2 && contract->wage > 7500 && first_team_status(status_of(contract)) &&
             utils_random_margin(p->player->consistency, 25) < 0) {
    code = 9;
  }
  if (natural_keeper(p) && (code == 0 || code == 2 || code == 13)) code = 14;
  return code;
}

int complaint_variant(const STAFF* p, int code, int32_t rival) {
  const int days = days_at_club(p);
  const int reputation = p->player->current_reputation;
  switch (code) {
    case 0: return r(12);
    case 1:
      if (days <= 364) return r(4);
      return p->age < 33 ? r(2) + 4 : r(3) + 4;
    case 2: return 0;
    case 3: return p->caps > 0 && p->age < 32 && reputation > 6250 ? r(5) : r(4) + 1;
    case 5: case 7: case 8: case 34: return r(2);
    case 9: {
      int v;
      if (rival == -1) {
        v = r(4) + 2;
      } else {
        v = utils_random_margin(db_staff[rival].temperament, 20) < 0 ? r(2) : r(6);
      }
      if (v == 3 && p->age < 21 && reputation > 6250) v = r(2) + 4;
      return v;
    }
    case 13: case 33: return r(4);
    case 14:
      if (p->player->consistency > 5) return days <= 365 ? r(2) + 2 : r(3) + 2;
      return days <= 365 ? r(4) : r(5);
    case 17: return r(3);
    case 35: return p->age <= 23 && reputation <= 6250 ? 3 : r(3);
    case 4: case 32: return r(3);
    default: return 0;
  }
}

// A striker the club's system leaves without chances: his words, or the press's view of the team.
bool starved_of_chances(STAFF* p, CLUB* c, int d, const STAFF_CONTRACT* contract) {
  const uint32_t profile = player_profile_flags_b(p, c);
  const int reputation_byte = static_cast<uint16_t>(p->player->current_reputation) >> 8;
  if ((profile & 0x200200) != 0x200200 || (profile & 0x180)) return false;
  if (!(c->reputation / 1250 + 8 + r(4) < reputation_byte)) return false;
  COMP* division = c->division ? comp_table_of(c->division) : nullptr;
  if (!division) return false;
  if (p->loyalty < 15 && p->professionalism < d + 5 &&
      utils_random_margin(p->loyalty + p->professionalism + contract->satisfaction / 10, 50) < 0) {
    MATCH_NOTE request{};
    request.staff_id = p->id;
    request.club_id = c->id;
    request.link = -1;
    request.kind = 82;
    media_store->player_blast_story(request, nullptr);
    return true;
  }
  COMP_STATS* stats = division->stats;
  if (!stats || stats->club_value(c, 3) > 0 || !(1.4L * stats->club_value(c, 1) > stats->club_value(c, 10)) ||
      r(4) != 0 || !tactics_data)
    return false;
  const int slot = tactics_data->find_squad_slot(c, p, false);
  FORMATION* formation = tactics_data->get_club_formation(c, false);
  if (slot > 10 || !formation || !(formation->general_positions[slot] & 0x40)) return false;
  media_store->run_ended_story(c, 82, p, nullptr, 0, -1);
  return true;
}

int appearances_at(const STAFF* p) {
  return player_stats_data ? static_cast<int>(player_stats_data->get_stat_value(p->player, 6, 1, 0.0F)) : 0;
}

// The contract's lot after the story: unsettled, and his satisfaction moved by his pressure.
void unsettle(STAFF* p, int code, STAFF_CONTRACT* contract) {
  const bool calm = code == 19 || utils_random_margin(p->pressure, 5) >= 0;
  if (!calm || contract->satisfaction < -70 - p->professionalism) contract->add_grievance(GRIEVANCE_UNSETTLED);
  contract->satisfaction = static_cast<int8_t>(clamp_percent(contract->satisfaction + r(p->pressure - 30)));
}

}  // namespace

void MEDIA_MANAGER::player_complaint_story(STAFF* p, CLUB* c, int code, const FIXTURE* fixture, STAFF* other) {
  if (!p || !p->player || p->player->current_reputation < STORY_REPUTATION || !p->nation) return;
  if (!c || !c->nation || !c->stadium || !c->stadium->city || !c->manager) return;
  STAFF_CONTRACT* contract = contract_of(p, c);
  if (!contract) return;
  const int32_t rival = pick_rival_manager(c);
  int d = temper_score(p, contract->grievances);
  code = settle_code(p, c, code, d, contract);
  if (code < 0) {
    MATCH_NOTE request{};
    request.staff_id = p->id;
    request.club_id = c->id;
    request.link = -1;
    request.kind = 30;
    player_blast_story(request, nullptr);
    return;
  }
  if (story_exists(p, c, QUESTIONED, code, nullptr)) return;
  const int variant = complaint_variant(p, code, rival);
  if (starved_of_chances(p, c, d, contract)) return;

  STAFF* rival_manager = rival >= 0 ? &db_staff[rival] : nullptr;
  const int response = response_for(c, p, code);
  ITEM_WRITER w(QUESTIONED);
  w.person(p);
  w.put(c->id);
  w.put(variant);
  w.put(outlet_type_for_reputation(p->player->current_reputation));
  const int outlet_type = w.item.parameters[6];
  w.put(p->nation->id);
  w.put(c->stadium->city->id);
  w.put(code);
  w.put(response);
  w.person(rival_manager);
  w.put(contract->run_out_of_team < 2 ? 1 : 0);
  w.put(status_of(contract));
  w.put(p->age);
  uint32_t weakness = player_profile_flags_b(p, c);
  if (appearances_at(p) < 20) weakness &= ~0x100U;
  w.put(static_cast<int32_t>(weakness));
  for (int i = 0; i < 4; ++i) w.put(0);
  w.person(c->manager);
  w.put(rival_manager ? id_of(rival_manager->club) : -1);
  const int32_t outlet = pick_outlet(c, outlet_type);
  if (!fixture || code == 19) {
    w.put(0);
    w.put(static_cast<int32_t>(player_profile_flags(p, c)));
    w.put(formation_player_positions(p->player));
    w.put(outlet);
    w.put(player_position_code(p));
    w.put(injured_count(c));
    w.put(!human_club(c) && c->manager->non_player && c->manager->non_player->man_management < 10 ? 1 : 0);
    w.person(other);
  } else {
    w.put(1);
    w.result(fixture, c, true);
    w.put(static_cast<int32_t>(player_profile_flags(p, c)));
    w.put(formation_player_positions(p->player));
    w.put(outlet);
  }
  post_to_news_clubs(w.item, p, NEWS_CLUBS_QUESTIONED);
  add_story(p, c, QUESTIONED, code, response);
  unsettle(p, code, contract);
  if (code == 30 || code == 32) {
    teammates_reaction(code, p, c, nullptr, 0);
  } else if (c->chairman && c->chairman->non_player && c->chairman->non_player->interference > r(150) &&
             contract->grievances != 0) {
    staff_add_disliked_staff(c->chairman, p, true);
  }
  if (!human_club(c)) media_answers.story_consequences(p, c, code, response);
}

void MEDIA_MANAGER::player_blast_story(const MATCH_NOTE& request, const FIXTURE* fixture) {
  STAFF* p = request.staff_id >= 0 && request.staff_id < db_staff_count ? &db_staff[request.staff_id] : nullptr;
  if (!p || !p->player || p->player->current_reputation < STORY_REPUTATION) return;
  if (request.club_id < 0 || request.club_id >= db_club_count) return;
  CLUB* c = &db_clubs[request.club_id];
  if (!c->nation) return;
  const int code = request.kind;
  const bool confirmed = request.handled != 0;
  const int32_t other_id = request.link;
  if (!confirmed && story_exists(p, c, SPEAKS_OUT, code, nullptr)) return;
  if (confirmed && other_id == -1) return;
  STAFF* other = other_id >= 0 && other_id < db_staff_count ? &db_staff[other_id] : nullptr;
  ITEM_WRITER w(SPEAKS_OUT);
  w.person(p);
  w.put(c->id);
  w.put(request.is_captain);
  w.put(code);
  w.put(r(2));
  w.put(request.handled);
  w.put(30);
  w.put(confirmed ? 0 : response_for(c, p, code));
  w.person(other);
  w.put(fixture ? 1 : 0);
  if (fixture) w.result(fixture, c, true);
  outlet_pair(w, c, p->player->current_reputation);
  if (confirmed) {
    post_to_club(w.item, c);
    return;
  }
  post_to_news_clubs(w.item, p, NEWS_CLUBS_SPEAKS_OUT);
  teammates_reaction(code, p, c, nullptr, 0);
  add_story(p, c, SPEAKS_OUT, code, 0);
  if (!human_club(c)) media_answers.story_consequences(p, c, code, 0);
}

void MEDIA_MANAGER::player_temper_story(STAFF* p, STAFF* o, const FIXTURE* fixture) {
  if (!p || !p->nation || !p->player || !p->club || !p->club->manager) return;
  if (!o || !o->player || !o->club || !o->club->manager) return;
  CLUB* c = p->club;
  ITEM_WRITER w(TEMPER);
  w.person(p);
  w.person(o);
  w.put(r(2));
  w.put(c->id);
  w.put(o->club->id);
  const float rating = player_stats_data ? player_stats_data->get_stat_value(p->player, 2, 11, 6.5F) : 6.5F;
  w.put(static_cast<int32_t>(rating));
  w.person(c->manager);
  w.person(o->club->manager);
  const int response = response_for(c, p, 130);
  w.put(response);
  w.result(fixture, c, false);
  if (p->player->world_reputation < NATIONAL_REPUTATION) {
    post_to_club(w.item, c);
  } else {
    post_to_nation(w.item, p->nation);
  }
  add_story(p, c, TEMPER, 130, response);
  if (!human_club(c)) media_answers.story_consequences(p, c, 130, response);
}

void MEDIA_MANAGER::player_wants_games_story(STAFF* p, int form) {
  if (!p || !p->nation || !p->player || !p->club || !p->club->manager || !p->club->stadium) return;
  CLUB* c = p->club;
  STAFF_CONTRACT* contract = people_services.club_contract ? people_services.club_contract(p, c) : nullptr;
  if (!contract) return;
  ITEM_WRITER w(WANTS_GAMES);
  w.person(p);
  w.person(c->manager);
  w.put(c->id);
  w.put(player_position_code(p));
  w.put(r(2));
  outlet_pair(w, c, p->player->current_reputation);
  w.put(static_cast<int32_t>(player_profile_flags(p, c)));
  w.put(formation_player_positions(p->player));
  w.put(form);
  w.put(contract->satisfaction);
  w.put(p->age);
  const int response = form == 0 ? response_for(c, p, 131) : 0;
  w.put(response);
  w.put(status_of(contract));
  w.put(p->player->aggression + p->temperament <= 9 && p->ambition > 10 ? 1 : 0);
  w.put(staff_transfer_listed(p, c) ? 1 : 0);
  if (form != 0 || p->player->world_reputation < NATIONAL_REPUTATION) {
    post_to_club(w.item, c);
  } else {
    post_to_nation(w.item, p->nation);
  }
  if (form == 0) {
    add_story(p, c, WANTS_GAMES, 131, response);
    if (!human_club(c)) media_answers.story_consequences(p, c, 131, response);
  }
}
