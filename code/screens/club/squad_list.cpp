// The squad list builder: the filter groups, the sort keys (name tie-break, missing records last,
// a stable sort so equal players keep squad order), the status marks and the availability test.
#include "code/fitness/fitness_look.h"
#include "code/screens/club/squad_list.h"
#include "code/screens/club/squad_view.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "code/absences/awol_manager.h"
#include "code/careers/virtual_staff.h"
#include "code/comp/fixture.h"
#include "code/comp/squad_manager.h"
#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/attributes.h"
#include "code/database/club_staff.h"
#include "code/database/club_questions.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/database/people_names.h"
#include "code/database/position_flags.h"
#include "code/database/positions.h"
#include "code/fitness/discipline_manager.h"
#include "code/fitness/injury_manager.h"
#include "code/managers/human_manager.h"
#include "code/match_stats/match_record.h"
#include "code/national/national_teams.h"
#include "code/people/people.h"
#include "code/scouts/scout_manager.h"
#include "code/tactics/formation.h"
#include "code/tactics/tactics.h"
#include "code/transfers/manager.h"
#include "code/transfers/shortlists.h"
#include "framework/date.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

namespace {

constexpr int SQUAD_PLACES = 50;
constexpr uint8_t SQUAD_FLAG_LENT = 0x02;      // a temporary player lent for this PC's view
constexpr uint8_t CALL_UP_FIRST_SIDE = 0x04;   // the first national side's squad
constexpr uint8_t CALL_UP_SECOND_SIDE = 0x08;  // the second side's
constexpr int INJURY_LEAVE_OF_ABSENCE = 81;

const STAFF* viewer_of(const SQUAD_LIST_REQUEST& r) {
  if (r.viewer) return r.viewer;
  return reinterpret_cast<const STAFF*>(screen_manager.entry().manager);
}

bool is_national(const CLUB* club) { return club && club_is_national_side(club); }

int injury_state(const STAFF* p) { return staff_injury_state_seen(p); }

int condition_percent(const STAFF* p) { return fitness_look_condition(p); }

STAFF_CONTRACT* main_contract(const STAFF* p) {
  return current_contract_manager ? current_contract_manager->get_contract(p) : nullptr;
}
STAFF_CONTRACT* loan_contract(const STAFF* p) {
  return current_contract_manager ? current_contract_manager->get_loan_contract(p) : nullptr;
}
// His contract with the club: the loan when the main one is elsewhere and the loan is here.
STAFF_CONTRACT* club_contract(const STAFF* p, const CLUB* club) {
  return current_contract_manager && club ? current_contract_manager->get_club_contract(p, club) : nullptr;
}

bool needs_permit(const STAFF* p, const CLUB* club) {
  return club && game_services.needs_work_permit && game_services.needs_work_permit(p, club, false);
}

int eligibility(const STAFF* p, const FIXTURE* f) {
  return f && current_transfer_manager ? current_transfer_manager->check_player_eligibility(p, f) : 0;
}

bool on_duty(const STAFF* p, const CLUB* club, const DATE& date) {
  if (!current_national_teams) return false;
  char text[200] = "";
  current_national_teams->format_international_status(p, date, club, text, sizeof text, nullptr);
  return text[0] != 0;
}

bool suspended(const STAFF* p, const FIXTURE* f) {
  return f && discipline_manager && discipline_manager->is_suspended(p, f->comp_id, 1, nullptr);
}

bool awol(STAFF* p) {
  if (awol_manager && awol_manager->is_awol(p, true)) return true;
  const INJURY_RECORD* injury = fitness_look_injury(p);
  return injury && injury->type == INJURY_LEAVE_OF_ABSENCE;
}

bool interested_clubs(const STAFF* p) {
  SHORTLIST_MANAGER* lists = current_transfer_manager ? current_transfer_manager->shortlists() : nullptr;
  CLUB* clubs[4];
  return lists && lists->get_interested_clubs(p, false, true, false, clubs, 4) > 0;
}

bool retiring(const STAFF* p, bool age_limit) {
  return !squad_is_temporary(p) && staff_retirement_state(p) != 0 && (!age_limit || p->age > 30);
}

// The market codes: an agreed move, talks, interest (24, 11, 12), then the listings and a rolling
// contract (13, 14, 15, 16).
int market_interest_code(const STAFF* p) {
  if (staff_has_agreed_future_transfer(p)) return 24;
  if (current_transfer_manager && current_transfer_manager->is_in_transfer_talks(p->id, true)) return 11;
  if (interested_clubs(p)) return 12;
  return 0;
}

int market_listing_code(const STAFF* p, const CLUB* club) {
  const CLUB* at = club ? club : p->club;
  if (at && staff_listed_by_request(p, at)) return 13;
  if (at && staff_transfer_listed_by_club(p, at)) return 14;
  if (at && staff_listed_flag2(p, at)) return 15;
  const STAFF_CONTRACT* c = club ? club_contract(p, club) : main_contract(p);
  if (c && c->is_rolling()) return 16;
  return 0;
}

// 18, 19 or 20 by the contract, 0 when none applies.
int contract_code(const STAFF* p, const STAFF_CONTRACT& c) {
  if (c.leaving) return 18;
  if (c.grievances != 0 || c.get_flags() != 0) return 19;
  if (c.contract_type() == CONTRACT_FIXED && c.language_status < 16 && p->player) return 20;
  return 0;
}

int status_with_club(STAFF* p, const CLUB* club, const FIXTURE* f) {
  const bool national = is_national(club);
  const bool real = !squad_is_temporary(p);
  if (!national && awol(p)) return 21;
  if (needs_permit(p, club)) return 1;
  if (f) {
    const int e = eligibility(p, f);
    if (e == 1 || e == 10) return 2;
    if (e != 0) return 3;
  }
  if (on_duty(p, club, current_date)) return 4;
  if (suspended(p, f)) return 5;
  const int injured = injury_state(p);
  if (injured == 2) return 6;
  if (injured == 1) return 8;
  if (condition_percent(p) <= 64) return 22;
  if (real && current_scout_manager && current_scout_manager->has_report(p)) return 23;
  if (f && discipline_manager && discipline_manager->booking_warning(p, f->comp_id)) return 10;
  if (!national && real) {
    if (int code = market_interest_code(p)) return code;
    if (int code = market_listing_code(p, club)) return code;
  }
  if (retiring(p, true)) return 17;
  const STAFF_CONTRACT* c = club_contract(p, club);
  if (!c) return STATUS_NONE;
  if (int code = contract_code(p, *c)) return code;
  return STATUS_NONE;
}

int status_without_club(STAFF* p) {
  if (!squad_is_temporary(p)) {
    if (int code = market_interest_code(p)) return code;
    if (current_scout_manager && current_scout_manager->has_report(p)) return 23;
    if (int code = market_listing_code(p, nullptr)) return code;
  }
  if (retiring(p, false)) return 17;
  const int injured = injury_state(p);
  const int by_injury = injured == 2 ? 6 : injured == 1 ? 8 : STATUS_NONE;
  const STAFF_CONTRACT* c = main_contract(p);
  if (!c) return by_injury;
  if (int code = contract_code(p, *c)) return code;
  return by_injury;
}

// ---- the filter ----

}  // namespace

bool squad_passes_position(const PLAYER* player, int32_t f) {
  if ((f & FILTER_ALL_POSITIONS) && (f & FILTER_ALL_SIDES)) return true;
  const POSITION_FLAGS at = formation_player_positions(player);
  if (!(f & FILTER_ALL_POSITIONS)) {
    POSITION_FLAGS wanted = 0;
    if (f & FILTER_GOALKEEPERS) wanted |= POSITION_GOALKEEPER;
    if (f & FILTER_DEFENDERS) wanted |= POSITION_SWEEPER | POSITION_DEFENDER;
    if (f & FILTER_MIDFIELDERS) wanted |= POSITION_DEFENSIVE_MIDFIELDER | POSITION_MIDFIELDER | POSITION_ATTACKING_MIDFIELDER;
    if (f & FILTER_ATTACKERS) wanted |= POSITION_FORWARD;
    if (!(at & wanted)) return false;
  }
  if (!(f & FILTER_ALL_SIDES)) {
    POSITION_FLAGS wanted = 0;
    if (f & FILTER_LEFT) wanted |= POSITION_LEFT;
    if (f & FILTER_CENTRAL) wanted |= POSITION_CENTRE_KINDS;
    if (f & FILTER_RIGHT) wanted |= POSITION_RIGHT;
    if (!(at & wanted)) return false;
  }
  return true;
}

namespace {

// The place (0-19) the player took in the club's team of the match, -1 when none.
int match_place(const MATCH_RECORD* record, const CLUB* club, const STAFF* p) {
  if (!record || !club) return -1;
  const int team = record->home_id == club->id ? 0 : 1;
  for (int i = 0; i < MATCH_RECORD_PLAYERS; ++i) {
    const int32_t id = record->teams[team].players[i].staff_id;
    if (id == p->id) return i;
  }
  return -1;
}

struct CONTEXT {
  const SQUAD_LIST_REQUEST* r = nullptr;
  CLUB* linked = nullptr;
  bool controls = false;
  const STAFF* viewer = nullptr;
};

int squad_place(const CONTEXT& c, const STAFF* p) {
  if (c.controls) {
    if (!tactics_data) return -1;
    const int slot = tactics_data->find_squad_slot(c.r->club, p, true);
    return slot < TACTICS_SQUAD ? slot : -1;
  }
  return match_place(c.r->last_match, c.r->club, p);
}

bool selected(const CONTEXT& c, const STAFF* p) { return squad_place(c, p) >= 0; }

bool passes(const CONTEXT& c, STAFF* p) {
  const SQUAD_LIST_REQUEST& r = *c.r;
  const int32_t f = r.filter;
  const bool national = is_national(r.club);
  const bool temporary = squad_is_temporary(p);
  if (!national && !c.controls && temporary && (p->squad_flags & SQUAD_FLAG_LENT)) return false;
  if (!squad_passes_position(p->player, f)) return false;
  if (!(f & FILTER_BOTH_SQUADS)) {
    if (national) {
      const uint8_t other = r.reserve ? CALL_UP_FIRST_SIDE : CALL_UP_SECOND_SIDE;
      if ((p->squad_flags & other) && !selected(c, p)) return false;
    }
    if ((f & FILTER_THIS_SQUAD) && !national && c.controls && current_contract_manager) {
      const int squad = current_contract_manager->get_squad_of(p, r.club);
      if (squad == (r.reserve ? 1 : 2) && !selected(c, p)) return false;
    }
  }
  if (!(f & FILTER_ANY_AVAILABILITY) && (f & (FILTER_AVAILABLE | FILTER_UNAVAILABLE))) {
    const bool available = club_screens_player_available(p, r.next_fixture, r.club, &current_date);
    if ((f & FILTER_AVAILABLE) && !available) return false;
    if ((f & FILTER_UNAVAILABLE) && available) return false;
  }
  if (!(f & FILTER_ANY_EUROPEAN) && (f & FILTER_EUROPEAN)) {
    const bool entered = r.club->continental_comp != -1 || (c.linked && c.linked->continental_comp != -1);
    if (entered && p->registration_state != REGISTRATION_REGISTERED && p->age > 19) return false;
  }
  if (!(f & FILTER_WITH_TEMPORARY) && (f & FILTER_NO_TEMPORARY) && temporary) return false;
  if (!(f & FILTER_ANY_REGISTRATION) && (f & FILTER_NOT_BARRED) && p->registration_state == 8) return false;
  if (!(f & FILTER_ANY_CONTRACT) && (f & FILTER_CONTRACTED)) {
    if (p->club != r.club && (!c.linked || p->club != c.linked)) return false;
    const STAFF_CONTRACT* k = main_contract(p);
    if (!k || k->contract_type() == CONTRACT_TRIAL) return false;
  }
  return true;
}

// ---- the sort ----

// A player's place in one key: missing records go last, then the number, then the text.
struct SORT_ENTRY {
  STAFF* person = nullptr;
  bool missing = false;
  int64_t number = 0;
  std::string text;
  std::string name;
};

int64_t stat_value_x100(const PLAYER* player, int scope, int kind) {
  const float fallback = kind == 17 ? 6.5f : 0.0f;
  return static_cast<int64_t>(staff_stat_value(player, scope, kind, fallback) * 100.0f);
}

std::string nation_code(const STAFF* p) { return p->nation ? p->nation->abbreviation : ""; }
std::string club_short(const STAFF* p) { return p->club ? p->club->short_name : ""; }

int registration_rank(uint8_t state) {
  switch (state) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    case 0: return 3;
    default: return 4;
  }
}

void fill_key(const CONTEXT& c, int32_t key, SORT_ENTRY& e) {
  const SQUAD_LIST_REQUEST& r = *c.r;
  STAFF* p = e.person;
  const PLAYER* player = p->player;
  const bool national = is_national(r.club);
  char text[200] = "";
  switch (key) {
    case SORT_PICKED: {
      int place = -1;
      if (r.penalty_order && c.controls && human_manager_table) place = human_manager_table->selection_position(p, c.viewer);
      else place = squad_place(c, p);
      e.number = place < 0 ? 1000 : place;  // unselected players come after every place
      return;
    }
    case SORT_STATUS: e.number = club_screens_player_status_code(p, r.club, r.next_fixture); return;
    case SORT_NAME: return;
    case SORT_POSITION:
      position_name(player, text, sizeof text, POSITION_TEXT_SORT_KEY);
      e.text = text;
      return;
    case SORT_SQUAD_STATUS:
      if (national) {
        e.text = club_short(p);
      } else {
        const STAFF_CONTRACT* k = c.controls ? club_contract(p, r.club) : nullptr;
        e.number = k ? k->squad_status() : 100;
      }
      return;
    case SORT_SQUAD_NUMBER: {
      const int n = std::abs(squad_player_number(p, r.club));
      e.missing = n == 0;
      e.number = n;
      return;
    }
    case SORT_REGISTRATION: e.number = registration_rank(p->registration_state); return;
    case SORT_FORM:
      e.missing = squad_is_temporary(p);
      e.number = -squad_player_form(p);
      return;
    case SORT_MORALE: e.number = -CONTRACT_MANAGER::get_morale(p); return;
    case SORT_CONDITION: {
      const int injured = injury_state(p);
      e.number = injured * 100000 - condition_percent(p);
      return;
    }
    case SORT_RUNTIME_BYTE: return;  // nothing of the run-time record is kept on screens
    case SORT_FITNESS_LEVEL: e.number = staff_fitness_level(p->id); return;
    case SORT_STATISTIC: e.number = -stat_value_x100(player, r.scope, r.statistic); return;
    case SORT_ATTRIBUTE: {
      const auto code = static_cast<int8_t>(r.attribute);
      const bool known = fog_attribute_known(c.viewer, p, code);
      e.number = -(known ? staff_player_attribute(p, code) : -1);
      return;
    }
    case SORT_NATION_CODE: e.text = nation_code(p); return;
    case SORT_NATIONALITY: e.text = national ? club_short(p) : nation_code(p); return;
    case SORT_AGE: e.number = -p->age; return;
    case SORT_CAPS: e.number = -p->caps; return;
    case SORT_INT_GOALS: e.number = -p->international_goals; return;
    case SORT_WAGE: {
      const STAFF_CONTRACT* k = main_contract(p);
      e.missing = !k;
      e.number = k ? -static_cast<int64_t>(k->wage) : 0;
      return;
    }
    case SORT_EXPIRY: {
      const STAFF_CONTRACT* k = main_contract(p);
      e.missing = !k;
      if (!k) return;
      if (k->is_expired()) e.number = -2;
      else if (k->is_rolling()) e.number = -1;
      else e.number = k->time_left();
      return;
    }
    case SORT_PROTECTED: {
      const STAFF_CONTRACT* k = main_contract(p);
      e.number = k && k->is_protected() ? 0 : 1;
      return;
    }
    case SORT_VALUE: e.number = -static_cast<int64_t>(p->value); return;
    case SORT_APPEARANCES: e.number = -stat_value_x100(player, 6, 1); return;
    case SORT_GOALS: e.number = -stat_value_x100(player, 6, 2); return;
    case SORT_CONCEDED: e.number = -stat_value_x100(player, 6, 3); return;
    case SORT_ASSISTS: e.number = -stat_value_x100(player, 6, 5); return;
    case SORT_RATING: e.number = -stat_value_x100(player, 6, 17); return;
    case SORT_RELEASES: {
      STAFF_CONTRACT* k = main_contract(p);
      if (!k) return;
      STAFF_CONTRACT copy = *k;
      e.number = -copy.format_release_clauses(text, sizeof text);
      e.text = text;
      return;
    }
    default: return;
  }
}

// The key that decides, by the order in which the bits are tested; 0 keeps squad order.
int32_t deciding_key(int32_t sort_key, bool national) {
  static constexpr int32_t ORDER[] = {
      SORT_PICKED,     SORT_STATUS,      SORT_NAME,     SORT_POSITION,      SORT_SQUAD_STATUS, SORT_SQUAD_NUMBER,
      SORT_REGISTRATION, SORT_FORM,      SORT_MORALE,   SORT_CONDITION,     SORT_RUNTIME_BYTE, SORT_FITNESS_LEVEL,
      SORT_STATISTIC,  SORT_ATTRIBUTE,   SORT_NATION_CODE, SORT_NATIONALITY, SORT_AGE,         SORT_CAPS,
      SORT_INT_GOALS,  SORT_WAGE,        SORT_EXPIRY,   SORT_PROTECTED,     SORT_VALUE,        SORT_APPEARANCES,
      SORT_GOALS,      SORT_CONCEDED,    SORT_ASSISTS,  SORT_RATING,        SORT_RELEASES};
  for (int32_t key : ORDER) {
    if (!(sort_key & key)) continue;
    // A club sorts its nationality as the nation code.
    if (key == SORT_NATION_CODE || (key == SORT_NATIONALITY && !national)) return SORT_NATION_CODE;
    return key;
  }
  return 0;
}

bool name_less(const SORT_ENTRY& a, const SORT_ENTRY& b) {
  return utils_compare_text(a.name.c_str(), b.name.c_str(), 0, 0) < 0;
}

bool entry_less(const SORT_ENTRY& a, const SORT_ENTRY& b) {
  if (a.missing != b.missing) return b.missing;
  if (a.number != b.number) return a.number < b.number;
  if (const int t = utils_compare_text(a.text.c_str(), b.text.c_str(), 0, 0)) return t < 0;
  return name_less(a, b);
}

}  // namespace

bool squad_is_temporary(const STAFF* person) { return person && person->id >= db_staff_count; }

int32_t squad_filter_group(int32_t choice) {
  for (int32_t group : FILTER_GROUPS)
    if (choice & group) return group;
  return 0;
}

bool squad_filter_choose(intptr_t& filter, intptr_t choice) {
  const int32_t group = squad_filter_group(static_cast<int32_t>(choice));
  if (!group || (filter & choice) || (choice & ~static_cast<intptr_t>(group))) return false;
  filter = (filter & ~static_cast<intptr_t>(group)) | choice;
  return true;
}

int club_screens_build_squad_list(const SQUAD_LIST_REQUEST& r, std::vector<STAFF*>* out) {
  if (!r.club || !out) {
    ERROR_REPORT();
    return 0;
  }
  out->clear();
  if (virtual_staff_data) virtual_staff_data->refresh_club(r.club);
  CONTEXT c;
  c.r = &r;
  int main_flag = 0;
  c.linked = club_linked_club(r.club, &main_flag, true);
  c.viewer = viewer_of(r);
  c.controls = r.viewer ? human_controls_club(r.club, 0, 1, r.viewer) : slot_manager_controls_club(r.club, 0, 1);
  std::vector<SORT_ENTRY> kept;
  STAFF* const* places = r.places ? r.places : r.club->squad;
  for (int i = 0; i < SQUAD_PLACES; ++i) {
    STAFF* p = places[i];
    if (!p || !p->player || !passes(c, p)) continue;
    SORT_ENTRY e;
    e.person = p;
    char name[NAME_BUFFER_MINIMUM];
    staff_name(p, name, sizeof name, static_cast<int16_t>(r.name_style));
    e.name = name;
    kept.push_back(std::move(e));
  }
  if (kept.empty()) return 1;
  const int32_t key = deciding_key(r.sort_key, is_national(r.club));
  if (key) {
    for (SORT_ENTRY& e : kept) fill_key(c, key, e);
    std::stable_sort(kept.begin(), kept.end(), entry_less);
  }
  if (r.first_by_name > 0) {
    const size_t n = std::min(kept.size(), static_cast<size_t>(r.first_by_name));
    std::stable_sort(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(n), name_less);
  }
  if (r.sort_key & SORT_REVERSED)
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) out->push_back(it->person);
  else
    for (const SORT_ENTRY& e : kept) out->push_back(e.person);
  return 1;
}

int club_screens_squad_list_by_value(CLUB* club, std::vector<STAFF*>* out, int n) {
  SQUAD_LIST_REQUEST r;
  r.club = club;
  r.sort_key = SORT_VALUE;
  r.name_style = 4;
  r.scope = r.statistic = r.attribute = 255;
  r.filter = FILTER_EVERYONE;
  r.first_by_name = n;
  return club_screens_build_squad_list(r, out);
}

int club_screens_squad_list_for_printout(CLUB* club, std::vector<STAFF*>* out) {
  SQUAD_LIST_REQUEST r;
  r.club = club;
  r.sort_key = SORT_NAME;
  r.name_style = 3;
  r.filter = FILTER_EVERYONE;
  return club_screens_build_squad_list(r, out);
}

int club_screens_player_status_code(STAFF* player, const CLUB* club, const FIXTURE* next_fixture) {
  if (!player) {
    ERROR_REPORT();
    return 0;
  }
  return club ? status_with_club(player, club, next_fixture) : status_without_club(player);
}

int club_screens_status_mark(int code, STAFF* player, const CLUB* club, bool national, char* text, int size,
                             intptr_t* link_data) {
  *link_data = reinterpret_cast<intptr_t>(player);
  text[0] = 0;
  auto mark = [&](const char* key, int link, int national_link) {
    lang_format(text, size, key, "");
    return national && national_link ? national_link : link;
  };
  switch (code) {
    case 1: return mark("Wpm", 2011, 2016);
    case 2: return mark("Cup<%s - COMMENT - ineligible for cup match>", 2011, 2016);
    case 3: return mark("Ine", 2011, 2016);
    case 4: {
      if (!current_national_teams) return 0;
      CLUB* side = current_national_teams->format_international_status(player, current_date, club, text, size, nullptr);
      *link_data = reinterpret_cast<intptr_t>(side);
      return side ? 2005 : 0;
    }
    case 5: return mark("Sus", 2009, 0);
    case 6: return mark("Inj", 2008, 0);
    case 7: return mark("Fgn", 2011, 0);
    case 8: return mark("Inj", 2008, 2013);
    case 9: return mark("Fgn", 2011, 0);
    case 10: return mark("Yel", 2009, 2014);
    case 11: return mark("Bid", 2011, 0);
    case 12: return mark("Wnt", 2011, 0);
    case 13: return mark("Req", 2011, 0);
    case 14: return mark("Lst<%s - COMMENT - transfer listed by club>", 2011, 0);
    case 15: return mark("Loa", 2011, 0);
    case 16: return mark("Ctr", 2010, 0);
    case 17: return mark("Ret ", 2011, 2016);
    case 18: {
      // The free-transfer rule's mark, three letters and a blank like its neighbours.
      const int link = mark("FTR<%s - COMMENT - free move under the free-transfer rule>", 2011, 0);
      std::snprintf(text + std::strlen(text), static_cast<size_t>(size) - std::strlen(text), " ");
      return link;
    }
    case 19: return mark("Unh ", 2011, 0);
    case 20: return mark("Fut ", 2011, 0);
    case 21: return mark("Abs", 2011, 0);
    case 22: return mark("Tir ", 2008, 0);
    case 23: return mark("Sct<%s - COMMENT - player scouted by human manager>", 2011, 2016);
    case 24: return mark("Trn", 2011, 0);
    default: return 0;
  }
}

bool club_screens_player_available(STAFF* player, const FIXTURE* fixture, const CLUB* club, const DATE* date) {
  if (!player) return false;
  if (!fixture) return true;
  if (!club || !date) return false;
  if (injury_state(player) == 2) return false;
  if (loan_contract(player)) {
    const STAFF_CONTRACT* k = main_contract(player);
    if (k && k->club_id == club->id) return false;
  }
  if (eligibility(player, fixture) != 0) return false;
  if (on_duty(player, club, *date)) return false;
  if (suspended(player, fixture)) return false;
  return !needs_permit(player, club);
}

int attribute_name_compare(int a, int b) {
  const bool a_in = a >= 1 && a <= 31, b_in = b >= 1 && b <= 31;
  if (!a_in || !b_in) return a_in == b_in ? a - b : (a_in ? -1 : 1);
  char ta[100], tb[100];
  player_attribute_name(static_cast<int8_t>(a), ta, sizeof ta, 1);
  player_attribute_name(static_cast<int8_t>(b), tb, sizeof tb, 1);
  if (const int t = utils_compare_text(ta, tb, 0, 0)) return t;
  return a - b;
}
