// A new bid or contract approach as news (4000): stored when the offer is made, worded for the
// reader (his own club is not named to him), with the selling club's answer once it is known.
//   0-3 the person, 4 the bidder, 5 his club or -1, 6-7 the offer's slot and serial, 8 the fee,
//   9 the state (refreshed), 10 the total value, 11 made with the person alone, 12-13 a date,
//   14 the bid kind, 15 his contract type, 16 flags (1 second national side, 2 record fee),
//   17 that side, 18 when the move happens, 23 exchange players, 24 on up to three, then the job.
#include <string>

#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/transfer_news.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"

using namespace transfer_news;

namespace {

constexpr int32_t BID_NEWS = 4000;
constexpr int FLAG_SECOND_SIDE = 1;
constexpr int FLAG_RECORD_FEE = 2;
constexpr int32_t UNDER_21_FEE = 500000;
constexpr int EXCHANGE_COUNT = 23;
constexpr int EXCHANGE_FIRST = 24;

void put_contract_cells(NEWS_ITEM& item, const TRANSFER_OFFER& offer, const STAFF& person) {
  const STAFF_CONTRACT* contract = market_services.main_contract ? market_services.main_contract(&person) : nullptr;
  if (item.parameters[5] >= 0 && contract && job_is_playing(person.club_job)) {
    const DATE end = contract->end_date;
    if (end.is_after(current_date)) {
      item.parameters[12] = end.day;
      item.parameters[13] = end.year;
    }
    item.parameters[15] = contract->contract_type();
  }
  if (offer.move_kind() == MOVE_NEXT_WINDOW) {
    DATE start, end;
    the_market()->transfer_window_dates(&start, &end);
    item.parameters[18] = start == current_date ? 0 : 5;
    item.parameters[12] = start.day;
    item.parameters[13] = start.year;
  } else {
    item.parameters[18] = 3;
  }
}

// ---- the words ----

struct BID {
  CELLS cells;
  CLUB *bidder = nullptr, *seller = nullptr;
  int32_t fee = 0, total = 0, count = 0;
  int state = 0, kind = 0, flags = 0;
  bool named = false;
  explicit BID(const NEWS_ITEM& item) : cells(item) {}
};

int kind_column(int kind) { return kind == 1 ? 0 : kind == 2 ? 1 : 2; }

// The sentences of case W (worth the total), F (the fee) and X (no money), by exchange players,
// naming the selling club or not, and the bid kind (non-negotiable, final, ordinary); null where
// a rule of its own decides.
constexpr const char* BID_WORDS[3][2][2][3] = {
    {{{"{}<%s - Club name>{} have made a non-negotiable offer worth <%s - Cash> for <%s - Player name>.",
       "{}<%s - Club name>{} have made a final offer worth <%s - Cash> for <%s - Player name>.", nullptr},
      {"{}<%s - Club name>{} have made a non-negotiable offer worth <%s - Cash> for {}<%s - Club name 2>{s} <%s - Player name>.",
       "{}<%s - Club name>{} have made a final offer worth <%s - Cash> for {}<%s - Club name 2>{s} <%s - Player name>.",
       nullptr}},
     {{"{}<%s - Club name>{} have made a non-negotiable offer worth <%s - Cash> plus <%s - Player list> for <%s - Player name>.",
       "{}<%s - Club name>{} have made a final offer worth <%s - Cash> plus <%s - Player list> for <%s - Player name>.",
       "{}<%s - Club name>{} have made an offer worth <%s - Cash> plus <%s - Player list> for <%s - Player name>."},
      {"{}<%s - Club name>{} have made a non-negotiable offer worth <%s - Cash> plus <%s - Player list> for {}<%s - Club Name 2>{s} <%s - Player name>.",
       "{}<%s - Club name>{} have made a final offer worth <%s - Cash> plus <%s - Player list> for {}<%s - Club Name 2>{s} <%s - Player name>.",
       "{}<%s - Club name>{} have made an offer worth <%s - Cash> plus <%s - Player list> for {}<%s - Club Name 2>{s} <%s - Player name>."}}},
    {{{"{}<%s - Club name>{} have made a non-negotiable offer of <%s - Cash> for <%s - Player name>.",
       "{}<%s - Club name>{} have made a final offer of <%s - Cash> for <%s - Player name>.",
       "{}<%s - Club name>{} have made an offer of <%s - Cash> for <%s - Player name>."},
      {"{}<%s - Club name>{} have made a non-negotiable offer of <%s - Cash> for {}<%s - Club Name 2>{s} <%s - Player name>.",
       "{}<%s - Club name>{} have made a final offer of <%s - Cash> for {}<%s - Club Name 2>{s} <%s - Player name>.",
       nullptr}},
     {{"{}<%s - Club name>{} have made a non-negotiable offer of <%s - Cash> plus <%s - Player list> for <%s - Player name>.",
       "{}<%s - Club name>{} have made a final offer of <%s - Cash> plus <%s - Player list> for <%s - Player name>.",
       "{}<%s - Club name>{} have made an offer of <%s - Cash> plus <%s - Player list> for <%s - Player name>."},
      {"{}<%s - Club name>{} have made a non-negotiable offer of <%s - Cash> plus <%s - Player list> for {}<%s - Club Name 2>{s} <%s - Player name>.",
       "{}<%s - Club name>{} have made a final offer of <%s - Cash> plus <%s - Player list> for {}<%s - Club Name 2>{s} <%s - Player name>.",
       "{}<%s - Club name>{} have made an offer of <%s - Cash> plus <%s - Player list> for {}<%s - Club Name 2>{s} <%s - Player name>."}}},
    {{{"{}<%s - Club name>{} have made a non-negotiable offer for <%s - Player name>.",
       "{}<%s - Club name>{} have made a final offer for <%s - Player name>.",
       "{}<%s - Club name>{} have made an offer for <%s - Player name>."},
      {"{}<%s - Club name>{} have made a non-negotiable offer for {}<%s - Club Name 2>{s} <%s - Player name>.",
       "{}<%s - Club name>{} have made a final offer for {}<%s - Club Name 2>{s} <%s - Player name>.",
       "{}<%s - Club name>{} have made an offer for {}<%s - Club Name 2>{s} <%s - Player name>."}},
     {{"{}<%s - Club name>{} have made a non-negotiable offer of <%s - Player list> in exchange for <%s - Player name>.",
       "{}<%s - Club name>{} have made a final offer of <%s - Player list> in exchange for <%s - Player name>.",
       "{}<%s - Club name>{} have made an offer of <%s - Player list> in exchange for <%s - Player name>."},
      {"{}<%s - Club name>{} have made a non-negotiable offer of <%s - Player list> in exchange for {}<%s - Club Name 2>{s} <%s - Player name>.",
       "{}<%s - Club name>{} have made a final offer of <%s - Player list> in exchange for {}<%s - Club Name 2>{s} <%s - Player name>.",
       "{}<%s - Club name>{} have made an offer of <%s - Player list> in exchange for {}<%s - Club Name 2>{s} <%s - Player name>."}}}};

constexpr const char* UNDER_21_BID =
    "{}<%s - Club name>{} are desperate to land {}<%s - Nation Name name 2>{} U21 starlet <%s - Player name> and have "
    "made a bid of <%s - Cash>.";
constexpr const char* UNDER_21_RECORD_BID =
    "{}<%s - Club name>{} are desperate to land {}<%s - Nation Name name 2>{} U21 starlet <%s - Player name> and have "
    "made a club record bid of <%s - Cash>.";
constexpr const char* CLUB_RECORD_BID =
    "{}<%s - Club name>{} are looking to smash the club's transfer fee record with a bid of <%s - Cash> for {}<%s - "
    "Club name 2>{s} <%s - Player name>.";
constexpr const char* CLUBS_RECORD_BID =
    "{}<%s - Club name>{} are looking to smash the clubs transfer fee record with a bid of <%s - Cash> for {}<%s - "
    "Club name 2>{s} <%s - Player name>.";
constexpr const char* THEIR_RECORD_BID =
    "{}<%s - Club name>{} are looking to smash their transfer record with a bid of <%s - Cash> for {}<%s - Club name "
    "2>{s} <%s - Player name>.";
constexpr const char* WORTH_BID =
    "{}<%s - Club name>{} have made an offer worth <%s - Cash> for {}<%s - Club name 2>{s} <%s - Player name>.";
constexpr const char* WORTH_BID_NO_CLUB = "{}<%s - Club name>{} have made an offer worth <%s - Cash> for <%s - Player name>.";
constexpr const char* FEE_BID =
    "{}<%s - Club name>{} have made an offer of <%s - Cash> for {}<%s - Club Name 2>{s} <%s - Player name>.";

// The ordinary bid without exchange players whose wording depends on the record and the second
// national side (rules W-other and F-other).
void ordinary_bid(WORDS& w, const BID& b, bool worth, const TEXT_NAME& bidder, const TEXT_NAME& seller,
                  const PERSON& person) {
  const bool second = b.flags & FLAG_SECOND_SIDE, record = b.flags & FLAG_RECORD_FEE;
  CELLS cells = b.cells;
  CLUB* side = cells.optional_club(17);
  const bool u21 = second && side;
  const TEXT_NAME side_name = club_name(side, true);
  const MONEY fee(b.fee), total(b.total);
  auto u21_bid = [&](const char* words) { w.first(words, {arg(bidder), arg(side_name), arg(person), arg(fee.text)}); };
  auto record_bid = [&](const char* words) {
    w.first(words, {arg(bidder), arg(fee.text), arg(seller), arg(person)});
  };
  if (!b.seller) {
    w.first(worth ? WORTH_BID_NO_CLUB : BID_WORDS[1][0][0][2], {arg(bidder), arg(worth ? total.text : fee.text), arg(person)});
  } else if (worth && b.named) {
    if (u21) u21_bid(UNDER_21_BID);
    else if (second || record) record_bid(CLUB_RECORD_BID);
    else w.first(WORTH_BID, {arg(bidder), arg(total.text), arg(seller), arg(person)});
  } else if (worth) {
    if (second && record && u21) u21_bid(UNDER_21_BID);
    else if (record) record_bid(CLUBS_RECORD_BID);
    else w.first(WORTH_BID, {arg(bidder), arg(total.text), arg(seller), arg(person)});
  } else if (!b.named) {
    w.first(BID_WORDS[1][0][0][2], {arg(bidder), arg(fee.text), arg(person)});
  } else if (second && record) {
    if (u21) u21_bid(UNDER_21_RECORD_BID);
    else record_bid(THEIR_RECORD_BID);
  } else if (u21 && b.fee >= UNDER_21_FEE) {
    u21_bid(UNDER_21_BID);
  } else if (record) {
    record_bid(THEIR_RECORD_BID);
  } else {
    w.first(FEE_BID, {arg(bidder), arg(fee.text), arg(seller), arg(person)});
  }
}

void transfer_bid(WORDS& w, const BID& b, const TEXT_NAME& bidder, const TEXT_NAME& seller, const PERSON& person,
                  const PLAYER_LIST& list) {
  const int c = b.fee < b.total ? 0 : b.fee >= 1 ? 1 : 2;
  const bool exchange = b.count != 0;
  const char* words = BID_WORDS[c][exchange][b.named][kind_column(b.kind)];
  if (!words) {
    ordinary_bid(w, b, c == 0, bidder, seller, person);
    return;
  }
  const MONEY money(c == 0 ? b.total : b.fee);
  if (c == 2 && exchange && b.named) w.first(words, {arg(bidder), arg(list.text), arg(seller), arg(person)});
  else if (c == 2 && exchange) w.first(words, {arg(bidder), arg(list.text), arg(person)});
  else if (c == 2 && b.named) w.first(words, {arg(bidder), arg(seller), arg(person)});
  else if (c == 2) w.first(words, {arg(bidder), arg(person)});
  else if (exchange && b.named) w.first(words, {arg(bidder), arg(money.text), arg(list.text), arg(seller), arg(person)});
  else if (exchange) w.first(words, {arg(bidder), arg(money.text), arg(list.text), arg(person)});
  else if (b.named) w.first(words, {arg(bidder), arg(money.text), arg(seller), arg(person)});
  else w.first(words, {arg(bidder), arg(money.text), arg(person)});
}

void job_offer(WORDS& w, const BID& b, const char* job, int job_grammar, const TEXT_NAME& bidder,
               const TEXT_NAME& seller, const PERSON& person) {
  const ARG j{job, job_grammar};
  if (!b.seller)
    w.first("{}<%s - Club Name>{} have offered <%s - Player Name> a job as {}<%s - job name eg coach>{}.",
            {arg(bidder), arg(person), j});
  else
    w.first("{}<%s - Club Name 1>{} have offered {}<%s - Club Name 2>{s} <%s - Player Name> a job as {}<%s - job name eg "
            "coach>{}.",
            {arg(bidder), arg(seller), arg(person), j});
}

void contract_approach(WORDS& w, const BID& b, const NEWS_ITEM& item, const TEXT_NAME& bidder,
                       const TEXT_NAME& seller, const PERSON& person) {
  static constexpr const char* NAMED[] = {
      "{}<%s - Club Name 1>{} have made an approach to sign {}<%s - Club Name 2>{s} <%s - Player Name> on a free "
      "transfer.",
      "{}<%s - Club Name 1>{} have offered a contract to {}<%s - Club Name 2>{s} <%s - Player Name>.\n\nIf accepted, "
      "the player will join when his current contract expires on {}<%s - Date text>.",
      "{}<%s - Club Name 1>{} have offered a contract to {}<%s - Club Name 2>{s} <%s - Player Name>.\n\nIf accepted, "
      "the player will join in the next international transfer window starting on {}<%s - Date text>.",
      "{}<%s - Club Name 1>{} have offered a contract to {}<%s - Club Name 2>{s} <%s - Player Name>.\n\nIf accepted, "
      "the player will join in the current international transfer window.",
      "{}<%s - Club Name 1>{} have offered a contract to {}<%s - Club Name 2>{s} <%s - Player Name>."};
  static constexpr const char* PLAIN_WORDS[] = {
      "{}<%s - Club Name 1>{} have made an approach to sign <%s - Player Name> on a free transfer.",
      "{}<%s - Club Name>{} have offered a contract to <%s - Player Name>.\n\nIf accepted, the player will join when "
      "his current contract expires on {}<%s - Date text>.",
      "{}<%s - Club Name>{} have offered a contract to <%s - Player Name>.\n\nIf accepted, the player will join in "
      "the next international transfer window starting on {}<%s - Date text>.",
      "{}<%s - Club Name>{} have offered a contract to <%s - Player Name>.\n\nIf accepted, the player will join in "
      "the current international transfer window.",
      "{}<%s - Club Name 1>{} have offered a contract to <%s - Player Name>."};
  const int32_t type = item.parameters[15], when = item.parameters[18];
  int choice = 4;
  if (type == CONTRACT_ROLLING || type == CONTRACT_EXPIRED) choice = 0;
  else if (item.parameters[13] != 0) choice = when == 3 ? 1 : when == 5 ? 2 : 3;
  const DATE_WORDS date(item, 12, 13, true);
  const bool dated = choice == 1 || choice == 2;
  if (b.named && dated) w.first(NAMED[choice], {arg(bidder), arg(seller), arg(person), arg(date.text)});
  else if (b.named) w.first(NAMED[choice], {arg(bidder), arg(seller), arg(person)});
  else if (dated) w.first(PLAIN_WORDS[choice], {arg(bidder), arg(person), arg(date.text)});
  else w.first(PLAIN_WORDS[choice], {arg(bidder), arg(person)});
}

void answer_paragraph(WORDS& w, int state, const TEXT_NAME& seller) {
  const char* words = state == 1    ? "\n\n{}<%s - Club Name>{} have decided to negotiate the offer."
                      : state == 5  ? "\n\n{}<%s - Club Name>{} have accepted the offer."
                      : state == 2  ? "\n\n{}<%s - Club Name>{} have rejected the offer."
                      : state == 17 ? "\n\n{}<%s - Club Name>{} have delayed the decision for a week."
                                    : nullptr;
  if (words) w.then(words, {arg(seller)});
}

int bid_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  BID b(item);
  b.bidder = b.cells.club(4);
  b.seller = b.cells.optional_club(5);
  if (!b.cells.ok()) return 1;
  b.state = item.parameters[9];
  if (b.state == 0) {
    if (const TRANSFER_OFFER* offer = live_offer(item.parameters[6], item.parameters[7]); offer && offer->state != 0) {
      b.state = offer->state;
      store_cell(item, reader, 9, b.state);
    }
  }
  WORDS w(out);
  if (!full) {
    const TEXT_NAME bidder = club_name(b.bidder, false);
    const PERSON person = person_at(item, 0, HEADLINE_STYLE);
    w.first("{}<%s - Club Name>{} transfer bid for <%s - Player Name>", {arg(bidder), arg(person)});
    w.link(bidder);
    w.link(person);
    return 1;
  }
  b.fee = item.parameters[8];
  b.total = item.parameters[10];
  b.count = item.parameters[EXCHANGE_COUNT];
  b.kind = item.parameters[14];
  b.flags = item.parameters[16];
  b.named = b.seller && !reader_manages(reader, b.seller);
  const TEXT_NAME bidder = club_name(b.bidder, true), seller = club_name(b.seller, false);
  const PERSON person = person_at(item, 0, FULL_STYLE);
  const PLAYER_LIST list(item, b.count, EXCHANGE_FIRST);
  const int job_cell = EXCHANGE_FIRST + 4 * list.stored;
  const bool approach = item.parameters[11] != 0;
  if (approach) {
    const int32_t job = item.parameters[job_cell];
    uint8_t job_grammar = 0;
    const char* job_words = job_is_not_player(job) ? job_name(job, false, false, &job_grammar) : nullptr;
    if (job_words) {
      const std::string job_text = job_words;
      job_offer(w, b, job_text.c_str(), job_grammar, bidder, seller, person);
    } else {
      contract_approach(w, b, item, bidder, seller, person);
    }
  } else {
    transfer_bid(w, b, bidder, seller, person, list);
  }
  if (approach && b.fee != 0 && b.seller) {
    const MONEY compensation(b.fee);
    w.then("\n\n{}<%s - Club Name 1>{} will be due <%s - Cash> in compensation if the deal goes ahead",
           {arg(seller), arg(compensation.text)});
  } else if (b.seller) {
    answer_paragraph(w, b.state, seller);
  }
  w.link(bidder);
  if (b.seller) w.link(seller);
  w.link(person);
  for (int i = 0; i < list.stored; ++i) w.link(list.names[i]);
  return 1;
}

}  // namespace

void TRANSFER_MANAGER::post_new_bid_news(const TRANSFER_OFFER& offer) {
  STAFF* person = market::person_of(offer);
  if (!person || !has_words(BID_NEWS)) return;
  CLUB* clubs[RECIPIENTS] = {};
  const int n = get_offer_news_clubs(offer, TO_CLUB | TO_LOAN_AND_BIDDERS | TO_SHORTLISTS | TO_OTHERS | PUBLIC_ONLY,
                                     clubs, RECIPIENTS);
  if (n == 0) return;
  NEWS_ITEM item(BID_NEWS);
  put_person(item, 0, person);
  item.parameters[4] = offer.club_id;
  item.parameters[5] = current_club_id(person);
  item.parameters[6] = offer.id;
  item.parameters[7] = offer.transfer_id;
  item.parameters[8] = offer.fee;
  item.parameters[9] = offer.state;
  item.parameters[10] = offer.get_total_value(false, true, false, true);
  item.parameters[11] = offer.free_move;
  item.parameters[14] = offer.fee_kind();
  if (offer.free_move) put_contract_cells(item, offer, *person);
  const int job_cell = put_exchange_players(item, offer, EXCHANGE_COUNT, EXCHANGE_FIRST);
  CLUB* side = person->nation && (person->squad_flags & SQUAD_SECOND_NATIONAL) ? nation_second_side(person->nation) : nullptr;
  const bool record = market_services.is_record_fee && market_services.is_record_fee(&offer, true);
  item.parameters[16] = (side ? FLAG_SECOND_SIDE : 0) | (record ? FLAG_RECORD_FEE : 0);
  item.parameters[17] = club_id(side);
  item.parameters[job_cell] = offer.job;
  post_to_clubs(item, clubs, n);
}

void transfer_news_register_bid_texts() { news_set_text_builder(BID_NEWS, bid_text); }
