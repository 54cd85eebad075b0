// The money record of one club: its balance, wage figures, season-ticket and crisis counters and
// the running totals of every income and expenditure category for this and last month and season.
// Every payment to or from a club is booked through it. The record is also the 359-byte layout of
// each club in finance.dat, so it is packed; read its fields by value, never bind a reference.
#pragma once
#include <cstddef>
#include <cstdint>

struct CLUB;
struct STAFF;

// The 32-bit categories of a period, in their stored order.
enum FINANCE_CATEGORY : int {
  // expenditure
  FIN_OTHER_EXPENDITURE,
  FIN_INTEREST_PAID,
  FIN_LEAGUE_FINES,
  FIN_GROUND_MAINTENANCE,
  FIN_WAGES,
  FIN_DIVIDENDS,
  FIN_BONUSES,
  FIN_SIGNING_ON_FEES,
  // income
  FIN_GATE_RECEIPTS,
  FIN_OTHER_INCOME,
  FIN_PRIZE_MONEY,
  FIN_SEASON_TICKETS,
  FIN_INTEREST_RECEIVED,
  FIN_INVESTMENTS,
  FIN_TV_REVENUE,
  FIN_MERCHANDISING,
  FIN_CATEGORIES
};
constexpr bool finance_category_is_income(int category) { return category >= FIN_GATE_RECEIPTS; }

#pragma pack(push, 1)
// One period's totals (80 bytes).
struct CLUB_FINANCE_PERIOD {
  int64_t players_bought;  // expenditure
  int64_t players_sold;    // income
  int32_t categories[FIN_CATEGORIES];

  // Players sold and the eight income categories; players bought and the eight expenditure
  // categories.
  int64_t income() const;
  int64_t expenditure() const;
};

// Crisis states.
constexpr int8_t CRISIS_NONE = 0;
constexpr int8_t CRISIS_RECEIVERS = 1;
constexpr int8_t CRISIS_BANKERS_WARNING = 2;

// A squad status meaning "take it from the person's contract".
constexpr uint8_t SQUAD_STATUS_FROM_CONTRACT = 255;

struct CLUB_FINANCE {
  int64_t balance;       // negative when in debt
  int32_t club_id;       // the main club when the club has a linked club
  int32_t wage_bill;     // weekly
  int32_t highest_wage;  // the highest weekly wage in the bill
  int32_t wage_ceiling;  // the highest weekly wage the club will pay anybody
  int32_t season_tickets_sold;
  int32_t wage_offset;  // weekly amount the transfer budget offsets against the wage bill
  CLUB_FINANCE_PERIOD last_month;
  CLUB_FINANCE_PERIOD this_month;
  CLUB_FINANCE_PERIOD last_season;
  CLUB_FINANCE_PERIOD this_season;
  float season_ticket_share;  // tickets sold / available places, at most 0.875
  int8_t sales_round;         // 0-8
  int8_t crisis_state;        // CRISIS_...
  int8_t neglect_points;      // of the club's own ground

  // ---- Bookings: income adds to the balance, expenditure subtracts; the amount goes to the
  // category of this month and this season. A negative amount books the opposite way. ----
  void add_transfer_income(int64_t amount);
  void add_transfer_expense(int64_t amount);
  void add_contract_payment(int32_t amount);
  void pay_wages(int32_t amount);
  void pay_bonus(int32_t amount);
  void add_competition_income(int32_t amount);
  void add_tv_income(int32_t amount);
  void pay_league_fine(int32_t amount);
  void pay_other_expense(int32_t amount);
  // A player's treatment (an other expenditure).
  void add_medical_expense(int32_t amount);
  // Any category by its number (the finance manager's own bookings).
  void book(int category, int64_t amount);

  // The club's standing 2, 1, 0, -1 or -2 by its balance and reputation (0 for national sides).
  int8_t get_financial_state() const;
  // Recomputes the wage bill, the highest wage and the wage ceiling; the new ceiling.
  int32_t update_wage_bill();
  // Wage ceiling x (percent + 100) / 100, truncated; the new ceiling.
  int32_t scale_max_wage(int8_t percent);
  // The highest weekly wage the club pays (no person, status 255: its own ceiling) or will offer
  // the person with the squad status; the standard weekly wage of a non-playing job.
  int32_t get_max_wage(const STAFF* person, uint8_t squad_status) const;
  int32_t get_staff_wage(uint8_t job) const;
  // How much the club may spend on transfers now (see code/club/transfer_budget.cpp).
  int64_t get_transfer_budget(const STAFF* person, bool include_listed, int8_t* limited, bool knowledge_limit,
                              bool pending_deals) const;

  // The club of the record (null when the id names none).
  CLUB* club() const;
  // The month's and season's roll-over: last = this, this cleared.
  void close_month();
  void close_season();
};
#pragma pack(pop)
static_assert(sizeof(CLUB_FINANCE_PERIOD) == 80, "a finance period is stored as 80 bytes");
static_assert(sizeof(CLUB_FINANCE) == 359, "a club's finances are stored as 359 bytes");
static_assert(offsetof(CLUB_FINANCE, last_month) == 32 && offsetof(CLUB_FINANCE, this_season) == 272 &&
                  offsetof(CLUB_FINANCE, season_ticket_share) == 352 && offsetof(CLUB_FINANCE, neglect_points) == 358,
              "CLUB_FINANCE layout");

// The financial state of a balance at a reputation (the record's rule for any figures).
int8_t finance_state_of(int64_t balance, int reputation);
// The wage a club pays a missing player of the 15 its bill counts, by its reputation, status and
// nation (see update_wage_bill).
int32_t finance_estimated_player_wage(const CLUB* club);
// The club's other staff estimated from its reputation.
double finance_estimated_staff_wages(const CLUB* club);

// While it stands, the record's get_max_wage works out the club's part of its heuristic once and
// keeps it: for the course of one wage bill, in which neither the club nor the record changes.
class FINANCE_WAGE_BILL_TERMS {
 public:
  explicit FINANCE_WAGE_BILL_TERMS(const CLUB_FINANCE& record);
  ~FINANCE_WAGE_BILL_TERMS();
  FINANCE_WAGE_BILL_TERMS(const FINANCE_WAGE_BILL_TERMS&) = delete;
  FINANCE_WAGE_BILL_TERMS& operator=(const FINANCE_WAGE_BILL_TERMS&) = delete;
};
