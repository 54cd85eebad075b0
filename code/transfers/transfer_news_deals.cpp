// A deal once the clubs have agreed, as news: the person's answer to its contract (4004), the deal
// ready for confirmation (4005), clause payments (4006 appearances, 4007 a sell-on share), the
// move itself (4008) and a move without funds (4009, never posted).
//   4004  0-3 who answered, 4 the club he would leave or -1, 5 the club offering, 6 the answer
//         (2, 4), 7-8 the offer, 9 loan, 10 the fee after, 11 the fee before, 12-15 the person bid
//         for, 16-17 -1 and 0, 18-21 and 22-25 the two clubs' managers, 26 reason bits, 27 his
//         rating x 1000, 28 clubs he turned down, 29-31 up to three of them
//   4005  0-3, 4 the bidder, 5 his club or -1, 6-7 the offer, 8 fee, 9 state (refreshed), 10 total,
//         11 exchange players, 12 with the person alone, 13 move kind, 14-15 the date, 16 the
//         recipient, 17 job
//   4006  0-3, 4 amount, 5 games, 6 the club paid, 7 kind (2 league), 8 the club paying
//   4007  0-3, 4 percentage, 5 the club paid, 6 the club paying, 7 amount, 8 a transfer, 9 his new club
//   4008  0-3, 4 the new club, 5 the old club or -1, 6 fee, 7 0 (squad number asked), 8 fee,
//         9 with the person alone, 10-11 a joining date, 12 job, 13 clause money, 14 exchange
//         players, 15 on up to three, then the wording, a playing record, profile and positions
//   4009  0 the club he would leave, 1 the club he would join, 2-5 the person
#include <algorithm>
#include <string>

#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/player_profile.h"
#include "code/database/positions.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/tactics/formation.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/shortlists.h"
#include "code/transfers/transfer_news.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

using namespace transfer_news;

namespace {

constexpr int32_t CONTRACT_ANSWER_NEWS = 4004;
constexpr int32_t CONFIRM_NEWS = 4005;
constexpr int32_t APPEARANCE_NEWS = 4006;
constexpr int32_t SELL_ON_NEWS = 4007;
constexpr int32_t MOVED_NEWS = 4008;
constexpr int32_t NO_FUNDS_NEWS = 4009;
constexpr int PARTY_FLAGS = TO_BIDDER | TO_CLUB | TO_LOAN_AND_BIDDERS | TO_SHORTLISTS | PUBLIC_ONLY;
constexpr int MOVE_FLAGS = PARTY_FLAGS | TO_OTHERS | OTHERS_BY_DIVISION;
constexpr int32_t LEAGUE_CLAUSE = 2;

bool has(int32_t flags, int32_t bits) { return (flags & bits) == bits; }

bool in_europe(const CLUB* club) {
  return club && club->nation && club->nation->continent && club->nation->continent->id == named_index::EUROPE;
}

void put_manager(NEWS_ITEM& item, int k, const CLUB* club) {
  if (club && club->manager) put_person(item, k, club->manager);
  else for (int i = 0; i < 4; ++i) item.parameters[k + i] = -1;
}

// ---- 4004 ----

struct ANSWER_WORDS {
  TEXT_NAME seller, buyer;
  PERSON person, target, buyer_manager, seller_manager;
  int32_t flags = 0, rating = 0, fee = 0, fee_before = 0;
  bool loan = false, has_current = false, buyer_managed = false, seller_managed = false, europe = false;
};

void refusal_body(WORDS& w, const ANSWER_WORDS& a, const NEWS_ITEM& item) {
  const ARG s = arg(a.seller), b = arg(a.buyer), p = arg(a.person);
  if (!a.has_current) {
    w.first("<%s - Player Name> has rejected the contract offer from {}<%s - Buying Club Name>{}.", {p, b});
  } else if (a.loan) {
    w.first(a.rating >= 1000 ? "{}<%s - Selling Club Name>{s} <%s - Player Name> has rejected the loan offer from {}<%s - Buying Club Name>{}."
                             : "{}<%s - Selling Club Name>{s} <%s - Player Name> has no intention of going on loan to {}<%s - Buying Club Name>{}.",
            {s, p, b});
  } else if (a.fee == a.fee_before) {
    char reasons[800] = "";
    const bool said = describe_refusal_reasons(item.parameters[4], item.parameters[5], a.flags, a.rating / 1000.0,
                                               reasons, sizeof reasons) > 0;
    if (said && a.rating > 1250)
      w.first("{}<%s - Selling Club Name>{s} <%s - Player Name> has rejected the contract offer from {}<%s - Buying Club Name>{}.\n\nHe <%s - reasons to stay>.",
              {s, p, b, arg(reasons)});
    else
      w.first("{}<%s - Selling Club Name>{s} <%s - Player Name> has rejected the contract offer from {}<%s - Buying Club Name>{}.", {s, p, b});
  } else {
    const MONEY fee(a.fee);
    w.first("{}<%s - Selling Club Name>{s} <%s - Player Name> has rejected the contract offer from {}<%s - Buying Club Name>{}.\n\nHe is removed from {}<%s - Club>{s} offer for <%s - Player Name 2> with the transfer fee being increased to <%s - Cash>.",
            {s, p, b, s, arg(a.target), arg(fee.text)});
    w.link(a.target);
  }
}

void agreement_without_club(WORDS& w, const ANSWER_WORDS& a) {
  const ARG b = arg(a.buyer), p = arg(a.person);
  if (a.flags & 0x10) w.first("<%s - Player Name> is delighted to have agreed terms with {}<%s - Buying Club Name>{}.", {p, b});
  else if (!(a.flags & 0x40) || !a.buyer_managed) w.first("<%s - Player Name> has agreed terms with {}<%s - Buying Club Name>{}.", {p, b});
  else
    w.first("<%s - Player Name> has agreed terms with {}<%s - Buying Club Name>{}.\n\nHe revealed that he was particularly looking forward to working with manager <%s - manager name>{}.",
            {p, b, arg(a.buyer_manager)});
}

void agreement_body(WORDS& w, const ANSWER_WORDS& a) {
  const ARG s = arg(a.seller), b = arg(a.buyer), p = arg(a.person);
  const int32_t f = a.flags;
  const bool e = a.europe;
  if (!a.has_current) return agreement_without_club(w, a);
  if (a.loan) {
    if (a.rating >= 5500 || !(f & 0x20000)) w.first("{}<%s - Selling Club Name>{s} <%s - Player Name> has agreed to join {}<%s - Buying Club Name>{} on loan.", {s, p, b});
    else w.first("Due to the close proximity of the move, {}<%s - Selling Club Name>{s} <%s - Player Name> has decided to join {}<%s - Buying Club Name>{} on loan.", {s, p, b});
  } else if (has(f, 0x10 | 0x08 | 0x4000)) {
    w.first("<%s - Player Name> is delighted to have agreed terms with {}<%s - Buying Club Name>{}.\n\nHe said that although it was hard to leave {}<%s - Selling Club Name>{} he desperately wanted first team football.", {p, b, s});
  } else if (has(f, 0x10 | 0x4000)) {
    w.first("{}<%s - Selling Club Name>{s} <%s - Player Name> is delighted to have agreed terms with {}<%s - Buying Club Name>{}.\n\nHe revealed that one of the factors in his decision was the offer of first team football.", {s, p, b});
  } else if (has(f, 0x10 | 0x200000) && e) {
    w.first("{}<%s - Selling Club Name>{s} <%s - Player Name> is delighted to have agreed terms with {}<%s - Buying Club Name>{}.\n\nHe revealed that the opportunity to play in Europe helped him make the decision.", {s, p, b});
  } else if ((f & 0x10) || a.rating > 10500) {
    w.first("{}<%s - Selling Club Name>{s} <%s - Player Name> is delighted to have agreed terms with {}<%s - Buying Club Name>{}.", {s, p, b});
  } else if (has(f, 0x4000 | 0x200000) && e) {
    w.first("{}<%s - Selling Club Name>{s} {}<%s - Player Name>{} has agreed terms with {}<%s - Buying Club Name>{}.\n\nHe revealed that the lure of first team football and European competition was impossible to resist.", {s, p, b});
  } else if (f & 0x4000) {
    w.first("{}<%s - Selling Club Name>{s} <%s - Player Name> has agreed terms with {}<%s - Buying Club Name>{}.\n\nHe revealed that one of the factors in his decision was the offer of first team football.", {s, p, b});
  } else if ((f & 0x200000) && e) {
    w.first("{}<%s - Selling Club Name>{s} <%s - Player Name> has agreed terms with {}<%s - Buying Club Name>{}.\n\nHe revealed that playing in European competition was a big factor in his decision.", {s, p, b});
  } else if ((f & 0x40) && a.buyer_managed) {
    w.first("{}<%s - Selling Club Name>{s} <%s - Player Name> has agreed terms with {}<%s - Buying Club Name>{}.\n\nHe indicated that he was looking forward to working with new boss <%s - manager name>{}.", {s, p, b, arg(a.buyer_manager)});
  } else if (f & 0x804) {
    w.first("<%s - Player Name> has agreed to join {}<%s - Buying Club Name>{}, claiming that it was a relief to be leaving {}<%s - Selling Club Name>{}.", {p, b, s});
  } else if ((f & 0x100) && a.seller_managed) {
    w.first("<%s - Player Name> has agreed to join {}<%s - Buying Club Name>{} from {}<%s - Selling Club Name>{}.\n\nIn a parting shot he revealed the move was partly motivated by a clash with former manager <%s - manager name>.", {p, b, s, arg(a.seller_manager)});
  } else if (has(f, 0x40000000 | 0x400) && (a.fee_before > 100000 || a.fee > 100000)) {
    w.first((f & 0x08) ? "<%s - Player Name> has agreed to join {}<%s - Buying Club Name>{}.\n\nHe is sad to be leaving the club he loves but hopes that his transfer fee will help {}<%s - Selling Club Name>{s} financial situation."
                       : "<%s - Player Name> has agreed to join {}<%s - Buying Club Name>{}.\n\nHe hopes that his transfer fee will help {}<%s - Selling Club Name>{s} financial situation.",
            {p, b, s});
  } else {
    w.first("{}<%s - Selling Club Name>{s} <%s - Player Name> has agreed terms with {}<%s - Buying Club Name>{}.", {s, p, b});
  }
}

void turned_down_paragraph(WORDS& w, const NEWS_ITEM& item, CELLS& cells) {
  const int32_t count = item.parameters[28];
  if (count < 1) return;
  TEXT_NAME clubs[3];
  const int shown = std::min(count, 3);
  for (int i = 0; i < shown; ++i) clubs[i] = club_name(cells.optional_club(29 + i), false);
  if (!cells.ok()) return;
  if (count == 1) w.then("\n\nHe rejected the offer from {}<%s - Club Name>{}.", {arg(clubs[0])});
  else if (count == 2) w.then("\n\nHe rejected offers from {}<%s - Club 1>{} and {}<%s - Club 2>{}.", {arg(clubs[0]), arg(clubs[1])});
  else if (count == 3)
    w.then("\n\nHe rejected offers from {}<%s - Club 1>{}, {}<%s - Club 2>{} and {}<%s - Club 3>{}.", {arg(clubs[0]), arg(clubs[1]), arg(clubs[2])});
  else {
    const std::string number = std::to_string(count);
    w.then("\n\nHe rejected offers from <%s - Number> other clubs including {}<%s - Club 1>{}, {}<%s - Club 2>{} and {}<%s - Club 3>{}.",
           {arg(number.c_str()), arg(clubs[0]), arg(clubs[1]), arg(clubs[2])});
  }
  for (int i = 0; i < shown; ++i) w.link(clubs[i]);
}

int contract_answer_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* current = cells.optional_club(4);
  CLUB* buyer = cells.club(5);
  if (!cells.ok()) return 1;
  const int answer = item.parameters[6];
  ANSWER_WORDS a;
  a.loan = item.parameters[9] != 0;
  a.buyer = club_name(buyer, false);
  WORDS w(out);
  if (!full) {
    const PERSON person = person_at(item, 0, HEADLINE_STYLE);
    const int32_t id = item.parameters[0];
    const char* words = nullptr;
    if (answer == 2)
      words = a.loan ? "<%s - Player Name> set for {}<%s - Club Name>{} loan deal"
              : (int64_t{id} + buyer->id) % 3 != 0 ? "<%s - Player Name> accepts {}<%s - Club Name>{} offer"
                                                    : "<%s - Player Name> set for {}<%s - Club Name>{}";
    else if (answer == 4)
      words = a.loan ? "<%s - Player Name> rejects loan offer from {}<%s - Club Name>{}"
              : id % 3 != 0 ? "<%s - Player Name> rejects {}<%s - Club Name>{}"
                            : "<%s - Player Name> snubs {}<%s - Club Name>{}";
    if (words) w.first(words, {arg(person), arg(a.buyer)});
    w.link(person);
    w.link(a.buyer);
    return 1;
  }
  a.seller = club_name(current, false);
  a.person = person_at(item, 0, FULL_STYLE);
  a.target = person_at(item, 12, FULL_STYLE);
  a.has_current = current != nullptr;
  a.flags = item.parameters[26];
  a.rating = item.parameters[27];
  a.fee = item.parameters[10];
  a.fee_before = item.parameters[11];
  a.europe = in_europe(buyer);
  a.seller_managed = item.parameters[18] >= 0;
  a.buyer_managed = item.parameters[22] >= 0;
  if (a.seller_managed) a.seller_manager = person_at(item, 18, FULL_STYLE);
  if (a.buyer_managed) a.buyer_manager = person_at(item, 22, FULL_STYLE);
  if (answer == 4) refusal_body(w, a, item);
  else if (answer == 2) agreement_body(w, a);
  w.link_person_always(a.person, item.parameters[0] >= 0 && item.parameters[0] < db_staff_count ? &db_staff[item.parameters[0]] : nullptr);
  w.link(a.buyer);
  if (current) w.link(a.seller);
  turned_down_paragraph(w, item, cells);
  if (a.buyer_managed) w.link(a.buyer_manager);
  return 1;
}

// ---- 4005 ----

int refreshed_confirmation(const NEWS_ITEM& item, const STAFF* reader, CLUB* bidder) {
  int state = item.parameters[9];
  if (state == 2 || state == 3 || state == 14 || state == 16 || state == 17 || state == 18 || state == 255 || state == -1)
    return state;
  const TRANSFER_OFFER* offer = live_offer(item.parameters[6], item.parameters[7]);
  int now = 0;
  if (!offer) {
    now = -1;
  } else if (offer->state != 0) {
    const int s = offer->state;
    if (reader_club_is(reader, bidder)) now = s == 3 || s == 18 ? s : s == 13 || s == 14 || s == 19 ? 13 : 0;
    else now = s == 2 || s == 17 ? s : s == 12 || s == 14 || s == 19 ? 12 : 0;
  }
  if (now == 0) return state;
  store_cell(item, reader, 9, now);
  return now;
}

void confirm_first_sentence(WORDS& w, const NEWS_ITEM& item, const TEXT_NAME& c, const TEXT_NAME& b, bool has_current,
                            const PERSON& person) {
  const int32_t fee = item.parameters[8], total = item.parameters[10], count = item.parameters[11];
  const bool free_move = item.parameters[12] != 0;
  NUMBER_WORDS number(count);
  char players[100] = "";
  if (count == 1) say(players, sizeof players, "a player", {});
  else say(players, sizeof players, "<%s - number> players", {arg(number.text)});
  const ARG p = arg(person), cc = arg(c), bb = arg(b);
  if (fee >= total || free_move) {
    const MONEY m(fee);
    if (count && fee <= 0 && has_current) w.first("The player exchange deal that will take {}<%s - Club Name 1>{s} <%s - Player name>{} to {}<%s - Club name>{} has been finalised.", {cc, p, bb});
    else if (count && has_current) w.first("The transfer deal worth <%s - Cash> plus <%s - number of players> taking {}<%s - Club Name 1>{s} <%s - Player name>{} to {}<%s - Club name>{} can now be completed.", {arg(m.text), arg(players), cc, p, bb});
    else if (fee > 0 && !free_move && has_current) w.first("The <%s - Cash>{} deal taking {}<%s - Club Name 1>{s} <%s - Player name>{} to {}<%s - Club name>{} can now be completed.", {arg(m.text), cc, p, bb});
    else if (!has_current) w.first("The contract offer to <%s - Player name>{} from {}<%s - Club name>{} has been finalised.", {p, bb});
    else w.first("The transfer of {}<%s - Club Name 1>{s} <%s - Player name>{} to {}<%s - Club name>{} is set to be completed.", {cc, p, bb});
    return;
  }
  const MONEY m(total);
  if (!has_current) w.first("The contract offer to <%s - Player name>{} from {}<%s - Club name>{} has been finalised.", {p, bb});
  else if (!count) w.first("The transfer of {}<%s - Club Name 1>{s} <%s - Player name>{} to {}<%s - Club name 2>{} for <%s - Cash> can now be completed.", {cc, p, bb, arg(m.text)});
  else w.first("The transfer deal worth <%s - Cash> plus <%s - number of players(e.g.two players> that will see {}<%s - Club Name 1>{s} <%s - Player name>{} move to {}<%s - Club name>{} can now be completed.", {arg(m.text), arg(players), cc, p, bb});
}

void confirm_state_paragraph(WORDS& w, int state, const TEXT_NAME& c, const TEXT_NAME& b, bool has_current, bool free_move) {
  switch (state) {
    case 14:
      if (has_current) w.then("\n\nBoth clubs have confirmed the transfer.", {});
      else w.then("\n\n{}<%s - Club Name>{} have confirmed the transfer.", {arg(b)});
      break;
    case 13:
      w.then(has_current ? "\n\n{}<%s - Club Name>{} have confirmed the transfer." : "\n\n{}<%s - Club Name>{} have confirmed the deal.", {arg(b)});
      break;
    case 12:
      if (has_current && !free_move) w.then("\n\n{}<%s - Club Name>{} have confirmed the transfer.", {arg(c)});
      break;
    case 2:
      if (has_current) w.then("\n\n{}<%s - Club Name>{} have cancelled the transfer.", {arg(c)});
      break;
    case 3: w.then("\n\n{}<%s - Club Name>{} have cancelled the transfer.", {arg(b)}); break;
    case 16: w.then("\n\nThe transfer has been cancelled.", {}); break;
    case 17:
      if (has_current) w.then("\n\n{}<%s - Club Name>{} have asked to delay the transfer for a week.", {arg(c)});
      break;
    case 18: w.then("\n\n{}<%s - Club Name>{} have asked to delay the transfer for a week.", {arg(b)}); break;
    default: break;
  }
}

int confirm_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* bidder = cells.club(4);
  CLUB* current = cells.optional_club(5);
  if (!cells.ok()) return 1;
  const int state = refreshed_confirmation(item, reader, bidder);
  const TEXT_NAME b = club_name(bidder, false), c = club_name(current, false);
  const bool free_move = item.parameters[12] != 0;
  WORDS w(out);
  if (!full) {
    const PERSON person = person_at(item, 0, HEADLINE_STYLE);
    if (item.parameters[17] != JOB_CODE_PLAYER && free_move) w.first("<%s - Player name> set for {}<%s - Club Name 1>{} role", {arg(person), arg(b)});
    else if (item.parameters[10] != 0) w.first("{}<%s - Club Name>{} set to buy <%s - Player Name>", {arg(b), arg(person)});
    else w.first("{}<%s - Club Name>{} set to sign <%s - Player Name>", {arg(b), arg(person)});
    w.link(b);
    w.link(person);
    return 1;
  }
  const PERSON person = person_at(item, 0, FULL_STYLE);
  confirm_first_sentence(w, item, c, b, current != nullptr, person);
  if (item.parameters[13] != 0) {
    const DATE_WORDS date(item, 14, 15, false);
    w.then("\n\nThe transfer will go through on the {}<%s - Date string>.", {arg(date.text)});
  }
  confirm_state_paragraph(w, state, c, b, current != nullptr, free_move);
  w.link(b);
  if (current) w.link(c);
  w.link(person);
  return 1;
}

// ---- 4006, 4007 ----

int appearance_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* paid = cells.club(6);
  CLUB* paying = cells.club(8);
  if (!cells.ok()) return 1;
  const TEXT_NAME r = club_name(paid, false), p = club_name(paying, false);
  const MONEY amount(item.parameters[4]);
  WORDS w(out);
  if (!full) {
    const PERSON person = person_at(item, 0, HEADLINE_STYLE);
    w.first("{}<%s - Club Name>{} receive <%s - money> from <%s - Player Name>{} transfer deal", {arg(r), arg(amount.text), arg(person)});
    w.link(r);
    w.link(person);
    return 1;
  }
  const PERSON person = person_at(item, 0, FULL_STYLE);
  const int32_t games = item.parameters[5];
  const bool league = item.parameters[7] == LEAGUE_CLAUSE;
  const std::string number = std::to_string(games);
  if (games == 1)
    w.first(league ? "{}<%s - Club Name 1>{} have paid {}<%s - Club Name 2>{} <%s - Cash string> as part of the <%s - Player Name>{} transfer deal.\n\nThe player has played in his first league game for {}<%s - Club Name 3>{}."
                   : "{}<%s - Club Name 1>{} have paid {}<%s - Club Name 2>{} <%s - Cash string> as part of the <%s - Player Name>{} transfer deal.\n\nThe player has played in his first international game while playing for {}<%s - Club Name 3>{}.",
            {arg(p), arg(r), arg(amount.text), arg(person), arg(p)});
  else
    w.first(league ? "{}<%s - Club Name 1>{} have paid {}<%s - Club Name 2>{} <%s - Cash string> as part of the <%s - Player Name>{} transfer deal.\n\nThe player has played in <%s - number> league games for {}<%s - Club Name 3>{}."
                   : "{}<%s - Club Name 1>{} have paid {}<%s - Club Name 2>{} <%s - Cash string> as part of the <%s - Player Name>{} transfer deal.\n\nThe player has played in <%s - number> international games while playing for {}<%s - Club Name 3>{}.",
            {arg(p), arg(r), arg(amount.text), arg(person), arg(number.c_str()), arg(p)});
  w.link(p);
  w.link(r);
  w.link(person);
  return 1;
}

int sell_on_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* paid = cells.club(5);
  CLUB* paying = cells.club(6);
  CLUB* to = cells.optional_club(9);
  if (!cells.ok()) return 1;
  const TEXT_NAME r = club_name(paid, false), p = club_name(paying, false), t = club_name(to, false);
  const std::string percent = std::to_string(item.parameters[4]);
  WORDS w(out);
  if (!full) {
    const PERSON person = person_at(item, 0, HEADLINE_STYLE);
    w.first("{}<%s - Club Name>{} get <%s - percentage>%% of <%s - Player Name>{} transfer fee", {arg(r), arg(percent.c_str()), arg(person)});
    w.link(r);
    w.link(person);
    return 1;
  }
  const PERSON person = person_at(item, 0, FULL_STYLE);
  const MONEY amount(item.parameters[7]);
  w.first("{}<%s - Club Name 1>{} have been given <%s - Money amount> because of a <%s - percentage>%% sell-on clause for <%s - Player Name>{s} transfer from {}<%s - Club Name 2>{} to {}<%s - Club Name 3>{}.",
          {arg(r), arg(amount.text), arg(percent.c_str()), arg(person), arg(p), arg(t)});
  w.link(r);
  w.link(p);
  if (to) w.link(t);
  w.link(person);
  return 1;
}

// ---- 4008 ----

struct MOVE_WORDS {
  TEXT_NAME to, from;
  PERSON person;
  PLAYER_LIST list;
  char type[200] = "";
  int type_grammar = PLAIN;
  int wording = 0;
  MOVE_WORDS(const NEWS_ITEM& item) : list(item, item.parameters[14], 15) {}
};

void fee_sentence(WORDS& w, const MOVE_WORDS& m, int32_t fee, const char* fee_text) {
  const ARG to = arg(m.to), from = arg(m.from), p = arg(m.person), list = arg(m.list.text), cash = arg(fee_text);
  const ARG type{m.type, m.type_grammar};
  const int r = m.wording;
  const bool exchange = m.list.stored > 0 || m.list.text[0];
  const bool old_club = m.from.text[0] != 0;
  if (exchange && fee < 1) {
    if (r == 0) w.first("{}<%s - Club name>{} have signed {}<%s - Club Name>{s} {}<%s - player type eg reliable defender>{} <%s - Player name> in exchange for <%s - Player list>.", {to, from, type, p, list});
    else if (r == 1) w.first("{}<%s - Club name>{} have snapped up <%s - Player name> from {}<%s - Club Name>{} in a player swap deal for <%s - Player list>.", {to, p, from, list});
    else w.first("{}<%s - Club name>{} have signed <%s - Player name> from {}<%s - Club Name>{} in a player swap deal for <%s - Player list>.", {to, p, from, list});
  } else if (exchange) {
    if (r == 0) w.first("{}<%s - Club name>{} have signed {}<%s - player type eg reliable defender>{} <%s - Player name> from {}<%s - Club Name>{} for <%s - Cash> plus <%s - Player list>.", {to, type, p, from, cash, list});
    else if (r == 1) w.first("{}<%s - Club name>{} have signed {}<%s - Club Name>{s} {}<%s - player type eg reliable defender>{} <%s - Player name> in a part exchange deal.\n\nThey have paid <%s - Cash> plus <%s - Player list>.", {to, from, type, p, cash, list});
    else w.first("{}<%s - Club name>{} have signed <%s - Player name> from {}<%s - Club Name>{} for <%s - Cash> plus <%s - Player list>.", {to, p, from, cash, list});
  } else if (fee >= 1 && old_club) {
    if (r == 0) w.first("{}<%s - Club name>{} have signed {}<%s - Club Name>{s} <%s - Player name> for a fee of <%s - Cash>.", {to, from, p, cash});
    else if (r == 1) w.first("{}<%s - Club name>{} have completed the signing of {}<%s - Club Name>{s} {}<%s - player type eg reliable defender>{} <%s - Player name> for a fee of <%s - Cash>.", {to, from, type, p, cash});
    else w.first("{}<%s - Club name>{} have signed <%s - Player name> from {}<%s - Club Name>{} for <%s - Cash>.", {to, p, from, cash});
  } else if (!old_club) {
    if (r == 0) w.first("{}<%s - Club name>{} have signed {}<%s - player type eg reliable defender>{} <%s - Player name> on a free transfer.", {to, type, p});
    else if (r == 1) w.first("{}<%s - Club name>{} have snapped up {}<%s - player type eg reliable defender>{} <%s - Player name> on a free transfer.", {to, type, p});
    else w.first("{}<%s - Club name>{} have signed <%s - Player name> on a free transfer.", {to, p});
  } else {
    if (r == 0) w.first("{}<%s - Club name>{} have snapped up {}<%s - player type eg reliable defender>{} <%s - Player name> from {}<%s - Club Name>{} on a free transfer.", {to, type, p, from});
    else if (r == 1) w.first("{}<%s - Club name>{} have completed the signing of {}<%s - player type eg reliable defender>{} <%s - Player name> from {}<%s - Club Name>{} on a free transfer.", {to, type, p, from});
    else w.first("{}<%s - Club name>{} have signed <%s - Player name> from {}<%s - Club Name>{} on a free transfer.", {to, p, from});
  }
}

void dated_free_move(WORDS& w, const MOVE_WORDS& m, const char* date) {
  const ARG to = arg(m.to), from = arg(m.from), p = arg(m.person), d = arg(date);
  const ARG type{m.type, m.type_grammar};
  const int r = m.wording;
  if (!m.from.text[0]) {
    if (r == 0) w.first("{}<%s - Club name>{} have agreed to sign {}<%s - player type eg reliable defender>{} <%s - Player name> on a free transfer.\n\nHe will join the club on {}<%s - Date Text>.", {to, type, p, d});
    else if (r == 1) w.first("<%s - Player name> has decided to join {}<%s - Club name>{} on a free transfer.\n\nThe signing will take place on {}<%s - Date Text>.", {p, to, d});
    else w.first("{}<%s - Club name>{} have signed <%s - Player name> on a free transfer.\n\nHe will join the club on {}<%s - Date Text>.", {to, p, d});
  } else if (r == 0) {
    w.first("{}<%s - Club name>{} have snapped up {}<%s - player type eg reliable defender>{} <%s - Player name> from {}<%s - Club Name>{} on a free transfer.\n\nHe will join {}<%s - Club Name>{} on {}<%s - Date Text>.", {to, type, p, from, to, d});
  } else if (r == 1) {
    w.first("{}<%s - Club name>{} have agreed to sign {}<%s - Club Name>{s} {}<%s - player type eg reliable defender>{} <%s - Player name> on a free transfer.\n\nHe will officially join {}<%s - Club Name>{} on {}<%s - Date Text>.", {to, from, type, p, to, d});
  } else {
    w.first("{}<%s - Club name>{} have signed <%s - Player name> from {}<%s - Club Name>{} on a free transfer.\n\nHe will join {}<%s - Club Name>{} on {}<%s - Date Text>.", {to, p, from, to, d});
  }
}

void appointment(WORDS& w, const MOVE_WORDS& m, int32_t job, const char* date) {
  uint8_t grammar = 0;
  const char* name = job_name(job, false, false, &grammar);
  const std::string job_text = name ? name : "";
  const ARG to = arg(m.to), from = arg(m.from), p = arg(m.person), j{job_text.c_str(), grammar}, d = arg(date);
  const bool old_club = m.from.text[0] != 0;
  if (date[0] && !old_club) w.first("{}<%s - Club name>{} have appointed <%s - Player name> as {an}<%s - job>{}.\n\nHe will join the club on {}<%s - Date Text>.", {to, p, j, d});
  else if (date[0]) w.first("{}<%s - Club name>{} have appointed {}<%s - Club Name>{s} <%s - Player name> as {an}<%s - job>{}.\n\nHe will join {}<%s - Club Name>{} on {}<%s - Date Text>.", {to, from, p, j, to, d});
  else if (!old_club) w.first("{}<%s - Club name>{} have appointed <%s - Player name> as {an}<%s - job>{}.", {to, p, j});
  else w.first("{}<%s - Club name>{} have appointed {}<%s - Club Name>{s} <%s - Player name> as {an}<%s - job>{}.", {to, from, p, j});
}

int moved_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* to = cells.club(4);
  CLUB* from = cells.optional_club(5);
  if (!cells.ok()) return 1;
  MOVE_WORDS m(item);
  m.to = club_name(to, false);
  m.from = club_name(from, false);
  const int after = 15 + 4 * m.list.stored;
  WORDS w(out);
  if (!full) {
    const PERSON person = person_at(item, 0, HEADLINE_STYLE);
    // The wording hangs on stored cells alone, worked out without signed overflow.
    const auto c = static_cast<int8_t>(item.parameters[15] & 0xFF);
    const uint32_t h = static_cast<uint32_t>(item.parameters[0]) + static_cast<uint32_t>(to->id) * static_cast<uint32_t>(int32_t{c});
    const int32_t k = static_cast<int32_t>(h) % 4;
    if (k == 0) w.first("{}<%s - Club Name>{} get <%s - Player Name>", {arg(m.to), arg(person)});
    else if (k == 1) w.first("<%s - Player Name>{} moves to {}<%s - Club Name>{}", {arg(person), arg(m.to)});
    else if (k == 2) w.first("{}<%s - Club Name>{} seal {}<%s - Player Name> deal", {arg(m.to), arg(person, 3)});
    else w.first("{}<%s - Club Name>{} sign <%s - Player Name>", {arg(m.to), arg(person)});
    w.link(m.to);
    w.link(person);
    return 1;
  }
  m.person = person_at(item, 0, FULL_STYLE);
  const int32_t wording = item.parameters[after];
  m.wording = std::clamp<int32_t>(wording, 0, 2);
  if (item.parameters[after + 1] == 1) {
    const auto positions = static_cast<POSITION_FLAGS>(item.parameters[after + 3]);
    uint8_t g = player_position_description(positions, m.type, sizeof m.type);
    m.type_grammar = player_style_description(item.parameters[0], positions, static_cast<uint32_t>(item.parameters[after + 2]),
                                              m.type, sizeof m.type, g);
  }
  const int32_t fee = item.parameters[6], job = item.parameters[12];
  const bool free_move = item.parameters[9] != 0;
  const DATE_WORDS date(item, 10, 11, true);
  const MONEY fee_money(fee);
  const char* fee_text = "";
  if (job != JOB_CODE_PLAYER && free_move) {
    appointment(w, m, job, date.text);
  } else if (!free_move || fee != 0) {
    fee_sentence(w, m, fee, fee_money.text);
    fee_text = fee_money.text;
  } else if (date.text[0] && item.parameters[11] != 0) {
    dated_free_move(w, m, date.text);
  } else {
    fee_sentence(w, m, 0, "");
  }
  w.link(m.to);
  if (from) w.link(m.from);
  if (const int32_t clause = item.parameters[13]; clause != 0) {
    const MONEY most(int64_t{fee} + clause);
    if (std::string(most.text) != fee_text)
      w.then(fee != 0 ? "\n\nThe fee may be increased to <%s - Cash> depending on appearances."
                      : "\n\nA fee of <%s - Cash> may be payable depending on appearances.",
             {arg(most.text)});
  }
  w.link(m.person);
  for (int i = 0; i < m.list.stored; ++i) w.link(m.list.names[i]);
  return 1;
}

// ---- 4009 ----

int no_funds_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* leaving = cells.club(0);
  CLUB* joining = cells.club(1);
  if (!cells.ok()) return 1;
  WORDS w(out);
  if (!full) {
    const PERSON person = person_at(item, 2, HEADLINE_STYLE);
    const TEXT_NAME j = club_name(joining, false);
    w.first("<%s - Player Name>{} transfer to {}<%s - Club Name>{} falls through", {arg(person), arg(j)});
    w.link(person);
    w.link(j);
    return 1;
  }
  const PERSON person = person_at(item, 2, FULL_STYLE);
  TEXT_NAME l = club_name(leaving, true), j = club_name(joining, true);
  l.grammar = leaving->short_name_gender;
  j.grammar = joining->short_name_gender;
  w.first("<%s - Player Name>{s} proposed transfer from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has collapsed as {}<%s - Club Name 3>{} will not release the funds for the transfer.",
          {arg(person), arg(l), arg(j), arg(j)});
  w.link(person);
  w.link(j);
  w.link(l);
  return 1;
}

// Up to three clubs, each further one taking the place of the least known when it is better known.
void keep_best_known(NEWS_ITEM& item, const std::vector<CLUB*>& clubs) {
  int kept = 0;
  item.parameters[28] = static_cast<int32_t>(clubs.size());
  CLUB* best[3] = {};
  for (CLUB* club : clubs) {
    if (kept < 3) {
      best[kept++] = club;
      continue;
    }
    CLUB** lowest = std::min_element(best, best + 3, [](const CLUB* a, const CLUB* b) { return a->reputation < b->reputation; });
    if (club->reputation > (*lowest)->reputation) *lowest = club;
  }
  for (int i = 0; i < 3; ++i) item.parameters[29 + i] = i < kept ? best[i]->id : 0;
}

}  // namespace

// ---- posting ----

void TRANSFER_MANAGER::post_contract_answer_news(const STAFF& person, const TRANSFER_OFFER& offer, int answer,
                                                 const std::vector<CLUB*>& turned_down, int32_t fee_before) {
  STAFF* bid_for = market::person_of(offer);
  if (!bid_for || !has_words(CONTRACT_ANSWER_NEWS)) return;
  const bool exchange = person.id != offer.person_id;
  CLUB* buyer = exchange ? market::seller_of(offer) : market::bidder_of(offer);
  CLUB* leaving = exchange ? market::bidder_of(offer) : market::club_of(current_club_id(&person));
  if (!buyer) return;
  NEWS_ITEM item(CONTRACT_ANSWER_NEWS);
  put_person(item, 0, &person);
  item.parameters[4] = club_id(leaving);
  item.parameters[5] = buyer->id;
  item.parameters[6] = answer;
  item.parameters[7] = offer.id;
  item.parameters[8] = offer.transfer_id;
  item.parameters[9] = offer.loan;
  item.parameters[10] = answer == ANSWER_AGREED ? 0 : offer.fee;
  item.parameters[11] = answer == ANSWER_AGREED ? offer.fee : fee_before;
  put_person(item, 12, bid_for);
  item.parameters[16] = -1;
  put_manager(item, 18, leaving);
  put_manager(item, 22, buyer);
  item.parameters[27] = static_cast<int32_t>(shortlists_->rate_player(buyer, &person) * 1000);
  if (answer == ANSWER_AGREED) keep_best_known(item, turned_down);
  CLUB* clubs[RECIPIENTS + 3] = {};
  int n = get_offer_news_clubs(offer, PARTY_FLAGS, clubs, RECIPIENTS);
  const int32_t turned_down_count = item.parameters[28];
  for (int i = 0; i < std::min<int32_t>(turned_down_count, 3); ++i) {
    CLUB* club = market::club_of(item.parameters[29 + i]);
    if (club && NEWS::club_gets_news(club) && std::find(clubs, clubs + n, club) == clubs + n) clubs[n++] = club;
  }
  post_to_clubs(item, clubs, n);
}

void TRANSFER_MANAGER::post_deal_outcome_news(const TRANSFER_OFFER& offer) {
  STAFF* person = market::person_of(offer);
  if (!person || !has_words(CONFIRM_NEWS)) return;
  NEWS_ITEM item(CONFIRM_NEWS);
  put_person(item, 0, person);
  CLUB* current = market::club_of(current_club_id(person));
  CLUB* bidder = market::bidder_of(offer);
  item.parameters[4] = offer.club_id;
  item.parameters[5] = club_id(current);
  item.parameters[6] = offer.id;
  item.parameters[7] = offer.transfer_id;
  item.parameters[8] = offer.fee;
  item.parameters[9] = offer.state;
  item.parameters[10] = offer.get_total_value(false, true, false, true);
  item.parameters[11] = static_cast<int32_t>(offer.exchange_players.size());
  item.parameters[12] = offer.free_move;
  DATE date = current_date;
  earliest_move_date(offer, &date);
  if (current_date < date) {
    item.parameters[13] = offer.move_kind();
    item.parameters[14] = date.day;
    item.parameters[15] = date.year;
  }
  item.parameters[17] = offer.job;
  if (current && NEWS::club_gets_news(current) && offer.state != OFFER_SELLER_CONFIRMED &&
      (!offer.free_move || offer.move_kind() == MOVE_AT_ONCE)) {
    item.parameters[16] = current->id;
    post_to_club(item, current);
  }
  if (bidder && NEWS::club_gets_news(bidder)) {
    item.parameters[16] = bidder->id;
    post_to_club(item, bidder);
  }
}

void TRANSFER_MANAGER::post_appearance_money_news(const STAFF& player, CLUB* paid, CLUB* paying, int32_t amount, int games,
                                                  int kind) {
  if (!paid || !paying || !has_words(APPEARANCE_NEWS)) return;
  NEWS_ITEM item(APPEARANCE_NEWS);
  put_person(item, 0, &player);
  item.parameters[4] = amount;
  item.parameters[5] = games;
  item.parameters[6] = paid->id;
  item.parameters[7] = kind == CLAUSE_INTERNATIONAL ? kind : LEAGUE_CLAUSE;
  item.parameters[8] = paying->id;
  CLUB* clubs[2] = {paid, paying};
  post_to_clubs(item, clubs, 2);
}

void TRANSFER_MANAGER::post_sell_on_paid_news(const STAFF& player, CLUB* paid, CLUB* paying, int percent, int32_t amount,
                                             const TRANSFER_OFFER* offer) {
  CLUB* to = offer ? market::bidder_of(*offer) : market::club_of(current_club_id(&player));
  if (!paid || !paying || (!offer && !to) || !has_words(SELL_ON_NEWS)) return;
  NEWS_ITEM item(SELL_ON_NEWS);
  put_person(item, 0, &player);
  item.parameters[4] = percent;
  item.parameters[5] = paid->id;
  item.parameters[6] = paying->id;
  item.parameters[7] = amount;
  item.parameters[8] = offer ? 1 : 0;
  item.parameters[9] = club_id(to);
  CLUB* clubs[2] = {paid, paying};
  post_to_clubs(item, clubs, 2);
}

void TRANSFER_MANAGER::post_player_moves_news(const TRANSFER_OFFER& offer) {
  STAFF* person = market::person_of(offer);
  CLUB* bidder = market::bidder_of(offer);
  if (!person || !bidder || !news_store || !has_words(MOVED_NEWS)) return;
  NEWS_ITEM item(MOVED_NEWS);
  put_person(item, 0, person);
  CLUB* current = market::club_of(current_club_id(person));
  item.parameters[4] = bidder->id;
  item.parameters[5] = club_id(current);
  item.parameters[6] = offer.fee;
  item.parameters[8] = offer.fee;
  item.parameters[9] = offer.free_move;
  const STAFF_CONTRACT* contract = market_services.main_contract ? market_services.main_contract(person) : nullptr;
  if (offer.free_move && offer.move_kind() == MOVE_AT_CONTRACT_END && current && contract &&
      contract->end_date.is_after(current_date)) {
    const DATE end = contract->end_date;
    item.parameters[10] = end.day;
    item.parameters[11] = end.year;
  }
  item.parameters[12] = offer.job;
  item.parameters[13] = offer.get_clause_money();
  int k = put_exchange_players(item, offer, 14, 15);
  item.parameters[k] = utils_random(3);
  if (offer.exchange_players.empty()) item.parameters[15] = item.parameters[k];
  const bool playing = person->player != nullptr;
  item.parameters[k + 1] = playing ? 1 : 0;
  if (playing) {
    item.parameters[k + 2] = static_cast<int32_t>(player_profile_flags(person, current));
    item.parameters[k + 3] = formation_player_positions(person->player);
  }
  if (NEWS::club_gets_news(bidder)) news_store->post_to_all(&item);
  else post_to_offer_clubs(item, offer, MOVE_FLAGS);
}

void transfer_news_register_deal_texts() {
  news_set_text_builder(CONTRACT_ANSWER_NEWS, contract_answer_text);
  news_set_text_builder(CONFIRM_NEWS, confirm_text);
  news_set_text_builder(APPEARANCE_NEWS, appearance_text);
  news_set_text_builder(SELL_ON_NEWS, sell_on_text);
  news_set_text_builder(MOVED_NEWS, moved_text);
  news_set_text_builder(NO_FUNDS_NEWS, no_funds_text);
}
