// The job market's module row and the services it answers while it exists (each entry's earlier
// value comes back when it goes).
#include "code/jobs/module.h"

#include <algorithm>
#include <new>

#include "code/club/finance_manager.h"
#include "code/club/finance_services.h"
#include "code/comp/comp_services.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/tableless.h"
#include "code/comp/league_services.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/fitness/fitness_services.h"
#include "code/game/hooks.h"
#include "code/game/steps.h"
#include "code/jobs/job_market.h"
#include "code/jobs/news.h"
#include "code/match/match_services.h"
#include "code/match_day/match_day.h"
#include "code/news/news_services.h"
#include "code/people/people_services.h"
#include "code/jobs/requests.h"
#include "code/jobs/ultimatum_news.h"
#include "code/screens/office/job_dialogs.h"
#include "code/screens/office/ultimatum_dialog.h"
#include "code/transfers/market_services.h"

namespace {

struct SAVED_SERVICES {
  bool saved = false;
  void (*process_day)();
  void (*remove_manager)(CLUB*, int, int, int);
  void (*add_job_vacancy)(CLUB*);
  void (*set_expectations)(CLUB*, int);
  int16_t* (*manager_confidence)(const CLUB*);
  void (*lower_manager_confidence)(CLUB*, int, int);
  bool (*manager_under_pressure)(const CLUB*);
  void (*appoint_manager)(CLUB*, STAFF*);
  int32_t (*board_target)(const CLUB*);
  int64_t (*extra_transfer_funds)(const CLUB*);
  MATCH_DAY_AFTER_STEP after_match;
  int (*club_discipline_level)(const CLUB*);
  void (*fine_club)(CLUB*, int, int32_t);
  NEWS_ACTION_ROUTINE job_offer_action;
  void (*ask_resign)(CLUB*);
  NEWS_ACTION_ROUTINE ultimatum_action;
  void (*meet_association)(CLUB*, int);
  void (*season_club_step)(CLUB*, CLUB_FINANCE*);
  bool (*expand_stadium)(CLUB*, int, int, int32_t, int);
  int (*release_objection)(const STAFF*, const CLUB*);
  void (*post_release_objection)(STAFF*, CLUB*, int);
  int (*board_transfer_verdict)(const STAFF*, const CLUB*, int32_t, bool);
  void (*note_release)(STAFF*, CLUB*);
  void (*note_transfer_deal)(const TRANSFER_OFFER*);
  int (*rate_for_job)(const STAFF*, const CLUB*, const STAFF*, int, int);
  int (*rate_for_job_seen)(const STAFF*, const CLUB*, const STAFF_VIEWER&, int, int);
} saved;

MANAGER_MANAGER* market() { return current_manager_manager; }

// The market's squad guard for clubs no human runs: the boards judge only the human-run clubs'
// deals, beside the physios' medical of every purchase.
int (*market_squad_verdict)(const STAFF*, const CLUB*, int32_t, bool) = nullptr;

int board_transfer_verdict(const STAFF* person, const CLUB* club, int32_t amount, bool buying) {
  CLUB* c = const_cast<CLUB*>(club);
  if (!market() || !c) return market_squad_verdict ? market_squad_verdict(person, club, amount, buying) : 0;
  const int verdict = market()->board_blocks_deal(person, c, amount, buying);
  if (verdict || human_controls_club(c, 0, 1) || !market_squad_verdict) return verdict;
  return market_squad_verdict(person, club, amount, buying);
}

void install_services() {
  if (!saved.saved)
    saved = {true,
             game_day_steps.manager_process_day,
             league_services.remove_manager,
             league_services.add_job_vacancy,
             league_services.set_expectations,
             people_services.manager_confidence,
             match_day_services.lower_manager_confidence,
             match_services.manager_under_pressure,
             news_services.appoint_manager,
             finance_services.board_target,
             finance_services.extra_transfer_funds,
             match_day_services.managers,
             comp_services.club_discipline_level,
             comp_services.fine_club,
             news_services.job_offer_action,
             game_hooks.ask_resign,
             news_services.ultimatum_action,
             news_services.meet_association,
             finance_services.season_club_step,
             league_services.expand_stadium,
             market_services.release_objection,
             market_services.post_release_objection,
             market_services.board_transfer_verdict,
             market_services.note_release,
             market_services.note_transfer_deal,
             market_services.rate_for_job,
             market_services.rate_for_job_seen};
  match_day_services.managers = [](FIXTURE* fixture, MATCH_RECORD* record) {
    if (market()) market()->match_reaction(fixture, record);
  };
  news_services.ultimatum_action = ultimatum_news_action;
  news_services.meet_association = [](CLUB* club, int request) {
    if (market()) market()->fa_request(club, request);
  };
  finance_services.season_club_step = [](CLUB* club, CLUB_FINANCE* record) {
    if (market() && record) market()->season_club_step(club, *record);
  };
  league_services.expand_stadium = [](CLUB* club, int seats, int capacity, int32_t comp_id, int test) {
    return market() && market()->expand_stadium(club, seats, capacity, comp_id, test != 0);
  };
  market_squad_verdict = saved.board_transfer_verdict;
  market_services.board_transfer_verdict = board_transfer_verdict;
  market_services.release_objection = [](const STAFF* person, const CLUB* club) {
    return market() ? market()->board_blocks_release(person, const_cast<CLUB*>(club)) : 0;
  };
  market_services.post_release_objection = jobs_post_board_departure_reaction;
  market_services.note_release = [](STAFF* person, CLUB* club) {
    if (market()) market()->release_reaction(person, club);
  };
  // The computer clubs' planning rates their staff and the staff they would sign as the boards
  // rate candidates (the judge in the chairman's place).
  market_services.rate_for_job = [](const STAFF* person, const CLUB* club, const STAFF* judge, int job, int beaten) {
    return market() ? market()->rate_candidate(person, club, judge, job, beaten) : 0;
  };
  market_services.rate_for_job_seen = [](const STAFF* person, const CLUB* club, const STAFF_VIEWER& judge, int job,
                                         int beaten) {
    return market() ? market()->rate_candidate(person, club, judge.person(), job, beaten, &judge) : 0;
  };
  market_services.note_transfer_deal = [](const TRANSFER_OFFER* offer) {
    if (market()) market()->transfer_completed(offer);
  };
  news_services.job_offer_action = job_dialog_respond_offer;
  game_hooks.ask_resign = job_dialog_open_resign;
  // Nobody is fined while the clubs have no money records.
  comp_services.club_discipline_level = [](const CLUB* club) {
    return market() && current_finance_manager ? market()->discipline_level(club) : -1;
  };
  comp_services.fine_club = [](CLUB* club, int level, int32_t fine) {
    if (market()) market()->fine_club(club, level, fine);
  };
  game_day_steps.manager_process_day = [] {
    if (market()) market()->process_day();
  };
  league_services.remove_manager = [](CLUB* club, int kind, int reason, int keep) {
    if (market()) market()->remove_manager(club, kind, reason, keep != 0);
  };
  league_services.add_job_vacancy = [](CLUB* club) {
    if (market()) market()->add_job_vacancy(club, nullptr);
  };
  league_services.set_expectations = [](CLUB* club, int announce) {
    if (market()) market()->set_expectations(club, announce != 0);
  };
  people_services.manager_confidence = [](const CLUB* club) -> int16_t* {
    MANAGER_CLUB_RECORD* r = market() ? market()->record(club) : nullptr;
    // The slots are aligned: the field's address is a sound int16 address.
    return r ? reinterpret_cast<int16_t*>(reinterpret_cast<uint8_t*>(r) + offsetof(MANAGER_CLUB_RECORD, board_confidence))
             : nullptr;
  };
  match_day_services.lower_manager_confidence = [](CLUB* club, int first, int second) {
    if (MANAGER_CLUB_RECORD* r = market() ? market()->record(club) : nullptr) {
      r->board_confidence = static_cast<int16_t>(std::clamp(r->board_confidence - first, 1, 10000));
      r->board_target = static_cast<int16_t>(std::clamp(r->board_target - second, 0, 10000));
    }
  };
  match_services.manager_under_pressure = [](const CLUB* club) {
    return market() && market()->board_losing_patience(club);
  };
  news_services.appoint_manager = [](CLUB* club, STAFF* manager) {
    if (market()) market()->appoint_manager(club, manager);
  };
  finance_services.board_target = [](const CLUB* club) -> int32_t {
    const MANAGER_CLUB_RECORD* r = market() ? market()->record(club) : nullptr;
    return r ? r->board_target : 5000;
  };
  finance_services.extra_transfer_funds = [](const CLUB* club) -> int64_t {
    const MANAGER_CLUB_RECORD* r = market() ? market()->record(club) : nullptr;
    return r ? r->extra_transfer_funds : 0;
  };
  // The appeal a manager confirms on his ban news, decided two days later.
  fitness_services.ban_appeal = [](STAFF* player, CLUB* appellant, int flag, const int8_t bodies[4], int further,
                                   int matches, int days, int reason, int32_t official) {
    return market() ? market()->ban_appeal(player, appellant, flag, bodies, further, matches, days, reason, official) : 0;
  };
}

void remove_services() {
  if (!saved.saved) return;
  game_day_steps.manager_process_day = saved.process_day;
  league_services.remove_manager = saved.remove_manager;
  league_services.add_job_vacancy = saved.add_job_vacancy;
  league_services.set_expectations = saved.set_expectations;
  people_services.manager_confidence = saved.manager_confidence;
  match_day_services.lower_manager_confidence = saved.lower_manager_confidence;
  match_services.manager_under_pressure = saved.manager_under_pressure;
  news_services.appoint_manager = saved.appoint_manager;
  finance_services.board_target = saved.board_target;
  finance_services.extra_transfer_funds = saved.extra_transfer_funds;
  match_day_services.managers = saved.after_match;
  comp_services.club_discipline_level = saved.club_discipline_level;
  comp_services.fine_club = saved.fine_club;
  news_services.job_offer_action = saved.job_offer_action;
  game_hooks.ask_resign = saved.ask_resign;
  news_services.ultimatum_action = saved.ultimatum_action;
  news_services.meet_association = saved.meet_association;
  finance_services.season_club_step = saved.season_club_step;
  league_services.expand_stadium = saved.expand_stadium;
  market_services.release_objection = saved.release_objection;
  market_services.post_release_objection = saved.post_release_objection;
  market_services.board_transfer_verdict = saved.board_transfer_verdict;
  market_services.note_release = saved.note_release;
  market_services.note_transfer_deal = saved.note_transfer_deal;
  market_services.rate_for_job = saved.rate_for_job;
  market_services.rate_for_job_seen = saved.rate_for_job_seen;
  fitness_services.ban_appeal = nullptr;
  saved.saved = false;
}

}  // namespace

bool jobs_create(const char* archive) {
  jobs_free();
  jobs_news_register_texts();
  jobs_register_verdict_texts();
  jobs_register_request_texts();
  jobs_register_ultimatum_texts();
  // The services answer while the market is built: its first vacancies and expectations read them.
  current_manager_manager = new (std::nothrow) MANAGER_MANAGER(archive);
  if (!current_manager_manager || current_manager_manager->load_failed ||
      current_manager_manager->count() != db_club_count) {
    jobs_free();
    return false;
  }
  jobs_reset_month();
  install_services();
  return true;
}

int jobs_save(const char* archive) { return current_manager_manager ? current_manager_manager->save_to_disk(archive) : 1; }

void jobs_free() {
  delete current_manager_manager;
  current_manager_manager = nullptr;
  remove_services();
}
