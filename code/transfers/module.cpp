// The transfer market as a game module: built fresh or from transfer.dat, saved and freed, its
// step in each time slot, and what the news reads of its offers while it exists.
#include "code/transfers/module.h"

#include "code/contracts/manager.h"
#include "code/contracts/shortlist_view.h"

#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "code/database/db_people_records.h"
#include "code/absences/absence_services.h"
#include "code/database/game_services.h"
#include "code/match_day/match_day.h"
#include "code/people/people_services.h"
#include "code/news/news_services.h"
#include "code/retirements/regen_services.h"
#include "code/transfers/market_services.h"
#include "code/transfers/reasons.h"
#include "code/transfers/manager.h"
#include "code/transfers/observer.h"
#include "code/transfers/shortlists.h"
#include "code/transfers/transfer_news.h"
#include "framework/file_llist.h"

void (*market_observer)(const MARKET_EVENT& event) = nullptr;

namespace {

bool news_offer(int32_t slot, NEWS_OFFER* out) {
  const TRANSFER_OFFER* offer = current_transfer_manager ? current_transfer_manager->get_offer_slot(slot) : nullptr;
  if (!offer || !out) return false;
  out->check = offer->transfer_id;
  out->bidding_club = offer->club_id;
  out->person = offer->person_id;
  out->byte_16 = static_cast<uint8_t>(offer->person_answer);
  out->byte_31 = offer->loan;
  out->negotiation = offer->negotiation;
  out->state = static_cast<uint8_t>(offer->state);
  out->rounds = offer->talk_round;
  out->byte_47 = offer->free_move;
  return true;
}

bool news_negotiation_check(int32_t slot, int32_t* check) {
  const TRANSFER_OFFER* record = current_transfer_manager ? current_transfer_manager->get_negotiation_slot(slot) : nullptr;
  if (!record || !check) return false;
  *check = record->transfer_id;
  return true;
}

int news_exchange_flag(int32_t slot, int32_t person) {
  const TRANSFER_OFFER* offer = current_transfer_manager ? current_transfer_manager->get_offer_slot(slot) : nullptr;
  const EXCHANGE_ENTRY* entry = offer ? offer->find_exchange_entry(person) : nullptr;
  return entry ? entry->answer : -1;
}

TRANSFER_MANAGER* market() { return current_transfer_manager; }

// The stored offer of a slot named by a news item; error box for a slot outside the array or empty.
TRANSFER_OFFER* news_slot(int32_t slot) { return market() ? market()->checked_offer(slot) : nullptr; }

constexpr int SELLER_REASON_BITS = 0x3E00;

void serve_news(bool on) {
  NEWS_SERVICES& n = news_services;
  n.transfer_offer = on ? news_offer : nullptr;
  n.negotiation_check = on ? news_negotiation_check : nullptr;
  n.offer_exchange_flag = on ? news_exchange_flag : nullptr;
  n.news_clubs = on ? +[](STAFF* person, int flags, CLUB** out, int capacity) {
    return market() ? market()->get_news_clubs(person, flags, out, capacity) : 0;
  } : nullptr;
  n.refusal_reason = on ? +[](CLUB* club, STAFF* person, CLUB* bidder) {
    uint16_t reasons = 0;
    market_services.asking_price(club, bidder, person, &reasons);
    const int bits = reasons & SELLER_REASON_BITS;
    return bits & -bits;
  } : nullptr;
  n.accept_offer = on ? +[](int32_t slot) {
    if (TRANSFER_OFFER* o = news_slot(slot)) market()->accept_offer(*o, true);
  } : nullptr;
  n.decline_offer = on ? +[](int32_t slot) {
    if (TRANSFER_OFFER* o = news_slot(slot)) market()->decline_offer(*o, true, REASON_NONE);
  } : nullptr;
  n.reject_offer = on ? +[](int32_t slot, int reason) {
    if (TRANSFER_OFFER* o = news_slot(slot)) market()->reject_offer(*o, true, reason);
  } : nullptr;
  n.withdraw_offer = on ? +[](int32_t slot, int reason) {
    if (TRANSFER_OFFER* o = news_slot(slot)) market()->withdraw_offer(*o, true, reason);
  } : nullptr;
  n.answer_bid = on ? +[](int32_t slot) {
    TRANSFER_OFFER* o = news_slot(slot);
    if (o && (!o->closed() || o->state == OFFER_AWAITING_HUMAN)) market()->consider_bid(*o, false);
  } : nullptr;
  n.validate_offer = on ? +[](int32_t slot, CLUB* club, DATE* date) {
    TRANSFER_OFFER* o = news_slot(slot);
    if (!o) return VALIDATE_CANCEL;
    if (date) market()->earliest_move_date(*o, date);
    return market()->validate_offer(*o, club, nullptr, true);
  } : nullptr;
  n.request_delay = on ? +[](int32_t slot, CLUB* club, const DATE&) {
    if (TRANSFER_OFFER* o = news_slot(slot)) market()->request_delay(*o, club, REASON_NONE);
  } : nullptr;
  n.record_contract_answer = on ? +[](int32_t slot, CLUB* club) {
    if (TRANSFER_OFFER* o = news_slot(slot)) market()->record_contract_answer(*o, club);
  } : nullptr;
  n.offer_contract_for_offer = on ? +[](CLUB* club, STAFF* person, int32_t slot) {
    if (TRANSFER_OFFER* o = news_slot(slot)) market()->offer_contract_for_deal(club, person, *o);
  } : nullptr;
}

SHORTLIST_MANAGER* lists() { return market() ? market()->shortlists() : nullptr; }

// The interest in available players for the people's update, and the shortlists'
// answers for the contracts.
void serve_shortlists(bool on) {
  auto interest = +[](STAFF* person, int force) {
    if (lists()) lists()->count_interested_clubs(person, force != 0);
  };
  people_services.count_interested_clubs = on ? interest : +[](STAFF*, int) {};
  if (!on) {
    shortlist_view_reset();
    return;
  }
  shortlist_view.rate_player = [](const STAFF* p, const CLUB* c, int wage_check, int loan, int role, int32_t* reasons) {
    return lists() ? lists()->rate_player(p, c, wage_check, loan, role, reasons) : 0.0;
  };
  shortlist_view.rate_staff = [](const STAFF* p, const CLUB* c, int wage_check, int job, int32_t* reasons) {
    return lists() ? lists()->rate_staff(p, c, wage_check, job, reasons) : 0.0;
  };
  shortlist_view.squad_role = [](const CLUB* c, const STAFF* p) {
    return lists() ? lists()->intended_role(c, p) : ROLE_NOT_NEEDED;
  };
  shortlist_view.role_and_job = [](const CLUB* c, const STAFF* p, int* role, int* job) {
    int kind = JOB_CODE_PLAYER;
    if (lists()) lists()->get_squad_role(c, p, &kind);
    if (role) *role = lists() ? lists()->intended_role(c, p) : ROLE_NOT_NEEDED;
    if (job) *job = kind != JOB_CODE_PLAYER ? kind : p && p->club_job ? p->club_job : CONTRACT_MANAGER::suggest_role(p);
  };
  shortlist_view.has_renewal_entry = [](const CLUB* c, const STAFF* p) {
    return lists() && lists()->renewal_entry(c, p);
  };
}

void serve_game(bool on) {
  game_services.ineligible_for_fixture = on ? +[](const STAFF* person, const FIXTURE* fixture) {
    return market() && market()->check_player_eligibility(person, fixture) != 0;
  } : nullptr;
  game_services.eligibility_for_fixture = on ? +[](const FIXTURE* fixture) {
    return market() ? market()->eligibility_for(fixture) : FIXTURE_ELIGIBILITY{fixture, false, nullptr};
  } : nullptr;
  game_services.ineligible_under = on ? +[](const FIXTURE_ELIGIBILITY& eligibility, const STAFF* person) {
    return market() && market()->check_player_eligibility(eligibility, person) != 0;
  } : nullptr;
  game_services.squad_rule_breach = on ? +[](const CLUB* club, const FIXTURE* fixture, STAFF* const* squad, int size,
                                             SQUAD_RULE* rule) {
    return market() && market()->check_squad_nationality_rules(club, fixture, nullptr, 0, squad, size, rule);
  } : nullptr;
  game_services.needs_work_permit = on ? +[](const STAFF* person, const CLUB* club, bool rule_only) {
    return market() && market()->needs_work_permit(person, club, rule_only);
  } : nullptr;
  game_services.work_permit_games = on ? +[](const STAFF* person, int* played, int* missed) {
    return market() && market()->work_permit_games(person, played, missed);
  } : nullptr;
  game_services.has_agreed_future_transfer = on ? +[](const STAFF* person) {
    return market() && market()->has_agreed_future_transfer(person, nullptr);
  } : nullptr;
  game_services.staff_club_changed = on ? +[](const STAFF* person) {
    if (lists()) lists()->person_moved(person);
  } : nullptr;
  game_services.staff_contract_changed = on ? +[](int32_t staff_id) {
    if (lists()) lists()->contract_changed(staff_id);
  } : nullptr;
  game_services.staff_reputations_changed = on ? +[](const STAFF* person) {
    if (lists() && person) lists()->reputation_changed(person->id);
  } : nullptr;
  game_services.club_reputation_changed = on ? +[](const CLUB* club) {
    if (lists()) lists()->club_reputations_changed(club, nullptr);
  } : nullptr;
  // The international competitions count the ranking matches; until they do, none are counted.
  game_services.ranking_match_count = on ? +[](const NATION*, int, int, int, int) { return 0; } : nullptr;
  people_services.on_free_transfer_list = on ? +[](const STAFF* person) {
    return market() && market()->is_on_free_transfer_list(person);
  } : +[](const STAFF*) { return false; };
  absence_services.add_free_transfer_staff = on ? +[](STAFF* person, int32_t expired, int compensation) {
    if (market()) market()->add_free_transfer_staff(person, static_cast<uint8_t>(expired), compensation);
  } : +[](STAFF*, int32_t, int) {};
  match_day_services.transfers = on ? +[](FIXTURE* fixture, MATCH_RECORD* record) {
    if (market()) market()->count_match_appearances(fixture, record);
  } : match_day_no_step;
  match_day_services.on_shortlist = on ? +[](const CLUB* club, const STAFF* person) {
    return market() && market()->shortlists()->has_target(person, club);
  } : +[](const CLUB*, const STAFF*) { return false; };
}

// What the retirements and new players ask of the market; the defaults come back when it goes.
struct REGEN_KEPT {
  decltype(regen_services.in_transfer_talks) in_talks = nullptr;
  decltype(regen_services.move_allowed) move_allowed = nullptr;
  decltype(regen_services.remove_club_offers) remove_club_offers = nullptr;
  decltype(regen_services.add_preset_future_transfer) future_transfer = nullptr;
  decltype(regen_services.add_preset_loan) loan = nullptr;
  bool held = false;
} regen_kept;

void serve_regen(bool on) {
  REGEN_SERVICES& r = regen_services;
  if (on && !regen_kept.held) {
    regen_kept = {r.in_transfer_talks, r.move_allowed, r.remove_club_offers, r.add_preset_future_transfer,
                  r.add_preset_loan, true};
    r.add_preset_future_transfer = [](STAFF* person, CLUB* club, const DATE& date, int32_t fee, int32_t wage, int years) {
      if (market()) market()->add_configured_future_transfer(person, club, date, fee, wage, years);
    };
    r.add_preset_loan = [](STAFF* person, CLUB* club, const DATE& start, const DATE& end) {
      if (market()) market()->add_configured_loan(person, club, start, end);
    };
    r.in_transfer_talks = [](const STAFF* person) {
      return market() && person && market()->is_in_transfer_talks(person->id, false);
    };
    r.move_allowed = [](const STAFF* person, const CLUB* club) {
      return !market() || market()->check_move_allowed(const_cast<STAFF*>(person), club, nullptr, false) != 0;
    };
    r.remove_club_offers = [](CLUB* club) {
      if (market()) market()->remove_club_offers(club);
    };
  } else if (!on && regen_kept.held) {
    r.in_transfer_talks = regen_kept.in_talks;
    r.move_allowed = regen_kept.move_allowed;
    r.remove_club_offers = regen_kept.remove_club_offers;
    r.add_preset_future_transfer = regen_kept.future_transfer;
    r.add_preset_loan = regen_kept.loan;
    regen_kept.held = false;
  }
}

}  // namespace

bool transfers_create(const char* archive) {
  transfers_free();
  transfer_news_register_texts();
  auto* market = new TRANSFER_MANAGER();
  // A game saved since the market existed brings its market: one missing or damaged fails the load.
  const bool stored = archive && saved_entry_exists(archive, TRANSFER_ENTRY_NAME);
  if (stored || (archive && save_version_magnitude() >= TRANSFER_FIRST_SAVE_VERSION)) {
    if (!stored || !market->load_from_disk(archive)) {
      saved_entry_failed(archive, TRANSFER_ENTRY_NAME, "transfers");
      delete market;
      return false;
    }
  } else {
    market->start_new_game();
  }
  current_transfer_manager = market;
  serve_news(true);
  serve_game(true);
  serve_regen(true);
  serve_shortlists(true);
  return true;
}

int transfers_save(const char* archive) {
  return !current_transfer_manager || current_transfer_manager->save_to_disk(archive) ? 1 : 0;
}

void transfers_free() {
  serve_news(false);
  serve_game(false);
  serve_regen(false);
  serve_shortlists(false);
  delete current_transfer_manager;
  current_transfer_manager = nullptr;
}

// The slot's deals run between the market's own steps only, as the Morning planning pass does, so
// the searches they start share one set of candidate facts.
void transfers_process_time_slot_step(const DATE& date, int slot) {
  if (!current_transfer_manager) return;
  SHORTLIST_MANAGER* lists = current_transfer_manager->shortlists();
  const FILE_LLIST::KEEP_OPEN histories(staff_career_histories());  // the deals' spells, one handle
  lists->open_market_window();
  {
    // The deals' searches, one club after another, ask the same players' prices.
    const ASKING_PRICE_STRETCH prices(*lists, nullptr);
    current_transfer_manager->process_time_slot(date, slot);
  }
  lists->close_market_window();
}

void transfers_update_shortlists_step(int) {
  if (current_transfer_manager) current_transfer_manager->shortlists()->update_shortlists();
}

void transfers_rank_candidates_step() {
  if (current_transfer_manager) current_transfer_manager->shortlists()->rank_candidates();
}

void transfers_assess_squads_step() {
  if (current_transfer_manager) current_transfer_manager->shortlists()->assess_squads();
}

void transfers_reset_club_shortlist(CLUB* club) {
  if (current_transfer_manager) current_transfer_manager->shortlists()->reset_club(club);
}

void transfers_daily_club_step(CLUB* club) {
  if (current_transfer_manager) current_transfer_manager->shortlists()->daily_club(club);
}

void transfers_market_window_step(bool open) {
  if (!current_transfer_manager) return;
  SHORTLIST_MANAGER* lists = current_transfer_manager->shortlists();
  if (open) lists->open_market_window();
  else lists->close_market_window();
}

void transfers_forget_kept_facts_step() {
  if (current_transfer_manager) current_transfer_manager->shortlists()->forget_kept_facts();
}

void transfers_process_club_step(CLUB* club) {
  if (current_transfer_manager) current_transfer_manager->shortlists()->process_club(club);
}
