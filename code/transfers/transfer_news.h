// What the market's news items share: the cells a poster stores (a person as his staff id and
// three name ids, clubs by id, an offer by slot and serial), posting to the clubs concerned, and
// the pieces a text builder reads back (checked names, club names, money, dates, player lists).
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "code/comp/comp_text_names.h"

class COMP_TEXT;
struct CLUB;
struct NEWS_ITEM;
struct STAFF;
struct TRANSFER_OFFER;
class TRANSFER_MANAGER;

namespace transfer_news {

constexpr int TEXT_SIZE = 2000;
constexpr int NAME_SIZE = 500;
constexpr int LINK_TEXT_SIZE = 199;
constexpr int PLAIN = 100;  // the grammar value of a person's name, a date, an amount
constexpr int FULL_STYLE = 1;
constexpr int HEADLINE_STYLE = 5;
constexpr int32_t LINK_CLUB = 2005;
constexpr int32_t LINK_PERSON = 2007;
constexpr int32_t LINK_COMPETITION = 2000;
constexpr int RECIPIENTS = 30;

// The offer-news flags of the market's recipient lists.
constexpr int TO_BIDDER = 0x01;
constexpr int TO_CLUB = 0x02;
constexpr int TO_LOAN_AND_BIDDERS = 0x04;
constexpr int TO_SHORTLISTS = 0x08;
constexpr int TO_OTHERS = 0x10;
constexpr int PUBLIC_ONLY = 0x20;
constexpr int OTHERS_BY_DIVISION = 0x40;

// ---- posting ----
// The person in four cells from k (staff id, first, second and common name ids); -1 in each for
// nobody or a missing name.
void put_person(NEWS_ITEM& item, int k, const STAFF* person);
// The club of the person's main contract unless it is a trial; -1.
int32_t current_club_id(const STAFF* person);
int32_t club_id(const CLUB* club);
// Posts a copy to each club (null entries skipped); the number stored.
int post_to_clubs(NEWS_ITEM& item, CLUB* const* clubs, int count);
// Posts to the clubs the market names for the offer with the flags; the number stored.
int post_to_offer_clubs(NEWS_ITEM& item, const TRANSFER_OFFER& offer, int flags);
int post_to_club(NEWS_ITEM& item, CLUB* club);
// Whether the words of the type are registered (a test may run without them).
bool has_words(int32_t type);
// Up to three exchange players from cell k on (four cells each); the count of all of them in
// `count_cell`. The first cell after the stored players.
int put_exchange_players(NEWS_ITEM& item, const TRANSFER_OFFER& offer, int count_cell, int k);

// ---- reading ----
// A stored cell read as a record: null for -1 (optional) and marks the item bad for any other
// value outside the table, so that a hostile cell gives an empty text.
class CELLS {
 public:
  explicit CELLS(const NEWS_ITEM& item) : item_(item) {}
  int32_t at(int k) const;
  CLUB* club(int k);           // must name a club
  CLUB* optional_club(int k);  // -1 none
  bool ok() const { return !bad_; }
  void mark_bad() { bad_ = true; }

 private:
  const NEWS_ITEM& item_;
  bool bad_ = false;
};

// A person named from four stored cells, as he was called when the item was made; `record` only
// while the staff record still carries those names (only then is he linked).
struct PERSON {
  char text[NAME_SIZE] = "";
  STAFF* record = nullptr;
};
PERSON person_at(const NEWS_ITEM& item, int k, int style);
// The person's current name (for a person looked up again).
PERSON person_now(STAFF* person, int style);

// A club's short or full name with the grammar byte of that name; empty for null.
TEXT_NAME club_name(CLUB* club, bool full);
// An amount in the display currency, every digit.
struct MONEY {
  char text[200] = "";
  explicit MONEY(int64_t amount);
};
// A stored date (day of year, year) in the long form with the weekday, or without it.
struct DATE_WORDS {
  char text[200] = "";
  DATE_WORDS(const NEWS_ITEM& item, int day_k, int year_k, bool weekday);
};
// The exchange players stored from k: "A", "A and B", "A, B and C", or "<n> players" in words
// for more than three; their names (with links) in `names`.
struct PLAYER_LIST {
  char text[TEXT_SIZE] = "";
  PERSON names[3];
  int stored = 0;
  PLAYER_LIST(const NEWS_ITEM& item, int32_t count, int k);
};
// A number in words ("five").
struct NUMBER_WORDS {
  char text[60] = "";
  explicit NUMBER_WORDS(int32_t n);
};

// One placeholder of a template: the text and the grammar value its directives take.
struct ARG {
  const char* text;
  int grammar;
  bool is_number = false;  // a "<%d" placeholder: `number` is passed in place of the text
  int32_t number = 0;
};
ARG arg(const TEXT_NAME& name);
ARG arg(const PERSON& person, int grammar = PLAIN);
ARG arg(const char* text, int grammar = PLAIN);
// The value of a "<%d ...>" placeholder (a template holds at most one).
ARG number_arg(int32_t n);
// Formats the template (each placeholder a text, or one number): each {...} directive takes the grammar of the
// placeholder it stands against (the next one when a '<' follows, else the one before). The
// template becomes empty when the placeholders do not match the arguments.
void say(char* out, size_t size, const char* words, std::initializer_list<ARG> args);
// Told of every template say() formats (a test collects them to check they are language keys).
extern void (*template_seen)(const char* words);

// The text assembled for `out`: the first sentence, further paragraphs, then the links.
class WORDS {
 public:
  explicit WORDS(COMP_TEXT& out) : out_(out) {}
  void first(const char* words, std::initializer_list<ARG> args);
  void then(const char* words, std::initializer_list<ARG> args);
  void link(const TEXT_NAME& club);
  void link(const PERSON& person);
  void link_person_always(const PERSON& person, STAFF* record);

 private:
  COMP_TEXT& out_;
};

// Writes the headline that names only the person of cells k to k + 3 (linked) when `full` is 0;
// whether it did.
bool plain_headline(COMP_TEXT& out, const NEWS_ITEM& item, int k, int full, const char* words);

// ---- the live offer and the reader ----
TRANSFER_MANAGER* the_market();
// The offer stored in the slot while it carries the serial; null when it is gone.
const TRANSFER_OFFER* live_offer(int32_t slot, int32_t transfer_id);
// Writes cell k of the reader's stored copy (nothing when he holds none).
void store_cell(const NEWS_ITEM& item, const STAFF* reader, int k, int32_t value);
bool reader_manages(const STAFF* reader, const CLUB* club);
bool reader_club_is(const STAFF* reader, const CLUB* club);

// A player taken out of a part-exchange deal (4013, 4015): 0 the seller, 1 the bidder, 2-5 the
// person bid for, 6-9 the player. False when the text is done: the headline written, or a cell
// naming no club.
struct REMOVED_PLAYER {
  CLUB *seller = nullptr, *bidder = nullptr;
  PERSON player, target;
  TEXT_NAME seller_name, bidder_name;
};
bool removed_player(const NEWS_ITEM& item, int full, COMP_TEXT& out, REMOVED_PLAYER* r);
void link_removed_player(COMP_TEXT& out, const REMOVED_PLAYER& r);

}  // namespace transfer_news

// The news of a person released while bids were open: each bidding club told its bid is off, each
// club whose part-exchange bid loses him, then his club and the clubs watching him; each club once.
class RELEASE_NEWS {
 public:
  explicit RELEASE_NEWS(STAFF& person);
  void bid_cancelled(const TRANSFER_OFFER& offer);
  // Before he is taken out of the offer's exchange list.
  void left_exchange(const TRANSFER_OFFER& offer);
  void tell_the_rest();

 private:
  bool told(const CLUB* club) const;
  void post(NEWS_ITEM& item, CLUB* to);
  STAFF& person_;
  CLUB* club_;
  std::vector<const CLUB*> told_;
};

// The reasons a player turns a move down, put into words for the news ("is unwilling to ..."),
// from the two clubs' ids, his reason bits and his rating of the move; the number written.
int describe_refusal_reasons(int32_t current_club, int32_t new_club, int reason_bits, double rating, char* out,
                             size_t size);

// Registers the words of every transfer news type.
void transfer_news_register_texts();
void transfer_news_register_bid_texts();
void transfer_news_register_answer_texts();
void transfer_news_register_deal_texts();
void transfer_news_register_stall_texts();
void transfer_news_register_loan_texts();
void transfer_news_register_permit_texts();
