// The personal remarks' filler: reads a person's records, his contract, his club and the game's
// services into the snapshot that the rules read. It only reads: drawing the remarks changes
// nothing in the game.
#include <cstring>

#include "code/absences/awol_manager.h"
#include "code/club/finance_manager.h"
#include "code/club/finance_record.h"
#include "code/comp/comp.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/key_nation.h"
#include "code/contracts/manager.h"
#include "code/contracts/records.h"
#include "code/contracts/staff_contract.h"
#include "code/database/admired_player.h"
#include "code/database/attributes.h"
#include "code/database/club_names.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/people_names.h"
#include "code/database/positions.h"
#include "code/database/preferences.h"
#include "code/database/staff_runtime.h"
#include "code/disputes/dispute_manager.h"
#include "code/jobs/job_market.h"
#include "code/media/media_manager.h"
#include "code/national/national_teams.h"
#include "code/retirements/player_regen.h"
#include "code/screens/staff/remarks.h"
#include "code/text/nation_adjectives.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_records.h"
#include "code/transfers/offer.h"
#include "code/transfers/shortlists.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {

constexpr int SENIOR_CLUB_SCOPE = 6, STAT_APPEARANCES = 1, STAT_AVERAGE_RATING = 17;
constexpr int NATIONALITY_FOR_LIFESTYLE = 32;

STAFF* person_of(int id) { return db_staff && id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr; }
CLUB* club_of(int id) { return db_clubs && id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }

std::string name_of(const STAFF* p, int style) {
  char name[NAME_BUFFER_MINIMUM] = {};
  staff_name(p, name, sizeof name, style);
  return name;
}

REMARK_NAME club_text(const CLUB* club, int style) {
  char name[CLUB_NAME_BUFFER_MINIMUM] = {};
  club_name(club, false, name, sizeof name, style, false);
  return REMARK_NAME{name, style == 3 ? club->name_gender : club->short_name_gender};
}

REMARK_NAME adjective_of(const NATION* nation, int kind) {
  char text[64] = {};
  nation_adjective(nation, text, sizeof text, static_cast<uint8_t>(kind));
  return REMARK_NAME{text, 0};
}

int days_since(const DATE& date) { return current_date.days_since(date); }

// The viewer's club has a fixed-term offer to him that is still unanswered.
bool considering_offer(const STAFF* p, const STAFF_CONTRACT* contract, const CLUB* viewer_club) {
  if (!viewer_club || !contract || contract->club_id != viewer_club->id || !current_contract_manager) return false;
  const CONTRACT_OFFER_RECORD* offer = current_contract_manager->find_contract_offer(p->id, viewer_club->id);
  if (!offer) return false;
  const int type = offer->terms.type & CONTRACT_TYPE_BITS, answer = offer->answer;
  return type == CONTRACT_FIXED && answer == 0;
}

void read_person(const STAFF* p, REMARKS_SNAPSHOT* s) {
  s->id = p->id;
  s->age = staff_age(p, current_date);
  s->ambition = p->ambition;
  s->determination = p->determination;
  s->loyalty = p->loyalty;
  s->pressure = p->pressure;
  s->professionalism = p->professionalism;
  s->temperament = p->temperament;
  s->caps = p->caps;
  s->flags = p->squad_flags;
  s->job = p->club_job;
  s->joined = days_since(p->club_joined);
  s->has_non_player = p->non_player != nullptr;
  s->has_nation = p->nation != nullptr;
  if (p->nation) {
    s->nationality = adjective_of(p->nation, 0);
    s->home_nation = REMARK_NAME{p->nation->short_name, p->nation->short_name_gender};
  }
  s->builtin_name = person_name_equals(p, REMARKS_UNIVERSITY_NAME);
  if (const PLAYER* pl = p->player) {
    s->has_player = true;
    s->ability = pl->current_ability;
    s->potential = pl->potential_ability;
    s->reputation = pl->current_reputation;
    s->world_reputation = pl->world_reputation;
    s->forward_rating = pl->attacker;
    s->aggression = pl->aggression;
    s->leadership = pl->influence;
    s->stamina = pl->stamina;
    s->work_rate = pl->work_rate;
    char title[64] = {};
    player_position_title(player_position_code(p), title, 0, sizeof title);
    s->position_title = title;
    s->form = game_services.player_form ? game_services.player_form(pl) : 0;
    s->appearances = static_cast<int>(staff_stat_value(pl, SENIOR_CLUB_SCOPE, STAT_APPEARANCES, 0.0f));
    s->rating = staff_stat_value(pl, SENIOR_CLUB_SCOPE, STAT_AVERAGE_RATING, 6.5f);
  }
  s->average_rating = staff_mean_rating();
  s->injured = staff_injury_state_seen(p) == 2;
}

void read_contract(const STAFF_CONTRACT& c, REMARKS_SNAPSHOT* s) {
  s->has_contract = true;
  s->squad_status = c.squad_status();
  s->satisfaction = c.satisfaction;
  s->standing = c.playing_time;
  s->played_run = c.run_in_team;
  s->missed_run = c.run_out_of_team;
  s->wage = c.wage;
  const DATE start = c.start_date, end = c.end_date;  // copies: the record is packed
  s->signed_days = days_since(start);
  s->left_days = end.days_since(current_date);
  s->free_transfer = c.leaving != 0;
  s->part_time = (c.type & CONTRACT_PART_TIME) != 0;
  s->concerns = static_cast<uint32_t>(c.flags);
  s->grievances = static_cast<uint32_t>(c.grievances);
  s->unhappy = c.is_unhappy();
  char date[32] = {};
  end.format_numeric(date, sizeof date, 255);
  s->end_date = date;
}

void read_league(const CLUB* k, REMARKS_SNAPSHOT* s) {
  const COMP* comp = k->division ? comp_table_of(k->division) : nullptr;
  const COMP_CLUB_STATS* row = comp && comp->stats ? comp->stats->find_club(k) : nullptr;
  if (!row) return;
  s->games = row->games;
  s->expected = row->final_position;
  s->projected = row->progress[0];
  const int32_t wins = row->won_run.length, defeats = row->lost_run.length;
  s->wins = static_cast<uint8_t>(wins);
  s->defeats = static_cast<uint8_t>(defeats);
}

bool in_season(const CLUB* k) {
  const int entry = k->nation ? key_nation_entry_of(k->nation) : 0;
  if (entry < 0 || entry >= KEY_NATION_COUNT) return false;
  const KEY_NATION& e = key_nation_table[entry];
  return current_date.is_after(e.season_start) && current_date.is_before(e.season_end);
}

void read_manager(const STAFF* p, const CLUB* k, REMARKS_SNAPSHOT* s) {
  if (current_manager_manager) {
    s->manager_object = true;
    s->confidence = current_manager_manager->get_club_confidence(k);
  }
  const STAFF* m = k->manager;
  if (!m) return;
  s->has_manager = true;
  s->manager_name = name_of(m, 5);
  s->manager_days = days_since(m->club_joined);
  s->favours_manager = staff_favours_staff(p, m);
  if (const NON_PLAYER* np = m->non_player) {
    s->manager_has_non_player = true;
    s->manager_reputation = np->current_reputation;
    s->manager_tactics = attribute_from_intrinsic(np, np->tactical_knowledge);
    s->manager_selection = attribute_from_intrinsic(np, np->judging_ability);
  }
}

void read_club(const STAFF* p, const CLUB* k, REMARKS_SNAPSHOT* s) {
  s->club_id = k->id;
  s->club_name = club_text(k, 1);
  s->club_reputation = k->reputation;
  if (const CLUB_RUNTIME* runtime = club_runtime_of(k->id)) {
    s->trend = runtime->performance;
    s->unrest = runtime->unsettled_count;
  }
  if (k->nation) {
    s->club_has_nation = true;
    s->club_nation = REMARK_NAME{k->nation->name, k->nation->name_gender};
    s->club_nationality = adjective_of(k->nation, NATIONALITY_FOR_LIFESTYLE);
    s->nations_differ_in_referees = p->nation && p->nation != k->nation &&
                                    p->nation->national_character != k->nation->national_character;
  }
  s->national_side = club_is_national_side(k);
  if (current_finance_manager) {
    if (const CLUB_FINANCE* finance = current_finance_manager->get_club_finance(k)) {
      s->has_finance = true;
      s->top_wage = finance->highest_wage;
    }
  }
  s->has_assistant = k->assistant_manager != nullptr;
  s->in_season = in_season(k);
  read_manager(p, k, s);
  read_league(k, s);
  s->listed = staff_transfer_listed(p, k);
  s->listed_by_club = staff_transfer_listed_by_club(p, k);
  s->listed_by_request = staff_listed_by_request(p, k);
  s->loan_listed = staff_listed_flag2(p, k);
  s->favours_club = staff_favours_club(p, k);
  s->dislikes_club = staff_dislikes_club(p, k);
  s->club_favours_him = club_is_favoured_staff(k, p);
  s->club_dislikes_him = club_is_disliked_staff(k, p);
}

void read_admired(const STAFF* p, const CLUB* k, REMARKS_SNAPSHOT* s) {
  const STAFF* a = staff_pick_admired_player(p, k);
  if (!a || !a->player) return;
  REMARK_ADMIRED& r = s->admired;
  r.exists = r.has_player = true;
  r.id = a->id;
  r.name = name_of(a, 1);
  r.age = staff_age(a, current_date);
  r.professionalism = a->professionalism;
  r.caps = a->caps;
  r.leadership = a->player->influence;
  r.reputation = a->player->current_reputation;
  r.world_reputation = a->player->world_reputation;
  r.listed = staff_transfer_listed(a, k);
  r.same_first_nation = p->nation && a->nation == p->nation;
  r.same_position = p->player && player_position_code(p) == player_position_code(a);
  r.same_squad_flags = p->squad_flags == a->squad_flags;
  const STAFF_CONTRACT* ac = current_contract_manager ? current_contract_manager->get_club_contract(a, k) : nullptr;
  if (!ac) return;
  r.has_contract = true;
  r.contract_standing = ac->playing_time;
  r.contract_missed = ac->run_out_of_team;
  r.contract_played = ac->run_in_team;
}

void read_disliked(const STAFF* p, REMARKS_SNAPSHOT* s) {
  STAFF* list[3] = {};
  uint8_t count = 0;
  staff_disliked_staff_list(p, list, &count);
  s->disliked_count = count > 3 ? 3 : count;
  for (int i = 0; i < s->disliked_count; ++i) {
    const STAFF* d = list[i];
    REMARK_DISLIKED& r = s->disliked[i];
    if (!d) continue;
    r.id = d->id;
    r.name = name_of(d, 1);
    r.job = d->club_job;
    r.at_his_club = p->club && d->club == p->club;
    r.professionalism = d->professionalism;
    r.ambition = d->ambition;
    r.age = staff_age(d, current_date);
    r.listed_by_club = d->club && staff_transfer_listed_by_club(d, d->club);
    if (const PLAYER* dp = d->player) {
      r.has_player = true;
      r.ability = dp->current_ability;
      r.goalkeeper = dp->goalkeeper;
      r.teamwork = dp->teamwork;
    }
  }
}

std::string related_name(const STAFF* p, uint32_t bit) {
  const STAFF* other = staff_runtime_linked_staff(p, bit);
  return other ? name_of(other, 5) : std::string();
}

// The agreed future transfer as far as the viewer may know of it (OUT), and its bidding club.
void read_transfers(STAFF* p, REMARKS_SNAPSHOT* s) {
  TRANSFER_MANAGER* market = current_transfer_manager;
  if (!market) return;
  FUTURE_TRANSFER record{};
  record.offer_id = -1;
  s->agreed_transfer = market->has_agreed_future_transfer(p, &record);
  if (s->agreed_transfer && market->is_in_transfer_talks(p->id, true)) {
    s->out_offer = true;
    const TRANSFER_OFFER* offer = record.offer_id >= 0 ? market->get_offer_slot(record.offer_id) : nullptr;
    const CLUB* bidder = offer ? club_of(offer->club_id) : nullptr;
    s->out_bid = bidder != nullptr;
    if (bidder) s->out_bidder_reputation = bidder->reputation;
  }
  if (SHORTLIST_MANAGER* lists = market->shortlists()) {
    CLUB* clubs[64] = {};
    s->interested_clubs = lists->get_interested_clubs(p, false, true, true, clubs, 64);
  }
}

void read_services(STAFF* p, const CLUB* k, const STAFF_CONTRACT& c, REMARKS_SNAPSHOT* s) {
  if (current_dispute_manager) {
    s->dispute_manager = true;
    s->has_dispute = current_dispute_manager->get_dispute(p, true) != 0;
    s->dispute_at_club = s->has_dispute && current_dispute_manager->find_dispute(p) == k->id;
  }
  s->awol = awol_manager && awol_manager->is_awol(p, true);
  if (media_store) {
    s->story_kind2 = media_store->has_story_kind2(p);
    s->story_code = media_store->club_story_code(p);
  }
  s->rated_status = CONTRACT_MANAGER::rate_squad_status(p, &c);
  s->has_loan_contract = current_contract_manager && current_contract_manager->get_loan_contract(p);
  s->sold_youngster = related_name(p, 0x40000000);
  s->sold_star = related_name(p, 0x20000000);
  s->signed_rival = related_name(p, 0x80000000);
  s->viewer_controls_own_club = p->club && slot_manager_controls_club(p->club, 0, 1);
  s->viewer_controls_club = slot_manager_controls_club(k, 0, 1);
  read_transfers(p, s);
}

}  // namespace

bool staff_screens_remarks_snapshot(int staff_id, REMARKS_SNAPSHOT* s) {
  STAFF* p = person_of(staff_id);
  if (!p || !s) return false;
  *s = REMARKS_SNAPSHOT{};
  s->language = current_language() < 0 ? LANGUAGE_ENGLISH : current_language();
  read_person(p, s);
  const auto* viewer = reinterpret_cast<const STAFF*>(screen_manager.entry().manager);
  const CLUB* viewer_club = viewer ? viewer->club : nullptr;
  STAFF_CONTRACT* contract = current_contract_manager ? current_contract_manager->get_contract(p) : nullptr;
  s->considering_offer = considering_offer(p, contract, viewer_club);
  if (s->considering_offer) s->offer_club = club_text(viewer_club, 3);
  s->retired_internationals = s->has_player && NATIONAL_TEAMS::has_retired_from_internationals(p);
  s->retirement_state = PLAYER_REGEN::get_retirement_state(p);
  if (s->retirement_state == 1 || s->retirement_state == 2 || !contract) return true;
  const CLUB* k = club_of(contract->club_id);
  if (!k) return true;  // a contract whose club is gone reads as none
  read_contract(*contract, s);
  read_club(p, k, s);
  read_admired(p, k, s);
  read_disliked(p, s);
  read_services(p, k, *contract, s);
  return true;
}

std::vector<PERSONAL_REMARK> staff_screens_personal_remarks(int staff_id) {
  REMARKS_SNAPSHOT s;
  if (!staff_screens_remarks_snapshot(staff_id, &s)) return {};
  return staff_screens_remarks_rows(s);
}
