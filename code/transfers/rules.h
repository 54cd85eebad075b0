#pragma once
// The transfer rules of a nation or of a continent: its transfer windows, its limits and checks on
// moves, loans and who may play, and the news of its deadlines. The market owns 27 of them, one per
// slot of the rules table (slot 0 continent-wide, 1-26 nations); each slot is built by the creator
// registered for it, or as the base rules when none is: no windows, every move and loan allowed,
// everybody eligible, no squad limits, no deadline news.
#include <cstdint>
#include <memory>

#include "framework/date.h"

struct CLUB;
struct CONTINENT;
struct FIXTURE;
struct NATION;
struct NEWS_ITEM;
struct STAFF;
struct TRANSFER_OFFER;
class COMP_TEXT;

#pragma pack(push, 1)
// One edge of a window: 6 bytes.
struct WINDOW_DATE {
  int8_t rules_id;  // the owning object's slot
  int8_t group;     // 0 the main window, 1 and 2 further ones the nation defines
  int8_t weekday;   // 0 Monday..6 Sunday: moved to the nearest such day; -1 the exact date
  int8_t day;       // of the month, 1-31
  int8_t month;     // 0-11
  int8_t opening;   // 1 the opening edge, 0 the closing edge (the deadline)

  DATE to_date(int year) const;
};
// A window: its opening edge, then its closing edge.
struct TRANSFER_WINDOW {
  WINDOW_DATE open;
  WINDOW_DATE close;
};
// The limits of a competition's match squads: bytes 0-37 (-1 no limit), then a competition id.
struct SQUAD_LIMITS {
  int8_t limits[38];
  int32_t comp_id;
};
#pragma pack(pop)
static_assert(sizeof(WINDOW_DATE) == 6);
static_assert(sizeof(TRANSFER_WINDOW) == 12);
static_assert(sizeof(SQUAD_LIMITS) == 42);

// The kinds of rules object.
constexpr uint8_t RULES_KIND_NATION = 1;
constexpr uint8_t RULES_KIND_CONTINENT = 2;
constexpr uint8_t RULES_KIND_NEITHER = 4;
// A fixture no rules govern (a friendly).
constexpr int RULES_SCOPE_NONE = 255;

constexpr int TRANSFER_RULES_COUNT = 27;

class TRANSFER_RULES {
 public:
  // The slot and the nation and continent indexes (-1 none): a nation gives kind 1 with its
  // continent, else a continent kind 2, else kind 4.
  TRANSFER_RULES(int rules_id, int32_t nation, int32_t continent);
  virtual ~TRANSFER_RULES() = default;
  TRANSFER_RULES(const TRANSFER_RULES&) = delete;
  TRANSFER_RULES& operator=(const TRANSFER_RULES&) = delete;

  // ---- the thirteen operations, in their order ----
  // The Evening step of every day.
  virtual void daily_update(const DATE& date);
  // A permanent move or a loan carried out for a club of the nation.
  virtual void on_transfer(const TRANSFER_OFFER* offer);
  virtual void on_loan(const TRANSFER_OFFER* offer);
  // Whether the offer may go ahead for the club (buyer or seller) on the date; else 0 with a reason.
  virtual int check_offer(const TRANSFER_OFFER* offer, const CLUB* club, const DATE& date, int16_t* reason);
  // Whether the person may move to the buyer on the date.
  virtual int check_transfer(const CLUB* buyer, const STAFF* person, const CLUB* seller, const DATE& date,
                             int16_t* reason);
  virtual int spare_check(int32_t a, int32_t b, int32_t c);
  // 0 when the person may play in the fixture, else the reason.
  virtual uint8_t eligible_to_play(const STAFF* person, const FIXTURE* fixture);
  virtual void get_squad_limits(const FIXTURE* fixture, SQUAD_LIMITS* limits);
  // Whether the club may take the person on loan (a refusal text into `message` when given).
  virtual int check_loan(const CLUB* club, const STAFF* person, char* message, int16_t* reason);
  // Whether a loan of the person may end on the date (null: today).
  virtual int check_loan_return(const CLUB* club, const STAFF* person, char* message, const DATE* date, int flag);
  // The month and year of the next possible move, and those of the season change after it.
  virtual void next_move_date(const CLUB* club, const CLUB* other, int* month, int* year, int* season_month,
                              int* season_year, const STAFF* person);
  // The news of a window edge: kind 0 passed, 1 today, 2 in a week, 3 open again today.
  virtual void post_deadline_news(const WINDOW_DATE& edge, int kind, int year);
  virtual void deadline_news_text(const NEWS_ITEM* item, int full, COMP_TEXT* text);

  // ---- the windows ----
  int window_count() const { return window_count_; }
  const TRANSFER_WINDOW* window(int i) const { return i >= 0 && i < window_count_ ? &windows_[i] : nullptr; }
  // Whether the date lies in the window (both edges inside; only the months tell a window that
  // runs over the new year).
  static bool window_contains(const DATE& date, const TRANSFER_WINDOW& window);
  // The first window holding the date, true; false when there are windows and none holds it; true
  // with none for an object without windows.
  bool find_window(const DATE& date, const TRANSFER_WINDOW** found) const;
  // Days from today to the close of the window open today; 365 when none is.
  int days_to_deadline() const;

  int rules_id() const { return rules_id_; }
  NATION* nation() const { return nation_; }
  CONTINENT* continent() const { return continent_; }
  uint8_t kind() const { return kind_; }

  int8_t foreign_limit = 50;
  int8_t non_eu_limit = 30;
  int32_t trialists_eligible = 0;

 protected:
  // A subclass gives its windows (stamped with this object's slot).
  void set_windows(const TRANSFER_WINDOW* windows, int count);

 private:
  std::unique_ptr<TRANSFER_WINDOW[]> windows_;
  int8_t window_count_ = 0;
  int8_t rules_id_;
  NATION* nation_ = nullptr;
  CONTINENT* continent_ = nullptr;
  uint8_t kind_ = RULES_KIND_NEITHER;
};

// The rules table: each slot's nation or continent (a named index, -1 when the database lacks it)
// and the creator registered for it (null: the base rules).
using TRANSFER_RULES_CREATOR = TRANSFER_RULES* (*)(int rules_id, int32_t nation, int32_t continent);
void transfer_rules_set_creator(int rules_id, TRANSFER_RULES_CREATOR creator);
// Builds the object of a slot.
std::unique_ptr<TRANSFER_RULES> transfer_rules_create(int rules_id);
