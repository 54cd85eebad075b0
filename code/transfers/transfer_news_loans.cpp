// Deals agreed and loans, as news: the transfer deadline (4018, worded by its rules object), a
// move agreed for a later date (4019), a move held by a deadline (4020), a loan offer (4021), a
// loan accepted (4022) or cancelled (4023), a loan negotiation (4032) and shares of a fee paid to
// a player's former clubs (4035).
//   4019  0-3, 4 the bidder, 5 his club or -1, 6 fee, 7 with the person alone, 8 total, 9 move
//         kind, 10-11 the date, 12 exchange players, 13 on up to three
//   4020  0-3, 4, 5, 6 fee, 7, 8 total, 9 the nation of the deadline, 10 state (refreshed),
//         11-12 the offer, 13 loan
//   4021  0-3, 4, 5, 6-7 the offer, 8 the loan wage, 9 state (refreshed), 10-11 the loan's end,
//         12 his wage now
//   4022  0-3, 4, 5, 7 0, 8-9 the loan's end
//   4023  0-3, 4, 5, 6 the reason, 7 the bidder's division
//   4032  0-3, 4, 5, 6-7 the loan offer, 8-9 the negotiation, 10 state (refreshed)
//   4035  0-3, 4 the buyer, 5 the share, 6 the club paid, 7 his club before the move
#include <cstdio>

#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/staff_runtime.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/text/nation_adjectives.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/observer.h"
#include "code/transfers/rules.h"
#include "code/transfers/transfer_news.h"
#include "framework/comp_text.h"

using namespace transfer_news;

namespace {

constexpr int32_t DEADLINE_NEWS = 4018;
constexpr int32_t AGREED_NEWS = 4019;
constexpr int32_t ON_HOLD_NEWS = 4020;
constexpr int32_t LOAN_OFFER_NEWS = 4021;
constexpr int32_t LOAN_ACCEPTED_NEWS = 4022;
constexpr int32_t LOAN_CANCELLED_NEWS = 4023;
constexpr int32_t LOAN_NEGOTIATION_NEWS = 4032;
constexpr int32_t SHARE_NEWS = 4035;
constexpr int SIDES = TO_BIDDER | TO_CLUB | TO_LOAN_AND_BIDDERS | TO_SHORTLISTS;
constexpr int LOAN_OFFER_FLAGS = TO_CLUB | TO_LOAN_AND_BIDDERS | TO_SHORTLISTS | PUBLIC_ONLY;
constexpr int LOAN_ACCEPTED_FLAGS = SIDES | TO_OTHERS | OTHERS_BY_DIVISION;
constexpr int SHARE_AGE = 23;
constexpr int WAGE_LONG_UNIT = 1;

NATION* nation_at(int32_t id) { return id >= 0 && id < db_nation_count && db_nations ? &db_nations[id] : nullptr; }

// The refreshed state of an item whose offer was in state 1 when it was posted: its state now,
// 0 when its slot holds a new offer of the same bidder for the same person, 4 when it is gone.
int refreshed_from_one(const NEWS_ITEM& item, const STAFF* reader, int state_k, int slot_k, int serial_k,
                       int32_t bidder, int32_t person) {
  int state = item.parameters[state_k];
  if (state != 1) return state;
  const TRANSFER_OFFER* offer = live_offer(item.parameters[slot_k], item.parameters[serial_k]);
  if (offer && offer->state == 1) return state;
  const TRANSFER_OFFER* slot = the_market() ? the_market()->get_offer_slot(item.parameters[slot_k]) : nullptr;
  if (offer) state = offer->state;
  else state = slot && slot->club_id == bidder && slot->person_id == person ? 0 : 4;
  store_cell(item, reader, state_k, state);
  return state;
}

void put_sides(NEWS_ITEM& item, const TRANSFER_OFFER& offer, const STAFF* person) {
  put_person(item, 0, person);
  item.parameters[4] = offer.club_id;
  item.parameters[5] = current_club_id(person);
}

// ---- 4018 ----

int deadline_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  const int32_t index = item.parameters[0];
  TRANSFER_RULES* rules = the_market() && index >= 0 && index < TRANSFER_RULES_COUNT ? the_market()->rules(index) : nullptr;
  if (rules) rules->deadline_news_text(&item, full, &out);
  return 1;
}

// ---- 4019 ----

int agreed_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* bidder = cells.club(4);
  CLUB* current = cells.optional_club(5);
  if (!cells.ok()) return 1;
  const TEXT_NAME b = club_name(bidder, false), c = club_name(current, false);
  WORDS w(out);
  if (!full) {
    const PERSON person = person_at(item, 0, HEADLINE_STYLE);
    w.first("{}<%s - Club Name>{} to sign <%s - Player Name>", {arg(b), arg(person)});
    w.link(b);
    w.link(person);
    return 1;
  }
  const PERSON person = person_at(item, 0, FULL_STYLE);
  const PLAYER_LIST list(item, item.parameters[12], 13);
  const bool exchange = item.parameters[12] != 0;
  const int32_t fee = item.parameters[6], total = item.parameters[8];
  const ARG p = arg(person), bb = arg(b), cc = arg(c), l = arg(list.text);
  if (!current) {
    w.first("The transfer of <%s - Player name>{} to {}<%s - Club name>{} has been agreed.", {p, bb});
  } else if (total > fee) {
    const MONEY m(total);
    if (exchange) w.first("The transfer of <%s - Player name>{} to {}<%s - Club name>{} from {}<%s - Club Name>{} in a deal worth <%s - Cash> plus <%s - Player list> has been agreed.", {p, bb, cc, arg(m.text), l});
    else w.first("The transfer of <%s - Player name>{} to {}<%s - Club name>{} from {}<%s - Club Name>{} in a deal worth <%s - Cash> has been agreed.", {p, bb, cc, arg(m.text)});
  } else {
    const MONEY m(fee);
    if (exchange && fee > 0) w.first("The transfer of <%s - Player name>{} to {}<%s - Club name>{} from {}<%s - Club Name>{} for <%s - Cash> plus <%s - Player list> has been agreed.", {p, bb, cc, arg(m.text), l});
    else if (exchange) w.first("The transfer of <%s - Player name>{} to {}<%s - Club name>{} from {}<%s - Club Name>{} in a player swap deal for <%s - Player list> has been agreed.", {p, bb, cc, l});
    else if (fee > 0) w.first("The transfer of <%s - Player name>{} to {}<%s - Club name>{} from {}<%s - Club Name>{} for <%s - Cash> has been agreed.", {p, bb, cc, arg(m.text)});
    else w.first("The transfer of <%s - Player name>{} to {}<%s - Club name>{} from {}<%s - Club Name>{} has been agreed.", {p, bb, cc});
  }
  const DATE_WORDS date(item, 10, 11, true);
  w.then("\n\nThe transfer will go through on {}<%s - Date string>.", {arg(date.text)});
  w.link(b);
  if (current) w.link(c);
  w.link(person);
  for (int i = 0; i < list.stored; ++i) w.link(list.names[i]);
  return 1;
}

// ---- 4020 ----

int on_hold_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* bidder = cells.club(4);
  CLUB* current = cells.optional_club(5);
  if (!cells.ok()) return 1;
  refreshed_from_one(item, reader, 10, 11, 12, item.parameters[4], item.parameters[0]);
  const TEXT_NAME b = club_name(bidder, false), c = club_name(current, false);
  WORDS w(out);
  if (!full) {
    const PERSON person = person_at(item, 0, HEADLINE_STYLE);
    w.first("<%s - Player Name>{} transfer to {}<%s - Club Name>{} put on hold", {arg(person), arg(b)});
    w.link(person);
    w.link(b);
    return 1;
  }
  const PERSON person = person_at(item, 0, FULL_STYLE);
  char nationality[100] = "";
  if (const NATION* nation = nation_at(item.parameters[9])) nation_adjective(nation, nationality, sizeof nationality, 10);
  if (!current)
    w.first("<%s - Player Name>{s} proposed transfer to {}<%s - Club Name 2>{} cannot proceed at the current time due to the {}<%s - Nationality>{} transfer deadline.",
            {arg(person), arg(b), arg(nationality)});
  else
    w.first("<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} cannot proceed at the current time due to the {}<%s - Nationality>{} transfer deadline.",
            {arg(person), arg(c), arg(b), arg(nationality)});
  w.link(person);
  w.link(b);
  if (current) w.link(c);
  return 1;
}

// ---- 4021 ----

void wage_text(int32_t wage, char* out, int size) {
  STAFF_CONTRACT contract = STAFF_CONTRACT::empty();
  contract.wage = wage;
  contract.format_wage(out, size, WAGE_LONG_UNIT, 0);
}

int loan_offer_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* bidder = cells.club(4);
  CLUB* current = cells.optional_club(5);
  if (!cells.ok()) return 1;
  int state = item.parameters[9];
  if (state == 0) {
    if (const TRANSFER_OFFER* offer = live_offer(item.parameters[6], item.parameters[7]); offer && offer->state != 0) {
      state = offer->state;
      store_cell(item, reader, 9, state);
    }
  }
  const TEXT_NAME b = club_name(bidder, false), c = club_name(current, false);
  WORDS w(out);
  if (!full) {
    const PERSON person = person_at(item, 0, HEADLINE_STYLE);
    w.first("{}<%s - Club Name>{} loan offer for <%s - Player Name>", {arg(b), arg(person)});
    w.link(b);
    w.link(person);
    return 1;
  }
  const PERSON person = person_at(item, 0, FULL_STYLE);
  const DATE_WORDS until(item, 10, 11, true);
  const bool own = current && reader_manages(reader, current);
  if (own || !current)
    w.first("{}<%s - Club name>{} have made an offer to loan <%s - Player name> until {}<%s - Date>.", {arg(b), arg(person), arg(until.text)});
  else
    w.first("{}<%s - Club name>{} have made an offer to loan {}<%s - Club name 2>{s} <%s - Player name> until {}<%s - Date>.",
            {arg(b), arg(c), arg(person), arg(until.text)});
  if (own && item.parameters[8] > 0) {
    char wage[200] = "";
    wage_text(item.parameters[8], wage, sizeof wage);
    if (item.parameters[8] == item.parameters[12]) w.then("\n\nThey will take over this player's wages for that period.", {});
    else w.then("\n\nThey will pay <%s - Cash> towards the player's wages for that period.", {arg(wage)});
  }
  if (current) {
    if (state == 1) w.then("\n\n{}<%s - Club Name>{} have decided to negotiate the offer.", {arg(club_name(current, true))});
    else if (state == 2) w.then("\n\n{}<%s - Club Name>{} have rejected the offer.", {arg(c)});
    else if (state == 8 || state == 15) w.then("\n\n{}<%s - Club Name>{} have accepted the offer.", {arg(c)});
  }
  w.link(b);
  if (current) w.link(c);
  w.link(person);
  return 1;
}

// ---- 4022 ----

int loan_accepted_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* bidder = cells.club(4);
  CLUB* current = cells.optional_club(5);
  if (!cells.ok()) return 1;
  if (plain_headline(out, item, 0, full, "<%s - Player Name>{} accepts loan contract")) return 1;
  WORDS w(out);
  const PERSON person = person_at(item, 0, FULL_STYLE);
  const TEXT_NAME b = club_name(bidder, false), c = club_name(current, false);
  const DATE_WORDS until(item, 8, 9, true);
  if (!current || reader_manages(reader, current))
    w.first("<%s - Player Name>{} has decided to join {}<%s - Club Name 2>{} on loan until {}<%s - Date>.", {arg(person), arg(b), arg(until.text)});
  else
    w.first("{}<%s - Club Name 1>{s} <%s - Player Name>{} has decided to join {}<%s - Club Name 2>{} on loan until {}<%s - Date>.",
            {arg(c), arg(person), arg(b), arg(until.text)});
  w.link(b);
  if (current) w.link(c);
  w.link(person);
  return 1;
}

// ---- 4023 ----

void loan_cancelled_body(WORDS& w, const NEWS_ITEM& item, const STAFF* reader, CLUB* bidder, CLUB* current,
                         const PERSON& person) {
  const TEXT_NAME b_long = club_name(bidder, true), b_short = club_name(bidder, false), c_long = club_name(current, true);
  const bool own = current && reader_manages(reader, current);
  const ARG p = arg(person), bl = arg(b_long);
  switch (item.parameters[6] & 0xFFFF) {
    case 4:
      if (own || !current) w.first("<%s - Player Name>{} proposed loan move to {}<%s - Club Name 1>{} has been cancelled as {}<%s - Club Name 2>{} do not have any space in their squad.", {p, bl, bl});
      else w.first("{}<%s - Club Name 1>{s} <%s - Player Name>{} proposed loan move to {}<%s - Club Name 2>{} has been cancelled as {}<%s - Club Name 3>{} do not have any space in their squad.", {arg(c_long), p, arg(b_short), arg(b_short)});
      return;
    case 9:
      if (own || !current) w.first("<%s - Player Name>{} proposed loan move to {}<%s - Club Name 1>{} has been cancelled as the transfer deadline has passed.", {p, bl});
      else w.first("{}<%s - Club Name 1>{s} <%s - Player Name>{} proposed loan move to {}<%s - Club Name 2>{} has been cancelled as the transfer deadline has passed.", {arg(c_long), p, arg(b_short)});
      return;
    case 29: {
      CLUB_COMP* comp = item.parameters[7] == -1 ? nullptr : comp_text_comp(item.parameters[7]);
      const TEXT_NAME name = comp ? comp_text_name(comp, false) : TEXT_NAME{};
      if (comp) w.first("<%s - Player Name>{s} proposed loan move to {}<%s - Club Name 1>{} has been cancelled as loans between {}<%s - Competition> clubs are not allowed.", {p, bl, arg(name)});
      return;
    }
    case 30: w.first("<%s - Player Name>{s} proposed loan move to {}<%s - Club Name 1>{} has been cancelled as {}<%s - Club Name 2>{} has already loaned five players this season.", {p, bl, bl}); return;
    case 31:
      if (current) w.first("<%s - Player Name>{s} proposed loan move to {}<%s - Club Name 1>{} has been cancelled as he has played at least 5 games for {}<%s - Club Name 3>{}.", {p, bl, arg(c_long)});
      return;
    case 37: w.first("<%s - Player Name>{s} proposed loan move to {}<%s - Club Name 1>{} has been cancelled as {}<%s - Club Name 2>{} have four players already on loan.", {p, bl, bl}); return;
    case 38: w.first("<%s - Player Name>{} proposed loan move to {}<%s - Club Name 1>{} has been cancelled as {}<%s - Club Name 2>{} cannot loan more than two players at one time.", {p, bl, bl}); return;
    default: return;
  }
}

int loan_cancelled_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* bidder = cells.club(4);
  CLUB* current = cells.optional_club(5);
  if (!cells.ok()) return 1;
  if (plain_headline(out, item, 0, full, "<%s - Player Name> loan cancelled")) return 1;
  WORDS w(out);
  const PERSON person = person_at(item, 0, FULL_STYLE);
  loan_cancelled_body(w, item, reader, bidder, current, person);
  w.link(club_name(bidder, true));
  if (current) w.link(club_name(current, true));
  w.link(person);
  return 1;
}

// ---- 4032 ----

int loan_negotiation_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* bidder = cells.club(4);
  CLUB* current = cells.club(5);
  if (!cells.ok()) return 1;
  const int state = refreshed_from_one(item, reader, 10, 6, 7, item.parameters[4], item.parameters[0]);
  if (plain_headline(out, item, 0, full, "<%s - Player Name> loan offer negotiation")) return 1;
  WORDS w(out);
  const PERSON person = person_at(item, 0, FULL_STYLE);
  const TEXT_NAME c = club_name(current, true), b = club_name(bidder, true), b_short = club_name(bidder, false);
  w.first("{}<%s - Club Name 1>{} want to negotiate over {}<%s - Club Name 2>{s} loan offer for <%s - Player Name>.", {arg(c), arg(b), arg(person)});
  if (state == 3) w.then("\n\n{}<%s - Club Name>{} have cancelled the deal.", {arg(b_short)});
  else if (state == 0) w.then("\n\n{}<%s - Club Name>{} have made a new offer.", {arg(b_short)});
  w.link(b);
  w.link(c);
  w.link(person);
  return 1;
}

// ---- 4035 ----

int share_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* buyer = cells.club(4);
  CLUB* paid = cells.club(6);
  CLUB* before = cells.optional_club(7);
  if (!cells.ok()) return 1;
  const TEXT_NAME p = club_name(paid, false);
  WORDS w(out);
  if (!full) {
    const PERSON person = person_at(item, 0, HEADLINE_STYLE);
    w.first("{}<%s - Club Name>{} get cut of <%s - Player Name>{} transfer fee", {arg(p), arg(person)});
    w.link(p);
    w.link(person);
    return 1;
  }
  const PERSON person = person_at(item, 0, FULL_STYLE);
  const TEXT_NAME from = club_name(before, false), to = club_name(buyer, false);
  const MONEY share(item.parameters[5]);
  if (before)
    w.first("{}<%s - Club Name 1>{} have been given <%s - Money amount> as part of <%s - Player Name>{s} transfer from {}<%s - Club Name 2>{} to {}<%s - Club Name 3>{}.",
            {arg(p), arg(share.text), arg(person), arg(from), arg(to)});
  else
    w.first("{}<%s - Club Name 1>{} have been given <%s - Money amount> as part of <%s - Player Name>{s} transfer to {}<%s - Club Name 2>{}.",
            {arg(p), arg(share.text), arg(person), arg(to)});
  w.link(p);
  if (before) w.link(from);
  w.link(to);
  w.link(person);
  return 1;
}

}  // namespace

// ---- posting ----

void TRANSFER_MANAGER::post_transfer_agreed_news(const TRANSFER_OFFER& offer, const DATE& date) {
  STAFF* person = market::person_of(offer);
  if (!person || !news_store || !has_words(AGREED_NEWS)) return;
  CLUB* clubs[RECIPIENTS] = {};
  const int n = get_offer_news_clubs(offer, SIDES, clubs, RECIPIENTS);
  if (n == 0) return;
  NEWS_ITEM item(AGREED_NEWS);
  put_sides(item, offer, person);
  item.parameters[6] = offer.fee;
  item.parameters[7] = offer.free_move;
  item.parameters[8] = offer.get_total_value(false, true, false, true);
  item.parameters[9] = offer.move_kind();
  item.parameters[10] = date.day;
  item.parameters[11] = date.year;
  put_exchange_players(item, offer, 12, 13);
  if (NEWS::club_gets_news(market::bidder_of(offer))) news_store->post_to_all(&item);
  else post_to_clubs(item, clubs, n);
}

void TRANSFER_MANAGER::post_transfer_on_hold_news(const TRANSFER_OFFER& offer, const CLUB*, const NATION* nation) {
  STAFF* person = market::person_of(offer);
  if (!person || !has_words(ON_HOLD_NEWS)) return;
  NEWS_ITEM item(ON_HOLD_NEWS);
  put_sides(item, offer, person);
  item.parameters[6] = offer.fee;
  item.parameters[7] = offer.free_move;
  item.parameters[8] = offer.get_total_value(false, true, false, false);
  item.parameters[9] = nation ? nation->id : -1;
  item.parameters[10] = offer.state;
  item.parameters[11] = offer.id;
  item.parameters[12] = offer.transfer_id;
  item.parameters[13] = offer.loan;
  post_to_offer_clubs(item, offer, SIDES);
}

void TRANSFER_MANAGER::post_loan_offer_news(const TRANSFER_OFFER& offer, const STAFF_CONTRACT* loan_terms) {
  STAFF* person = market::person_of(offer);
  if (!person || !has_words(LOAN_OFFER_NEWS)) return;
  NEWS_ITEM item(LOAN_OFFER_NEWS);
  put_sides(item, offer, person);
  item.parameters[6] = offer.id;
  item.parameters[7] = offer.transfer_id;
  item.parameters[9] = offer.state;
  if (loan_terms) {
    const DATE end = loan_terms->end_date;
    item.parameters[8] = loan_terms->wage;
    item.parameters[10] = end.day;
    item.parameters[11] = end.year;
  }
  const STAFF_CONTRACT* main = market_services.main_contract ? market_services.main_contract(person) : nullptr;
  item.parameters[12] = main ? main->wage : 0;
  post_to_offer_clubs(item, offer, LOAN_OFFER_FLAGS);
}

void TRANSFER_MANAGER::post_loan_accepted_news(const TRANSFER_OFFER& offer, const STAFF_CONTRACT& loan) {
  STAFF* person = market::person_of(offer);
  if (!person || !has_words(LOAN_ACCEPTED_NEWS)) return;
  NEWS_ITEM item(LOAN_ACCEPTED_NEWS);
  put_sides(item, offer, person);
  const DATE end = loan.end_date;
  item.parameters[8] = end.day;
  item.parameters[9] = end.year;
  post_to_offer_clubs(item, offer, LOAN_ACCEPTED_FLAGS);
}

void TRANSFER_MANAGER::post_loan_cancelled_news(const TRANSFER_OFFER& offer, int reason) {
  STAFF* person = market::person_of(offer);
  const CLUB* bidder = market::bidder_of(offer);
  if (!person || !has_words(LOAN_CANCELLED_NEWS)) return;
  NEWS_ITEM item(LOAN_CANCELLED_NEWS);
  put_sides(item, offer, person);
  item.parameters[6] = reason & 0xFFFF;
  item.parameters[7] = bidder && bidder->division ? bidder->division->id : -1;
  post_to_offer_clubs(item, offer, SIDES);
}

void TRANSFER_MANAGER::post_loan_negotiation_news(const TRANSFER_OFFER& offer) {
  STAFF* person = market::person_of(offer);
  const TRANSFER_OFFER* terms = get_negotiation_slot(offer.negotiation);
  if (!person || !terms || !has_words(LOAN_NEGOTIATION_NEWS)) return;
  NEWS_ITEM item(LOAN_NEGOTIATION_NEWS);
  put_sides(item, offer, person);
  item.parameters[6] = offer.id;
  item.parameters[7] = offer.transfer_id;
  item.parameters[8] = offer.negotiation;
  item.parameters[9] = terms->transfer_id;
  item.parameters[10] = offer.state;
  post_to_club(item, market::bidder_of(offer));
}

void TRANSFER_MANAGER::pay_development_shares(const TRANSFER_OFFER& offer) {
  STAFF* person = market::person_of(offer);
  CLUB* buyer = market::bidder_of(offer);
  if (!person || !buyer || person->age < SHARE_AGE || !db_staff_runtime || person->id >= db_staff_runtime_count ||
      offer.fee <= 0)
    return;
  const STAFF_RUNTIME& runtime = db_staff_runtime[person->id];
  int16_t counts = 0;
  for (const STAFF_RUNTIME_ENTRY& e : runtime.entries)
    if (market::club_of(e.id)) counts = static_cast<int16_t>(counts + static_cast<int8_t>(e.value));
  if (counts == 0) counts = 1;
  const int32_t base = offer.fee / 20;
  const int32_t before = current_club_id(person);
  for (const STAFF_RUNTIME_ENTRY& e : runtime.entries) {
    CLUB* club = market::club_of(e.id);
    if (!club) continue;
    const int32_t count = static_cast<int8_t>(e.value);
    const int32_t share = base / counts * (count > 1 ? count : 1);
    if (share <= 0) continue;
    // The buyer pays what the former club receives.
    book_money(buyer, club, share, MONEY_DEVELOPMENT_SHARE);
    if (club->reputation * 11 - 10000 >= share || !has_words(SHARE_NEWS)) continue;
    NEWS_ITEM item(SHARE_NEWS);
    put_person(item, 0, person);
    item.parameters[4] = buyer->id;
    item.parameters[5] = share;
    item.parameters[6] = club->id;
    item.parameters[7] = before;
    post_to_club(item, club);
  }
}

void transfer_news_register_loan_texts() {
  news_set_text_builder(DEADLINE_NEWS, deadline_text);
  news_set_text_builder(AGREED_NEWS, agreed_text);
  news_set_text_builder(ON_HOLD_NEWS, on_hold_text);
  news_set_text_builder(LOAN_OFFER_NEWS, loan_offer_text);
  news_set_text_builder(LOAN_ACCEPTED_NEWS, loan_accepted_text);
  news_set_text_builder(LOAN_CANCELLED_NEWS, loan_cancelled_text);
  news_set_text_builder(LOAN_NEGOTIATION_NEWS, loan_negotiation_text);
  news_set_text_builder(SHARE_NEWS, share_text);
}
