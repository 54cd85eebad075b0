// The contracts' module row and the entries they fill in the services of the modules built before
// them (the database, people, match, news, leagues, squad numbers, the market; the club finances'
// in finance_wages.cpp), cleared again when the contracts go.
#include "code/contracts/module.h"

#include "code/comp/league_services.h"
#include "code/comp/squad_services.h"
#include "code/contracts/manager.h"
#include "code/contracts/news_words.h"
#include "code/contracts/wage_random.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "code/match/match_services.h"
#include "code/match_day/match_day.h"
#include "code/news/news_services.h"
#include "code/people/people_services.h"
#include "code/screens/setup/start_menu.h"
#include "code/transfers/market_services.h"
#include "framework/game_entry.h"

namespace {

CONTRACT_MANAGER* manager() { return current_contract_manager; }

STAFF_CONTRACT* main_of(const STAFF* person) { return manager() ? manager()->get_contract(person) : nullptr; }
STAFF_CONTRACT* club_of(const STAFF* person, const CLUB* club) {
  return manager() ? manager()->get_club_contract(person, club) : nullptr;
}

void serve_database(bool on) {
  GAME_SERVICES& g = game_services;
  g.main_contract_club = on ? +[](const STAFF* p) -> int32_t {
    const STAFF_CONTRACT* c = main_of(p);
    return c ? c->club_id : -1;
  } : nullptr;
  g.main_contract_start = on ? +[](const STAFF* p, DATE* start) {
    const STAFF_CONTRACT* c = main_of(p);
    if (c && start) *start = c->start_date;
    return c != nullptr;
  } : nullptr;
  g.has_loan_contract = on ? +[](const STAFF* p) { return manager() && manager()->get_loan_contract(p) != nullptr; } : nullptr;
  g.count_contract_appearance = on ? +[](const STAFF* p) {
    STAFF_CONTRACT* c = manager() ? manager()->unloaned_contract(p) : nullptr;
    if (c) c->appearances = static_cast<uint16_t>(c->appearances + 1);
  } : nullptr;
  g.prefetch_contract = on ? +[](int32_t slot) {
    const CONTRACT_MANAGER* m = manager();
    if (m && slot >= 0 && static_cast<size_t>(slot) < m->contracts.size()) {
      // Both ends: a contract may lie across two cache lines.
      const char* bytes = reinterpret_cast<const char*>(&m->contracts[static_cast<size_t>(slot)]);
      __builtin_prefetch(bytes);
      __builtin_prefetch(bytes + sizeof(STAFF_CONTRACT) - 1);
    }
  } : nullptr;
  g.contract_standing_changed = on ? +[](const STAFF* p) {
    if (manager()) manager()->watch(p);
  } : nullptr;
  g.club_contract_last_byte = on ? +[](const STAFF* p, const CLUB* club) {
    const STAFF_CONTRACT* c = club_of(p, club);
    return c ? static_cast<int>(c->language_status) : -1;
  } : nullptr;
  g.club_contract_flags = on ? +[](const STAFF* p, const CLUB* club) {
    const STAFF_CONTRACT* c = club_of(p, club);
    return c ? static_cast<int>(c->listing) : -1;
  } : nullptr;
  g.club_contract_grievance = on ? +[](const STAFF* p, const CLUB* club) {
    const STAFF_CONTRACT* c = club_of(p, club);
    return c ? static_cast<uint32_t>(c->grievances) : 0u;
  } : nullptr;
}

// The people's contract questions, kept to be put back when the contracts go: the people steps
// call them without asking whether they are there.
// His contract with the club his main contract names: that contract itself, as club_contracts
// finds it first when the club asked is the one it names; asked in full otherwise.
STAFF_CONTRACT* at_main_club(const STAFF* person, CLUB** club) {
  STAFF_CONTRACT* main = main_of(person);
  if (!main || main->club_id < 0 || main->club_id >= db_club_count || db_clubs[main->club_id].id != main->club_id)
    return people_contract_at_main_club(person, main, club);
  *club = &db_clubs[main->club_id];
  return main;
}

struct PEOPLE_CONTRACTS {
  decltype(people_services.main_contract) main = nullptr;
  decltype(people_services.club_contract) club = nullptr;
  decltype(people_services.contract_at_main_club) at_main_club = nullptr;
  decltype(people_services.contract_unhappy) unhappy = nullptr;
  bool held = false;
} people_contracts;

}  // namespace

void contracts_serve_people(bool on) {
  PEOPLE_SERVICES& p = people_services;
  if (on && !people_contracts.held) {
    people_contracts = {p.main_contract, p.club_contract, p.contract_at_main_club, p.contract_unhappy, true};
    p.main_contract = main_of;
    p.club_contract = club_of;
    p.contract_at_main_club = at_main_club;
    p.contract_unhappy = [](const STAFF_CONTRACT* c) { return c && c->is_unhappy(); };
  } else if (!on && people_contracts.held) {
    p.main_contract = people_contracts.main;
    p.club_contract = people_contracts.club;
    p.contract_at_main_club = people_contracts.at_main_club;
    p.contract_unhappy = people_contracts.unhappy;
    people_contracts.held = false;
  }
}

namespace {

// The people's questions about offers, kept to be put back when the contracts go.
struct PEOPLE_OFFERS {
  decltype(people_services.has_contract_offer) has_offer = nullptr;
  decltype(people_services.compare_to_desired) compare = nullptr;
  decltype(people_services.offer_contract) offer = nullptr;
  decltype(people_services.rate_squad_status) rate = nullptr;
  decltype(people_services.post_squad_status_news) squad_status_news = nullptr;
  decltype(match_day_services.pay_match_bonuses) bonuses = nullptr;
  bool held = false;
} people_offers;

void serve_offers(bool on) {
  PEOPLE_SERVICES& p = people_services;
  if (on && !people_offers.held) {
    people_offers = {p.has_contract_offer, p.compare_to_desired, p.offer_contract, p.rate_squad_status,
                     p.post_squad_status_news, match_day_services.pay_match_bonuses, true};
    p.post_squad_status_news = [](STAFF* person, CLUB* club) {
      if (manager()) manager()->post_squad_status_query_news(manager()->get_club_contract(person, club));
    };
    p.has_contract_offer = [](const STAFF* person) { return manager() && manager()->has_contract_offer(person); };
    p.compare_to_desired = [](const STAFF_CONTRACT* c, const STAFF* person) { return c ? c->compare_to_desired(person) : 1; };
    // A human manager answers his player's wish through the contract screens.
    p.offer_contract = [](STAFF* person, CLUB* club, bool to_human) {
      return !to_human && manager() && manager()->offer_contract(person, club, nullptr, -1, 1.0, 2) == 1;
    };
    p.rate_squad_status = [](const STAFF* person, const STAFF_CONTRACT* c) { return CONTRACT_MANAGER::rate_squad_status(person, c); };
    match_day_services.pay_match_bonuses = [](FIXTURE* fixture, MATCH_RECORD* record) {
      if (manager()) manager()->pay_match_bonuses(fixture, record);
    };
  } else if (!on && people_offers.held) {
    p.has_contract_offer = people_offers.has_offer;
    p.compare_to_desired = people_offers.compare;
    p.offer_contract = people_offers.offer;
    p.rate_squad_status = people_offers.rate;
    p.post_squad_status_news = people_offers.squad_status_news;
    match_day_services.pay_match_bonuses = people_offers.bonuses;
    people_offers.held = false;
  }
}

CLUB* contract_club(const STAFF_CONTRACT* c) {
  return c && c->club_id >= 0 && c->club_id < db_club_count ? &db_clubs[c->club_id] : nullptr;
}

void serve_news(bool on) {
  NEWS_SERVICES& n = news_services;
  n.person_contract = on ? +[](STAFF* p) { return main_of(p); } : nullptr;
  n.contract_club = on ? contract_club : nullptr;
  n.set_contract_status = on ? +[](STAFF_CONTRACT* c, int status) {
    if (c) c->set_squad_status(status);
  } : nullptr;
  n.answer_transfer_request = on ? +[](STAFF* p) -> int {
    STAFF_CONTRACT* c = main_of(p);
    CLUB* club = contract_club(c);
    if (!c || !club || !p->player) return -1;
    return manager()->answer_transfer_request(*c, p, club) ? 1 : 0;
  } : nullptr;
  n.report_contract_situation = on ? +[](STAFF* p, CLUB* club) {
    if (manager()) manager()->report_contract_situation(p, club);
  } : nullptr;
  n.player_value = on ? +[](STAFF* p, CLUB* club) { return manager() ? manager()->get_player_value(p, club, 1, -1, 0) : 0; }
                      : nullptr;
  n.contract_offer_status = on ? +[](STAFF* p, CLUB* club) {
    const CONTRACT_OFFER_RECORD* r = manager() && p && club ? manager()->find_contract_offer(p->id, club->id) : nullptr;
    return r ? static_cast<int>(r->answer) : -1;
  } : nullptr;
  n.renew_contract_offer = on ? +[](STAFF* p, CLUB* club, float factor, int mode) {
    if (manager()) manager()->offer_contract(p, club, nullptr, -1, factor, mode);
  } : nullptr;
  n.rate_squad_status = on ? +[](STAFF* p) { return CONTRACT_MANAGER::rate_squad_status(p, main_of(p)); } : nullptr;
}

void serve_leagues(bool on) {
  league_services.check_release_clauses = on ? +[](CLUB* club, CLUB_COMP* division) {
    if (manager()) manager()->check_release_clauses(club, division);
  } : nullptr;
  league_services.activate_release_clauses = on ? +[](CLUB* club, CLUB_COMP* division) {
    if (manager()) manager()->activate_release_clauses(club, division);
  } : nullptr;
  squad_services.contract_squad_number = on ? +[](const STAFF* p, const CLUB* club) -> int8_t* {
    STAFF_CONTRACT* c = club_of(p, club);
    return c ? &c->squad_number : nullptr;
  } : nullptr;
}

// The match and market entries have answers of their own without the contracts: kept to be put
// back.
struct KEPT {
  decltype(match_services.club_contract) match_club_contract = nullptr;
  decltype(market_services.contract_club) market_contract_club = nullptr;
  decltype(market_services.player_valuation) market_valuation = nullptr;
  decltype(market_services.remove_contract_offer) remove_offer = nullptr;
  decltype(market_services.note_transfer_terms) note_terms = nullptr;
  decltype(market_services.main_contract) main_contract = nullptr;
  decltype(market_services.accepted_offer_club) accepted_club = nullptr;
  decltype(market_services.asking_price) asking_price = nullptr;
  decltype(market_services.contract_offer_answer) offer_answer = nullptr;
  decltype(market_services.set_contract_offer_answer) set_offer_answer = nullptr;
  decltype(market_services.pending_offer_club) pending_club = nullptr;
  decltype(market_services.store_contract_offer) store_offer = nullptr;
  decltype(market_services.desired_wage) desired_wage = nullptr;
  decltype(market_services.restore_held_offers) restore_held = nullptr;
  decltype(market_services.add_grievance) add_grievance = nullptr;
  bool held = false;
} kept;

void serve_market(bool on) {
  if (on && !kept.held) {
    kept = {match_services.club_contract, market_services.contract_club, market_services.player_valuation,
            market_services.remove_contract_offer, market_services.note_transfer_terms,
            market_services.main_contract, market_services.accepted_offer_club, market_services.asking_price,
            market_services.contract_offer_answer, market_services.set_contract_offer_answer,
            market_services.pending_offer_club, market_services.store_contract_offer, market_services.desired_wage,
            market_services.restore_held_offers, market_services.add_grievance, true};
    market_services.add_grievance = [](const STAFF* p, uint32_t bits) {
      if (STAFF_CONTRACT* c = manager() ? manager()->get_contract(p) : nullptr) c->add_grievance(bits);
    };
    market_services.desired_wage = [](const STAFF* p, const CLUB* club) -> int32_t {
      if (!manager() || !p) return 0;
      STAFF_CONTRACT wanted{};
      wanted.set_to_desired_contract(p, club, -1, -1, p->club_job, nullptr, nullptr);
      return wanted.wage;
    };
    market_services.restore_held_offers = [](const STAFF* p) {
      if (manager() && p) manager()->restore_held_offers(p);
    };
    market_services.store_contract_offer = [](const STAFF_CONTRACT& terms, int32_t offer_id, int32_t transfer_id,
                                              int job) {
      if (manager()) manager()->set_contract_offer(terms, offer_id, transfer_id, job, 0, 0);
    };
    market_services.contract_offer_answer = [](const STAFF* p, const CLUB* club) -> int {
      const CONTRACT_OFFER_RECORD* o = manager() && p && club ? manager()->find_contract_offer(p->id, club->id) : nullptr;
      return o ? o->answer : -1;
    };
    market_services.set_contract_offer_answer = [](const STAFF* p, const CLUB* club, int answer) {
      CONTRACT_OFFER_RECORD* o = manager() && p && club ? manager()->find_contract_offer(p->id, club->id) : nullptr;
      if (o) o->answer = static_cast<uint8_t>(answer);
    };
    market_services.pending_offer_club = [](const STAFF* p) -> int32_t {
      if (!manager() || !p) return -1;
      CONTRACT_OFFER_LIST& offers = manager()->contract_offers;
      const int32_t first = offers.find(p->id, [](const CONTRACT_OFFER_RECORD&) { return true; });
      return first == CONTRACT_OFFER_LIST::NONE ? -1 : offers.at(first).terms.club_id;
    };
    market_services.main_contract = [](const STAFF* p) -> const STAFF_CONTRACT* { return main_of(p); };
    market_services.accepted_offer_club = [](const STAFF* p) -> int32_t {
      const CONTRACT_OFFER_RECORD* o = manager() && p ? manager()->find_accepted_offer(p->id) : nullptr;
      return o ? o->terms.club_id : -1;
    };
    market_services.asking_price = [](const CLUB* seller, const CLUB* buyer, const STAFF* p, uint16_t* reasons) {
      return manager() ? manager()->get_asking_price(seller, buyer, p, reasons, true, true) : 0;
    };
    market_services.remove_contract_offer = [](const STAFF* p, const CLUB* club, int32_t offer_id, int32_t) {
      if (!manager()) return;
      if (offer_id != -1) manager()->remove_transfer_contract_offer(p, offer_id);
      else manager()->remove_contract_offer(p, club);
    };
    market_services.note_transfer_terms = [](TRANSFER_OFFER* offer) {
      return manager() && offer && manager()->note_transfer_terms(*offer);
    };
    match_services.club_contract = [](const STAFF* p, const CLUB* club) -> const STAFF_CONTRACT* { return club_of(p, club); };
    market_services.contract_club = [](const STAFF* p) -> int32_t {
      const STAFF_CONTRACT* c = main_of(p);
      return c && c->contract_type() != CONTRACT_TRIAL ? c->club_id : -1;
    };
    market_services.player_valuation = [](const STAFF* p, const CLUB* buyer) -> int32_t {
      return manager() ? manager()->get_player_value(p, buyer, 1, -1, 0) : 0;
    };
  } else if (!on && kept.held) {
    match_services.club_contract = kept.match_club_contract;
    market_services.contract_club = kept.market_contract_club;
    market_services.player_valuation = kept.market_valuation;
    market_services.remove_contract_offer = kept.remove_offer;
    market_services.note_transfer_terms = kept.note_terms;
    market_services.main_contract = kept.main_contract;
    market_services.accepted_offer_club = kept.accepted_club;
    market_services.asking_price = kept.asking_price;
    market_services.contract_offer_answer = kept.offer_answer;
    market_services.set_contract_offer_answer = kept.set_offer_answer;
    market_services.pending_offer_club = kept.pending_club;
    market_services.store_contract_offer = kept.store_offer;
    market_services.desired_wage = kept.desired_wage;
    market_services.restore_held_offers = kept.restore_held;
    market_services.add_grievance = kept.add_grievance;
    kept.held = false;
  }
}

void serve(bool on) {
  serve_database(on);
  contracts_serve_people(on);
  serve_news(on);
  serve_leagues(on);
  serve_market(on);
  serve_offers(on);
  contracts_serve_finances(on);
}

}  // namespace

bool contracts_create(const char* archive) {
  contracts_free();
  contract_wage_seed(game_seed_value);
  contract_news_register_texts();
  // A game saved since the contracts were kept brings them: one missing or damaged fails the load.
  const bool stored = archive && saved_entry_exists(archive, CONTRACT_ENTRY_NAME);
  const bool needed = stored || (archive && save_version_magnitude() >= CONTRACT_FIRST_SAVE_VERSION);
  auto* contracts = new CONTRACT_MANAGER(stored ? archive : nullptr);
  if (needed && (!stored || !contracts->loaded())) {
    saved_entry_failed(archive, CONTRACT_ENTRY_NAME, "contracts");
    delete contracts;
    return false;
  }
  current_contract_manager = contracts;
  serve(true);
  // A new game (or a save made before the contracts were kept) starts from the database's terms.
  if (!stored) contracts->initialise_all_staff_contracts(archive == nullptr);
  squad_numbers_hand_over();
  return true;
}

bool contracts_check_market_offers(const char* archive) {
  return !archive || !current_contract_manager || current_contract_manager->offers_name_market_offers();
}

int contracts_save(const char* archive) {
  return !current_contract_manager || current_contract_manager->save_to_disk(archive) ? 1 : 0;
}

void contracts_free() {
  serve(false);
  delete current_contract_manager;
  current_contract_manager = nullptr;
}

void contracts_process_time_slot_step(const DATE& date, int slot, int flag) {
  if (current_contract_manager) current_contract_manager->process_time_slot(date, slot, flag);
}
