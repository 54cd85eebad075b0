// Deals that stall or end, as news: a week's delay asked for (4011), an exchange player dropped
// (4013), a collapsed move with its reason (4016) and a person released while bids were open (4017).
//   4011  0 his club or -1, 1 the bidder, 2-5 the person, 6 the state (17 the seller asks, 18 the
//         bidder), 7 answered, 8 the answer, 9 the offer's slot, 10 the reason
//   4013  0 the seller, 1 the bidder, 2-5 the person bid for, 6-9 the player dropped, 10 the new
//         fee, 11 the fee before, 12 the reason (22 his wages)
//   4016  0 his club or -1, 1 the bidder, 2-5 the person, 6 the club that stopped it or -1,
//         7 the reason, 8 loan
//   4017  0-3 the person, 4 the other club, 5 the club releasing him, 6-7 a bid's fee before and
//         after, 8-11 that bid's person, 12 the variant (0 bid cancelled, 1 out of an exchange, 2 notice)
#include <algorithm>
#include <string_view>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/text/nation_adjectives.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/reasons.h"
#include "code/transfers/transfer_news.h"
#include "framework/comp_text.h"

using namespace transfer_news;

namespace {

constexpr int32_t DELAY_NEWS = 4011;
constexpr int32_t DROPPED_NEWS = 4013;
constexpr int32_t COLLAPSED_NEWS = 4016;
constexpr int32_t RELEASED_NEWS = 4017;
constexpr int32_t WAGES_REASON = 22;
constexpr int COLLAPSE_FLAGS = TO_BIDDER | TO_CLUB | TO_LOAN_AND_BIDDERS | TO_SHORTLISTS | PUBLIC_ONLY;

// ---- 4011 ----

const char* seller_delay_words(int reason) {
  if (reason == 0) return "{}<%s - Club Name 1>{} would like to delay <%s - Player Name>{s} transfer to {}<%s - Club Name 2>{} by a week.";
  // A staff limit (34, 35) reads as staff even though its code shares a bit with the squad's.
  const bool staff = reason == 34 || reason == 35 || ((reason & 0x23) && !(reason & 5));
  if (staff) return "{}<%s - Club Name 1>{} would like to delay <%s - Player Name>{s} transfer to {}<%s - Club Name 2>{} by a week as they currently have too many staff employed.";
  if (reason & 5) return "{}<%s - Club Name 1>{} would like to delay <%s - Player Name>{s} transfer to {}<%s - Club Name 2>{} by a week as they do not currently have space in their squad for the exchanged player(s).";
  return nullptr;
}

const char* bidder_delay_words(int reason) {
  switch (reason) {
    case 0: return "{}<%s - Club Name 1>{} would like to delay <%s - Player Name>{s} transfer from {}<%s - Club Name 2>{} by a week.";
    case 3: return "{}<%s - Club Name 1>{} would like to delay <%s - Player Name>{s} transfer from {}<%s - Club Name 2>{} by a week as they currently cannot afford the transfer fee.";
    case 4: return "{}<%s - Club Name 1>{} would like to delay <%s - Player Name>{s} transfer from {}<%s - Club Name 2>{} by a week as they currently do not have enough space in their squad.";
    case 34: return "{}<%s - Club Name 1>{} would like to delay <%s - Player Name>{s} transfer from {}<%s - Club Name 2>{} by a week as they currently have too many staff employed.";
    default: return nullptr;
  }
}

int delay_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* current = cells.optional_club(0);
  CLUB* bidder = cells.club(1);
  if (!cells.ok()) return 1;
  if (plain_headline(out, item, 2, full, "<%s - Player Name>{} transfer delayed")) return 1;
  WORDS w(out);
  const PERSON person = person_at(item, 2, FULL_STYLE);
  const TEXT_NAME c = club_name(current, false), b = club_name(bidder, false);
  const bool by_seller = item.parameters[6] == OFFER_SELLER_DELAY;
  const int reason = item.parameters[10] & 0xFFFF;
  const TEXT_NAME& asking = by_seller ? c : b;
  const TEXT_NAME& other = by_seller ? b : c;
  const char* words = by_seller ? seller_delay_words(reason) : bidder_delay_words(reason);
  if (words && current) w.first(words, {arg(asking), arg(person), arg(other)});
  if (words && current && item.parameters[7] != 0)
    w.then(item.parameters[8] ? "\n\n{}<%s - Club Name>{} have accepted the delay." : "\n\n{}<%s - Club Name>{} have cancelled the transfer.",
           {arg(other)});
  w.link(person);
  w.link(b);
  if (current) w.link(c);
  return 1;
}

// ---- 4013 ----

int dropped_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  REMOVED_PLAYER r;
  if (!removed_player(item, full, out, &r)) return 1;
  WORDS w(out);
  CLUB* seller = r.seller;
  const PERSON &player = r.player, &target = r.target;
  const TEXT_NAME &s = r.seller_name, &b = r.bidder_name;
  const bool higher = item.parameters[10] > item.parameters[11];
  const MONEY fee(item.parameters[10]);
  if (seller && item.parameters[12] == WAGES_REASON) {
    if (higher)
      w.first("{}<%s - Club Name>{} have removed <%s - Player 1> from {}<%s - Club Name>{s} part exchange deal for <%s - Player Name 2> as they cannot afford the player's wages.\n\nThe transfer fee will be adjusted to <%s - Cash amount>.",
              {arg(s), arg(player), arg(b), arg(target), arg(fee.text)});
    else
      w.first("{}<%s - Club Name>{} have removed <%s - Player 1> from {}<%s - Club Name>{s} part exchange deal for <%s - Player Name 2> as they cannot afford the player's wages.",
              {arg(s), arg(player), arg(b), arg(target)});
  } else if (seller) {
    if (higher)
      w.first("{}<%s - Club Name>{} have decided that they do not want <%s - Player 1> in part exchange for {}<%s - Club Name 2>{s} <%s - Player Name 2>.\n\nThe transfer fee will be adjusted to <%s - Cash amount>.",
              {arg(s), arg(player), arg(b), arg(target), arg(fee.text)});
    else
      w.first("{}<%s - Club Name>{} have decided that they do not want <%s - Player 1> in part exchange for {}<%s - Club Name 2>{s} <%s - Player Name 2>.",
              {arg(s), arg(player), arg(b), arg(target)});
  }
  link_removed_player(out, r);
  return 1;
}

// ---- 4016 ----

// One reason's sentences: with the person's club and without it (null: reason 3's), each with the
// order of its names: p the person, c his club, b the bidder, s the club that stopped the deal,
// n the bidder's nationality.
struct COLLAPSE {
  int reason;
  const char* with_club;
  const char* with_order;
  const char* without_club;
  const char* without_order;
};

constexpr const char* CANCELLED_WITHOUT = "<%s - Player Name>{s} proposed transfer to {}<%s - Club Name 2>{} has been cancelled.";

constexpr COLLAPSE COLLAPSES[] = {
    {3, "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has been cancelled as {}<%s - Club Name 3>{} cannot afford the transfer fee.", "pcbb", nullptr, nullptr},
    {4, "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has been cancelled as {}<%s - Club Name 3>{} do not have enough space in their squad for the transfer to go through.", "pcbb",
     "<%s - Player Name>{s} proposed transfer to {}<%s - Club Name 2>{} has been cancelled as {}<%s - Club Name 3>{} do not have enough space in their squad for the transfer to go through.", "pbb"},
    {5, "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has been cancelled as {}<%s - Club Name 3>{} do not have enough space in their squad for the transfer to go through.", "pcbc", nullptr, nullptr},
    {12, "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has collapsed as {}<%s - Club Name 3>{} cannot buy players from lower division clubs in this transfer period.", "pcbs", nullptr, nullptr},
    {13, "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has collapsed as {}<%s - Club Name 3>{} cannot buy players from other {}<%s - Nationality>{} clubs in this transfer period.", "pcbsn", nullptr, nullptr},
    {14, "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has collapsed as {}<%s - Club Name 3>{} are not allowed to sign more than 2 players in this transfer period.", "pcbs",
     "<%s - Player Name>{s} proposed signing for {}<%s - Club Name 1>{} has collapsed as {}<%s - Club Name 2>{} are not allowed to buy more than 2 players in this transfer period.", "pbs"},
    {15, "<%s - Player Name>{s} proposed transfer to {}<%s - Club Name 1>{} has collapsed as {}<%s - Club Name 2>{} are not allowed to sign more than one player on free transfer at this time.", "pbs",
     "<%s - Player Name>{s} proposed transfer to {}<%s - Club Name 1>{} has collapsed as {}<%s - Club Name 2>{} are not allowed to sign more than one player on free transfer at this time.", "pbs"},
    {16, "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has collapsed as {}<%s - Club Name 3>{} are not allowed to buy more than one player at this time.", "pcbs", nullptr, nullptr},
    {17, "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has collapsed as {}<%s - Club Name 3>{} already have five foreigners in their squad.", "pcbs",
     "<%s - Player Name>{s} proposed transfer to {}<%s - Club Name 1>{} has collapsed as {}<%s - Club Name 2>{} already have five foreigners in their squad.", "pbs"},
    {19, "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has collapsed due to him not being given a work permit.", "pcb",
     "<%s - Player Name>{s} proposed transfer to {}<%s - Club Name 2>{} has collapsed due to him not being given a work permit.", "pb"},
    {20, "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has collapsed as {}<%s - Club Name 3>{} cannot have any more foreign players in their squad.", "pcbs",
     "<%s - Player Name>{s} proposed signing for {}<%s - Club Name 1>{} has collapsed as {}<%s - Club Name 2>{} cannot have any more foreign players in their squad.", "pbs"},
    {21, "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has collapsed as {}<%s - Club Name 3>{} cannot have any more non-EU players in their squad.", "pcbs",
     "<%s - Player Name>{s} proposed signing for {}<%s - Club Name 1>{} has collapsed as {}<%s - Club Name 2>{} cannot have any more non-EU players in their squad.", "pbs"},
    {34, "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has been cancelled as {}<%s - Club Name 3>{} are not allowed to employ any more staff.", "pcbb",
     "<%s - Player Name>{s} proposed transfer to {}<%s - Club Name 2>{} has been cancelled as {}<%s - Club Name 3>{} are not allowed to employ any more staff.", "pbb"},
    {35, "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has been cancelled as {}<%s - Club Name 3>{} are not allowed to employ any more staff.", "pcbc", nullptr, nullptr},
    {36, "The {}<%s - Club Name 1>{} board have cancelled the transfer of <%s - Player Name>{} from {}<%s - Club Name 2>{} after the player failed a medical.", "spc",
     "The {}<%s - Club Name 1>{} board have cancelled the transfer of <%s - Player Name>{} after he failed his medical.", "sp"},
};

constexpr COLLAPSE MANAGER_CHANGED_LOAN = {
    11, "<%s - Player Name>{s} proposed loan from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has collapsed as {}<%s - Club Name 3>{} have changed their manager.", "pcbs",
    "<%s - Player Name>{s} proposed loan to {}<%s - Club Name 2>{} has collapsed as {}<%s - Club Name 3>{} have changed their manager.", "pbs"};
constexpr COLLAPSE MANAGER_CHANGED = {
    11, "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has collapsed as {}<%s - Club Name 3>{} have changed their manager.", "pcbs",
    "<%s - Player Name>{s} proposed transfer to {}<%s - Club Name 2>{} has collapsed as {}<%s - Club Name 3>{} have changed their manager.", "pbs"};
constexpr COLLAPSE OTHER_REASON = {
    0, "<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has been cancelled.", "pcb", nullptr, nullptr};

// The board's verdict (23 unrealistic offer, 24 squad too small), by who stopped the deal.
COLLAPSE board_collapse(int reason, bool stopped_by_bidder) {
  const bool offer = reason == REASON_BOARD_UNREALISTIC;
  if (!stopped_by_bidder)
    return {reason,
            offer ? "The {}<%s - Club Name 1>{} board have cancelled the transfer of <%s - Player Name>{} to {}<%s - Club Name 2>{} because they think the offer is unrealistic."
                  : "The {}<%s - Club Name 1>{} board have cancelled the transfer of <%s - Player Name>{} to {}<%s - Club Name 2>{} because they think the squad is not large enough.",
            "spb", nullptr, nullptr};
  return {reason,
          offer ? "The {}<%s - Club Name 1>{} board have cancelled the transfer of <%s - Player Name>{} from {}<%s - Club Name 2>{} because they think the offer is unrealistic."
                : "The {}<%s - Club Name 1>{} board have cancelled the transfer of <%s - Player Name>{} from {}<%s - Club Name 2>{} because they think the squad is not large enough.",
          "spc",
          offer ? "The {}<%s - Club Name 1>{} board have cancelled the transfer of <%s - Player Name>{} because they think the offer is unrealistic."
                : "The {}<%s - Club Name 1>{} board have cancelled the transfer of <%s - Player Name>{} because they think the squad is not large enough.",
          "sp"};
}

COLLAPSE collapse_of(int reason, bool loan, bool stopped_by_bidder) {
  if (reason == REASON_MANAGER_CHANGED) return loan ? MANAGER_CHANGED_LOAN : MANAGER_CHANGED;
  if (reason == REASON_BOARD_UNREALISTIC || reason == REASON_BOARD_SQUAD_SIZE) return board_collapse(reason, stopped_by_bidder);
  for (const COLLAPSE& c : COLLAPSES)
    if (c.reason == reason) return c;
  return OTHER_REASON;
}

void collapse_headline(WORDS& w, const NEWS_ITEM& item, const TEXT_NAME& bidder, const PERSON& person) {
  if (item.parameters[8]) {
    w.first("<%s - Player Name>{} loan to {}<%s - Club Name>{} cancelled", {arg(person), arg(bidder)});
    return;
  }
  const int32_t u = item.parameters[1], v = item.parameters[2], k = v % 2;
  if (u % 3 == v % 4) w.first("<%s - Player Name>{} deal vetoed", {arg(person)});
  else if (k == u % 4) w.first("<%s - Player Name>{} deal falls through", {arg(person)});
  else if (u % 3 == k) w.first("<%s - Player Name> going nowhere", {arg(person)});
  else w.first("<%s - Player Name>{} move to {}<%s - Club Name>{} cancelled", {arg(person), arg(bidder)});
}

int collapsed_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* current = cells.optional_club(0);
  CLUB* bidder = cells.club(1);
  CLUB* stopper = cells.optional_club(6);
  if (!cells.ok()) return 1;
  WORDS w(out);
  const TEXT_NAME b = club_name(bidder, false);
  if (!full) {
    const PERSON person = person_at(item, 2, HEADLINE_STYLE);
    collapse_headline(w, item, b, person);
    w.link(person);
    w.link(b);
    return 1;
  }
  const PERSON person = person_at(item, 2, FULL_STYLE);
  const TEXT_NAME c = club_name(current, false), s = club_name(stopper, false);
  char nationality[100] = "";
  if (bidder->nation) nation_adjective(bidder->nation, nationality, sizeof nationality, 2);
  const COLLAPSE rule = collapse_of(item.parameters[7] & 0xFFFF, item.parameters[8] != 0, stopper == bidder);
  const char* words = current ? rule.with_club : rule.without_club;
  const char* order = current ? rule.with_order : rule.without_order;
  if (!words) {
    words = CANCELLED_WITHOUT;
    order = "pb";
  }
  ARG args[5] = {};
  int n = 0;
  for (const char* o = order; *o && n < 5; ++o) {
    switch (*o) {
      case 'p': args[n++] = arg(person); break;
      case 'c': args[n++] = arg(c); break;
      case 'b': args[n++] = arg(b); break;
      case 's': args[n++] = arg(s); break;
      default: args[n++] = arg(nationality); break;
    }
  }
  // A sentence that names the club which stopped the deal needs one.
  if (std::string_view(order).find('s') == std::string_view::npos || stopper) {
    switch (n) {
      case 2: w.first(words, {args[0], args[1]}); break;
      case 3: w.first(words, {args[0], args[1], args[2]}); break;
      case 4: w.first(words, {args[0], args[1], args[2], args[3]}); break;
      default: w.first(words, {args[0], args[1], args[2], args[3], args[4]}); break;
    }
  }
  w.link(person);
  w.link(b);
  if (current) w.link(c);
  return 1;
}

// ---- 4017 ----

int released_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  const int variant = item.parameters[12];
  CLUB* releasing = cells.optional_club(5);
  CLUB* other = variant == 2 ? nullptr : cells.club(4);
  if (!cells.ok() || variant < 0 || variant > 2) return 1;
  WORDS w(out);
  const PERSON stored = person_at(item, 0, full ? FULL_STYLE : HEADLINE_STYLE);
  if (!full) {
    w.first("<%s - Player Name> given free transfer", {arg(stored)});
    w.link(stored);
    return 1;
  }
  const PERSON now = stored.record ? person_now(stored.record, FULL_STYLE) : stored;
  const TEXT_NAME r = club_name(releasing, false), o = club_name(other, false);
  const PERSON target = person_at(item, 8, FULL_STYLE);
  if (variant == 0) {
    w.first("<%s - Player Name> has been released on a free tranfer by {}<%s - Club Name 1>{}.\n\n{}<%s - Club Name 2>{s} transfer bid for the player has thus been cancelled.",
            {arg(now), arg(r), arg(o)});
  } else if (variant == 1 && item.parameters[7] > item.parameters[6]) {
    const MONEY fee(item.parameters[7]);
    w.first("<%s - Player Name 1> has been released on a free transfer by {}<%s - Club Name 1>{}.\n\nHe has been removed from {}<%s - Club Name 2>{s} part exchange transfer bid for {}<%s - Club Name 3>{s} <%s - Player Name 2>.\n\nThe transfer fee has been increased to <%s - Money amount>.",
            {arg(now), arg(r), arg(r), arg(o), arg(target), arg(fee.text)});
  } else if (variant == 1) {
    w.first("<%s - Player Name 1> has been released on a free transfer by {}<%s - Club Name 1>{}.\n\nHe has been removed from {}<%s - Club Name 2>{s} part exchange transfer bid for {}<%s - Club Name 3>{s} <%s - Player Name 2>.",
            {arg(now), arg(r), arg(r), arg(o), arg(target)});
  } else {
    w.first("<%s - Player Name> has been released on a free transfer by {}<%s - Club Name 1>{}.", {arg(now), arg(r)});
  }
  w.link(now);
  if (variant == 1) w.link(target);
  w.link(r);
  if (variant != 2) w.link(o);
  return 1;
}

void put_dropped(NEWS_ITEM& item, const TRANSFER_OFFER& offer, const STAFF* player, int32_t fee, int32_t before,
                 int reason) {
  STAFF* person = market::person_of(offer);
  item.parameters[0] = current_club_id(person);
  item.parameters[1] = offer.club_id;
  put_person(item, 2, person);
  put_person(item, 6, player);
  item.parameters[10] = fee;
  item.parameters[11] = before;
  item.parameters[12] = reason & 0xFFFF;
}

// The fee before the player left the deal: his valuation at his club came off it.
int32_t fee_before(const STAFF* player, int32_t fee) {
  const int32_t value = market_services.player_valuation ? market_services.player_valuation(player, player->club) : 0;
  return fee - std::max(0, value);
}

}  // namespace

bool transfer_news::removed_player(const NEWS_ITEM& item, int full, COMP_TEXT& out, REMOVED_PLAYER* r) {
  CELLS cells(item);
  r->seller = cells.optional_club(0);
  r->bidder = cells.club(1);
  if (!cells.ok()) return false;
  if (plain_headline(out, item, 6, full, "<%s - Player Name> removed from transfer deal")) return false;
  r->player = person_at(item, 6, FULL_STYLE);
  r->target = person_at(item, 2, FULL_STYLE);
  r->seller_name = club_name(r->seller, false);
  r->bidder_name = club_name(r->bidder, false);
  return true;
}

void transfer_news::link_removed_player(COMP_TEXT& out, const REMOVED_PLAYER& r) {
  WORDS w(out);
  if (r.seller) w.link(r.seller_name);
  w.link(r.bidder_name);
  w.link(r.target);
  w.link(r.player);
}

// ---- posting ----

void TRANSFER_MANAGER::post_delay_news(const TRANSFER_OFFER& offer, int reason) {
  STAFF* person = market::person_of(offer);
  if (!person || !has_words(DELAY_NEWS)) return;
  NEWS_ITEM item(DELAY_NEWS);
  item.parameters[0] = current_club_id(person);
  item.parameters[1] = offer.club_id;
  put_person(item, 2, person);
  item.parameters[6] = offer.state;
  item.parameters[9] = offer.id;
  item.parameters[10] = reason & 0xFFFF;
  post_to_offer_clubs(item, offer, offer.state == OFFER_SELLER_DELAY ? TO_BIDDER : TO_CLUB);
}

void TRANSFER_MANAGER::post_exchange_removed_news(const TRANSFER_OFFER& offer, const STAFF* player, int32_t fee, int reason) {
  CLUB* bidder = market::bidder_of(offer);
  if (!player || !market::person_of(offer) || !NEWS::club_gets_news(bidder) || !has_words(DROPPED_NEWS)) return;
  NEWS_ITEM item(DROPPED_NEWS);
  put_dropped(item, offer, player, fee, fee_before(player, fee), reason);
  post_to_club(item, bidder);
}

void TRANSFER_MANAGER::post_exchange_unaffordable_news(const TRANSFER_OFFER& offer, const STAFF* player, int32_t fee) {
  post_exchange_removed_news(offer, player, fee, WAGES_REASON);
}

void TRANSFER_MANAGER::post_deal_collapsed_news(const TRANSFER_OFFER& offer, const CLUB* club, int reason) {
  STAFF* person = market::person_of(offer);
  if (!person || !has_words(COLLAPSED_NEWS)) return;
  NEWS_ITEM item(COLLAPSED_NEWS);
  item.parameters[0] = current_club_id(person);
  item.parameters[1] = offer.club_id;
  put_person(item, 2, person);
  item.parameters[6] = club_id(club);
  item.parameters[7] = reason & 0xFFFF;
  item.parameters[8] = offer.loan;
  CLUB* clubs[RECIPIENTS] = {};
  int n = get_offer_news_clubs(offer, COLLAPSE_FLAGS, clubs, RECIPIENTS);
  // The club that changed its manager knows why.
  if (reason == REASON_MANAGER_CHANGED) n = static_cast<int>(std::remove(clubs, clubs + n, club) - clubs);
  post_to_clubs(item, clubs, n);
}

RELEASE_NEWS::RELEASE_NEWS(STAFF& person) : person_(person), club_(market::club_of(current_club_id(&person))) {}

bool RELEASE_NEWS::told(const CLUB* club) const { return std::find(told_.begin(), told_.end(), club) != told_.end(); }

void RELEASE_NEWS::post(NEWS_ITEM& item, CLUB* to) {
  if (!to || told(to) || !NEWS::club_gets_news(to) || !has_words(RELEASED_NEWS)) return;
  put_person(item, 0, &person_);
  item.parameters[5] = club_id(club_);
  post_to_club(item, to);
  told_.push_back(to);
}

void RELEASE_NEWS::bid_cancelled(const TRANSFER_OFFER& offer) {
  NEWS_ITEM item(RELEASED_NEWS);
  item.parameters[4] = offer.club_id;
  item.parameters[12] = 0;
  post(item, market::bidder_of(offer));
}

void RELEASE_NEWS::left_exchange(const TRANSFER_OFFER& offer) {
  STAFF* target = market::person_of(offer);
  CLUB* to = market::club_of(current_club_id(target));
  NEWS_ITEM item(RELEASED_NEWS);
  item.parameters[4] = club_id(to);
  item.parameters[6] = offer.fee;
  item.parameters[7] = offer.fee + person_.value;
  put_person(item, 8, target);
  item.parameters[12] = 1;
  post(item, to);
}

void RELEASE_NEWS::tell_the_rest() {
  if (!the_market()) return;
  CLUB* clubs[20] = {};
  const int n = the_market()->get_news_clubs(&person_, TO_CLUB | TO_SHORTLISTS, clubs, 20);
  for (int i = 0; i < n; ++i) {
    NEWS_ITEM item(RELEASED_NEWS);
    item.parameters[4] = -1;
    item.parameters[12] = 2;
    post(item, clubs[i]);
  }
}

void transfer_news_register_stall_texts() {
  news_set_text_builder(DELAY_NEWS, delay_text);
  news_set_text_builder(DROPPED_NEWS, dropped_text);
  news_set_text_builder(COLLAPSED_NEWS, collapsed_text);
  news_set_text_builder(RELEASED_NEWS, released_text);
}
