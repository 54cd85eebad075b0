// The answers to a bid before any contract is signed, as news: rejected, withdrawn or cancelled
// (4001), the seller's counter-proposal (4002), accepted (4003), permission to talk (4012), the
// player refusing the move (4014) and an exchange player refusing the swap (4015).
//   4001  0-3 the person, 4 his club or -1, 5 the bidder, 6 part exchange, 7 state after the
//         step, 8 reason, 9 loan, 10 total value, 11 his club's competition, 12 the reader is a side
//   4002  0-3, 4 the bidder, 5 the seller, 6-7 the bid, 8-9 the counter-proposal, 10 its fee,
//         11 the bid's state (refreshed), 12 its total, 13 exchange players, 14 on up to three
//   4003  0-3, 4 his club or -1, 5 the bidder, 6 part exchange, 7-8 the offer, 9 loan
//   4012  0-3 the person to sign, 4 the club giving permission, 5 the club talking, 7-8 the
//         offer, 9 his answer (refreshed), 10 an exchange player
//   4014  0-3, 4 his club or -1, 5 the bidder, 6 loan, 7 reason bits, 8-9 the managers' ids
//   4015  0 the seller, 1 the bidder, 2-5 the person bid for, 6-9 the exchange player, 10 the new
//         fee, 11 the fee before
#include <cstdio>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/transfer_news.h"
#include "framework/comp_text.h"

using namespace transfer_news;

namespace {

constexpr int32_t ANSWER_NEWS = 4001;
constexpr int32_t COUNTER_NEWS = 4002;
constexpr int32_t ACCEPTED_NEWS = 4003;
constexpr int32_t TALKS_NEWS = 4012;
constexpr int32_t REFUSES_MOVE_NEWS = 4014;
constexpr int32_t REFUSES_SWAP_NEWS = 4015;
constexpr int ANSWERED_FLAGS = TO_BIDDER | TO_LOAN_AND_BIDDERS | TO_SHORTLISTS | PUBLIC_ONLY;
constexpr int WITHDRAWN_FLAGS = TO_CLUB | TO_LOAN_AND_BIDDERS | TO_SHORTLISTS | PUBLIC_ONLY;

int32_t competition_of(const CLUB* club) {
  const CLUB_COMP* division = club ? club->division : nullptr;
  return division ? division->id : -1;
}

// ---- 4001 ----

// Up to two of the seller's reasons, joined with "and".
void rejection_reasons(int bits, const TEXT_NAME& comp, char* out, size_t size) {
  constexpr const char* COMP_REASON = "do not want to sell him to another {}<%s - Comp name>{} club";
  const char* found[2] = {};
  int n = 0;
  auto add = [&](const char* words) {
    if (n < 2) found[n++] = words;
  };
  if (bits & 0x200) add("see him as an indispensible member of their squad");
  else if (bits & 0x400) add("see him as a valuable member of their squad");
  if (bits & 0x100) add("have only recently purchased him");
  if (bits & 0x800) add("do not want to sell him to a rival club");
  else if (bits & 0x1000) add(COMP_REASON);
  if ((bits & 0x2000) && !(bits & 0x600)) add("regard him as an important player for the future");
  char texts[2][400] = {"", ""};
  for (int i = 0; i < n; ++i) {
    if (found[i] == COMP_REASON) say(texts[i], sizeof texts[i], COMP_REASON, {arg(comp)});
    else say(texts[i], sizeof texts[i], found[i], {});
  }
  if (n > 1) say(out, size, "<%s - Reason 1> and <%s - Reason 2>", {arg(texts[0]), arg(texts[1])});
  else std::snprintf(out, size, "%s", texts[0]);
}

struct ANSWER {
  TEXT_NAME bidder, current, comp;
  PERSON person;
  MONEY amount;
  int reason = 0;
  bool exchange = false, loan = false, definite = false, has_current = false;
  explicit ANSWER(int32_t total) : amount(total) {}
};

void withdrawal_body(WORDS& w, const ANSWER& a) {
  const ARG b = arg(a.bidder), c = arg(a.current), p = arg(a.person);
  if (a.exchange && a.has_current) {
    switch (a.reason) {
      case 0: w.first("{}<%s - Club name>{} have withdrawn their part exhange offer for {}<%s - Club Name>{s} <%s - Player name>.", {b, c, p}); return;
      case 2: w.first("{}<%s - Club name>{} do not want to follow up their interest in {}<%s - Club Name>{s} <%s - Player name>.", {b, c, p}); return;
      case 3: w.first("{}<%s - Club name>{} have withdrawn their part exhange offer for {}<%s - Club Name>{s} <%s - Player name> as they cannot afford the transfer fee.", {b, c, p}); return;
      case 4: w.first("{}<%s - Club name>{} have withdrawn their part exhange offer for {}<%s - Club Name>{s} <%s - Player name>.\n\nThey do not have enough space in their squad for the transfer to go through.", {b, c, p}); return;
      case 6: w.first("{}<%s - Club name>{} have rejected the offer of a delay from {}<%s - Club Name>{} for the part exchange transfer of <%s - Player name>.\n\nThe transfer has now been cancelled.", {b, c, p}); return;
      case 34: w.first("{}<%s - Club name>{} have withdrawn their part exhange offer for {}<%s - Club Name>{s} <%s - Player name>.\n\nThey are not allowed to employ any more staff.", {b, c, p}); return;
      default: return;
    }
  }
  if (!a.has_current) {
    if (a.reason == 0) w.first("{}<%s - Club name>{} have withdrawn their offer for <%s - Player name>.", {b, p});
    else if (a.reason == 4) w.first("{}<%s - Club name>{} have withdrawn their offer for <%s - Player name>.\n\nThey do not have enough space in their squad for the transfer to go through.", {b, p});
    else if (a.reason == 34) w.first("{}<%s - Club name>{} have withdrawn their offer for <%s - Player name>.\n\nThey are not allowed to employ any more staff.", {b, p});
    return;
  }
  switch (a.reason) {
    case 0: w.first("{}<%s - Club name>{} have withdrawn their offer for {}<%s - Club Name>{s} <%s - Player name>.", {b, c, p}); return;
    case 2: w.first("{}<%s - Club name>{} do not want to follow up their interest in {}<%s - Club Name>{s} <%s - Player name>.", {b, c, p}); return;
    case 3: w.first("{}<%s - Club name>{} have withdrawn their offer for {}<%s - Club Name>{s} <%s - Player name> as they cannot afford the transfer fee.", {b, c, p}); return;
    case 4: w.first("{}<%s - Club name>{} have withdrawn their offer for {}<%s - Club Name>{s} <%s - Player name>.\n\nThey do not have enough space in their squad for the transfer to go through.", {b, c, p}); return;
    case 6: w.first("{}<%s - Club name>{} have rejected the offer of a delay from {}<%s - Club Name>{} for the transfer of <%s - Player name>{}.\n\nThe transfer has now been cancelled.", {b, c, p}); return;
    case 22: w.first("{}<%s - Club name>{} have withdrawn their offer for {}<%s - Club Name>{s} <%s - Player name> as they cannot agree personal terms with the player.", {b, c, p}); return;
    case 34: w.first("{}<%s - Club name>{} have withdrawn their offer for {}<%s - Club Name>{s} <%s - Player name>.\n\nThey are not allowed to employ any more staff.", {b, c, p}); return;
    default: return;
  }
}

// The seller's refusal, the definite sentence for the sides of the deal; with the amount when the
// offer is worth one.
void rejection_body(WORDS& w, const ANSWER& a) {
  const ARG b = arg(a.bidder), c = arg(a.current), p = arg(a.person), m = arg(a.amount.text);
  const bool money = a.amount.text[0] && a.reason != 6;
  const bool d = a.definite;
  if (!a.has_current) {
    if (a.reason == 6 && !a.exchange)
      w.first("<%s - Player name> has rejected the offer of a delay from {}<%s - Club Name>{}.\n\nThe transfer has now been cancelled.", {p, b});
    return;
  }
  char reasons[800] = "";
  const bool coded = a.reason == 0 || a.reason == 5 || a.reason == 35 || a.reason == 6 || a.reason == 10;
  if (!coded && !(a.reason & 0xA)) rejection_reasons(a.reason, a.comp, reasons, sizeof reasons);
  const ARG r = arg(reasons);
  if (a.exchange) {
    switch (a.reason) {
      case 0:
        if (money) w.first(d ? "{}<%s - Club name>{} have rejected the <%s - Cash> part exchange offer from {}<%s - Club Name>{} for <%s - Player name>." : "{}<%s - Club name>{} have rejected a <%s - Cash> part exchange offer from {}<%s - Club Name>{} for <%s - Player name>.", {c, m, b, p});
        else w.first(d ? "{}<%s - Club name>{} have rejected the part exchange offer from {}<%s - Club Name>{} for <%s - Player name>." : "{}<%s - Club name>{} have rejected a part exchange offer from {}<%s - Club Name>{} for <%s - Player name>.", {c, b, p});
        return;
      case 5:
        if (money) w.first("{}<%s - Club name>{} have cancelled the <%s - Cash> part exchange offer from {}<%s - Club Name>{} for <%s - Player name>.\n\nThey do not have enough space in their squad for the transfer to go through.", {c, m, b, p});
        else w.first("{}<%s - Club name>{} have cancelled the part exchange offer from {}<%s - Club Name>{} for <%s - Player name>.\n\nThey do not have enough space in their squad for the transfer to go through.", {c, b, p});
        return;
      case 35:
        if (money) w.first("{}<%s - Club name>{} have cancelled the <%s - Cash> part exchange offer from {}<%s - Club Name>{} for <%s - Player name>.\n\nThey are not allowed to employ any more staff.", {c, m, b, p});
        else w.first("{}<%s - Club name>{} have cancelled the part exchange offer from {}<%s - Club Name>{} for <%s - Player name>.\n\nThey are not allowed to employ any more staff.", {c, b, p});
        return;
      case 6:
        w.first("{}<%s - Club name>{} have rejected the offer of a delay from {}<%s - Club Name>{} for the part exchange transfer of <%s - Player name>.\n\nThe transfer has now been cancelled.", {c, b, p});
        return;
      case 10:
        if (money) w.first(d ? "{}<%s - Club name>{} have dismissed the <%s - Cash> part exchange offer from {}<%s - Club Name>{} for <%s - Player name> as totally unacceptable." : "{}<%s - Club name>{} have dismissed a <%s - Cash> part exchange offer from {}<%s - Club Name>{} for <%s - Player name> as totally unacceptable.", {c, m, b, p});
        else w.first(d ? "{}<%s - Club name>{} have dismissed the part exchange offer from {}<%s - Club Name>{} for <%s - Player name> as totally unacceptable." : "{}<%s - Club name>{} have dismissed a part exchange offer from {}<%s - Club Name>{} for <%s - Player name> as totally unacceptable.", {c, b, p});
        return;
      default:
        if (money) w.first(d ? "{}<%s - Club name>{} have rejected the <%s - Cash> part exchange offer from {}<%s - Club Name>{} for <%s - Player name>.\n\nThey <%s - Reasons for rejection>." : "{}<%s - Club name>{} have rejected a <%s - Cash> part exchange offer from {}<%s - Club Name>{} for <%s - Player name>.\n\nThey <%s - Reasons for rejection>.", {c, m, b, p, r});
        else w.first(d ? "{}<%s - Club name>{} have rejected the part exchange offer from {}<%s - Club Name>{} for <%s - Player name>.\n\nThey <%s - Reasons for rejection>." : "{}<%s - Club name>{} have rejected a part exchange offer from {}<%s - Club Name>{} for <%s - Player name>.\n\nThey <%s - Reasons for rejection>.", {c, b, p, r});
        return;
    }
  }
  switch (a.reason) {
    case 0:
      if (a.loan) w.first(d ? "{}<%s - Club name>{} have rejected the loan offer from {}<%s - Club Name>{} for <%s - Player name>." : "{}<%s - Club name>{} have rejected a loan offer from {}<%s - Club Name>{} for <%s - Player name>.", {c, b, p});
      else if (money) w.first(d ? "{}<%s - Club name>{} have rejected the <%s - Cash> offer from {}<%s - Club Name>{} for <%s - Player name>." : "{}<%s - Club name>{} have rejected a <%s - Cash> offer from {}<%s - Club Name>{} for <%s - Player name>.", {c, m, b, p});
      else w.first(d ? "{}<%s - Club name>{} have rejected the offer from {}<%s - Club Name>{} for <%s - Player name>." : "{}<%s - Club name>{} have rejected an offer from {}<%s - Club Name>{} for <%s - Player name>.", {c, b, p});
      return;
    case 5:
      if (money) w.first("{}<%s - Club name>{} have cancelled the <%s - Cash> transfer offer for <%s - Player name> from {}<%s - Club Name>{}.\n\nThey do not have enough space in their squad for the transfer to go through.", {c, m, p, b});
      else w.first("{}<%s - Club name>{} have cancelled the transfer offer for <%s - Player name> from {}<%s - Club Name>{}.\n\nThey do not have enough space in their squad for the transfer to go through.", {c, p, b});
      return;
    case 35:
      if (money) w.first("{}<%s - Club name>{} have cancelled the <%s - Cash> transfer offer for <%s - Player name> from {}<%s - Club Name>{}.\n\nThey are not allowed to employ any more staff.", {c, m, p, b});
      else w.first("{}<%s - Club name>{} have cancelled the transfer offer for <%s - Player name> from {}<%s - Club Name>{}.\n\nThey are not allowed to employ any more staff.", {c, p, b});
      return;
    case 6:
      w.first("{}<%s - Club name>{} have rejected the offer of a delay from {}<%s - Club Name>{} for the transfer of <%s - Player name>{}.\n\nThe transfer has now been cancelled.", {c, b, p});
      return;
    case 10:
      if (money) w.first(d ? "{}<%s - Club name>{} have dismissed the <%s - Cash> offer from {}<%s - Club Name>{} for <%s - Player name> as totally unacceptable." : "{}<%s - Club name>{} have dismissed a <%s - Cash> offer from {}<%s - Club Name>{} for <%s - Player name> as totally unacceptable.", {c, m, b, p});
      else w.first(d ? "{}<%s - Club name>{} have dismissed the offer from {}<%s - Club Name>{} for <%s - Player name> as totally unacceptable." : "{}<%s - Club name>{} have dismissed an offer from {}<%s - Club Name>{} for <%s - Player name> as totally unacceptable.", {c, b, p});
      return;
    default:
      if (money) w.first(d ? "{}<%s - Club name>{} have rejected the <%s - Cash> offer from {}<%s - Club Name>{} for <%s - Player name>.\n\nThey <%s - Reasons for rejection>." : "{}<%s - Club name>{} have rejected a <%s - Cash> offer from {}<%s - Club Name>{} for <%s - Player name>.\n\nThey <%s - Reasons for rejection>.", {c, m, b, p, r});
      else w.first(d ? "{}<%s - Club name>{} have rejected the offer from {}<%s - Club Name>{} for <%s - Player name>.\n\nThey <%s - Reasons for rejection>." : "{}<%s - Club name>{} have rejected an offer from {}<%s - Club Name>{} for <%s - Player name>.\n\nThey <%s - Reasons for rejection>.", {c, b, p, r});
      return;
  }
}

void answer_headline(WORDS& w, int state, int reason, bool loan, const TEXT_NAME& bidder, const PERSON& person) {
  const ARG p = arg(person);
  if (state == OFFER_REJECTED) {
    if (reason == 6) w.first("<%s - Player Name>{} transfer cancelled", {p});
    else w.first(loan ? "<%s - Player Name> loan bid rejected" : "<%s - Player Name> transfer bid rejected", {p});
  } else if (state == OFFER_WITHDRAWN) {
    if (reason == 0) w.first(loan ? "<%s - Player Name> loan bid withdrawn" : "<%s - Player Name> transfer bid withdrawn", {p});
    else if (reason & 2) w.first("{}<%s - Club name>{} give up on <%s - Player name>", {arg(bidder), p});
    else w.first("<%s - Player Name>{} transfer cancelled", {p});
  }
}

int answer_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* current = cells.optional_club(4);
  CLUB* bidder = cells.club(5);
  if (!cells.ok()) return 1;
  const int state = item.parameters[7], reason = item.parameters[8] & 0xFFFF;
  const bool loan = item.parameters[9] == 1;
  WORDS w(out);
  if (!full) {
    const PERSON person = person_at(item, 0, HEADLINE_STYLE);
    const TEXT_NAME b = club_name(bidder, false);
    answer_headline(w, state, reason, loan, b, person);
    w.link(person);
    return 1;
  }
  ANSWER a(item.parameters[10]);
  if (item.parameters[10] == 0) a.amount.text[0] = 0;
  a.bidder = club_name(bidder, false);
  a.current = club_name(current, false);
  a.person = person_at(item, 0, FULL_STYLE);
  a.reason = reason;
  a.exchange = item.parameters[6] != 0;
  a.loan = loan;
  a.definite = item.parameters[12] == 1;
  a.has_current = current != nullptr;
  CLUB_COMP* comp = item.parameters[11] == -1 ? nullptr : comp_text_comp(item.parameters[11]);
  if (comp) a.comp = comp_text_name(comp, false);
  if (state == OFFER_WITHDRAWN) withdrawal_body(w, a);
  else if (state == OFFER_REJECTED) rejection_body(w, a);
  if (current) w.link(a.current);
  w.link(a.bidder);
  w.link(a.person);
  if (comp) w.link(a.comp);
  return 1;
}

// ---- 4002 ----

int counter_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* bidder = cells.club(4);
  CLUB* current = cells.club(5);
  if (!cells.ok()) return 1;
  int state = item.parameters[11];
  if (state == 1) {
    const TRANSFER_OFFER* bid = live_offer(item.parameters[6], item.parameters[7]);
    const TRANSFER_OFFER* slot = the_market() ? the_market()->get_offer_slot(item.parameters[6]) : nullptr;
    int now = state;
    if (bid) now = bid->state;
    else now = slot && slot->club_id == item.parameters[4] && slot->person_id == item.parameters[0] ? 0 : 4;
    if (now != state) {
      state = now;
      store_cell(item, reader, 11, state);
    }
  }
  WORDS w(out);
  const TEXT_NAME b = club_name(bidder, false), c = club_name(current, false);
  if (!full) {
    const PERSON person = person_at(item, 0, HEADLINE_STYLE);
    w.first("{}<%s - Club Name>{} negotiation over <%s - Player Name>", {arg(c), arg(person)});
    w.link(b);
    w.link(person);
    return 1;
  }
  const PERSON person = person_at(item, 0, FULL_STYLE);
  const int32_t fee = item.parameters[10], total = item.parameters[12];
  const PLAYER_LIST list(item, item.parameters[13], 14);
  const bool exchange = item.parameters[13] != 0;
  if (total > fee) {
    const MONEY m(total);
    if (exchange) w.first("{}<%s - Club name>{} want a deal worth <%s - Cash> plus <%s - Player list> for <%s - Player name>.", {arg(c), arg(m.text), arg(list.text), arg(person)});
    else w.first("{}<%s - Club name>{} will settle for a deal worth <%s - Cash> for <%s - Player name>.", {arg(c), arg(m.text), arg(person)});
  } else {
    const MONEY m(fee);
    if (exchange && fee < 1) w.first("{}<%s - Club name>{} want <%s - Player list> in exchange for <%s - Player name>.", {arg(c), arg(list.text), arg(person)});
    else if (exchange) w.first("{}<%s - Club name>{} want <%s - Cash> plus <%s - Player list> for <%s - Player name>.", {arg(c), arg(m.text), arg(list.text), arg(person)});
    else if (fee < 1) w.first("{}<%s - Club name>{} want nothing for <%s - Player name>.", {arg(c), arg(person)});
    else w.first("{}<%s - Club name>{} want <%s - Cash> for <%s - Player name>.", {arg(c), arg(m.text), arg(person)});
  }
  if (state == 3) w.then("\n\n{}<%s - Club Name>{} have cancelled the deal.", {arg(b)});
  else if (state == 0) w.then("\n\n{}<%s - Club Name>{} have made a new bid.", {arg(b)});
  w.link(b);
  w.link(c);
  w.link(person);
  for (int i = 0; i < list.stored; ++i) w.link(list.names[i]);
  return 1;
}

// ---- 4003 ----

int accepted_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* current = cells.optional_club(4);
  CLUB* bidder = cells.club(5);
  if (!cells.ok()) return 1;
  const bool loan = item.parameters[9] != 0;
  WORDS w(out);
  if (!full) {
    const PERSON person = person_at(item, 0, HEADLINE_STYLE);
    const char* words = !current ? "<%s - Player Name> agrees to contract discussion"
                        : loan   ? "<%s - Player Name> loan offer accepted"
                                 : "<%s - Player Name> transfer offer accepted";
    w.first(words, {arg(person)});
    w.link(person);
    return 1;
  }
  const PERSON person = person_at(item, 0, FULL_STYLE);
  const TEXT_NAME c = club_name(current, false), b = club_name(bidder, false);
  const bool own = reader_club_is(reader, bidder);
  if (!current)
    w.first("<%s - Player name> is willing to discuss terms with {}<%s - Club Name>{}.", {arg(person), arg(b)});
  else if (item.parameters[6] != 0)
    w.first("{}<%s - Club name>{} have accepted the player exchange offer from {}<%s - Club Name>{} for <%s - Player name>.", {arg(c), arg(b), arg(person)});
  else if (loan)
    w.first(own ? "{}<%s - Club name>{} have accepted the loan offer from {}<%s - Club Name>{} for <%s - Player name>."
                : "{}<%s - Club name>{} have accepted a loan offer from {}<%s - Club Name>{} for <%s - Player name>.",
            {arg(c), arg(b), arg(person)});
  else
    w.first(own ? "{}<%s - Club name>{} have accepted the offer from {}<%s - Club Name>{} for <%s - Player name>."
                : "{}<%s - Club name>{} have accepted an offer from {}<%s - Club Name>{} for <%s - Player name>.",
            {arg(c), arg(b), arg(person)});
  if (current) w.link(c);
  w.link(b);
  w.link(person);
  return 1;
}

// ---- 4012 ----

int talks_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* giving = cells.optional_club(4);
  CLUB* talking = cells.club(5);
  if (!cells.ok()) return 1;
  int answer = item.parameters[9];
  if (answer == 0) {
    if (TRANSFER_OFFER* offer = const_cast<TRANSFER_OFFER*>(live_offer(item.parameters[7], item.parameters[8]))) {
      answer = offer->get_answer(item.parameters[0]);
      if (answer != 0) store_cell(item, reader, 9, answer);
    }
  }
  if (plain_headline(out, item, 0, full, "Offer contract to <%s - Player Name>")) return 1;
  WORDS w(out);
  const PERSON person = person_at(item, 0, FULL_STYLE);
  const TEXT_NAME g = club_name(giving, false), t = club_name(talking, false);
  if (giving)
    w.first("{}<%s - Club Name 1>{} have given {}<%s - Club Name 2>{} permission to discuss a contract with <%s - Player name>.",
            {arg(g), arg(t), arg(person)});
  else
    w.first("<%s - Player name> is willing to discuss terms with {}<%s - Club Name>{}.", {arg(person), arg(t)});
  if (answer == 1) w.then("\n\n{}<%s - Club Name>{} have offered a contract.", {arg(t)});
  else if (answer == 4 && item.parameters[10] == 1) w.then("\n\n{}<%s - Club Name>{} have decided not to offer a contract.", {arg(t)});
  else if (answer == 4) w.then("\n\n{}<%s - Club Name>{} have decided to withdraw the transfer bid.", {arg(t)});
  if (giving) w.link(g);
  w.link(t);
  w.link(person);
  return 1;
}

// ---- 4014 ----

int refuses_move_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* current = cells.optional_club(4);
  CLUB* bidder = cells.club(5);
  if (!cells.ok()) return 1;
  WORDS w(out);
  const TEXT_NAME c = club_name(current, false), b = club_name(bidder, false);
  if (!full) {
    const PERSON person = person_at(item, 0, HEADLINE_STYLE);
    w.first("<%s - Player Name> rejects move to {}<%s - Club Name>{}", {arg(person), arg(b)});
    w.link(person);
    w.link(b);
    return 1;
  }
  const PERSON person = person_at(item, 0, FULL_STYLE);
  char reasons[800] = "";
  const int written = describe_refusal_reasons(item.parameters[4], item.parameters[5], item.parameters[7], 0.0,
                                               reasons, sizeof reasons);
  if (!current) {
    if (written) w.first("<%s - Player Name> has rejected the move to {}<%s - Club Name 2>{} because he <%s - reasons>.", {arg(person), arg(b), arg(reasons)});
    else w.first("<%s - Player Name> has rejected the move to {}<%s - Club Name 2>{}.", {arg(person), arg(b)});
  } else if (item.parameters[6] == 1) {
    w.first("{}<%s - Club Name 1>{s} <%s - Player Name> has rejected the loan offer from {}<%s - Club Name 2>{}.", {arg(c), arg(person), arg(b)});
  } else if (written) {
    w.first("{}<%s - Club Name 1>{s} <%s - Player Name> has rejected the move to {}<%s - Club Name 2>{} because he <%s - reasons>.", {arg(c), arg(person), arg(b), arg(reasons)});
  } else {
    w.first("{}<%s - Club Name 1>{s} <%s - Player Name> has rejected the move to {}<%s - Club Name 2>{}.", {arg(c), arg(person), arg(b)});
  }
  if (current) w.link(c);
  w.link(b);
  w.link(person);
  return 1;
}

// ---- 4015 ----

int refuses_swap_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  REMOVED_PLAYER r;
  if (!removed_player(item, full, out, &r)) return 1;
  WORDS w(out);
  const PERSON &player = r.player, &target = r.target;
  const TEXT_NAME &s = r.seller_name, &b = r.bidder_name;
  if (item.parameters[11] < item.parameters[10]) {
    const MONEY fee(item.parameters[10]);
    w.first("{}<%s - Club Name 1>{s} <%s - Player Name 1> has rejected a possible move to {}<%s - Club Name 2>{} as part of a swap deal for <%s - Player Name 2>.\n\nThe transfer fee will be adjusted to <%s - Cash amount>.",
            {arg(b), arg(player), arg(s), arg(target), arg(fee.text)});
  } else {
    w.first("{}<%s - Club Name 1>{s} <%s - Player Name 1> has rejected a possible move to {}<%s - Club Name 2>{} as part of a swap deal for <%s - Player Name 2>.",
            {arg(b), arg(player), arg(s), arg(target)});
  }
  link_removed_player(out, r);
  return 1;
}

// Posts to each recipient with cell 12 telling whether he is a side of the deal.
void post_answer(NEWS_ITEM& item, const TRANSFER_OFFER& offer, int flags) {
  CLUB* clubs[RECIPIENTS] = {};
  const int n = the_market()->get_offer_news_clubs(offer, flags, clubs, RECIPIENTS);
  for (int i = 0; i < n; ++i) {
    item.parameters[12] = clubs[i]->id == offer.club_id || clubs[i]->id == item.parameters[4] ? 1 : 0;
    post_to_club(item, clubs[i]);
  }
}

}  // namespace

void TRANSFER_MANAGER::post_bid_answer_news(const TRANSFER_OFFER& offer, int reason) {
  STAFF* person = market::person_of(offer);
  if (!person || !has_words(ANSWER_NEWS)) return;
  NEWS_ITEM item(ANSWER_NEWS);
  put_person(item, 0, person);
  CLUB* current = market::club_of(current_club_id(person));
  item.parameters[4] = reason == 6 && offer.free_move ? -1 : club_id(current);
  item.parameters[5] = offer.club_id;
  item.parameters[6] = offer.exchange_players.empty() ? 0 : 1;
  item.parameters[7] = offer.state;
  item.parameters[8] = reason & 0xFFFF;
  item.parameters[9] = offer.loan;
  item.parameters[10] = offer.get_total_value(false, false, false, true);
  item.parameters[11] = competition_of(current);
  post_answer(item, offer, offer.state == OFFER_REJECTED ? ANSWERED_FLAGS : WITHDRAWN_FLAGS);
}

void TRANSFER_MANAGER::post_counter_proposal_news(const TRANSFER_OFFER& offer) {
  STAFF* person = market::person_of(offer);
  const TRANSFER_OFFER* counter = get_negotiation_slot(offer.negotiation);
  if (!person || !counter || !has_words(COUNTER_NEWS)) return;
  NEWS_ITEM item(COUNTER_NEWS);
  put_person(item, 0, person);
  item.parameters[4] = offer.club_id;
  item.parameters[5] = current_club_id(person);
  item.parameters[6] = offer.id;
  item.parameters[7] = offer.transfer_id;
  item.parameters[8] = offer.negotiation;
  item.parameters[9] = counter->transfer_id;
  item.parameters[10] = counter->fee;
  item.parameters[11] = offer.state;
  item.parameters[12] = counter->get_total_value(false, true, false, true);
  put_exchange_players(item, *counter, 13, 14);
  post_to_offer_clubs(item, offer, TO_BIDDER);
}

void TRANSFER_MANAGER::post_offer_accepted_news(const TRANSFER_OFFER& offer) {
  STAFF* person = market::person_of(offer);
  if (!person || !has_words(ACCEPTED_NEWS)) return;
  NEWS_ITEM item(ACCEPTED_NEWS);
  put_person(item, 0, person);
  item.parameters[4] = current_club_id(person);
  item.parameters[5] = offer.club_id;
  item.parameters[6] = offer.exchange_players.empty() ? 0 : 1;
  item.parameters[7] = offer.id;
  item.parameters[8] = offer.transfer_id;
  item.parameters[9] = offer.loan;
  post_to_offer_clubs(item, offer, ANSWERED_FLAGS);
}

void TRANSFER_MANAGER::post_exchange_talks_news(const TRANSFER_OFFER& offer) {
  STAFF* person = market::person_of(offer);
  if (!person || !has_words(TALKS_NEWS)) return;
  CLUB* bidder = market::bidder_of(offer);
  CLUB* current = market::club_of(current_club_id(person));
  NEWS_ITEM item(TALKS_NEWS);
  item.parameters[7] = offer.id;
  item.parameters[8] = offer.transfer_id;
  if (NEWS::club_gets_news(bidder)) {
    put_person(item, 0, person);
    item.parameters[4] = club_id(current);
    item.parameters[5] = offer.club_id;
    post_to_club(item, bidder);
  }
  if (!current || !NEWS::club_gets_news(current)) return;
  for (const EXCHANGE_ENTRY& e : offer.exchange_players) {
    put_person(item, 0, market::staff_of(e.staff_id));
    item.parameters[4] = offer.club_id;
    item.parameters[5] = current->id;
    item.parameters[10] = 1;
    post_to_club(item, current);
  }
}

void TRANSFER_MANAGER::post_player_rejects_move_news(const TRANSFER_OFFER& offer, int reason_bits) {
  STAFF* person = market::person_of(offer);
  if (!person || !has_words(REFUSES_MOVE_NEWS)) return;
  CLUB* current = market::club_of(current_club_id(person));
  CLUB* bidder = market::bidder_of(offer);
  NEWS_ITEM item(REFUSES_MOVE_NEWS);
  put_person(item, 0, person);
  item.parameters[4] = club_id(current);
  item.parameters[5] = offer.club_id;
  item.parameters[6] = offer.loan;
  item.parameters[7] = reason_bits;
  item.parameters[8] = current && current->manager ? current->manager->id : 0;
  item.parameters[9] = bidder && bidder->manager ? bidder->manager->id : 0;
  post_to_offer_clubs(item, offer, TO_BIDDER | TO_CLUB | TO_LOAN_AND_BIDDERS | TO_SHORTLISTS | PUBLIC_ONLY);
}

void transfer_news_register_answer_texts() {
  news_set_text_builder(ANSWER_NEWS, answer_text);
  news_set_text_builder(COUNTER_NEWS, counter_text);
  news_set_text_builder(ACCEPTED_NEWS, accepted_text);
  news_set_text_builder(TALKS_NEWS, talks_text);
  news_set_text_builder(REFUSES_MOVE_NEWS, refuses_move_text);
  news_set_text_builder(REFUSES_SWAP_NEWS, refuses_swap_text);
}
