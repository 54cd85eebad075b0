// The owner of every club's money record: the starting finances of a new game, finance.dat, the
// Evening's daily, weekly and monthly money of every club, the money of every played match, the
// season roll-over of a competition group, the scripted ground moves, and the monthly decisions of
// boards and banks (code/club/finance_events.cpp) with the finance news.
#pragma once
#include <cstdint>
#include <vector>

#include "code/club/finance_record.h"

struct CLUB;
struct DATE;
struct FIXTURE;
struct MATCH_RECORD;

class FINANCE_MANAGER {
 public:
  // One record per club of the table. With an archive its records come from finance.dat; without
  // one, or when the entry is unsound (error box), every record gets its starting finances.
  explicit FINANCE_MANAGER(const char* archive);
  FINANCE_MANAGER(const FINANCE_MANAGER&) = delete;
  FINANCE_MANAGER& operator=(const FINANCE_MANAGER&) = delete;

  int32_t count() const { return static_cast<int32_t>(records_.size()); }
  // Record i (club i), or null.
  CLUB_FINANCE* record(int32_t index);
  // The record of the club's linked main club when it has one, else its own; null (error box) for
  // a missing club.
  CLUB_FINANCE* get_club_finance(const CLUB* club);
  const CLUB_FINANCE* get_club_finance(const CLUB* club) const;

  // Every record's starting finances (the club table as it stands).
  void create_records();
  // After a new game's set-up: every club's wage bill.
  void new_finances();

  // finance.dat: the records in club order, 359 bytes each. save: 1, or 0 after the error box.
  // load: true when every record was read and is sound; else the error box and false (the
  // records are then unchanged).
  int save(const char* archive) const;
  bool load(const char* archive);
  // The same on the entry's bytes.
  std::vector<uint8_t> save_bytes() const;
  bool load_bytes(const uint8_t* data, size_t size);

  // The Evening's money of every club (nothing before the game's start date).
  void process_day(const DATE& date);
  // The season roll-over of competition group `group` (the day before its new season).
  void end_season(int group);
  // The money of a played match: gate, programmes and catering, policing, match costs, TV.
  void settle_match_money(const FIXTURE* fixture, const MATCH_RECORD* record);
  // The gate money of a crowd at the fixture.
  int32_t gate_receipts(const FIXTURE* fixture, int32_t attendance) const;

  // The monthly club step: crisis states, ground neglect, board events and ground closures. With
  // `events` the events and closures may happen.
  void monthly_club_step(CLUB* club, bool events);
  // The board events; true when the event happened (booked and announced).
  bool event_investment(CLUB* club, CLUB_FINANCE& record);
  bool event_sponsor_injection(CLUB* club, CLUB_FINANCE& record);
  bool event_debt_payment(CLUB* club, CLUB_FINANCE& record);
  bool event_new_board(CLUB* club, CLUB_FINANCE& record);

 private:
  // The index of the club's record (its main club's for a linked reserve side); -1 after the error
  // box for a missing club.
  int32_t record_index(const CLUB* club) const;
  // The day of one club: a background club's limits, an active club's week on Sundays.
  void daily_club(CLUB* club, const DATE& date);
  // The first day of a month (code/club/finance_month.cpp).
  void monthly_step(CLUB* club, CLUB_FINANCE& record);
  // Clubs in crisis: their monthly step on the other days of the month, with a drawn event flag.
  void crisis_days();
  std::vector<CLUB_FINANCE> records_;
};

extern FINANCE_MANAGER* current_finance_manager;

// The entry name in a saved game.
constexpr const char* FINANCE_ENTRY_NAME = "finance.dat";

// What kind of club the daily pass sees: a national side ends the pass; a background club only has
// its balance kept within limits; an active club pays and earns.
enum FINANCE_CLUB_KIND { FINANCE_NATIONAL, FINANCE_NO_NATION, FINANCE_BACKGROUND, FINANCE_ACTIVE };
FINANCE_CLUB_KIND finance_club_kind(const CLUB* club);
// Whether the club gets the monthly step.
bool finance_monthly_club(const CLUB* club);
// Whether the club is the reserve side of a linked pair (its money is its main club's).
bool finance_is_linked_reserve(const CLUB* club);

// The money of the week and of the season's tickets (code/club/finance_week.cpp).
void finance_pay_merchandising(CLUB* club, CLUB_FINANCE& record);
// Days until the club's next season while its season tickets are on sale (0 when they are not);
// `booked` tells whether their money is booked.
int finance_season_ticket_days(const CLUB* club, bool* booked);
void finance_sell_season_tickets(CLUB* club, CLUB_FINANCE& record, bool booked);
// The club factor of season tickets and gates; `german` adds the German clubs' 1.2.
double finance_club_ticket_factor(const CLUB* club, bool german);

// The starting finances of one club (code/club/finance_start.cpp).
void finance_create_record(CLUB* club, CLUB_FINANCE& record);
// The scripted ground moves of the day (code/club/finance_relocation.cpp).
void finance_relocations(const DATE& date);
